#include "vuq_simplify/cuboid_utilities/st_GetNeighborSFaceOfDegenerateSFace.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_GetNeighborSFaceOfDegenerateSFace(AX_ELEMENT*, int*, AX_ELEMENT***, int**, AX_ELEMENT**, std::set<AX_ELEMENT*>*,
                                         std::set<AX_ELEMENT*>*, std::set<AX_ELEMENT*>*, std::set<AX_ELEMENT*>*)
{
    return AX_NOT_AVAILABLE("st_GetNeighborSFaceOfDegenerateSFace");
}
