// Unstitching: one UV curve of an edge gets an edge of its own, a copy of
// the old edge between the same vertices; the old edge keeps its other UV
// curves (it goes when the last one left it), and the shells of the UV
// curve's face become open.
//
// Only the elementary unstitching is built here; the gap scans of faces
// and edges that use it are not.
#ifndef AX_UNSTITCHGAPEDGEINFACE_H
#define AX_UNSTITCHGAPEDGEINFACE_H

#include "hdr/ax_ElementRecord.h"

// *ppzNewEdge (may be null) the new edge. 0; 1 degenerate flag; 11 shells;
// 12 edge; 13 edge id; 14 edge copy; 15 attribute relations; 16 removal
// from the edge's list; 17 deletion of the emptied edge; 18 append to the
// new edge; 19 shell flag.
int ax_UnstitchEdgeTopology(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzNewEdge);

#endif
