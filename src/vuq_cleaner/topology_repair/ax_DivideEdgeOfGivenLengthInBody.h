// Edges longer than the model's edge-division length divided.
// Not built yet: the body entry refuses with a record naming itself; the
// model entry hands it every loaded body, whose refusals the walk logs.
#ifndef AX_DIVIDE_EDGE_OF_GIVEN_LENGTH_IN_BODY_H
#define AX_DIVIDE_EDGE_OF_GIVEN_LENGTH_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

int ax_DivideSpecificLengthEdgeAll();
int ax_DivideSpecificLengthEdgeInBody(AX_ELEMENT* pzBody);

#endif
