#include "vuq_simplify/fillet_intersection/sp_RemoveIntCrvRelatedToFilletFace.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_RemoveIntCrvRelatedToFilletFace(AX_ELEMENT* /*pzFilletFace*/)
{
    return AX_NOT_AVAILABLE("sp_RemoveIntCrvRelatedToFilletFace");
}
