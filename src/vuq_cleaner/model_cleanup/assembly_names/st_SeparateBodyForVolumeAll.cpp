#include "vuq_cleaner/model_cleanup/assembly_names/st_SeparateBodyForVolumeAll.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_SeparateBodyForVolume4(_AX_BODY*, int, int, int, int*, _AX_BODY***)
{
    return AX_NOT_AVAILABLE("ax_SeparateBodyForVolume4");
}

int st_SeparateBodyForVolumeAll(int, int)
{
    return AX_NOT_AVAILABLE("st_SeparateBodyForVolumeAll");
}
