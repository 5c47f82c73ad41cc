#include "vuq_simplify/step_recognition/sp_GetInfoGrooveAttr.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_GetInfoGrooveAttr(AX_ELEMENT*, int*, AX_ELEMENT***, int*, AX_ELEMENT***, int*, AX_ELEMENT***, double*, double[2][3], double*, double[2][3])
{
    return AX_NOT_AVAILABLE("sp_GetInfoGrooveAttr");
}
