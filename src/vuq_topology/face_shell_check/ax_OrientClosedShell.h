// Orienting closed shells: rays from outside the shell's box find a seed
// face whose side the ray tells, and the seed's direction is spread over
// the shell. Outer shells point out of the region they enclose, voids into
// theirs.
#ifndef AX_ORIENT_CLOSED_SHELL_H
#define AX_ORIENT_CLOSED_SHELL_H

#include "hdr/ax_ElementRecord.h"

// bOuter 1: the face uses point out of the enclosed region; 0: into it.
// Open shells and shells without face uses are left alone (0). On failure
// the face uses keep the directions they had. 0; 2 model tolerance 0; 10
// the closed state; 100 the shell's box; 110 its first face use; 310
// "failed to find seed face"; 410 setting a direction; 420 spreading it.
int ax_OrientClosedShell(AX_ELEMENT* pzShell, int bOuter);
// The first shell outward, the others inward; a failing shell is logged and
// the next one taken. 0; 20 the shells cannot be read.
int ax_OrientClosedShellsInVolume(AX_ELEMENT* pzVolume);
// Every volume of the body; an unloaded body is loaded first and unloaded
// again afterwards. 0; 1 "NULL input"; 3 loading; 10 a volume failed.
int ax_OrientClosedShellsInBody(AX_ELEMENT* pzBody);
// Every body of the current model; 0 without a current model.
int ax_OrientClosedShellsInModel();

#endif
