// The end vertices of an STEdge from the UV curves of its neighbour.
#ifndef ST_GETTERMINALVERTEXFROMUVCSHAREDWITHNEIGHBORSFACE_H
#define ST_GETTERMINALVERTEXFROMUVCSHAREDWITHNEIGHBORSFACE_H

#include "hdr/ax_ElementRecord.h"

// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
int st_GetTerminalVertexFromUvcSharedWithNeighborSFace(AX_ELEMENT* pzSTEdge, AX_ELEMENT* pzPrevVertex, AX_ELEMENT* apzOrgVtx[2]);

#endif
