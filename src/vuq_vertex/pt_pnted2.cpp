/*
 * Chooses a point for a vertex with exactly two edges, using the curves and the nearest points
 * stored in the edge table. pt_pnted2 tries its rules in a fixed order, and the first that applies
 * decides: a shared curve, a near-end meeting found by ap_itcvcv, ends too far apart, and last the
 * kinds of the two curves. ap_itcvcv separates "nothing found", which is a success with *pbFound
 * 0, from real failures, and the later rules rely on that difference.
 */
#include "vuq_vertex/pt_pnted2.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CalcPointDistance.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/analysis/itCCbisrch.h"
#include "nurbs/zb/er_stack.h"

#include <cmath>

namespace {

int st_Push(const char* acName, int iCode, const char* acText)
{
    erPush(acName, static_cast<uint32_t>(iCode), acText);
    return iCode;
}

// Where a parameter lies in the curve's range, 0 at the start and 1 at the
// end, so that ranges not starting at 0 are judged as [0, 1] is.
double st_Fraction(const NW_CURVE* pz, double t)
{
    double t0 = 0.0, t1 = 1.0;
    // An unreadable or empty range returns t unchanged, which also keeps the division below from
    // dividing by zero. In a range from 2 to 6, t = 2.02 gives 0.02 / 4 = 0.005.
    if (gm_GetCurveParamRange(pz, &t0, &t1) != 0 || t1 <= t0)
        return t;
    return (t - t0) / (t1 - t0);
}

bool st_NearEnd(double dFraction, int iConnection)
{
    // The bounds are strict, so a hit exactly on the terminal does not count. A fraction of 0.005
    // is near for connection 1, 0.995 for connection 2. Other connections would be treated as 2,
    // but ap_itcvcv has refused them before.
    return iConnection == 1 ? (dFraction > 0.0 && dFraction < 0.01) : (dFraction > 0.99 && dFraction < 1.0);
}

} // namespace

int ap_itcvcv(AX_ELEMENT* pzCurve1, int iConnection1, AX_ELEMENT* pzCurve2, int iConnection2, int* pbFound,
              double adPoint[3])
{
    static const char* const acName = "ap_itcvcv";
    if (pzCurve1 == nullptr || pbFound == nullptr || adPoint == nullptr)
        return st_Push(acName, 1, "/(ap_ptstyp)/  no input curve ?");
    if (iConnection1 != 1 && iConnection1 != 2)
        return st_Push(acName, 2, "/(ap_ptstyp)/  invalid concection.");
    if (pzCurve2 == nullptr)
        return st_Push(acName, 3, "/(ap_ptstyp)/  no input curve ?");
    if (iConnection2 != 1 && iConnection2 != 2)
        return st_Push(acName, 4, "/(ap_ptstyp)/  invalid concection.");
    *pbFound = 0;
    adPoint[0] = adPoint[1] = adPoint[2] = 0.0;
    double adTol[3] = {0.0, 0.0, 0.0}, dTol0 = 0.0, dTol1 = 0.0;
    // The calculation tolerances steer evaluation and search, model tolerance 1 limits the
    // parallel test, and model tolerance 0 scales the smallest accepted distance.
    if (ax_GetTol(adTol) != 0 || ax_GetModelTolerance(ax_GetModel(), 0, &dTol0) != 0 ||
        ax_GetModelTolerance(ax_GetModel(), 1, &dTol1) != 0)
        return st_Push(acName, 7, "/(ap_ptstyp)/  can not get tolerances.");
    NW_CURVE* apz[2] = {nullptr, nullptr};
    if (ax_GetCurveGeometryPtr(pzCurve1, &apz[0]) != 0 || apz[0] == nullptr)
        return st_Push(acName, 5, "/(ap_ptstyp)/  can not get NURBS curve.");
    if (ax_GetCurveGeometryPtr(pzCurve2, &apz[1]) != 0 || apz[1] == nullptr)
        return st_Push(acName, 6, "/(ap_ptstyp)/  can not get NURBS curve.");
    const int aiConnection[2] = {iConnection1, iConnection2};
    double at[2], aadPoint[2][3], aadDeriv[2][3];
    // For each curve, takes the parameter of its end at the vertex, then the point and first
    // derivative there. The parameters also serve as the starting values of the search below.
    for (int k = 0; k < 2; ++k) {
        const int iRc = aiConnection[k] == 1 ? ac_GetNbcStartParam(apz[k], &at[k]) : ac_GetNbcEndParam(apz[k], &at[k]);
        if (iRc != 0 || ax_gtptvc(adTol, 1, at[k], apz[k], aadPoint[k], aadDeriv[k], nullptr) != 0)
            return st_Push(acName, 10 + k, "/(ap_ptstyp)/  err in ax_gtptvc()");
    }
    const double* p = aadDeriv[0];
    const double* q = aadDeriv[1];
    // Length of the cross product of the two end derivatives. They are not normalised, so very
    // short derivatives count as parallel as well as aligned ones. For (1, 0, 0) and (0, -1, 0)
    // the length is 1, and the search goes on.
    const double dCross = std::hypot(p[1] * q[2] - p[2] * q[1], p[2] * q[0] - p[0] * q[2], p[0] * q[1] - p[1] * q[0]);
    if (dCross < dTol1)
        return 0;
    const ZB_TOL zTol = {adTol[0], adTol[1], adTol[2]};
    IT_CC_RESULT zResult;
    itInitCCResult(&zResult);
    // The height of the error stack is kept so that a search without a result can drop its own
    // messages and leave earlier ones in place.
    int32_t nKeep = 0;
    erGetNum(&nKeep);
    if (itCCbisrch(&zTol, apz[0], apz[1], at[0], at[1], &zResult) != 0) {
        // A search that finds nothing is an answer, not a failure.
        erClearTo(nKeep);
        return 0;
    }
    // Curves that practically touch are left to the caller's later rules: with a tolerance of
    // 0.01, closest points less than 0.0001 apart are not reported. A line of length 1.005,
    // parameterised by length and crossed 0.005 before its end, has the fraction 1 / 1.005, about
    // 0.995, and passes for connection 2.
    if (zResult.dist >= 0.01 * dTol0 && st_NearEnd(st_Fraction(apz[0], zResult.t1), iConnection1) &&
        st_NearEnd(st_Fraction(apz[1], zResult.t2), iConnection2)) {
        for (int c = 0; c < 3; ++c)
            adPoint[c] = 0.5 * (zResult.pnt1[c] + zResult.pnt2[c]);
        *pbFound = 1;
    }
    return 0;
}

// Circles and ellipses are the most trusted, free-form space curves the
// least.
static int st_CurveRank(AX_ELEMENT* pzCurve, int* piRank)
{
    NW_CURVE* pz = nullptr;
    // Codes from the reads in this function are passed on as they are, without a message of its
    // own.
    if (const int iRc = ax_GetCurveGeometryPtr(pzCurve, &pz))
        return iRc;
    int iType = 0, iPlanar = 0;
    if (const int iRc = ac_GetNbcType(pz, &iType))
        return iRc;
    if (const int iRc = ac_GetNbcPlnflg(pz, &iPlanar))
        return iRc;
    // The planar flag decides only for curves that are neither type 1, 3 nor 4, so a line has rank
    // 1 whatever its flag says.
    if (iType == 3 || iType == 4)
        *piRank = 0;
    else if (iType == 1)
        *piRank = 1;
    else
        *piRank = iPlanar == 1 ? 2 : 3;
    return 0;
}

int pt_pnted2(const PT_EDGE_TABLE* pzTable, double adPoint[3])
{
    static const char* const acName = "pt_pnted2";
    if (pzTable == nullptr || adPoint == nullptr)
        return st_Push(acName, 1, "/pt_pnted2/  no input edge table ?");
    if (pzTable->n != 2)
        return st_Push(acName, 2, "/pt_pnted2/  no. of edges if wrong.");
    const PT_EDGE_ROW& a = pzTable->azRow[0];
    const PT_EDGE_ROW& b = pzTable->azRow[1];
    auto midpoint = [&]() {
        for (int c = 0; c < 3; ++c)
            adPoint[c] = 0.5 * (a.adNear[c] + b.adNear[c]);
    };
    auto take = [&](const PT_EDGE_ROW& r) {
        for (int c = 0; c < 3; ++c)
            adPoint[c] = r.adNear[c];
    };
    // Compared by curve element, not by shape. With both rows on one curve there is no second
    // curve to meet, so the search is skipped and the two ends are averaged.
    if (a.pzCurve == b.pzCurve) {
        NW_CURVE* pz = nullptr;
        int iType = 0;
        if (const int iRc = ax_GetCurveGeometryPtr(a.pzCurve, &pz))
            return iRc;
        if (const int iRc = ac_GetNbcType(pz, &iType))
            return iRc;
        midpoint();
        return 0;
    }
    int bFound = 0;
    // A separate point is needed because ap_itcvcv zeroes its output even when it finds nothing;
    // adPoint is written only once a rule has decided.
    double adMeet[3];
    if (ap_itcvcv(a.pzCurve, a.iConnection, b.pzCurve, b.iConnection, &bFound, adMeet) != 0)
        return st_Push(acName, 4, "/pt_pnted2/  err in ap_itcvcv()");
    if (bFound) {
        for (int c = 0; c < 3; ++c)
            adPoint[c] = adMeet[c];
        return 0;
    }
    const double d = gm_CalcPointDistance(a.adNear, b.adNear);
    // A midpoint would lie far from both curves here. With ends 0.8 apart and a limit of 0.5 it
    // would be 0.4 from each, so the end with the smaller old gap is taken whole, say 0.1 over
    // 0.7.
    if (d > ax_GetMaxVertexMovement(ax_GetModel())) {
        take(a.dOldGap < b.dOldGap ? a : b);
        return 0;
    }
    int iRankA = 0, iRankB = 0;
    if (const int iRc = st_CurveRank(a.pzCurve, &iRankA))
        return iRc;
    if (const int iRc = st_CurveRank(b.pzCurve, &iRankB))
        return iRc;
    // Equal ranks give no reason to prefer either curve. Otherwise the better form wins outright:
    // a circle (0) against a planar free-form curve (2) yields the circle's nearest point.
    if (iRankA == iRankB)
        midpoint();
    else
        take(iRankA < iRankB ? a : b);
    return 0;
}
