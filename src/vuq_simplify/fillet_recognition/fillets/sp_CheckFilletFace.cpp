/*
 * Forwards the face and its options to st_CheckFilletFace2 with the kind fixed to fillet face, and
 * hands that call's status and return code straight back.
 */
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckFilletFace.h"

#include "vuq_simplify/fillet_recognition/fillets/sp_CheckFiiletFace.h"

int sp_CheckFilletFace(AX_ELEMENT* pzFace, double dTol, double dMaxRadius, double dAngleTol, double dSideFactor,
                       int iDirSelector, int bOptionG2, int bOptionFreeEdges, int* piStatus)
{
    return st_CheckFilletFace2(pzFace, SP_KIND_FILLET_FACE, dTol, dMaxRadius, dAngleTol, dSideFactor, -1.0,
                               iDirSelector, bOptionG2, bOptionFreeEdges, 0, piStatus, nullptr);
}
