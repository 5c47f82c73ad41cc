// Heavy edges broken where the heavy-edge check asks.
// Not built yet: the body entry refuses with a record naming itself; the
// model entry hands it every loaded body, whose refusals the walk logs.
#ifndef AX_DIVIDE_HEAVY_EDGE_ALL_H
#define AX_DIVIDE_HEAVY_EDGE_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_DivideHeavyEdgeInBody(AX_ELEMENT* pzBody);
int ax_DivideHeavyEdgeAll();

#endif
