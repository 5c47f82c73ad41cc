/*
 * Finds the largest distance from a curve to a surface in two stages. The first projects samples
 * along the curve and keeps the worst one with its neighbours' parameters; the second samples more
 * finely between those neighbours, starting each projection from the previous foot point and
 * having doubtful feet checked by a recovery search. One function runs both stages under the
 * caller's tolerances, and the shorter entry points forward to it with fixed arguments. Errors are
 * pushed at each level, while the returned code names the step that failed at that level.
 */
#include "gr_geometry/routines/evaluation/gr_CheckCurveSurfMaxGap.h"

#include "gr_geometry/routines/evaluation/gm_GetNbcTerminal2.h"
#include "gr_geometry/routines/evaluation/gr_CheckNbfFlagAll.h"
#include "gr_geometry/routines/intersection/gr_ErrorPush.h"
#include "gr_geometry/routines/intersection/gr_GetParamRange.h"
#include "gr_geometry/routines/evaluation/gr_IsPointOnSeam.h"
#include "gr_geometry/routines/evaluation/gr_ProjectPointsOnCrvOntoSrf.h"
#include "gr_geometry/routines/evaluation/gr_RecoverPntSrfChk.h"
#include "gr_geometry/routines/evaluation/gr_SfPrp1.h"
#include "gr_geometry/routines/intersection/gr_scstpt1_opt.h"
#include "vuq_geometry/interface/query/tolerances/gm_ThreadTolerances.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/nf/nf_project.h"
#include "ts_utility/ts_runtime.h"

#include <algorithm>

namespace {

const char* const s_acFile = "gr_geometry\\gr_CheckCurveSurfMaxGap";

// Pushes the callee's code if there is one, otherwise the function's own, but returns the own
// code. If the sample projection fails, the first stage returns 13; the entry point then pushes 13
// and returns 2.
int st_Fail(const char* acName, int iCode, int iCallee, const char* acText, int iLine)
{
    gr_ErrorPush(acName, iCallee != 0 ? iCallee : iCode, acText, s_acFile, iLine);
    return iCode;
}

// What the first stage hands to the second: g is the largest sampled distance, t its parameter,
// and a and b the parameters of the samples on either side. adUvBefore is the foot at a, where the
// refinement starts; adUvLast is the foot of the last sample and serves only the end output.
struct st_Guess {
    double g = 0.0, t = 0.0, a = 0.0, b = 0.0;
    double adUvBefore[2] = {0.0, 0.0};
    double adUvLast[2] = {0.0, 0.0};
};

// Owns an array that a callee allocates through the address of p, so that each early return
// releases it. The destructor goes through a void* copy because ts_free takes the address of a
// void*, which a T** is not.
template <class T>
struct st_Owned {
    T* p = nullptr;
    ~st_Owned()
    {
        void* pv = p;
        ts_free(&pv);
    }
};

// Projects the curve's samples onto the surface and reduces them to the worst one and its bracket.
// The walk needs a uv to start from: the caller's if given, otherwise the projection of the
// curve's start point.
int st_GuessFromSamplePoint(const double adTol[3], double dDistTol, double dAngleTol, double dGapTol, double dUvTol,
                            double dStopGap, NW_CURVE* pzCurve, NF_SURFACE* pzSurface, const NW_CURVE* pzUvCurve,
                            const double adStartUv[2], int bPrecise, st_Guess* pzGuess)
{
    static const char* const acName = "st_GuessFromSamplePoint";
    // A failure here is passed to gr_ErrorClear and does not end the run; the projection is still
    // attempted.
    if (const int iRc = ac_PrepareNbfPolynomial(pzSurface))
        gr_ErrorClear(acName, iRc, "ac_PrepareNbfPolynomial", s_acFile, __LINE__);
    double u0 = 0.0, v0 = 0.0;
    if (adStartUv != nullptr) {
        u0 = adStartUv[0];
        v0 = adStartUv[1];
    } else {
        double adP[3], adF[3], d = 0.0;
        if (const int iRc = gr_GetNbcTerminals(adTol, pzCurve, 0, adP, nullptr, nullptr, nullptr))
            return st_Fail(acName, 11, iRc, "gr_GetNbcTerminals", __LINE__);
        if (const int iRc = gr_scstpt1_opt(adTol, dDistTol, adP, pzSurface, 0, 0, adF, &u0, &v0, &d))
            return st_Fail(acName, 12, iRc, "gr_scstpt", __LINE__);
    }
    // Starts at the larger of the two tolerances and goes in by address. The distance used
    // afterwards is dLargest, not this value.
    double dRunning = std::max(dGapTol, dDistTol), dLargest = 0.0;
    int32_t n = 0, iLargest = 0;
    st_Owned<int32_t> zTag;
    st_Owned<double> zParam, zPoint, zUv;
    if (const int iRc = gr_ProjectPointsOnCrvOntoSrf3(adTol, dDistTol, dAngleTol, dUvTol, pzCurve, pzSurface,
                                                      pzUvCurve, u0, v0, dStopGap, bPrecise, nullptr, nullptr,
                                                      &dRunning, &n, &zTag.p, &zParam.p, &zPoint.p, &zUv.p, &dLargest,
                                                      &iLargest))
        return st_Fail(acName, 13, iRc, "gr_ProjectPointsOnCrvOntoSrf3", __LINE__);
    // The arrays are indexed by iLargest below, so an empty result or an index outside 0 to n - 1
    // has to stop here.
    if (n <= 0 || iLargest < 0 || iLargest >= n)
        return st_Fail(acName, 14, 0, "internal error", __LINE__);
    const int32_t i = iLargest;
    pzGuess->g = dLargest;
    pzGuess->t = zParam.p[i];
    // At an end of the curve the missing neighbour is replaced by the sample itself, leaving a
    // one-sided bracket. With a single sample a equals b, and the refinement then takes no
    // samples.
    pzGuess->a = zParam.p[i > 0 ? i - 1 : i];
    pzGuess->b = zParam.p[i + 1 < n ? i + 1 : i];
    const int32_t iBefore = i > 0 ? i - 1 : 0;
    pzGuess->adUvBefore[0] = zUv.p[2 * iBefore];
    pzGuess->adUvBefore[1] = zUv.p[2 * iBefore + 1];
    pzGuess->adUvLast[0] = zUv.p[2 * (n - 1)];
    pzGuess->adUvLast[1] = zUv.p[2 * (n - 1) + 1];
    return 0;
}

// Walks evenly spaced parameters strictly between a and b and keeps the largest distance found,
// beginning with the guess, so the result is never below it. Only a strictly larger distance
// replaces the best one.
int st_RefineMaxGap(const double adTol[3], double dDistTol, double dThreshold, NW_CURVE* pzCurve,
                    NF_SURFACE* pzSurface, int iStartSwitch, const st_Guess& zGuess, double* pdGap, double* pdParam,
                    double adUv[2])
{
    static const char* const acName = "st_RefineMaxGap";
    if (pdGap == nullptr || adUv == nullptr)
        return st_Fail(acName, 1, 0, "NULL pointer", __LINE__);
    int k = 0;
    if (const int iRc = ac_GetNbcOrder(pzCurve, &k))
        return st_Fail(acName, 11, iRc, "ac_GetNbcOrder", __LINE__);
    double t0 = 0.0, t1 = 0.0;
    if (const int iRc = gr_GetCurveParamRange(pzCurve, &t0, &t1))
        return st_Fail(acName, 12, iRc, "gr_GetCurveParamRange", __LINE__);
    const double a = zGuess.a, b = zGuess.b;
    // The bracket is cut into 2k steps and its ends are left out, as the first stage has already
    // measured them. Order 4 on 0.2 to 0.4 gives 7 samples, 0.225 to 0.375 in steps of 0.025. A
    // bracket narrower than the underflow tolerance gives none.
    const int nSample = b - a < adTol[1] ? 0 : 2 * k - 1;
    // Distances above T are suspect, since a finer sample should hardly exceed its coarse
    // neighbour. A guess of 0.1 with threshold -1 gives 0.105.
    double T = std::max(dThreshold, 1.05 * zGuess.g);
    double dBest = zGuess.g, tBest = zGuess.t;
    double adBest[2] = {zGuess.adUvBefore[0], zGuess.adUvBefore[1]};
    double adCur[2] = {zGuess.adUvBefore[0], zGuess.adUvBefore[1]};
    double dPrev = -1.0;
    // -2 means the surface has not yet been asked whether it is closed; the answer is fetched at
    // the first seam test and kept for the rest of the loop.
    int iU = -2, iV = -2;
    for (int j = 1; j <= nSample; ++j) {
        // Rounding must not carry the parameter past the end of the curve's range.
        const double t = std::min(a + j * (b - a) / (2.0 * k), t1);
        double adC[3], adF[3], u = adCur[0], v = adCur[1], D = 0.0;
        int iBnd = 0, iSt = 0;
        if (const int iRc = nwCvVect(pzCurve, t, 0, adC, nullptr))
            return st_Fail(acName, 13, iRc, "nwCvVect", __LINE__);
        // Starts from the previous sample's foot, which keeps the walk on the same part of the
        // surface but can also let it stop at a seam.
        if (const int iRc = gr_SfPrp1(pzSurface, adC, adCur[0], adCur[1], adF, &u, &v, &D, &iBnd, &iSt, nullptr))
            return st_Fail(acName, 14, iRc, "gr_SfPrp1", __LINE__);
        // Tells whether the current foot lies on a seam, trying only directions in which the
        // surface is reported closed and stopping at the first hit. It reads u, v and adF as they
        // stand, so it has to run before a recovery replaces them. Its return value is an error
        // code; the answer goes through pbOn.
        const auto OnSeam = [&](bool* pbOn) {
            *pbOn = false;
            if (iU == -2) {
                if (const int iRc = gr_CheckNbfOpnCls(adTol, adTol[2], pzSurface, &iU, &iV))
                    return st_Fail(acName, 15, iRc, "gr_CheckNbfOpnCls", __LINE__);
            }
            const double adFootUv[2] = {u, v};
            for (int iDir = 0; iDir < 2 && !*pbOn; ++iDir) {
                if ((iDir == 0 ? iU : iV) <= 0)
                    continue;
                int iSide = 0;
                if (const int iRc = gr_IsPointOnSeam(adTol, pzSurface, iDir, adFootUv, adF, &iSide))
                    return st_Fail(acName, 16, iRc, "gr_IsPointOnSeam", __LINE__);
                *pbOn = iSide != 0;
            }
            return 0;
        };
        bool bTry = false;
        if (D > T) {
            // Above T, the first sample is always checked, later ones when the distance grew by
            // more than a tenth. After 0.12, a reading of 0.13 is below 0.132 and is checked only
            // if its foot is on a seam; 0.14 is checked at once.
            bTry = j == 1 || D > 1.1 * dPrev;
            if (!bTry) {
                if (const int iRc = OnSeam(&bTry))
                    return iRc;
            }
        } else if (D > dBest) {
            // A foot stopped on the seam from the wrong side reads a little
            // too far; below the threshold it would become the result.
            if (const int iRc = OnSeam(&bTry))
                return iRc;
        }
        if (bTry) {
            int bRec = 0, iStatus = 0;
            double adRF[3], ur = u, vr = v, dr = D;
            if (const int iRc = gr_RecoverPntSrfChk2_opt(adTol, dDistTol, pzSurface, iStartSwitch, adC, u, v, D, &bRec,
                                                         adRF, &ur, &vr, &dr, &iStatus))
                return st_Fail(acName, 21, iRc, "gr_RecoverPntSrfChk2_opt", __LINE__);
            // The recovered foot is taken only when the search reports success; otherwise the
            // projected foot and its distance stand.
            if (bRec != 0) {
                u = ur;
                v = vr;
                D = dr;
            }
        }
        // Compared with the distance after any recovery, not the jump's.
        if (D > dBest) {
            dBest = D;
            tBest = t;
            adBest[0] = u;
            adBest[1] = v;
        }
        // The next sample starts from the recovered foot if there was one, so a single bad foot
        // does not lead the following projections astray.
        adCur[0] = u;
        adCur[1] = v;
        dPrev = D;
        // An accepted larger gap raises the limit: with T at 0.105, a gap of 0.12 lets later
        // samples reach 0.12 before they count as suspect.
        T = std::max(T, dBest);
    }
    *pdGap = dBest;
    if (pdParam != nullptr)
        *pdParam = tBest;
    adUv[0] = adBest[0];
    adUv[1] = adBest[1];
    return 0;
}

} // namespace

int gr_CheckCurveSurfMaxGap3_opt(const double adTol[3], double dDistTol, double dAngleTol, double dGapTol,
                                 double dUvTol, double dThreshold, double dStopGap, NW_CURVE* pzCurve,
                                 NF_SURFACE* pzSurface, const NW_CURVE* pzUvCurve, int iStartSwitch,
                                 const double adStartUv[2], int bPrecise, double* pdGap, double* pdParam,
                                 double adUv[2], double adEndUv[2])
{
    static const char* const acName = "gr_CheckCurveSurfMaxGap3_opt";
    if (pdGap == nullptr || adTol == nullptr || pzCurve == nullptr || pzSurface == nullptr)
        return st_Fail(acName, 1, 0, "NULL pointer", __LINE__);
    *pdGap = 0.0;
    // Holds the caller's tolerances for this thread until the function returns, so it must stay in
    // scope across both stages.
    gmThreadTolerances zKeep;
    if (!zKeep.Set(adTol))
        return st_Fail(acName, 10, 0, "nfSetTol", __LINE__);
    if (const int iRc = ac_PrepareNbcPolynomial(pzCurve))
        gr_ErrorClear(acName, iRc, "ac_PrepareNbcPolynomial", s_acFile, __LINE__);
    st_Guess zGuess;
    if (const int iRc = st_GuessFromSamplePoint(adTol, dDistTol, dAngleTol, dGapTol, dUvTol, dStopGap, pzCurve,
                                                pzSurface, pzUvCurve, adStartUv, bPrecise, &zGuess))
        return st_Fail(acName, 2, iRc, "st_GuessFromSamplePoint", __LINE__);
    // Written before the refinement, so a failure with code 3 leaves the end uv set while the gap
    // is still 0.
    if (adEndUv != nullptr) {
        adEndUv[0] = zGuess.adUvLast[0];
        adEndUv[1] = zGuess.adUvLast[1];
    }
    // The refinement writes to locals; gap, parameter and uv reach the caller only once it has
    // succeeded.
    double dGap = 0.0, t = 0.0, adBest[2] = {0.0, 0.0};
    if (const int iRc = st_RefineMaxGap(adTol, dDistTol, dThreshold, pzCurve, pzSurface, iStartSwitch, zGuess, &dGap,
                                        &t, adBest))
        return st_Fail(acName, 3, iRc, "st_RefineMaxGap", __LINE__);
    *pdGap = dGap;
    if (pdParam != nullptr)
        *pdParam = t;
    if (adUv != nullptr) {
        adUv[0] = adBest[0];
        adUv[1] = adBest[1];
    }
    return 0;
}

int gr_CheckCurveSurfMaxGap3(const double adTol[3], double dDistTol, double dAngleTol, double dGapTol, double dUvTol,
                             double dThreshold, double dStopGap, NW_CURVE* pzCurve, NF_SURFACE* pzSurface,
                             const double adStartUv[2], int bPrecise, double* pdGap, double* pdParam, double adUv[2],
                             double adEndUv[2])
{
    return gr_CheckCurveSurfMaxGap3_opt(adTol, dDistTol, dAngleTol, dGapTol, dUvTol, dThreshold, dStopGap, pzCurve,
                                        pzSurface, nullptr, 0, adStartUv, bPrecise, pdGap, pdParam, adUv, adEndUv);
}

int gr_CheckCurveSurfMaxGap2(const double adTol[3], double dDistTol, double dAngleTol, double dGapTol, double dUvTol,
                             double dThreshold, NW_CURVE* pzCurve, NF_SURFACE* pzSurface, const double adStartUv[2],
                             double* pdGap, double* pdParam, double adUv[2], double adEndUv[2])
{
    return gr_CheckCurveSurfMaxGap3(adTol, dDistTol, dAngleTol, dGapTol, dUvTol, dThreshold, -1.0, pzCurve, pzSurface,
                                    adStartUv, 0, pdGap, pdParam, adUv, adEndUv);
}

// A threshold of -1 has no effect of its own: distances are not negative, so 1.05 times the guess
// is always the larger.
int gr_CheckCurveSurfMaxGap(const double adTol[3], double dDistTol, double dAngleTol, double dGapTol, double dUvTol,
                            NW_CURVE* pzCurve, NF_SURFACE* pzSurface, const double adStartUv[2], double* pdGap,
                            double* pdParam, double adUv[2])
{
    return gr_CheckCurveSurfMaxGap2(adTol, dDistTol, dAngleTol, dGapTol, dUvTol, -1.0, pzCurve, pzSurface, adStartUv,
                                    pdGap, pdParam, adUv, nullptr);
}
