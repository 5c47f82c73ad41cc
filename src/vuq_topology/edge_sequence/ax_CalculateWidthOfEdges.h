// The width of a slot-shaped loop: two sides that meet at two cusps.
#ifndef AX_CALCULATE_WIDTH_OF_EDGES_H
#define AX_CALCULATE_WIDTH_OF_EDGES_H

#include "hdr/ax_ElementRecord.h"

// The loop is cut at its two cusp vertices (edge mode, model tolerance 5)
// into two sides, each joined into one curve; *pdWidth is the largest
// distance of the first side from the second. A loop of fewer than two
// uv-curves, or one without a pair of cusps, has width 0. adTol the
// current model's calculation tolerances. 0; 99 after a failure (logged;
// a null output raises "pdWidth").
int ax_CalculateWidthOfEdges(const double adTol[3], AX_ELEMENT* pzLoop, double* pdWidth);

// ---- Steps, declared for their tests ----

// The curves of the edges joined end to end in order and their control
// points reduced (a plain copy when the reduction fails); *ppzJoined the
// caller's (nwFreNbs). 0; 1 fewer than one edge; 99 after a failure
// (logged with the failing callee).
int st_ConnectEdgeGeometry(const double adTol[3], int nEdge, AX_ELEMENT* const apzEdge[], NW_CURVE** ppzJoined);

#endif
