// Vertices of free edges merged with nearby vertices.
// Not built yet: the body entry refuses with a record naming itself; the
// model entry hands it every loaded body, whose refusals the walk logs.
#ifndef AX_MERGE_VERTEX_RELATED_TO_ISO_EDGE_IN_BODY_H
#define AX_MERGE_VERTEX_RELATED_TO_ISO_EDGE_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

int ax_MergeVertexRelatedFreeEdgeAll();
int ax_MergeVertexRelatedToIsoEdgeInBody(AX_ELEMENT* pzBody);

#endif
