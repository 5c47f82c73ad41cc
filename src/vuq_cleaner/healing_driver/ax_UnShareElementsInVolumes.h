// Faces, edges and vertices shared by several volumes copied.
// Not built yet: every form refuses with a record naming itself.
#ifndef AX_UN_SHARE_ELEMENTS_IN_VOLUMES_H
#define AX_UN_SHARE_ELEMENTS_IN_VOLUMES_H

#include "hdr/ax_ElementRecord.h"

int ax_UnShareVolumeElementsInBody(AX_ELEMENT* pzBody);
int ax_UnShareElementsInVolumes();

#endif
