#include "vuq_cleaner/preprocessing/ax_BreakEdgeAtPoleInBody.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_BreakEdgeAtPoleInBody(AX_ELEMENT* /*pzBody*/, int /*iMode*/, int /*bProgress*/)
{
    return AX_NOT_AVAILABLE("ax_BreakEdgeAtPoleInBody");
}
