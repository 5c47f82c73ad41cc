#include "vuq_cleaner/model_cleanup/assembly_names/q3_RemoveEmptyInsAndAsm.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_RemoveEmptyBody(int, int)
{
    return AX_NOT_AVAILABLE("st_RemoveEmptyBody");
}

int q3_RemoveEmptyInsAndAsm(int)
{
    return AX_NOT_AVAILABLE("q3_RemoveEmptyInsAndAsm");
}
