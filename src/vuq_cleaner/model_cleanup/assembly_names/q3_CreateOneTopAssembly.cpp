#include "vuq_cleaner/model_cleanup/assembly_names/q3_CreateOneTopAssembly.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int q3_CreateOneTopAssembly(int)
{
    return AX_NOT_AVAILABLE("q3_CreateOneTopAssembly");
}
