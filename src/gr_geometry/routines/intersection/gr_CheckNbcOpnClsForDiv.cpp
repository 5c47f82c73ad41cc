/*
 * Decides whether a curve is to be divided as a closed one, and flags the collapsed boundaries of
 * a surface's control net. For curves, the general open/closed check comes first and its closed or
 * periodic answer stands. A curve it calls open goes through a series of geometric tests, any of
 * which can settle it as open, and it becomes closed only by passing the last one. The surface
 * routine is independent of this and works on a temporary copy of the control points.
 */
#include "gr_geometry/routines/intersection/gr_CheckNbcOpnClsForDiv.h"

#include "gr_geometry/routines/intersection/GrgGeometryRoutines.h"
#include "gr_geometry/routines/evaluation/gm_GetNbcTerminal2.h"
#include "gr_geometry/routines/evaluation/gr_CheckNbcFlagAll.h"
#include "gr_geometry/routines/intersection/gr_ComposeCode.h"
#include "gr_geometry/routines/intersection/gr_ErrorPush.h"
#include "gr_geometry/routines/evaluation/gr_GetNbcKnots2.h"
#include "gr_geometry/routines/intersection/gr_GetParamRange.h"
#include "gr_geometry/routines/intersection/gr_NurbsAnalysisServices.h"
#include "nurbs/analysis/na_curve_projection.h"
#include "nurbs/analysis/nwGetRangeOfVector.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/nw/nw_length.h"
#include "nurbs/zb/zb_box.h"
#include "nurbs/zb/zb_construct.h"
#include "vecmath/hx_box.h"
#include "vecmath/hx_vec3_internal.h"

#include <cmath>
#include <cstdint>

namespace {

const char* const s_acFile = "gr_geometry/gr_CheckNbcOpnClsForDiv";

using hx::Dist;

// The geometric part; *piFlag gets 0 or 1.
int st_Decide(const GrgGeometryRoutines* pzContext, const double adTol[3], double dX, NW_CURVE* pzCurve,
              const double* adKnot, int32_t nKnot, int* piFlag)
{
    // The flag starts at 0, so each early return of 0 below means "open"; only the last test sets
    // 1.
    const char* const acName = "gr_CheckNbcOpnClsForDiv";
    *piFlag = 0;
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    int iInRange = 0;
    double adAxis[3] = {0.0, 0.0, 0.0};
    const int iCone = nwGetRangeOfVector(&zTol, M_PI / 2, 1, pzCurve, &iInRange, nullptr, adAxis);
    // A -1 is taken as no answer: it is cleared and the box and projection tests decide instead.
    // Other nonzero codes end the call.
    if (iCone == -1) {
        gr_ErrorClear(acName, iCone, "nwGetRangeOfVector", s_acFile, __LINE__);
    } else if (iCone != 0) {
        gr_ErrorPush(acName, iCone, "nwGetRangeOfVector", s_acFile, __LINE__);
        return 3;
    } else if (iInRange == 1) {
        double a[3], b[3];
        if (const int iRc = gr_gtptvc(adTol, 0, adKnot[1], pzCurve, a, nullptr, nullptr)) {
            gr_ErrorPush(acName, iRc, "gr_gtptvc", s_acFile, __LINE__);
            return 4;
        }
        if (const int iRc = gr_gtptvc(adTol, 0, adKnot[nKnot - 2], pzCurve, b, nullptr, nullptr)) {
            gr_ErrorPush(acName, iRc, "gr_gtptvc", s_acFile, __LINE__);
            return 5;
        }
        // Progress along the axis from the first interior knot to the last. With axis (1,0,0) and
        // points at x = 1 and x = 4, d = 3 and the curve is open. With three knots both points are
        // at adKnot[1], so d = 0 and the later tests decide.
        const double d = (b[0] - a[0]) * adAxis[0] + (b[1] - a[1]) * adAxis[1] + (b[2] - a[2]) * adAxis[2];
        if (d > adTol[0])
            return 0;
    }
    int32_t iSeg0 = 0, iSeg1 = 0;
    double adBox0[6], adBox1[6];
    if (const int iRc = nwGetIs(&zTol, adKnot[0], &iSeg0, pzCurve)) {
        gr_ErrorPush(acName, iRc, "nwGetIs", s_acFile, __LINE__);
        return 11;
    }
    if (const int iRc = nwBoxSegMinMax(&zTol, iSeg0, adKnot[0], adKnot[1], pzCurve, adBox0, adBox0 + 3)) {
        gr_ErrorPush(acName, iRc, "nwBoxSeg", s_acFile, __LINE__);
        return 12;
    }
    // The segment is looked up at the start of the last span, adKnot[nKnot - 2], not at the
    // curve's end parameter.
    if (const int iRc = nwGetIs(&zTol, adKnot[nKnot - 2], &iSeg1, pzCurve)) {
        gr_ErrorPush(acName, iRc, "nwGetIs", s_acFile, __LINE__);
        return 13;
    }
    if (const int iRc =
            nwBoxSegMinMax(&zTol, iSeg1, adKnot[nKnot - 2], adKnot[nKnot - 1], pzCurve, adBox1, adBox1 + 3)) {
        gr_ErrorPush(acName, iRc, "nwBoxSeg", s_acFile, __LINE__);
        return 14;
    }
    // If the boxes of the first and last spans do not meet, the ends cannot be close, and the
    // costlier projections are skipped.
    if (hxBoxInt(adTol[0], adBox0, adBox1) != 1)
        return 0;
    double adStart[3], adEnd[3], t0 = 0.0, t1 = 0.0;
    if (const int iRc = gr_GetNbcTerminals(adTol, pzCurve, 0, adStart, adEnd, nullptr, nullptr)) {
        gr_ErrorPush(acName, iRc, "gr_GetNbcTerminals", s_acFile, __LINE__);
        return 21;
    }
    if (const int iRc = gr_GetCurveParamRange(pzCurve, &t0, &t1)) {
        gr_ErrorPush(acName, iRc, "gr_GetCurveParamRange", s_acFile, __LINE__);
        return 22;
    }
    // With the context's flag set, a curve whose ends are nearer than dX and whose whole length is
    // below dX stays open. A failed length is cleared and reset to -1, so a non-negative dX then
    // gives open as well.
    if (GrgGeometryRoutines::GetFlagToAvoidCreatingSmallElement(pzContext) != 0 && Dist(adStart, adEnd) < dX) {
        double dLen = -1.0;
        if (const int iRc = nwLenNbs(&zTol, t0, t1, pzCurve, &dLen)) {
            gr_ErrorClear(acName, iRc, "nwLenNbs", s_acFile, __LINE__);
            dLen = -1.0;
        }
        if (dX > dLen)
            return 0;
    }
    // A walk that finds no foot leaves the curve open.
    double adFoot[3], t = 0.0, dDist = 0.0;
    int iEnd = 0;
    // The start point is projected from t1, the opposite end, because a search from t0 would begin
    // at the point itself.
    if (const int iRc = nwCvPrp1(pzCurve, adStart, t1, adFoot, &t, &dDist, &iEnd); iRc == -1) {
        return 0;
    } else if (iRc != 0) {
        gr_ErrorPush(acName, iRc, "nwCvPrp1", s_acFile, __LINE__);
        return 23;
    }
    // The second condition says that t lies in the last third: with t0 = 0 and t1 = 3 it reduces
    // to t > 2. The negated form also sends a NaN to open.
    if (!(dDist < dX && t - t0 > 2.0 * (t1 - t)))
        return 0;
    if (const int iRc = nwCvPrp1(pzCurve, adEnd, t0, adFoot, &t, &dDist, &iEnd); iRc == -1) {
        return 0;
    } else if (iRc != 0) {
        gr_ErrorPush(acName, iRc, "nwCvPrp1", s_acFile, __LINE__);
        return 24;
    }
    // This mirrors the test above for the end point: with the same range, t must be below 1. Both
    // projections have to agree before the curve counts as closed.
    if (dDist < dX && t1 - t > 2.0 * (t - t0))
        *piFlag = 1;
    return 0;
}

} // namespace

int gr_CheckNbcOpnClsForDiv(const GrgGeometryRoutines* pzContext, const double adTol[3], double dX,
                            NW_CURVE* pzCurve, int* piFlag)
{
    const char* const acName = "gr_CheckNbcOpnClsForDiv";
    if (adTol == nullptr || pzCurve == nullptr) {
        gr_ErrorPush(acName, 1, "NULL pointer", s_acFile, __LINE__);
        return 1;
    }
    int iFlag = -1;
    if (const int iRc = gr_CheckNbcOpnCls(adTol, dX, pzCurve, &iFlag)) {
        gr_ErrorPush(acName, iRc, "gr_CheckNbcOpnCls", s_acFile, __LINE__);
        return 1;
    }
    // Closed and periodic answers are final; the geometric tests can turn open into closed but
    // never the reverse.
    if (iFlag == 1 || iFlag == 2) {
        if (piFlag != nullptr)
            *piFlag = iFlag;
        return 0;
    }
    int32_t nKnot = 0;
    // The knot array is owned here: st_Decide just reads it, and it is released on the failed path
    // as well as after the decision.
    double* adKnot = nullptr;
    if (const int iRc = gr_GetNbcKnots(adTol[1], pzCurve, &nKnot, &adKnot)) {
        ts_free(reinterpret_cast<void**>(&adKnot));
        gr_ErrorPush(acName, iRc, "gr_GetNbcKnots", s_acFile, __LINE__);
        return 2;
    }
    int iDecided = 0;
    int iRc = 0;
    // Two knots or fewer leave no interior knot and no separate first and last span to compare, so
    // the curve stays open.
    if (nKnot > 2)
        iRc = st_Decide(pzContext, adTol, dX, pzCurve, adKnot, nKnot, &iDecided);
    ts_free(reinterpret_cast<void**>(&adKnot));
    if (iRc == 0 && piFlag != nullptr)
        *piFlag = iDecided;
    return iRc;
}

// Loads all nu * nv control points, then tests the four boundary lines with one shared routine.
// The flags are written after the last possible failure, so an error return leaves them unchanged.
int gr_mkCkDgNf(const double adTol[3], const NF_SURFACE* pzSurface, int* piU0, int* piU1, int* piV0, int* piV1)
{
    if (adTol == nullptr || pzSurface == nullptr || piU0 == nullptr || piU1 == nullptr || piV0 == nullptr ||
        piV1 == nullptr)
        return 1;
    int32_t nu = 0, nv = 0;
    if (const int iRc = nfGetInt(pzSurface, nullptr, nullptr, &nu, &nv, nullptr, nullptr))
        return gr_ComposeCode(iRc, 100, 2);
    // An empty direction is refused because the code below reads index 0 and index n - 1 of both
    // directions.
    if (nu < 1 || nv < 1)
        return gr_ComposeCode(1, 100, 2);
    double* adCpnt = nullptr;
    // The counts are widened before multiplying so that the product is not formed in 32 bits.
    if (ts_calloc(static_cast<size_t>(nu) * static_cast<size_t>(nv) * 4, sizeof(double),
                  reinterpret_cast<void**>(&adCpnt)) != 0)
        return 1;
    if (const int iRc = nfGetDbl(pzSurface, adCpnt, nullptr, nullptr)) {
        ts_free(reinterpret_cast<void**>(&adCpnt));
        return gr_ComposeCode(iRc, 100, 3);
    }
    const double dFit = adTol[2];
    // Cartesian point (i, j); a vanishing weight keeps the homogeneous value.
    const auto Point = [&](int64_t i, int64_t j, double p[3]) {
        // The v-index runs fastest, four doubles to a point with the weight last: with nv = 5,
        // point (2, 3) starts at 4 * (2 * 5 + 3) = 52.
        const double* q = adCpnt + 4 * (i * nv + j);
        const double w = q[3] != 0.0 ? q[3] : 1.0;
        for (int k = 0; k < 3; ++k)
            p[k] = q[k] / w;
    };
    // Line of n points; pfAt(k) gives point k.
    const auto Collapsed = [&](int n, auto pfAt) {
        // The far end is compared first, which rejects most ordinary boundaries after one
        // distance. Distances are taken from point 0, so two other points may be up to twice dFit
        // apart. A line of one point compares with itself and counts as collapsed for a positive
        // dFit.
        double a[3], b[3];
        pfAt(0, a);
        pfAt(n - 1, b);
        if (!(Dist(a, b) < dFit))
            return 0;
        for (int k = 1; k + 1 < n; ++k) {
            pfAt(k, b);
            if (Dist(a, b) > dFit)
                return 0;
        }
        return 1;
    };
    *piU0 = Collapsed(nv, [&](int k, double p[3]) { Point(0, k, p); });
    *piU1 = Collapsed(nv, [&](int k, double p[3]) { Point(nu - 1, k, p); });
    *piV0 = Collapsed(nu, [&](int k, double p[3]) { Point(k, 0, p); });
    *piV1 = Collapsed(nu, [&](int k, double p[3]) { Point(k, nv - 1, p); });
    ts_free(reinterpret_cast<void**>(&adCpnt));
    return 0;
}
