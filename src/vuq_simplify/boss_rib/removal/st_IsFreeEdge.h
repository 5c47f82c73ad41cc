// Whether the edge has exactly one face; false also on an error.
// Not built yet: it refuses with AX_RC_NOT_AVAILABLE and a record naming
// itself, and changes nothing.
#ifndef ST_IS_FREE_EDGE_H
#define ST_IS_FREE_EDGE_H

#include "hdr/ax_ElementRecord.h"

bool st_IsFreeEdge(AX_ELEMENT* pzEdge);

#endif
