// The merge of general steps of one height (within 0.2) whose faces on one
// side touch and which stand next to each other: groups are grown from
// each step and side, overlapping groups are resolved, and each merge set
// becomes one general step, made before its members are deleted.
//
// Results: 0, or 99 after logging the failure under the function's name;
// predicates answer false after a failure.
#ifndef ST_MERGE_STEPS_WITH_SAME_HEIGHT_SHARING_SAME_SIDE_H
#define ST_MERGE_STEPS_WITH_SAME_HEIGHT_SHARING_SAME_SIDE_H

#include "hdr/ax_ElementRecord.h"

#include <set>
#include <utility>

// A general step with one of its sides (0 convex, 1 concave), ordered by
// the step's element id, then the side.
struct st_SideTaggedStep {
    AX_ELEMENT* pzStep;
    int iSide;
};
struct st_CompareSideTaggedStep {
    bool operator()(const st_SideTaggedStep& a, const st_SideTaggedStep& b) const;
};
using st_SideTaggedStepSet = std::set<st_SideTaggedStep, st_CompareSideTaggedStep>;

int st_MergeStepsWithSameHeightSharingSameSide(AX_ELEMENT* pzBody);
// Adds (R, iSide) for the steps R that touch F's side and stand next to F.
// The opposite pairs its search makes are deleted before it returns.
int st_CollectSurroundingSteps(AX_ELEMENT* pzStep, int nSide, AX_ELEMENT** apzSide, int iSide, int nWall,
                               AX_ELEMENT** apzWall, int nOther, AX_ELEMENT** apzOther, double dHeight,
                               st_SideTaggedStepSet* pzGroup);
bool st_IsChildOfAnotherStep(AX_ELEMENT* pzParent, AX_ELEMENT* pzChild);

#endif
