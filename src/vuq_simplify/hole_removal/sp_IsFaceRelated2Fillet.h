// Whether a face belongs to a recognised fillet: a related fillet-face
// attribute (kind 1) or fillet-corner attribute (kind 2).
#ifndef SP_IS_FACE_RELATED_2_FILLET_H
#define SP_IS_FACE_RELATED_2_FILLET_H

#include "hdr/ax_ElementRecord.h"

enum : int { SP_FILLET_RELATION_FACE = 1, SP_FILLET_RELATION_CORNER = 2 };

// *piKind (may be null) the kind of the relation, 0 for none. False also when
// a read fails (logged).
bool sp_IsFaceRelated2Fillet(AX_ELEMENT* pzFace, int* piKind);

#endif
