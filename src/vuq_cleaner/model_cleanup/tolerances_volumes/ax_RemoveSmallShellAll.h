// Shells that enclose no volume, because every face has an exact duplicate
// in them, removed: mode 1 every shell of a body, mode 2 the inner shells
// of each volume whose shells are all closed; other modes do nothing.
#ifndef AX_REMOVE_SMALL_SHELL_ALL_H
#define AX_REMOVE_SMALL_SHELL_ALL_H

#include "hdr/ax_ElementRecord.h"

// Over a snapshot of the shells or volumes, each found again by its id
// (removed ones skipped). 0; 1 "NULL pointer"; else the walk's own code.
int ax_RemoveSmallShellInBody(AX_ELEMENT* pzBody, int iMode);
// Every loaded body of the current model. 0 or the walk's own code.
int ax_RemoveSmallShellAll(int iMode);

// A shell of status -1 is removed; any other keeps the flag it had, though
// the status check ran. 0; 11 the flag; 12 the status; 13 the removal; 14,
// 15 reading and restoring the flag.
int st_RemoveSmallShell(AX_ELEMENT* pzShell);
// The second and later shells of a volume whose shells are all closed. 0;
// 11 the shells; 12 allocation; 13 a flag or an id; 21 st_RemoveSmallShell.
int st_RemoveSmallInnerShell(AX_ELEMENT* pzVolume);

#endif
