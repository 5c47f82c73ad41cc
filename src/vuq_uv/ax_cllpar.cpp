/*
 * Adds up twice the signed UV area of a loop and, where rough curves make that figure doubtful,
 * has precise curves computed and measures again. The area is summed curve by curve: Simpson
 * integration is tried first, and a polyline version takes over when it refuses a curve. Straight
 * pieces bridge the gaps between curves and close the loop. A second path samples the same curves
 * into one polyline, which serves the self-crossing test and not the area. The first measurement
 * has to come before that test, because it also reports whether a curve is rough.
 */
#include "vuq_uv/ax_cllpar.h"

#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/check/surface_shape/gm_Check2DPolySelfIntersect.h"
#include "vuq_uv/ax_SetPreciseUVCurveToLoop.h"
#include "vuq_uv/st_UvFaceGeometry.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/nw/nw_eval.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const char* const NAME = "ax_cllpar";
const double DERIVATIVE_JUMP = 10000.0;

struct Xy {
    double x = 0.0, y = 0.0;
};

double st_Cross(const Xy& a, const Xy& b)
{
    return a.x * b.y - a.y * b.x;
}

// A curve of order k with n control points is defined between knots k - 1 and n. With order 3, 3
// control points and knots 0 0 0 1 1 1, these are knot[2] = 0 and knot[3] = 1.
double st_First(const NW_CURVE* pz) { return pz->knot[pz->mord - 1]; }
double st_Last(const NW_CURVE* pz) { return pz->knot[pz->ncpnt]; }

// With d null no derivative is asked for. On failure neither *p nor *d is written.
bool st_Point(const NW_CURVE* pz, double t, Xy* p, Xy* d)
{
    const ZB_TOL zTol{1e-9, 1e-18, 1e-9};
    double ad[3] = {0, 0, 0}, adD[3] = {0, 0, 0}, adD2[3];
    if (ap_GtPtVc(&zTol, d != nullptr ? 1 : 0, t, pz, ad, adD, adD2) != 0)
        return false;
    *p = {ad[0], ad[1]};
    if (d != nullptr)
        *d = {adD[0], adD[1]};
    return true;
}

// The Cartesian control points of a curve.
bool st_Control(const NW_CURVE* pz, std::vector<Xy>* pv)
{
    pv->clear();
    for (int32_t i = 0; i < pz->ncpnt; ++i) {
        double ad[4] = {0.0, 0.0, 0.0, 1.0};
        if (nwGetXYZW(pz, i, ad) != 0)
            return false;
        // Rational coordinates are divided by their weight to give positions. A zero weight has no
        // position, and the negated test also refuses a weight that is not a number.
        const double w = pz->ratflg != 0 ? ad[3] : 1.0;
        if (!(std::fabs(w) > 0.0))
            return false;
        pv->push_back({ad[0] / w, ad[1] / w});
    }
    return true;
}

// Each cross product is the exact integral of x dy - y dx along one chord. The chain stays open,
// so closing it is up to the caller: (0,0), (1,0), (1,1) gives 0 + 1 = 1, twice the triangle's
// area of 0.5, as the closing chord to the origin adds 0.
double st_PolygonIntegral(const std::vector<Xy>& v)
{
    double d = 0.0;
    for (size_t i = 1; i < v.size(); ++i)
        d += st_Cross(v[i - 1], v[i]);
    return d;
}

// 0 done; -1 a kink (interior knot of multiplicity above order - 2); -2
// derivative lengths that jump (a nearly degenerate parametrisation); 1
// evaluation failed.
int st_CalcUvcAreaBySimpson(int iDensity, const NW_CURVE* pz, Xy* pS, Xy* pE, double* pdI)
{
    const int k = pz->mord;
    double adTol[3] = {1e-9, 1e-18, 1e-9};
    ax_GetModelCalcTolerances(ax_GetModel(), adTol);
    const double t0 = st_First(pz), t1 = st_Last(pz);
    // Walks the interior knots group by group. Order 3 allows multiplicity 1, so a double knot
    // answers -1. For order 2 the limit is 0, so one interior knot is enough to leave the curve to
    // the polyline version, which takes its control points just as the branch below does.
    for (int i = k; i < pz->ncpnt;) {
        int m = 1;
        while (i + m < pz->ncpnt && pz->knot[i + m] == pz->knot[i])
            ++m;
        if (m > k - 2)
            return -1;
        i += m;
    }
    if (!st_Point(pz, t0, pS, nullptr) || !st_Point(pz, t1, pE, nullptr))
        return 1;
    if (k == 2) {
        std::vector<Xy> v;
        if (!st_Control(pz, &v))
            return 1;
        *pdI = st_PolygonIntegral(v);
        return 0;
    }
    // The factor 2 keeps the step count even, which Simpson's rule needs. Density 4 and order 3
    // give 24 steps per span, or 96 for a rational curve.
    const int m = iDensity * k * 2 * (pz->ratflg != 0 ? 4 : 1);
    double dSum = 0.0;
    for (int i = k - 1; i < pz->ncpnt; ++i) {
        const double a = pz->knot[i], b = pz->knot[i + 1];
        if (!(b > a))
            continue;
        const double h = (b - a) / m;
        double dPrevLen = -1.0;
        for (int j = 0; j <= m; ++j) {
            Xy p, d;
            if (!st_Point(pz, j == m ? b : a + h * j, &p, &d))
                return 1;
            const double dLen = std::hypot(d.x, d.y);
            // Neighbouring lengths are compared only within a span, as dPrevLen starts at -1 in
            // each. A shorter length at or below adTol[1] does not count as a jump, so a
            // derivative that vanishes at a point is let through.
            if (dPrevLen >= 0.0) {
                const double lo = std::min(dLen, dPrevLen), hi = std::max(dLen, dPrevLen);
                if (hi > DERIVATIVE_JUMP * lo && lo > adTol[1])
                    return -2;
            }
            dPrevLen = dLen;
            // Simpson weights 1, 4, 2, ..., 4, 1, each times h / 3.
            const double w = (j == 0 || j == m) ? 1.0 : (j % 2 == 1 ? 4.0 : 2.0);
            dSum += w * (p.x * d.y - p.y * d.x) * h / 3.0;
        }
    }
    *pdI = dSum;
    return 0;
}

// Sets the end points itself, because the Simpson version can answer -1 before it has set them.
int st_CalcUvcAreaByPolyline(int iDensity, const NW_CURVE* pz, Xy* pS, Xy* pE, double* pdI)
{
    const double t0 = st_First(pz), t1 = st_Last(pz);
    if (!st_Point(pz, t0, pS, nullptr) || !st_Point(pz, t1, pE, nullptr))
        return 1;
    std::vector<Xy> v;
    if (pz->mord == 2) {
        if (!st_Control(pz, &v))
            return 1;
    } else {
        // Through every knot, where a kinked curve turns; the samples
        // spread evenly over the spans.
        const int n = iDensity * pz->ncpnt * (pz->ratflg != 0 ? 4 : 1);
        int nSpan = 0;
        for (int i = pz->mord - 1; i < pz->ncpnt; ++i)
            nSpan += pz->knot[i + 1] > pz->knot[i] ? 1 : 0;
        // Rounds up, so that at least n steps are spread over the non-empty spans. Density 4 with
        // 5 control points gives n = 20; over 3 spans that makes 7 steps each.
        const int m = std::max(2, (n + std::max(nSpan, 1) - 1) / std::max(nSpan, 1));
        Xy p;
        if (!st_Point(pz, t0, &p, nullptr))
            return 1;
        v.push_back(p);
        for (int i = pz->mord - 1; i < pz->ncpnt; ++i) {
            const double a = pz->knot[i], b = pz->knot[i + 1];
            if (!(b > a))
                continue;
            for (int j = 1; j <= m; ++j) {
                if (!st_Point(pz, j == m ? b : a + (b - a) * j / m, &p, nullptr))
                    return 1;
                v.push_back(p);
            }
        }
    }
    *pdI = st_PolygonIntegral(v);
    return 0;
}

// *piStatus 1 when every UV curve is precise, 2 when some is rough; 0 and
// failure for a UV curve without 2D geometry.
int st_CalcLoopUvArea(int iDensity, AX_ELEMENT* pLoop, double* pdArea, int* piStatus)
{
    *piStatus = 1;
    std::vector<AX_ELEMENT*> vUvc;
    if (!st_uv::ListOf(pLoop, AX_LIST_LOOP_UVC, &vUvc))
        return 1;
    const int n = std::max(iDensity, 2);
    double dArea = 0.0;
    Xy zFirst, zPrevEnd;
    for (size_t i = 0; i < vUvc.size(); ++i) {
        int iStatus = 0, iDir = 0;
        if (ax_GetUvcGeomStatus(vUvc[i], &iStatus) != 0 || iStatus == 0) {
            *piStatus = 0;
            return 1;
        }
        if (iStatus != 1)
            *piStatus = 2;
        NW_CURVE* pz2D = nullptr;
        int iGeom = 0;
        if (ax_GetUvc2DCurveGeometryPtr(vUvc[i], &iGeom, &pz2D) != 0 || pz2D == nullptr || pz2D->ncpnt < pz2D->mord)
            return 1;
        Xy s, e;
        double dI = 0.0;
        if (st_CalcUvcAreaBySimpson(n, pz2D, &s, &e, &dI) != 0 && st_CalcUvcAreaByPolyline(n, pz2D, &s, &e, &dI) != 0)
            return 1;
        if (ax_GetUvcDirectionFlag(vUvc[i], &iDir) != 0)
            return 1;
        // A curve run backwards contributes its integral with the opposite sign and swaps its
        // ends, so that s and e follow the loop's direction for the gap terms below.
        if (iDir == 1) {
            dArea += dI;
        } else if (iDir == -1) {
            dArea -= dI;
            std::swap(s, e);
        } else {
            return 1;
        }
        if (i == 0)
            zFirst = s;
        else
            dArea += st_Cross(zPrevEnd, s);
        zPrevEnd = e;
    }
    // The last gap, from the end of the last curve to the start of the first. A loop without UV
    // curves gets area 0 and status 1.
    if (!vUvc.empty())
        dArea += st_Cross(zPrevEnd, zFirst);
    *pdArea = dArea;
    return 0;
}

// Appends the points in loop direction. It relies on the area step having already refused
// directions other than 1 and -1, since here everything but -1 runs forward.
int st_GetUvcSamplingUV(AX_ELEMENT* pUvc, int iDensity, std::vector<Xy>* pv)
{
    static const char* const acName = "st_GetUvcSamplingUV";
    NW_CURVE* pz2D = nullptr;
    int iGeom = 0, iDir = 0;
    if (ax_GetUvc2DCurveGeometryPtr(pUvc, &iGeom, &pz2D) != 0)
        return ax_Fail(acName, 1, "ax_GetUvc2DCurveGeometryPtr");
    if (pz2D == nullptr || pz2D->ncpnt < pz2D->mord)
        return ax_Fail(acName, 2, "No Uvc geometry is set");
    if (ax_GetUvcDirectionFlag(pUvc, &iDir) != 0)
        return ax_Fail(acName, 3, "ax_GetUvcDirectionFlag");
    std::vector<Xy> v;
    if (pz2D->mord == 2) {
        if (!st_Control(pz2D, &v))
            return ax_Fail(acName, 22, "nwGetXYZW");
    } else {
        // The samples are even over the whole parameter range and not per knot span, unlike those
        // of the area.
        const int n = iDensity * (pz2D->ratflg != 0 ? 4 : 1) * pz2D->ncpnt;
        const double t0 = st_First(pz2D), t1 = st_Last(pz2D);
        for (int j = 0; j <= n; ++j) {
            Xy p;
            if (!st_Point(pz2D, j == n ? t1 : t0 + (t1 - t0) * j / std::max(n, 1), &p, nullptr))
                return ax_Fail(acName, 23, "ap_GtPtVc");
            v.push_back(p);
        }
    }
    if (iDir == -1)
        pv->insert(pv->end(), v.rbegin(), v.rend());
    else
        pv->insert(pv->end(), v.begin(), v.end());
    return 0;
}

// Consecutive curves usually meet in a shared point, which would enter the polyline twice; points
// closer than dUvTol to their predecessor are therefore dropped.
int st_GetLoopSamplingUV(AX_ELEMENT* pLoop, int iDensity, double dUvTol, std::vector<Xy>* pv)
{
    static const char* const acName = "st_GetLoopSamplingUV";
    pv->clear();
    std::vector<AX_ELEMENT*> vUvc;
    if (!st_uv::ListOf(pLoop, AX_LIST_LOOP_UVC, &vUvc))
        return ax_Fail(acName, 11, "ax_GetAllElement");
    for (AX_ELEMENT* pUvc : vUvc)
        if (st_GetUvcSamplingUV(pUvc, iDensity, pv) != 0)
            return ax_Fail(acName, 11, "st_GetUvcSamplingUV");
    // The point that moves into a removed point's place is not compared
    // with its new predecessor.
    for (size_t i = 1; i < pv->size(); ++i)
        if (std::hypot((*pv)[i].x - (*pv)[i - 1].x, (*pv)[i].y - (*pv)[i - 1].y) < dUvTol)
            pv->erase(pv->begin() + static_cast<std::ptrdiff_t>(i));
    return 0;
}

} // namespace

// *pdValue is written by the first measurement, so it already holds the rough area if a later step
// fails. A counter-clockwise unit square gives 2.
int ax_cllpar(int iDensity, AX_ELEMENT* pzLoop, double* pdValue)
{
    if (pzLoop == nullptr || pdValue == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    int iStatus = 0;
    if (st_CalcLoopUvArea(iDensity, pzLoop, pdValue, &iStatus) != 0)
        return ax_Fail(NAME, 1, "st_CalcLoopUvArea");
    if (iStatus == 1)
        return 0;
    _AX_MODEL* pzModel = ax_GetModel();
    double dUvTol0 = 0.0, dUvTol1 = 0.0;
    if (ax_GetModelUVTolerance(pzModel, 0, &dUvTol0) != 0 || ax_GetModelUVTolerance(pzModel, 1, &dUvTol1) != 0)
        return ax_Fail(NAME, 1, "ax_GetModelUVTolerance");
    std::vector<Xy> v;
    if (st_GetLoopSamplingUV(pzLoop, iDensity, dUvTol0, &v) != 0)
        return ax_Fail(NAME, 1, "st_GetLoopSamplingUV");
    // The closed loop as an open polyline back to its first point.
    std::vector<double> vd;
    for (const Xy& p : v) {
        vd.push_back(p.x);
        vd.push_back(p.y);
    }
    // The first point is repeated only when the ends lie apart; otherwise the polyline would
    // finish with a segment of almost no length.
    if (!v.empty() && std::hypot(v.back().x - v.front().x, v.back().y - v.front().y) > dUvTol0) {
        vd.push_back(v.front().x);
        vd.push_back(v.front().y);
    }
    int bCrosses = 0;
    const double adUvTol[3] = {dUvTol0, dUvTol1, dUvTol0};
    if (gm_Check2DPolylineSelfIntersect(adUvTol, static_cast<int>(vd.size() / 2), vd.data(), &bCrosses) != 0)
        return ax_Fail(NAME, 1, "gm_Check2DPolylineSelfIntersect");
    // Without a crossing the rough area stands. In a crossed polyline lobes of opposite sense
    // cancel, down to 0 for an even figure of eight, so the sign would tell nothing about the
    // orientation.
    if (bCrosses == 0)
        return 0;
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetModelCalcTolerances(pzModel, adTol) != 0)
        return ax_Fail(NAME, 1, "ax_GetModelCalcTolerances");
    // This changes the loop's own UV curves, so the call is not read-only for the model.
    if (const int iRc = ax_SetPreciseUVCurveToLoop(adTol, adTol[2], pzLoop))
        return ax_Fail(NAME, iRc, "ax_SetPreciseUVCurveToLoop");
    if (st_CalcLoopUvArea(iDensity, pzLoop, pdValue, &iStatus) != 0)
        return ax_Fail(NAME, 1, "st_CalcLoopUvArea");
    return 0;
}
