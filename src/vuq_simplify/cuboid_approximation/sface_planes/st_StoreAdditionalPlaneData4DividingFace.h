// The data the interference checks of divided faces read: the 2D box of an
// S-face's new plane face and how far its original faces lean away from
// the plane normal.
#ifndef ST_STOREADDITIONALPLANEDATA4DIVIDINGFACE_H
#define ST_STOREADDITIONALPLANEDATA4DIVIDINGFACE_H

#include "hdr/ax_ElementRecord.h"

// 0; -1 (nothing stored) when no sample could be taken on the S-face's
// faces; 99.
int st_StoreAdditionalPlaneData4DividingFace(AX_ELEMENT* pzSFace, _AX_BODY* pzApxBody);

#endif
