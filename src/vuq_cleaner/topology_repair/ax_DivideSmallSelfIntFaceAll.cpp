/*
 * Finds faces whose whole boundary runs along one of its own edge curves and passes them to the
 * self-intersection division. st_DivideSmallSelfIntFace goes from the quick exclusions (forbidden
 * change, number of loops, seams) to the costly pairwise curve test, and a face that drops out on
 * the way is left as it is with code 0, except for the forbidden one, which has its own code.
 * st_LoopCurves supplies the 3D curves for that test. The body has to be current for the division,
 * so the walk over the faces starts in ax_DivideSmallSelfIntFaceInBody.
 */
#include "vuq_cleaner/topology_repair/ax_DivideSmallSelfIntFaceAll.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/conversion/st_BodyCurrent.h"
#include "vuq_cleaner/healing_driver/self_intersection/ax_CheckAndDivideSelfIntFace3.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/factory/ax_GetNonDegenUvcInLoop.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/curve/gm_CheckOnNbs.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_SetBoundaryFlagToUVCrv.h"

#include <algorithm>
#include <vector>

namespace {

const char* const NAME = "st_DivideSmallSelfIntFace";

template <class T>
void st_Free(T** pp)
{
    ax_free(reinterpret_cast<void**>(pp));
}

// The loop's non-degenerate UV curves' 3D curves, in loop order.
int st_LoopCurves(AX_ELEMENT* pzLoop, std::vector<NW_CURVE*>* pvCurve)
{
    int nUvc = 0;
    AX_ELEMENT** apzUvc = nullptr;
    if (const int iRc = ax_GetAllNonDegenUvcInLoop(pzLoop, &nUvc, &apzUvc))
        return st_StepFail(NAME, 21, iRc, "ax_GetAllNonDegenUvcInLoop");
    // The loop ends at the first failure through iRet, not a return, so that the array of UV
    // curves is released on that path too.
    int iRet = 0;
    for (int i = 0; i < nUvc && iRet == 0; ++i) {
        NW_CURVE* pzCurve = nullptr;
        const int iRc = ax_GetUvc3DCurveGeometryPtr(apzUvc[i], &pzCurve);
        // A null curve counts as a failure even with code 0, so the pairwise test can rely on
        // every pointer in the vector. The vector holds bare pointers to the geometry, and nothing
        // here frees them.
        if (iRc != 0 || pzCurve == nullptr)
            iRet = st_StepFail(NAME, 32, iRc, "ax_GetUvc3DCurveGeometryPtr");
        else
            pvCurve->push_back(pzCurve);
    }
    st_Free(&apzUvc);
    return iRet;
}

}  // namespace

int st_DivideSmallSelfIntFace(AX_ELEMENT* pzFace)
{
    int bForbid = 0;
    if (st_IsForbidChange(pzFace, &bForbid) != 0)
        return AX_RC_INTERNAL;
    if (bForbid)
        return AX_RC_FORBID_CHANGE;

    double adTol[3] = {0, 0, 0};
    if (const int iRc = ax_GetTol(adTol))
        return st_StepFail(NAME, 5, iRc, "ax_GetTol");
    double dTol6 = 0.0, dTol0 = 0.0;
    if (const int iRc = ax_GetModelTolerance(ax_GetModel(), 6, &dTol6))
        return st_StepFail(NAME, 6, iRc, "ax_GetModelTolerance");
    if (const int iRc = ax_GetModelTolerance(ax_GetModel(), 0, &dTol0))
        return st_StepFail(NAME, 6, iRc, "ax_GetModelTolerance");
    // With tolerance 6 at 0.05 and tolerance 0 at 0.01 the curves are compared at 0.05; a
    // tolerance 6 smaller than tolerance 0 has no effect.
    const double dTol = std::max(dTol6, dTol0);

    int nLoop = 0;
    AX_ELEMENT** apzLoop = nullptr;
    if (const int iRc = ax_GetFaceAllLoop(pzFace, &nLoop, &apzLoop))
        return st_StepFail(NAME, 11, iRc, "ax_GetFaceAllLoop");
    // The loop is picked out before its array is released. A face with holes, or without a loop,
    // gives null and is left alone.
    AX_ELEMENT* pzLoop = nLoop == 1 ? apzLoop[0] : nullptr;
    st_Free(&apzLoop);
    if (pzLoop == nullptr)
        return 0;

    int nSeam = 0;
    int32_t* aiSeam = nullptr;
    // Only the number of seams is needed; the table itself is released at once, before the code is
    // tested.
    const int iSeamRc = ax_CreateSeamIndexTable(pzLoop, &nSeam, &aiSeam);
    st_Free(&aiSeam);
    if (iSeamRc != 0)
        return st_StepFail(NAME, 20, iSeamRc, "ax_CreateSeamIndexTable");
    if (nSeam > 0)
        return 0;

    std::vector<NW_CURVE*> vCurve;
    if (const int iRc = st_LoopCurves(pzLoop, &vCurve))
        return iRc;

    // The first curve on which every other one lies decides. A loop of one
    // curve lies along it trivially and folds nothing (a disc).
    const size_t n = vCurve.size();
    if (n < 2)
        return 0;
    // Each curve in turn is tried as the carrier of all others. The test is one-sided: a short
    // curve can lie on a long one but not the reverse. With a long curve A and its two halves B
    // and C, the try with B fails at A, while the try with A succeeds. At most n * (n - 1)
    // comparisons are made, and a try ends at its first miss.
    for (size_t i = 0; i < n; ++i) {
        bool bAllOn = true;
        for (size_t j = 0; j < n && bAllOn; ++j) {
            if (j == i)
                continue;
            int bOn = 0;
            if (const int iRc = gm_CheckOnNbs2(adTol, dTol, vCurve[j], vCurve[i], &bOn, nullptr, nullptr))
                return st_StepFail(NAME, 41, iRc, "gm_CheckOnNbs2");
            bAllOn = bOn != 0;
        }
        if (!bAllOn)
            continue;
        if (const int iRc = ax_CheckAndDivideSelfIntFace3(pzFace, AX_SELFINT_LEVEL_AT_VERTEX, 0, nullptr, nullptr))
            return st_StepFail(NAME, 51, iRc, "ax_CheckAndDivideSelfIntFace3");
        // One carrier is enough. The curves were collected before the division and may no longer
        // describe the face, so the search must not go on with them.
        return 0;
    }
    return 0;
}

int ax_DivideSmallSelfIntFaceInBody(AX_ELEMENT* pzBody)
{
    // The division works in the current body.
    const StBodyCurrent zCurrent(pzBody);
    if (!zCurrent.Ok())
        return ax_Fail("ax_DivideSmallSelfIntFaceInBody", AX_RC_INTERNAL, "ax_SetCurrentBody");
    // AX_WALK_GO_ON is handed to the walk so that a face with an error, or one that must not be
    // changed, does not keep the remaining faces from their turn.
    return ax_DoForAllByTableCheckPB(pzBody, AX_LIST_BODY_FACE, st_DivideSmallSelfIntFace, AX_WALK_GO_ON, 0, 100);
}

int ax_DivideSmallSelfIntFaceAll()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_DivideSmallSelfIntFaceInBody, AX_WALK_GO_ON);
}
