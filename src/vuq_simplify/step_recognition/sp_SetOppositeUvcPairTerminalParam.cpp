/*
 * Refuses whatever the arguments are; side, terminal and parameter are not checked.
 */
#include "vuq_simplify/step_recognition/sp_SetOppositeUvcPairTerminalParam.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_SetOppositeUvcPairTerminalParam(AX_ELEMENT*, int, int, double)
{
    return AX_NOT_AVAILABLE("sp_SetOppositeUvcPairTerminalParam");
}
