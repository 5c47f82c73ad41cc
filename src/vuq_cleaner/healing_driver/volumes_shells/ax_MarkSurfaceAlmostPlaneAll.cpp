#include "vuq_cleaner/healing_driver/volumes_shells/ax_MarkSurfaceAlmostPlaneAll.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_MarkSurfaceAlmostPlaneInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_MarkSurfaceAlmostPlaneInBody");
}

int ax_MarkSurfaceAlmostPlaneAll()
{
    return AX_NOT_AVAILABLE("ax_MarkSurfaceAlmostPlaneAll");
}
