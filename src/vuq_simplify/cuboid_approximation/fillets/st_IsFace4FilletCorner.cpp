#include "vuq_simplify/cuboid_approximation/fillets/st_IsFace4FilletCorner.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

bool st_IsFace4FilletCorner(AX_ELEMENT* pzFace)
{
    (void)pzFace;
    AX_NOT_AVAILABLE("st_IsFace4FilletCorner");
    return false;
}
