#include "vuq_simplify/fillet_removal/sp_CreateSheetHoleAttr.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_CreateSheetHoleAttr(_AX_BODY* /*pzBody*/, int /*nEdge*/, AX_ELEMENT* const* /*apzEdge*/, AX_ELEMENT** /*ppzAttr*/)
{
    return AX_NOT_AVAILABLE("sp_CreateSheetHoleAttr");
}
