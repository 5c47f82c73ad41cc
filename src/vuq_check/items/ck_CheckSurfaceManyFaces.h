// Check 173 "Surface linked many faces": a trimmed surface that carries
// more than one face.
#ifndef CK_CHECK_SURFACE_MANY_FACES_H
#define CK_CHECK_SURFACE_MANY_FACES_H

#include "hdr/ax_ElementRecord.h"

#include <cstdio>

// The record (ck_SetErrorSurfaceManyFaces) for a surface to be checked
// with more than one face; *pbFound (may be null) 1 then, else 0. 0; 1 the
// selection test; 11 the faces; 21 the record.
int ck_CheckSurfaceManyFaces(AX_ELEMENT* pzTSur, int* pbFound);

// Every trimmed surface of the body (progress 0 to 100; a failing surface
// is logged and the walk goes on). The walk's code.
int ck_CheckSurfaceManyFacesInBody(AX_ELEMENT* pzBody);
// ck_CheckSurfaceManyFacesInBody on every body of the current model.
int ck_CheckSurfaceManyFacesInModel();

// "   Surface ID[id], NumFaces = n" and "       Face ID = id" per face of
// the surface now. 0; 1 null stream ("NULL file pointer"); 11 the record;
// 12 the id; 21 the faces; 22 a face id.
int ck_WriteLogSurfaceManyFaces(AX_ELEMENT* pzAttr, FILE* pzLog);

#endif
