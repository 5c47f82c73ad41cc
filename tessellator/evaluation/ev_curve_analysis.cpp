/*
 * Classifies a curve as line, arc or neither, turns it into a polyline within a tolerance, and
 * cuts its parameter range where the tangent turns too sharply. The classification samples points
 * on each span of distinct knots, trying the line before the arc, and treats a failed evaluation
 * as "neither". The polyline comes from Bezier pieces that are halved on a stack until their
 * control points lie close to the chord. The arrays handed back come from the caller's pool, and
 * their pointers are set only once every allocation has succeeded.
 */
#include "tessellator/evaluation/ev_curve_analysis.h"

#include "tessellator/evaluation/ev_bezier.h"
#include "tessellator/evaluation/ev_length.h"
#include "tessellator/evaluation/ev_points.h"
#include "tessellator/evaluation/ev_storage.h"

#include "tessellator/evaluation/ev_derivatives.h"
#include "tessellator/evaluation/ev_geometry.h"
#include "tessellator/evaluation/ev_knots.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

namespace {


// The spans of distinct knots of the curve's domain.
std::vector<std::pair<double, double>> st_Spans(const EvCurve* pz)
{
    std::vector<std::pair<double, double>> v;
    const double* U = pz->pzKnot->adKnot;
    // The domain runs from U[p] to U[m - p], and repeated knots give no span. For a cubic with
    // knots 0 0 0 0 0.5 1 1 1 1 the result is (0, 0.5) and (0.5, 1).
    for (int32_t i = pz->p; i < pz->pzKnot->m - pz->p; ++i)
        if (U[i] != U[i + 1])
            v.push_back({U[i], U[i + 1]});
    return v;
}

// 1 a line, 0 not, -1 an evaluation failed.
int st_IsLine(const EvCurve* pz, double x, const EvPoint3& P0, const EvPoint3& V, double L)
{
    if (pz->pzPolygon->n == 1)
        return 1;
    const auto vSpan = st_Spans(pz);
    const int p = pz->p;
    for (size_t k = 0; k < vSpan.size(); ++k) {
        const double u0 = vSpan[k].first, u1 = vSpan[k].second;
        // Each span is sampled at 2p steps without its start, which is the end of the span before.
        // The last span also drops its end, the end of the chord, where rounding could push lambda
        // above 1. A cubic takes 6 samples per span and 5 on the last.
        const int nSample = k + 1 == vSpan.size() ? 2 * p - 1 : 2 * p;
        for (int i = 1; i <= nSample; ++i) {
            const double u = i == 2 * p ? u1 : u0 + i * (u1 - u0) / (2 * p);
            EvPoint3 S{};
            if (N_CUREVN(pz, u, 1, &S) != 0)
                return -1;
            const EvPoint3 d = EvSub(S, P0);
            // The fraction of the chord at which the sample projects. A curve that runs past an
            // end and comes back is no line: on a chord of length 10, a projection at 10.2 gives
            // 1.02 and is rejected. L is not zero here because N_CURTYP keeps tiny chords away.
            const double lambda = EvDot(d, V) / (L * L);
            if (lambda < 0.0 || lambda > 1.0 || EvDistance(S, EvAddScaled(P0, lambda, V)) > x || EvLength(d) > L)
                return 0;
        }
    }
    return 1;
}

// 1 an arc, 0 not, -1 an evaluation failed.
int st_IsArc(const EvCurve* pz, double x, const EvPoint3& P0, const EvPoint3& Pn, EvCurveType* pzType)
{
    const auto vSpan = st_Spans(pz);
    const int p = pz->p;
    std::vector<EvPoint3> vPoint;
    std::vector<double> vRadius;
    EvPoint3 zCentre = {0, 0, 0}, zAxis = {0, 0, 0};
    for (size_t k = 0; k < vSpan.size(); ++k) {
        const double u0 = vSpan[k].first, u1 = vSpan[k].second;
        // Only the first span takes its start point, so that a shared knot is not counted twice in
        // the means.
        for (int i = k == 0 ? 0 : 1; i <= 2 * p; ++i) {
            const double u = i == 2 * p ? u1 : u0 + i * (u1 - u0) / (2 * p);
            double dK = 0.0;
            EvPoint3 P{}, T{}, C{}, B{};
            if (N_CURCRV(pz, u, 1, &dK, &P, &T, 1, &C, &B) != 0)
                return -1;
            // Zero curvature means no finite radius, and 1 / dK below must not see it.
            if (dK == 0.0)
                return 0;
            vPoint.push_back(P);
            vRadius.push_back(1.0 / dK);
            zCentre = EvAdd(zCentre, C);
            zAxis = EvAdd(zAxis, B);
        }
    }
    // If the radii spread over more than 2x, one of them must differ from their mean by more than
    // x, so the curve can be refused before the means are worked out.
    const auto mm = std::minmax_element(vRadius.begin(), vRadius.end());
    if (*mm.second - *mm.first > 2 * x)
        return 0;
    const double w = 1.0 / static_cast<double>(vPoint.size());
    zCentre = EvScale(w, zCentre);
    if (G_VECNIP(&zAxis) != 0)
        return -1;
    double dRadius = 0.0;
    for (double r : vRadius)
        dRadius += w * r;
    // Every sample must have a radius within x of the mean and lie within x of the plane through
    // the mean centre.
    for (size_t k = 0; k < vPoint.size(); ++k)
        if (std::fabs(vRadius[k] - dRadius) > x || std::fabs(EvDot(zAxis, EvSub(vPoint[k], zCentre))) > x)
            return 0;
    EvPoint3 zX = EvSub(P0, zCentre);
    if (G_VECNIP(&zX) != 0)
        return -1;
    const EvPoint3 zY = EvCross(zAxis, zX);
    // Ends closer than x mean a full circle. Otherwise G_VECANG gives the smaller angle, and an
    // end on the negative zY side takes the long way round: after three quarters it measures 90,
    // which becomes 270.
    double dAngle = 360.0;
    if (EvDistance(Pn, P0) >= x) {
        const EvPoint3 zEnd = EvSub(Pn, zCentre);
        if (G_VECANG(&zX, &zEnd, &dAngle) != 0)
            return -1;
        if (EvDot(zY, zEnd) < 0.0)
            dAngle = 360.0 - dAngle;
    }
    pzType->zCentre = zCentre;
    pzType->zAxis = zAxis;
    pzType->zX = zX;
    pzType->zY = zY;
    pzType->dRadius = dRadius;
    pzType->dAngle = dAngle;
    return 1;
}

} // namespace

EvStatus N_CURTYP(const EvCurve* pzCurve, double x, EvCurveType* pzType)
{
    pzType->iKind = EV_KIND_OTHER;
    const EvControlPolygon& z = *pzCurve->pzPolygon;
    const EvPoint3 P0 = EvToCartesian(z.pzPoint[0]), Pn = EvToCartesian(z.pzPoint[z.n]);
    const EvPoint3 V = EvSub(Pn, P0);
    const double L = EvLength(V);
    const EvSettings& zSet = EvGetSettings();
    // A failed evaluation is an answer here: neither line nor arc.
    const int iLine = L <= zSet.dDistTol && L <= zSet.dParamTol ? 0 : st_IsLine(pzCurve, x, P0, V, L);
    if (iLine == 1) {
        pzType->iKind = EV_KIND_LINE;
        pzType->zP0 = P0;
        pzType->zV = V;
        return 0;
    }
    const int iArc = iLine < 0 ? -1 : st_IsArc(pzCurve, x, P0, Pn, pzType);
    if (iArc == 1)
        pzType->iKind = EV_KIND_ARC;
    else if (iArc < 0)
        EvClearError();
    return 0;
}

namespace {

// Pieces halved this often are taken as flat: the parameter steps are
// near rounding there.
constexpr int kMaxPieceDepth = 16;

// A Bezier piece waiting on the stack, with its parameter range and the number of halvings so far.
// The array is sized for the highest degree, so N_CURPLY must check p before it copies points in.
struct PolyPiece {
    EvWeightedPoint a[kEvMaxDegree + 1];
    double t0, t1;
    int iDepth;
};

bool st_Flat(const PolyPiece& z, int p, double x)
{
    EvPoint3 P[kEvMaxDegree + 1];
    for (int i = 0; i <= p; ++i)
        P[i] = EvToCartesian(z.a[i]);
    const EvPoint3 c = EvSub(P[p], P[0]);
    const double dc = EvDot(c, c);
    // Start and end coincide, so there is no chord and the division by dc below would fail; the
    // middle control point's distance from the start is used instead.
    if (dc == 0.0)
        return EvDistanceSquared(P[(p + 1) / 2], P[0]) <= x * x;
    for (int i = 1; i < p; ++i) {
        const EvPoint3 d = EvSub(P[i], P[0]);
        const EvPoint3 e = EvCross(d, c);
        // Squared distance of an inner control point from the chord's line, without a square root.
        // For c = (4, 0, 0) and d = (1, 0.5, 0) it is 2 * 2 / 16 = 0.25, a distance of 0.5.
        if (EvDot(e, e) / dc > x * x)
            return false;
    }
    return true;
}

} // namespace

EvStatus N_CURPLY(const EvCurve* pzCurve, double x, int16_t iMode, int16_t iOutput, EvBlockPool* pzPool,
                  EvPoint3** ppzPoint, double** ppdParam, int32_t* pnLast)
{
    const int p = pzCurve->p;
    const int32_t n = pzCurve->pzPolygon->n;
    const bool bPoints = iOutput != EV_PLY_PARAMETERS, bParams = iOutput != EV_PLY_POINTS;
    // A degree 1 curve is its own polyline, so x plays no part. Point i belongs to knot i + 1:
    // with knots 0 0 1 1 the two points get 0 and 1.
    if (p == 1) {
        EvPoint3* pzP = bPoints ? S_GETP1D(n, pzPool) : nullptr;
        double* pdT = bParams ? S_GETR1D(n, pzPool) : nullptr;
        if ((bPoints && pzP == nullptr) || (bParams && pdT == nullptr))
            return 1;
        for (int32_t i = 0; i <= n; ++i) {
            if (pzP != nullptr)
                pzP[i] = EvToCartesian(pzCurve->pzPolygon->pzPoint[i]);
            if (pdT != nullptr)
                pdT[i] = pzCurve->pzKnot->adKnot[i + 1];
        }
        if (bPoints)
            *ppzPoint = pzP;
        if (bParams)
            *ppdParam = pdT;
        *pnLast = n;
        return 0;
    }
    if (p < 1 || p > kEvMaxDegree) {
        EvSetError(EV_ERR_SIZES, "N_CURPLY");
        return 1;
    }
    // The pieces live in a pool of their own that ends with the call; only the results go to the
    // caller's pool.
    EvScopedPool zScratch;
    EvCurve** ppzPiece = nullptr;
    int32_t k = -1;
    if (N_TOOCDC(pzCurve, &ppzPiece, &k, zScratch.Get()) != 0)
        return 1;
    if (iMode == 2) {
        double dSum = 0.0;
        for (int32_t i = 0; i <= k; ++i) {
            double d = 0.0;
            if (B_CLNGTH(ppzPiece[i]->pzPolygon->pzPoint, static_cast<int16_t>(p), 0.01, &d) != 0)
                return 1;
            dSum += d;
        }
        // In mode 2 x is a fraction of the curve's length: 0.001 on a length of 50 becomes 0.05.
        x *= dSum;
    }
    std::vector<PolyPiece> vStack;
    std::vector<EvPoint3> vPoint;
    std::vector<double> vParam;
    try {
        vStack.reserve(static_cast<size_t>(k <= 5 ? 100 : k <= 14 ? 10 * k : 5 * k) + 1);
        vPoint.reserve(251);
        vParam.reserve(251);
        // The first piece on top.
        for (int32_t i = k; i >= 0; --i) {
            PolyPiece z;
            std::copy(ppzPiece[i]->pzPolygon->pzPoint, ppzPiece[i]->pzPolygon->pzPoint + p + 1, z.a);
            z.t0 = ppzPiece[i]->pzKnot->adKnot[0];
            z.t1 = ppzPiece[i]->pzKnot->adKnot[2 * p + 1];
            z.iDepth = 0;
            vStack.push_back(z);
        }
        vPoint.push_back(EvToCartesian(vStack.back().a[0]));
        vParam.push_back(vStack.back().t0);
        const double dNear = 0.01 * x;
        while (!vStack.empty()) {
            if (!st_Flat(vStack.back(), p, x) && vStack.back().iDepth < kMaxPieceDepth) {
                PolyPiece zLeft;
                EvWeightedPoint aRight[kEvMaxDegree + 1];
                PolyPiece& zWhole = vStack.back();
                if (B_CSPLIT(zWhole.a, static_cast<int16_t>(p), 0.5, zLeft.a, aRight) != 0)
                    return 1;
                const double tm = 0.5 * (zWhole.t0 + zWhole.t1);
                zLeft.t0 = zWhole.t0;
                zLeft.t1 = tm;
                zLeft.iDepth = zWhole.iDepth + 1;
                // The right half replaces the whole in place and the left half goes on top, to be
                // handled next. zWhole refers into vStack, so it must not be used after the
                // push_back, which may move the storage.
                std::copy(aRight, aRight + p + 1, zWhole.a);
                zWhole.t0 = tm;
                zWhole.iDepth = zLeft.iDepth;
                vStack.push_back(zLeft);
                continue;
            }
            // Only the end of a flat piece is added, since its start is already the last point or
            // lies within dNear of it.
            const EvPoint3 e = EvToCartesian(vStack.back().a[p]);
            const double t = vStack.back().t1;
            vStack.pop_back();
            if (EvDistance(e, vPoint.back()) <= dNear) {
                // The very last end point stays, in place of a near one.
                if (vStack.empty() && vPoint.size() > 1) {
                    vPoint.back() = e;
                    vParam.back() = t;
                }
                continue;
            }
            vPoint.push_back(e);
            vParam.push_back(t);
        }
    } catch (const std::bad_alloc&) {
        EvSetError(EV_ERR_MEMORY, "N_CURPLY");
        return 1;
    }
    const int32_t nOut = static_cast<int32_t>(vPoint.size()) - 1;
    EvPoint3* pzOut = vPoint.data();
    double* pdOut = vParam.data();
    EvPoint3* pzP = bPoints ? S_GETP1D(nOut, pzPool) : nullptr;
    double* pdT = bParams ? S_GETR1D(nOut, pzPool) : nullptr;
    if ((bPoints && pzP == nullptr) || (bParams && pdT == nullptr))
        return 1;
    if (pzP != nullptr) {
        std::copy(pzOut, pzOut + nOut + 1, pzP);
        *ppzPoint = pzP;
    }
    if (pdT != nullptr) {
        std::copy(pdOut, pdOut + nOut + 1, pdT);
        *ppdParam = pdT;
    }
    *pnLast = nOut;
    return 0;
}

EvStatus N_CURG1B(const EvCurve* pzCurve, double dAngle, EvBlockPool* pzPool, int32_t* pnBreak,
                  double*** pppdInterval)
{
    const int p = pzCurve->p;
    const int32_t m = pzCurve->pzKnot->m;
    const double* U = pzCurve->pzKnot->adKnot;
    std::vector<double> vBreak;
    // Only knots strictly inside the domain are tested, and each distinct value once, since joins
    // between pieces can lie nowhere else.
    for (int32_t k = p + 1; k < m - p; ++k) {
        if (U[k] == U[k - 1])
            continue;
        EvPoint3 R[2], L[2];
        // The derivatives from the right and from the left of the knot; the angle between them is
        // the turn of the tangent there.
        if (N_CURDER(pzCurve, U[k], 1, 1, R) != 0 || N_CURDER(pzCurve, U[k], 2, 1, L) != 0)
            return 1;
        double d = 0.0;
        if (G_VECANG(&R[1], &L[1], &d) != 0) {
            // A vanishing tangent is a break too.
            EvClearError();
            vBreak.push_back(U[k]);
        } else if (d > dAngle) {
            vBreak.push_back(U[k]);
        }
    }
    const int32_t b = static_cast<int32_t>(vBreak.size());
    // Last indices again: b breaks make b + 1 rows of two. Breaks at 1 and 2 on [0, 3] give 0 to
    // 1, 1 to 2 and 2 to 3; without a break the single row is the whole knot range.
    double** ppd = S_GETR2D(b, 1, pzPool);
    if (ppd == nullptr)
        return 1;
    for (int32_t i = 0; i <= b; ++i) {
        ppd[i][0] = i == 0 ? U[0] : vBreak[static_cast<size_t>(i - 1)];
        ppd[i][1] = i == b ? U[m] : vBreak[static_cast<size_t>(i)];
    }
    *pnBreak = b;
    *pppdInterval = ppd;
    return 0;
}
