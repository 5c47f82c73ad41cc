// Edges of the model made from intersection curves already cut at the
// boundaries of two faces: one new edge per curve, looking like an edge of
// the first face, with the faces' vertices reused at the curve ends that
// meet them and new vertices elsewhere.
#ifndef INT_SSI_GET_EDGES_FROM_CURVES_H
#define INT_SSI_GET_EDGES_FROM_CURVES_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

#include <vector>

// The worker: aiVertexId (ascending) the candidate vertices of the
// reference edge's body, pzRefEdge the edge whose curve gives the layer,
// display and colour of the new edges; each curve's edge is appended to
// *pvXEdge. A curve end within dTol of a candidate takes it (the start
// first; a second candidate at the same end is merged into the edge's
// vertex); the other ends get new vertices, one for a closed curve. With
// bAdjustTerminal the curve ends move onto the vertices afterwards. 0, or
// the code of the failing step (the table of the interface); the edges made
// before a failure stay in the model and in *pvXEdge.
int int_SsiGetEdgesFromCurves(const double adTole[3], double dTol, int bAdjustTerminal, const int* aiVertexId,
                              int iNumVertexId, AX_ELEMENT* pzRefEdge, int iNumNbc, NW_CURVE* const* apzNbc,
                              std::vector<AX_ELEMENT*>* pvXEdge);
// The candidates are the vertices of both faces' edges; the reference edge
// is the first edge of pzFace0. *papzXEdge (may be null: the edges are made
// and the array dropped) receives iNumNbc new edges (ax_calloc, free with
// ax_free). 0; 11 "Illegal input"; 35, 55 listing the edges of pzFace0,
// pzFace1; 45, 65 their vertices; 76 "viVertexId.empty()"; 85 the worker;
// 95 the result array; 99.
int int_SsiGetEdgesFromXCurves2(const double adTole[3], double dTol, int bAdjustTerminal, AX_ELEMENT* pzFace0,
                                AX_ELEMENT* pzFace1, int iNumNbc, NW_CURVE* const* apzNbc, AX_ELEMENT*** papzXEdge);
// With the curve ends moved onto the vertices.
int int_SsiGetEdgesFromXCurves(const double adTole[3], double dTol, AX_ELEMENT* pzFace0, AX_ELEMENT* pzFace1,
                               int iNumNbc, NW_CURVE* const* apzNbc, AX_ELEMENT*** papzXEdge);

#endif
