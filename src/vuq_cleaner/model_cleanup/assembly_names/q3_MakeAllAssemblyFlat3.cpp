#include "vuq_cleaner/model_cleanup/assembly_names/q3_MakeAllAssemblyFlat3.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int q3_MakeAllAssemblyFlat3(int, int)
{
    return AX_NOT_AVAILABLE("q3_MakeAllAssemblyFlat3");
}
