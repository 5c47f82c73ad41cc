#include "vuq_simplify/fillet_recognition/sp_PresumeFaceToBeFillet.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_PresumeFaceToBeFillet(AX_ELEMENT* /*pzFace*/, double /*dTol*/, double /*dMaxRadius*/, double /*dAngleTol*/,
                             int* /*pbIsFillet*/, double* /*pdTol*/, double* /*pdMaxRadius*/, double* /*pdAngleTol*/)
{
    return AX_NOT_AVAILABLE("sp_PresumeFaceToBeFillet");
}
