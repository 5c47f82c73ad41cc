// Private to the geometry utilities and the UV-space code: the foot of a
// point on a NURBS curve, seeded from an even table of curve points so
// that the projection's local walk starts near the global nearest point.
#ifndef ST_CURVE_FOOT_H
#define ST_CURVE_FOOT_H

#include "nurbs/analysis/na_curve_projection.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_types.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace vuq {

class st_CurveFoot {
public:
    // False when the curve cannot be evaluated.
    bool Init(const ZB_TOL& zTol, const NW_CURVE* pzCurve, int nSeed = 32)
    {
        m_pz = pzCurve;
        m_vSeed.clear();
        if (pzCurve == nullptr || pzCurve->ncpnt < 1 || nSeed < 1)
            return false;
        m_t0 = pzCurve->knot[pzCurve->mord - 1];
        m_t1 = pzCurve->knot[pzCurve->ncpnt];
        for (int k = 0; k <= nSeed; ++k) {
            std::array<double, 4> s{};
            s[3] = k == nSeed ? m_t1 : m_t0 + (m_t1 - m_t0) * k / nSeed;
            if (nwGtPtVc(&zTol, 0, s[3], pzCurve, s.data(), nullptr, nullptr) != 0)
                return false;
            m_vSeed.push_back(s);
        }
        return true;
    }

    double Start() const { return m_t0; }
    double End() const { return m_t1; }

    // The foot of p: its parameter, its distance and (optional) the point.
    // The nearer of the projection from the nearest seed and that seed.
    bool Foot(const double p[3], double* pdT, double* pdDist, double adFoot[3] = nullptr) const
    {
        if (m_vSeed.empty())
            return false;
        const std::array<double, 4>* pzBest = &m_vSeed.front();
        double dSeed = -1.0;
        for (const auto& s : m_vSeed) {
            const double x = Dist(p, s.data());
            if (dSeed < 0.0 || x < dSeed) {
                dSeed = x;
                pzBest = &s;
            }
        }
        double ad[3], t = 0.0, d = 0.0;
        int iEnd = 0;
        const int iRc = nwCvPrp1(m_pz, p, (*pzBest)[3], ad, &t, &d, &iEnd);
        if ((iRc != 0 && iRc != -1) || !(d <= dSeed)) {
            t = (*pzBest)[3];
            d = dSeed;
            for (int i = 0; i < 3; ++i)
                ad[i] = (*pzBest)[i];
        }
        *pdT = t;
        *pdDist = d;
        if (adFoot != nullptr)
            for (int i = 0; i < 3; ++i)
                adFoot[i] = ad[i];
        return true;
    }

    static double Dist(const double* a, const double* b)
    {
        return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
    }

private:
    const NW_CURVE* m_pz = nullptr;
    double m_t0 = 0.0, m_t1 = 1.0;
    std::vector<std::array<double, 4>> m_vSeed;
};

// Sample parameters of a curve: every knot of its range and nPerSpan - 1
// points inside each span.
inline std::vector<double> st_SpanSamples(const NW_CURVE* pz, int nPerSpan = 4)
{
    std::vector<double> v;
    if (pz == nullptr || pz->ncpnt < 1)
        return v;
    for (int i = pz->mord - 1; i < pz->ncpnt; ++i) {
        const double k0 = pz->knot[i], k1 = pz->knot[i + 1];
        if (!(k1 > k0))
            continue;
        for (int j = v.empty() ? 0 : 1; j <= nPerSpan; ++j)
            v.push_back(j == nPerSpan ? k1 : k0 + (k1 - k0) * j / nPerSpan);
    }
    if (v.empty())
        v.push_back(pz->knot[pz->mord - 1]);
    return v;
}

} // namespace vuq

#endif
