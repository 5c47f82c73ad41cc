// Marks a face as an invalid fillet face (506) with its end edges (pair or
// null); the attribute is handed out when asked for.
#ifndef SP_MARK_INVALID_FILLET_FACE_WITH_END_EDGE_H
#define SP_MARK_INVALID_FILLET_FACE_WITH_END_EDGE_H

#include "hdr/ax_ElementRecord.h"

int sp_MarkInvalidFilletFaceWithEndEdge(AX_ELEMENT* pzFace, AX_ELEMENT* const apzEndEdge[2], AX_ELEMENT** ppzAttr);

#endif
