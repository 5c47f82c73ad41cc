// Check 132 on one edge: whether its 3D curve crosses or touches itself.
// Least form: the single-edge search of the geometry routines with the
// check's tolerance, without the element selection of the checks, the
// PDQNP mode and the strict end rule, which come with the full check.
#ifndef CK_CHECK_CURVE_SELF_INT_H
#define CK_CHECK_CURVE_SELF_INT_H

#include "hdr/ax_ElementRecord.h"

// The edge's earlier check-132 records are replaced by one new record when
// the curve crosses itself within dTol (*pbFound 1, when given); a
// degenerate edge is not checked. 0; 1 null edge; the code of ax_GetTol;
// 11 the edge's curve; 12 the search; 99 the record.
int ck_CheckCurveSelfInt(AX_ELEMENT* pzEdge, double dTol, int* pbFound);

// Check 132 on every edge of the body (progress 0 to 100; a failing edge is
// logged and the walk goes on). The walk's code.
int ck_CheckCurveSelfIntInBody(AX_ELEMENT* pzBody, double dTol);

#endif
