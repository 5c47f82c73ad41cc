#include "vuq_simplify/cuboid_approximation/later_steps/st_GetRefFaceFromPos.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

AX_ELEMENT* st_GetRefFaceFromPos(const std::vector<AX_ELEMENT*>&)
{
    AX_NOT_AVAILABLE("st_GetRefFaceFromPos");
    return nullptr;
}
