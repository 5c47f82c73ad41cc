/*
 * Walks the loops of a face and the uv curves of each loop, and stops at the first non-degenerate
 * edge along which two surfaces meet at a small enough angle. The address of the caller's flag
 * travels through the integer argument of both list walks. A negative visitor result ends the walk
 * with an edge found, a positive one ends it with an error, and 0 goes on.
 */
#include "vuq_topology/face_division/ax_IsFaceWithG1Conntinuity.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_CheckAngleBetweenSurfaces.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"

#include <cstdint>

namespace {

constexpr int AX_RC_INTERNAL = 99;
// The walks stop at the first edge found.
constexpr int FOUND = -1;
// Errors of a visitor stop the walk and come back as its result.
constexpr int WALK_STOP_ON_ERROR = 1;
constexpr double RAD_TO_DEG = 180.0 / 3.14159265358979323846;

int st_IsUvcWithG1Continuity(AX_ELEMENT* pzUvc, int64_t lFlag)
{
    static const char* const acName = "st_IsUvcWithG1Continuity";
    // The integer is the caller's int pointer cast back; it stays valid because the walks finish
    // before ax_IsFaceWithG1Conntinuity returns.
    int* pbG1 = reinterpret_cast<int*>(lFlag);
    double adTol[3], dTol3 = 0;
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 11, "ax_GetTol");
    if (ax_GetTolByIndex(3, &dTol3) != 0)
        return ax_Fail(acName, 12, "ax_GetTolByIndex");
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        return ax_Fail(acName, 20, "ax_GetUvcEdge");
    AX_ELEMENT* pzCurve = nullptr;
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, 21, "ax_GetEdgeCurve");
    int iDegen = 0;
    if (ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
        return ax_Fail(acName, 22, "ax_GetCurveDegenFlag");
    if (iDegen == 1)
        return 0;
    double dMin = 0, dMinT = 0, adMin[6], dMax = 0, dMaxT = 0, adMax[6];
    const int iRc = ax_CheckAngleBetweenSurfaces(adTol, pzEdge, &dMin, &dMinT, adMin, &dMax, &dMaxT, adMax);
    // An edge without a measurable angle is passed over, and the error stack is emptied so that it
    // leaves no error behind for a call that succeeds.
    if (iRc < 0) {
        erClear();
        return 0;
    }
    if (iRc > 0)
        return ax_Fail(acName, 23, "ax_CheckAngleBetweenSurfaces");
    // The angle comes in radians, the tolerance in degrees; the largest
    // angle along the edge decides.
    if (dTol3 > dMax * RAD_TO_DEG) {
        *pbG1 = 1;
        return FOUND;
    }
    return 0;
}

int st_IsLoopWithG1Continuity(AX_ELEMENT* pzLoop, int64_t lFlag)
{
    static const char* const acName = "st_IsLoopWithG1Continuity";
    const int iRc = ax_DoForAllWithData(pzLoop, AX_LIST_LOOP_UVC, st_IsUvcWithG1Continuity, WALK_STOP_ON_ERROR, lFlag);
    if (iRc > 0)
        return ax_Fail(acName, 11, "ax_DoForAllWithData");
    // The flag is read as well, so a negative walk result without an edge found is not taken for a
    // hit.
    if (iRc < 0 && *reinterpret_cast<int*>(lFlag) != 0)
        return FOUND;
    return 0;
}

} // namespace

int ax_IsFaceWithG1Conntinuity(AX_ELEMENT* pzFace, int* pbG1)
{
    static const char* const acName = "ax_IsFaceWithG1Conntinuity";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        if (pzFace == nullptr || pbG1 == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        *pbG1 = 0;
        // The flag has to be 0 before this walk, since the loop visitor reads it back. A negative
        // result is no error here: the answer is already in *pbG1.
        const int iRc = ax_DoForAllWithData(pzFace, AX_LIST_FACE_LOOP, st_IsLoopWithG1Continuity, WALK_STOP_ON_ERROR,
                                            reinterpret_cast<int64_t>(pbG1));
        if (iRc > 0)
            return ax_Fail(acName, 11, "ax_DoForAllWithData");
        return 0;
    });
}
