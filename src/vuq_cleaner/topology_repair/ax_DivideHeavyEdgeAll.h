// Heavy edges broken where the heavy-edge check asks.
// Least form: refuses with AX_RC_NOT_AVAILABLE (90) and an error record
// naming itself; the model is left as it is.
#ifndef AX_DIVIDE_HEAVY_EDGE_ALL_H
#define AX_DIVIDE_HEAVY_EDGE_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_DivideHeavyEdgeInBody(AX_ELEMENT* pzBody);
int ax_DivideHeavyEdgeAll();

#endif
