// Unstitching of gap edges: a face whose shared edge does not fit its
// surface gets an edge of its own for that UV curve, its vertices off the
// surface are moved onto it, and the edge curve is projected onto the
// surface again.
//
// The elementary unstitching gives one UV curve of an edge an edge of its
// own, a copy of the old edge between the same vertices; the old edge keeps
// its other UV curves (it goes when the last one left it), and the shells
// of the UV curve's face become open. With vertex care the unstitched UV
// curve's vertices are then split from the UV curve left on the old edge
// where only their two faces meet.
//
// adTol: point coincidence, underflow, fitting. A vertex or an edge counts
// as off the surface only when its gap is strictly above the gap tolerance.
#ifndef AX_UNSTITCHGAPEDGEINFACE_H
#define AX_UNSTITCHGAPEDGEINFACE_H

#include "hdr/ax_ElementRecord.h"

// bByUvGap 1: each edge of the face's loops by the gap between its UV
// curves (ax_UnstitchUvGapEdge); 0: first every loop-start vertex off the
// surface is moved onto it (a vertex of three or more edge ends is copied
// for this loop's two edges), then every edge that leaves the surface is
// unstitched (or, a free edge, projected again). 0; 11 the scan of a loop
// failed (also null input). Changes before a failure stay.
int ax_UnstitchGapEdgeInFace2(const double adTol[3], double dGapTol, int bByUvGap, AX_ELEMENT* pzFace);
// bByUvGap 0.
int ax_UnstitchGapEdgeInFace(const double adTol[3], double dGapTol, AX_ELEMENT* pzFace);
// At most n - 1 times for n UV curves: of the pair whose images lie
// farthest apart beyond dGapTol, the one farther from its own surface is
// unstitched with vertex care and its edge projected again. 0; 1 the UV
// curves cannot be read (also null input); 2 gap search; 3 maximum gap; 4
// unstitching.
int ax_UnstitchUvGapEdge(const double adTol[3], double dGapTol, AX_ELEMENT* pzEdge);

// *ppzNewEdge (may be null) the new edge. 0; 1 degenerate flag; 11 shells;
// 12 edge; 13 edge id; 14 edge copy; 15 attribute relations; 16 removal
// from the edge's list; 17 deletion of the emptied edge; 18 append to the
// new edge; 19 shell flag.
int ax_UnstitchEdgeTopology(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzNewEdge);
// With bVertexCare, and when the edge had another UV curve, the vertex
// care follows. 0; 10 the partner cannot be read; 11 unstitching failed;
// 20 vertex care failed.
int ax_UnstitchEdgeTopology2(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzNewEdge, int bVertexCare);

#endif
