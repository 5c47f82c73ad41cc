// At a very sharp corner of a loop the UV curves of both sides, computed
// with the usual tolerance, easily overlap near the common vertex. They are
// dropped and the face's UV curves computed again with a looser tolerance.
#ifndef AX_IMPROVE_2D_CURVE_OF_ACUTELY_CONNECTED_EDGES_IN_FACE_H
#define AX_IMPROVE_2D_CURVE_OF_ACUTELY_CONNECTED_EDGES_IN_FACE_H

#include "hdr/ax_ElementRecord.h"

// A face of create status 3, or one whose UV curves are not all precise
// once set from the edges, is left alone. 0; 1 null face or its create
// status; 11 setting the UV curves; 12, 22 the precision test; 21 the walk
// over the loops; 23 the tolerances; 99 an exception. A failing corner is
// logged; so are failures of the recomputation.
int ax_Improve2DCurveOfAcutelyConnectedEdgesInFace(AX_ELEMENT* pzFace);

#endif
