// The records of the duplicate-surface and duplicate-face checks. They
// relate several elements of one body and are owned by the body the
// elements share (new id one above its largest attribute id, no values).
//
//   150, 172  a pair: the element that lies on the other, then the other.
//   179, 180  a group of identical elements, two or more. An element
//             carries at most one record of each; a new pair merges the
//             groups its two elements belong to into one record listing
//             the first element's group, then the second's.
#ifndef CK_DUPLICATE_ERROR_RECORDS_H
#define CK_DUPLICATE_ERROR_RECORDS_H

#include "hdr/ax_ElementRecord.h"

// Pair records; ppzAttr (may be null) gets the record. 0; 1 the common
// body cannot be found (the elements lie in different bodies); 2 "No
// Common Body"; 3 the attribute cannot be created; 4 it cannot be attached
// (the half-made record is deleted again).
int ck_SetErrorSurfacesDuplicate(AX_ELEMENT* pzTSur1, AX_ELEMENT* pzTSur2, AX_ELEMENT** ppzAttr);
int ck_SetErrorFacesDuplicate(AX_ELEMENT* pzFace1, AX_ELEMENT* pzFace2, AX_ELEMENT** ppzAttr);

// Group records of a pair found identical. The merged record is complete
// before the old records of the two groups are deleted, so a failure
// leaves the groups as they were. ppzAttr (may be null) gets the record.
// Surfaces (179): 0, also when both already share one record (that record
// handed out); 1, 2 as above; 11 the records the elements carry; 12
// "Attribute is duplicated" (an element with two); 13 an old record's
// members or the one-element list; 3 create; 4 attach; 14 an old record
// cannot be deleted.
int ck_SetErrorSurfacesDuplicateExactly(AX_ELEMENT* pzTSurA, AX_ELEMENT* pzTSurB, AX_ELEMENT** ppzAttr);
// Faces (180): 1, 2, 11, 12 as above; 13 "Attribute is already created."
// (both share one record; nothing changes); 21 an old record's members; 23
// the one-element list; 31 create; 32 attach; 22 an old record cannot be
// deleted.
int ck_SetErrorFacesDuplicateExactly(AX_ELEMENT* pzFaceA, AX_ELEMENT* pzFaceB, AX_ELEMENT** ppzAttr);

// The related elements of a 150, 179 or 180 record in attachment order:
// the count, and a new array (ax_calloc, the caller frees it with ax_free)
// when papzElement is given. Neither their number nor their kinds are
// checked. 0; 1 null count ("NULL pointer"); 11 the type cannot be read; 12
// "Illegal attribute type!"; 21 the related elements cannot be read.
int ck_GetErrorInfoSurfacesDuplicate(AX_ELEMENT* pzAttr, int* pnSurface, AX_ELEMENT*** papzSurface);
int ck_GetErrorInfoSurfacesDuplicateExactly(AX_ELEMENT* pzAttr, int* pnSurface, AX_ELEMENT*** papzSurface);
int ck_GetErrorInfoFacesDuplicateExactly(AX_ELEMENT* pzAttr, int* pnFace, AX_ELEMENT*** papzFace);

// The two faces of a 172 record; both outputs may be null (then only the
// type is checked). 0; 11, 12 as above; 21 the related elements cannot be
// read or are not exactly two ("invalid num of related elements").
int ck_GetErrorInfoFacesDuplicate(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzFace1, AX_ELEMENT** ppzFace2);

#endif
