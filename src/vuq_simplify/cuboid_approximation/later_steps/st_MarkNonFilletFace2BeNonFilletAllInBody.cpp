#include "vuq_simplify/cuboid_approximation/later_steps/st_MarkNonFilletFace2BeNonFilletAllInBody.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_MarkNonFilletFace2BeNonFilletAllInBody(_AX_BODY*, const SP_APPROXIMATE_CUBOID_OPTION*)
{
    return AX_NOT_AVAILABLE("st_MarkNonFilletFace2BeNonFilletAllInBody");
}
