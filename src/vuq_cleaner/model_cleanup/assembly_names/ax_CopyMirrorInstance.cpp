#include "vuq_cleaner/model_cleanup/assembly_names/ax_CopyMirrorInstance.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_CopyMirrorInstance()
{
    return AX_NOT_AVAILABLE("ax_CopyMirrorInstance");
}
