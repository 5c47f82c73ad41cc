// Private to the geometry utilities: point projection onto a surface of
// any parameter range through a normalised copy (the library's projection
// needs the unit square), with the parameters mapped back; and the sample
// parameters of a curve's knot spans.
#ifndef ST_SURFACE_PROJECTION_H
#define ST_SURFACE_PROJECTION_H

#include "vuq_geometry/gm_GetSurfParamRange.h"
#include "vuq_geometry/gr_NormalizeSurface.h"

#include "nurbs/analysis/na_surface_projection.h"
#include "nurbs/analysis/na_work_surface.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace vuq {

class st_SurfaceProjection {
public:
    st_SurfaceProjection() = default;
    st_SurfaceProjection(const st_SurfaceProjection&) = delete;
    st_SurfaceProjection& operator=(const st_SurfaceProjection&) = delete;
    ~st_SurfaceProjection()
    {
        if (m_bWork)
            nfwFreeWorkSurf(&m_zWork);
        nfFreNbf(&m_pzUnit);
    }

    // False when the surface has no valid range or cannot be copied and
    // normalised.
    bool Init(const double adTol[3], const NF_SURFACE* pzSurface)
    {
        if (gm_GetSurfParamRange(pzSurface, &m_adU[0], &m_adU[1], &m_adV[0], &m_adV[1]) != 0 ||
            !(m_adU[1] > m_adU[0]) || !(m_adV[1] > m_adV[0]) || nfCpyNbf(pzSurface, &m_pzUnit) != 0 ||
            gr_NormalizeSurface(adTol, m_pzUnit) != 0 ||
            gm_GetSurfParamRange(m_pzUnit, &m_adUnitU[0], &m_adUnitU[1], &m_adUnitV[0], &m_adUnitV[1]) != 0)
            return false;
        nfwInitWorkSurf(m_pzUnit, &m_zWork);
        m_bWork = true;
        return true;
    }

    // The foot of adP nearest to the start (u, v) (the surface's own
    // parameters): a local projection, and a grid search over the whole
    // surface when that lands farther than dTrust. False on failure.
    bool Project(const double adP[3], double dTrust, double* pdU, double* pdV, double* pdDist)
    {
        double u = Map(*pdU, m_adU, m_adUnitU), v = Map(*pdV, m_adV, m_adUnitV), d = -1.0;
        Local(adP, &u, &v, &d);
        if (d < 0.0 || d > dTrust) {
            double adS0[3], u0 = 0.0, v0 = 0.0, d0 = 0.0;
            if (nfStatPt(m_pzUnit, adP, adS0, &u0, &v0, &d0) != 0)
                return false;
            if (d < 0.0 || d0 < d) {
                u = u0;
                v = v0;
                d = d0;
            }
            Local(adP, &u, &v, &d);
        }
        if (d < 0.0)
            return false;
        *pdU = Map(u, m_adUnitU, m_adU);
        *pdV = Map(v, m_adUnitV, m_adV);
        *pdDist = d;
        return true;
    }

    // The middle of the surface's range.
    double MidU() const { return 0.5 * (m_adU[0] + m_adU[1]); }
    double MidV() const { return 0.5 * (m_adV[0] + m_adV[1]); }

private:
    // t of the range adFrom at the same place of adTo, kept inside it.
    static double Map(double t, const double adFrom[2], const double adTo[2])
    {
        const double s = std::clamp((t - adFrom[0]) / (adFrom[1] - adFrom[0]), 0.0, 1.0);
        return adTo[0] + s * (adTo[1] - adTo[0]);
    }

    // Keeps (u, v, d) unless the local iteration from (u, v) comes nearer.
    void Local(const double adP[3], double* pdU, double* pdV, double* pdDist)
    {
        double adFoot[3], u = 0.0, v = 0.0, d = 0.0;
        int iStatus = 0;
        if (nfwSfPrp1(&m_zWork, adP, *pdU, *pdV, adFoot, &u, &v, &d, &iStatus) > 0)
            return;
        if (*pdDist < 0.0 || d < *pdDist) {
            *pdU = u;
            *pdV = v;
            *pdDist = d;
        }
    }

    NF_SURFACE* m_pzUnit = nullptr;
    NF_WORK_SURFACE m_zWork{};
    bool m_bWork = false;
    double m_adU[2] = {0.0, 1.0}, m_adV[2] = {0.0, 1.0};
    double m_adUnitU[2] = {0.0, 1.0}, m_adUnitV[2] = {0.0, 1.0};
};

// The parameters of a curve's knot spans, N per span from the first to the
// last distinct knot (both included). False for a malformed curve.
inline bool st_SpanSamples(const NW_CURVE* pz, int n, double dKnotTol, std::vector<double>* pvT)
{
    if (pz == nullptr || pz->knot == nullptr || pz->mord < 1 || pz->ncpnt < pz->mord || n < 1)
        return false;
    std::vector<double> vKnot;
    for (int32_t i = pz->mord - 1; i <= pz->ncpnt; ++i)
        if (vKnot.empty() || pz->knot[i] - vKnot.back() > dKnotTol)
            vKnot.push_back(pz->knot[i]);
    vKnot.back() = pz->knot[pz->ncpnt];
    pvT->assign(1, vKnot.front());
    for (size_t i = 0; i + 1 < vKnot.size(); ++i)
        for (int j = 1; j <= n; ++j)
            pvT->push_back(j == n ? vKnot[i + 1] : vKnot[i] + j * (vKnot[i + 1] - vKnot[i]) / n);
    return true;
}

} // namespace vuq

#endif
