/*
 * Ignores all three arguments, so the body stays unhealed and callers must handle the refusal.
 */
#include "vuq_simplify/fillet_removal/sp_HealResultOfFillingFilletWorkEdge2.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_HealResultOfFillingFilletWorkEdge2(_AX_BODY* /*pzBody*/, double /*dTol*/, int /*bCheckDirection*/)
{
    return AX_NOT_AVAILABLE("sp_HealResultOfFillingFilletWorkEdge2");
}
