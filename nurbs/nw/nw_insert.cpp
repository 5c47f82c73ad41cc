/*
 * Inserts knots into NURBS curves without changing their shape, by blending neighbouring
 * homogeneous control points. A single insertion builds a new record and swaps it for the
 * caller's; multiple insertions run in one ascending pass from a const source into a larger
 * target. Between those insertions a small view record tracks how much of the target is settled,
 * so the next insertion reads the current curve without an intermediate copy, and a last step
 * copies the tail. Two further entry points work out how many copies each knot lacks to reach
 * multiplicity mord - 1 and hand the lists to the one-pass routine.
 */
#include "nurbs/nw/nw_insert.h"

#include "nurbs/nw/nw_knot.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_internal.h"
#include "nurbs/zb/zb_record.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

namespace {

using zb::Reserve;
using zb::Resize;

// The curve as it stands after the insertions done so far, without copying
// it: indices below the final counts are read from the target, the rest from
// the source shifted by the number of knots inserted.
struct pzCurveData {
    const NW_CURVE* pzSource;
    NW_CURVE* pzTarget;
    // Offset between the two records beyond the final counts: after one insertion, view index 4 is
    // source index 3.
    int32_t nInserted;
    int32_t nKnotFinal;
    // Counted apart from the knots, because an insertion in span k settles the knots up to k but
    // only the points up to k - mord + 1.
    int32_t nCpntFinal;
};

// Control point i as a homogeneous quadruple: the four-number layout is
// read directly, the others through nwGetXYZW.
inline void ReadPoint(const NW_CURVE* pzCurve, int32_t i, double* adPoint)
{
    if (pzCurve->dim != 2)
        std::memcpy(adPoint, pzCurve->cpnt + 4 * static_cast<size_t>(i), 4 * sizeof(double));
    else
        nwGetXYZW(pzCurve, i, adPoint);
}

// Writes follow the change rule, which notifies only the first change of a
// clean record: into a record already dirty, as every new one is, the
// four-number layout is stored directly.
inline bool PlainWrites(const NW_CURVE* pzCurve)
{
    return pzCurve->dim != 2 && pzCurve->chghdr.dirty != 0;
}

inline void WritePoint(NW_CURVE* pzCurve, int32_t i, const double* adPoint)
{
    // The layout is tested at each write, since a first change through nwStXYZW may alter the
    // dirty mark.
    if (PlainWrites(pzCurve))
        std::memcpy(pzCurve->cpnt + 4 * static_cast<size_t>(i), adPoint, 4 * sizeof(double));
    else
        nwStXYZW(pzCurve, i, adPoint);
}

inline double ViewKnot(const pzCurveData* pzData, int32_t i)
{
    return i < pzData->nKnotFinal ? pzData->pzTarget->knot[i] : pzData->pzSource->knot[i - pzData->nInserted];
}

inline void ViewPoint(const pzCurveData* pzData, int32_t i, double* adPoint)
{
    if (i < pzData->nCpntFinal)
        ReadPoint(pzData->pzTarget, i, adPoint);
    else
        ReadPoint(pzData->pzSource, i - pzData->nInserted, adPoint);
}

// Extends the settled part of the target to the given end counts by copying from the source,
// shifted by the knots inserted so far. An end count at or below the present one copies nothing,
// so points written by an earlier insertion are not overwritten with old ones.
void Finalise(pzCurveData* pzData, int32_t nKnotEnd, int32_t nCpntEnd)
{
    const NW_CURVE* pzSource = pzData->pzSource;
    NW_CURVE* pzTarget = pzData->pzTarget;
    const int32_t h = pzData->nInserted;
    if (nKnotEnd > pzData->nKnotFinal) {
        // memmove: with nothing inserted the source may be the target itself.
        const int32_t i0 = pzData->nKnotFinal;
        std::memmove(pzTarget->knot + i0, pzSource->knot + (i0 - h), (nKnotEnd - i0) * sizeof(double));
        pzData->nKnotFinal = nKnotEnd;
    }
    if (nCpntEnd > pzData->nCpntFinal) {
        const int32_t i0 = pzData->nCpntFinal;
        // A block copy needs the four-number layout on both sides and a target that is already
        // dirty; otherwise the accessors convert and notify point by point.
        if (pzSource->dim != 2 && PlainWrites(pzTarget)) {
            std::memmove(pzTarget->cpnt + 4 * static_cast<size_t>(i0), pzSource->cpnt + 4 * static_cast<size_t>(i0 - h),
                         4 * static_cast<size_t>(nCpntEnd - i0) * sizeof(double));
        } else {
            double adPoint[4];
            for (int32_t i = i0; i < nCpntEnd; ++i) {
                nwGetXYZW(pzSource, i - h, adPoint);
                nwStXYZW(pzTarget, i, adPoint);
            }
        }
        pzData->nCpntFinal = nCpntEnd;
    }
}

// Span search of nwGetIs on the view's knots.
int st_GetIs(const ZB_TOL* pzTol, double t, int32_t* piSeg, const pzCurveData* pzData)
{
    *piSeg = 0;
    if (pzData == nullptr || pzData->pzSource == nullptr) {
        erPush("st_GetIs", 1, "illegal inputs ( crvp == NULL )");
        return 1;
    }
    const int32_t nOrd = pzData->pzSource->mord;
    const int32_t nCpnt = pzData->pzSource->ncpnt + pzData->nInserted;
    const double a = ViewKnot(pzData, nOrd - 1);
    const double b = ViewKnot(pzData, nCpnt);
    // A parameter outside the domain by less than undflw is taken as lying in the first or last
    // span: with undflw 1e-12, a value 1e-13 below the start gives mord - 1.
    if (t < a && std::fabs(t - a) < pzTol->undflw) {
        *piSeg = nOrd - 1;
        return 0;
    }
    if (t > b && std::fabs(t - b) < pzTol->undflw) {
        *piSeg = nCpnt - 1;
        return 0;
    }
    // Written as a negated range test so that a NaN parameter is refused too.
    if (!(t >= a && t <= b)) {
        erPush("st_GetIs", 2, "Out of Bounds");
        return 2;
    }
    // Bisection keeps knot[lo] <= t and finds the last such index below nCpnt. With order 3, knots
    // 0 0 0 1 2 2 2 and t = 1, lo = 2 and hi = 4 give mid = 3, whose knot is not above t, so the
    // span is 3. At the domain end hi never moves and the result is nCpnt - 1.
    int32_t lo = nOrd - 1;
    int32_t hi = nCpnt;
    int32_t mid = (lo + hi) / 2;
    while (mid != lo) {
        if (ViewKnot(pzData, mid) > t)
            hi = mid;
        else
            lo = mid;
        mid = (lo + hi) / 2;
    }
    *piSeg = lo;
    return 0;
}

// Triangular scheme of multiple insertion, computed as if t had multiplicity
// 0: an existing multiplicity only zeroes the last coefficients of each pass.
int st_InsNts(const ZB_TOL* pzTol, double t, int32_t r, pzCurveData* pzData)
{
    if (pzData == nullptr || pzData->pzSource == nullptr || pzData->pzTarget == nullptr) {
        erPush("st_InsNts", 1, "illegal inputs ( pzCurveData==NULL )");
        return 1;
    }
    int32_t k = 0;
    if (st_GetIs(pzTol, t, &k, pzData) != 0) {
        erPush("st_InsNts", 2, "err in st_GetIs()");
        return 2;
    }
    const int32_t nOrd = pzData->pzSource->mord;
    const int32_t p = nOrd - 1;
    // Knots up to k and points up to k - p are not affected by this insertion, so they can be
    // settled first. A later t must not be smaller than an earlier one: its span would then lie
    // inside the part already written.
    Finalise(pzData, k + 1, k - nOrd + 2);
    if (r <= 0)
        return 0;
    // The new knots go in now, but nKnotFinal stays at k + 1 until the end, so ViewKnot still
    // returns the old knots after the span, which the coefficients below need.
    for (int32_t i = k + 1; i <= k + r; ++i)
        pzData->pzTarget->knot[i] = t;

    double aadLocal[ZB_MAXORD][4];
    std::vector<double> vdHeap;
    double(*aadR)[4] = aadLocal;
    // The scheme needs one row for each of the mord affected points; high orders move from the
    // stack array to the heap.
    if (nOrd > ZB_MAXORD - 1) {
        if (!Resize(vdHeap, static_cast<size_t>(nOrd) * 4)) {
            erPush("st_InsNts", 3, "err in calloc()");
            return 3;
        }
        aadR = reinterpret_cast<double(*)[4]>(vdHeap.data());
    }
    // All affected points are loaded before any is written, because some may sit in target slots
    // from the previous insertion that this one overwrites.
    for (int32_t i = 0; i <= p; ++i)
        ViewPoint(pzData, k - p + i, aadR[i]);

    int32_t L = k - p;
    // Each pass leaves one row fewer, so r must not exceed p. With order 3, knots 0 0 0 1 1 1, t =
    // 0.5 and r = 1, k is 2 and both coefficients are 0.5: the rows become the midpoints of P0 P1
    // and of P1 P2, stored at 1 and 2, while the old P2 moves to 3.
    for (int32_t j = 1; j <= r; ++j) {
        L = k - p + j;
        for (int32_t i = 0; i <= p - j; ++i) {
            const double dLow = ViewKnot(pzData, L + i);
            const double a = (t - dLow) / (ViewKnot(pzData, k + 1 + i) - dLow);
            // The weight is blended like the other three components, which keeps rational curves
            // exact in form. Going upwards in place is right because row i needs only the old rows
            // i and i + 1.
            for (int c = 0; c < 4; ++c)
                aadR[i][c] = a * aadR[i + 1][c] + (1.0 - a) * aadR[i][c];
        }
        // The first and last rows of each pass are final points, filling the target from both
        // sides towards slot k. For r = p the last pass has a single row, the curve point at t,
        // and both writes put it at k.
        WritePoint(pzData->pzTarget, L, aadR[0]);
        WritePoint(pzData->pzTarget, k + r - j, aadR[p - j]);
    }
    // Inner rows of the last pass fill the gap between the two sides. For a cubic with r = 1, L is
    // k - 2, the pass has stored k - 2 and k, and this loop stores k - 1.
    for (int32_t i = L + 1; i <= k - 1; ++i)
        WritePoint(pzData->pzTarget, i, aadR[i - L]);

    // Updated last, since the view used above depends on the old counts. From here on, view point
    // k + r is the source point that was k before.
    pzData->nInserted += r;
    pzData->nCpntFinal = k + r;
    pzData->nKnotFinal = k + r + 1;
    return 0;
}

// Must follow the last insertion: until then the target's tail of knots and points is unfilled.
void FinaliseAll(pzCurveData* pzData)
{
    const int32_t n = pzData->pzSource->ncpnt + pzData->nInserted;
    Finalise(pzData, n + pzData->pzSource->mord, n);
}

int CopyOrFail(const NW_CURVE* pzCurve, NW_CURVE** ppzResult)
{
    if (nwCpyNbs(pzCurve, ppzResult) != 0) {
        erPush("nwInsNts3", 7, "err in nwCpyNbs()");
        return 7;
    }
    return 0;
}

} // namespace

// Replaces the caller's curve by one with t inserted once. The old record is released only after
// the new one is complete, and *ppzCurve changes only on success.
extern "C" int nwInsNt(const ZB_TOL* pzTol, double t, int32_t* piIndex, NW_CURVE** ppzCurve)
{
    if (ppzCurve == nullptr || *ppzCurve == nullptr) {
        erPush("nwInsNt", 1, "illegal inputs ( *crvpp==NULL )");
        return 1;
    }
    const NW_CURVE* pzOld = *ppzCurve;
    int32_t k = 0;
    if (nwGetIs(pzTol, t, &k, pzOld) != 0) {
        erPush("nwInsNt", 2, "err in nwGetIs()");
        return 2;
    }
    const int32_t m = pzOld->mord;
    const int32_t n = pzOld->ncpnt;
    NW_CURVE* pzNew = nullptr;
    if (nwAlcNbs2(m, n + 1, pzOld->dim, pzOld->ratflg, &pzNew) != 0 || pzNew == nullptr) {
        erPush("nwInsNt", 3, "err in nwAlcNbs2()");
        return 3;
    }
    double adP[4];
    double adQ[4];
    // Points before the affected run are kept, those after it shift by one.
    if (pzOld->dim != 2 && PlainWrites(pzNew)) {
        const double* pdOld = pzOld->cpnt;
        double* pdNew = pzNew->cpnt;
        std::memcpy(pdNew, pdOld, 4 * static_cast<size_t>(k) * sizeof(double));
        std::memcpy(pdNew + 4 * static_cast<size_t>(k + 1), pdOld + 4 * static_cast<size_t>(k),
                    4 * static_cast<size_t>(n - k) * sizeof(double));
    } else {
        // Slot k is left open by the shift; the blending loop below fills it and overwrites the
        // others in the affected run.
        for (int32_t i = 0; i < n; ++i) {
            nwGetXYZW(pzOld, i, adP);
            nwStXYZW(pzNew, i < k ? i : i + 1, adP);
        }
    }
    // One step of Boehm's algorithm: the mord - 1 points k - mord + 2 to k are blended from old
    // neighbours. Order 3, knots 0 0 0 1 1 1 and t = 0.5 give k = 2, so points 1 and 2 are rebuilt
    // with a = 0.5 each.
    for (int32_t i = k - m + 2; i <= k; ++i) {
        const double a = (t - pzOld->knot[i]) / (pzOld->knot[i + m - 1] - pzOld->knot[i]);
        ReadPoint(pzOld, i - 1, adP);
        ReadPoint(pzOld, i, adQ);
        double adR[4];
        for (int c = 0; c < 4; ++c)
            adR[c] = (1.0 - a) * adP[c] + a * adQ[c];
        WritePoint(pzNew, i, adR);
    }
    std::memcpy(pzNew->knot, pzOld->knot, static_cast<size_t>(k + 1) * sizeof(double));
    pzNew->knot[k + 1] = t;
    std::memcpy(pzNew->knot + k + 2, pzOld->knot + k + 1, static_cast<size_t>(m + n - k - 1) * sizeof(double));

    NW_CURVE* pzFree = *ppzCurve;
    if (nwFreNbs(&pzFree) != 0) {
        nwFreNbs(&pzNew);
        erPush("nwInsNt", 4, "err in nwFreNbs()");
        return 4;
    }
    *ppzCurve = pzNew;
    // The index refers to the new knot vector, where t sits directly after the old span start.
    if (piIndex != nullptr)
        *piIndex = k + 1;
    return 0;
}

extern "C" int nwInsNts2(const ZB_TOL* pzTol, double t, int32_t r, const NW_CURVE* pzSource, NW_CURVE* pzTarget)
{
    // A target of any other size would be written out of bounds.
    if (pzTarget == nullptr || (pzSource != nullptr && (pzTarget->mord != pzSource->mord ||
                                                        pzTarget->ncpnt != pzSource->ncpnt + r || r < 0 ||
                                                        r > pzSource->mord - 1))) {
        erPush("nwInsNts2", 1, "illegal inputs ( localcrvp==NULL )");
        return 1;
    }
    pzCurveData zData{pzSource, pzTarget, 0, 0, 0};
    // A null source passes the size check above and is refused here, so it ends as code 2.
    if (st_InsNts(pzTol, t, r, &zData) != 0) {
        erPush("nwInsNts2", 2, "err in st_InsNts()");
        return 2;
    }
    FinaliseAll(&zData);
    return 0;
}

extern "C" int nwInsNts(const ZB_TOL* pzTol, double t, int32_t r, const NW_CURVE* pzCurve, NW_CURVE** ppzResult)
{
    if (ppzResult == nullptr) {
        erPush("nwInsNts", 1, "illegal inputs ( *crvpp==NULL )");
        return 1;
    }
    *ppzResult = nullptr;
    NW_CURVE* pzNew = nullptr;
    // The range of r is left to nwInsNts2; a count above mord - 1 therefore fails there with code
    // 4, and the new record is freed.
    if (pzCurve == nullptr || nwAlcNbs2(pzCurve->mord, pzCurve->ncpnt + r, pzCurve->dim, pzCurve->ratflg, &pzNew) != 0) {
        erPush("nwInsNts", 3, "err in nwAlcNbs2()");
        return 3;
    }
    if (nwInsNts2(pzTol, t, r, pzCurve, pzNew) != 0) {
        nwFreNbs(&pzNew);
        erPush("nwInsNts", 4, "err in nwInsNts2()");
        return 4;
    }
    *ppzResult = pzNew;
    return 0;
}

extern "C" int nwInsNts3(const ZB_TOL* pzTol, int32_t n, const double* adValue, const int32_t* anCount,
                         const NW_CURVE* pzCurve, NW_CURVE** ppzResult)
{
    if (ppzResult == nullptr) {
        erPush("nwInsNts3", 1, "illegal inputs ( localcrvpp==NULL )");
        return 1;
    }
    // The caller must pass a null result pointer, so an existing curve is not overwritten and
    // leaked.
    if (*ppzResult != nullptr) {
        erPush("nwInsNts3", 2, "illegal inputs ( *localcrvpp!=NULL )");
        return 2;
    }
    if (n < 0) {
        erPush("nwInsNts3", 3, "illegal inputs ( num_param < 0 )");
        return 3;
    }
    // Nothing to insert: the result is a copy (a failed copy is a failure).
    if (n == 0)
        return CopyOrFail(pzCurve, ppzResult);
    if (adValue == nullptr || anCount == nullptr || pzCurve == nullptr) {
        erPush("nwInsNts3", 1, "illegal inputs ( localcrvpp==NULL )");
        return 1;
    }
    // Summed in 64 bits so that many large counts cannot wrap before the limit test.
    int64_t nSum = 0;
    for (int32_t i = 0; i < n; ++i) {
        if (anCount[i] < 0) {
            erPush("nwInsNts3", 4, "illegal inputs ( ir[i] < 0 )");
            return 4;
        }
        nSum += anCount[i];
    }
    // The one-pass scheme needs ascending values and at most mord - 1 copies
    // each; anything else would index outside the records.
    for (int32_t i = 0; i < n; ++i) {
        if (anCount[i] > pzCurve->mord - 1) {
            erPush("nwInsNts3", 4, "illegal inputs ( ir[i] > mord - 1 )");
            return 4;
        }
        // Equal neighbours are allowed; the negated comparison also refuses a NaN in either place.
        if (i > 0 && !(adValue[i] >= adValue[i - 1])) {
            erPush("nwInsNts3", 8, "illegal inputs ( param not ascending )");
            return 8;
        }
    }
    if (nSum == 0)
        return CopyOrFail(pzCurve, ppzResult);
    NW_CURVE* pzNew = nullptr;
    // The bound leaves room for mord as well, so the new knot count, not just the point count,
    // fits in 32 bits.
    if (pzCurve == nullptr || nSum > INT32_MAX - pzCurve->ncpnt - pzCurve->mord ||
        nwAlcNbs2(pzCurve->mord, pzCurve->ncpnt + static_cast<int32_t>(nSum), pzCurve->dim, pzCurve->ratflg,
                  &pzNew) != 0) {
        erPush("nwInsNts3", 5, "err in nwAlcNbs2()");
        return 5;
    }
    pzCurveData zData{pzCurve, pzNew, 0, 0, 0};
    for (int32_t i = 0; i < n; ++i) {
        // A value with count 0 is passed over without a range check, though it still had to be in
        // ascending order.
        if (anCount[i] == 0)
            continue;
        if (st_InsNts(pzTol, adValue[i], anCount[i], &zData) != 0) {
            nwFreNbs(&pzNew);
            erPush("nwInsNts3", 6, "err in st_InsNts()");
            return 6;
        }
    }
    FinaliseAll(&zData);
    *ppzResult = pzNew;
    return 0;
}

// Raises every distinct knot to multiplicity mord - 1, at which the curve passes through a control
// point, and swaps in the new curve. *piChanged stays 0 and the curve is kept when no knot lacks
// copies or a step fails.
extern "C" int nwMdfKnt(const ZB_TOL* pzTol, int32_t* piChanged, NW_CURVE** ppzCurve)
{
    if (piChanged == nullptr || ppzCurve == nullptr || *ppzCurve == nullptr) {
        erPush("nwMdfKnt", 1, "NULL input");
        return 1;
    }
    *piChanged = 0;
    const NW_CURVE* pzCurve = *ppzCurve;
    const int32_t nKnot = pzCurve->mord + pzCurve->ncpnt;
    std::vector<double> vdValue;
    std::vector<int32_t> vnCount;
    if (!Reserve(vdValue, static_cast<size_t>(nKnot))) {
        erPush("nwMdfKnt", 5, "calloc");
        return 5;
    }
    if (!Reserve(vnCount, static_cast<size_t>(nKnot))) {
        erPush("nwMdfKnt", 6, "calloc");
        return 6;
    }
    double b = 0.0;
    for (int32_t i = 0; i < nKnot; ++i) {
        // Knots within undflw of the first of their group count as the same value, so each group
        // is looked up once and the list comes out ascending.
        if (i > 0 && std::fabs(b - pzCurve->knot[i]) < pzTol->undflw)
            continue;
        b = pzCurve->knot[i];
        int32_t m = 0;
        if (nwSchMnt(pzTol, b, pzCurve, &m) != 0) {
            erPush("nwMdfKnt", 11, "nwSchMnt");
            return 11;
        }
        if (m < 1) {
            erPush("nwMdfKnt", 12, "internal error");
            return 12;
        }
        // For order 4, a simple interior knot has m = 1 and gets 2 more copies; an end knot of
        // multiplicity 4 gets none.
        if (m < pzCurve->mord - 1) {
            vdValue.push_back(b);
            vnCount.push_back(pzCurve->mord - 1 - m);
        }
    }
    if (vdValue.empty())
        return 0;
    NW_CURVE* pzNew = nullptr;
    if (nwInsNts3(pzTol, static_cast<int32_t>(vdValue.size()), vdValue.data(), vnCount.data(), pzCurve, &pzNew) != 0) {
        erPush("nwMdfKnt", 21, "nwInsNts3");
        return 21;
    }
    nwFreNbs(ppzCurve);
    *ppzCurve = pzNew;
    *piChanged = 1;
    return 0;
}

extern "C" int nwInsNtsToBreak(const ZB_TOL* pzTol, int32_t n, const double* adValue, const NW_CURVE* pzCurve,
                               NW_CURVE** ppzResult)
{
    if (pzTol == nullptr || adValue == nullptr || pzCurve == nullptr || ppzResult == nullptr) {
        erPush("nwInsNtsToBreak", 1, "null pointer");
        return 1;
    }
    *ppzResult = nullptr;
    const double u = pzTol->undflw;
    std::vector<double> vdValue;
    std::vector<int32_t> vnCount;
    if (n >= 1) {
        // Testing the two ends is enough because the next loop requires ascending values. The
        // limits are the outermost knots, not the domain, so for an unclamped curve a value in
        // between can still be refused later, as code 6.
        if (adValue[0] < pzCurve->knot[0] - u || adValue[n - 1] > pzCurve->knot[pzCurve->mord + pzCurve->ncpnt - 1] + u) {
            erPush("nwInsNtsToBreak", 2, "Input param should be within knot range of input curve.");
            return 2;
        }
        for (int32_t i = 0; i + 1 < n; ++i) {
            // A negative difference also falls below undflw, so descending input returns -1 as
            // well.
            if (adValue[i + 1] - adValue[i] < u) {
                erPush("nwInsNtsToBreak", -1, "Too small curve would be created because of input param.");
                return -1;
            }
        }
        if (!Reserve(vdValue, static_cast<size_t>(n)) || !Reserve(vnCount, static_cast<size_t>(n))) {
            // The capacity of the first list tells which of the two reservations failed.
            const int iCode = vdValue.capacity() < static_cast<size_t>(n) ? 3 : 4;
            erPush("nwInsNtsToBreak", iCode, "Error in calloc().");
            return iCode;
        }
        for (int32_t i = 0; i < n; ++i) {
            int32_t m = 0;
            if (nwSchMnt(pzTol, adValue[i], pzCurve, &m) != 0) {
                erPush("nwInsNtsToBreak", 5, "Error in nwSchMnt().");
                return 5;
            }
            if (pzCurve->mord - m - 1 > 0) {
                vdValue.push_back(adValue[i]);
                vnCount.push_back(pzCurve->mord - m - 1);
            }
        }
    }
    // Reached for n below 1 and when each value already has enough copies; the caller still gets a
    // curve of its own.
    if (vdValue.empty()) {
        if (nwCpyNbs(pzCurve, ppzResult) != 0) {
            erPush("nwInsNtsToBreak", 7, "Error in nwCpyNbs().");
            return 7;
        }
        return 0;
    }
    if (nwInsNts3(pzTol, static_cast<int32_t>(vdValue.size()), vdValue.data(), vnCount.data(), pzCurve, ppzResult) != 0) {
        erPush("nwInsNtsToBreak", 6, "Error in nwInsNts3().");
        return 6;
    }
    return 0;
}
