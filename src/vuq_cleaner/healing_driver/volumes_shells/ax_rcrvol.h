// Volumes and shells of a body rebuilt from the connectivity of their face
// uses: every edge-connected piece of a shell becomes a shell of its own,
// in a new volume per piece (recreate mode 1) or with the other pieces of
// its volume in one new volume (modes 2 and 3; mode 3 then separates the
// outer shells of the body). The shell condition decides which volumes are
// rebuilt: 0 every volume in mode 1, and in modes 2 and 3 those with a
// closed shell, closed and open pieces then going to two volumes; 1 none
// that has an open shell; 2 the open shells merged into one first, then
// none that has a closed shell. New volumes and shells take ids above the
// body's largest; the old volume is deleted with its emptied shells. With
// switch 260 REMOVE_SMALL_SHELL on, a new closed shell of two sliver
// faces (at twice model tolerance 0) is removed.
#ifndef AX_RCRVOL_H
#define AX_RCRVOL_H

#include "hdr/ax_ElementRecord.h"

// Every volume of the body (a failing volume is logged and passed over);
// then, for mode 3 without bNoSeparation and a shell condition other than
// 2, the outer shells are separated. 0; 1 null body; 2 the body cannot be
// made current; 11 the walk over the volumes; 12 the separation.
int ax_RecreateVolumeInBody2(AX_ELEMENT* pzBody, int iMode, int iShellCondition, int bNoSeparation);
// No separation.
int ax_RecreateVolumeInBody(AX_ELEMENT* pzBody, int iMode, int iShellCondition);
// Every loaded body of the current model, with separation.
int ax_rcrvol(int iShellCondition, int iMode);
// One volume. 0 (also when the condition leaves it as it is); 1 null
// volume; 2 merging open shells; 3, 4 looking through the shells; 5, 14
// the largest volume id; 11 the target volume; 12 "invalid flag" (any
// mode but 1 to 3: nothing is changed); 13 splitting the shells (a shell
// whose split failed keeps its rest and the old volume stays); 15, 16
// a new volume or its mass properties; 21 deleting the old volume; 22 the
// body cannot be made current.
int ax_RecreateVolume(AX_ELEMENT* pzVolume, int iMode, int iShellCondition);
// Every shell of the body: its pieces become new shells of its volume;
// the emptied shells stay. 1 null body; 2 the body cannot be made current;
// else the walk's code.
int ax_RecreateShellInBody(AX_ELEMENT* pzBody);
int ax_RecreateShellAll();

#endif
