// Boundary flags of the UV curves set.
// Not built yet: every form refuses with a record naming itself.
#ifndef AX_SET_BND_FLAG_ALL_H
#define AX_SET_BND_FLAG_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_SetBndFlagInBody(AX_ELEMENT* pzBody);
int ax_SetBndFlagAll();

#endif
