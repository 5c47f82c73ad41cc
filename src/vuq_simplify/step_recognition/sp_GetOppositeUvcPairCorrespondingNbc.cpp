/*
 * Clears both curve slots when given an array, then returns AX_NOT_AVAILABLE under its own name.
 */
#include "vuq_simplify/step_recognition/sp_GetOppositeUvcPairCorrespondingNbc.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_GetOppositeUvcPairCorrespondingNbc(AX_ELEMENT*, NW_CURVE* apzNbc[2])
{
    if (apzNbc != nullptr)
        apzNbc[0] = apzNbc[1] = nullptr;
    return AX_NOT_AVAILABLE("sp_GetOppositeUvcPairCorrespondingNbc");
}
