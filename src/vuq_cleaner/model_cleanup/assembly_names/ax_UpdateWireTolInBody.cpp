#include "vuq_cleaner/model_cleanup/assembly_names/ax_UpdateWireTolInBody.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_UpdateWireTolInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_UpdateWireTolInBody");
}
