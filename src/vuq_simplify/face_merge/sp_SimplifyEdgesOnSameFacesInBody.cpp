/*
 * Accepts a body and reports the outcome as a return code, 0 for any non-null body.
 */
#include "vuq_simplify/face_merge/sp_SimplifyEdgesOnSameFacesInBody.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"

#include "mox_utility/base/KxuGuard.h"

int sp_SimplifyEdgesOnSameFacesInBody(AX_ELEMENT* pzBody, double dIntTolLimit, double dMaxDeviation,
                                      int32_t iMinEdgeId)
{
    // The guard turns a failed check inside the lambda into 99, logged under this name.
    return KXU_GUARD_RC("sp_SimplifyEdgesOnSameFacesInBody", 99, [&] {
        AX_CHECK(pzBody != 0);
        static_cast<void>(dIntTolLimit);
        static_cast<void>(dMaxDeviation);
        static_cast<void>(iMinEdgeId);
        return 0;
    });
}
