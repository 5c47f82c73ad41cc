#include "vuq_cleaner/topology_repair/st_BreakFaceAtHoleSideFace.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_BreakFaceAtHoleSideFace(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("st_BreakFaceAtHoleSideFace");
}
