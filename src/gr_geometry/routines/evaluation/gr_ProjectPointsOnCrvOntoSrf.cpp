/*
 * Samples a curve, projects each sample onto a surface and reports the foot points, their (u, v)
 * and the largest gap between curve and surface. The sample parameters come either from a gap
 * table filled earlier or from a density chosen by the curve's order, rationality and size. The
 * samples are projected in order, each starting from the (u, v) of the one before, so a sample
 * that lands on a wrong foot can mislead those after it. When a later sample recovers, the earlier
 * ones are projected again backwards from it. The results go to the caller's arrays and, if a
 * table is asked for, into that as well; on failure everything allocated here is freed.
 */
#include "gr_geometry/routines/evaluation/gr_ProjectPointsOnCrvOntoSrf.h"

#include "gr_geometry/routines/evaluation/ax_CheckOneSegCurveLengthIsSmall.h"
#include "gr_geometry/routines/evaluation/gm_GetNbcTerminal2.h"
#include "gr_geometry/routines/evaluation/gr_CheckNbcFlagAll.h"
#include "gr_geometry/routines/intersection/gr_ErrorPush.h"
#include "gr_geometry/routines/evaluation/gr_GetNbcKnots2.h"
#include "gr_geometry/routines/intersection/gr_GetParamRange.h"
#include "gr_geometry/routines/evaluation/gr_ProjectedSampleSteps.h"
#include "gr_geometry/routines/evaluation/gr_SfPrp1.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_project.h"
#include "ts_utility/ts_runtime.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

const char* const s_acFile = "gr_geometry\\gr_ProjectPointsOnCrvOntoSrf";

// The error stack gets the callee's code when there is one, while the caller gets this function's
// own code. The return value thus tells which step failed and the stack tells why.
int st_Fail(const char* acName, int iCode, int iCallee, const char* acText, int iLine)
{
    gr_ErrorPush(acName, iCallee != 0 ? iCallee : iCode, acText, s_acFile, iLine);
    return iCode;
}

// ts_free takes the address of a void pointer, so the typed pointer goes through a local copy and
// is set to null here.
template <class T>
void st_Free(T** pp)
{
    void* p = *pp;
    ts_free(&p);
    *pp = nullptr;
}

// Ownership leaves ppMine either way: the caller takes the array, or it is freed because the
// caller passed no place for it. ppMine is null afterwards.
template <class T>
void st_HandOver(T** ppOut, T** ppMine)
{
    if (ppOut != nullptr) {
        *ppOut = *ppMine;
        *ppMine = nullptr;
    } else {
        st_Free(ppMine);
    }
}

// d parameters per knot interval plus the curve's end, tagged with the
// interval index. d and the interval count come from the input: the total
// is counted in 64 bits and must fit the 32-bit count.
int st_GetNbcSampleParameters(const double adTol[3], const NW_CURVE* pzCurve, int64_t d, int32_t* pnCount,
                              double** ppdParam, int32_t** ppiTag)
{
    static const char* const acName = "st_GetNbcSampleParameters";
    // The density can come from the caller, so zero or less has to be caught before it is used as
    // a divisor below.
    if (d < 1)
        return st_Fail(acName, 2, 0, "Invalid iNumDiv", __LINE__);
    int32_t m = 0;
    double* pdKnot = nullptr;
    if (const int iRc = gr_GetNbcKnots2(adTol[1], pzCurve, &m, &pdKnot, nullptr))
        return st_Fail(acName, 3, iRc, "gr_GetNbcKnots2", __LINE__);
    // For example 3 distinct knots and d = 8 give 8 x 2 + 1 = 17 samples. Fewer than two knots
    // leave no interval to sample and fail below.
    const int64_t n = m >= 2 ? d * (static_cast<int64_t>(m) - 1) + 1 : 0;
    if (m < 2 || n > std::numeric_limits<int32_t>::max()) {
        st_Free(&pdKnot);
        return st_Fail(acName, 4, 0, "too many sample points", __LINE__);
    }
    GrSampleArrays z;
    if (const int iRc = st_AllocSampleArrays(n, true, true, false, false, false, &z)) {
        st_Free(&pdKnot);
        return st_Fail(acName, 5, iRc, "ts_calloc", __LINE__);
    }
    int64_t k = 0;
    for (int32_t j = 0; j + 1 < m; ++j) {
        // Each interval writes its start but not its end, which is the next interval's start, so
        // no knot is sampled twice.
        const double a = pdKnot[j], b = pdKnot[j + 1], h = (b - a) / static_cast<double>(d);
        for (int64_t i = 0; i < d; ++i) {
            // The minimum keeps rounding from carrying a parameter past the interval's right knot.
            z.pdParam[k] = std::min(a + static_cast<double>(i) * h, b);
            z.piTag[k++] = j;
        }
    }
    // The end is copied from the knot rather than computed, so it is exact, and it carries the tag
    // of the last interval because no interval starts there.
    z.pdParam[k] = pdKnot[m - 1];
    z.piTag[k++] = m - 2;
    st_Free(&pdKnot);
    *pnCount = static_cast<int32_t>(k);
    *ppdParam = z.pdParam;
    *ppiTag = z.piTag;
    return 0;
}

double st_Dist(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// Re-projects the samples before the recovered sample i from their later
// neighbours, back to the first whose (u, v) holds still at or before the
// previous recovery. Returns the largest gap left, starting at sample i's.
int st_RecoverPrevPoints(double dUvTol, NW_CURVE* pzCurve, NF_SURFACE* pzSurface, int64_t i, int64_t iPrevRec,
                         GrSampleArrays* pz, double* pdMax)
{
    static const char* const acName = "st_RecoverPrevPoints";
    double dMax = pz->pdGap[i];
    // Walks backwards so that each sample starts from the (u, v) of its later neighbour, which the
    // previous round may just have improved. The good foot found at sample i is carried back this
    // way.
    for (int64_t j = i - 1; j >= 0; --j) {
        double adC[3], adF[3], u = 0.0, v = 0.0, d = 0.0;
        int iBnd = 0, iSt = 0;
        if (const int iRc = nwCvVect(pzCurve, pz->pdParam[j], 0, adC, nullptr))
            return st_Fail(acName, 11, iRc, "nwCvVect", __LINE__);
        if (const int iRc = gr_SfPrp1(pzSurface, adC, pz->pdUv[2 * (j + 1)], pz->pdUv[2 * (j + 1) + 1], adF, &u, &v,
                                      &d, &iBnd, &iSt, nullptr))
            return st_Fail(acName, 12, iRc, "gr_SfPrp1", __LINE__);
        // Compared with the stored (u, v) before the block below may overwrite it; afterwards the
        // test would hold for every replaced sample and end the walk too early.
        const bool bStill = std::fabs(u - pz->pdUv[2 * j]) <= dUvTol && std::fabs(v - pz->pdUv[2 * j + 1]) <= dUvTol;
        // A new foot is taken only if it is strictly closer, so this pass never makes a gap
        // larger.
        if (d < pz->pdGap[j]) {
            std::copy(adF, adF + 3, pz->pdPoint + 3 * j);
            pz->pdUv[2 * j] = u;
            pz->pdUv[2 * j + 1] = v;
            pz->pdGap[j] = d;
        }
        dMax = std::max(dMax, pz->pdGap[j]);
        // A foot that holds still is not enough by itself: the walk must also have reached the
        // previous recovery. With iPrevRec at -1, before any recovery, it goes all the way to
        // sample 0.
        if (bStill && j <= iPrevRec)
            break;
    }
    *pdMax = dMax;
    return 0;
}

} // namespace

// Resets the fields without freeing anything. It is meant for a new table or one whose arrays are
// already released; on a filled table the arrays would be lost. Null is ignored.
void gr_ClearGapTable(GR_GAP_TABLE* pzTable)
{
    if (pzTable == nullptr)
        return;
    pzTable->count = 0;
    pzTable->tags = nullptr;
    pzTable->params = nullptr;
    pzTable->slot3 = nullptr;
    pzTable->uvs = nullptr;
    pzTable->slot5 = nullptr;
    pzTable->slot6 = nullptr;
    pzTable->largestGap = 0.0;
}

// Frees the arrays and clears the table, but leaves the table structure itself to its owner.
int gr_FreeGapTable(GR_GAP_TABLE* pzTable)
{
    if (pzTable == nullptr) {
        gr_ErrorPush("gr_FreeGapTable", 1, "NULL pointer", s_acFile, __LINE__);
        return 1;
    }
    // The count decides whether there are arrays to free: at zero or below the table is left as it
    // is. A second call after a successful one therefore does nothing and returns 0.
    if (pzTable->count <= 0)
        return 0;
    st_Free(&pzTable->tags);
    st_Free(&pzTable->params);
    st_Free(&pzTable->slot3);
    st_Free(&pzTable->uvs);
    st_Free(&pzTable->slot5);
    st_Free(&pzTable->slot6);
    gr_ClearGapTable(pzTable);
    return 0;
}

int gr_GetParametersByCurveComplexity(const double adTol[3], NW_CURVE* pzCurve, NF_SURFACE* pzSurface,
                                      const int32_t aiDensity[2], int32_t* pnCount, double** ppdParam,
                                      int32_t** ppiTag)
{
    static const char* const acName = "gr_GetParametersByCurveComplexity";
    // The outputs are reset before the arguments are checked, so even a call rejected for a null
    // pointer leaves no stale values in those that were given.
    if (pnCount != nullptr)
        *pnCount = 0;
    if (ppdParam != nullptr)
        *ppdParam = nullptr;
    if (ppiTag != nullptr)
        *ppiTag = nullptr;
    if (adTol == nullptr || pzCurve == nullptr || pnCount == nullptr || ppdParam == nullptr || ppiTag == nullptr)
        return st_Fail(acName, 1, 0, "NULL pointer", __LINE__);
    // Samples per knot interval and unit of order: the first entry for polynomial geometry, the
    // second for rational.
    const int32_t aiDefault[2] = {2, 8};
    const int32_t* ai = aiDensity != nullptr ? aiDensity : aiDefault;

    int iRat = 0;
    if (const int iRc = gr_CheckNbcRational(adTol, adTol[1], pzCurve, &iRat))
        return st_Fail(acName, 21, iRc, "gr_CheckNbcRational", __LINE__);
    // One rational partner is enough for the higher density, so the surface is asked only when the
    // curve is not rational itself. A null surface leaves the decision to the curve.
    if (pzSurface != nullptr && iRat != 1) {
        int iU = 0, iV = 0;
        if (const int iRc = ac_GetNbfRational(pzSurface, 0, &iU))
            return st_Fail(acName, 23, iRc, "ac_GetNbfRational", __LINE__);
        if (const int iRc = ac_GetNbfRational(pzSurface, 1, &iV))
            return st_Fail(acName, 25, iRc, "ac_GetNbfRational", __LINE__);
        if (iU == 1 || iV == 1)
            iRat = 1;
    }
    int k = 0;
    if (const int iRc = ac_GetNbcOrder(pzCurve, &k))
        return st_Fail(acName, 27, iRc, "ac_GetNbcOrder", __LINE__);
    // With the defaults, a polynomial curve of order 4 gets 2 x 4 = 8 samples per interval, a
    // rational one of order 3 gets 8 x 3 = 24, and a polynomial one of order 12 gets 2 x 2 x 12 =
    // 48. The product is formed in 64 bits.
    int64_t d = iRat == 1 ? ai[1] : ai[0];
    if (iRat != 1 && k > 10)
        d *= 2;
    d *= k;

    // Curves of order 2 and 3 longer than this get twice the samples; higher orders are not tested
    // for size.
    const double dLimit = 20000.0 * adTol[2];
    // Order 2 is judged by the straight distance between the curve's two ends, not by the length
    // along it.
    if (k == 2) {
        double t0 = 0.0, t1 = 0.0, a[3], b[3];
        if (const int iRc = gr_GetCurveParamRange(pzCurve, &t0, nullptr))
            return st_Fail(acName, 33, iRc, "gr_GetCurveParamRange", __LINE__);
        if (const int iRc = gr_GetCurveParamRange(pzCurve, nullptr, &t1))
            return st_Fail(acName, 35, iRc, "gr_GetCurveParamRange", __LINE__);
        if (const int iRc = nwCvVect(pzCurve, t0, 0, a, nullptr))
            return st_Fail(acName, 37, iRc, "nwCvVect", __LINE__);
        if (const int iRc = nwCvVect(pzCurve, t1, 0, b, nullptr))
            return st_Fail(acName, 39, iRc, "nwCvVect", __LINE__);
        if (st_Dist(a, b) > dLimit)
            d *= 2;
    } else if (k == 3) {
        // Order 3 is judged by a measured length instead. Either the flag or the length itself can
        // call for the doubling.
        double t0 = 0.0, t1 = 0.0, dLen = 0.0;
        int bSmall = 1;
        if (const int iRc = gr_GetCurveParamRange(pzCurve, &t0, &t1))
            return st_Fail(acName, 33, iRc, "gr_GetCurveParamRange", __LINE__);
        if (const int iRc = ax_CheckOneSegCurveLengthIsSmall(adTol, dLimit, pzCurve, t0, t1, 10, &bSmall, &dLen))
            return st_Fail(acName, 45, iRc, "ax_CheckOneSegCurveLengthIsSmall", __LINE__);
        if (bSmall == 0 || dLen > dLimit)
            d *= 2;
    }
    if (const int iRc = st_GetNbcSampleParameters(adTol, pzCurve, d, pnCount, ppdParam, ppiTag))
        return st_Fail(acName, 55, iRc, "st_GetNbcSampleParameters", __LINE__);
    return 0;
}

int gr_ProjectPointsOnCrvOntoSrf3(const double adTol[3], double dDistTol, double dAngleTol, double dUvTol,
                                  NW_CURVE* pzCurve, NF_SURFACE* pzSurface, const NW_CURVE* pzUvCurve, double u0,
                                  double v0, double dStopGap, int bPrecise, GR_GAP_TABLE** ppzTable,
                                  const int32_t aiDensity[2], double* pdRunning, int32_t* pnCount, int32_t** ppiTag,
                                  double** ppdParam, double** ppdPoint, double** ppdUv, double* pdLargest,
                                  int32_t* piLargest)
{
    static const char* const acName = "gr_ProjectPointsOnCrvOntoSrf3";
    // All outputs are reset first, so a failure leaves null arrays and a zero count. pdRunning is
    // left alone because it is also an input.
    if (ppiTag != nullptr)
        *ppiTag = nullptr;
    if (ppdParam != nullptr)
        *ppdParam = nullptr;
    if (ppdPoint != nullptr)
        *ppdPoint = nullptr;
    if (ppdUv != nullptr)
        *ppdUv = nullptr;
    if (pnCount != nullptr)
        *pnCount = 0;
    if (pdLargest != nullptr)
        *pdLargest = 0.0;
    if (piLargest != nullptr)
        *piLargest = 0;
    if (pdRunning == nullptr || pnCount == nullptr || pdLargest == nullptr || adTol == nullptr ||
        pzCurve == nullptr || pzSurface == nullptr)
        return st_Fail(acName, 1, 0, "NULL pointer", __LINE__);
    const int32_t aiDefault[2] = {2, 8};
    const int32_t* ai = aiDensity != nullptr ? aiDensity : aiDefault;

    GR_GAP_TABLE* pzOld = ppzTable != nullptr ? *ppzTable : nullptr;
    // A table supplies the samples only if it has a positive count, parameters and tags. An
    // existing table that lacks any of these is neither read nor filled; a new one is made only
    // when the caller's pointer is null.
    const bool bReuse = pzOld != nullptr && pzOld->count > 0 && pzOld->params != nullptr && pzOld->tags != nullptr;
    GR_GAP_TABLE* pzNew = nullptr;
    if (ppzTable != nullptr && pzOld == nullptr) {
        void* p = nullptr;
        if (ts_calloc(1, sizeof(GR_GAP_TABLE), &p) != 0 || p == nullptr)
            return st_Fail(acName, 2, 0, "ts_calloc", __LINE__);
        pzNew = static_cast<GR_GAP_TABLE*>(p);
        gr_ClearGapTable(pzNew);
    }
    // Needed on every failure after the table is allocated. Until the results are attached its
    // count is 0, so only the structure itself is released.
    const auto FreeNew = [&]() {
        if (pzNew != nullptr) {
            gr_FreeGapTable(pzNew);
            void* p = pzNew;
            ts_free(&p);
            pzNew = nullptr;
        }
    };

    int32_t n = 0;
    double* pdInParam = nullptr;
    int32_t* piInTag = nullptr;
    // These arrays are borrowed from the caller's table, which is why FreeInput must not release
    // them.
    if (bReuse) {
        n = pzOld->count;
        pdInParam = pzOld->params;
        piInTag = pzOld->tags;
    } else if (const int iRc = gr_GetParametersByCurveComplexity(adTol, pzCurve, pzSurface, ai, &n, &pdInParam,
                                                                 &piInTag)) {
        FreeNew();
        return st_Fail(acName, 3, iRc, "gr_GetParametersByCurveComplexity", __LINE__);
    }
    const auto FreeInput = [&]() {
        if (!bReuse) {
            st_Free(&pdInParam);
            st_Free(&piInTag);
        }
    };

    GrSampleArrays z;
    if (const int iRc = st_AllocSampleArrays(n, true, true, true, true, true, &z)) {
        FreeInput();
        FreeNew();
        return st_Fail(acName, iRc, 0, "ts_calloc", __LINE__);
    }
    const auto FreeAll = [&]() {
        st_FreeSampleArrays(&z);
        FreeInput();
        FreeNew();
    };

    // A working copy; the caller's running gap changes only when the whole call succeeds.
    double dRunning = *pdRunning;
    double adPrevUv[2] = {u0, v0}, adStep[2] = {0.0, 0.0};
    // The negative gap says that there is no earlier sample yet, and iPrevRec at -1 lets the first
    // recovery walk back to sample 0.
    double dPrevGap = -1.0, dSinceRec = 0.0;
    int64_t iPrevRec = -1, nDone = 0;
    GrProjectionState zState;
    for (int64_t i = 0; i < n; ++i) {
        int bRec = 0;
        double dGap = 0.0, adUv[2] = {0.0, 0.0};
        // Fills entry i of the sample arrays and reports through bRec whether this sample has
        // recovered from a bad run of feet.
        if (const int iRc = st_InsertOneSamplePoint(adTol, dDistTol, dAngleTol, pzCurve, pdInParam[i], piInTag[i],
                                                    pzSurface, pzUvCurve, adPrevUv, dPrevGap, bPrecise, adStep, i, &z,
                                                    &dRunning, &zState, &bRec, &dGap, adUv)) {
            FreeAll();
            return st_Fail(acName, 21, iRc, "st_InsertOneSamplePoint", __LINE__);
        }
        nDone = i + 1;
        // Tracks the largest gap since the last recovery, which is what the early stop looks at.
        dSinceRec = std::max(dSinceRec, dGap);
        dPrevGap = dGap;
        if (bRec != 0) {
            double dMax = dGap;
            if (const int iRc = st_RecoverPrevPoints(dUvTol, pzCurve, pzSurface, i, iPrevRec, &z, &dMax)) {
                FreeAll();
                return st_Fail(acName, 22, iRc, "st_RecoverPrevPoints", __LINE__);
            }
            iPrevRec = i;
            // The gaps before the recovery have just been reduced, so both measures restart from
            // what is left after it. Without this, gaps that no longer exist could trigger the
            // early stop.
            dSinceRec = dMax;
            dPrevGap = dMax;
        }
        // The step must be taken before the previous (u, v) is overwritten. Going from (0.50, 0.2)
        // to (0.52, 0.2), for example, hands (0.02, 0) to the next sample.
        adStep[0] = adUv[0] - adPrevUv[0];
        adStep[1] = adUv[1] - adPrevUv[1];
        adPrevUv[0] = adUv[0];
        adPrevUv[1] = adUv[1];
        // A stop gap of zero or less turns the early stop off. Otherwise the sample that exceeds
        // it is still kept and counted in nDone.
        if (dStopGap > 0.0 && dSinceRec > dStopGap)
            break;
    }

    double dLargest = 0.0;
    int32_t iLargest = 0;
    // The gaps are scanned again at the end because recoveries may have lowered those of earlier
    // samples. On equal gaps the first index wins, and with no positive gap both results stay 0.
    for (int64_t i = 0; i < nDone; ++i)
        if (z.pdGap[i] > dLargest) {
            dLargest = z.pdGap[i];
            iLargest = static_cast<int32_t>(i);
        }
    dRunning = std::max(dRunning, dLargest);

    if (bReuse) {
        // The caller's table takes the new values in place.
        std::memcpy(pzOld->params, z.pdParam, static_cast<size_t>(nDone) * sizeof(double));
        std::memcpy(pzOld->tags, z.piTag, static_cast<size_t>(nDone) * sizeof(int32_t));
        // The (u, v) values are stored only if the table already has room for them; the array is
        // never allocated here.
        if (pzOld->uvs != nullptr)
            std::memcpy(pzOld->uvs, z.pdUv, static_cast<size_t>(nDone) * 2 * sizeof(double));
        // nDone never exceeds the old count, so the copies fit the existing arrays. After an early
        // stop the count shrinks and the rest of each array is no longer used.
        pzOld->count = static_cast<int32_t>(nDone);
        // The table's largest gap can only grow, even if the new projection came out closer.
        pzOld->largestGap = std::max(pzOld->largestGap, dRunning);
    } else if (pzNew != nullptr) {
        GrSampleArrays zT;
        // The table gets its own copies, since the originals may go to the caller and two owners
        // would free the same memory twice. Points and gaps are not kept in it.
        if (const int iRc = st_AllocSampleArrays(nDone, true, true, false, true, false, &zT)) {
            FreeAll();
            return st_Fail(acName, iRc == 11 ? 18 : iRc == 12 ? 17 : 16, iRc, "ts_calloc", __LINE__);
        }
        std::memcpy(zT.pdParam, z.pdParam, static_cast<size_t>(nDone) * sizeof(double));
        std::memcpy(zT.piTag, z.piTag, static_cast<size_t>(nDone) * sizeof(int32_t));
        std::memcpy(zT.pdUv, z.pdUv, static_cast<size_t>(nDone) * 2 * sizeof(double));
        pzNew->count = static_cast<int32_t>(nDone);
        pzNew->params = zT.pdParam;
        pzNew->tags = zT.piTag;
        pzNew->uvs = zT.pdUv;
        pzNew->largestGap = dRunning;
        *ppzTable = pzNew;
        // The caller owns the table from here on.
        pzNew = nullptr;
    }
    FreeInput();
    // The gaps serve only this call and are not handed out; their largest value and its index are.
    st_Free(&z.pdGap);
    *pdRunning = dRunning;
    *pnCount = static_cast<int32_t>(nDone);
    *pdLargest = dLargest;
    if (piLargest != nullptr)
        *piLargest = iLargest;
    // Arrays the caller did not ask for are freed here, the others are the caller's to free.
    st_HandOver(ppiTag, &z.piTag);
    st_HandOver(ppdParam, &z.pdParam);
    st_HandOver(ppdPoint, &z.pdPoint);
    st_HandOver(ppdUv, &z.pdUv);
    return 0;
}

int gr_ProjectPointsOnCrvOntoSrf2(const double adTol[3], double dDistTol, double dAngleTol, double dUvTol,
                                  NW_CURVE* pzCurve, NF_SURFACE* pzSurface, double u0, double v0,
                                  GR_GAP_TABLE** ppzTable, const int32_t aiDensity[2], double* pdRunning,
                                  int32_t* pnCount, int32_t** ppiTag, double** ppdParam, double** ppdPoint,
                                  double** ppdUv, double* pdLargest, int32_t* piLargest)
{
    // Runs without a (u, v) curve and without the precise lookup; the stop gap of -1 means that
    // every sample is projected.
    return gr_ProjectPointsOnCrvOntoSrf3(adTol, dDistTol, dAngleTol, dUvTol, pzCurve, pzSurface, nullptr, u0, v0,
                                         -1.0, 0, ppzTable, aiDensity, pdRunning, pnCount, ppiTag, ppdParam, ppdPoint,
                                         ppdUv, pdLargest, piLargest);
}

int gr_ProjectPointsOnCrvOntoSrf(const double adTol[3], double dDistTol, double dAngleTol, double dUvTol,
                                 NW_CURVE* pzCurve, NF_SURFACE* pzSurface, double u0, double v0,
                                 GR_GAP_TABLE** ppzTable, double* pdRunning, int32_t* pnCount, int32_t** ppiTag,
                                 double** ppdParam, double** ppdPoint, double** ppdUv, double* pdLargest,
                                 int32_t* piLargest)
{
    // The null density selects the defaults, 2 for polynomial and 8 for rational geometry.
    return gr_ProjectPointsOnCrvOntoSrf2(adTol, dDistTol, dAngleTol, dUvTol, pzCurve, pzSurface, u0, v0, ppzTable,
                                         nullptr, pdRunning, pnCount, ppiTag, ppdParam, ppdPoint, ppdUv, pdLargest,
                                         piLargest);
}
