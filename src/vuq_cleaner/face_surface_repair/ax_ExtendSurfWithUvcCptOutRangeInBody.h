// Surfaces extended where UV-curve control points leave their parameter range.
// Not built yet: the body entry refuses with a record naming itself; the
// model entry hands it every loaded body, whose refusals the walk logs.
#ifndef AX_EXTEND_SURF_WITH_UVC_CPT_OUT_RANGE_IN_BODY_H
#define AX_EXTEND_SURF_WITH_UVC_CPT_OUT_RANGE_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

int ax_ExtendSurfWithUvcCptOutRangeAll(int bCreateUvc);
int ax_ExtendSurfWithUvcCptOutRangeInBody(AX_ELEMENT* pzBody, int bCreateUvc);

// UV curves whose control points leave the surface's range moved back into
// it, face by face.
int ax_ModifyUvcIntoEffectiveRangeAll();
int ax_ModifyUvcIntoEffectiveRangeInBody(AX_ELEMENT* pzBody);

#endif
