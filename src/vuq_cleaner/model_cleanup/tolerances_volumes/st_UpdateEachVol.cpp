#include "vuq_cleaner/model_cleanup/tolerances_volumes/st_UpdateEachVol.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_UpdateEachVol(AX_ELEMENT*, int64_t)
{
    return AX_NOT_AVAILABLE("st_UpdateEachVol");
}
