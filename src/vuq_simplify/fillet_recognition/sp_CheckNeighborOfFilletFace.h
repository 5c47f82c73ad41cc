// The faces around a fillet face sorted into its two sides and its ends.
#ifndef SP_CHECK_NEIGHBOR_OF_FILLET_FACE_H
#define SP_CHECK_NEIGHBOR_OF_FILLET_FACE_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

int sp_CheckNeighborOfFilletFace(const double adTol[3], double dAngleTol, double dNeighborAngle, AX_ELEMENT* pzFace, int iCircularDir, double dMaxArcAngle, double dSideFactor, int bOptionG2, int bOptionFreeEdges, int bOptionNoG1Test, int bOptionPartialSides, int* pnSide1Part, AX_ELEMENT*** papzSide1Part, int* pbSide1AllG1, int* pnSide2Part, AX_ELEMENT*** papzSide2Part, int* pbSide2AllG1, AX_ELEMENT* apzEndEdge[2], AX_ELEMENT* apzEndUvc[2], int* piStatus);

#endif
