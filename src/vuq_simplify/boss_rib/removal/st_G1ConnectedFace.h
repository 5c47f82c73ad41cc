// Whether some edge of the list joins its two faces smoothly: the largest
// angle between the faces' surfaces along it, in degrees, below the model's
// angle tolerance. An edge whose angle cannot be measured is logged and
// passed over. False for no edges. Errors are logged and raised again.
#ifndef ST_G1_CONNECTED_FACE_H
#define ST_G1_CONNECTED_FACE_H

#include "hdr/ax_ElementRecord.h"

bool st_G1ConnectedFace(int nEdge, AX_ELEMENT* const* apzEdge);

#endif
