// Fillet faces that continue into each other merged into longer ones.
#ifndef SP_CONNECT_FILLET_FACE_IN_BODY_H
#define SP_CONNECT_FILLET_FACE_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

int sp_ConnectFilletFaceInBody(AX_ELEMENT* pzBody, double dL1, double dL2, double dAngleTol);

#endif
