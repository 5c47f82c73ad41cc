#include "vuq_cleaner/model_cleanup/assembly_names/q3_ChoosePartName.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int q3_ChoosePartName(int)
{
    return AX_NOT_AVAILABLE("q3_ChoosePartName");
}
