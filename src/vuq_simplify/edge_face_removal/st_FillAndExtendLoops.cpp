#include "vuq_simplify/edge_face_removal/st_FillAndExtendLoops.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_FillAndExtendLoops(const double*, AX_ELEMENT*, int, AX_ELEMENT**, std::vector<AX_ELEMENT*>&, int, int)
{
    return AX_NOT_AVAILABLE("st_FillAndExtendLoops");
}
