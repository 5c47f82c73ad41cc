// Surfaces extended where UV-curve control points leave their parameter range.
// Not built yet: it refuses with a record naming itself.
#ifndef AX_EXTEND_SURF_WITH_UVC_CPT_OUT_RANGE_IN_BODY_H
#define AX_EXTEND_SURF_WITH_UVC_CPT_OUT_RANGE_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

int ax_ExtendSurfWithUvcCptOutRangeInBody(AX_ELEMENT* pzBody, int bCreateUvc);

#endif
