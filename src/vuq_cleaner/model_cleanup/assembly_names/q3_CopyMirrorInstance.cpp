#include "vuq_cleaner/model_cleanup/assembly_names/q3_CopyMirrorInstance.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int q3_CopyMirrorInstance()
{
    return AX_NOT_AVAILABLE("q3_CopyMirrorInstance");
}
