// Skin volumes of a body merged (type 1: those carrying attribute type 50).
// Not built yet: every form refuses with a record naming itself.
#ifndef ST_MERGE_SKIN_VOLUME_H
#define ST_MERGE_SKIN_VOLUME_H

#include "hdr/ax_ElementRecord.h"

int st_MergeSkinVolume(AX_ELEMENT* pzBody, int iType);

#endif
