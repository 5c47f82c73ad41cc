/*
 * Refuses each call through AX_NOT_AVAILABLE, with its parameters unnamed and the pair and hole
 * loops untouched.
 */
#include "vuq_simplify/edge_face_removal/st_Connect2LoopsAndExtend.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_Connect2LoopsAndExtend(const double*, AX_ELEMENT*, AX_ELEMENT**, std::vector<AX_ELEMENT*>&, int, int)
{
    return AX_NOT_AVAILABLE("st_Connect2LoopsAndExtend");
}
