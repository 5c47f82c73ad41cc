/*
 * Builds a new face by following seams and old loop edges until the path comes back to its first
 * edge. sm_TraceSeamLoop copies the face's skeleton and puts the copy in the same shell,
 * sp_TraceOneLoopMakeLoop adds one uv-curve per step, and sp_SearchNextPointer picks the next
 * step. They share an SM_TRACE_POSITION: with pzSeam set the path runs along a seam, with it null
 * along pzOldUvc of pzOldLoop. A seam can be run once in each direction, which iFinishFlag records
 * across traces.
 */
#include "vuq_seam/sm_TraceSeamLoop.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetLoopData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_element/brep_edit/body_marks/ax_delfac.h"
#include "vuq_seam/sm_SeamTopology.h"
#include "vuq_seam/st_SeamUvGeometry.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <vector>

namespace {

// A trace longer than this never closes (a broken link chain).
const int MAX_TRACE_STEPS = 100000;

// Moves the trace from a seam onto the old loop the seam ends in, by taking the first
// non-degenerate uv-curve that begins at pzVertex. sp_SetCurrentFromSeamInfo must have set
// pzOldLoop before.
int st_GetCurrentPointerFromExistLoopAndVertex(AX_ELEMENT* pzVertex, SM_TRACE_POSITION* pzPos)
{
    static const char* const NAME = "sp_GetCurrentPointerFromExistLoopAndVertex";
    std::vector<AX_ELEMENT*> vUvc;
    if (pzPos->pzOldLoop == nullptr || sm_LoopUvcs(pzPos->pzOldLoop, &vUvc) != 0)
        return ax_Fail(NAME, 10, "ax_GetAllNonDegenUvcInLoop");
    for (AX_ELEMENT* pzUvc : vUvc) {
        AX_ELEMENT *pzEdge = nullptr, *pzBegin = nullptr, *pzEnd = nullptr;
        int iDir = 1, iBnd = -1;
        if (sm_UvcWalk(pzUvc, &pzEdge, &iDir, &pzBegin, &pzEnd) != 0 || ax_GetUvcBndFlag(pzUvc, &iBnd) != 0)
            return ax_Fail(NAME, 20, "ax_GetUvcEdge");
        if (pzBegin != pzVertex)
            continue;
        if (pzEdge == nullptr || pzEnd == nullptr)
            return ax_Fail(NAME, 100, "can't find correctly !");
        // Clearing pzSeam is what tells sp_SearchNextPointer that the trace now follows the old
        // loop.
        pzPos->pzSeam = nullptr;
        pzPos->iDir = 0;
        pzPos->pzEdge = pzEdge;
        pzPos->iUvDir = iDir;
        pzPos->iBndFlag = iBnd;
        pzPos->pzOldUvc = pzUvc;
        pzPos->pzBegin = pzBegin;
        pzPos->pzEnd = pzEnd;
        return 0;
    }
    return ax_Fail(NAME, 60, "can't find next edge in loop !");
}

// Finding no seam is a normal result: 0 with a null *ppzOut. Start vertices are searched through
// the whole list first, so a seam that starts at pzVertex is preferred to an earlier one that ends
// there.
int st_SearchNextSeamInfoFromExistLoop(AX_ELEMENT* pzVertex, int* piKind, SM_SEAM_INFO** ppzOut,
                                       SM_SEAM_INFO_LIST* pzList)
{
    *piKind = 0;
    *ppzOut = nullptr;
    for (SM_SEAM_INFO* p = pzList->pzFirst; p != nullptr; p = p->pzNext)
        if (p->pzStartVertex == pzVertex) {
            *piKind = SM_LINK_START;
            *ppzOut = p;
            return 0;
        }
    for (SM_SEAM_INFO* p = pzList->pzFirst; p != nullptr; p = p->pzNext)
        if (p->pzEndVertex == pzVertex) {
            *piKind = SM_LINK_END;
            *ppzOut = p;
            return 0;
        }
    return 0;
}

int st_GetCurrentPointerFromUvc(SM_TRACE_POSITION* pzPos)
{
    static const char* const NAME = "sp_GetCurrentPointerFromUvc";
    AX_ELEMENT *pzNext = nullptr, *pzLoop = nullptr;
    if (ax_GetUvcNextInLoop(pzPos->pzOldUvc, &pzNext) != 0)
        return ax_Fail(NAME, 10, "ax_GetUvcNextInLoop");
    if (pzNext == nullptr) {
        // The loop's list ends: its first uv-curve follows the last.
        std::vector<AX_ELEMENT*> vUvc;
        if (sm_LoopAllUvcs(pzPos->pzOldLoop, &vUvc) != 0 || vUvc.empty())
            return ax_Fail(NAME, 70, "can't find next uvc in loop !");
        pzNext = vUvc.front();
    }
    if (ax_GetUvcLoop(pzNext, &pzLoop) != 0 || pzLoop != pzPos->pzOldLoop)
        return ax_Fail(NAME, 70, "can't find next uvc in loop !");
    AX_ELEMENT *pzEdge = nullptr, *pzBegin = nullptr, *pzEnd = nullptr;
    int iDir = 1, iBnd = -1;
    if (sm_UvcWalk(pzNext, &pzEdge, &iDir, &pzBegin, &pzEnd) != 0 || ax_GetUvcBndFlag(pzNext, &iBnd) != 0)
        return ax_Fail(NAME, 110, "ax_GetUvcEdge");
    // The successor must begin where the last uv-curve ended, otherwise the new loop would have a
    // gap.
    if (pzBegin != pzPos->pzEnd)
        return ax_Fail(NAME, 120, "can't find correctly !");
    pzPos->pzEdge = pzEdge;
    pzPos->iUvDir = iDir;
    pzPos->iBndFlag = iBnd;
    pzPos->pzOldUvc = pzNext;
    pzPos->pzBegin = pzBegin;
    pzPos->pzEnd = pzEnd;
    return 0;
}

} // namespace

// Tells which way a seam still has to be traced: flags 0 and 2 give 1, flag 1 gives 2. Flag 3
// gives 3, meaning neither way is left; sp_TraceOneLoopMakeLoop refuses 3 as a direction, so a
// caller has to test for it.
int sm_GetNextSeamSearchDir(const SM_SEAM_INFO* pzInfo, int* piDir)
{
    if (pzInfo == nullptr || piDir == nullptr)
        return ax_Fail("sm_GetNextSeamSearchDir", 1, "argument is invalid !");
    switch (pzInfo->iFinishFlag) {
    case 0:
        *piDir = 1;
        return 0;
    case 1:
        *piDir = 2;
        return 0;
    case 2:
        *piDir = 1;
        return 0;
    case 3:
        *piDir = 3;
        return 0;
    default:
        return ax_Fail("sm_GetNextSeamSearchDir", 2, "invalid finish flag");
    }
}

// iFinishFlag collects the directions done: 0 none, 1 forward, 2 backward, 3 both. Forward and
// then backward takes it from 0 to 1 to 3. Marking a direction twice fails, which also ends a
// trace that runs into a used seam.
int sp_SetFinishFlag(int iDir, SM_SEAM_INFO* pzInfo)
{
    static const char* const NAME = "sp_SetFinishFlag";
    if (pzInfo == nullptr || (iDir != 1 && iDir != 2))
        return ax_Fail(NAME, 30, "invalid argument !");
    int& f = pzInfo->iFinishFlag;
    if (f == 0)
        f = iDir;
    else if (f == 1 && iDir == 2)
        f = 3;
    else if (f == 2 && iDir == 1)
        f = 3;
    else if (f == iDir || f == 3)
        return ax_Fail(NAME, iDir == 1 ? 10 : 20, "already set finish flag !");
    else
        return ax_Fail(NAME, 30, "invalid argument !");
    return 0;
}

int sp_IsSeamDirectionTraced(int iDir, const SM_SEAM_INFO* pzInfo)
{
    return pzInfo != nullptr && (pzInfo->iFinishFlag == 3 || pzInfo->iFinishFlag == iDir) ? 1 : 0;
}

// pzEnd and pzOldLoop belong to the end being run towards. Going backward they are the start
// vertex and start loop, where the trace goes on if no seam is linked there.
void sp_SetCurrentFromSeamInfo(SM_SEAM_INFO* pzInfo, int iDir, SM_TRACE_POSITION* pzPos)
{
    const bool bForward = iDir == 1;
    pzPos->pzSeam = pzInfo;
    pzPos->iDir = iDir;
    pzPos->pzOldLoop = bForward ? pzInfo->pzEndLoop : pzInfo->pzStartLoop;
    pzPos->pzEdge = pzInfo->pzSeamEdge;
    pzPos->iUvDir = bForward ? 1 : -1;
    pzPos->iBndFlag = bForward ? pzInfo->iForwardBoundaryFlag : pzInfo->iBackwardBoundaryFlag;
    pzPos->pzOldUvc = nullptr;
    pzPos->pzBegin = bForward ? pzInfo->pzStartVertex : pzInfo->pzEndVertex;
    pzPos->pzEnd = bForward ? pzInfo->pzEndVertex : pzInfo->pzStartVertex;
}

int sp_SearchNextPointer(SM_SEAM_INFO_LIST* pzList, SM_TRACE_POSITION* pzPos)
{
    static const char* const NAME = "sp_SearchNextPointer";
    if (pzList == nullptr || pzPos == nullptr)
        return ax_Fail(NAME, 10, "invalid argument !");
    if (pzPos->pzSeam != nullptr) {
        const SM_SEAM_INFO* p = pzPos->pzSeam;
        SM_SEAM_INFO* pzLink = pzPos->iDir == 1 ? p->pzEndLink : p->pzStartLink;
        const int iKind = pzPos->iDir == 1 ? p->iEndLinkKind : p->iStartLinkKind;
        // A linked seam takes precedence over the old loop. The link kind names the end at which
        // the next seam is entered, so entering at its start means running it forward and entering
        // at its end means running it backward.
        if (pzLink != nullptr) {
            sp_SetCurrentFromSeamInfo(pzLink, iKind == SM_LINK_START ? 1 : 2, pzPos);
            return 0;
        }
        if (st_GetCurrentPointerFromExistLoopAndVertex(pzPos->pzEnd, pzPos) != 0)
            return ax_Fail(NAME, 20, "sp_GetCurrentPointerFromExistLoopAndVertex");
        return 0;
    }
    int iKind = 0;
    SM_SEAM_INFO* pzNext = nullptr;
    if (st_SearchNextSeamInfoFromExistLoop(pzPos->pzEnd, &iKind, &pzNext, pzList) != 0)
        return ax_Fail(NAME, 30, "sp_SearchNextSeamInfoFromExistLoop");
    if (pzNext != nullptr) {
        // The kind serves directly as the direction here, which needs SM_LINK_START to be 1 and
        // SM_LINK_END to be 2.
        sp_SetCurrentFromSeamInfo(pzNext, iKind, pzPos);
        return 0;
    }
    if (st_GetCurrentPointerFromUvc(pzPos) != 0)
        return ax_Fail(NAME, 40, "sp_GetCurrentPointerFromUvc");
    return 0;
}

// A seam edge traced both ways gets two uv-curves, one with direction 1 and one with -1.
int sp_AddEdgeToNewLoop(AX_ELEMENT* pzTSur, AX_ELEMENT* pzLoop, AX_ELEMENT* pzEdge, int iUvDir, int iBndFlag,
                        AX_ELEMENT** ppzUvc)
{
    static const char* const NAME = "sp_AddEdgeToNewLoop";
    AX_ELEMENT* pzUvc = nullptr;
    if (ax_adduv2(pzTSur, pzEdge, nullptr, iUvDir, iBndFlag, -1, -1, -1, nullptr, nullptr, &pzUvc) != 0 ||
        pzUvc == nullptr)
        return ax_Fail(NAME, 30, "ax_adduv2");
    if (ax_atlpuv2(pzLoop, pzUvc) != 0)
        return ax_Fail(NAME, 40, "ax_atlpuv2");
    if (ppzUvc != nullptr)
        *ppzUvc = pzUvc;
    return 0;
}

int sp_TraceOneLoopMakeLoop(SM_SEAM_INFO* pzInfo, int iDir, SM_SEAM_INFO_LIST* pzList, AX_ELEMENT* pzNewFace,
                            AX_ELEMENT* pzTSur)
{
    static const char* const NAME = "sp_TraceOneLoopMakeLoop";
    if (pzInfo == nullptr || pzList == nullptr || pzNewFace == nullptr || (iDir != 1 && iDir != 2))
        return ax_Fail(NAME, 100, "invalid argument !");
    int iId = 0;
    if (ax_mxlpid2(&iId) != 0)
        return ax_Fail(NAME, 210, "ax_mxlpid2");
    AX_ELEMENT* pzLoop = nullptr;
    if (ax_addlop2(pzNewFace, iId + 1, &pzLoop) != 0 || pzLoop == nullptr)
        return ax_Fail(NAME, 220, "ax_addlop2");
    // The traced loop bounds the new face from outside.
    ax_SetLoopType(pzLoop, 0);
    SM_TRACE_POSITION zPos{};
    sp_SetCurrentFromSeamInfo(pzInfo, iDir, &zPos);
    const AX_ELEMENT* pzFirstBegin = zPos.pzBegin;
    const AX_ELEMENT* pzFirstEnd = zPos.pzEnd;
    for (int iStep = 0;; ++iStep) {
        if (iStep >= MAX_TRACE_STEPS)
            return ax_Fail(NAME, 340, "the loop does not close");
        AX_ELEMENT* pzUvc = nullptr;
        if (sp_AddEdgeToNewLoop(pzTSur, pzLoop, zPos.pzEdge, zPos.iUvDir, zPos.iBndFlag, &pzUvc) != 0)
            return ax_Fail(NAME, 310, "sp_AddEdgeToNewLoop");
        // The uv geometry and the finish flag belong to the current position, so both are dealt
        // with before sp_SearchNextPointer overwrites zPos.
        st_SetSeamUvGeometry(pzNewFace, pzUvc, zPos.pzSeam, zPos.pzOldUvc);
        if (zPos.pzSeam != nullptr && sp_SetFinishFlag(zPos.iDir, zPos.pzSeam) != 0)
            return ax_Fail(NAME, 320, "sp_SetFinishFlag");
        if (sp_SearchNextPointer(pzList, &zPos) != 0)
            return ax_Fail(NAME, 330, "sp_SearchNextPointer");
        // Matching vertices are not enough on a seam: if two seams both run from A to B, reaching
        // the second matches the first edge's vertices, but its direction is still untraced and
        // the trace goes on. Testing after the search keeps the first edge from being added twice.
        if (zPos.pzBegin == pzFirstBegin && zPos.pzEnd == pzFirstEnd &&
            (zPos.pzSeam == nullptr || sp_IsSeamDirectionTraced(zPos.iDir, zPos.pzSeam)))
            return 0;
    }
}

int sm_TraceSeamLoop(AX_ELEMENT* pzFace, SM_SEAM_INFO* pzInfo, int iDir, SM_SEAM_INFO_LIST* pzList,
                     AX_ELEMENT** ppzNewFace)
{
    static const char* const NAME = "sm_TraceSeamLoop";
    if (pzInfo == nullptr || pzFace == nullptr || ppzNewFace == nullptr)
        return ax_Fail(NAME, 10, "invalid argument !");
    *ppzNewFace = nullptr;
    AX_ELEMENT *pzTSur = nullptr, *pzTFace = nullptr, *pzShell = nullptr;
    int iFaceDir = 1;
    if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
        return ax_Fail(NAME, 110, "ax_GetFaceTSur");
    if (ax_GetFaceFirstTFace(pzFace, &pzTFace) != 0)
        return ax_Fail(NAME, 140, "ax_GetFaceFirstTFace");
    // Without a tface pzShell stays null, and the new face is not added to a shell.
    if (pzTFace != nullptr) {
        if (ax_GetTFaceShell(pzTFace, &pzShell) != 0)
            return ax_Fail(NAME, 150, "ax_GetTFaceShell");
        if (ax_GetTFaceDirection(pzTFace, &iFaceDir) != 0)
            return ax_Fail(NAME, 170, "ax_GetTFaceDirection");
    }
    AX_ELEMENT* pzNew = nullptr;
    if (ax_CopyFaceSkeleton(pzFace, pzTSur, &pzNew) != 0 || pzNew == nullptr)
        return ax_Fail(NAME, 210, "ax_CopyFaceSkeleton");
    int iRc = 0;
    // The first failure ends the chain, so the loop is traced only once the attributes and the
    // shell entry are in place.
    if (ax_CopyNonAssemblyAttribute(pzFace, pzNew) != 0)
        iRc = ax_Fail(NAME, 215, "ax_CopyNonAssemblyAttribute");
    else if (pzShell != nullptr && ax_addtfc(pzNew, pzShell, iFaceDir, nullptr) != 0)
        iRc = ax_Fail(NAME, 220, "ax_addtfc");
    else if (sp_TraceOneLoopMakeLoop(pzInfo, iDir, pzList, pzNew, pzTSur) != 0)
        iRc = ax_Fail(NAME, 240, "sp_TraceOneLoopMakeLoop");
    if (iRc != 0) {
        // The half-built face is removed and *ppzNewFace stays null, but finish flags already set
        // on traced seams remain set.
        ax_delfac(1, pzNew);
        return iRc;
    }
    *ppzNewFace = pzNew;
    return 0;
}
