#include "vuq_simplify/edge_face_removal/ax_RemoveFacesWithFix.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_element/brep_edit/body_marks/ax_MarkFaceWithoutSelfIntersection.h"
#include "vuq_element/brep_edit/body_marks/ax_delfac.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/brep_edit/create_delete/ax_dellop.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/factory/KelAutoTempElement.h"
#include "vuq_element/qox3_interface/ax_ckatid.h"
#include "vuq_element/factory/ax_CreateBodyGroup.h"
#include "vuq_element/factory/ax_HandleEdgeOfFaceGroupBorder.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_simplify/edge_face_removal/ax_RepairAcuteConnectionOfFaces.h"
#include "vuq_simplify/edge_face_removal/st_AbsorbFacesIntoKeepers.h"
#include "vuq_simplify/edge_face_removal/st_ClassifyBoundaryLoopsOfFaces.h"
#include "vuq_simplify/edge_face_removal/st_CleanFacesRelated2Edges.h"
#include "vuq_simplify/edge_face_removal/st_Connect2Loops.h"
#include "vuq_simplify/edge_face_removal/st_FillAndExtendLoops.h"
#include "vuq_simplify/edge_face_removal/st_CopyCapFaceOptionPostProcess.h"
#include "vuq_simplify/edge_face_removal/st_CreateNewShell4FaceGroup.h"
#include "vuq_simplify/edge_face_removal/st_FillAndExtendLoops.h"
#include "vuq_simplify/edge_face_removal/st_FillOuterLoopToInners.h"
#include "vuq_simplify/edge_face_removal/st_RemoveFacesArrays.h"
#include "vuq_simplify/edge_face_removal/sp_CapFaceByFillingFace.h"
#include "vuq_simplify/face_merge/sp_CheckMergeableFaces.h"
#include "vuq_simplify/face_merge/sp_HandleMergeableFaces.h"
#include "vuq_simplify/face_merge/sp_MergeMergeableFaces.h"
#include "vuq_simplify/face_merge/sp_SimplifyEdgesOnSameFaces.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_FeatureMark.h"
#include "vuq_simplify/framework/KspAutoTakeBackRun.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"
#include "vuq_simplify/free_edge_filling/ax_FillFreeEdges.h"
#include "vuq_simplify/free_edge_filling/ax_NestNewFacesOnOneSurface.h"
#include "vuq_topology/edge_sequence/ax_CreateEdgeSequenceAttr.h"
#include "vuq_topology/edge_sequence/ax_GetInfoEdgeSequenceAttr.h"
#include "vuq_topology/edge_sequence/ax_RecordUsageByFace.h"
#include "vuq_topology/face_shell_check/ax_HandleFFIEdgeAttr.h"
#include "vuq_topology/face_extension/temporary_loop/ax_RemoveTemporaryLoopWithoutSurface.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_ReverseFace.h"
#include "vuq_simplify/framework/sp_DeleteMarksMadeAfter.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace {

const char* const s_acName = "ax_RemoveFacesWithFix5";

AxRemoveFacesStepHook s_pfStepHook = nullptr;

// Modes of the removal.
const int ST_MODE_SEARCH = 1;
const int ST_MODE_CAP_COPY = 2;
const int ST_MODE_CAP = 3;
// Fill methods.
const int ST_FILL_OUTER_TO_INNERS = 0;
const int ST_FILL_WITH_EXTENSION = 2;
// Edges that had at least this many uses and lost them all are the inner
// edges of the removed area.
const int ST_MIN_USE_OF_INNER_EDGE = 2;
const int ST_MIN_USE_AT_END = 1;

// Result codes of the steps.
enum StResult : int {
    ST_RC_TOO_COMPLEX = -1,
    ST_RC_NULL = 1,
    ST_RC_TOL = 2,
    ST_RC_BODY = 3,
    ST_RC_FACE_INDEX = 4,
    ST_RC_EDGE_INDEX = 5,
    ST_RC_EDGES = 11,
    ST_RC_USE = 12,
    ST_RC_BORDER = 13,
    ST_RC_CLASSIFY = 14,
    ST_RC_CLASSIFY_AGAIN = 15,
    ST_RC_UNSTITCH = 21,
    ST_RC_NEW_SHELL = 22,
    ST_RC_DELETE_FACE = 23,
    ST_RC_INNER_EDGES = 24,
    ST_RC_LOOP_EDGES = 31,
    ST_RC_LOOP_DELETE = 32,
    ST_RC_SEQUENCE = 33,
    ST_RC_SEQUENCE_READ = 34,
    ST_RC_PAIRS = 35,
    ST_RC_CAP = 41,
    ST_RC_WIRE_CAP = 42,
    ST_RC_WIRE_BORDER = 43,
    ST_RC_WIRE = 44,
    ST_RC_LEFT_OPEN = 51,
    ST_RC_NON_FINITE = 52,
};

// The failure of a step: by its callee's result, or by the step hook.
bool st_Failed(int iStep, int iRc)
{
    return iRc != 0 || (s_pfStepHook != nullptr && s_pfStepHook(iStep) != 0);
}

// Whether face removal repairs acute face connections.
bool st_CleanAcuteConnections()
{
    return sp_GetCleanAcuteConnectedFaces() != 0;
}

// The distinct edges of the faces in first-seen order.
int st_GetEdges(int nFace, AX_ELEMENT* const* apzFace, std::vector<AX_ELEMENT*>* pvEdge)
{
    for (int i = 0; i < nFace; ++i) {
        int nEdge = 0;
        AX_ELEMENT** apzEdge = nullptr;
        if (ax_CollectAllEdgeInFace(apzFace[i], &nEdge, &apzEdge) != 0)
            return ax_Fail("st_GetEdges", 12, "ax_CollectAllEdgeInFace");
        for (AX_ELEMENT* pzEdge : rmfaces::TakeArray(nEdge, apzEdge))
            if (std::find(pvEdge->begin(), pvEdge->end(), pzEdge) == pvEdge->end())
                pvEdge->push_back(pzEdge);
    }
    return 0;
}

// The number of the edge's UV curves that lie on faces of the list.
int st_CheckUseCountByFaceGroup(AX_ELEMENT* pzEdge, const std::vector<AX_ELEMENT*>& vFace, int* pnUse)
{
    *pnUse = 0;
    int nUvc = 0;
    AX_ELEMENT** apzUvc = nullptr;
    if (ax_GetEdgeAllUvc(pzEdge, &nUvc, &apzUvc) != 0)
        return ax_Fail("st_CheckUseCountByFaceGroup", 11, "ax_GetEdgeAllUvc");
    for (AX_ELEMENT* pzUvc : rmfaces::TakeArray(nUvc, apzUvc)) {
        AX_ELEMENT* pzFace = nullptr;
        if (ax_GetUvcFace(pzUvc, &pzFace) != 0)
            return ax_Fail("st_CheckUseCountByFaceGroup", 11, "ax_GetUvcFace");
        if (pzFace != nullptr && std::find(vFace.begin(), vFace.end(), pzFace) != vFace.end())
            ++*pnUse;
    }
    return 0;
}

// What the removal made for itself and no longer needs, deleted on every
// way out: the temporary loops that no step consumed and the border marks.
class st_Leftovers {
public:
    explicit st_Leftovers(_AX_BODY* pzBody) : m_pzBody(pzBody) {}
    st_Leftovers(const st_Leftovers&) = delete;
    st_Leftovers& operator=(const st_Leftovers&) = delete;
    ~st_Leftovers()
    {
        DeleteLoops();
        for (int32_t iId : m_viMark) {
            AX_ELEMENT* pzAttr = nullptr;
            if (ax_SearchElementByIdInBody(m_pzBody, AX_TYPE_ATTRIBUTE, iId, &pzAttr) != 0 || pzAttr == nullptr) {
                erClear();
                continue;
            }
            if (const int iRc = ax_delatr(&pzAttr))
                ax_Warn(s_acName, iRc, "ax_delatr");
        }
    }
    // Loops handed out by the classification; null entries are skipped.
    void Track(int n, AX_ELEMENT* const* apz)
    {
        for (int i = 0; i < n && apz != nullptr; ++i)
            if (apz[i] != nullptr)
                m_vpzLoop.push_back(apz[i]);
    }
    void Mark(int32_t iAttrId) { m_viMark.push_back(iAttrId); }
    // Deletes the tracked loops that are still temporary loops of the body
    // (the steps delete or consume the others).
    void DeleteLoops()
    {
        if (m_vpzLoop.empty())
            return;
        int nLoop = 0;
        AX_ELEMENT** apzLoop = nullptr;
        if (ax_GetAllElement(reinterpret_cast<AX_ELEMENT*>(m_pzBody), AX_LIST_BODY_LOOP, &nLoop, &apzLoop) != 0) {
            ax_Warn(s_acName, 99, "ax_GetAllElement");
            return;
        }
        const std::vector<AX_ELEMENT*> vLive = rmfaces::TakeArray(nLoop, apzLoop);
        const std::set<AX_ELEMENT*, std::less<AX_ELEMENT*>> zLive(vLive.begin(), vLive.end());
        std::set<AX_ELEMENT*, std::less<AX_ELEMENT*>> zDone;
        for (AX_ELEMENT* pzLoop : m_vpzLoop) {
            if (zLive.count(pzLoop) == 0 || !zDone.insert(pzLoop).second)
                continue;
            AX_ELEMENT* pzFace = nullptr;
            if (ax_GetLoopFace(pzLoop, &pzFace) != 0 || pzFace != nullptr) {
                erClear();
                continue;
            }
            if (const int iRc = ax_dellop(1, pzLoop))
                ax_Warn(s_acName, iRc, "ax_dellop");
        }
        m_vpzLoop.clear();
    }

private:
    _AX_BODY* m_pzBody;
    std::vector<AX_ELEMENT*> m_vpzLoop;
    std::vector<int32_t> m_viMark;
};

// The related edges of the clean-up (a failure is reported; none then).
std::vector<AX_ELEMENT*> st_RelatedEdges(AX_ELEMENT* pzBody, const std::vector<int>& viId, int32_t iEdgeIndex)
{
    int nEdge = 0;
    AX_ELEMENT** apzEdge = nullptr;
    if (const int iRc = st_CollectRelatedEdge4Cleaning(pzBody, static_cast<int>(viId.size()), viId.data(), iEdgeIndex,
                                                       &nEdge, &apzEdge)) {
        ax_Warn(s_acName, iRc, "st_CollectRelatedEdge4Cleaning");
        return {};
    }
    return rmfaces::TakeArray(nEdge, apzEdge);
}

void st_RepairAcuteConnections(AX_ELEMENT* pzBody, const std::vector<int>& viId, int32_t iEdgeIndex)
{
    if (!st_CleanAcuteConnections())
        return;
    std::vector<AX_ELEMENT*> vEdge = st_RelatedEdges(pzBody, viId, iEdgeIndex);
    if (vEdge.empty())
        return;
    if (const int iRc = ax_RepairAcuteConnectionOfFacesAroundEdges(static_cast<int>(vEdge.size()), vEdge.data()))
        ax_Warn(s_acName, iRc, "ax_RepairAcuteConnectionOfFacesAroundEdges");
}

// The edges of the shells that bound a face only on one side, and those
// whose two face uses do not run opposite ways (the same way, or a use
// without a sense), by id: a sound removal adds none.
// Shells made meanwhile (detached faces, handed-out copies of cap faces)
// are sheets of their own and are not looked at.
struct st_OpenEdges {
    std::set<AX_ELEMENT*> zShell;
    std::set<int32_t> zOpen, zSameWay;

    // Raises when a read fails.
    static std::set<AX_ELEMENT*> ShellsOf(_AX_BODY* pzBody)
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        if (ax_GetAllElement(reinterpret_cast<AX_ELEMENT*>(pzBody), AX_LIST_BODY_SHELL, &n, &apz) != 0)
            AX_RAISE("ax_GetAllElement");
        const std::vector<AX_ELEMENT*> v = rmfaces::TakeArray(n, apz);
        return std::set<AX_ELEMENT*>(v.begin(), v.end());
    }
    static st_OpenEdges Of(_AX_BODY* pzBody, const std::set<AX_ELEMENT*>& zShell)
    {
        st_OpenEdges z;
        z.zShell = zShell;
        int nEdge = 0;
        AX_ELEMENT** apzEdge = nullptr;
        if (ax_GetAllElement(reinterpret_cast<AX_ELEMENT*>(pzBody), AX_LIST_BODY_EDGE, &nEdge, &apzEdge) != 0)
            AX_RAISE("ax_GetAllElement");
        for (AX_ELEMENT* pzEdge : rmfaces::TakeArray(nEdge, apzEdge)) {
            int nUvc = 0;
            AX_ELEMENT** apzUvc = nullptr;
            if (ax_GetEdgeAllUvc(pzEdge, &nUvc, &apzUvc) != 0)
                AX_RAISE("ax_GetEdgeAllUvc");
            std::vector<int> viSense;
            bool bElsewhere = false;
            for (AX_ELEMENT* pzUvc : rmfaces::TakeArray(nUvc, apzUvc)) {
                AX_ELEMENT* pzFace = nullptr;
                if (ax_GetUvcFace(pzUvc, &pzFace) != 0)
                    AX_RAISE("ax_GetUvcFace");
                if (pzFace == nullptr)
                    continue;
                AX_ELEMENT* pzTFace = nullptr;
                if (ax_GetFaceFirstTFace(pzFace, &pzTFace) != 0)
                    AX_RAISE("ax_GetFaceFirstTFace");
                AX_ELEMENT* pzShell = nullptr;
                if (pzTFace != nullptr && ax_GetTFaceShell(pzTFace, &pzShell) != 0)
                    AX_RAISE("ax_GetTFaceShell");
                if (pzShell == nullptr || zShell.count(pzShell) == 0) {
                    bElsewhere = true;
                    break;
                }
                int iDirection = 0;
                if (ax_GetUvcDirectionFlag(pzUvc, &iDirection) != 0)
                    AX_RAISE("ax_GetUvcDirectionFlag");
                int iUse = 0;
                if (ax_GetTFaceDirection(pzTFace, &iUse) != 0)
                    AX_RAISE("ax_GetTFaceDirection");
                // A face use without a sense orients nothing.
                viSense.push_back(iDirection * iUse);
            }
            if (bElsewhere)
                continue;
            if (viSense.size() == 1)
                z.zOpen.insert(rmfaces::IdOf(pzEdge));
            else if (viSense.size() == 2 && viSense[0] * viSense[1] != -1)
                z.zSameWay.insert(rmfaces::IdOf(pzEdge));
        }
        return z;
    }
    // Whether the shells seen before now have an edge of either kind that
    // they did not have then.
    bool GainedIn(_AX_BODY* pzBody) const
    {
        const st_OpenEdges zAfter = Of(pzBody, zShell);
        for (int32_t iId : zAfter.zOpen)
            if (zOpen.count(iId) == 0)
                return true;
        for (int32_t iId : zAfter.zSameWay)
            if (zSameWay.count(iId) == 0)
                return true;
        return false;
    }
};

// Face uses whose sense a step cleared (the faces around an extended hole
// loop, say) take it again from their neighbours, round by round while
// one more gets settled.
void st_SettleFaceUseSenses(_AX_BODY* pzBody)
{
    for (bool bProgress = true; bProgress;) {
        bProgress = false;
        bool bLeft = false;
        int nFace = 0;
        AX_ELEMENT** apzFace = nullptr;
        if (const int iRc = ax_GetAllElement(reinterpret_cast<AX_ELEMENT*>(pzBody), AX_LIST_BODY_FACE, &nFace, &apzFace)) {
            ax_Warn(s_acName, iRc, "ax_GetAllElement");
            return;
        }
        for (AX_ELEMENT* pzFace : rmfaces::TakeArray(nFace, apzFace)) {
            int nTFace = 0;
            AX_ELEMENT** apzTFace = nullptr;
            if (ax_GetAllElement(pzFace, AX_LIST_FACE_TFACE, &nTFace, &apzTFace) != 0) {
                erClear();
                continue;
            }
            for (AX_ELEMENT* pzTFace : rmfaces::TakeArray(nTFace, apzTFace)) {
                int iSense = 0;
                if (ax_GetTFaceDirection(pzTFace, &iSense) != 0 || iSense != 0) {
                    erClear();
                    continue;
                }
                if (ax_CheckTFaceSenseFlag(pzTFace) == 0)
                    bProgress = true;
                else
                    bLeft = true;
                erClear();
            }
        }
        bProgress = bProgress && bLeft;
    }
}

// Whether a face at the edge is a cap face that a hole removal marked: the
// caller wants it back as it is.
bool st_BordersACapFace(AX_ELEMENT* pzEdge)
{
    int nFace = 0;
    AX_ELEMENT** apzFace = nullptr;
    if (ax_GetEdgeAllFace(pzEdge, &nFace, &apzFace) != 0) {
        erClear();
        return true;
    }
    for (AX_ELEMENT* pzFace : rmfaces::TakeArray(nFace, apzFace)) {
        int bCap = 0;
        if (sp_IsCapFaceByFillingFace(pzFace, &bCap) != 0 || bCap != 0) {
            erClear();
            return true;
        }
    }
    return false;
}

// Faces around the gap that now continue one another's surface (the two
// halves of a top once the slot between them is closed) are merged; cap
// faces stay as they are.
void st_MergeFacesAroundTheGap(AX_ELEMENT* pzBody, const std::vector<int>& viId, int32_t iEdgeIndex)
{
    const int ST_MERGE_ALL_WAYS = SP_MERGE_BY_SAME_ISOPARA | SP_MERGE_BY_EXTENDED_SURFACE |
                                  SP_MERGE_BY_SAME_ISOPARA_WITH_FIT;
    double dAngle = 0.0;
    if (const int iRc = ax_GetTolByIndex(3, &dAngle)) {
        ax_Warn(s_acName, iRc, "ax_GetTolByIndex");
        return;
    }
    std::vector<int32_t> viAttr;
    for (AX_ELEMENT* pzEdge : st_RelatedEdges(pzBody, viId, iEdgeIndex)) {
        if (st_BordersACapFace(pzEdge))
            continue;
        AX_ELEMENT* pzAttr = nullptr;
        int bMergeable = 0;
        if (const int iRc = sp_CheckMergeableFaceAroundEdge(dAngle, 0.0, pzEdge, ST_MERGE_ALL_WAYS, 0, nullptr,
                                                            &bMergeable, &pzAttr)) {
            ax_Warn(s_acName, iRc, "sp_CheckMergeableFaceAroundEdge");
            continue;
        }
        if (pzAttr != nullptr)
            viAttr.push_back(rmfaces::IdOf(pzAttr));
    }
    // By id: a merge may take a later group's attribute with it.
    for (int32_t iId : viAttr) {
        AX_ELEMENT* pzAttr = nullptr;
        if (ax_CheckAttrIdInOwner(iId, pzBody, &pzAttr) != 0 || pzAttr == nullptr) {
            erClear();
            continue;
        }
        if (const int iRc = sp_MergeMergeableFaces(pzAttr))
            ax_Warn(s_acName, iRc, "sp_MergeMergeableFaces");
    }
}

// Edges between the same two faces that the filling left split at the old
// corners (a fillet's ends on a straight edge of the box) become one edge.
void st_JoinEdgesOnSameFaces(const double adTol[3], AX_ELEMENT* pzBody, const std::vector<int>& viId,
                             int32_t iEdgeIndex)
{
    std::vector<AX_ELEMENT*> vEdge = st_RelatedEdges(pzBody, viId, iEdgeIndex);
    if (vEdge.empty())
        return;
    double dTol5 = 0.0;
    if (const int iRc = ax_GetTolByIndex(5, &dTol5)) {
        ax_Warn(s_acName, iRc, "ax_GetTolByIndex");
        return;
    }
    if (const int iRc = sp_SimplifyEdgesOnSameFaces(static_cast<int>(vEdge.size()), vEdge.data(), dTol5, adTol[2]))
        ax_Warn(s_acName, iRc, "sp_SimplifyEdgesOnSameFaces");
}

// The working marks that the filling steps leave behind (body groups of
// loops, intruded-fillet-face marks, face-face-intersection edge marks,
// mergeable-faces groups that were not merged, the vertex-surface gaps and
// no-self-intersection levels that the fills and merges cache): those made
// by this run, with an id above iAttrIndex, go.
void st_DeleteWorkingMarks(_AX_BODY* pzBody, int32_t iAttrIndex)
{
    sp_DeleteMarksMadeAfter(pzBody, iAttrIndex,
                            {AX_ATTR_TYPE_GROUP, SP_ATTR_TYPE_INTRUDED_FILLET_FACE, AX_ATTR_FFI_EDGE,
                             SP_ATTR_TYPE_MERGEABLE_FACES, AX_ATTR_TYPE_VERTEX_SURF_GAP, AX_ATTR_TYPE_NO_SELF_INT_LEVEL},
                            s_acName);
}

int st_RemoveFacesWithFix5(int nFace, AX_ELEMENT** apzFace, int iMode, int iClassifyMode, int bDetach,
                           int iFillMethod, int bDeleteOutsideInner, int nExtraFace, AX_ELEMENT** apzExtraFace,
                           int* pnCapFace, AX_ELEMENT*** papzCapFace)
{
    const bool bCapMode = iMode == ST_MODE_CAP_COPY || iMode == ST_MODE_CAP;
    const bool bPlainMode = iMode < ST_MODE_SEARCH || iMode > ST_MODE_CAP;
    const int iSearchMode = iMode == ST_MODE_SEARCH ? 1 : 0;
    const int iFillingMode = bCapMode ? 1 : 0;

    // 2. Tolerances, body and start indices.
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(s_acName, ST_RC_TOL, "ax_GetTol");
    _AX_BODY* pzAxBody = nullptr;
    if (ax_GetElementBody(apzFace[0], &pzAxBody) != 0 || pzAxBody == nullptr)
        return ax_Fail(s_acName, ST_RC_BODY, "ax_GetElementBody");
    _AX_BODY* pzCurrent = nullptr;
    if (ax_GetCurrentBody(&pzCurrent) != 0 || pzCurrent != pzAxBody)
        return ax_Fail(s_acName, ST_RC_BODY, "faces not in the current body");
    AX_ELEMENT* const pzBody = reinterpret_cast<AX_ELEMENT*>(pzAxBody);
    int32_t iFaceIndex = 0, iEdgeIndex = 0;
    if (st_Failed(ST_RC_FACE_INDEX, ax_GetBodyMaxElementIndex(pzAxBody, AX_TYPE_FACE, &iFaceIndex)))
        return ax_Fail(s_acName, ST_RC_FACE_INDEX, "ax_GetBodyMaxElementIndex");
    if (st_Failed(ST_RC_EDGE_INDEX, ax_GetBodyMaxElementIndex(pzAxBody, AX_TYPE_EDGE, &iEdgeIndex)))
        return ax_Fail(s_acName, ST_RC_EDGE_INDEX, "ax_GetBodyMaxElementIndex");

    // 3. The face list: the given faces, then the extra ones, each once, all
    // of the body.
    std::vector<AX_ELEMENT*> vFaceList;
    for (int i = 0; i < nFace + nExtraFace; ++i) {
        AX_ELEMENT* pzFace = i < nFace ? apzFace[i] : apzExtraFace[i - nFace];
        _AX_BODY* pzOwner = nullptr;
        if (ax_GetElementBody(pzFace, &pzOwner) != 0 || pzOwner != pzAxBody)
            return ax_Fail(s_acName, ST_RC_BODY, "faces of different bodies");
        if (std::find(vFaceList.begin(), vFaceList.end(), pzFace) == vFaceList.end())
            vFaceList.push_back(pzFace);
    }
    // The given faces once each.
    std::vector<AX_ELEMENT*> vGiven;
    for (int i = 0; i < nFace; ++i)
        if (std::find(vGiven.begin(), vGiven.end(), apzFace[i]) == vGiven.end())
            vGiven.push_back(apzFace[i]);

    // 4. The edges with their use counts and ids as they are now.
    std::vector<AX_ELEMENT*> vEdge;
    if (st_Failed(ST_RC_EDGES, st_GetEdges(static_cast<int>(vFaceList.size()), vFaceList.data(), &vEdge)))
        return ax_Fail(s_acName, ST_RC_EDGES, "st_GetEdges");
    const int nEdge = static_cast<int>(vEdge.size());
    std::vector<int> vnUse(vEdge.size(), 0), viEdgeId(vEdge.size(), 0);
    if (nEdge > 0) {
        KutAxBlock<int> zUse, zId;
        if (st_Failed(ST_RC_USE, ax_RecordUsageByFace(nEdge, vEdge.data(), zUse.Out(), zId.Out())))
            return ax_Fail(s_acName, ST_RC_USE, "ax_RecordUsageByFace");
        std::copy(zUse.Get(), zUse.Get() + nEdge, vnUse.begin());
        std::copy(zId.Get(), zId.Get() + nEdge, viEdgeId.begin());
    }
    st_Leftovers zLeftovers(pzAxBody);

    // Faces that kept neighbours carry on their own surfaces go into them:
    // no loop is left open, only the edges between them.
    bool bAbsorbed = false;
    if (bPlainMode && bDetach == 0 && nExtraFace < 1) {
        int bAll = 0;
        if (const int iRc = st_AbsorbFacesIntoKeepers(s_acName, pzAxBody, nFace, apzFace, &bAll))
            return iRc;
        bAbsorbed = bAll != 0;
    }

    std::vector<int> vbBorder;
    int nLoop = 0, nPair = 0;
    KutAxBlock<AX_ELEMENT*> zLoop, zPair;
    std::vector<AX_ELEMENT*> vpzExtend;
    std::vector<std::unique_ptr<KelAutoTempElement>> vzSequence;
    if (!bAbsorbed) {
        // 5. Border flags and marks.
        if (iMode > 0 || bDetach != 0) {
            vbBorder.assign(vEdge.size(), 0);
            for (size_t i = 0; i < vEdge.size(); ++i) {
                int nUse = 0;
                if (st_Failed(ST_RC_BORDER, st_CheckUseCountByFaceGroup(vEdge[i], vFaceList, &nUse)))
                    return ax_Fail(s_acName, ST_RC_BORDER, "st_CheckBorderEdge");
                if (nUse != 1)
                    continue;
                vbBorder[i] = 1;
                // The mark takes the body's next attribute id; one that failed
                // to attach stays in the body and goes at the end as well.
                int32_t iBefore = 0, iMark = 0;
                if (ax_GetBodyMaxElementIndex(pzAxBody, AX_TYPE_ATTRIBUTE, &iBefore) != 0)
                    return ax_Fail(s_acName, ST_RC_BORDER, "ax_GetBodyMaxElementIndex");
                const int iMarked = ax_MarkEdgeOfFaceGroupBorder(vEdge[i]);
                if (ax_GetBodyMaxElementIndex(pzAxBody, AX_TYPE_ATTRIBUTE, &iMark) != 0)
                    return ax_Fail(s_acName, ST_RC_BORDER, "ax_GetBodyMaxElementIndex");
                if (iMark > iBefore)
                    zLeftovers.Mark(iMark);
                if (iMarked != 0)
                    return ax_Fail(s_acName, ST_RC_BORDER, "ax_MarkEdgeOfFaceGroupBorder");
            }
        }

        // 6, 7. Classification, a second time for extension with pairs.
        const auto Classify = [&](int iCode) {
            const int iRc = st_ClassifyBoundaryLoopsOfFaces(static_cast<int>(vFaceList.size()), vFaceList.data(),
                                                            iClassifyMode, iFillMethod, vpzExtend, &nLoop,
                                                            zLoop.Out(), &nPair, zPair.Out());
            zLeftovers.Track(nLoop, zLoop.Get());
            zLeftovers.Track(2 * nPair, zPair.Get());
            zLeftovers.Track(static_cast<int>(vpzExtend.size()), vpzExtend.data());
            if (iRc < 0) {
                ax_ErrorPush(s_acName, iRc, "Too complex topology. Not supported now.", __FILE__, __LINE__);
                return static_cast<int>(ST_RC_TOO_COMPLEX);
            }
            if (st_Failed(iCode, iRc))
                return ax_Fail(s_acName, iCode, "st_ClassifyBoundaryLoopsOfFaces");
            return 0;
        };
        if (const int iRc = Classify(ST_RC_CLASSIFY))
            return iRc;
        if (iFillMethod == ST_FILL_WITH_EXTENSION && !vpzExtend.empty() && nLoop > 0 && nPair > 0) {
            // The first run's loops to fill and pairs are replaced: they go
            // now (the hole loops stay, the second run appends to them).
            for (int i = 0; i < nLoop; ++i)
                if (const int iRc = ax_dellop(1, zLoop[static_cast<size_t>(i)]))
                    ax_Warn(s_acName, iRc, "ax_dellop");
            for (int i = 0; i < 2 * nPair; ++i)
                if (const int iRc = ax_dellop(1, zPair[static_cast<size_t>(i)]))
                    ax_Warn(s_acName, iRc, "ax_dellop");
            if (const int iRc = Classify(ST_RC_CLASSIFY_AGAIN))
                return iRc;
        }

        // 8. The given faces leave the body.
        if (bDetach != 0) {
            const int nGiven = static_cast<int>(vGiven.size());
            if (st_Failed(ST_RC_UNSTITCH, st_UnstitchBoundaryOfFaces(nGiven, vGiven.data())))
                return ax_Fail(s_acName, ST_RC_UNSTITCH, "st_UnstitchBoundaryOfFaces");
            if (st_Failed(ST_RC_NEW_SHELL, st_CreateNewShell4FaceGroup(nGiven, vGiven.data())))
                return ax_Fail(s_acName, ST_RC_NEW_SHELL, "st_CreateNewShell4FaceGroup");
        } else {
            for (int i = 0; i < nFace; ++i) {
                if (apzFace[i] == nullptr)
                    continue;
                AX_ELEMENT* const pzGone = apzFace[i];
                if (st_Failed(ST_RC_DELETE_FACE, ax_delfac(0, pzGone)))
                    return ax_Fail(s_acName, ST_RC_DELETE_FACE, "ax_delfac");
                // The same face given twice goes once.
                for (int k = i; k < nFace; ++k)
                    if (apzFace[k] == pzGone)
                        apzFace[k] = nullptr;
            }
        }
    }

    // 9. The inner edges of the removed area.
    if (nEdge > 0 &&
        st_Failed(ST_RC_INNER_EDGES, ax_RemoveExManifoldWF(nEdge, viEdgeId.data(), vEdge.data(), vnUse.data(),
                                                           ST_MIN_USE_OF_INNER_EDGE)))
        return ax_Fail(s_acName, ST_RC_INNER_EDGES, "ax_RemoveExManifoldWF");

    if (!bAbsorbed) {
        // 10. First filling.
        if (iFillMethod == ST_FILL_OUTER_TO_INNERS) {
            if (nLoop > 0)
                if (const int iRc = st_FillOuterLoopToInners(pzBody, nLoop, zLoop.Get()))
                    ax_Warn(s_acName, iRc, "st_FillOuterLoopToInners");
        } else if (nLoop > 0) {
            int iRc = 0;
            const char* acFiller = "ax_FillFreeEdges4";
            if (iFillMethod == ST_FILL_WITH_EXTENSION && nPair == 0 && !vpzExtend.empty()) {
                acFiller = "st_FillAndExtendLoops";
                iRc = st_FillAndExtendLoops(adTol, pzBody, nLoop, zLoop.Get(), vpzExtend, iSearchMode, iFillingMode);
            } else {
                iRc = ax_FillFreeEdges4(adTol, nLoop, zLoop.Get(), iSearchMode, iFillingMode, 1);
            }
            if (iRc == 0) {
                for (int i = 0; i < nLoop; ++i)
                    if (zLoop[static_cast<size_t>(i)] != nullptr) {
                        if (const int iDel = ax_dellop(1, zLoop[static_cast<size_t>(i)]))
                            ax_Warn(s_acName, iDel, "ax_dellop");
                        zLoop[static_cast<size_t>(i)] = nullptr;
                    }
                nLoop = 0;
            } else {
                ax_Warn(s_acName, iRc, acFiller);
            }
        }

        // 11. The loops left, one by one through edge sequences.
        for (int i = 0; i < nLoop; ++i) {
            AX_ELEMENT*& pzLoop = zLoop[static_cast<size_t>(i)];
            if (pzLoop == nullptr)
                continue;
            int nLoopEdge = 0;
            AX_ELEMENT** apzLoopEdge = nullptr;
            // The array is taken before the step is judged, so that a step
            // failed after the call leaks nothing.
            const int iCollect = ax_CollectAllEdgeInLoop(pzLoop, &nLoopEdge, &apzLoopEdge);
            std::vector<AX_ELEMENT*> vLoopEdge = rmfaces::TakeArray(nLoopEdge, apzLoopEdge);
            if (st_Failed(ST_RC_LOOP_EDGES, iCollect))
                return ax_Fail(s_acName, ST_RC_LOOP_EDGES, "ax_CollectAllEdgeInLoop");
            if (st_Failed(ST_RC_LOOP_DELETE, ax_dellop(1, pzLoop)))
                return ax_Fail(s_acName, ST_RC_LOOP_DELETE, "ax_dellop");
            pzLoop = nullptr;
            const std::vector<int> veDir(vLoopEdge.size(), 0);
            std::unique_ptr<KelAutoTempElement> pzSequence(new KelAutoTempElement());
            if (st_Failed(ST_RC_SEQUENCE, ax_CreateEdgeSequenceAttr(pzBody, static_cast<int>(vLoopEdge.size()),
                                                                    vLoopEdge.data(), veDir.data(), nullptr,
                                                                    pzSequence->GetAddress())))
                return ax_Fail(s_acName, ST_RC_SEQUENCE, "ax_CreateEdgeSequenceAttr");
            vzSequence.push_back(std::move(pzSequence));
        }
        for (const std::unique_ptr<KelAutoTempElement>& pzSequence : vzSequence) {
            int nSeqEdge = 0;
            AX_ELEMENT** apzSeqEdge = nullptr;
            const int iRead = ax_GetInfoEdgeSequenceAttr(pzSequence->Get(), &nSeqEdge, &apzSeqEdge, nullptr, nullptr);
            std::vector<AX_ELEMENT*> vSeqEdge = rmfaces::TakeArray(nSeqEdge, apzSeqEdge);
            if (st_Failed(ST_RC_SEQUENCE_READ, iRead))
                return ax_Fail(s_acName, ST_RC_SEQUENCE_READ, "ax_GetInfoEdgeSequenceAttr");
            if (vSeqEdge.empty())
                continue;
            if (const int iRc = ax_FillFreeEdges3(adTol, static_cast<int>(vSeqEdge.size()), vSeqEdge.data(),
                                                  iFillingMode))
                ax_Warn("ax_FillFreeEdges3", iRc, "ax_FillFreeEdges3");
        }

        // 12. Loop pairs.
        if (iFillMethod == ST_FILL_WITH_EXTENSION && nPair == 1 && !vpzExtend.empty()) {
            if (st_Failed(ST_RC_PAIRS, st_Connect2LoopsAndExtend(adTol, pzBody, zPair.Get(), vpzExtend, iSearchMode,
                                                                 iFillingMode)))
                return ax_Fail(s_acName, ST_RC_PAIRS, "st_Connect2LoopsAndExtend");
        } else {
            for (int p = 0; p < nPair; ++p)
                if (st_Failed(ST_RC_PAIRS, st_Connect2Loops(adTol, pzBody, zPair.Get() + 2 * p, iSearchMode,
                                                            iFillingMode, iFillMethod)))
                    return ax_Fail(s_acName, ST_RC_PAIRS, "st_Connect2Loops");
        }
    }

    // Loops filled one by one may nest on one surface (a face with a
    // through hole): the inner one is a hole of the outer face.
    if (!bAbsorbed)
        if (const int iRc = ax_NestNewFacesOnOneSurface(pzBody, iFaceIndex))
            ax_Warn(s_acName, iRc, "ax_NestNewFacesOnOneSurface");

    // 13. The neighbourhood. Absorbed faces left no new face and no loop
    // behind: only the edges without uses go.
    if (bAbsorbed) {
        if (nEdge > 0 && st_Failed(ST_RC_WIRE, ax_RemoveExManifoldWF(nEdge, viEdgeId.data(), vEdge.data(),
                                                                     vnUse.data(), ST_MIN_USE_AT_END)))
            return ax_Fail(s_acName, ST_RC_WIRE, "ax_RemoveExManifoldWF");
    } else if (bCapMode) {
        st_RepairAcuteConnections(pzBody, viEdgeId, iEdgeIndex);
        if (st_Failed(ST_RC_CAP, st_CopyCapFaceOptionPostProcess(adTol, pzBody, nEdge, viEdgeId.data(),
                                                                 vbBorder.empty() ? nullptr : vbBorder.data(),
                                                                 iFaceIndex, iMode == ST_MODE_CAP_COPY ? 1 : 0,
                                                                 pnCapFace, papzCapFace)))
            return ax_Fail(s_acName, ST_RC_CAP, "st_CopyCapFaceOptionPostProcess");
        if (nEdge > 0 && st_Failed(ST_RC_WIRE_CAP, ax_RemoveExManifoldWF(nEdge, viEdgeId.data(), vEdge.data(),
                                                                         vnUse.data(), ST_MIN_USE_AT_END)))
            return ax_Fail(s_acName, ST_RC_WIRE_CAP, "ax_RemoveExManifoldWF");
    } else {
        {
            std::vector<AX_ELEMENT*> vRelated = st_RelatedEdges(pzBody, viEdgeId, iEdgeIndex);
            if (!vRelated.empty())
                if (const int iRc = st_CleanFacesRelated2Edges(pzBody, static_cast<int>(vRelated.size()),
                                                               vRelated.data(), iFillMethod))
                    ax_Warn(s_acName, iRc, "st_CleanFacesRelated2Edges");
        }
        st_RepairAcuteConnections(pzBody, viEdgeId, iEdgeIndex);
        if (iMode == ST_MODE_SEARCH) {
            if (nEdge > 0 && st_Failed(ST_RC_WIRE_BORDER,
                                       st_RemoveExManifoldWFWithLeavingBorder(nEdge, viEdgeId.data(), vEdge.data(),
                                                                              vnUse.data(), vbBorder.data())))
                return ax_Fail(s_acName, ST_RC_WIRE_BORDER, "st_RemoveExManifoldWFWithLeavingBorder");
        } else if (nEdge > 0 && st_Failed(ST_RC_WIRE, ax_RemoveExManifoldWF(nEdge, viEdgeId.data(), vEdge.data(),
                                                                            vnUse.data(), ST_MIN_USE_AT_END))) {
            return ax_Fail(s_acName, ST_RC_WIRE, "ax_RemoveExManifoldWF");
        }
    }

    if (!bAbsorbed && !bCapMode) {
        st_MergeFacesAroundTheGap(pzBody, viEdgeId, iEdgeIndex);
        st_JoinEdgesOnSameFaces(adTol, pzBody, viEdgeId, iEdgeIndex);
    }
    st_SettleFaceUseSenses(pzAxBody);
    // An open/closed state that a step stored on the way (a stitch while the
    // gap was open, say) is stale now: back to unknown, so that the next
    // query computes it.
    for (AX_ELEMENT* pzShell : st_OpenEdges::ShellsOf(pzAxBody))
        if (const int iRc = ax_SetShellOpenClose(pzShell, -1))
            ax_Warn(s_acName, iRc, "ax_SetShellOpenClose");

    // 14. Inner loops left outside their face's outer loop, face by face in
    // id order.
    if (bDeleteOutsideInner != 0) {
        std::map<int32_t, AX_ELEMENT*> mFace;
        for (AX_ELEMENT* pzEdge : st_RelatedEdges(pzBody, viEdgeId, iEdgeIndex)) {
            int nAround = 0;
            AX_ELEMENT** apzAround = nullptr;
            if (const int iRc = ax_GetEdgeAllFace(pzEdge, &nAround, &apzAround)) {
                ax_ErrorPush(s_acName, iRc, "ax_GetEdgeAllFace", __FILE__, __LINE__);
                continue;
            }
            for (AX_ELEMENT* pzFace : rmfaces::TakeArray(nAround, apzAround))
                mFace[rmfaces::IdOf(pzFace)] = pzFace;
        }
        for (const auto& e : mFace)
            if (const int iRc = st_DeleteOutsideInnerLoopInFace(e.second, iEdgeIndex))
                ax_Warn(s_acName, iRc, "st_DeleteOutsideInnerLoopInFace");
    }
    return 0;
}

}  // namespace

AxRemoveFacesStepHook ax_GetRemoveFacesStepHook()
{
    return s_pfStepHook;
}

void ax_SetRemoveFacesStepHook(AxRemoveFacesStepHook pfHook)
{
    s_pfStepHook = pfHook;
}

int ax_RemoveFacesWithFix5(const double*, int nFace, AX_ELEMENT** apzFace, int iMode, int iClassifyMode,
                           int bDetach, int iFillMethod, int bDeleteOutsideInner, int nExtraFace,
                           AX_ELEMENT** apzExtraFace, int* pnCapFace, AX_ELEMENT*** papzCapFace)
{
    if (nFace < 1)
        return 0;
    if (apzFace == nullptr || (nExtraFace > 0 && apzExtraFace == nullptr))
        return ax_Fail(s_acName, ST_RC_NULL, "NULL pointer");
    for (int i = 0; i < nFace; ++i)
        if (apzFace[i] == nullptr)
            return ax_Fail(s_acName, ST_RC_NULL, "NULL pointer");
    for (int i = 0; i < nExtraFace; ++i)
        if (apzExtraFace[i] == nullptr)
            return ax_Fail(s_acName, ST_RC_NULL, "NULL pointer");
    return KXU_GUARD_RC(s_acName, 99, [&] {
        _AX_BODY* pzCurrent = nullptr;
        ax_GetCurrentBody(&pzCurrent);
        const std::vector<AX_ELEMENT*> vFaceBefore(apzFace, apzFace + nFace);
        const std::vector<int32_t> viFaceId = ksp_IdsOf(nFace, apzFace);
        // The faces' body is the one that changes (and the one kept where
        // undo is blocked).
        AX_ELEMENT* pzFaceBody = ksp_BodyOfElement(apzFace[0]);
        if (pzFaceBody == nullptr)
            pzFaceBody = reinterpret_cast<AX_ELEMENT*>(pzCurrent);
        // A failure, and a run that leaves an edge open or used twice the
        // same way where there was none, is taken back.
        const int iRc = ksp_RunOrTakeBack(s_acName, pzFaceBody, ST_RC_NON_FINITE, [&] {
            _AX_BODY* pzBody = nullptr;
            if (ax_GetElementBody(apzFace[0], &pzBody) != 0 || pzBody == nullptr)
                return ax_Fail(s_acName, ST_RC_BODY, "ax_GetElementBody");
            const st_OpenEdges zBefore = st_OpenEdges::Of(pzBody, st_OpenEdges::ShellsOf(pzBody));
            int32_t iAttrIndex = 0;
            if (ax_GetBodyMaxElementIndex(pzBody, AX_TYPE_ATTRIBUTE, &iAttrIndex) != 0)
                return ax_Fail(s_acName, ST_RC_BODY, "ax_GetBodyMaxElementIndex");
            if (const int iRun = st_RemoveFacesWithFix5(nFace, apzFace, iMode, iClassifyMode, bDetach, iFillMethod,
                                                        bDeleteOutsideInner, nExtraFace, apzExtraFace, pnCapFace,
                                                        papzCapFace))
                return iRun;
            if (zBefore.GainedIn(pzBody))
                return ax_Fail(s_acName, ST_RC_LEFT_OPEN, "the gap is left open");
            st_DeleteWorkingMarks(pzBody, iAttrIndex);
            return 0;
        });
        // The faces of a run taken back are the caller's again; its cap
        // faces are gone.
        if (iRc != 0) {
            std::copy(vFaceBefore.begin(), vFaceBefore.end(), apzFace);
            ksp_FindAgainById(pzFaceBody, AX_LIST_BODY_FACE, viFaceId, apzFace);
        }
        if (iRc != 0 && pnCapFace != nullptr)
            *pnCapFace = 0;
        if (iRc != 0 && papzCapFace != nullptr && *papzCapFace != nullptr) {
            void* pv = *papzCapFace;
            ax_free(&pv);
            *papzCapFace = nullptr;
        }
        return iRc;
    });
}

int ax_RemoveFacesWithFix4(const double adTol[3], int nFace, AX_ELEMENT** apzFace, int iMode, int iClassifyMode,
                           int bDetach, int iFillMethod, int bDeleteOutsideInner, int nExtraFace,
                           AX_ELEMENT** apzExtraFace)
{
    return ax_RemoveFacesWithFix5(adTol, nFace, apzFace, iMode, iClassifyMode, bDetach, iFillMethod,
                                  bDeleteOutsideInner, nExtraFace, apzExtraFace, nullptr, nullptr);
}

int ax_RemoveFacesWithFix3(const double adTol[3], int nFace, AX_ELEMENT** apzFace, int iMode, int iClassifyMode,
                           int bDetach, int iFillMethod, int bDeleteOutsideInner, int* pnCapFace,
                           AX_ELEMENT*** papzCapFace)
{
    return ax_RemoveFacesWithFix5(adTol, nFace, apzFace, iMode, iClassifyMode, bDetach, iFillMethod,
                                  bDeleteOutsideInner, 0, nullptr, pnCapFace, papzCapFace);
}

int ax_RemoveFacesWithFix2(const double adTol[3], int nFace, AX_ELEMENT** apzFace, int iMode, int* pnCapFace,
                           AX_ELEMENT*** papzCapFace)
{
    return ax_RemoveFacesWithFix3(adTol, nFace, apzFace, iMode, 0, 0, 0, 0, pnCapFace, papzCapFace);
}

int ax_RemoveFacesWithFix(const double adTol[3], int nFace, AX_ELEMENT** apzFace, int iMode)
{
    const int iRc = ax_RemoveFacesWithFix2(adTol, nFace, apzFace, iMode, nullptr, nullptr);
    // Callers of this form look for its own name among the records.
    if (iRc != 0)
        ax_ErrorPush("ax_RemoveFacesWithFix", iRc, s_acName, __FILE__, __LINE__);
    return iRc;
}
