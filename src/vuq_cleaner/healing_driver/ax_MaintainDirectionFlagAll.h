// Invalid direction flags of faces corrected.
// Not built yet: every form refuses with a record naming itself.
#ifndef AX_MAINTAIN_DIRECTION_FLAG_ALL_H
#define AX_MAINTAIN_DIRECTION_FLAG_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_MaintainDirectionFlagInBody(AX_ELEMENT* pzBody);
int ax_MaintainDirectionFlagAll();

#endif
