// Whether an S-edge is already prepared as a movable S-edge: one of its
// B-rep edges (sharp) or faces (fillet) is in the prepared set.
#ifndef ST_IS_SEDGE_PREPARED_4_MOVABLE_SEDGE_H
#define ST_IS_SEDGE_PREPARED_4_MOVABLE_SEDGE_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_simplify/cuboid_approximation/edges_walls/KspACLineEdges.h"

// Never for an S-edge of another type; false after an error (logged).
bool st_IsSEdgePrepared4MovableSEdge(AX_ELEMENT* pzSEdge, const ST_ELEMENT_ID_SET& setPrepared);

#endif
