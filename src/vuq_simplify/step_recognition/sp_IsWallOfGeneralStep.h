// The general steps that have the face among their walls.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself, so that callers never take the work for done.
#ifndef SP_IS_WALL_OF_GENERAL_STEP_H
#define SP_IS_WALL_OF_GENERAL_STEP_H

#include "hdr/ax_ElementRecord.h"

int sp_IsWallOfGeneralStep(AX_ELEMENT* pzFace, int* pnRelatedStep, AX_ELEMENT*** papzStep);

#endif
