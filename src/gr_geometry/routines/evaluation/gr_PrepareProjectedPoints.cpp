/*
 * Samples a curve, projects the samples onto a surface and adds more samples where the sequence is
 * too coarse. gr_PrepareProjectedPoints3 finds a start (u, v), takes the first samples from
 * gr_ProjectPointsOnCrvOntoSrf and sends them through four passes: surface spans in u, spans in v,
 * point density, and sudden changes of spacing. Each pass copies the old samples in order into new
 * arrays and inserts extra ones between them. One running gap value is shared by the projection
 * and all passes, and each pass is followed by a check that may give up on a runaway sample set.
 */
#include "gr_geometry/routines/evaluation/gr_PrepareProjectedPoints.h"

#include "gr_geometry/routines/evaluation/ax_CheckOneSegCurveLengthIsSmall.h"
#include "gr_geometry/routines/evaluation/gm_GetNbcTerminal2.h"
#include "gr_geometry/routines/intersection/gr_ErrorPush.h"
#include "gr_geometry/routines/evaluation/gr_ProjectedSampleSteps.h"
#include "gr_geometry/routines/evaluation/gr_SfPrp1.h"
#include "gr_geometry/routines/intersection/gr_scstpt1_opt.h"
#include "vuq_geometry/interface/query/tolerances/gm_ThreadTolerances.h"

#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/nw/nw_knot.h"
#include "ts_utility/ts_runtime.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

const char* const s_acFile = "gr_geometry\\gr_PrepareProjectedPoints";

// The record gets the callee's code when there is one, while the caller always gets iCode, so
// return values stay those of the routine itself.
int st_Fail(const char* acName, int iCode, int iCallee, const char* acText, int iLine)
{
    gr_ErrorPush(acName, iCallee != 0 ? iCallee : iCode, acText, s_acFile, iLine);
    return iCode;
}

double st_Dist(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// The sum of the chords between neighbouring points; fewer than two points give 0.
double st_Polyline(int64_t n, const double* pdPoint)
{
    double s = 0.0;
    for (int64_t i = 1; i < n; ++i)
        s += st_Dist(pdPoint + 3 * (i - 1), pdPoint + 3 * i);
    return s;
}

// One pass's output: the arrays, the count and what new samples need.
struct st_Pass {
    st_Pass(const double* adT, double dDist, double dAngle, NW_CURVE* pzC, NF_SURFACE* pzS, double* pdRun)
        : adTol(adT), dDistTol(dDist), dAngleTol(dAngle), pzCurve(pzC), pzSurface(pzS), pdRunning(pdRun)
    {
    }
    const double* adTol;
    double dDistTol, dAngleTol;
    NW_CURVE* pzCurve;
    NF_SURFACE* pzSurface;
    // Points to the caller's running gap, so a value updated by one insertion is the input of the
    // next and carries over into later passes.
    double* pdRunning;
    // Owned by the pass but not freed by it, as there is no destructor: whoever made the pass must
    // free these arrays or take them over.
    GrSampleArrays z;
    int64_t n = 0;
    // Return codes for a failed enlargement and a failed insertion. They must be set before the
    // first Copy or Insert, because at 0 a failure would look like success and the write would go
    // on.
    int iCapCode = 0, iSampleCode = 0;

    int Alloc(int64_t nIn, int iMemBase)
    {
        // Starts with room for twice the input, and for 2 samples when the input is empty, so that
        // moderate insertion needs no enlargement.
        const int iRc = st_AllocSampleArrays(2 * std::max<int64_t>(nIn, 1), true, true, true, true, false, &z);
        // 11 to 14 of the arrays become the pass's 13 to 16.
        return iRc == 0 ? 0 : iMemBase + (iRc - 11);
    }
    // To be called before each write at index n; it enlarges the arrays only when they are full.
    int Room()
    {
        if (n < z.nCapacity)
            return 0;
        return st_ReallocTable(n, &z) == 0 ? 0 : iCapCode;
    }
    int Copy(int32_t iTag, double t, const double* pdP, const double* pdUv)
    {
        if (const int iRc = Room())
            return iRc;
        z.piTag[n] = iTag;
        z.pdParam[n] = t;
        std::copy(pdP, pdP + 3, z.pdPoint + 3 * n);
        z.pdUv[2 * n] = pdUv[0];
        z.pdUv[2 * n + 1] = pdUv[1];
        ++n;
        return 0;
    }
    // A new sample at t, projected from the last one.
    int Insert(int32_t iTag, double t)
    {
        if (const int iRc = Room())
            return iRc;
        // Taken only after Room, which may move the arrays. At least one sample must already be
        // present, which the passes ensure by inserting only after they have copied an input
        // sample.
        const double* adPrev = z.pdUv + 2 * (n - 1);
        double adStep[2] = {0.0, 0.0};
        // The last step in (u, v) is passed along with the starting point. With a single sample
        // there is no step yet and it stays zero: from (0.2, 0.5) to (0.3, 0.5) it is (0.1, 0).
        if (n >= 2) {
            adStep[0] = adPrev[0] - z.pdUv[2 * (n - 2)];
            adStep[1] = adPrev[1] - z.pdUv[2 * (n - 2) + 1];
        }
        GrProjectionState zState;
        int bRec = 0;
        double dGap = 0.0, adUv[2];
        // A copy, so that the starting point does not alias the arrays, which are handed over for
        // writing in the same call.
        const double adFrom[2] = {adPrev[0], adPrev[1]};
        if (const int iRc = st_InsertOneSamplePoint(adTol, dDistTol, dAngleTol, pzCurve, t, iTag, pzSurface, nullptr,
                                                    adFrom, *pdRunning, 0, adStep, n, &z, pdRunning, &zState, &bRec,
                                                    &dGap, adUv)) {
            gr_ErrorPush("st_InsertOneSamplePoint", iRc, "st_InsertOneSamplePoint", s_acFile, __LINE__);
            return iSampleCode;
        }
        ++n;
        return 0;
    }
    int CopyFrom(const GrSampleArrays& zIn, int64_t i)
    {
        return Copy(zIn.piTag[i], zIn.pdParam[i], zIn.pdPoint + 3 * i, zIn.pdUv + 2 * i);
    }
};

// Span index of a value in one direction and the span's knot range.
int st_Span(const double adTol[3], NF_SURFACE* pzSurface, int iDir, int bPrecise, const double* adUv, int32_t* piSpan,
            double* pdK0, double* pdK1)
{
    // With bPrecise the second tolerance is zero, so that tolerance no longer widens the span
    // search.
    const ZB_TOL zTol{adTol[0], bPrecise != 0 ? 0.0 : adTol[1], adTol[2]};
    int32_t iU = 0, iV = 0;
    // The ranges 100 and 200 keep a failed span search apart from an unreadable knot; the caller
    // turns them into 21 and 22, or 41 and 43 with bPrecise.
    if (const int iRc = nfGetIs(&zTol, iDir == 0 ? 1 : 2, adUv[0], adUv[1], &iU, &iV, pzSurface))
        return 100 + iRc;
    *piSpan = iDir == 0 ? iU : iV;
    if (ac_GetNbfKnot(pzSurface, iDir, *piSpan, pdK0) != 0 || ac_GetNbfKnot(pzSurface, iDir, *piSpan + 1, pdK1) != 0)
        return 200;
    return 0;
}

// Splits every pair of neighbours lying farther apart than a limit taken from the whole polyline.
// Arrays left behind by a failure are released by gr_PrepareProjectedPoints3, which takes them
// over in either case.
int st_CheckSamplePointDensity(const double adTol[3], const GrSampleArrays& zIn, int64_t nIn, st_Pass* pzOut)
{
    static const char* const acName = "st_CheckSamplePointDensity";
    if (const int iRc = pzOut->Alloc(nIn, 13))
        return st_Fail(acName, iRc, 0, "ts_calloc", __LINE__);
    pzOut->iCapCode = 23;
    pzOut->iSampleCode = 22;
    // A hundredth of the total length, but not below 300 times adTol[2]: a polyline of 50 with
    // adTol[2] 0.001 gives max(0.5, 0.3) = 0.5.
    const double dLimit = std::max(st_Polyline(nIn, zIn.pdPoint) / 100.0, 300.0 * adTol[2]);
    for (int64_t i = 0; i < nIn; ++i) {
        if (i > 0) {
            const double o = st_Dist(zIn.pdPoint + 3 * (i - 1), zIn.pdPoint + 3 * i);
            if (o > dLimit) {
                // Cut the pair into int(o / limit) + 1 parts.
                const double dParts = std::floor(o / dLimit);
                // The cap keeps the conversion in range and bounds the work for a single pair.
                // With limit 0.5, a distance of 1.2 gives floor(2.4) = 2 new samples.
                const int64_t nIns = dParts > 1e6 ? 1000000 : static_cast<int64_t>(dParts);
                const double t0 = zIn.pdParam[i - 1], t1 = zIn.pdParam[i];
                // The cuts are even in parameter, not in length: two samples between t 0 and 3 lie
                // at 1 and 2. They carry the tag of the pair's first sample.
                for (int64_t k = 1; k <= nIns; ++k)
                    if (const int iRc = pzOut->Insert(zIn.piTag[i - 1], t0 + (t1 - t0) * k / (nIns + 1.0)))
                        return st_Fail(acName, iRc, 0, "st_InsertOneSamplePoint", __LINE__);
            }
        }
        if (const int iRc = pzOut->CopyFrom(zIn, i))
            return st_Fail(acName, iRc, 0, "st_ReallocTable", __LINE__);
    }
    return 0;
}

// Smooths jumps in spacing: where a pair is more than ten times as long as a neighbouring pair,
// samples are inserted at distances that grow threefold away from the short side.
int st_CheckSamplePointIntervalChange(const double adTol[3], const GrSampleArrays& zIn, int64_t nIn, st_Pass* pzOut)
{
    static const char* const acName = "st_CheckSamplePointIntervalChange";
    if (const int iRc = pzOut->Alloc(nIn, 13))
        return st_Fail(acName, iRc, 0, "ts_calloc", __LINE__);
    pzOut->iCapCode = 23;
    pzOut->iSampleCode = 22;
    const double f = adTol[2];
    const auto D = [&](int64_t a, int64_t b) { return st_Dist(zIn.pdPoint + 3 * a, zIn.pdPoint + 3 * b); };
    for (int64_t i = 0; i < nIn; ++i) {
        if (i >= 2) {
            // t is the length of the current pair, o that of the pair before and h that of the
            // pair after; h is 0 at the end of the list.
            const double t = D(i - 1, i), o = D(i - 2, i - 1);
            const double h = i + 1 < nIn ? D(i, i + 1) : 0.0;
            const double t0 = zIn.pdParam[i - 1], t1 = zIn.pdParam[i];
            // Parameter per unit of chord length, which turns the wanted distances into parameter
            // values on the assumption of even speed within the pair.
            const double dPerLen = t > 0.0 ? (t1 - t0) / t : 0.0;
            if (t > f && t > 10.0 * o) {
                // From the short side into the long pair, growing threefold.
                const double p = std::max(o, f);
                // s is the distance from the short side and w the next width. With o 1, t 50 and
                // parameters 0 to 50, s runs 3, 12, 39 and stops at 120, leaving gaps of 3, 9, 27
                // and 11. The floor f for p keeps the widths from starting at 0 when neighbours
                // coincide.
                double s = 0.0, w = 3.0 * p;
                for (int k = 0; k < 10; ++k, w *= 3.0) {
                    s += w;
                    const double tk = t0 + s * dPerLen;
                    if (tk >= t1)
                        break;
                    if (const int iRc = pzOut->Insert(zIn.piTag[i - 1], tk))
                        return st_Fail(acName, iRc, 0, "st_InsertOneSamplePoint", __LINE__);
                }
            } else if (i + 1 < nIn && t > f && t > 10.0 * h) {
                // The mirrored case, measured back from t1. It is reached only if the pair before
                // is not the short one, so a pair between two short ones is graded from its start.
                const double p = std::max(h, f);
                double s = 0.0, w = 3.0 * p, adT[10];
                int nT = 0;
                for (int k = 0; k < 10; ++k, w *= 3.0) {
                    s += w;
                    const double tk = t1 - s * dPerLen;
                    if (tk <= t0)
                        break;
                    adT[nT++] = tk;
                }
                // The values were found from the end backwards, so they are inserted in reverse to
                // keep the parameters rising: 47, 38, 11 go in as 11, 38, 47. This also lets each
                // projection start from its nearest predecessor.
                for (int k = nT - 1; k >= 0; --k)
                    if (const int iRc = pzOut->Insert(zIn.piTag[i - 1], adT[k]))
                        return st_Fail(acName, iRc, 0, "st_InsertOneSamplePoint", __LINE__);
            }
        }
        if (const int iRc = pzOut->CopyFrom(zIn, i))
            return st_Fail(acName, iRc, 0, "st_ReallocTable", __LINE__);
    }
    return 0;
}

// Gives an array to the caller, or frees it when the caller wants none. The own pointer becomes
// null either way, so a later st_FreeSampleArrays on the same set cannot release an array the
// caller now holds.
template <class T>
void st_HandOver(T** ppOut, T** ppMine)
{
    if (ppOut != nullptr) {
        *ppOut = *ppMine;
        *ppMine = nullptr;
    } else {
        // ts_free works on a void pointer, so a copy is passed and the typed pointer is cleared
        // separately.
        void* p = *ppMine;
        ts_free(&p);
        *ppMine = nullptr;
    }
}

} // namespace

// True means the samples are to be rejected. It takes at least 5000 points and a polyline over ten
// times the curve's length: 6000 points with a polyline of 25 on a curve of length 2 are rejected.
// Curves no longer than ten times adTol[2] are exempt, since the ratio says little there.
bool st_ValidateTooManyPoints(const double adTol[3], int64_t nCount, const double* pdPoint, double dLength)
{
    if (nCount < 5000)
        return false;
    return st_Polyline(nCount, pdPoint) > 10.0 * dLength && dLength > 10.0 * adTol[2];
}

// Adds samples between neighbours whose projections fall in different knot spans of the surface in
// direction iDir. The inputs are only read; the result goes into new arrays that become the
// caller's on success, and an output passed as null is freed instead.
int gr_InsertCurveSamplePointsBySurface(const double adTol[3], double dDistTol, double dAngleTol, NW_CURVE* pzCurve,
                                        NF_SURFACE* pzSurface, int iDir, int bPrecise, int32_t nIn,
                                        const int32_t* piTag, const double* pdParam, const double* pdPoint,
                                        const double* pdUv, double* pdRunning, int32_t* pnOut, int32_t** ppiTag,
                                        double** ppdParam, double** ppdPoint, double** ppdUv)
{
    static const char* const acName = "gr_InsertCurveSamplePointsBySurface";
    if (pnOut != nullptr)
        *pnOut = 0;
    if (iDir != 0 && iDir != 1)
        return st_Fail(acName, 17, 0, "Illegal value for eUV", __LINE__);
    if (adTol == nullptr || pzCurve == nullptr || pzSurface == nullptr || pdRunning == nullptr || pnOut == nullptr ||
        nIn < 0 || (nIn > 0 && (piTag == nullptr || pdParam == nullptr || pdPoint == nullptr || pdUv == nullptr)))
        return st_Fail(acName, 1, 0, "NULL pointer", __LINE__);
    int ks = 0;
    if (ac_GetNbfOrder(pzSurface, iDir, &ks) != 0 || ks <= 0)
        return st_Fail(acName, 11, 0, "ac_GetNbfOrder", __LINE__);
    st_Pass zOut{adTol, dDistTol, dAngleTol, pzCurve, pzSurface, pdRunning};
    if (const int iRc = zOut.Alloc(nIn, 13))
        return st_Fail(acName, iRc, 0, "ts_calloc", __LINE__);
    zOut.iCapCode = 24;
    zOut.iSampleCode = 23;
    const auto Fail = [&](int iCode, const char* acText, int iLine) {
        st_FreeSampleArrays(&zOut.z);
        return st_Fail(acName, iCode, 0, acText, iLine);
    };
    int32_t iPrevSpan = 0;
    double dPrevK0 = 0.0, dPrevK1 = 0.0;
    for (int32_t i = 0; i < nIn; ++i) {
        int32_t iSpan = 0;
        double dK0 = 0.0, dK1 = 0.0;
        if (const int iRc = st_Span(adTol, pzSurface, iDir, bPrecise, pdUv + 2 * i, &iSpan, &dK0, &dK1))
            return Fail(iRc >= 200 ? (bPrecise ? 43 : 22) : (bPrecise ? 41 : 21), "nfGetIs", __LINE__);
        if (i > 0) {
            // The number of spans crossed, in either direction. Neighbours in the same span give 0
            // and get no new samples.
            int64_t n = std::llabs(static_cast<long long>(iSpan) - iPrevSpan);
            if (n == 1) {
                // Neighbours in adjacent spans near their common knot need
                // nothing; the farther each lies from it, the more.
                const bool bUp = iSpan > iPrevSpan;
                // The common knot is the upper end of the previous span when moving up and its
                // lower end when moving down. Order 4 with spans 0 to 1 and 1 to 2 gives a
                // threshold of 0.25: values 0.9 and 1.1 add nothing, 0.5 and 1.1 make n 2, 0.5 and
                // 1.5 make n 3.
                const double dKnot = bUp ? dPrevK1 : dPrevK0;
                const double a = pdUv[2 * (i - 1) + iDir], b = pdUv[2 * i + iDir];
                if (std::fabs(a - dKnot) > (dPrevK1 - dPrevK0) / ks) {
                    n = 2;
                    if (std::fabs(b - dKnot) > (dK1 - dK0) / ks)
                        n = 3;
                }
            }
            if (n >= 2) {
                // Order 4 and n 2 give 2 * 7 = 14 new samples, n 3 gives 21. The product is formed
                // in 64 bits so that the range check sees its true value.
                const int64_t nIns = n * (2 * static_cast<int64_t>(ks) - 1);
                if (nIns > std::numeric_limits<int32_t>::max())
                    return Fail(24, "st_ReallocTable", __LINE__);
                const double t0 = pdParam[i - 1], t1 = pdParam[i];
                for (int64_t k = 1; k <= nIns; ++k)
                    if (const int iRc = zOut.Insert(piTag[i - 1], t0 + (t1 - t0) * k / (nIns + 1.0)))
                        return Fail(iRc, "st_InsertOneSamplePoint", __LINE__);
            }
        }
        // A failed enlargement while copying is reported as 25, to tell it from 24 during
        // insertion.
        if (const int iRc = zOut.Copy(piTag[i], pdParam[i], pdPoint + 3 * i, pdUv + 2 * i))
            return Fail(iRc == 24 ? 25 : iRc, "st_ReallocTable", __LINE__);
        // The span and its knot range are kept for the next round, which needs them to find the
        // common knot.
        iPrevSpan = iSpan;
        dPrevK0 = dK0;
        dPrevK1 = dK1;
    }
    if (zOut.n > std::numeric_limits<int32_t>::max())
        return Fail(24, "st_ReallocTable", __LINE__);
    *pnOut = static_cast<int32_t>(zOut.n);
    st_HandOver(ppiTag, &zOut.z.piTag);
    st_HandOver(ppdParam, &zOut.z.pdParam);
    st_HandOver(ppdPoint, &zOut.z.pdPoint);
    st_HandOver(ppdUv, &zOut.z.pdUv);
    // The arrays handed over are null by now, so this releases only what else the set may hold.
    st_FreeSampleArrays(&zOut.z);
    return 0;
}

// Runs the whole preparation. The outputs are cleared first and filled only at the very end, so
// after any error or rejection the caller holds null arrays and owns nothing.
int gr_PrepareProjectedPoints3(const double adTol[3], double dDistTol, double dAngleTol, double dUvTol,
                               NW_CURVE* pzCurve, NF_SURFACE* pzSurface, const double adStartUv[2], double dSmallestGap,
                               int bPrecise, GR_GAP_TABLE* pzEarlier, GR_GAP_TABLE* pzOutTable, int32_t** ppiTag,
                               double** ppdParam, double** ppdPoint, double** ppdUv, double* pdLargest)
{
    static const char* const acName = "gr_PrepareProjectedPoints3";
    if (ppiTag != nullptr)
        *ppiTag = nullptr;
    if (ppdParam != nullptr)
        *ppdParam = nullptr;
    if (ppdPoint != nullptr)
        *ppdPoint = nullptr;
    if (ppdUv != nullptr)
        *ppdUv = nullptr;
    if (pdLargest != nullptr)
        *pdLargest = 0.0;
    if (pzOutTable == nullptr || adTol == nullptr || pzCurve == nullptr || pzSurface == nullptr)
        return st_Fail(acName, 1, 0, "NULL pointer", __LINE__);
    gmThreadTolerances zKeep;
    if (!zKeep.Set(adTol))
        return st_Fail(acName, 2, 0, "nfSetTol", __LINE__);

    const bool bEarlier = pzEarlier != nullptr && pzEarlier->count > 0;
    // The running gap starts at the largest value known so far. The -1.0 passed by
    // gr_PrepareProjectedPoints gives way to any dDistTol of 0 or more.
    double dRunning = std::max(dDistTol, dSmallestGap);
    if (bEarlier)
        dRunning = std::max(dRunning, pzEarlier->largestGap);
    // A failure here is not fatal: it goes to gr_ErrorClear and the work continues with the curve.
    if (const int iRc = ac_PrepareNbcPolynomial(pzCurve))
        gr_ErrorClear(acName, iRc, "ac_PrepareNbcPolynomial", s_acFile, __LINE__);

    // The start (u, v) comes from the caller if given, otherwise from the first entry of the
    // earlier table, otherwise from projecting the curve's start point.
    double u0 = 0.0, v0 = 0.0;
    if (adStartUv != nullptr) {
        u0 = adStartUv[0];
        v0 = adStartUv[1];
    } else if (bEarlier && pzEarlier->uvs != nullptr) {
        u0 = pzEarlier->uvs[0];
        v0 = pzEarlier->uvs[1];
    } else {
        double adP[3], adF[3], d = 0.0;
        int iBnd = 0, iSt = 0;
        if (const int iRc = gr_GetNbcTerminals(adTol, pzCurve, 0, adP, nullptr, nullptr, nullptr))
            return st_Fail(acName, 21, iRc, "gr_GetNbcTerminals", __LINE__);
        if (const int iRc = gr_scstpt1_opt(adTol, dDistTol, adP, pzSurface, 0, 0, adF, &u0, &v0, &d))
            return st_Fail(acName, 22, iRc, "gr_stptos", __LINE__);
        // Takes the (u, v) found by the search above as its start and overwrites it with its own
        // result.
        if (const int iRc = gr_SfPrp1(pzSurface, adP, u0, v0, adF, &u0, &v0, &d, &iBnd, &iSt, nullptr))
            return st_Fail(acName, 23, iRc, "gr_stptos", __LINE__);
    }
    // Measured once, as the yardstick for st_ValidateTooManyPoints after each pass.
    double dLength = 0.0;
    if (const int iRc = gr_CalculateCurveLengthByPassPoints(adTol, pzCurve, &dLength))
        return st_Fail(acName, 30, iRc, "gr_CalculateCurveLengthByPassPoints", __LINE__);

    GrSampleArrays zA;
    int32_t nA = 0;
    double dLargest = 0.0;
    // The projection gets the address of this local pointer, so the caller's own pointer to the
    // earlier table cannot be changed.
    GR_GAP_TABLE* pzUse = bEarlier ? pzEarlier : nullptr;
    if (const int iRc = gr_ProjectPointsOnCrvOntoSrf(adTol, dDistTol, dAngleTol, dUvTol, pzCurve, pzSurface, u0, v0,
                                                     bEarlier ? &pzUse : nullptr, &dRunning, &nA, &zA.piTag,
                                                     &zA.pdParam, &zA.pdPoint, &zA.pdUv, &dLargest, nullptr))
        return st_Fail(acName, 31, iRc, "gr_ProjectPointsOnCrvOntoSrf", __LINE__);

    // Each pass reads the previous arrays and makes its own.
    for (int iPass = 0; iPass < 4; ++iPass) {
        GrSampleArrays zB;
        int64_t nB = 0;
        int iRc = 0;
        // Passes 0 and 1 use the pass number as the direction, u then v. Density and spacing come
        // afterwards, so they judge the samples that the span passes have added.
        if (iPass < 2) {
            int32_t n32 = 0;
            iRc = gr_InsertCurveSamplePointsBySurface(adTol, dDistTol, dAngleTol, pzCurve, pzSurface, iPass, bPrecise,
                                                      nA, zA.piTag, zA.pdParam, zA.pdPoint, zA.pdUv, &dRunning, &n32,
                                                      &zB.piTag, &zB.pdParam, &zB.pdPoint, &zB.pdUv);
            nB = n32;
        } else {
            st_Pass zOut{adTol, dDistTol, dAngleTol, pzCurve, pzSurface, &dRunning};
            iRc = iPass == 2 ? st_CheckSamplePointDensity(adTol, zA, nA, &zOut)
                             : st_CheckSamplePointIntervalChange(adTol, zA, nA, &zOut);
            // Copies the pointers, not the arrays. It is done before the return code is looked at,
            // so that a failed pass has its arrays freed through zB.
            zB = zOut.z;
            nB = zOut.n;
            // The count is kept in 32 bits from here on, so a larger one is treated as a failure
            // of the pass.
            if (iRc == 0 && nB > std::numeric_limits<int32_t>::max())
                iRc = 1;
        }
        if (iRc != 0) {
            st_FreeSampleArrays(&zA);
            st_FreeSampleArrays(&zB);
            static const char* const aacStep[4] = {"gr_InsertCurveSamplePointsBySurface",
                                                   "gr_InsertCurveSamplePointsBySurface", "st_CheckSamplePointDensity",
                                                   "st_CheckSamplePointIntervalChange"};
            // The code names the pass: 32 and 33 for the spans in u and v, 34 for density, 35 for
            // spacing.
            return st_Fail(acName, 32 + iPass, iRc, aacStep[iPass], __LINE__);
        }
        // The old samples are released first, then zA takes over the pointers of zB, which must
        // not be freed as well.
        st_FreeSampleArrays(&zA);
        zA = zB;
        nA = static_cast<int32_t>(nB);
        if (st_ValidateTooManyPoints(adTol, nA, zA.pdPoint, dLength)) {
            st_FreeSampleArrays(&zA);
            gr_ErrorClear(acName, 0, "too many sample points", s_acFile, __LINE__);
            // 101 to 104 tell after which pass the samples were rejected. This is kept apart from
            // the failure codes and goes to gr_ErrorClear, not gr_ErrorPush.
            return 101 + iPass;
        }
    }
    // Only the count is set in the table; the samples themselves leave through the separate array
    // outputs.
    pzOutTable->count = nA;
    // The running gap started at dDistTol or above, so the reported value is never below dDistTol,
    // even if each projection was closer.
    if (pdLargest != nullptr)
        *pdLargest = std::max(dLargest, dRunning);
    st_HandOver(ppiTag, &zA.piTag);
    st_HandOver(ppdParam, &zA.pdParam);
    st_HandOver(ppdPoint, &zA.pdPoint);
    st_HandOver(ppdUv, &zA.pdUv);
    st_FreeSampleArrays(&zA);
    return 0;
}

// The same preparation with bPrecise off, so the span search uses adTol[1] as given.
int gr_PrepareProjectedPoints2(const double adTol[3], double dDistTol, double dAngleTol, double dUvTol,
                               NW_CURVE* pzCurve, NF_SURFACE* pzSurface, const double adStartUv[2], double dSmallestGap,
                               GR_GAP_TABLE* pzEarlier, GR_GAP_TABLE* pzOutTable, int32_t** ppiTag, double** ppdParam,
                               double** ppdPoint, double** ppdUv, double* pdLargest)
{
    return gr_PrepareProjectedPoints3(adTol, dDistTol, dAngleTol, dUvTol, pzCurve, pzSurface, adStartUv, dSmallestGap,
                                      0, pzEarlier, pzOutTable, ppiTag, ppdParam, ppdPoint, ppdUv, pdLargest);
}

// For a first run without earlier results: no table to start from and no smallest gap.
int gr_PrepareProjectedPoints(const double adTol[3], double dDistTol, double dAngleTol, double dUvTol,
                              NW_CURVE* pzCurve, NF_SURFACE* pzSurface, const double adStartUv[2],
                              GR_GAP_TABLE* pzOutTable, int32_t** ppiTag, double** ppdParam, double** ppdPoint,
                              double** ppdUv, double* pdLargest)
{
    return gr_PrepareProjectedPoints2(adTol, dDistTol, dAngleTol, dUvTol, pzCurve, pzSurface, adStartUv, -1.0, nullptr,
                                      pzOutTable, ppiTag, ppdParam, ppdPoint, ppdUv, pdLargest);
}
