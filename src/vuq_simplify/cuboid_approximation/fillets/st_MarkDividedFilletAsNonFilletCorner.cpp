#include "vuq_simplify/cuboid_approximation/fillets/st_MarkDividedFilletAsNonFilletCorner.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_MarkDividedFilletAsNonFilletCorner(const SP_APPROXIMATE_CUBOID_OPTION*, AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("st_MarkDividedFilletAsNonFilletCorner");
}
