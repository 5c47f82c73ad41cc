#include "vuq_cleaner/model_cleanup/tolerances_volumes/ax_CheckFullBndFlagAll.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_CheckFullBndFlagInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_CheckFullBndFlagInBody");
}
