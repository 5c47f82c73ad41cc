// The general-step check on target SFaces of the body's present S-brep
// (search option 1, no rebuild). Not built yet: it refuses with
// AX_RC_NOT_AVAILABLE and a record naming itself, and changes nothing.
#ifndef SP_CHECK_ALL_GENERAL_STEP_IN_BODY_WITH_TARGET_SFACE_H
#define SP_CHECK_ALL_GENERAL_STEP_IN_BODY_WITH_TARGET_SFACE_H

#include "hdr/ax_ElementRecord.h"

int sp_CheckAllGeneralStepInBodyWithTargetSFace(AX_ELEMENT* pzBody, double dHeightLimit, double dAngleTol,
                                                int bExtraMerge, int nTargetSFace, AX_ELEMENT* const* apzTargetSFace);

#endif
