/*
 * Builds one curve from several by copying control points and knots, without refitting anything.
 * uvCvJoin first checks that order, end weight and end point agree, then allocates the result and
 * fills it, so a refusal leaves nothing to release. uvConcat starts from a copy of the first curve
 * and feeds the growing result back into uvCvJoin, one curve at a time.
 */
#include "nurbs/uv/uvCvJoin.h"

#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_internal.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cmath>

namespace {

using zb::Fail;

// Larger of two flags, -1 when either is unset.
int32_t Merge(int32_t a, int32_t b)
{
    return (a == -1 || b == -1) ? -1 : std::max(a, b);
}

// Cartesian point of a control point (the homogeneous one when its weight
// is too small to divide by).
void Cartesian(const NW_CURVE* pz, int32_t i, double dUndflw, double adOut[3])
{
    double ad[4];
    nwGetXYZW(pz, i, ad);
    const double w = std::fabs(ad[3]) > dUndflw ? ad[3] : 1.0;
    for (int c = 0; c < 3; ++c)
        adOut[c] = ad[c] / w;
}

} // namespace

extern "C" int uvCvJoin(const NW_CURVE* pzCurve0, const NW_CURVE* pzCurve1, NW_CURVE** ppzJoined)
{
    static const char* const kName = "uvCvJoin";
    if (pzCurve0 == nullptr)
        return Fail(kName, UV_CVJOIN_RC_NO_FIRST, "illegal inputs ( crvp0 = NULL ).");
    if (pzCurve1 == nullptr)
        return Fail(kName, UV_CVJOIN_RC_NO_SECOND, "illegal inputs ( crvp1 = NULL ).");
    if (ppzJoined == nullptr)
        return Fail(kName, UV_CVJOIN_RC_OUTPUT, "illegal inputs ( crvpp == NULL ).");
    const int32_t p = pzCurve0->mord;
    if (p != pzCurve1->mord)
        return Fail(kName, UV_CVJOIN_RC_ORDER, "not same order.");
    const int32_t n0 = pzCurve0->ncpnt, n1 = pzCurve1->ncpnt;
    const double dUndflw = zbGetUflTol();

    double adEnd[4], adStart[4];
    nwGetXYZW(pzCurve0, n0 - 1, adEnd);
    nwGetXYZW(pzCurve1, 0, adStart);
    // The shared control point keeps the first curve's weight, so a different weight would reshape
    // the second curve's first span even where the points coincide.
    if (std::fabs(adEnd[3] - adStart[3]) > dUndflw)
        return Fail(kName, UV_CVJOIN_RC_WEIGHT, "does not match end point weight.");
    // The joint drops the second curve's first point: ends that do not meet
    // would silently move the second curve's start.
    double adP0[3], adP1[3];
    Cartesian(pzCurve0, n0 - 1, dUndflw, adP0);
    Cartesian(pzCurve1, 0, dUndflw, adP1);
    const double dGap = std::hypot(adP0[0] - adP1[0], adP0[1] - adP1[1], adP0[2] - adP1[2]);
    // Written as a negated comparison so that a NaN gap is refused too.
    if (!(dGap <= zbGetFitTol()))
        return Fail(kName, UV_CVJOIN_RC_GAP, "does not match end point.");

    // Summed in 64 bits; the test below also leaves room for the p extra knots, and it runs before
    // the count is cast to 32 bits.
    const int64_t nJoined = static_cast<int64_t>(n0) + n1 - 1;
    NW_CURVE* pz = nullptr;
    if (nJoined > INT32_MAX - p ||
        nwAlcNbs2(p, static_cast<int32_t>(nJoined), Merge(pzCurve0->dim, pzCurve1->dim),
                  Merge(pzCurve0->ratflg, pzCurve1->ratflg), &pz) != 0)
        return Fail(kName, UV_CVJOIN_RC_ALLOC, "err in nwAlcNbs2().");

    double ad[4];
    for (int32_t i = 0; i < n0; ++i) {
        nwGetXYZW(pzCurve0, i, ad);
        nwStXYZW(pz, i, ad);
    }
    for (int32_t i = 1; i < n1; ++i) {
        nwGetXYZW(pzCurve1, i, ad);
        nwStXYZW(pz, n0 - 1 + i, ad);
    }
    // The first curve gives all its knots but the last, the second all but its first p. Two cubics
    // with knots 0 0 0 0 1 1 1 1 yield 0 0 0 0 1 1 1 2 2 2 2: 7 + 4 = 11 knots for 7 points. The
    // joint's multiplicity of p - 1 relies on end knots repeated p times in the first curve.
    const int32_t nKnot0 = n0 + p - 1;
    for (int32_t i = 0; i < nKnot0; ++i)
        zbSetDoubleField(&pz->chghdr, &pz->knot[i], pzCurve0->knot[i]);
    const double dShift = pzCurve0->knot[n0 + p - 1] - pzCurve1->knot[0];
    for (int32_t i = p; i < n1 + p; ++i)
        zbSetDoubleField(&pz->chghdr, &pz->knot[nKnot0 + i - p], pzCurve1->knot[i] + dShift);
    *ppzJoined = pz;
    return 0;
}

extern "C" int uvConcat(int32_t ncrv, NW_CURVE* const* apzCurve, NW_CURVE** ppzCurve)
{
    static const char* const kName = "uvConcat";
    if (ncrv <= 0)
        return Fail(kName, UV_CONCAT_RC_COUNT, "illegal inputs ( ncrv == 0 ).");
    if (apzCurve == nullptr)
        return Fail(kName, UV_CONCAT_RC_NO_ARRAY, "no curve array ??");
    if (ppzCurve == nullptr)
        return Fail(kName, UV_CONCAT_RC_OUTPUT, "illegal inputs ( crvpp == NULL ).");
    *ppzCurve = nullptr;
    if (apzCurve[0] == nullptr)
        return Fail(kName, UV_CONCAT_RC_NO_FIRST, "no curve in curve array.");
    NW_CURVE* pzResult = nullptr;
    // Working on a copy lets the loop free pzResult at each step without touching the caller's
    // curves.
    if (nwCpyNbs(apzCurve[0], &pzResult) != 0)
        return Fail(kName, UV_CONCAT_RC_COPY, "err in nwCpyNbs().");
    for (int32_t i = 1; i < ncrv; ++i) {
        if (apzCurve[i] == nullptr) {
            nwFreNbs(&pzResult);
            return Fail(kName, UV_CONCAT_RC_NO_CURVE, "no curve in curve array.");
        }
        NW_CURVE* pzJoined = nullptr;
        if (uvCvJoin(pzResult, apzCurve[i], &pzJoined) != 0) {
            nwFreNbs(&pzResult);
            return Fail(kName, UV_CONCAT_RC_JOIN, "err in uvCvJoin().");
        }
        // The old result is freed only after the join has read it. Parameters add up along the
        // way: three curves over [0, 1] end as one over [0, 3].
        nwFreNbs(&pzResult);
        pzResult = pzJoined;
    }
    *ppzCurve = pzResult;
    return 0;
}
