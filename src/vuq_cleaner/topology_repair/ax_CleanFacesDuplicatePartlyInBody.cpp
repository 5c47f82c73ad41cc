#include "vuq_cleaner/topology_repair/ax_CleanFacesDuplicatePartlyInBody.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_CleanFacesDuplicatePartlyInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_CleanFacesDuplicatePartlyInBody");
}
