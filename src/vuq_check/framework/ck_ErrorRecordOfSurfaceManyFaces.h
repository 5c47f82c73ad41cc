// The error record of a trimmed surface that carries more than one face
// (check 173): an attribute of type 173 in the surface's body, related to
// the surface alone, without values. A surface carries at most one.
#ifndef CK_ERROR_RECORD_OF_SURFACE_MANY_FACES_H
#define CK_ERROR_RECORD_OF_SURFACE_MANY_FACES_H

#include "hdr/ax_ElementRecord.h"

// A surface that has its record already gets no second one (0, ppzAttr
// left alone). ppzAttr may be null. 0; 1 the surface's body, or the search
// for its record; 2 creation; 3 attaching it (the half-made record is
// deleted again).
int ck_SetErrorSurfaceManyFaces(AX_ELEMENT* pzTSur, AX_ELEMENT** ppzAttr);

// 0; 1 null output ("NULL pointer"); 11 the type; 12 "Illegal attribute
// type!"; 21 the related elements; 22 not exactly one ("Illegal related
// element!"); 23 its type cannot be read; 24 it is no trimmed surface.
int ck_GetErrorInfoSurfaceManyFaces(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzTSur);

// Every related surface: *pn their number (at least one) and *papzTSur a
// new array of them (ax_calloc, the caller's), each output optional. 0; 1
// neither output given ("NULL pointer"); 11, 12 the type; 21 the related
// elements; 22 none ("Illegal related element!"); 23 a type cannot be
// read, 24 one is no trimmed surface; 3 the array.
int ck_GetErrorInfoSurfaceManyFaces2(AX_ELEMENT* pzAttr, int* pn, AX_ELEMENT*** papzTSur);

#endif
