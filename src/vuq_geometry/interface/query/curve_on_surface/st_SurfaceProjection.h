// Private to the geometry utilities: point projection onto a surface of
// any parameter range through a normalised copy (the library's projection
// needs the unit square), with the parameters mapped back; and the sample
// parameters of a curve's knot spans. The library's projections run with
// the calling thread's NURBS tolerances.
#ifndef ST_SURFACE_PROJECTION_H
#define ST_SURFACE_PROJECTION_H

#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/utility/gr_NormalizeSurface.h"

#include "nurbs/analysis/na_surface_projection.h"
#include "nurbs/analysis/na_work_surface.h"
#include "nurbs/nf/nf_project.h"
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
        m_pzSource = pzSurface;
        return true;
    }

    // The surface Init prepared, null before.
    const NF_SURFACE* Source() const { return m_pzSource; }

    // The foot of adP nearest to the start (u, v) (the surface's own
    // parameters): a local projection, and a grid search over the whole
    // surface when that lands farther than dTrust. False on failure.
    bool Project(const double adP[3], double dTrust, double* pdU, double* pdV, double* pdDist)
    {
        double u = ToUnitU(*pdU), v = ToUnitV(*pdV), d = -1.0;
        KeepNearer(adP, &u, &v, &d);
        if (d < 0.0 || d > dTrust) {
            double adS0[3], u0 = 0.0, v0 = 0.0, d0 = 0.0;
            if (nfStatPt(m_pzUnit, adP, adS0, &u0, &v0, &d0) != 0)
                return false;
            if (d < 0.0 || d0 < d) {
                u = u0;
                v = v0;
                d = d0;
            }
            KeepNearer(adP, &u, &v, &d);
        }
        if (d < 0.0)
            return false;
        *pdU = FromUnitU(u);
        *pdV = FromUnitV(v);
        *pdDist = d;
        return true;
    }

    // The local iteration from (u, v) alone; the library's code (0, or
    // above 0 on failure: nothing written). An iteration that stopped at its
    // step limit gives its last point.
    int Local(const double adP[3], double u, double v, double adFoot[3], double* pdU, double* pdV, double* pdDist,
              int* piStatus)
    {
        double adF[3], uu = 0.0, vv = 0.0, d = 0.0;
        int iStatus = 0;
        const int iRc = nfwSfPrp1(&m_zWork, adP, ToUnitU(u), ToUnitV(v), adF, &uu, &vv, &d, &iStatus);
        if (iRc > 0)
            return iRc;
        Put(adF, uu, vv, d, iStatus, adFoot, pdU, pdV, pdDist, piStatus);
        return 0;
    }

    // The projection without a start value (analytic shortcut, start-value
    // search, local iteration, seam correction); the library's code.
    int Global(const double adP[3], double adFoot[3], double* pdU, double* pdV, double* pdDist, int* piStatus)
    {
        double adF[3], uu = 0.0, vv = 0.0, d = 0.0;
        int iStatus = 0;
        const int iRc = nfSfPrp0(m_pzUnit, adP, adF, &uu, &vv, &d, &iStatus);
        if (iRc > 0)
            return iRc;
        Put(adF, uu, vv, d, iStatus, adFoot, pdU, pdV, pdDist, piStatus);
        return 0;
    }

    // The alternatives of a projection result (u, v, d) across the seams
    // and along the poles; *pbChanged 1 with the outputs when one comes
    // nearer. The library's code.
    int Alternative(const double adP[3], double u, double v, double d, int* pbChanged, double adFoot[3], double* pdU,
                    double* pdV, double* pdDist, int* piStatus)
    {
        double adF[3], uu = 0.0, vv = 0.0, dd = 0.0;
        int iStatus = 0, iChanged = 0;
        const int iRc =
            nfwMdPrpClSf(&m_zWork, adP, ToUnitU(u), ToUnitV(v), d, &iChanged, adF, &uu, &vv, &dd, &iStatus);
        if (iRc > 0)
            return iRc;
        *pbChanged = iChanged != 0 ? 1 : 0;
        if (iChanged != 0)
            Put(adF, uu, vv, dd, iStatus, adFoot, pdU, pdV, pdDist, piStatus);
        return 0;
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
    double ToUnitU(double u) const { return Map(u, m_adU, m_adUnitU); }
    double ToUnitV(double v) const { return Map(v, m_adV, m_adUnitV); }
    double FromUnitU(double u) const { return Map(u, m_adUnitU, m_adU); }
    double FromUnitV(double v) const { return Map(v, m_adUnitV, m_adV); }

    // The outputs given of a result in unit parameters.
    void Put(const double adF[3], double u, double v, double d, int iStatus, double adFoot[3], double* pdU,
             double* pdV, double* pdDist, int* piStatus) const
    {
        if (adFoot != nullptr)
            std::copy(adF, adF + 3, adFoot);
        if (pdU != nullptr)
            *pdU = FromUnitU(u);
        if (pdV != nullptr)
            *pdV = FromUnitV(v);
        if (pdDist != nullptr)
            *pdDist = d;
        if (piStatus != nullptr)
            *piStatus = iStatus;
    }

    // Keeps (u, v, d) unless the local iteration from (u, v) comes nearer.
    void KeepNearer(const double adP[3], double* pdU, double* pdV, double* pdDist)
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

    const NF_SURFACE* m_pzSource = nullptr;
    NF_SURFACE* m_pzUnit = nullptr;
    NF_WORK_SURF m_zWork{};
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
