#include "vuq_simplify/fillet_removal/sp_HealResultOfFillingFilletWorkEdge.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_HealResultOfFillingFilletWorkEdge(_AX_BODY* /*pzBody*/, double /*dTol*/)
{
    return AX_NOT_AVAILABLE("sp_HealResultOfFillingFilletWorkEdge");
}
