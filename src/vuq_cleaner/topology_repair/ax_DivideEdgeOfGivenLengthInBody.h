// Edges longer than the model's edge-division length divided.
// Not built yet: it refuses with a record naming itself.
#ifndef AX_DIVIDE_EDGE_OF_GIVEN_LENGTH_IN_BODY_H
#define AX_DIVIDE_EDGE_OF_GIVEN_LENGTH_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

int ax_DivideSpecificLengthEdgeInBody(AX_ELEMENT* pzBody);

#endif
