// Building the vertex-edge uses and vertices between consecutive UV curves
// of a face's loops, new vertices numbered above *plMaxVertexId. This form
// does not build them yet: it refuses with AX_RC_NOT_AVAILABLE (logged).
#ifndef AX_COMPLETEUVCCONNECTIONINFACE2_H
#define AX_COMPLETEUVCCONNECTIONINFACE2_H

#include "hdr/ax_ElementRecord.h"

int ax_CompleteUvcConnectionInFace2(AX_ELEMENT* pzFace, long* plMaxVertexId);

#endif
