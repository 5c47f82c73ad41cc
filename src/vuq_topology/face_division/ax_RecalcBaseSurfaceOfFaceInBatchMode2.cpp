/*
 * Refuses the recalculation with the not-available result once the pointers have been checked.
 */
#include "vuq_topology/face_division/ax_RecalcBaseSurfaceOfFaceInBatchMode2.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_RecalcBaseSurfaceOfFaceInBatchMode2(const double[3], AX_ELEMENT* pzFace, int, int, int* pbChanged)
{
    static const char* const acName = "ax_RecalcBaseSurfaceOfFaceInBatchMode2";
    // Cleared ahead of the null test, so that a null face also leaves 0 in the output.
    if (pbChanged != nullptr)
        *pbChanged = 0;
    if (pzFace == nullptr || pbChanged == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    return AX_NOT_AVAILABLE(acName);
}
