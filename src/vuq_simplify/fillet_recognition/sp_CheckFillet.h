// The fillet chain of a face made again.
#ifndef SP_CHECK_FILLET_H
#define SP_CHECK_FILLET_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

int sp_CheckFillet(double dAngleTol, AX_ELEMENT* pzFace, int* piOut);

#endif
