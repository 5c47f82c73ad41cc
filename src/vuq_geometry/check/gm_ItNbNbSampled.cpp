#include "vuq_geometry/check/gm_ItNbNbSampled.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/analysis/itCCbisrch.h"
#include "nurbs/nw/nw_eval.h"

#include <algorithm>
#include <cmath>

namespace {

const int SAMPLES_PER_SPAN = 16;

struct Sample {
    double t;
    std::array<double, 3> p;
};

bool SampleCurve(const ZB_TOL& zTol, const NW_CURVE* pz, std::vector<Sample>* pv)
{
    std::vector<double> vKnot;
    for (int i = pz->mord - 1; i <= pz->ncpnt; ++i)
        if (vKnot.empty() || pz->knot[i] > vKnot.back())
            vKnot.push_back(pz->knot[i]);
    if (vKnot.empty())
        return false;
    for (size_t k = 0; k + 1 < vKnot.size(); ++k)
        for (int j = 0; j < SAMPLES_PER_SPAN; ++j) {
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
    double s = den > 1e-300 ? (b * e - c * dd) / den : 0.0;
    s = std::clamp(s, 0.0, 1.0);
    double t = c > 1e-300 ? (b * s + e) / c : 0.0;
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

double Distance(const std::array<double, 3>& a, const std::array<double, 3>& b)
{
    return std::hypot(a[0] - b[0], std::hypot(a[1] - b[1], a[2] - b[2]));
}

bool Point(const ZB_TOL& zTol, const NW_CURVE* pz, double t, std::array<double, 3>* p)
{
    double adD1[3];
    return ap_GtPtVc(&zTol, 0, t, pz, p->data(), adD1, nullptr) == 0;
}

} // namespace

int gm_ItNbNbSampled(const ZB_TOL& zTol, double dBoxTol, double dTol, double dMerge, bool bBoth, const NW_CURVE* pzC1,
                     const NW_CURVE* pzC2, std::vector<std::array<double, 2>>* pvFound)
{
    pvFound->clear();
    std::vector<Sample> v1, v2;
    if (!SampleCurve(zTol, pzC1, &v1) || !SampleCurve(zTol, pzC2, &v2))
        return 2;
    // Chords farther apart than the boxes allow are not refined.
    const double dReach = std::max(dTol, dBoxTol);
    std::vector<std::array<double, 3>> vHit;  // t1, t2, distance
    for (size_t i = 0; i + 1 < v1.size(); ++i)
        for (size_t j = 0; j + 1 < v2.size(); ++j) {
            double s = 0, t = 0;
            const double dist = ChordApproach(v1[i], v1[i + 1], v2[j], v2[j + 1], &s, &t);
            // A chord strays from its arc by a fraction of its length.
            const double dSlack =
                0.5 * (Distance(v1[i].p, v1[i + 1].p) + Distance(v2[j].p, v2[j + 1].p));
            if (dist > dReach + dSlack)
                continue;
            const double adStart[2] = {v1[i].t + s * (v1[i + 1].t - v1[i].t), v2[j].t + t * (v2[j + 1].t - v2[j].t)};
            IT_CC_RESULT zHit;
            const int iHit = itCCbisrch(&zTol, pzC1, pzC2, adStart[0], adStart[1], &zHit);
            if (iHit != 0 && iHit != -1)  // -1: the walk's last state, as close as it came
                return 2;
            const double adResult[3] = {zHit.t1, zHit.t2, zHit.dist};
            if (adResult[2] >= dTol)
                continue;
            bool bKnown = false;
            std::array<double, 3> a1{}, a2{};
            if (!Point(zTol, pzC1, adResult[0], &a1) || !Point(zTol, pzC2, adResult[1], &a2))
                return 2;
            for (const auto& f : vHit) {
                std::array<double, 3> b1{}, b2{};
                if (!Point(zTol, pzC1, f[0], &b1) || !Point(zTol, pzC2, f[1], &b2))
                    return 2;
                if (Distance(a1, b1) < dMerge && (!bBoth || Distance(a2, b2) < dMerge)) {
                    bKnown = true;
                    break;
                }
            }
            if (!bKnown)
                vHit.push_back({adResult[0], adResult[1], adResult[2]});
        }
    std::sort(vHit.begin(), vHit.end());
    for (const auto& h : vHit)
        pvFound->push_back({h[0], h[1]});
    return 0;
}
