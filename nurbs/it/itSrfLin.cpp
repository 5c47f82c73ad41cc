/*
 * Collects the points where a bounded line meets a surface by running a single-patch solver over
 * the grid of knot spans. SrfLin holds the shared loop; for each patch st_PrepareForSfSgLn either
 * rules the patch out or supplies a shortened line and a start (u, v), and Solve picks the solver
 * that matches the constness of the surface. Hits gather in one vector, which st_ProcessResult
 * sorts, thins and copies into the caller's block. That last step alone fills the outputs, so a
 * failure in an earlier patch leaves them at zero and null.
 */
#include "nurbs/it/itSrfLin.h"

#include "nurbs/analysis/na_tol_scope.h"
#include "nurbs/it/hxLinBoxClpInf.h"
#include "nurbs/it/nfSetMMB.h"
#include "nurbs/it/nfSfPchPrp.h"
#include "nurbs/zb/zb_internal.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_box.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

namespace {

using zb::Fail;

void st_FreeBuffer(IT_SURF_LINE_POINT** pp)
{
    if (pp != nullptr && *pp != nullptr) {
        std::free(*pp);
        *pp = nullptr;
    }
}

// Frees the solver's block at the end of each patch, including on the early returns taken when the
// solver or the vector fails.
struct BufferHolder {
    IT_SURF_LINE_POINT* p = nullptr;
    ~BufferHolder() { st_FreeBuffer(&p); }
};

// Narrows the working copy of the line to the patch box and finds a start
// (u, v) on the patch; *piSkip 1 when the patch cannot meet the line.
int st_PrepareForSfSgLn(const ZB_TOL* pzTol, const NF_SURFACE* pzSrf, const NW_LINE* pzLine, int32_t i, int32_t j,
                        const double adStart[3], const double adEnd[3], double* pdU, double* pdV, NW_LINE* pzWork,
                        int32_t* piSkip)
{
    constexpr const char* kName = "st_PrepareForSfSgLn";
    // Index of the knot that starts the span: with order 3, patch 0 starts at knot 2 and patch 1
    // at knot 3.
    const int32_t ku = pzSrf->uord - 1 + i, kv = pzSrf->vord - 1 + j;
    int32_t iUDeg = 0, iVDeg = 0;
    if (nfCkParPch(pzTol, pzSrf, ku, kv, &iUDeg, &iVDeg) != 0)
        return Fail(kName, 17, "err in nfCkParPch().");
    // A span of zero length in either direction has no area to hit, so it is skipped and is not an
    // error.
    if (iUDeg != 0 || iVDeg != 0) {
        *piSkip = 1;
        return 0;
    }
    double adBox[6];
    if (nfSfGetMMB(pzSrf, ku, kv, adBox, adBox + 3) != 0)
        return Fail(kName, 20, "err in nfSfGetMMB().");
    // A flat patch has a box of no thickness. Growing it by 10 pnttol on each side keeps lines
    // that touch or run along a face from being culled by rounding.
    for (int c = 0; c < 3; ++c)
        adBox[c] -= 10.0 * pzTol->pnttol, adBox[3 + c] += 10.0 * pzTol->pnttol;
    // Tests the bounded segment first. The clip below treats the line as infinite, so it alone
    // would accept a patch that lies beyond the ends of the line.
    if (hxSegBoxInt(pzTol->undflw, adBox, adStart, adEnd) == 0) {
        *piSkip = 1;
        return 0;
    }
    double dEntry = 0.0, dExit = 0.0, adEntry[3], adExit[3];
    if (hxLinBoxClpInf(pzTol->undflw, adBox, pzLine->origin, pzLine->dirvec, &dEntry, adEntry, &dExit, adExit) == 0) {
        *piSkip = 1;
        return 0;
    }
    // Cuts the box interval down to the line's own range: a box crossed from t = 3 to 5 by a line
    // over [0, 4] leaves [3, 4].
    dEntry = std::max(dEntry, pzLine->tbgn);
    dExit = std::min(dExit, pzLine->tend);
    // A line that only nicks a corner leaves almost no interval to search, so it is widened by
    // pnttol at both ends. It may then reach that far past the line's own range.
    if (std::fabs(dExit - dEntry) < pzTol->pnttol)
        dEntry -= pzTol->pnttol, dExit += pzTol->pnttol;
    pzWork->tbgn = dEntry;
    pzWork->tend = dExit;
    // The start guess comes from the point where the infinite line enters the box, which can lie
    // before the clamped start of the working line.
    double dDist = 0.0;
    if (nfPchStPt(pzSrf, adEntry, ku, kv, pdU, pdV, &dDist) != 0)
        return Fail(kName, 21, "err in nfPchStPt().");
    return 0;
}

// Sorted by t (the first of equal values first), each record within pnttol
// of its predecessor dropped.
int st_ProcessResult(const ZB_TOL* pzTol, std::vector<IT_SURF_LINE_POINT>* pv, int32_t* pnCount,
                     IT_SURF_LINE_POINT** ppz)
{
    *pnCount = 0;
    *ppz = nullptr;
    std::vector<IT_SURF_LINE_POINT>& v = *pv;
    const size_t n = v.size();
    if (n == 0)
        return 0;
    // Selection sort; the strict comparison picks the first of equal values. The thinning below
    // compares neighbours only, so it depends on this order.
    for (size_t k = 0; k < n; ++k) {
        size_t m = k;
        for (size_t l = k + 1; l < n; ++l)
            if (v[l].t < v[m].t)
                m = l;
        if (m != k)
            std::swap(v[k], v[m]);
    }
    std::vector<int32_t> vMark;
    if (!zb::Resize(vMark, n))
        return Fail("st_ProcessResult", 40, "memory allocation error.");
    size_t nKept = n;
    // Each record is compared with its direct predecessor even if that one was dropped, so a chain
    // collapses to its first member: with a pnttol of 0.01, hits at 1.000, 1.006 and 1.012 leave
    // only 1.000.
    for (size_t k = 1; k < n; ++k)
        if (std::fabs(v[k - 1].t - v[k].t) < pzTol->pnttol)
            vMark[k] = 1, --nKept;
    // Comes from calloc because the caller releases the block with free().
    auto* p = static_cast<IT_SURF_LINE_POINT*>(std::calloc(nKept, sizeof(IT_SURF_LINE_POINT)));
    if (p == nullptr)
        return Fail("st_ProcessResult", 50, "memory allocation error.");
    size_t i = 0;
    for (size_t k = 0; k < n; ++k)
        if (vMark[k] == 0)
            p[i++] = v[k];
    *pnCount = static_cast<int32_t>(nKept);
    *ppz = p;
    return 0;
}

// The two overloads let the SrfLin template reach the right solver: overload resolution on the
// surface pointer sends a writable surface to itSfSgLn and a const one to itcSfSgLn.
int Solve(const ZB_TOL* pzTol, NF_SURFACE* pzSrf, const NW_LINE* pzLine, int32_t ku, int32_t kv, double u, double v,
          int32_t* pn, IT_SURF_LINE_POINT** pp)
{
    return itSfSgLn(pzTol, pzSrf, pzLine, ku, kv, u, v, pn, pp);
}

int Solve(const ZB_TOL* pzTol, const NF_SURFACE* pzSrf, const NW_LINE* pzLine, int32_t ku, int32_t kv, double u,
          double v, int32_t* pn, IT_SURF_LINE_POINT** pp)
{
    return itcSfSgLn(pzTol, pzSrf, pzLine, ku, kv, u, v, pn, pp);
}

// Srf is deduced as NF_SURFACE or const NF_SURFACE. The two strings carry the entry point's name
// and its solver message into the error record, so both forms report under their own names.
template <class Srf>
int SrfLin(const char* acName, const char* acSolverErr, const ZB_TOL* pzTol, Srf* pzSrf, const NW_LINE* pzLine,
           int32_t* pnCount, IT_SURF_LINE_POINT** ppzPoints)
{
    // Outputs are cleared before the arguments are checked, so a rejected call also leaves a count
    // of 0 and a null block.
    if (pnCount != nullptr)
        *pnCount = 0;
    if (ppzPoints != nullptr)
        *ppzPoints = nullptr;
    na::ThreadTolScope zKeep;
    if (pzSrf == nullptr)
        return Fail(acName, 2, "illegal input (srfp=NULL).");
    if (pzLine == nullptr)
        return Fail(acName, 5, "illegal input (linep=NULL).");
    if (pzTol == nullptr || pnCount == nullptr || ppzPoints == nullptr)
        return Fail(acName, 1, "unknown error.");
    // Number of knot spans each way: 3 control points of order 2 give 2 patches. Fewer control
    // points than the order gives less than 1 and is refused.
    const int32_t nu = pzSrf->ucpnt - pzSrf->uord + 1, nv = pzSrf->vcpnt - pzSrf->vord + 1;
    if (nu < 1 || nv < 1)
        return Fail(acName, 1, "unknown error.");
    // Seven records a patch to start with; the collection grows when the
    // patches return more, so no record is lost.
    std::vector<IT_SURF_LINE_POINT> vAll;
    if (!zb::Reserve(vAll, 7 * static_cast<size_t>(nu) * static_cast<size_t>(nv)))
        return Fail(acName, 8, "memory allocation error.");
    double adStart[3], adEnd[3];
    for (int c = 0; c < 3; ++c) {
        // End points of the bounded line, worked out once because each patch tests the same
        // segment against its box.
        adStart[c] = pzLine->origin[c] + pzLine->tbgn * pzLine->dirvec[c];
        adEnd[c] = pzLine->origin[c] + pzLine->tend * pzLine->dirvec[c];
    }
    for (int32_t i = 0; i < nu; ++i)
        for (int32_t j = 0; j < nv; ++j) {
            // A private copy: its header must not reach the caller's owner.
            NW_LINE zWork = *pzLine;
            zbInitChangeHeader(&zWork.chghdr);
            double u = 0.0, v = 0.0;
            int32_t iSkip = 0;
            if (st_PrepareForSfSgLn(pzTol, pzSrf, pzLine, i, j, adStart, adEnd, &u, &v, &zWork, &iSkip) != 0)
                return Fail(acName, 17, "err in st_PrepareForSfSgLn().");
            if (iSkip != 0)
                continue;
            BufferHolder zPatch;
            int32_t n = 0;
            if (Solve(pzTol, pzSrf, &zWork, pzSrf->uord - 1 + i, pzSrf->vord - 1 + j, u, v, &n, &zPatch.p) != 0)
                return Fail(acName, 30, acSolverErr);
            for (int32_t k = 0; k < n; ++k) {
                // Growing the vector can throw, and an exception must not pass through the extern
                // "C" entry points, so it becomes an error code here.
                try {
                    vAll.push_back(zPatch.p[k]);
                } catch (const std::bad_alloc&) {
                    return Fail(acName, 8, "memory allocation error.");
                }
            }
        }
    if (st_ProcessResult(pzTol, &vAll, pnCount, ppzPoints) != 0)
        return Fail(acName, 40, "err in st_ProcessResult().");
    return 0;
}

} // namespace

extern "C" {

int itSrfLin(const ZB_TOL* pzTol, NF_SURFACE* pzSrf, const NW_LINE* pzLine, int32_t* pnCount,
             IT_SURF_LINE_POINT** ppzPoints)
{
    return SrfLin("itSrfLin", "err in itSfSgLn().", pzTol, pzSrf, pzLine, pnCount, ppzPoints);
}

int itcSrfLin(const ZB_TOL* pzTol, const NF_SURFACE* pzSrf, const NW_LINE* pzLine, int32_t* pnCount,
              IT_SURF_LINE_POINT** ppzPoints)
{
    return SrfLin("itcSrfLin", "err in itcSfSgLn().", pzTol, pzSrf, pzLine, pnCount, ppzPoints);
}

} // extern "C"
