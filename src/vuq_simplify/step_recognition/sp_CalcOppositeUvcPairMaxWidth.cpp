/*
 * Refuses each call with the result of AX_NOT_AVAILABLE, reading no argument and writing no
 * output.
 */
#include "vuq_simplify/step_recognition/sp_CalcOppositeUvcPairMaxWidth.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_CalcOppositeUvcPairMaxWidth(AX_ELEMENT*, double, double*, double[2][3], double*)
{
    return AX_NOT_AVAILABLE("sp_CalcOppositeUvcPairMaxWidth");
}
