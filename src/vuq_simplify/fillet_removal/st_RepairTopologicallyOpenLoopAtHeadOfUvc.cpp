/*
 * Touches no uv-curve: the argument is unnamed and each call ends in the refusal.
 */
#include "vuq_simplify/fillet_removal/st_RepairTopologicallyOpenLoopAtHeadOfUvc.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_RepairTopologicallyOpenLoopAtHeadOfUvc(AX_ELEMENT* /*pzUvc*/)
{
    return AX_NOT_AVAILABLE("st_RepairTopologicallyOpenLoopAtHeadOfUvc");
}
