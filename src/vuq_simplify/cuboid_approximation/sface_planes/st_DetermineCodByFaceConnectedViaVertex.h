// The position of a supplemental plane from the faces around a loop.
#ifndef ST_DETERMINE_COD_BY_FACE_CONNECTED_VIA_VERTEX_H
#define ST_DETERMINE_COD_BY_FACE_CONNECTED_VIA_VERTEX_H

#include "hdr/ax_ElementRecord.h"

// A coordinate on the axis found from the faces connected to the loop's
// vertices. Not built yet: refuses with AX_RC_NOT_AVAILABLE (logged), and
// the callers fall back to their own position.
int st_DetermineCodByFaceConnectedViaVertex(int nEdge, AX_ELEMENT* const* apzEdge, int eAxis, double* pdCod);

#endif
