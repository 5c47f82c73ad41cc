// How far an edge's curve has to move at its ends to meet the edge's
// vertices: the distances of the curve's end points (its first and last
// control points, the curves of edges being clamped) from the start and
// the end vertex.
#ifndef GM_CALC_EDGE_TERMINAL_MOVE_H
#define GM_CALC_EDGE_TERMINAL_MOVE_H

#include "hdr/ax_ElementRecord.h"

// pzCurve the curve element measured (the edge's own or another one). 0;
// 1 null argument ("NULL pointer"); 2 the vertices or their points; 3 the
// curve's geometry; 4 its ends cannot be evaluated.
int gm_CalcEdgeTerminalMove(AX_ELEMENT* pzEdge, AX_ELEMENT* pzCurve, double* pdStart, double* pdEnd);

#endif
