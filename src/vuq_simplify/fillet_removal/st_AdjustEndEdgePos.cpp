#include "vuq_simplify/fillet_removal/st_AdjustEndEdgePos.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_AdjustEndEdgePos(int /*iCircularDir*/, int /*nSide1Part*/, AX_ELEMENT* const* /*apzSide1Part*/, int /*nSide2Part*/, AX_ELEMENT* const* /*apzSide2Part*/, AX_ELEMENT* /*apzEndEdge*/[2])
{
    return AX_NOT_AVAILABLE("st_AdjustEndEdgePos");
}
