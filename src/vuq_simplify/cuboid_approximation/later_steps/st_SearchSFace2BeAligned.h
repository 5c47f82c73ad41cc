// Grows from the S-edge a group of S-faces to be aligned through the qualifying S-edges, marking the S-edges handled.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
#ifndef ST_SEARCH_SFACE2_BE_ALIGNED_H
#define ST_SEARCH_SFACE2_BE_ALIGNED_H

#include "vuq_simplify/cuboid_approximation/edges_walls/KspACLineEdges.h"

#include <vector>

int st_SearchSFace2BeAligned(AX_ELEMENT* pzSEdge, std::vector<AX_ELEMENT*>& vGroup, const ST_ELEMENT_ID_SET& setSEdge,
                             ST_ELEMENT_ID_SET& setHandled);

#endif
