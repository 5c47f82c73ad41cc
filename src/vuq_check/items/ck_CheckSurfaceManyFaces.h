// Check 173 "Surface linked many faces": a trimmed surface that carries
// more than one face.
#ifndef CK_CHECK_SURFACE_MANY_FACES_H
#define CK_CHECK_SURFACE_MANY_FACES_H

#include "hdr/ax_ElementRecord.h"

// The record (ck_SetErrorSurfaceManyFaces) for a surface to be checked
// with more than one face; *pbFound (may be null) 1 then, else 0. 0; 1 the
// selection test; 11 the faces; 21 the record.
int ck_CheckSurfaceManyFaces(AX_ELEMENT* pzTSur, int* pbFound);

// Every trimmed surface of the body (progress 0 to 100; a failing surface
// is logged and the walk goes on). The walk's code.
int ck_CheckSurfaceManyFacesInBody(AX_ELEMENT* pzBody);

#endif
