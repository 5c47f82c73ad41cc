// Moving a volume of the current body by a 4 x 4 matrix: every trimmed
// surface, edge curve and vertex point reached from it is transformed once,
// in place. UV curves stay (they live in their surfaces' parameter spaces)
// and no orientation flag changes, a mirroring matrix included.
#ifndef AX_TRANSFORM_VOLUME_H
#define AX_TRANSFORM_VOLUME_H

#include "hdr/ax_ElementRecord.h"

enum : int {
    AX_TRANSFORM_VOLUME_RC_TABLES = 1,       // the done tables could not be made
    AX_TRANSFORM_VOLUME_RC_NO_BODY = 2,      // "ax_getidx": there is no current body
    AX_TRANSFORM_VOLUME_RC_OTHER_BODY = 3,   // the volume is not one of the current body
    AX_TRANSFORM_VOLUME_RC_ITERATION = 4,    // the walk over the shells failed (99 interrupted)
    AX_TRANSFORM_VOLUME_RC_ILLEGAL_W = 5,    // a vertex maps to w below model tolerance 1: nothing moved
    AX_TRANSFORM_VOLUME_RC_ELEMENT = 6,      // an element failed (logged); the others were transformed
    AX_TRANSFORM_VOLUME_RC_NULL = 7,         // a null volume or matrix
};

// adMatrix: 16 doubles row by row, applied to column vectors (x, y, z, 1).
// Every vertex is checked before anything moves. 0 or a code above.
int ax_TransformVolume(AX_ELEMENT* pzVolume, const double* adMatrix);

#endif
