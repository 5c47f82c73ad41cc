// The sides, ends and status of a face taken as a fillet running in one
// direction. Side parts are flat arrays of 2 x count uv curves (first, last;
// ax_calloc, the caller's); the end uv curves are optional. Status 0 no
// fillet, 1 fillet face, 2 fillet corner, 3 fillet face with a G2 side.
#ifndef SP_CHECK_NEIGHBOR_OF_FILLET_FACE_H
#define SP_CHECK_NEIGHBOR_OF_FILLET_FACE_H

#include "hdr/ax_ElementRecord.h"

int sp_CheckNeighborOfFilletFace(const double adTol[3], double dAngleTol, double dNeighborAngle, AX_ELEMENT* pzFace,
                                 int iCircularDir, double dMaxArcAngle, double dSideFactor, int bOptionG2,
                                 int bOptionFreeEdges, int bOptionNoG1Test, int bOptionPartialSides, int* pnSide1Part,
                                 AX_ELEMENT*** papzSide1Part, int* pbSide1AllG1, int* pnSide2Part,
                                 AX_ELEMENT*** papzSide2Part, int* pbSide2AllG1, AX_ELEMENT* apzEndEdge[2],
                                 AX_ELEMENT* apzEndUvc[2], int* piStatus);

#endif
