/*
 * Empties the side parts, ends and status, then refuses, so a caller that reads them after the
 * failure finds no sides and status 0.
 */
#include "vuq_simplify/fillet_recognition/sp_CheckNeighborOfFilletFace.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_CheckNeighborOfFilletFace(const double* /*adTol*/, double /*dAngleTol*/, double /*dNeighborAngle*/,
                                 AX_ELEMENT* /*pzFace*/, int /*iCircularDir*/, double /*dMaxArcAngle*/,
                                 double /*dSideFactor*/, int /*bOptionG2*/, int /*bOptionFreeEdges*/,
                                 int /*bOptionNoG1Test*/, int /*bOptionPartialSides*/, int* pnSide1Part,
                                 AX_ELEMENT*** papzSide1Part, int* /*pbSide1AllG1*/, int* pnSide2Part,
                                 AX_ELEMENT*** papzSide2Part, int* /*pbSide2AllG1*/, AX_ELEMENT* apzEndEdge[2],
                                 AX_ELEMENT* apzEndUvc[2], int* piStatus)
{
    // Each pointer may be null. The two all-G1 flags are not in this list and keep the caller's
    // values.
    for (int* pn : {pnSide1Part, pnSide2Part, piStatus})
        if (pn != nullptr)
            *pn = 0;
    // Null arrays match the zero counts: nothing was allocated, so the caller has nothing to free.
    for (AX_ELEMENT*** papz : {papzSide1Part, papzSide2Part})
        if (papz != nullptr)
            *papz = nullptr;
    // When given, each array must have room for two entries, since both are written.
    for (AX_ELEMENT** apz : {apzEndEdge, apzEndUvc})
        if (apz != nullptr)
            apz[0] = apz[1] = nullptr;
    return AX_NOT_AVAILABLE("sp_CheckNeighborOfFilletFace");
}
