// Check items on orientation, both over the edges of a body: 151
// "Inconsistent Face in Shell" (the two faces of an edge used against each
// other, as the direction flags of the edge's two UV curves and the
// directions of the faces' uses tell) and 170 "Inconsistent Edge on Curve",
// whose test records nothing: its log writer prints the records of 170 a
// model brings along.
//
// Element tests: pbFound may be null; 1 when a record was made. Bodies: the
// walk over the edges (error mode 0, progress 0 to 100), its result. Log
// writers: 0; 1 null stream ("NULL file pointer"); 11 the record cannot be
// read; 12 the edge's id.
#ifndef CK_CHECK_DIRECTION_ITEMS_H
#define CK_CHECK_DIRECTION_ITEMS_H

#include "hdr/ax_ElementRecord.h"

#include <cstdio>

// 151 on one edge: a non-degenerate edge of exactly two UV curves whose
// faces disagree is recorded (ck_SetErrorFaceDir). An edge that already
// carries a record of 151 is not checked again. A face of more than one
// use leaves the question open: a note of code 0 is printed and the edge
// passes. 0; 1 ck_ElementMustBeChecked2; 2 the curve element; 3 its
// degenerate flag; 11 the UV curves; 12 the consistency could not be read;
// 13 the record.
int ck_CheckFaceDir(AX_ELEMENT* pzEdge, int* pbFound);
// 151 on every edge of the body; also run directly by the repairs, which
// then mend the edges that carry a record.
int ck_CheckFaceDirInBody(AX_ELEMENT* pzBody);
int ck_WriteLogFaceDir(AX_ELEMENT* pzAttr, FILE* pzLog);

// 170 on one edge: nothing is ever recorded; *pbFound is 0 when the edge
// is to be checked, else untouched. 0; 1 ck_ElementMustBeChecked2.
int ck_CheckEdgeDir(AX_ELEMENT* pzEdge, int* pbFound);
int ck_CheckEdgeDirInBody(AX_ELEMENT* pzBody);
int ck_WriteLogEdgeDir(AX_ELEMENT* pzAttr, FILE* pzLog);

#endif
