// Exchanging the parameter directions of a trimmed surface's surface while
// reversing the new u direction: a quarter turn of the parameter plane,
// S'(u', v') = S(v', vFirst + vLast - u'), which keeps the normal. Every UV
// curve of the trimmed surface's faces is rewritten so that the trimming
// stays where it was: (u, v) on S is (vFirst + vLast - v, u) on S', and
// the boundary flags follow the sides.
#ifndef AX_TRANSPOSE_SURFACE_H
#define AX_TRANSPOSE_SURFACE_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// The new geometry of the surface and of every UV curve is prepared first
// and taken only when all of it could be made: otherwise the surface and
// its faces are left as they were. 0; 1 a rotation parameter other than
// -1, 0, 1 ("Illegal value in rotation direction"); 12 a UV curve's
// boundary flag outside the known values ("Illegal value in
// boundary_status"); 22 a UV curve whose control-point weight is below
// model tolerance 1; else the failing step's code.
int ax_TransposeSurface(AX_ELEMENT* pzTSur);

// S' of S with S's analytic-form code; its flags are left to the caller.
// *ppzNew is always written, null when nothing was built (the caller
// frees it with nfFreNbf). 0; 1 null argument; else the failing NURBS or
// allocation call's code.
int ax_RotateUVSys(const NF_SURFACE* pzSurface, NF_SURFACE** ppzNew);

#endif
