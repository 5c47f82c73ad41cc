#include "vuq_cleaner/model_cleanup/assembly_names/q3_ReplaceObjectName.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int q3_ReplaceObjectName()
{
    return AX_NOT_AVAILABLE("q3_ReplaceObjectName");
}
