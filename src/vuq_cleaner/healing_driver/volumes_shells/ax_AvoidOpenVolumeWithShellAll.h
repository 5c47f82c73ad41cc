// Volumes of two or more shells of which one is open rebuilt from the
// connectivity of their face uses (a volume per connected piece).
#ifndef AX_AVOID_OPEN_VOLUME_WITH_SHELL_ALL_H
#define AX_AVOID_OPEN_VOLUME_WITH_SHELL_ALL_H

#include "hdr/ax_ElementRecord.h"

// One volume: each shell's open/closed flag is decided again from its
// topology. 0 (also when left alone: fewer than two shells, all closed); 1
// the shells; 10 resetting a shell's flag; 11 deciding it; 21 rebuilding.
int st_AvoidOpenVolumeWithShell(AX_ELEMENT* pzVolume);
// Every volume of the body over a snapshot; failing volumes are logged and
// passed over. The walk's code.
int ax_AvoidOpenVolumeWithShellInBody(AX_ELEMENT* pzBody);
int ax_AvoidOpenVolumeWithShellAll();

#endif
