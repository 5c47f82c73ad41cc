// The UV box of a loop widened so that, measured on the surface, every part
// of the loop keeps a given 3D distance to the box's sides.
#ifndef AX_CALC_UV_MIN_MAX_OF_EXPANDED_LOOP_H
#define AX_CALC_UV_MIN_MAX_OF_EXPANDED_LOOP_H

#include "hdr/ax_ElementRecord.h"

// adBox: u-min, v-min, u-max, v-max. The loop's UV curves are made precise
// first (the model changes). Samples of every UV curve are offset outward
// by dDist on the surface, points at dDist along the two iso curves through
// each UV curve's first sample are added, then the loop's own box; the
// result is clamped into the surface's range. Degenerate UV curves add
// nothing. 0; 21 precise UV curves; 1 the UV curves; 31 none (the box stays
// unset: +inf minima, -inf maxima); 2 the surface; 11 the loop's area; 3 a
// 2D curve; 14 degenerate test; 4 a direction flag unread or 0; 5 offsets;
// 42 the loop's box; 32 the range. The box holds what was reached.
int ax_CalcUvMinMaxOfExpandedLoop(const double adTol[3], AX_ELEMENT* pzLoop, double dDist, double adBox[4]);

#endif
