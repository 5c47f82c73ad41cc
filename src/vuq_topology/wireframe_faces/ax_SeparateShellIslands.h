// Separating shell islands: a shell whose face uses fall into several
// edge-connected groups is split into one shell per group. Each new shell
// takes the group of the shell's first face use at that time and the
// shell's element properties and attribute relations; the given shell keeps
// the last group. With bNewVolume every new shell sits in a new volume of
// the same body (a skeleton copy of the shell's volume with its attribute
// relations), else in the shell's own volume. The work is done with the
// shell's body current; the caller's current body comes back afterwards.
//
// *pbSeparated (required) 1 when a shell was made, else 0. *pnShell and
// *ppzShells (optional) get the shell count and an array from ax_calloc
// (the new shells in order of making, the given shell last; freed with
// ax_free); a shell of at most one face use gives the count 1 and the shell
// alone.
//
// 0; 1 null shell or flag ("NULL input"); 2 counting the face uses; 3 the
// array; 11 the first face use; 12 none ("first T-Face is NULL"); 13 the
// connected face uses; 14 the volume; 15 its body; 16 the volume copy; 17
// its attribute relations; 21 the largest shell id; 22 the new shell; 24
// properties; 25 attribute relations; 26, 27 moving a
// face use; 31 counting what remains; 32 making the body current. Shells
// made before a failure stay; nothing is handed out then.
#ifndef AX_SEPARATE_SHELL_ISLANDS_H
#define AX_SEPARATE_SHELL_ISLANDS_H

#include "hdr/ax_ElementRecord.h"

int ax_SeparateShellIslands2(AX_ELEMENT* pzShell, int bNewVolume, int* pbSeparated, int* pnShell,
                             AX_ELEMENT*** ppzShells);
int ax_SeparateShellIslands(AX_ELEMENT* pzShell, int bNewVolume, int* pbSeparated);

#endif
