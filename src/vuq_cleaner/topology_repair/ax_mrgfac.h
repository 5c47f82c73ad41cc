// Two faces of one analytic kind (cylinder, cone, sphere, torus) merged into
// one new face beside them, their loops carried over onto the new face.
// Least form: only faces whose surfaces are already one and the same
// revolution (equal NURBS data) are merged; the join of two different
// sweeps about a common axis refuses with AX_RC_NOT_AVAILABLE and a record
// naming the function.
#ifndef AX_MRGFAC_H
#define AX_MRGFAC_H

#include "hdr/ax_ElementRecord.h"

// *ppzNewFace the new face (trim status 1, create status 3, on a new
// trimmed surface, in the shells of face 1 with its directions), or null.
// 0; 1 null argument; 11 tolerances; 12 a face's surface; 13 its type;
// 21 the new trimmed surface; 22 the new face; 23 its face uses; 24 its
// loops; 90 not available; 98 kind not supported; 99 kinds differ.
int ax_mrgfac(AX_ELEMENT* pzFace1, AX_ELEMENT* pzFace2, AX_ELEMENT** ppzNewFace);

#endif
