#include "vuq_cleaner/healing_driver/ax_stvxcd.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_RecalcVertexCodInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_RecalcVertexCodInBody");
}

int ax_stvxcd()
{
    return AX_NOT_AVAILABLE("ax_stvxcd");
}
