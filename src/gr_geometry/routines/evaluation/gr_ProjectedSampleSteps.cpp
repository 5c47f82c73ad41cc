/*
 * Stores the samples of a curve projected onto a surface in growable parallel arrays and computes
 * one sample at a time. For a sample the curve point is evaluated, its foot is sought from the
 * previous (u, v) or from a uv curve, and a gap that looks like a jump is tried again from other
 * starts before the result is written at the given index. GrProjectionState hands the derivatives
 * of one foot to the next search and is invalidated whenever that foot is no longer the right
 * neighbour. Inserting does not check the index, so the caller must grow the arrays before it
 * reaches nCapacity.
 */
#include "gr_geometry/routines/evaluation/gr_ProjectedSampleSteps.h"

#include "gr_geometry/routines/evaluation/gr_CheckNbfFlagAll.h"
#include "gr_geometry/routines/intersection/gr_ErrorPush.h"
#include "gr_geometry/routines/intersection/gr_GetParamRange.h"
#include "gr_geometry/routines/evaluation/gr_IsPointOnSeam.h"
#include "gr_geometry/routines/evaluation/gr_RecoverPntSrfChk.h"
#include "gr_geometry/routines/evaluation/gr_SfPrp1.h"
#include "gr_geometry/routines/evaluation/gr_UvCurveReference.h"

#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/nf/nf_project.h"
#include "ts_utility/ts_runtime.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

const char* const s_acFile = "gr_geometry\\gr_ProjectPointsOnCrvOntoSrf";

// Room for n entries of nPer elements of size s, or false when the byte
// count leaves the size range.
bool st_Bytes(int64_t n, int64_t nPer, size_t s, size_t* pnBytes)
{
    // Entries are held to the 32-bit range, so with at most three elements per entry the 64-bit
    // product below cannot wrap.
    if (n < 0 || n > std::numeric_limits<int32_t>::max())
        return false;
    // The result is the element count n * nPer, for example 300 for 100 points, not a byte count;
    // the element size enters just the limit test, as a division so that the test itself cannot
    // overflow.
    const uint64_t u = static_cast<uint64_t>(n) * static_cast<uint64_t>(nPer);
    if (u > std::numeric_limits<size_t>::max() / s)
        return false;
    *pnBytes = static_cast<size_t>(u);
    return true;
}

template <class T>
int st_Alloc(int64_t n, int64_t nPer, T** pp)
{
    size_t nCount = 0;
    // Asking for at least one entry gives a real block even for a count of zero. *pp is written on
    // success alone, so a failure leaves the caller's pointer as it was.
    if (!st_Bytes(std::max<int64_t>(n, 1), nPer, sizeof(T), &nCount))
        return 1;
    void* p = nullptr;
    if (ts_calloc(nCount, sizeof(T), &p) != 0 || p == nullptr)
        return 1;
    *pp = static_cast<T*>(p);
    return 0;
}

template <class T>
int st_Grow(int64_t nUsed, int64_t nNew, int64_t nPer, T** pp)
{
    // A null array is one the caller chose not to keep, so it stays null and counts as success.
    if (*pp == nullptr)
        return 0;
    // The new block is filled before the old one is freed, so running out of memory loses no
    // samples. nUsed must not exceed the old or the new capacity.
    T* pNew = nullptr;
    if (st_Alloc(nNew, nPer, &pNew) != 0)
        return 1;
    if (nUsed > 0)
        std::memcpy(pNew, *pp, static_cast<size_t>(nUsed * nPer) * sizeof(T));
    void* pOld = *pp;
    ts_free(&pOld);
    *pp = pNew;
    return 0;
}

template <class T>
void st_Free(T** pp)
{
    void* p = *pp;
    ts_free(&p);
    *pp = nullptr;
}

} // namespace

int st_AllocSampleArrays(int64_t nCapacity, bool bTag, bool bParam, bool bPoint, bool bUv, bool bGap,
                         GrSampleArrays* pz)
{
    *pz = GrSampleArrays{};
    // The record was just overwritten without freeing, so arrays it still held must be released
    // before the call.
    pz->nCapacity = std::max<int64_t>(nCapacity, 1);
    int iRc = 0;
    // The chain stops at the first array that fails, which gives the code from 11 to 15; the
    // arrays obtained before it are released below.
    if (bTag && st_Alloc(pz->nCapacity, 1, &pz->piTag) != 0)
        iRc = 11;
    else if (bParam && st_Alloc(pz->nCapacity, 1, &pz->pdParam) != 0)
        iRc = 12;
    else if (bPoint && st_Alloc(pz->nCapacity, 3, &pz->pdPoint) != 0)
        iRc = 13;
    else if (bUv && st_Alloc(pz->nCapacity, 2, &pz->pdUv) != 0)
        iRc = 14;
    else if (bGap && st_Alloc(pz->nCapacity, 1, &pz->pdGap) != 0)
        iRc = 15;
    if (iRc != 0) {
        st_FreeSampleArrays(pz);
        gr_ErrorPush("st_AllocSampleArrays", iRc, "ts_calloc", s_acFile, __LINE__);
    }
    return iRc;
}

void st_FreeSampleArrays(GrSampleArrays* pz)
{
    st_Free(&pz->piTag);
    st_Free(&pz->pdParam);
    st_Free(&pz->pdPoint);
    st_Free(&pz->pdUv);
    st_Free(&pz->pdGap);
    pz->nCapacity = 0;
}

int st_ReallocTable(int64_t nUsed, GrSampleArrays* pz)
{
    static const char* const acName = "st_ReallocTable";
    // Doubling keeps the number of copies small as samples are added: 193 entries become 386, then
    // 772.
    const int64_t nNew = 2 * std::max<int64_t>(pz->nCapacity, 1);
    int iRc = 0;
    // A capacity of 1073741824 would double to 2147483648, one past the 32-bit limit. The code is
    // then that of the first array being kept.
    if (nNew > std::numeric_limits<int32_t>::max())
        iRc = pz->piTag ? 11 : pz->pdParam ? 12 : pz->pdPoint ? 13 : pz->pdUv ? 14 : 15;
    else if (st_Grow(nUsed, nNew, 1, &pz->piTag) != 0)
        iRc = 11;
    else if (st_Grow(nUsed, nNew, 1, &pz->pdParam) != 0)
        iRc = 12;
    else if (st_Grow(nUsed, nNew, 3, &pz->pdPoint) != 0)
        iRc = 13;
    else if (st_Grow(nUsed, nNew, 2, &pz->pdUv) != 0)
        iRc = 14;
    else if (st_Grow(nUsed, nNew, 1, &pz->pdGap) != 0)
        iRc = 15;
    // Some arrays may already be larger here, but nCapacity keeps the old value, which still holds
    // for all of them, so the record can be used or freed as before.
    if (iRc != 0) {
        gr_ErrorPush(acName, iRc, "ts_calloc", s_acFile, __LINE__);
        return iRc;
    }
    pz->nCapacity = nNew;
    return 0;
}

int st_InsertOneSamplePoint(const double adTol[3], double dDistTol, double dAngleTol, NW_CURVE* pzCurve, double t,
                            int32_t iTag, NF_SURFACE* pzSurface, const NW_CURVE* pzUvCurve, const double adPrevUv[2],
                            double dPrevGap, int bPrecise, const double adLastStep[2], int64_t i, GrSampleArrays* pz,
                            double* pdRunning, GrProjectionState* pzState, int* pbRecovered, double* pdGap,
                            double adUv[2])
{
    static const char* const acName = "st_InsertOneSamplePoint";
    *pbRecovered = 0;
    if (pdRunning == nullptr) {
        gr_ErrorPush(acName, 1, "NULL pointer", s_acFile, __LINE__);
        return 1;
    }
    double adC[3];
    if (const int iRc = nwCvVect(pzCurve, t, 0, adC, nullptr)) {
        gr_ErrorPush(acName, iRc, "nwCvVect", s_acFile, __LINE__);
        return 11;
    }
    // A failure here is not fatal: the error is cleared and the projection goes on.
    if (const int iRc = ac_PrepareNbfPolynomial(pzSurface))
        gr_ErrorClear(acName, iRc, "ac_PrepareNbfPolynomial", s_acFile, __LINE__);

    double u0 = adPrevUv[0], v0 = adPrevUv[1];
    if (pzUvCurve != nullptr) {
        double adRef[2] = {u0, v0}, dOff = 0.0;
        int bTaken = 0;
        if (const int iRc = st_UpdateRefParamFromUVCurve(adTol, dDistTol, dAngleTol, pzCurve, t, pzUvCurve, pzSurface,
                                                         adC, adRef, &dOff, &bTaken)) {
            gr_ErrorPush(acName, iRc, "st_UpdateRefParamFromUVCurve", s_acFile, __LINE__);
            return 21;
        }
        // The uv curve's start is taken when it lies closer than the running gap or within ten
        // times the previous one. With a previous gap of 0.01 and a running gap of 0.02, an offset
        // of 0.05 still passes.
        if (bTaken != 0 && (dOff < *pdRunning || (dPrevGap > 0.0 && dOff < 10.0 * dPrevGap))) {
            u0 = adRef[0];
            v0 = adRef[1];
            // The stored derivatives belong to the previous foot, not to this new start. The
            // previous gap is replaced too, so the jump test below compares with the uv curve's
            // offset.
            pzState->bValid = 0;
            dPrevGap = dOff;
        }
    }

    double adF[3], u = u0, v = v0, d = 0.0;
    int iBnd = 0, iStatus = 0;
    NF_DIFF_DATA zDiff{};
    // The new derivatives go to a local record first, because the stored ones are input to the
    // same call.
    if (const int iRc = gr_SfPrp1_2(pzSurface, adC, u0, v0, pzState->bValid, &pzState->zDiff, adF, &u, &v, &d, &iBnd,
                                    &iStatus, &zDiff)) {
        gr_ErrorPush(acName, iRc, "gr_SfPrp1_2", s_acFile, __LINE__);
        return 22;
    }
    pzState->zDiff = zDiff;
    pzState->bValid = 1;

    // A gap within the running one is accepted without further tests. Otherwise the running gap is
    // raised at the end, after any recovery, so a repaired jump does not loosen the threshold for
    // later samples.
    if (d > *pdRunning) {
        // A negative previous gap means there is none to compare with. Otherwise growth beyond ten
        // percent is suspicious: after 0.1, a gap of 0.12 is retried and 0.105 goes on to the seam
        // test.
        bool bTry = bPrecise != 0 || dPrevGap < 0.0 || d > 1.1 * dPrevGap;
        if (!bTry) {
            // A jump is suspected only where the foot sits on a seam.
            int iU = 0, iV = 0;
            if (const int iRc = gr_CheckNbfOpnCls(adTol, adTol[2], pzSurface, &iU, &iV)) {
                gr_ErrorPush(acName, iRc, "gr_CheckNbfOpnCls", s_acFile, __LINE__);
                return 23;
            }
            const double adFootUv[2] = {u, v};
            for (int iDir = 0; iDir < 2 && !bTry; ++iDir) {
                if ((iDir == 0 ? iU : iV) <= 0)
                    continue;
                int iSide = 0;
                if (const int iRc = gr_IsPointOnSeam(adTol, pzSurface, iDir, adFootUv, adF, &iSide)) {
                    gr_ErrorPush(acName, iRc, "gr_IsPointOnSeam", s_acFile, __LINE__);
                    return 24;
                }
                bTry = iSide != 0;
            }
        }
        if (bTry) {
            int bRec = 0, iSt = 0;
            double adRF[3], ur = u, vr = v, dr = d;
            if (const int iRc = gr_RecoverPntSrfChk2_opt(adTol, dDistTol, pzSurface, 0, adC, u, v, d, &bRec, adRF, &ur,
                                                         &vr, &dr, &iSt)) {
                gr_ErrorPush(acName, iRc, "gr_RecoverPntSrfChk2_opt", s_acFile, __LINE__);
                return 25;
            }
            // A recovered foot must be nearer by more than adTol[0], so rounding differences do
            // not replace a good foot.
            bool bBetter = bRec != 0 && dr < d - adTol[0];
            if (!bBetter) {
                // Continue the last step instead: a projection that fell
                // behind often lands right from slightly ahead.
                double uS0 = 0, uS1 = 1, vS0 = 0, vS1 = 1;
                gr_GetSurfParamRange(pzSurface, &uS0, &uS1, &vS0, &vS1);
                // Three quarters of the last step are added and clamped to the surface: from u =
                // 0.95 with a step of 0.1 the start would be 1.025 and becomes 1 on a unit range.
                const double us = std::min(std::max(adPrevUv[0] + 0.75 * adLastStep[0], uS0), uS1);
                const double vs = std::min(std::max(adPrevUv[1] + 0.75 * adLastStep[1], vS0), vS1);
                double adSF[3], u2 = us, v2 = vs, d2 = 0.0;
                if (const int iRc = gr_SfPrp1(pzSurface, adC, us, vs, adSF, &u2, &v2, &d2, &iBnd, &iSt, nullptr)) {
                    gr_ErrorPush(acName, iRc, "gr_SfPrp1", s_acFile, __LINE__);
                    return 26;
                }
                // The second attempt must beat the original foot by the tolerance and also the
                // recovery's foot, if there was one.
                if (d2 < d - adTol[0] && (bRec == 0 || d2 < dr)) {
                    std::copy(adSF, adSF + 3, adRF);
                    ur = u2;
                    vr = v2;
                    dr = d2;
                    bBetter = true;
                }
            }
            if (bBetter) {
                std::copy(adRF, adRF + 3, adF);
                u = ur;
                v = vr;
                d = dr;
                *pbRecovered = 1;
                // The derivatives saved above describe the foot just given up, so the next sample
                // must search without them.
                pzState->bValid = 0;
            }
        }
        *pdRunning = std::max(*pdRunning, d);
    }
    if (pz->piTag != nullptr)
        pz->piTag[i] = iTag;
    if (pz->pdParam != nullptr)
        pz->pdParam[i] = t;
    if (pz->pdPoint != nullptr)
        std::copy(adF, adF + 3, pz->pdPoint + 3 * i);
    if (pz->pdUv != nullptr) {
        pz->pdUv[2 * i] = u;
        pz->pdUv[2 * i + 1] = v;
    }
    if (pz->pdGap != nullptr)
        pz->pdGap[i] = d;
    *pdGap = d;
    // Written last, after the final read of adPrevUv, so the caller may pass the same array for
    // both.
    adUv[0] = u;
    adUv[1] = v;
    return 0;
}
