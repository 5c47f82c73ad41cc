// Full-boundary flags of faces checked.
// Not built yet: every form refuses with a record naming itself.
#ifndef AX_CHECK_FULL_BND_FLAG_ALL_H
#define AX_CHECK_FULL_BND_FLAG_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_CheckFullBndFlagInBody(AX_ELEMENT* pzBody);

#endif
