#include "vuq_simplify/fillet_removal/sp_GetInfoSheetHoleAttr.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_GetInfoSheetHoleAttr(AX_ELEMENT* /*pzAttr*/, int* /*pnEdge*/, AX_ELEMENT*** /*papzEdge*/)
{
    return AX_NOT_AVAILABLE("sp_GetInfoSheetHoleAttr");
}
