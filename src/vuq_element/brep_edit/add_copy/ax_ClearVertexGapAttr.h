// Keeping the vertex-surface gap marks of a vertex (attributes of type
// 1000003, see ax_VertexSurfGap.h) in step with the geometry: removing them
// all, removing the one of a face, or measuring them again.
#ifndef AX_CLEAR_VERTEX_GAP_ATTR_H
#define AX_CLEAR_VERTEX_GAP_ATTR_H

#include "hdr/ax_ElementRecord.h"

// Deletes every gap mark of the vertex. 0; 1 null vertex; 2 the vertex's
// attribute uses cannot be listed; 3 the attribute of a use; 4 its type; 5
// a deletion failed.
int ax_ClearVertexGapAttr(AX_ELEMENT* pzVertex);
// Deletes the marks of the vertex with the face. The codes above, and 11
// when the face's use of a mark cannot be read (4 also for its element).
int ax_ClearVtxSurfGapAttr(AX_ELEMENT* pzVertex, AX_ELEMENT* pzFace);
// Measures every mark again: the vertex is projected onto the face's
// surface from the stored (u, v) and the mark is replaced by one with the
// new gap and (u, v). A mark that cannot be measured again (its second
// element is no face, its face has no surface, ...) is reported and
// deleted. The codes of ax_ClearVertexGapAttr for 1 to 4; 6 a stale mark
// could not be deleted.
int ax_UpdateVertexGapAttr(AX_ELEMENT* pzVertex);

#endif
