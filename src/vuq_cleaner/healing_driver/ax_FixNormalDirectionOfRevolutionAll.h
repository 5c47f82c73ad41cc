// The normal direction of the revolved surfaces of a body made consistent.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record naming
// itself.
#ifndef AX_FIX_NORMAL_DIRECTION_OF_REVOLUTION_ALL_H
#define AX_FIX_NORMAL_DIRECTION_OF_REVOLUTION_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_FixNormalDirectionOfRevolutionInBody(_AX_BODY* pzBody);
// Every loaded body.
int ax_FixNormalDirectionOfRevolutionAll();

#endif
