#include "vuq_simplify/fillet_removal/sp_FillFilletWorkEdgesInBody3.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_FillFilletWorkEdgesInBody3(_AX_BODY* /*pzBody*/, double /*dTol*/, int /*iCheckMode*/, int /*iOption*/, int /*bClosedBody*/, int /*bClosedBody2*/)
{
    return AX_NOT_AVAILABLE("sp_FillFilletWorkEdgesInBody3");
}
