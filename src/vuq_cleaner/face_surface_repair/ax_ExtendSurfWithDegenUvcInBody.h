// Surfaces extended where degenerate UV curves leave them.
// Not built yet: the body entry refuses with a record naming itself; the
// model entry hands it every loaded body, whose refusals the walk logs.
#ifndef AX_EXTEND_SURF_WITH_DEGEN_UVC_IN_BODY_H
#define AX_EXTEND_SURF_WITH_DEGEN_UVC_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

int ax_ExtendSurfWithDegenUvcAll();
int ax_ExtendSurfWithDegenUvcInBody(AX_ELEMENT* pzBody);

#endif
