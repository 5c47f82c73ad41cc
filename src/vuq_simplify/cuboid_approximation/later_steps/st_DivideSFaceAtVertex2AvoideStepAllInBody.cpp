#include "vuq_simplify/cuboid_approximation/later_steps/st_DivideSFaceAtVertex2AvoideStepAllInBody.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_DivideSFaceAtVertex2AvoideStepAllInBody(_AX_BODY*, _AX_BODY*, const SP_APPROXIMATE_CUBOID_OPTION*, const ST_FILLET_RELATION_MAP*, std::set<int32_t>*)
{
    return AX_NOT_AVAILABLE("st_DivideSFaceAtVertex2AvoideStepAllInBody");
}
