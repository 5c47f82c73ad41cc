/*
 * Cuts and refines B-spline curves and surfaces by corner cutting: affine combinations of
 * neighbouring weighted points replace old control points, so rational shapes are kept without
 * dividing by weights. Knot insertion and piece extraction find the parameter's span and
 * multiplicity, get a target through st_Target, compute from the source and finish with
 * st_Release; this order is what lets source and target be the same curve. Both decompositions
 * share st_DecomposeRow, which a surface runs along u into a scratch strip and then along v. Sizes
 * n and m are last indices, so n stands for n + 1 points.
 */
#include "tessellator/evaluation/ev_bezier.h"

#include "tessellator/evaluation/ev_knots.h"
#include "tessellator/evaluation/ev_points.h"
#include "tessellator/evaluation/ev_storage.h"

#include <algorithm>
#include <vector>

namespace {

// The target of a curve operation: in place, the curve gets fresh storage
// and *pzKept the old one, released when the result is written.
EvStatus st_Target(const EvCurve* pzCurve, EvCurve* pzTarget, int32_t n, int16_t p, int32_t m, const char* acTag,
                   EvBlockPool* pzInPlacePool, EvBlockPool* pzTargetPool, EvCurve* pzKept)
{
    // The new storage is obtained before *pzTarget is overwritten, so a failure here leaves the
    // caller's curve as it was. After success pzCurve names the new, still unfilled curve, and the
    // old points and knots must be read through *pzKept.
    if (pzTarget == pzCurve) {
        *pzKept = *pzCurve;
        EvCurve zNew;
        U_CUREMK(&zNew);
        if (U_CURSTO(&zNew, n, p, m, pzInPlacePool) != 0)
            return 1;
        *pzTarget = zNew;
        return 0;
    }
    // An empty *pzKept tells st_Release that there is nothing to free, as source and target are
    // different curves.
    U_CUREMK(pzKept);
    return U_CURPRE(pzTarget, n, p, m, acTag, pzTargetPool);
}

void st_Release(EvCurve* pzKept, EvBlockPool* pzInPlacePool)
{
    if (!U_CUREMP(pzKept))
        S_FRECUR(pzKept, pzInPlacePool);
}

// The Bezier pieces of one row of points of degree p over knots U[0..m]:
// in(i) is point i of the row, out(k, i) point i of piece k.
template <class In, class Out>
void st_DecomposeRow(In in, int p, const double* U, int32_t m, Out out, double* adAlpha)
{
    // a is the last index of the knot that opens the current piece, b looks for the one that
    // closes it. The first p + 1 points become piece 0 as they stand, which relies on a clamped
    // start.
    int32_t a = p, b = p + 1, nb = 0;
    for (int i = 0; i <= p; ++i)
        out(0, i) = in(i);
    while (b < m) {
        const int32_t i = b;
        // Moves b to the last copy of the knot, so that a repeated knot closes one piece instead
        // of giving empty ones.
        while (b < m && U[b + 1] == U[b])
            ++b;
        const int mult = b - i + 1;
        // The closing knot is raised to multiplicity p by inserting it p - mult times. With p = 2
        // and knots 0 0 0 1 2 2 2, mult is 1 and alpha is 1 / 2: piece 0 ends in the mean of
        // points 1 and 2, and piece 1 starts there and goes on with points 2 and 3.
        if (mult < p) {
            const double numer = U[b] - U[a];
            for (int j = p; j > mult; --j)
                adAlpha[j - mult - 1] = numer / (U[a + j] - U[a]);
            const int r = p - mult;
            for (int j = 1; j <= r; ++j) {
                const int save = r - j, s = mult + j;
                // k runs downwards because each point needs its left neighbour from the previous
                // round.
                for (int k = p; k >= s; --k) {
                    const double al = adAlpha[k - s];
                    out(nb, k) = EvAffine(al, out(nb, k), 1.0 - al, out(nb, k - 1));
                }
                // The last point after round j is also point r - j of the next piece. At the final
                // knot there is no next piece to write to.
                if (b < m)
                    out(nb + 1, save) = out(nb, p);
            }
        }
        if (b < m) {
            // A knot above multiplicity p (a break in the curve) starts the
            // next piece afresh.
            for (int k = std::max(p - mult, 0); k <= p; ++k)
                out(nb + 1, k) = in(b - p + k);
            a = b;
            ++b;
            ++nb;
        }
    }
}

// The start and end knots of each non-empty span.
void st_Spans(const EvKnotVector* pzKnot, int p, std::vector<std::pair<double, double>>* pv)
{
    // Bounds and test must match those of EvSpanCount, because the decompositions index this list
    // up to the count found there.
    const double* U = pzKnot->adKnot;
    for (int32_t i = p; i < pzKnot->m - p; ++i)
        if (U[i] != U[i + 1])
            pv->push_back({U[i], U[i + 1]});
}

void st_ClampedKnots(double* ad, int p, double a, double b)
{
    for (int k = 0; k <= p; ++k) {
        ad[k] = a;
        ad[p + 1 + k] = b;
    }
}

} // namespace

EvStatus EvStrictlyInside(const EvKnotVector* pzKnot, double u, const char* acTag)
{
    // The comparisons are negated so that a NaN parameter is refused too.
    if (pzKnot == nullptr || pzKnot->adKnot == nullptr || !(pzKnot->adKnot[0] < u) ||
        !(u < pzKnot->adKnot[pzKnot->m])) {
        EvSetError(EV_ERR_RANGE, acTag);
        return 1;
    }
    return 0;
}

EvStatus N_TOOCKI(const EvCurve* pzCurve, double u, int r, EvCurve* pzTarget, EvBlockPool* pzInPlacePool,
                  EvBlockPool* pzTargetPool)
{
    static const char* const acTag = "N_TOOCKI";
    if (EvStrictlyInside(pzCurve->pzKnot, u, acTag) != 0)
        return 1;
    const int p = pzCurve->p;
    int32_t k = 0, s = 0;
    if (N_KNTFSM(pzCurve->pzKnot, static_cast<int16_t>(p), u, 1, &k, &s) != 0)
        return 1;
    // The multiplicity may reach p but not pass it. The test comes before st_Target, so a refused
    // call leaves an in-place curve untouched.
    if (p < r + s || r < 0) {
        EvSetError(EV_ERR_RANGE, acTag);
        return 1;
    }
    // Read before st_Target, which in place replaces the record that pzCurve points to.
    const int32_t n = pzCurve->pzPolygon->n, m = pzCurve->pzKnot->m;
    EvScopedPool zScratch;
    EvWeightedPoint* R = S_GETC1D(p - s < 0 ? 0 : p - s, zScratch.Get());
    if (R == nullptr)
        return 1;
    EvCurve zKept;
    if (st_Target(pzCurve, pzTarget, n + r, static_cast<int16_t>(p), m + r, acTag, pzInPlacePool, pzTargetPool,
                  &zKept) != 0)
        return 1;
    const EvCurve& zSrc = pzTarget == pzCurve ? zKept : *pzCurve;
    const EvWeightedPoint* P = zSrc.pzPolygon->pzPoint;
    const double* U = zSrc.pzKnot->adKnot;
    EvWeightedPoint* Q = pzTarget->pzPolygon->pzPoint;
    double* UQ = pzTarget->pzKnot->adKnot;
    for (int32_t i = 0; i <= k; ++i)
        UQ[i] = U[i];
    for (int j = 1; j <= r; ++j)
        UQ[k + j] = u;
    for (int32_t i = k + 1; i <= m; ++i)
        UQ[i + r] = U[i];
    // Points up to k - p and from k - s on are not affected by u; they are copied, the second
    // group r places further on.
    for (int32_t i = 0; i <= k - p; ++i)
        Q[i] = P[i];
    for (int32_t i = k - s; i <= n; ++i)
        Q[i + r] = P[i];
    // With p = 3, knots 0 0 0 0 1 1 2 4 4 4 4 and u = 1 inserted once, k is 5 and s is 2. R takes
    // P[2] and P[3], the factor is (1 - 0) / (2 - 0) = 0.5, and their mean becomes Q[3].
    for (int i = 0; i <= p - s; ++i)
        R[i] = P[k - p + i];
    // Starting at k - p makes r = 0 a plain copy: the rounds are skipped and the last fill takes
    // the unchanged points out of R.
    int32_t L = k - p;
    for (int j = 1; j <= r; ++j) {
        L = k - p + j;
        for (int i = 0; i <= p - j - s; ++i) {
            const double al = (u - U[L + i]) / (U[i + k + 1] - U[L + i]);
            R[i] = EvAffine(al, R[i + 1], 1.0 - al, R[i]);
        }
        // Each round shortens R by one and finishes its two outer points. When one point is left,
        // both lines write the same entry.
        Q[L] = R[0];
        Q[k + r - j - s] = R[p - j - s];
    }
    for (int32_t i = L + 1; i < k - s; ++i)
        Q[i] = R[i - L];
    st_Release(&zKept, pzInPlacePool);
    return 0;
}

EvStatus N_TOOCSG(const EvCurve* pzCurve, double a, double b, EvCurve* pzTarget, EvBlockPool* pzInPlacePool,
                  EvBlockPool* pzTargetPool)
{
    static const char* const acTag = "N_TOOCSG";
    // Written as a negation so that a NaN bound is refused along with an empty or reversed range.
    if (!(a < b)) {
        EvSetError(EV_ERR_SIZES, acTag);
        return 1;
    }
    const int p = pzCurve->p;
    const int32_t m = pzCurve->pzKnot->m;
    const double* U0 = pzCurve->pzKnot->adKnot;
    int32_t ka = 0, sa = 0, kb = 0, sb = 0;
    if (N_KNTFSM(pzCurve->pzKnot, static_cast<int16_t>(p), a, 1, &ka, &sa) != 0)
        return 1;
    // The end of the domain gets its values directly: with kb = m and sb = p + 1, kb - sb is the
    // last point index n, and p - sb = -1 skips the cutting at b. That is why sb is not reduced to
    // p in this case.
    if (b == U0[m - p]) {
        kb = m;
        sb = p + 1;
    } else if (N_KNTFSM(pzCurve->pzKnot, static_cast<int16_t>(p), b, 1, &kb, &sb) != 0) {
        return 1;
    }
    // A knot of multiplicity above p counts as p (a clamped start).
    sa = std::min(sa, p);
    if (kb != m)
        sb = std::min(sb, p);
    // ka - p is the first point needed at a, kb - sb the last one needed at b. For degree 3 with
    // both bounds inside span 3, n1 is 3 and m1 is 7, a single Bezier piece.
    const int32_t n1 = kb - sb - (ka - p), m1 = kb - sb - ka + 2 * p + 1;
    EvCurve zKept;
    if (st_Target(pzCurve, pzTarget, n1, static_cast<int16_t>(p), m1, acTag, pzInPlacePool, pzTargetPool, &zKept) !=
        0)
        return 1;
    const EvCurve& zSrc = pzTarget == pzCurve ? zKept : *pzCurve;
    const EvWeightedPoint* P = zSrc.pzPolygon->pzPoint;
    const double* U = zSrc.pzKnot->adKnot;
    EvWeightedPoint* Q = pzTarget->pzPolygon->pzPoint;
    double* UQ = pzTarget->pzKnot->adKnot;
    for (int32_t i = 0; i <= n1; ++i)
        Q[i] = P[ka - p + i];
    // Cuts corners until Q[0] lies on the curve at a. j rises because Q[j] needs Q[j + 1] of the
    // previous round. If a already has multiplicity p, nothing is cut.
    for (int i = 1; i <= p - sa; ++i)
        for (int j = 0; j <= p - i - sa; ++j) {
            const double al = (a - U[ka - p + i + j]) / (U[ka + 1 + j] - U[ka - p + i + j]);
            Q[j] = EvAffine(al, Q[j + 1], 1.0 - al, Q[j]);
        }
    // The same from the far end: round i rewrites the last p - i - sb + 1 points, downwards
    // because Q[v] needs the previous Q[v - 1], until Q[n1] is the point at b.
    for (int i = 1; i <= p - sb; ++i)
        for (int j = p - i - sb; j >= 0; --j) {
            const int32_t v = n1 - (p - i - sb) + j;
            // The points are already cut at a, so knots below a now count as a. The source knots
            // would give factors that do not fit these points.
            const double A = std::max(a, U[kb - p + i + j]);
            const double al = (b - A) / (U[kb + 1 + j] - A);
            Q[v] = EvAffine(al, Q[v], 1.0 - al, Q[v - 1]);
        }
    int32_t t = 0;
    for (int k = 0; k <= p; ++k)
        UQ[t++] = a;
    for (int32_t i = ka + 1; i <= kb - sb; ++i)
        UQ[t++] = U[i];
    for (int k = 0; k <= p; ++k)
        UQ[t++] = b;
    st_Release(&zKept, pzInPlacePool);
    return 0;
}

int EvSpanCount(const EvKnotVector* pzKnot, int16_t p)
{
    // For knots 0 0 0 1 1 2 2 2 and p = 2 the pairs from index 2 to 5 are compared; the double
    // knot 1 adds no span, so the result is 2.
    int n = 0;
    for (int32_t i = p; i < pzKnot->m - p; ++i)
        if (pzKnot->adKnot[i] != pzKnot->adKnot[i + 1])
            ++n;
    return n;
}

EvStatus N_TOOCDC(const EvCurve* pzCurve, EvCurve*** pppzPiece, int32_t* pnLast, EvBlockPool* pzPool)
{
    const int p = pzCurve->p;
    const int h = EvSpanCount(pzCurve->pzKnot, static_cast<int16_t>(p));
    // The degree limit protects adAlpha, which has a fixed size. The outputs are set at the very
    // end, so a failure leaves them unwritten.
    if (h < 1 || p > kEvMaxDegree) {
        EvSetError(EV_ERR_SIZES, "N_TOOCDC");
        return 1;
    }
    EvCurve** ppz = S_GETCU2(p, static_cast<int16_t>(p), 2 * p + 1, h - 1, pzPool);
    if (ppz == nullptr)
        return 1;
    const EvWeightedPoint* P = pzCurve->pzPolygon->pzPoint;
    double adAlpha[kEvMaxDegree + 1];
    st_DecomposeRow([P](int32_t i) { return P[i]; }, p, pzCurve->pzKnot->adKnot, pzCurve->pzKnot->m,
                    [ppz](int32_t k, int i) -> EvWeightedPoint& { return ppz[k]->pzPolygon->pzPoint[i]; },
                    adAlpha);
    std::vector<std::pair<double, double>> vSpan;
    st_Spans(pzCurve->pzKnot, p, &vSpan);
    for (int k = 0; k < h; ++k)
        st_ClampedKnots(ppz[k]->pzKnot->adKnot, p, vSpan[static_cast<size_t>(k)].first,
                        vSpan[static_cast<size_t>(k)].second);
    *pppzPiece = ppz;
    *pnLast = h - 1;
    return 0;
}

EvStatus N_TOOSDC(const EvSurface* pzSurface, EvSurface**** ppppzPatch, int32_t* pnLastU, int32_t* pnLastV,
                  EvBlockPool* pzPool)
{
    const int p = pzSurface->pu, q = pzSurface->pv;
    const int hu = EvSpanCount(pzSurface->pzKnotU, static_cast<int16_t>(p));
    const int hv = EvSpanCount(pzSurface->pzKnotV, static_cast<int16_t>(q));
    if (hu < 1 || hv < 1 || p > kEvMaxDegree || q > kEvMaxDegree) {
        EvSetError(EV_ERR_SIZES, "N_TOOSDC");
        return 1;
    }
    EvSurface*** pppz = S_GETSU3(p, q, static_cast<int16_t>(p), static_cast<int16_t>(q), 2 * p + 1, 2 * q + 1,
                                 hu - 1, hv - 1, pzPool);
    if (pppz == nullptr)
        return 1;
    const int32_t nv = pzSurface->pzNet->nv;
    EvScopedPool zScratch;
    // The u pieces of every column: strip rows k(p + 1) .. k(p + 1) + p hold
    // u piece k.
    EvWeightedPoint** ppzStrip = S_GETC2D(hu * (p + 1) - 1, nv, zScratch.Get());
    if (ppzStrip == nullptr)
        return 1;
    EvWeightedPoint* const* ppzNet = pzSurface->pzNet->ppzRow;
    double adAlpha[kEvMaxDegree + 1];
    // The u direction goes first, over the whole net. Each strip row is then a row over the v
    // knots, which the second pass splits straight into the patches.
    for (int32_t j = 0; j <= nv; ++j)
        st_DecomposeRow([ppzNet, j](int32_t i) { return ppzNet[i][j]; }, p, pzSurface->pzKnotU->adKnot,
                        pzSurface->pzKnotU->m,
                        [ppzStrip, j, p](int32_t k, int i) -> EvWeightedPoint& { return ppzStrip[k * (p + 1) + i][j]; },
                        adAlpha);
    for (int32_t r = 0; r < hu * (p + 1); ++r) {
        // For p = 2, strip row 7 is row 1 of u piece 2.
        const int iu = r / (p + 1), i = r % (p + 1);
        EvWeightedPoint* pzStripRow = ppzStrip[r];
        st_DecomposeRow([pzStripRow](int32_t j) { return pzStripRow[j]; }, q, pzSurface->pzKnotV->adKnot,
                        pzSurface->pzKnotV->m,
                        [pppz, iu, i](int32_t k, int j) -> EvWeightedPoint& {
                            return pppz[iu][k]->pzNet->ppzRow[i][j];
                        },
                        adAlpha);
    }
    std::vector<std::pair<double, double>> vU, vV;
    st_Spans(pzSurface->pzKnotU, p, &vU);
    st_Spans(pzSurface->pzKnotV, q, &vV);
    for (int iu = 0; iu < hu; ++iu)
        for (int iv = 0; iv < hv; ++iv) {
            st_ClampedKnots(pppz[iu][iv]->pzKnotU->adKnot, p, vU[static_cast<size_t>(iu)].first,
                            vU[static_cast<size_t>(iu)].second);
            st_ClampedKnots(pppz[iu][iv]->pzKnotV->adKnot, q, vV[static_cast<size_t>(iv)].first,
                            vV[static_cast<size_t>(iv)].second);
        }
    *ppppzPatch = pppz;
    *pnLastU = hu - 1;
    *pnLastV = hv - 1;
    return 0;
}

EvStatus B_ALLBER(int16_t n, double t, double* adB)
{
    if (!(t >= 0.0 && t <= 1.0)) {
        EvSetError(EV_ERR_RANGE, "B_ALLBER");
        return 1;
    }
    // At either end a single polynomial is non-zero: the first at t = 0, the last at t = 1.
    if (t == 0.0 || t == 1.0) {
        for (int k = 0; k <= n; ++k)
            adB[k] = 0.0;
        adB[t == 0.0 ? 0 : n] = 1.0;
        return 0;
    }
    adB[0] = 1.0;
    // Raises the degree step by step in place; saved carries the share t * temp over to the next
    // entry. For n = 2 and t = 0.25 the array goes from 1 to 0.75 0.25 and then to 0.5625 0.375
    // 0.0625.
    for (int j = 1; j <= n; ++j) {
        double saved = 0.0;
        for (int k = 0; k < j; ++k) {
            const double temp = adB[k];
            adB[k] = saved + (1.0 - t) * temp;
            saved = t * temp;
        }
        adB[j] = saved;
    }
    return 0;
}

EvStatus B_CSPLIT(const EvWeightedPoint* P, int16_t n, double t, EvWeightedPoint* pzLeft, EvWeightedPoint* pzRight)
{
    static const char* const acTag = "B_CSPLIT";
    if (!(t >= 0.0 && t <= 1.0)) {
        EvSetError(EV_ERR_RANGE, acTag);
        return 1;
    }
    EvWeightedPoint aLocal[kEvMaxDegree + 1];
    EvScopedPool zScratch;
    EvWeightedPoint* R = aLocal;
    if (n > kEvMaxDegree && (R = S_GETC1D(n, zScratch.Get())) == nullptr)
        return 1;
    // P is not read after this copy, so an output array may overwrite it.
    std::copy(P, P + n + 1, R);
    pzLeft[0] = R[0];
    pzRight[n] = R[n];
    for (int i = 1; i <= n; ++i) {
        // Round i leaves n - i + 1 points; the first belongs to the left polygon, the last to the
        // right. For the values 0, 4, 4 at t = 0.5 the rounds give 2, 4 and then 3, so left is 0,
        // 2, 3 and right is 3, 4, 4.
        for (int j = 0; j <= n - i; ++j)
            R[j] = EvAffine(1.0 - t, R[j], t, R[j + 1]);
        pzLeft[i] = R[0];
        pzRight[n - i] = R[n - i];
    }
    return 0;
}
