#include "vuq_cleaner/model_cleanup/assembly_names/ax_AvoidNamelessObject.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_AvoidNamelessObject()
{
    return AX_NOT_AVAILABLE("ax_AvoidNamelessObject");
}
