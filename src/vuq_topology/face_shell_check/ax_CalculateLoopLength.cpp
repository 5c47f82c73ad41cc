/*
 * Measures a loop by walking its UV curves and summing the lengths of the 3D curves on their
 * edges. The visitor receives the caller's total as an integer and adds to it in place, so the
 * walk needs no other state. An edge reached through two UV curves of the loop, as at a seam, is
 * counted twice.
 */
#include "vuq_topology/face_shell_check/ax_CalculateLoopLength.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_geometry/interface/query/curve/ax_clcvln.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cstdint>

namespace {

// Stops the walk at the first failure.
const int STOP_AT_FAILURE = 1;

// The integer carries the address of the total, so it has to be a double that outlives the walk.
int st_AddEdgeLengthToLoopLength(AX_ELEMENT* pzUvc, int64_t lUserData)
{
    const char* const acName = "st_AddEdgeLengthToLoopLength";
    double* pdTotal = reinterpret_cast<double*>(lUserData);
    if (pzUvc == nullptr || pdTotal == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    double dLength = 0.0;
    // Measured into a local first, so a failing curve leaves the total as it was.
    if (ax_CalculateUvcLength(pzUvc, &dLength) != 0)
        return ax_Fail(acName, 2, "ax_CalculateUvcLength");
    *pdTotal += dLength;
    return 0;
}

} // namespace

int ax_CalculateLoopLength(AX_ELEMENT* pzLoop, double* pdLength)
{
    const char* const acName = "ax_CalculateLoopLength";
    if (pzLoop == nullptr || pdLength == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    // The total is not cleared here: with 5 in *pdLength on entry, edges of length 2 and 3 give
    // 10. After a failure it keeps what was added before the failing curve.
    if (const int iRc = ax_DoForAllWithData(pzLoop, AX_LIST_LOOP_UVC, st_AddEdgeLengthToLoopLength, STOP_AT_FAILURE,
                                            reinterpret_cast<int64_t>(pdLength)))
        return ax_Fail(acName, iRc, "ax_DoForAllWithData");
    return 0;
}

int ax_CalculateUvcLength(AX_ELEMENT* pzUvc, double* pdLength)
{
    const char* const acName = "ax_CalculateUvcLength";
    if (pzUvc == nullptr || pdLength == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        return ax_Fail(acName, 11, "ax_GetUvcEdge");
    AX_ELEMENT* pzCurve = nullptr;
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, 12, "ax_GetEdgeCurve");
    if (ax_clcvln(pzCurve, pdLength) != 0)
        return ax_Fail(acName, 13, "ax_clcvln");
    return 0;
}
