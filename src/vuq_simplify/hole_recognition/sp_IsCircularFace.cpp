#include "vuq_simplify/hole_recognition/sp_IsCircularFace.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_IsCircularFace(AX_ELEMENT* /*pzFace*/, double /*dTol*/, double /*dMaxRadius*/, double /*dOption*/,
                      int* /*pbCircular*/, double* /*adAxis*/)
{
    return AX_NOT_AVAILABLE("sp_IsCircularFace");
}
