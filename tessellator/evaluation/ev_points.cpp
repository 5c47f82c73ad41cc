/*
 * Combines and measures points whose z or weight may be missing, and tests them against segments
 * and planes. A missing member is marked by a sentinel value, so the weighted functions ask EvHasZ
 * and EvHasWeight before they calculate; scaled or added to, a sentinel would pass for a
 * coordinate. EvIsPolygonFlat converts to Cartesian points before it measures, while the segment
 * and plane functions take such points directly.
 */
#include "tessellator/evaluation/ev_points.h"

#include <cmath>

EvWeightedPoint EvAffine(double a, const EvWeightedPoint& p, double b, const EvWeightedPoint& q)
{
    EvWeightedPoint r;
    r.x = a * p.x + b * q.x;
    r.y = a * p.y + b * q.y;
    const bool bPz = EvHasZ(p), bQz = EvHasZ(q);
    // A z missing on one side counts as 0, so the other term stands alone; a weight missing on one
    // side drops the weight altogether.
    r.z = bPz && bQz ? a * p.z + b * q.z : bPz ? a * p.z : bQz ? b * q.z : kEvNoZ;
    r.w = EvHasWeight(p) && EvHasWeight(q) ? a * p.w + b * q.w : kEvNoWeight;
    return r;
}

EvWeightedPoint EvWeightedSub(const EvWeightedPoint& p, const EvWeightedPoint& q)
{
    EvWeightedPoint r;
    r.x = p.x - q.x;
    r.y = p.y - q.y;
    const bool bPz = EvHasZ(p), bQz = EvHasZ(q);
    r.z = bPz && bQz ? p.z - q.z : bPz ? p.z : bQz ? -q.z : kEvNoZ;
    r.w = EvHasWeight(p) && EvHasWeight(q) ? p.w - q.w : kEvNoWeight;
    return r;
}

void EvAccumulate(EvWeightedPoint* pzQ, double s, const EvWeightedPoint& p)
{
    pzQ->x += s * p.x;
    pzQ->y += s * p.y;
    pzQ->z = EvHasZ(p) ? pzQ->z + s * p.z : kEvNoZ;
    pzQ->w = EvHasWeight(p) ? pzQ->w + s * p.w : kEvNoWeight;
}

double EvCartesianDistance(const EvWeightedPoint& p, const EvWeightedPoint& q)
{
    return EvDistance(EvToCartesian(p), EvToCartesian(q));
}

double EvDistance4D(const EvWeightedPoint& p, const EvWeightedPoint& q)
{
    double d = (p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y);
    if (EvHasZ(p) && EvHasZ(q))
        d += (p.z - q.z) * (p.z - q.z);
    if (EvHasWeight(p) && EvHasWeight(q))
        d += (p.w - q.w) * (p.w - q.w);
    return std::sqrt(d);
}

EvStatus G_DISPAB(const EvPoint3* pzQ, const EvPoint3* pzA, const EvPoint3* pzB, double* pdDist)
{
    const EvPoint3 u = EvSub(*pzB, *pzA);
    const double dU = EvLength(u);
    // AB is too short to give a direction, so its midpoint stands for it.
    if (dU < EvGetSettings().dDistTol) {
        *pdDist = EvDistance(*pzQ, EvScale(0.5, EvAdd(*pzA, *pzB)));
        return 0;
    }
    const EvPoint3 qa = EvSub(*pzQ, *pzA);
    // Both are nonnegative when the foot lies between A and B. For A = (0,0,0), B = (4,0,0), Q =
    // (6,0,0), l = 24 and r = -8, so the distance goes to B: 2.
    const double l = EvDot(qa, u), r = EvDot(EvSub(*pzB, *pzQ), u);
    if (l >= 0.0 && r >= 0.0) {
        const double dNum = EvLength(EvCross(qa, u));
        if (EvOverflowCheck(dNum, dU, 4) != 0) {
            EvSetError(EV_ERR_OVERFLOW, "G_DISPAB");
            return 1;
        }
        *pdDist = dNum / dU;
    } else {
        *pdDist = l < 0.0 ? EvLength(qa) : EvDistance(*pzQ, *pzB);
    }
    return 0;
}

int EvIsPolygonFlat(const EvCurve* pzCurve, double dTol)
{
    if (pzCurve == nullptr || pzCurve->pzPolygon == nullptr || pzCurve->pzPolygon->pzPoint == nullptr)
        return 0;
    const int32_t n = pzCurve->pzPolygon->n;
    const EvWeightedPoint* pz = pzCurve->pzPolygon->pzPoint;
    if (n < 1)
        return 0;
    const EvPoint3 p0 = EvToCartesian(pz[0]), pn = EvToCartesian(pz[n]);
    for (int32_t i = 1; i < n; ++i) {
        const EvPoint3 pi = EvToCartesian(pz[i]);
        double d = 0.0;
        // A failure, a negative d and a d above dTol all count as not flat. Two points alone skip
        // the loop and are flat.
        if (G_DISQAB(&pi, &p0, &pn, &d) != 0 || d < 0.0 || d > dTol)
            return 0;
    }
    return 1;
}

EvStatus G_PRJPLN(const EvPlane* pzPlane, const EvPoint3* pzQ, EvPoint3* pzFoot)
{
    // The foot is where the line through Q along the normal meets the plane; s and bFlag are not
    // passed on.
    const EvLine zLine = {*pzQ, pzPlane->zNormal, 0};
    double s = 0.0;
    int16_t bFlag = 0;
    return G_INTLNP(&zLine, pzPlane, pzFoot, &s, &bFlag);
}
