#include "vuq_simplify/step_recognition/st_CheckGeneralStepWithUShapeWallAllInBody.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_CheckGeneralStepWithUShapeWallAllInBody(AX_ELEMENT*, double, double)
{
    return AX_NOT_AVAILABLE("st_CheckGeneralStepWithUShapeWallAllInBody");
}
