// Whether a chain of uv-curves turns back on itself: some uv-curve (the
// first included) ends, in loop direction, against the direction in which
// the first one starts. False for no uv-curves. Errors are logged and
// raised again.
#ifndef ST_IS_UVC_REGION_OF_U_SHAPE_H
#define ST_IS_UVC_REGION_OF_U_SHAPE_H

#include "hdr/ax_ElementRecord.h"

bool st_IsUVCRegionOfUShape(int nUvc, AX_ELEMENT* const* apzUvc);

#endif
