#include "vuq_cleaner/model_cleanup/assembly_names/ax_ReplaceObjectName.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_ReplaceObjectName()
{
    return AX_NOT_AVAILABLE("ax_ReplaceObjectName");
}
