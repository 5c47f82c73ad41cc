// The parameter curve of a 3D curve that has no edge around it (no
// direction, no boundary side) on a surface, with the current model's
// geometry settings and tolerances.
#ifndef AX_CALCULATE_UVC_FOR_NBC_H
#define AX_CALCULATE_UVC_FOR_NBC_H

#include "nurbs/zb/zb_types.h"

// adTol the calculation tolerances; *ppz2D a new 2D curve the caller frees
// (nwFreNbs), null unless 0. 0; the failed model-tolerance read's code; the
// geometry routine's code (1 null output, 2 to 5 a degenerate curve, 11
// every attempt failed).
int ax_CalculateUvcForNbc(const double adTol[3], NW_CURVE* pz3D, NF_SURFACE* pzSurface, NW_CURVE** ppz2D);

#endif
