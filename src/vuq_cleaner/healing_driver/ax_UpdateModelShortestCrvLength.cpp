#include "vuq_cleaner/healing_driver/ax_UpdateModelShortestCrvLength.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_UpdateModelShortestCrvLength()
{
    return AX_NOT_AVAILABLE("ax_UpdateModelShortestCrvLength");
}
