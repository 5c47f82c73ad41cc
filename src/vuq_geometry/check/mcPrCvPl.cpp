/*
 * Projects a curve onto a plane as a new interpolated curve, and tests whether a curve already
 * lies in a plane. The projection takes the curve's distinct knots, projects points at them,
 * derives end tangents and interpolates; it then measures the result against projected check
 * points and adds a point to the worst span until the fitting tolerance adTol[2] holds. The plane
 * test walks the same kind of check points but stops at the first one off the plane. Both set the
 * thread tolerances before any geometry call and return a failing call's code combined with the
 * step where it failed.
 */
#include "vuq_geometry/check/mcPrCvPl.h"

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_access/element_access/geometry_topology/ac_GetAnalyticFormData.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp1.h"
#include "vuq_geometry/interface/fitting/gm_CalPlanePoint.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/check/gm_InterpolPntsWithEndTangents.h"
#include "vuq_geometry/interface/utility/gm_InterpolatePointByCubicSpline.h"
#include "vuq_geometry/interface/query/curve/gm_ReSetKnot.h"
#include "vuq_geometry/interface/query/tolerances/gm_ThreadTolerances.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

namespace {

// Steps of the composed result codes.
enum : int {
    // The step forms the low digits of a result: mcPrCvPl returns 100 * code + step and mcCkCvPl
    // 10 * code + step. A plane origin failing with 1 gives 102 from the first and 12 from the
    // second.
    ST_TOLERANCES = 1,
    ST_ORIGIN = 2,
    ST_NORMAL = 3,
    ST_BREAKS = 4,
    ST_ROW = 5,
    ST_TANGENTS = 6,
    ST_INTERPOLATE = 7,
    ST_DEVIATION = 8,
};
// The rounds are a common budget, not a quota for each span: 3 spans allow 48 rounds, and a single
// difficult span may use them all.
constexpr int kRoundsPerSpan = 16;

struct Plane {
    double o[3], n[3];
};

double st_Dist(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

using grh::CurveHolder;

// *piStep is written only on failure and tells the caller which of the two reads the returned code
// belongs to.
int st_ReadPlane(const NF_PLANE* pzPlane, Plane* pz, int* piStep)
{
    int iRc = ac_GetPlaneOrigin(pzPlane, pz->o);
    if (iRc != 0) {
        *piStep = ST_ORIGIN;
        return iRc;
    }
    iRc = ac_GetPlaneVecN(pzPlane, pz->n);
    if (iRc != 0)
        *piStep = ST_NORMAL;
    return iRc;
}

// The distinct knots of the parameter range, the last one the end parameter.
int st_BreakPoints(const NW_CURVE* pz, std::vector<double>* pv)
{
    // These conditions keep the reads of knot[mord - 1] to knot[ncpnt] below in order.
    if (pz->knot == nullptr || pz->mord < 1 || pz->ncpnt < pz->mord)
        return ax_Fail("st_BreakPoints", 1, "ac_GetNbcKnot");
    // Takes ncpnt - mord + 2 knots: order 4 with 5 control points copies knot[3], knot[4] and
    // knot[5], the start, one inner knot and the end.
    pv->assign(pz->knot + pz->mord - 1, pz->knot + pz->ncpnt + 1);
    int n = static_cast<int>(pv->size());
    const int iRc = gm_ReSetKnot(&n, pv->data());
    if (iRc != 0)
        return ax_Fail("st_BreakPoints", iRc, "gm_ReSetKnot");
    pv->resize(static_cast<size_t>(n));
    // Whatever value the merging kept last, the final span must close at the exact end parameter.
    pv->back() = pz->knot[pz->ncpnt];
    return n < 2 ? ax_Fail("st_BreakPoints", 7, "gm_ReSetKnot") : 0;
}

// The inner check parameters of span i: 2k - 1 at steps of a 2k-th.
template <class F>
int st_ForSpanSamples(const std::vector<double>& vBreak, size_t i, int k, F f)
{
    const double a = vBreak[i], h = vBreak[i + 1] - vBreak[i], dEnd = vBreak.back();
    // With k = 4 the steps are h / 8 and j runs from 1 to 7, so the break points themselves are
    // not visited. The minimum stops rounding from carrying a parameter past the curve's end. A
    // non-zero value from f ends the walk and is returned unchanged, which lets a caller stop
    // early.
    for (int j = 1; j < 2 * k; ++j)
        if (const int iRc = f(std::min(a + j * h / (2 * k), dEnd)))
            return iRc;
    return 0;
}

int st_PlanePoint(const ZB_TOL& zTol, const NW_CURVE* pz, const Plane& zPlane, double t, double adOut[3])
{
    double adP[3];
    const int iRc = nwGtPtVc(&zTol, 0, t, pz, adP, nullptr, nullptr);
    if (iRc != 0)
        return iRc;
    gm_CalPlanePoint(adP, zPlane.o, zPlane.n, adOut, nullptr);
    return 0;
}

// The projected points at the first break point and at c_i equal steps of
// every span i.
int st_PointRow(const ZB_TOL& zTol, const NW_CURVE* pz, const Plane& zPlane, const std::vector<double>& vBreak,
                const std::vector<int>& vCount, std::vector<double>* pvRow)
{
    // The row is rebuilt from scratch, because a higher count shifts all inner points of its span:
    // going from 2 to 3 steps replaces h / 2 by h / 3 and 2h / 3.
    pvRow->clear();
    double adQ[3];
    if (const int iRc = st_PlanePoint(zTol, pz, zPlane, vBreak.front(), adQ))
        return iRc;
    pvRow->insert(pvRow->end(), adQ, adQ + 3);
    // Each span adds its end but not its start, so a break point enters once. Counts {1, 2, 1}
    // give 1 + 4 = 5 points.
    for (size_t i = 0; i + 1 < vBreak.size(); ++i) {
        const double a = vBreak[i], h = vBreak[i + 1] - a;
        for (int j = 1; j <= vCount[i]; ++j) {
            // The last step uses the stored break point instead of a + h, which could differ by
            // rounding.
            const double t = j == vCount[i] ? vBreak[i + 1] : a + j * h / vCount[i];
            if (const int iRc = st_PlanePoint(zTol, pz, zPlane, t, adQ))
                return iRc;
            pvRow->insert(pvRow->end(), adQ, adQ + 3);
        }
    }
    return 0;
}

// End tangents of the projection, scaled by the first and the last chord
// of the row; an end whose derivative has no projection takes the Bessel
// tangent of the row.
int GetTangentVec(const double adTol[3], const NW_CURVE* pz, const Plane& zPlane, const std::vector<double>& vRow,
                  double adStart[3], double adEnd[3])
{
    const char* const acName = "GetTangentVec";
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    double t0 = 0.0, t1 = 0.0;
    if (gm_GetCurveParamRange(pz, &t0, &t1) != 0)
        return ax_Fail(acName, 1, "gm_GetCurveParamRange");
    // Every span contributes at least one point, so n is at least 2 and the chords at both ends
    // exist.
    const size_t n = vRow.size() / 3;
    const double* adFirst = vRow.data();
    const double* adLast = vRow.data() + 3 * (n - 1);
    bool abDegenerate[2] = {false, false};
    double* aad[2] = {adStart, adEnd};
    for (int e = 0; e < 2; ++e) {
        double adP[3], adD[3];
        if (nwGtPtVc(&zTol, 1, e == 0 ? t0 : t1, pz, adP, adD, nullptr) != 0)
            return ax_Fail(acName, 2, "nwCvVect");
        const double dLen = std::sqrt(adD[0] * adD[0] + adD[1] * adD[1] + adD[2] * adD[2]);
        // A derivative this short has no usable direction; the end is marked and gets its tangent
        // from the row further down.
        if (dLen < adTol[1]) {
            abDegenerate[e] = true;
            continue;
        }
        // The unit step goes into the curve at both ends, forwards at the start and backwards at
        // the end. The differences below are then taken in opposite order, so both tangents point
        // along increasing parameter.
        const double s = e == 0 ? 1.0 : -1.0;
        double adX[3], adV[3];
        for (int c = 0; c < 3; ++c)
            adX[c] = adP[c] + s * adD[c] / dLen;
        gm_CalPlanePoint(adX, zPlane.o, zPlane.n, adX, nullptr);
        // Subtracting the projected end point leaves the projected unit tangent. On the plane z =
        // 0 a tangent (0.6, 0, 0.8) becomes (0.6, 0, 0) with dV = 0.6, and is then stretched to
        // the chord length.
        for (int c = 0; c < 3; ++c)
            adV[c] = e == 0 ? adX[c] - adFirst[c] : adLast[c] - adX[c];
        const double dV = std::sqrt(adV[0] * adV[0] + adV[1] * adV[1] + adV[2] * adV[2]);
        // The curve meets the plane at a right angle here, so its tangent shrinks to a point.
        if (dV < adTol[1]) {
            abDegenerate[e] = true;
            continue;
        }
        const double dChord = e == 0 ? st_Dist(vRow.data(), vRow.data() + 3) : st_Dist(adLast - 3, adLast);
        for (int c = 0; c < 3; ++c)
            aad[e][c] = adV[c] / dV * dChord;
    }
    if (!abDegenerate[0] && !abDegenerate[1])
        return 0;
    // Chord length parameters scaled to 0..1: chords of 1 and 3 give 0, 0.25 and 1.
    std::vector<double> vT(n, 0.0);
    for (size_t i = 1; i < n; ++i)
        vT[i] = vT[i - 1] + st_Dist(&vRow[3 * i - 3], &vRow[3 * i]);
    // All projected points coincide, as for a straight line along the normal; dividing by the
    // total would fail.
    if (vT.back() < adTol[1])
        return ax_Fail(acName, 31, "no length curve");
    const double dTotal = vT.back();
    for (double& t : vT)
        t /= dTotal;
    double adBesselStart[3], adBesselEnd[3];
    if (gm_CalcBesselTangentsFromPassingPoints(static_cast<int>(n), vRow.data(), vT.data(), adBesselStart,
                                               adBesselEnd) != 0)
        return ax_Fail(acName, 32, "gm_CalcBesselTangentsFromPassingPoints");
    // Both Bessel tangents are computed together, but an end with a good projected tangent keeps
    // it.
    if (abDegenerate[0])
        std::copy(adBesselStart, adBesselStart + 3, adStart);
    if (abDegenerate[1])
        std::copy(adBesselEnd, adBesselEnd + 3, adEnd);
    return 0;
}

// The largest distance of the projected check points of the curve from the
// new curve, and the first span where it occurs (-1 for none).
int st_Deviation(const double adTol[3], const NW_CURVE* pz, const Plane& zPlane, const std::vector<double>& vBreak,
                 const NW_CURVE* pzNew, double* pdMax, int* piWorst)
{
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    double s0 = 0.0, s1 = 0.0;
    if (gm_GetCurveParamRange(pzNew, &s0, &s1) != 0)
        return 1;
    // s carries each foot parameter over as the start of the next search, which relies on the
    // check points being visited in order along the curve.
    double s = s0;
    *pdMax = -1.0;
    *piWorst = -1;
    for (size_t i = 0; i + 1 < vBreak.size(); ++i) {
        // The check points depend on the original spans and order, not on the refined row, so
        // every round is measured at the same places. Order 4 with 3 spans gives 21 of them.
        const int iRc = st_ForSpanSamples(vBreak, i, pz->mord, [&](double t) -> int {
            double adQ[3], d = 0.0;
            if (st_PlanePoint(zTol, pz, zPlane, t, adQ) != 0)
                return 2;
            if (ax_cvprp1(adTol, adTol[2], pzNew, adQ, s, &s, nullptr, &d) != 0)
                return 3;
            // The strict comparison keeps the first span on a tie, and the start value of -1 lets
            // even a distance of 0 name a span.
            if (d > *pdMax) {
                *pdMax = d;
                *piWorst = static_cast<int>(i);
            }
            return 0;
        });
        if (iRc != 0)
            return iRc;
    }
    return 0;
}

} // namespace

int mcPrCvPl(const double adTol[3], const NW_CURVE* pzCurve, const NF_PLANE* pzPlane, NW_CURVE** ppzCurve)
{
    const char* const acName = "mcPrCvPl";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (adTol == nullptr || pzCurve == nullptr || ppzCurve == nullptr)
            return ax_Fail(acName, 100 + ST_TOLERANCES, "NULL pointer");
        gmThreadTolerances zSaved;
        if (!zSaved.Set(adTol))
            return ax_Fail(acName, 100 + ST_TOLERANCES, "nfSetTol");
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        Plane zPlane;
        int iStep = 0;
        if (const int iRc = st_ReadPlane(pzPlane, &zPlane, &iStep))
            return ax_Fail(acName, 100 * iRc + iStep, iStep == ST_ORIGIN ? "ac_GetPlaneOrigin" : "ac_GetPlaneVecN");
        std::vector<double> vBreak, vRow;
        std::vector<int> vCount;
        try {
            if (const int iRc = st_BreakPoints(pzCurve, &vBreak))
                return ax_Fail(acName, 100 * iRc + ST_BREAKS, "gm_ReSetKnot");
            // One step per span, so the first row holds just the projected break points.
            vCount.assign(vBreak.size() - 1, 1);
            vRow.reserve(3 * static_cast<size_t>(pzCurve->ncpnt) * 3);
        } catch (const std::bad_alloc&) {
            return ax_Fail(acName, MC_PRCVPL_RC_NO_MEMORY, "ax_calloc");
        }
        if (const int iRc = st_PointRow(zTol, pzCurve, zPlane, vBreak, vCount, &vRow))
            return ax_Fail(acName, 100 * iRc + ST_ROW, "nwGtPtVc");
        double adStart[3], adEnd[3];
        if (const int iRc = GetTangentVec(adTol, pzCurve, zPlane, vRow, adStart, adEnd))
            return ax_Fail(acName, 100 * iRc + ST_TANGENTS, "GetTangentVec");
        const int nSpan = static_cast<int>(vCount.size());
        // Refining raises a span's count but never splits the span, so nSpan and the round limit
        // stay fixed.
        for (int iRound = 0; iRound < kRoundsPerSpan * nSpan; ++iRound) {
            CurveHolder zNew;
            const int n = static_cast<int>(vRow.size() / 3);
            if (const int iRc = gm_InterpolPntsWithEndTangents(adTol, n, vRow.data(), adStart, adEnd, &zNew.p))
                return ax_Fail(acName, 100 * iRc + ST_INTERPOLATE, "gm_InterpolPntsWithEndTangents");
            double dMax = 0.0;
            int iWorst = -1;
            if (const int iRc = st_Deviation(adTol, pzCurve, zPlane, vBreak, zNew.p, &dMax, &iWorst))
                return ax_Fail(acName, 100 * iRc + ST_DEVIATION, "ax_cvprp1");
            if (dMax <= adTol[2]) {
                *ppzCurve = zNew.p;
                // The curve now belongs to the caller; clearing the pointer keeps the holder from
                // releasing it.
                zNew.p = nullptr;
                return 0;
            }
            if (iWorst < 0)
                return ax_Fail(acName, MC_PRCVPL_RC_NO_WORST_SPAN, "no worst span");
            ++vCount[static_cast<size_t>(iWorst)];
            try {
                if (const int iRc = st_PointRow(zTol, pzCurve, zPlane, vBreak, vCount, &vRow))
                    return ax_Fail(acName, 100 * iRc + ST_ROW, "nwGtPtVc");
            } catch (const std::bad_alloc&) {
                return ax_Fail(acName, MC_PRCVPL_RC_NO_MEMORY, "ax_realloc");
            }
            // The end tangents are scaled by the first and last chord, and those change only when
            // the first or last span gains a point.
            if (iWorst == 0 || iWorst == nSpan - 1)
                if (const int iRc = GetTangentVec(adTol, pzCurve, zPlane, vRow, adStart, adEnd))
                    return ax_Fail(acName, 100 * iRc + ST_TANGENTS, "GetTangentVec");
        }
        return ax_Fail(acName, MC_PRCVPL_RC_LIMIT, "refinement limit");
    });
}

// *piSpan is written only when the curve leaves the plane, as the zero-based index of a span
// between distinct knots. With break points 0, 0.5 and 1, a first miss at 0.625 gives 1.
int mcCkCvPl(const double adTol[3], const NW_CURVE* pzCurve, const NF_PLANE* pzPlane, int* pbInPlane, int* piSpan)
{
    const char* const acName = "mcCkCvPl";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (adTol == nullptr || pzCurve == nullptr || pbInPlane == nullptr || piSpan == nullptr)
            return ax_Fail(acName, 10 + ST_TOLERANCES, "NULL pointer");
        gmThreadTolerances zSaved;
        if (!zSaved.Set(adTol))
            return ax_Fail(acName, 10 + ST_TOLERANCES, "nfSetTol");
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        Plane zPlane;
        int iStep = 0;
        if (const int iRc = st_ReadPlane(pzPlane, &zPlane, &iStep))
            return ax_Fail(acName, 10 * iRc + iStep, iStep == ST_ORIGIN ? "ac_GetPlaneOrigin" : "ac_GetPlaneVecN");
        std::vector<double> vBreak;
        if (const int iRc = st_BreakPoints(pzCurve, &vBreak))
            return ax_Fail(acName, 10 * iRc + ST_BREAKS, "gm_ReSetKnot");
        for (size_t i = 0; i + 1 < vBreak.size(); ++i) {
            bool bOff = false;
            const int iRc = st_ForSpanSamples(vBreak, i, pzCurve->mord, [&](double t) -> int {
                double adP[3], d = 0.0, adFoot[3];
                if (nwGtPtVc(&zTol, 0, t, pzCurve, adP, nullptr, nullptr) != 0)
                    return 1;
                gm_CalPlanePoint(adP, zPlane.o, zPlane.n, adFoot, &d);
                // A distance of exactly adTol[2] still counts as in the plane.
                bOff = d > adTol[2];
                // -1 only ends the walk and is no failure; evaluation errors are positive, which
                // is why the caller tests iRc > 0 before it looks at bOff.
                return bOff ? -1 : 0;
            });
            if (iRc > 0)
                return ax_Fail(acName, 10 * iRc + ST_ROW, "nwGtPtVc");
            if (bOff) {
                *pbInPlane = 0;
                *piSpan = static_cast<int>(i);
                return 0;
            }
        }
        *pbInPlane = 1;
        return 0;
    });
}
