// Feet of a curve's samples on a surface, marched along the curve: each foot
// by Newton's method from the one before, moved on by the foot's own speed.
// The quick way for a curve whose feet run smoothly inside an open patch;
// everything else is left to the general sampling.
#ifndef GR_MARCH_PROJECTED_POINTS_H
#define GR_MARCH_PROJECTED_POINTS_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>
#include <vector>

// The projected points of one pass, in curve order, as the general sampling
// gives them: segment (span) number, curve parameter, foot and its (u, v).
struct GrMarchedPoints {
    std::vector<int32_t> vSegment;
    std::vector<double> vParam, vPoint, vUv;
    int32_t Count() const { return static_cast<int32_t>(vParam.size()); }
};

// Eight samples per span of the curve and its end, each interval halved
// until its chord of feet turns from the feet's directions by at most
// dAngleTol degrees, crosses at most one knot line of the surface in each
// direction and is at most a hundredth of the control polygon's length.
// adStartUv (may be null) starts the first foot; without it the nearest
// point is searched. Every foot is a local minimum of the distance inside
// the parameter range. 0 marched; 1 refused: a closed or poled surface, a
// foot on the range border, a Newton search that does not settle, a
// saddle, a halving that does not end, an empty curve or no memory. Pushes
// nothing of its own.
int gr_MarchProjectedPoints(const double adTol[3], double dDistTol, double dAngleTol, NW_CURVE* pzCurve,
                            NF_SURFACE* pzSurface, const double adStartUv[2], GrMarchedPoints* pzOut);

#endif
