#include "vuq_check/framework/ck_RemoveAllCheckAttribute.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_RemoveAllCheckAttributeInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("st_RemoveAllCheckAttributeInBody");
}

int ck_RemoveAllCheckAttribute(int)
{
    return AX_NOT_AVAILABLE("ck_RemoveAllCheckAttribute");
}
