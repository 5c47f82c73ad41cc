#include "vuq_cleaner/model_cleanup/tolerances_volumes/ax_RemoveSmallShellAll.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_RemoveSmallShellInBody(AX_ELEMENT*, int)
{
    return AX_NOT_AVAILABLE("ax_RemoveSmallShellInBody");
}

int ax_RemoveSmallShellAll(int)
{
    return AX_NOT_AVAILABLE("ax_RemoveSmallShellAll");
}
