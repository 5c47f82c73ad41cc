// Marks the body's free edges as fillet work edges.
#ifndef ST_MARKALLFREEEDGEASWORKEDGE_H
#define ST_MARKALLFREEEDGEASWORKEDGE_H

#include "hdr/ax_ElementRecord.h"

// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
int st_MarkAllFreeEdgeAsWorkEdge(_AX_BODY*, AX_ELEMENT*);

#endif
