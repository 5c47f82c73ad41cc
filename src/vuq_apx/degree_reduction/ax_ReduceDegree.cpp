/*
 * Lowers the order of the geometry held by a curve or surface element and stores the result back
 * in that element. The type of the geometry is looked at first and decides between leaving it
 * alone, reducing a profile curve and rebuilding the surface from it, or working on the geometry
 * directly. Direct work goes either through the Bezier reduction, whose new record is stored here,
 * or through the general approximation, which updates the element itself and is judged by the
 * element's modification count. New records are tagged with their type before they are stored,
 * because later calls choose their path from that tag.
 */
#include "vuq_apx/degree_reduction/ax_ReduceDegree.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_apx/approximation/ax_ApproximateCurve.h"
#include "vuq_apx/bezier/ax_ConvertCurveIntoBezier.h"
#include "vuq_apx/bezier_tools/ax_ReduceBezierCurveDegree.h"
#include "vuq_apx/bezier_tools/ax_ReduceBezierSurfaceDegree.h"
#include "vuq_apx/surface_approximation/ax_ApproximateSurface.h"
#include "vuq_element/brep_edit/body_marks/ax_CheckIsolatedEdgeLargeMove.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/check/mcApNb36.h"
#include "vuq_geometry/interface/query/analytic/ax_gtcstc.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/nf/nf_edge.h"
#include "nurbs/nf/nf_split.h"
#include "nurbs/nf/nf_sweep.h"

namespace {

// The continuity argument of every caller: end points and end tangents kept.
constexpr int ALPHA = 2;

// Called only on paths that return 0, so a caller's flag keeps its old value after a failure.
void st_SetChanged(int* piChanged, int iValue)
{
    if (piChanged != nullptr)
        *piChanged = iValue;
}

// A profile reduced by the Bezier reduction (method 1, which must reduce)
// or by the curve approximation.
int st_ReduceProfile(const char* acName, const double adTol[3], int iTargetOrder, int iMethod, const NW_CURVE* pzIn,
                     na::CurveHolder& zOut)
{
    // Both profile routines call this only after finding the order above the target, so a Bezier
    // reduction that reports nothing done contradicts that test and is an error, not a case of
    // "unchanged".
    if (iMethod == 1) {
        int bDone = 0;
        NW_CURVE* pz = nullptr;
        if (ax_ReduceBezierCurveDegree(adTol, pzIn, iTargetOrder, ALPHA, &bDone, &pz) != 0)
            return ax_Fail(acName, 41, "ax_ReduceBezierCurveDegree");
        if (!bDone)
            return ax_Fail(acName, 42, "internal error");
        zOut.Reset(pz);
        return 0;
    }
    // The approximation is handed a copy, so the caller's const profile is not passed to it. A
    // zero return without a curve also counts as failure, as the callers use the result straight
    // away.
    na::CurveHolder zCopy;
    if (nwCpyNbs(pzIn, zCopy.Out()) != 0 || mcApNb36(adTol, zCopy.Get(), zOut.Out()) != 0 || zOut.Get() == nullptr)
        return ax_Fail(acName, 43, "mcApNb36");
    return 0;
}

} // namespace

int ax_CheckSurfaceTypeToSkipApx(int iType, int* piTreatment)
{
    if (piTreatment == nullptr)
        return ax_Fail("ax_CheckSurfaceTypeToSkipApx", 1, "NULL pointer");
    // Any non-zero switch value counts as on.
    auto On = [](int iSwitch) { return ax_GetSwitch(iSwitch, nullptr) != 0; };
    switch (iType) {
    case NF_TYPE_PLANE:
        *piTreatment = 1;
        break;
    case NF_TYPE_CYLINDER:
        *piTreatment = On(AX_SW_CYLINDER_FORM) ? 1 : 0;
        break;
    case NF_TYPE_CONE:
        *piTreatment = On(AX_SW_CONE_FORM) ? 1 : 0;
        break;
    case NF_TYPE_SPHERE:
        *piTreatment = On(AX_SW_SPHERE_FORM) ? 1 : 0;
        break;
    // The torus switch wins over the revolve switch. With torus off and revolve on the answer is
    // 3, and with both off the torus is treated as a general surface, 0.
    case NF_TYPE_TORUS:
        *piTreatment = On(AX_SW_TORUS_FORM) ? 1 : (On(AX_SW_REVOLVE_FORM) ? 3 : 0);
        break;
    case NF_TYPE_REVOLUTION:
        *piTreatment = On(AX_SW_REVOLVE_FORM) ? 2 : 0;
        break;
    case NF_TYPE_TABCYL:
        *piTreatment = On(AX_SW_TABCYL_FORM) ? 2 : 0;
        break;
    default:
        *piTreatment = 0;
    }
    return 0;
}

// The skip test by curve type comes before the choice of method, so a kept analytic form is
// untouched either way. Method 1 leaves the order test to the Bezier reduction and reads bDone,
// while the other path compares orders here.
int ax_ReduceCurveDegree(const double adTolIn[3], int iTargetOrder, int iMethod, AX_ELEMENT* pzCurve, int* piChanged)
{
    static const char* const NAME = "ax_ReduceCurveDegree";
    if (adTolIn == nullptr || pzCurve == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    // A local copy, because the third entry may be replaced below while the caller's array is
    // const.
    double adTol[3] = {adTolIn[0], adTolIn[1], adTolIn[2]};
    const bool bIsolated = ax_GetFlagQuitMovingIsolatedEdge(ax_GetModel()) != 0;
    if (bIsolated) {
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetCurveEdge(pzCurve, &pzEdge) != 0)
            return ax_Fail(NAME, 61, "ax_GetCurveEdge");
        double dStrict = 0.0;
        if (ax_GetStrictFitTolNotToQuitMovingIsolatedEdge(pzEdge, &dStrict) != 0)
            return ax_Fail(NAME, 62, "ax_GetStrictFitTolNotToQuitMovingIsolatedEdge");
        // A strict tolerance of zero or less means there is none to apply, and the caller's
        // approximation tolerance stays in force.
        if (dStrict > 0.0)
            adTol[2] = dStrict;
    }
    NW_CURVE* pzGeom = nullptr;
    if (ax_GetCurveGeometryPtr(pzCurve, &pzGeom) != 0 || pzGeom == nullptr)
        return ax_Fail(NAME, 12, "ax_GetCurveGeometryPtr");
    int iType = 0, bSkip = 0;
    if (ac_GetNbcType(pzGeom, &iType) != 0)
        return ax_Fail(NAME, 21, "ac_GetNbcType");
    if (ax_CheckCurveTypeToSkipApx(iType, &bSkip) != 0)
        return ax_Fail(NAME, 22, "ax_CheckCurveTypeToSkipApx");
    if (bSkip) {
        st_SetChanged(piChanged, 0);
        return 0;
    }
    if (iMethod == 1) {
        int bDone = 0;
        NW_CURVE* pzNew = nullptr;
        if (ax_ReduceBezierCurveDegree(adTol, pzGeom, iTargetOrder, ALPHA, &bDone, &pzNew) != 0)
            return ax_Fail(NAME, 31, "ax_ReduceBezierCurveDegree");
        // The holder takes the pointer before bDone is looked at, so every later return releases
        // the new curve.
        na::CurveHolder zNew(pzNew);
        if (!bDone) {
            st_SetChanged(piChanged, 0);
            return 0;
        }
        // The tag goes on before the curve is stored, so the element does not receive a reduced
        // curve under another type.
        if (ac_SetNbcType(zNew.Get(), NW_TYPE_GENERAL) != 0)
            return ax_Fail(NAME, 32, "ac_SetNbcType");
        int bMoved = 0;
        // The tighter tolerance above does not settle the matter: the finished curve is still
        // compared with the isolated edge before it may replace the geometry.
        if (bIsolated) {
            AX_ELEMENT* pzEdge = nullptr;
            if (ax_GetCurveEdge(pzCurve, &pzEdge) != 0)
                return ax_Fail(NAME, 51, "ax_GetCurveEdge");
            if (ax_CheckIsolatedEdgeLargeMove(pzEdge, zNew.Get(), AX_ISOEDGE_LOG_QUIT, &bMoved) != 0)
                return ax_Fail(NAME, 52, "ax_CheckIsolatedEdgeLargeMove");
        }
        if (!bMoved && ax_ReplaceCurveGeometry(pzCurve, zNew.Get()) != 0)
            return ax_Fail(NAME, 33, "ax_ReplaceCurveGeometry");
        st_SetChanged(piChanged, 1);
        return 0;
    }
    int iOrder = 0;
    if (ac_GetNbcOrder(pzGeom, &iOrder) != 0)
        return ax_Fail(NAME, 40, "ac_GetNbcOrder");
    // With target 4, a curve of order 4 stops here and one of order 6 goes on to the
    // approximation.
    if (iOrder <= iTargetOrder) {
        st_SetChanged(piChanged, 0);
        return 0;
    }
    // The approximation works on the edge, not on the curve element, so the owning edge is looked
    // up first.
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetCurveEdge(pzCurve, &pzEdge) != 0)
        return ax_Fail(NAME, 41, "ax_GetCurveEdge");
    // The approximation's return code only tells success from failure. Whether it stored anything
    // is seen by comparing the curve's modification count from before and after, so the first
    // reading has to precede the call.
    int iBefore = 0, iAfter = 0;
    if (ax_GetCurveModifyNum(pzCurve, &iBefore) != 0)
        return ax_Fail(NAME, 42, "ax_GetCurveModifyNum");
    // The general approximation keeps its own order limit; the target only
    // decides whether it runs.
    if (ax_ApproximateCurve(adTol, 0, pzEdge) != 0)
        return ax_Fail(NAME, 43, "ax_ApproximateCurve");
    if (ax_GetCurveModifyNum(pzCurve, &iAfter) != 0)
        return ax_Fail(NAME, 44, "ax_GetCurveModifyNum");
    st_SetChanged(piChanged, iAfter != iBefore ? 1 : 0);
    return 0;
}

// Takes a boundary curve as the profile, reduces it and turns it again about the same origin and
// axis through the same span. The element's geometry is replaced only as the last step, after the
// new surface is complete.
int st_ReduceDegreeOfProfileRev(const double adTol[3], int iTargetOrder, int iMethod, AX_ELEMENT* pzSurface,
                                int* piChanged)
{
    static const char* const NAME = "st_ReduceDegreeOfProfileRev";
    NF_SURFACE* pzGeom = nullptr;
    if (ax_GetSurfGeometryPtr(pzSurface, &pzGeom) != 0 || pzGeom == nullptr)
        return ax_Fail(NAME, 11, "ax_GetSurfGeometryPtr");
    int iType = 0;
    if (ac_GetNbfType(pzGeom, &iType) != 0)
        return ax_Fail(NAME, 12, "ac_GetNbfType");
    // A torus reaches this routine only after its caller has retagged it as a surface of
    // revolution; with its own tag it would be refused here.
    if (iType != NF_TYPE_REVOLUTION)
        return ax_Fail(NAME, 13, "internal error");
    if (gm_AttachAnalyticSurface(adTol, pzGeom) != 0)
        return ax_Fail(NAME, 21, "gm_AttachAnalyticSurface");
    int iRot = 0;
    if (ac_GetNbfRotationParam(pzGeom, &iRot) != 0)
        return ax_Fail(NAME, 22, "ac_GetNbfRotationParam");
    na::CurveHolder zProfile;
    int bDegenerate = 0;
    // The profile runs across the direction of rotation: boundary 1 is taken when the surface
    // turns along u (iRot 0), and boundary 3 when it turns along v.
    if (nfEdgeCv(pzGeom, iRot == 0 ? 1 : 3, zProfile.Out(), &bDegenerate) != 0 || zProfile.Get() == nullptr)
        return ax_Fail(NAME, 23, "nfEdgeCv");
    if (bDegenerate)
        return ax_Fail(NAME, 24, "profile curve is degenerate");
    double adOrigin[3], adAxis[3], dSpan = 0.0;
    if (ac_GetRevData(pzGeom, adOrigin, adAxis, &dSpan) != 0)
        return ax_Fail(NAME, 31, "ac_GetRevData");
    int iOrder = 0;
    if (ac_GetNbcOrder(zProfile.Get(), &iOrder) != 0)
        return ax_Fail(NAME, 32, "ac_GetNbcOrder");
    // Only the profile's order counts. With target 4 and a profile of order 4 the surface is left
    // as it is, whatever its order along the rotation.
    if (iOrder <= iTargetOrder) {
        st_SetChanged(piChanged, 0);
        return 0;
    }
    na::CurveHolder zNew;
    // Codes 41 to 43 pass through unchanged. They are already reported under this routine's name
    // and differ from its own codes, so new codes here should avoid them.
    if (int iRc = st_ReduceProfile(NAME, adTol, iTargetOrder, iMethod, zProfile.Get(), zNew))
        return iRc;
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    na::SurfaceHolder zRev;
    if (nfRvlNbs(&zTol, adOrigin, adAxis, dSpan, zNew.Get(), zRev.Out()) != 0)
        return ax_Fail(NAME, 51, "nfRvlNbs");
    // The rebuilt surface turns along v; the element's turned along u.
    if (iRot == 0) {
        na::SurfaceHolder zT;
        if (nfTrpNbf(zRev.Get(), zT.Out()) != 0)
            return ax_Fail(NAME, 52, "nfTrpNbf");
        // Release gives up the transposed surface to zRev, which drops the untransposed one. From
        // here on zRev is the surface to store, whichever branch ran.
        zRev.Reset(zT.Release());
        // Direction 0 is u and 1 is v. The turning direction is flagged rational, since
        // polynomials cannot describe a circular arc exactly, and the profile direction is not.
        // After the transposition the turning direction is u, and in the other branch it is v.
        if (ac_SetNbfRationalFlag(zRev.Get(), 0, 1) != 0)
            return ax_Fail(NAME, 53, "ac_SetNbfRationalFlag");
        if (ac_SetNbfRationalFlag(zRev.Get(), 1, 0) != 0)
            return ax_Fail(NAME, 54, "ac_SetNbfRationalFlag");
    } else {
        if (ac_SetNbfRationalFlag(zRev.Get(), 1, 1) != 0)
            return ax_Fail(NAME, 55, "ac_SetNbfRationalFlag");
        if (ac_SetNbfRationalFlag(zRev.Get(), 0, 0) != 0)
            return ax_Fail(NAME, 56, "ac_SetNbfRationalFlag");
    }
    // With this tag a later call finds the surface as a revolution again. A torus that was reduced
    // this way also stays a surface of revolution from now on.
    if (ac_SetNbfType(zRev.Get(), NF_TYPE_REVOLUTION) != 0)
        return ax_Fail(NAME, 57, "ac_SetNbfType");
    if (ax_ReplaceSurfaceGeometry2(pzSurface, zRev.Get(), AX_UV_MODE_REMOVE) != 0)
        return ax_Fail(NAME, 61, "ax_ReplaceSurfaceGeometry2");
    st_SetChanged(piChanged, 1);
    return 0;
}

// Works like the revolution case, but the profile and the sweep vector come together from one
// query, and the reduced profile is swept along that vector to rebuild the surface.
int st_ReduceDegreeOfProfileTab(const double adTol[3], int iTargetOrder, int iMethod, AX_ELEMENT* pzSurface,
                                int* piChanged)
{
    static const char* const NAME = "st_ReduceDegreeOfProfileTab";
    NF_SURFACE* pzGeom = nullptr;
    if (ax_GetSurfGeometryPtr(pzSurface, &pzGeom) != 0 || pzGeom == nullptr)
        return ax_Fail(NAME, 11, "ax_GetSurfGeometryPtr");
    int iType = 0;
    if (ac_GetNbfType(pzGeom, &iType) != 0)
        return ax_Fail(NAME, 12, "ac_GetNbfType");
    if (iType != NF_TYPE_TABCYL)
        return ax_Fail(NAME, 13, "internal error");
    na::CurveHolder zProfile;
    double adVector[3] = {0.0, 0.0, 0.0};
    if (ax_gtcstc(1, pzSurface, zProfile.Out(), adVector) != 0 || zProfile.Get() == nullptr)
        return ax_Fail(NAME, 21, "ax_gtcstc");
    int iOrder = 0;
    if (ac_GetNbcOrder(zProfile.Get(), &iOrder) != 0)
        return ax_Fail(NAME, 32, "ac_GetNbcOrder");
    // Leaving here, before anything is built, keeps the stored surface and its parametrisation
    // when the profile already meets the target.
    if (iOrder <= iTargetOrder) {
        st_SetChanged(piChanged, 0);
        return 0;
    }
    na::CurveHolder zNew;
    if (int iRc = st_ReduceProfile(NAME, adTol, iTargetOrder, iMethod, zProfile.Get(), zNew))
        return iRc;
    // The direction is read from the stored surface, which is still the old one at this point, and
    // decides below whether the rebuilt surface needs its u and v exchanged.
    int iDir = 0;
    if (ac_GetNbfRotationParam(pzGeom, &iDir) != 0)
        return ax_Fail(NAME, 22, "ac_GetNbfRotationParam");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    na::SurfaceHolder zTab;
    if (nfSweepf(&zTol, zNew.Get(), adVector, zTab.Out()) != 0)
        return ax_Fail(NAME, 23, "nfSweepf");
    if (iDir == 0) {
        // The swept surface is transposed for direction 0 so that its parameters run as the
        // element's did.
        na::SurfaceHolder zT;
        if (nfTrpNbf(zTab.Get(), zT.Out()) != 0)
            return ax_Fail(NAME, 24, "nfTrpNbf");
        zTab.Reset(zT.Release());
    }
    // There is no arc in either direction, so both flags are cleared, where the revolution case
    // sets the one for its turning direction. This follows the transposition, so the flags are put
    // on the record that is stored.
    if (ac_SetNbfRationalFlag(zTab.Get(), 0, 0) != 0 || ac_SetNbfRationalFlag(zTab.Get(), 1, 0) != 0)
        return ax_Fail(NAME, 31, "ac_SetNbfRationalFlag");
    if (ac_SetNbfType(zTab.Get(), NF_TYPE_TABCYL) != 0)
        return ax_Fail(NAME, 57, "ac_SetNbfType");
    if (ax_ReplaceSurfaceGeometry2(pzSurface, zTab.Get(), AX_UV_MODE_REMOVE) != 0)
        return ax_Fail(NAME, 61, "ax_ReplaceSurfaceGeometry2");
    st_SetChanged(piChanged, 1);
    return 0;
}

// Treatments 1, 2 and 3 each return from their own block, so the code from the method test onwards
// serves treatment 0 alone. When a profile routine fails, its code is replaced by one of this
// function's, and the inner one appears only in the error report.
int ax_ReduceSurfaceDegree(const double adTol[3], int iTargetOrder, int iMethod, AX_ELEMENT* pzSurface,
                           int* piChanged)
{
    static const char* const NAME = "ax_ReduceSurfaceDegree";
    if (adTol == nullptr || pzSurface == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    NF_SURFACE* pzGeom = nullptr;
    if (ax_GetSurfGeometryPtr(pzSurface, &pzGeom) != 0 || pzGeom == nullptr)
        return ax_Fail(NAME, 11, "ax_GetSurfGeometryPtr");
    int iType = 0, iTreatment = 0;
    if (ac_GetNbfType(pzGeom, &iType) != 0)
        return ax_Fail(NAME, 12, "ac_GetNbfType");
    if (ax_CheckSurfaceTypeToSkipApx(iType, &iTreatment) != 0)
        return ax_Fail(NAME, 13, "ax_CheckSurfaceTypeToSkipApx");
    // The profile routines report into this local flag, so they need no null check of piChanged
    // and the caller's value is written only after they succeed.
    int bChanged = 0;
    if (iTreatment == 1) {
        st_SetChanged(piChanged, 0);
        return 0;
    }
    if (iTreatment == 2) {
        if (iType == NF_TYPE_REVOLUTION) {
            if (st_ReduceDegreeOfProfileRev(adTol, iTargetOrder, iMethod, pzSurface, &bChanged) != 0)
                return ax_Fail(NAME, 21, "st_ReduceDegreeOfProfileRev");
        } else if (iType == NF_TYPE_TABCYL) {
            if (st_ReduceDegreeOfProfileTab(adTol, iTargetOrder, iMethod, pzSurface, &bChanged) != 0)
                return ax_Fail(NAME, 22, "st_ReduceDegreeOfProfileTab");
        } else {
            // Treatment 2 is given only to revolutions and tabulated cylinders. Another type
            // arriving here means the table in ax_CheckSurfaceTypeToSkipApx was extended without a
            // matching branch.
            return ax_Fail(NAME, 23, "internal error");
        }
        st_SetChanged(piChanged, bChanged);
        return 0;
    }
    if (iTreatment == 3) {
        // The retagging is done on the element's own geometry, because the profile routine reads
        // the type from there and accepts nothing but a revolution.
        if (ac_SetNbfType(pzGeom, NF_TYPE_REVOLUTION) != 0)
            return ax_Fail(NAME, 31, "ac_SetNbfType");
        if (st_ReduceDegreeOfProfileRev(adTol, iTargetOrder, iMethod, pzSurface, &bChanged) != 0)
            return ax_Fail(NAME, 32, "st_ReduceDegreeOfProfileRev");
        // An unchanged surface gets its torus tag back: a profile of order 3 with target 4, for
        // example, leaves the element a torus. After a change pzGeom is not touched again, as the
        // element has been given new geometry.
        if (!bChanged && ac_SetNbfType(pzGeom, NF_TYPE_TORUS) != 0)
            return ax_Fail(NAME, 31, "ac_SetNbfType");
        st_SetChanged(piChanged, bChanged);
        return 0;
    }
    if (iMethod == 1) {
        int bDone = 0;
        NF_SURFACE* pzNew = nullptr;
        if (ax_ReduceBezierSurfaceDegree(adTol, pzGeom, iTargetOrder, ALPHA, &bDone, &pzNew) != 0)
            return ax_Fail(NAME, 41, "ax_ReduceBezierSurfaceDegree");
        // The holder is filled before bDone is tested, so a surface that was built is released on
        // the error returns below as well.
        na::SurfaceHolder zNew(pzNew);
        if (bDone) {
            if (ac_SetNbfType(zNew.Get(), NF_TYPE_GENERAL) != 0)
                return ax_Fail(NAME, 42, "ac_SetNbfType");
            if (ax_ReplaceSurfaceGeometry2(pzSurface, zNew.Get(), AX_UV_MODE_REMOVE) != 0)
                return ax_Fail(NAME, 43, "ax_ReplaceSurfaceGeometry2");
        }
        st_SetChanged(piChanged, bDone);
        return 0;
    }
    int iU = 0, iV = 0;
    if (ac_GetNbfOrder(pzGeom, 0, &iU) != 0)
        return ax_Fail(NAME, 51, "ac_GetNbfOrder");
    if (ac_GetNbfOrder(pzGeom, 1, &iV) != 0)
        return ax_Fail(NAME, 52, "ac_GetNbfOrder");
    // Both orders must be within the target to stop here. With target 4, orders 4 x 3 are left
    // alone, while 4 x 6 goes on because of v.
    if (iTargetOrder >= iU && iTargetOrder >= iV) {
        st_SetChanged(piChanged, 0);
        return 0;
    }
    AX_ELEMENT* pzTSur = nullptr;
    if (ax_GetSurfTSur(pzSurface, &pzTSur) != 0)
        return ax_Fail(NAME, 61, "ax_GetSurfTSur");
    int iBefore = 0, iAfter = 0;
    if (ax_GetSurfModifyNum(pzSurface, &iBefore) != 0)
        return ax_Fail(NAME, 62, "ax_GetSurfModifyNum");
    // The target order is not passed on. As for curves, it only decides whether the approximation
    // runs, so the resulting order is the approximation's own choice.
    if (ax_ApproximateSurface(adTol, 0, pzTSur) != 0)
        return ax_Fail(NAME, 63, "ax_ApproximateSurface");
    if (ax_GetSurfModifyNum(pzSurface, &iAfter) != 0)
        return ax_Fail(NAME, 64, "ax_GetSurfModifyNum");
    // A successful approximation that stored nothing leaves the count as it was and is reported as
    // 0.
    st_SetChanged(piChanged, iAfter != iBefore ? 1 : 0);
    return 0;
}
