// One volume per shell: every shell of a volume after the first moves to a
// new volume that copies the old one's layer, display, pick and material
// colour and is named "<name>_<i>" (cut to 90 bytes). Failures go to the
// NURBS error stack (erPush) under the function's name.
#ifndef AX_EXPLODEVOLUMEINBODY_H
#define AX_EXPLODEVOLUMEINBODY_H

#include "hdr/ax_ElementRecord.h"

// Volumes with a negative id or a dummy flag of 0 are exploded; a volume
// that fails is left as far as it got and the error stack is cleared. 0; 11
// the body's volumes, 12 a volume's id, 13 its dummy flag cannot be read.
int ax_ExplodeVolumeInBody(AX_ELEMENT* pzBody);

// One volume: 0 (also for fewer than two shells); 11 the shells; 12 the
// largest volume id; 13 the name; 14 the layer; 15 the display attributes;
// 16 the material colour; 17 the default colour; 21 the new volume; 22, 23
// moving a shell. Shells moved before a failure stay moved.
int st_ExplodeVolumeForOneVolume(AX_ELEMENT* pzBody, AX_ELEMENT* pzVolume);

#endif
