// Surfaces extended where degenerate UV curves leave them.
// Not built yet: it refuses with a record naming itself.
#ifndef AX_EXTEND_SURF_WITH_DEGEN_UVC_IN_BODY_H
#define AX_EXTEND_SURF_WITH_DEGEN_UVC_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

int ax_ExtendSurfWithDegenUvcInBody(AX_ELEMENT* pzBody);

#endif
