/*
 * Decides whether a curve lies on a surface within a tolerance by walking along the curve and
 * projecting each sample onto the surface. Each projection starts from the surface parameters of
 * the sample before, or from a given uv curve where that offers a usable reference. A sample that
 * lands too far off gets one recovery attempt, and if that does not help, the walk ends with the
 * answer "not on the surface". Parameters, points and uv pairs are gathered in vectors during the
 * walk and handed to the caller only after the last sample has passed. Being off the surface is
 * not an error: the return is 0 and *pbOnSurf stays 0.
 */
#include "gr_geometry/routines/evaluation/gr_CheckCurveOnSurf.h"

#include "gr_geometry/routines/evaluation/gr_CheckNbcFlagAll.h"
#include "gr_geometry/routines/intersection/gr_ComposeCode.h"
#include "gr_geometry/routines/intersection/gr_ErrorPush.h"
#include "gr_geometry/routines/evaluation/gr_RecoverPntSrfChk.h"
#include "gr_geometry/routines/evaluation/gr_SfPrp1.h"
#include "gr_geometry/routines/evaluation/gr_UvCurveReference.h"
#include "gr_geometry/routines/intersection/gr_scstpt1_opt.h"
#include "vuq_geometry/interface/query/tolerances/gm_ThreadTolerances.h"

#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/zb_construct.h"
#include "ts_utility/ts_array.h"
#include "ts_utility/ts_runtime.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

const char* const s_acFile = "gr_geometry\\gr_CheckCurveOnSurf";
const char* const s_acName = "gr_CheckCurveOnSurf3";

// Records the failure and returns the callee's code combined with a digit for the step, so that
// the caller can tell both apart.
int st_Fail(int iCallee, int iDigit, const char* acText, int iLine)
{
    gr_ErrorPush(s_acName, iCallee, acText, s_acFile, iLine);
    return gr_ComposeCode(iCallee, 10, iDigit);
}

// Everything the walk owns, released on every path.
struct st_Walk {
    double* pdKnot = nullptr;
    ts_QVector* apzVec[3] = {nullptr, nullptr, nullptr};
    ~st_Walk()
    {
        // ts_free takes the address of a void pointer, hence the copy of the double pointer.
        void* p = pdKnot;
        ts_free(&p);
        for (ts_QVector*& pz : apzVec)
            if (pz != nullptr)
                ts_QVectorDelete(&pz);
    }
};

// Values within 1e-8 of the previously kept one are dropped.
int32_t st_ReSetKnot(double* pdKnot, int32_t n)
{
    // Compacts in place and compares with the last kept value, not with the neighbour: of 0, 6e-9
    // and 1.2e-8 the middle one goes and the last one stays. The first value is kept in any case.
    int32_t m = 0;
    for (int32_t i = 0; i < n; ++i)
        if (m == 0 || pdKnot[i] - pdKnot[m - 1] > 1e-8)
            pdKnot[m++] = pdKnot[i];
    return m;
}

} // namespace

int gr_CheckCurveOnSurf3(const double adTol[3], double dUvDist, double dUvAngle, double dOnTol, NW_CURVE* pzCurve,
                         NF_SURFACE* pzSurface, const NW_CURVE* pzUvCurve, const double adStartUv[2], int bNoRecovery,
                         int* pbOnSurf, int32_t* piSpan, double adLastUv[2], int32_t* pnCount, double** ppdParam,
                         double** ppdPoint, double** ppdUv)
{
    // The arrays and the count are cleared before the arguments are tested, so each error return
    // leaves the caller with null arrays and a count of 0.
    if (ppdParam != nullptr)
        *ppdParam = nullptr;
    if (ppdPoint != nullptr)
        *ppdPoint = nullptr;
    if (ppdUv != nullptr)
        *ppdUv = nullptr;
    if (pnCount != nullptr)
        *pnCount = 0;
    if (pbOnSurf == nullptr || adTol == nullptr || pzCurve == nullptr || pzSurface == nullptr) {
        gr_ErrorPush(s_acName, 1, "NULL pointer", s_acFile, __LINE__);
        return 1;
    }
    *pbOnSurf = 0;
    st_Walk zW;
    // Without a place for the count the arrays would have no known length, so none is collected.
    const bool bVectors = pnCount != nullptr;
    ts_QVector** appzOut[3] = {nullptr, nullptr, nullptr};
    if (bVectors) {
        const uint64_t auSize[3] = {sizeof(double), 3 * sizeof(double), 2 * sizeof(double)};
        double** const appd[3] = {ppdParam, ppdPoint, ppdUv};
        for (int k = 0; k < 3; ++k) {
            // An array that was not asked for keeps a null entry in appzOut, and the later loops
            // skip it by that.
            if (appd[k] == nullptr)
                continue;
            if (const int iRc = ts_QVectorNew(&zW.apzVec[k], auSize[k])) {
                gr_ErrorPush(s_acName, iRc, "ts_QVectorNew", s_acFile, __LINE__);
                return iRc;
            }
            appzOut[k] = &zW.apzVec[k];
        }
    }
    gmThreadTolerances zKeep;
    if (!zKeep.Set(adTol))
        return st_Fail(1, 2, "nfSetTol", __LINE__);

    int32_t k = 0, nCpnt = 0, nKnot = 0;
    if (const int iRc = nwGetInt(pzCurve, &k, &nCpnt, &nKnot))
        return st_Fail(iRc, 2, "nwGetInt", __LINE__);
    // These relations make the indices k - 1 and nCpnt used below valid. With order 4 and 6 poles
    // there are 10 knots, and the range runs from knot 3 to knot 6.
    if (k < 1 || nCpnt < k || nKnot != k + nCpnt)
        return st_Fail(1, 2, "nwGetInt", __LINE__);
    {
        void* p = nullptr;
        if (ts_calloc(static_cast<size_t>(nKnot), sizeof(double), &p) != 0 || p == nullptr)
            return st_Fail(1, 2, "ts_calloc", __LINE__);
        zW.pdKnot = static_cast<double*>(p);
    }
    if (const int iRc = nwGetDbl(pzCurve, nullptr, zW.pdKnot))
        return st_Fail(iRc, 3, "nwGetDbl", __LINE__);
    // Both ends are read before the compaction below, which overwrites the array and may drop the
    // end value.
    const double t0 = zW.pdKnot[k - 1], t1 = zW.pdKnot[nCpnt];
    // The distinct knots of the curve's range, ending at its end parameter.
    const int32_t m = st_ReSetKnot(zW.pdKnot + (k - 1), nCpnt - k + 2);
    double* const pdK = zW.pdKnot + (k - 1);
    // One remaining knot means that the whole range is no longer than 1e-8, which leaves no span
    // to walk.
    if (m < 2)
        return st_Fail(1, 7, "gr_ReSetKnot", __LINE__);
    // If the end parameter was dropped as too close to the knot before it, that knot moves up to
    // it, so the walk still ends exactly at the end of the curve.
    pdK[m - 1] = t1;
    int iRat = 0;
    if (const int iRc = gr_CheckNbcRational(adTol, adTol[1], pzCurve, &iRat))
        return st_Fail(iRc, 9, "gr_CheckNbcRational", __LINE__);
    // Steps per span: 32 for a rational curve of order 4, 8 for one of order 4 without weights,
    // and 8 rather than 4 for a polyline.
    const int32_t N = iRat == 1 ? 8 * k : k == 2 ? 8 : 2 * k;

    // A failure here does not stop the check; the error is cleared and the walk goes on.
    if (const int iRc = ac_PrepareNbfPolynomial(pzSurface))
        gr_ErrorClear(s_acName, iRc, "ac_PrepareNbfPolynomial", s_acFile, __LINE__);

    double u = 0.0, v = 0.0;
    if (adStartUv != nullptr) {
        u = adStartUv[0];
        v = adStartUv[1];
    } else {
        double adC[3], adF[3], d = 0.0;
        int iBnd = 0, iSt = 0;
        // Without given start values, the point one step into the first span is located on the
        // surface. Its uv pair is only the first guess; the walk itself begins at the start of the
        // curve.
        if (const int iRc = nwCvVect(pzCurve, t0 + (pdK[1] - pdK[0]) / N, 0, adC, nullptr))
            return st_Fail(iRc, 5, "nwCvVect", __LINE__);
        if (const int iRc = gr_scstpt1_opt(adTol, dOnTol, adC, pzSurface, 0, 0, adF, &u, &v, &d))
            return st_Fail(iRc, 4, "gr_stptos", __LINE__);
        // The uv pair found by the call above is the start value for this projection, which
        // replaces it with its own result.
        if (const int iRc = gr_SfPrp1(pzSurface, adC, u, v, adF, &u, &v, &d, &iBnd, &iSt, nullptr))
            return st_Fail(iRc, 4, "gr_stptos", __LINE__);
    }

    // Carries the surface data of one projection over to the next.
    NF_DIFF_DATA zDiff{};
    bool bFirst = true, bRecovered = false;
    int64_t nSample = 0;
    for (int32_t i = 0; i + 1 < m; ++i) {
        // Written before the span is walked, so after an answer of "not on the surface" it names
        // the span where the walk stopped.
        if (piSpan != nullptr)
            *piSpan = i;
        const double a = pdK[i], b = pdK[i + 1], h = (b - a) / N;
        // Each span leaves its end to the next one, and only the last includes it. Three spans of
        // 8 steps give 25 samples.
        const int32_t nHere = i + 2 == m ? N + 1 : N;
        double t = a;
        for (int32_t j = 0; j < nHere; ++j, t = std::min(t + h, b)) {
            // Takes the exact span end for the last sample instead of the sum of steps.
            const double ts = j == N ? b : t;
            double adC[3];
            if (const int iRc = nwCvVect(pzCurve, ts, 0, adC, nullptr))
                return st_Fail(iRc, 5, "nwCvVect", __LINE__);
            bool bFromUv = false;
            if (pzUvCurve != nullptr) {
                double adRef[2] = {u, v}, dOff = 0.0; // dOff: the uv point's distance, not needed here
                int bTaken = 0;
                if (st_UpdateRefParamFromUVCurve(adTol, dUvDist, dUvAngle, pzCurve, ts, pzUvCurve, pzSurface, adC,
                                                 adRef, &dOff, &bTaken) != 0) {
                    // A failed lookup on the uv curve is no reason to stop: the error is cleared
                    // and the previous u and v remain the start values.
                    gr_ErrorClear(s_acName, 0, "st_UpdateRefParamFromUVCurve", s_acFile, __LINE__);
                } else if (bTaken != 0) {
                    u = adRef[0];
                    v = adRef[1];
                    bFromUv = true;
                }
            }
            // zDiff belongs to the foot of the previous projection. It may be reused only if u and
            // v still are that foot, not when they come from the uv curve or from a recovery, nor
            // before the first projection.
            const int bContinue = !bFirst && !bFromUv && !bRecovered ? 1 : 0;
            double adF[3], un = u, vn = v, d = 0.0;
            int iBnd = 0, iSt = 0;
            NF_DIFF_DATA zNext{};
            if (const int iRc =
                    gr_SfPrp1_2(pzSurface, adC, u, v, bContinue, &zDiff, adF, &un, &vn, &d, &iBnd, &iSt, &zNext))
                return st_Fail(iRc, 6, "gr_SfPrp1_2", __LINE__);
            bFirst = false;
            zDiff = zNext;
            u = un;
            v = vn;
            if (d > dOnTol) {
                // The vectors collected so far are released by zW, and the caller's arrays stay
                // null.
                if (bNoRecovery != 0)
                    return 0;
                int bRec = 0, iStatus = 0;
                double adRF[3], ur = u, vr = v, dr = d;
                if (const int iRc = gr_RecoverPntSrfChk(adTol, dOnTol, pzSurface, adC, u, v, d, &bRec, adRF, &ur, &vr,
                                                        &dr, &iStatus))
                    return st_Fail(iRc, 8, "gr_RecoverPntSrfChk", __LINE__);
                // A reported recovery is not enough; the recovered distance must itself be within
                // the tolerance.
                if (bRec == 0 || dr > dOnTol)
                    return 0;
                u = ur;
                v = vr;
                bRecovered = true;
            }
            ++nSample;
            const double adUvNow[2] = {u, v};
            // The stored point is the one on the curve, not its foot on the surface; the uv pair
            // is the accepted one, after any recovery.
            const void* apv[3] = {&ts, adC, adUvNow};
            for (int q = 0; q < 3; ++q) {
                if (appzOut[q] == nullptr)
                    continue;
                if (const int iRc = ts_QVectorPushBack(*appzOut[q], apv[q])) {
                    gr_ErrorPush(s_acName, iRc, "ts_QVectorPushBack", s_acFile, __LINE__);
                    return iRc;
                }
            }
        }
    }
    // The samples are counted in 64 bits, but the count handed out has 32.
    if (nSample > std::numeric_limits<int32_t>::max())
        return st_Fail(1, 2, "too many sample points", __LINE__);
    // Hand the vectors out; each must hold one entry per sample.
    double** const appdOut[3] = {ppdParam, ppdPoint, ppdUv};
    // The arrays are held here until all of them are unwrapped and checked, so that a failure in
    // the second or third does not leave the caller with a partial set.
    void* apvArray[3] = {nullptr, nullptr, nullptr};
    for (int q = 0; q < 3; ++q) {
        if (appzOut[q] == nullptr)
            continue;
        int32_t n = 0;
        if (const int iRc = ts_QVectorUnwrap(*appzOut[q], &n, &apvArray[q])) {
            for (void*& p : apvArray)
                ts_free(&p);
            gr_ErrorPush(s_acName, iRc, "ts_QVectorUnwrap", s_acFile, __LINE__);
            return iRc;
        }
        if (n != nSample) {
            for (void*& p : apvArray)
                ts_free(&p);
            gr_ErrorPush(s_acName, 11 + q, "internal inconsistency", s_acFile, __LINE__);
            // The code names the array that disagrees: 11 for the parameters, 12 for the points,
            // 13 for the uv pairs.
            return 11 + q;
        }
    }
    *pbOnSurf = 1;
    // Written only when the whole curve passed; it is the uv pair at the curve's end, where a walk
    // along an adjoining curve could start.
    if (adLastUv != nullptr) {
        adLastUv[0] = u;
        adLastUv[1] = v;
    }
    if (pnCount != nullptr)
        *pnCount = static_cast<int32_t>(nSample);
    // From here on the arrays belong to the caller; zW no longer frees them.
    for (int q = 0; q < 3; ++q)
        if (appdOut[q] != nullptr)
            *appdOut[q] = static_cast<double*>(apvArray[q]);
    return 0;
}
