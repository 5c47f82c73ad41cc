#include "vuq_cleaner/model_cleanup/assembly_names/ax_MakeAllAssemblyFlat3.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_MakeAllAssemblyFlat3(int, int)
{
    return AX_NOT_AVAILABLE("ax_MakeAllAssemblyFlat3");
}
