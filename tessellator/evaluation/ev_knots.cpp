/*
 * Locates the knot span of a parameter, computes the p + 1 basis functions that can be non-zero
 * there and combines control points with them into curve and surface points. N_CUREVN and N_SUREVN
 * check that points and knots fit, get basis and span from N_KNTALB, sum in weighted coordinates
 * through st_Add and st_Close, and convert to Cartesian last. Functions returning EvStatus give 1
 * after a failure, with a code set under a tag. st_Span checks nothing and relies on its callers
 * for range and sizes. The closed, degenerate and pole tests evaluate no basis; they compare
 * control points using the shared distance tolerance.
 */
#include "tessellator/evaluation/ev_knots.h"

#include "tessellator/evaluation/ev_points.h"
#include "tessellator/evaluation/ev_storage.h"

#include <cmath>

namespace {

// The knot vector can carry degree p at all: m >= 2p + 1.
bool st_Valid(const EvKnotVector* pzKnot, int16_t p)
{
    // The size condition leaves p + 1 knots for either end, so U[p + 1] and U[m - p - 1] can be
    // read; for p = 3 the smallest m is 7. The degree limit keeps the local arrays of the
    // evaluators large enough.
    return pzKnot != nullptr && pzKnot->adKnot != nullptr && p >= 0 && p <= kEvMaxDegree && pzKnot->m >= 2 * p + 1;
}

// Control points weighted by the basis functions, the sentinels kept.
void st_Add(EvWeightedPoint* pzSum, double dN, const EvWeightedPoint& z, bool* pbNoZ, bool* pbNoW)
{
    pzSum->x += dN * z.x;
    pzSum->y += dN * z.y;
    // A sentinel is a mark, not a number, and must not enter the sum. One point without z or
    // weight marks the whole sum, and the flag is not reset by later points.
    if (EvHasZ(z))
        pzSum->z += dN * z.z;
    else
        *pbNoZ = true;
    if (EvHasWeight(z))
        pzSum->w += dN * z.w;
    else
        *pbNoW = true;
}

// Runs once after the last st_Add of a sum and overwrites a partial z or weight with the sentinel,
// so that later steps see the coordinate as absent.
void st_Close(EvWeightedPoint* pzSum, bool bNoZ, bool bNoW)
{
    if (bNoZ)
        pzSum->z = kEvNoZ;
    if (bNoW)
        pzSum->w = kEvNoWeight;
}

} // namespace

EvStatus N_KNTRNG(const EvKnotVector* pzKnot, double u, const char* acTag)
{
    // The comparisons are negated so that a NaN parameter fails them and is rejected. Both end
    // knots count as inside.
    if (pzKnot == nullptr || pzKnot->adKnot == nullptr || pzKnot->m < 0 || !(u >= pzKnot->adKnot[0]) ||
        !(u <= pzKnot->adKnot[pzKnot->m])) {
        EvSetError(EV_ERR_RANGE, acTag);
        return 1;
    }
    return 0;
}

namespace {

// The span of u on a knot vector that N_KNTFSP has checked.
int32_t st_Span(const EvKnotVector* pzKnot, int16_t p, double u, int16_t iSide)
{
    const double* U = pzKnot->adKnot;
    const int32_t m = pzKnot->m;
    // Outside the carrying spans (an unclamped end) the end span holds; the
    // search below would not end there.
    if (iSide == 1) {
        // The search for side 1 uses spans closed on the left and open on the right, and none of
        // them contains the end knot itself. So u = U[m - p] is given the last span here.
        if (u >= U[m - p])
            return m - p - 1;
        if (u < U[p + 1])
            return p;
    } else {
        if (u <= U[p + 1])
            return p;
        if (u > U[m - p - 1])
            return m - p - 1;
    }
    // Bisection that keeps U[low] <= u < U[high] for side 1 and U[low] < u <= U[high] for side 2;
    // the returns above establish this. With p = 2, knots 0, 0, 0, 1, 2, 3, 3, 3 and u = 2, side 1
    // tries 3 and ends at 4, while side 2 ends at 3.
    int32_t low = p, high = m - p, mid = (low + high) / 2;
    if (iSide == 1) {
        while (u < U[mid] || u >= U[mid + 1]) {
            if (u < U[mid])
                high = mid;
            else
                low = mid;
            mid = (low + high) / 2;
        }
    } else {
        // The mirrored search: spans are open on the left and closed on the right, so a u on an
        // interior knot belongs to the span ending there.
        while (u <= U[mid] || u > U[mid + 1]) {
            if (U[mid] < u)
                low = mid;
            else
                high = mid;
            mid = (low + high) / 2;
        }
    }
    return mid;
}

} // namespace

EvStatus N_KNTFSP(const EvKnotVector* pzKnot, int16_t p, double u, int16_t iSide, int32_t* piSpan)
{
    static const char* const acTag = "N_KNTFSP";
    if (N_KNTRNG(pzKnot, u, acTag) != 0)
        return 1;
    if (iSide != 1 && iSide != 2) {
        EvSetError(EV_ERR_SELECTOR, acTag);
        return 1;
    }
    // This has to precede st_Span, which indexes the knots by p and m without looking at the
    // bounds.
    if (!st_Valid(pzKnot, p)) {
        EvSetError(EV_ERR_SIZES, acTag);
        return 1;
    }
    *piSpan = st_Span(pzKnot, p, u, iSide);
    return 0;
}

EvStatus N_KNTFSM(const EvKnotVector* pzKnot, int16_t p, double u, int16_t iSide, int32_t* piSpan, int32_t* piMult)
{
    // Checked here as well, so that a bad side is reported under this function's tag and before
    // the range of u.
    if (iSide != 1 && iSide != 2) {
        EvSetError(EV_ERR_SELECTOR, "N_KNTFSM");
        return 1;
    }
    int32_t i = 0;
    if (N_KNTFSP(pzKnot, p, u, iSide, &i) != 0)
        return 1;
    const double* U = pzKnot->adKnot;
    const int32_t m = pzKnot->m;
    int32_t s = 0;
    // For side 1 the knots equal to u end at index i and are counted downwards; for side 2 they
    // start at i + 1 and are counted upwards. With p = 2, knots 0, 0, 0, 1, 1, 2, 2, 2 and u = 1,
    // the spans are 4 and 2 and both counts give 2. The comparison is exact, so a u beside a knot
    // gets 0.
    if (iSide == 1) {
        // At this end the span starts below u, so counting down from i would find nothing. The
        // multiplicity is set to that of a clamped end.
        if (u == U[m - p])
            s = p + 1;
        else
            for (int32_t k = i; k >= 0 && U[k] == u; --k)
                ++s;
    } else {
        if (u == U[p])
            s = p + 1;
        else
            for (int32_t k = i + 1; k <= m && U[k] == u; ++k)
                ++s;
    }
    *piSpan = i;
    *piMult = s;
    return 0;
}

EvStatus N_KNTALB(const EvKnotVector* pzKnot, int16_t p, double u, int16_t iSide, double* adN, int32_t* piSpan)
{
    static const char* const acTag = "N_KNTALB";
    if (N_KNTRNG(pzKnot, u, acTag) != 0)
        return 1;
    if (!st_Valid(pzKnot, p)) {
        EvSetError(EV_ERR_SIZES, acTag);
        return 1;
    }
    const double* U = pzKnot->adKnot;
    const int32_t m = pzKnot->m;
    const double dTol = EvGetSettings().dParamTol;
    // Near a domain end the result is set directly: one function is 1, the others are 0, and the
    // side plays no part. An evaluated end point is thus exactly the first or last control point
    // of its span.
    if (std::fabs(u - U[p]) < dTol) {
        for (int r = 0; r <= p; ++r)
            adN[r] = r == 0 ? 1.0 : 0.0;
        *piSpan = p;
        return 0;
    }
    if (std::fabs(u - U[m - p]) < dTol) {
        for (int r = 0; r <= p; ++r)
            adN[r] = r == p ? 1.0 : 0.0;
        *piSpan = m - p - 1;
        return 0;
    }
    // The range and the sizes are checked above: only the side is left of
    // what N_KNTFSP would check again.
    if (iSide != 1 && iSide != 2) {
        EvSetError(EV_ERR_SELECTOR, "N_KNTFSP");
        return 1;
    }
    const int32_t i = st_Span(pzKnot, p, u, iSide);
    double adLeft[kEvMaxDegree + 1], adRight[kEvMaxDegree + 1];
    adN[0] = 1.0;
    // Raises the degree in place: after pass j, adN[0..j] holds the functions of degree j, and
    // dSaved carries the share that belongs to the next entry. For knots 0, 0, 0, 1, 1, 1 and u =
    // 0.5 the passes give 1, then 0.5, 0.5, then 0.25, 0.5, 0.25.
    for (int j = 1; j <= p; ++j) {
        adLeft[j] = u - U[i + 1 - j];
        adRight[j] = U[i + j] - u;
        double dSaved = 0.0;
        for (int r = 0; r < j; ++r) {
            const double dDen = adRight[r + 1] + adLeft[j - r];
            // A zero knot difference makes the quotient 0, the usual convention for repeated
            // knots, instead of dividing by zero.
            const double t = dDen != 0.0 ? adN[r] / dDen : 0.0;
            adN[r] = dSaved + adRight[r + 1] * t;
            dSaved = adLeft[j - r] * t;
        }
        adN[j] = dSaved;
    }
    *piSpan = i;
    return 0;
}

EvStatus N_KNTDKM(const EvKnotVector* pzKnot, double** padKnot, int32_t** paiMult, int32_t* pk, EvBlockPool* pzPool)
{
    static const char* const acTag = "N_KNTDKM";
    if (pzKnot == nullptr || pzKnot->adKnot == nullptr || pzKnot->m < 0) {
        EvSetError(EV_ERR_SIZES, acTag);
        return 1;
    }
    const double* U = pzKnot->adKnot;
    // Counts the changes of value, which is the last index of the distinct knots and not their
    // number. The knots 0, 0, 1, 3, 3 give k = 2, values 0, 1, 3 and multiplicities 2, 1, 2.
    int32_t k = 0;
    for (int32_t j = 1; j <= pzKnot->m; ++j)
        if (U[j] != U[j - 1])
            ++k;
    double* D = S_GETR1D(k, pzPool);
    // The second array is requested only if the first was obtained, so testing M alone covers both
    // failures.
    int32_t* M = D != nullptr ? S_GETI1D(k, pzPool) : nullptr;
    if (M == nullptr)
        return 1;
    int32_t e = 0;
    D[0] = U[0];
    M[0] = 1;
    for (int32_t j = 1; j <= pzKnot->m; ++j) {
        if (U[j] != U[j - 1]) {
            ++e;
            D[e] = U[j];
            M[e] = 1;
        } else {
            ++M[e];
        }
    }
    if (e != k) {
        EvSetError(EV_ERR_INCONSISTENT, acTag);
        return 1;
    }
    *padKnot = D;
    *paiMult = M;
    *pk = k;
    return 0;
}

void N_KNTSPR(const EvKnotVector* pzKnot, int16_t p, double* pdMin, double* pdMax)
{
    const double* U = pzKnot->adKnot;
    // Starts from the first span of the domain; the loop passes over zero-length spans between
    // repeated knots. With p = 2 and knots 0, 0, 0, 1, 1, 3, 3, 3 the result is 1 and 2. The
    // arguments are not checked here.
    double dMin = U[p + 1] - U[p], dMax = dMin;
    for (int32_t i = p + 1; i <= pzKnot->m - p - 1; ++i) {
        if (U[i + 1] != U[i]) {
            const double d = U[i + 1] - U[i];
            if (d < dMin)
                dMin = d;
            if (d > dMax)
                dMax = d;
        }
    }
    *pdMin = dMin;
    *pdMax = dMax;
}

EvStatus N_CUREVN(const EvCurve* pzCurve, double u, int16_t iSide, EvPoint3* pzPoint)
{
    static const char* const acTag = "N_CUREVN";
    if (pzCurve == nullptr || pzCurve->pzPolygon == nullptr || N_KNTRNG(pzCurve->pzKnot, u, acTag) != 0) {
        EvSetError(EV_ERR_RANGE, acTag);
        return 1;
    }
    const int16_t p = pzCurve->p;
    // With n = m - p - 1 and a span between p and m - p - 1, the indexes i - p to i used below
    // stay within the polygon.
    if (pzCurve->pzPolygon->n != pzCurve->pzKnot->m - p - 1) {
        EvSetError(EV_ERR_INCONSISTENT, acTag);
        return 1;
    }
    double adN[kEvMaxDegree + 1];
    int32_t i = 0;
    if (N_KNTALB(pzCurve->pzKnot, p, u, iSide, adN, &i) != 0)
        return 1;
    const EvWeightedPoint* P = pzCurve->pzPolygon->pzPoint;
    EvWeightedPoint zSum = kEvZeroWeighted;
    bool bNoZ = false, bNoW = false;
    for (int r = 0; r <= p; ++r)
        st_Add(&zSum, adN[r], P[i - p + r], &bNoZ, &bNoW);
    st_Close(&zSum, bNoZ, bNoW);
    // The weight is tested before the conversion to Cartesian coordinates. Without weights w holds
    // only the sentinel, so there is nothing to test.
    if (!bNoW && EvOverflowCheck(1.0, zSum.w, 4) != 0) {
        EvSetError(EV_ERR_OVERFLOW, acTag);
        return 1;
    }
    *pzPoint = EvToCartesian(zSum);
    return 0;
}

EvStatus N_SUREVN(const EvSurface* pzSurface, double u, double v, int16_t iSideU, int16_t iSideV, EvPoint3* pzPoint)
{
    static const char* const acTag = "N_SUREVN";
    if (pzSurface == nullptr || pzSurface->pzNet == nullptr || pzSurface->pzKnotU == nullptr ||
        pzSurface->pzKnotV == nullptr) {
        EvSetError(EV_ERR_SIZES, acTag);
        return 1;
    }
    const int16_t pu = pzSurface->pu, pv = pzSurface->pv;
    if (pzSurface->pzNet->nu != pzSurface->pzKnotU->m - pu - 1 || pzSurface->pzNet->nv != pzSurface->pzKnotV->m - pv - 1) {
        EvSetError(EV_ERR_INCONSISTENT, acTag);
        return 1;
    }
    double adNu[kEvMaxDegree + 1], adNv[kEvMaxDegree + 1];
    int32_t iu = 0, iv = 0;
    if (N_KNTALB(pzSurface->pzKnotU, pu, u, iSideU, adNu, &iu) != 0 ||
        N_KNTALB(pzSurface->pzKnotV, pv, v, iSideV, adNv, &iv) != 0)
        return 1;
    return EvSurfacePointFromBasis(pzSurface, adNu, iu, adNv, iv, pzPoint);
}

EvStatus EvSurfacePointFromBasis(const EvSurface* pzSurface, const double* adNu, int32_t iu, const double* adNv,
                                 int32_t iv, EvPoint3* pzPoint)
{
    static const char* const acTag = "N_SUREVN";
    // Nothing is checked here: the spans must come from N_KNTALB on this surface's knots, or the
    // row and column indexes can leave the net.
    const int16_t pu = pzSurface->pu, pv = pzSurface->pv;
    EvWeightedPoint zSum = kEvZeroWeighted;
    bool bNoZ = false, bNoW = false;
    // A basis function that is exactly zero adds a signed zero to a sum that
    // never is -0: its term is left out, its point's sentinels still count.
    const auto Sentinels = [](const EvWeightedPoint& z, bool* pbNoZ, bool* pbNoW) {
        if (!EvHasZ(z))
            *pbNoZ = true;
        if (!EvHasWeight(z))
            *pbNoW = true;
    };
    // Each u row is first summed over v into one weighted point, and these row points are then
    // summed over u.
    for (int r = 0; r <= pu; ++r) {
        const EvWeightedPoint* pzRow = pzSurface->pzNet->ppzRow[iu - pu + r];
        EvWeightedPoint zRow = kEvZeroWeighted;
        bool bRowNoZ = false, bRowNoW = false;
        for (int c = 0; c <= pv; ++c) {
            if (adNv[c] == 0.0 || adNu[r] == 0.0)
                Sentinels(pzRow[iv - pv + c], &bRowNoZ, &bRowNoW);
            else
                st_Add(&zRow, adNv[c], pzRow[iv - pv + c], &bRowNoZ, &bRowNoW);
        }
        // Closing the row writes its sentinels into zRow, where the outer sum finds them. That way
        // one marked point in a used row marks the surface point, even in a row skipped for a zero
        // adNu[r].
        st_Close(&zRow, bRowNoZ, bRowNoW);
        if (adNu[r] == 0.0)
            Sentinels(zRow, &bNoZ, &bNoW);
        else
            st_Add(&zSum, adNu[r], zRow, &bNoZ, &bNoW);
    }
    st_Close(&zSum, bNoZ, bNoW);
    if (!bNoW && EvOverflowCheck(1.0, zSum.w, 4) != 0) {
        EvSetError(EV_ERR_OVERFLOW, acTag);
        return 1;
    }
    *pzPoint = EvToCartesian(zSum);
    return 0;
}

int N_CURCLS(const EvCurve* pzCurve)
{
    const EvControlPolygon& z = *pzCurve->pzPolygon;
    return EvCartesianDistance(z.pzPoint[0], z.pzPoint[z.n]) < EvGetSettings().dDistTol ? 1 : 0;
}

int N_CURDGN(const EvCurve* pzCurve)
{
    const EvControlPolygon& z = *pzCurve->pzPolygon;
    EvPoint3 c = {0, 0, 0};
    // Compares the points with their centroid, not with each other, so two points may lie up to
    // twice the tolerance apart: at 0 and 1.8 tolerances both are 0.9 from the centre and count as
    // coinciding.
    const double w = 1.0 / (z.n + 1);
    for (int32_t i = 0; i <= z.n; ++i)
        EvAccumulate(&c, w, EvToCartesian(z.pzPoint[i]));
    const double dTol = EvGetSettings().dDistTol;
    for (int32_t i = 0; i <= z.n; ++i)
        if (EvDistance(c, EvToCartesian(z.pzPoint[i])) > dTol)
            return 0;
    return 1;
}

int N_SURPOL(const EvSurface* pzSurface, int16_t iSide)
{
    // An unknown side is answered with 0, like a boundary that is not collapsed, and sets no
    // error.
    if (iSide < 1 || iSide > 4)
        return 0;
    const EvControlNet& z = *pzSurface->pzNet;
    const bool bRow = iSide == 1 || iSide == 2;
    // This is the last index along the boundary, not a count: sides 1 and 2 run over v, sides 3
    // and 4 over u.
    const int32_t nCount = bRow ? z.nv : z.nu;
    auto at = [&](int32_t k) {
        switch (iSide) {
        case 1:
            return EvToCartesian(z.ppzRow[0][k]);
        case 2:
            return EvToCartesian(z.ppzRow[z.nu][k]);
        case 3:
            return EvToCartesian(z.ppzRow[k][0]);
        default:
            return EvToCartesian(z.ppzRow[k][z.nv]);
        }
    };
    const double dTol = EvGetSettings().dDistTol;
    // A quick look at a middle point first.
    const int32_t iMid = nCount / 2 + 1 <= nCount ? nCount / 2 + 1 : nCount;
    // Spares the full pass for most boundaries with a real length. The index is clamped for short
    // ones: nCount 4 looks at 3, while 1 looks at 1 and 0 at 0.
    if (EvDistance(at(0), at(iMid)) > dTol)
        return 0;
    EvPoint3 c = {0, 0, 0};
    const double w = 1.0 / (nCount + 1);
    for (int32_t k = 0; k <= nCount; ++k)
        EvAccumulate(&c, w, at(k));
    for (int32_t k = 0; k <= nCount; ++k)
        if (EvDistance(c, at(k)) > dTol)
            return 0;
    return 1;
}
