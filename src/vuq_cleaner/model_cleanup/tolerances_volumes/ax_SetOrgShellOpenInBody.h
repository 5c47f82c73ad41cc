// The open shells of a body marked as originally open, so that healing
// that closes them can be undone by the restoring step; closed shells get
// no record.
#ifndef AX_SET_ORG_SHELL_OPEN_IN_BODY_H
#define AX_SET_ORG_SHELL_OPEN_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// 0; 1 "NULL pointer"; 11 the shells or a flag (nothing stored after it);
// 12 storing a record.
int ax_SetOrgShellOpenInBody(AX_ELEMENT* pzBody);
// Every loaded body of the current model. 0 or the walk's own code.
int ax_SetOrgShellOpenAll();

#endif
