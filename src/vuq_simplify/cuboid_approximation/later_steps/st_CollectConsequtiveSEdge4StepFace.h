// The S-edges that continue one step through an S-vertex.
#ifndef ST_COLLECT_CONSEQUTIVE_SEDGE_4_STEP_FACE_H
#define ST_COLLECT_CONSEQUTIVE_SEDGE_4_STEP_FACE_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_simplify/cuboid_approximation/fillets/st_RemoveFilletCornerAttrInRelatedFace.h"

#include <cstdint>
#include <set>

// pzSFace0, pzSFace1: the two S-faces of the first step S-edge, eAxis their
// plane axis, eWallAxis the axis of its wall. Not built yet: refuses with
// AX_RC_NOT_AVAILABLE and an error record naming itself; the sets stay as
// they are.
int st_CollectConsequtiveSEdge4StepFace(_AX_BODY* pzApxBody, AX_ELEMENT* pzSEdge, AX_ELEMENT* pzSVertex,
                                        AX_ELEMENT* pzSFace0, AX_ELEMENT* pzSFace1, int eAxis, int eWallAxis,
                                        ST_ELEMENT_ID_SET* psetChain, ST_ELEMENT_ID_SET* psetVisited,
                                        const std::set<int32_t>* psetVertexId);

#endif
