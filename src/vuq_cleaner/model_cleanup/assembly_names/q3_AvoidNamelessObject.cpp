#include "vuq_cleaner/model_cleanup/assembly_names/q3_AvoidNamelessObject.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int q3_AvoidNamelessObject()
{
    return AX_NOT_AVAILABLE("q3_AvoidNamelessObject");
}
