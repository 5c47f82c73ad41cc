#include "vuq_cleaner/model_cleanup/assembly_names/ax_CnvBodyGroupToBodyAll2.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_CnvBodyGroupToBodyInBody(_AX_BODY*, int, int)
{
    return AX_NOT_AVAILABLE("ax_CnvBodyGroupToBodyInBody");
}

int ax_CnvBodyGroupToBodyAll2(int, int)
{
    return AX_NOT_AVAILABLE("ax_CnvBodyGroupToBodyAll2");
}
