/*
 * Compares the two faces that meet at an edge and attaches an error record to the edge when they
 * run along it inconsistently. ck_CheckFaceDirInBody walks the body's edges through
 * st_CheckFaceDir, an adapter that drops the found flag. ck_CheckFaceDir narrows the work by
 * selection, degenerate curve and number of UV curves, and st_CheckConsistency then weighs the UV
 * curves' direction flags against the directions in which their faces are used. A found error
 * shows only in the record and the flag, not in the return code.
 */
#include "vuq_check/items/direction/ck_CheckDirectionItems.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_DirectionErrorRecords.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

// ST_UNDECIDED ends as a log entry without an error record, so it must stay distinct from both
// other verdicts.
enum : int { ST_CONSISTENT = 0, ST_INCONSISTENT = 1, ST_UNDECIDED = 2 };

// The direction of the one use of the UV curve's face: 1 for a face in no
// shell; ST_UNDECIDED (through *pbUndecided) for a face of several uses.
int st_FaceUseDirection(const char* acName, AX_ELEMENT* pzUvc, int* piDirection, bool* pbUndecided)
{
    AX_ELEMENT* pzLoop = nullptr;
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetUvcLoop(pzUvc, &pzLoop) != 0 || pzLoop == nullptr)
        return ax_Fail(acName, 13, "ax_GetUvcLoop");
    if (ax_GetLoopFace(pzLoop, &pzFace) != 0 || pzFace == nullptr)
        return ax_Fail(acName, 14, "ax_GetLoopFace");
    // Only the number of uses is wanted here, hence the null in place of a list.
    int nUse = 0;
    if (ax_GetAllElement(pzFace, AX_LIST_FACE_TFACE, &nUse, nullptr) != 0)
        return ax_Fail(acName, 15, "ax_GetAllElement");
    *piDirection = 1;
    // Several uses may differ in direction, so none is picked. The function still returns 0 with
    // *piDirection at 1, and the caller must look at the flag before it uses the direction.
    if (nUse > 1) {
        *pbUndecided = true;
        return 0;
    }
    if (nUse == 1) {
        AX_ELEMENT* pzTFace = nullptr;
        if (ax_GetFaceFirstTFace(pzFace, &pzTFace) != 0 || pzTFace == nullptr)
            return ax_Fail(acName, 16, "ax_GetFaceFirstTFace");
        if (ax_GetTFaceDirection(pzTFace, piDirection) != 0)
            return ax_Fail(acName, 17, "ax_GetTFaceDirection");
    }
    return 0;
}

// Faces used the same way must run along the edge in opposite senses;
// faces used against each other, in the same sense.
int st_CheckConsistency(AX_ELEMENT* pzUvc1, AX_ELEMENT* pzUvc2, int* piVerdict)
{
    static const char* const acName = "st_CheckConsistency";
    int iFlag1 = 0;
    int iFlag2 = 0;
    if (ax_GetUvcDirectionFlag(pzUvc1, &iFlag1) != 0)
        return ax_Fail(acName, 11, "ax_GetUvcDirectionFlag");
    if (ax_GetUvcDirectionFlag(pzUvc2, &iFlag2) != 0)
        return ax_Fail(acName, 12, "ax_GetUvcDirectionFlag");
    int iDir1 = 1;
    int iDir2 = 1;
    bool bUndecided = false;
    if (const int iRc = st_FaceUseDirection(acName, pzUvc1, &iDir1, &bUndecided))
        return iRc;
    // One undecided face settles the verdict, so the second face is not read then.
    if (!bUndecided)
        if (const int iRc = st_FaceUseDirection(acName, pzUvc2, &iDir2, &bUndecided))
            return iRc;
    if (bUndecided) {
        *piVerdict = ST_UNDECIDED;
        return 0;
    }
    // Only equality counts, not the flag values themselves. With use directions 1 and 1, flags 1
    // and 0 are consistent and flags 1 and 1 are not; if one face is used the other way, the two
    // results swap.
    const bool bConsistent = iDir1 == iDir2 ? iFlag1 != iFlag2 : iFlag1 == iFlag2;
    *piVerdict = bConsistent ? ST_CONSISTENT : ST_INCONSISTENT;
    return 0;
}

// Callback for the walk over the edges. Whatever code ck_CheckFaceDir fails with is pushed to the
// error list and becomes 1.
int st_CheckFaceDir(AX_ELEMENT* pzEdge)
{
    int bFound = 0;
    if (const int iRc = ck_CheckFaceDir(pzEdge, &bFound)) {
        ax_ErrorPush("st_CheckFaceDir", iRc, "ck_CheckFaceDir", __FILE__, __LINE__);
        return 1;
    }
    return 0;
}

} // namespace

int ck_CheckFaceDir(AX_ELEMENT* pzEdge, int* pbFound)
{
    static const char* const acName = "ck_CheckFaceDir";
    int iMust = 0;
    if (ck_ElementMustBeChecked2(pzEdge, AX_CHECK_FACE_DIR, 1, &iMust) != 0)
        return ax_Fail(acName, 1, "ck_ElementMustBeChecked2");
    // Cleared only once the selection test has succeeded; on return code 1 the caller's value is
    // left as it was.
    if (pbFound != nullptr)
        *pbFound = 0;
    if (iMust == 0)
        return 0;
    AX_ELEMENT* pzCurve = nullptr;
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, 2, "ax_GetEdgeCurve");
    int iDegen = 0;
    if (ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
        return ax_Fail(acName, 3, "ax_GetCurveDegenFlag");
    // A degenerate curve counts as nothing to check, and the UV curves are not read.
    if (iDegen == 1)
        return 0;
    int nUvc = 0;
    KutAxBlock<AX_ELEMENT*> zUvc;
    if (ax_GetAllElement(pzEdge, AX_LIST_EDGE_UVC, &nUvc, zUvc.Out()) != 0)
        return ax_Fail(acName, 11, "ax_GetAllElement");
    // A free or a non-manifold edge has no pair of faces to compare.
    if (nUvc != 2 || zUvc.Get() == nullptr)
        return 0;
    int iVerdict = ST_CONSISTENT;
    if (st_CheckConsistency(zUvc[0], zUvc[1], &iVerdict) != 0)
        return ax_Fail(acName, 12, "st_CheckConsistency");
    if (iVerdict == ST_UNDECIDED) {
        // Logged and then treated as success, so *pbFound 0 can mean either consistent or
        // undecided.
        ax_ErrorClear(acName, 0, "can not check consistency of direction", __FILE__, __LINE__);
        return 0;
    }
    if (iVerdict == ST_CONSISTENT)
        return 0;
    if (ck_SetErrorFaceDir(pzEdge, nullptr) != 0)
        return ax_Fail(acName, 13, "ck_SetErrorFaceDir");
    // Set after the record has been made, so that 1 implies a record on the edge.
    if (pbFound != nullptr)
        *pbFound = 1;
    return 0;
}

// The result is that of the walk; inconsistent edges have to be read from their records.
int ck_CheckFaceDirInBody(AX_ELEMENT* pzBody)
{
    return ax_DoForAllPB(pzBody, AX_LIST_BODY_EDGE, st_CheckFaceDir, 0, 0, 100);
}
