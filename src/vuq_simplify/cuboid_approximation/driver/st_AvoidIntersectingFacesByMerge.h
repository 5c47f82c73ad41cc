// Four planar faces crossing at a vertex of the approximated body: the
// edges of two uv curves are swapped between the coincident edge pairs so
// that the loops no longer cross.
#ifndef ST_AVOID_INTERSECTING_FACES_BY_MERGE_H
#define ST_AVOID_INTERSECTING_FACES_BY_MERGE_H

#include "hdr/ax_ElementRecord.h"

// Every vertex in list order; a vertex that fails is logged and passed over.
// 0, or 99 when the vertices cannot be read.
int st_AvoidIntersectingFacesByMergeAllInBody(_AX_BODY* pzBody);

// 0 when merged or left alone (not four edges and faces, not one chain of
// four uv curves, not two pairs of faces on two main axes with coincident
// far ends on one line through the vertex); 99 when a query failed, a face
// around the vertex not planar among them.
int st_AvoidIntersectingFacesByMergeAroundVertex(AX_ELEMENT* pzVertex);

#endif
