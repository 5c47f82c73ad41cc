// Making the missing end vertices of an edge from its curve: at the curve's
// start and end points, with new ids of the current body; a degenerate
// curve has one vertex for both ends, a closed one has its end vertex
// merged into its start vertex.
#ifndef AX_CREATE_VERTEX_FOR_EDGE_H
#define AX_CREATE_VERTEX_FOR_EDGE_H

#include "hdr/ax_ElementRecord.h"

// adTol: point coincidence, underflow, fitting. 0 (also when both ends have
// vertices); 1 "ax_GetEdgeCurve Error" (also for a null, wrong-kind or
// deleted edge); 2 "ax_GetCurveGeometryPtr Error"; 12 "ax_GetCurveDegenFlag
// Error"; 21, 31 "ax_gtptvc Error"; 22, 32 "ax_addvtx Error"; 23, 33
// "ax_GetVertexGeometry Error"; 11 "gm_CheckNbcOpnCls Error"; 51
// "ax_AttachVertexToEdge Error"; 61 "ax_mrrkdx Error". Vertices made before
// a failure stay in the body.
int ax_CreateVertexForEdge(const double adTol[3], AX_ELEMENT* pzEdge);

#endif
