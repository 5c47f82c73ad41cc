/*
 * Builds a parameter curve through layers of attempts: the curve as given, then the curve
 * reversed, then, if allowed, both again with kntwis 1. A layer steps in when the one before it
 * failed or gave a curve of bad accuracy. The last UV point is state shared outside the arguments,
 * and it is kept in step with the curve that is handed back. The entries at the end differ only in
 * the modes they fix.
 */
#include "nurbs/uv/uvMkPCr2.h"

#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/uv/ap_MakeParameterCurve.h"
#include "nurbs/uv/uvBkKnot.h"
#include "nurbs/uv/uv_SetOption.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_context.h"

#include <cmath>
#include <cstdlib>

namespace {

const char* const RETRY = "ap_MakeParameterCurveRetry";
const char* const ENTRY = "st_uvMkPCr2";

void Push(const char* acName, int iCode, const char* acComment)
{
    erPush(acName, static_cast<uint32_t>(iCode), acComment);
}

bool IsInaccurate(double dAccuracy)
{
    const double dFit = zbGetFitTol();
    if (dFit < zbGetPrmTol() + 0.0001)
        return false;
    return !(dAccuracy < 100.0 * dFit);
}

} // namespace

// Builds from the curve as given and, if need be, from its reverse, turning that result round
// again. When the second attempt fails, the code returned is the first one after a failure, but
// the second one after mere inaccuracy, because the first attempt then had no error code to give
// and its curve is already freed.
int ap_MakeParameterCurveRetry(int32_t next, NF_SURFACE* pzSurface, const NW_CURVE* pzCurve, int32_t bnd,
                               int32_t prjrat, int32_t prjknt, int32_t kntwis, NW_CURVE** ppzUv, double* pdAccuracy,
                               double* pdMaxDev, int32_t* piPole, int32_t* piSeam, void* pReserved,
                               int32_t* piBadAcc, int32_t* piRetried)
{
    (void)pReserved;
    int32_t iBad = 0;
    // The destructor writes iBad to the caller on each way out, so the returns below need not do
    // it. iBad is declared earlier and is therefore still alive when the destructor reads it.
    struct BadOut {
        int32_t* p;
        int32_t* pi;
        ~BadOut()
        {
            if (p != nullptr)
                *p = *pi;
        }
    } zBadOut{piBadAcc, &iBad};
    if (piRetried != nullptr)
        *piRetried = 0;
    // With this preset, a failure that leaves iStatus untouched is returned at once; only a status
    // of 0 opens the way to the reversed attempt.
    int32_t iStatus = 1;
    const int iFirst = ap_MakeParameterCurve(next, pzSurface, pzCurve, bnd, prjrat, prjknt, kntwis, ppzUv, pdAccuracy,
                                             pdMaxDev, piPole, piSeam, &iStatus);
    if (iFirst < 0)
        return iFirst;
    bool bOnlyInaccurate = false;
    if (iFirst == 0) {
        if (!IsInaccurate(*pdAccuracy))
            return 0;
        iBad = 1;
        bOnlyInaccurate = true;
        nwFreNbs(ppzUv);
        Push(RETRY, 0, "call ap_MakeParameterCurve() again because of bad accuracy");
    } else {
        // These conditions bar the second attempt only after a failure; an inaccurate curve is
        // built again even with next equal to 1.
        if (next == 1 || iStatus != 0)
            return iFirst;
        Push(RETRY, iFirst, "call ap_MakeParameterCurve() again");
    }
    na::CurveHolder zReversed;
    if (const int iRc = nwRevNbs(pzCurve, zReversed.Out())) {
        Push(RETRY, iRc, "err in nwRevNbs()");
        return bOnlyInaccurate ? iRc : iFirst;
    }
    na::CurveHolder zLocal;
    const int iSecond = ap_MakeParameterCurve(next, pzSurface, zReversed.Get(), bnd, prjrat, prjknt, kntwis,
                                              zLocal.Out(), pdAccuracy, pdMaxDev, piPole, piSeam, &iStatus);
    if (iSecond != 0 || zLocal.Get() == nullptr) {
        if (iSecond > 0)
            Push(RETRY, iSecond, "err in ap_MakeParameterCurve()");
        return bOnlyInaccurate ? iSecond : iFirst;
    }
    // This verdict replaces the one on the first curve. A second curve that is inaccurate as well
    // is still returned with 0, and only piBadAcc tells the caller.
    iBad = IsInaccurate(*pdAccuracy) ? 1 : 0;
    // The start of the reversed result is the end in the input's direction.
    double ad[4];
    // The pole is divided by its weight to record a plain parameter pair: (1, 0.5) with weight 2
    // becomes (0.5, 0.25). A weight below the underflow tolerance is replaced by that tolerance,
    // which keeps the division finite.
    nwGetXYZW(zLocal.Get(), 0, ad);
    const double dUfl = zbGetUflTol();
    const double w = std::fabs(ad[3]) < dUfl ? dUfl : ad[3];
    uvSetLastUV(ad[0] / w, ad[1] / w);
    if (const int iRc = nwRevNbs(zLocal.Get(), ppzUv)) {
        Push(RETRY, iRc, "err in nwRevNbs()");
        return bOnlyInaccurate ? iRc : iFirst;
    }
    Push(RETRY, 0, "retry of ap_MakeParameterCurve succeeded");
    if (piRetried != nullptr)
        *piRetried = 1;
    return 0;
}

int st_uvMkPCr2(int32_t next, int32_t retry, int32_t quiet, NF_SURFACE* pzSurface, const NW_CURVE* pzCurve,
                int32_t bnd, int32_t prjrat, int32_t prjknt, NW_CURVE** ppzUv, double* pdAccuracy, double* pdMaxDev,
                int32_t* piPole, int32_t* piSeam)
{
    // Without an output slot the builder is called directly, since the code below writes through
    // ppzUv.
    if (ppzUv == nullptr)
        return ap_MakeParameterCurve(next, pzSurface, pzCurve, bnd, prjrat, prjknt, 0, ppzUv, pdAccuracy, pdMaxDev,
                                     piPole, piSeam, nullptr);
    *ppzUv = nullptr;
    int32_t iBad = 0, iRetried = 0;
    int iRc = ap_MakeParameterCurveRetry(next, pzSurface, pzCurve, bnd, prjrat, prjknt, 0, ppzUv, pdAccuracy,
                                         pdMaxDev, piPole, piSeam, nullptr, &iBad, &iRetried);
    // iBad can be 1 together with an error code, when the first curve was inaccurate and its
    // reversed rebuild failed.
    if ((iRc > 0 || iBad == 1) && retry == 1 && pzCurve != nullptr) {
        int32_t nKnot = 0;
        double* adKnot = nullptr;
        if (const int iKnot = uvBkKnot(pzCurve, &nKnot, &adKnot)) {
            Push(ENTRY, iKnot, "uvBkKnot");
            return iRc;
        }
        // Only the count is used, so the array is freed before the test. With a count of 2 or less
        // there is no second round.
        std::free(adKnot);
        if (nKnot > 2) {
            if (iBad == 1)
                Push(ENTRY, 0, "call ap_MakeParameterCurveRetry() again because of bad accuracy");
            else
                Push(ENTRY, iRc, "call ap_MakeParameterCurveRetry() again");
            // An inaccurate first curve is kept aside with what it reported.
            na::CurveHolder zKept;
            double dKeptAcc = 0.0, dKeptDev = 0.0, adKeptEnd[2] = {0.0, 0.0};
            int32_t iKeptPole = 0, iKeptSeam = 0;
            // Emptying the slot after the move leaves zKept as the one owner, so the second round
            // cannot overwrite the pointer. The last UV is saved too, because the next round may
            // set it anew.
            if (iRc == 0 && iBad == 1 && *ppzUv != nullptr) {
                zKept.Reset(*ppzUv);
                *ppzUv = nullptr;
                dKeptAcc = *pdAccuracy;
                dKeptDev = *pdMaxDev;
                iKeptPole = *piPole;
                iKeptSeam = *piSeam;
                uvGetLastUV(&adKeptEnd[0], &adKeptEnd[1]);
            }
            int32_t iBad2 = 0;
            iRetried = 0;
            iRc = ap_MakeParameterCurveRetry(next, pzSurface, pzCurve, bnd, prjrat, prjknt, 1, ppzUv, pdAccuracy,
                                             pdMaxDev, piPole, piSeam, nullptr, &iBad2, &iRetried);
            if (iRc == 0) {
                // Both rounds were inaccurate, so the first curve wins. Its figures and last UV go
                // back together with it; otherwise they would describe the curve just freed.
                if (zKept.Get() != nullptr && iBad2 == 1) {
                    nwFreNbs(ppzUv);
                    *ppzUv = zKept.Release();
                    *pdAccuracy = dKeptAcc;
                    *pdMaxDev = dKeptDev;
                    *piPole = iKeptPole;
                    *piSeam = iKeptSeam;
                    uvSetLastUV(adKeptEnd[0], adKeptEnd[1]);
                    Push(ENTRY, 0, "skip retry of ap_MakeParameterCurveRetry because of bad accuracy");
                } else {
                    Push(ENTRY, 0, "retry of ap_MakeParameterCurveRetry succeeded");
                }
                // This holds for a restored first curve as well: with quiet 1 a caller must expect
                // -1 together with a curve in *ppzUv, and the records stay on the stack.
                if (quiet == 1)
                    return -1;
                erClear();
                return 0;
            }
        }
    }
    // Still 1 only if the reversed build of the first round gave the curve and no second round
    // ran: a second round resets the flag and, on success, returns above.
    if (iRetried == 1) {
        if (quiet == 1)
            return -1;
        erClear();
    }
    return iRc;
}

namespace {

int Variant(int32_t retry, int32_t quiet, int32_t prjrat, int32_t prjknt, int32_t next, NF_SURFACE* pzSurface,
            const NW_CURVE* pzCurve, int32_t bnd, NW_CURVE** ppzUv, double* pdAccuracy, double* pdMaxDev,
            int32_t* piPole, int32_t* piSeam)
{
    return st_uvMkPCr2(next, retry, quiet, pzSurface, pzCurve, bnd, prjrat, prjknt, ppzUv, pdAccuracy, pdMaxDev,
                       piPole, piSeam);
}

} // namespace

int uvMkPCr2(int32_t next, NF_SURFACE* pzSurface, const NW_CURVE* pzCurve, int32_t bnd, NW_CURVE** ppzUv,
             double* pdAccuracy, int32_t* piPole, int32_t* piSeam)
{
    // This entry has no parameter for the largest deviation, but st_uvMkPCr2 reads and writes it
    // when it sets an inaccurate curve aside, so a local takes its place.
    double dMaxDev = -1.0;
    return Variant(1, 0, 1, 1, next, pzSurface, pzCurve, bnd, ppzUv, pdAccuracy, &dMaxDev, piPole, piSeam);
}

// In the entries made here the caller supplies pdMaxDev. It, pdAccuracy, piPole and piSeam must
// not be null, since setting a curve aside reads all four.
#define UV_MK_PCR2_VARIANT(name, retry, quiet, prjrat, prjknt)                                                        \
    int name(int32_t next, NF_SURFACE* pzSurface, const NW_CURVE* pzCurve, int32_t bnd, NW_CURVE** ppzUv,           \
             double* pdAccuracy, double* pdMaxDev, int32_t* piPole, int32_t* piSeam)                                \
    {                                                                                                               \
        return Variant(retry, quiet, prjrat, prjknt, next, pzSurface, pzCurve, bnd, ppzUv, pdAccuracy, pdMaxDev,    \
                       piPole, piSeam);                                                                             \
    }

// The numbers are retry, quiet, prjrat and prjknt, so the first entry reports a retried curve as
// -1 and the other two as 0.
UV_MK_PCR2_VARIANT(uvMkPCr2_2, 1, 1, 1, 1)
UV_MK_PCR2_VARIANT(uvMkPCr2Loud, 1, 0, 1, 1)
UV_MK_PCR2_VARIANT(uvMkPCr2NoRatLoud, 1, 0, 0, 1)
