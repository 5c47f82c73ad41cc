// Check 106 "Large Face Gap": along an edge, the boundaries of two faces
// that use it, as their UV curves put them, stand further apart than the
// threshold (strictly). Each pair of the edge's UV curves is measured and
// recorded on its own.
#ifndef CK_CHECK_UV_CURVE_GAP_H
#define CK_CHECK_UV_CURVE_GAP_H

#include "hdr/ax_ElementRecord.h"

#include <cstdio>

// One record (ck_SetErrorUvCurveGap) per pair of UV curves whose gap
// exceeds the threshold; *pbFound 1 when one was made. A degenerate edge
// and one of fewer than two UV curves are passed over. The thread's two
// library settings are restored on every way out. 0; 1 null found flag; 2
// the selection; 11 the UV curves; 21 a pair (the pairs before it keep
// their records); 91 the edge's curve; 92 its degenerate flag.
int ck_CheckUvCurveGap(AX_ELEMENT* pzEdge, double dThreshold, int* pbFound);

// Check 106 over the edges of the body (progress 0 to 100; a failing edge
// is logged and the walk goes on). The CheckWithExtendedSurf value 2 is
// decided from the model for the run and put back afterwards. 1 null
// body; else the walk's code (99 interrupted).
int ck_CheckUvCurveGapInBody(AX_ELEMENT* pzBody, double dThreshold);

// 0; 1 null stream ("NULL file pointer"); 11 the record; 21, 22 an id; 30
// tolerances, 31 the edge's curve (form 2).
int ck_WriteLogUvCurveGap(AX_ELEMENT* pzAttr, FILE* pzLog);

#endif
