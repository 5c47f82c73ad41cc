// Colours the faces of one body by feature category.
// Refuses until it is built (AX_RC_NOT_AVAILABLE).
#ifndef SP_CHANGECOLORINBODY_H
#define SP_CHANGECOLORINBODY_H

#include "hdr/ax_ElementRecord.h"

int sp_ChangeColorInBody(AX_ELEMENT* pzBody);

#endif
