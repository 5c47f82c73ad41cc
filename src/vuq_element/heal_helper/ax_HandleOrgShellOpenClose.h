// The original open/close flag of a shell, stored before topology repair
// changes shells: an attribute of type 1000010 with the property
// "ORG_OPCL" (the flag as "%8ld").
#ifndef AX_HANDLE_ORG_SHELL_OPEN_CLOSE_H
#define AX_HANDLE_ORG_SHELL_OPEN_CLOSE_H

#include "hdr/ax_ElementRecord.h"

enum : int { AX_ATTR_TYPE_ORG_SHELL_OPEN_CLOSE = 1000010 };

// Stores the shell's present flag. 0; 1 null shell; 11 the flag; else the
// codes of ax_SetOrgShellOpenCloseAttr.
int ax_CreateOrgShellOpenCloseAttr(AX_ELEMENT* pzShell);
// Replaces the shell's record. 0; 1 null shell; 21 deleting the old; 22
// body; 23 largest id; 24 creation; 25 attachment; 26 the property (the
// new record is deleted again after 25 and 26).
int ax_SetOrgShellOpenCloseAttr(AX_ELEMENT* pzShell, int iFlag);
// 0 and the flag; -1 and -1 without a record. 1 null argument; 11 the
// records; 12 "Invalid number of original open/close flag of shell"; 13
// the property; 14 "Invalid number of properties set"; 15 "Invalid data
// set".
int ax_GetOrgShellOpenCloseAttr(AX_ELEMENT* pzShell, int* piFlag);
// The shell leaves its records: a record of this shell alone is deleted,
// a shared one separated. 0; 1 null shell; 11 the records; 12, 13, 14 the
// uses, deleting, separating.
int ax_DeleteOrgShellOpenCloseAttr(AX_ELEMENT* pzShell);

#endif
