/*
 * Finds the parameter pairs at which two curves in the (u, v) plane of a surface cross. Each curve
 * gets a binary tree of segments that grows only where the search needs it: pairs with disjoint
 * boxes are dropped, curved segments are halved, and two flat ones are intersected as straight
 * chords. A chord hit is projected back onto both curves, sharpened by Newton steps and stored
 * unless an equal pair is already there. itUvUv prepares trees, boxes and margins in that order
 * before the recursion starts, since the recursion relies on all three. A tree passed in by the
 * caller keeps its segments and its working curve, so a later search with the same curve can go on
 * from them.
 */
#include "nurbs/analysis/itUvUv.h"
#include "nurbs/analysis/na_tol_scope.h"
#include "nurbs/zb/zb_record_checks.h"

#include "nurbs/analysis/na_curve_projection.h"
#include "nurbs/nf/nf_edge.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_insert.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_box.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_internal.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hxSegBoxOverlap.h"
#include "vecmath/hx_memory.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Starting bound for an inverted box (low sides +kBig, high sides -kBig), so the first point put
// in sets all four sides.
const double kBig = 1e16;



bool Sound(const NW_CURVE* pz)
{
    // The order limit protects the ZB_MAXORD-sized arrays on the stack of SpanPolynomial.
    return nwIsSoundRecord(pz) && pz->mord <= ZB_MAXORD;
}

// Cartesian control point; false for a weight below undflw.
bool Cartesian(const NW_CURVE* pz, int32_t i, double dUndflw, double adOut[3])
{
    double ad[4];
    nwGetXYZW(pz, i, ad);
    // The test is on the absolute value, so a negative weight passes as long as it is not close to
    // zero.
    if (std::fabs(ad[3]) < dUndflw)
        return false;
    for (int c = 0; c < 3; ++c)
        adOut[c] = ad[c] / ad[3];
    return true;
}

// Homogeneous point and first derivative of the polynomial of span iSpan at
// t (t may be the span's upper end).
void SpanPolynomial(const NW_CURVE* pz, int32_t iSpan, double t, double adA[4], double adA1[4])
{
    const int p = pz->mord - 1;
    const double* U = pz->knot;
    // The upper triangle of ndu collects the basis values degree by degree, the lower one the knot
    // differences that the derivative needs later. For order 2, knots 0 0 1 1, span 1 and t =
    // 0.25, left[1] is 0.25 and right[1] 0.75, which gives the basis values 0.75 and 0.25.
    double ndu[ZB_MAXORD][ZB_MAXORD], left[ZB_MAXORD], right[ZB_MAXORD];
    ndu[0][0] = 1.0;
    for (int j = 1; j <= p; ++j) {
        left[j] = t - U[iSpan + 1 - j];
        right[j] = U[iSpan + j] - t;
        double saved = 0.0;
        for (int r = 0; r < j; ++r) {
            ndu[j][r] = right[r + 1] + left[j - r];
            // A zero knot difference comes from repeated knots; its term counts as zero instead of
            // dividing by it.
            const double temp = ndu[j][r] != 0.0 ? ndu[r][j - 1] / ndu[j][r] : 0.0;
            ndu[r][j] = saved + right[r + 1] * temp;
            saved = left[j - r] * temp;
        }
        ndu[j][j] = saved;
    }
    std::fill(adA, adA + 4, 0.0);
    std::fill(adA1, adA1 + 4, 0.0);
    for (int r = 0; r <= p; ++r) {
        // Derivative of basis function r from its two neighbours of one degree lower. In the order
        // 2 example these are -1 and +1, so the derivative is the difference of the two control
        // points.
        double d = 0.0;
        if (p >= 1) {
            if (r >= 1 && ndu[p][r - 1] != 0.0)
                d += ndu[r - 1][p - 1] / ndu[p][r - 1];
            if (r <= p - 1 && ndu[p][r] != 0.0)
                d -= ndu[r][p - 1] / ndu[p][r];
            d *= p;
        }
        double P[4];
        nwGetXYZW(pz, iSpan - p + r, P);
        for (int c = 0; c < 4; ++c) {
            adA[c] += ndu[r][p] * P[c];
            adA1[c] += d * P[c];
        }
    }
}



// Hull points (homogeneous) of the curve over [t0, t1]. For orders above 4
// the range is brought into Bezier form in the working curve; false on
// failure.
bool HullPoints(const ZB_TOL* pzTol, const NW_CURVE* pzCurve, NW_CURVE** ppzWork, double t0, double t1,
                std::vector<double>* pvd)
{
    const double u = pzTol->undflw;
    // A working curve left by an earlier call already has knots inserted; going on from it avoids
    // inserting the same ones again.
    const NW_CURVE* pz = *ppzWork != nullptr ? *ppzWork : pzCurve;
    pvd->clear();
    if (pz->mord > 4) {
        std::vector<double> vdValue;
        std::vector<int32_t> vnCount;
        // Collects t0, the distinct knots strictly inside the range and t1, in rising order.
        // Comparing with the last entry drops repeated knots.
        std::vector<double> vdAt{t0};
        for (int32_t i = 0; i < pz->mord + pz->ncpnt; ++i)
            if (pz->knot[i] > t0 + u && pz->knot[i] < t1 - u && pz->knot[i] != vdAt.back())
                vdAt.push_back(pz->knot[i]);
        vdAt.push_back(t1);
        for (double t : vdAt) {
            int32_t nMult = 0;
            if (nwSchMnt(pzTol, t, pz, &nMult) != 0)
                return false;
            // With multiplicity equal to the degree, the curve passes through a control point at
            // that knot, so the control points between two such knots belong to that piece alone.
            // Only the missing count is inserted.
            if (nMult < pz->mord - 1) {
                vdValue.push_back(t);
                vnCount.push_back(pz->mord - 1 - nMult);
            }
        }
        if (!vdValue.empty()) {
            NW_CURVE* pzNew = nullptr;
            if (nwInsNts3(pzTol, static_cast<int32_t>(vdValue.size()), vdValue.data(), vnCount.data(), pz, &pzNew) !=
                0)
                return false;
            // pz may still point at the old working curve, so that is freed only after the
            // insertion has read it, and pz is moved to the new curve at once. When the insertion
            // fails the old working curve stays in place.
            nwFreNbs(ppzWork);
            *ppzWork = pzNew;
            pz = pzNew;
        }
        const bool bEnd = std::fabs(t1 - nwRangeEnd(pz)) < u;
        // First and past-the-last control point of the Bezier pieces over [t0, t1]. The undflw
        // shifts keep rounding in t0 and t1 from putting a knot on the wrong side, and at the
        // curve's end all remaining control points are taken.
        const int32_t iFirst = std::max(0, nwKnotsUpTo(pz, t0 + u) - pz->mord);
        const int32_t iAfter = bEnd ? pz->ncpnt : std::min(pz->ncpnt, nwKnotsBelow(pz, t1 - u));
        for (int32_t i = iFirst; i < iAfter; ++i) {
            double ad[4];
            nwGetXYZW(pz, i, ad);
            pvd->insert(pvd->end(), ad, ad + 4);
        }
        return !pvd->empty();
    }
    // Up to order 4 no knots are inserted. Each span's part within the range gives four points
    // from its end values and end derivatives, with a step of length / degree. For a cubic these
    // are exactly its Bezier points; for a quadratic the two inner ones coincide.
    const double dDegree = pz->mord - 1;
    for (int32_t i = pz->mord - 1; i < pz->ncpnt; ++i) {
        const double o = std::max(pz->knot[i], t0), h = std::min(pz->knot[i + 1], t1);
        // Leaves out spans outside the range and those shorter than undflw, such as the empty
        // spans between repeated knots.
        if (!(h - o >= u))
            continue;
        const double d = (h - o) / dDegree;
        double A[4], A1[4], B[4], B1[4];
        SpanPolynomial(pz, i, o, A, A1);
        // The upper end is evaluated with the polynomial of span i itself, not that of the next
        // span, so a kink at the knot does not spoil the derivative.
        SpanPolynomial(pz, i, h, B, B1);
        double adPoint[16];
        for (int c = 0; c < 4; ++c) {
            adPoint[c] = A[c];
            adPoint[4 + c] = A[c] + d * A1[c];
            adPoint[8 + c] = B[c] - d * B1[c];
            adPoint[12 + c] = B[c];
        }
        pvd->insert(pvd->end(), adPoint, adPoint + 16);
    }
    return !pvd->empty();
}

void Widen(double* adBox, double du, double dv)
{
    adBox[0] -= du;
    adBox[1] -= dv;
    adBox[2] += du;
    adBox[3] += dv;
}

bool BoxesApart(const double* a, const double* b)
{
    // The comparisons are strict: boxes that merely touch are not apart and stay in the search.
    return a[0] > b[2] || b[0] > a[2] || a[1] > b[3] || b[1] > a[3];
}

// State of one search over two trees.
struct Search {
    const ZB_TOL* pzTol;
    // Margins in u and v by which segment boxes are widened; ten times these values decide whether
    // a segment is flat.
    double du, dv;
    const NF_SURFACE* pzSurface;
    const NW_CURVE* apzCurve[2];
    // Address of the working curve slot inside each tree, so a curve refined during the search
    // stays with its tree and is freed with it.
    NW_CURVE** appzWork[2];
    int iMode;
    // True while pdPairs is an array made by itUvUv: it may then be replaced by a larger one, and
    // it is freed on return unless handed out.
    bool bGrowable;
    // Capacity and count are in pairs; pdPairs holds two doubles for each, the parameter on the
    // first curve and then that on the second.
    int32_t nCapacity;
    int32_t nCount;
    double* pdPairs;
};

// Splits a segment that is not flat; 0, or 1 on failure.
int Split(Search& s, int iCurve, IT_UVSEG* pzSeg)
{
    // Type 1 is flat and 0 is not. A segment that already has a child was split on an earlier
    // visit, since the same segment meets many partners.
    if (pzSeg->type != 0 || pzSeg->child[0] != nullptr)
        return 0;
    const double mid = 0.5 * (pzSeg->t0 + pzSeg->t1);
    // Halves shorter than undflw are not made; calling the segment flat instead is what ends the
    // recursion for a piece that never passes the flatness test.
    if (mid - pzSeg->t0 < s.pzTol->undflw || pzSeg->t1 - mid < s.pzTol->undflw) {
        pzSeg->type = 1;
        return 0;
    }
    double adMid[3];
    if (nwGtPtVc(s.pzTol, 0, mid, s.apzCurve[iCurve], adMid, nullptr, nullptr) != 0)
        return 1;
    const double adMargin[2] = {s.du, s.dv};
    for (int k = 0; k < 2; ++k) {
        IT_UVSEG* pz = nullptr;
        if (hxMemAlc(1, sizeof(IT_UVSEG), reinterpret_cast<void**>(&pz)) != 0 || pz == nullptr)
            return 1;
        pz->t0 = k == 0 ? pzSeg->t0 : mid;
        pz->t1 = k == 0 ? mid : pzSeg->t1;
        std::copy(k == 0 ? pzSeg->p0 : adMid, (k == 0 ? pzSeg->p0 : adMid) + 3, pz->p0);
        std::copy(k == 0 ? adMid : pzSeg->p1, (k == 0 ? adMid : pzSeg->p1) + 3, pz->p1);
        pz->child[0] = pz->child[1] = nullptr;
        if (st_SetUVSegBox(s.pzTol, adMargin, s.apzCurve[iCurve], s.appzWork[iCurve], pz->t0, pz->t1, pz->p0, pz->p1,
                           &pz->type, pz->box) != 0) {
            hxMemFre(reinterpret_cast<void**>(&pz));
            return 1;
        }
        // The child is hung into the tree only after its box and type are set, so one that failed
        // is freed here and never seen by the search.
        pzSeg->child[k] = pz;
    }
    return 0;
}

// Margin of a chord: its uv length worth pnttol on the surface.
double ChordMargin(const Search& s, const double* adChord)
{
    const NF_SURFACE* pzS = s.pzSurface;
    // The chord's ends are clamped to the knot range of the surface, because a uv curve may run
    // slightly over its border.
    const double u0 = pzS->uknot[0], u1 = pzS->uknot[pzS->ucpnt], v0 = pzS->vknot[0], v1 = pzS->vknot[pzS->vcpnt];
    const double dUv = std::hypot(adChord[2] - adChord[0], adChord[3] - adChord[1]);
    double S0[3], S1[3];
    if (nfSfVect(pzS, std::clamp(adChord[0], u0, u1), std::clamp(adChord[1], v0, v1), 0, S0, nullptr, nullptr) != 0 ||
        nfSfVect(pzS, std::clamp(adChord[2], u0, u1), std::clamp(adChord[3], v0, v1), 0, S1, nullptr, nullptr) != 0)
        return 0.001 * dUv;
    const double d = std::sqrt((S1[0] - S0[0]) * (S1[0] - S0[0]) + (S1[1] - S0[1]) * (S1[1] - S0[1]) +
                               (S1[2] - S0[2]) * (S1[2] - S0[2]));
    // Scales the uv length by pnttol over the distance of the end points on the surface. A chord
    // 0.5 long in uv whose ends lie 10 apart, with pnttol 0.001, gets 0.00005. Where the ends meet
    // on the surface, as at a pole, the ratio has no meaning and a thousandth of the uv length is
    // used.
    return d > s.pzTol->undflw ? dUv * s.pzTol->pnttol / d : 0.001 * dUv;
}

int StoreHit(Search& s, const IT_UVSEG* A, const IT_UVSEG* B, double fa, double fb, const double* adHit,
             double dMarginA, double dMarginB)
{
    // Full only when every slot holds a pair: an array of one takes one.
    if (s.nCount >= s.nCapacity) {
        // An array supplied by the caller has a fixed size; -1 tells that it is full. This is
        // decided before the test for duplicates.
        if (!s.bGrowable)
            return -1;
        // The capacity doubles, 500 to 1000 and so on. The old array is given up only after its
        // pairs are copied, so on a failed allocation it is still held by the search and freed by
        // its owner.
        double* pdNew = nullptr;
        if (hxMemAlc(2 * static_cast<size_t>(s.nCapacity), 2 * sizeof(double), reinterpret_cast<void**>(&pdNew)) != 0 ||
            pdNew == nullptr)
            return 1;
        std::memcpy(pdNew, s.pdPairs, 2 * sizeof(double) * static_cast<size_t>(s.nCount));
        hxMemFre(reinterpret_cast<void**>(&s.pdPairs));
        s.pdPairs = pdNew;
        s.nCapacity *= 2;
    }
    const double adPair[2] = {std::min(s.du, s.dv), s.pzTol->undflw};
    const double adPoint[3] = {adHit[0], adHit[1], 0.0};
    double t[2];
    const IT_UVSEG* apz[2] = {A, B};
    const double af[2] = {fa, fb};
    for (int k = 0; k < 2; ++k) {
        double adFoot[3], d = 0.0;
        int e = 0;
        // The fraction along the chord gives only a first guess of the parameter: 0.4 on a segment
        // from 0.25 to 0.5 starts the projection at 0.35.
        t[k] = apz[k]->t0 + (apz[k]->t1 - apz[k]->t0) * af[k];
        const int iRet = nwCvPrp1WithTol(adPair, -1.0, s.apzCurve[k], adPoint, t[k], adFoot, &t[k], &d, &e);
        // A result of -1 is accepted like 0, because the refinement below works on the parameter
        // further.
        if (iRet != 0 && iRet != -1)
            return 4;
        // Projection may slide off the segment. The refinement needs a start inside both ranges,
        // so the parameter is brought back first.
        t[k] = std::clamp(t[k], apz[k]->t0, apz[k]->t1);
    }
    const double r1[2] = {A->t0, A->t1}, r2[2] = {B->t0, B->t1};
    double adRefined[3];
    st_RefineUVCrossPoint(s.pzTol, s.apzCurve[0], r1, s.apzCurve[1], r2, &t[0], &t[1], adRefined);
    t[0] = std::clamp(t[0], A->t0, A->t1);
    t[1] = std::clamp(t[1], B->t0, B->t1);
    // Neighbouring segments share an end point and can both report a crossing there. The
    // comparison comes after the refinement, when such hits have drawn together, and both
    // parameters must agree for a hit to be dropped.
    for (int32_t i = 0; i < s.nCount; ++i)
        if (std::fabs(t[0] - s.pdPairs[2 * i]) <= dMarginA && std::fabs(t[1] - s.pdPairs[2 * i + 1]) <= dMarginB)
            return 0;
    s.pdPairs[2 * s.nCount] = t[0];
    s.pdPairs[2 * s.nCount + 1] = t[1];
    ++s.nCount;
    return 0;
}

int SearchPair(Search& s, IT_UVSEG* A, IT_UVSEG* B)
{
    // This test comes first, so a pair of disjoint boxes costs no split and counts as no hit, not
    // as a failure.
    if (BoxesApart(A->box, B->box))
        return 0;
    // Type -1 marks a segment whose flatness was never judged; the search cannot decide whether to
    // split it.
    if (A->type == -1 || B->type == -1)
        return 1;
    if (Split(s, 0, A) != 0 || Split(s, 1, B) != 0)
        return 1;
    if (A->type == 1 && B->type == 1) {
        const double adA[4] = {A->p0[0], A->p0[1], A->p1[0], A->p1[1]};
        const double adB[4] = {B->p0[0], B->p0[1], B->p1[0], B->p1[1]};
        const double dMarginA = ChordMargin(s, adA), dMarginB = ChordMargin(s, adB);
        double fa = 0.0, fb = 0.0, adHit[2];
        int iHit = 0;
        if (st_IntersectUVSegLines(s.iMode, adA, adB, dMarginA, dMarginB, s.pzTol, &fa, &fb, adHit, &iHit) != 0)
            return 1;
        // Chords lying on each other have no single crossing; -2 ends the whole search.
        if (iHit == -1 && s.iMode != 0)
            return -2;
        if (iHit != 1)
            return 0;
        return StoreHit(s, A, B, fa, fb, adHit, dMarginA, dMarginB);
    }
    // An unsplit segment stands in for itself with an empty second place. Two split segments give
    // four pairs, a split and a flat one give two.
    IT_UVSEG* apzA[2] = {A->child[0] != nullptr ? A->child[0] : A, A->child[0] != nullptr ? A->child[1] : nullptr};
    IT_UVSEG* apzB[2] = {B->child[0] != nullptr ? B->child[0] : B, B->child[0] != nullptr ? B->child[1] : nullptr};
    for (IT_UVSEG* a : apzA)
        for (IT_UVSEG* b : apzB) {
            if (a == nullptr || b == nullptr)
                continue;
            const int iRet = SearchPair(s, a, b);
            // -1 (array full) and -2 (overlap) must reach itUvUv unchanged; other failures are
            // folded into 1.
            if (iRet == -1 || iRet == -2)
                return iRet;
            if (iRet != 0)
                return 1;
        }
    return 0;
}

} // namespace

// Sets up a root over the whole parameter range. Its end points are the first and last control
// points, so the curve must start and end at them. The type stays -1 and the box empty until
// itUvUv fills them; 1 or 2 tells which end has a vanishing weight.
extern "C" int st_SetUVSegWithChild(const ZB_TOL* pzTol, const NW_CURVE* pzCurve, IT_UVSEG* pzSeg)
{
    pzSeg->type = -1;
    pzSeg->child[0] = pzSeg->child[1] = nullptr;
    pzSeg->t0 = nwRangeStart(pzCurve);
    pzSeg->t1 = nwRangeEnd(pzCurve);
    std::fill(pzSeg->box, pzSeg->box + 4, 0.0);
    if (!Cartesian(pzCurve, 0, pzTol->undflw, pzSeg->p0))
        return 1;
    if (!Cartesian(pzCurve, pzCurve->ncpnt - 1, pzTol->undflw, pzSeg->p1))
        return 2;
    return 0;
}

// Frees both subtrees, children before their parent. The root is not freed here, as it is a member
// of IT_UVTREE and not an allocation of its own.
extern "C" void st_FreeUVSegTree(IT_UVSEG* apzChild[2])
{
    for (int k = 0; k < 2; ++k) {
        if (apzChild[k] == nullptr)
            continue;
        st_FreeUVSegTree(apzChild[k]->child);
        hxMemFre(reinterpret_cast<void**>(&apzChild[k]));
    }
}

extern "C" int itInitializeUVCrvBinaryTreeForItUvUv(const ZB_TOL* pzTol, const NW_CURVE* pzCurve,
                                                    IT_UVTREE** ppzTree)
{
    static const char* const kName = "itInitializeUVCrvBinaryTreeForItUvUv";
    // On bad arguments *ppzTree is left as it was; past this check it is null unless the call
    // succeeds.
    if (ppzTree == nullptr || pzTol == nullptr || !Sound(pzCurve))
        return zb::Fail(kName, 1, "calloc");
    *ppzTree = nullptr;
    IT_UVTREE* pz = nullptr;
    if (hxMemAlc(1, sizeof(IT_UVTREE), reinterpret_cast<void**>(&pz)) != 0 || pz == nullptr)
        return zb::Fail(kName, 1, "calloc");
    // The tree keeps the caller's pointer, so the curve must outlive the tree and stay unchanged
    // while it is in use.
    pz->curve = pzCurve;
    pz->work = nullptr;
    if (st_SetUVSegWithChild(pzTol, pzCurve, &pz->root) != 0) {
        hxMemFre(reinterpret_cast<void**>(&pz));
        return zb::Fail(kName, 1, "st_SetUVSegWithChild");
    }
    *ppzTree = pz;
    return 0;
}

// Frees the segments, the working curve and the tree itself, but not the curve it was built for. A
// null tree is accepted, which the cleanup in itUvUv relies on.
extern "C" void itFreeUVCrvBinaryTreeForItUvUv(IT_UVTREE** ppzTree)
{
    if (ppzTree == nullptr || *ppzTree == nullptr)
        return;
    st_FreeUVSegTree((*ppzTree)->root.child);
    nwFreNbs(&(*ppzTree)->work);
    hxMemFre(reinterpret_cast<void**>(ppzTree));
}

// Judges whether the curve over [t0, t1] is flat against the chord from adP0 to adP1 and, if adBox
// is given, boxes it. Both come from the hull points, which enclose the curve when the weights are
// positive. Without adBox the first proof of curvature ends the work.
extern "C" int st_SetUVSegBox(const ZB_TOL* pzTol, const double adMargin[2], const NW_CURVE* pzCurve,
                              NW_CURVE** ppzWork, double t0, double t1, const double adP0[3], const double adP1[3],
                              int32_t* piType, double* adBox)
{
    const double du = adMargin[0], dv = adMargin[1], u = pzTol->undflw;
    *piType = 1;
    double adLocal[4];
    double* box = adBox != nullptr ? adBox : adLocal;
    box[0] = box[1] = kBig;
    box[2] = box[3] = -kBig;
    auto Enlarge = [&](const double* p) {
        box[0] = std::min(box[0], p[0]);
        box[1] = std::min(box[1], p[1]);
        box[2] = std::max(box[2], p[0]);
        box[3] = std::max(box[3], p[1]);
    };
    // Two control points make a straight line, flat by nature. The box is then that of the whole
    // line, whatever part of it [t0, t1] covers.
    if (pzCurve->ncpnt == 2) {
        if (adBox == nullptr)
            return 0;
        double a[3], b[3];
        if (!Cartesian(pzCurve, 0, u, a) || !Cartesian(pzCurve, 1, u, b))
            return 1;
        Enlarge(a);
        Enlarge(b);
        Widen(box, du, dv);
        return 0;
    }
    // The chord of a whole closed curve is a point: that segment is never
    // flat. Its parts are judged like those of any curve.
    const bool bWholeClosed = (pzCurve->clsflg == 1 || pzCurve->clsflg == 2) &&
                              std::fabs(t0 - nwRangeStart(pzCurve)) < u && std::fabs(t1 - nwRangeEnd(pzCurve)) < u;
    if (bWholeClosed) {
        *piType = 0;
        if (adBox == nullptr)
            return 0;
    }
    std::vector<double> vdHull;
    if (!HullPoints(pzTol, pzCurve, ppzWork, t0, t1, &vdHull))
        return 1;
    const size_t n = vdHull.size() / 4;
    for (size_t i = 0; i < n; ++i) {
        const double* h = &vdHull[4 * i];
        // A hull point without weight has no place in the plane, so neither box nor flatness could
        // be trusted.
        if (std::fabs(h[3]) < u)
            return 1;
        const double p[3] = {h[0] / h[3], h[1] / h[3], 0.0};
        Enlarge(p);
        // The first and last hull points are the chord's own ends. Once the segment is known to be
        // curved, the remaining points only enlarge the box.
        if (i == 0 || i + 1 == n || *piType == 0)
            continue;
        // The chord must pass through a box of ten margins to each side of the hull point. With du
        // = dv = 0.001, a hull point 0.02 above a level chord makes the segment curved, one 0.005
        // above it does not.
        const double adNear[6] = {p[0] - 10 * du, p[1] - 10 * dv, 0.0, p[0] + 10 * du, p[1] + 10 * dv, 0.0};
        const double a[3] = {adP0[0], adP0[1], 0.0}, b[3] = {adP1[0], adP1[1], 0.0};
        if (hxSegBoxOverlap(u, adNear, a, b) == 0) {
            *piType = 0;
            if (adBox == nullptr)
                return 0;
        }
    }
    Widen(box, du, dv);
    return 0;
}

// Intersects two chords given as (u0, v0, u1, v1). *piHit becomes 1 for a crossing, 0 for none
// and, only with iMode nonzero, -1 for chords lying on each other. The fraction and point outputs
// may be null and are written only for a crossing.
extern "C" int st_IntersectUVSegLines(int iMode, const double adChordA[4], const double adChordB[4],
                                      double dMarginA, double dMarginB, const ZB_TOL* pzTol, double* pdFracA,
                                      double* pdFracB, double adPoint[2], int* piHit)
{
    if (piHit == nullptr)
        return 1;
    *piHit = 0;
    const double u = pzTol->undflw;
    const double A0[2] = {adChordA[0], adChordA[1]}, B0[2] = {adChordB[0], adChordB[1]};
    const double h = adChordA[2] - A0[0], c = adChordA[3] - A0[1];
    const double b = adChordB[2] - B0[0], d = adChordB[3] - B0[1];
    const double dLenA = std::hypot(h, c), dLenB = std::hypot(b, d);
    bool bParallel = false;
    // The determinant below shrinks with the chord lengths, so the overlap mode also compares unit
    // directions: a sine of the angle up to 0.00001 counts as parallel.
    if (iMode != 0 && dLenA > u && dLenB > u) {
        const double dA[2] = {h, c}, dB[2] = {b, d};
        double eA[2], eB[2];
        if (hxVecUnt2D(u, dA, eA) == 0 && hxVecUnt2D(u, dB, eB) == 0)
            bParallel = std::fabs(eA[0] * eB[1] - eA[1] * eB[0]) <= 0.00001;
    }
    const double m = b * c - d * h;
    if (bParallel || std::fabs(m) <= u) {
        // Parallel chords overlap when both ends of B lie within pnttol of the line through A and
        // the foot of at least one falls between A's ends. Chords shorter than pnttol have no
        // dependable direction and are left out.
        if (iMode != 0 && dLenA >= pzTol->pnttol && dLenB >= pzTol->pnttol) {
            const double dA[2] = {h, c};
            bool bNear = true, bBetween = false;
            for (int e = 0; e < 2; ++e) {
                const double P[2] = {adChordB[2 * e], adChordB[2 * e + 1]};
                double adFoot[2], dDist = 0.0;
                if (hxPntLineDist2D(u, P, A0, dA, adFoot, &dDist) != 0)
                    return 11;
                bNear = bNear && dDist < pzTol->pnttol;
                const double s = ((adFoot[0] - A0[0]) * h + (adFoot[1] - A0[1]) * c) / (dLenA * dLenA);
                bBetween = bBetween || (s >= 0.0 && s <= 1.0);
            }
            if (bNear && bBetween)
                *piHit = -1;
        }
        return 0;
    }
    // Cramer's rule for A0 + fa * (h, c) = B0 + fb * (b, d). For A from (0, 0) to (2, 0) and B
    // from (1, -1) to (1, 1), m is -4 and both fractions come out as 0.5, the point (1, 0).
    double fa = ((A0[0] - B0[0]) * d - (A0[1] - B0[1]) * b) / m;
    double fb = ((B0[1] - A0[1]) * h - (B0[0] - A0[0]) * c) / m;
    if (fa < -dMarginA || fa > 1.0 + dMarginA || fb < -dMarginB || fb > 1.0 + dMarginB)
        return 0;
    // A hit slightly past an end is accepted within the margin and then moved onto the end: with
    // dMarginA 0.01, a fraction of 1.005 becomes 1 while 1.02 is no hit.
    fa = std::clamp(fa, 0.0, 1.0);
    fb = std::clamp(fb, 0.0, 1.0);
    *piHit = 1;
    if (pdFracA != nullptr)
        *pdFracA = fa;
    if (pdFracB != nullptr)
        *pdFracB = fb;
    if (adPoint != nullptr) {
        adPoint[0] = A0[0] + fa * h;
        adPoint[1] = A0[1] + fa * c;
    }
    return 0;
}

// Newton iteration on the u and v differences of both curves. The start parameters must lie within
// their ranges. There is no error result: whenever the iteration stops, the last parameters
// reached are handed back, so a poor start costs accuracy but not the hit.
extern "C" void st_RefineUVCrossPoint(const ZB_TOL* pzTol, const NW_CURVE* pzC1, const double adRange1[2],
                                      const NW_CURVE* pzC2, const double adRange2[2], double* pdT1, double* pdT2,
                                      double adPoint[3])
{
    const double u = pzTol->undflw;
    const double a = adRange1[0], b = adRange1[1], c = adRange2[0], d = adRange2[1];
    const double dLim1 = 0.2 * (b - a), dLim2 = 0.2 * (d - c);
    // The steps start at zero, so the first round just evaluates the curves at the start
    // parameters.
    double h = 0.0, g = 0.0, t1 = *pdT1, t2 = *pdT2;
    // Share of a step that still fits in the range: from t = 0.9 with step 0.2 and upper bound 1
    // it is 0.5.
    auto Ratio = [](double t, double step, double lo, double hi) {
        if (t + step > hi)
            return (hi - t) / step;
        if (t + step < lo)
            return (lo - t) / step;
        return 1.0;
    };
    for (int round = 0; round < 20; ++round) {
        // A step longer than a fifth of the range means the linear model does not hold here; the
        // parameters before that step are kept.
        if (std::fabs(h) > dLim1 || std::fabs(g) > dLim2)
            break;
        // Both steps are shortened by the same factor, which keeps the direction of the joint
        // move. A factor near zero means a parameter is held at its bound and nothing more can be
        // gained.
        const double s = std::min(Ratio(t1, h, a, b), Ratio(t2, g, c, d));
        if (s <= u)
            break;
        t1 = std::clamp(t1 + s * h, a, b);
        t2 = std::clamp(t2 + s * g, c, d);
        double P1[3], D1[3], P2[3], D2[3];
        if (nwCvVect(pzC1, t1, 1, P1, D1) != 0 || nwCvVect(pzC2, t2, 1, P2, D2) != 0)
            break;
        if (adPoint != nullptr)
            std::copy(P1, P1 + 3, adPoint);
        const double E = D1[1] * D2[0] - D1[0] * D2[1];
        // Tangents that are parallel or vanish leave the two equations without a unique solution.
        if (std::fabs(E) <= u)
            break;
        const double dx = P2[0] - P1[0], dy = P2[1] - P1[1];
        h = (dy * D2[0] - dx * D2[1]) / E;
        g = (dy * D1[0] - dx * D1[1]) / E;
        if (std::fabs(h) <= u && std::fabs(g) <= u)
            break;
    }
    *pdT1 = t1;
    *pdT2 = t2;
}

// On entry a positive *pnCount is the room, in pairs, of the caller's array; zero or less asks for
// a new array, which the caller then owns. Returns 0, -1 when the caller's array is full, -2 for
// overlapping curves with iMode nonzero, or a positive code for the step that failed. Null boxes,
// margins and trees are worked out here.
extern "C" int itUvUv(const NF_SURFACE* pzSurface, const NW_CURVE* pzC1, const NW_CURVE* pzC2, const double* adBox1,
                      const double* adBox2, const ZB_TOL* pzTol, const double* adMargin, int iMode, int32_t* pnCount,
                      double** ppdPairs, IT_UVTREE* pzTree1, IT_UVTREE* pzTree2)
{
    if (pzSurface == nullptr || !Sound(pzC1) || !Sound(pzC2) || pzTol == nullptr)
        return 1;
    if (pnCount == nullptr || ppdPairs == nullptr || (*pnCount > 0 && *ppdPairs == nullptr))
        return 2;
    Search s{};
    s.pzTol = pzTol;
    s.pzSurface = pzSurface;
    s.apzCurve[0] = pzC1;
    s.apzCurve[1] = pzC2;
    s.iMode = iMode;
    s.nCapacity = *pnCount;
    if (s.nCapacity <= 0) {
        s.nCapacity = 500;
        s.bGrowable = true;
        if (hxMemAlc(500, 2 * sizeof(double), reinterpret_cast<void**>(&s.pdPairs)) != 0 || s.pdPairs == nullptr)
            return 3;
    } else {
        s.pdPairs = *ppdPairs;
    }
    *pnCount = 0;
    // Trees made here go on every way out; so does an array made here unless
    // it is handed out.
    struct Owned {
        IT_UVTREE* apz[2] = {nullptr, nullptr};
        Search* ps = nullptr;
        ~Owned()
        {
            itFreeUVCrvBinaryTreeForItUvUv(&apz[0]);
            itFreeUVCrvBinaryTreeForItUvUv(&apz[1]);
            // bGrowable doubles as the mark of ownership: an array of the caller never sets it and
            // so is left alone.
            if (ps->bGrowable)
                hxMemFre(reinterpret_cast<void**>(&ps->pdPairs));
        }
    } zOwned;
    // The destructor reads through ps, so it has to be set before the first return that follows.
    zOwned.ps = &s;
    IT_UVTREE* apzTree[2] = {pzTree1, pzTree2};
    for (int k = 0; k < 2; ++k) {
        if (apzTree[k] == nullptr) {
            if (itInitializeUVCrvBinaryTreeForItUvUv(pzTol, s.apzCurve[k], &zOwned.apz[k]) != 0)
                return 5;
            apzTree[k] = zOwned.apz[k];
        } else if (apzTree[k]->curve != s.apzCurve[k]) {
            // A tree is tied to its curve by the pointer, so a tree built for an equal copy of the
            // curve is refused too.
            return 4;
        }
        s.appzWork[k] = &apzTree[k]->work;
    }
    const double* apdBox[2] = {adBox1, adBox2};
    bool bComputed = false;
    for (int k = 0; k < 2; ++k) {
        double* box = apzTree[k]->root.box;
        if (apdBox[k] != nullptr) {
            std::copy(apdBox[k], apdBox[k] + 4, box);
            continue;
        }
        double adMin[3], adMax[3];
        if (nwBoxNbs2(pzTol, s.apzCurve[k], 2, adMin, adMax) != 0)
            return 6 + k;
        box[0] = adMin[0], box[1] = adMin[1], box[2] = adMax[0], box[3] = adMax[1];
        bComputed = true;
    }
    // No margin is known yet, so the plain boxes are compared. This way out returns 0 with a count
    // of 0 and leaves *ppdPairs untouched, so the count must be looked at before the array.
    if (bComputed && BoxesApart(apzTree[0]->root.box, apzTree[1]->root.box))
        return 0;
    if (adMargin != nullptr) {
        s.du = adMargin[0];
        s.dv = adMargin[1];
    } else {
        // nfParTol failing is not an error of this function: its entries are taken off the error
        // stack again and a margin of 0.1 is used.
        const int32_t nMark = zb::ErrorMark();
        double du = 0.0, dv = 0.0;
        // A thread without tolerances of its own measures the margins with
        // the caller's; the scale then is one.
        const na::ThreadTolScope zKeep;
        if (!(zbGetPntTol() > 0.0)) {
            const double adTol[3] = {pzTol->pnttol, pzTol->undflw, pzTol->fittol};
            na::SetTolerances(adTol);
        }
        if (zbGetPntTol() > 0.0 && nfParTol(pzSurface, &du, &dv) == 0) {
            // The margins were measured for the thread's point tolerance and are scaled to the
            // caller's: with 0.001 on the thread and 0.0001 given, they shrink to a tenth.
            const double f = pzTol->pnttol / zbGetPntTol();
            s.du = du * f;
            s.dv = dv * f;
        } else {
            zb::DropErrorsTo(nMark);
            s.du = s.dv = 0.1;
        }
    }
    const double adM[2] = {s.du, s.dv};
    for (int k = 0; k < 2; ++k) {
        IT_UVSEG& r = apzTree[k]->root;
        // Only a root never judged before has type -1. A tree from an earlier search keeps its
        // type and segments, including the margins in their boxes. No box is passed, so the root
        // keeps the one set above.
        if (r.type == -1 &&
            st_SetUVSegBox(pzTol, adM, s.apzCurve[k], s.appzWork[k], r.t0, r.t1, r.p0, r.p1, &r.type, nullptr) != 0)
            return 8;
    }
    const int iRet = SearchPair(s, &apzTree[0]->root, &apzTree[1]->root);
    *pnCount = s.nCount;
    // The count is already written, so after a failure or a full array the caller's array still
    // holds that many pairs.
    if (iRet > 0)
        return 9;
    if (iRet < 0)
        return iRet;
    if (s.bGrowable) {
        *ppdPairs = s.pdPairs;
        // Without this the destructor of zOwned would free the array the caller has just received.
        s.bGrowable = false;  // handed out
    }
    return 0;
}

// Runs the search without overlap detection, so -2 does not occur; both trees are built and freed
// within the call.
extern "C" int itUvUvSimple(const NF_SURFACE* pzSurface, const NW_CURVE* pzC1, const NW_CURVE* pzC2,
                            const ZB_TOL* pzTol, int32_t* pnCount, double** ppdPairs)
{
    return itUvUv(pzSurface, pzC1, pzC2, nullptr, nullptr, pzTol, nullptr, 0, pnCount, ppdPairs, nullptr, nullptr);
}
