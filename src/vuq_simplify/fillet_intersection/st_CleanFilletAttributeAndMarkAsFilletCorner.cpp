#include "vuq_simplify/fillet_intersection/st_CleanFilletAttributeAndMarkAsFilletCorner.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_CleanFilletAttributeAndMarkAsFilletCorner(AX_ELEMENT* /*pzFilletFace*/, AX_ELEMENT* /*pzFace*/)
{
    return AX_NOT_AVAILABLE("st_CleanFilletAttributeAndMarkAsFilletCorner");
}
