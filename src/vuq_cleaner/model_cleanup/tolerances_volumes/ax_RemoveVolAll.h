// Every volume of a body suppressed: the faces of a displayed volume are
// shown, its face uses turned to one direction, then the volume deleted;
// its shells and faces stay in the body.
#ifndef AX_REMOVE_VOL_ALL_H
#define AX_REMOVE_VOL_ALL_H

#include "hdr/ax_ElementRecord.h"

// Every loaded body of the current model, error mode 0. 0 or the walk's
// own code.
int ax_RemoveVolAll();
// Every volume of the body over a snapshot, error mode 0. 0; 1 "NULL
// pointer"; else the walk's own code.
int ax_RemoveVolInBody(AX_ELEMENT* pzBody);
// One volume. 0; 11 its display flag; 12 showing its faces; 21 the
// deletion. A failing direction alignment is only logged.
int st_RemoveVolumes(AX_ELEMENT* pzVolume);

#endif
