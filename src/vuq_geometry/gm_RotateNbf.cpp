/*
 * Checks its pointers and then reports that moving the seam is not available; iDir and t are not
 * read.
 */
#include "vuq_geometry/gm_RotateNbf.h"

#include "vuq_geometry/st_NotAvailable.h"
#include "vuq_utility/ax_ErrorUtil.h"

int gm_RotateNbf(int iDir, double t, const NF_SURFACE* pzSurface, NF_SURFACE** ppzResult)
{
    static const char* const NAME = "gm_RotateNbf";
    if (pzSurface == nullptr || ppzResult == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    return AX_NOT_AVAILABLE(NAME);
}
