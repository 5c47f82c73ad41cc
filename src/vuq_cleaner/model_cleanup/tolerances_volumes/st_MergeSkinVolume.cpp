#include "vuq_cleaner/model_cleanup/tolerances_volumes/st_MergeSkinVolume.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_MergeSkinVolume(AX_ELEMENT*, int)
{
    return AX_NOT_AVAILABLE("st_MergeSkinVolume");
}
