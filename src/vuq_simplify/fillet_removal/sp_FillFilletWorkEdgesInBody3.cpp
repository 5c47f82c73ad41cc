/*
 * Closes the gaps that removed fillet faces leave in a body by filling new faces along the edges
 * marked for that work, or along all free edges on request. A run lists the edges, notes their
 * face uses, fills, deletes edges that have lost their uses, and does this three times, with extra
 * face and edge repairs after the first time. FillRun holds what must be undone at the end, and
 * SwitchAt does the same for a single switch. Elements are remembered by id and looked up again
 * after a step that may delete them, since a pointer from before the filling may no longer be
 * valid. Last come the isolated-edge clean-up, the healing of a non-strict run and the sheet-hole
 * marks, in that order.
 */
#include "vuq_simplify/fillet_removal/sp_FillFilletWorkEdgesInBody3.h"

#include "vuq_simplify/fillet_removal/sp_HealResultOfFillingFilletWorkEdge.h"
#include "vuq_simplify/fillet_removal/sp_IsIsolateEdgeToBeRemoved.h"
#include "vuq_simplify/fillet_removal/sp_MarkFilletWorkEdge.h"
#include "vuq_simplify/fillet_removal/st_BreakPossibleFacesResultingInClosedFace.h"
#include "vuq_simplify/fillet_removal/st_CreateSheetHole.h"
#include "vuq_simplify/fillet_removal/sp_HealResultOfFillingFilletWorkEdge.h"
#include "vuq_simplify/fillet_removal/st_CreateSheetHole.h"
#include "vuq_simplify/fillet_removal/st_CreateSheetHole.h"
#include "vuq_simplify/fillet_removal/st_CreateSheetHole.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"
#include "vuq_simplify/free_edge_filling/ax_FillFreeEdges.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_cleaner/healing_driver/self_intersection/ax_DivideSelfIntFaceAll.h"
#include "vuq_cleaner/healing_driver/volumes_shells/ax_AlignFaceDirAll.h"
#include "vuq_cleaner/preprocessing/ax_cklpdr.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_dlegal.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/heal_helper/ax_CollectFreeEdgeInBody.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/face_extension/loop_face_tools/ax_CleanTouchingLoopRev.h"
#include "vuq_topology/illegal_face/ax_RemoveInnerSeamInFace.h"
#include "vuq_topology/seam_pole/ax_CleanTouchingLoop.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "nurbs/zb/er_stack.h"

#include <cstring>
#include <set>
#include <stdexcept>
#include <vector>

namespace {

// Returned by the guarded methods when an exception ends them, and by the collector when a block
// cannot be allocated. It stays clear of the numbered failure codes, so a caller can tell the two
// apart.
const int ST_RC_EXCEPTION = 99;

// Hands a vector over as an ax_calloc block; null for an empty one.
template <class T>
bool st_ToBlock(const std::vector<T>& v, T** ppOut)
{
    *ppOut = nullptr;
    // An empty vector counts as success with a null block, so callers must go by the count and not
    // by the pointer.
    if (v.empty())
        return true;
    void* pv = nullptr;
    if (ax_calloc(v.size(), sizeof(T), &pv) != 0 || pv == nullptr)
        return false;
    // The raw byte copy is right for element pointers and integer ids; a type with its own copy
    // constructor must not be used here.
    std::memcpy(pv, v.data(), v.size() * sizeof(T));
    *ppOut = static_cast<T*>(pv);
    return true;
}

// The edges of one pass with their ids.
struct EdgeList {
    // Both vectors have one entry per edge in the same order. The pointers serve the filling, the
    // ids find the edges again afterwards.
    std::vector<AX_ELEMENT*> vpzEdge;
    std::vector<int32_t> viId;
};

// Must run before the filling, because st_RemoveProcessedEdges compares these counts with the uses
// found after it. Entry i belongs to edge i of the pass list, and one unreadable edge makes the
// whole call fail.
int st_RecordFaceUseCountOfWorkEdge(const std::vector<AX_ELEMENT*>& vpzEdge, std::vector<int>* pviCount)
{
    static const char* const acName = "st_RecordFaceUseCountOfWorkEdge";
    return KXU_GUARD_RC(acName, ST_RC_EXCEPTION, [&]() -> int {
        pviCount->assign(vpzEdge.size(), 0);
        for (size_t i = 0; i < vpzEdge.size(); ++i) {
            if (ax_GetEdgeNumUvc(vpzEdge[i], &(*pviCount)[i]) != 0)
                throw std::runtime_error("ax_GetEdgeAllUvc");
        }
        return 0;
    });
}

// A failed search is treated as an element that is no longer there: the error stack is cleared and
// null returned, so callers skip the id instead of reporting an error.
AX_ELEMENT* st_Find(AX_ELEMENT* pzBody, char cType, int32_t iId)
{
    AX_ELEMENT* pz = nullptr;
    if (ax_SearchElementByIdInBody(reinterpret_cast<_AX_BODY*>(pzBody), cType, iId, &pz) != 0) {
        erClear();
        return nullptr;
    }
    return pz;
}

// Deletes the edges that lost every face use in the pass; edges that were
// wire edges before it are left for the final clean-up.
int st_RemoveProcessedEdges(AX_ELEMENT* pzBody, const std::vector<int32_t>& viId, const std::vector<int>& viCount)
{
    static const char* const acName = "st_RemoveProcessedEdges";
    return KXU_GUARD_RC(acName, ST_RC_EXCEPTION, [&]() -> int {
        for (size_t i = 0; i < viId.size() && i < viCount.size(); ++i) {
            // The edge is looked up by id because the filling may have merged or deleted it; such
            // an edge is passed over.
            AX_ELEMENT* pzEdge = st_Find(pzBody, AX_TYPE_EDGE, viId[i]);
            if (pzEdge == nullptr)
                continue;
            int nUvc = 0;
            if (ax_GetEdgeNumUvc(pzEdge, &nUvc) != 0) {
                ax_Warn(acName, 11, "ax_GetEdgeAllUvc");
                continue;
            }
            // An edge with one use before and none now is deleted. One that went from 1 to 2 is
            // closed and stays, and one that had 0 before and has 0 now fails the second test and
            // stays too.
            if (nUvc == 0 && viCount[i] >= 1 && ax_dlegal(pzEdge) != 0)
                ax_Warn(acName, 12, "ax_dlegal");
        }
        return 0;
    });
}

}  // namespace

// Kept outside the unnamed namespace because the minimum-cleaning fill calls it as well. It has no
// exception guard of its own and relies on the one around its callers. A failure stops the loop,
// and edges deleted up to then stay deleted.
int st_CleanWorkEdges(AX_ELEMENT* pzBody, int iMode, const std::vector<int32_t>& viId)
{
    static const char* const acName = "st_CleanWorkEdges";
    for (const int32_t iId : viId) {
        AX_ELEMENT* pzEdge = st_Find(pzBody, AX_TYPE_EDGE, iId);
        if (pzEdge == nullptr)
            continue;
        int iVerdict = SP_ISO_EDGE_KEEP;
        if (sp_IsIsolateEdgeToBeRemoved(pzEdge, iMode, &iVerdict) != 0)
            return ax_Fail(acName, 12, "sp_IsIsolateEdgeToBeRemoved");
        if (iVerdict == SP_ISO_EDGE_REMOVE && ax_dlegal(pzEdge) != 0)
            return ax_Fail(acName, 13, "ax_dlegal");
    }
    return 0;
}

namespace {

// The faces of the work edges with one use, and all edges of those faces.
int st_CollectFacesRelatedWorkEdgeAllInBody(AX_ELEMENT* pzBody, std::vector<int32_t>* pviFace,
                                            std::vector<int32_t>* pviEdge)
{
    static const char* const acName = "st_CollectFacesRelatedWorkEdgeAllInBody";
    return KXU_GUARD_RC(acName, ST_RC_EXCEPTION, [&]() -> int {
        pviFace->clear();
        pviEdge->clear();
        int nWork = 0;
        KutAxBlock<AX_ELEMENT*> zWork;
        if (sp_CollectAllFreeWorkEdges(pzBody, 1, &nWork, zWork.Out(), nullptr) != 0)
            throw std::runtime_error("sp_CollectAllFreeWorkEdges");
        std::vector<AX_ELEMENT*> vpzFace;
        std::set<int32_t> siSeen;
        for (int i = 0; i < nWork; ++i) {
            int nFace = 0;
            KutAxBlock<AX_ELEMENT*> zFace;
            if (ax_GetEdgeAllFace(zWork[static_cast<size_t>(i)], &nFace, zFace.Out()) != 0)
                throw std::runtime_error("ax_GetEdgeAllFace");
            for (int k = 0; k < nFace; ++k) {
                int32_t iId = 0;
                if (ax_getidx(zFace[static_cast<size_t>(k)], &iId) != 0)
                    throw std::runtime_error("ax_getidx");
                // The insert reports true only for a new id, so a face that borders two work edges
                // is entered once in both the pointer and the id list.
                if (siSeen.insert(iId).second) {
                    vpzFace.push_back(zFace[static_cast<size_t>(k)]);
                    pviFace->push_back(iId);
                }
            }
        }
        // Without faces both lists stay empty and the result is still success; the caller tests
        // the face list before it divides faces.
        if (vpzFace.empty())
            return 0;
        int nEdge = 0;
        KutAxBlock<AX_ELEMENT*> zEdge;
        if (ax_CollectAllEdgeInFaces(static_cast<int>(vpzFace.size()), vpzFace.data(), &nEdge, zEdge.Out()) != 0)
            throw std::runtime_error("ax_CollectAllEdgeInFaces");
        for (int i = 0; i < nEdge; ++i) {
            int32_t iId = 0;
            if (ax_getidx(zEdge[static_cast<size_t>(i)], &iId) != 0)
                throw std::runtime_error("ax_getidx");
            // Ids are handed out instead of pointers because the repairs that use them run one
            // after another and may delete elements in between.
            pviEdge->push_back(iId);
        }
        return 0;
    });
}

// A plain function pointer that takes the element by value. Library functions that want the
// address of the pointer are adapted by the two small wrappers below.
typedef int (*ST_ELEMENT_FUNCTION)(AX_ELEMENT* pzElement);

int st_DoForElementInIdArrayInBody(AX_ELEMENT* pzBody, char cType, const std::vector<int32_t>& viId,
                                   ST_ELEMENT_FUNCTION pfFunc)
{
    static const char* const acName = "st_DoForElementInIdArrayInBody";
    return KXU_GUARD_RC(acName, ST_RC_EXCEPTION, [&]() -> int {
        for (const int32_t iId : viId) {
            // Looking the element up right before its call lets the loop skip one that an earlier
            // call removed. A call that fails is logged and the remaining ids are still handled,
            // so only an exception makes this method fail.
            AX_ELEMENT* pz = st_Find(pzBody, cType, iId);
            if (pz != nullptr && pfFunc(pz) != 0)
                ax_Warn(acName, 11, "fpFunc");
        }
        return 0;
    });
}

int st_CleanTouchingLoop(AX_ELEMENT* pzFace)
{
    // The library call takes the address of a face pointer. The local copy keeps any change to
    // that pointer away from the caller, who finds faces again by id.
    AX_ELEMENT* pz = pzFace;
    return ax_CleanTouchingLoopRev(&pz);
}

int st_RemoveBridge(AX_ELEMENT* pzFace)
{
    AX_ELEMENT* pz = pzFace;
    int bRemoved = 0;
    int nFace = 0;
    KutAxBlock<AX_ELEMENT*> zFace;
    // The flag, the count and the face list are demanded by the call but not used here; the caller
    // only needs to know whether it failed.
    return ax_RemoveBridgeInFace(&pz, 0, &bRemoved, &nFace, zFace.Out());
}

// Restores on every way out what the filling changes for its run: the
// fill-hole setting, the caller's remaining-free-edge handler, the
// ignore-vertex marks of a strict run and the temporary sheet-hole groups.
class FillRun {
public:
    // The old setting is read in the initializer list, before the body sets it to 0. Reversing
    // this would make the destructor restore the 0.
    FillRun(AX_ELEMENT* pzBody, bool bStrict) : m_pzBody(pzBody), m_bStrict(bStrict), m_iFillHole(sp_GetFillHole())
    {
        sp_SetFillHole(0);
    }
    FillRun(const FillRun&) = delete;
    FillRun& operator=(const FillRun&) = delete;
    ~FillRun()
    {
        static const char* const acName = "sp_FillFilletWorkEdgesInBody3";
        // The flag is set only after a successful registration, so a run that ends earlier does
        // not take away a handler it has not replaced.
        if (m_bHandler)
            ax_RestoreFunctionToHandleRemainingFreeEdgesAfterFilling();
        if (m_bStrict && st_UnmarkIgnorVtxInBody(reinterpret_cast<_AX_BODY*>(m_pzBody)) != 0)
            ax_Warn(acName, 0, "st_UnmarkIgnorVtxInBody");
        sp_SetFillHole(m_iFillHole);
        // The groups are attributes in the body and the array is a separate block. The attributes
        // are deleted first, because their pointers are read from the array that is freed
        // afterwards.
        for (int i = 0; i < m_nGroup; ++i) {
            if (m_apzGroup[i] != nullptr && ax_delatr(&m_apzGroup[i]) != 0)
                ax_Warn(acName, 0, "ax_delatr");
        }
        void* pv = m_apzGroup;
        ax_free(&pv);
    }
    // The handler is registered once for all passes, so that the one
    // restoration gives the caller's back.
    int RegisterHandler()
    {
        if (m_bHandler)
            return 0;
        if (ax_SetFunctionToHandleRemainingFreeEdgesAfterFilling(st_CreateSheetHole) != 0)
            return 1;
        m_bHandler = true;
        return 0;
    }
    // Public because st_CreateTempAttrForSheetHole writes both through their addresses. The object
    // owns the groups and the array until its destructor runs.
    int m_nGroup = 0;
    AX_ELEMENT** m_apzGroup = nullptr;

private:
    AX_ELEMENT* m_pzBody;
    bool m_bStrict;
    int m_iFillHole;
    bool m_bHandler = false;
};

// Sets a switch for a scope.
class SwitchAt {
public:
    // The old value is read before the constructor body sets the new one. Two objects in one block
    // are undone in reverse order when the block ends.
    SwitchAt(int iSwitch, int iValue) : m_iSwitch(iSwitch), m_iValue(ax_GetSwitch(iSwitch, nullptr))
    {
        ax_SetSwitch(iSwitch, iValue);
    }
    SwitchAt(const SwitchAt&) = delete;
    SwitchAt& operator=(const SwitchAt&) = delete;
    ~SwitchAt() { ax_SetSwitch(m_iSwitch, m_iValue); }

private:
    int m_iSwitch;
    int m_iValue;
};

// Logs under the name of the main method and returns its codes 3, 4 and 5, which that method
// passes on unchanged. With bAllFreeEdges set, bExactlyOne has no effect, so all three passes then
// collect by the same rule.
int st_CollectPassEdges(AX_ELEMENT* pzBody, bool bAllFreeEdges, unsigned char bExactlyOne, EdgeList* pzList)
{
    static const char* const acName = "sp_FillFilletWorkEdgesInBody3";
    pzList->vpzEdge.clear();
    pzList->viId.clear();
    int nEdge = 0;
    KutAxBlock<AX_ELEMENT*> zEdge;
    if (bAllFreeEdges) {
        if (ax_CollectFreeEdgeInBody(pzBody, &nEdge, zEdge.Out()) != 0)
            return ax_Fail(acName, 4, "ax_CollectFreeEdgeInBody");
        for (int i = 0; i < nEdge; ++i) {
            int32_t iId = 0;
            if (ax_getidx(zEdge[static_cast<size_t>(i)], &iId) != 0)
                return ax_Fail(acName, 5, "ax_getidx");
            pzList->viId.push_back(iId);
        }
    } else {
        KutAxBlock<int32_t> zId;
        if (sp_CollectAllFreeWorkEdges(pzBody, bExactlyOne, &nEdge, zEdge.Out(), zId.Out()) != 0)
            return ax_Fail(acName, 3, "sp_CollectAllFreeWorkEdges");
        // With no work edge the collector leaves the pointer null and the count 0; null plus 0 is
        // a valid empty range, so no separate test is needed.
        pzList->viId.assign(zId.Get(), zId.Get() + nEdge);
    }
    pzList->vpzEdge.assign(zEdge.Get(), zEdge.Get() + nEdge);
    return 0;
}

}  // namespace

// Walks the marks and their edges, filters by use count, degeneracy and earlier occurrence, and
// gathers the result in vectors. The outputs are filled in only at the end, so after a failure the
// count is 0 and the requested arrays are null.
int sp_CollectAllFreeWorkEdges(AX_ELEMENT* pzBody, unsigned char bExactlyOne, int* pnEdge, AX_ELEMENT*** papzEdge,
                               int32_t** paiId)
{
    static const char* const acName = "sp_CollectAllFreeWorkEdges";
    if (pnEdge == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pnEdge = 0;
    if (papzEdge != nullptr)
        *papzEdge = nullptr;
    if (paiId != nullptr)
        *paiId = nullptr;
    return KXU_GUARD_RC(acName, ST_RC_EXCEPTION, [&]() -> int {
        int nAttr = 0;
        KutAxBlock<AX_ELEMENT*> zAttr;
        if (sp_GetAllWorkEdgeAttrInBody(pzBody, &nAttr, zAttr.Out()) != 0)
            return ax_Fail(acName, 11, "sp_GetAllWorkEdgeAttrInBody");
        std::vector<AX_ELEMENT*> vpzEdge;
        std::vector<int32_t> viId;
        for (int a = 0; a < nAttr; ++a) {
            int nEdge = 0;
            KutAxBlock<AX_ELEMENT*> zEdge;
            int32_t iMark = 0;
            if (sp_GetInfoFilletWorkEdge(zAttr[static_cast<size_t>(a)], &nEdge, zEdge.Out(), &iMark) != 0)
                return ax_Fail(acName, 21, "sp_GetInfoFilletWorkEdge");
            for (int e = 0; e < nEdge; ++e) {
                AX_ELEMENT* const pzEdge = zEdge[static_cast<size_t>(e)];
                int nUvc = 0;
                if (ax_GetEdgeNumUvc(pzEdge, &nUvc) != 0)
                    return ax_Fail(acName, 22, "ax_GetEdgeAllUvc");
                // With bExactlyOne set, only an edge with 1 use passes. Without it, 0 and 1 pass,
                // so a wire edge is taken too. An edge with 2 uses is already closed and is
                // dropped in both cases.
                if (bExactlyOne ? nUvc != 1 : nUvc > 1)
                    continue;
                AX_ELEMENT* pzCurve = nullptr;
                if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0)
                    return ax_Fail(acName, 31, "ax_GetEdgeCurve");
                int iDegen = 0;
                if (ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
                    return ax_Fail(acName, 32, "ax_GetCurveDegenFlag");
                // An edge whose curve is degenerate is left out even when its use count fits,
                // since it has no real length along which a face could be attached.
                if (iDegen != 0)
                    continue;
                int32_t iId = 0;
                if (ax_getidx(pzEdge, &iId) != 0)
                    return ax_Fail(acName, 33, "ax_getidx");
                bool bSeen = false;
                // An edge can belong to several marks. The linear search keeps the order of first
                // occurrence, at a cost that grows with the square of the number of edges.
                for (const int32_t i : viId)
                    bSeen = bSeen || i == iId;
                if (bSeen)
                    continue;
                vpzEdge.push_back(pzEdge);
                viId.push_back(iId);
            }
        }
        AX_ELEMENT** apzEdge = nullptr;
        int32_t* aiId = nullptr;
        // If the id block fails after the edge block was made, the edge block is freed here,
        // because the caller has not received it yet.
        if ((papzEdge != nullptr && !st_ToBlock(vpzEdge, &apzEdge)) || (paiId != nullptr && !st_ToBlock(viId, &aiId))) {
            void* pv = apzEdge;
            ax_free(&pv);
            return ax_Fail(acName, ST_RC_EXCEPTION, "ax_calloc");
        }
        *pnEdge = static_cast<int>(vpzEdge.size());
        if (papzEdge != nullptr)
            *papzEdge = apzEdge;
        if (paiId != nullptr)
            *paiId = aiId;
        return 0;
    });
}

// Most steps end the run when they fail, while the preparatory and repair steps that the result
// can do without are only logged. dTol and bCheckDirection are used by the healing alone, so they
// have no effect in a strict run.
int sp_FillFilletWorkEdgesInBody3(_AX_BODY* pzBodyIn, double dTol, int bStrict, int iFillMode, int bAllFreeEdges,
                                  int bCheckDirection)
{
    static const char* const acName = "sp_FillFilletWorkEdgesInBody3";
    AX_ELEMENT* const pzBody = reinterpret_cast<AX_ELEMENT*>(pzBodyIn);
    return KXU_GUARD_RC(acName, ST_RC_EXCEPTION, [&]() -> int {
        // Built before anything is changed, so that each return below, and an exception too,
        // passes through its destructor.
        FillRun zRun(pzBody, bStrict != 0);
        {
            // The inner block ends the two switch settings before the filling starts; they are
            // meant for the two direction fixes only.
            SwitchAt zMaintain(AX_SW_MAINTAIN_FACE_DIR, 1);
            SwitchAt zChange(AX_SW_CHANGE_FACE_DIR, 1);
            // The second fix is not tried when the first fails. Either way the run goes on, and
            // the error stack is cleared so that later steps do not find the old error.
            if (ax_FixLoopDirectionInBody(pzBody, 1, 1) != 0 || ax_AlignFaceDirInBody(pzBody) != 0)
                erClear();  // the filling runs on what the fixes made
        }
        // The largest sheet-hole id before the filling is the limit handed to
        // st_CreateTempAttrForSheetHole after the first pass.
        int32_t iMaxSheetHole = -1;
        if (st_GetSheetHoleMaxId(reinterpret_cast<_AX_BODY*>(pzBody), &iMaxSheetHole) != 0)
            return ax_Fail(acName, 41, "st_GetSheetHoleMaxId");
        if (bStrict && ax_DoForAll(pzBody, AX_LIST_BODY_FACE, st_MarkIgnoreVtxInFace, 0) != 0)
            ax_Warn(acName, 0, "st_MarkIgnoreVtxInFace");
        if (ax_DoForAllByTablePB(pzBody, AX_LIST_BODY_FACE, st_CleanTouchingLoop, 0, 0, 100) != 0)
            return ax_Fail(acName, 1, "ax_CleanTouchingLoopRev");
        if (st_BreakPossibleFacesResultingInClosedFace(pzBody, nullptr) != 0)
            ax_Warn(acName, 0, "st_BreakPossibleFacesResultingInClosedFace");
        double adTol[3] = {0.0, 0.0, 0.0};
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 2, "ax_GetTol");

        // The first pass takes only edges with one face use; the second and third also take edges
        // without a face. With all free edges requested these values are not used.
        static const unsigned char abMode[3] = {1, 0, 0};
        EdgeList zList;
        for (int p = 0; p < 3; ++p) {
            const int iCollect = st_CollectPassEdges(pzBody, bAllFreeEdges != 0, abMode[p], &zList);
            if (iCollect != 0)
                return iCollect;
            std::vector<int> viCount;
            if (st_RecordFaceUseCountOfWorkEdge(zList.vpzEdge, &viCount) != 0)
                return ax_Fail(acName, 31, "st_RecordFaceUseCountOfWorkEdge");
            if (zRun.RegisterHandler() != 0)
                return ax_Fail(acName, 12, "ax_SetFunctionToHandleRemainingFreeEdgesAfterFilling");
            // A nonzero iFillMode of any value is handed over as -1. The edge pointers were
            // collected in this same pass, before the filling could change them.
            const int iFill = ax_FillFreeEdgesWithoutCleaningWF3(adTol, static_cast<int>(zList.vpzEdge.size()),
                                                                 zList.vpzEdge.data(), 0, iFillMode != 0 ? -1 : 0,
                                                                 bStrict, 1);
            // In a strict run a negative result means a loop stayed open and becomes -2 without a
            // log entry, while a positive one is a logged failure with code 12.
            if (bStrict && iFill < 0)
                return -2;
            if (bStrict && iFill > 0)
                return ax_Fail(acName, 12, "ax_FillFreeEdgesWithoutCleaningWF3");
            if (!bStrict && iFill != 0)
                erClear();  // loops left open became sheet holes through the handler
            if (st_CreateTempAttrForSheetHole(reinterpret_cast<_AX_BODY*>(pzBody), iMaxSheetHole, &zRun.m_nGroup, &zRun.m_apzGroup) != 0)
                return ax_Fail(acName, 42, "st_CreateTempAttrForSheetHole");
            // Read again only after the groups were made with the old limit. In the other order,
            // the holes of this pass would already lie below the limit.
            if (st_GetSheetHoleMaxId(reinterpret_cast<_AX_BODY*>(pzBody), &iMaxSheetHole) != 0)
                return ax_Fail(acName, 43, "st_GetSheetHoleMaxId");
            if (st_RemoveProcessedEdges(pzBody, zList.viId, viCount) != 0)
                return ax_Fail(acName, 32, "st_RemoveProcessedEdges");
            // The repairs below follow the first pass only. They prepare the faces next to edges
            // that are still open for the two passes that remain.
            if (p != 0)
                continue;
            std::vector<int32_t> viFace, viEdge;
            // If the faces cannot be collected, only the repairs are skipped; the next pass still
            // runs on the body as it is.
            if (st_CollectFacesRelatedWorkEdgeAllInBody(pzBody, &viFace, &viEdge) != 0) {
                erClear();
                continue;
            }
            if (!viFace.empty() &&
                ax_DivideSelfIntFaceInBodyWithFilter(pzBody, 3, static_cast<int>(viFace.size()), viFace.data()) != 0)
                ax_Warn(acName, 0, "ax_DivideSelfIntFaceInBodyWithFilter");
            // The order is loops of the faces, then their edges, then bridges. All three steps use
            // the id lists made before the division, so a face that the division adds under a new
            // id is not visited.
            if (st_DoForElementInIdArrayInBody(pzBody, AX_TYPE_FACE, viFace, ax_CleanAllTouchingLoopsInFace) != 0)
                ax_Warn(acName, 0, "ax_CleanAllTouchingLoopsInFace");
            if (st_DoForElementInIdArrayInBody(pzBody, AX_TYPE_EDGE, viEdge,
                                               st_FixEdgeUsedByFaceTwiceInSameDirection) != 0)
                ax_Warn(acName, 0, "st_FixEdgeUsedByFaceTwiceInSameDirection");
            if (st_DoForElementInIdArrayInBody(pzBody, AX_TYPE_FACE, viFace, st_RemoveBridge) != 0)
                ax_Warn(acName, 0, "ax_RemoveBridgeInFace");
        }
        // The list still holds the edges of the third pass, so the clean-up looks at those and not
        // at the edges of earlier passes.
        if (st_CleanWorkEdges(pzBody, SP_ISO_MODE_PLAIN, zList.viId) != 0)
            return ax_Fail(acName, 13, "st_CleanWorkEdges");
        // The sheet holes are made again also when the healing failed: their
        // loops are still open and would otherwise lose their marks.
        const bool bHealFailed =
            !bStrict && sp_HealResultOfFillingFilletWorkEdge2(pzBodyIn, dTol, bCheckDirection) != 0;
        if (bHealFailed)
            ax_Warn(acName, 14, "sp_HealResultOfFillingFilletWorkEdge2");
        if (st_RestoreSheetHoleAttr(zRun.m_nGroup, zRun.m_apzGroup) != 0)
            return ax_Fail(acName, 44, "st_RestoreSheetHoleAttr");
        // The healing failure is returned only after the restoration. If both fail, the caller
        // gets 44, and 14 appears only as a warning in the log.
        if (bHealFailed)
            return ax_Fail(acName, 14, "sp_HealResultOfFillingFilletWorkEdge2");
        return 0;
    });
}

int sp_FillFilletWorkEdgesInBody2(_AX_BODY* pzBody, double dTol, int bStrict, int iFillMode)
{
    return sp_FillFilletWorkEdgesInBody3(pzBody, dTol, bStrict, iFillMode, 0, 1);
}

int sp_FillFilletWorkEdgesInBody(_AX_BODY* pzBody, double dTol, int bStrict)
{
    return sp_FillFilletWorkEdgesInBody2(pzBody, dTol, bStrict, 0);
}
