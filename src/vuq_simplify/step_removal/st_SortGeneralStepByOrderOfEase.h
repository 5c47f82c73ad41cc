// The order of ease: the order in which steps are removed, since each
// removal changes the faces around it. Simple steps that fill a hole of one
// face come first. General steps marked unable to remove, or whose wall
// outline cannot be measured, are dropped; the rest go in four classes
// (children of another step, one convexity, plain, several wall groups),
// each by ascending wall outline, and every step then moves ahead of the
// steps that enclose it.
#ifndef ST_SORT_GENERAL_STEP_BY_ORDER_OF_EASE_H
#define ST_SORT_GENERAL_STEP_BY_ORDER_OF_EASE_H

#include "hdr/ax_ElementRecord.h"

#include <vector>

// 0; 99.
int st_SortAttributeByOrderOfEase(int nAttr, AX_ELEMENT** apzAttr);
int st_IsStepAtInnerLoop(AX_ELEMENT* pzStep, bool* pbIsStepAtInnerLoop);
// *piNumStep in: the count; out: the steps kept. 0; 99.
int st_SortGeneralStepByOrderOfEase(int* piNumStep, AX_ELEMENT** apzStep);

// The length of the boundary of the walls taken as one group; -1 on failure.
double st_CalcBoundaryEdgeLengthOfWall(AX_ELEMENT* pzStep);
// False when anything fails inside (logged).
bool st_IsStepChildOfAnotherStep(AX_ELEMENT* pzStep);
bool st_IsStepWithOneConvexity(AX_ELEMENT* pzStep);
bool st_IsStepWithMultipleWallFaceGroup(AX_ELEMENT* pzStep);
// The general steps whose walls surround a side face on which the step
// stands inside a hole (a step may come more than once). 0; 99.
int st_GetOuterStep(AX_ELEMENT* pzStep, std::vector<AX_ELEMENT*>* pvOuter);

#endif
