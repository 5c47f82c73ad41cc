// Check 109 "Large Edge Gap": along each loop, the end of one edge's 3D
// curve and the start of the next edge's at their common vertex stand
// further apart than the threshold (strictly). Degenerate uv-curves are
// passed over; a loop of one uv-curve is measured against itself.
#ifndef CK_CHECK_LOOP_GAP_H
#define CK_CHECK_LOOP_GAP_H

#include "hdr/ax_ElementRecord.h"

#include <cstdio>

// One record (ck_SetErrorLoopGap) per gap. *pbFound 1 when one was
// recorded. 0; 1 null found flag ("NULL pointer"); 2 the selection test;
// 11 the uv-curves of the loop; 12 a uv-curve could not be measured
// (logged; the others were measured and keep their records).
int ck_CheckLoopGap(AX_ELEMENT* pzLoop, double dThreshold, int* pbFound);

// Check 109 over every loop of every face of the body (progress 0 to 100;
// a failing loop is logged and the walk goes on). 1 null body; else the
// walk's code (99 interrupted).
int ck_CheckLoopGapInBody(AX_ELEMENT* pzBody, double dThreshold);

// 0; 1 null stream ("NULL file pointer"); 2 the record; 18 the loop's
// face; 19 its id; 21 a vertex or edge id. Form 2 writes zero coordinates
// when the vertex position cannot be read (logged).
int ck_WriteLogLoopGap(AX_ELEMENT* pzAttr, FILE* pzLog);

#endif
