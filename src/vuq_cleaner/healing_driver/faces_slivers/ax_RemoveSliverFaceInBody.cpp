/*
 * Removes faces narrower than a width built from two model tolerances and an optional ratio. All
 * forms end in ax_RemoveOneSliverFace, which works out the width and calls the degenerated-face
 * removal. The forms with a ratio carry it through the walkers as a pointer to a double, while the
 * forms without one read the model's ratio when a face is visited.
 */
#include "vuq_cleaner/healing_driver/faces_slivers/ax_RemoveSliverFaceInBody.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_topology/illegal_face/ax_RemoveDegeneratedFace.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

// The removal repeats on the faces it modified, this deep.
constexpr int REMOVAL_DEPTH = 5;

// The context is the address of a double that belongs to the function that started the walk, so it
// must stay alive until the walk ends.
int st_WithRatio(void* pContext, AX_ELEMENT* pzFace)
{
    return st_RemoveOneSliverFaceWithRatio(pzFace, static_cast<const double*>(pContext));
}

int st_BodyWithRatio(void* pContext, AX_ELEMENT* pzBody)
{
    return st_RemoveSliverFaceInBodyWithRatio(pzBody, static_cast<const double*>(pContext));
}

}  // namespace

int ax_RemoveOneSliverFace(AX_ELEMENT* pzFace, double dRatio, int* pbRemoved)
{
    static const char* const acName = "ax_RemoveOneSliverFace";
    double adTol[3] = {};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 11, "ax_GetTol");
    const _AX_MODEL* pzModel = ax_GetModel();
    double dMerge = 0.0, dCoinc = 0.0;
    if (ax_GetModelTolerance(pzModel, 6, &dMerge) != 0)
        return ax_Fail(acName, 11, "ax_GetModelTolerance");
    if (ax_GetModelTolerance(pzModel, 0, &dCoinc) != 0)
        return ax_Fail(acName, 12, "ax_GetModelTolerance");
    // The larger tolerance is the base width: 0.01 for tolerance 6 and 0.02 for tolerance 0 give
    // 0.02, and a ratio of 3 makes that 0.06. A ratio between adTol[1] and 1 narrows the width, so
    // 0.5 gives 0.01.
    double dWidth = dCoinc > dMerge ? dCoinc : dMerge;
    if (dRatio > adTol[1])
        dWidth *= dRatio;
    int bRemoved = 0;
    if (ax_RemoveDegeneratedFace2(dWidth, pzFace, REMOVAL_DEPTH, &bRemoved) != 0)
        return ax_Fail(acName, 31, "ax_RemoveDegeneratedFace2");
    // Written only after success; on an error code the caller's flag keeps its old value.
    if (pbRemoved != nullptr)
        *pbRemoved = bRemoved;
    return 0;
}

int ax_RemoveOneSliverFace2(AX_ELEMENT* pzFace, int* pbRemoved)
{
    // The ratio is read for each call, so a body walk through this form asks the model again at
    // each face.
    return ax_RemoveOneSliverFace(pzFace, ax_GetRemoveSliverFaceSafeRatio(ax_GetModel()), pbRemoved);
}

int st_RemoveOneSliverFaceOfFace(AX_ELEMENT* pzFace)
{
    return ax_RemoveOneSliverFace2(pzFace, nullptr);
}

int st_RemoveOneSliverFaceWithRatio(AX_ELEMENT* pzFace, const double* pdRatio)
{
    if (pdRatio == nullptr)
        return ax_Fail("st_RemoveOneSliverFaceWithRatio", 1, "NULL input");
    return ax_RemoveOneSliverFace(pzFace, *pdRatio, nullptr);
}

// The faces are found again by id before each visit: a removal takes
// neighbouring faces with it.
int ax_RemoveSliverFaceInBodyWithRatio(AX_ELEMENT* pzBody, double dRatio)
{
    if (pzBody == nullptr)
        return ax_Fail("ax_RemoveSliverFaceInBodyWithRatio", 1, "NULL input");
    return ax_DoForAllWithTolByTableCheckPB(pzBody, AX_LIST_BODY_FACE, st_WithRatio, &dRatio, 0, 0, 100);
}

int st_RemoveSliverFaceInBodyWithRatio(AX_ELEMENT* pzBody, const double* pdRatio)
{
    // The null test has to come before the pointer is read; the body itself is tested in the
    // function called below.
    if (pdRatio == nullptr)
        return ax_Fail("st_RemoveSliverFaceInBodyWithRatio", 1, "NULL input");
    return ax_RemoveSliverFaceInBodyWithRatio(pzBody, *pdRatio);
}

int ax_RemoveSliverFaceInBody(AX_ELEMENT* pzBody)
{
    if (pzBody == nullptr)
        return ax_Fail("ax_RemoveSliverFaceInBody", 1, "NULL input");
    return ax_DoForAllByTableCheckPB(pzBody, AX_LIST_BODY_FACE, st_RemoveOneSliverFaceOfFace, 0, 0, 100);
}

int ax_RemoveSliverFaceAllWithRatio(double dRatio)
{
    // The address of the parameter goes down to st_BodyWithRatio, which reads it again for each
    // body.
    return ax_DoForAllLoadedBodyInModelWithTol(ax_GetModel(), st_BodyWithRatio, &dRatio, 0);
}

int ax_RemoveSliverFaceAll()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_RemoveSliverFaceInBody, 0);
}
