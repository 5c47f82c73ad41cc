// Grows from the face a group of faces to be aligned through the qualifying
// edges and vertices, skipping faces already grouped.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
#ifndef ST_SEARCH_FACES2_BE_ALIGNED_H
#define ST_SEARCH_FACES2_BE_ALIGNED_H

#include "vuq_simplify/cuboid_approximation/edges_walls/KspACLineEdges.h"

#include <vector>

int st_SearchFaces2BeAligned(AX_ELEMENT* pzFace, std::vector<AX_ELEMENT*>& vGroup, const ST_ELEMENT_ID_SET& setEdge,
                             const ST_ELEMENT_ID_SET& setVertex, ST_ELEMENT_ID_SET& setGrouped);

#endif
