/*
 * Replaces a face's base surface by one whose sides follow the edges lying on them, where those
 * edges have a bad gap. The four sides of the parameter rectangle are held as slots; each is
 * judged on its own, while the largest gap and distance are gathered in one shared Decision that
 * later steers the quality check. The fitted surface has to pass the ripple, self-intersection and
 * quality checks and may be adjusted for G1 before it is installed. Up to that point most exits
 * run through Fallback, which can still heal single edges; afterwards the uv data of the old
 * surface is cleared.
 */
#include "vuq_heal/primitives/surface_fit/hl_FitFaceSurfToBndEdge.h"
#include "vuq_heal/primitives/surface_fit/st_ReadColourVariable.h"

#include "vuq_heal/primitives/surface_fit/ax_GetFaceFullBndUvc.h"
#include "vuq_heal/primitives/surface_fit/hl_CalcNewNbf2KeepG1Continuity.h"
#include "vuq_heal/primitives/surface_fit/hl_FitSurfToBndCrv.h"
#include "vuq_heal/primitives/surface_fit/hl_HealEdgeAfterFittingSurfToBndEdge.h"
#include "vuq_heal/primitives/bad_edge/hl_IsBadEdge4.h"
#include "vuq_heal/primitives/surface_fit/hl_IsGoodSurfaceForFace.h"
#include "vuq_heal/primitives/edge_repair/hl_RepairOneEdge.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ToleranceAndFlagTable.h"
#include "vuq_element/brep_edit/body_marks/ax_CheckGapOfUvc.h"
#include "vuq_element/brep_edit/body_marks/ax_MarkEdgeOfGXContinuousFaces.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_element/brep_edit/body_marks/ax_SetGapUvc.h"
#include "vuq_element/brep_edit/face_geometry/ax_RemoveUvc2DGeometry.h"
#include "vuq_element/brep_edit/face_geometry/ax_TrimSurfaceByParameter.h"
#include "vuq_element/element_ops/brep_records/ax_HandleLargeMdfElm.h"
#include "vuq_element/factory/ax_RemoveIllegalFullBndFlag.h"
#include "vuq_element/qox3_interface/ax_GetUvcVtxPrm.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/check/routine_entry/gm_CheckSelfIntSurf.h"
#include "vuq_geometry/interface/fitting/gm_CalcDistBetweenTwoNbc3.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfPole.h"
#include "vuq_geometry/interface/fitting/gm_CheckSurfaceBendAngle.h"
#include "vuq_geometry/interface/fitting/gm_MaintainDegenCpt.h"
#include "vuq_geometry/check/end_fit/ax_ftcvvx.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve/gm_CheckDuplicateNbs.h"
#include "vuq_geometry/interface/query/curve/gm_CheckOnNbs.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveSurfMaxGap3_opt.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/face_shell_check/st_ElementArray.h"
#include "vuq_topology/face_shell_check/st_FindElementById.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ShowMessageString.h"
#include "vuq_uv/ax_SetBoundaryFlagToUVCrv.h"
#include "vuq_uv/ax_SetPreciseUVCurveToLoop.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/nw/nw_join.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/er_stack.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

const char* const NAME = "hl_FitFaceSurfToBndEdge";
const char* const COLOR_VARIABLE = "QRV_COLOR_MODIFIED_FIT_SURF_TO_BND_EDGE";

constexpr int CREATE_STATUS_LEFT_ALONE = 3;
// With this bit the uv curves are recomputed and those flagged 0 are classified again before the
// slots are filled.
constexpr int BIT_PRECISE_UV = 4;
// With this bit sides are healed in spite of poles, and the poles are restored after the fit;
// without it such sides are left alone.
constexpr int BIT_POLES = 2;
// Marks a uv curve whose position on the boundary has to be determined again.
constexpr int FLAG_UNKNOWN = -1;
// Added to the side number 1 to 4, so the flags of this form run from 11 to 14.
constexpr int FLAG_SECOND_FORM = 10;
constexpr int DISP_ATTR_COLOR = 4;
constexpr double RIPPLE_BEND_ANGLE = 60.0;
constexpr int MSG_INFO = 1;
// Modes 1 and 2 both try a G1 surface and differ when that fails: 1 gives up, 2 installs the plain
// fit. Mode 3 tries none and only passes option 3 to the replacement.
enum { G1_PLAIN = 0, G1_KEEP_OR_FAIL = 1, G1_KEEP_OR_PLAIN = 2, G1_OPTION3 = 3 };

// One side of the parameter rectangle: its uv curve, edge id and what the
// refit needs of it.
struct Slot {
    // Borrowed from the body. Edge repair can make it stale, so st_UpdateUvPointers has to run
    // before it is used again after such a step.
    AX_ELEMENT* uvc = nullptr;
    // Kept as an id because an id can be looked up again after the edge is gone, which a pointer
    // doesn't allow.
    int32_t edgeId = -1;
    bool heal = false;
    na::CurveHolder curve;  // the 3D curve of a healed slot
    // Points into this slot's curve, into a refined boundary curve or into the surface itself, so
    // these have to live until the fit is done. Null means that no curve is given for the side.
    NW_CURVE* fitCurve = nullptr;  // handed to the fit (borrowed)
};

// The surface's own boundary (1 u-min, 2 u-max, 3 v-min, 4 v-max) of a slot.
int SurfaceSideOfSlot(int k)
{
    // Slots count the v sides first, the surface counts the u sides first: slot 0 is side 3
    // (v-min) and slot 2 is side 1 (u-min).
    static const int aiSide[4] = {3, 4, 1, 2};
    return aiSide[k];
}

int Opposite(int k)
{
    // Flipping the lowest bit pairs 0 with 1 and 2 with 3, which are the two v sides and the two u
    // sides.
    return k ^ 1;
}

// The edge curve along the uv curve's sense.
int st_Uvc3DCurve(AX_ELEMENT* pzUvc, na::CurveHolder* pzOut)
{
    AX_ELEMENT* pzEdge = nullptr;
    NW_CURVE* pzCurve = nullptr;
    int iDir = 1;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr || ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 ||
        pzCurve == nullptr || ax_GetUvcDirectionFlag(pzUvc, &iDir) != 0)
        return 1;
    // The result is a new curve in both cases, owned by the holder, so the edge's own curve stays
    // untouched.
    if (iDir < 0)
        return nwRevNbs(pzCurve, pzOut->Out()) != 0 ? 1 : 0;
    return nwCpyNbs(pzCurve, pzOut->Out()) != 0 ? 1 : 0;
}

// Gathered over all healed slots. The -1 means that nothing has been measured; dMax stays there as
// long as each healed edge curve coincides with the surface's boundary, and bLarge is raised by
// the first one that doesn't.
struct Decision {
    double gMax = -1.0;
    double dMax = -1.0;
    bool bLarge = false;
};

// Whether the full-boundary uv curve in slot k needs healing, raising the
// largest gap and distance. 0 or its failure code.
int st_UvcShouldBeHealed(const double adTol[3], double dTf, int iFitSwitch, NF_SURFACE* pzSurface, int k,
                         Slot* pzSlot, Decision* pzD)
{
    static const char* const acName = "st_UvcShouldBeHealed";
    AX_ELEMENT* pzUvc = pzSlot->uvc;
    pzSlot->heal = false;
    // Checked before SurfaceSideOfSlot uses k as an index into its table of four.
    if (k < 0 || k > 3)
        return ax_Fail(acName, 21, "Internal error");
    int bDegen = 0;
    if (ax_GetUvcCurveDegenFlag(pzUvc, &bDegen) != 0)
        return ax_Fail(acName, 2, "ax_GetUvcCurveDegenFlag");
    if (bDegen)
        return 0;
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        return ax_Fail(acName, 11, "ax_GetUvcEdge");
    // Starts as undecided. If the switch is off, or hl_IsBadEdge4 gives neither 0 nor 1, the gap
    // mark of the uv curve decides below.
    int bBad = -1;
    if (ax_GetSwitch(AX_SW_USE_UV3D_IN_HEALING, nullptr) != 0) {
        if (hl_IsBadEdge4(adTol, -1.0, 1, 0, pzEdge, &bBad) != 0)
            return ax_Fail(acName, 12, "hl_IsBadEdge4");
        int iCont = 0;
        // A bad edge loses its mark for continuous faces. An edge whose mark can't be read or is 0
        // is left as it is.
        if (bBad == 1 && ax_GetEdgeOfGXContinuousFaces(pzEdge, &iCont) == 0 && iCont > 0 &&
            ax_MarkEdgeOfGXContinuousFaces(pzEdge, 0) != 0)
            return ax_Fail(acName, 13, "ax_MarkEdgeOfGXContinuousFaces");
    }
    if (bBad != 0 && bBad != 1) {
        int bExist = 0, iMark = 0;
        if (ax_GapIsMarkedToUvc(pzUvc, &bExist, &iMark) != 0)
            return ax_Fail(acName, 14, "ax_GapIsMarkedToUvc");
        // The gap is checked only if no mark exists yet; the mark is then read a second time to
        // get the fresh result.
        if (!bExist && (ax_CheckGapOfUvc(pzUvc) != 0 || ax_GapIsMarkedToUvc(pzUvc, &bExist, &iMark) != 0))
            return ax_Fail(acName, 15, "ax_CheckGapOfUvc");
        bBad = bExist && iMark == 1 ? 1 : 0;
    }
    const int iSide = SurfaceSideOfSlot(k);
    if ((iFitSwitch & BIT_POLES) == 0) {
        int iUPole = 0, iVPole = 0;
        if (gm_CheckNbfPole(adTol, pzSurface, &iUPole, &iVPole) != 0)
            return ax_Fail(acName, 22, "st_CheckPoleNeighbor");
        // The pole flags are paired with the sides crosswise: a u side (1 or 2) is skipped when
        // iVPole is set, a v side (3 or 4) when iUPole is set. Slot 0, for instance, is side 3 and
        // depends on iUPole.
        if ((iSide <= 2 && iVPole != 0) || (iSide >= 3 && iUPole != 0))
            return 0;
    }
    if (bBad != 1)
        return 0;
    pzSlot->heal = true;
    if (st_Uvc3DCurve(pzUvc, &pzSlot->curve) != 0)
        return ax_Fail(acName, 23, "3D curve");
    double adStart[2] = {0, 0}, dGap = 0;
    // The start parameter and the 2D curve only assist the measurement. If either can't be had,
    // null is passed and the gap is measured without it.
    const bool bStart = ax_GetUvcStartVtxPrm(pzUvc, adStart) == 0;
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D);
    if (gm_CheckCurveSurfMaxGap3_opt(adTol, dTf, -1.0, pzSlot->curve.Get(), pzSurface, iStatus == 1 ? pz2D : nullptr,
                                     0, bStart ? adStart : nullptr, 0, &dGap, nullptr) != 0)
        return ax_Fail(acName, 25, "gm_CheckCurveSurfMaxGap3_opt");
    pzD->gMax = std::max(pzD->gMax, dGap);
    NW_CURVE* pzBoundary = nullptr;
    if (ac_GetNbfBndCrv(pzSurface, iSide, &pzBoundary, nullptr) != 0 || pzBoundary == nullptr)
        return ax_Fail(acName, 31, "ac_GetNbfBndCrv");
    int bSame = 0;
    // The edge curve is compared with the surface's own side. A uv curve can have a bad gap
    // although the two coincide within dTf; such a slot is healed but doesn't count as a large
    // change.
    if (gm_CheckDuplicateNbs(adTol, dTf, pzSlot->curve.Get(), pzBoundary, &bSame) != 0)
        return ax_Fail(acName, 32, "gm_CheckDuplicateNbs");
    if (!bSame) {
        pzD->bLarge = true;
        double dDist = 0, tA = 0, tB = 0, adRange[2];
        if (gm_CalcDistBetweenTwoNbc2(adTol, -1.0, pzSlot->curve.Get(), pzBoundary, 0, &dDist, &tA, &tB, adRange) != 0)
            return ax_Fail(acName, 33, "gm_CalcDistBetweenTwoNbc2");
        pzD->dMax = std::max(pzD->dMax, dDist);
    }
    return 0;
}

// The surface's boundary curve made to follow an edge curve that lies along
// part of it and deviates from it by more than T_f: the part from the
// boundary's start (or to its end) is replaced by the edge curve, the rest
// fitted to meet it. Nothing changes otherwise. 0 or the failing step.
int st_RefineOppositeBoundaryUsingEdge(const double adTol[3], double dTf, double dTol, NW_CURVE* pzEdgeCurve,
                                       NW_CURVE* pzBoundary, int* pbChanged, na::CurveHolder* pzRefined)
{
    static const char* const acName = "st_RefineOppositeBoundaryUsingEdge";
    *pbChanged = 0;
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    int bOn = 0;
    double tS = 0, tE = 0, dDev = 0;
    // tS and tE are the places on the boundary where the edge curve starts and ends, and dDev is
    // how far the two deviate in between.
    if (gm_CheckOnNbs3(adTol, dTol, pzEdgeCurve, pzBoundary, &bOn, &tS, &tE, &dDev) != 0)
        return ax_Fail(acName, 11, "gm_CheckOnNbs3");
    // Written as a negated comparison, so a deviation that isn't a number also leaves the boundary
    // unchanged.
    if (!bOn || !(dDev > dTf))
        return 0;
    const double a = std::min(tS, tE), b = std::max(tS, tE);
    na::CurveHolder zCopy;
    // tS > tE means that the edge runs against the boundary. The copy is turned to run along it,
    // so that the pieces can be joined end to start below.
    if ((tS > tE ? nwRevNbs(pzEdgeCurve, zCopy.Out()) : nwCpyNbs(pzEdgeCurve, zCopy.Out())) != 0)
        return ax_Fail(acName, 21, "nwRevNbs");
    double t0 = 0, t1 = 0, c0 = 0, c1 = 0;
    if (gm_GetCurveParamRange(pzBoundary, &t0, &t1) != 0 || gm_GetCurveParamRange(zCopy.Get(), &c0, &c1) != 0)
        return ax_Fail(acName, 22, "gm_GetCurveParamRange");
    double adA[3], adB[3], adS[3], adE[3], adCopyS[3], adCopyE[3];
    if (ax_gtptvc(adTol, 0, a, pzBoundary, adA, nullptr, nullptr) != 0 ||
        ax_gtptvc(adTol, 0, b, pzBoundary, adB, nullptr, nullptr) != 0 ||
        ax_gtptvc(adTol, 0, t0, pzBoundary, adS, nullptr, nullptr) != 0 ||
        ax_gtptvc(adTol, 0, t1, pzBoundary, adE, nullptr, nullptr) != 0 ||
        ax_gtptvc(adTol, 0, c0, zCopy.Get(), adCopyS, nullptr, nullptr) != 0 ||
        ax_gtptvc(adTol, 0, c1, zCopy.Get(), adCopyE, nullptr, nullptr) != 0)
        return ax_Fail(acName, 23, "ax_gtptvc");
    // Ends are compared as points in space, since a parameter difference says nothing about a
    // distance.
    const auto Near = [&](const double* p, const double* q) {
        const double d[3] = {p[0] - q[0], p[1] - q[1], p[2] - q[2]};
        return std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]) <= adTol[2];
    };
    na::CurveHolder zFirst, zSecond, zFitted, zJoined;
    // The edge covers the first part of the boundary. The boundary is cut at b, the start of the
    // remaining piece is pulled onto the end of the edge copy, and the two are joined with the
    // edge in front. If the edge covers 0 to 0.4 of a boundary from 0 to 1, the piece from 0.4 to
    // 1 is refitted.
    if (Near(adA, adS) && !Near(adB, adE)) {
        if (nwBrkNbs(&zTol, b, pzBoundary, zFirst.Out(), zSecond.Out()) != 0 || zSecond.Get() == nullptr)
            return ax_Fail(acName, 31, "nwBrkNbs");
        if (ax_ftcvvx(adTol, zSecond.Get(), adCopyE, nullptr, zFitted.Out()) != 0 || zFitted.Get() == nullptr)
            return ax_Fail(acName, 32, "ax_ftcvvx");
        if (nwConNbs(&zTol, zCopy.Get(), zFitted.Get(), zJoined.Out()) != 0)
            return ax_Fail(acName, 33, "nwConNbs");
    } else if (!Near(adA, adS) && Near(adB, adE)) {
        // The mirrored case: the edge covers the last part, so the piece before a is kept, its end
        // is moved to the start of the edge copy, and it goes in front in the join.
        if (nwBrkNbs(&zTol, a, pzBoundary, zFirst.Out(), zSecond.Out()) != 0 || zFirst.Get() == nullptr)
            return ax_Fail(acName, 34, "nwBrkNbs");
        if (ax_ftcvvx(adTol, zFirst.Get(), nullptr, adCopyS, zFitted.Out()) != 0 || zFitted.Get() == nullptr)
            return ax_Fail(acName, 35, "ax_ftcvvx");
        if (nwConNbs(&zTol, zFitted.Get(), zCopy.Get(), zJoined.Out()) != 0)
            return ax_Fail(acName, 36, "nwConNbs");
    } else {
        // An edge that reaches both ends of the boundary, or neither, is not handled here and
        // leaves it unchanged.
        return 0;
    }
    pzRefined->Reset(zJoined.Release());
    *pbChanged = 1;
    return 0;
}

// The only uv curve of the loop with the given boundary flag, or null.
AX_ELEMENT* st_OnlyUvcWithFlag(AX_ELEMENT* pzLoop, int iFlag)
{
    st_CollectedElementArray zUvcs;
    if (ax_GetLoopAllUVc(pzLoop, &zUvcs.n, &zUvcs.ap) != 0)
        return nullptr;
    AX_ELEMENT* pzFound = nullptr;
    for (AX_ELEMENT* p : zUvcs) {
        int i = 0;
        if (ax_GetUvcBndFlag(p, &i) == 0 && i == iFlag) {
            // A second match makes the answer ambiguous, so it counts as none.
            if (pzFound != nullptr)
                return nullptr;
            pzFound = p;
        }
    }
    return pzFound;
}

// Slots whose edge is gone, or whose uv curve left that edge, are emptied.
int st_UpdateUvPointers(Slot azSlot[4])
{
    for (int k = 0; k < 4; ++k) {
        Slot& z = azSlot[k];
        if (z.uvc == nullptr)
            continue;
        // The edge is looked up by id, because the stored uv pointer can't be trusted until the
        // edge is known to exist.
        AX_ELEMENT* pzEdge = st_FindEdge(z.edgeId);
        AX_ELEMENT* pzUvcEdge = nullptr;
        bool bKeep = pzEdge != nullptr;
        if (bKeep) {
            st_CollectedElementArray zUvcs;
            // The order matters: the pointer is first searched by value among the uv curves the
            // edge has now, and only when found there is it passed to ax_GetUvcEdge, which may
            // read through it.
            bKeep = ax_GetEdgeAllUvc(pzEdge, &zUvcs.n, &zUvcs.ap) == 0 &&
                    std::find(zUvcs.begin(), zUvcs.end(), z.uvc) != zUvcs.end() &&
                    ax_GetUvcEdge(z.uvc, &pzUvcEdge) == 0 && pzUvcEdge == pzEdge;
        }
        if (!bKeep)
            z.uvc = nullptr;
    }
    return 0;
}

int st_SetLoopNonBoundary(AX_ELEMENT* pzLoop)
{
    st_CollectedElementArray zUvcs;
    if (ax_GetLoopAllUVc(pzLoop, &zUvcs.n, &zUvcs.ap) != 0)
        return 1;
    // Both go together: with flag 0 the curve no longer claims a side of the surface, and its 2D
    // geometry is dropped with that claim.
    for (AX_ELEMENT* p : zUvcs)
        if (ax_SetUvcBndFlag(p, 0) != 0 || ax_RemoveUvc2DGeometry(p) != 0)
            return 2;
    return 0;
}

int st_ClearAffectedUvCrv(AX_ELEMENT* pzLoop, const Slot azSlot[4])
{
    st_CollectedElementArray zUvcs;
    if (ax_GetLoopAllUVc(pzLoop, &zUvcs.n, &zUvcs.ap) != 0)
        return 1;
    for (AX_ELEMENT* p : zUvcs) {
        // Healed curves keep their flag, as the new surface was fitted to their edges on that
        // side. The others hold 2D geometry made for the old surface, so it is removed and their
        // flag is set back to unknown. A slot emptied beforehand matches no curve.
        if (std::any_of(azSlot, azSlot + 4, [&](const Slot& z) { return z.heal && z.uvc == p; }))
            continue;
        if (ax_SetUvcBndFlag(p, FLAG_UNKNOWN) != 0 || ax_RemoveUvc2DGeometry(p) != 0)
            return 2;
    }
    return 0;
}


// The formats use three or four values. A format without the code simply leaves the last argument
// unread, which printf allows. The ids are cast to long to match %ld.
void Message(int iLevel, const char* acFormat, int32_t iTSur, int32_t iFace, int iCode = 0)
{
    char ac[200];
    std::snprintf(ac, sizeof ac, acFormat, NAME, static_cast<long>(iTSur), static_cast<long>(iFace),
                  static_cast<long>(iCode));
    ax_ShowMessageString(MSG_INFO, iLevel, ac);
}

} // namespace

int hl_FitFaceSurfToBndEdge(AX_ELEMENT* pzFace, int iG1Mode, int iG1Option, int bBendCheck, int bEdgeHealing,
                            int* piStatus, int* piLargeModification)
{
    // Set before anything can fail, so early exits report that the surface was kept. The
    // large-modification flag isn't preset; the caller has to initialise it.
    if (piStatus != nullptr)
        *piStatus = HL_BNDFIT_NOT_REPLACED;
    if (pzFace == nullptr)
        return ax_Fail(NAME, 3, "NULL pointer");
    return KXU_GUARD_RC(NAME, 99, [&]() -> int {
        double dTol0 = 0, dTol11 = 0, adTol[3];
        if (ax_GetTolByIndex(0, &dTol0) != 0)
            return ax_Fail(NAME, 1, "ax_GetTolByIndex");
        if (ax_GetTolByIndex(11, &dTol11) != 0 || ax_GetTol(adTol) != 0)
            return ax_Fail(NAME, 2, "ax_GetTolByIndex");
        // The larger of the two model tolerances decides below whether curves count as different.
        const double dTf = std::max(dTol0, dTol11);
        int iFitSwitch = 0;
        ax_GetSwitch(AX_SW_FIT_SRF_TO_BND_EDGE, &iFitSwitch);
        Slot azSlot[4];
        bool bReplaced = false;

        // Without a new surface the edges may still be healed one by one.
        const auto Fallback = [&](int iRc) -> int {
            // Hands back the code it was given, whatever happens to the edges. After a replacement
            // it does nothing else, since its healing is meant for a face that keeps its surface.
            if (!bEdgeHealing || bReplaced)
                return iRc;
            // Edge repair in the ripple branch may have removed edges or uv curves, so stale slots
            // are emptied before use.
            st_UpdateUvPointers(azSlot);
            // Works in two passes: first the full-boundary flags that aren't legal are dropped on
            // all slots, then the face's flags are set again, and only then are the affected edges
            // healed. Problems here are warnings, so that the original code is kept.
            std::vector<AX_ELEMENT*> zDropped;
            for (const Slot& z : azSlot) {
                int bRemoved = 0;
                if (z.uvc != nullptr && ax_RemoveIllegalFullBndFlag2(z.uvc, &bRemoved) == 0 && bRemoved)
                    zDropped.push_back(z.uvc);
            }
            if (zDropped.empty())
                return iRc;
            if (ax_SetBoundaryFlagToFace(adTol, pzFace) != 0)
                ax_Warn(NAME, 0, "ax_SetBoundaryFlagToFace");
            for (AX_ELEMENT* p : zDropped)
                if (const int iHeal = hl_HealEdgeAfterFittingSurfToBndEdge(adTol, p))
                    ax_Warn(NAME, iHeal, "hl_HealEdgeAfterFittingSurfToBndEdge");
            return iRc;
        };
        // The failure is recorded first, as the argument of Fallback, and the edges are healed
        // afterwards.
        const auto Fail = [&](int iCode, const char* acStep) { return Fallback(ax_Fail(NAME, iCode, acStep)); };

        int iCreate = 0;
        if (ax_GetFaceCreateStatus(pzFace, &iCreate) != 0)
            return Fail(3, "ax_GetFaceCreateStatus");
        if (iCreate == CREATE_STATUS_LEFT_ALONE)
            return Fallback(0);
        NF_SURFACE* pzOld = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzOld) != 0 || pzOld == nullptr)
            return Fail(7, "ax_GetFaceSurfGeometryPtr");
        if (ax_GetSwitch(AX_SW_APP_SURFACE_INTO_ANALYTIC, nullptr) != 0) {
            int iType = 0;
            if (ac_GetNbfType(pzOld, &iType) != 0)
                return Fail(8, "ac_GetNbfType");
            // With the switch on, only surfaces of type 0 or -1 are refitted; the others are left
            // as they are, because a fit would not keep their form.
            if (iType != 0 && iType != -1)
                return Fallback(0);
        }
        AX_ELEMENT* pzLoop = nullptr;
        if (ax_GetFaceFirstOuterLoop(pzFace, &pzLoop) != 0 || pzLoop == nullptr)
            return Fail(11, "ax_GetFaceFirstOuterLoop");
        if ((iFitSwitch & BIT_PRECISE_UV) != 0) {
            if (ax_SetPreciseUVCurveToLoop(adTol, adTol[2], pzLoop) != 0)
                return Fail(50, "ax_SetPreciseUVCurveToLoop");
            st_CollectedElementArray zUvcs;
            if (ax_GetLoopAllUVc(pzLoop, &zUvcs.n, &zUvcs.ap) != 0)
                return Fail(51, "ax_GetLoopAllUVc");
            for (AX_ELEMENT* p : zUvcs) {
                int iFlag = 0;
                // Only curves flagged 0 are classified again. The flag is first set to unknown, so
                // the old 0 isn't taken as an answer already found.
                if (ax_GetUvcBndFlag(p, &iFlag) == 0 && iFlag == 0 &&
                    (ax_SetUvcBndFlag(p, FLAG_UNKNOWN) != 0 || ax_SetBoundaryFlagToUVCrv(adTol, p) != 0))
                    return Fail(51, "ax_SetBoundaryFlagToUVCrv");
            }
        }
        AX_ELEMENT* apzUvc[4] = {nullptr, nullptr, nullptr, nullptr};
        const int iFull = ax_GetFaceFullBndUvc(pzFace, apzUvc);
        // This code clears the boundary flags and 2D curves of the whole loop and returns without
        // Fallback, as there are then no slots to heal. The other codes leave the loop alone.
        if (iFull == -1) {
            st_SetLoopNonBoundary(pzLoop);
            return ax_Fail(NAME, 12, "ax_GetFaceFullBndUvc");
        }
        if (iFull != 0)
            return Fail(12, "ax_GetFaceFullBndUvc");
        for (int k = 0; k < 4; ++k) {
            azSlot[k].uvc = apzUvc[k];
            if (apzUvc[k] == nullptr)
                continue;
            AX_ELEMENT* pzEdge = nullptr;
            if (ax_GetUvcEdge(apzUvc[k], &pzEdge) != 0 || pzEdge == nullptr)
                return Fail(70, "ax_GetUvcEdge");
            // The id is taken now, while the edge is certain to exist, for the later look-ups.
            if (ax_getidx(pzEdge, &azSlot[k].edgeId) != 0)
                return Fail(71, "ax_getidx");
        }

        Decision zD;
        bool bAnyHealed = false;
        for (int k = 0; k < 4; ++k) {
            if (azSlot[k].uvc == nullptr)
                continue;
            if (st_UvcShouldBeHealed(adTol, dTf, iFitSwitch, pzOld, k, &azSlot[k], &zD) != 0)
                return Fail(13, "st_UvcShouldBeHealed");
            if (azSlot[k].heal) {
                if (azSlot[k].curve.Get() == nullptr)
                    return Fail(14, "3D curve");
                azSlot[k].fitCurve = azSlot[k].curve.Get();
                bAnyHealed = true;
            }
        }
        if (!bAnyHealed)
            return Fallback(0);
        // With this switch an edge may be judged bad although its curve coincides with the
        // surface's side and the gap is below the fitting tolerance. A refit would gain nothing
        // then.
        if (ax_GetSwitch(AX_SW_USE_UV3D_IN_HEALING, nullptr) != 0 && !zD.bLarge && zD.gMax < adTol[2])
            return Fallback(0);
        int32_t iFaceId = -1;
        ax_getidx(pzFace, &iFaceId);
        if (ax_GetDebugLevel() > 5) {
            char ac[80];
            std::snprintf(ac, sizeof ac, "  modifying base surface of face[%ld]", static_cast<long>(iFaceId));
            ax_ShowMessageString(MSG_INFO, 6, ac);
        }
        // Done only after the decision to refit, as it changes the body. It comes before the
        // replacement so that other faces on the same base surface aren't changed along with this
        // one.
        AX_ELEMENT* pzTSur = nullptr;
        if (ax_UnshareBaseSurface(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
            return Fail(21, "ax_UnshareBaseSurface");
        int32_t iTSurId = -1;
        ax_getidx(pzTSur, &iTSurId);
        AX_ELEMENT* pzSurfElm = nullptr;
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetTSurSurface(pzTSur, &pzSurfElm) != 0 || pzSurfElm == nullptr)
            return Fail(31, "ax_GetTSurSurface");
        // Read again rather than taken from pzOld, which was fetched before the unsharing.
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            return Fail(32, "ax_GetFaceSurfGeometryPtr");
        int iUPole = 0, iVPole = 0;
        if (gm_CheckNbfPole(adTol, pzSurface, &iUPole, &iVPole) != 0)
            return Fail(33, "gm_CheckNbfPole");
        const bool bPoleCare = (iFitSwitch & BIT_POLES) != 0 && (iUPole != 0 || iVPole != 0);
        // Declared outside the block because the slots borrow these curves until the fit has run.
        na::CurveHolder azRefined[4];
        if (bPoleCare) {
            // The side opposite a healed one keeps the surface's own
            // boundary, bent to the edge that runs along part of it.
            for (int k = 0; k < 4; ++k) {
                const int o = Opposite(k);
                Slot& zOpp = azSlot[o];
                // An opposite side that is healed itself already has its edge curve.
                if (!azSlot[k].heal || zOpp.fitCurve != nullptr)
                    continue;
                // bPoleCare means that at least one pole flag is set, so what gets past this line
                // is a v side (slot 0 or 1) with only iUPole set, or a u side with only iVPole
                // set.
                if ((k <= 1 && iVPole != 0) || (k >= 2 && iUPole != 0))
                    continue;
                NW_CURVE* pzBoundary = nullptr;
                if (ac_GetNbfBndCrv(pzSurface, SurfaceSideOfSlot(o), &pzBoundary, nullptr) != 0 || pzBoundary == nullptr)
                    return Fail(60, "ac_GetNbfBndCrv");
                // Looks for the one edge that covers just part of the opposite side. For o = 3 the
                // flag is 10 + 3 + 1 = 14.
                AX_ELEMENT* pzPartial = st_OnlyUvcWithFlag(pzLoop, FLAG_SECOND_FORM + o + 1);
                // With no such edge, or several, the opposite side gets no curve.
                if (pzPartial == nullptr)
                    continue;
                AX_ELEMENT* pzEdge = nullptr;
                NW_CURVE* pzEdgeCurve = nullptr;
                if (ax_GetUvcEdge(pzPartial, &pzEdge) != 0 || pzEdge == nullptr ||
                    ax_GetEdgeGeometryPtr(pzEdge, &pzEdgeCurve) != 0 || pzEdgeCurve == nullptr)
                    return Fail(62, "ax_GetEdgeGeometryPtr");
                int bChanged = 0;
                // The edge may lie as far from the boundary as twice the largest distance found on
                // the healed sides: 0.03 there allows 0.06 here. A failure is only a warning, and
                // the unchanged boundary is used.
                if (st_RefineOppositeBoundaryUsingEdge(adTol, dTf, 2.0 * zD.dMax, pzEdgeCurve, pzBoundary, &bChanged,
                                                       &azRefined[o]) != 0)
                    ax_Warn(NAME, 0, "st_RefineOppositeBoundaryUsingEdge");
                zOpp.fitCurve = bChanged && azRefined[o].Get() != nullptr ? azRefined[o].Get() : pzBoundary;
            }
        }
        NW_CURVE* apzFit[4] = {azSlot[0].fitCurve, azSlot[1].fitCurve, azSlot[2].fitCurve, azSlot[3].fitCurve};
        na::SurfaceHolder zNew;
        const int iFit = hl_FitSurfToBndCrv(adTol, pzSurface, apzFit, zNew.Out());
        if (iFit > 0)
            return Fail(34, "hl_FitSurfToBndCrv");
        // A negative code or a missing surface means that no fit was possible, which isn't an
        // error for the caller: the error stack is cleared and the face keeps its surface.
        if (iFit < 0 || zNew.Get() == nullptr) {
            erClear();
            return Fallback(0);
        }
        // The fit no longer has the analytic form. Type -1 is also one of the two that the
        // analytic check above lets through, so the face can be refitted later.
        if (ax_GetFlagToKeepSurfaceAnalytic(ax_GetModel()) != 0)
            ac_SetNbfType(zNew.Get(), -1);
        // The fit may pull the points of a pole apart; this uses the pole flags of the surface
        // before the fit to restore them.
        if (bPoleCare && gm_MaintainDegenCpt(adTol, iUPole, iVPole, zNew.Get()) != 0)
            return Fail(35, "gm_MaintainDegenCpt");
        if (bBendCheck) {
            int bBent = 0;
            if (gm_CheckSurfaceBendAngle(adTol, RIPPLE_BEND_ANGLE, 1, 1, pzSurface, zNew.Get(), &bBent) == 0 &&
                bBent) {
                ax_Warn(NAME, 0, "Failed to fit (create rippled surface)");
                double dTol8 = 0;
                // Edges are repaired in place of the surface only if surfaces aren't to be
                // extended and the largest distance reaches tolerance 8, which itself must not be
                // below tolerance 0.
                if (ax_GetSwitch(AX_SW_EXTEND_SURF, nullptr) == 0 && ax_GetTolByIndex(8, &dTol8) == 0 &&
                    dTol8 >= dTol0 && zD.dMax >= dTol8) {
                    int bRepaired = 0;
                    for (const Slot& z : azSlot) {
                        // Looked up by id in each pass, because repairing one edge may remove the
                        // next.
                        AX_ELEMENT* pzEdge = st_FindEdge(z.edgeId);
                        if (z.uvc == nullptr || pzEdge == nullptr)
                            continue;
                        const int iRc = hl_RepairOneEdge(adTol, pzEdge);
                        if (iRc < 0)
                            erClear();
                        else if (iRc > 0)
                            ax_Warn(NAME, iRc, "hl_RepairOneEdge");
                        else
                            bRepaired = 1;
                    }
                    // The status reports a repaired edge as a replacement, although the base
                    // surface itself stays as it was.
                    if (piStatus != nullptr)
                        *piStatus = bRepaired ? HL_BNDFIT_REPLACED : HL_BNDFIT_NOT_REPLACED;
                }
                return Fallback(0);
            }
        }
        int bSelfInt = 0;
        double adSelfUv[4];
        if (gm_CheckSelfIntSurf2(adTol, dTf, zNew.Get(), &bSelfInt, adSelfUv) != 0)
            return Fail(36, "gm_CheckSelfIntSurf2");
        if (bSelfInt)
            return Fallback(0);
        if (zD.bLarge) {
            // The -1 stands for no target, in case the call sets nothing.
            double adTarget[2] = {-1.0, -1.0};
            ax_GetTol4FitTarget(ax_GetModel(), &adTarget[0], &adTarget[1]);
            // If the gap already meets the target, the new surface may not exceed it; otherwise
            // one fitting tolerance is added. With a target of 0.02, a gap of 0.015 is the limit
            // itself, while a gap of 0.03 and a tolerance of 0.001 give 0.031.
            const double t = adTarget[1] > 0 && zD.gMax <= adTarget[1] ? zD.gMax : zD.gMax + adTol[2];
            int bGood = 0;
            if (hl_IsGoodSurfaceForFace(adTol, t, pzFace, zNew.Get(), &bGood) != 0)
                return Fail(37, "hl_IsGoodSurfaceForFace");
            if (!bGood)
                return Fallback(0);
        }

        // Borrowed from one of the three holders, which therefore have to live until the
        // replacement below.
        const NF_SURFACE* pzInstall = zNew.Get();
        na::SurfaceHolder zG1, zCopy;
        int iKind = 1, iOption = iG1Mode == G1_OPTION3 ? 3 : 0, bG1 = 0, iDone = HL_BNDFIT_REPLACED;
        if (iG1Mode == G1_KEEP_OR_FAIL || iG1Mode == G1_KEEP_OR_PLAIN) {
            double dTol3 = 0;
            if (ax_GetTolByIndex(3, &dTol3) != 0)
                return Fail(41, "ax_GetTolByIndex");
            int bNeed = 0, bTolerated = 0;
            const int iRc = hl_CalcNewNbf2KeepG1Continuity(adTol, iG1Option, dTf, dTol3, pzFace, zNew.Get(), &bNeed,
                                                           zG1.Out(), &bTolerated, zCopy.Out());
            if (iRc != 0 && iG1Mode == G1_KEEP_OR_FAIL)
                return Fail(42, "hl_CalcNewNbf2KeepG1Continuity");
            // Only mode 2 gets here with a failure. It is reported as a warning and the plain fit
            // stays selected.
            if (iRc != 0) {
                ax_Warn(NAME, 43, "hl_CalcNewNbf2KeepG1Continuity");
            } else if (zG1.Get() != nullptr) {
                pzInstall = zG1.Get();
                iKind = 2;
                bG1 = 1;
            } else if (bTolerated && zCopy.Get() != nullptr) {
                // Second choice, taken when no G1 surface came back but the deviation is
                // tolerated. The caller can tell it by its own status. If neither surface is
                // available, the plain fit is installed.
                pzInstall = zCopy.Get();
                iKind = 2;
                bG1 = 1;
                iDone = HL_BNDFIT_REPLACED_SECOND;
            }
        }
        const int iReplace = ax_ReplaceSurfaceGeometry4(pzSurfElm, pzInstall, iKind, iOption, 0, bG1);
        if (iReplace != 0) {
            Message(1, "(%s) TSur[%ld] of Face[%ld] : not replace modified surface. (%ld)", iTSurId, iFaceId,
                    iReplace);
            return Fail(36, "ax_ReplaceSurfaceGeometry4");
        }
        // From here on Fail returns its code without healing single edges, because their uv data
        // now has to follow the new surface.
        bReplaced = true;
        Message(2, "(%s) TSur[%ld] of Face[%ld] has been modified.", iTSurId, iFaceId);
        if (zD.bLarge) {
            if (ax_MarkLargeMdfElm(pzTSur, zD.dMax) != 0)
                ax_Warn(NAME, 0, "ax_MarkLargeMdfElm");
            if (piLargeModification != nullptr)
                *piLargeModification = 1;
        }
        int iColour = 0;
        if (st_ReadColourVariable(COLOR_VARIABLE, &iColour)) {
            char ac[96];
            std::snprintf(ac, sizeof ac, "%s: colour %d", COLOR_VARIABLE, iColour);
            ax_ShowMessageString(MSG_INFO, 2, ac);
            // A negative value is reported in the message but leaves the face's colour alone.
            if (iColour >= 0)
                ax_SetFaceDispAttr(pzFace, DISP_ATTR_COLOR, iColour);
        }
        // Written before the uv data is cleaned up, so a failure below still tells the caller that
        // the surface has changed.
        if (piStatus != nullptr)
            *piStatus = iDone;
        // Has to come before the two steps below, which use the slots' uv pointers.
        if (st_UpdateUvPointers(azSlot) != 0)
            return Fail(72, "st_UpdateUvPointers");
        // The healed sides now follow their edges, so their old gap marks are reset.
        for (const Slot& z : azSlot)
            if (z.heal && z.uvc != nullptr && ax_SetGapUvc(z.uvc, 0, nullptr) != 0)
                return Fail(41, "ax_SetGapUvc");
        // Runs last, so that curves of slots emptied above are cleared together with the unhealed
        // ones.
        if (st_ClearAffectedUvCrv(pzLoop, azSlot) != 0)
            return Fail(42, "st_ClearAffectedUvCrv");
        return 0;
    });
}
