/*
 * Finds the parameter rectangle of a face, lays rough UV curves on its loops and decides whether
 * it needs precise ones. Each task has a worker in the anonymous namespace; the exported functions
 * check their pointers and run the worker inside a guard that is given 99 as its exception code.
 * The box depends on the loops having UV curves, so it creates them first unless the model keeps
 * precise ones, and this query can therefore change the model. Results travel as return codes,
 * with failures logged under the name of the exported function, while a few failures only warn and
 * continue with a fallback.
 */
#include "vuq_uv/ax_CalculateUVMinMaxOfFace.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_ToleranceAndFlagTable.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/curve/gm_CheckNbcRational.h"
#include "vuq_geometry/check/gm_CheckNbfOpnClsForDiv.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_geometry/check/surface_shape/gm_CheckNbfCircularIso.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_CheckPreciseUVCurveIsSet.h"
#include "vuq_uv/ax_cluvmm.h"
#include "vuq_uv/ax_CreateDgnCrvOnSurface.h"
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"
#include "vuq_uv/ax_SetRoughUVCurveToLoop.h"
#include "vuq_uv/ax_stfcpu.h"
#include "vuq_uv/st_UvFaceGeometry.h"

#include "ts_utility/ts_angle.h"

#include "mox_utility/base/KxuGuard.h"

#include <vector>

namespace {

const char* const NAME_BOX = "ax_CalculateUVMinMaxOfFace3";
const char* const NAME_NEED = "ax_PreciseUvIsNeeded";
enum : int { AX_RC_EXCEPTION = 99 };
// Box indices: u-min, u-max, v-min, v-max.
enum : int { BOX_U0 = 0, BOX_U1 = 1, BOX_V0 = 2, BOX_V1 = 3 };
// The 3D margin distance the face box asks of each loop's box.
const double LOOP_MARGIN_DISTANCE = 0.5;
// A ring longer than this is broken.
const int RING_LIMIT = 1000000;

using st_uv::ListOf;

// States 1 and 2 both count, so a periodic direction is treated like a closed one.
bool IsClosed(int i)
{
    return i == 1 || i == 2;
}

// x widens [low, high] when it lies beyond the tolerance.
int Widen(double dTol, double x, double* pdLow, double* pdHigh)
{
    // The new limits go into copies and reach the caller's box only on success, so a failed call
    // leaves the box as it was.
    int iKind = 0;
    double dLow = *pdLow, dHigh = *pdHigh;
    if (const int iRc = ax_OverRange(dTol, x, *pdLow, *pdHigh, &dLow, &dHigh, &iKind))
        return ax_Fail(NAME_BOX, iRc, "ax_OverRange");
    *pdLow = dLow;
    *pdHigh = dHigh;
    return 0;
}

// Works in three stages: the surface's range is read as a fallback, the UV curves are brought up
// to date, then the boxes of the loops are merged. The box is filled before the first look-up, so
// even an early failure leaves defined values in it.
int FaceBox(const double adTol[3], double dLimit, AX_ELEMENT* pzFace, int iMode, double adBox[4])
{
    adBox[BOX_U0] = adBox[BOX_V0] = 1e10;
    adBox[BOX_U1] = adBox[BOX_V1] = -1e10;
    NF_SURFACE* s = nullptr;
    if (const int iRc = ax_GetFaceSurfGeometryPtr(pzFace, &s))
        return ax_Fail(NAME_BOX, iRc, "ax_GetFaceSurfGeometryPtr");
    if (s == nullptr)
        return ax_Fail(NAME_BOX, 1, "ax_GetFaceSurfGeometryPtr");
    double adRange[4];
    if (const int iRc = gm_GetSurfParamRange(s, &adRange[0], &adRange[1], &adRange[2], &adRange[3]))
        return ax_Fail(NAME_BOX, iRc, "gm_GetSurfParamRange");
    // The fallback returns 0, so a caller cannot tell from the code that it got the whole surface
    // range instead of a box around the loops.
    auto Range = [&] {
        std::copy(adRange, adRange + 4, adBox);
        return 0;
    };
    AX_ELEMENT* pzOuter = nullptr;
    if (ax_GetFaceFirstOuterLoop(pzFace, &pzOuter) != 0 || pzOuter == nullptr) {
        ax_Warn(NAME_BOX, 3, "ax_GetFaceFirstOuterLoop");
        return Range();
    }
    std::vector<AX_ELEMENT*> vUvc;
    if (!ListOf(pzOuter, AX_LIST_LOOP_UVC, &vUvc))
        return ax_Fail(NAME_BOX, 4, "ax_GetAllElement");
    // Only the outer loop is tested here. A loop found without UV curves during the walk below
    // ends in code 20 instead of the fallback.
    if (vUvc.empty())
        return Range();
    int bPrecise = 0;
    const bool bKeep = ax_GetModelFlagToKeepCurrentUv(ax_GetModel()) == 1;
    if (bKeep) {
        if (const int iRc = ax_CheckPreciseUVCurveIsSet(pzFace, &bPrecise))
            return ax_Fail(NAME_BOX, iRc, "ax_CheckPreciseUVCurveIsSet");
    }
    // Curves are reused only when the model keeps them and they are all set as precise; bPrecise
    // stays 0 when the model flag is off, so that case always recomputes.
    if (!(bKeep && bPrecise == 1) && ax_CreateUVCurveOnFace(adTol, adTol[2], pzFace) != 0) {
        ax_Warn(NAME_BOX, 6, "ax_CreateUVCurveOnFace");
        return Range();
    }
    AX_ELEMENT* pzFirst = nullptr;
    if (const int iRc = ax_GetFaceFirstLoop(pzFace, &pzFirst))
        return ax_Fail(NAME_BOX, iRc, "ax_GetFaceFirstLoop");
    if (pzFirst == nullptr)
        return ax_Fail(NAME_BOX, 10, "Invalid Face with no loop");
    AX_ELEMENT* pzLoop = pzFirst;
    // The ring ends at a null successor or back at the first loop. The limit stops a damaged ring
    // that never returns to its start.
    for (int n = 0; n < RING_LIMIT; ++n) {
        double adLoop[4] = {0, 0, 0, 0};
        const int iRc = ax_cluvmm3(adTol, dLimit, pzLoop, LOOP_MARGIN_DISTANCE, iMode, &adLoop[BOX_U0],
                                   &adLoop[BOX_U1], &adLoop[BOX_V0], &adLoop[BOX_V1]);
        if (iRc == -1)
            return ax_Fail(NAME_BOX, 20, "Loop with no Uvc");
        if (iRc != 0)
            return ax_Fail(NAME_BOX, iRc, "ax_cluvmm3");
        // The first box replaces the 1e10 / -1e10 start values outright; only later boxes go
        // through the tolerance test.
        if (pzLoop == pzFirst) {
            std::copy(adLoop, adLoop + 4, adBox);
        } else {
            // 2 * (i / 2) picks the pair a value belongs to: 0 and 1 go to the u limits, 2 and 3
            // to the v limits. With a box of {0.2, 0.8, 0.1, 0.4} and a loop of {0.1, 0.3, 0.2,
            // 0.5}, 0.1 lowers u-min and 0.5 raises v-max, while 0.3 and 0.2 lie inside, giving
            // {0.1, 0.8, 0.1, 0.5}.
            for (int i = BOX_U0; i <= BOX_V1; ++i)
                if (const int iRcWiden = Widen(adTol[1], adLoop[i], &adBox[2 * (i / 2)], &adBox[2 * (i / 2) + 1]))
                    return iRcWiden;
        }
        if (const int iRcNext = ax_GetLoopNextInFace(pzLoop, &pzLoop))
            return ax_Fail(NAME_BOX, iRcNext, "ax_GetLoopNextInFace");
        if (pzLoop == nullptr || pzLoop == pzFirst)
            return 0;
    }
    // Reached only when the limit runs out; the box then holds the merge of the loops visited so
    // far.
    return ax_Fail(NAME_BOX, 1, "ax_GetLoopNextInFace");
}

int CreateRoughUVCurveOnFace(const double adTol[3], AX_ELEMENT* pzFace, int bFirstLoop)
{
    static const char* const NAME_ROUGH = "ax_CreateRoughUVCurveOnFace2";
    // The id is read before anything is changed, because the fallback below needs it to find the
    // face again.
    int32_t iId = 0;
    NF_SURFACE* s = nullptr;
    if (ax_getidx(pzFace, &iId) != 0 || ax_GetFaceSurfGeometryPtr(pzFace, &s) != 0 || s == nullptr)
        return ax_Fail(NAME_ROUGH, 1, "ax_GetFaceSurfGeometryPtr");
    AX_ELEMENT* pzTSur = nullptr;
    if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
        return ax_Fail(NAME_ROUGH, 11, "ax_GetFaceTSur");
    if (ax_CreateDgnCrvOnSurface(adTol, pzTSur) != 0)
        return ax_Fail(NAME_ROUGH, 12, "ax_CreateDgnCrvOnSurface2");
    std::vector<AX_ELEMENT*> vLoop;
    if (!ListOf(pzFace, AX_LIST_FACE_LOOP, &vLoop))
        return ax_Fail(NAME_ROUGH, 21, "ax_GetAllElement");
    // Only the loop listed first receives the caller's flag. A failure does not end the walk as
    // long as the precise fallback succeeds.
    for (size_t i = 0; i < vLoop.size(); ++i) {
        if (ax_SetRoughUVCurveToLoop(adTol, vLoop[i], i == 0 ? bFirstLoop : 0) == 0)
            continue;
        ax_Warn(NAME_ROUGH, 0, "ax_SetRoughUVCurveToLoop");
        // The face may have been rebuilt: found again by its id.
        if (ax_cmoxid(iId, &pzFace) != 0 || pzFace == nullptr)
            return ax_Fail(NAME_ROUGH, 1, "ax_cmoxid");
        if (ax_stfcpu(pzFace) != 0)
            return ax_Fail(NAME_ROUGH, 22, "ax_stfcpu");
    }
    return 0;
}

// Looks for the first reason that makes precise curves necessary and stops there: a closed
// direction, then a rational edge curve, then a spiral surface. The caller has already set the
// result to 0, so an error return leaves it at 0.
int PreciseUvIsNeeded(AX_ELEMENT* pzFace, int* pbNeeded)
{
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME_NEED, 2, "ax_GetTol");
    AX_ELEMENT* pzTSur = nullptr;
    if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
        return ax_Fail(NAME_NEED, 3, "ax_GetFaceTSur");
    NF_SURFACE* s = nullptr;
    if (ax_GetTSurGeometryPtr(pzTSur, &s) != 0 || s == nullptr)
        return ax_Fail(NAME_NEED, 11, "ax_GetSurfGeometryPtr");
    int iU = 0, iV = 0;
    if (gm_CheckNbfOpnClsForDiv(adTol, s, &iU, &iV) != 0)
        return ax_Fail(NAME_NEED, 13, "gm_CheckNbfOpnClsForDiv");
    // One closed direction is enough, and the edges are then not looked at.
    if (IsClosed(iU) || IsClosed(iV)) {
        *pbNeeded = 1;
        return 0;
    }
    double dTol1 = 0.0;
    std::vector<AX_ELEMENT*> vLoop;
    if (!ListOf(pzFace, AX_LIST_FACE_LOOP, &vLoop))
        return ax_Fail(NAME_NEED, 21, "ax_DoForAll");
    for (AX_ELEMENT* pzLoop : vLoop) {
        std::vector<AX_ELEMENT*> vUvc;
        if (!ListOf(pzLoop, AX_LIST_LOOP_UVC, &vUvc))
            return ax_Fail(NAME_NEED, 21, "ax_DoForAll");
        for (AX_ELEMENT* pzUvc : vUvc) {
            static const char* const NAME_RATIONAL = "st_IsRationalCurve";
            NW_CURVE* pz3D = nullptr;
            // A UV curve without a 3D curve is an error here, not a curve that counts as
            // non-rational. Both failures in this block log the inner cause first and then return
            // the general code 21.
            if (ax_GetTolByIndex(1, &dTol1) != 0 || ax_GetUvc3DCurveGeometryPtr(pzUvc, &pz3D) != 0 || pz3D == nullptr)
            {
                (void)ax_Fail(NAME_RATIONAL, 11, "ax_GetUvc3DCurveGeometryPtr");
                return ax_Fail(NAME_NEED, 21, "ax_DoForAll");
            }
            int bRational = 0;
            if (gm_CheckNbcRational(dTol1, pz3D, &bRational) != 0)
            {
                (void)ax_Fail(NAME_RATIONAL, 12, "gm_CheckNbcRational");
                return ax_Fail(NAME_NEED, 21, "ax_DoForAll");
            }
            // A single rational curve settles the answer for the whole face, for example the arc
            // of a half disc on a plane.
            if (bRational == 1) {
                *pbNeeded = 1;
                return 0;
            }
        }
    }
    // Reached only for a surface open in both directions whose edge curves are all non-rational.
    // The direction is required by the call but not used.
    int bSpiral = 0, iDir = 0;
    if (gm_CheckNbfIsSpiralSurface(adTol, s, &bSpiral, &iDir) != 0)
        return ax_Fail(NAME_NEED, 31, "gm_CheckNbfIsSpiralSurface");
    *pbNeeded = bSpiral == 1 ? 1 : 0;
    return 0;
}

} // namespace

int ax_CalculateUVMinMaxOfFace3(const double adTol[3], double dLimit, AX_ELEMENT* pzFace, int iMode, double* pdUMin,
                                double* pdUMax, double* pdVMin, double* pdVMax)
{
    return KXU_GUARD_RC(NAME_BOX, static_cast<int>(AX_RC_EXCEPTION), [&] {
        // A null argument returns before any output is written, so the caller's values stay
        // unchanged.
        if (adTol == nullptr || pzFace == nullptr || pdUMin == nullptr || pdUMax == nullptr || pdVMin == nullptr ||
            pdVMax == nullptr)
            return ax_Fail(NAME_BOX, 1, "NULL pointer");
        double adBox[4];
        // The code is kept until the box has been copied out, so the outputs are written on
        // failure too. If the worker throws, the copying is skipped.
        const int iRc = FaceBox(adTol, dLimit, pzFace, iMode, adBox);
        *pdUMin = adBox[BOX_U0];
        *pdUMax = adBox[BOX_U1];
        *pdVMin = adBox[BOX_V0];
        *pdVMax = adBox[BOX_V1];
        return iRc;
    });
}

int ax_CalculateUVMinMaxOfFace2(const double adTol[3], AX_ELEMENT* pzFace, int iMode, double* pdUMin,
                                double* pdUMax, double* pdVMin, double* pdVMax)
{
    return ax_CalculateUVMinMaxOfFace3(adTol, -1.0, pzFace, iMode, pdUMin, pdUMax, pdVMin, pdVMax);
}

int ax_CalculateUVMinMaxOfFace(const double adTol[3], AX_ELEMENT* pzFace, double* pdUMin, double* pdUMax,
                               double* pdVMin, double* pdVMax)
{
    return ax_CalculateUVMinMaxOfFace2(adTol, pzFace, 1, pdUMin, pdUMax, pdVMin, pdVMax);
}

int ax_CreateRoughUVCurveOnFace2(const double adTol[3], AX_ELEMENT* pzFace, int bFirstLoop)
{
    static const char* const NAME_ROUGH = "ax_CreateRoughUVCurveOnFace2";
    return KXU_GUARD_RC(NAME_ROUGH, static_cast<int>(AX_RC_EXCEPTION), [&] {
        if (adTol == nullptr || pzFace == nullptr)
            return ax_Fail(NAME_ROUGH, 1, "NULL pointer");
        return CreateRoughUVCurveOnFace(adTol, pzFace, bFirstLoop);
    });
}

int ax_CreateRoughUVCurveOnFace(const double adTol[3], AX_ELEMENT* pzFace)
{
    return ax_CreateRoughUVCurveOnFace2(adTol, pzFace, 1);
}

int ax_PreciseUvIsNeeded(AX_ELEMENT* pzFace, int* pbNeeded)
{
    return KXU_GUARD_RC(NAME_NEED, static_cast<int>(AX_RC_EXCEPTION), [&] {
        if (pzFace == nullptr || pbNeeded == nullptr)
            return ax_Fail(NAME_NEED, 1, "NULL pointer");
        *pbNeeded = 0;
        // The result is cleared before the worker runs, since the worker does not write it on its
        // error paths.
        return PreciseUvIsNeeded(pzFace, pbNeeded);
    });
}
