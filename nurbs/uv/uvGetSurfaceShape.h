// The shape of a surface as the UV-space code needs it: its parameter
// ranges, which directions close on themselves and which sides collapse.
#ifndef UV_GET_SURFACE_SHAPE_H
#define UV_GET_SURFACE_SHAPE_H

#include "nurbs/zb/zb_types.h"

extern "C" {

enum : int {
    UV_SHAPE_RC_INPUT = 1,  // a null argument
    UV_SHAPE_RC_DATA = 2    // the surface record cannot be read
};

// Parameter ranges of a surface, its closedness by direction (flags 1 and 2,
// or the first and last control rows coinciding within dPntTol) and its
// collapsed sides in the side order u-min, u-max, v-min, v-max. 0, or
// a UV_SHAPE_RC code after one error-stack entry under "uvGetSurfaceShape".
int uvGetSurfaceShape(const NF_SURFACE* pzSurface, double dPntTol, double adRange[4], int aiClosed[2],
                      int aiPole[4]);

} // extern "C"

#endif
