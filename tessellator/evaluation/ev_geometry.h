// Vector, line and plane geometry of the evaluation routines: unit
// vectors, angles, and the intersections and distances of points, lines,
// segments and planes. Tolerances come from the thread's EvSettings.
#ifndef EV_GEOMETRY_H
#define EV_GEOMETRY_H

#include "tessellator/evaluation/ev_records.h"

// bBounded 1: the segment from P to P + V; otherwise the line through P
// along V. Normalised parameter: 0 at P, 1 at P + V.
struct EvLine {
    EvPoint3 zP;
    EvPoint3 zV;
    int16_t bBounded;
};
// A point on the plane and a normal of any length.
struct EvPlane {
    EvPoint3 zPoint;
    EvPoint3 zNormal;
};

inline double EvDot(const EvPoint3& a, const EvPoint3& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline EvPoint3 EvCross(const EvPoint3& a, const EvPoint3& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline EvPoint3 EvSub(const EvPoint3& a, const EvPoint3& b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline EvPoint3 EvAdd(const EvPoint3& a, const EvPoint3& b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline EvPoint3 EvScale(double t, const EvPoint3& a)
{
    return {t * a.x, t * a.y, t * a.z};
}
// P + t·V.
inline EvPoint3 EvAddScaled(const EvPoint3& p, double t, const EvPoint3& v)
{
    return {p.x + t * v.x, p.y + t * v.y, p.z + t * v.z};
}
// s·U + t·V.
inline EvPoint3 EvCombine(double s, const EvPoint3& u, double t, const EvPoint3& v)
{
    return {s * u.x + t * v.x, s * u.y + t * v.y, s * u.z + t * v.z};
}
double EvLength(const EvPoint3& a, double* pdLength = nullptr);
double EvDistance(const EvPoint3& a, const EvPoint3& b);
double EvDistanceSquared(const EvPoint3& a, const EvPoint3& b);
// a - b of two weighted points taken in Cartesian form.
EvPoint3 EvSubWeighted(const EvWeightedPoint& a, const EvWeightedPoint& b);
// a·x + b·y + c·z + d.
inline double EvPlaneFunction(const double adCoef[4], const EvPoint3& p)
{
    return adCoef[0] * p.x + adCoef[1] * p.y + adCoef[2] * p.z + adCoef[3];
}

// v to unit length in place; code 17 (v unchanged) when it has none.
EvStatus G_VECNIP(EvPoint3* pzV);
EvStatus G_VECNOR(const EvPoint3* pzV, EvPoint3* pzUnit, double* pdLength);
// Degrees, 0 to 180.
EvStatus G_VECANG(const EvPoint3* pzA, const EvPoint3* pzB, double* pdAngle);
// Clamped to [-1, 1].
EvStatus G_VECCOS(const EvPoint3* pzA, const EvPoint3* pzB, double* pdCos);
// Closest points of two lines: their middle, the normalised parameters and
// *pbFlag 1; flag 0 for parallel lines or a bounded line missed.
EvStatus G_INTLNL(const EvLine* pzL1, const EvLine* pzL2, EvPoint3* pzPoint, double* pdS, double* pdT,
                  int16_t* pbFlag);
// The line's parameter is returned also when the flag is 0.
EvStatus G_INTLNP(const EvLine* pzLine, const EvPlane* pzPlane, EvPoint3* pzPoint, double* pdS, int16_t* pbFlag);
// Distance from Q to the segment AB, or -1 when the foot lies outside it.
EvStatus G_DISQAB(const EvPoint3* pzQ, const EvPoint3* pzA, const EvPoint3* pzB, double* pdDist);
EvStatus G_PRJLIN(const EvLine* pzLine, const EvPoint3* pzQ, EvPoint3* pzFoot, double* pdS, int16_t* pbFlag);
// Distance from Q to the infinite line (the line's own flag is not used).
EvStatus G_DISPLN(const EvLine* pzLine, const EvPoint3* pzQ, double* pdDist);
// 1 when the plane segments (x1, y1)-(x2, y2) and (x3, y3)-(x4, y4) meet,
// the numerators widened by e; parallel ones do not.
int G_INTSEG(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4, double e);

#endif
