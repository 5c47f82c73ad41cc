/*
 * Clears its outputs and then refuses without reading the face. A null pnCount is an error, while
 * a null pppzUvc is simply skipped.
 */
#include "vuq_heal/primitives/hl_CollectGapMarkedUvcInFace.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_utility/ax_ErrorUtil.h"

int hl_CollectGapMarkedUvcInFace(AX_ELEMENT* pzFace, int* pnCount, AX_ELEMENT*** pppzUvc)
{
    (void)pzFace;
    if (pnCount == nullptr)
        return ax_Fail("hl_CollectGapMarkedUvcInFace", 1, "NULL output");
    *pnCount = 0;
    if (pppzUvc != nullptr)
        *pppzUvc = nullptr;
    return AX_NOT_AVAILABLE("hl_CollectGapMarkedUvcInFace");
}
