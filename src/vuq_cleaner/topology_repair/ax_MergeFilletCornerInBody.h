// Split fillet corner patches merged into one face.
// Not built yet: it refuses with a record naming itself.
#ifndef AX_MERGE_FILLET_CORNER_IN_BODY_H
#define AX_MERGE_FILLET_CORNER_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

int ax_MergeFilletCornerInBody(AX_ELEMENT* pzBody, int iMode);

#endif
