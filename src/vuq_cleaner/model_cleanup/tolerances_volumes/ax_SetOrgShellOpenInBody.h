// The open/closed state of each shell of a body kept as its original state.
// Not built yet: every form refuses with a record naming itself.
#ifndef AX_SET_ORG_SHELL_OPEN_IN_BODY_H
#define AX_SET_ORG_SHELL_OPEN_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

int ax_SetOrgShellOpenInBody(AX_ELEMENT* pzBody);

#endif
