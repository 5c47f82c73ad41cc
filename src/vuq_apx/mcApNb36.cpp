#include "vuq_apx/mcApNb36.h"

#include "vuq_utility/ax_ErrorUtil.h"

int mcApNb36(const double adTol[3], const NW_CURVE* pzCurve, NW_CURVE** ppzResult)
{
    static const char* const acName = "mcApNb36";
    if (adTol == nullptr || pzCurve == nullptr || ppzResult == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    // The approximation needs the geometry-routine context; until it can be
    // built here, say so rather than hand back an unchecked curve.
    return ax_Fail(acName, 31, "approximation of rational curves is not available");
}
