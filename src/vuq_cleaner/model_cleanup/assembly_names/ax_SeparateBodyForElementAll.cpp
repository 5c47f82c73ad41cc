#include "vuq_cleaner/model_cleanup/assembly_names/ax_SeparateBodyForElementAll.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_SeparateBodyForElement(_AX_BODY*, int, int*, _AX_BODY***)
{
    return AX_NOT_AVAILABLE("ax_SeparateBodyForElement");
}

int ax_SeparateBodyForElementAll()
{
    return AX_NOT_AVAILABLE("ax_SeparateBodyForElementAll");
}
