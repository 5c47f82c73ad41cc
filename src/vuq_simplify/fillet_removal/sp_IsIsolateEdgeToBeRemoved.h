// Whether an edge left over by a filling step is to be deleted, kept as a
// fillet work edge or left alone. The free-edge error attribute (type 102)
// of the model checks tells which edges were free before the step.
#ifndef SP_IS_ISOLATE_EDGE_TO_BE_REMOVED_H
#define SP_IS_ISOLATE_EDGE_TO_BE_REMOVED_H

#include "hdr/ax_ElementRecord.h"

enum : int {
    SP_ATTR_TYPE_FREE_EDGE_ERROR = 102,
    SP_ISO_EDGE_KEEP = 0,
    SP_ISO_EDGE_REMOVE = 1,
    SP_ISO_EDGE_WORK = 2,
};

// Mode 1: an edge without UV curves is removed (1) unless it carries a
// free-edge error attribute, then it becomes a work edge (2); an edge with
// UV curves becomes a work edge (2) unless it carries one, then it is kept
// (0). 0; 1 "NULL pointer" without an output; 11 the UV curves, 12 the
// attributes cannot be read; AX_RC_NOT_AVAILABLE for another mode.
int sp_IsIsolateEdgeToBeRemoved(AX_ELEMENT* pzEdge, int iMode, int* piVerdict);

#endif
