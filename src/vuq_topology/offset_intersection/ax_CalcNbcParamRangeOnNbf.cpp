#include "vuq_topology/offset_intersection/ax_CalcNbcParamRangeOnNbf.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_geometry/interface/fitting/gm_SfPrp1.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnCurve.h"
#include "vuq_geometry/interface/utility/gr_NormalizeSurface.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_length.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const int MAX_REFINE = 100;

void st_Check(int iRc, const char* acCallee)
{
    if (iRc != 0)
        throw KxuRuntimeErrorWithMsg(acCallee, __FILE__, __LINE__);
}

const ZB_TOL* st_Zb(const double adTole[3])
{
    return reinterpret_cast<const ZB_TOL*>(adTole);
}

// The surface and what its projections need: the library's projection
// without a start value works on the unit square, so it runs on a
// normalised copy and its parameters are mapped back.
class st_SurfaceOfRange {
public:
    st_SurfaceOfRange(const double adTole[3], NF_SURFACE* pzSurface) : m_pzSurface(pzSurface)
    {
        st_Check(gm_GetSurfParamRange(pzSurface, &m_adU[0], &m_adU[1], &m_adV[0], &m_adV[1]), "gm_GetSurfParamRange");
        KXU_ASSERT(m_adU[1] > m_adU[0] && m_adV[1] > m_adV[0]);
        st_Check(nfCpyNbf(pzSurface, &m_pzUnit), "nfCpyNbf");
        st_Check(gr_NormalizeSurface(adTole, m_pzUnit), "gr_NormalizeSurface");
    }
    ~st_SurfaceOfRange() { nfFreNbf(&m_pzUnit); }
    st_SurfaceOfRange(const st_SurfaceOfRange&) = delete;
    st_SurfaceOfRange& operator=(const st_SurfaceOfRange&) = delete;

    NF_SURFACE* Surface() const { return m_pzSurface; }
    const double* URange() const { return m_adU; }
    const double* VRange() const { return m_adV; }

    // 0, or the library's code: a negative one (the iteration stopped at its
    // step limit) still gives its best point.
    int ProjectWithoutStart(const double adP[3], double adFoot[3], double adUv[2], double* pdDist)
    {
        double u = 0.0, v = 0.0;
        int iStatus = 0;
        const int iRc = nfSfPrp0(m_pzUnit, adP, adFoot, &u, &v, pdDist, &iStatus);
        if (iRc > 0)
            return iRc;
        adUv[0] = m_adU[0] + u * (m_adU[1] - m_adU[0]);
        adUv[1] = m_adV[0] + v * (m_adV[1] - m_adV[0]);
        return 0;
    }

private:
    NF_SURFACE* m_pzSurface;
    NF_SURFACE* m_pzUnit = nullptr;
    double m_adU[2] = {0.0, 1.0};
    double m_adV[2] = {0.0, 1.0};
};

struct st_Sample {
    double t;
    double adUv[2];
};

// Whether the curve point at dParam lies past the surface's boundary: its
// foot point is off by at least dTol across the normal there. A point
// straight above or below the surface is over it.
bool st_IsNbcParamOutOfNbf(const double adTole[3], double dTol, NW_CURVE* pzNbc, double dParam,
                           st_SurfaceOfRange& zSurface, const double* adUvGuess, double* adUvResult)
{
    return KXU_GUARD("st_IsNbcParamOutOfNbf", [&] {
        double adP[3];
        st_Check(nwGtPtVc(st_Zb(adTole), 0, dParam, pzNbc, adP, nullptr, nullptr), "nwGtPtVc");
        double adFoot[3], adUv[2], dDist = 0.0;
        if (adUvGuess != nullptr) {
            int iStatus = 0;
            st_Check(gm_SfPrp1(zSurface.Surface(), adP, adUvGuess[0], adUvGuess[1], adFoot, &adUv[0], &adUv[1],
                               &dDist, &iStatus),
                     "gm_SfPrp1");
        } else {
            st_Check(zSurface.ProjectWithoutStart(adP, adFoot, adUv, &dDist), "nfSfPrp0");
        }
        if (adUvResult != nullptr) {
            adUvResult[0] = adUv[0];
            adUvResult[1] = adUv[1];
        }
        if (dDist < dTol)
            return false;
        double adNormal[3];
        st_Check(gm_GetVectorsOnSrf(adTole, zSurface.Surface(), adUv, nullptr, nullptr, nullptr, adNormal),
                 "gm_GetVectorsOnSrf");
        st_Check(hxVecUnt(adTole[1], adNormal, adNormal), "hxVecUnt");
        const double adW[3] = {adP[0] - adFoot[0], adP[1] - adFoot[1], adP[2] - adFoot[2]};
        const double dAlong = hxVecDot(adW, adNormal);
        const double adAcross[3] = {adW[0] - dAlong * adNormal[0], adW[1] - dAlong * adNormal[1],
                                    adW[2] - dAlong * adNormal[2]};
        return std::sqrt(hxVecDot(adAcross, adAcross)) >= dTol;
    });
}

// The parameter between an inside and an outside sample where the curve
// leaves the surface's domain. Each step moves a quarter to three quarters
// of the way from the inside end, aimed by the UV coordinates at the
// boundary the outside sample lies at.
double st_CalcNbcTrimParameter(const double adTole[3], double dTol, NW_CURVE* pzNbc, st_SurfaceOfRange& zSurface,
                               const st_Sample& zInside, const st_Sample& zOutside)
{
    const char* const acName = "st_CalcNbcTrimParameter";
    return KXU_GUARD(acName, [&] {
        const double dSmall = adTole[1];
        const double* adRange[2] = {zSurface.URange(), zSurface.VRange()};
        double dWorkTol = 0.1 * dTol;
        if (st_IsNbcParamOutOfNbf(adTole, dWorkTol, pzNbc, zInside.t, zSurface, zInside.adUv, nullptr))
            dWorkTol = dTol;
        bool abUsed[2] = {false, false};
        double adTarget[2] = {0.0, 0.0};
        for (int k = 0; k < 2; ++k) {
            if (zOutside.adUv[k] < adRange[k][0] + dSmall) {
                abUsed[k] = true;
                adTarget[k] = adRange[k][0];
            } else if (zOutside.adUv[k] > adRange[k][1] - dSmall) {
                abUsed[k] = true;
                adTarget[k] = adRange[k][1];
            }
        }
        st_Sample zIn = zInside;
        st_Sample zOut = zOutside;
        bool bConverged = false;
        for (int iStep = 0; iStep < MAX_REFINE; ++iStep) {
            double dLength = 0.0;
            st_Check(nwLenNbs2(st_Zb(adTole), std::min(zIn.t, zOut.t), std::max(zIn.t, zOut.t), pzNbc, &dLength),
                     "nwLenNbs2");
            if (dLength < dTol) {
                bConverged = true;
                break;
            }
            double dRatio = 1.0;
            for (int k = 0; k < 2; ++k) {
                if (!abUsed[k])
                    continue;
                const double a = zIn.adUv[k];
                const double d = zOut.adUv[k] - a;
                dRatio = std::min(dRatio, std::fabs(d) < dSmall ? 0.5 : (adTarget[k] - a) / d);
            }
            // An inside end already at or past the target gives a ratio
            // outside the segment: it is held to the segment.
            dRatio = std::max(0.0, std::min(1.0, dRatio));
            KXU_ASSERT(0 <= dRatio && dRatio <= 1);
            dRatio = std::max(0.25, std::min(0.75, dRatio));
            st_Sample zNew;
            zNew.t = (1.0 - dRatio) * zIn.t + dRatio * zOut.t;
            const double adGuess[2] = {(1.0 - dRatio) * zIn.adUv[0] + dRatio * zOut.adUv[0],
                                       (1.0 - dRatio) * zIn.adUv[1] + dRatio * zOut.adUv[1]};
            if (st_IsNbcParamOutOfNbf(adTole, dWorkTol, pzNbc, zNew.t, zSurface, adGuess, zNew.adUv))
                zOut = zNew;
            else
                zIn = zNew;
        }
        if (!bConverged)
            ax_Warn(acName, 100, "not converged.");
        return 0.5 * (zIn.t + zOut.t);
    });
}

struct st_ParamArray {
    double* p = nullptr;
    st_ParamArray() = default;
    st_ParamArray(const st_ParamArray&) = delete;
    st_ParamArray& operator=(const st_ParamArray&) = delete;
    ~st_ParamArray()
    {
        void* pv = p;
        ax_free(&pv);
    }
};

} // namespace

int ax_CalcNbcParamRangeOnNbf(const double adTole[3], double dTol, NW_CURVE* pzNbc, NF_SURFACE* pzNbf,
                              double* pdStart, double* pdEnd)
{
    const char* const acName = "ax_CalcNbcParamRangeOnNbf";
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_ASSERT(adTole != 0 && pzNbc != 0 && pzNbf != 0);
        st_Check(ac_PrepareNbcPolynomial(pzNbc), "ac_PrepareNbcPolynomial");
        st_Check(ac_PrepareNbfPolynomial(pzNbf), "ac_PrepareNbfPolynomial");
        // -1: no form to attach, the surface stays general.
        if (gm_AttachAnalyticSurface(adTole, pzNbf) > 0)
            throw KxuRuntimeErrorWithMsg("gm_AttachAnalyticSurface", __FILE__, __LINE__);
        st_SurfaceOfRange zSurface(adTole, pzNbf);

        int iOrder = 0, iRational = 0;
        st_Check(ac_GetNbcOrder(pzNbc, &iOrder), "ac_GetNbcOrder");
        st_Check(ac_GetNbcRational(pzNbc, &iRational), "ac_GetNbcRational");
        const int nPerSpan = iRational == 1 ? 2 * iOrder : iOrder;
        int nSample = 0;
        st_ParamArray zParams;
        st_Check(gm_SamplePointsOnCurve(adTole[1], pzNbc, nPerSpan, &nSample, &zParams.p), "gm_SamplePointsOnCurve");
        KXU_ASSERT(nSample > 0);

        // The run starts at the first inside sample and ends before the
        // first outside one after it.
        std::vector<st_Sample> vSample(static_cast<size_t>(nSample));
        int s = -1, e = -1;
        for (int i = 0; i < nSample && e < 0; ++i) {
            st_Sample& z = vSample[static_cast<size_t>(i)];
            z.t = zParams.p[i];
            const bool bOut = st_IsNbcParamOutOfNbf(adTole, dTol, pzNbc, z.t, zSurface, nullptr, z.adUv);
            if (!bOut && s < 0)
                s = i;
            else if (bOut && s >= 0)
                e = i;
        }
        double t0 = 0.0, t1 = 0.0;
        st_Check(gm_GetCurveParamRange(pzNbc, &t0, &t1), "gm_GetCurveParamRange");
        double dStart = t0, dEnd = t0;
        if (s >= 0) {
            const size_t us = static_cast<size_t>(s);
            dStart = s == 0 ? t0 : st_CalcNbcTrimParameter(adTole, dTol, pzNbc, zSurface, vSample[us], vSample[us - 1]);
            if (e >= 0) {
                const size_t ue = static_cast<size_t>(e);
                dEnd = st_CalcNbcTrimParameter(adTole, dTol, pzNbc, zSurface, vSample[ue - 1], vSample[ue]);
            } else {
                dEnd = t1;
            }
        }
        if (pdStart != nullptr)
            *pdStart = dStart;
        if (pdEnd != nullptr)
            *pdEnd = dEnd;
        return s == 0 && e < 0 ? -1 : 0;
    });
}
