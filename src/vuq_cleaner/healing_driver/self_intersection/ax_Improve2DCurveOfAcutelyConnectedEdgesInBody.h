// The 2D-curve improvement at sharp corners (see the face form) over
// bodies.
#ifndef AX_IMPROVE_2D_CURVE_OF_ACUTELY_CONNECTED_EDGES_IN_BODY_H
#define AX_IMPROVE_2D_CURVE_OF_ACUTELY_CONNECTED_EDGES_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// Every face of the body (failures logged; progress 0 to 100). 1 null
// body, else the walk's code.
int ax_Improve2DCurveOfAcutelyConnectedEdgesInBody(AX_ELEMENT* pzBody);
// Every loaded body of the current model.
int ax_Improve2DCurveOfAcutelyConnectedEdgesAll();

#endif
