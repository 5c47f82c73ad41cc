// The position of a supplemental plane from the faces around a loop.
#ifndef ST_DETERMINE_COD_BY_FACE_CONNECTED_VIA_VERTEX_H
#define ST_DETERMINE_COD_BY_FACE_CONNECTED_VIA_VERTEX_H

#include "hdr/ax_ElementRecord.h"

// Of the planar faces of the axis at the end vertices of the edges, the one
// with the longest first loop (the first by element id on ties) gives
// *pdCod, its plane's position on the axis. *pdCod is 0 first. 0; -1 no
// planar face of the axis; 99 (logged; also a null output).
int st_DetermineCodByFaceConnectedViaVertex(int nEdge, AX_ELEMENT* const* apzEdge, int eAxis, double* pdCod);

#endif
