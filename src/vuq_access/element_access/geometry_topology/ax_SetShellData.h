// Setters of a shell.
#ifndef AX_SET_SHELL_DATA_H
#define AX_SET_SHELL_DATA_H

#include "hdr/ax_ElementRecord.h"

int ax_SetShellDummy(AX_ELEMENT* pzShell, int iIndex, int iValue);
// 1 closed, 0 open; any other value is stored as unknown. 1 "NULL pointer".
int ax_SetShellOpenClose(AX_ELEMENT* pzShell, int iState);

#endif
