// A shell's original open/closed flag put back from its record, and the
// record deleted; a shell without record is left alone.
#ifndef ST_RESTORE_SHELL_OPEN_CLOSE_H
#define ST_RESTORE_SHELL_OPEN_CLOSE_H

#include "hdr/ax_ElementRecord.h"

// 0; 11 reading the record; 12 setting the flag; 13 deleting the record.
int st_RestoreShellOpenClose(AX_ELEMENT* pzShell);

#endif
