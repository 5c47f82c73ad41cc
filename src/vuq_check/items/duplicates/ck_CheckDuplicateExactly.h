// Checks 179 "Exactly Embedded Surfaces" and 180 "Exactly Embedded Faces":
// trimmed surfaces, and faces on them, that are one element twice within a
// distance tolerance. Identical elements are joined into one group record
// each (ck_DuplicateErrorRecords.h); the face check runs the surface check
// first and looks for faces only on one surface or on a group of identical
// surfaces.
//
// Results: 0 done; 99 the kernel's time limit passed (the groups recorded
// so far stay); any other value the code of the failing step (logged).
#ifndef CK_CHECK_DUPLICATE_EXACTLY_H
#define CK_CHECK_DUPLICATE_EXACTLY_H

#include "hdr/ax_ElementRecord.h"

// Every trimmed surface of the body. 1 the surfaces cannot be listed; 11 the
// search failed.
int ck_CheckSurfacesDuplicateExactlyInBody(AX_ELEMENT* pzBody, double dTol);
// Pairs whose four corner points coincide in some order are compared.
// Nothing for fewer than two. 2 the tolerances; 3, 4 allocation; 11 to 13 a
// surface's geometry, range or corners; 21 the corner classes; 2 a pair.
int ck_CheckSurfacesDuplicateExactlyInSurfaceArray(int nTSur, AX_ELEMENT* const* apzTSur, double dTol);
// Whether A and B are one surface (ax_CheckDuplicateNbf, model tolerance 6
// set to dTol meanwhile); a pair already grouped is not compared again.
// *pbFound 1 when it recorded the pair. 1 null flag ("NULL pointer"); 2 the
// selection test; 10 the records of the pair; 11 the geometry or the
// comparison; 12 the record.
int ck_CheckSurfacesDuplicateExactly(AX_ELEMENT* pzTSurA, AX_ELEMENT* pzTSurB, double dTol, int* pbFound);

// The faces of each group of identical surfaces, then the faces of each
// surface that carries several (check 173), compared pair by pair with
// their surfaces taken as coinciding. 2 the tolerances; 11 the surface
// check; 12, 42 the group records; 21, 22, 51, 52 a group's surfaces or
// faces; 31 a pair; 41 the check of surfaces with many faces.
int ck_CheckFacesDuplicateExactlyInBody(AX_ELEMENT* pzBody, double dTol);

#endif
