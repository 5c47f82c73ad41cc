// The check error records of curve and surface shapes: radii of curvature,
// patch gaps, narrow, folded and wavy surfaces, and the degree and analytic
// form of surfaces. Each record is an attribute of the check's type in the
// element's body, id one above the body's largest, related to the edge
// (136) or trimmed surface alone, its values as texts in the "C" locale
// ("%25.16E" reals, "%5ld" integers; an integer outside -999 .. 9999 keeps
// one blank before it so that it never runs into the field before it).
//
// Setters: ppzAttr may be null and is cleared first; counts and lists are
// checked before anything is made and a failure after the creation deletes
// the record again. Codes unless stated: 1 a negative count or a null list
// with entries, before anything is made; 1 the body; 2 creation; 3
// relating; 11 text array; 12 a text; 13 appending.
//
// Getters: the element output is required, the others optional, and the
// texts are read only when one of them is given; arrays come from
// ax_calloc and are the caller's (ax_free), null for a count of 0. Codes
// unless stated: 1 null element output ("NULL pointer"); 11, 12 type
// ("Illegal attribute type!"); 21, 22 not exactly one related element; 23,
// 24 it is of another kind; 31 data length. On a failure no array is handed
// out and the scalar outputs keep what they held.
#ifndef CK_ERROR_RECORDS_OF_SHAPES_H
#define CK_ERROR_RECORDS_OF_SHAPES_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_check/framework/ck_ErrorRecordOfSurfacePatchG2.h"
#include "vuq_check/framework/records/edges/ck_ErrorRecordsOfEdges.h"

#include <cstdint>

// 135 wavy planar curve, its inflections in one array: the number of
// parameters (the sum of the counts), the largest count and the parameters
// span after span. The codes of ck_GetErrorInfoCurveInflection; 41 the
// array.
int ck_GetErrorInfoCurveInflection2(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge, int* pnParam, int* pnMax,
                                    double** ppdParam);

// 136 small radius of curvature of an edge: one text "%25.16E%25.16E"
// (radius, curve parameter). Setter: 12 the text, 13 appending. Getter: 32
// "Invalid data length" (not one text); 33 the text.
int ck_SetErrorCurveMinCurvatureRadius(AX_ELEMENT* pzEdge, double dRadius, double dParam, AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoCurveMinCurvatureRadius(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge, double* pdRadius,
                                           double* pdParam);

// 137 large patch gaps: per gap "%5ld%5ld%5ld%25.16E" (direction: 0 along
// U, 1 along V; the two control-point rows, in aiIndex[2 i], [2 i + 1];
// gap). n = 0 makes a record without texts, read back as n = 0. Getter: n
// is the number of texts; arrays 32 (directions), 33 (pairs), 34 (gaps); 35
// a text.
int ck_SetErrorSurfacePatchG0(AX_ELEMENT* pzTSur, int n, const int32_t* aiDirection, const int32_t* aiIndex,
                              const double* adGap, AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoSurfacePatchG0(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzTSur, int* pn, int32_t** ppiDirection,
                                  int32_t** ppiIndex, double** ppdGap);

// 139 narrow surface: text 0 "%5ld" the direction code (1 narrow in U, 2 in
// V, 3 both), text 1 the width in U (1), in V (2) or both "%25.16E%25.16E"
// (3). Setter: neither flag: -1 "Either direction must be narrow", before
// anything is made; 11 text array and appending, 12 a text. Getter: the
// texts are read only when both flag outputs are given; a width is handed
// out when its output is given (code 3: both outputs); 32 "Data length
// must be 2"; 33 a text; 34 "Invalid flag".
int ck_SetErrorSurfaceSmall(AX_ELEMENT* pzTSur, int bNarrowU, int bNarrowV, double dWidthU, double dWidthV,
                            AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoSurfaceSmall(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzTSur, int* pbNarrowU, int* pbNarrowV,
                                double* pdWidthU, double* pdWidthV);

// 140 high-degree surface: no texts. Getter: with both outputs the orders
// in U and V of the surface's current geometry; 31 the geometry, 32, 33
// the order in U, V.
int ck_SetErrorSurfaceMaxOrder(AX_ELEMENT* pzTSur, AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoSurfaceMaxOrder(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzTSur, int* piOrderU, int* piOrderV);

// 141 analytic surface: one text "%5ld" (the analytic form code of the
// surface's geometry). Setter: 5 the text, 6 appending. Getter: 32 "Illegal
// Data Length" (not one text); 33 the text.
int ck_SetErrorSurfaceType(AX_ELEMENT* pzTSur, int iForm, AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoSurfaceAnalytic(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzTSur, int* piForm);

// 143 folded surface: per patch "%5ld%5ld%25.16E" (U span, V span, twist
// angle). Setter: n < 1: 1 "No twist parameter", before anything is made.
// Getter: 32 "Invalid data length" (no text); arrays 33 to 35; 41 a text.
int ck_SetErrorSurfaceTwist(AX_ELEMENT* pzTSur, int n, const int32_t* aiUSpan, const int32_t* aiVSpan,
                            const double* adAngle, AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoSurfaceTwist(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzTSur, int* pn, int32_t** ppiUSpan,
                                int32_t** ppiVSpan, double** ppdAngle);

// 144 wavy surface: one text "%5ld%5ld%5ld%5ld%5ld" (number of error
// patches; U and V span of the patch with the most inflections; direction
// 0 or 1 of the iso-curves holding them; that count). Getter: the outputs
// given are first set to 0, -1, -1 (count, U span, V span); 32 "Invalid
// data length" (not one text); 33 the text.
int ck_SetErrorSurfaceInflection(AX_ELEMENT* pzTSur, int nPatch, int iUSpan, int iVSpan, int iDirection, int nMax,
                                 AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoSurfaceInflection(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzTSur, int* pnPatch, int* piUSpan,
                                     int* piVSpan, int* piDirection, int* pnMax);

// 145 small surface radius of curvature: one text "%25.16E%25.16E%25.16E"
// (radius, u, v). Setter: 12 the text, 13 appending. Getter: 32 "Invalid
// data length" (not one text); 33 the text.
int ck_SetErrorSurfaceMinCurvatureRadius(AX_ELEMENT* pzTSur, double dRadius, double dU, double dV,
                                         AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoSurfaceMinCurvatureRadius(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzTSur, double* pdRadius,
                                             double* pdU, double* pdV);

// 187 high-degree planar surface: no texts. Getter: with both outputs the
// degrees (order - 1) of the current geometry; codes as 140.
int ck_SetErrorSurfacePlanarHighDegree(AX_ELEMENT* pzTSur, AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoSurfacePlanarHighDegree(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzTSur, int* piDegreeU,
                                           int* piDegreeV);

// 215 revolution surface of high degree: no texts. Getter: each output
// given is computed from the current geometry: the rotation direction (0
// U, 1 V) and the degrees; 31 the geometry, 32 the rotation direction, 33,
// 34 the order in U, V.
int ck_SetErrorSurfaceRevolutionHighDegree(AX_ELEMENT* pzTSur, AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoSurfaceRevolutionHighDegree(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzTSur, int* piDirection,
                                               int* piDegreeU, int* piDegreeV);

#endif
