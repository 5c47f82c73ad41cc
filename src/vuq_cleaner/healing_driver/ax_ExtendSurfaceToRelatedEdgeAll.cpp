/*
 * The trim argument has no effect on the result: both forms return the AX_NOT_AVAILABLE code
 * before touching a surface.
 */
#include "vuq_cleaner/healing_driver/ax_ExtendSurfaceToRelatedEdgeAll.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_ExtendSurfaceToRelatedEdgeInBody(AX_ELEMENT*, int)
{
    return AX_NOT_AVAILABLE("ax_ExtendSurfaceToRelatedEdgeInBody");
}

int ax_ExtendSurfaceToRelatedEdgeAll(int)
{
    return AX_NOT_AVAILABLE("ax_ExtendSurfaceToRelatedEdgeAll");
}
