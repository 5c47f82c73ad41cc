#include "vuq_geometry/check/gm_CheckUvCurveMaxGap.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_geometry/check/extension/gm_ExtendSurface.h"
#include "vuq_geometry/interface/fitting/gm_SfPrp1.h"
#include "vuq_geometry/interface/query/curve_on_surface/ax_scstpt.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_RecoverPntSrfChk2_opt.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/analysis/na_tol_scope.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// 100 c + s for a callee's code c at step s, saturating so that codes
// folded again and again stay positive and keep their step.
int st_Fold(int c, int s)
{
    const long long lc = c < 0 ? -static_cast<long long>(c) : c;
    const long long lMax = (std::numeric_limits<int>::max() - 99) / 100;
    return static_cast<int>(100 * std::min(lc, lMax) + s);
}

// A curve sample with its feet on both surfaces.
struct Sample {
    double t = 0.0;
    double adUv[4] = {0, 0, 0, 0};
    double dGap = 0.0;
};

struct Bracket {
    double lo = 0.0, hi = 0.0;
    double adUvLo[4] = {0, 0, 0, 0};
};

double st_Dist(const double a[3], const double b[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// The point of the curve at t, its feet on both surfaces from the (u, v) in
// adUv (updated) and their distance. Feet that leave a gap above dCheck are
// re-checked by the recovery. 0; 100 code + iStepProj or + iStepRecover.
int st_Measure(const double adTol[3], NW_CURVE* pzCurve, NF_SURFACE* const apzSurface[2], int iMode, double t,
               double dCheck, int iStepProj, int iStepRecover, double adUv[4], double* pdGap)
{
    double adP[3];
    if (const int iRc = nwCvVect(pzCurve, t, 0, adP, nullptr))
        return st_Fold(iRc, 1);
    double aadFoot[2][3], adDist[2] = {0, 0};
    for (int k = 0; k < 2; ++k) {
        int iStatus = 0;
        if (const int iRc = gm_SfPrp1(apzSurface[k], adP, adUv[2 * k], adUv[2 * k + 1], aadFoot[k], &adUv[2 * k],
                                      &adUv[2 * k + 1], &adDist[k], &iStatus))
            return st_Fold(iRc, iStepProj);
    }
    double dGap = st_Dist(aadFoot[0], aadFoot[1]);
    if (dGap > dCheck) {
        for (int k = 0; k < 2; ++k) {
            int bRecovered = 0, iStatus = 0;
            double adFoot[3], u = 0.0, v = 0.0, d = 0.0;
            if (const int iRc = gm_RecoverPntSrfChk2_opt(adTol, apzSurface[k], iMode, adP, adUv[2 * k],
                                                         adUv[2 * k + 1], adDist[k], &bRecovered, adFoot, &u, &v,
                                                         &d, &iStatus))
                return st_Fold(iRc, iStepRecover);
            if (bRecovered != 0) {
                std::copy(adFoot, adFoot + 3, aadFoot[k]);
                adUv[2 * k] = u;
                adUv[2 * k + 1] = v;
            }
        }
        dGap = st_Dist(aadFoot[0], aadFoot[1]);
    }
    *pdGap = dGap;
    return 0;
}

// Coarse sampling: m samples per knot span (3 m for a rational curve),
// the largest gap and the bracket around it for the refinement.
int st_GuessFromSamplePoint(const double adTol[3], double dGapTol, NW_CURVE* pzCurve,
                            NF_SURFACE* const apzSurface[2], const double adStartUv[4], int iMode, Sample* pzBest,
                            Bracket* pzBracket)
{
    int32_t k = 0, n = 0, nKnot = 0;
    if (const int iRc = nwGetInt(pzCurve, &k, &n, &nKnot))
        return st_Fold(iRc, 2);
    if (k < 1 || n < k || nKnot != n + k)
        return st_Fold(1, 2);
    int iRat = 0;
    if (const int iRc = ac_GetNbcRational(pzCurve, &iRat))
        return st_Fold(iRc, 11);
    std::vector<double> vdCpt(4 * static_cast<size_t>(n)), vdKnot(static_cast<size_t>(nKnot));
    if (const int iRc = nwGetDbl(pzCurve, vdCpt.data(), vdKnot.data()))
        return st_Fold(iRc, 3);
    if (iRat != 0 && iRat != 1) {
        iRat = 0;
        for (int32_t i = 1; i < n; ++i)
            if (std::fabs(vdCpt[4 * i + 3] - vdCpt[3]) > adTol[1])
                iRat = 1;
    }
    const double t0 = vdKnot[k - 1], t1 = vdKnot[n];
    std::vector<double> vdDistinct;
    for (int32_t i = k - 1; i <= n; ++i)
        if (vdDistinct.empty() || vdKnot[i] - vdDistinct.back() > adTol[1])
            vdDistinct.push_back(vdKnot[i]);
    if (vdDistinct.size() < 2)
        return st_Fold(1, 7);
    vdDistinct.back() = t1;
    const int m = iRat == 1 ? 3 * k : k;
    const size_t nSpan = vdDistinct.size() - 1;

    double adUv[4] = {0, 0, 0, 0};
    if (adStartUv != nullptr) {
        std::copy(adStartUv, adStartUv + 4, adUv);
    } else {
        double adP[3];
        const double ts = t0 + (vdDistinct[1] - vdDistinct[0]) / (2.0 * k);
        if (const int iRc = nwCvVect(pzCurve, ts, 0, adP, nullptr))
            return st_Fold(iRc, 5);
        for (int s = 0; s < 2; ++s) {
            double adFoot[3], dExtra = 0.0;
            if (const int iRc = ax_scstpt(adTol, adP, apzSurface[s], adFoot, &adUv[2 * s], &adUv[2 * s + 1], &dExtra))
                return st_Fold(iRc, 4);
        }
    }

    bool bAny = false;
    Sample zPrev;
    double dBestPrevT = t0;
    double adBestPrevUv[4] = {0, 0, 0, 0};
    size_t iBestSpan = 0;
    int iBestJ = 0;
    bool bBestFirst = true;
    for (size_t iSpan = 0; iSpan < nSpan; ++iSpan) {
        const double a = vdDistinct[iSpan], b = vdDistinct[iSpan + 1];
        const int nj = iSpan + 1 == nSpan ? m + 1 : m;
        for (int j = 0; j < nj; ++j) {
            Sample z;
            z.t = std::min(t1, a + j * (b - a) / m);
            std::copy(adUv, adUv + 4, z.adUv);
            const double dCheck = std::max(dGapTol, bAny ? pzBest->dGap : 0.0);
            if (const int iRc = st_Measure(adTol, pzCurve, apzSurface, iMode, z.t, dCheck, 6, 9, z.adUv, &z.dGap))
                return iRc;
            std::copy(z.adUv, z.adUv + 4, adUv);
            if (!bAny || z.dGap > pzBest->dGap) {
                bBestFirst = !bAny && iSpan == 0 && j == 0;
                if (bAny) {
                    dBestPrevT = zPrev.t;
                    std::copy(zPrev.adUv, zPrev.adUv + 4, adBestPrevUv);
                }
                *pzBest = z;
                iBestSpan = iSpan;
                iBestJ = j;
            }
            zPrev = z;
            bAny = true;
        }
    }
    if (!bAny)
        return st_Fold(1, 8);
    if (bBestFirst) {
        pzBracket->lo = pzBest->t;
        std::copy(pzBest->adUv, pzBest->adUv + 4, pzBracket->adUvLo);
    } else {
        pzBracket->lo = std::max(t0, dBestPrevT);
        std::copy(adBestPrevUv, adBestPrevUv + 4, pzBracket->adUvLo);
    }
    double dSpan = vdDistinct[iBestSpan + 1] - vdDistinct[iBestSpan];
    double hi = pzBest->t + dSpan / (2.0 * k);
    if (iBestJ == 2 * k - 1) {
        if (iBestSpan + 1 < nSpan) {
            dSpan = vdDistinct[iBestSpan + 2] - vdDistinct[iBestSpan + 1];
            hi = pzBest->t + dSpan / (2.0 * k);
        } else {
            hi = pzBest->t;
        }
    }
    pzBracket->hi = std::min(t1, hi);
    return 0;
}

// 2k - 1 samples inside the bracket from its lower end.
int st_RefineMaxGap(const double adTol[3], double dGapTol, NW_CURVE* pzCurve, NF_SURFACE* const apzSurface[2],
                    int iMode, const Bracket& zBracket, Sample* pzBest)
{
    int k = 0;
    if (ac_GetNbcOrder(pzCurve, &k) != 0 || k < 1)
        return 1;
    double t0 = 0.0, t1 = 0.0;
    if (ac_GetNbcParamRange(pzCurve, &t0, &t1) != 0)
        return 2;
    const double dFirst = pzBest->dGap;
    double adUv[4];
    std::copy(zBracket.adUvLo, zBracket.adUvLo + 4, adUv);
    for (int i = 1; i <= 2 * k - 1; ++i) {
        Sample z;
        z.t = std::min(t1, zBracket.lo + i * (zBracket.hi - zBracket.lo) / (2.0 * k));
        std::copy(adUv, adUv + 4, z.adUv);
        const int iRc = st_Measure(adTol, pzCurve, apzSurface, iMode, z.t, std::min(dGapTol, 2.0 * dFirst), 4, 11,
                                   z.adUv, &z.dGap);
        if (iRc != 0)
            return iRc % 100 == 1 ? 3 : iRc % 100;
        std::copy(z.adUv, z.adUv + 4, adUv);
        if (z.dGap > pzBest->dGap)
            *pzBest = z;
    }
    return 0;
}

int st_MaxGap(const double adTol[3], double dGapTol, NW_CURVE* pzCurve, NF_SURFACE* const apzSurface[2],
              const double adStartUv[4], int iMode, Sample* pzBest)
{
    static const char* const NAME = "gm_CheckUvCurveMaxGap2_opt";
    Bracket zBracket;
    if (const int iRc = st_GuessFromSamplePoint(adTol, dGapTol, pzCurve, apzSurface, adStartUv, iMode, pzBest,
                                                &zBracket)) {
        ax_ErrorPush("st_GuessFromSamplePoint", iRc, "sampling", __FILE__, __LINE__);
        return ax_Fail(NAME, 2, "st_GuessFromSamplePoint");
    }
    if (const int iRc = st_RefineMaxGap(adTol, dGapTol, pzCurve, apzSurface, iMode, zBracket, pzBest)) {
        ax_ErrorPush("st_RefineMaxGap", iRc, "refinement", __FILE__, __LINE__);
        return ax_Fail(NAME, 3, "st_RefineMaxGap");
    }
    return 0;
}

} // namespace

int gm_CheckUvCurveMaxGap2_opt(const double adTol[3], double dGapTol, NW_CURVE* pzCurve, NF_SURFACE* apzSurface[2],
                               const double adStartUv[4], int bRetryExtended, int iRecoveryMode, double* pdGap,
                               double* pdParam, double adUvAtGap[4])
{
    static const char* const NAME = "gm_CheckUvCurveMaxGap2_opt";
    if (adTol == nullptr || pzCurve == nullptr || apzSurface == nullptr || apzSurface[0] == nullptr ||
        apzSurface[1] == nullptr || pdGap == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    const na::ThreadTolScope zSaved;
    if (na::SetTolerances(adTol) != 0)
        return ax_Fail(NAME, 1, "nfSetTol");
    if (dGapTol < 0.0) {
        double dTol0 = 0.0;
        if (ax_GetTolByIndex(0, &dTol0) == 0)
            dGapTol = dTol0;
        else
            dGapTol = 2.0 * adTol[2];
    }
    Sample zBest;
    if (const int iRc = st_MaxGap(adTol, dGapTol, pzCurve, apzSurface, adStartUv, iRecoveryMode, &zBest))
        return iRc;
    double dGap = zBest.dGap;
    if (dGap > dGapTol && bRetryExtended != 0) {
        struct Copies {
            NF_SURFACE* ap[2] = {nullptr, nullptr};
            ~Copies()
            {
                for (NF_SURFACE*& p : ap)
                    if (p != nullptr)
                        nfFreNbf(&p);
            }
        } zCopies;
        NF_SURFACE* apzPair[2] = {apzSurface[0], apzSurface[1]};
        bool bReplaced = false;
        for (int k = 0; k < 2; ++k) {
            if (nfCpyNbf(apzSurface[k], &zCopies.ap[k]) != 0) {
                zCopies.ap[k] = nullptr;
                return ax_Fail(NAME, 21, "nfCpyNbf");
            }
            int iExtended = 0, iOk = 0;
            if (gm_ExtendNbfAllDirectionWithRetly(&zCopies.ap[k], 0.08, &iExtended, &iOk, nullptr) == 0 &&
                iExtended == 1 && iOk == 1) {
                apzPair[k] = zCopies.ap[k];
                bReplaced = true;
            }
        }
        if (bReplaced) {
            Sample zAgain;
            if (st_MaxGap(adTol, dGapTol, pzCurve, apzPair, nullptr, iRecoveryMode, &zAgain) == 0) {
                if (zAgain.dGap < dGapTol)
                    dGap = zAgain.dGap;
            } else {
                ax_Warn(NAME, 22, "measurement on the extended surfaces");
            }
        }
    }
    *pdGap = dGap;
    if (pdParam != nullptr)
        *pdParam = zBest.t;
    if (adUvAtGap != nullptr)
        std::copy(zBest.adUv, zBest.adUv + 4, adUvAtGap);
    return 0;
}

int gm_CheckUvCurveMaxGap(const double adTol[3], double dGapTol, NW_CURVE* pzCurve, NF_SURFACE* apzSurface[2],
                          const double adStartUv[4], int bRetryExtended, double* pdGap, double* pdParam,
                          double adUvAtGap[4])
{
    return gm_CheckUvCurveMaxGap2_opt(adTol, dGapTol, pzCurve, apzSurface, adStartUv, bRetryExtended, 0, pdGap,
                                      pdParam, adUvAtGap);
}

int gm_CheckUvCurveMaxGap(const double adTol[3], double dGapTol, NW_CURVE* pzCurve, NF_SURFACE* apzSurface[2],
                          const double adStartUv[4], double* pdGap, double* pdParam, double adUvAtGap[4])
{
    return gm_CheckUvCurveMaxGap2_opt(adTol, dGapTol, pzCurve, apzSurface, adStartUv, 0, 0, pdGap, pdParam,
                                      adUvAtGap);
}

int gm_CheckUvCurveMaxGap(const double adTol[3], double dGapTol, NW_CURVE* pzCurve, NF_SURFACE* pzSurface1,
                          NF_SURFACE* pzSurface2, const double adStart1[2], const double adStart2[2], double* pdGap,
                          double* pdParam)
{
    NF_SURFACE* apzSurface[2] = {pzSurface1, pzSurface2};
    double adStart[4] = {0, 0, 0, 0};
    const bool bStart = adStart1 != nullptr && adStart2 != nullptr;
    if (bStart) {
        adStart[0] = adStart1[0], adStart[1] = adStart1[1];
        adStart[2] = adStart2[0], adStart[3] = adStart2[1];
    }
    return gm_CheckUvCurveMaxGap2_opt(adTol, dGapTol, pzCurve, apzSurface, bStart ? adStart : nullptr, 0, 0, pdGap,
                                      pdParam, nullptr);
}
