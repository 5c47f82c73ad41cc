// Check 150 "Embedded Surfaces": a trimmed surface whose whole surface lies
// on the surface of another trimmed surface of the body within a distance
// tolerance, identical surfaces included. The exact search of check 179
// runs first; its groups are recorded as pairs and only their first
// members take part in the pair search. A record
// (ck_SetErrorSurfacesDuplicate) relates the surface that lies on the
// other, then the other, for every pair across the exact groups of the two.
#ifndef CK_CHECK_SURFACES_DUPLICATE_H
#define CK_CHECK_SURFACES_DUPLICATE_H

#include "hdr/ax_ElementRecord.h"

#include <cstdio>

// Every ordered pair whose first surface's corners lie in the second's
// control-point box widened by dTol; infinite planes take no part. 0; 99
// the time limit passed; 1 the surfaces; 2 the tolerances; 11 the exact
// search; 12 its groups; 21 to 24 a surface's type, geometry, box or
// corners; 31 a pair.
int ck_CheckSurfacesDuplicateInBody(AX_ELEMENT* pzBody, double dTol);

// Whether surface A lies on surface B (this direction), with model
// tolerance 6 set to dTol meanwhile; a pair recorded before is not tested
// again. *pbFound 1 when it recorded. 0; 1 null flag; 2 the tolerances; 11,
// 12 the selection test; 13 the records of the pair; 21, 22 the surfaces;
// 23 the comparison of their definitions; 24, 51 the record; 99 an
// exception.
int ck_CheckSurfacesDuplicate(AX_ELEMENT* pzTSurA, AX_ELEMENT* pzTSurB, double dTol, int* pbFound);

// "    Surface ID : [%ld] - [%ld]" for a record of two surfaces; nothing for
// another count. 0; 1 null stream; 2 the record; 12 an id.
int ck_WriteLogSurfacesDuplicate(AX_ELEMENT* pzAttr, FILE* pzLog);

#endif
