// A surface of revolution with too large a rotation angle divided.
// Not built yet: it refuses with a record naming itself.
#ifndef ST_DIVIDE_REV_SURF_H
#define ST_DIVIDE_REV_SURF_H

#include "hdr/ax_ElementRecord.h"
#include <cstdint>

int st_DivideRevSurf(AX_ELEMENT* pzTSur, int64_t lType);

#endif
