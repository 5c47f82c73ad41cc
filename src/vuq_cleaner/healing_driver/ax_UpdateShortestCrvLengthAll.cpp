#include "vuq_cleaner/healing_driver/ax_UpdateShortestCrvLengthAll.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_UpdateShortestCrvLengthInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_UpdateShortestCrvLengthInBody");
}

int ax_UpdateShortestCrvLengthAll()
{
    return AX_NOT_AVAILABLE("ax_UpdateShortestCrvLengthAll");
}
