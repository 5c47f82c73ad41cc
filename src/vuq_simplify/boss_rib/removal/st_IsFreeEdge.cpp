/*
 * Records the refusal and answers false without looking at the edge.
 */
#include "vuq_simplify/boss_rib/removal/st_IsFreeEdge.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

bool st_IsFreeEdge(AX_ELEMENT*)
{
    AX_NOT_AVAILABLE("st_IsFreeEdge");
    return false;
}
