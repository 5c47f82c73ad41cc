// What both recoveries of illegal vertex coordinates measure: the bound
// beyond which an edge end counts as far from its vertex, and the distance
// from a vertex to the edge end that one of its vertex-edge uses stands for.
#ifndef ST_VERTEX_EDGE_GAP_H
#define ST_VERTEX_EDGE_GAP_H

#include "hdr/ax_ElementRecord.h"

// The larger of the source system's coincidence tolerance and model
// tolerance 0 of the current model. 0; 11, 12 the two tolerance reads.
int st_GetIllegalityBound(const char* acCaller, double* pdBound);

// The point of the use's edge curve at the end the use stands for. 0; 1 a
// null output; 21 the end point could not be evaluated.
int st_GetVxeTerminalCod(AX_ELEMENT* pzVxe, double adPoint[3]);

// Raises *pdMax to the distance between the use's vertex and its edge end.
// 0; 1 a null output; 11 the vertex, 12 its point, 13 the edge end.
int st_CheckVtxEdgGap(AX_ELEMENT* pzVxe, double* pdMax);

#endif
