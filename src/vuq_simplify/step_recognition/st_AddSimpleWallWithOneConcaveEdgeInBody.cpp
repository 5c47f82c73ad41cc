#include "vuq_simplify/step_recognition/st_AddSimpleWallWithOneConcaveEdgeInBody.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_AddSimpleWallWithOneConcaveEdgeInBody(AX_ELEMENT*, double, double)
{
    return AX_NOT_AVAILABLE("st_AddSimpleWallWithOneConcaveEdgeInBody");
}
