// Check 167 "Degenerate Surface Boundary (Surface)": whether a boundary of
// the surface of a trimmed surface has collapsed to a short curve: its
// corners meet within the upper bound while its true length lies strictly
// between the two bounds.
#ifndef CK_CHECK_SURFACE_SMALL_BND_H
#define CK_CHECK_SURFACE_SMALL_BND_H

#include "hdr/ax_ElementRecord.h"

// adThreshold [0] lower, [1] upper bound of the length of a collapsed
// boundary, both exclusive; [1] is also the distance within which its
// corners count as met. Records 167 with the collapse codes of both
// directions and the lengths of the boundaries that count (the collapse
// test's values for the others). pbFound (may be null) 1 when recorded. 0;
// 1 must-be-checked or null thresholds; 2 tolerances; 11 the geometry; 21,
// 22 the collapse test in U, V; 22 a boundary's length; 31 the record. A
// surface whose parameter ranges cannot be read is passed (the failure
// logged, 0).
int ck_CheckSurfaceSmallBnd(AX_ELEMENT* pzTSur, const double adThreshold[2], int* pbFound);

// The category of check 167 over the body's trimmed surfaces; a failing
// surface is logged and passed over.
int ck_CheckSurfaceSmallBndInBody(AX_ELEMENT* pzBody, const double* adThreshold);

#endif
