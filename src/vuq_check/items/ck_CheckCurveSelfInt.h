// Check 132: whether an edge's 3D curve crosses or touches itself. The test
// runs as a three-phase command (SelfIntCurveChecker): Prepare and
// UpdateResult read and write the model on the calling thread, Execute
// only computes, so that many edges can run their Execute on workers.
#ifndef CK_CHECK_CURVE_SELF_INT_H
#define CK_CHECK_CURVE_SELF_INT_H

#include "hdr/ax_ElementRecord.h"

// The edge's earlier check-132 records are replaced by one new record when
// the curve crosses itself within dTol (*pbFound 1, when given); a
// degenerate edge or one not to be checked is left without a test. With
// the CheckCurveSelfIntersectStrictly flag a crossing within dTol of an end
// of the curve is dropped. 0; 1 null edge; the code of ax_GetTol; the code
// of the phase that failed (Prepare 99, Execute 1 or 11, UpdateResult 99);
// 99 an exception.
int ck_CheckCurveSelfInt(AX_ELEMENT* pzEdge, double dTol, int* pbFound);

// Check 132 on every edge of the body (progress 0 to 100; a failing edge is
// logged and the walk goes on). The walk's code.
int ck_CheckCurveSelfIntInBody(AX_ELEMENT* pzBody, double dTol);

// Check 132 over an array of edges with the caller's calculation
// tolerances, Execute on the worker threads when more than one is set. A
// failing edge is logged and passed over; an interrupt or a time-out ends
// the run with 99 (nothing written back), an exception with 999. 0; 1 null
// arguments.
int ck_CheckCurvesSelfInt(const double adTol[3], double dTol, int n, AX_ELEMENT* const* apzEdge);

#endif
