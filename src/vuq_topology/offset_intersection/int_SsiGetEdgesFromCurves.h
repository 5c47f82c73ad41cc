// Edges of the model from intersection curves that are already cut to two
// faces: one new edge per curve, with the display data of the first face's
// first edge, ending at the faces' vertices where a curve end meets one and
// at new vertices elsewhere.
#ifndef INT_SSI_GET_EDGES_FROM_CURVES_H
#define INT_SSI_GET_EDGES_FROM_CURVES_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

struct QVector;

// bAdjustTerminal 1 moves each new edge's curve ends onto its vertices.
// pzFace0 gives the reference edge (its first edge) and the body; the
// candidate vertices are those at the ends of both faces' edges. The
// curves stay the caller's (each edge keeps its own copy). *papzXEdge (may
// be null; ax_calloc, the caller frees it with ax_free) gets the iNumNbc
// edges in curve order. 0; 11 "Illegal input"; 23, 25 the vectors; 35, 55
// the edges of pzFace0, pzFace1; 45, 65 their vertices; 75 the curve
// vector; 76 no candidate vertex ("viVertexId.empty()"); 85 making the
// edges (the edges made by the call are deleted again); 95 the result; 99.
int int_SsiGetEdgesFromXCurves2(const double adTole[3], double dTol, int bAdjustTerminal, AX_ELEMENT* pzFace0,
                                AX_ELEMENT* pzFace1, int iNumNbc, NW_CURVE* const* apzNbc, AX_ELEMENT*** papzXEdge);
// With the terminals adjusted.
int int_SsiGetEdgesFromXCurves(const double adTole[3], double dTol, AX_ELEMENT* pzFace0, AX_ELEMENT* pzFace1,
                               int iNumNbc, NW_CURVE* const* apzNbc, AX_ELEMENT*** papzXEdge);

// The worker: the nNbc curves of the pointer vector pvNbc become edges of
// the body of pzRefEdge, appended to pvXEdge. A curve end within dTol of
// candidate vertices (ids aiVertexId, ascending) takes the first of them
// and the others are merged into it; other ends get new vertices (one for
// a closed curve). 0 or the failed step's code (11, 12 the reference
// edge's curve and body; 21 the curve flags; 22 the edge; 23 the
// terminals; 31 to 37 the vertex matches; 41 to 64 the new vertices; 71
// the terminal adjustment; 72 the vector); 99. On failure the edges made
// by the call are deleted again and pvXEdge keeps what it held before.
int int_SsiGetEdgesFromCurves(const double adTole[3], double dTol, int bAdjustTerminal, const int* aiVertexId,
                              int iNumVertexId, AX_ELEMENT* pzRefEdge, int iNumNbc, QVector* pvNbc,
                              QVector* pvXEdge);

#endif
