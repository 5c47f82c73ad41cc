#include "vuq_cleaner/model_cleanup/assembly_names/ax_AvoidSameNameObject.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_AvoidSameNameObject(int)
{
    return AX_NOT_AVAILABLE("ax_AvoidSameNameObject");
}
