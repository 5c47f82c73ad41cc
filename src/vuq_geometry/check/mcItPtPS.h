// A point moved onto the common line of a plane and a surface by dropping
// it alternately onto the plane and onto the surface.
#ifndef MC_IT_PT_PS_H
#define MC_IT_PT_PS_H

#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow, fitting. adUV: the start of the
// surface projection in, the foot of the final point out. dLimit <= 0 means
// min(1, 100 x fitting): a point that runs farther than that from the start
// while still moving counts as diverging. On success (0) adPoint is the
// final point on the plane; adUV and adPoint are written only then. 1 the
// iteration does not settle (diverging, stalled or 100 rounds) or a null
// argument; 10 x code + 2 a surface projection, + 3 the plane origin, + 4
// the plane normal, + 5 the recovery of a projection failed.
int mcItPtPS2(const double adTol[3], double dLimit, const double adStart[3], const NF_PLANE* pzPlane,
              NF_SURFACE* pzSurface, double adUV[2], double adPoint[3]);
int mcItPtPS(const double adTol[3], const double adStart[3], const NF_PLANE* pzPlane, NF_SURFACE* pzSurface,
             double adUV[2], double adPoint[3]);

#endif
