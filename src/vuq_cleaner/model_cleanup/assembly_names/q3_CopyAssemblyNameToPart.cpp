#include "vuq_cleaner/model_cleanup/assembly_names/q3_CopyAssemblyNameToPart.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int q3_CopyAssemblyNameToPart()
{
    return AX_NOT_AVAILABLE("q3_CopyAssemblyNameToPart");
}
