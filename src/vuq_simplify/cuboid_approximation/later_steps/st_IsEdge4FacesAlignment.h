// Whether the edge joins its faces into a group to be aligned (false while refused).
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
#ifndef ST_IS_EDGE4_FACES_ALIGNMENT_H
#define ST_IS_EDGE4_FACES_ALIGNMENT_H

#include "hdr/ax_ElementRecord.h"

bool st_IsEdge4FacesAlignment(AX_ELEMENT* pzEdge);

#endif
