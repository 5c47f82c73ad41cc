// The SFace with faces across an STEdge, crossing degenerate SFaces (left
// where fillets meet) along face-built SEdges.
#ifndef SP_GET_NON_DEGEN_NEIGHBOR_SFACE_FROM_STEDGE_H
#define SP_GET_NON_DEGEN_NEIGHBOR_SFACE_FROM_STEDGE_H

#include "hdr/ax_ElementRecord.h"

#include <vector>

// bCheckConvexity: only SEdges of the starting SEdge's convexity are
// followed; dMaxG2Deviation: the largest G2 deviation along the shared
// edges (infinity for no check). The outs may be null and are nulled
// first; the SEdges crossed inside degenerate SFaces are appended to
// *pvpzSEdge in crossing order. 0 found or not (null outs); 99.
int sp_GetNonDegenNeighborSFaceFromSTEdge(AX_ELEMENT* pzSTEdge, int bCheckConvexity, double dMaxG2Deviation,
                                          AX_ELEMENT** ppzSTEdge, AX_ELEMENT** ppzSFace,
                                          std::vector<AX_ELEMENT*>* pvpzSEdge);

#endif
