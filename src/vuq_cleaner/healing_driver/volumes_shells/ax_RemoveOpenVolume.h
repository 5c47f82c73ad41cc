// Volumes of two or more shells of which one is open suppressed: the face
// uses are first turned to direction 1, then the volume goes (its faces
// stay in the body).
#ifndef AX_REMOVE_OPEN_VOLUME_H
#define AX_REMOVE_OPEN_VOLUME_H

#include "hdr/ax_ElementRecord.h"

// One volume. 0 (also when left alone: fewer than two shells, all
// closed); 1 the shells; 11 a shell's open/closed state; 12 deleting.
int st_RemoveOpenVolume(AX_ELEMENT* pzVolume);
// Every volume of the body over a snapshot; failing volumes are logged and
// passed over. The walk's code.
int ax_RemoveOpenVolumeInBody(AX_ELEMENT* pzBody);
int ax_RemoveOpenVolume();

#endif
