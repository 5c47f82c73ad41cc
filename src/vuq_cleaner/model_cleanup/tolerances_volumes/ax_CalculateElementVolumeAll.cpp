#include "vuq_cleaner/model_cleanup/tolerances_volumes/ax_CalculateElementVolumeAll.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_CalculateBodyVolume(AX_ELEMENT*, const int*)
{
    return AX_NOT_AVAILABLE("st_CalculateBodyVolume");
}

int ax_CalculateElementVolumeAll(int)
{
    return AX_NOT_AVAILABLE("ax_CalculateElementVolumeAll");
}
