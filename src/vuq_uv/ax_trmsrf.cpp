/*
 * Cuts a face's surface down to the parameter box its loops need. The main routine checks the trim
 * and create status, swaps in an exact form of a revolved surface where one is offered, asks for
 * the face's box under the chosen margin mode, and cuts. Before the cut, when a switch is on, box
 * sides that would leave a thin strip next to a knot are moved outward. Only the finishing mode
 * goes on to reset boundary flags on the outer loop and mark the face finished, after which later
 * calls cut nothing.
 */
#include "vuq_uv/ax_trmsrf.h"

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_element/brep_edit/face_geometry/ax_TrimSurfaceByParameter.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/check/extension/gm_AvoidNonRationalRevolution.h"
#include "vuq_geometry/interface/fitting/gm_CalcDistBetweenTwoNbc3.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_CalculateUVMinMaxOfFace.h"
#include "vuq_uv/ax_SetBoundaryFlagToUVCrv.h"
#include "vuq_uv/st_UvFaceGeometry.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nf/nf_iso.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_box.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const char* const NAME = "ax_trmsrf3";
const char* const NAME_SIDE = "st_ModifyTrimParameter4OneBoundary";
const char* const NAME_FLAG = "st_ClearUvcNonBndFlag";

enum : int { AX_RC_EXCEPTION = 99 };

// Box indices: u-min, u-max, v-min, v-max.
enum : int { BOX_U0 = 0, BOX_U1 = 1, BOX_V0 = 2, BOX_V1 = 3 };

enum : int { TRIM_STATUS_TRIMMED = 1, CREATE_STATUS_NEVER_TRIM = 3 };

// Five halvings bring a side to 1/32 of its first distance from the outer knot.
const int HALVING_LIMIT = 5;

using grh::CurveHolder;

using st_uv::ListOf;

NF_SURFACE* FaceSurface(AX_ELEMENT* pzFace)
{
    NF_SURFACE* pz = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pz) != 0)
        return nullptr;
    return pz;
}

// ---- Knots ----

// The distinct knots of the parameter range in a direction.
bool DistinctKnots(double dParTol, const NF_SURFACE* s, int iDir, std::vector<double>* pv)
{
    st_uv::KnotRow z;
    pv->clear();
    if (!st_uv::KnotRowOf(s, iDir, &z))
        return false;
    // Each knot is compared with the last one kept, so of a close pair the first survives: with
    // tolerance 0.01 the row 0, 0, 0.5, 0.505, 1, 1 gives 0, 0.5, 1.
    for (int i = z.iFirst; i <= z.iLast; ++i)
        if (pv->empty() || z.ad[i] - pv->back() >= dParTol)
            pv->push_back(z.ad[i]);
    return pv->size() >= 2;
}

// The flag 0 (on no boundary) becomes -1 (not decided).
int st_ClearUvcNonBndFlag(AX_ELEMENT* pzUvc)
{
    int iFlag = 0;
    if (ax_GetUvcBndFlag(pzUvc, &iFlag) != 0)
        return ax_Fail(NAME_FLAG, 11, "ax_GetUvcBndFlag");
    if (iFlag == AX_BND_NONE && ax_SetUvcBndFlag(pzUvc, AX_BND_UNDECIDED) != 0)
        return ax_Fail(NAME_FLAG, 12, "ax_SetUvcBndFlag");
    return 0;
}

// Looks at the strip between the side's value b and the next knot inside the box. When the strip's
// largest 3D width lies between the distance tolerance and dNarrow, the side moves outward: to the
// knot beyond it or, where that knot ends the surface, part of the way there. Every other outcome,
// failures included, leaves b in *pdOut.
int st_ModifyTrimParameter4OneBoundaryBody(const double adTol[3], double dNarrow, const NF_SURFACE* s, int iSide,
                                           double b, double* pdOut)
{
    *pdOut = b;
    const int iDir = iSide <= 2 ? 0 : 1;
    const bool bMinSide = iSide == 1 || iSide == 3;
    const double p = adTol[1], d = adTol[2];
    std::vector<double> k;
    if (!DistinctKnots(p, s, iDir, &k))
        return ax_Fail(NAME_SIDE, 1, "gm_GetNbfKnots");
    const int n = static_cast<int>(k.size());
    int lo = 0, hi = n - 1, mid = (n - 1) / 2;
    // Finds the span that holds b: with knots 0, 1, 2, 3, 4 and b = 2.3, lo goes from 0 to 2 and
    // stays there once hi is 3. DistinctKnots gives at least two knots, so lo ends at n - 2 or
    // below and k[lo + 1] exists; a value outside the range falls into the first or last span.
    while (mid != lo) {
        if (k[mid] <= b)
            lo = mid;
        else
            hi = mid;
        mid = (lo + hi) / 2;
    }
    if (lo == n - 1)
        return 0;
    if (lo > n - 1)
        return ax_Fail(NAME_SIDE, 2, "Internal error of binary search");
    // The side already sits on a knot, so it cuts off no strip.
    if (std::fabs(b - k[lo]) < p || std::fabs(b - k[lo + 1]) < p)
        return 0;
    // The iso line at a side's value runs across the side's direction.
    auto Iso = [&](double t, NW_CURVE** pp) { return iDir == 0 ? nfVisoCv(s, t, pp) : nfUisoCv(s, t, pp); };
    // A min side is measured against the knot above it, a max side against the one below. With
    // knots 0, 5, 10, 15 a max side at 5.2 and a min side at 4.8 both use 5.
    const double dInner = bMinSide ? k[lo + 1] : k[lo];
    CurveHolder zInner, zSide;
    if (Iso(dInner, &zInner.p) != 0 || zInner.p == nullptr)
        return ax_Fail(NAME_SIDE, bMinSide ? 11 : 12, iDir == 0 ? "nfVisoCv" : "nfUisoCv");
    if (Iso(b, &zSide.p) != 0 || zSide.p == nullptr)
        return ax_Fail(NAME_SIDE, 13, iDir == 0 ? "nfVisoCv" : "nfUisoCv");
    double dDist = 0.0;
    if (gm_CalcDistBetweenTwoNbc3(adTol, dNarrow, 1, zInner.p, zSide.p, GM_DIST_MAXIMUM, &dDist, nullptr, nullptr,
                                  nullptr) != 0)
        return ax_Fail(NAME_SIDE, 21, "gm_CalcDistBetweenTwoNbc3");
    // Either wide enough to stand, or so thin that the two lines coincide within the distance
    // tolerance.
    if (dDist > dNarrow || dDist < d)
        return 0;
    // In that row the max side at 5.2 goes out to 10, an inner knot, and the whole span is kept.
    const int iOuter = bMinSide ? lo : lo + 1;
    if (iOuter != 0 && iOuter != n - 1) {
        *pdOut = k[iOuter];
        return 0;
    }
    double bNew = b;
    for (int i = 0; i < HALVING_LIMIT; ++i) {
        // Short of a surface end the side approaches in halves: with knots 0, 5, 10 the max side
        // at 5.2 tries 7.6, 8.8, 9.4, 9.7 and 9.85 and takes the first whose strip is wider than
        // dNarrow.
        bNew = 0.5 * (bNew + k[iOuter]);
        CurveHolder zNew;
        if (Iso(bNew, &zNew.p) != 0 || zNew.p == nullptr)
            return ax_Fail(NAME_SIDE, 31, iDir == 0 ? "nfVisoCv" : "nfUisoCv");
        if (gm_CalcDistBetweenTwoNbc3(adTol, dNarrow, 1, zInner.p, zNew.p, GM_DIST_MAXIMUM, &dDist, nullptr,
                                      nullptr, nullptr) != 0)
            return ax_Fail(NAME_SIDE, 32, "gm_CalcDistBetweenTwoNbc3");
        if (dDist > dNarrow) {
            *pdOut = bNew;
            return 0;
        }
    }
    // No try was wide enough; the caller logs this code and keeps the side where it was.
    return -2;
}

int st_ModifyTrimParameterBody(const double adTol[3], AX_ELEMENT* pzFace, const double adIn[4], double adOut[4])
{
    std::copy(adIn, adIn + 4, adOut);
    const double dNarrow = ax_GetTolNarrowPatchCreation(ax_GetModel());
    // A strip counts as narrow only from the distance tolerance up to dNarrow, a window that is
    // empty here.
    if (adTol[2] > dNarrow)
        return 0;
    const NF_SURFACE* s = FaceSurface(pzFace);
    if (s == nullptr)
        return ax_Fail("st_ModifyTrimParameter", 1, "ax_GetFaceSurfGeometryPtr");
    // Each side starts from the input box, so the order of the sides does not matter, and a
    // failing side loses only its own adjustment.
    for (int iSide = 1; iSide <= 4; ++iSide) {
        double dOut = adIn[iSide - 1];
        const int iRc = st_ModifyTrimParameter4OneBoundary(adTol, dNarrow, s, iSide, adIn[iSide - 1], &dOut);
        if (iRc == 0)
            adOut[iSide - 1] = dOut;
        else
            ax_Warn("st_ModifyTrimParameter", iRc, NAME_SIDE);
    }
    return 0;
}

int st_trmsrf3Body(double dLimit, AX_ELEMENT* pzFace, int iMode)
{
    if (pzFace == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    _AX_MODEL* pzModel = ax_GetModel();
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetModelCalcTolerances(pzModel, adTol) != 0)
        return ax_Fail(NAME, 2, "ax_GetModelCalcTolerances");
    int iTrim = 0, iCreate = 0;
    if (ax_GetFaceTrimStatus(pzFace, &iTrim) != 0)
        return ax_Fail(NAME, 3, "ax_GetFaceTrimStatus");
    // The model's own margins take precedence over the mode asked for, except when finishing.
    if (iMode != AX_TRMSRF_MODE_FINISH && ax_GetFlagToSpecifyMarginInTrimSurf(pzModel) != 0)
        iMode = AX_TRMSRF_MODE_MODEL_MARGIN;
    // A trimmed face is cut again only by the finishing mode, a finished one not at all.
    if (iTrim == AX_TRIM_STATUS_FINISHED || (iTrim == TRIM_STATUS_TRIMMED && iMode != AX_TRMSRF_MODE_FINISH))
        return 0;
    if (ax_GetFaceCreateStatus(pzFace, &iCreate) != 0)
        return ax_Fail(NAME, 4, "ax_GetFaceCreateStatus");
    if (iCreate == CREATE_STATUS_NEVER_TRIM)
        return 0;
    AX_ELEMENT* pzTSur = nullptr;
    AX_ELEMENT* pzSurface = nullptr;
    NF_SURFACE* pzGeometry = nullptr;
    if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
        return ax_Fail(NAME, 11, "ax_GetFaceTSur");
    if (ax_GetTSurSurface(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(NAME, 12, "ax_GetTSurSurface");
    if (ax_GetTSurGeometryPtr(pzTSur, &pzGeometry) != 0 || pzGeometry == nullptr)
        return ax_Fail(NAME, 13, "ax_GetSurfGeometryPtr");
    // A surface of revolution not rational round its axis gets its exact
    // rational form before it is cut; the trim goes on either way.
    NF_SURFACE* pzExact = nullptr;
    // Success with a null result means there is nothing to replace. pzGeometry is not read after
    // the replacement; the narrow-strip step fetches the surface through the face again.
    if (gm_AvoidNonRationalRevolution(adTol, pzGeometry, &pzExact) != 0) {
        erClear();
    } else if (pzExact != nullptr) {
        if (ax_ReplaceSurfaceGeometry2(pzSurface, pzExact, 1) != 0)
            ax_Warn(NAME, 14, "ax_ReplaceSurfaceGeometry2");
        nfFreNbf(&pzExact);
    }
    // Frees a surface that a failed call may have left. After the branch above it depends on
    // nfFreNbf nulling the pointer it is given, without which this would free twice.
    if (pzExact != nullptr)
        nfFreNbf(&pzExact);

    double adBox[4];
    if (ax_CalculateUVMinMaxOfFace3(adTol, dLimit, pzFace, iMode, &adBox[BOX_U0], &adBox[BOX_U1], &adBox[BOX_V0],
                                    &adBox[BOX_V1]) != 0)
        return ax_Fail(NAME, 21, "ax_CalculateUVMinMaxOfFace3");
    if (ax_GetSwitch(AX_SW_AVOID_NARROW_PATCH_CREATION, nullptr) != 0) {
        double adAdjusted[4];
        // The result goes into a separate array, so after a failure the unadjusted box is still
        // whole and the cut uses it.
        const int iRc = st_ModifyTrimParameter(adTol, pzFace, adBox, adAdjusted);
        if (iRc == 0)
            std::copy(adAdjusted, adAdjusted + 4, adBox);
        else if (iRc > 0)
            ax_Warn(NAME, iRc, "st_ModifyTrimParameter");
    }
    if (ax_TrimSurfaceByParameter(adTol, pzFace, adBox[BOX_U0], adBox[BOX_U1], adBox[BOX_V0], adBox[BOX_V1]) != 0)
        return ax_Fail(NAME, 31, "ax_TrimSurfaceByParameter");
    // The other modes end with the cut; resetting the flags and marking the face finished are left
    // to a finishing call.
    if (iMode != AX_TRMSRF_MODE_FINISH)
        return 0;

    AX_ELEMENT* pzOuter = nullptr;
    if (ax_GetFaceFirstOuterLoop(pzFace, &pzOuter) != 0 || pzOuter == nullptr)
        return ax_Fail(NAME, 41, "ax_GetFaceFirstOuterLoop");
    std::vector<AX_ELEMENT*> vUvc;
    if (!ListOf(pzOuter, AX_LIST_LOOP_UVC, &vUvc))
        return ax_Fail(NAME, 42, "ax_DoForAll");
    // A curve whose flag cannot be reset is logged but does not keep the face from being marked
    // finished.
    for (AX_ELEMENT* pzUvc : vUvc)
        if (const int iRc = st_ClearUvcNonBndFlag(pzUvc))
            ax_Warn(NAME, iRc, NAME_FLAG);
    // Set last, because this status makes later calls return without work; a failure further up
    // leaves the face open to another attempt.
    if (ax_SetFaceTrimStatus(pzFace, AX_TRIM_STATUS_FINISHED) != 0)
        return ax_Fail(NAME, 43, "ax_SetFaceTrimStatus");
    return 0;
}

} // namespace

// An argument refused here leaves *pdOut untouched; once the body runs it holds at least dValue,
// whatever the return code.
int st_ModifyTrimParameter4OneBoundary(const double adTol[3], double dNarrow, const NF_SURFACE* pzSurface, int iSide,
                                       double dValue, double* pdOut)
{
    return KXU_GUARD_RC(NAME_SIDE, static_cast<int>(AX_RC_EXCEPTION), [&] {
        if (adTol == nullptr || pzSurface == nullptr || pdOut == nullptr || iSide < 1 || iSide > 4)
            return ax_Fail(NAME_SIDE, 1, "NULL pointer");
        return st_ModifyTrimParameter4OneBoundaryBody(adTol, dNarrow, pzSurface, iSide, dValue, pdOut);
    });
}

int st_ModifyTrimParameter(const double adTol[3], AX_ELEMENT* pzFace, const double adIn[4], double adOut[4])
{
    return KXU_GUARD_RC("st_ModifyTrimParameter", static_cast<int>(AX_RC_EXCEPTION), [&] {
        if (adTol == nullptr || adIn == nullptr || adOut == nullptr)
            return ax_Fail("st_ModifyTrimParameter", 1, "NULL pointer");
        return st_ModifyTrimParameterBody(adTol, pzFace, adIn, adOut);
    });
}

int ax_trmsrf3(double dLimit, AX_ELEMENT* pzFace, int iMode)
{
    return KXU_GUARD_RC(NAME, static_cast<int>(AX_RC_EXCEPTION), [&] { return st_trmsrf3Body(dLimit, pzFace, iMode); });
}

int ax_trmsrf2(AX_ELEMENT* pzFace, int iMode)
{
    return ax_trmsrf3(-1.0, pzFace, iMode);
}

// The model's margin flag can still replace this mode with the model's own margins.
int ax_trmsrf(AX_ELEMENT* pzFace)
{
    return ax_trmsrf2(pzFace, AX_TRMSRF_MODE_MARGIN);
}
