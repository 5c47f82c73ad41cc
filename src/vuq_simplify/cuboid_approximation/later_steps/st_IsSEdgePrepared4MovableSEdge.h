// Whether the S-edge is prepared as a movable S-edge by the movable
// element set (false while refused).
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
#ifndef ST_IS_SEDGE_PREPARED_4_MOVABLE_SEDGE_H
#define ST_IS_SEDGE_PREPARED_4_MOVABLE_SEDGE_H

#include "vuq_simplify/cuboid_approximation/edges_walls/KspACLineEdges.h"

bool st_IsSEdgePrepared4MovableSEdge(AX_ELEMENT* pzSEdge, const ST_ELEMENT_ID_SET& setMovable);

#endif
