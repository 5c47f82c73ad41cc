#include "vuq_cleaner/model_cleanup/assembly_names/q3_CheckAndRemoveEmptyBodyAll.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int q3_CheckAndRemoveEmptyBody(_AX_BODY**, int)
{
    return AX_NOT_AVAILABLE("q3_CheckAndRemoveEmptyBody");
}

int q3_CheckAndRemoveEmptyBodyAll(int)
{
    return AX_NOT_AVAILABLE("q3_CheckAndRemoveEmptyBodyAll");
}
