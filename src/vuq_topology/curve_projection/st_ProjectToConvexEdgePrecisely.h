// Replacing a projected piece that runs along a face boundary between two
// vertices by copies of that boundary's edges, and the new isolated edges
// a projection makes for its pieces.
#ifndef ST_PROJECT_TO_CONVEX_EDGE_PRECISELY_H
#define ST_PROJECT_TO_CONVEX_EDGE_PRECISELY_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

#include <vector>

// A new edge of the current body (no UV curve, in no loop) on an
// approximation of the curve, or on a copy of it when the approximation
// fails; from pzStart to pzEnd when given, the missing ends made as new
// vertices at the curve's ends. The curve stays the caller's. 0, or 99
// after an error record.
int st_CreateNewIsoEdgeForNbc(const double adTol[3], NW_CURVE* pzNbc, AX_ELEMENT* pzStart, AX_ELEMENT* pzEnd,
                              AX_ELEMENT** ppzEdge);

// The face with the smallest id at both vertices (null when they share
// none), and each vertex's first face. 0; -1 a vertex without faces; 99.
int st_GetCommonFace(AX_ELEMENT* apzVtx[2], AX_ELEMENT** ppzCommonFace, AX_ELEMENT* apzRefFace[2]);

// The largest distance of the piece from the UV curve's start point (in its
// own sense) and from the point at the middle of its edge curve; a
// degenerate UV curve is not measured (*pbCalc 0). 0, or 99.
int st_GetDistUvcToRefCrv(const double adTol[3], NW_CURVE* pzRefNbc, AX_ELEMENT* pzUvc, int* pbCalc, double* pdDist);

// New edges copying the face's boundary edges from the first vertex to the
// second, along the one of the loop's two ways that keeps nearer to the
// piece; appended to the chain in order from the first vertex. Throws.
void st_ProjectToConvexEdgePrecisely(const double adTol[3], NW_CURVE* pzNbc, AX_ELEMENT* pzFirstVertex,
                                     AX_ELEMENT* pzSecondVertex, AX_ELEMENT* pzFace,
                                     std::vector<AX_ELEMENT*>* pvecpzEdge);

// Of a UV curve (each output optional): its direction flag (1 along the
// edge, -1 against), its edge's curve, and its start and end vertex in its
// own sense. Throws.
void st_GetUvcRelatedData(AX_ELEMENT* pzUvc, int* piDirection, NW_CURVE** ppzEdgeNbc, AX_ELEMENT** ppzStartVertex,
                          AX_ELEMENT** ppzEndVertex);

#endif
