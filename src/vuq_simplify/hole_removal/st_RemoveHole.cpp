#include "vuq_simplify/hole_removal/st_RemoveHole.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_RemoveHole(AX_ELEMENT* /*pzAttr*/, int /*iOption*/)
{
    return AX_NOT_AVAILABLE("st_RemoveHole");
}
