/*
 * Recomputes the curve of a bad edge where a plane face meets another face, and validates a new
 * curve before storing it. Control runs in fixed stages: gather the edge's geometry, test whether
 * the edge is bad, try a move onto a side, then choose the analytic or the spline healer by the
 * other surface's form. The healers hand back raw pointers, which holders take over so that later
 * returns free them. The stores, the boundary flag, the gap marks and the status array come last,
 * in that order.
 */
#include "vuq_heal/primitives/surface_kind_healing/hl_HealEdgeOnPlaneSurf.h"

#include "vuq_heal/primitives/surface_kind_healing/hl_HealEdgeOnPartialBoundary.h"
#include "vuq_heal/primitives/surface_kind_healing/hl_HealEdgeOnPlaneSpl2.h"
#include "vuq_heal/primitives/bad_edge/hl_IsBadEdge4.h"
#include "vuq_heal/primitives/edge_repair/hl_ValidateReplacingEdgeGeom.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_element/brep_edit/body_marks/ax_SetGapUvc.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_element/qox3_interface/ax_GetUvcVtxPrm.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_intersect/analytic_plane/int_HealCurveOnPlaneAnalytic.h"
#include "vuq_intersect/recalculation/int_SetUpSurfaceData.h"
#include "vuq_intersect/recalculation/int_SetupCurveData.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_record_holder.h"

namespace {

constexpr const char* kName = "hl_HealEdgeOnPlaneSurf";
constexpr int kNoGeometry = -100;
constexpr int kRefit = -200;
// The analytic healer's answer that the spline healer should take over. It is consumed here and is
// not handed on to the caller as it stands.
constexpr int kSplinePath = -300;

// Packs callee and step into one number: callee code 2 at step 11 gives 2 * 100 + 11 = 211. The
// codes -100 and -200 bypass this packing so that the caller can compare them directly.
int Fail(int iCallee, int iStep, const char* acCallee)
{
    return ax_Fail(kName, iCallee * 100 + iStep, acCallee);
}

int MarkSurface(AX_ELEMENT* pzTSur, int16_t* asSurfStatus, int iStep)
{
    // A caller that keeps no status passes null, and the id is then not even looked up. Otherwise
    // the array must be longer than the surface's id, because only negative ids are skipped.
    if (asSurfStatus == nullptr)
        return 0;
    int32_t iId = -1;
    if (const int iRc = ax_getidx(pzTSur, &iId))
        return Fail(iRc, iStep, "ax_getidx");
    if (iId >= 0)
        asSurfStatus[iId] = 2;
    return 0;
}

// Forms whose intersection with a plane the analytic healer builds exactly.
bool IsAnalyticForPlane(int iForm) { return iForm >= 1 && iForm <= 4 ? true : iForm == 8; }

} // namespace

int hl_HealEdgeOnPlaneSurf(const double adTol[3], AX_ELEMENT* pzEdge, AX_ELEMENT* pzUvc1, AX_ELEMENT* pzUvc2,
                           AX_ELEMENT* pzPlaneFace, int* pbHealed, int16_t* asSurfStatus)
{
    if (adTol == nullptr || pzEdge == nullptr || pzUvc1 == nullptr || pzUvc2 == nullptr || pzPlaneFace == nullptr ||
        pbHealed == nullptr)
        return ax_Fail(kName, 1, "NULL pointer");
    *pbHealed = 0;
    AX_ELEMENT* pzCurveElement = nullptr;
    NW_CURVE* pzCurve = nullptr;
    if (const int iRc = int_SetupCurveData(pzEdge, &pzCurveElement, &pzCurve))
        return Fail(iRc, 1, "int_SetupCurveData");
    AX_ELEMENT *pzPlaneTSur = nullptr, *pzPlaneElement = nullptr;
    NF_SURFACE* pzPlaneSurf = nullptr;
    NF_PLANE* pzPlane = nullptr;
    if (const int iRc = int_SetupPlanarSurfaceData(pzPlaneFace, &pzPlaneTSur, &pzPlaneElement, &pzPlaneSurf, &pzPlane))
        return Fail(iRc, 2, "int_SetupPlanarSurfaceData");

    AX_ELEMENT* pzTSur1 = nullptr;
    if (const int iRc = ax_GetUvcTSur(pzUvc1, &pzTSur1))
        return Fail(iRc, 3, "ax_GetUvcTSur");
    // One of the two uv-curves must lie on the plane face. If the first does not, the second is
    // taken as the plane's, so the caller may pass them in either order.
    const bool bFirstOnPlane = pzTSur1 == pzPlaneTSur;
    AX_ELEMENT* const pzPlaneUvc = bFirstOnPlane ? pzUvc1 : pzUvc2;
    AX_ELEMENT* const pzOtherUvc = bFirstOnPlane ? pzUvc2 : pzUvc1;
    // Step numbers depend on which uv-curve lies on the plane: a callee code 2 from reading the
    // other curve's start parameters becomes 205 when the first one does, 209 when the second
    // does.
    const int iBase = bFirstOnPlane ? 4 : 8;
    AX_ELEMENT* pzOtherTSur = nullptr;
    if (const int iRc = ax_GetUvcTSur(pzOtherUvc, &pzOtherTSur); iRc != 0 || pzOtherTSur == nullptr)
        return Fail(iRc != 0 ? iRc : 1, iBase, "ax_GetUvcTSur");
    double adUv[4] = {0, 0, 0, 0};  // other surface, plane
    if (const int iRc = ax_GetUvcStartVtxPrm(pzOtherUvc, adUv))
        return Fail(iRc, iBase + 1, "ax_GetUvcStartVtxPrm");
    // The plane's pair goes into adUv[2] and adUv[3], behind the other surface's pair. The spline
    // healer relies on this order whichever way round the uv-curves were passed.
    if (const int iRc = ax_GetUvcStartVtxPrm(pzPlaneUvc, adUv + 2))
        return Fail(iRc, bFirstOnPlane ? 6 : 9, "ax_GetUvcStartVtxPrm");
    int iBndFlag = -1;
    if (const int iRc = ax_GetUvcBndFlag(pzOtherUvc, &iBndFlag))
        return Fail(iRc, bFirstOnPlane ? 7 : 10, "ax_GetUvcBndFlag");
    AX_ELEMENT* pzOtherElement = nullptr;
    NF_SURFACE* pzOther = nullptr;
    if (const int iRc = int_SetUpSurfaceData(pzOtherTSur, &pzOtherElement, &pzOther))
        return Fail(iRc, 11, "int_SetUpSurfaceData");

    const int bUv3d = ax_GetSwitch(AX_SW_USE_UV3D_IN_HEALING, nullptr);
    int bBad = 0;
    if (const int iRc = hl_IsBadEdge4(adTol, -1.0, bUv3d, 0, pzEdge, &bBad))
        return Fail(iRc, 101, "hl_IsBadEdge4");
    // Only the value 1 leads on to healing. A good edge ends here with 0 and *pbHealed still 0,
    // before anything has been changed.
    if (bBad != 1)
        return 0;

    // The move onto a side is tried before any intersection. When it settles the edge, the other
    // surface is marked but *pbHealed stays 0, because that flag reports only geometry stored
    // further down.
    int bHealedOnSide = 0, bReplaced = 0;
    if (const int iRc = hl_HealEdgeOnPartialBoundary(adTol, pzUvc1, pzUvc2, &bHealedOnSide, &bReplaced))
        return Fail(iRc, 15, "hl_HealEdgeOnPartialBoundary");
    if (bHealedOnSide != 0)
        return MarkSurface(pzOtherTSur, asSurfStatus, 16);
    // The attempt may have replaced the edge's curve without settling the edge. The curve pointer
    // and the boundary flag read earlier are then out of date and must be fetched again before a
    // healer uses them.
    if (bReplaced != 0) {
        if (const int iRc = int_SetupCurveData(pzEdge, &pzCurveElement, &pzCurve))
            return Fail(iRc, 17, "int_SetupCurveData");
        if (const int iRc = ax_GetUvcBndFlag(pzOtherUvc, &iBndFlag))
            return Fail(iRc, 18, "ax_GetUvcBndFlag");
    }

    int iForm = -1;
    if (const int iRc = ac_GetNbfType(pzOther, &iForm))
        return Fail(iRc, 13, "ac_GetNbfType");
    NW_CURVE* pzNew = nullptr;
    NF_SURFACE *pzNewPlane = nullptr, *pzNewOther = nullptr;
    int iNewForm = -1;
    bool bRefit = false;
    // Forms outside 1 to 4 and 8 go straight to the spline healer: form 5, for example, never
    // reaches the analytic one. Its -200 is not an error here, since the new curve is still stored
    // and bRefit carries the open work to the end.
    if (!IsAnalyticForPlane(iForm)) {
        const int iRc = hl_HealEdgeOnPlaneSpl2(adTol, pzCurve, adUv, pzPlaneSurf, pzOther, &iBndFlag, &pzNew,
                                               &pzNewOther, &iNewForm);
        if (iRc == kNoGeometry)
            return kNoGeometry;
        if (iRc != 0 && iRc != kRefit)
            return Fail(iRc, 32, "hl_HealEdgeOnPlaneSpl2");
        bRefit = iRc == kRefit;
    } else {
        const int iRc =
            int_HealCurveOnPlaneAnalytic(adTol, pzCurve, pzPlaneSurf, pzOther, &pzNew, &pzNewPlane, &pzNewOther);
        if (iRc == kSplinePath) {
            // Whatever the analytic healer left behind is freed by these holders, so the raw
            // pointers must be nulled as well. The spline call does not write pzNewPlane, and
            // without the reset the holder further down would free the same plane a second time.
            na::CurveHolder zDrop(pzNew);
            na::SurfaceHolder zDropPlane(pzNewPlane), zDropOther(pzNewOther);
            pzNew = nullptr, pzNewPlane = nullptr, pzNewOther = nullptr;
            const int iSpl = hl_HealEdgeOnPlaneSpl2(adTol, pzCurve, adUv, pzPlaneSurf, pzOther, &iBndFlag, &pzNew,
                                                    &pzNewOther, &iNewForm);
            if (iSpl == kRefit) {
                // An analytic surface is not refitted here: nothing stored.
                na::CurveHolder zRefused(pzNew);
                na::SurfaceHolder zRefusedOther(pzNewOther);
                return 0;
            }
            if (iSpl == kNoGeometry)
                return kNoGeometry;
            if (iSpl != 0)
                return Fail(iSpl, 32, "hl_HealEdgeOnPlaneSpl2");
        } else if (iRc == kNoGeometry) {
            na::CurveHolder zDrop(pzNew);
            return kNoGeometry;
        } else if (iRc != 0) {
            na::CurveHolder zDrop(pzNew);
            na::SurfaceHolder zDropPlane(pzNewPlane), zDropOther(pzNewOther);
            return Fail(iRc, 14, "int_HealCurveOnPlaneAnalytic");
        }
    }
    // From here on the holders own the results. The store calls receive plain Get() pointers, so
    // ownership does not pass to them and each return below frees the geometry.
    na::CurveHolder zNew(pzNew);
    na::SurfaceHolder zNewPlane(pzNewPlane), zNewOther(pzNewOther);
    // A new plane on its own does not count as a result: without a curve or another surface
    // nothing is stored and *pbHealed stays 0.
    if (zNew.Get() == nullptr && zNewOther.Get() == nullptr)
        return 0;

    if (zNew.Get() != nullptr) {
        int bReject = 0;
        // The validator takes the switch inverted: a switch value of 0 is passed on as 1, meaning
        // no extension.
        const int bNoExtension = ax_GetSwitch(AX_SW_EXTEND_SURF, nullptr) == 0 ? 1 : 0;
        if (const int iRc = hl_ValidateReplacingEdgeGeom(adTol, pzEdge, zNew.Get(), 1, bNoExtension, 0, &bReject))
            return Fail(iRc, 33, "hl_ValidateReplacingEdgeGeom");
        if (bReject != 0)
            return kNoGeometry;
        // The curve is stored before the surfaces, so when it is refused with a negative code
        // neither surface has been touched and the answer is -100. A positive code is a real
        // failure and becomes a composite one.
        const int iStore = ax_ReplaceCurveGeometry2(pzCurveElement, zNew.Get(),
                                                    ax_GetSwitch(AX_SW_KEEP_G1_CONTINUITY, nullptr) != 0);
        if (iStore < 0)
            return kNoGeometry;
        if (iStore > 0)
            return Fail(iStore, 35, "ax_ReplaceCurveGeometry2");
    }
    if (zNewPlane.Get() != nullptr)
        if (const int iRc = ax_ReplaceSurfaceGeometry(pzPlaneElement, zNewPlane.Get()); iRc > 0)
            return Fail(iRc, 40, "ax_ReplaceSurfaceGeometry");
    if (zNewOther.Get() != nullptr)
        if (const int iRc = ax_ReplaceSurfaceGeometry(pzOtherElement, zNewOther.Get()); iRc > 0)
            return Fail(iRc, 36, "ax_ReplaceSurfaceGeometry");
    // The spline healer may have changed iBndFlag to suit the new curve. The analytic healer is
    // not given the flag, so after its extension the value read earlier is written back unchanged.
    if (zNewOther.Get() != nullptr || bRefit)
        if (const int iRc = ax_SetUvcBndFlag(pzOtherUvc, iBndFlag))
            return Fail(iRc, 37, "ax_SetUvcBndFlag");
    // With a refit pending only the other surface's uv-curve is marked, since the new curve
    // already lies on the plane. Otherwise both uv-curves are marked as checked.
    if (bRefit) {
        if (const int iRc = ax_SetGapUvc(pzOtherUvc, AX_GAP_FOUND, nullptr))
            return Fail(iRc, 38, "ax_SetGapUvc");
    } else {
        if (const int iRc = ax_SetGapUvc(pzPlaneUvc, AX_GAP_CHECKED, nullptr))
            return Fail(iRc, 101, "ax_SetGapUvc");
        if (const int iRc = ax_SetGapUvc(pzOtherUvc, AX_GAP_CHECKED, nullptr))
            return Fail(iRc, 102, "ax_SetGapUvc");
    }
    *pbHealed = 1;
    // *pbHealed is already 1 here, so a failed id lookup returns an error for an edge whose new
    // geometry has been stored.
    if (const int iRc = MarkSurface(pzOtherTSur, asSurfStatus, 39))
        return iRc;
    return bRefit ? kRefit : 0;
}
