#include "vuq_cleaner/model_cleanup/assembly_names/ax_CreateOneTopAssembly2.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_CreateOneTopAssembly2(int iMode)
{
    if (iMode != 1 && iMode != 2)
        return 0;
    return AX_NOT_AVAILABLE("ax_CreateOneTopAssembly2");
}
