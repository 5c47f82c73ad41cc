/*
 * Answers "no corner" and refuses, so the face is neither marked nor taken out of its fillet.
 */
#include "vuq_simplify/fillet_recognition/sp_CheckFilletCorner.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_CheckFilletCorner(AX_ELEMENT* /*pzFace*/, double /*dTol*/, double /*dMaxRadius*/, double /*dAngleTol*/, int /*bEliminate*/,
                         int /*bFilletFaceOnly*/, int* pbIsCorner)
{
    // The zero comes with a failure code and is no verdict on the face.
    if (pbIsCorner != nullptr)
        *pbIsCorner = 0;
    return AX_NOT_AVAILABLE("sp_CheckFilletCorner");
}
