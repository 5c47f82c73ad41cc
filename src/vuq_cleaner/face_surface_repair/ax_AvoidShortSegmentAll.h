// Edge curves with short segments extended a little or their segments removed.
// Not built yet: the body entry refuses with a record naming itself; the
// model entry hands it every loaded body, whose refusals the walk logs.
#ifndef AX_AVOID_SHORT_SEGMENT_ALL_H
#define AX_AVOID_SHORT_SEGMENT_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_AvoidShortSegmentAll();
int ax_AvoidShortSegmentInBody(AX_ELEMENT* pzBody);

#endif
