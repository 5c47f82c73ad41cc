/*
 * Turns the recorded lists of used patches of a surface into one unused index range for U and one
 * for V. The entry point reads both lists through ck_GetErrorInfoSurfaceUnusedPatch2, then
 * compares each with the order and control point count of the surface geometry. It therefore needs
 * the surface itself as well as the record.
 */
#include "vuq_check/framework/records/surfaces/ck_ErrorRecordsOfSurfaces.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/zb_construct.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cstdint>

namespace {

// Saturates instead of wrapping: a last index of INT32_MAX plus 1 stays INT32_MAX.
int32_t Clamp32(int64_t i)
{
    return static_cast<int32_t>(i < INT32_MIN ? INT32_MIN : i > INT32_MAX ? INT32_MAX : i);
}

// The first gap of unused patches in one direction (0 U, 1 V) from the
// sorted list of the used ones and the surface's order k and control points
// m there. 12 the surface's geometry, 13 its order and points.
int st_GetUnusedPatchRange(AX_ELEMENT* pzTSur, int iDir, int n, const int32_t* aiList, int* piStart, int* piEnd)
{
    static const char* const acName = "st_GetUnusedPatchRange";
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 12, "ax_GetTSurGeometryPtr");
    int32_t aiOrder[2] = {0, 0};
    int32_t anPoint[2] = {0, 0};
    if (nfGetInt(pzSurface, &aiOrder[0], &aiOrder[1], &anPoint[0], &anPoint[1], nullptr, nullptr) != 0)
        return ax_Fail(acName, 13, "nfGetInt");
    // Widened to 64 bits so that k + m - 2 cannot overflow.
    const int64_t k = aiOrder[iDir];
    const int64_t m = anPoint[iDir];
    // With nothing used the range is the whole span k - 1 to m - 1: order 4 and 7 control points
    // give 3 to 6.
    if (n <= 0 || aiList == nullptr) {
        *piStart = Clamp32(k - 1);
        *piEnd = Clamp32(m - 1);
        return 0;
    }
    bool bBeforeFirst = false;
    // A list starting at 5 with order 4 gives 3 to 4.
    if (aiList[0] != 0) {
        *piStart = Clamp32(k - 1);
        *piEnd = Clamp32(int64_t{aiList[0]} - 1);
        bBeforeFirst = true;
    }
    if (aiList[n - 1] != k + m - 2) {
        *piStart = Clamp32(int64_t{aiList[n - 1]} + 1);
        *piEnd = Clamp32(m - 1);
    } else if (!bBeforeFirst) {
        // Runs only if neither end of the list showed a gap; a list without any gap leaves both
        // outputs unwritten.
        for (int i = 1; i < n; ++i)
            if (aiList[i] != i) {
                *piStart = i - 1;
                *piEnd = Clamp32(int64_t{aiList[i]} - 1);
                break;
            }
    }
    return 0;
}

} // namespace

int ck_GetErrorInfoSurfaceUnusedPatch(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzTSur, int* piUStart, int* piUEnd,
                                      int* piVStart, int* piVEnd)
{
    static const char* const acName = "ck_GetErrorInfoSurfaceUnusedPatch";
    return KXU_GUARD_RC(acName, 99, [&] {
        // ppzTSur is required here because the surface it receives is used again below for the
        // geometry.
        if (ppzTSur == nullptr || piUStart == nullptr || piUEnd == nullptr || piVStart == nullptr ||
            piVEnd == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        int nU = 0;
        int nV = 0;
        KutAxBlock<int32_t> zU;
        KutAxBlock<int32_t> zV;
        if (ck_GetErrorInfoSurfaceUnusedPatch2(pzAttr, ppzTSur, &nU, zU.Out(), &nV, zV.Out()) != 0)
            return ax_Fail(acName, 1, "ck_GetErrorInfoSurfaceUnusedPatch2");
        // U is worked out first, so a failure in V can return 2 with the U outputs already set.
        if (st_GetUnusedPatchRange(*ppzTSur, 0, nU, zU.Get(), piUStart, piUEnd) != 0 ||
            st_GetUnusedPatchRange(*ppzTSur, 1, nV, zV.Get(), piVStart, piVEnd) != 0)
            return ax_Fail(acName, 2, "st_GetUnusedPatchRange");
        return 0;
    });
}
