/*
 * Finds a boundary of a first NURBS surface that coincides with an iso-parametric curve of a
 * second one, so that the two can be joined there. The flagged boundaries are tried in order and
 * the first that connects is reported. For a boundary, the middle of its curve is projected onto
 * the second surface, and the u and v found there give the two iso curves to compare with it. A
 * matching curve must also be crossed in parallel directions by both surfaces, after which the
 * remaining sides of the first surface decide between lying on the second and joining it from one
 * side. The helpers return 0 when they ran properly and give the verdict through an out argument,
 * so "not connectable" is not an error.
 */
#include "vuq_simplify/face_merge/sp_AreConnectableSurfacesWithSameIsopara.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/analysis/na_surface_diff.h"
#include "nurbs/analysis/na_surface_projection.h"
#include "nurbs/nf/nf_iso.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/uv/uv_AdjustParamBySurfParamRange.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_tolerance.h"
#include "vecmath/hx_box.h"
#include "vecmath/hx_vector.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_geometry/check/routine_entry/gm_Get3DBoxOfCurveCpt.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfPole.h"
#include "vuq_geometry/interface/query/analytic/gm_ApproximateGeneralSurf2Analytic.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp0.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve/gm_CheckDuplicateNbs.h"
#include "vuq_geometry/interface/query/curve_on_surface/ax_scstpt.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveOnSurf.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnCurve.h"
#include "vuq_simplify/framework/sp_MergeFacesTolerance.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <cmath>
#include <vector>

namespace {

const double ST_PI = 3.14159265358979323846;

using na::CurveHolder;
using na::SurfaceHolder;

// Orientation kinds of the curve comparison.
enum StOrientKind : int {
    // These are told apart by equality in st_IsSameCurve, not as bits, so a new kind needs its own
    // test there.
    ST_ORIENT_NO_TRY = 0,
    ST_ORIENT_SAME = 1,
    ST_ORIENT_OPPOSITE = 2,
    ST_ORIENT_BOTH = 3,
};

// Analytic kinds of a NURBS surface.
enum StKind : int {
    // The values are compared directly with what ac_GetNbfType writes, so they cannot be
    // renumbered on their own. Only ST_KIND_UNKNOWN makes st_KindOf try an approximation.
    ST_KIND_UNKNOWN = -1,
    ST_KIND_GENERAL = 0,
    ST_KIND_PLANE = 1,
    ST_KIND_CYLINDER = 2,
    ST_KIND_CONE = 3,
    ST_KIND_SPHERE = 4,
    ST_KIND_TORUS = 5,
    ST_KIND_REVOLUTION = 6,
    ST_KIND_TABCYL = 7,
    ST_KIND_INFINITE_PLANE = 8,
    ST_KIND_HELIX = 9,
};

// An analytic form attached through the surface or freed on every way out.
struct StForm {
    void* p = nullptr;
    StForm() = default;
    StForm(const StForm&) = delete;
    StForm& operator=(const StForm&) = delete;
    ~StForm()
    {
        if (p != nullptr)
            nfFreGeo(&p);
    }
};

double st_Dist(const double a[3], const double b[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// 1 when the boundary itself is a pole.
int st_IsRelatedToDegen(int iBnd, int iUPole, int iVPole, int* pbDegen)
{
    // A pole flag of 1 puts the pole at the lower end of the direction, 2 at the upper end and 3
    // at both. With iUPole 2, for instance, SP_BND_U_MAX is degenerate and SP_BND_U_MIN is not.
    switch (iBnd) {
    case SP_BND_U_MIN: *pbDegen = (iUPole == 1 || iUPole == 3) ? 1 : 0; return 0;
    case SP_BND_U_MAX: *pbDegen = (iUPole == 2 || iUPole == 3) ? 1 : 0; return 0;
    case SP_BND_V_MIN: *pbDegen = (iVPole == 1 || iVPole == 3) ? 1 : 0; return 0;
    case SP_BND_V_MAX: *pbDegen = (iVPole == 2 || iVPole == 3) ? 1 : 0; return 0;
    default: return ax_Fail("st_IsRelatedToDegen", 1, "invalid boundary flag");
    }
}

// Unconnectable forms of one kind: different radii, centres or axes.
int st_IsUnconnectableSameAnalyticSurf(const double adTol[3], double dTol, int iKind, NF_SURFACE* pzS0,
                                       NF_SURFACE* pzS1, int* pbUnconnectable)
{
    static const char* const acName = "st_IsUnconnectableSameAnalyticSurf";
    *pbUnconnectable = 0;
    // Forms outside these four have no parameters compared here, so two planes, for instance, are
    // reported unconnectable at once.
    if (iKind != ST_KIND_CYLINDER && iKind != ST_KIND_CONE && iKind != ST_KIND_SPHERE && iKind != ST_KIND_TORUS) {
        *pbUnconnectable = 1;
        return 0;
    }
    void* apForm[2] = {nullptr, nullptr};
    NF_SURFACE* apzS[2] = {pzS0, pzS1};
    for (int i = 0; i < 2; ++i) {
        // Only a positive code from the attach counts as failure; for other codes the null test
        // and the kind test below decide whether the form can be used.
        if (gm_AttachAnalyticSurface(adTol, apzS[i]) > 0 || ac_GetNbfAnalytic(apzS[i], &apForm[i]) != 0 ||
            apForm[i] == nullptr) {
            // A form that cannot be had only warns and leaves the answer at 0, so the pair goes on
            // to the curve comparison instead of being refused.
            ax_Warn(acName, 0, "gm_AttachAnalyticSurface");
            return 0;
        }
        int iType = 0;
        if (ac_GetNbfType(apzS[i], &iType) != 0 || iType != iKind) {
            // The attach may have found the form implausible.
            ax_Warn(acName, 0, "ac_GetNbfType");
            return 0;
        }
    }
    double adFoot[3], dDist = 0.0;
    switch (iKind) {
    case ST_KIND_CYLINDER: {
        const auto* a = static_cast<const NF_CYLINDER*>(apForm[0]);
        const auto* b = static_cast<const NF_CYLINDER*>(apForm[1]);
        // Radii are compared first, then the distance of one origin from the other axis. Origins
        // may differ along the axis: with b on the z axis, an a->origin of (0, 0, 7) has distance
        // 0 and the pair stays open, while (1, 0, 7) has distance 1 and is refused for a smaller
        // dTol.
        if (std::fabs(a->rad - b->rad) > dTol) {
            *pbUnconnectable = 1;
            return 0;
        }
        if (hxVecPtL(adTol[1], a->origin, b->origin, b->n_vec, adFoot, &dDist) != 0)
            return ax_Fail(acName, 12, "hxVecPtL");
        *pbUnconnectable = dDist > dTol ? 1 : 0;
        return 0;
    }
    case ST_KIND_CONE: {
        const auto* a = static_cast<const NF_CONE*>(apForm[0]);
        const auto* b = static_cast<const NF_CONE*>(apForm[1]);
        // The radius of a cone changes along its axis, so it is not compared; only an origin lying
        // off the other axis by more than dTol refuses the pair.
        if (hxVecPtL(adTol[1], a->origin, b->origin, b->n_vec, adFoot, &dDist) != 0)
            return ax_Fail(acName, 22, "hxVecPtL");
        *pbUnconnectable = dDist > dTol ? 1 : 0;
        return 0;
    }
    case ST_KIND_SPHERE: {
        const auto* a = static_cast<const NF_SPHERE*>(apForm[0]);
        const auto* b = static_cast<const NF_SPHERE*>(apForm[1]);
        *pbUnconnectable = (std::fabs(a->rad - b->rad) > dTol || st_Dist(a->origin, b->origin) > dTol) ? 1 : 0;
        return 0;
    }
    // The test at the top lets only four kinds through, so this branch is reached for the torus
    // alone.
    default: {
        const auto* a = static_cast<const NF_TORUS*>(apForm[0]);
        const auto* b = static_cast<const NF_TORUS*>(apForm[1]);
        *pbUnconnectable = (std::fabs(a->majrad - b->majrad) > dTol || std::fabs(a->minrad - b->minrad) > dTol ||
                            st_Dist(a->origin, b->origin) > dTol)
                               ? 1
                               : 0;
        return 0;
    }
    }
}

// Kind of a surface; an undetermined one is given the kind of its analytic
// approximation, which is kept in *pzApx.
int st_KindOf(const double adTol[3], NF_SURFACE* pzS, SurfaceHolder* pzApx, int* piKind, int iBase)
{
    // Failures are reported under the caller's name. The caller passes iBase 11 for the first
    // surface and 14 for the second, so codes 11 to 13 and 14 to 16 tell which surface failed.
    static const char* const acName = "st_CheckUnconnectableAnalyticSurface";
    if (ac_GetNbfType(pzS, piKind) != 0)
        return ax_Fail(acName, iBase, "ac_GetNbfType");
    if (*piKind != ST_KIND_UNKNOWN)
        return 0;
    // When no analytic form replaces the surface, the kind stays ST_KIND_UNKNOWN and the call
    // still succeeds.
    int bReplaced = 0;
    if (gm_ApproximateGeneralSurf2Analytic(adTol, pzS, 0, &bReplaced, pzApx->Out()) != 0)
        return ax_Fail(acName, iBase + 1, "gm_ApproximateGeneralSurf2Analytic");
    if (bReplaced != 0 && pzApx->Get() != nullptr && ac_GetNbfType(pzApx->Get(), piKind) != 0)
        return ax_Fail(acName, iBase + 2, "ac_GetNbfType");
    return 0;
}

// Rules a pair out by kind before its curves are compared. Equal kinds with comparable parameters
// go to st_IsUnconnectableSameAnalyticSurf, while equal free-form kinds stay open. Different kinds
// are refused unless they come down to general against unknown: a cylinder against a cone gives 1,
// a revolution against a general surface gives 1, a tabulated cylinder against a general one gives
// 0.
int st_CheckUnconnectableAnalyticSurface(const double adTol[3], double dTol, NF_SURFACE* pzS0, NF_SURFACE* pzS1,
                                         int* pbUnconnectable)
{
    static const char* const acName = "st_CheckUnconnectableAnalyticSurface";
    *pbUnconnectable = 0;
    SurfaceHolder zApx0, zApx1;
    int iKind0 = 0, iKind1 = 0;
    if (int iRc = st_KindOf(adTol, pzS0, &zApx0, &iKind0, 11))
        return iRc;
    if (int iRc = st_KindOf(adTol, pzS1, &zApx1, &iKind1, 14))
        return iRc;
    if (iKind0 == iKind1) {
        if (iKind0 == ST_KIND_UNKNOWN || iKind0 == ST_KIND_GENERAL || iKind0 == ST_KIND_REVOLUTION ||
            iKind0 == ST_KIND_TABCYL || iKind0 == ST_KIND_HELIX)
            return 0;
        // Where an approximation was made, the kind came from it and not from the input surface,
        // so the parameters must be read from it too. The holders keep it alive until this
        // function returns.
        NF_SURFACE* pzA = zApx0.Get() != nullptr ? zApx0.Get() : pzS0;
        NF_SURFACE* pzB = zApx1.Get() != nullptr ? zApx1.Get() : pzS1;
        if (st_IsUnconnectableSameAnalyticSurf(adTol, dTol, iKind0, pzA, pzB, pbUnconnectable) != 0)
            return ax_Fail(acName, 17, "st_IsUnconnectableSameAnalyticSurf");
        return 0;
    }
    // This is done only after the test for equal kinds, and lets a tabulated cylinder pass against
    // a general or an unknown surface.
    if (iKind0 == ST_KIND_TABCYL)
        iKind0 = ST_KIND_GENERAL;
    if (iKind1 == ST_KIND_TABCYL)
        iKind1 = ST_KIND_GENERAL;
    const bool bCompatible = iKind0 == iKind1 || (iKind0 == ST_KIND_UNKNOWN && iKind1 == ST_KIND_GENERAL) ||
                             (iKind0 == ST_KIND_GENERAL && iKind1 == ST_KIND_UNKNOWN);
    *pbUnconnectable = bCompatible ? 0 : 1;
    return 0;
}

// (u, v) on the surface at parameter t of boundary iBnd.
int st_SetNearestParam(const NF_SURFACE* pzS, int iBnd, double t, double adUv[2])
{
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    gn_GetSurfParamRange(pzS, &u0, &u1, &v0, &v1);
    // The boundary fixes one parameter at an end of the range and t is taken over unchanged as the
    // other, so the boundary curve has to share the surface's parametrization. On the range [0, 2]
    // by [0, 3], t = 0.5 on SP_BND_V_MAX gives (0.5, 3).
    switch (iBnd) {
    case SP_BND_U_MIN: adUv[0] = u0; adUv[1] = t; return 0;
    case SP_BND_U_MAX: adUv[0] = u1; adUv[1] = t; return 0;
    case SP_BND_V_MIN: adUv[0] = t; adUv[1] = v0; return 0;
    case SP_BND_V_MAX: adUv[0] = t; adUv[1] = v1; return 0;
    default: return ax_Fail("st_SetNearestParam", 1, "invalid boundary flag");
    }
}

// The first boundary of the surface within dTol of the point.
int st_CalcNearestPointOnBndCrv(const double adTol[3], double dTol, const double adP[3], NF_SURFACE* pzS,
                                int* pbFound, double adUv[2])
{
    static const char* const acName = "st_CalcNearestPointOnBndCrv";
    *pbFound = 0;
    // The search stops at the first boundary close enough, not at the closest. A point at a corner
    // lies on two of them and is given to the one with the lower number.
    for (int iBnd = SP_BND_U_MIN; iBnd <= SP_BND_V_MAX; ++iBnd) {
        NW_CURVE* pzB = nullptr;
        int bDegen = 0;
        if (ac_GetNbfBndCrv(pzS, iBnd, &pzB, &bDegen) != 0 || pzB == nullptr)
            return ax_Fail(acName, 11, "ac_GetNbfBndCrv");
        double t = 0.0;
        // A collapsed boundary is a single point, so evaluating its start replaces the projection,
        // and t stays at the start of the range.
        if (bDegen != 0) {
            double dEnd = 0.0, adQ[3];
            if (ac_GetNbcParamRange(pzB, &t, &dEnd) != 0)
                return ax_Fail(acName, 12, "ac_GetNbcParamRange");
            if (ax_gtptvc(adTol, 0, t, pzB, adQ, nullptr, nullptr) != 0)
                return ax_Fail(acName, 13, "ax_gtptvc");
            if (st_Dist(adQ, adP) > dTol)
                continue;
        } else {
            double adBox[6], adPBox[6];
            if (gm_Get3DBoxOfCurveCpt(adTol[1], dTol, pzB, adBox) != 0)
                return ax_Fail(acName, 13, "gm_Get3DBoxOfCurveCpt");
            // The point is widened to a box of dTol each way, so a curve whose box misses it is
            // dropped without the projection. With dTol 0.01, x = 2 becomes 1.99 to 2.01.
            for (int c = 0; c < 3; ++c) {
                adPBox[c] = adP[c] - dTol;
                adPBox[c + 3] = adP[c] + dTol;
            }
            if (hxBoxInt(adTol[0], adBox, adPBox) == 0)
                continue;
            double dDist = 0.0;
            if (ax_cvprp0(adTol, adTol[2], pzB, adP, &t, nullptr, &dDist) != 0)
                return ax_Fail(acName, 14, "ax_cvprp0");
            if (dDist >= dTol)
                continue;
        }
        if (st_SetNearestParam(pzS, iBnd, t, adUv) != 0)
            return ax_Fail(acName, 21, "st_SetNearestParam");
        *pbFound = 1;
        return 0;
    }
    return 0;
}

// Start of the projection from the end points of Bc on the boundaries of S.
int st_CalculateInitialGuessFromBoundaryCurve(const double adTol[3], double dTol, NW_CURVE* pzBc, NF_SURFACE* pzS,
                                              int* pbFound, double adUv[2])
{
    static const char* const acName = "st_CalculateInitialGuessFromBoundaryCurve";
    *pbFound = 0;
    // Both ends of the curve have to lie on boundaries of S; if either does not, there is no guess
    // and the caller searches the whole surface.
    double adT[2];
    if (ac_GetNbcParamRange(pzBc, &adT[0], &adT[1]) != 0)
        return ax_Fail(acName, 11, "ac_GetNbcParamRange");
    double aadUv[2][2];
    for (int i = 0; i < 2; ++i) {
        double adP[3];
        if (ax_gtptvc(adTol, 0, adT[i], pzBc, adP, nullptr, nullptr) != 0)
            return ax_Fail(acName, 12, "ax_gtptvc");
        int bFound = 0;
        if (st_CalcNearestPointOnBndCrv(adTol, dTol, adP, pzS, &bFound, aadUv[i]) != 0)
            return ax_Fail(acName, 13, "st_CalcNearestPointOnBndCrv");
        if (bFound == 0)
            return 0;
    }
    // The guess is halfway between the two ends in parameter space: ends at (0, 0.2) and (1, 0.4)
    // give (0.5, 0.3). It is only a start, and the projection in the caller corrects it.
    adUv[0] = 0.5 * (aadUv[0][0] + aadUv[1][0]);
    adUv[1] = 0.5 * (aadUv[0][1] + aadUv[1][1]);
    *pbFound = 1;
    return 0;
}

// The point of S nearest to the middle of Bc, when within dTol.
int st_CalcParameter4MidPoint(const double adTol[3], double dTol, NW_CURVE* pzBc, NF_SURFACE* pzS, int* pbFound,
                              double adUv[2])
{
    static const char* const acName = "st_CalcParameter4MidPoint";
    *pbFound = 0;
    // Declared ahead of nfSetTol so that its lifetime spans the changed tolerance on each way out.
    NfThreadTolGuard zTolGuard;
    if (nfSetTol(adTol, adTol[2]) != 0)
        return ax_Fail(acName, 13, "nfSetTol");
    double t0 = 0.0, t1 = 0.0, adM[3];
    if (ac_GetNbcParamRange(pzBc, &t0, &t1) != 0)
        return ax_Fail(acName, 11, "ac_GetNbcParamRange");
    // This is the middle of the parameter range, not of the length. A point inside the curve is
    // used because its ends may lie at corners or poles of S.
    if (ax_gtptvc(adTol, 0, 0.5 * (t0 + t1), pzBc, adM, nullptr, nullptr) != 0)
        return ax_Fail(acName, 12, "ax_gtptvc");
    int iUCls = 0, iVCls = 0;
    if (gm_CheckNbfOpnCls(adTol, dTol, pzS, &iUCls, &iVCls) != 0)
        return ax_Fail(acName, 14, "gm_CheckNbfOpnCls");
    double adStart[2] = {0.0, 0.0};
    int bGuess = 0;
    // Averaging end parameters makes sense only on a surface open both ways. On a closed one, ends
    // at u = 0.1 and u = 0.9 of a unit range can be neighbours across the seam, yet their mean 0.5
    // lies on the far side.
    if (iUCls == 0 && iVCls == 0 &&
        st_CalculateInitialGuessFromBoundaryCurve(adTol, dTol, pzBc, pzS, &bGuess, adStart) != 0) {
        // A failure here costs only the shortcut, as the full search below then supplies the
        // start.
        ax_Warn(acName, 0, "st_CalculateInitialGuessFromBoundaryCurve");
        bGuess = 0;
    }
    if (bGuess == 0) {
        int iKind = 0;
        double adFoot[3], adFoot2[3], dExtra = 0, dU2 = 0, dV2 = 0, dExtra2 = 0;
        const int iRc = ax_scstpt2(adTol, adM, pzS, 0, &iKind, adFoot, &adStart[0], &adStart[1], &dExtra, adFoot2,
                                   &dU2, &dV2, &dExtra2);
        // No foot on the surface is an ordinary "not found". The error stack is cleared so that
        // this answer does not leave an error behind for a call that returns 0.
        if (iRc == -1 || (iRc == 0 && iKind == 0)) {
            erClear();
            return 0;
        }
        if (iRc != 0)
            return ax_Fail(acName, 14, "ax_scstpt2");
    }
    double adFoot[3], dU = 0.0, dV = 0.0, dDist = 0.0;
    int iBoundary = 0;
    if (nfSfPrp1(pzS, adM, adStart[0], adStart[1], adFoot, &dU, &dV, &dDist, &iBoundary) > 0)
        return ax_Fail(acName, 15, "nfSfPrp1");
    // The distance is checked after the projection whichever way the start was obtained, so a poor
    // guess cannot by itself make the point count as found.
    if (dDist > dTol)
        return 0;
    // The parameters are fitted to the surface's range before they are handed back, because the
    // caller cuts iso curves at exactly these values.
    uvAdjustParamBySurfParamRange(pzS, &dU, &dV);
    adUv[0] = dU;
    adUv[1] = dV;
    *pbFound = 1;
    return 0;
}

// *piSame 1 (same orientation), -1 (opposite) or 0 (not the same curve).
int st_IsSameCurve(const double adTol[3], double dCurveTol, int iKind, NW_CURVE* pzBc, NW_CURVE* pzIc, int* piSame)
{
    static const char* const acName = "st_IsSameCurve";
    *piSame = 0;
    int32_t iOrdB = 0, nB = 0, iOrdI = 0, nI = 0;
    if (nwGetInt(pzBc, &iOrdB, &nB, nullptr) != 0 || nwGetInt(pzIc, &iOrdI, &nI, nullptr) != 0)
        return ax_Fail(acName, 11, "nwGetInt");
    // Control points are compared index by index, so the curves need equal order and equal count.
    // The same shape with one more knot inserted fails here, and can then pass only through the
    // duplicate check that st_IsConnectable makes when fitting is allowed.
    if (iOrdB != iOrdI || nB != nI)
        return 0;
    // The return value carries only errors; the verdict goes to *pbClose, and the first pair of
    // points further apart than dCurveTol settles it.
    auto allClose = [&](NW_CURVE* pzOther, bool* pbClose) -> int {
        *pbClose = true;
        for (int32_t i = 0; i < nB; ++i) {
            double a[3], b[3];
            if (ac_GetNbcCptOrd(adTol[1], pzBc, i, a) != 0 || ac_GetNbcCptOrd(adTol[1], pzOther, i, b) != 0)
                return ax_Fail(acName, 21, "ac_GetNbcCptOrd");
            if (st_Dist(a, b) > dCurveTol) {
                *pbClose = false;
                return 0;
            }
        }
        return 0;
    };
    int iOrient = 0;
    bool bClose = false;
    // The same orientation is tried first, so a curve whose control points agree in both
    // directions is reported as 1 when both are allowed.
    if (iKind == ST_ORIENT_SAME || iKind == ST_ORIENT_BOTH) {
        if (int iRc = allClose(pzIc, &bClose))
            return iRc;
        if (bClose)
            iOrient = 1;
    }
    if (iOrient == 0 && (iKind == ST_ORIENT_OPPOSITE || iKind == ST_ORIENT_BOTH)) {
        CurveHolder zRev;
        if (nwRevNbs(pzIc, zRev.Out()) != 0 || zRev.Get() == nullptr)
            return ax_Fail(acName, 22, "nwRevNbs");
        if (int iRc = allClose(zRev.Get(), &bClose))
            return iRc;
        if (bClose)
            iOrient = -1;
    }
    if (iOrient == 0)
        return 0;
    // One Bezier segment each: the control points say it all.
    if (nB == iOrdB) {
        *piSame = iOrient;
        return 0;
    }
    // A curve has order plus count knots: order 4 with 7 control points has 11, while order 4 with
    // 4 points is a single segment and has already returned.
    const int32_t nKnot = iOrdB + nB;
    double dFirstI = 0.0, dLastI = 0.0;
    if (ac_GetNbcKnot(pzIc, 0, &dFirstI) != 0 || ac_GetNbcKnot(pzIc, nKnot - 1, &dLastI) != 0)
        return ax_Fail(acName, 22, "ac_GetNbcKnot");
    bool bNeedGeometry = false;
    for (int32_t i = 0; i < nKnot; ++i) {
        double dB = 0.0, dI = 0.0;
        if (ac_GetNbcKnot(pzBc, i, &dB) != 0 || ac_GetNbcKnot(pzIc, iOrient > 0 ? i : nKnot - 1 - i, &dI) != 0)
            return ax_Fail(acName, 22, "ac_GetNbcKnot");
        // Reversal mirrors the knots in their range, and the index above already runs from the far
        // end. For 0, 0, 0.3, 1, 1 the middle knot becomes 0 + 1 - 0.3 = 0.7, so the boundary
        // curve needs 0.7 there.
        if (iOrient < 0)
            dI = dFirstI + dLastI - dI;
        const double dDiff = std::fabs(dB - dI);
        // Knots are compared as they stand, not scaled, so ranges [0, 1] and [0, 2] differ here. A
        // difference above 1e-8 refuses the pair; one above adTol[1] but not above 1e-8 leaves the
        // decision to the geometric comparison below.
        if (dDiff > 1e-8)
            return 0;
        if (dDiff > adTol[1])
            bNeedGeometry = true;
    }
    if (bNeedGeometry) {
        double dTol0 = 0.0;
        int bDup = 0;
        if (ax_GetTolByIndex(0, &dTol0) != 0 || gm_CheckDuplicateNbs2(adTol, dTol0, pzBc, pzIc, &bDup) != 0)
            return ax_Fail(acName, 23, "gm_CheckDuplicateNbs2");
        if (bDup == 0)
            return 0;
    }
    *piSame = iOrient;
    return 0;
}

// 1 or 2 by the side the second surface leaves the curve on; 0 when the
// cross directions are not parallel.
int st_IsSameVectorAcrossBoundary(const double adTol[3], double dAngle, NF_SURFACE* pzS0, int iBnd,
                                  NF_SURFACE* pzS1, int iIsoDir, double dIsoParam, NW_CURVE* pzBc, int iOrient,
                                  int* piResult)
{
    static const char* const acName = "st_IsSameVectorAcrossBoundary";
    *piResult = 0;
    // dAngle comes in degrees, while hxVecAng is compared with pi and so works in radians.
    const double dLimit = dAngle * ST_PI / 180.0;
    int32_t iOrder = 0;
    if (nwGetInt(pzBc, &iOrder, nullptr, nullptr) != 0)
        return ax_Fail(acName, 11, "nwGetInt");
    int nSample = 0;
    double* pdSample = nullptr;
    if (gm_SamplePointsOnCurve(adTol[1], pzBc, iOrder, &nSample, &pdSample) != 0)
        return ax_Fail(acName, 12, "gm_SamplePointsOnCurve");
    // The samples are copied and the library's array is released at once, so the many returns
    // below have nothing to free. A null array or a count of 0 gives an empty vector, which ends
    // in the answer 0.
    std::vector<double> vdT(pdSample, pdSample + (pdSample != nullptr && nSample > 0 ? nSample : 0));
    void* pv = pdSample;
    ax_free(&pv);
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (gn_GetSurfParamRange(pzS0, &u0, &u1, &v0, &v1) != 0)
        return ax_Fail(acName, 13, "gn_GetSurfParamRange");
    double dFixed = 0.0;
    switch (iBnd) {
    case SP_BND_U_MIN: dFixed = u0; break;
    case SP_BND_U_MAX: dFixed = u1; break;
    case SP_BND_V_MIN: dFixed = v0; break;
    case SP_BND_V_MAX: dFixed = v1; break;
    default: return ax_Fail(acName, 21, "Illegal boundary flag");
    }
    if (iIsoDir != SP_ISO_CONST_U && iIsoDir != SP_ISO_CONST_V)
        return ax_Fail(acName, 22, "Illegal UV flag");
    if (vdT.empty())
        return 0;
    // Along a U boundary the curve runs in v, so the direction across it is the u derivative;
    // along a V boundary it is the v derivative. The iso curve follows the same rule.
    const bool bBndInV = iBnd == SP_BND_U_MIN || iBnd == SP_BND_U_MAX;
    bool bAgainst = false;
    for (double t : vdT) {
        // For opposite curves the parameter is mirrored between the first and last samples, so
        // that both surfaces are evaluated at the same place: with samples from 0 to 1, t = 0.25
        // goes with 0.75. This relies on both curves covering the same range.
        const double t1 = iOrient > 0 ? t : vdT.back() - t + vdT.front();
        double adP[3], adSu[3], adSv[3], adQ[3], adTu[3], adTv[3];
        const int iRc0 = bBndInV ? nfSfDiff(pzS0, dFixed, t, adP, adSu, adSv, nullptr, nullptr, nullptr)
                                 : nfSfDiff(pzS0, t, dFixed, adP, adSu, adSv, nullptr, nullptr, nullptr);
        const int iRc1 = iIsoDir == SP_ISO_CONST_U
                             ? nfSfDiff(pzS1, dIsoParam, t1, adQ, adTu, adTv, nullptr, nullptr, nullptr)
                             : nfSfDiff(pzS1, t1, dIsoParam, adQ, adTu, adTv, nullptr, nullptr, nullptr);
        if (iRc0 != 0 || iRc1 != 0)
            return ax_Fail(acName, 31, "nfSfDiff");
        const double* a = bBndInV ? adSu : adSv;
        const double* b = iIsoDir == SP_ISO_CONST_U ? adTu : adTv;
        // A derivative this short, as close to a pole, has no usable direction, so the sample is
        // left out instead of refusing the pair.
        if (std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]) < adTol[0] ||
            std::sqrt(b[0] * b[0] + b[1] * b[1] + b[2] * b[2]) < adTol[0])
            continue;
        const double dAlpha = hxVecAng(adTol[1], a, b);
        // The directions may agree or be opposed, each within the limit; one sample between the
        // two refuses the whole boundary. With dAngle 1, angles of 0.5 and 179.5 degrees pass and
        // 90 does not.
        if (dAlpha > dLimit && std::fabs(dAlpha - ST_PI) > dLimit)
            return 0;
        if (std::fabs(dAlpha - ST_PI) < dLimit)
            bAgainst = true;
    }
    // The first surface extends along its cross derivative from a lower boundary and against it
    // from an upper one, so equal bAgainst gives opposite answers. At SP_BND_U_MAX with agreeing
    // directions the first surface ends where the second goes on to higher parameters, which is
    // SP_CONNECT_ABOVE.
    if (iBnd == SP_BND_U_MIN || iBnd == SP_BND_V_MIN)
        *piResult = bAgainst ? SP_CONNECT_ABOVE : SP_CONNECT_BELOW;
    else
        *piResult = bAgainst ? SP_CONNECT_BELOW : SP_CONNECT_ABOVE;
    return 0;
}

// Whether the other three boundaries of the first surface lie on the second.
int st_CheckSrfOnSrf(const double adTol[3], double dTol, NF_SURFACE* pzS0, int iBnd, NF_SURFACE* pzS1, int iIsoDir,
                     double dIsoParam, int* pbOn)
{
    static const char* const acName = "st_CheckSrfOnSrf";
    *pbOn = 0;
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (gn_GetSurfParamRange(pzS1, &u0, &u1, &v0, &v1) != 0)
        return ax_Fail(acName, 1, "gn_GetSurfParamRange");
    const double dLo = iIsoDir == SP_ISO_CONST_U ? u0 : v0;
    const double dHi = iIsoDir == SP_ISO_CONST_U ? u1 : v1;
    if (std::fabs(dIsoParam - dLo) < adTol[1] || std::fabs(dIsoParam - dHi) < adTol[1]) {
        // The iso curve is a boundary of the second surface: the first can
        // only lie on it when it closes across the joint.
        int iU = 0, iV = 0, iCls = 0;
        if (gm_CheckNbfOpnCls(adTol, dTol, pzS0, &iU, &iV) != 0)
            return ax_Fail(acName, 21, "gm_CheckNbfOpnCls");
        // Only the direction across the joint matters: index 0, u, for a U boundary and 1, v, for
        // a V boundary. Both 1 and 2 count as closed.
        if (ac_GetNbfOpnCls(pzS0, (iBnd == SP_BND_U_MIN || iBnd == SP_BND_U_MAX) ? 0 : 1, &iCls) != 0)
            return ax_Fail(acName, 22, "ac_GetNbfOpnCls");
        if (iCls != 1 && iCls != 2)
            return 0;
    }
    // The other boundaries, walked around the surface: (boundary, reversed).
    static const int aaiWalk[4][3][2] = {
        {{3, 0}, {2, 0}, {4, 1}},
        {{4, 1}, {1, 1}, {3, 0}},
        {{2, 0}, {4, 1}, {1, 1}},
        {{1, 1}, {3, 0}, {2, 0}},
    };
    // Has to come before the walk table is indexed with iBnd - 1.
    if (iBnd < SP_BND_U_MIN || iBnd > SP_BND_V_MAX)
        return ax_Fail(acName, 1, "Invalid fBnd0 value");
    const double adCurveTol[3] = {adTol[0], adTol[1], dTol};
    double adStart[2] = {0.0, 0.0};
    bool bStart = false;
    // Each side of the walk starts where the one before ended, which lets the end parameters of
    // one check start the next. For boundary 1 the corners go from (u0, v0) to (u1, v0), (u1, v1)
    // and, reversed, (u0, v1); changing the order or a flag would hand over a wrong start.
    for (const auto& aiStep : aaiWalk[iBnd - 1]) {
        NW_CURVE* pzB = nullptr;
        int bDegen = 0;
        if (ac_GetNbfBndCrv(pzS0, aiStep[0], &pzB, &bDegen) != 0 || pzB == nullptr)
            return ax_Fail(acName, 11, "ac_GetNbfBndCrv");
        // A collapsed side is a single point, so passing over it leaves the walk connected.
        if (bDegen != 0)
            continue;
        // Owns the reversed copy that pzB may point to, so it has to live until the check on this
        // side is done.
        CurveHolder zRev;
        if (aiStep[1] != 0) {
            if (nwRevNbs(pzB, zRev.Out()) != 0 || zRev.Get() == nullptr)
                return ax_Fail(acName, 12, "nwRevNbs");
            pzB = zRev.Get();
        }
        int bOn = 0;
        int32_t iSpan = 0;
        double adLast[2] = {0.0, 0.0};
        if (gm_CheckCurveOnSurf3(adCurveTol, dTol, pzB, pzS1, nullptr, bStart ? adStart : nullptr, &bOn, &iSpan,
                                 adLast, nullptr, nullptr, nullptr, nullptr) != 0)
            return ax_Fail(acName, 12, "gm_CheckCurveOnSurf3");
        // One side off the second surface is enough: the first then does not lie on it, and the
        // caller keeps the one-sided answer.
        if (bOn == 0)
            return 0;
        adStart[0] = adLast[0];
        adStart[1] = adLast[1];
        bStart = true;
    }
    *pbOn = 1;
    return 0;
}

// Tests one boundary against one iso curve in three stages: same curve, parallel cross directions,
// then whether the first surface lies on the second. A stage that says no ends the test with
// *piConnect 0 and return code 0. The orientation found in the first stage is needed by the second
// to pair up the sample points.
int st_IsConnectable(const double adTol[3], double dTol, double dAngle, int iKind, NF_SURFACE* pzS0, int iBnd,
                     NW_CURVE* pzBc, NF_SURFACE* pzS1, int iIsoDir, double dIsoParam, int iAllowFit, int* piConnect,
                     int* piFit)
{
    static const char* const acName = "st_IsConnectable";
    *piConnect = 0;
    *piFit = 0;
    CurveHolder zIc;
    // Holding u constant leaves a curve that runs in v, hence nfVisoCv for SP_ISO_CONST_U and
    // nfUisoCv for the other direction.
    if (iIsoDir == SP_ISO_CONST_U) {
        if (nfVisoCv(pzS1, dIsoParam, zIc.Out()) != 0 || zIc.Get() == nullptr)
            return ax_Fail(acName, 11, "nfVisoCv");
    } else if (nfUisoCv(pzS1, dIsoParam, zIc.Out()) != 0 || zIc.Get() == nullptr) {
        return ax_Fail(acName, 12, "nfUisoCv");
    }
    // The curves are compared with the tolerance from the merge settings, not with dTol, which
    // serves the surface check further down.
    const double dCurveTol = sp_GetMergeFacesCurveTolerance();
    int iSame = 0;
    if (st_IsSameCurve(adTol, dCurveTol, iKind, pzBc, zIc.Get(), &iSame) != 0)
        return ax_Fail(acName, 21, "st_IsSameCurve");
    if (iSame == 0) {
        // Without leave to fit, only agreement in control points and knots counts. With it, curves
        // that coincide in shape are accepted too, and *piFit tells the caller that their
        // representations still differ.
        if (iAllowFit == 0)
            return 0;
        int bDup = 0;
        if (gm_CheckDuplicateNbs2(adTol, dCurveTol, pzBc, zIc.Get(), &bDup) != 0)
            return ax_Fail(acName, 22, "st_IsAble2Fit2SameCurve");
        if (bDup == 0)
            return 0;
        *piFit = 1;
        iSame = 1;
    }
    int iCross = 0;
    if (st_IsSameVectorAcrossBoundary(adTol, dAngle, pzS0, iBnd, pzS1, iIsoDir, dIsoParam, pzBc, iSame, &iCross) !=
        0)
        return ax_Fail(acName, 22, "st_IsSameVectorAcrossBoundary");
    // The fit flag is withdrawn together with the match, so a successful call does not report a
    // fit without a connection.
    if (iCross == 0) {
        *piFit = 0;
        return 0;
    }
    // Lying on the second surface overrides the side: SP_CONNECT_ON replaces the above or below
    // found from the cross directions.
    int bOn = 0;
    if (st_CheckSrfOnSrf(adTol, dTol, pzS0, iBnd, pzS1, iIsoDir, dIsoParam, &bOn) != 0)
        return ax_Fail(acName, 23, "st_CheckSrfOnSrf");
    *piConnect = bOn != 0 ? SP_CONNECT_ON : iCross;
    return 0;
}

// The orientation kind a try is made with, from the pole flags of the two
// curves' running directions.
int st_OrientKind(int iPole0, int iPole1)
{
    // An iso curve runs across the whole surface, so it can match the boundary only if both touch
    // poles at corresponding ends. Flags (0, 0) and (3, 3) allow both orientations, (1, 1) and (2,
    // 2) only the same, (1, 2) and (2, 1) only the opposite; a pair such as (0, 2) or (1, 3) is
    // not tried.
    if (iPole0 == 0)
        return iPole1 == 0 ? ST_ORIENT_BOTH : ST_ORIENT_NO_TRY;
    if (iPole0 == iPole1)
        return iPole1 == 3 ? ST_ORIENT_BOTH : ST_ORIENT_SAME;
    if (iPole1 != 0 && iPole0 != 3 && iPole1 != 3)
        return ST_ORIENT_OPPOSITE;
    return ST_ORIENT_NO_TRY;
}

// Tries one boundary of the first surface against the second. The cheaper refusals come first: a
// collapsed boundary, then forms that cannot fit, then a midpoint lying off the second surface.
// *piIsoDir and *pdIsoParam are written only when *piConnect is not 0.
int st_AreConnectableSurfacesWithSameIsoparaOnBnd(const double adTol[3], double dTol, double dAngle,
                                                  NF_SURFACE** ppzS0, int iBnd, int iPole0, NF_SURFACE** ppzS1,
                                                  int iAllowFit, int* piConnect, int* piFit, int* piIsoDir,
                                                  double* pdIsoParam)
{
    static const char* const acName = "st_AreConnectableSurfacesWithSameIsoparaOnBnd";
    if (ppzS0 == nullptr || *ppzS0 == nullptr || ppzS1 == nullptr || *ppzS1 == nullptr || piConnect == nullptr ||
        piFit == nullptr || piIsoDir == nullptr || pdIsoParam == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *piConnect = 0;
    *piFit = 0;
    NW_CURVE* pzBc = nullptr;
    int bDegen = 0;
    if (ac_GetNbfBndCrv(*ppzS0, iBnd, &pzBc, &bDegen) != 0 || pzBc == nullptr)
        return ax_Fail(acName, 11, "ac_GetNbfBndCrv");
    if (bDegen != 0)
        return 0;
    // The merge settings can switch this test off; the pair is then judged by its curves and
    // tangents alone.
    if (sp_GetMergeFacesAnalyticCheck() != 0) {
        int bUnconnectable = 0;
        if (st_CheckUnconnectableAnalyticSurface(adTol, dTol, *ppzS0, *ppzS1, &bUnconnectable) != 0)
            return ax_Fail(acName, 10, "st_CheckUnconnectableAnalyticSurface");
        if (bUnconnectable != 0)
            return 0;
    }
    int iUPole1 = 0, iVPole1 = 0;
    if (gm_CheckNbfPole(adTol, *ppzS1, &iUPole1, &iVPole1) != 0)
        return ax_Fail(acName, 12, "gm_CheckNbfPole");
    int bFound = 0;
    double adUv[2] = {0.0, 0.0};
    if (st_CalcParameter4MidPoint(adTol, dTol, pzBc, *ppzS1, &bFound, adUv) != 0)
        return ax_Fail(acName, 13, "st_CalcParameter4MidPoint");
    if (bFound == 0)
        return 0;
    // Iso direction 0 runs in v, 1 in u: their pole flags meet the boundary's.
    const int aiPole1[2] = {iVPole1, iUPole1};
    // iDir also indexes aiPole1 and adUv, so the two direction constants have to stay 0 and 1. A
    // midpoint at (0.5, 1) is tried first with the curve at u = 0.5, then with the one at v = 1,
    // and the first that connects is taken.
    for (int iDir = SP_ISO_CONST_U; iDir <= SP_ISO_CONST_V; ++iDir) {
        const int iKind = st_OrientKind(iPole0, aiPole1[iDir]);
        if (iKind == ST_ORIENT_NO_TRY)
            continue;
        if (st_IsConnectable(adTol, dTol, dAngle, iKind, *ppzS0, iBnd, pzBc, *ppzS1, iDir, adUv[iDir], iAllowFit,
                             piConnect, piFit) != 0)
            return ax_Fail(acName, iDir == SP_ISO_CONST_U ? 14 : 15, "st_IsConnectable");
        if (*piConnect != 0) {
            *piIsoDir = iDir;
            *pdIsoParam = adUv[iDir];
            return 0;
        }
    }
    *piFit = 0;
    return 0;
}

}  // namespace

// aiBndFlag holds one flag per boundary, at the boundary number less 1, and a 0 leaves that
// boundary out. Among the out arguments only piConnect is required. When nothing connects, the
// return code is 0, *piConnect is SP_CONNECT_NONE, and the boundary, direction and parameter
// outputs keep what they held before.
int sp_AreConnectableSurfacesWithSameIsopara(const double adTol[3], double dTol, double dAngle,
                                             const int aiBndFlag[4], NF_SURFACE** ppzSrf0, NF_SURFACE** ppzSrf1,
                                             int iAllowFit, int* piConnect, int* piFit, int* piBnd, int* piIsoDir,
                                             double* pdIsoParam)
{
    static const char* const acName = "sp_AreConnectableSurfacesWithSameIsopara";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        // piConnect is checked ahead of the other arguments so that it already holds
        // SP_CONNECT_NONE when one of them turns out to be null.
        if (piConnect == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        *piConnect = SP_CONNECT_NONE;
        if (piFit != nullptr)
            *piFit = 0;
        if (adTol == nullptr || aiBndFlag == nullptr || ppzSrf0 == nullptr || *ppzSrf0 == nullptr ||
            ppzSrf1 == nullptr || *ppzSrf1 == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        int iUPole = 0, iVPole = 0;
        if (gm_CheckNbfPole(adTol, *ppzSrf0, &iUPole, &iVPole) != 0)
            return ax_Fail(acName, 11, "gm_CheckNbfPole");
        for (int iBnd = SP_BND_U_MIN; iBnd <= SP_BND_V_MAX; ++iBnd) {
            if (aiBndFlag[iBnd - 1] == 0)
                continue;
            int bDegen = 0;
            if (st_IsRelatedToDegen(iBnd, iUPole, iVPole, &bDegen) != 0)
                return ax_Fail(acName, 12, "st_IsRelatedToDegen");
            // A boundary that is itself a pole has no curve to join along.
            if (bDegen != 0)
                continue;
            // The flags wanted are those of the direction the boundary curve runs in: a U boundary
            // runs in v, so poles at its ends show up in iVPole.
            const int iPole0 = (iBnd == SP_BND_U_MIN || iBnd == SP_BND_U_MAX) ? iVPole : iUPole;
            // Results are collected in locals and copied out only after a connection is found, so
            // a boundary that fails leaves no trace in the caller's variables.
            int iConnect = 0, iFit = 0, iIsoDir = 0;
            double dIsoParam = 0.0;
            if (st_AreConnectableSurfacesWithSameIsoparaOnBnd(adTol, dTol, dAngle, ppzSrf0, iBnd, iPole0, ppzSrf1,
                                                              iAllowFit, &iConnect, &iFit, &iIsoDir,
                                                              &dIsoParam) != 0)
                return ax_Fail(acName, 11, "st_AreConnectableSurfacesWithSameIsoparaOnBnd");
            if (iConnect == SP_CONNECT_NONE)
                continue;
            *piConnect = iConnect;
            if (piFit != nullptr)
                *piFit = iFit;
            if (piBnd != nullptr)
                *piBnd = iBnd;
            if (piIsoDir != nullptr)
                *piIsoDir = iIsoDir;
            if (pdIsoParam != nullptr)
                *pdIsoParam = dIsoParam;
            return 0;
        }
        return 0;
    });
}
