#include "vuq_cleaner/model_cleanup/assembly_names/ax_UnScalePart.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_UnScalePart()
{
    return AX_NOT_AVAILABLE("ax_UnScalePart");
}
