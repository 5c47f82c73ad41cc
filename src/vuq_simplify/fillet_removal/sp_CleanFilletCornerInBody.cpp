#include "vuq_simplify/fillet_removal/sp_CleanFilletCornerInBody.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_CleanFilletCornerInBody(AX_ELEMENT* /*pzBody*/)
{
    return AX_NOT_AVAILABLE("sp_CleanFilletCornerInBody");
}
