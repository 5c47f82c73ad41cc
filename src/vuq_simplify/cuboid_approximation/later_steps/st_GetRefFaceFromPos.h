// The reference face a group of faces names itself; null when it names none (and while refused).
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
#ifndef ST_GET_REF_FACE_FROM_POS_H
#define ST_GET_REF_FACE_FROM_POS_H

#include "vuq_simplify/cuboid_approximation/edges_walls/KspACLineEdges.h"

#include <vector>

AX_ELEMENT* st_GetRefFaceFromPos(const std::vector<AX_ELEMENT*>& vGroup);

#endif
