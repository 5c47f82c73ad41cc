#include "vuq_cleaner/topology_repair/ax_AttachLineAll.h"

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_AttachLineInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_AttachLineInBody");
}

int ax_AttachLineAll()
{
    return st_ForEachLoadedBody(ax_AttachLineInBody);
}

int ax_AttachCircleInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_AttachCircleInBody");
}

int ax_AttachCircleAll()
{
    return st_ForEachLoadedBody(ax_AttachCircleInBody);
}

int ax_AttachEllipseInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_AttachEllipseInBody");
}

int ax_AttachEllipseAll()
{
    return st_ForEachLoadedBody(ax_AttachEllipseInBody);
}
