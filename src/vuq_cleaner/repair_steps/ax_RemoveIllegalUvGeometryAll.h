// UV curves whose 2D geometry has a knot span below 1e-7 lose it; the
// faces concerned have their UV curves computed again.
#ifndef AX_REMOVE_ILLEGAL_UV_GEOMETRY_ALL_H
#define AX_REMOVE_ILLEGAL_UV_GEOMETRY_ALL_H

#include "hdr/ax_ElementRecord.h"

// Every loaded body of the current model: 0, or the walk's own code.
int ax_RemoveIllegalUvGeometryAll();
// Every face of the body, progress 0 to 100: 0, or the walk's own code.
int ax_RemoveIllegalUvGeometryInBody(AX_ELEMENT* pzBody);
// One face: the removal, then the face's UV calculation when a UV curve
// was left without geometry. 11 the removal; 12 the calculation.
int st_RemoveIllegalUvGeometryOfFace(AX_ELEMENT* pzFace);

#endif
