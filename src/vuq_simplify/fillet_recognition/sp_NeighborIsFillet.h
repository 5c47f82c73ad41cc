// What lies across a boundary uv curve of a face, as the fillet-corner
// decisions see it, and the tally of boundary lengths by class.
// Not built yet: the functions the corner recognition calls refuse
// (AX_RC_NOT_AVAILABLE) rather than answer.
#ifndef SP_NEIGHBOR_IS_FILLET_H
#define SP_NEIGHBOR_IS_FILLET_H

#include "hdr/ax_ElementRecord.h"

// Neighbour classes.
enum : int {
    SP_NEIGHBOR_PLAIN = 0,
    SP_NEIGHBOR_FILLET = 1,
    SP_NEIGHBOR_FILLET_END = 2,
    SP_NEIGHBOR_FILLET_SIDE = 3,
    SP_NEIGHBOR_FILLET_CORNER = 4,
    SP_NEIGHBOR_FILLET_SIDE_CONNECTED = 5,
    // Only inside the length tally: an end that is almost a side.
    SP_NEIGHBOR_FILLET_END_ALMOST_SIDE = 6,
    SP_NEIGHBOR_NONE = 11
};

// pzOwnFilletFace (the uv curve's own face's fillet-face attribute) may be
// null; with bIncludeNonTarget a non-target fillet face across counts as a
// fillet face. pdEdgeLength, piConvexity and ppzAcross may be null.
int st_NeighborIsFillet(const double adTol[3], AX_ELEMENT* pzOwnFilletFace, AX_ELEMENT* pzUvc,
                        bool bIncludeNonTarget, int* piClass, double* pdEdgeLength, int* piConvexity,
                        AX_ELEMENT** ppzAcross);

// The length tally of one face's boundary by neighbour class. The first
// four fields are the caller's settings; the rest start at zero.
struct ST_UVC_LENGTH_SUMS {
    double adTol[3] = {0, 0, 0};
    double dAngleTol = 0.0;
    bool bFilletSidesCount = false;
    bool bStrict = false;
    int nRelated = 0;
    int nEnd = 0;
    int nFree = 0;
    int nConvexSide = 0;
    int nConcaveSide = 0;
    double dRelatedLength = 0.0;
    double dFreeLength = 0.0;
    double dNonG1Length = 0.0;
    double dSideLength = 0.0;
    double dNeighborLength = 0.0;
    double dPerimeter = 0.0;
};

// Every uv curve of the loop into the tally.
int st_AddCrvLenOfUvcInLoop(AX_ELEMENT* pzLoop, ST_UVC_LENGTH_SUMS* pzSums);

#endif
