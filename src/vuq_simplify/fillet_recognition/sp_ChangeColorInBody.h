// Colours the faces of the body by feature category.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself, so that callers never take the work for done.
#ifndef SP_CHANGECOLORINBODY_H
#define SP_CHANGECOLORINBODY_H

#include "hdr/ax_ElementRecord.h"

int sp_ChangeColorInBody(_AX_BODY* pzBody);

#endif
