// The check error records of geometry too small to be meant: knots too
// close together (164 of an edge's curve, 169 of a surface), trimmed
// surfaces (165), patches (166) and faces (171) of tiny area, and surface
// boundaries collapsed to a short curve, for the whole surface (167) or
// patch by patch (168). Each record is an attribute of the check's type in
// the element's body, id one above the body's largest, related to the edge,
// trimmed surface or face alone, its values as texts in the "C" locale
// ("%25.16E" reals, "%5ld" integers).
//
// Boundary codes (167, 168), per direction: 1 the boundary at the start of
// the range (U0, V0) collapses, 2 the one at its end (U1, V1), 3 both, 0
// none.
//
// Setters: ppzAttr may be null and is cleared first; counts and lists are
// checked before anything is made and a failure after the creation deletes
// the record again. Codes unless stated: 1 a negative count or a null list
// with entries, before anything is made; 1 the body; 2 creation; 3
// relating; 11 text array; 12 a text; 13 appending.
//
// Getters: the element output is required, the others optional; the texts
// are read only when one of them is given. Arrays come from ax_calloc and
// are the caller's (ax_free), null for a count of 0. Codes unless stated: 1
// a required output is null ("NULL pointer"); 11, 12 type ("Illegal
// attribute type!"); 21, 22 not exactly one related element; 23, 24 it is
// of another kind; 31 data length. On a failure no array is handed out.
#ifndef CK_ERROR_RECORDS_OF_SMALL_GEOMETRY_H
#define CK_ERROR_RECORDS_OF_SMALL_GEOMETRY_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// 164 indistinct curve knots: one text "%5ld" per knot index k whose knot
// lies too close to knot k - 1. Getter: *pn (required, preset 0) the number
// of texts; 32 the index array; 33 a text. The second form also hands out
// for each index k knot k minus knot k - 1 of the edge's present curve: 41
// the curve; 42 its knot count; 43 the knot array; 44 the knots; 45 the gap
// array; 46 an index outside the knot vector.
int ck_SetErrorCurveSmallKnotGap(AX_ELEMENT* pzEdge, int n, const int32_t* aiIndex, AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoCurveSmallKnotGap(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge, int* pn, int32_t** ppiIndex);
int ck_GetErrorInfoCurveSmallKnotGap(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge, int* pn, int32_t** ppiIndex,
                                     double** ppdGap);

// 165 tiny trimmed surface, 171 tiny face: one text "%25.16E" (the area).
// Setter: 12 the text, 13 appending. Getter: 32 "Invalid data length" (not
// one text); 33 the text.
int ck_SetErrorSurfaceSmallArea(AX_ELEMENT* pzTSur, double dArea, AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoSurfaceSmallArea(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzTSur, double* pdArea);
int ck_SetErrorFaceSmallArea(AX_ELEMENT* pzFace, double dArea, AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoFaceSmallArea(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzFace, double* pdArea);

// 166 tiny patches: per patch "%5ld%5ld%25.16E" (U span, V span, area).
// Setter: n < 1: 1 "No small patch parameter", before anything is made.
// Getter: *pn the number of texts; 32 "Invalid data length" (no text);
// arrays 33 to 35; 41 a text.
int ck_SetErrorSurfacePatchSmallArea(AX_ELEMENT* pzTSur, int n, const int32_t* aiUSpan, const int32_t* aiVSpan,
                                     const double* adArea, AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoSurfacePatchSmallArea(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzTSur, int* pn, int32_t** ppiUSpan,
                                         int32_t** ppiVSpan, double** ppdArea);

// 167 degenerate surface boundary: "%5ld%5ld" (U code, V code), then
// "%25.16E%25.16E" (U0, U1 lengths), "%25.16E%25.16E" (V0, V1 lengths).
// Setter: 11 text array or a text; 12 appending. Getter: *ppdLength a new
// array of 4 (U0, U1, V0, V1); 32 "Illegal Data Length" (not three texts);
// 33 a text; 41 the array.
int ck_SetErrorSurfaceSmallBnd(AX_ELEMENT* pzTSur, int iUCode, int iVCode, const double adULength[2],
                               const double adVLength[2], AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoSurfaceSmallBnd(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzTSur, int* piUCode, int* piVCode,
                                   double** ppdLength);

// 168 degenerate patch boundaries: "%5ld" the number of patches n, then
// per patch "%5ld%5ld%5ld%5ld" (U span, V span, U code, V code),
// "%25.16E%25.16E" (U0, U1 lengths), "%25.16E%25.16E" (V0, V1 lengths).
// aiSpan and aiCode hold 2n, adLength 4n values. Setter: n < 1: 1 "No crease
// parameter", before anything is made; 11 text array; 12 the count text; 13
// a patch text; 14 appending. Getter: *pn (required, preset 0); 32
// "Inconsistent data length" (fewer than two texts); 33 the count text; 41,
// 42, 43 the span, length, code arrays; 43 a patch text or texts that do not
// fit the count.
int ck_SetErrorSurfaceSmallBndPatch(AX_ELEMENT* pzTSur, int n, const int32_t* aiSpan, const double* adLength,
                                    const int32_t* aiCode, AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoSurfacePatchSmallBnd(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzTSur, int* pn, int32_t** ppiSpan,
                                        double** ppdLength, int32_t** ppiCode);

// 169 indistinct surface knots: "%5ld%5ld" (nu, nv), then nu texts
// "%5ld%25.16E" (U knot index, gap), then nv texts of V. Setter: 11 text
// array; 12 the count text or a U text; 13 a V text; 14 appending. Getter:
// *pnU and *pnV required (preset 0); the U lists are handed out when both
// U outputs are given, the V lists when both V outputs are; 32
// "Inconsistent data length" (fewer than two texts); 33 the count text; 34
// "Inconsistent crease number"; 41, 42 the U arrays; 43 a U text; 51, 52 the
// V arrays; 53 a V text.
int ck_SetErrorSurfaceSmallKnotGap(AX_ELEMENT* pzTSur, int nU, const int32_t* aiUIndex, const double* adUGap,
                                   int nV, const int32_t* aiVIndex, const double* adVGap, AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoSurfaceSmallKnotGap(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzTSur, int* pnU, int32_t** ppiUIndex,
                                       double** ppdUGap, int* pnV, int32_t** ppiVIndex, double** ppdVGap);

#endif
