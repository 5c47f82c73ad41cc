// Post-processing of a body after a partial modification: the edges to
// treat are all edges of the body but those marked free by extraction, and
// each step runs one edge repair over them. No step table lists these
// steps; the check-driven healing runs the intensive curve check through
// the same edges.
#ifndef AX_POST_PROCESS_4_PARTIAL_MODIFICATION_H
#define AX_POST_PROCESS_4_PARTIAL_MODIFICATION_H

#include "hdr/ax_ElementRecord.h"

// The body's edges in body order without its free edges by extraction;
// *pppzEdge from ax_calloc, the caller's (ax_free). 0; 1 a null output
// ("NULL pointer"); 11 the free edges; 12 the edges; 13 no memory.
int ax_GetAllEdgesForPostProcessOfPartialModification(AX_ELEMENT* pzBody, int* pnEdge, AX_ELEMENT*** pppzEdge);

// The steps; each returns 0 when its switch is off. An edge removed by an
// earlier edge's repair is passed over; a failing edge is logged.
// Switch 173 BREAK_CUSP_IN_UVC non-zero: every edge broken at the cusps of
// its UV curves. 11 the edges.
int Exec_BreakCuspInUvcInBody4PP(AX_ELEMENT* pzBody);
// Switch 173 with bit 2: cusps of UV curves on surface sides healed. 1 the
// edges.
int Exec_HealCuspUvcOnBndInBody4PP(AX_ELEMENT* pzBody);
// Switch 23 CONNECT_TAN_CRV non-zero: at every vertex of the edges whose
// edges all belong to them, tangent edges are joined (ax_cntncv2 with the
// switch's value). 1 the edges; 2 their vertices.
int Exec_ConnectCurveAll4PP(AX_ELEMENT* pzBody);
// Check 132 run anew on every edge under model tolerance 0 with every
// element due, then the curves found crossing themselves repaired and the
// check's records deleted. The checked-modify level is put back. 1 model
// tolerance 0; 2 the edges; 13 the repair scan.
int Exec_DivideSelfIntCurveIntensiveInBody4PP(AX_ELEMENT* pzBody);

#endif
