// Point arithmetic of the evaluation routines: weighted control points
// combined with their planar and no-weight sentinels carried through, and
// the point-segment, flatness and point-plane tests.
#ifndef EV_POINTS_H
#define EV_POINTS_H

#include "tessellator/evaluation/ev_geometry.h"

inline bool EvHasZ(const EvWeightedPoint& z)
{
    return z.z != kEvNoZ;
}
inline bool EvHasWeight(const EvWeightedPoint& z)
{
    return z.w != kEvNoWeight;
}

// a·P + b·Q; a member missing in both stays missing, W missing in either.
EvWeightedPoint EvAffine(double a, const EvWeightedPoint& p, double b, const EvWeightedPoint& q);
// P - Q with the same rules.
EvWeightedPoint EvWeightedSub(const EvWeightedPoint& p, const EvWeightedPoint& q);
// Q += s·P; P's missing members make Q's missing.
void EvAccumulate(EvWeightedPoint* pzQ, double s, const EvWeightedPoint& p);
inline EvWeightedPoint EvFromPoint3(const EvPoint3& p)
{
    return {p.x, p.y, p.z, kEvNoWeight};
}
// The start of sums: all four members 0.
constexpr EvWeightedPoint kEvZeroWeighted = {0.0, 0.0, 0.0, 0.0};
double EvCartesianDistance(const EvWeightedPoint& p, const EvWeightedPoint& q);
// Z and W differences count only where both points have them.
double EvDistance4D(const EvWeightedPoint& p, const EvWeightedPoint& q);

inline void EvAccumulate(EvPoint3* pzQ, double s, const EvPoint3& p)
{
    pzQ->x += s * p.x;
    pzQ->y += s * p.y;
    pzQ->z += s * p.z;
}
// a·P + b·Q + c·R + d·S.
inline EvPoint3 EvBlend4(double a, const EvPoint3& p, double b, const EvPoint3& q, double c, const EvPoint3& r,
                         double d, const EvPoint3& s)
{
    return {a * p.x + b * q.x + c * r.x + d * s.x, a * p.y + b * q.y + c * r.y + d * s.y,
            a * p.z + b * q.z + c * r.z + d * s.z};
}

// Distance from Q to the segment AB, to the nearer end when the foot lies
// outside it.
EvStatus G_DISPAB(const EvPoint3* pzQ, const EvPoint3* pzA, const EvPoint3* pzB, double* pdDist);
// 1 when every inner control point lies within dTol of the segment from the
// first to the last one (its foot inside it); 0 otherwise or on a failure.
int EvIsPolygonFlat(const EvCurve* pzCurve, double dTol);
// Foot of the perpendicular from Q on the plane.
EvStatus G_PRJPLN(const EvPlane* pzPlane, const EvPoint3* pzQ, EvPoint3* pzFoot);

#endif
