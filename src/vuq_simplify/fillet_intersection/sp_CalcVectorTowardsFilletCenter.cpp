#include "vuq_simplify/fillet_intersection/sp_CalcVectorTowardsFilletCenter.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

// The cross-section fit comes with the fillet width family; until then the
// vector is refused rather than guessed.
int sp_CalcVectorTowardsFilletCenter(const double* /*adTol*/, NF_SURFACE* /*pzSurface*/, int /*iDirection*/,
                                     const double* /*adUv*/, double* /*adVector*/)
{
    return AX_NOT_AVAILABLE("sp_CalcVectorTowardsFilletCenter");
}
