// Extending the surfaces of a body so that the parameter range of each
// covers the UV curves of its faces: done by the check run before the
// checks that need the UV curves inside their surfaces. The change stays in
// the model.
#ifndef AX_EXTEND_SURFACE_TO_INCLUDE_UV_ALL_H
#define AX_EXTEND_SURFACE_TO_INCLUDE_UV_ALL_H

#include "hdr/ax_ElementRecord.h"

// When the UV curves of the trimmed surface's faces reach beyond its
// surface's range by more than the second calculation tolerance, the
// surface is replaced by one extended to their box and re-parametrised to
// the unit square, the UV curves mapped along. 0, also when nothing was to
// be done or the extension could not be made (logged, surface unchanged); 5
// the tolerances; 11 the surface; 12 its range; 21 the faces could not be
// walked; 35 the surface element; 36 storing the extended surface; 37 the
// re-parametrisation.
int ax_ExtendSurfaceToIncludeUv(AX_ELEMENT* pzTSur);
// Every trimmed surface of the body (a failing one logged); progress 0 to
// 100. The walk's result.
int ax_ExtendSurfaceToIncludeUvInBody(AX_ELEMENT* pzBody);
// Every body of the current model, each current in turn.
int ax_ExtendSurfaceToIncludeUvAll();

#endif
