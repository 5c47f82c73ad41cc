// The fillet groups around a degenerate S-face: the edges between them,
// their ST-edges, neighbours and fillet faces. Not built yet: refuses with
// AX_RC_NOT_AVAILABLE and an error record naming itself.
#ifndef ST_GET_NEIGHBOR_SFACE_OF_DEGENERATE_SFACE_H
#define ST_GET_NEIGHBOR_SFACE_OF_DEGENERATE_SFACE_H

#include "hdr/ax_ElementRecord.h"

#include <set>

int st_GetNeighborSFaceOfDegenerateSFace(AX_ELEMENT* pzSFace, int* pnEdge, AX_ELEMENT*** papzEdge, int** paeEdgeDir,
                                         AX_ELEMENT* apzTermVertex[2], std::set<AX_ELEMENT*> aspzCurrSTEdge[2],
                                         std::set<AX_ELEMENT*> aspzNeighborSTEdge[2],
                                         std::set<AX_ELEMENT*> aspzNeighborSFace[2],
                                         std::set<AX_ELEMENT*> aspzFilletFace[2]);

#endif
