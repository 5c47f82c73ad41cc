// Refreshing the open/closed flags of shells after operations that cut,
// divide or stitch faces may have left them stale.
#ifndef AX_CHECK_SHELL_OPEN_CLOSE_IN_BODY_H
#define AX_CHECK_SHELL_OPEN_CLOSE_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// Option bits; 1 has no effect of its own: the flag is read, and decided
// from the topology when unknown.
enum : int {
    AX_SHELL_OPCL_READ = 1,
    // Full status check, connectivity of the face uses included.
    AX_SHELL_OPCL_STATUS_CONNECTED = 2,
    // First the flag becomes unknown, unless switch 213 KEEP_ORG_SHL_OPCL
    // is 1, or is 2 and the shell is not flagged closed.
    AX_SHELL_OPCL_RESET = 4,
    // Full status check, closedness (duplicate faces) included.
    AX_SHELL_OPCL_STATUS_CLOSED = 8,
};

// Every shell of the body (progress 0 to 100); a failing shell is logged
// and the next one follows. 0; 1 null body; the walk's code (99 for an
// interrupt).
int ax_CheckShellOpenCloseInBody2(AX_ELEMENT* pzBody, int iOptions);
// Options from switch 105 CHECK_SHELL_CLOSE.
int ax_CheckShellOpenCloseInBody(AX_ELEMENT* pzBody);
// Every loaded body of the current model, each made current in turn.
int ax_CheckShellOpenCloseAll2(int iOptions);
int ax_CheckShellOpenCloseAll();

#endif
