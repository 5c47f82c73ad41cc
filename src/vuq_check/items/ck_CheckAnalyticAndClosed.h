// Check items 184 "Analytical Edge", 185 "Analytical Face", 154 "Closed
// Edge" and 155 "Closed Face": the category over the body's edges or faces,
// the element test that records the finding (no values), and the log writer
// of its record. None takes a threshold.
//
// Element tests: *pbFound (may be null) is 1 when a record was made, else
// 0; 1 when ck_ElementMustBeChecked fails. Categories: the walk's result
// (99 interrupted), a failing element logged and passed over. Log writers:
// 0; 1 null stream ("NULL file pointer"); 11 the record cannot be read; 12
// onward the data of the line; the line's format is the catalogue's
// message (id - 99) x 100 + 1 when its conversions are those of the
// built-in text, else the built-in text.
#ifndef CK_CHECK_ANALYTIC_AND_CLOSED_H
#define CK_CHECK_ANALYTIC_AND_CLOSED_H

#include "hdr/ax_ElementRecord.h"

#include <cstdio>

// An edge used by a face whose curve carries an analytic form (code other
// than 0 and -1); wire and degenerate edges are not checked. 11 the number
// of UV curves, or the curve geometry; 12 its form; 13 the record; 91, 92
// the curve element or its degenerate flag.
int ck_CheckEdgeAnalytic(AX_ELEMENT* pzEdge, int* pbFound);
int ck_CheckEdgeAnalyticInBody(AX_ELEMENT* pzBody);
// "   Edge ID[id], type[name]": the form of the edge's present curve; an
// unknown form is named "Unknown type (internal error)" (and logged). 12
// the curve or its form; 13 the id.
int ck_WriteLogEdgeAnalytic(AX_ELEMENT* pzAttr, FILE* pzLog);

// A face whose surface carries an analytic form. 11 the surface; 12 its form
// or the record.
int ck_CheckFaceAnalytic(AX_ELEMENT* pzFace, int* pbFound);
int ck_CheckFaceAnalyticInBody(AX_ELEMENT* pzBody);
// "   Face ID[id], Surface type[name]". 12 the trimmed surface; 13 its
// surface; 14 the form or the id.
int ck_WriteLogFaceAnalytic(AX_ELEMENT* pzAttr, FILE* pzLog);

// A non-degenerate edge whose start vertex is its end vertex. 11 the curve
// element; 12 its degenerate flag; 13 the vertices or the record.
int ck_CheckEdgeClosed(AX_ELEMENT* pzEdge, int* pbFound);
int ck_CheckEdgeClosedInBody(AX_ELEMENT* pzBody);
// "   Edge ID[id]". 12 the id.
int ck_WriteLogEdgeClosed(AX_ELEMENT* pzAttr, FILE* pzLog);

// A face on a surface closed in u or v whose outer loop runs along the
// seam: a seam edge in the loop and a UV curve on a boundary of the closed
// direction. Makes the UV curves of the face's loops when they are
// missing. 11 the closedness test; 12 the record.
int ck_CheckFaceClosed(AX_ELEMENT* pzFace, int* pbFound);
int ck_CheckFaceClosedInBody(AX_ELEMENT* pzBody);
// "    Face ID[id]". 12 the id.
int ck_WriteLogFaceClosed(AX_ELEMENT* pzAttr, FILE* pzLog);

#endif
