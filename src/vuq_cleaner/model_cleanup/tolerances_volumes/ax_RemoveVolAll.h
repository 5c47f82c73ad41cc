// All volumes suppressed, their faces turned to the displayed direction.
// Not built yet: every form refuses with a record naming itself.
#ifndef AX_REMOVE_VOL_ALL_H
#define AX_REMOVE_VOL_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_RemoveVolInBody(AX_ELEMENT* pzBody);

#endif
