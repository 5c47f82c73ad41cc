/*
 * Refuses the call with the not-available code: face, limits and options go unread, a non-null
 * pbIsFillet becomes 0, and the three relaxed-limit outputs keep the caller's values.
 */
#include "vuq_simplify/fillet_recognition/sp_PresumeFaceToBeFillet2.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_PresumeFaceToBeFillet2(AX_ELEMENT* /*pzFace*/, double /*dTol*/, double /*dMaxRadius*/, double /*dAngleTol*/, int /*eDirection*/,
                              int /*bOptionFreeEdges*/, int* pbIsFillet, double* /*pdTolOut*/, double* /*pdMaxRadiusOut*/,
                              double* /*pdAngleTolOut*/)
{
    if (pbIsFillet != nullptr)
        *pbIsFillet = 0;
    return AX_NOT_AVAILABLE("sp_PresumeFaceToBeFillet2");
}
