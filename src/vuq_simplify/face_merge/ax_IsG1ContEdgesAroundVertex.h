// Whether the boundary runs straight on across an edge at one of its
// vertices, from one of the edge's faces into the other.
#ifndef AX_IS_G1_CONT_EDGES_AROUND_VERTEX_H
#define AX_IS_G1_CONT_EDGES_AROUND_VERTEX_H

#include "hdr/ax_ElementRecord.h"

// At pzVertex: the non-degenerate edge other than pzEdge that bounds face
// 0 and not face 1, and the one that bounds face 1 and not face 0 (of
// several, the last met before both are known); *pbG1 1 when both exist and
// their directions into the vertex are opposite within dAngleRad. 0; 1 null
// argument or the tolerances; 11 the vertex's edges, an edge's curve or
// faces; 12 an edge's end tangent; 99 exception.
int ax_IsG1ContEdgesAroundVertex(double dAngleRad, AX_ELEMENT* pzVertex, AX_ELEMENT* pzEdge,
                                 AX_ELEMENT* const apzFace[2], int* pbG1);

#endif
