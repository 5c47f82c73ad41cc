#include "vuq_cleaner/topology_repair/ax_DivideHeavyFaceInBody.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_DivideHeavyFaceInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_DivideHeavyFaceInBody");
}
