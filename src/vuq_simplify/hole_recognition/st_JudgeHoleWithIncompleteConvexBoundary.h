// Whether a boundary loop that is convex only in stretches still closes a
// hole, its cap faces closing the walls at the ends of the convex runs.
#ifndef ST_JUDGE_HOLE_WITH_INCOMPLETE_CONVEX_BOUNDARY_H
#define ST_JUDGE_HOLE_WITH_INCOMPLETE_CONVEX_BOUNDARY_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/st_ElementIdOrder.h"

// The whole group, the reduced group, the hole size for a created
// attribute, one boundary loop, whether to create the attribute; out the
// judgement, the attribute (optional) and the path faces. 0; a negative
// value when the loop never turns from concave to convex; 99.
int st_JudgeHoleWithIncompleteConvexBoundary(int nFaceAll, AX_ELEMENT* const* apzFaceAll, int nFace,
                                             AX_ELEMENT* const* apzFace, double dValue, int nEdge,
                                             AX_ELEMENT** apzEdge, bool bCreateAttr,
                                             bool* pbIsHoleWithIncompleteConvexBoundary, AX_ELEMENT** ppzAttr,
                                             st_ElementIdSet* psetFace);

#endif
