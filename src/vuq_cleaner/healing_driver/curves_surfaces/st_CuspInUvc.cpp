/*
 * Finds where an edge would have to be broken because a uv-curve of it has a cusp.
 * st_CheckCuspInOneUvc has st_FindCusps collect the cusp parameters of the 2D curve, carries each
 * through the surface to a 3D point and projects that onto the edge curve. The cusps come from the
 * kink test or from the knot test st_CheckCurveCn, which asks st_CheckCurveContinuity about knots
 * of high multiplicity. Parameters are appended to the caller's vectors, which are never cleared
 * here.
 */
#include "vuq_cleaner/healing_driver/curves_surfaces/st_CuspInUvc.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/nw/nw_poly.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vector.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/st_SpiralTolerance.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_env/list_types/KevAutoRestore.h"
#include "vuq_geometry/check/ax_ckktdp.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp0.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cmath>
#include <cstdint>

namespace {

enum : int { ST_BND_NONE = 0, ST_BND_UNKNOWN = -1, ST_CN_ORDER = 2, ST_MODEL_ANGLE_TOL = 3 };

const double ST_DEG_PER_RAD = 57.29577951308232;
// In degrees, as st_Agree multiplies the angle between the derivatives by ST_DEG_PER_RAD before
// comparing.
const double ST_CN_ANGLE = 0.1;

double st_Length(const double ad[3])
{
    return std::sqrt(ad[0] * ad[0] + ad[1] * ad[1] + ad[2] * ad[2]);
}

// Whether two derivatives agree: the turn between them (unless one
// vanishes) and their difference.
bool st_Agree(const double adTol[3], const double adA[3], const double adB[3], double dAngle, double dTol)
{
    // A vanishing derivative has no direction, so its turn counts as passed and the difference
    // alone decides. Both tests must hold: (1, 0, 0) and (2, 0, 0) have no turn between them but
    // differ by 1, and so disagree under a limit of 0.01.
    bool bTurn = st_Length(adA) <= adTol[0] || st_Length(adB) <= adTol[0];
    if (!bTurn)
        bTurn = hxVecAng(adTol[1], adA, adB) * ST_DEG_PER_RAD <= dAngle;
    const double adD[3] = {adA[0] - adB[0], adA[1] - adB[1], adA[2] - adB[2]};
    return bTurn && st_Length(adD) <= dTol;
}

// The cusp parameters of the 2D curve, by knot continuity or by the kink
// test.
int st_FindCusps(const char* acName, const double adTol[3], double dAngleTol, NW_CURVE* pz2D,
                 std::vector<double>* pvCusp)
{
    // On this path dAngleTol has no effect; the knot test uses ST_CN_ANGLE instead.
    if ((ax_GetSwitch(AX_SW_BREAK_CUSP_IN_UVC, nullptr) & AX_BREAK_CUSP_BY_KNOT) != 0) {
        int iMin = 0, bBelow = 0;
        if (st_CheckCurveCn(adTol, pz2D, ST_CN_ORDER, 1, &iMin, &bBelow, pvCusp) != 0)
            return ax_Fail(acName, 14, "st_CheckCurveCn");
        return 0;
    }
    // Declared outside the block below so that it lives on past ax_ckktdp, which has to run with
    // the changed tolerance. Store comes before the change, so that the old values are the ones
    // kept.
    vuq::KevAutoRestoreTolerance zTolerances(false);
    if (dAngleTol > 0.0) {
        zTolerances.Store();
        if (ax_SetModelTolerance(ax_GetModel(), ST_MODEL_ANGLE_TOL, dAngleTol) != 0)
            return ax_Fail(acName, 15, "ax_SetModelTolerance");
    }
    int nCusp = 0;
    KutAxBlock<double> zCusp;
    if (ax_ckktdp(adTol, pz2D, &nCusp, zCusp.Out(), nullptr, nullptr) != 0)
        return ax_Fail(acName, 14, "ax_ckktdp");
    for (int i = 0; i < nCusp; ++i)
        pvCusp->push_back(zCusp[static_cast<size_t>(i)]);
    return 0;
}

}  // namespace

int st_CheckCuspInOneUvc(AX_ELEMENT* pzUvc, NW_CURVE* pzEdgeCurve, double dAngleTol, std::vector<double>* pvParam,
                         int* pbFound)
{
    static const char* const acName = "st_CheckCuspInOneUvc";
    *pbFound = 0;
    return KXU_GUARD_RC(acName, 99, [&] {
        int iStatus = 0;
        NW_CURVE* pz2D = nullptr;
        if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0)
            return ax_Fail(acName, 11, "ax_GetUvc2DCurveGeometryPtr");
        // Without a 2D curve there is nothing to test, which counts as success with *pbFound 0.
        if (iStatus == 0 || pz2D == nullptr)
            return 0;
        int iFlag = 0;
        if (ax_GetUvcBndFlag(pzUvc, &iFlag) != 0)
            return ax_Fail(acName, 12, "ax_GetUvcBndFlag");
        // Flags other than 0 and -1 end the check here, also with *pbFound 0.
        if (iFlag != ST_BND_NONE && iFlag != ST_BND_UNKNOWN)
            return 0;
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 13, "ax_GetTol");
        std::vector<double> vCusp;
        if (const int iRc = st_FindCusps(acName, adTol, dAngleTol, pz2D, &vCusp))
            return iRc;
        // The found flag is set before the mapping, so it can be 1 with no parameter added, for
        // example when every cusp lies at an end of the edge.
        if (vCusp.empty())
            return 0;
        *pbFound = 1;
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(acName, 21, "ax_GetUvcSurfaceGeometryPtr");
        // The projected parameters are held against this range. With an edge over [0, 1] and
        // adTol[1] of 0.001, s = 0.4 is kept and s = 0.0005 is dropped.
        double dStart = 0.0, dEnd = 0.0;
        if (ac_GetNbcStartParam(pzEdgeCurve, &dStart) != 0)
            return ax_Fail(acName, 71, "ac_GetNbcStartParam");
        if (ac_GetNbcEndParam(pzEdgeCurve, &dEnd) != 0)
            return ax_Fail(acName, 81, "ac_GetNbcEndParam");
        // A parameter of the uv-curve means nothing on the edge curve, so the way leads through
        // the 3D point. If a call fails midway, the parameters already added stay in *pvParam.
        for (const double t : vCusp) {
            double adUv[3] = {0, 0, 0};
            if (ax_gtptvc(adTol, 0, t, pz2D, adUv, nullptr, nullptr) != 0)
                return ax_Fail(acName, 22, "ax_gtptvc");
            double adPoint[3] = {0, 0, 0};
            if (ax_sfvect(adTol, 0, adUv[0], adUv[1], pzSurface, adPoint, nullptr, nullptr) != 0)
                return ax_Fail(acName, 23, "ax_sfvect");
            double s = 0.0;
            if (ax_cvprp0(adTol, adTol[2], pzEdgeCurve, adPoint, &s, nullptr, nullptr) != 0)
                return ax_Fail(acName, 24, "ax_cvprp0");
            // A cusp at an end of the edge needs no break.
            if (dStart + adTol[1] <= s && s <= dEnd - adTol[1])
                pvParam->push_back(s);
        }
        return 0;
    });
}

int st_CheckCurveCn(const double adTol[3], const NW_CURVE* pzCurve, int iOrder, int bGeometric, int* piMinContinuity,
                    int* pbAnyBelow, std::vector<double>* pvKnot)
{
    static const char* const acName = "st_CheckCurveCn";
    int32_t k = 0, n = 0, nKnot = 0;
    // These conditions also keep the loop below within the knot vector: k >= 1 makes index i - 1
    // valid, and n + k knots cover every i below n.
    if (nwGetInt(pzCurve, &k, &n, &nKnot) != 0 || k < 1 || n < k || nKnot != n + k)
        return ax_Fail(acName, 10, "nwGetInt");
    std::vector<double> vKnot(static_cast<size_t>(nKnot));
    if (nwGetDbl(pzCurve, nullptr, vKnot.data()) != 0)
        return ax_Fail(acName, 10, "nwGetDbl");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    const int iDegree = k - 1;
    *piMinContinuity = iDegree;
    *pbAnyBelow = 0;
    // Interior knots only: with order 4 and 6 control points there are 10 knots, and i takes the
    // values 4 and 5.
    for (int32_t i = k; i < n; ++i) {
        const double t = vKnot[static_cast<size_t>(i)];
        // A knot equal to its predecessor within adTol[1] is passed over, so a multiple knot is
        // handled once, at its first occurrence.
        if (std::fabs(t - vKnot[static_cast<size_t>(i - 1)]) < adTol[1])
            continue;
        int32_t m = 0;
        if (nwSchMnt(&zTol, t, pzCurve, &m) != 0)
            return ax_Fail(acName, 11, "nwSchMnt");
        // Degree less multiplicity is the continuity the knot vector guarantees. For a cubic and
        // order 2, a simple knot gives 2 and is passed over, a double knot gives 1 and goes on.
        int c = iDegree - m;
        if (c >= iOrder)
            continue;
        *pbAnyBelow = 1;
        // The curve may be smoother than its knots promise, so c is replaced by the measured
        // value, which is at most 2. A double knot of a cubic whose derivatives agree on both
        // sides gets 2 and is dropped, though *pbAnyBelow stays 1.
        if (bGeometric != 0 &&
            st_CheckCurveContinuity(adTol, adTol[0], ST_CN_ANGLE, adTol[0], ST_CN_ANGLE, adTol[0], pzCurve, t, &c) !=
                0)
            return ax_Fail(acName, 15, "st_CheckCurveContinuity");
        if (c >= iOrder)
            continue;
        if (pvKnot != nullptr)
            pvKnot->push_back(t);
        // Only knots that stay below iOrder count here; if there are none, the result remains the
        // degree.
        if (c < *piMinContinuity)
            *piMinContinuity = c;
    }
    return 0;
}

int st_CheckCurveContinuity(const double adTol[3], double dPosTol, double dAngle1, double dD1Tol, double dAngle2,
                            double dD2Tol, const NW_CURVE* pzCurve, double t, int* piContinuity)
{
    static const char* const acName = "st_CheckCurveContinuity";
    // The polynomial form belongs to a copy: the curve stays as it is.
    StNbcOwner zCopy;
    // The polynomial form is built only if the copy came without one; failure of either call gives
    // code 1.
    if (nwCpyNbs(pzCurve, &zCopy.p) != 0 || zCopy.p == nullptr ||
        (zCopy.p->plcurv == nullptr && nwStPlcv(zCopy.p) != 0))
        return ax_Fail(acName, 1, "nwStPlcv");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    double adP[2][3] = {}, adD1[2][3] = {}, adD2[2][3] = {};
    // Evaluates the point and two derivatives at t once for each side, so that a jump across the
    // knot shows up as a difference between the two rows.
    for (int iSide = 0; iSide < 2; ++iSide)
        if (nwGtPtVP2(&zTol, zCopy.p->plcurv, t, iSide, adP[iSide], adD1[iSide], adD2[iSide]) != 0)
            return ax_Fail(acName, 2, "nwGtPtVP2");
    const double adGap[3] = {adP[0][0] - adP[1][0], adP[0][1] - adP[1][1], adP[0][2] - adP[1][2]};
    // A gap in position ranks below every other result, and the derivatives are then not compared.
    if (st_Length(adGap) > dPosTol) {
        *piContinuity = -1;
        return 0;
    }
    *piContinuity = 0;
    // The levels build on each other: second derivatives are compared only after the first ones
    // agree, so equal second derivatives cannot make up for a kink.
    if (!st_Agree(adTol, adD1[0], adD1[1], dAngle1, dD1Tol))
        return 0;
    *piContinuity = 1;
    if (st_Agree(adTol, adD2[0], adD2[1], dAngle2, dD2Tol))
        *piContinuity = 2;
    return 0;
}
