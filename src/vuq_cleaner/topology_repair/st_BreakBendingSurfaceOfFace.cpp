#include "vuq_cleaner/topology_repair/st_BreakBendingSurfaceOfFace.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_BreakBendingSurfaceOfFace(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("st_BreakBendingSurfaceOfFace");
}
