// Colours the faces of a body by feature category. Its full form comes with
// the feature colouring; until then it refuses (AX_RC_NOT_AVAILABLE).
#ifndef SP_CHANGE_COLOR_IN_BODY_H
#define SP_CHANGE_COLOR_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

int sp_ChangeColorInBody(AX_ELEMENT* pzBody);

#endif
