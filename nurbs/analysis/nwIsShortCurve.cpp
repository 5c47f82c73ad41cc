/*
 * Decides whether a curve, or a parameter range of it, is shorter than a limit. nwIsShortCurve2
 * first asks nwLenNbs2 unless iPrecise is set, and accepts that answer only when it reaches the
 * limit; a verdict of short always comes from nwLenNbs. nwIsShortCurve is the same call with the
 * first stage enabled. The results are written only on success.
 */
#include "nurbs/analysis/nwIsShortCurve.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/nw/nw_length.h"
#include "nurbs/zb/er_stack.h"

namespace {

// The entry carries the callee's code; the routine returns its own.
int Fail(int iOwn, int iCallee, const char* acComment)
{
    // The cast makes a negative callee code a large number in the entry: -1 becomes 4294967295.
    erPush("nwIsShortCurve2", static_cast<uint32_t>(iCallee), acComment);
    return iOwn;
}

} // namespace

extern "C" int nwIsShortCurve2(const ZB_TOL* pzTol, double dLimit, const NW_CURVE* pzCurve, int iWhole, double t0,
                               double t1, int iPrecise, int* piShort, double* pdLength, int* piPreciseUsed)
{
    if (piShort == nullptr || pzTol == nullptr || pzCurve == nullptr) {
        erPush("nwIsShortCurve2", 1, "NULL pointer");
        return 1;
    }
    // The range given by the caller is replaced; t0 and t1 are local copies.
    if (iWhole != 0) {
        const int iRet = ac_GetNbcParamRange(pzCurve, &t0, &t1);
        if (iRet != 0)
            return Fail(11, iRet, "ac_GetNbcParamRange");
    }
    double dLen = 0.0;
    if (iPrecise == 0) {
        const int iRet = nwLenNbs2(pzTol, t0, t1, pzCurve, &dLen);
        if (iRet != 0)
            return Fail(12, iRet, "nwLenNbs2");
        // A length equal to the limit is not short, here and in the final test alike.
        if (dLen >= dLimit) {
            *piShort = 0;
            if (pdLength != nullptr)
                *pdLength = dLen;
            if (piPreciseUsed != nullptr)
                *piPreciseUsed = 0;
            return 0;
        }
    }
    const int iRet = nwLenNbs(pzTol, t0, t1, pzCurve, &dLen);
    if (iRet != 0)
        return Fail(13, iRet, "nwLenNbs");
    *piShort = dLimit > dLen ? 1 : 0;
    // The length reported comes from whichever stage decided, and piPreciseUsed tells which; both
    // pointers may be null.
    if (pdLength != nullptr)
        *pdLength = dLen;
    if (piPreciseUsed != nullptr)
        *piPreciseUsed = 1;
    return 0;
}

extern "C" int nwIsShortCurve(const ZB_TOL* pzTol, double dLimit, const NW_CURVE* pzCurve, int iWhole, double t0,
                              double t1, int* piShort, double* pdLength, int* piPreciseUsed)
{
    return nwIsShortCurve2(pzTol, dLimit, pzCurve, iWhole, t0, t1, 0, piShort, pdLength, piPreciseUsed);
}
