#include "vuq_simplify/step_recognition/sp_SetFaceAngleAtEdge.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_SetFaceAngleAtEdge(AX_ELEMENT*, double)
{
    return AX_NOT_AVAILABLE("sp_SetFaceAngleAtEdge");
}

double sp_GetFaceAngleAtEdge(AX_ELEMENT*)
{
    AX_NOT_AVAILABLE("sp_GetFaceAngleAtEdge");
    return -1.0;
}
