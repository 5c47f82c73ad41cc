/*
 * Refuses for any argument, null included, and leaves the body as it was.
 */
#include "vuq_simplify/hole_removal/st_IncludeComplexShapeInsideWireCutAllInBody.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_IncludeComplexShapeInsideWireCutAllInBody(AX_ELEMENT* /*pzBody*/)
{
    return AX_NOT_AVAILABLE("st_IncludeComplexShapeInsideWireCutAllInBody");
}
