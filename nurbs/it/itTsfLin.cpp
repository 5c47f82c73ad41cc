/*
 * Intersects a line with a trimmed surface: the line is cut with the untrimmed base surface, and
 * the hits are then filtered by the trim loops in the (u, v) plane. itTsfLin drives the steps.
 * itCrUVPntAry turns the loops into closed polygons packed end to end in one array, and
 * itChkPntInOutN walks that array with the per-loop counts and keeps the hits that pass each loop.
 * The two must agree on the layout: one count per loop, 0 for an unusable one, and a closing point
 * included in each other count.
 */
#include "nurbs/it/itTsfLin.h"

#include "nurbs/analysis/itChkPntInOut1.h"
#include "nurbs/analysis/na_tol_scope.h"
#include "nurbs/it/itSrfLin.h"
#include "nurbs/it/nfSetMMB.h"
#include "nurbs/nf/nf_edge.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/sf/sf_boundary.h"
#include "nurbs/zb/zb_internal.h"
#include "nurbs/zb/zb_tolerance.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

// Used when an edge has no space curve, when its length cannot be measured, or when that length is
// below 2.
const int32_t kMinSamples = 3;
const int32_t kMaxSamples = 2000;

// Samples of one segment: the integer part of its space polygon's length,
// at least 3 and at most 2000.
int32_t Samples(const NF_TRIM_EDGE& e)
{
    // Sampling density follows the length in space, not in (u, v): a polygon 12.7 long gives 12
    // samples, and one 5000 long is held to 2000. Both passes of itCrUVPntAry call this, so it
    // must return the same number for the same edge each time.
    double d = 0.0;
    if (e.crv3d == nullptr || nwPolygonLength(e.crv3d, &d) != 0 || !(d >= 2.0))
        return kMinSamples;
    return d > kMaxSamples ? kMaxSamples : static_cast<int32_t>(d);
}

bool LoopUsable(const NF_TRIM_LOOP& l)
{
    return l.nedge > 0 && l.edges != nullptr;
}

// Owns a block from the C allocator and frees it on any return. Release gives the block up, so it
// is called only once nothing can fail any more.
template <typename T> struct CBlock {
    T* p = nullptr;
    ~CBlock() { std::free(p); }
    T* Release()
    {
        T* q = p;
        p = nullptr;
        return q;
    }
};

} // namespace

extern "C" {

int itCrUVPntAry(const ZB_TOL* pzTol, const NF_TRIM_SF* pzTrim, int32_t* pnLoop, int32_t** ppnCounts,
                 double** ppdPoints)
{
    static const char kName[] = "itCrUVPntAry";
    if (pnLoop != nullptr)
        *pnLoop = 0;
    if (ppnCounts != nullptr)
        *ppnCounts = nullptr;
    if (ppdPoints != nullptr)
        *ppdPoints = nullptr;
    if (pzTol == nullptr || pzTrim == nullptr || pnLoop == nullptr || ppnCounts == nullptr || ppdPoints == nullptr ||
        (pzTrim->nloop > 0 && pzTrim->loops == nullptr))
        return zb::Fail(kName, 1, "illegal input.");
    // A surface without loops is valid: the call succeeds with a loop count of 0 and null arrays.
    const int32_t nLoop = pzTrim->nloop;
    if (nLoop <= 0)
        return 0;
    CBlock<int32_t> zCounts;
    zCounts.p = static_cast<int32_t*>(std::calloc(static_cast<size_t>(nLoop), sizeof(int32_t)));
    if (zCounts.p == nullptr)
        return zb::Fail(kName, 5, "memory allocation error.");
    int64_t nTotal = 0;
    for (int32_t l = 0; l < nLoop; ++l) {
        const NF_TRIM_LOOP& L = pzTrim->loops[l];
        // The loop keeps its place with a count of 0, so the positions of the loops after it do
        // not shift. Position matters because itChkPntInOutN treats loop 0 differently.
        if (!LoopUsable(L))
            continue;
        // Starts at 1 for the closing point that repeats the first one: a loop of two edges with 3
        // samples each has 7 points.
        int64_t n = 1;
        for (int32_t e = 0; e < L.nedge; ++e) {
            if (L.edges[e].uvcrv == nullptr)
                return zb::Fail(kName, 7, "illegal input.");
            n += Samples(L.edges[e]);
        }
        // The sums are held in 64 bits, so they can be tested before they are narrowed. The bound
        // on the total keeps the 2 * nTotal + 2 doubles below within the int32_t range.
        if (n > std::numeric_limits<int32_t>::max() || nTotal + n > std::numeric_limits<int32_t>::max() / 2 - 1)
            return zb::Fail(kName, 9, "too many points.");
        zCounts.p[l] = static_cast<int32_t>(n);
        nTotal += n;
    }
    CBlock<double> zPnt;
    // The 2 extra doubles keep the request above zero when no loop is usable; calloc may return
    // null for a size of zero, which would look like a failure.
    zPnt.p = static_cast<double*>(std::calloc(static_cast<size_t>(2 * nTotal + 2), sizeof(double)));
    if (zPnt.p == nullptr)
        return zb::Fail(kName, 6, "memory allocation error.");
    double* q = zPnt.p;
    for (int32_t l = 0; l < nLoop; ++l) {
        const NF_TRIM_LOOP& L = pzTrim->loops[l];
        if (zCounts.p[l] == 0)
            continue;
        const double* first = q;
        for (int32_t e = 0; e < L.nedge; ++e) {
            const NW_CURVE* c = L.edges[e].uvcrv;
            const int32_t n = Samples(L.edges[e]);
            // Valid parameter range of the curve: with order 3 and 5 control points it runs from
            // knot 2 to knot 5. A nonzero dirflg swaps the ends, so the edge is walked backwards
            // and the polygon stays connected.
            double a = c->knot[c->mord - 1], b = c->knot[c->ncpnt];
            if (L.edges[e].dirflg != 0)
                std::swap(a, b);
            for (int32_t k = 0; k < n; ++k) {
                double P[3] = {0, 0, 0};
                // The end point of the edge is left out because the next edge starts there: 4
                // samples over [0, 1] fall at 0, 0.25, 0.5 and 0.75. The last edge is closed by
                // the copy of the first point.
                if (nwCvVect(c, a + k * (b - a) / n, 0, P, nullptr) != 0)
                    return zb::Fail(kName, 8, "err in nwCvVect().");
                *q++ = P[0];
                *q++ = P[1];
            }
        }
        *q++ = first[0];
        *q++ = first[1];
    }
    *pnLoop = nLoop;
    *ppnCounts = zCounts.Release();
    *ppdPoints = zPnt.Release();
    return 0;
}

int itChkPntInOutN(const double adTol[2], int32_t nLoop, const int32_t* pnCounts, const double* pdPoints,
                   int32_t nPoint, const IT_SURF_LINE_POINT* pzPoints, int32_t* pnOut, IT_SURF_LINE_POINT** ppzOut)
{
    static const char kName[] = "itChkPntInOutN";
    if (pnOut != nullptr)
        *pnOut = 0;
    if (ppzOut != nullptr)
        *ppzOut = nullptr;
    if (pnOut == nullptr || ppzOut == nullptr || adTol == nullptr)
        return zb::Fail(kName, 1, "illegal input.");
    // No points is a success with empty outputs, and it is decided before the arrays are checked,
    // so they may be null in that case.
    if (nPoint <= 0)
        return 0;
    if (pzPoints == nullptr || (nLoop > 0 && (pnCounts == nullptr || pdPoints == nullptr)))
        return zb::Fail(kName, 1, "illegal input.");
    // A negative count would move the offset backwards and make the test read the wrong polygon.
    for (int32_t j = 0; j < nLoop; ++j)
        if (pnCounts[j] < 0)
            return zb::Fail(kName, 1, "illegal input.");
    CBlock<IT_SURF_LINE_POINT> zWork;
    zWork.p = static_cast<IT_SURF_LINE_POINT*>(std::calloc(static_cast<size_t>(nPoint), sizeof(IT_SURF_LINE_POINT)));
    if (zWork.p == nullptr)
        return zb::Fail(kName, 15, "unknown error.");
    const ZB_TOL zTol = {adTol[0], adTol[1], adTol[0]};
    int32_t nKept = 0;
    for (int32_t i = 0; i < nPoint; ++i) {
        bool bKeep = true;
        // Counted in points, hence the factor 2 on use: with counts 7, 0 and 9 the third polygon
        // starts at point 7, which is double 14.
        int64_t nOffset = 0;
        // Stops at the first loop that rejects the point. The offset is then left short, which
        // does no harm because it restarts at 0 for the next point.
        for (int32_t j = 0; bKeep && j < nLoop; ++j) {
            if (pnCounts[j] == 0)
                continue;
            int iAnswer = 1;
            if (itChkPntInOut1(&zTol, pzPoints[i].u, pzPoints[i].v, pnCounts[j], pdPoints + 2 * nOffset, &iAnswer) !=
                0)
                return zb::Fail(kName, 20, "err in itJudgePntAryInOut().");
            // Loop 0 keeps a point when the answer is 0 or negative. For later loops the sign is
            // turned, so they keep it when the answer is 0 or positive; an answer of 0 passes in
            // both cases. With no loops at all, each point is kept.
            if (j > 0)
                iAnswer = -iAnswer;
            bKeep = iAnswer <= 0;
            nOffset += pnCounts[j];
        }
        if (bKeep)
            zWork.p[nKept++] = pzPoints[i];
    }
    if (nKept == 0)
        return 0;
    // A block of the exact size for the caller to free. The kept points stay in their incoming
    // order, so hits sorted by t remain sorted.
    IT_SURF_LINE_POINT* pzOut =
        static_cast<IT_SURF_LINE_POINT*>(std::calloc(static_cast<size_t>(nKept), sizeof(IT_SURF_LINE_POINT)));
    if (pzOut == nullptr)
        return zb::Fail(kName, 30, "err in calloc().");
    std::memcpy(pzOut, zWork.p, static_cast<size_t>(nKept) * sizeof(IT_SURF_LINE_POINT));
    *pnOut = nKept;
    *ppzOut = pzOut;
    return 0;
}

int itTsfLin(const ZB_TOL* pzTol, const NF_TRIM_SF* pzTrim, const NW_LINE* pzLine, int32_t* pnCount,
             IT_SURF_LINE_POINT** ppzPoints)
{
    static const char kName[] = "itTsfLin";
    if (pnCount != nullptr)
        *pnCount = 0;
    if (ppzPoints != nullptr)
        *ppzPoints = nullptr;
    // Set up ahead of the nfSetTol call further down, so it is alive when the tolerances change
    // and ends on each return path.
    na::ThreadTolScope zKeep;
    if (pnCount == nullptr || ppzPoints == nullptr || pzTol == nullptr)
        return zb::Fail(kName, 1, "illegal input (null output).");
    if (pzTrim == nullptr)
        return zb::Fail(kName, 2, "illegal input (tsrfp=NULL).");
    if (pzLine == nullptr)
        return zb::Fail(kName, 5, "illegal input (linep=NULL).");
    if (pzTrim->srf == nullptr)
        return zb::Fail(kName, 6, "illegal tsrf(base srfp=NULL).");

    // The boxes built below stay attached to the base surface after the call; the const on pzTrim
    // does not extend to the surface it points to.
    CBlock<IT_SURF_LINE_POINT> zHits;
    int32_t nHit = 0;
    // itSrfLin culls by the cached patch boxes: build them when missing.
    if ((pzTrim->srf->mmbox == nullptr && nfSetMMB(pzTol, pzTrim->srf) != 0) ||
        itSrfLin(pzTol, pzTrim->srf, pzLine, &nHit, &zHits.p) != 0)
        return zb::Fail(kName, 10, "err in itSrfLin().");
    // With no hits there is nothing to classify, so the trim loops are not even sampled.
    if (nHit <= 0)
        return 0;
    int32_t nLoop = 0;
    CBlock<int32_t> zCounts;
    CBlock<double> zPoly;
    if (itCrUVPntAry(pzTol, pzTrim, &nLoop, &zCounts.p, &zPoly.p) != 0)
        return zb::Fail(kName, 20, "err in itCreateUVPntAry().");
    const double adPair[2] = {pzTol->pnttol, pzTol->undflw};
    double du = 0.0, dv = 0.0;
    // The tolerances are set before nfParTol is asked for the step sizes in u and v.
    if (nfSetTol(adPair, 10.0 * pzTol->pnttol) != 0 || nfParTol(pzTrim->srf, &du, &dv) != 0)
        return zb::Fail(kName, 21, "err in nfParTol().");
    // The in/out test works in the parameter plane, so it needs a tolerance in parameter units and
    // not pnttol. The mean of both directions is used: 0.002 and 0.004 give 0.003.
    const double adCls[2] = {0.5 * (du + dv), pzTol->undflw};
    // Fills the caller's outputs directly. When the loops reject each hit, the call still
    // succeeds, with a count of 0 and a null block.
    if (itChkPntInOutN(adCls, nLoop, zCounts.p, zPoly.p, nHit, zHits.p, pnCount, ppzPoints) != 0)
        return zb::Fail(kName, 30, "err in itCheckInOut().");
    return 0;
}

} // extern "C"
