#include "vuq_topology/face_division/ax_RecalcBaseSurfaceOfFaceInBatchMode.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_RecalcBaseSurfaceOfFaceInBatchMode(const double adTol[3], AX_ELEMENT* pzFace, int iMode, int iOption,
                                          int* pbDone)
{
    (void)adTol;
    (void)pzFace;
    (void)iMode;
    (void)iOption;
    if (pbDone == nullptr)
        return ax_Fail("ax_RecalcBaseSurfaceOfFaceInBatchMode", 1, "NULL pointer");
    *pbDone = 0;
    return AX_NOT_AVAILABLE("ax_RecalcBaseSurfaceOfFaceInBatchMode");
}
