// What lies across a boundary uv curve of a face, as the fillet-corner
// decisions see it: a plain face, a fillet face the edge runs along or
// ends at, a fillet corner, or nothing; the small tests behind it and the
// tally of boundary lengths by class.
//
// A fillet face is a face with a fillet-face attribute: its circular
// direction, its two sides (lists of parts, each the first and last uv
// curve of a run of its loop) and up to two end edges. Every function
// clears its outputs first and logs its own failure under its name.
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

// Side positions of an edge on a fillet face.
enum : int {
    SP_SIDE_POSITION_NONE = 0,
    SP_SIDE_POSITION_SIDE = 1,
    SP_SIDE_POSITION_END = 2,
    SP_SIDE_POSITION_SIDE_CONNECTED = 11
};

// The classification with its options: pzOwnFilletFace (the uv curve's own
// face's fillet-face attribute) may be null; with bIncludeNonTarget a
// non-target fillet face across counts as a fillet face. pdEdgeLength,
// piConvexity (the sign of the fillet across) and ppzAcross may be null.
// 0; 1 "NULL pointer"; 11 the edge; 12 its curve; 13 its length; 14 the
// uv curve's face; 15 the face across; 21 an attribute lookup; 22 reading
// the attribute across or the side position; 31 the related-face type.
int st_NeighborIsFillet(const double adTol[3], AX_ELEMENT* pzOwnFilletFace, AX_ELEMENT* pzUvc,
                        bool bIncludeNonTarget, int* piClass, double* pdEdgeLength, int* piConvexity,
                        AX_ELEMENT** ppzAcross);
int sp_NeighborIsFillet(const double adTol[3], AX_ELEMENT* pzOwnFilletFace, AX_ELEMENT* pzUvc, int* piClass,
                        double* pdEdgeLength, AX_ELEMENT** ppzAcross);
int sp_NeighborIsFillet(const double adTol[3], AX_ELEMENT* pzOwnFilletFace, AX_ELEMENT* pzUvc, int* piClass,
                        double* pdEdgeLength);

// Where the uv curve's edge lies on the fillet face pzFilletFace (an
// attribute): sides are looked at before the end edges. 0; 1 "NULL
// pointer"; 11 the edge; 21 reading the attribute; 31, 32 the connection
// tests; 51 to 55 loop navigation; 62 the tangent test.
int sp_EdgeIsSideOfFillet(const double adTol[3], AX_ELEMENT* pzOwnFilletFace, AX_ELEMENT* pzUvc,
                          AX_ELEMENT* pzFilletFace, int* piPosition);

// Whether the uv curve, the first or last of a side of its own fillet face,
// reaches that face's other side. 0; 1 "NULL pointer"; 11.
int sp_CheckConnectionOfThisUvc(const double adTol[3], AX_ELEMENT* pzOwnFilletFace, AX_ELEMENT* pzUvc,
                                int* pbConnected);

// Whether the side uv curve reaches the other side (given by its first and
// last uv curves) past at most degenerate uv curves, or through a slanted
// end. 0; 1 "NULL pointer"; 11 navigation; 12 the isoparametric test.
int st_IsConnectedToAnotherSide(const double adTol[3], AX_ELEMENT* pzUvc, AX_ELEMENT* pzOtherFirst,
                                AX_ELEMENT* pzOtherLast, int iCircularDir, int* pbConnected);

// Whether the uv curve's 2D curve runs along an iso line (direction 0: u
// constant). 0; -1 no 2D curve (flag 0); 1 "NULL pointer"; 11 the 2D curve;
// 12 the surface; 13 the test.
int sp_IsIsoparametricUv(const double adTol[3], AX_ELEMENT* pzUvc, int iDirection, int* pbIsIso);

// An end edge of the fillet across that is long against the fillet's arc
// and meets one of its sides at a tangent. Failures give false (logged).
bool st_IsFilletEndAlmostSide(AX_ELEMENT* pzUvc);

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

// One uv curve into the tally. 0; 1 "NULL pointer" or the degeneracy
// test; 2 "invalid tolerance" (not finite, a distance tolerance not
// positive, an angle outside [0, 180) degrees); 11 the
// classification; 21 the face; 22 the edge; 23 the G1 test; 24 the
// boundary flag.
int st_AddCrvLenOfUvc(AX_ELEMENT* pzUvc, ST_UVC_LENGTH_SUMS* pzSums);
// Every uv curve of the loop; the first failing step's code ends it.
int st_AddCrvLenOfUvcInLoop(AX_ELEMENT* pzLoop, ST_UVC_LENGTH_SUMS* pzSums);

#endif
