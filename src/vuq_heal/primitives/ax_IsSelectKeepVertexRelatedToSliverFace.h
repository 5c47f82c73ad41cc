// The vertex of a short edge to keep when the edge bounds a sliver face,
// judged from the edge's UV curve in that face and its loop neighbours.
// Least form: refuses with AX_RC_NOT_AVAILABLE (90) and an error record
// naming itself, outputs cleared, so that callers log and go on.
#ifndef AX_IS_SELECT_KEEP_VERTEX_RELATED_TO_SLIVER_FACE_H
#define AX_IS_SELECT_KEEP_VERTEX_RELATED_TO_SLIVER_FACE_H

#include "hdr/ax_ElementRecord.h"

// *pbFlag 1 and *ppzKeep the vertex when one is chosen; *ppzKeep null when
// none is.
int ax_IsSelectKeepVertexRelatedToSliverFace(AX_ELEMENT* pzEdge, AX_ELEMENT* pzStart, AX_ELEMENT* pzEnd,
                                             AX_ELEMENT* pzSliverFace, int* pbFlag, AX_ELEMENT** ppzKeep);

#endif
