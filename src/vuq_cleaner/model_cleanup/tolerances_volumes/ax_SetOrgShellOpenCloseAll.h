// Every shell of a body given a record of its present open/closed flag,
// for the restoring step after healing.
#ifndef AX_SET_ORG_SHELL_OPEN_CLOSE_ALL_H
#define AX_SET_ORG_SHELL_OPEN_CLOSE_ALL_H

#include "hdr/ax_ElementRecord.h"

// Every shell, error mode 0. 0; 1 "NULL pointer"; else the walk's own code.
int ax_SetOrgShellOpenCloseInBody(AX_ELEMENT* pzBody);
// Every loaded body of the current model. 0 or the walk's own code.
int ax_SetOrgShellOpenCloseAll();

#endif
