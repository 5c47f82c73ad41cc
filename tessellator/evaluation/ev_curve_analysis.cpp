#include "tessellator/evaluation/ev_curve_analysis.h"

#include "tessellator/evaluation/ev_derivatives.h"
#include "tessellator/evaluation/ev_geometry.h"
#include "tessellator/evaluation/ev_knots.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double kPi = 3.141592653589793;

// The spans of distinct knots of the curve's domain.
std::vector<std::pair<double, double>> st_Spans(const EvCurve* pz)
{
    std::vector<std::pair<double, double>> v;
    const double* U = pz->pzKnot->adKnot;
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
        const int nSample = k + 1 == vSpan.size() ? 2 * p - 1 : 2 * p;
        for (int i = 1; i <= nSample; ++i) {
            const double u = i == 2 * p ? u1 : u0 + i * (u1 - u0) / (2 * p);
            EvPoint3 S{};
            if (N_CUREVN(pz, u, 1, &S) != 0)
                return -1;
            const EvPoint3 d = EvSub(S, P0);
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
        for (int i = k == 0 ? 0 : 1; i <= 2 * p; ++i) {
            const double u = i == 2 * p ? u1 : u0 + i * (u1 - u0) / (2 * p);
            double dK = 0.0;
            EvPoint3 P{}, T{}, C{}, B{};
            if (N_CURCRV(pz, u, 1, &dK, &P, &T, 1, &C, &B) != 0)
                return -1;
            if (dK == 0.0)
                return 0;
            vPoint.push_back(P);
            vRadius.push_back(1.0 / dK);
            zCentre = EvAdd(zCentre, C);
            zAxis = EvAdd(zAxis, B);
        }
    }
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
    for (size_t k = 0; k < vPoint.size(); ++k)
        if (std::fabs(vRadius[k] - dRadius) > x || std::fabs(EvDot(zAxis, EvSub(vPoint[k], zCentre))) > x)
            return 0;
    EvPoint3 zX = EvSub(P0, zCentre);
    if (G_VECNIP(&zX) != 0)
        return -1;
    const EvPoint3 zY = EvCross(zAxis, zX);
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
