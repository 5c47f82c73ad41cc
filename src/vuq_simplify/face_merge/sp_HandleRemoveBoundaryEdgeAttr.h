// The remove-boundary mark: an attribute of type 1000094 attached to an
// edge whose boundary a later step removes.
#ifndef SP_HANDLE_REMOVE_BOUNDARY_EDGE_ATTR_H
#define SP_HANDLE_REMOVE_BOUNDARY_EDGE_ATTR_H

#include "hdr/ax_ElementRecord.h"

enum : int { SP_ATTR_TYPE_REMOVE_BOUNDARY_EDGE = 1000094 };

// *pbFlag 1 when the edge carries the mark. 0; 1 "NULL pointer" without a
// flag; 11 the attributes cannot be read.
int sp_IsRemoveBoundaryEdge(AX_ELEMENT* pzEdge, int* pbFlag);

#endif
