/*
 * Refuses without reading its argument, so null gets the same answer.
 */
#include "vuq_simplify/step_recognition/sp_SwapOppositeUvcPairSide.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_SwapOppositeUvcPairSide(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("sp_SwapOppositeUvcPairSide");
}
