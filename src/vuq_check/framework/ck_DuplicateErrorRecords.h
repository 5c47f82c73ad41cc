// The records of the duplicate checks. They relate several elements of one
// body and are owned by the body the elements share (new id one above its
// largest attribute id); their rows are in the record table.
//
//   149, 150, 172, 178  a pair of edges, trimmed surfaces, faces or shells:
//             the element that lies on the other, then the other; no values.
//   179 to 182  a group of identical trimmed surfaces, faces, shells or
//             edges, two or more; no values. An element carries at most one
//             record of each; a new pair merges the groups its two elements
//             belong to into one record listing the first element's group,
//             then the second's.
//   207, 212  a pair of faces or trimmed surfaces that overlap in part:
//             one text "%25.16E%25.16E", the two measures of the overlap.
//   209       a pair of edges whose curves run together in part: a text
//             "%25.16E%25.16E%25.16E" per edge, the length of the overlap
//             on its curve and its parameter range.
//
// A setter that fails leaves no record behind (a half-made one is deleted).
#ifndef CK_DUPLICATE_ERROR_RECORDS_H
#define CK_DUPLICATE_ERROR_RECORDS_H

#include "hdr/ax_ElementRecord.h"

// Pair records; ppzAttr (may be null) gets the record. 0; 1 the common
// body cannot be found (the elements lie in different bodies); 2 "No
// Common Body"; 3 the attribute cannot be created, 4 it cannot be attached
// (shells: 31, 32).
int ck_SetErrorCurvesDuplicate(AX_ELEMENT* pzEdge1, AX_ELEMENT* pzEdge2, AX_ELEMENT** ppzAttr);
int ck_SetErrorSurfacesDuplicate(AX_ELEMENT* pzTSur1, AX_ELEMENT* pzTSur2, AX_ELEMENT** ppzAttr);
int ck_SetErrorFacesDuplicate(AX_ELEMENT* pzFace1, AX_ELEMENT* pzFace2, AX_ELEMENT** ppzAttr);
int ck_SetErrorShellsDuplicate(AX_ELEMENT* pzShell1, AX_ELEMENT* pzShell2, AX_ELEMENT** ppzAttr);

// Group records of a pair found identical. The merged record is complete
// before the old records of the two groups are deleted, so a failure
// leaves the groups as they were. ppzAttr (may be null) gets the record.
// Surfaces (179) and curves (182): 0, also when both already share one
// record (that record handed out, nothing changed); 1, 2 as above; 11 the
// records the elements carry; 12 "Attribute is duplicated" (an element
// with two); 13 an old record's members; 3 create; 4 attach; 14 an old
// record cannot be deleted.
int ck_SetErrorSurfacesDuplicateExactly(AX_ELEMENT* pzTSurA, AX_ELEMENT* pzTSurB, AX_ELEMENT** ppzAttr);
int ck_SetErrorCurvesDuplicateExactly(AX_ELEMENT* pzEdgeA, AX_ELEMENT* pzEdgeB, AX_ELEMENT** ppzAttr);
// Faces (180) and shells (181): 1, 2, 11, 12 as above; 13 "Attribute is
// already created." (both share one record; nothing changes); 21 an old
// record's members; 31 create; 32 attach; 22 an old record cannot be
// deleted.
int ck_SetErrorFacesDuplicateExactly(AX_ELEMENT* pzFaceA, AX_ELEMENT* pzFaceB, AX_ELEMENT** ppzAttr);
int ck_SetErrorShellsDuplicateExactly(AX_ELEMENT* pzShellA, AX_ELEMENT* pzShellB, AX_ELEMENT** ppzAttr);

// Overlap records of faces (207) and surfaces (212): the two reals in the
// detector's order. 0; 1 a null element ("null pointer"); 2 the same
// element twice; 3 the common body cannot be found; 4 "No Common Body"; 5
// create; 6 attach; 11 the text array; 12 a text; 13 appending.
int ck_SetErrorFacesDuplicatePartly(AX_ELEMENT* pzFace1, AX_ELEMENT* pzFace2, double dReal1, double dReal2,
                                    AX_ELEMENT** ppzAttr);
int ck_SetErrorSurfacesDuplicatePartly(AX_ELEMENT* pzTSur1, AX_ELEMENT* pzTSur2, double dReal1, double dReal2,
                                       AX_ELEMENT** ppzAttr);
// Overlap record of curves (209): per edge the length of the overlap and
// its parameter range (start, end). 0; 1, 2 the common body as above; 3
// the body's largest attribute id cannot be read; 4 create; 5 attach; 11
// the text array; 12 a text; 13 appending.
int ck_SetErrorCurvesDuplicatePartly(AX_ELEMENT* pzEdge1, AX_ELEMENT* pzEdge2, double dLength1,
                                     const double adRange1[2], double dLength2, const double adRange2[2],
                                     AX_ELEMENT** ppzAttr);

// The related elements of a 149, 150, 178 or group record in attachment
// order: the count, and a new array (ax_calloc, the caller frees it with
// ax_free) when papzElement is given. Neither their number nor their kinds
// are checked. 0; 1 null count ("NULL pointer"); 11 the type cannot be
// read; 12 "Illegal attribute type!"; 21 the related elements cannot be
// read.
int ck_GetErrorInfoCurvesDuplicate(AX_ELEMENT* pzAttr, int* pnEdge, AX_ELEMENT*** papzEdge);
int ck_GetErrorInfoSurfacesDuplicate(AX_ELEMENT* pzAttr, int* pnSurface, AX_ELEMENT*** papzSurface);
int ck_GetErrorInfoShellsDuplicate(AX_ELEMENT* pzAttr, int* pnShell, AX_ELEMENT*** papzShell);
int ck_GetErrorInfoSurfacesDuplicateExactly(AX_ELEMENT* pzAttr, int* pnSurface, AX_ELEMENT*** papzSurface);
int ck_GetErrorInfoFacesDuplicateExactly(AX_ELEMENT* pzAttr, int* pnFace, AX_ELEMENT*** papzFace);
int ck_GetErrorInfoShellsDuplicateExactly(AX_ELEMENT* pzAttr, int* pnShell, AX_ELEMENT*** papzShell);
int ck_GetErrorInfoCurvesDuplicateExactly(AX_ELEMENT* pzAttr, int* pnEdge, AX_ELEMENT*** papzEdge);

// The two faces of a 172 record; both outputs may be null (then only the
// type is checked). 0; 11, 12 as above; 21 the related elements cannot be
// read or are not exactly two ("invalid num of related elements").
int ck_GetErrorInfoFacesDuplicate(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzFace1, AX_ELEMENT** ppzFace2);

// The two elements and reals of a 207 or 212 record, all four outputs
// required (preset to null and 0). 0; 1 "NULL pointer"; 2 the type cannot
// be read; 3 "Illegal attribute type!"; 11 the related elements cannot be
// read; 12 not two; 13 the data length; 14 "Inconsistent data length"
// (not one text); 15 the text cannot be read.
int ck_GetErrorInfoFacesDuplicatePartly(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzFace1, AX_ELEMENT** ppzFace2,
                                        double* pdReal1, double* pdReal2);
int ck_GetErrorInfoSurfacesDuplicatePartly(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzTSur1, AX_ELEMENT** ppzTSur2,
                                           double* pdReal1, double* pdReal2);
// The two edges (required) of a 209 record; text 0 is read only when
// pdLength1 and adRange1 are given, text 1 only when pdLength2 and
// adRange2 are. 0; 1 "NULL pointer"; 2 type read; 3 "Illegal attribute
// type!"; 4 the related elements cannot be read; 5 not two; 6 an element
// type cannot be read; 7 not an edge; 11 the data length; 12 "Inconsistent
// data length" (not two texts); 13, 14 text 0 or 1 cannot be read.
int ck_GetErrorInfoCurvesDuplicatePartly(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge1, AX_ELEMENT** ppzEdge2,
                                         double* pdLength1, double adRange1[2], double* pdLength2,
                                         double adRange2[2]);

#endif
