/*
 * Removes faces that a division created and that fold back sharply onto a neighbour. Ids above the
 * two limits given by the caller mark faces and edges as new. One pass over the body collects the
 * ids of candidates without changing anything, and a second pass finds each face again by id and
 * removes it. A file-wide nesting count, raised by a guard object for the length of each call,
 * turns calls nested too deeply into no-ops.
 */
#include "vuq_simplify/free_edge_filling/ax_CleanAllNewDividedFacesInBody.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_CheckAngleBetweenSurfaces.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_simplify/edge_face_removal/ax_RemoveFacesWithFix.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_CheckInterrupt.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

const char* const NAME = "ax_CleanAllNewDividedFacesInBody";
const int ST_CREATED_BY_DIVISION = 2;
const int ST_TOL_ANGLE = 3;
const double ST_PI = 3.14159265358979323846;
const int ST_INTERRUPT_ASKED = 1;

// Shared by all calls and neither atomic nor per thread, so calls are expected to come from one
// thread.
int s_nNesting = 0;

// -1 when the uv-curve's edge is old, 0 when new; 11, 12 unreadable.
int st_CheckUvcIsRelatedToNewEdge(AX_ELEMENT* pzUvc, int iEdgeLimit)
{
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        return ax_Fail("st_CheckUvcIsRelatedToNewEdge", 11, "ax_GetUvcEdge");
    int32_t iId = 0;
    if (ax_getidx(pzEdge, &iId) != 0)
        return ax_Fail("st_CheckUvcIsRelatedToNewEdge", 12, "ax_getidx");
    // The limit itself counts as old: with a limit of 100, edge 100 gives -1 and edge 101 gives 0.
    return iId <= iEdgeLimit ? -1 : 0;
}

// -1 when the faces at the uv-curve's edge fold onto each other within the
// angle tolerance, 0 otherwise; 1, 2 unreadable.
int st_IsAcuteConnection(AX_ELEMENT* pzUvc)
{
    const char* const acName = "st_IsAcuteConnection";
    double dAngleTol = 0.0;
    if (ax_GetTolByIndex(ST_TOL_ANGLE, &dAngleTol) != 0)
        return ax_Fail(acName, 1, "ax_GetTolByIndex");
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 2, "ax_GetTol");
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        return ax_Fail(acName, 2, "ax_GetUvcEdge");
    double dMin = 0.0, dMinParam = 0.0, dMax = 0.0, dMaxParam = 0.0;
    double adMinRecord[6] = {}, adMaxRecord[6] = {};
    if (ax_CheckAngleBetweenSurfaces(adTol, pzEdge, &dMin, &dMinParam, adMinRecord, &dMax, &dMaxParam,
                                     adMaxRecord) != 0) {
        // An angle that cannot be computed is only warned about and counts as not acute, so the
        // face is not removed on its account.
        ax_Warn(acName, 0, "ax_CheckAngleBetweenSurfaces");
        return 0;
    }
    // dMax is in radians and pi means folded flat together, so the rest to pi is compared in
    // degrees. With a tolerance of 5, a largest angle of 177 degrees leaves 3 and gives -1, while
    // 170 leaves 10 and gives 0.
    return dAngleTol > (ST_PI - dMax) * 180.0 / ST_PI ? -1 : 0;
}

// Whether the face is a candidate. Failures are logged; the face is then
// no candidate.
bool st_CheckFaceToBeCleaned(AX_ELEMENT* pzFace, int iFaceLimit, int iEdgeLimit)
{
    const char* const acName = "st_CheckFaceToBeCleaned";
    int32_t iId = 0;
    if (ax_getidx(pzFace, &iId) != 0)
        return ax_Warn(acName, 11, "ax_getidx"), false;
    if (iId <= iFaceLimit)
        return false;
    int iStatus = 0;
    if (ax_GetFaceCreateStatus(pzFace, &iStatus) != 0)
        return ax_Warn(acName, 12, "ax_GetFaceCreateStatus"), false;
    // Being new is not enough: faces created in some other way than by division are kept.
    if (iStatus != ST_CREATED_BY_DIVISION)
        return false;
    AX_ELEMENT* pzLoop = nullptr;
    int nUvc = 0;
    KutAxBlock<AX_ELEMENT*> zUvc;
    if (ax_GetFaceFirstLoop(pzFace, &pzLoop) != 0 || pzLoop == nullptr ||
        ax_GetLoopAllUVc(pzLoop, &nUvc, zUvc.Out()) != 0)
        return ax_Warn(acName, 13, "ax_GetFaceFirstLoop"), false;
    // All edges of the first loop must be new, so a single old edge rules the face out. This runs
    // to its end before the costlier angle checks begin.
    for (int i = 0; i < nUvc; ++i) {
        const int iRc = st_CheckUvcIsRelatedToNewEdge(zUvc[static_cast<size_t>(i)], iEdgeLimit);
        if (iRc < 0)
            return false;
        if (iRc > 0)
            return ax_Warn(acName, 21, "st_CheckUvcIsRelatedToNewEdge"), false;
    }
    // One sharp edge is enough to make the face a candidate. An unreadable edge met before that
    // ends the search with false.
    for (int i = 0; i < nUvc; ++i) {
        const int iRc = st_IsAcuteConnection(zUvc[static_cast<size_t>(i)]);
        if (iRc < 0)
            return true;
        if (iRc > 0)
            return ax_Warn(acName, 22, "st_IsAcuteConnection"), false;
    }
    return false;
}

// Removes one candidate, found again by id; gone is nothing to do.
int st_CleanOneFaceInVector(int32_t iId, _AX_BODY* pzBody)
{
    const char* const acName = "st_CleanOneFaceInVector";
    AX_ELEMENT* pzFace = nullptr;
    // Removing an earlier candidate can take this face along, so a failed search is normal here.
    // The error stack is cleared so that the miss does not linger as an error.
    if (iId <= 0 || ax_SearchElementByIdInBody(pzBody, AX_TYPE_FACE, iId, &pzFace) != 0 || pzFace == nullptr) {
        erClear();
        return 0;
    }
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 1, "ax_GetTol");
    AX_ELEMENT* apzFace[1] = {pzFace};
    if (ax_RemoveFacesWithFix(adTol, 1, apzFace, 0) != 0)
        return ax_Fail(acName, 11, "ax_RemoveFacesWithFix");
    return 0;
}

}  // namespace

int ax_GetCleanNewDividedFacesNesting()
{
    return s_nNesting;
}

void ax_SetCleanNewDividedFacesNesting(int nLevel)
{
    // Overwrites the count outright. Guard objects alive at this moment still take one off each
    // when they end.
    s_nNesting = nLevel;
}

KspCleanNewDividedFacesNestingLevel::KspCleanNewDividedFacesNestingLevel()
{
    ++s_nNesting;
}

KspCleanNewDividedFacesNestingLevel::~KspCleanNewDividedFacesNestingLevel()
{
    --s_nNesting;
}

int ax_CleanAllNewDividedFacesInBody(AX_ELEMENT* pzBody, int iFaceLimit, int iEdgeLimit)
{
    return KXU_GUARD_RC(NAME, static_cast<int>(AX_CLEAN_DIVIDED_RC_EXCEPTION), [&]() -> int {
        // The call counts itself before the comparison, so the outermost one sees 1 when the count
        // started at 0. The destructor lowers the count on every way out, including the early
        // return and exceptions.
        KspCleanNewDividedFacesNestingLevel zLevel;
        if (s_nNesting > AX_CLEAN_DIVIDED_MAX_NESTING)
            return 0;
        AX_CHECK(pzBody != nullptr);
        int nFace = 0;
        KutAxBlock<AX_ELEMENT*> zFace;
        if (ax_GetAllFaceInBody(pzBody, &nFace, zFace.Out()) != 0)
            return ax_Fail(NAME, AX_CLEAN_DIVIDED_RC_COLLECT, "ax_DoForAllWithData");
        // Ids are kept instead of pointers, because a removal may delete other faces of the list
        // and leave their pointers dangling.
        std::vector<int32_t> vCandidate;
        for (int i = 0; i < nFace; ++i) {
            if (ax_CheckInterrupt() == ST_INTERRUPT_ASKED)
                return ax_Fail(NAME, AX_CLEAN_DIVIDED_RC_COLLECT, "ax_DoForAllWithData");
            AX_ELEMENT* pzFace = zFace[static_cast<size_t>(i)];
            if (st_CheckFaceToBeCleaned(pzFace, iFaceLimit, iEdgeLimit)) {
                int32_t iId = 0;
                // The return code can be ignored: if the id stayed 0, st_CleanOneFaceInVector
                // would skip it.
                ax_getidx(pzFace, &iId);
                vCandidate.push_back(iId);
            }
        }
        _AX_BODY* pzBodyRecord = reinterpret_cast<_AX_BODY*>(pzBody);
        for (int32_t iId : vCandidate) {
            // An interrupt at this point returns an error but does not undo the removals already
            // made.
            if (ax_CheckInterrupt() == ST_INTERRUPT_ASKED)
                return ax_Fail(NAME, AX_CLEAN_DIVIDED_RC_REMOVE, "ax_QVectorDoForAll");
            // A face that cannot be removed is only warned about; the remaining candidates are
            // still tried and the result stays 0.
            if (st_CleanOneFaceInVector(iId, pzBodyRecord) != 0)
                ax_Warn(NAME, 0, "st_CleanOneFaceInVector");
        }
        return 0;
    });
}
