// Further plane data of an S-face used when faces are divided.
#ifndef ST_STOREADDITIONALPLANEDATA4DIVIDINGFACE_H
#define ST_STOREADDITIONALPLANEDATA4DIVIDINGFACE_H

#include "hdr/ax_ElementRecord.h"

// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
int st_StoreAdditionalPlaneData4DividingFace(AX_ELEMENT* pzSFace, _AX_BODY* pzApxBody);

#endif
