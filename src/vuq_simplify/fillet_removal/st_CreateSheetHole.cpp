#include "vuq_simplify/fillet_removal/st_CreateSheetHole.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_CreateSheetHole(int /*nEdge*/, AX_ELEMENT** /*apzEdge*/)
{
    return AX_NOT_AVAILABLE("st_CreateSheetHole");
}
