/*
 * Cuts a piece out of a curve and lists a curve's distinct knots. uvPrtCv1 works in two stages,
 * first dropping what lies before a, then dropping from that remainder what lies after b, with
 * holders owning the curves in between. Both functions hand a result to the caller only on
 * success, and from then on the caller owns it.
 */
#include "nurbs/uv/uvBkKnot.h"

#include <cmath>
#include <cstdlib>

#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_context.h"

namespace {

int Fail(const char* acName, int iCode, const char* acComment)
{
    erPush(acName, static_cast<uint32_t>(iCode), acComment);
    return iCode;
}

bool BadCurve(const NW_CURVE* c)
{
    return c == nullptr || c->knot == nullptr || c->mord < 1 || c->ncpnt < c->mord;
}

} // namespace

extern "C" {

int uvPrtCv1(const NW_CURVE* pzCurve, double a, double b, NW_CURVE** ppzPart)
{
    static const char* const kName = "uvPrtCv1";
    // A non-null *ppzPart is refused rather than overwritten, since the curve it points to would
    // lose its owner.
    if (BadCurve(pzCurve) || ppzPart == nullptr || *ppzPart != nullptr)
        return Fail(kName, 1, "illegal inputs ( crvp == NULLL ).");
    const double dParTol = zbGetZeroTol();
    if (!(a < b))
        return Fail(kName, 2, "parameter range disordered.");
    if (std::fabs(a - b) < dParTol)
        return Fail(kName, 3, "too narrow parameter range.");
    const double dFirst = pzCurve->knot[0];
    const double dLast = pzCurve->knot[pzCurve->ncpnt + pzCurve->mord - 1];
    // This test has no tolerance: an a below the first knot by a mere rounding error is refused,
    // although the steps below treat a nearby a as the end itself.
    if (a < dFirst || b > dLast)
        return Fail(kName, 4, "paramter out of range.");

    const ZB_TOL zTol = {zbGetPntTol(), zbGetUflTol(), 0.0};
    na::CurveHolder zHead;
    // Within the tolerance of the first knot there is nothing to cut off, so the curve is copied
    // whole and the part starts at dFirst, not at a.
    if (std::fabs(a - dFirst) < dParTol) {
        if (nwCpyNbs(pzCurve, zHead.Out()) != 0)
            return Fail(kName, 11, "err in nwCpyNbs().");
    } else {
        na::CurveHolder zBefore;
        if (nwBrkNb2(&zTol, a, pzCurve, zBefore.Out(), zHead.Out()) != 0)
            return Fail(kName, 5, "err in nwBrkNbs().");
    }
    na::CurveHolder zPart;
    if (std::fabs(dLast - b) < dParTol) {
        if (nwCpyNbs(zHead.Get(), zPart.Out()) != 0)
            return Fail(kName, 12, "err in nwCpyNbs().");
    } else {
        na::CurveHolder zAfter;
        if (nwBrkNb2(&zTol, b, zHead.Get(), zPart.Out(), zAfter.Out()) != 0)
            return Fail(kName, 6, "err in nwBrkNbs().");
    }
    *ppzPart = zPart.Release();
    return 0;
}

int uvBkKnot(const NW_CURVE* pzCurve, int32_t* pnKnot, double** ppdKnot)
{
    static const char* const kName = "uvBkKnot";
    if (pnKnot != nullptr)
        *pnKnot = 0;
    if (ppdKnot != nullptr)
        *ppdKnot = nullptr;
    if (BadCurve(pzCurve) || pnKnot == nullptr || ppdKnot == nullptr)
        return Fail(kName, 1, "illegal inputs ( crvp == NULL ).");
    const double dParTol = zbGetZeroTol();
    // Added in 64 bits so that the sum of two 32-bit counts cannot overflow. It is the upper bound
    // for the distinct knots, so the array may be longer than *pnKnot.
    const int64_t nAll = static_cast<int64_t>(pzCurve->ncpnt) + pzCurve->mord;
    double* ad = static_cast<double*>(std::calloc(static_cast<size_t>(nAll), sizeof(double)));
    if (ad == nullptr)
        return Fail(kName, 3, "memory allocation error.");
    int32_t n = 1;
    ad[0] = pzCurve->knot[0];
    for (int64_t i = 1; i < nAll; ++i) {
        // Each knot is compared with the last one kept, not with its neighbour. With tolerance e,
        // the knots 0, 0.6e, 1.2e keep 0 and 1.2e.
        if (pzCurve->knot[i] - ad[n - 1] > dParTol)
            ad[n++] = pzCurve->knot[i];
    }
    *pnKnot = n;
    *ppdKnot = ad;
    return 0;
}

} // extern "C"
