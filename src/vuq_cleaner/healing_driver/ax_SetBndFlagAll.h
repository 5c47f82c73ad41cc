// Boundary flags of the UV curves set, in a body or in all loaded bodies.
// Not built yet: both forms refuse with a record naming themselves.
#ifndef AX_SET_BND_FLAG_ALL_H
#define AX_SET_BND_FLAG_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_SetBndFlagInBody(AX_ELEMENT* pzBody);
int ax_SetBndFlagAll();

#endif
