#include "vuq_cleaner/model_cleanup/assembly_names/q3_SeparateBodyForVolumeAll.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int q3_SeparateBodyForVolumeAll(int, int, int)
{
    return AX_NOT_AVAILABLE("q3_SeparateBodyForVolumeAll");
}
