// The lengths in 3D of the spans of a 2D curve mapped onto a surface, as
// check 201 measures them and the healing asks for them.
//
// A length is measured only as far as its comparison with the threshold
// needs: the chord first, then a polygon of as many steps as the 2D
// curve's order, then each step divided again by the number of surface
// spans it crosses times the surface's orders; each level stops as soon as
// its sum exceeds the threshold.
#ifndef AX_CHECK_UVC_SHORT_SEGMENT_H
#define AX_CHECK_UVC_SHORT_SEGMENT_H

#include "nurbs/zb/zb_types.h"

// adTol the calculation tolerances. The spans of pz2D (knot intervals not
// shorter than the parameter tolerance, shorter ones merged into the next)
// whose image on pzSurface is at most dThreshold long: *pnCount, their
// indices (closing knot index minus 1) and lengths. Every output may be
// null; the arrays (ax_calloc, null without spans) are the caller's. 0; 99
// any failure (logged).
int ax_CheckUvcShortSegment(const double adTol[3], double dThreshold, const NW_CURVE* pz2D,
                            const NF_SURFACE* pzSurface, int* pnCount, int** ppiSpan, double** ppdLength);

// *pbShort 1 when the image of [a, b] is strictly shorter than dThreshold.
// 0; 99 any failure (logged).
int ax_CheckUvcShortSegmentFor1Seg(const double adTol[3], double dThreshold, const NW_CURVE* pz2D,
                                   const NF_SURFACE* pzSurface, double a, double b, int* pbShort);

#endif
