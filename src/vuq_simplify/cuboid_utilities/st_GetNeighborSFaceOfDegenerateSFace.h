// The fillet edges of a degenerate S-face and what lies on its two sides.
#ifndef ST_GETNEIGHBORSFACEOFDEGENERATESFACE_H
#define ST_GETNEIGHBORSFACEOFDEGENERATESFACE_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/st_ElementIdOrder.h"

// Outputs: the edges and directions (handed out only with pnEdge, freed
// with ax_free), the terminal vertices, and per side the STEdges, the
// neighbour STEdges and S-faces (optional) and the fillet faces; the sets
// go by element id. 0 one chain, -1 otherwise, 99. Not built yet: refuses
// with AX_RC_NOT_AVAILABLE and an error record naming itself.
int st_GetNeighborSFaceOfDegenerateSFace(AX_ELEMENT* pzSFace, int* pnEdge, AX_ELEMENT*** papzEdge, int** paeDir,
                                         AX_ELEMENT* apzTerminalVertex[2], st_ElementIdSet aspzCurrSTEdge[2],
                                         st_ElementIdSet* aspzNeighborSTEdge, st_ElementIdSet* aspzNeighborSFace,
                                         st_ElementIdSet aspzFilletFace[2]);

#endif
