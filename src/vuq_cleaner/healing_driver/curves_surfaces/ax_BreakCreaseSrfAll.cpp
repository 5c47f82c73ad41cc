#include "vuq_cleaner/healing_driver/curves_surfaces/ax_BreakCreaseSrfAll.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_BreakCreaseSrfInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_BreakCreaseSrfInBody");
}

int ax_BreakCreaseSrfAll()
{
    return AX_NOT_AVAILABLE("ax_BreakCreaseSrfAll");
}
