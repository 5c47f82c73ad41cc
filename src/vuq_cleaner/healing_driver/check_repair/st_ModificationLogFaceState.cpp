/*
 * Answers two yes-or-no questions about a face from its loops and trimmed surface. Both functions
 * set the answer to 0 right after the null check, so a later failure leaves 0 beside the error
 * code. The strip test changes a process-wide check flag through a scope object, while the point
 * test asks about the surface only when the loops gave no yes.
 */
#include "vuq_cleaner/healing_driver/check_repair/st_ModificationLogFaceState.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_geometry/interface/query/surface/mkCheckNarrowPatch.h"
#include "vuq_topology/face_division/ax_CheckToDivideHeavyElements.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace
{

// A strip narrower than this counts, whatever the model's fit tolerance.
constexpr double kNarrowPatchTolerance = 0.01;

class st_NarrowPatchFlagScope
{
public:
    // Reads the old flag before setting 1; the other way round the destructor would put back 1.
    st_NarrowPatchFlagScope() : m_iSaved(ch_GetFlagCheckSurfaceNarrowPatchWithSmallestDist())
    {
        ch_SetFlagCheckSurfaceNarrowPatchWithSmallestDist(1);
    }
    ~st_NarrowPatchFlagScope() { ch_SetFlagCheckSurfaceNarrowPatchWithSmallestDist(static_cast<unsigned>(m_iSaved)); }
    st_NarrowPatchFlagScope(const st_NarrowPatchFlagScope&) = delete;
    st_NarrowPatchFlagScope& operator=(const st_NarrowPatchFlagScope&) = delete;

private:
    int m_iSaved;
};

} // namespace

int st_CheckFaceIsDegen(AX_ELEMENT* pzFace, int* pbDegen)
{
    static const char* const acName = "st_CheckFaceIsDegen";
    if (pzFace == nullptr || pbDegen == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbDegen = 0;
    // Stands after the null check, so a call with bad arguments never touches the flag, while each
    // later return restores it.
    st_NarrowPatchFlagScope zFlag;
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 5, "ax_GetTol");
    // Has to follow ax_GetTol, which fills the whole array and would overwrite the fixed value.
    adTol[2] = kNarrowPatchTolerance;
    AX_ELEMENT* pzTSur = nullptr;
    if (ax_GetFaceTSur(pzFace, &pzTSur) != 0)
        return ax_Fail(acName, 11, "ax_GetFaceTSur");
    NF_SURFACE* pzSurface = nullptr;
    // A null surface that comes with a success code is also a failure, with the same code 21.
    if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 21, "ax_GetTSurGeometryPtr");
    int nU = 0, nV = 0;
    // Only the two counts are wanted, so the position outputs are null. One direction is enough:
    // nU 0 and nV 2 give degenerate.
    if (mkCheckNarrowPatch3(adTol, pzSurface, MK_NARROW_MINIMUM, 1, 1, &nU, nullptr, nullptr, &nV, nullptr, nullptr) !=
        0)
        return ax_Fail(acName, 22, "mkCheckNarrowPatch3");
    *pbDegen = nU > 0 || nV > 0 ? 1 : 0;
    return 0;
}

int st_CheckFaceIsHeavy(AX_ELEMENT* pzFace, int* pbHeavy)
{
    static const char* const acName = "st_CheckFaceIsHeavy";
    if (pzFace == nullptr || pbHeavy == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbHeavy = 0;
    int bDivide = 0, bU = 0, bV = 0;
    if (ax_CheckToDivideFaceUsingNumOfLoopPntsForVIDOR(pzFace, &bDivide, &bU, nullptr, &bV, nullptr) != 0)
        return ax_Fail(acName, 11, "ax_CheckToDivideFaceUsingNumOfLoopPntsForVIDOR");
    // A yes from the loops settles it, and the trimmed surface is not fetched.
    if (bDivide) {
        *pbHeavy = 1;
        return 0;
    }
    AX_ELEMENT* pzTSur = nullptr;
    if (ax_GetFaceTSur(pzFace, &pzTSur) != 0)
        return ax_Fail(acName, 12, "ax_GetFaceTSur");
    if (ax_CheckToDivideSurfaceUsingNumOfTSurPntsForVIDOR(pzTSur, &bDivide, &bU, nullptr, &bV, nullptr) != 0)
        return ax_Fail(acName, 13, "ax_CheckToDivideSurfaceUsingNumOfTSurPntsForVIDOR");
    *pbHeavy = bDivide ? 1 : 0;
    return 0;
}
