// Spiral edges divided.
// Not built yet: every form refuses with a record naming itself.
#ifndef AX_DIVIDE_SPIRAL_EDGE_ALL_H
#define AX_DIVIDE_SPIRAL_EDGE_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_DivideSpiralEdgeInBody(AX_ELEMENT* pzBody);
int ax_DivideSpiralEdgeAll();

#endif
