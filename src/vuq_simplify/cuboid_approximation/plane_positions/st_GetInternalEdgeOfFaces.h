// The edges that two of the given faces share.
#ifndef ST_GET_INTERNAL_EDGE_OF_FACES_H
#define ST_GET_INTERNAL_EDGE_OF_FACES_H

#include "hdr/ax_ElementRecord.h"

// *papzInternalEdge is newly allocated (ax_free). Not built yet: refuses
// with AX_RC_NOT_AVAILABLE.
int st_GetInternalEdgeOfFaces(int nFace, AX_ELEMENT* const* apzFace, int* pnInternalEdge,
                              AX_ELEMENT*** papzInternalEdge);

#endif
