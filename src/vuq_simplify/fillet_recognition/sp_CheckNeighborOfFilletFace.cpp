#include "vuq_simplify/fillet_recognition/sp_CheckNeighborOfFilletFace.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_CheckNeighborOfFilletFace(const double /*adTol*/[3], double /*dAngleTol*/, double /*dNeighborAngle*/, AX_ELEMENT* /*pzFace*/, int /*iCircularDir*/, double /*dMaxArcAngle*/, double /*dSideFactor*/, int /*bOptionG2*/, int /*bOptionFreeEdges*/, int /*bOptionNoG1Test*/, int /*bOptionPartialSides*/, int* pnSide1Part, AX_ELEMENT*** /*papzSide1Part*/, int* /*pbSide1AllG1*/, int* pnSide2Part, AX_ELEMENT*** /*papzSide2Part*/, int* /*pbSide2AllG1*/, AX_ELEMENT* /*apzEndEdge*/[2], AX_ELEMENT* /*apzEndUvc*/[2], int* piStatus)
{
    if (pnSide1Part != nullptr)
        *pnSide1Part = 0;
    if (pnSide2Part != nullptr)
        *pnSide2Part = 0;
    if (piStatus != nullptr)
        *piStatus = 0;
    return AX_NOT_AVAILABLE("sp_CheckNeighborOfFilletFace");
}
