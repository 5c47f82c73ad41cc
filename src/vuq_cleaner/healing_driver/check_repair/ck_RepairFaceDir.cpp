/*
 * Repairs two kinds of direction error: faces turned against their neighbours in a shell, and
 * loops that disagree with their surface. A face-direction record leads from its edge to the one
 * shell shared by the faces there, and the repair then covers that whole shell: it gathers the
 * recorded edges, resets the directions around them, has the shell's senses worked out again, and
 * deletes the gathered records last. A loop record leads only to its face, which is realigned.
 * Both entry points turn an exception into 99 through KXU_GUARD_RC.
 */
#include "vuq_cleaner/healing_driver/check_repair/ck_RepairFaceDir.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetTFaceData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_DirectionErrorRecords.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/seam_pole/ax_AlignLoopAndSurfaceDirection3.h"
#include "vuq_topology/seam_pole/ax_CheckTFaceSenseInShell2.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <vector>

namespace {

// These outcomes are negative to keep them apart from the positive failure codes of
// st_GetTargetShell: a scan over many edges can skip them, while real failures still stop it.
enum : int { ST_NO_SHELL_FEW_UVC = -1, ST_NO_SHELL_FACE_SHELLS = -2, ST_NO_SHELL_DIFFERENT = -3 };

// Keeps a record beside its edge, so the directions can be reset through the edge first and the
// record deleted later without a second search.
struct StFaceDirError {
    AX_ELEMENT* pzEdge;
    AX_ELEMENT* pzAttr;
};

// The edges of the shell's body whose target shell is the shell; edges
// without one are passed over.
int st_CollectAllEdgeInShell(AX_ELEMENT* pzShell, std::vector<AX_ELEMENT*>* pvpzEdge)
{
    static const char* const acName = "st_CollectAllEdgeInShell";
    _AX_BODY* pzBody = nullptr;
    if (ax_GetElementBody(pzShell, &pzBody) != 0 || pzBody == nullptr)
        return ax_Fail(acName, 1, "ax_GetElementBody");
    int nEdge = 0;
    KutAxBlock<AX_ELEMENT*> zEdge;
    if (ax_GetAllElement(reinterpret_cast<AX_ELEMENT*>(pzBody), AX_LIST_BODY_EDGE, &nEdge, zEdge.Out()) != 0)
        return ax_Fail(acName, 2, "ax_GetAllElement");
    for (int i = 0; i < nEdge; ++i) {
        AX_ELEMENT* pzTarget = nullptr;
        const int iRc = st_GetTargetShell(zEdge[static_cast<size_t>(i)], &pzTarget);
        // Only positive codes stop the scan. An edge between faces of two different shells gives
        // -3, for example, and so ends up in neither shell's list.
        if (iRc > 0)
            return ax_Fail(acName, 11, "st_GetTargetShell");
        if (iRc == 0 && pzTarget == pzShell)
            pvpzEdge->push_back(zEdge[static_cast<size_t>(i)]);
    }
    return 0;
}

// Every edge of the shell that holds exactly one record of check 151.
int st_CollectAllFaceDirErrorsInShell(AX_ELEMENT* pzShell, std::vector<StFaceDirError>* pvzError)
{
    static const char* const acName = "st_CollectAllFaceDirErrorsInShell";
    std::vector<AX_ELEMENT*> vpzEdge;
    if (st_CollectAllEdgeInShell(pzShell, &vpzEdge) != 0)
        return ax_Fail(acName, 1, "st_CollectAllEdgeInShell");
    for (AX_ELEMENT* pzEdge : vpzEdge) {
        int nAttr = 0;
        KutAxBlock<AX_ELEMENT*> zAttr;
        if (ax_GetElmRelatedAttribute(pzEdge, AX_CHECK_FACE_DIR, &nAttr, zAttr.Out()) != 0)
            return ax_Fail(acName, 11, "ax_GetElmRelatedAttribute");
        // An edge with two or more records is only warned about and left out of the list, so the
        // repair does not reset directions through it and does not delete its records.
        if (nAttr >= 2)
            ax_Warn(acName, 0, "Invalid --- more than 2 errors for 1 edge ?");
        else if (nAttr == 1)
            pvzError->push_back({pzEdge, zAttr[0]});
    }
    return 0;
}

// Works on the face's first TFace only. A face that borders several recorded edges is visited
// repeatedly, which does no harm because the same 0 is written each time.
int st_ResetTFaceDirAroundUvc(AX_ELEMENT* pzUvc)
{
    static const char* const acName = "st_ResetTFaceDirAroundUvc";
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetUvcFace(pzUvc, &pzFace) != 0 || pzFace == nullptr)
        return ax_Fail(acName, 1, "ax_GetUvcFace");
    AX_ELEMENT* pzTFace = nullptr;
    if (ax_GetFaceFirstTFace(pzFace, &pzTFace) != 0 || pzTFace == nullptr)
        return ax_Fail(acName, 2, "ax_GetFaceFirstTFace");
    if (ax_SetTFaceDirection(pzTFace, 0) != 0)
        return ax_Fail(acName, 3, "ax_SetTFaceDirection");
    return 0;
}

int st_ResetTFaceDirAroundEdge(AX_ELEMENT* pzEdge)
{
    return ax_DoForAll(pzEdge, AX_LIST_EDGE_UVC, st_ResetTFaceDirAroundUvc, 0);
}

int st_AttrTypeIs(const char* acName, AX_ELEMENT* pzAttr, int iCheck, bool* pbIs)
{
    // A null or unreadable record is a failure (11), not a mismatch. pbIs is written only on
    // success, so callers must look at the return code first.
    int iType = 0;
    if (pzAttr == nullptr || ax_GetAttrType(pzAttr, &iType) != 0)
        return ax_Fail(acName, 11, "ax_GetAttrType");
    *pbIs = iType == iCheck;
    return 0;
}

} // namespace

// Finds the single shell to which the faces on all UV curves of the edge belong. The output is
// cleared at the start and filled only after the last UV curve has passed, so it stays null for
// each non-zero return.
int st_GetTargetShell(AX_ELEMENT* pzEdge, AX_ELEMENT** ppzShell)
{
    static const char* const acName = "st_GetTargetShell";
    *ppzShell = nullptr;
    int nUvc = 0;
    KutAxBlock<AX_ELEMENT*> zUvc;
    if (ax_GetEdgeAllUvc(pzEdge, &nUvc, zUvc.Out()) != 0)
        return ax_Fail(acName, 1, "ax_GetEdgeAllUvc");
    // With one UV curve or none there is no neighbouring face to compare directions with.
    if (nUvc <= 1)
        return ST_NO_SHELL_FEW_UVC;
    AX_ELEMENT* pzCommon = nullptr;
    for (int i = 0; i < nUvc; ++i) {
        AX_ELEMENT* pzFace = nullptr;
        if (ax_GetUvcFace(zUvc[static_cast<size_t>(i)], &pzFace) != 0 || pzFace == nullptr)
            return ax_Fail(acName, 2, "ax_GetUvcFace");
        int nShell = 0;
        KutAxBlock<AX_ELEMENT*> zShell;
        if (ax_GetFaceRelatedShell(pzFace, &nShell, zShell.Out()) != 0)
            return ax_Fail(acName, 2, "ax_GetFaceRelatedShell");
        // A face in no shell, or in two, cannot name one target, so the search ends even if the
        // other faces agree.
        if (nShell != 1 || zShell[0] == nullptr)
            return ST_NO_SHELL_FACE_SHELLS;
        // The first face sets the candidate and later ones must match it: faces in shells A, A
        // give A, while A, B gives -3.
        if (pzCommon != nullptr && zShell[0] != pzCommon)
            return ST_NO_SHELL_DIFFERENT;
        pzCommon = zShell[0];
    }
    *ppzShell = pzCommon;
    return 0;
}

int ck_RepairFaceDir(AX_ELEMENT* pzAttr)
{
    static const char* const acName = "ck_RepairFaceDir";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        bool bIs = false;
        if (const int iRc = st_AttrTypeIs(acName, pzAttr, AX_CHECK_FACE_DIR, &bIs))
            return iRc;
        if (!bIs)
            return -1;
        AX_ELEMENT* pzEdge = nullptr;
        if (ck_GetErrorInfoFaceDir(pzAttr, &pzEdge) != 0)
            return ax_Fail(acName, 21, "ck_GetErrorInfoFaceDir");
        AX_ELEMENT* pzShell = nullptr;
        // Here the negative outcomes are failures too: without a single target shell there is
        // nothing to repair against, so they also become 31.
        if (st_GetTargetShell(pzEdge, &pzShell) != 0)
            return ax_Fail(acName, 31, "st_GetTargetShell");
        if (pzShell == nullptr)
            return 32;
        std::vector<StFaceDirError> vzError;
        if (st_CollectAllFaceDirErrorsInShell(pzShell, &vzError) != 0)
            return ax_Fail(acName, 33, "st_CollectAllFaceDirErrorsInShell");
        // The resets are all finished before the shell is examined, since the sense check works on
        // the shell as a whole and should not meet a mix of reset and old directions.
        for (const StFaceDirError& z : vzError)
            if (st_ResetTFaceDirAroundEdge(z.pzEdge) != 0)
                return ax_Fail(acName, 33, "st_ResetTFaceDirAroundEdge");
        // Only results of 1 or more count as failure. The records are then kept, although the
        // directions have already been reset.
        if (ax_CheckTFaceSenseInShell2(pzShell, 2, 0) >= 1)
            return ax_Fail(acName, 34, "ax_CheckTFaceSenseInShell2");
        // Records go only after the sense check has passed. The one passed in as pzAttr can be
        // among them, so a caller must not use it after a return of 0; a scan may likewise find
        // other records of this shell gone.
        for (StFaceDirError& z : vzError)
            ax_delatr(&z.pzAttr);
        return 0;
    });
}

int ck_RepairLoopDirection(AX_ELEMENT* pzAttr)
{
    static const char* const acName = "ck_RepairLoopDirection";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        bool bIs = false;
        if (const int iRc = st_AttrTypeIs(acName, pzAttr, AX_CHECK_LOOP_DIRECTION, &bIs))
            return iRc;
        if (!bIs)
            return -1;
        AX_ELEMENT* pzLoop = nullptr;
        if (ck_GetErrorInfoLoopDirection(pzAttr, &pzLoop) != 0)
            return ax_Fail(acName, 21, "ck_GetErrorInfoLoopDirection");
        AX_ELEMENT* pzFace = nullptr;
        ax_GetLoopFace(pzLoop, &pzFace);
        // The alignment is given the face, not the recorded loop, so other loops of that face may
        // be affected. This failure shares code 21 with the record read above; the pushed callee
        // name separates them. The record itself is not deleted here, unlike in ck_RepairFaceDir.
        if (ax_AlignLoopAndSurfaceDirection(pzFace, 0) != 0)
            return ax_Fail(acName, 21, "ax_AlignLoopAndSurfaceDirection");
        return 0;
    });
}
