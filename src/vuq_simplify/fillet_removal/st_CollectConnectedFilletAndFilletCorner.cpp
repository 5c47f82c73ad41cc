#include "vuq_simplify/fillet_removal/st_CollectConnectedFilletAndFilletCorner.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_CollectConnectedFilletAndFilletCorner(AX_ELEMENT* /*pzFillet*/, int /*nFillet*/, AX_ELEMENT** /*apzFillet*/, st_ElementIdSet* /*psetGroup*/)
{
    return AX_NOT_AVAILABLE("st_CollectConnectedFilletAndFilletCorner");
}
