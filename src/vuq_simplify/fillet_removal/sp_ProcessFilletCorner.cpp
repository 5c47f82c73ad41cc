#include "vuq_simplify/fillet_removal/sp_ProcessFilletCorner.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_ProcessFilletCorner(AX_ELEMENT* /*pzCorner*/)
{
    return AX_NOT_AVAILABLE("sp_ProcessFilletCorner");
}
