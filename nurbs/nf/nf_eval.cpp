/*
 * Computes points and partial derivatives of rational B-spline surfaces. nfGtPtVc wraps periodic
 * parameters and uses the cached polynomial form when there is one; otherwise ap_GtPtVc finds the
 * knot spans, adjusts the values in PrepareSpans and runs a compact kernel, with the general
 * tables as fallback. In the general way nfSetBf2 must fill the basis values before nfCalVc2
 * derives from them, sums the control points and divides by the weight. nfGtDriv takes that way
 * for higher derivatives, working in an area attached to the surface, while ap_GtPtVc borrows one
 * from a per-thread buffer.
 */
#include "nurbs/nf/nf_eval.h"

#include "nurbs/nf/nf_poly.h"
#include "nurbs/nw/nw_internal.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_forms.h"
#include "vecmath/hx_memory.h"
#include "vecmath/hx_vec3_internal.h"

#include <cmath>
#include <cstring>

namespace {

using nw::Binomial;
using nw::DerivativeRow;
using nw::ValidSizes;
using nw::Zero3;
using hx::Copy3;

// Out of line on purpose: nfSetBf2 runs it for both directions, and two
// inlined copies measured slower.
__attribute__((noinline)) void BasisTable(double* B, int32_t m, int32_t s, double t, const double* u, double eps)
{
    nw::BasisTable(B, m, s, t, u, eps);
}

// Room for a value and a derivative table per direction, then 3 doubles of pt and 4 of qt for each
// pair of derivative orders. With orders and counts of 4 that is 2 * (16 + 16) + 7 * 16 = 176
// doubles behind the header. The casts make the products 64-bit on the usual platforms before they
// are multiplied.
size_t AreaBytes(int32_t uord, int32_t vord, int32_t ucpnt, int32_t vcpnt)
{
    const size_t nDoubles = 2 * (static_cast<size_t>(uord) * ucpnt + static_cast<size_t>(vord) * vcpnt) +
                            7 * static_cast<size_t>(uord) * vord;
    return sizeof(NF_DEBOOR) + nDoubles * sizeof(double);
}

// Points the tables into the one block that follows the header, so a single free releases
// everything. The offsets must add up to the size from AreaBytes: qt starts at 2 * (nU + nV) + 3 *
// nUV and takes the last 4 * nUV doubles. Table contents are not set here.
void LayOut(NF_DEBOOR* pzArea, int32_t uord, int32_t vord, int32_t ucpnt, int32_t vcpnt)
{
    double* p = reinterpret_cast<double*>(pzArea + 1);
    const size_t nU = static_cast<size_t>(uord) * ucpnt;
    const size_t nV = static_cast<size_t>(vord) * vcpnt;
    const size_t nUV = static_cast<size_t>(uord) * vord;
    pzArea->uord = uord;
    pzArea->vord = vord;
    pzArea->ucpnt = ucpnt;
    pzArea->vcpnt = vcpnt;
    pzArea->ubxfunc = p;
    pzArea->vbxfunc = p + nU;
    pzArea->ubdfunc = p + nU + nV;
    pzArea->vbdfunc = p + 2 * nU + nV;
    pzArea->pt = p + 2 * (nU + nV);
    pzArea->qt = p + 2 * (nU + nV) + 3 * nUV;
}

// An area serves a surface when its strides match and its tables are long enough.
bool AreaFits(const NF_DEBOOR* pzArea, const NF_SURFACE* pzSrf)
{
    return pzArea->uord == pzSrf->uord && pzArea->vord == pzSrf->vord && pzArea->ucpnt >= pzSrf->ucpnt &&
           pzArea->vcpnt >= pzSrf->vcpnt;
}

// Span s is served by the functions s - ord + 1 to s, and both ends must be valid control point
// indices. Order 4 with 7 points allows spans 3 to 6.
bool ValidSpan(int32_t s, int32_t ord, int32_t cpnt)
{
    return s >= ord - 1 && s <= cpnt - 1;
}

// Moves the evaluation values off knots lying within undflw above them and
// off collapsed boundaries (shared by both de Boor entries). Returns false when
// the collapse test fails.
bool PrepareSpans(const ZB_TOL* pzTol, const NF_SURFACE* pzSrf, double u, double v, int32_t* piU, int32_t* piV,
                  double* pdU, double* pdV)
{
    const double e = pzTol->undflw;
    const double* U = pzSrf->uknot;
    const double* V = pzSrf->vknot;
    int32_t su = *piU;
    int32_t sv = *piV;
    double uu = u;
    double vv = v;
    // The distance is measured from the original u, so a repeated knot is passed in one go. With
    // order 3, 5 points, knots 0 0 0 1 1 2 2 2 and u a hair below 1, the span goes from 2 over 3
    // to 4 and uu becomes exactly 1.
    while (su < pzSrf->ucpnt - 1 && U[su + 1] - u < e) {
        ++su;
        uu = U[su];
    }
    // The last span may be empty when the end knot is repeated more often than the order. With
    // order 3, 4 points and knots 0 0 0 1 1 1 1, u = 1 reaches span 3, which has length 0; the
    // loop steps back to span 2 and leaves uu at 1.
    if (su == pzSrf->ucpnt - 1) {
        while (U[pzSrf->ucpnt] - U[su] < e && su > pzSrf->uord - 1) {
            --su;
            uu = U[su + 1];
        }
    }
    while (sv < pzSrf->vcpnt - 1 && V[sv + 1] - v < e) {
        ++sv;
        vv = V[sv];
    }
    if (sv == pzSrf->vcpnt - 1) {
        while (V[pzSrf->vcpnt] - V[sv] < e && sv > pzSrf->vord - 1) {
            --sv;
            vv = V[sv + 1];
        }
    }
    const bool bU0 = std::fabs(uu - U[pzSrf->uord - 1]) < e;
    const bool bU1 = std::fabs(uu - U[pzSrf->ucpnt]) < e;
    const bool bV0 = std::fabs(vv - V[pzSrf->vord - 1]) < e;
    const bool bV1 = std::fabs(vv - V[pzSrf->vcpnt]) < e;
    // The control points are examined only for a value at an end of a range, which spares inner
    // points the cost.
    if (bU0 || bU1 || bV0 || bV1) {
        int iU0 = 0, iU1 = 0, iV0 = 0, iV1 = 0;
        // Leaves before the outputs are written, so the caller's spans and values keep what they
        // held.
        if (nfCkDgSg(pzTol, su, sv, pzSrf, &iU0, &iU1, &iV0, &iV1) != 0)
            return false;
        // On a boundary shrunk to a point the derivative along it vanishes. A step of a fifth of
        // undflw into the range moves off that boundary while the value stays within the
        // tolerance. If both ends are near and flagged, the start wins.
        if (bU0 && iU0 == 1)
            uu += 0.2 * e;
        else if (bU1 && iU1 == 1)
            uu -= 0.2 * e;
        if (bV0 && iV0 == 1)
            vv += 0.2 * e;
        else if (bV1 && iV1 == 1)
            vv -= 0.2 * e;
    }
    *piU = su;
    *piV = sv;
    *pdU = uu;
    *pdV = vv;
    return true;
}

} // namespace

// Allocates header and tables as one block for the given sizes. The output is cleared first, so
// each failure with a usable pointer leaves it null.
extern "C" int nfAlcDBR(int32_t uord, int32_t vord, int32_t ucpnt, int32_t vcpnt, NF_DEBOOR** ppzArea)
{
    if (ppzArea != nullptr)
        *ppzArea = nullptr;
    if (!ValidSizes(uord, ucpnt)) {
        erPush("nfAlcDBR", 1, "illegal inputs ( uord or ucpnt )");
        return 1;
    }
    if (!ValidSizes(vord, vcpnt)) {
        erPush("nfAlcDBR", 2, "illegal inputs ( vord or vcpnt )");
        return 2;
    }
    void* p = nullptr;
    // A null ppzArea is tested before the allocation, so there is never a block that nobody could
    // free.
    if (ppzArea == nullptr || hxMemAlc(1, AreaBytes(uord, vord, ucpnt, vcpnt), &p) != 0 || p == nullptr) {
        erPush("nfAlcDBR", 3, "can't alloc deboor data area");
        return 3;
    }
    NF_DEBOOR* pzArea = static_cast<NF_DEBOOR*>(p);
    LayOut(pzArea, uord, vord, ucpnt, vcpnt);
    *ppzArea = pzArea;
    return 0;
}

// Makes sure the surface has a work area of exactly its sizes. The flag reports -1 on failure, 0
// when the present area was kept and 1 when a new one was attached; a new area has no basis values
// yet.
extern "C" int nfAtcDBR(NF_SURFACE* pzSrf, int* piFlag)
{
    int iDummy = 0;
    if (piFlag == nullptr)
        piFlag = &iDummy;
    *piFlag = -1;
    if (pzSrf == nullptr) {
        erPush("nfAtcDBR", 1, "illegal inputs ( surfp )");
        return 1;
    }
    if (!ValidSizes(pzSrf->uord, pzSrf->ucpnt)) {
        erPush("nfAtcDBR", 2, "illegal inputs ( uord or ucpnt )");
        return 2;
    }
    if (!ValidSizes(pzSrf->vord, pzSrf->vcpnt)) {
        erPush("nfAtcDBR", 3, "illegal inputs ( vord or vcpnt )");
        return 3;
    }
    // Counts are compared for equality here, while AreaFits also accepts longer tables. The slot
    // is emptied before the old area is freed, so a failing allocation leaves null in the surface
    // and not a stale pointer.
    NF_DEBOOR* pzOld = pzSrf->deBoorCox;
    if (pzOld != nullptr) {
        if (pzOld->uord == pzSrf->uord && pzOld->vord == pzSrf->vord && pzOld->ucpnt == pzSrf->ucpnt &&
            pzOld->vcpnt == pzSrf->vcpnt) {
            *piFlag = 0;
            return 0;
        }
        // Made before the counts changed: indexing it would run past its end.
        pzSrf->deBoorCox = nullptr;
        nfFreDBR(&pzOld);
    }
    NF_DEBOOR* pzArea = nullptr;
    if (nfAlcDBR(pzSrf->uord, pzSrf->vord, pzSrf->ucpnt, pzSrf->vcpnt, &pzArea) != 0) {
        erPush("nfAtcDBR", 4, "err in nfAlcDBR()");
        return 4;
    }
    pzSrf->deBoorCox = pzArea;
    *piFlag = 1;
    return 0;
}

// The same layout as nfAlcDBR, but in memory borrowed from a buffer; it has to go back through
// nfFreDBRByThreadLocalBuffer with the same buffer.
extern "C" int nfAlcDBRByThreadLocalBuffer(ZB_THREAD_LOCAL_BUFFER* pzBuffer, int32_t uord, int32_t vord,
                                           int32_t ucpnt, int32_t vcpnt, NF_DEBOOR** ppzArea)
{
    if (ppzArea != nullptr)
        *ppzArea = nullptr;
    if (!ValidSizes(uord, ucpnt)) {
        erPush("nfAlcDBRByThreadLocalBuffer", 1, "invalid input");
        return 1;
    }
    if (!ValidSizes(vord, vcpnt)) {
        erPush("nfAlcDBRByThreadLocalBuffer", 2, "invalid input");
        return 2;
    }
    void* p = zbAllocThreadLocalBufferMemory(pzBuffer, AreaBytes(uord, vord, ucpnt, vcpnt));
    if (p == nullptr) {
        erPush("nfAlcDBRByThreadLocalBuffer", 3, "zbAllocThreadLocalBufferMemory");
        return 3;
    }
    // Without a place for the result the block is handed back at once, and the call still counts
    // as success.
    if (ppzArea == nullptr) {
        zbFreeThreadLocalBufferMemory(pzBuffer, &p);
        return 0;
    }
    NF_DEBOOR* pzArea = static_cast<NF_DEBOOR*>(p);
    LayOut(pzArea, uord, vord, ucpnt, vcpnt);
    *ppzArea = pzArea;
    return 0;
}

// A missing buffer or pointer is accepted and does nothing. Otherwise the caller's pointer ends up
// null.
extern "C" int nfFreDBRByThreadLocalBuffer(ZB_THREAD_LOCAL_BUFFER* pzBuffer, NF_DEBOOR** ppzArea)
{
    if (pzBuffer == nullptr || ppzArea == nullptr)
        return 0;
    void* p = *ppzArea;
    zbFreeThreadLocalBufferMemory(pzBuffer, &p);
    *ppzArea = nullptr;
    return 0;
}

// Fills the basis values of the chosen directions: 0 both, 1 u, 2 v. The table of a direction left
// out keeps its earlier contents, and its span is not checked.
extern "C" int nfSetBf2(const ZB_TOL* pzTol, int reqflg, double u, double v, int32_t useg, int32_t vseg,
                        const NF_SURFACE* pzSrf, NF_DEBOOR* pzArea)
{
    if (pzSrf == nullptr) {
        erPush("nfSetBf2", 1, "illegal inputs ( surfp )");
        return 1;
    }
    if (pzArea == nullptr || !AreaFits(pzArea, pzSrf)) {
        erPush("nfSetBf2", 2, "illegal inputs ( deboorp )");
        return 2;
    }
    // The cast turns a negative flag into a large number, so one comparison rejects both sides.
    if (static_cast<unsigned>(reqflg) > 2) {
        erPush("nfSetBf2", 3, "illegal inputs ( reqflg )");
        return 3;
    }
    const bool bU = reqflg == 0 || reqflg == 1;
    const bool bV = reqflg == 0 || reqflg == 2;
    if ((bU && !ValidSpan(useg, pzSrf->uord, pzSrf->ucpnt)) || (bV && !ValidSpan(vseg, pzSrf->vord, pzSrf->vcpnt))) {
        erPush("nfSetBf2", 4, "illegal inputs ( useg or vseg )");
        return 4;
    }
    const double eps = 0.1 * pzTol->undflw;
    if (bU)
        BasisTable(pzArea->ubxfunc, pzSrf->uord, useg, u, pzSrf->uknot, eps);
    if (bV)
        BasisTable(pzArea->vbxfunc, pzSrf->vord, vseg, v, pzSrf->vknot, eps);
    return 0;
}

// The variant that works in the surface's own area and attaches one when needed, which is why the
// surface is not const.
extern "C" int nfSetBf(const ZB_TOL* pzTol, int reqflg, double u, double v, int32_t useg, int32_t vseg,
                       NF_SURFACE* pzSrf)
{
    if (pzSrf == nullptr) {
        erPush("nfSetBf", 1, "illegal inputs ( surfp )");
        return 1;
    }
    int iFlag = 0;
    if (nfAtcDBR(pzSrf, &iFlag) != 0) {
        erPush("nfSetBf", 2, "err in nfAtcDBR()");
        return 2;
    }
    if (nfSetBf2(pzTol, reqflg, u, v, useg, vseg, pzSrf, pzSrf->deBoorCox) != 0) {
        erPush("nfSetBf", 3, "err in nfSetBf2()");
        return 3;
    }
    return 0;
}

// Builds the derivative rows 0 to driv of one direction from the value table. nfSetBf2 must have
// filled that table in the same area, for the same direction and span.
extern "C" int nfSetBfDeriv2(const ZB_TOL* pzTol, int eUV, int32_t iseg, int driv, const NF_SURFACE* pzSrf,
                             NF_DEBOOR* pzArea)
{
    if (pzSrf == nullptr) {
        erPush("nfSetBfDeriv2", 1, "illegal inputs ( surfp )");
        return 1;
    }
    if (pzArea == nullptr || !AreaFits(pzArea, pzSrf)) {
        erPush("nfSetBfDeriv2", 2, "illegal inputs ( deboorp )");
        return 2;
    }
    if (driv < 0) {
        erPush("nfSetBfDeriv2", 3, "illegal inputs ( driv )");
        return 3;
    }
    if (eUV != NF_U && eUV != NF_V) {
        erPush("nfSetBfDeriv2", 4, "illegal inputs ( eUV )");
        return 4;
    }
    const int32_t p = eUV == NF_U ? pzSrf->uord : pzSrf->vord;
    const int32_t nCpnt = eUV == NF_U ? pzSrf->ucpnt : pzSrf->vcpnt;
    // A function of order p is a polynomial of degree p - 1, and a table column has p places, so
    // derivative orders 0 to p - 1 are accepted. For order 4 the highest is 3.
    if (driv >= p) {
        erPush("nfSetBfDeriv2", 5, "can't derivative");
        return 5;
    }
    if (!ValidSpan(iseg, p, nCpnt)) {
        erPush("nfSetBfDeriv2", 6, "illegal inputs ( iseg )");
        return 6;
    }
    const double* u = eUV == NF_U ? pzSrf->uknot : pzSrf->vknot;
    const double* B = eUV == NF_U ? pzArea->ubxfunc : pzArea->vbxfunc;
    double* D = eUV == NF_U ? pzArea->ubdfunc : pzArea->vbdfunc;
    const double eps = 0.1 * pzTol->undflw;
    const int32_t s = iseg;
    // Lower rows are filled along with the one asked for, because nfCalVc2 reads rows 0 to driv.
    for (int c = driv; c >= 0; --c)
        DerivativeRow(D, B, p, s, c, u, eps);
    return 0;
}

// Unlike nfSetBf this does not attach an area: without one there are no basis values to derive
// from, so a missing area is an error.
extern "C" int nfSetBfDeriv(const ZB_TOL* pzTol, int eUV, int32_t iseg, int driv, NF_SURFACE* pzSrf)
{
    if (pzSrf == nullptr || pzSrf->deBoorCox == nullptr) {
        erPush("nfSetBfDeriv", 1, "no DeBoorCox Work area");
        return 1;
    }
    if (nfSetBfDeriv2(pzTol, eUV, iseg, driv, pzSrf, pzSrf->deBoorCox) != 0) {
        erPush("nfSetBfDeriv", 2, "err in nfSetBfDeriv2()");
        return 2;
    }
    return 0;
}

// Computes the partials up to udriv in u and vdriv in v, in two stages: qt receives the
// derivatives of the homogeneous surface, pt those of the surface after division by the weight.
// Both are indexed by v order + u order * vord, so for vord 4 the first u partial is entry 4 and
// starts at pt + 12. Values from nfSetBf2 for the same spans must be in place.
extern "C" int nfCalVc2(const ZB_TOL* pzTol, int32_t useg, int32_t vseg, int udriv, int vdriv,
                        const NF_SURFACE* pzSrf, NF_DEBOOR* pzArea)
{
    if (pzSrf == nullptr) {
        erPush("nfCalVc2", 1, "illegal inputs ( surfp )");
        return 1;
    }
    if (pzArea == nullptr || !AreaFits(pzArea, pzSrf)) {
        erPush("nfCalVc2", 2, "illegal inputs ( deboorp )");
        return 2;
    }
    if (udriv < 0 || vdriv < 0) {
        erPush("nfCalVc2", 3, "illegal inputs ( udriv or vdriv )");
        return 3;
    }
    if (nfSetBfDeriv2(pzTol, NF_U, useg, udriv, pzSrf, pzArea) != 0) {
        erPush("nfCalVc2", 4, "err in nfSetBfDeriv2() (NF_U)");
        return 4;
    }
    if (nfSetBfDeriv2(pzTol, NF_V, vseg, vdriv, pzSrf, pzArea) != 0) {
        erPush("nfCalVc2", 5, "err in nfSetBfDeriv2() (NF_V)");
        return 5;
    }
    const int32_t mu = pzSrf->uord;
    const int32_t mv = pzSrf->vord;
    const int32_t nu = pzSrf->ucpnt;
    const double* Bu = pzArea->ubdfunc;
    const double* Bv = pzArea->vbdfunc;
    const double* P = pzSrf->cpnt;
    double* qt = pzArea->qt;
    double* pt = pzArea->pt;
    for (int i = 0; i <= udriv; ++i) {
        for (int j = 0; j <= vdriv; ++j) {
            double q[4] = {0.0, 0.0, 0.0, 0.0};
            // Only the uord by vord points that belong to the spans are visited; the other basis
            // functions are zero there.
            for (int32_t b = vseg - mv + 1; b <= vseg; ++b) {
                // Row b first summed along u, then weighted by the v basis.
                double r[4] = {0.0, 0.0, 0.0, 0.0};
                for (int32_t a = useg - mu + 1; a <= useg; ++a) {
                    const double f = Bu[i + a * mu];
                    const double* pc = P + (a + static_cast<size_t>(b) * nu) * 4;
                    for (int c = 0; c < 4; ++c)
                        r[c] += f * pc[c];
                }
                const double g = Bv[j + b * mv];
                for (int c = 0; c < 4; ++c)
                    q[c] += g * r[c];
            }
            std::memcpy(qt + (j + i * mv) * 4, q, sizeof(q));
        }
    }
    const double w00 = qt[3];
    // The plain weight divides every result below, so a value near zero ends the call before pt is
    // touched.
    if (std::fabs(w00) < pzTol->undflw) {
        erPush("nfCalVc2", 6, "divided by 0");
        return 6;
    }
    for (int k = 0; k <= udriv; ++k) {
        // Solves the product rule for the wanted partial: the homogeneous derivative is a binomial
        // sum of weight derivatives times surface derivatives. For k = l = 1 this gives S11 = (q11
        // - w01 * S10 - w10 * S01 - w11 * S00) / w00. The rising loops matter, since the lower
        // partials are read back from pt.
        for (int l = 0; l <= vdriv; ++l) {
            const double* q = qt + (l + k * mv) * 4;
            double a[3] = {q[0], q[1], q[2]};
            for (int m = 0; m <= k; ++m) {
                for (int h = 0; h <= l; ++h) {
                    // This term holds the unknown itself, which is what the division by w00
                    // isolates.
                    if (m == 0 && h == 0)
                        continue;
                    const double f = Binomial(k, m) * Binomial(l, h) * qt[(h + m * mv) * 4 + 3];
                    const double* pp = pt + ((l - h) + (k - m) * mv) * 3;
                    for (int c = 0; c < 3; ++c)
                        a[c] -= f * pp[c];
                }
            }
            double* po = pt + (l + k * mv) * 3;
            for (int c = 0; c < 3; ++c)
                po[c] = a[c] / w00;
        }
    }
    return 0;
}

// Ensures the area but not its contents: nfSetBf must have run for these spans before, with the
// surface's orders and counts unchanged since, or the sums would use tables that were not filled
// for them.
extern "C" int nfCalVc(const ZB_TOL* pzTol, int32_t useg, int32_t vseg, int udriv, int vdriv, NF_SURFACE* pzSrf)
{
    int iFlag = 0;
    if (nfAtcDBR(pzSrf, &iFlag) != 0) {
        erPush("nfCalVc", 1, "err in nfAtcDBR()");
        return 1;
    }
    if (nfCalVc2(pzTol, useg, vseg, udriv, vdriv, pzSrf, pzSrf->deBoorCox) != 0) {
        erPush("nfCalVc", 2, "err in nfCalVc2()");
        return 2;
    }
    return 0;
}

namespace {

// Walks n control points from index i0 with the given stride; returns 0, 1
// first weight zero, 2 a later weight zero. *piFlag becomes 1 at the first
// pair closer than pnttol.
int WalkCollapse(const ZB_TOL* pzTol, const double* P, size_t i0, size_t nStride, int32_t n, int* piFlag)
{
    double prev[3] = {0.0, 0.0, 0.0};
    for (int32_t k = 0; k < n; ++k) {
        const double* pc = P + (i0 + k * nStride) * 4;
        // Checked ahead of the division by the weight.
        if (std::fabs(pc[3]) < pzTol->undflw)
            return k == 0 ? 1 : 2;
        const double cur[3] = {pc[0] / pc[3], pc[1] / pc[3], pc[2] / pc[3]};
        if (k > 0) {
            const double dx = cur[0] - prev[0], dy = cur[1] - prev[1], dz = cur[2] - prev[2];
            if (std::sqrt(dx * dx + dy * dy + dz * dz) < pzTol->pnttol) {
                *piFlag = 1;
                // One close pair of neighbours is enough, so the flag does not promise that the
                // whole walk is a single point, and weights further on are not looked at.
                return 0;
            }
        }
        std::memcpy(prev, cur, sizeof(prev));
    }
    return 0;
}

} // namespace

// Tests the four outer boundaries for coinciding neighbours, looking only at the control points
// that act in the given span. Codes are grouped by boundary: 1 and 2 for u start, 4 and 5 for u
// end, 7 and 8 for v start, 10 and 11 for v end, the first of a pair for the first weight and the
// second for a later one.
extern "C" int nfCkDgSg(const ZB_TOL* pzTol, int32_t useg, int32_t vseg, const NF_SURFACE* pzSrf, int* piU0,
                        int* piU1, int* piV0, int* piV1)
{
    int aiDummy[4];
    int* apiFlag[4] = {piU0 != nullptr ? piU0 : &aiDummy[0], piU1 != nullptr ? piU1 : &aiDummy[1],
                       piV0 != nullptr ? piV0 : &aiDummy[2], piV1 != nullptr ? piV1 : &aiDummy[3]};
    for (int* pi : apiFlag)
        *pi = 0;
    if (pzSrf == nullptr || !ValidSpan(useg, pzSrf->uord, pzSrf->ucpnt) || !ValidSpan(vseg, pzSrf->vord, pzSrf->vcpnt)) {
        erPush("nfCkDgSg", 13, "illegal inputs ( surfp, useg or vseg )");
        return 13;
    }
    const int32_t nu = pzSrf->ucpnt;
    const int32_t nv = pzSrf->vcpnt;
    const double* P = pzSrf->cpnt;
    const size_t nRow = static_cast<size_t>(nu);
    const int32_t b0 = vseg - pzSrf->vord + 1;
    const int32_t a0 = useg - pzSrf->uord + 1;
    // A boundary of constant u is a column, so its points lie ucpnt apart and vord of them act in
    // the span.
    int r = WalkCollapse(pzTol, P, static_cast<size_t>(b0) * nRow, nRow, pzSrf->vord, apiFlag[0]);
    if (r != 0) {
        erPush("nfCkDgSg", r, "weight of ctrl pnt is almost zero");
        return r;
    }
    r = WalkCollapse(pzTol, P, (nu - 1) + static_cast<size_t>(b0) * nRow, nRow, pzSrf->vord, apiFlag[1]);
    if (r != 0) {
        erPush("nfCkDgSg", 3 + r, "weight of ctrl pnt is almost zero");
        return 3 + r;
    }
    // A boundary of constant v is a row with adjacent points, uord of them from a0 on.
    r = WalkCollapse(pzTol, P, static_cast<size_t>(a0), 1, pzSrf->uord, apiFlag[2]);
    if (r != 0) {
        erPush("nfCkDgSg", 6 + r, "weight of ctrl pnt is almost zero");
        return 6 + r;
    }
    r = WalkCollapse(pzTol, P, static_cast<size_t>(a0) + static_cast<size_t>(nv - 1) * nRow, 1, pzSrf->uord,
                     apiFlag[3]);
    if (r != 0) {
        erPush("nfCkDgSg", 9 + r, "weight of ctrl pnt is almost zero");
        return 9 + r;
    }
    return 0;
}

namespace {

using nw::Lanes2;
using nw::LoadLanes;
using nw::Splat;

// The evaluation of ap_GtPtVc without the general tables: the same
// quotients and sums as nfSetBf2 and nfCalVc2, in the same order, on the
// span's own functions only. M is the order of a direction when known at
// compile time, else 0.

// Cox-de Boor triangle of span s at t: entry (k, l) at k + l*m is basis
// function s - m + 1 + l of order k + 1, entries outside the triangle zero.
// The table of nw::BasisTable also takes a term of each order's leftmost
// function from a zero entry; with t not below u[s] that term is +0, so it
// is left out.
template <int M>
__attribute__((always_inline)) inline void SpanBasis(double* B, int32_t mRun, int32_t s, double t, const double* u,
                                                     double eps)
{
    const int32_t m = M > 0 ? M : mRun;
    const int32_t c = s - m + 1;
    // Usually true, since the span is chosen by its start knot. It fails when t lies just below
    // the span, and then the leftmost terms have to be computed from the cleared entries.
    const bool bLeftZero = t >= u[s];
    if (!bLeftZero) {
        // Only then are entries outside the triangle read.
        for (int32_t i = 0; i < m * m; ++i)
            B[i] = 0.0;
    }
    // The one order 1 function that is 1 on span s; the higher orders grow from it. For m = 3 it
    // sits at index 6.
    B[(m - 1) * m] = 1.0;
#pragma GCC unroll 4
    for (int32_t k = 2; k <= m; ++k) {
#pragma GCC unroll 4
        // Order k has k nonzero functions on the span, at l = m - k to m - 1. With m = 2, knots 0
        // 0 1 1, s = 1 and t = 0.25, the entries of order 2 come out as 0.75 and 0.25.
        for (int32_t l = m - k; l < m; ++l) {
            const int32_t j = c + l;
            double a = 0.0;
            if (l != m - k || !bLeftZero) {
                // A knot difference of eps or less marks an empty support; its quotient counts as
                // zero instead of dividing by it.
                const double d1 = u[j + k - 1] - u[j];
                a = std::fabs(d1) <= eps ? 0.0 : (t - u[j]) * B[(k - 2) + l * m] / d1;
            }
            double b = 0.0;
            // The rightmost function has no right neighbour that is nonzero on the span, and
            // reading one would leave the table.
            if (l != m - 1) {
                const double d2 = u[j + k] - u[j + 1];
                b = std::fabs(d2) <= eps ? 0.0 : (t - u[j + k]) * B[(k - 2) + (l + 1) * m] / d2;
            }
            // The second quotient uses t minus the upper knot and is zero or negative inside the
            // span, so subtracting it adds its size.
            B[(k - 1) + l * m] = a - b;
        }
    }
}

// First derivative of the span's full-order functions from the order m - 1
// row of the triangle, as nw::DerivativeRow raises it; its leftmost entry
// is zero, so the first quotient there is +0 and left out.
template <int M>
__attribute__((always_inline)) inline void SpanFirstDerivative(double* D, const double* B, int32_t mRun, int32_t s,
                                                               const double* u, double eps)
{
    // Needs m of at least 2, because it reads the row at m - 2; ap_GtPtVc checks the orders before
    // it comes here.
    const int32_t m = M > 0 ? M : mRun;
    const int32_t f = m - 1;
    const int32_t c = s - m + 1;
#pragma GCC unroll 4
    for (int32_t l = 0; l < m; ++l) {
        const int32_t j = c + l;
        double a = 0.0;
        if (l != 0) {
            const double d1 = u[j + f] - u[j];
            a = std::fabs(d1) <= eps ? 0.0 : B[(m - 2) + l * m] / d1;
        }
        double b = 0.0;
        if (l != m - 1) {
            const double d2 = u[j + f + 1] - u[j + 1];
            b = std::fabs(d2) <= eps ? 0.0 : B[(m - 2) + (l + 1) * m] / d2;
        }
        // The degree times the difference of two lower-order quotients. With m = 2 and knots 0 0 1
        // 1 the two slopes are -1 and 1, so they sum to zero as the functions sum to one.
        D[l] = f * (a - b);
    }
}

// Homogeneous sums of the patch, each row first summed along u and then
// weighted by the v function, as nfCalVc2 sums them; a row sum serves every
// v function it is weighted by. Then the rational quotient. Returns false
// when the weight at (u, v) is below undflw (nothing written).
template <int MU, int MV>
bool SurfaceKernel(const ZB_TOL* pzTol, const NF_SURFACE* pzSrf, NF_DEBOOR* pzArea, int32_t su, int32_t sv,
                   double uu, double vv, bool bDu, bool bDv, double* adPnt, double* adDu, double* adDv)
{
    const int32_t mu = MU > 0 ? MU : pzSrf->uord;
    const int32_t mv = MV > 0 ? MV : pzSrf->vord;
    const double eps = 0.1 * pzTol->undflw;
    // Fixed orders keep their tables on the stack, others in the area.
    double aBu[MU > 0 ? MU * MU : 1], aBv[MV > 0 ? MV * MV : 1];
    double* Bu = MU > 0 ? aBu : pzArea->ubxfunc;
    double* Bv = MV > 0 ? aBv : pzArea->vbxfunc;
    SpanBasis<MU>(Bu, mu, su, uu, pzSrf->uknot, eps);
    SpanBasis<MV>(Bv, mv, sv, vv, pzSrf->vknot, eps);
    // Zeroed although only read when asked for: the compiler cannot tie the
    // reads to the same flags as the writes.
    double aDu[MU > 0 ? MU : ZB_MAXORD] = {}, aDv[MV > 0 ? MV : ZB_MAXORD] = {};
    if (bDu)
        SpanFirstDerivative<MU>(aDu, Bu, mu, su, pzSrf->uknot, eps);
    if (bDv)
        SpanFirstDerivative<MV>(aDv, Bv, mv, sv, pzSrf->vknot, eps);
    const double* Nu = Bu + (mu - 1);  // full order, stride mu
    const double* Nv = Bv + (mv - 1);

    const Lanes2 z = Splat(0.0);
    Lanes2 q00xy = z, q00zw = z, q10xy = z, q10zw = z, q01xy = z, q01zw = z;
    const size_t nu = static_cast<size_t>(pzSrf->ucpnt);
    // Start of the patch: the first acting point in u of the first acting row. P then moves on by
    // a full row of the net for each b.
    const double* P = pzSrf->cpnt + (static_cast<size_t>(su - mu + 1) + static_cast<size_t>(sv - mv + 1) * nu) * 4;
#pragma GCC unroll 4
    for (int32_t b = 0; b < mv; ++b, P += nu * 4) {
        Lanes2 r0xy = z, r0zw = z, r1xy = z, r1zw = z;
#pragma GCC unroll 4
        for (int32_t a = 0; a < mu; ++a) {
            const Lanes2 pxy = LoadLanes(P + 4 * a);
            const Lanes2 pzw = LoadLanes(P + 4 * a + 2);
            // Nu already points at the full-order row, so steps of mu visit the acting functions
            // in turn.
            const Lanes2 f = Splat(Nu[a * mu]);
            r0xy = r0xy + f * pxy;
            r0zw = r0zw + f * pzw;
            if (bDu) {
                const Lanes2 f1 = Splat(aDu[a]);
                r1xy = r1xy + f1 * pxy;
                r1zw = r1zw + f1 * pzw;
            }
        }
        const Lanes2 g = Splat(Nv[b * mv]);
        q00xy = q00xy + g * r0xy;
        q00zw = q00zw + g * r0zw;
        if (bDu) {
            q10xy = q10xy + g * r1xy;
            q10zw = q10zw + g * r1zw;
        }
        // The v partial reuses the plain row sums with the derivative of the v basis, so it needs
        // no second pass over the points.
        if (bDv) {
            const Lanes2 g1 = Splat(aDv[b]);
            q01xy = q01xy + g1 * r0xy;
            q01zw = q01zw + g1 * r0zw;
        }
    }
    // The second lane of a zw pair carries the weight, the first one z.
    const double w00 = q00zw[1];
    if (std::fabs(w00) < pzTol->undflw)
        return false;
    const Lanes2 W = Splat(w00);
    const Lanes2 p00xy = q00xy / W;
    const double p00z = q00zw[0] / w00;
    if (adPnt != nullptr) {
        adPnt[0] = p00xy[0];
        adPnt[1] = p00xy[1];
        adPnt[2] = p00z;
    }
    // The Leibniz terms of first partials have binomial factors 1.
    if (bDu) {
        // Quotient rule: Su = (Au - wu * S) / w. With A = 6 and w = 2 the point is 3, and Au = 8
        // with wu = 1 gives (8 - 3) / 2 = 2.5.
        const double w10 = q10zw[1];
        const Lanes2 d = (q10xy - Splat(w10) * p00xy) / W;
        adDu[0] = d[0];
        adDu[1] = d[1];
        adDu[2] = (q10zw[0] - w10 * p00z) / w00;
    }
    if (bDv) {
        const double w01 = q01zw[1];
        const Lanes2 d = (q01xy - Splat(w01) * p00xy) / W;
        adDv[0] = d[0];
        adDv[1] = d[1];
        adDv[2] = (q01zw[0] - w01 * p00z) / w00;
    }
    return true;
}

bool SurfacePoint(const ZB_TOL* pzTol, const NF_SURFACE* pzSrf, NF_DEBOOR* pzArea, int32_t su, int32_t sv, double uu,
                  double vv, bool bDu, bool bDv, double* adPnt, double* adDu, double* adDv)
{
    const int32_t mu = pzSrf->uord;
    const int32_t mv = pzSrf->vord;
    // Equal orders of 4, 3 and 2 get kernels with sizes fixed at compile time. Other combinations,
    // mixed orders included, run the one that reads its sizes from the surface.
    if (mu == 4 && mv == 4)
        return SurfaceKernel<4, 4>(pzTol, pzSrf, pzArea, su, sv, uu, vv, bDu, bDv, adPnt, adDu, adDv);
    if (mu == 3 && mv == 3)
        return SurfaceKernel<3, 3>(pzTol, pzSrf, pzArea, su, sv, uu, vv, bDu, bDv, adPnt, adDu, adDv);
    if (mu == 2 && mv == 2)
        return SurfaceKernel<2, 2>(pzTol, pzSrf, pzArea, su, sv, uu, vv, bDu, bDv, adPnt, adDu, adDv);
    return SurfaceKernel<0, 0>(pzTol, pzSrf, pzArea, su, sv, uu, vv, bDu, bDv, adPnt, adDu, adDv);
}

} // namespace

// Evaluates from knots and control points without writing to the surface. reqflg selects the
// partials: 0 none, 1 u, 2 v, 3 both; the point is given whenever adPnt is set. Outputs are zeroed
// first, so an early failure leaves zeros there.
int ap_GtPtVc(const ZB_TOL* pzTol, int reqflg, double u, double v, const NF_SURFACE* pzSrf, double* adPnt,
              double* adDu, double* adDv)
{
    Zero3(adPnt);
    Zero3(adDu);
    Zero3(adDv);
    if (pzSrf == nullptr) {
        erPush("ap_GtPtVc", 1, "illegal inputs ( surfp )");
        return 1;
    }
    if (static_cast<unsigned>(reqflg) > 3) {
        erPush("ap_GtPtVc", 2, "illegal inputs ( reqflg )");
        return 2;
    }
    const double e = pzTol->undflw;
    const double* U = pzSrf->uknot;
    const double* V = pzSrf->vknot;
    // The range runs from knot[ord - 1] to knot[cpnt]. A range shorter than undflw is refused
    // before the spans are looked for.
    if (U[pzSrf->ucpnt] - U[pzSrf->uord - 1] < e) {
        erPush("ap_GtPtVc", 10, "U parameter range is smaller than the zero tolerance");
        return 10;
    }
    if (V[pzSrf->vcpnt] - V[pzSrf->vord - 1] < e) {
        erPush("ap_GtPtVc", 11, "V parameter range is smaller than the zero tolerance");
        return 11;
    }
    // A parameter inside its range stays as it is.
    if (!(u >= U[pzSrf->uord - 1] && u <= U[pzSrf->ucpnt]) &&
        st_ValidateParameter(e, u, U[pzSrf->uord - 1], U[pzSrf->ucpnt], &u) != 0) {
        erPush("ap_GtPtVc", 12, "U parameter is out of range");
        return 12;
    }
    // The comparison is negated so that a NaN, for which both tests are false, also reaches the
    // validation.
    if (!(v >= V[pzSrf->vord - 1] && v <= V[pzSrf->vcpnt]) &&
        st_ValidateParameter(e, v, V[pzSrf->vord - 1], V[pzSrf->vcpnt], &v) != 0) {
        erPush("ap_GtPtVc", 13, "V parameter is out of range");
        return 13;
    }
    ZB_THREAD_LOCAL_BUFFER* pzBuffer = zbGetNfThreadLocalBuffer();
    NF_DEBOOR* pzArea = nullptr;
    if (nfAlcDBRByThreadLocalBuffer(pzBuffer, pzSrf->uord, pzSrf->vord, pzSrf->ucpnt, pzSrf->vcpnt, &pzArea) != 0) {
        erPush("ap_GtPtVc", 3, "err in nfAlcDBRByThreadLocalBuffer()");
        return 3;
    }
    // From here on errors are kept in iRet instead of returned, because the area has to go back to
    // the buffer at the end.
    int iRet = 0;
    int32_t su = 0, sv = 0;
    double uu = u, vv = v;
    // A partial is computed only if both the flag asks for it and there is room for it.
    const bool bDu = (reqflg == 1 || reqflg == 3) && adDu != nullptr;
    const bool bDv = (reqflg == 2 || reqflg == 3) && adDv != nullptr;
    // nfGetIs is asked only to report a parameter out of bounds.
    const bool bSpans = nw::FindSpan(e, u, pzSrf->uord, pzSrf->ucpnt, U, &su) &&
                        nw::FindSpan(e, v, pzSrf->vord, pzSrf->vcpnt, V, &sv);
    if (!bSpans && nfGetIs(pzTol, 0, u, v, &su, &sv, pzSrf) != 0) {
        erPush("ap_GtPtVc", 4, "err in nfGetIs()");
        iRet = 4;
    } else if (!PrepareSpans(pzTol, pzSrf, u, v, &su, &sv, &uu, &vv)) {
        erPush("ap_GtPtVc", 5, "err in nfCkDgSg()");
        iRet = 5;
    } else if (adPnt == nullptr && !bDu && !bDv) {
        // Nothing asked: the tables would serve nobody.
    } else if (pzSrf->uord >= 2 && pzSrf->vord >= 2 &&
               SurfacePoint(pzTol, pzSrf, pzArea, su, sv, uu, vv, bDu, bDv, adPnt, adDu, adDv)) {
        // Done without the general tables. A zero weight goes the general way,
        // which reports it.
    } else if (nfSetBf2(pzTol, 0, uu, vv, su, sv, pzSrf, pzArea) != 0) {
        erPush("ap_GtPtVc", 6, "err in nfSetBf2()");
        iRet = 6;
    } else if (adPnt != nullptr || bDu || bDv) {
        // One pass serves every output: the basis rows and the quotient of a
        // lower derivative do not depend on the higher ones asked with it.
        if (nfCalVc2(pzTol, su, sv, bDu ? 1 : 0, bDv ? 1 : 0, pzSrf, pzArea) != 0) {
            // The code names the first output that was wanted: 7 the point, 8 the u partial, 9 the
            // v partial.
            iRet = adPnt != nullptr ? 7 : (bDu ? 8 : 9);
            erPush("ap_GtPtVc", iRet, "err in nfCalVc2()");
        } else {
            // The first u partial is entry vord of pt and the first v partial entry 1. For vord 3
            // they start at doubles 9 and 3.
            const int32_t mv = pzSrf->vord;
            if (adPnt != nullptr)
                Copy3(adPnt, pzArea->pt);
            if (bDu)
                Copy3(adDu, pzArea->pt + 3 * mv);
            if (bDv)
                Copy3(adDv, pzArea->pt + 3);
        }
    }
    nfFreDBRByThreadLocalBuffer(pzBuffer, &pzArea);
    return iRet;
}

// Gives a single partial of any mix of orders below the surface's orders. The tables live in the
// surface's own area, so calls on one surface overwrite each other's results and must not overlap.
extern "C" int nfGtDriv(const ZB_TOL* pzTol, int udriv, int vdriv, double u, double v, NF_SURFACE* pzSrf,
                        double* adVec)
{
    Zero3(adVec);
    if (pzSrf == nullptr) {
        erPush("nfGtDriv", 1, "illegal inputs ( surfp )");
        return 1;
    }
    int iFlag = 0;
    if (nfAtcDBR(pzSrf, &iFlag) != 0) {
        erPush("nfGtDriv", 2, "err in nfAtcDBR()");
        return 2;
    }
    int32_t su = 0, sv = 0;
    if (nfGetIs(pzTol, 0, u, v, &su, &sv, pzSrf) != 0) {
        erPush("nfGtDriv", 3, "err in nfGetIs()");
        return 3;
    }
    double uu = u, vv = v;
    // Spans and values change together here, and the tables below must use the changed ones.
    if (!PrepareSpans(pzTol, pzSrf, u, v, &su, &sv, &uu, &vv)) {
        erPush("nfGtDriv", 4, "err in nfCkDgSg()");
        return 4;
    }
    if (nfSetBf(pzTol, 0, uu, vv, su, sv, pzSrf) != 0) {
        erPush("nfGtDriv", 5, "err in nfSetBf()");
        return 5;
    }
    if (nfCalVc(pzTol, su, sv, udriv, vdriv, pzSrf) != 0) {
        erPush("nfGtDriv", 6, "err in nfCalVc()");
        return 6;
    }
    // nfCalVc has computed the lower partials too; the one wanted is the last entry it wrote.
    if (adVec != nullptr)
        Copy3(adVec, pzSrf->deBoorCox->pt + (vdriv + udriv * pzSrf->vord) * 3);
    return 0;
}

namespace {

// Brings a parameter of a periodic direction into [a, b].
double PeriodicShift(double x, double a, double b)
{
    // The range must have a positive length, which nfGtPtVc checks before calling. With [0, 2],
    // both -3 and 5 move by two periods to 1, and 4 moves by one period to 2, so an end value is
    // kept as it is.
    const double d = b - a;
    // An infinite value could never be brought into the range by whole periods.
    if (!std::isfinite(x))
        return x;
    if (x < a) {
        x += d * std::ceil((a - x) / d);
        // Repeats in case rounding in the product left the value slightly outside.
        while (x < a)
            x += d;
    } else if (x > b) {
        x -= d * std::ceil((x - b) / d);
        while (x > b)
            x -= d;
    }
    return x;
}

} // namespace

namespace {

using nw::Lanes2;
using nw::LoadLanes;

// Patch (u index, v index) of this thread's last cached-form point: points
// are mostly asked for patch by patch.
struct PatchHint {
    // The indices may come from another surface, since one hint serves the whole thread. They are
    // a first guess that FindPatch checks against the current patch count and starts.
    int32_t iu;
    int32_t iv;
};
// One copy per thread, so evaluation needs no lock for it.
thread_local PatchHint t_zLastPatch = {0, 0};

// st_ValidateParameter without the report: false where it fails.
inline bool ClampParameter(double dTol, double* px, double a, double b)
{
    // Accepts a value up to dTol outside and moves it onto the nearer end; with a = 0 and a
    // tolerance of 1e-12, -5e-13 becomes 0. On false the value is left alone.
    const double x = *px;
    if (x < a - dTol || std::isnan(x) || x > b + dTol)
        return false;
    *px = x < a ? a : (x > b ? b : x);
    return true;
}

// The patch index nfGtPtVP's bisection finds: the last one whose start is
// not above x (begin(i) is the start of patch i of n), trying iHint first.
template <typename Begin>
inline int32_t FindPatch(int32_t n, double x, int32_t iHint, Begin begin)
{
    // Taken only if the bisection would give the same index: the next start must lie strictly
    // above x, so that a value on a border goes to the later patch.
    if (iHint >= 0 && iHint < n && begin(iHint) <= x && (iHint == n - 1 || begin(iHint + 1) > x))
        return iHint;
    int32_t lo = 0;
    int32_t hi = n;
    int32_t probe = n / 2;
    // With starts 0 1 2 3 and x = 2.5 the probe 2 raises lo to 2, the probe 3 lowers hi to 3, and
    // the next probe equals lo, which ends the search at 2.
    while (probe != lo) {
        if (begin(probe) > x)
            hi = probe;
        else
            lo = probe;
        probe = (lo + hi) / 2;
    }
    return lo;
}

// nfGtPtVP's point (request 0), or point and first partials (request 1),
// on bicubic patches: the same operations in the same order, unrolled;
// false where nfGtPtVP would fail or the patches are not bicubic, and the
// caller then runs nfGtPtVP, which reports.
template <bool PARTIALS>
inline bool BicubicCached(double e, const NF_POLYSURFACE* pzPol, double u, double v, double* adPnt, double* adDu,
                          double* adDv)
{
    // adPnt, and with PARTIALS also adDu and adDv, must be valid arrays, because they are written
    // unchecked. The caller passes local ones and copies from them.
    const int32_t nU = pzPol->useg;
    const int32_t nV = pzPol->vseg;
    const NF_POLYPATCH* aPch = pzPol->pch;
    if (pzPol->udeg != 3 || pzPol->vdeg != 3 || nU < 1 || nV < 1 || aPch == nullptr)
        return false;
    // Patches are stored with the u index running fastest, so the v end is read from the first
    // patch of the last row. The values moved here are local copies, and a later fallback starts
    // again from the caller's.
    if (!ClampParameter(e, &u, aPch[0].ubgn, aPch[nU - 1].uend) ||
        !ClampParameter(e, &v, aPch[0].vbgn, aPch[static_cast<size_t>(nV - 1) * nU].vend))
        return false;
    // Only 0 and 1 are taken as flags; the cast makes a negative flag fail the test as well.
    if (static_cast<uint32_t>(pzPol->uratflg) > 1 || static_cast<uint32_t>(pzPol->vratflg) > 1)
        return false;
    PatchHint& zHint = t_zLastPatch;
    const int32_t iu = FindPatch(nU, u, zHint.iu, [aPch](int32_t i) { return aPch[i].ubgn; });
    const int32_t iv =
        FindPatch(nV, v, zHint.iv, [aPch, nU](int32_t i) { return aPch[static_cast<size_t>(i) * nU].vbgn; });
    zHint = PatchHint{iu, iv};
    const NF_POLYPATCH* pzPch = &aPch[iu + static_cast<size_t>(iv) * nU];
    const double du = pzPch->uend - pzPch->ubgn;
    const double dv = pzPch->vend - pzPch->vbgn;
    if (du < e || dv < e)
        return false;
    // Position inside the patch, 0 at its start and 1 at its end.
    const double s = (u - pzPch->ubgn) / du;
    const double t = (v - pzPch->vbgn) / dv;
    const Lanes2 vs = {s, s};
    const Lanes2 vt = {t, t};
    const Lanes2 zero = {0.0, 0.0};
    const double* c = pzPch->coef;
    // A: the point; As, At: the partials in the normalised parameters.
    Lanes2 Axy = zero, Azw = zero, Asxy = zero, Aszw = zero, Atxy = zero, Atzw = zero;
    // Nested Horner scheme with the highest power first: 16 doubles for each power of s, holding 4
    // for each power of t. The inner loop collapses a row in t, and the outer step multiplies by s
    // and adds the row.
    for (int i = 0; i < 4; ++i) {
        const double* row = c + 16 * i;
        Lanes2 Rxy = LoadLanes(row), Rzw = LoadLanes(row + 2);
        for (int j = 1; j < 4; ++j) {
            Rxy = Rxy * vt + LoadLanes(row + 4 * j);
            Rzw = Rzw * vt + LoadLanes(row + 4 * j + 2);
        }
        Axy = Axy * vs + Rxy;
        Azw = Azw * vs + Rzw;
        if (PARTIALS) {
            Lanes2 Rtxy = zero, Rtzw = zero;
            for (int j = 0; j < 3; ++j) {
                // The derivative of a cubic has the factors 3, 2 and 1 and no constant term, hence
                // three steps: ((3 * c0) * t + 2 * c1) * t + c2.
                const double f = static_cast<double>(3 - j);
                const Lanes2 F = {f, f};
                Rtxy = Rtxy * vt + LoadLanes(row + 4 * j) * F;
                Rtzw = Rtzw * vt + LoadLanes(row + 4 * j + 2) * F;
            }
            Atxy = Atxy * vs + Rtxy;
            Atzw = Atzw * vs + Rtzw;
            // The last row belongs to s to the power 0 and adds nothing to the s partial.
            if (i < 3) {
                const double g = static_cast<double>(3 - i);
                const Lanes2 G = {g, g};
                Asxy = Asxy * vs + Rxy * G;
                Aszw = Aszw * vs + Rzw * G;
            }
        }
    }
    Lanes2 Auxy = zero, Auzw = zero, Avxy = zero, Avzw = zero;
    if (PARTIALS) {
        // Chain rule from the normalised position back to the surface parameter: on a patch of
        // width 0.5 the partial doubles.
        const double dInvU = 1.0 / du, dInvV = 1.0 / dv;
        const Lanes2 fu = {dInvU, dInvU}, fv = {dInvV, dInvV};
        Auxy = Asxy * fu;
        Auzw = Aszw * fu;
        Avxy = Atxy * fv;
        Avzw = Atzw * fv;
    }
    // With neither direction rational the fourth lane is ignored and the sums are the result.
    if (pzPol->uratflg != 1 && pzPol->vratflg != 1) {
        adPnt[0] = Axy[0];
        adPnt[1] = Axy[1];
        adPnt[2] = Azw[0];
        if (PARTIALS) {
            adDu[0] = Auxy[0];
            adDu[1] = Auxy[1];
            adDu[2] = Auzw[0];
            adDv[0] = Avxy[0];
            adDv[1] = Avxy[1];
            adDv[2] = Avzw[0];
        }
        return true;
    }
    const double w = Azw[1];
    // Fails before anything is written, so the fallback can report the weight itself.
    if (std::fabs(w) < e)
        return false;
    const double a[3] = {Axy[0], Axy[1], Azw[0]};
    const double au[4] = {Auxy[0], Auxy[1], Auzw[0], Auzw[1]};
    const double av[4] = {Avxy[0], Avxy[1], Avzw[0], Avzw[1]};
    for (int k = 0; k < 3; ++k) {
        const double P = a[k] / w;
        adPnt[k] = P;
        if (PARTIALS) {
            adDu[k] = (au[k] - P * au[3]) / w;
            adDv[k] = (av[k] - P * av[3]) / w;
        }
    }
    return true;
}

// The point and the partials that reqflg asks for (1 u, 2 v, 3 both), each
// where the caller gave room for it.
void CopyOut(int reqflg, const double* aP, const double* aDu, const double* aDv, double* adPnt, double* adDu,
             double* adDv)
{
    if (adPnt != nullptr)
        Copy3(adPnt, aP);
    if ((reqflg == 1 || reqflg == 3) && adDu != nullptr)
        Copy3(adDu, aDu);
    if ((reqflg == 2 || reqflg == 3) && adDv != nullptr)
        Copy3(adDv, aDv);
}

} // namespace

// Entry for a point with optional first partials. A periodic direction is wrapped first, then the
// cached polynomial form is used if the surface has one, else ap_GtPtVc. Code 1 means that the
// cached form failed, 2 that ap_GtPtVc did.
extern "C" int nfGtPtVc(const ZB_TOL* pzTol, int reqflg, double u, double v, const NF_SURFACE* pzSrf, double* adPnt,
                        double* adDu, double* adDv)
{
    const double e = pzTol->undflw;
    if (pzSrf == nullptr) {
        // Called for its side effects: it zeroes the outputs and records the missing surface.
        ap_GtPtVc(pzTol, reqflg, u, v, pzSrf, adPnt, adDu, adDv);
        erPush("nfGtPtVc", 2, "ap_GtPtVc");
        return 2;
    }
    // Wrapping applies to class 2 alone. A value already in the range is left alone, so the end
    // does not jump to the start, and a range no longer than undflw is not used as a period.
    if (pzSrf->uclsflg == 2) {
        const double a = pzSrf->uknot[pzSrf->uord - 1];
        const double b = pzSrf->uknot[pzSrf->ucpnt];
        if ((u < a || u > b) && b - a > e)
            u = PeriodicShift(u, a, b);
    }
    if (pzSrf->vclsflg == 2) {
        const double a = pzSrf->vknot[pzSrf->vord - 1];
        const double b = pzSrf->vknot[pzSrf->vcpnt];
        if ((v < a || v > b) && b - a > e)
            v = PeriodicShift(v, a, b);
    }
    // A surface with this form never reaches ap_GtPtVc, not even after an error. Results go to
    // local arrays first, because the evaluators write more than the caller may have given room
    // for.
    if (pzSrf->plsurf != nullptr) {
        double aP[3], aDu[3], aDv[3], aDuv[3];
        if (reqflg == 0 ? BicubicCached<false>(e, pzSrf->plsurf, u, v, aP, aDu, aDv)
                        : BicubicCached<true>(e, pzSrf->plsurf, u, v, aP, aDu, aDv)) {
            CopyOut(reqflg, aP, aDu, aDv, adPnt, adDu, adDv);
            return 0;
        }
        // The mixed partial is computed along with the others but not passed on. On failure the
        // caller's arrays stay as they were.
        if (nfGtPtVP(pzTol, pzSrf->plsurf, u, v, reqflg != 0 ? 1 : 0, aP, aDu, aDv, aDuv) != 0) {
            erPush("nfGtPtVc", 1, "nfGtPtVP");
            return 1;
        }
        CopyOut(reqflg, aP, aDu, aDv, adPnt, adDu, adDv);
        return 0;
    }
    if (ap_GtPtVc(pzTol, reqflg, u, v, pzSrf, adPnt, adDu, adDv) != 0) {
        erPush("nfGtPtVc", 2, "ap_GtPtVc");
        return 2;
    }
    return 0;
}
