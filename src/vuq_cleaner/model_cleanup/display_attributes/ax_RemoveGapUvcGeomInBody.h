// The 2D geometry of the UV curves of edges whose gap exceeds the gap
// tolerance removed, and the UV-3D geometry of every edge whose curve is
// not degenerate.
#ifndef AX_REMOVE_GAP_UVC_GEOM_IN_BODY_H
#define AX_REMOVE_GAP_UVC_GEOM_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// A failing edge is logged. 0; 1, 2, 3 the tolerances (or null body: 1); 2
// the walk.
int ax_RemoveGapUvcGeomInBody(AX_ELEMENT* pzBody);
// Every loaded body of the current model; the walk's code.
int ax_RemoveGapUvcGeomAll();

#endif
