/*
 * Turns caller arrays of control points and knots into curve, surface and volume records, and
 * copies those numbers back out or over them. Constructors check all input first, then allocate,
 * fill the new record and hand it over last, so a refusal leaves the caller's pointer as it was.
 * The whole-record readers check stored counts before using them as sizes. Writers go through the
 * record's change header, either number by number or as a block marked before the copy. Curves may
 * store four, three or two numbers per point, so both directions convert from or to quadruples;
 * surfaces are transposed as well.
 */
#include "nurbs/zb/zb_construct.h"

#include <cstring>

#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_internal.h"
#include "nurbs/zb/zb_record.h"

namespace {

using zb::Components;
using zb::Fail;

// The constructors call this before the matching count test. Since that test then demands a count
// not below the order, a count that passes both is at least 2 and can be cast to size_t without
// wrapping.
bool OrderInRange(int32_t iOrder)
{
    return iOrder >= 2 && iOrder <= ZB_MAXORD;
}

// Looser than the construction test: order 1 passes and there is no upper limit, but at least two
// points are needed. Order 4 with 3 points is bad, order 4 with 4 points is not. The readers rely
// on it before they turn stored counts into copy lengths.
bool BadCounts(int32_t iOrder, int32_t nCount)
{
    return iOrder < 1 || nCount < 2 || nCount < iOrder;
}

// A knot vector holds order plus point count values, so order 4 with 5 points gives 9. Both parts
// are widened before the sum, which keeps it from overflowing int32_t; a negative part would wrap
// to a huge size, so the counts must be checked first.
size_t KnotCount(int32_t iOrder, int32_t nCount)
{
    return static_cast<size_t>(iOrder) + static_cast<size_t>(nCount);
}

// Knot search bisects, so a decreasing (or NaN) knot vector would send every
// later span search astray; such input is refused at construction.
bool KnotsNonDecreasing(const double* pd, size_t n)
{
    // Written as i + 1 < n because n - 1 would wrap around for n == 0.
    for (size_t i = 0; i + 1 < n; ++i) {
        // The negated >= also fails when either number is NaN, which a plain < test would let
        // through. Equal neighbours pass, as repeated knots are legal: 0, 0, 0.5 is accepted,
        // while 0.5, 0.25 is refused.
        if (!(pd[i + 1] >= pd[i]))
            return false;
    }
    // A single knot never enters the loop, so its NaN test is made here: NaN is the one value that
    // differs from itself. An empty vector passes without being read.
    return n == 0 || pd[0] == pd[0];
}

// Weights of quadruple arrays: zero or negative weights make the rational
// quotient meaningless.
bool WeightsPositive(const double* pd, size_t nPoint)
{
    for (size_t i = 0; i < nPoint; ++i) {
        // The weight is the fourth number of each quadruple, so point 2 is tested at index 11.
        // Negating the comparison refuses NaN along with zero and negative weights.
        if (!(pd[4 * i + 3] > 0.0))
            return false;
    }
    return true;
}

} // namespace

extern "C" {

// Works out where component c of point i lives in the curve's own layout. The header is the
// curve's even when the value is a scratch cell, so writing a differing number to a component that
// is not stored still marks this curve. Neither the curve pointer nor the indices are checked, and
// the reference is good only as long as the curve's array is.
ZB_TRACKED_REF nwGetCptRef(NW_CURVE* pzCurve, int32_t i, int32_t c)
{
    ZB_TRACKED_REF z{nullptr, &pzCurve->chghdr};
    const size_t k = static_cast<size_t>(i);
    // Any dim other than 2 means four numbers per point, including the -1 that nwStNURB passes on.
    if (pzCurve->dim != 2) {
        z.value = pzCurve->cpnt + 4 * k + static_cast<size_t>(c);
    } else if (pzCurve->ratflg != 0) {
        // Three numbers per point, x, y, w, so w moves from component 3 to slot 2: the weight of
        // point 4 is at 3 * 4 + 2 = 14. Asking for z falls through to the zero cell.
        if (c < 2)
            z.value = pzCurve->cpnt + 3 * k + static_cast<size_t>(c);
        else if (c == 3)
            z.value = pzCurve->cpnt + 3 * k + 2;
        else
            z.value = zbGetScratchZero();
    } else {
        // Two numbers per point, so x of point 4 is at index 8. The weight is implied to be 1 and
        // z to be 0.
        if (c < 2)
            z.value = pzCurve->cpnt + 2 * k + static_cast<size_t>(c);
        else if (c == 3)
            z.value = zbGetScratchOne();
        else
            z.value = zbGetScratchZero();
    }
    return z;
}

// The base of the tracked writes: nwStXYZW sends each of its four components through here, and the
// header travels with the value so that the caller need not know the record.
void zbSetDouble(ZB_TRACKED_REF zRef, double dValue)
{
    zbSetDoubleField(zRef.header, zRef.value, dValue);
}

// A null source makes this a no-op. The number is read before the write starts, so source and
// target may be the same cell.
void zbSetDoubleFromRef(ZB_TRACKED_REF zRef, ZB_TRACKED_REF zSource)
{
    if (zSource.value != nullptr)
        zbSetDoubleField(zRef.header, zRef.value, *zSource.value);
}

// The old value has to be read to form the product, hence the null test. A factor that leaves the
// number unchanged, such as 1.0, counts as writing an equal value.
void zbMulDouble(ZB_TRACKED_REF zRef, double dFactor)
{
    if (zRef.value != nullptr)
        zbSetDoubleField(zRef.header, zRef.value, *zRef.value * dFactor);
}

// Divides directly instead of multiplying by a reciprocal, which would round twice. The divisor is
// used as it comes, so the caller must keep it nonzero.
void zbDivDouble(ZB_TRACKED_REF zRef, double dDivisor)
{
    if (zRef.value != nullptr)
        zbSetDoubleField(zRef.header, zRef.value, *zRef.value / dDivisor);
}

// The mark comes before the caller writes, so anyone notified at this moment still finds the old
// numbers. Writes through the returned pointer are not tracked: once the change flag has been
// cleared, ask for the block again instead of reusing the pointer.
double* zbGetWritableBlock(ZB_TRACKED_BLOCK zBlock)
{
    zbMarkChanged(zBlock.header);
    return zBlock.block;
}

// The input always has four numbers per point, whatever dim and ratflg select for storage. Errors
// are recorded under the name nwStNURB, so they look the same from either entry point. Codes are
// fixed per cause and do not follow the order of the tests: allocation is 6 but comes after knots
// (7) and weights (8).
int nwStNURB2(int32_t mord, int32_t ncpnt, const double* cpnt, const double* knot, int32_t dim, int32_t ratflg,
              NW_CURVE** ppzCurve)
{
    static const char* const kName = "nwStNURB";
    // The second test protects a record the caller still holds: overwriting the pointer would leak
    // it.
    if (ppzCurve == nullptr || *ppzCurve != nullptr)
        return Fail(kName, 1, "illegal inputs ( crvpp != NULL)");
    if (!OrderInRange(mord))
        return Fail(kName, 2, "illegal order(should be 2<=order<=25)");
    if (ncpnt < mord)
        return Fail(kName, 3, "order > number of control points");
    if (cpnt == nullptr)
        return Fail(kName, 4, "illegal inputs ( cpnt == NULL )");
    if (knot == nullptr)
        return Fail(kName, 5, "illegal inputs ( knot == NULL )");
    // Runs only after order, count and pointer have passed, because it reads mord + ncpnt numbers
    // from the caller's array.
    if (!KnotsNonDecreasing(knot, KnotCount(mord, ncpnt)))
        return Fail(kName, 7, "illegal inputs ( knot )");
    // A 2D non-rational curve stores no weight, so its input weights are moot.
    if ((dim != 2 || ratflg != 0) && !WeightsPositive(cpnt, static_cast<size_t>(ncpnt)))
        return Fail(kName, 8, "illegal inputs ( weight )");
    NW_CURVE* pz = nullptr;
    if (nwAlcNbs2(mord, ncpnt, dim, ratflg, &pz) != 0)
        return Fail(kName, 6, "err in nwAlcNbs2()");
    // Asked of the new record, not derived from dim and ratflg here, so that the copy uses the
    // stride the record really has.
    const int32_t n = Components(pz);
    for (int32_t i = 0; i < ncpnt; ++i) {
        const double* pdIn = cpnt + 4 * static_cast<size_t>(i);
        double* pdOut = pz->cpnt + static_cast<size_t>(n) * static_cast<size_t>(i);
        pdOut[0] = pdIn[0];
        pdOut[1] = pdIn[1];
        // With three numbers per point z is dropped and w closes the gap: (9, 3, 6, 3) is stored
        // as 9, 3, 3. With two, both z and w are dropped. x and y are copied as given, not divided
        // by the weight.
        if (n == 4) {
            pdOut[2] = pdIn[2];
            pdOut[3] = pdIn[3];
        } else if (n == 3) {
            pdOut[2] = pdIn[3];
        }
    }
    std::memcpy(pz->knot, knot, KnotCount(mord, ncpnt) * sizeof(double));
    *ppzCurve = pz;
    return 0;
}

// Passes -1 for both dim and ratflg. As dim is then not 2, the weights are checked.
int nwStNURB(int32_t mord, int32_t ncpnt, const double* cpnt, const double* knot, NW_CURVE** ppzCurve)
{
    return nwStNURB2(mord, ncpnt, cpnt, knot, -1, -1, ppzCurve);
}

// Both directions are validated before the points, since the weight test needs ucpnt * vcpnt as
// its length. Allocation comes last, so no refused input leaves a half-filled surface behind.
int nfStNURB(int32_t uord, int32_t vord, int32_t ucpnt, int32_t vcpnt, const double* cpnt, const double* kntu,
             const double* kntv, NF_SURFACE** ppzSurface)
{
    static const char* const kName = "nfStNURB";
    if (ppzSurface == nullptr || *ppzSurface != nullptr)
        return Fail(kName, 1, "illegal inputs ( *srfpp != NULL )");
    if (!OrderInRange(uord))
        return Fail(kName, 3, "invalid u-dir order");
    if (ucpnt < uord)
        return Fail(kName, 4, "number of CPNT");
    if (!OrderInRange(vord))
        return Fail(kName, 5, "invalid v-dir order");
    if (vcpnt < vord)
        return Fail(kName, 6, "number of CPNT");
    if (cpnt == nullptr)
        return Fail(kName, 7, "illegal inputs ( cpnt == NULL )");
    if (kntu == nullptr)
        return Fail(kName, 8, "illegal inputs ( kntu == NULL )");
    if (kntv == nullptr)
        return Fail(kName, 9, "illegal inputs ( kntv == NULL )");
    if (!KnotsNonDecreasing(kntu, KnotCount(uord, ucpnt)))
        return Fail(kName, 11, "illegal inputs ( kntu )");
    if (!KnotsNonDecreasing(kntv, KnotCount(vord, vcpnt)))
        return Fail(kName, 12, "illegal inputs ( kntv )");
    if (!WeightsPositive(cpnt, static_cast<size_t>(ucpnt) * static_cast<size_t>(vcpnt)))
        return Fail(kName, 13, "illegal inputs ( weight )");
    NF_SURFACE* pz = nullptr;
    if (nfAlcNbf(uord, vord, ucpnt, vcpnt, &pz) != 0)
        return Fail(kName, 10, "err in nfAlcNbf()");
    // Transposes the grid: the caller's v runs fastest, the record's u does. In a 3 x 2 grid,
    // point (1, 0) is read at (0 + 1 * 2) * 4 = 8 and written at (1 + 0 * 3) * 4 = 4. nfGetDbl and
    // nfSetDbl must use the same two formulas.
    for (int32_t i = 0; i < ucpnt; ++i) {
        for (int32_t j = 0; j < vcpnt; ++j) {
            const size_t kIn = (static_cast<size_t>(j) + static_cast<size_t>(i) * static_cast<size_t>(vcpnt)) * 4;
            const size_t kOut = (static_cast<size_t>(i) + static_cast<size_t>(j) * static_cast<size_t>(ucpnt)) * 4;
            std::memcpy(pz->cpnt + kOut, cpnt + kIn, 4 * sizeof(double));
        }
    }
    std::memcpy(pz->uknot, kntu, KnotCount(uord, ucpnt) * sizeof(double));
    std::memcpy(pz->vknot, kntv, KnotCount(vord, vcpnt) * sizeof(double));
    *ppzSurface = pz;
    return 0;
}

// Follows the surface constructor with a third direction, and numbers its error codes differently.
int nvStNURB(int32_t uord, int32_t vord, int32_t word, int32_t ucpnt, int32_t vcpnt, int32_t wcpnt,
             const double* cpnt, const double* kntu, const double* kntv, const double* kntw, NV_VOLUME** ppzVolume)
{
    static const char* const kName = "nvStNURB";
    if (ppzVolume == nullptr || *ppzVolume != nullptr)
        return Fail(kName, 1, "illegal inputs ( *volpp == NULL )");
    if (!OrderInRange(uord))
        return Fail(kName, 2, "invalid u-dir order");
    if (ucpnt < uord)
        return Fail(kName, 3, "number of u CPNT");
    if (!OrderInRange(vord))
        return Fail(kName, 4, "invalid v-dir order");
    if (vcpnt < vord)
        return Fail(kName, 5, "number of v CPNT");
    if (!OrderInRange(word))
        return Fail(kName, 6, "invalid w-dir order");
    if (wcpnt < word)
        return Fail(kName, 7, "number of w CPNT");
    if (cpnt == nullptr)
        return Fail(kName, 8, "illegal inputs ( cpnt == NULL )");
    if (kntu == nullptr)
        return Fail(kName, 9, "illegal inputs ( kntu == NULL )");
    if (kntv == nullptr)
        return Fail(kName, 10, "illegal inputs ( kntv == NULL )");
    if (kntw == nullptr)
        return Fail(kName, 11, "illegal inputs ( kntw == NULL )");
    if (!KnotsNonDecreasing(kntu, KnotCount(uord, ucpnt)))
        return Fail(kName, 21, "illegal inputs ( kntu )");
    if (!KnotsNonDecreasing(kntv, KnotCount(vord, vcpnt)))
        return Fail(kName, 22, "illegal inputs ( kntv )");
    if (!KnotsNonDecreasing(kntw, KnotCount(word, wcpnt)))
        return Fail(kName, 23, "illegal inputs ( kntw )");
    // Each factor is widened first, so the product is formed in size_t and not in int32_t.
    const size_t nPoint = static_cast<size_t>(ucpnt) * static_cast<size_t>(vcpnt) * static_cast<size_t>(wcpnt);
    if (!WeightsPositive(cpnt, nPoint))
        return Fail(kName, 24, "illegal inputs ( weight )");
    NV_VOLUME* pz = nullptr;
    if (nvAlcNbv(uord, vord, word, ucpnt, vcpnt, wcpnt, &pz) != 0)
        return Fail(kName, 20, "err in nfAlcNbf()");
    // Unlike a surface, a volume keeps the caller's point order, so one block copy is enough, and
    // nvGetDbl copies back the same way.
    std::memcpy(pz->cpnt, cpnt, nPoint * 4 * sizeof(double));
    std::memcpy(pz->uknot, kntu, KnotCount(uord, ucpnt) * sizeof(double));
    std::memcpy(pz->vknot, kntv, KnotCount(vord, vcpnt) * sizeof(double));
    std::memcpy(pz->wknot, kntw, KnotCount(word, wcpnt) * sizeof(double));
    *ppzVolume = pz;
    return 0;
}

// Both tests come before the first write, so on failure the out values stay as they were. The knot
// count is not stored; it is the sum of order and points.
int nwGetInt(const NW_CURVE* pzCurve, int32_t* piOrder, int32_t* pnPoint, int32_t* pnKnot)
{
    if (pzCurve == nullptr)
        return Fail("nwGetInt", 4, "illegal inputs ( curvp )");
    if (BadCounts(pzCurve->mord, pzCurve->ncpnt))
        return Fail("nwGetInt", 5, "illegal inputs ( mord or ncpnt )");
    if (piOrder != nullptr)
        *piOrder = pzCurve->mord;
    if (pnPoint != nullptr)
        *pnPoint = pzCurve->ncpnt;
    if (pnKnot != nullptr)
        *pnKnot = pzCurve->mord + pzCurve->ncpnt;
    return 0;
}

// Same scheme for two directions; a bad count in either one fails the call before anything is
// written.
int nfGetInt(const NF_SURFACE* pzSurface, int32_t* piUOrder, int32_t* piVOrder, int32_t* pnUPoint,
             int32_t* pnVPoint, int32_t* pnUKnot, int32_t* pnVKnot)
{
    if (pzSurface == nullptr)
        return Fail("nfGetInt", 4, "illegal inputs ( surfp )");
    if (BadCounts(pzSurface->uord, pzSurface->ucpnt))
        return Fail("nfGetInt", 5, "illegal inputs ( uord or ucpnt )");
    if (BadCounts(pzSurface->vord, pzSurface->vcpnt))
        return Fail("nfGetInt", 6, "illegal inputs ( vord or vcpnt )");
    if (piUOrder != nullptr)
        *piUOrder = pzSurface->uord;
    if (piVOrder != nullptr)
        *piVOrder = pzSurface->vord;
    if (pnUPoint != nullptr)
        *pnUPoint = pzSurface->ucpnt;
    if (pnVPoint != nullptr)
        *pnVPoint = pzSurface->vcpnt;
    if (pnUKnot != nullptr)
        *pnUKnot = pzSurface->uord + pzSurface->ucpnt;
    if (pnVKnot != nullptr)
        *pnVKnot = pzSurface->vord + pzSurface->vcpnt;
    return 0;
}

// Gives no knot counts. A caller sizing knot arrays for nvGetDbl adds order and point count
// itself.
int nvGetInt(const NV_VOLUME* pzVolume, int32_t* piUOrder, int32_t* piVOrder, int32_t* piWOrder, int32_t* pnUPoint,
             int32_t* pnVPoint, int32_t* pnWPoint)
{
    if (pzVolume == nullptr)
        return Fail("nvGetInt", 1, "illegal inputs ( surfp )");
    if (BadCounts(pzVolume->uord, pzVolume->ucpnt))
        return Fail("nvGetInt", 2, "illegal inputs ( uord or ucpnt )");
    if (BadCounts(pzVolume->vord, pzVolume->vcpnt))
        return Fail("nvGetInt", 3, "illegal inputs ( vord or vcpnt )");
    if (BadCounts(pzVolume->word, pzVolume->wcpnt))
        return Fail("nvGetInt", 4, "illegal inputs ( word or wcpnt )");
    if (piUOrder != nullptr)
        *piUOrder = pzVolume->uord;
    if (piVOrder != nullptr)
        *piVOrder = pzVolume->vord;
    if (piWOrder != nullptr)
        *piWOrder = pzVolume->word;
    if (pnUPoint != nullptr)
        *pnUPoint = pzVolume->ucpnt;
    if (pnVPoint != nullptr)
        *pnVPoint = pzVolume->vcpnt;
    if (pnWPoint != nullptr)
        *pnWPoint = pzVolume->wcpnt;
    return 0;
}

// The cpnt array needs room for 4 * ncpnt numbers whatever the curve stores, because nwGetXYZW
// fills in z and w. A missing array in the record is an error only when that array is asked for.
int nwGetDbl(const NW_CURVE* pzCurve, double* cpnt, double* knot)
{
    if (pzCurve == nullptr)
        return Fail("nwGetDbl", 1, "illegal inputs ( curvp )");
    if (BadCounts(pzCurve->mord, pzCurve->ncpnt))
        return Fail("nwGetDbl", 2, "illegal inputs ( mord or ncpnt )");
    if (cpnt != nullptr && pzCurve->cpnt == nullptr)
        return Fail("nwGetDbl", 3, "illegal inputs ( cpnt )");
    if (knot != nullptr && pzCurve->knot == nullptr)
        return Fail("nwGetDbl", 4, "illegal inputs ( knot )");
    if (cpnt != nullptr) {
        for (int32_t i = 0; i < pzCurve->ncpnt; ++i)
            nwGetXYZW(pzCurve, i, cpnt + 4 * static_cast<size_t>(i));
    }
    if (knot != nullptr)
        std::memcpy(knot, pzCurve->knot, KnotCount(pzCurve->mord, pzCurve->ncpnt) * sizeof(double));
    return 0;
}

int nfGetDbl(const NF_SURFACE* pzSurface, double* cpnt, double* kntu, double* kntv)
{
    static const char* const kName = "nfGetDbl";
    if (pzSurface == nullptr)
        return Fail(kName, 1, "illegal inputs ( surfp )");
    if (BadCounts(pzSurface->uord, pzSurface->ucpnt))
        return Fail(kName, 2, "illegal inputs ( uord or ucpnt )");
    if (BadCounts(pzSurface->vord, pzSurface->vcpnt))
        return Fail(kName, 3, "illegal inputs ( vord or vcpnt )");
    if (cpnt != nullptr && pzSurface->cpnt == nullptr)
        return Fail(kName, 4, "illegal inputs ( cpnt )");
    if (kntu != nullptr && pzSurface->uknot == nullptr)
        return Fail(kName, 5, "illegal inputs ( uknot )");
    if (kntv != nullptr && pzSurface->vknot == nullptr)
        return Fail(kName, 6, "illegal inputs ( vknot )");
    const size_t nU = static_cast<size_t>(pzSurface->ucpnt);
    const size_t nV = static_cast<size_t>(pzSurface->vcpnt);
    if (cpnt != nullptr) {
        // The reverse of the transposition in nfStNURB, so an array read here can be handed back
        // unchanged.
        for (size_t i = 0; i < nU; ++i) {
            for (size_t j = 0; j < nV; ++j)
                std::memcpy(cpnt + (j + i * nV) * 4, pzSurface->cpnt + (i + j * nU) * 4, 4 * sizeof(double));
        }
    }
    if (kntu != nullptr)
        std::memcpy(kntu, pzSurface->uknot, KnotCount(pzSurface->uord, pzSurface->ucpnt) * sizeof(double));
    if (kntv != nullptr)
        std::memcpy(kntv, pzSurface->vknot, KnotCount(pzSurface->vord, pzSurface->vcpnt) * sizeof(double));
    return 0;
}

// The three knot vectors and the points are independent requests, but all tests run first, so
// nothing is copied if one requested array is missing.
int nvGetDbl(const NV_VOLUME* pzVolume, double* cpnt, double* kntu, double* kntv, double* kntw)
{
    static const char* const kName = "nvGetDbl";
    if (pzVolume == nullptr)
        return Fail(kName, 1, "illegal inputs ( volp )");
    if (BadCounts(pzVolume->uord, pzVolume->ucpnt))
        return Fail(kName, 2, "illegal inputs ( uord or ucpnt )");
    if (BadCounts(pzVolume->vord, pzVolume->vcpnt))
        return Fail(kName, 3, "illegal inputs ( vord or vcpnt )");
    if (BadCounts(pzVolume->word, pzVolume->wcpnt))
        return Fail(kName, 4, "illegal inputs ( word or wcpnt )");
    if (cpnt != nullptr && pzVolume->cpnt == nullptr)
        return Fail(kName, 5, "illegal inputs ( cpnt )");
    if (kntu != nullptr && pzVolume->uknot == nullptr)
        return Fail(kName, 6, "illegal inputs ( uknot )");
    if (kntv != nullptr && pzVolume->vknot == nullptr)
        return Fail(kName, 7, "illegal inputs ( vknot )");
    if (kntw != nullptr && pzVolume->wknot == nullptr)
        return Fail(kName, 8, "illegal inputs ( wknot )");
    if (cpnt != nullptr) {
        const size_t n = static_cast<size_t>(pzVolume->ucpnt) * static_cast<size_t>(pzVolume->vcpnt) *
                         static_cast<size_t>(pzVolume->wcpnt) * 4;
        std::memcpy(cpnt, pzVolume->cpnt, n * sizeof(double));
    }
    if (kntu != nullptr)
        std::memcpy(kntu, pzVolume->uknot, KnotCount(pzVolume->uord, pzVolume->ucpnt) * sizeof(double));
    if (kntv != nullptr)
        std::memcpy(kntv, pzVolume->vknot, KnotCount(pzVolume->vord, pzVolume->vcpnt) * sizeof(double));
    if (kntw != nullptr)
        std::memcpy(kntw, pzVolume->wknot, KnotCount(pzVolume->word, pzVolume->wcpnt) * sizeof(double));
    return 0;
}

// Points go number by number, so rewriting equal values does not mark the curve; a knot array
// marks it even when nothing differs. The array sizes come from the curve's present counts. Knot
// order and weight signs are not tested here, so the caller must keep to the construction rules.
int nwSetDbl(NW_CURVE* pzCurve, const double* cpnt, const double* knot)
{
    if (pzCurve == nullptr)
        return Fail("nwSetDbl", 1, "illegal inputs ( crvp == NULL)");
    if (cpnt != nullptr) {
        for (int32_t i = 0; i < pzCurve->ncpnt; ++i)
            nwStXYZW(pzCurve, i, cpnt + 4 * static_cast<size_t>(i));
    }
    if (knot != nullptr) {
        double* pd = zbGetWritableBlock(ZB_TRACKED_BLOCK{pzCurve->knot, &pzCurve->chghdr});
        std::memcpy(pd, knot, KnotCount(pzCurve->mord, pzCurve->ncpnt) * sizeof(double));
    }
    return 0;
}

// Copies points in the stored layout, without conversion from quadruples. nComponent is the
// caller's statement of that layout and must match even when only knots are passed; a mismatch
// would make the copy length wrong.
int nwSetDblRaw(NW_CURVE* pzCurve, int32_t nComponent, const double* cpnt, const double* knot)
{
    if (pzCurve == nullptr)
        return Fail("nwSetDblRaw", 1, "illegal inputs ( crvp == NULL)");
    int32_t n = 0;
    if (nwGetCmpCtp(pzCurve, &n) != 0)
        return Fail("nwSetDblRaw", 2, "nwGetCmpCtp");
    if (n != nComponent)
        return Fail("nwSetDblRaw", 3, "illegal inputs ( nComponent )");
    if (cpnt != nullptr) {
        double* pd = zbGetWritableBlock(ZB_TRACKED_BLOCK{pzCurve->cpnt, &pzCurve->chghdr});
        std::memcpy(pd, cpnt, static_cast<size_t>(pzCurve->ncpnt) * static_cast<size_t>(n) * sizeof(double));
    }
    if (knot != nullptr) {
        double* pd = zbGetWritableBlock(ZB_TRACKED_BLOCK{pzCurve->knot, &pzCurve->chghdr});
        std::memcpy(pd, knot, KnotCount(pzCurve->mord, pzCurve->ncpnt) * sizeof(double));
    }
    return 0;
}

// Takes points v fastest, like nfStNURB. Each number is compared separately, while a given knot
// vector marks the surface without comparison.
int nfSetDbl(NF_SURFACE* pzSurface, const double* cpnt, const double* kntu, const double* kntv)
{
    if (pzSurface == nullptr)
        return Fail("nfSetDbl", 1, "illegal inputs ( srfp == NULL )");
    const size_t nU = static_cast<size_t>(pzSurface->ucpnt);
    const size_t nV = static_cast<size_t>(pzSurface->vcpnt);
    if (cpnt != nullptr) {
        for (size_t i = 0; i < nU; ++i) {
            for (size_t j = 0; j < nV; ++j) {
                const double* pdIn = cpnt + (j + i * nV) * 4;
                double* pdOut = pzSurface->cpnt + (i + j * nU) * 4;
                for (int c = 0; c < 4; ++c)
                    zbSetDoubleField(&pzSurface->chghdr, pdOut + c, pdIn[c]);
            }
        }
    }
    if (kntu != nullptr) {
        double* pd = zbGetWritableBlock(ZB_TRACKED_BLOCK{pzSurface->uknot, &pzSurface->chghdr});
        std::memcpy(pd, kntu, KnotCount(pzSurface->uord, pzSurface->ucpnt) * sizeof(double));
    }
    if (kntv != nullptr) {
        double* pd = zbGetWritableBlock(ZB_TRACKED_BLOCK{pzSurface->vknot, &pzSurface->chghdr});
        std::memcpy(pd, kntv, KnotCount(pzSurface->vord, pzSurface->vcpnt) * sizeof(double));
    }
    return 0;
}

int nwStXYZW(NW_CURVE* pzCurve, int32_t i, const double adXYZW[4])
{
    // Components the layout does not store go to the scratch cells: compared
    // with their implied value there, notified when different, then lost.
    for (int32_t c = 0; c < 4; ++c)
        zbSetDouble(nwGetCptRef(pzCurve, i, c), adXYZW[c]);
    return 0;
}

// Index 2 means z in a four-number layout but w in a three-number one, which is why both lines
// test n. It reads the array directly and needs no scratch cells; the index is not checked.
int nwGetXYZW(const NW_CURVE* pzCurve, int32_t i, double adXYZW[4])
{
    const int32_t n = Components(pzCurve);
    const double* pd = pzCurve->cpnt + static_cast<size_t>(n) * static_cast<size_t>(i);
    adXYZW[0] = pd[0];
    adXYZW[1] = pd[1];
    adXYZW[2] = n == 4 ? pd[2] : 0.0;
    adXYZW[3] = n == 4 ? pd[3] : (n == 3 ? pd[2] : 1.0);
    return 0;
}

// A null curve is ignored and still reports 0. Only the flag is written, through the change
// header; the control point array is not touched.
int nwSetRatFlg(NW_CURVE* pzCurve, int32_t ratflg)
{
    if (pzCurve != nullptr)
        zbSetIntField(&pzCurve->chghdr, &pzCurve->ratflg, ratflg);
    return 0;
}

// Forms c = d1 x d2, then c x d1, without any division, so parallel or zero vectors simply give
// zero. For d1 = (0, 2, 0) and d2 = (1, 7, 0), c is (0, 0, -2) and the result (4, 0, 0), four
// times the perpendicular part (1, 0, 0). adOut may be d2, which is no longer needed once c
// exists, but not d1, which is read after adOut[0] is written.
int ap_cal2nd(const ZB_TOL* /*pzTol*/, const double d1[3], const double d2[3], double adOut[3])
{
    const double c[3] = {d1[1] * d2[2] - d1[2] * d2[1], d1[2] * d2[0] - d1[0] * d2[2],
                         d1[0] * d2[1] - d1[1] * d2[0]};
    adOut[0] = c[1] * d1[2] - c[2] * d1[1];
    adOut[1] = c[2] * d1[0] - c[0] * d1[2];
    adOut[2] = c[0] * d1[1] - c[1] * d1[0];
    return 0;
}

} // extern "C"
