#include "vuq_simplify/cuboid_approximation/later_steps/st_PrepareElementGroups4WallRemoval.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_PrepareElementGroups4WallRemoval(_AX_BODY*, _AX_BODY*, AX_ELEMENT**, AX_ELEMENT**, AX_ELEMENT**)
{
    return AX_NOT_AVAILABLE("st_PrepareElementGroups4WallRemoval");
}
