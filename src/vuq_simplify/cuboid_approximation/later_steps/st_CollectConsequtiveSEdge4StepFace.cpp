#include "vuq_simplify/cuboid_approximation/later_steps/st_CollectConsequtiveSEdge4StepFace.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_CollectConsequtiveSEdge4StepFace(_AX_BODY*, AX_ELEMENT*, AX_ELEMENT*, AX_ELEMENT*, AX_ELEMENT*, int, int,
                                        ST_ELEMENT_ID_SET*, ST_ELEMENT_ID_SET*, const std::set<int32_t>*)
{
    return AX_NOT_AVAILABLE("st_CollectConsequtiveSEdge4StepFace");
}
