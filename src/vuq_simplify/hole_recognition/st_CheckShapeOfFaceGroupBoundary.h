// Whether a wall group's boundary loop is round around the group's axis,
// or the closed end of a through slot.
#ifndef ST_CHECK_SHAPE_OF_FACE_GROUP_BOUNDARY_H
#define ST_CHECK_SHAPE_OF_FACE_GROUP_BOUNDARY_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_simplify/hole_recognition/st_LocalAxis.h"

// Both outputs false first. A failing rounding evaluation is logged and
// sets nothing; a loop that turns no way but runs along the group's parents
// is round. 99 ("pbIsRoundShape && pbIsSlotCandidate").
int st_CheckShapeOfFaceGroupBoundary(int nFace, AX_ELEMENT* const* apzFace, int nEdge, AX_ELEMENT* const* apzEdge,
                                     bool bAllowMultipleParent, bool* pbIsRoundShape, bool* pbIsSlotCandidate,
                                     st_ElementIdSet* psetBreakingFace, ST_LOCAL_AXIS* pzAxis);

#endif
