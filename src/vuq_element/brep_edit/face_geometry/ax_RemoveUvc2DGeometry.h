// Removing the 2D geometry of a uv-curve: its uv geometry element goes, its
// geometry status becomes 0 (no 2D geometry) and the uv-to-3D gap stored for
// its edge is cleared.
#ifndef AX_REMOVE_UVC_2D_GEOMETRY_H
#define AX_REMOVE_UVC_2D_GEOMETRY_H

#include "hdr/ax_ElementRecord.h"

// 0, also when there is nothing to remove (status 0: the gap is left
// alone); the code of the gap setter (the 2D curve is gone, the status
// unchanged); 99 for a null, wrong-kind or deleted uv-curve or an
// exception, logged under "ax_RemoveUvc2DGeometry".
int ax_RemoveUvc2DGeometry(AX_ELEMENT* pzUvc);

#endif
