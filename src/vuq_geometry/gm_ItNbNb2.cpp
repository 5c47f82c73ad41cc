/*
 * Finds the parameter pairs where two curves come closer than a distance d. Both curves are
 * sampled into chords, every chord pair is tested cheaply, and the pairs that could meet give a
 * start for itCCbisrch, which refines it on the true curves. Refined hits are filtered by
 * distance, stripped of repeats, sorted and only then copied out. The work grows with the product
 * of the two sample counts.
 */
#include "vuq_geometry/gm_ItNbNb2.h"

#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/analysis/itCCbisrch.h"
#include "nurbs/nw/nw_eval.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

const int SAMPLES_PER_SPAN = 16;

struct Sample {
    double t;
    std::array<double, 3> p;
};

bool SampleCurve(const ZB_TOL& zTol, const NW_CURVE* pz, std::vector<Sample>* pv)
{
    std::vector<double> vKnot;
    // Repeated knots are dropped, because a span of zero length would yield coincident samples.
    for (int i = pz->mord - 1; i <= pz->ncpnt; ++i)
        if (vKnot.empty() || pz->knot[i] > vKnot.back())
            vKnot.push_back(pz->knot[i]);
    for (size_t k = 0; k + 1 < vKnot.size(); ++k)
        for (int j = 0; j < SAMPLES_PER_SPAN; ++j) {
            // j stops short of the span's end, which is the first sample of the next span. The
            // very last knot has no next span and is added after the loops.
            const double t = vKnot[k] + (vKnot[k + 1] - vKnot[k]) * j / SAMPLES_PER_SPAN;
            Sample s{t, {}};
            double adD1[3];
            if (ap_GtPtVc(&zTol, 0, t, pz, s.p.data(), adD1, nullptr) != 0)
                return false;
            pv->push_back(s);
        }
    Sample s{vKnot.back(), {}};
    double adD1[3];
    if (ap_GtPtVc(&zTol, 0, s.t, pz, s.p.data(), adD1, nullptr) != 0)
        return false;
    pv->push_back(s);
    return true;
}

// Closest points of two chords as chord fractions, and their distance.
double ChordApproach(const Sample& a0, const Sample& a1, const Sample& b0, const Sample& b1, double* ps, double* pt)
{
    double u[3], v[3], w[3];
    for (int k = 0; k < 3; ++k) {
        u[k] = a1.p[k] - a0.p[k];
        v[k] = b1.p[k] - b0.p[k];
        w[k] = a0.p[k] - b0.p[k];
    }
    auto dot = [](const double* x, const double* y) { return x[0] * y[0] + x[1] * y[1] + x[2] * y[2]; };
    const double a = dot(u, u), b = dot(u, v), c = dot(v, v), dd = dot(u, w), e = dot(v, w);
    const double den = a * c - b * b;
    // den is zero for parallel chords or one of no length; s = 0 is then as good a start as any,
    // and t follows from it.
    double s = den > 1e-300 ? (b * e - c * dd) / den : 0.0;
    s = std::clamp(s, 0.0, 1.0);
    double t = c > 1e-300 ? (b * s + e) / c : 0.0;
    // When t leaves its chord it is clamped, and s must be solved again for that end point, since
    // the earlier s belonged to the unclamped t.
    if (t < 0.0 || t > 1.0) {
        t = std::clamp(t, 0.0, 1.0);
        s = a > 1e-300 ? std::clamp((b * t - dd) / a, 0.0, 1.0) : 0.0;
    }
    double dist2 = 0.0;
    for (int k = 0; k < 3; ++k) {
        const double x = w[k] + s * u[k] - t * v[k];
        dist2 += x * x;
    }
    *ps = s;
    *pt = t;
    return std::sqrt(dist2);
}

double ChordLength(const Sample& a, const Sample& b)
{
    return std::hypot(a.p[0] - b.p[0], std::hypot(a.p[1] - b.p[1], a.p[2] - b.p[2]));
}

} // namespace

int gm_ItNbNb2(double d, double dReserved, const NW_CURVE* pzC1, const NW_CURVE* pzC2, int* pn, double* adPairs)
{
    static const char* const NAME = "gm_ItNbNb2";
    if (pzC1 == nullptr || pzC2 == nullptr || pn == nullptr || adPairs == nullptr || *pn < 0)
        return ax_Fail(NAME, 1, "NULL pointer");
    // *pn carries the room in pairs on entry and the number found on return; it is zeroed at once,
    // so it reads 0 after the later failures.
    const int nRoom = *pn;
    *pn = 0;
    // The underflow tolerance is capped: d = 1e-3 gives 1e-12 rather than 1e-6, while d = 1e-7
    // gives 1e-14.
    const ZB_TOL zTol{d, std::min(d * d, 1e-12), d};
    std::vector<Sample> v1, v2;
    if (!SampleCurve(zTol, pzC1, &v1) || !SampleCurve(zTol, pzC2, &v2))
        return ax_Fail(NAME, 2, "ap_GtPtVc");
    std::vector<std::array<double, 3>> vFound;  // t1, t2, distance
    for (size_t i = 0; i + 1 < v1.size(); ++i)
        for (size_t j = 0; j + 1 < v2.size(); ++j) {
            double s = 0, t = 0;
            const double dist = ChordApproach(v1[i], v1[i + 1], v2[j], v2[j + 1], &s, &t);
            // A chord strays from its arc by a fraction of its length.
            const double dSlack = 0.5 * (ChordLength(v1[i], v1[i + 1]) + ChordLength(v2[j], v2[j + 1]));
            // The slack is half the sum of both chord lengths. Chords of 2 and 4 with d = 0.01 are
            // refined up to a distance of 3.01, which admits misses that the refined distance
            // later removes.
            if (dist > d + dSlack)
                continue;
            // Chord fractions are turned into parameters linearly, which is only an estimate for
            // the search to start from.
            const double adStart[2] = {v1[i].t + s * (v1[i + 1].t - v1[i].t), v2[j].t + t * (v2[j + 1].t - v2[j].t)};
            double adResult[3];
            if (itCCbisrch(&zTol, adStart, pzC1, pzC2, adResult) != 0)
                return ax_Fail(NAME, 2, "itCCbisrch");
            if (adResult[2] >= d)
                continue;
            // Neighbouring chord pairs often converge on the same meeting. Two hits count as one
            // when their points on the first curve are closer than d; parameters are not compared,
            // as their scale says nothing about distance.
            bool bKnown = false;
            for (const auto& f : vFound) {
                Sample a{}, b{};
                double adD1[3];
                ap_GtPtVc(&zTol, 0, f[0], pzC1, a.p.data(), adD1, nullptr);
                ap_GtPtVc(&zTol, 0, adResult[0], pzC1, b.p.data(), adD1, nullptr);
                if (ChordLength(a, b) < d) {
                    bKnown = true;
                    break;
                }
            }
            if (!bKnown)
                vFound.push_back({adResult[0], adResult[1], adResult[2]});
        }
    // Arrays compare entry by entry, so the order is by t1, then t2.
    std::sort(vFound.begin(), vFound.end());
    // Checked before anything is copied, so adPairs is untouched when the room is too small.
    if (static_cast<int>(vFound.size()) > nRoom)
        return ax_Fail(NAME, 3, "too many intersections");
    for (size_t k = 0; k < vFound.size(); ++k) {
        adPairs[2 * k] = vFound[k][0];
        adPairs[2 * k + 1] = vFound[k][1];
    }
    *pn = static_cast<int>(vFound.size());
    return 0;
}
