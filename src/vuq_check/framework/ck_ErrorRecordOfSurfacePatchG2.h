// The error record of non-smooth patches (check 138): the patch boundaries
// of a trimmed surface's surface across which the curvature jumps. The
// record is an attribute of type 138 in the trimmed surface's body, related
// to the trimmed surface alone, with one text "%5ld%25.16E%25.16E" per
// boundary: direction (0 a line of constant u, 1 of constant v), knot
// parameter, G2 gap.
#ifndef CK_ERROR_RECORD_OF_SURFACE_PATCH_G2_H
#define CK_ERROR_RECORD_OF_SURFACE_PATCH_G2_H

#include "hdr/ax_ElementRecord.h"

// n entries in each array; ppzAttr may be null. 0; 1 the body; 2 creation;
// 3 attaching; 4 a null or empty input ("NULL pointer"), before anything
// is made; 12 a text; 21 appending. An attribute made before a failure of
// 3 and up stays.
int ck_SetErrorSurfacePatchG2(AX_ELEMENT* pzTSur, int n, const int* aiDirection, const double* adParam,
                              const double* adGap, AX_ELEMENT** ppzAttr);

// The trimmed surface output is required; the others may be null, and the
// texts are read only when one of them is given. Each array (ax_calloc,
// freed by the caller with ax_free) has one entry per text; a direction
// other than 0 reads back as 1, a field that does not convert as 0.
// 0; 1 no trimmed-surface output ("NULL pointer"); 11 the type; 12 another
// check ("Illegal attribute type!"); 21 the related elements; 22 not one of
// them ("Illegal related element!"); 23 its type cannot be read; 24 it is
// no trimmed surface ("Illegal related element!"); 31 the data length; 32
// no text ("No Gap error"); 31, 32, 33 the direction, parameter and gap
// arrays; 33 a text that cannot be fetched. On failure no array is handed
// out.
int ck_GetErrorInfoSurfacePatchG2(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzTSur, int* pn, int** ppiDirection,
                                  double** ppdParam, double** ppdGap);

#endif
