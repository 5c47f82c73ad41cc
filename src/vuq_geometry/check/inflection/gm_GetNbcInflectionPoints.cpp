/*
 * Finds the parameters where a curve's bending changes side, by sampling curvature and comparing
 * neighbouring normals. st_Main first leaves straight curves with a count of 0, then samples the
 * whole curve or one knot segment. A sample without curvature beside a curved one is a find, and a
 * pair with opposite normals is narrowed by bisection. Finds lying between two straight pieces are
 * dropped, and the rest goes to the caller in a new array. The public functions differ only in the
 * range they ask for and turn exceptions into code 99.
 */
#include "vuq_geometry/check/inflection/gm_GetNbcInflectionPoints.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/interface/fitting/gm_GetNbcKnots.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve/gm_CalcNbcCurvature.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnCurve.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/zb/zb_construct.h"
#include "vecmath/hx_vec3_internal.h"
#include "vecmath/hx_vector.h"

#include <array>
#include <cmath>
#include <exception>
#include <vector>

namespace {

const char* const NAME = "gm_GetCurveInflectionPoints";

// One evaluated parameter. The normal n may be used only when neither flag is set.
struct Sample {
    double t = 0.0;
    double p[3] = {0, 0, 0};
    double n[3] = {0, 0, 0};
    bool bFailed = false, bZero = false;
};

void st_GetCurvature(const double adTol[3], const NW_CURVE* pz, double t, Sample* ps)
{
    ps->t = t;
    double k = 0.0;
    if (gm_CalcNbcCurvature(adTol, pz, t, ps->p, nullptr, ps->n, &k) != 0) {
        ps->bFailed = true;
        ax_Warn(NAME, 0, "gm_CalcNbcCurvature");
        return;
    }
    // Curvature below the underflow tolerance counts as none, and the normal is then not used to
    // tell a side.
    ps->bZero = k < adTol[1];
}

// Whether every point lies within dTol of the line through a along d.
bool st_NearLine(double dUnderflow, double dTol, const double p[3], const double a[3], const double d[3])
{
    double foot[3], dist = 0.0;
    // A failed projection counts as not near, so the curve is treated as bent.
    if (hxVecPtL(dUnderflow, p, a, d, foot, &dist) != 0)
        return false;
    return !(dist > dTol);
}

// Straight: order 2 with two control points, or every control point within
// fitting of the line from the first toward their mean.
int st_LinChk(const double adTol[3], const NW_CURVE* pz, bool* pbStraight)
{
    int32_t k = 0, n = 0, m = 0;
    if (nwGetInt(pz, &k, &n, &m) != 0 || n < 1)
        return 1;
    *pbStraight = k == 2 && n == 2;
    if (*pbStraight)
        return 0;
    std::vector<std::array<double, 3>> v(static_cast<size_t>(n));
    double mean[3] = {0, 0, 0};
    for (int32_t i = 0; i < n; ++i) {
        if (ac_GetNbcCptOrd(adTol[1], pz, i, v[i].data()) != 0)
            return 2;
        for (int c = 0; c < 3; ++c)
            mean[c] += v[i][c] / n;
    }
    // The direction is taken to the mean and not to the last point, so a curve that ends where it
    // starts can still have one. For points at x = 0, 1, 2, 3 the mean is 1.5 and d is (1.5, 0,
    // 0).
    double d[3] = {mean[0] - v[0][0], mean[1] - v[0][1], mean[2] - v[0][2]};
    if (std::sqrt(hx::Dot(d, d)) < adTol[1])
        return 0;  // a closed loop around its start bends
    for (const auto& p : v)
        if (!st_NearLine(adTol[1], adTol[2], p.data(), v[0].data(), d))
            return 0;
    *pbStraight = true;
    return 0;
}

// Bisection between samples whose normals point to opposite sides.
bool st_SearchInfPnt(const double adTol[3], const NW_CURVE* pz, Sample a, Sample b, double* pdT)
{
    // The normals of a and b point to opposite sides on entry, and each step keeps that true while
    // halving the interval. It ends with a find once the two points coincide within adTol[0].
    for (;;) {
        if (hx::Dist(a.p, b.p) < adTol[0]) {
            *pdT = b.t;
            return true;
        }
        const double w = b.t - a.t;
        // The parameters have met while the points are still apart, so no position is reported.
        if (w < adTol[1])
            return false;
        Sample m;
        st_GetCurvature(adTol, pz, 0.5 * (a.t + b.t), &m);
        if (m.bFailed)
            return false;
        if (m.bZero) {
            *pdT = m.t;
            return true;
        }
        // bA means the side changes between a and m, bB that it changes between m and b; the half
        // with the change is kept. When neither holds the search gives up: in space a normal can
        // turn from (1, 0, 0) over (0, 1, 0) to (-1, 0, 0) without the bending passing through
        // zero.
        const bool bA = hx::Dot(m.n, a.n) < 0.0, bB = hx::Dot(m.n, b.n) < 0.0;
        if (bA && bB) {
            ax_Warn(NAME, 0, "Caution: two or more inflection points are very near.");
            *pdT = m.t;
            return true;
        }
        if (bA)
            b = m;
        else if (bB)
            a = m;
        else
            return false;
        if (w == adTol[1]) {
            *pdT = b.t;
            return true;
        }
    }
}

// Whether the piece [p0, p1] is straight, judged on the samples inside it.
int st_LinChkWithRange2(const double adTol[3], NW_CURVE* pz, const std::vector<Sample>& vs, double p0, double p1,
                        bool* pbStraight)
{
    double c0[3], c1[3];
    if (ax_gtptvc(adTol, 0, p0, pz, c0, nullptr, nullptr) != 0 || ax_gtptvc(adTol, 0, p1, pz, c1, nullptr, nullptr) != 0)
        return 1;
    std::vector<const Sample*> v;
    for (const Sample& s : vs)
        if (s.t > p0 && !(s.t > p1))
            v.push_back(&s);
    *pbStraight = true;
    const double d[3] = {c1[0] - c0[0], c1[1] - c0[1], c1[2] - c0[2]};
    // When the ends of the piece coincide there is no line to measure from. It then counts as
    // straight only if the samples tested stay within adTol[0] of the start.
    if (hx::Dist(c0, c1) >= adTol[0]) {
        for (size_t i = 0; i + 1 < v.size(); ++i)
            if (!st_NearLine(adTol[1], adTol[2], v[i]->p, c0, d))
                *pbStraight = false;
    } else {
        for (size_t i = 1; i + 1 < v.size(); ++i)
            if (hx::Dist(v[i]->p, c0) >= adTol[0])
                *pbStraight = false;
    }
    return 0;
}

int st_Main(const NW_CURVE* pzIn, int bWhole, int iSeg, int* pnCount, double** ppdParams)
{
    // The outputs are cleared before any work, so a later failure leaves a null array and a count
    // of 0. ppdParams may be null when only the count is wanted.
    if (ppdParams != nullptr)
        *ppdParams = nullptr;
    if (pnCount == nullptr || pzIn == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *pnCount = 0;
    NW_CURVE* pz = const_cast<NW_CURVE*>(pzIn);
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME, 2, "ax_GetTol");
    bool bStraight = false;
    if (st_LinChk(adTol, pz, &bStraight) != 0)
        return ax_Fail(NAME, 3, "st_LinChk");
    if (bStraight)
        return 0;
    int32_t k = 0, n = 0, m = 0;
    if (nwGetInt(pz, &k, &n, &m) != 0)
        return ax_Fail(NAME, 11, "nwGetInt");
    int bRat = 0;
    if (ac_GetNbcRational(pz, &bRat) != 0)
        return ax_Fail(NAME, 12, "ac_GetNbcRational");
    // The number of sampling steps per knot span; a rational curve of order 4 gets 12, a
    // polynomial one 4. The segment choice below depends on this layout.
    const int f = bRat == 1 ? 3 * k : k;
    int nSample = 0;
    double* pdSample = nullptr;
    if (gm_SamplePointsOnCurve(adTol[1], pz, f, &nSample, &pdSample) != 0)
        return ax_Fail(NAME, 21, "gm_SamplePointsOnCurve");
    // Copied and freed at once, so the returns further down have nothing to release.
    std::vector<double> vt(pdSample, pdSample + nSample);
    ax_free(reinterpret_cast<void**>(&pdSample));
    if (!bWhole) {
        // Only the number of knots is needed, to check iSeg: nKnot values bound nKnot - 1
        // segments, counted from 0.
        int nKnot = 0;
        double* pdKnot = nullptr;
        if (gm_GetNbcKnots(adTol[1], pz, &nKnot, &pdKnot) != 0)
            return ax_Fail(NAME, 22, "gm_GetNbcKnots");
        ax_free(reinterpret_cast<void**>(&pdKnot));
        if (iSeg < 0 || iSeg >= nKnot - 1)
            return ax_Fail(NAME, 24, "illegal input(iSegNo)!");
        // With f = 12 and segment 2 the samples 24 to 36 are kept, 13 values, as both ends of the
        // segment belong to it.
        const size_t i0 = static_cast<size_t>(iSeg) * f;
        if (i0 + f >= vt.size())
            return ax_Fail(NAME, 25, "gm_SamplePointsOnCurve");
        vt = std::vector<double>(vt.begin() + i0, vt.begin() + i0 + f + 1);
    }
    std::vector<Sample> vs(vt.size());
    for (size_t l = 0; l < vt.size(); ++l)
        st_GetCurvature(adTol, pz, vt[l], &vs[l]);
    // The bound check lets the loop ask about l + 1 at the last sample.
    const auto Curved = [&](size_t l) { return l < vs.size() && !vs[l].bFailed && !vs[l].bZero; };
    std::vector<double> vFound;
    for (size_t l = 1; l < vs.size(); ++l) {
        if (vs[l].bFailed)
            continue;
        if (vs[l].bZero) {
            // In a run without curvature only the samples next to a curved one count. Curved,
            // zero, zero, zero, curved gives two finds, the first and the last zero, where the
            // straight stretch begins and ends.
            if (Curved(l - 1) || Curved(l + 1))
                vFound.push_back(vs[l].t);
        } else if (Curved(l - 1) && hx::Dot(vs[l - 1].n, vs[l].n) < 0.0) {
            double t = 0.0;
            // A search that finds no position adds nothing and is not an error.
            if (st_SearchInfPnt(adTol, pz, vs[l - 1], vs[l], &t))
                vFound.push_back(t);
        }
    }
    // Points whose pieces on both sides are straight are dropped.
    std::vector<double> vKeep;
    if (!vFound.empty()) {
        // The finds cut the range into pieces: two finds give three. vbStraight[i] is the piece
        // before vFound[i] and vbStraight[i + 1] the one after it.
        std::vector<double> vEdge = {vs.front().t};
        vEdge.insert(vEdge.end(), vFound.begin(), vFound.end());
        vEdge.push_back(vs.back().t);
        std::vector<bool> vbStraight(vEdge.size() - 1);
        for (size_t i = 0; i + 1 < vEdge.size(); ++i) {
            bool b = false;
            if (st_LinChkWithRange2(adTol, pz, vs, vEdge[i], vEdge[i + 1], &b) != 0)
                return ax_Fail(NAME, i == 0 ? 61 : (i + 2 == vEdge.size() ? 63 : 62), "st_LinChkWithRange2");
            vbStraight[i] = b;
        }
        for (size_t i = 0; i < vFound.size(); ++i)
            if (!(vbStraight[i] && vbStraight[i + 1]))
                vKeep.push_back(vFound[i]);
    }
    // The test is on vFound, so an array is handed over even when every find was dropped and the
    // count is 0. It comes from ax_calloc and belongs to the caller.
    if (ppdParams != nullptr && !vFound.empty()) {
        size_t nCap = 64;
        // The capacity doubles from 64, so 65 points get room for 128.
        while (nCap < vKeep.size())
            nCap *= 2;
        double* pd = nullptr;
        if (ax_calloc(nCap, sizeof(double), reinterpret_cast<void**>(&pd)) != 0 || pd == nullptr)
            return ax_Fail(NAME, 52, "ax_calloc");
        for (size_t i = 0; i < vKeep.size(); ++i)
            pd[i] = vKeep[i];
        *ppdParams = pd;
    }
    *pnCount = static_cast<int>(vKeep.size());
    return 0;
}

} // namespace

// iSegment is read only when bWholeCurve is 0. The vectors used inside can throw, and the handlers
// turn that into a return code.
int gm_GetCurveInflectionPoints(const NW_CURVE* pzCurve, int bWholeCurve, int iSegment, int* pnCount,
                                double** ppdParams)
{
    try {
        return st_Main(pzCurve, bWholeCurve, iSegment, pnCount, ppdParams);
    } catch (const std::exception& e) {
        return ax_Fail(NAME, 99, e.what());
    } catch (...) {
        return ax_Fail(NAME, 99, "exception");
    }
}

int gm_GetNbcInflectionPoints(const NW_CURVE* pzCurve, int* pnCount, double** ppdParams)
{
    // The segment number 0 is only a filler here, since the whole curve is asked for.
    return gm_GetCurveInflectionPoints(pzCurve, 1, 0, pnCount, ppdParams);
}

int gm_GetNbcInflectionPointsInSeg(const NW_CURVE* pzCurve, int iSegment, int* pnCount, double** ppdParams)
{
    return gm_GetCurveInflectionPoints(pzCurve, 0, iSegment, pnCount, ppdParams);
}
