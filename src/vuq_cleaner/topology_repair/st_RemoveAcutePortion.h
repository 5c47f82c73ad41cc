// Acute portions of a face removed.
// Not built yet: it refuses with a record naming itself.
#ifndef ST_REMOVE_ACUTE_PORTION_H
#define ST_REMOVE_ACUTE_PORTION_H

#include "hdr/ax_ElementRecord.h"
#include <cstdint>

int st_RemoveAcutePortion(AX_ELEMENT* pzFace, int64_t lType);

#endif
