/*
 * Divides the faces of a body that intersect themselves, up to a chosen level. Short open edges
 * are removed first, then a level-1 division runs; the higher levels add repeated passes that end
 * when a pass changes nothing or the pass limit is reached, and level 3 repairs curves beforehand.
 * Faces and edges are carried between steps as ids and looked up again, because a step may delete
 * or replace them. Tolerances, switches, callbacks and the convergence flag are held by scope
 * objects, so they also end when a step throws; the public entry turns a throw into code 99.
 */
#include "vuq_cleaner/healing_driver/self_intersection/ax_DivideSelfIntFaceAll.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"
#include "vuq_access/element_access/body_model/KacElementModifyCallBack.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/items/ck_CheckCurveSelfInt.h"
#include "vuq_cleaner/healing_driver/self_intersection/ax_CheckAndDivideSelfIntFace3.h"
#include "vuq_cleaner/healing_driver/self_intersection/st_CheckSwitchOverride.h"
#include "vuq_cleaner/healing_driver/check_repair/ax_CheckShellOpenCloseInBody.h"
#include "vuq_cleaner/healing_driver/check_repair/ax_CleanErrorInBody.h"
#include "vuq_cleaner/healing_driver/check_repair/ax_ScanErrorInBody.h"
#include "vuq_cleaner/healing_driver/check_repair/ck_RepairCurveSelfIntersect.h"
#include "vuq_element/brep_edit/face_geometry/st_BodyElementById.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/brep_edit/create_delete/ax_dlegal.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/qox3_interface/ax_ckatid.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_env/list_types/KevAutoRestore.h"
#include "vuq_geometry/interface/query/curve/gm_CheckNbcFlagAll.h"
#include "vuq_geometry/interface/query/curve/gm_IsShortCurve.h"
#include "vuq_heal/primitives/bad_edge/hl_IsBadEdge.h"
#include "vuq_heal/primitives/edge_repair/hl_RefineEdgeStartEndVertex.h"
#include "vuq_heal/primitives/vertex_terminal/hl_HealEdgeWithGapByFittingToVertex.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_CheckPreciseUVCurveIsSet.h"

#include <memory>
#include <set>
#include <vector>

namespace {

const char* const s_acName = "ax_DivideSelfIntFaceInBodyWithFilter2";

enum : int {
    ST_RC_INTERNAL = 99,
    ST_CURVE_OPEN = 0,
    // The pass modes have the values of the division levels, so a mode can be written straight
    // into the divide switch.
    ST_LEVEL_MODE_AT_VERTEX = AX_SELFINT_LEVEL_AT_VERTEX,
    ST_LEVEL_MODE_AT_INTERSECTION = AX_SELFINT_LEVEL_AT_INTERSECTION,
    // Switch 19 HEAL_EDGE_ON_FACE: heal bad edges after each pass; refine
    // vertices with the face-healing option.
    ST_HEAL_BAD_EDGES = 2,
    ST_REFINE_WITH_FACE_HEALING = 3,
};

using StIdSet = std::set<int32_t>;

// The id of every modified edge, in id order.
int st_EdgeModifyCB(AX_ELEMENT* pzEdge, void* pSet)
{
    if (pSet == nullptr)
        return ax_Fail("st_EdgeModifyCB", 1, "psetModifiedEdgeIdentifiers != 0");
    int32_t iId = 0;
    // An edge whose id cannot be read is left out and the callback still returns 0. The set keeps
    // one entry for an edge modified several times.
    if (ax_getidx(pzEdge, &iId) == 0)
        static_cast<StIdSet*>(pSet)->insert(iId);
    return 0;
}

// The edge-modify callback held for one scope: removed on every way out.
class StEdgeWatch {
public:
    // The callback holds a bare pointer to the set, so the set has to be declared before the watch
    // and outlive it.
    explicit StEdgeWatch(StIdSet* pzSet) { m_zCallBack.Set(AX_MODIFY_KIND_EDGE, st_EdgeModifyCB, pzSet); }
    void Stop() { m_zCallBack.Clear(); }

private:
    vuq::KacElementModifyCallBack m_zCallBack;
};

// The vertex-convergence flag of the model, put back on every way out.
class StVertexConvergenceFlag {
public:
    StVertexConvergenceFlag() : m_iSaved(ax_GetFlagToReturnErrorWhenVtxCalcNotConverged(ax_GetModel())) {}
    ~StVertexConvergenceFlag() { Set(m_iSaved); }
    // A copy would write the saved value a second time when it ends, perhaps over a later setting.
    StVertexConvergenceFlag(const StVertexConvergenceFlag&) = delete;
    StVertexConvergenceFlag& operator=(const StVertexConvergenceFlag&) = delete;
    void Set(int32_t i) { ax_SetFlagToReturnErrorWhenVtxCalcNotConverged(ax_GetModel(), i); }
    void Restore() { Set(m_iSaved); }

private:
    int32_t m_iSaved;
};

// Ends a step that cannot go on. The guard in the public entry catches the throw and returns 99,
// and the scope objects passed on the way put their settings back. The name of the callee is what
// tells the steps apart.
[[noreturn]] void st_Raise(const char* acCallee)
{
    throw KxuRuntimeError(acCallee, __FILE__, __LINE__);
}

// ---- Invalid open edges ----

int st_RemoveInvalidOpenEdge(AX_ELEMENT* pzEdge)
{
    // Deletes the edge only if its curve is not degenerate, it starts and ends at the same vertex,
    // and its curve is open by tolerance 0 and short by tolerance 5. A full circle on one vertex
    // stays, because its curve closes; a tiny open stub with one vertex at both ends goes. A test
    // that spares the edge also returns 0, so 0 does not tell whether the edge still exists.
    static const char* const acName = "st_RemoveInvalidOpenEdge";
    AX_ELEMENT* pzCurve = nullptr;
    if (const int iRc = ax_GetEdgeCurve(pzEdge, &pzCurve); iRc != 0 || pzCurve == nullptr)
        return st_StepFail(acName, 11, iRc, "ax_GetEdgeCurve");
    int iDegen = 0;
    if (const int iRc = ax_GetCurveDegenFlag(pzCurve, &iDegen))
        return st_StepFail(acName, 12, iRc, "ax_GetCurveDegenFlag");
    // A degenerate curve stands for a point and naturally has one vertex at both ends. Without
    // this exit it would go on to the open and short tests.
    if (iDegen)
        return 0;
    AX_ELEMENT* pzStart = nullptr;
    AX_ELEMENT* pzEnd = nullptr;
    if (const int iRc = ax_GetEdgeStartVertex(pzEdge, &pzStart))
        return st_StepFail(acName, 13, iRc, "ax_GetEdgeStartVertex");
    if (const int iRc = ax_GetEdgeEndVertex(pzEdge, &pzEnd))
        return st_StepFail(acName, 13, iRc, "ax_GetEdgeEndVertex");
    // A missing start vertex is treated like two different vertices: the edge stays.
    if (pzStart == nullptr || pzStart != pzEnd)
        return 0;
    double dTol0 = 0.0, dTol5 = 0.0;
    if (const int iRc = ax_GetTolByIndex(0, &dTol0))
        return st_StepFail(acName, 20, iRc, "ax_GetTolByIndex");
    if (const int iRc = ax_GetTolByIndex(5, &dTol5))
        return st_StepFail(acName, 21, iRc, "ax_GetTolByIndex");
    double adTol[3] = {0, 0, 0};
    if (const int iRc = ax_GetTol(adTol))
        return st_StepFail(acName, 22, iRc, "ax_GetTol");
    NW_CURVE* pzNbc = nullptr;
    if (const int iRc = ax_GetEdgeGeometryPtr(pzEdge, &pzNbc); iRc != 0 || pzNbc == nullptr)
        return st_StepFail(acName, 23, iRc, "ax_GetEdgeGeometryPtr");
    int iClosed = 0;
    if (const int iRc = gm_CheckNbcOpnCls(adTol, dTol0, pzNbc, &iClosed))
        return st_StepFail(acName, 24, iRc, "gm_CheckNbcOpnCls");
    if (iClosed != ST_CURVE_OPEN)
        return 0;
    int bShort = 0;
    if (const int iRc = gm_IsShortCurve(adTol, dTol5, pzNbc, 1, 0.0, 0.0, &bShort, nullptr, nullptr))
        return st_StepFail(acName, 31, iRc, "gm_IsShortCurve");
    if (!bShort)
        return 0;
    if (const int iRc = ax_dlegal(pzEdge))
        return st_StepFail(acName, 32, iRc, "ax_dlegal");
    return 0;
}

// The ids of the edges of the target faces that exist.
void st_CollectTargetEdgeId(AX_ELEMENT* pzBody, int nFace, const int32_t* aiFaceId, std::vector<int32_t>* pviEdgeId)
{
    if (pviEdgeId == nullptr)
        throw KxuRuntimeError("pviChkEdgeId != 0", __FILE__, __LINE__);
    std::vector<AX_ELEMENT*> vFace;
    // An id without a face is skipped, so a filter may name faces that no longer exist. The errors
    // these lookups leave are dropped afterwards.
    for (int i = 0; i < nFace; ++i)
        if (AX_ELEMENT* pzFace = st_FindInBody(pzBody, AX_TYPE_FACE, aiFaceId[i]))
            vFace.push_back(pzFace);
    erClear();
    int nEdge = 0;
    KutAxBlock<AX_ELEMENT*> zEdge;
    if (ax_CollectAllEdgeInFaces(static_cast<int>(vFace.size()), vFace.data(), &nEdge, zEdge.Out()) != 0)
        st_Raise("ax_CollectAllEdgeInFaces");
    for (int i = 0; i < nEdge; ++i) {
        int32_t iId = 0;
        if (ax_getidx(zEdge[static_cast<size_t>(i)], &iId) != 0)
            st_Raise("ax_getidx");
        // Ids are kept instead of pointers: the removal of open edges comes next and may delete
        // some of these edges, and the curve repair reads the same list after it.
        pviEdgeId->push_back(iId);
    }
}

// nFace only selects the mode here: negative walks the edges of the whole body, otherwise the
// listed ids are worked through. A walk that returns non-zero raises, while a failure on a listed
// edge goes to ax_ErrorClear and the next edge follows.
void st_RemoveInvalidOpenEdges(AX_ELEMENT* pzBody, int nFace, const std::vector<int32_t>& viEdgeId)
{
    if (nFace < 0) {
        if (ax_DoForAllByTableCheckPB(pzBody, AX_LIST_BODY_EDGE, st_RemoveInvalidOpenEdge, AX_WALK_GO_ON, 0, 100) != 0)
            st_Raise("ax_DoForAllByTableCheckPB");
        return;
    }
    for (int32_t iId : viEdgeId) {
        AX_ELEMENT* pzEdge = st_FindInBody(pzBody, AX_TYPE_EDGE, iId);
        if (pzEdge == nullptr)
            continue;
        if (const int iRc = st_RemoveInvalidOpenEdge(pzEdge))
            ax_ErrorClear(s_acName, iRc, "st_RemoveInvalidOpenEdge", __FILE__, __LINE__);
    }
    erClear();
}

// ---- Curve repair before level 3 ----

int st_RepairCurveSelfIntersect(AX_ELEMENT* pzAttr)
{
    return ck_RepairCurveSelfIntersect(pzAttr);
}

// For a whole body the check runs over all curves, the scan repairs record by record, and the last
// call removes the records left over. With a filter the same three steps are done edge by edge,
// and a failed check or repair of one edge does not stop the others.
void st_RepairCurveSelfIntersections(AX_ELEMENT* pzBody, int nFace, const std::vector<int32_t>& viEdgeId,
                                     double dTol0)
{
    if (nFace < 0) {
        if (ck_CheckCurveSelfIntInBody(pzBody, dTol0) != 0)
            st_Raise("ck_CheckCurveSelfIntInBody");
        {
            // The scan needs its check switched on. The block ends the override before the records
            // are removed.
            StCheckSwitchOverride zOn(AX_CHECK_CURVE_SELF_INT);
            zOn.Save();
            if (zOn.Set(1) != 0)
                st_Raise("ck_SetCheckSwitch");
            if (ax_ScanErrorInBody(pzBody, AX_CHECK_CURVE_SELF_INT, st_RepairCurveSelfIntersect) != 0)
                st_Raise("ax_ScanErrorInBody");
        }
        if (ax_CleanErrorInBody(pzBody, AX_CHECK_CURVE_SELF_INT) != 0)
            st_Raise("ax_CleanErrorInBody");
        return;
    }
    for (int32_t iId : viEdgeId) {
        AX_ELEMENT* pzEdge = st_FindInBody(pzBody, AX_TYPE_EDGE, iId);
        if (pzEdge == nullptr)
            continue;
        int bFound = 0;
        if (const int iRc = ck_CheckCurveSelfInt(pzEdge, dTol0, &bFound)) {
            ax_ErrorClear(s_acName, iRc, "ck_CheckCurveSelfInt", __FILE__, __LINE__);
            continue;
        }
        if (!bFound)
            continue;
        int nAttr = 0;
        KutAxBlock<AX_ELEMENT*> zAttr;
        if (ax_GetElmRelatedAttribute(pzEdge, AX_CHECK_CURVE_SELF_INT, &nAttr, zAttr.Out()) != 0)
            st_Raise("ax_GetElmRelatedAttribute");
        // The repair takes one record, so an edge with none or with several is left as it is.
        if (nAttr != 1)
            continue;
        AX_ELEMENT* pzAttr = zAttr[0];
        // The id has to be read before the repair: afterwards pzAttr may no longer be usable, and
        // only the id can be used to ask for the record.
        int32_t iAttrId = 0;
        if (ax_getidx(pzAttr, &iAttrId) != 0)
            st_Raise("ax_getidx");
        if (const int iRc = ck_RepairCurveSelfIntersect(pzAttr))
            ax_ErrorClear(s_acName, iRc, "ck_RepairCurveSelfIntersect", __FILE__, __LINE__);
        // The repair may have deleted the record with the edge.
        AX_ELEMENT* pzLeft = nullptr;
        if (ax_CheckAttrIdInOwner(iAttrId, pzBody, &pzLeft) == 0 && pzLeft != nullptr) {
            if (ax_delatr(&pzLeft) != 0)
                st_Raise("ax_delatr");
        }
        erClear();
    }
}

// ---- Level-1 pass ----

int st_CheckAndDivideSelfIntFaceWithFilter(AX_ELEMENT* pzBody, int nFace, const int32_t* aiFaceId)
{
    // Only the walk over a whole body can fail here. With a filter, ids without a face are skipped
    // and a face whose division fails does not hold up the rest, so the result is 0 even if no
    // face was divided.
    static const char* const acName = "st_CheckAndDivideSelfIntFaceWithFilter";
    if (nFace < 0) {
        if (const int iRc = ax_DoForAllByTableCheckPB(pzBody, AX_LIST_BODY_FACE, ax_CheckAndDivideSelfIntFace,
                                                      AX_WALK_GO_ON, 0, 100))
            return st_StepFail(acName, 11, iRc, "ax_DoForAllByTableCheckPB");
        return 0;
    }
    for (int i = 0; i < nFace; ++i) {
        AX_ELEMENT* pzFace = st_FindInBody(pzBody, AX_TYPE_FACE, aiFaceId[i]);
        if (pzFace == nullptr) {
            erClear();
            continue;
        }
        if (const int iRc = ax_CheckAndDivideSelfIntFace(pzFace))
            ax_ErrorClear(acName, iRc, "ax_CheckAndDivideSelfIntFace", __FILE__, __LINE__);
    }
    return 0;
}

int st_LevelOnePass(AX_ELEMENT* pzBody, int nFace, const int32_t* aiFaceId)
{
    // ax_CheckAndDivideSelfIntFace takes no level argument, so the level is set through the switch
    // for the length of this pass.
    StSwitchOverride zLevel(AX_SW_DIVIDE_SELFINT_FACE, AX_SELFINT_LEVEL_DIVIDE);
    return st_CheckAndDivideSelfIntFaceWithFilter(pzBody, nFace, aiFaceId);
}

// ---- One pass ----

// -1 when a UV curve of the face starts at a vertex of an id above
// iPrevVertex; 0 when none does; else a failure code.
int st_IsFaceWithNewVertex(AX_ELEMENT* pzFace, int32_t iPrevVertex)
{
    // Relies on ids that rise as elements are created: with iPrevVertex 40, a loop through the
    // vertices 12, 41 and 13 gives -1 at 41. Start vertices are enough, because in a closed loop
    // the end of one UV curve is the start of the next.
    static const char* const acName = "st_IsFaceWithNewVertex";
    int nLoop = 0;
    KutAxBlock<AX_ELEMENT*> zLoop;
    if (const int iRc = ax_GetFaceAllLoop(pzFace, &nLoop, zLoop.Out()))
        return st_StepFail(acName, 11, iRc, "ax_GetFaceAllLoop");
    for (int k = 0; k < nLoop; ++k) {
        int nUvc = 0;
        KutAxBlock<AX_ELEMENT*> zUvc;
        if (const int iRc = ax_GetLoopAllUVc(zLoop[static_cast<size_t>(k)], &nUvc, zUvc.Out()))
            return st_StepFail(acName, 12, iRc, "ax_GetLoopAllUVc");
        for (int i = 0; i < nUvc; ++i) {
            int iDir = 0;
            AX_ELEMENT* pzEdge = nullptr;
            AX_ELEMENT* pzVertex = nullptr;
            AX_ELEMENT* pzLast = nullptr;
            double adStart[3], adEnd[3];
            if (const int iRc = ax_GetUvcInfoInLoop(zUvc[static_cast<size_t>(i)], &iDir, &pzEdge, &pzVertex, &pzLast,
                                                    adStart, adEnd))
                return st_StepFail(acName, 13, iRc, "ax_GetUvcInfoInLoop");
            int32_t iId = 0;
            // A vertex that is missing or whose id cannot be read counts as old.
            if (pzVertex != nullptr && ax_getidx(pzVertex, &iId) == 0 && iId > iPrevVertex)
                return -1;
        }
    }
    return 0;
}

// What a pass needs to pick its faces. iPrevFace and iPrevVertex are the highest ids from just
// before the previous pass, so a larger id means created since then. With -1 the tests are off: a
// face id is above -1 anyway, and the vertex test runs only from 1 up.
struct StPassInput {
    int32_t iPrevFace;
    int32_t iPrevVertex;
    int nFace;
    const int32_t* aiFaceId;
    // True in the early passes, where a face that was modified but not divided also asks for
    // another pass.
    bool bFirstPasses;
    int bCheckOverlap;
};

// Frees a face array handed out by a check.
struct StNewFaces {
    int n = 0;
    KutAxBlock<AX_ELEMENT*> zBlock;
};

// A face gets two checks, one at level 1 and one at the level in the divide switch, which the
// caller has set to its mode. *pbChanged asks the caller for another pass. A failed check does not
// end the pass, but a failure to read the face list, an id or a modification count does.
int st_CheckAndDivideSelfIntFaceInBody(AX_ELEMENT* pzBody, const StPassInput& zIn, int* pbChanged)
{
    static const char* const acName = "st_CheckAndDivideSelfIntFaceInBody";
    *pbChanged = 0;
    std::vector<int32_t> viFace;
    // After the first pass the filter no longer helps, since the pieces of a divided face have ids
    // it does not name. All faces of the body are listed then, and the id tests below narrow them
    // down.
    if (zIn.nFace < 0 || zIn.iPrevFace > 0) {
        int nAll = 0;
        KutAxBlock<AX_ELEMENT*> zAll;
        if (const int iRc = ax_GetAllElement(pzBody, AX_LIST_BODY_FACE, &nAll, zAll.Out()))
            return st_StepFail(acName, 21, iRc, "ax_GetAllElement");
        for (int i = 0; i < nAll; ++i) {
            int32_t iId = 0;
            if (const int iRc = ax_getidx(zAll[static_cast<size_t>(i)], &iId))
                return st_StepFail(acName, 23, iRc, "ax_getidx");
            viFace.push_back(iId);
        }
    } else {
        viFace.assign(zIn.aiFaceId, zIn.aiFaceId + zIn.nFace);
    }

    const int nCount = static_cast<int>(viFace.size());
    for (int i = 0; i < nCount; ++i) {
        // A non-zero return stops the pass with 99. Faces divided up to here stay divided.
        if (ax_ShowProgressOfList(i, nCount, 0, 100) != 0)
            return ax_Fail(acName, ST_RC_INTERNAL, "interrupted");
        // Looked up on its turn and not beforehand, as the division of an earlier face may have
        // removed this one.
        AX_ELEMENT* pzFace = st_FindInBody(pzBody, AX_TYPE_FACE, viFace[static_cast<size_t>(i)]);
        if (pzFace == nullptr) {
            erClear();
            continue;
        }
        // With iPrevFace 12, faces from 13 up were made since the previous pass began and are
        // checked. Faces up to 12 had their turn and are skipped, unless one of their UV curves
        // now starts at a new vertex, as can happen when the division of a neighbour splits a
        // shared edge.
        if (viFace[static_cast<size_t>(i)] <= zIn.iPrevFace) {
            if (zIn.iPrevVertex < 1)
                continue;
            const int iNew = st_IsFaceWithNewVertex(pzFace, zIn.iPrevVertex);
            if (iNew > 0)
                ax_ErrorClear(acName, iNew, "st_IsFaceWithNewVertex", __FILE__, __LINE__);
            // A result of 0 and a failed test both skip the face; only -1 lets it through.
            if (iNew >= 0)
                continue;
        }
        int iModifyBefore = 0;
        // Taken before the level-1 check, so that what either check does to the face counts as a
        // change.
        if (zIn.bFirstPasses) {
            if (const int iRc = ax_GetFaceModifyNum(pzFace, &iModifyBefore))
                return st_StepFail(acName, 21, iRc, "ax_GetFaceModifyNum");
        }
        {
            StNewFaces zNew;
            if (const int iRc = ax_CheckAndDivideSelfIntFace3(pzFace, AX_SELFINT_LEVEL_DIVIDE, 0, &zNew.n,
                                                              zNew.zBlock.Out())) {
                ax_ErrorClear(acName, iRc, "ax_CheckAndDivideSelfIntFace3", __FILE__, __LINE__);
                // The failed check may have consumed the face: ask by id.
                pzFace = st_FindInBody(pzBody, AX_TYPE_FACE, viFace[static_cast<size_t>(i)]);
                // A face that outlived the failure goes on to the second check only if its precise
                // UV curves are set.
                int bPrecise = 0;
                if (pzFace == nullptr || ax_CheckPreciseUVCurveIsSet(pzFace, &bPrecise) != 0 || !bPrecise) {
                    erClear();
                    continue;
                }
            }
            // A single new face takes the place of the old one in the list, and the second check
            // runs on it. With several pieces the old id stays: if that face is gone, the lookup
            // below finds nothing, notes a change and leaves the pieces to the next pass.
            if (zNew.n == 1 && zNew.zBlock[0] != nullptr) {
                int32_t iId = 0;
                if (const int iRc = ax_getidx(zNew.zBlock[0], &iId))
                    return st_StepFail(acName, 22, iRc, "ax_getidx");
                viFace[static_cast<size_t>(i)] = iId;
            }
        }
        const int32_t iId = viFace[static_cast<size_t>(i)];
        pzFace = st_FindInBody(pzBody, AX_TYPE_FACE, iId);
        if (pzFace == nullptr) {
            erClear();
            *pbChanged = 1;
            continue;
        }
        StNewFaces zNew;
        if (const int iRc = ax_CheckAndDivideSelfIntFace3(pzFace, ax_GetSwitch(AX_SW_DIVIDE_SELFINT_FACE, nullptr),
                                                          zIn.bCheckOverlap, &zNew.n, zNew.zBlock.Out()))
            ax_ErrorClear(acName, iRc, "ax_CheckAndDivideSelfIntFace3", __FILE__, __LINE__);
        AX_ELEMENT* pzAfter = st_FindInBody(pzBody, AX_TYPE_FACE, iId);
        // If face 5 is divided into 13 and 14, zNew.n is 2 and another pass is due. A face that
        // stays whole counts only in the first passes, and only if its modification count went up,
        // say from 3 to 4; later on, mere edits cannot keep the passes going.
        if (zNew.n > 1 || pzAfter == nullptr) {
            erClear();
            *pbChanged = 1;
        } else if (zIn.bFirstPasses) {
            int iModifyAfter = 0;
            if (const int iRc = ax_GetFaceModifyNum(pzAfter, &iModifyAfter))
                return st_StepFail(acName, 23, iRc, "ax_GetFaceModifyNum");
            if (iModifyAfter > iModifyBefore)
                *pbChanged = 1;
        }
    }
    return 0;
}

// ---- Repeated passes ----

// On a failure the caller's guard puts the convergence flag back.
int st_HealModifiedEdges(const StIdSet& zEdges, AX_ELEMENT* pzBody, int iMode, const double adTol[3],
                         StVertexConvergenceFlag* pzFlag)
{
    // Reports under the name of its caller; the codes 21 to 24 do not collide with the caller's
    // own 1 and 11 to 13. The ends of the edges are refined first, in the intersection mode only,
    // and bad edges are healed after that in either mode if switch 19 is 2.
    static const char* const acName = "st_CheckAndDivideSelfIntFaceInBodyUntilStableResult";
    if (iMode == ST_LEVEL_MODE_AT_INTERSECTION) {
        // Raised for the refinement alone; the healing of bad edges below runs with the model's
        // own value again.
        pzFlag->Set(1);
        for (int32_t iId : zEdges) {
            AX_ELEMENT* pzEdge = st_FindInBody(pzBody, AX_TYPE_EDGE, iId);
            // The pass may have deleted an edge after its id was recorded.
            if (pzEdge == nullptr)
                continue;
            if (const int iRc = hl_RefineEdgeStartEndVertex(adTol, pzEdge, 0, ax_GetSwitch(AX_SW_USE_UV3D_IN_HEALING, nullptr),
                                                            ax_GetSwitch(AX_SW_HEAL_EDGE_ON_FACE, nullptr) ==
                                                                ST_REFINE_WITH_FACE_HEALING))
                return st_StepFail(acName, 21, iRc, "hl_RefineEdgeStartEndVertex");
        }
        pzFlag->Restore();
        erClear();
    }
    if (ax_GetSwitch(AX_SW_HEAL_EDGE_ON_FACE, nullptr) == ST_HEAL_BAD_EDGES) {
        for (int32_t iId : zEdges) {
            AX_ELEMENT* pzEdge = st_FindInBody(pzBody, AX_TYPE_EDGE, iId);
            if (pzEdge == nullptr)
                continue;
            int bBad = 0;
            if (const int iRc = hl_IsBadEdge(pzEdge, &bBad))
                return st_StepFail(acName, 22, iRc, "hl_IsBadEdge");
            if (!bBad)
                continue;
            // 0 finishes the edge, a positive code ends the whole healing, and a negative one
            // leads to a second try with 1 as the second argument. If that is negative too, the
            // edge is left as it is, without an error.
            int iRc = hl_HealEdgeWithGapByFittingToVertex(adTol, 0, pzEdge);
            if (iRc > 0)
                return st_StepFail(acName, 23, iRc, "hl_HealEdgeWithGapByFittingToVertex");
            if (iRc < 0) {
                erClear();
                iRc = hl_HealEdgeWithGapByFittingToVertex(adTol, 1, pzEdge);
                if (iRc > 0)
                    return st_StepFail(acName, 24, iRc, "hl_HealEdgeWithGapByFittingToVertex");
                if (iRc < 0)
                    erClear();
            }
        }
        erClear();
    }
    return 0;
}

// Repeats passes in one mode until a pass reports no change; reaching the limit also returns 0.
// Suppose the highest face id is 12 and pass 0 divides face 5 into 13 and 14: pass 1 checks these
// two and the older faces with new vertices, and if nothing changes there, the loop ends.
int st_CheckAndDivideSelfIntFaceInBodyUntilStableResult(AX_ELEMENT* pzBody, int iMode, int nFace,
                                                        const int32_t* aiFaceId)
{
    static const char* const acName = "st_CheckAndDivideSelfIntFaceInBodyUntilStableResult";
    return KXU_GUARD_RC(acName, static_cast<int>(ST_RC_INTERNAL), [&]() -> int {
        StVertexConvergenceFlag zFlag;
        // Has to last over all passes, because the second check of a face reads its level from
        // this switch.
        StSwitchOverride zLevel(AX_SW_DIVIDE_SELFINT_FACE, iMode);
        double adTol[3] = {0, 0, 0};
        if (const int iRc = ax_GetTol(adTol))
            return st_StepFail(acName, 1, iRc, "ax_GetTol");
        int32_t iPrevFace = -1, iPrevVertex = -1;
        for (int i = 0; i < AX_DIVIDE_SELFINT_PASSES; ++i) {
            StIdSet zEdges;
            int32_t iMaxFace = 0, iMaxVertex = 0;
            // Both maxima are read before the pass, so that the faces and vertices it creates lie
            // above them.
            if (const int iRc = ax_GetBodyMaxElementIndex(st_AxBody(pzBody), AX_TYPE_FACE, &iMaxFace))
                return st_StepFail(acName, 11, iRc, "ax_GetBodyMaxElementIndex");
            if (const int iRc = ax_GetBodyMaxElementIndex(st_AxBody(pzBody), AX_TYPE_VERTEX, &iMaxVertex))
                return st_StepFail(acName, 12, iRc, "ax_GetBodyMaxElementIndex");
            // Edges are recorded only if the healing after the pass will use them: for the
            // refinement in the intersection mode, or for the bad edges of switch 19.
            const bool bWatch = iMode == ST_LEVEL_MODE_AT_INTERSECTION ||
                                ax_GetSwitch(AX_SW_HEAL_EDGE_ON_FACE, nullptr) == ST_HEAL_BAD_EDGES;
            std::unique_ptr<StEdgeWatch> pzWatch;
            if (bWatch)
                pzWatch = std::make_unique<StEdgeWatch>(&zEdges);
            // Overlap at connections is tested in pass 0 alone, and only if its flag is set.
            const StPassInput zIn{iPrevFace,
                                  iPrevVertex,
                                  nFace,
                                  aiFaceId,
                                  i < AX_DIVIDE_SELFINT_FIRST_PASSES,
                                  i == 0 && ax_GetFlagToCheckOverlapAtConnectionInLoop() ? 1 : 0};
            int bChanged = 0;
            if (const int iRc = st_CheckAndDivideSelfIntFaceInBody(pzBody, zIn, &bChanged))
                return st_StepFail(acName, 13, iRc, "st_CheckAndDivideSelfIntFaceInBody");
            // Stopped before the healing, whose own edge changes would otherwise be added to the
            // set while it is being walked.
            if (pzWatch)
                pzWatch->Stop();
            if (!zEdges.empty()) {
                if (const int iRc = st_HealModifiedEdges(zEdges, pzBody, iMode, adTol, &zFlag))
                    return iRc;
            }
            iPrevFace = iMaxFace;
            // After the last of the first passes the vertex test still works for one more pass.
            // From then on -1 turns it off, and only newly made faces are checked.
            iPrevVertex = i < AX_DIVIDE_SELFINT_FIRST_PASSES ? iMaxVertex : -1;
            if (!bChanged)
                break;
        }
        return 0;
    });
}

// ---- Division of a body ----

int st_DivideSelfIntFaceInBody(AX_ELEMENT* pzBody, int iDivisionLevel, int nFace, const int32_t* aiFaceId,
                               int bRefreshShellState)
{
    // Has to stand before the first tolerance change, so that its end puts the old values back,
    // also when st_Raise leaves the function.
    vuq::KevAutoRestoreTolerance zTolerances(true);
    _AX_MODEL* pzModel = ax_GetModel();
    if (ax_GetSwitch(AX_SW_DIVIDE_SELFINT_FACE_USING_TOL_COINC, nullptr) != 0) {
        double dTol0 = 0.0;
        if (ax_GetTolByIndex(0, &dTol0) != 0)
            st_Raise("ax_GetTolByIndex");
        const double dRatio = ax_GetDivideSelfIntFaceSafeRatio(pzModel);
        // With tolerance 0 at 0.001 and a ratio of 0.5, the tolerances 0, 6 and 5 all become
        // 0.0005. With a ratio of 0 or less, tolerance 0 stays and 6 and 5 become 0.001.
        if (dRatio > 0.0) {
            dTol0 *= dRatio;
            if (ax_SetModelTolerance(pzModel, 0, dTol0) != 0)
                st_Raise("ax_SetModelTolerance");
        }
        if (ax_SetModelTolerance(pzModel, 6, dTol0) != 0 || ax_SetModelTolerance(pzModel, 5, dTol0) != 0)
            st_Raise("ax_SetModelTolerance");
    }

    // Gathers edges over all steps, apart from the sets of the single passes, to decide at the end
    // whether the shell state needs a refresh.
    StIdSet zModifiedEdges;
    std::unique_ptr<StEdgeWatch> pzWatch;
    if (bRefreshShellState)
        pzWatch = std::make_unique<StEdgeWatch>(&zModifiedEdges);

    // Filled before any edge is removed. It stays empty for a whole body, where the steps walk the
    // body instead.
    std::vector<int32_t> viEdgeId;
    if (nFace >= 0)
        st_CollectTargetEdgeId(pzBody, nFace, aiFaceId, &viEdgeId);
    st_RemoveInvalidOpenEdges(pzBody, nFace, viEdgeId);

    // A level other than these three ends after the removal of open edges.
    if (iDivisionLevel == AX_SELFINT_LEVEL_DIVIDE) {
        if (st_LevelOnePass(pzBody, nFace, aiFaceId) != 0)
            st_Raise("st_CheckAndDivideSelfIntFaceWithFilter");
    } else if (iDivisionLevel == AX_SELFINT_LEVEL_AT_VERTEX || iDivisionLevel == AX_SELFINT_LEVEL_AT_INTERSECTION) {
        if (iDivisionLevel == AX_SELFINT_LEVEL_AT_INTERSECTION) {
            double dTol0 = 0.0;
            // Read again here, because the block above may have scaled tolerance 0.
            if (ax_GetTolByIndex(0, &dTol0) != 0)
                st_Raise("ax_GetTolByIndex");
            if (ck_InitCheckEnvironment(0) != 0)
                st_Raise("ck_InitCheckEnvironment");
            st_RepairCurveSelfIntersections(pzBody, nFace, viEdgeId, dTol0);
        }
        // A failure of the level-1 pass raises and ends in 99. The repeated passes build on its
        // result and are less strict: their failure goes to ax_ErrorClear, and at level 3 the
        // intersection passes follow even if the vertex passes failed.
        if (st_LevelOnePass(pzBody, nFace, aiFaceId) != 0)
            st_Raise("st_CheckAndDivideSelfIntFaceWithFilter");
        if (const int iRc =
                st_CheckAndDivideSelfIntFaceInBodyUntilStableResult(pzBody, ST_LEVEL_MODE_AT_VERTEX, nFace, aiFaceId))
            ax_ErrorClear(s_acName, iRc, "st_CheckAndDivideSelfIntFaceInBodyUntilStableResult", __FILE__, __LINE__);
        if (iDivisionLevel == AX_SELFINT_LEVEL_AT_INTERSECTION) {
            if (const int iRc = st_CheckAndDivideSelfIntFaceInBodyUntilStableResult(
                    pzBody, ST_LEVEL_MODE_AT_INTERSECTION, nFace, aiFaceId))
                ax_ErrorClear(s_acName, iRc, "st_CheckAndDivideSelfIntFaceInBodyUntilStableResult", __FILE__,
                              __LINE__);
        }
    }

    if (pzWatch) {
        // The refresh runs without the watch and only if an edge was modified. Its failure does
        // not change the result.
        pzWatch->Stop();
        if (!zModifiedEdges.empty()) {
            if (const int iRc = ax_CheckShellOpenCloseInBody2(pzBody, AX_SHELL_OPCL_READ | AX_SHELL_OPCL_RESET))
                ax_ErrorClear(s_acName, iRc, "ax_CheckShellOpenCloseInBody2", __FILE__, __LINE__);
        }
    }
    return 0;
}

} // namespace

// A negative nFace means the whole body, and aiFaceId may then be null, as it may for 0. Otherwise
// the ids select the faces, and ids without a face are skipped. A non-zero bRefreshShellState also
// updates the open or closed state of the shells.
int ax_DivideSelfIntFaceInBodyWithFilter2(AX_ELEMENT* pzBody, int iDivisionLevel, int nFace,
                                          const int32_t* aiFaceId, int bRefreshShellState)
{
    if (pzBody == nullptr || (nFace > 0 && aiFaceId == nullptr))
        return ax_Fail(s_acName, 1, "NULL pointer");
    return KXU_GUARD_RC(s_acName, static_cast<int>(ST_RC_INTERNAL), [&] {
        return st_DivideSelfIntFaceInBody(pzBody, iDivisionLevel, nFace, aiFaceId, bRefreshShellState);
    });
}

// Leaves the shell state as it is, even if edges were modified.
int ax_DivideSelfIntFaceInBodyWithFilter(AX_ELEMENT* pzBody, int iDivisionLevel, int nFace, const int32_t* aiFaceId)
{
    return ax_DivideSelfIntFaceInBodyWithFilter2(pzBody, iDivisionLevel, nFace, aiFaceId, 0);
}

// The level is read from the switch here, before the steps override it. If the switch holds none
// of the three levels, only invalid open edges are removed.
int ax_DivideSelfIntFaceInBody(AX_ELEMENT* pzBody)
{
    return ax_DivideSelfIntFaceInBodyWithFilter(pzBody, ax_GetSwitch(AX_SW_DIVIDE_SELFINT_FACE, nullptr), -1, nullptr);
}

int ax_DivideSelfIntFaceAll()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_DivideSelfIntFaceInBody, AX_WALK_GO_ON);
}
