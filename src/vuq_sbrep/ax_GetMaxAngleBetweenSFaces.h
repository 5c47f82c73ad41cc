// The signed dihedral angle across an SEdge: positive where the SFaces on
// its sides meet convexly, negative where they meet concavely (radians).
#ifndef AX_GET_MAX_ANGLE_BETWEEN_SFACES_H
#define AX_GET_MAX_ANGLE_BETWEEN_SFACES_H

#include "hdr/ax_ElementRecord.h"

// The largest signed angle over the manifold edges of a sharp SEdge; a
// fillet SEdge needs the fillet-face readers and refuses (99, recorded)
// until they exist. adTol: the calculation tolerances (ax_GetTol), handed
// on. 0, *pdMaxAngle written; -1 no angle (another SEdge or SGeometry type,
// no edge between exactly two faces); 99 a failed step (logged).
int ax_GetMaxAngleBetweenSFaces(const double adTol[3], AX_ELEMENT* pzSEdge, double* pdMaxAngle);

#endif
