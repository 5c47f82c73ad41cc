// Connection of trimming vertices on the faces around a temporary loop, and
// the seam test its connecting curves need.
#ifndef AX_CONNECT_TRIMMING_VERTICES_H
#define AX_CONNECT_TRIMMING_VERTICES_H

#include "nurbs/zb/zb_types.h"

// Whether the curve passes over a seam of the surface (the low-end boundary
// of a closed direction, poles left out) somewhere other than at its own
// ends, within model tolerance 0. 0; 99 (a null flag "pbIsCrossingSeam").
int ax_IsCurveCrossingSeamOfNbf(const double adTol[3], NF_SURFACE* pzSurface, NW_CURVE* pzCurve,
                                bool* pbIsCrossingSeam);

#endif
