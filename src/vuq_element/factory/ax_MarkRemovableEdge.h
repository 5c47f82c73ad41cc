// Removable edges: the temporary edges that a healing step adds carry an
// attribute of type 1000006 (no data) so that the clean-up can find them.
#ifndef AX_MARK_REMOVABLE_EDGE_H
#define AX_MARK_REMOVABLE_EDGE_H

#include "hdr/ax_ElementRecord.h"

enum : int { AX_ATTR_TYPE_REMOVABLE_EDGE = 1000006 };

// A new mark in the edge's body (next attribute id) on every call. 0; 1
// the body (or a null edge); 11 creation; 12 attachment (the mark stays).
int ax_MarkRemovableEdge(AX_ELEMENT* pzEdge);
// *pbMarked 1 when one of the edge's attributes is a removable mark. 0; 1
// "NULL pointer"; 11 the walk over the edge's attributes.
int ax_EdgeIsMarkedRemovable(AX_ELEMENT* pzEdge, int* pbMarked);

#endif
