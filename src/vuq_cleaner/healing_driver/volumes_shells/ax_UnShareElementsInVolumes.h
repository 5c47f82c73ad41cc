// Faces, edges and vertices shared by several volumes copied, so that each
// volume has its own.
#ifndef AX_UN_SHARE_ELEMENTS_IN_VOLUMES_H
#define AX_UN_SHARE_ELEMENTS_IN_VOLUMES_H

#include "hdr/ax_ElementRecord.h"

// The codes of st_UnShareElementsInBody.
int ax_UnShareVolumeElementsInBody(AX_ELEMENT* pzBody);
// Every loaded body of the current model; a failing body is logged.
int ax_UnShareElementsInVolumes();

#endif
