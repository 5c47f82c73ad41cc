#include "vuq_cleaner/model_cleanup/assembly_names/ax_CopyAsmNameToBody.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_CopyAsmNameToBody()
{
    return AX_NOT_AVAILABLE("ax_CopyAsmNameToBody");
}
