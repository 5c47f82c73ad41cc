// The general-step check: on the body's S-brep, walls between opposite
// convex and concave STEdges (and U-shaped walls) are recognised, chained,
// merged and their sides expanded, leaving one general-step attribute (514)
// per step on the body. The convexo-concave STEdge pairs the check makes
// are deleted when it ends.
//
// Results: 0 done (also for a body marked non-target, left untouched), 99
// after a logged failure.
#ifndef SP_CHECK_ALL_GENERAL_STEP_IN_BODY_H
#define SP_CHECK_ALL_GENERAL_STEP_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// The driver. dAngleTol in degrees (negative: the fixed rules). Without
// targets (nTargetSFace < 1) the S-brep is rebuilt and every SFace looked
// at; targets point into the present S-brep, so they are refused together
// with bRebuild (a rebuild would delete them).
int sp_CheckAllGeneralStepInBodyWithTargetSFace2(AX_ELEMENT* pzBody, double dHeightLimit, double dAngleTol,
                                                 int bExtraMerge, int iSearchOption, int nTargetSFace,
                                                 AX_ELEMENT* const* apzTargetSFace, bool bRebuild);
// Search option 1, no rebuild.
int sp_CheckAllGeneralStepInBodyWithTargetSFace(AX_ELEMENT* pzBody, double dHeightLimit, double dAngleTol,
                                                int bExtraMerge, int nTargetSFace, AX_ELEMENT* const* apzTargetSFace);
// The whole body, with the default angle rules and the extra merges.
int sp_CheckAllGeneralStepInBody(AX_ELEMENT* pzBody, double dHeightLimit);
// General steps on the given faces: for each connected group the height
// limit starts at dInitHeight and doubles (at most 64 times, while below
// twice the diagonal of the group's boundary box, the body's box for a
// group without boundary) until every face of the group is a wall.
int sp_PresumeFacesToBeGeneralStep(AX_ELEMENT* pzBody, double dFilletCheck0, double dFilletCheck1,
                                   double dInitHeight, int nFace, AX_ELEMENT* const* apzFace);
// Deletes the general steps for which st_IsStepWithNonTargetElement holds.
int st_RemoveSpecifiedGeneralStepAttrInBody(AX_ELEMENT* pzBody);
// True when no wall face is a target, or one carries a strong non-target
// mark; false after a failure.
bool st_IsStepWithNonTargetElement(AX_ELEMENT* pzStep);

#endif
