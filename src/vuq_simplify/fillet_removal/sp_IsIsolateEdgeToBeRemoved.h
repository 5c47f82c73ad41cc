// Whether an edge left over by a filling step is to be deleted, kept as a
// fillet work edge or left alone. The free-edge error attribute (type 102)
// of the model checks tells which edges belong to a loop still to be filled.
#ifndef SP_IS_ISOLATE_EDGE_TO_BE_REMOVED_H
#define SP_IS_ISOLATE_EDGE_TO_BE_REMOVED_H

#include "hdr/ax_ElementRecord.h"

enum : int {
    SP_ATTR_TYPE_FREE_EDGE_ERROR = 102,
    SP_ISO_EDGE_KEEP = 0,
    SP_ISO_EDGE_REMOVE = 1,
    SP_ISO_EDGE_WORK = 2,
};

// Modes of the verdict.
enum : int {
    SP_ISO_MODE_PLAIN = 0,      // a wire edge goes, a used edge stays
    SP_ISO_MODE_TEMP_LOOP = 1,  // the free-edge error attribute decides
    SP_ISO_MODE_WORK_EDGE = 2,  // a wire work edge stays
};

// Mode 1: an edge without UV curves is removed (1) unless it carries a
// free-edge error attribute, then it becomes a work edge (2); an edge with
// UV curves becomes a work edge (2) unless it carries one, then it is kept
// (0). Mode 2: a wire edge is removed unless it is a work edge. Any other
// mode: a wire edge is removed. A used edge stays in modes other than 1.
// 0; 1 "NULL pointer" without an output; 11 the UV curves; 31 the
// attributes; 32 the work-edge test.
int sp_IsIsolateEdgeToBeRemoved(AX_ELEMENT* pzEdge, int iMode, int* piVerdict);

#endif
