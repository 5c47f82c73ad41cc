/*
 * Adds knots to B-spline curves and surfaces while keeping their shape, and lists the knots by
 * which a refined curve exceeds its base. The arithmetic for a single knot is in ftInsQcv;
 * ftInsQsf cuts a surface into curves along the chosen direction, passes them through ftInsQcv
 * once per knot and reassembles the results. The list made by ftNwKnot has the form ftInsQsf takes
 * as input. A record under construction stays in an owner struct until it is complete, so early
 * returns release it.
 */
#include "nurbs/ft/ftInsQcv.h"
#include "nurbs/zb/zb_record_checks.h"

#include "nurbs/analysis/na_record_copy.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_internal.h"
#include "nurbs/zb/zb_record.h"

#include <cstdlib>
#include <vector>

using zb::Fail;

namespace {

// The callers read the record's fields right after this check, so it has to turn away a null
// pointer as well.
inline bool st_SoundAny(const NW_CURVE* pz) { return nwIsSoundRecord(pz); }
inline bool st_SoundAny(const NF_SURFACE* pz) { return nfIsSoundRecord(pz); }

// Frees the curve when a function returns early. Whoever hands the curve to a caller must null p
// first, or the caller would receive a freed record.
struct CurveOwner {
    NW_CURVE* p = nullptr;
    ~CurveOwner() { nwFreNbs(&p); }
};

struct SurfaceOwner {
    NF_SURFACE* p = nullptr;
    ~SurfaceOwner() { nfFreNbf(&p); }
};



} // namespace

// Finds the span i that holds t, puts t behind knot i and computes n + 1 control points from the n
// old ones. At most k - 1 of them are true blends, the rest are copies, so the change stays local
// to the span.
extern "C" int ftInsQcv(const NW_CURVE* pzCurve, double t, NW_CURVE** ppzOut)
{
    static const char* const kName = "ftInsQcv";
    if (ppzOut != nullptr)
        *ppzOut = nullptr;
    if (!st_SoundAny(pzCurve) || ppzOut == nullptr)
        return Fail(kName, 1, "No input NURBS curve ?");
    const int32_t k = pzCurve->mord, n = pzCurve->ncpnt;
    const double* u = pzCurve->knot;
    // The negated form also refuses a NaN, for which both comparisons are false.
    if (!(t > u[0] && t < u[n + k - 1]))
        return Fail(kName, 2, "given t out of range.");
    std::vector<double> qq0, knot0, qq1, knot1, alpha;
    if (!zb::Resize(qq0, 4 * static_cast<size_t>(n)))
        return Fail(kName, 3, "err in calloc of qq0[].");
    if (!zb::Resize(knot0, static_cast<size_t>(n + k)))
        return Fail(kName, 4, "err in calloc of knot0[].");
    if (!zb::Resize(qq1, 4 * static_cast<size_t>(n + 1)))
        return Fail(kName, 5, "err in calloc of qq1[].");
    if (!zb::Resize(knot1, static_cast<size_t>(n + k + 1)))
        return Fail(kName, 6, "err in calloc of knot1[].");
    if (!zb::Resize(alpha, static_cast<size_t>(n + k + 1)))
        return Fail(kName, 7, "err in calloc of alpha[].");
    for (int32_t j = 0; j < n; ++j)
        nwGetXYZW(pzCurve, j, &qq0[4 * static_cast<size_t>(j)]);
    // knot0 already has n + k entries, so this copy needs no further allocation.
    knot0.assign(u, u + n + k);

    // Span by bisection between k - 1 and n; a t outside the parameter range
    // (possible for unclamped knots) takes the first or last span.
    int32_t low = k - 1, high = n, mid = (k + n - 1) / 2;
    // For t in the parameter range, knot0[low] <= t < knot0[high] holds throughout. Equality moves
    // low up, so i ends at the last of several equal knots.
    while (mid != low) {
        if (t < knot0[mid])
            high = mid;
        else
            low = mid;
        mid = (low + high) / 2;
    }
    const int32_t i = low;
    for (int32_t j = 0; j <= i; ++j)
        knot1[j] = knot0[j];
    knot1[i + 1] = t;
    for (int32_t j = i + 1; j < n + k; ++j)
        knot1[j + 1] = knot0[j];
    // Counts t among the interior knots k to n of the new vector, leaving out the k knots at each
    // end. With order 3 and 0.5 present twice, the count reaches 3 and the insertion is refused:
    // an interior knot may have multiplicity k - 1 at most.
    int32_t nSame = 0;
    for (int32_t j = k; j <= n; ++j)
        nSame += knot1[j] == t;
    if (nSame >= k)
        return Fail(kName, 8, "multiple knots exceeds ord.");

    // New point j is (1 - a) times old point j - 1 plus a times old point j. For order 3, knots 0
    // 0 0 1 1 1 and t = 0.6, i is 2 and a runs 1, 0.6, 0.6, 0: the ends stay, and between them
    // come 0.4 P0 + 0.6 P1 and 0.4 P1 + 0.6 P2. For t in the parameter range the divisor is
    // positive, since knot0[j] <= t < knot0[j + k - 1].
    for (int32_t j = 0; j <= n; ++j) {
        double a;
        if (j <= i - k + 1)
            a = 1.0;
        else if (j <= i)
            a = (t - knot0[j]) / (knot0[j + k - 1] - knot0[j]);
        else
            a = 0.0;
        // The fourth component is blended like the coordinates, which keeps rational curves in
        // shape. At j = 0 a is 1 and at j = n it is 0, so the guards drop only terms of factor
        // zero that would read outside qq0.
        for (int c = 0; c < 4; ++c) {
            double v = 0.0;
            if (j > 0)
                v += (1.0 - a) * qq0[4 * static_cast<size_t>(j - 1) + c];
            if (j < n)
                v += a * qq0[4 * static_cast<size_t>(j) + c];
            qq1[4 * static_cast<size_t>(j) + c] = v;
        }
    }
    CurveOwner zOut;
    if (nwAlcNbs2(k, n + 1, pzCurve->dim, pzCurve->ratflg, &zOut.p) != 0)
        return Fail(kName, 9, "err in nwAlcNbs2().");
    for (int32_t j = 0; j <= n; ++j)
        nwStXYZW(zOut.p, j, &qq1[4 * static_cast<size_t>(j)]);
    for (int32_t j = 0; j < n + k + 1; ++j)
        zOut.p->knot[j] = knot1[j];
    *ppzOut = zOut.p;
    zOut.p = nullptr;
    return 0;
}

// Knots go in one at a time, so adKnot needs no order and may repeat a value while its
// multiplicity stays below the order. Codes 6 to 8 belong to the v direction, 9 to 11 to the same
// failures along u.
extern "C" int ftInsQsf(const NF_SURFACE* pzSurface, int iDir, int32_t nKnot, const double* adKnot,
                        NF_SURFACE** ppzOut)
{
    static const char* const kName = "ftInsQsf";
    if (ppzOut != nullptr)
        *ppzOut = nullptr;
    if (!st_SoundAny(pzSurface) || ppzOut == nullptr)
        return Fail(kName, 1, "No input NURBS surface ?");
    if (iDir != 1 && iDir != 2)
        return Fail(kName, 2, "insert direction not 1-2.");
    if (nKnot < 0)
        return Fail(kName, 3, "strange no. of add. knots.");
    if (nKnot >= 1 && adKnot == nullptr)
        return Fail(kName, 4, "No input knot array ?");
    // A plain copy also keeps properties such as the surface type, which is unset in a surface
    // built by insertion.
    if (nKnot == 0) {
        if (nfCpyNURBS(pzSurface, ppzOut) != 0)
            return Fail(kName, 5, "err in nfCpyNURBS().");
        return 0;
    }
    const NF_SURFACE* s = pzSurface;
    const bool bV = iDir == 1;
    // Along the insertion direction: order, count and knots of the curves.
    const int32_t kOrd = bV ? s->vord : s->uord, nAlong = bV ? s->vcpnt : s->ucpnt;
    const int32_t nAcross = bV ? s->ucpnt : s->vcpnt;
    const double* adAlong = bV ? s->vknot : s->uknot;
    SurfaceOwner zOut;
    if (nfAlcNbf(s->uord, s->vord, bV ? s->ucpnt : s->ucpnt + nKnot, bV ? s->vcpnt + nKnot : s->vcpnt, &zOut.p) !=
        0)
        return Fail(kName, bV ? 6 : 9, "err in nfAlcNbf().");
    NF_SURFACE* o = zOut.p;
    if (bV) {
        for (int32_t i = 0; i < s->uord + s->ucpnt; ++i)
            o->uknot[i] = s->uknot[i];
    } else {
        for (int32_t i = 0; i < s->vord + s->vcpnt; ++i)
            o->vknot[i] = s->vknot[i];
    }
    // Control points are stored with u running fastest. The two index functions differ in row
    // length: with 6 points along u and 4 knots added there, the first point of row 1 is read at 6
    // and written at 10.
    auto SrcIndex = [&](int32_t a, int32_t l) { return bV ? a + l * s->ucpnt : l + a * s->ucpnt; };
    auto DstIndex = [&](int32_t a, int32_t l) { return bV ? a + l * o->ucpnt : l + a * o->ucpnt; };
    for (int32_t a = 0; a < nAcross; ++a) {
        CurveOwner zCurve;
        if (nwAlcNbs2(kOrd, nAlong, -1, -1, &zCurve.p) != 0)
            return Fail(kName, bV ? 7 : 10, "err in nwAlcNbs2().");
        for (int32_t i = 0; i < kOrd + nAlong; ++i)
            zCurve.p->knot[i] = adAlong[i];
        for (int32_t l = 0; l < nAlong; ++l)
            nwStXYZW(zCurve.p, l, &s->cpnt[4 * static_cast<size_t>(SrcIndex(a, l))]);
        for (int32_t q = 0; q < nKnot; ++q) {
            CurveOwner zNext;
            if (ftInsQcv(zCurve.p, adKnot[q], &zNext.p) != 0)
                return Fail(kName, bV ? 8 : 11, "err in ftInsQcv().");
            // After the swap zNext holds the shorter curve and frees it at the end of this pass.
            std::swap(zCurve.p, zNext.p);
        }
        for (int32_t l = 0; l < nAlong + nKnot; ++l)
            nwGetXYZW(zCurve.p, l, &o->cpnt[4 * static_cast<size_t>(DstIndex(a, l))]);
        // The curves all start with the same knots and take the same insertions, so the knots of
        // the first one serve the whole surface.
        if (a == 0) {
            double* adDst = bV ? o->vknot : o->uknot;
            for (int32_t i = 0; i < kOrd + nAlong + nKnot; ++i)
                adDst[i] = zCurve.p->knot[i];
        }
    }
    *ppzOut = zOut.p;
    zOut.p = nullptr;
    return 0;
}

// Compares knots only, never control points, so equal shape is for the caller to ensure.
extern "C" int ftNwKnot(const NW_CURVE* pzBase, const NW_CURVE* pzRefined, int32_t* pnKnot, double** ppdKnot)
{
    static const char* const kName = "ftNwKnot";
    if (pnKnot != nullptr)
        *pnKnot = 0;
    if (ppdKnot != nullptr)
        *ppdKnot = nullptr;
    if (!st_SoundAny(pzBase) || pnKnot == nullptr || ppdKnot == nullptr)
        return Fail(kName, 1, "No input 1st curve ?");
    if (!st_SoundAny(pzRefined))
        return Fail(kName, 2, "No inpur 2nd curve ?");
    if (pzBase->mord != pzRefined->mord)
        return Fail(kName, 3, "order is not same.");
    if (pzBase->ncpnt > pzRefined->ncpnt)
        return Fail(kName, 4, "strange no. of knots.");
    const int32_t nBase = pzBase->mord + pzBase->ncpnt, nRef = pzRefined->mord + pzRefined->ncpnt;
    std::vector<char> vbCommon;
    if (!zb::Resize(vbCommon, static_cast<size_t>(nRef)))
        return Fail(kName, 5, "err in calloc of cmnflg[].");
    int32_t iPos = 0;
    // Walks both ascending vectors once and matches by exact equality. A base knot pairs with one
    // refined knot, so 0.5 in the base against 0.5 0.5 in the refined curve leaves the second as
    // new. A base knot without a partner stops iPos, which then ends below nBase.
    for (int32_t i = 0; i < nRef && iPos < nBase; ++i) {
        if (pzRefined->knot[i] == pzBase->knot[iPos]) {
            vbCommon[i] = 1;
            ++iPos;
        }
    }
    if (iPos != nBase)
        return Fail(kName, 6, "parameterization not same.");
    const int32_t nNew = nRef - nBase;
    if (nNew == 0)
        return 0;
    double* ad = static_cast<double*>(std::calloc(static_cast<size_t>(nNew), sizeof(double)));
    if (ad == nullptr)
        return Fail(kName, 7, "err in calloc of knot2[].");
    int32_t w = 0;
    for (int32_t i = 0; i < nRef; ++i)
        if (vbCommon[i] == 0)
            ad[w++] = pzRefined->knot[i];
    if (w != nNew) {
        std::free(ad);
        return Fail(kName, 8, "internal error.");
    }
    *pnKnot = nNew;
    *ppdKnot = ad;
    return 0;
}
