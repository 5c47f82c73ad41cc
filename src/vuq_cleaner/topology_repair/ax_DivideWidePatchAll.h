// Surface patches wider than the width limit divided.
// Not built yet: the body entry refuses with a record naming itself; the
// model entry hands it every loaded body, whose refusals the walk logs.
#ifndef AX_DIVIDE_WIDE_PATCH_ALL_H
#define AX_DIVIDE_WIDE_PATCH_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_DivideWidePatchAll();
int ax_DivideWidePatchInBody(AX_ELEMENT* pzBody);

#endif
