// An edge on a surface joining two vertices, or the vertices merged when
// they are too close for one.
#ifndef AX_CREATE_EDGE_CONNECTING_2_VERTICES_ON_NBF_H
#define AX_CREATE_EDGE_CONNECTING_2_VERTICES_ON_NBF_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// The straight line between the vertices projected onto pzSurface (the
// line itself when the projection fails or collapses) becomes the curve of
// a new edge from pzVertex1 to *ppzVertex2. Vertices no farther apart than
// adTol[2], or a curve whose ends are closer than that, merge instead:
// *ppzEdge null and *ppzVertex2 = pzVertex1. 0; 1 a null argument; 11, 12
// the vertex positions; 21 the line; 22 its copy; 23 the merge; 31 the
// curve's ends or the largest edge id; 32 the curve element; 33 the edge;
// 34 attaching the vertices; 99.
int ax_CreateEdgeConnecting2VerticesOnNbf(const double adTol[3], AX_ELEMENT* pzVertex1, AX_ELEMENT** ppzVertex2,
                                          NF_SURFACE* pzSurface, AX_ELEMENT** ppzEdge);

#endif
