// Vertices that a tangent join of curves removed put back: an edge that
// records where other edges were joined into it is broken again there.
#ifndef AX_RESTORE_CONNECTED_VERTEX_ALL_H
#define AX_RESTORE_CONNECTED_VERTEX_ALL_H

#include "hdr/ax_ElementRecord.h"

// Every loaded body of the current model: 0, or the walk's own code.
int ax_RestoreConnectedVertexAll();
// A snapshot of the body's edges, each found again by id (error mode 0,
// progress 0 to 100): 0, or the walk's own code; 1 for a body that cannot
// be made current.
int ax_RestoreConnectedVertexInBody(AX_ELEMENT* pzBody);
// The edge's recorded points that project onto its curve: the record is
// cleared and the edge broken at them with twice the larger of model
// tolerances 0 and 5; the inaccurate uv-curves of each piece are computed
// again when it broke. Nothing to do without points (a record whose points
// all miss the curve stays). 0; 1 the tolerances, 2 model tolerance 0, 3
// model tolerance 5, 11 the points, 12 clearing the record, 13 the break
// (an edge the break left whole gets its record back), 14 the uv-curves of
// a piece (logged).
int st_RestoreConnectedVertex(AX_ELEMENT* pzEdge);

#endif
