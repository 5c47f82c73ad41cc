// Marks the temporary group of movable S-edge elements for the later steps.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
#ifndef MARK_MOVABLE_SEDGE_GROUP_H
#define MARK_MOVABLE_SEDGE_GROUP_H

#include "hdr/ax_ElementRecord.h"

int MarkMovableSEdgeGroup(AX_ELEMENT*);

#endif
