// Check 149 "Embedded Curves": an edge whose curve lies on the curve of
// another edge of the body within a distance tolerance. Ordered pairs pass
// a box test and a rough sample test before the curve test the check
// option flags choose; a record (ck_SetErrorCurvesDuplicate) relates the
// edge whose curve lies on the other, then the other, once per pair.
#ifndef CK_CHECK_CURVES_DUPLICATE_H
#define CK_CHECK_CURVES_DUPLICATE_H

#include "hdr/ax_ElementRecord.h"

#include <cstdio>

// The body's edges (wire edges only by the OnlyWire flag, with the UV-3D
// curves of their UV curves by the WithUv3d flag), degenerate curves left
// out. 0; 99 the time limit passed or an exception; 1 the tolerances; 2
// the edges; 3 a first UV curve; 5, 6 a curve element or its flag; 11 a
// curve; 12 the UV curves or a box; 13 a rough box; 21 the box test; 51 a
// pair.
int ck_CheckCurvesDuplicateInBody(AX_ELEMENT* pzBody, double dTol);

// Whether the curve of edge A lies on that of edge B (this direction; no
// box test). *pbFound 1 when it recorded. 0; 1 null flag; 3 to 6 the
// selection test; 10 the records of the pair; 20 the rough test; 21, 22
// the curve test; 31 the record; 99 an exception.
int ck_CheckCurvesDuplicate(AX_ELEMENT* pzEdgeA, AX_ELEMENT* pzEdgeB, double dTol, int* pbFound);

// The count of related edges, then each edge's id. 0; 1 null stream; 2 the
// record; 12 an id.
int ck_WriteLogCurvesDuplicate(AX_ELEMENT* pzAttr, FILE* pzLog);

#endif
