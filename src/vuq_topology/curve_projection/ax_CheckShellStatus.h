// The status of a shell: -1 when its face uses are not all edge-connected
// (checked on request; the shell's open/closed state is then set to
// undecided), otherwise its stored open/closed state (1 closed, 0 open, -1
// undecided).
#ifndef AX_CHECK_SHELL_STATUS_H
#define AX_CHECK_SHELL_STATUS_H

#include "hdr/ax_ElementRecord.h"

// bCheckDuplicate asks for a check of duplicate faces as well, which is not
// built yet: it refuses with AX_RC_NOT_AVAILABLE and an error record. 0; 1
// null shell or status ("NULL pointer"); 11 the face uses; 12 the connected
// face uses; 13 storing the state; 14 reading it.
int ax_CheckShellStatus(AX_ELEMENT* pzShell, int bCheckDuplicate, int bCheckConnection, int* piStatus);

#endif
