// Segments (knot spans) of a 2D curve whose 3D image on a surface is
// shorter than a length.
#ifndef AX_CHECK_UVC_SHORT_SEGMENT_H
#define AX_CHECK_UVC_SHORT_SEGMENT_H

#include "nurbs/zb/zb_types.h"

// *pnShort the number of non-empty spans of pz2D whose image on pzSurface
// is shorter than dLength (the length of a 16-piece polygon through the
// image, which never exceeds the arc length). 0; 1 null input; 2 not a 2D
// curve; 3 an evaluation.
int ax_CheckUvcShortSegment(const double adTol[3], double dLength, const NW_CURVE* pz2D, const NF_SURFACE* pzSurface,
                            int* pnShort);

// *pbShort 1 when the image of [t0, t1] of pz2D on pzSurface is shorter
// than dLength (the same polygon), with the current model's calculation
// tolerances. 0; 1 null input; 2 not a 2D curve; 3 an evaluation; 4 the
// tolerances.
int ax_CheckUvcShortSegmentFor1Seg(double dLength, const NW_CURVE* pz2D, const NF_SURFACE* pzSurface, double t0,
                                   double t1, int* pbShort);

#endif
