// The group of S-faces joined by alignment S-edges, gathered breadth
// first from one alignment S-edge.
#ifndef ST_SEARCH_SFACE_2_BE_ALIGNED_H
#define ST_SEARCH_SFACE_2_BE_ALIGNED_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_simplify/cuboid_approximation/edges_walls/KspACLineEdges.h"

#include <vector>

// setSEdge: the alignment S-edges; setVisited gains every S-edge taken.
// 0; 99 after a failed read (logged; the partial group is the caller's to
// drop).
int st_SearchSFace2BeAligned(AX_ELEMENT* pzSEdge, std::vector<AX_ELEMENT*>& vGroup, const ST_ELEMENT_ID_SET& setSEdge,
                             ST_ELEMENT_ID_SET& setVisited);

// The S-face of each STEdge of the S-edge; raises on a failed read.
std::vector<AX_ELEMENT*> st_GetSEdgeAllSFace(AX_ELEMENT* pzSEdge);

#endif
