// The class of the face across one uv curve of a face, seen from a fillet
// face (own attribute, may be null): 0 plain, 1 fillet face away from its
// sides and ends, 2 at an end of the fillet face across, 3 on its side, 4
// a fillet corner, 5 on its side where it reaches its other side, 11 no
// face across. Edge length, convexity sign of the fillet across and the
// face across are given when asked for.
// Refuses until it is built (AX_RC_NOT_AVAILABLE).
#ifndef ST_NEIGHBOR_IS_FILLET_H
#define ST_NEIGHBOR_IS_FILLET_H

#include "hdr/ax_ElementRecord.h"

enum : int {
    SP_NEIGHBOR_PLAIN = 0,
    SP_NEIGHBOR_FILLET = 1,
    SP_NEIGHBOR_FILLET_END = 2,
    SP_NEIGHBOR_FILLET_SIDE = 3,
    SP_NEIGHBOR_FILLET_CORNER = 4,
    SP_NEIGHBOR_FILLET_SIDE_CONNECTED = 5,
    SP_NEIGHBOR_END_ALMOST_SIDE = 6,
    SP_NEIGHBOR_NONE = 11
};

int st_NeighborIsFillet(const double adTol[3], AX_ELEMENT* pzOwnFilletFace, AX_ELEMENT* pzUvc,
                        bool bIncludeNonTarget, int* piClass, double* pdEdgeLength, int* piConvexity,
                        AX_ELEMENT** ppzFaceAcross);

#endif
