// Check 113: whether the surface of a trimmed surface intersects itself.
// Least form: answers from an earlier error record (option 1) and for the
// one case it can decide exactly, a flat bilinear patch over a strictly
// convex quadrilateral, which is one-to-one; any other surface is refused
// with AX_RC_NOT_AVAILABLE (90) and an error record naming the check.
#ifndef CK_CHECK_SURFACE_SELF_INTERSECT2_H
#define CK_CHECK_SURFACE_SELF_INTERSECT2_H

#include "hdr/ax_ElementRecord.h"

// *pbSelfInt 1 when it intersects itself. 0; 1 null argument; 11 the error
// records; 12 the geometry; 13 tolerances; 90 not decidable yet.
int ck_CheckSurfaceSelfIntersect2(AX_ELEMENT* pzTSur, double dThreshold, int iOption, int* pbSelfInt);

#endif
