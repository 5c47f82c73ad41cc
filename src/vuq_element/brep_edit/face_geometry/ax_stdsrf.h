// Standardising the parameters of a trimmed surface's surface: its knot
// vectors are brought to the unit square, and the uv-curves of every face
// on the trimmed surface are moved along so that each still describes the
// same 3D boundary.
#ifndef AX_STDSRF_H
#define AX_STDSRF_H

#include "hdr/ax_ElementRecord.h"

// adTol: point coincidence, underflow, fitting; a range that differs from
// the unit square by less than the underflow tolerance (and lies inside
// it) is normalised without moving the uv-curves. 0 when done or when
// nothing was to be done (a range of exactly [0, 1] x [0, 1], a trimmed
// surface without surface); 1 null tolerances or a handle of no live
// trimmed surface ("NULL pointer"); 2 the copy; 3 the knots ("zkGetInt",
// "zkGetDbl"); 4 the normalisation ("zkStdKnt"); 5 storing it; 11 a
// uv-curve ("st_MoveUvc"; also a control point of weight 0); 12 the gap
// marks; 99 exception. The uv-curves
// are moved before the surface takes its new geometry, so a failure leaves
// the surface and its uv-curves as they were; the gap marks of faces
// cleared before a failure of that step stay cleared.
int ax_stdsrf(const double adTol[3], AX_ELEMENT* pzTSur);

#endif
