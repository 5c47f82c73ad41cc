/*
 * Refuses each call with the result of AX_NOT_AVAILABLE and looks at none of its arguments.
 */
#include "vuq_simplify/step_recognition/sp_CheckAllGeneralStepInBodyWithTargetSFace.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_CheckAllGeneralStepInBodyWithTargetSFace(AX_ELEMENT*, double, double, int, int, AX_ELEMENT* const*)
{
    return AX_NOT_AVAILABLE("sp_CheckAllGeneralStepInBodyWithTargetSFace");
}
