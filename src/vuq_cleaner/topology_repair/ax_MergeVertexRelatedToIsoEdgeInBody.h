// Vertices at wire edges (edges without any uv-curve) merged with the
// coincident vertices among them.
#ifndef AX_MERGE_VERTEX_RELATED_TO_ISO_EDGE_IN_BODY_H
#define AX_MERGE_VERTEX_RELATED_TO_ISO_EDGE_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// Every loaded body of the current model: 0, or the walk's own code.
int ax_MergeVertexRelatedFreeEdgeAll();
// The body's vertices that have an edge without uv-curve, in body order,
// merged within model tolerance 0 in repeated passes (the merge runs also
// with none). 0; 1 a body that cannot be made current; 11 the vertices; 13
// the edges of a vertex; 14 the uv-curve count of an edge or the merge
// (logged).
int ax_MergeVertexRelatedToIsoEdgeInBody(AX_ELEMENT* pzBody);

#endif
