// Surfaces that turn through more than the angle limit cut into equal parts.
// Not built yet: the body entry refuses with a record naming itself; the
// model entry hands it every loaded body, whose refusals the walk logs.
#ifndef AX_DIVIDE_REV_SURF_ALL_H
#define AX_DIVIDE_REV_SURF_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_DivideRevSurfAll(int iType);
int ax_DivideRevSurfInBody(AX_ELEMENT* pzBody, int iType);

#endif
