// Volumes with an open shell suppressed.
// Not built yet: every form refuses with a record naming itself.
#ifndef AX_REMOVE_OPEN_VOLUME_H
#define AX_REMOVE_OPEN_VOLUME_H

#include "hdr/ax_ElementRecord.h"

int ax_RemoveOpenVolumeInBody(AX_ELEMENT* pzBody);
int ax_RemoveOpenVolume();

#endif
