// The error record of one connected run of free edges (check 206).
#ifndef CK_SET_ERROR_EDGES_FREE_CONNECTED_ARRAY_H
#define CK_SET_ERROR_EDGES_FREE_CONNECTED_ARRAY_H

#include "hdr/ax_ElementRecord.h"

// A new attribute of type 206 in the body the edges share, id one above
// the body's largest, related to the edges in array order, without value
// texts; handed out when ppzAttr is given (cleared first). 1 nEdge <= 0
// ("invalid edge num"); 2 null array ("NULL input"); 11 the common body
// cannot be found; 12 the edges lie in no one body ("No Common Body"); 21
// the attribute cannot be made; 22 an edge cannot be related (the edges
// related before stay so).
int ck_SetErrorEdgesFreeConnectedArray(int nEdge, AX_ELEMENT* const* apzEdge, AX_ELEMENT** ppzAttr);

#endif
