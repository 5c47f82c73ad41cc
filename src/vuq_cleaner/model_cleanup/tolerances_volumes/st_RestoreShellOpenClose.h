// A shell's original open/closed flag put back from its attribute.
// Least form: refuses with AX_RC_NOT_AVAILABLE (90) and an error record
// naming itself; the model is left as it is.
#ifndef ST_RESTORE_SHELL_OPEN_CLOSE_H
#define ST_RESTORE_SHELL_OPEN_CLOSE_H

#include "hdr/ax_ElementRecord.h"

int st_RestoreShellOpenClose(AX_ELEMENT* pzShell);

#endif
