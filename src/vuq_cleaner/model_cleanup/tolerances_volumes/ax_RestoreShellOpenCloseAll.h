// Shells given back the open/closed flag they had before topology repair,
// from the record stored with them; the record goes.
#ifndef AX_RESTORE_SHELL_OPEN_CLOSE_ALL_H
#define AX_RESTORE_SHELL_OPEN_CLOSE_ALL_H

#include "hdr/ax_ElementRecord.h"

// Every loaded body of the current model, error mode 0. 0 or the walk's
// own code.
int ax_RestoreShellOpenCloseAll();
// Every shell of the body, error mode 0. 0; 1 "NULL pointer"; else the
// walk's own code.
int ax_RestoreShellOpenCloseInBody(AX_ELEMENT* pzBody);

#endif
