// The check error records of UV-curve items: faces with degenerate or
// on-boundary UV curves, gaps between an edge and its UV curve, UV curves
// without precise 2D geometry, gaps between the UV-curve ends at a vertex,
// and the reading of a connected run of free edges. Each record is an
// attribute of the check's type in the body of its first related element,
// id one above the body's largest, its values as texts in the "C" locale.
// A setter that fails after making its record deletes it again; ppzAttr
// may be null and is cleared first. Arrays handed out come from ax_calloc
// and are the caller's (ax_free).
#ifndef CK_ERROR_RECORDS_OF_UV_CURVES_H
#define CK_ERROR_RECORDS_OF_UV_CURVES_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// 196, 197: related to the face, then its degenerate (196, none or more) or
// on-boundary (197, one or more) UV curves; no texts. A face that carries
// one record already keeps it: 0, "Attribute is already attached" logged
// with code 0, nothing made and ppzAttr left null. Setter: 1 "Null pointer"
// (no face; no array for a count); 2 "Invalid argument" (a count below 0,
// for 197 below 1); 3 the body; 4 the face's records cannot be listed; 5
// "Attribute is duplicated" (two or more on the face); 22 creation; 23
// relating. Getter: 1 "NULL pointer" (null attribute or face output); 11,
// 12 type; 21 related elements; 22 "Illegal related element!" (the first
// is no face); 23 a further one is no UV curve; 30 the array ("ax_calloc"),
// and for 197 a record without UV curves (not logged). The count and the
// array are optional.
int ck_SetErrorFaceWithDegenUvc(AX_ELEMENT* pzFace, int nUvc, AX_ELEMENT* const* apzUvc, AX_ELEMENT** ppzAttr);
int ck_SetErrorFaceWithOnBndUvc(AX_ELEMENT* pzFace, int nUvc, AX_ELEMENT* const* apzUvc, AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoFaceWithDegenUvc(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzFace, int* pnUvc, AX_ELEMENT*** papzUvc);
int ck_GetErrorInfoFaceWithOnBndUvc(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzFace, int* pnUvc, AX_ELEMENT*** papzUvc);

// 198 edge-UV gap: related to the UV curve's face, then its edge; text 0
// "%25.16E%25.16E" (curve parameter of the largest gap, the gap), text 1
// "%25.16E%25.16E%25.16E" (the 3D point there). Setter: 1 the face, 2 the
// edge, 3 the body, 4 creation, 5 relating the face, 6 the edge, 7 text 0,
// 8 text 1, 9 appending. Getter, every output optional, the texts read
// when one of the last three is given: 11, 12 type; 21 related elements;
// 22 not two; 23, 24 the first is no face; 25, 26 the second no edge; 41
// data length; 42 "Invalid data length" (not two texts); 51, 52 a text.
int ck_SetErrorEdgeUvGap(AX_ELEMENT* pzUvc, double dParam, const double adPoint[3], double dGap,
                         AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoEdgeUvGap(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge, AX_ELEMENT** ppzFace, double* pdParam,
                             double adPoint[3], double* pdGap);

// 204 UV curve without precise 2D geometry: related to it, no texts.
// Setter: 2 the body, 4 creation, 5 relating. Getter (output optional): 11,
// 12 type; 21 related elements; 22 not one; 23, 24 it is no UV curve.
int ck_SetErrorEdgeWithoutUv(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoEdgeWithoutUv(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzUvc);

// 205 gap of the UV-curve ends at a vertex: related to the vertex, the
// first edge and the second (omitted when the same); one text "%25.16E"
// (the largest distance). Setter: 1 the vertex's body, 2 creation, 3 to 5
// relating, 6 the text, 7 appending. Getter, every output optional, the
// second edge output receiving the first edge when only two are related,
// the text read only for the gap output: 1 "null pointer"; 2 "illegal
// attribute" (also when the type cannot be read); 3 related elements; 4
// "illegal number of related elements" (not 2 or 3); 5 the text; 6
// "ax_sscanf failed" (not a real).
int ck_SetErrorEdgeUv3dTerminalGap(AX_ELEMENT* pzVertex, AX_ELEMENT* pzEdge1, AX_ELEMENT* pzEdge2, double dGap,
                                   AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoEdgeUv3dTerminalGap(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzVertex, AX_ELEMENT** ppzEdge1,
                                       AX_ELEMENT** ppzEdge2, double* pdGap);

// 201 short segments and 202 cusps of UV curves in 3D: one record an edge,
// related to every UV curve of the edge that has them, one block of texts
// per UV curve in the same order: "%5ld" the number of items,
// "%25.16E%25.16E%25.16E" the 3D point of the UV curve at its first one,
// then per item "%5ld%25.16E" (segment index, 3D length) or
// "%25.16E%25.16E" (cusp parameter, angle in degrees). A UV curve already
// recorded keeps its record (0, "Attribute is already attached" logged and
// the stack cleared). The record the other UV curves of the edge share is
// rewritten with the new block and then deleted; a failure keeps it.
// Setter: 1 "null pointer" (no UV curve or point, a negative count, no
// arrays for a count); 2 the body; 3 the UV curve's records; 4 "Attribute
// is duplicated"; 5 the edge; 6 its UV curves, or appending; 10, 11 the
// records of another UV curve ("Attribute is duplicated"); 21 two records
// on one edge; 22 the shared record cannot be read; 23 the UV curve is in
// it already; 24 creation; 31 relating; 32 text array; 41 to 43 a text.
// Getter, every output optional, the per-curve arrays (entry k for
// related UV curve k, numbers[k] long) each freed by the caller before the
// outer ones; with only the count and the UV curves asked for the texts
// are not read: 1 "null pointer"; 2, 3 type ("attribute type not match");
// 4 related elements; 5, 6 one is no UV curve; 7 data length; 20, 22 texts
// missing; 21, 23 a count or point text; 24 a negative count; 27 (201), 31
// (202) item texts missing; 28, 32 an item text. A record of one UV curve
// whose first text is a point is the older layout of one item.
int ck_SetErrorUv3dShortSeg(AX_ELEMENT* pzUvc, int n, const int32_t* aiIndex, const double* adLength,
                            const double adPoint[3], AX_ELEMENT** ppzAttr);
int ck_SetErrorUv3dCusp(AX_ELEMENT* pzUvc, int n, const double* adParam, const double* adAngle,
                        const double adPoint[3], AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoUv3dShortSeg(AX_ELEMENT* pzAttr, int* pnUvc, AX_ELEMENT*** papzUvc, int** ppnSeg,
                                int32_t*** pppiIndex, double*** pppdLength, double** ppdPoint);
int ck_GetErrorInfoUv3dCusp(AX_ELEMENT* pzAttr, int* pnUvc, AX_ELEMENT*** papzUvc, int** ppnCusp,
                            double*** pppdParam, double*** pppdAngle, double** ppdPoint);

// 206 connected run of free edges (made by ck_SetErrorEdgesFreeConnectedArray):
// the count is required, the array optional. 1 "NULL pointer"; 11, 12
// type; 21 related elements; 22 "Illegal related element!" (none); 23, 24
// one is no edge.
int ck_GetErrorInfoEdgesFreeConnectedArray(AX_ELEMENT* pzAttr, int* pnEdge, AX_ELEMENT*** papzEdge);

#endif
