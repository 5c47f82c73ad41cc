#include "vuq_simplify/fillet_recognition/sp_CheckNonTargetFilletFace.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_CheckNonTargetFilletFace(AX_ELEMENT* /*pzFace*/, double /*dTol*/, double /*dMaxRadius*/, double /*dAngleTol*/,
                                double /*dSideFactor*/, int /*eDirection*/, int /*bOptionG2*/, int /*bOptionFreeEdges*/,
                                int /*bOptionNoG1Test*/, int* /*pbIsNonTarget*/)
{
    return AX_NOT_AVAILABLE("sp_CheckNonTargetFilletFace");
}
