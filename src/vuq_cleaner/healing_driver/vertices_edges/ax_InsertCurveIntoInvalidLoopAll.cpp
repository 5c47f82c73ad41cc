/*
 * Repairs the loop gaps of a body vertex by vertex, then joins the edges that the repairs added.
 * The tolerances and the largest existing edge id are taken first, because that id is what later
 * tells new edges from old. One GapRepairRecord travels through the vertex walk as an integer
 * holding its address, and collects the ids for the two follow-up passes: vertices named by a
 * repair, and vertices where no gap was handled. Ids are kept rather than handles, and each vertex
 * is looked up again before use. A separate routine at the end repairs edges one by one, without
 * this record.
 */
#include "vuq_cleaner/healing_driver/vertices_edges/ax_InsertCurveIntoInvalidLoopAll.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/items/ck_CheckLoopGap.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/conversion/ax_RemoveAttributeOwnerAll.h"
#include "vuq_element/element_ops/properties/ax_cntedg.h"
#include "vuq_element/factory/ax_HandleForbidChangeElement.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_heal/primitives/edge_repair/hl_RepairOneEdge.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/face_division/ax_RepairEdgeGapAroundVertex.h"
#include "vuq_topology/illegal_face/ax_Connect2Curves.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include <algorithm>
#include <cinttypes>
#include <set>
#include <vector>

namespace {

// What the repair of one vertex is told, and what the repairs report back
// to the pass over the body.
struct GapRepairRecord {
    double dTol = 0.0;
    double dSecond = -1.0;
    int bInsert = 0;
    int bRevisit = 0;
    // Largest edge id before the first vertex is repaired; it stays fixed through the first and
    // the revisit pass.
    int32_t iMaxOldEdgeId = 0;
    // Filled by both the first and the revisit pass, so an id can occur twice.
    std::vector<int32_t> viNoGapHandled;  // in the order met
    int nRepair = 0;                      // repairs that changed the topology
    // Ordered and free of duplicates: a vertex named by several repairs is held once, and the
    // revisit pass can go on by id while the set grows.
    std::set<int32_t> siRevisit;
};

// -100 for a vertex marked forbid-change; 0; 1 the mark; 11 the repair;
// 99 exception.
int st_RepairAroundVTxBRDGE(AX_ELEMENT* pzVertex, int64_t lRecord)
{
    static const char* const acName = "st_RepairAroundVTxBRDGE";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        auto* pz = reinterpret_cast<GapRepairRecord*>(lRecord);
        if (pzVertex == nullptr || pz == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        int bForbid = 0;
        if (ax_VertexIsForbidChange(pzVertex, &bForbid) != 0)
            return ax_Fail(acName, 1, "ax_VertexIsForbidChange");
        // The two passes read this code differently: the first walk leaves the vertex alone and
        // goes on, while st_RevisitVertices stops at any nonzero code.
        if (bForbid != 0)
            return -100;
        int32_t iId = 0;
        if (ax_getidx(pzVertex, &iId) != 0)
            return ax_Fail(acName, 1, "ax_getidx");
        int bGapHandled = 0, iChanged = 0;
        int32_t aiPair[2] = {0, 0};
        // The repair's own code goes onto the error stack, and the caller sees 11 whatever that
        // code was.
        if (const int iRc = ax_RepairEdgeGapAroundVertexOpt(pz->dTol, pz->dSecond, pzVertex, pz->bInsert, pz->bRevisit,
                                                            pz->iMaxOldEdgeId, &bGapHandled, &iChanged, aiPair)) {
            ax_ErrorPush(acName, iRc, "ax_RepairEdgeGapAroundVertexOpt", __FILE__, __LINE__);
            return 11;
        }
        if (bGapHandled == 0)
            pz->viNoGapHandled.push_back(iId);
        if (iChanged != 0) {
            ++pz->nRepair;
            // A repair in place names no vertices (ids 0): nothing to find again.
            for (int32_t i : aiPair)
                if (i > 0)
                    pz->siRevisit.insert(i);
        }
        return 0;
    });
}

// The vertex of the id in the body: the current body's by ax_ckvxid, which
// under CHECK_ALL_INDEX may answer from another body.
AX_ELEMENT* st_FindVertex(_AX_BODY* pzBody, int32_t iId)
{
    AX_ELEMENT* pzVertex = nullptr;
    if (ax_ckvxid(iId, &pzVertex) == 0 && pzVertex != nullptr) {
        // The quick lookup counts only if the vertex belongs to this body; otherwise the search
        // below, confined to the body, decides. A null result tells the caller that the vertex
        // could not be found, for instance because a repair removed it.
        _AX_BODY* pzOwner = nullptr;
        if (ax_GetElementBody(pzVertex, &pzOwner) == 0 && pzOwner == pzBody)
            return pzVertex;
    }
    pzVertex = nullptr;
    if (ax_SearchElementByIdInBody(pzBody, AX_TYPE_VERTEX, iId, &pzVertex) != 0)
        return nullptr;
    return pzVertex;
}

// The revisit pass: ids inserted while it runs are visited when they come
// after the current one. It ends after more than nLimit successful repairs.
// 0, or 24.
int st_RevisitVertices(const char* acName, _AX_BODY* pzBody, GapRepairRecord* pz, int nLimit)
{
    pz->bRevisit = 1;
    int nDone = 0;
    // Ids are taken in ascending order and not returned to. If the repair at id 12 names 9 and 15,
    // then 15 is still visited, but 9 is not visited again.
    auto it = pz->siRevisit.begin();
    while (it != pz->siRevisit.end()) {
        // Tested before each repair, so nLimit + 1 repairs can run: with a limit of 3 the fourth
        // still runs and the loop stops before a fifth. Ids whose vertex is not found do not
        // count. Stopping here is no error; it shows a message at debug level 1 or higher, and the
        // function still returns 0.
        if (nDone > nLimit) {
            if (ax_GetDebugLevel() >= 1) {
                int32_t iBody = 0;
                ax_getidx(reinterpret_cast<AX_ELEMENT*>(pzBody), &iBody);
                char acText[256] = {0};
                mog_sprintf(acText, "(%s) illegal edge geometry might exist in body %" PRId32 ".", acName, iBody);
                ax_ShowMessageString(1, 1, acText);
            }
            break;
        }
        const int32_t iId = *it;
        AX_ELEMENT* pzVertex = st_FindVertex(pzBody, iId);
        if (pzVertex != nullptr) {
            if (st_RepairAroundVTxBRDGE(pzVertex, reinterpret_cast<int64_t>(pz)) != 0)
                return ax_Fail(acName, 24, "st_RepairAroundVTxBRDGE");
            ++nDone;
        }
        // The set may have grown: continue after this id.
        it = pz->siRevisit.upper_bound(iId);
    }
    return 0;
}

// The body becomes the current body: ids are looked up, and new elements
// numbered, there.
void st_MakeCurrent(AX_ELEMENT* pzBody)
{
    // A failed query is treated like a different body, so the body is set in that case too.
    _AX_BODY* pzCurrent = nullptr;
    if (ax_GetCurrentBody(&pzCurrent) != 0 || pzCurrent != reinterpret_cast<_AX_BODY*>(pzBody))
        ax_SetCurrentBody(reinterpret_cast<_AX_BODY*>(pzBody));
}

enum : int {
    ST_CONNECT_TAN_CRV_MODE_NO_CLOSED = 1,
    ST_CONNECT_TAN_CRV_MODE_ANY = 2,
};

// Upper bound for the tripled angle only; an angle that is not tripled may exceed it.
constexpr double kMaxConnectAngleDeg = 10.0;

}  // namespace

int ax_RepairEdgeGapAroundVertexInBody(AX_ELEMENT* pzBody, double dTol, double dSecond, int bInsert)
{
    static const char* const acName = "ax_RepairEdgeGapAroundVertexInBody";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pzBody == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        // Must come before ax_mxegid2, which is given no body of its own.
        st_MakeCurrent(pzBody);
        _AX_BODY* pzBrep = reinterpret_cast<_AX_BODY*>(pzBody);
        GapRepairRecord zRecord;
        zRecord.dTol = dTol;
        zRecord.dSecond = dSecond;
        zRecord.bInsert = bInsert;
        if (ax_mxegid2(&zRecord.iMaxOldEdgeId) != 0)
            return ax_Fail(acName, 1, "ax_mxegid2");
        // The walk gets the address of the local record as its user data, so zRecord has to stay
        // in scope until the revisit pass is done.
        if (ax_DoForAllWithDataByTableCheckPB(pzBody, AX_LIST_BODY_VERTEX, st_RepairAroundVTxBRDGE, 0,
                                              reinterpret_cast<int64_t>(&zRecord), 0, 100) != 0)
            return ax_Fail(acName, 11, "ax_DoForAllWithDataByTableCheckPB(st_RepairAroundVTxBRDGE)");
        // Empty when no repair named a vertex; the gap check is then skipped, and gap records
        // already on the body stay there.
        if (!zRecord.siRevisit.empty()) {
            // The gaps left in the body widen the bound of the revisit pass.
            if (ck_CheckLoopGapInBody(pzBody, dTol) != 0)
                return ax_Fail(acName, 21, "ck_CheckLoopGapInBody");
            int nGap = 0;
            KutAxBlock<AX_ELEMENT*> zGap;
            if (ax_GetAllAttributeTypeOwner(pzBody, AX_CHECK_LOOP_GAP, &nGap, zGap.Out()) != 0)
                return ax_Fail(acName, 22, "ax_GetAllAttributeTypeOwner");
            // The records were needed for the count alone and are taken off before the topology
            // changes again.
            if (ax_RemoveAttributeOwnerAll(pzBody, AX_CHECK_LOOP_GAP) != 0)
                return ax_Fail(acName, 23, "ax_RemoveAttributeOwnerAll");
            // Two further repairs are allowed for each gap left: 2 vertices and 3 gaps give 2 + 2
            // * 3 = 8. The set's size is read once here, so ids added during the pass do not raise
            // the bound.
            const int nLimit = static_cast<int>(zRecord.siRevisit.size()) + 2 * std::max(nGap, 0);
            if (nLimit > 0)
                if (const int iRc = st_RevisitVertices(acName, pzBrep, &zRecord, nLimit))
                    return iRc;
        }
        // Last attempt for vertices without a handled gap, now with insertion off. It calls the
        // repair directly instead of st_RepairAroundVTxBRDGE, so the list does not grow while it
        // is being read. A vertex no longer found is skipped, and a failure is only a warning,
        // leaving the result at 0.
        if (bInsert != 0)
            for (int32_t iId : zRecord.viNoGapHandled) {
                AX_ELEMENT* pzVertex = nullptr;
                if (ax_SearchElementByIdInBody(pzBrep, AX_TYPE_VERTEX, iId, &pzVertex) != 0 || pzVertex == nullptr)
                    continue;
                if (const int iRc = ax_RepairEdgeGapAroundVertexOpt(dTol, dSecond, pzVertex, 0, 0, -1, nullptr,
                                                                    nullptr, nullptr))
                    ax_Warn("ax_RepairEdgeGapAroundVertexOpt", iRc, "ax_RepairEdgeGapAroundVertexOpt");
            }
        return 0;
    });
}

int st_GetInsertCurveGapTolerances(_AX_MODEL* pzModel, double* pdTol, double* pdSecond)
{
    double dTol0 = 0.0, dTol5 = 0.0;
    if (ax_GetModelTolerance(pzModel, 0, &dTol0) != 0)
        return 11;
    if (ax_GetModelTolerance(pzModel, 5, &dTol5) != 0)
        return 12;
    // With tolerances 0.01 and 0.0104 the larger is 0.0104; as that is below 0.0105, it is raised
    // to 0.01092. With 0.01 and 0.0105 nothing is added.
    double dTol = std::max(dTol0, dTol5);
    if (dTol5 < 1.05 * dTol0)
        dTol *= 1.05;
    double dSecond = -1.0;
    const double dInsert = ax_GetTolPointCoincOrg4InsertCurve(pzModel);
    // Strictly larger: with a gap tolerance of 0.02, an insertion tolerance of 0.1 gives 0.1 and a
    // second tolerance of 0.02, while 0.02 or less changes nothing and leaves the second at -1.
    if (dInsert > dTol) {
        dSecond = dTol;
        dTol = dInsert;
    }
    *pdTol = dTol;
    *pdSecond = dSecond;
    return 0;
}

int st_GetConnectTanCrvOptions(double* pdAngle, int* piMode)
{
    double dAngle = 0.0;
    if (ax_GetTolByIndex(3, &dAngle) != 0)
        return 1;
    // The cap can also lower the angle: 1 becomes 3 and 3.35 becomes 10, but 20 becomes 10 as
    // well. Without the switch 20 stays 20.
    if (ax_GetSwitch(AX_SW_FIT_VERTEX, nullptr) != 0)
        dAngle = std::min(3.0 * dAngle, kMaxConnectAngleDeg);
    // A nonzero switch value is passed on as it is, even one outside the two modes named above,
    // such as 4.
    int iMode = ax_GetSwitch(AX_SW_CONNECT_TAN_CRV, nullptr);
    if (iMode == 0) {
        const int iDivide = ax_GetSwitch(AX_SW_DIVIDE_CLOSED_CURVE, nullptr);
        iMode = iDivide == 2 || iDivide == 3 ? ST_CONNECT_TAN_CRV_MODE_NO_CLOSED : ST_CONNECT_TAN_CRV_MODE_ANY;
    }
    *pdAngle = dAngle;
    *piMode = iMode;
    return 0;
}

int st_ConnectTanCrv(AX_ELEMENT* pzEdge, int64_t lMaxOldEdgeId)
{
    static const char* const acName = "st_ConnectTanCrv";
    int32_t iId = 0;
    if (pzEdge == nullptr || ax_getidx(pzEdge, &iId) != 0)
        return ax_Fail(acName, 11, "ax_getidx");
    // The recorded id itself counts as old: with 12 recorded, edge 12 is left alone and edge 13 is
    // tried.
    if (iId <= lMaxOldEdgeId)
        return 0;
    AX_ELEMENT* apzVertex[2] = {nullptr, nullptr};
    if (ax_GetEdgeVertices(pzEdge, &apzVertex[0], &apzVertex[1]) != 0)
        return ax_Fail(acName, 21, "ax_GetEdgeVertices");
    double dAngle = 0.0;
    int iMode = 0;
    if (st_GetConnectTanCrvOptions(&dAngle, &iMode) != 0)
        return ax_Fail(acName, 22, "ax_GetTolByIndex");
    // Inverted switch: the flag handed to the joining is 1 when the switch is off and 0 for any
    // other setting.
    const int bBuildUv = ax_GetSwitch(AX_SW_BREAK_CUSP_IN_UVC, nullptr) == 0 ? 1 : 0;
    // The edge goes when it is joined: its end vertex is not asked then.
    for (AX_ELEMENT* pzVertex : apzVertex) {
        if (pzVertex == nullptr)
            continue;
        int bConnected = 0;
        if (const int iRc = ax_Connect2Curves(pzVertex, dAngle, iMode, 0, 0, 1, 1, 1, 0, bBuildUv, 1, &bConnected,
                                              nullptr)) {
            ax_ErrorPush(acName, iRc, "ax_Connect2Curves", __FILE__, __LINE__);
            return 23;
        }
        if (bConnected != 0)
            break;
    }
    return 0;
}

int ax_InsertCurveIntoInvalidLoopInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_InsertCurveIntoInvalidLoopInBody";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pzBody == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        double dTol = 0.0, dSecond = -1.0;
        // The helper's 11 or 12 is returned unchanged, so these two numbers are part of this
        // function's codes too.
        if (const int iRc = st_GetInsertCurveGapTolerances(ax_GetModel(), &dTol, &dSecond))
            return ax_Fail(acName, iRc, "ax_GetModelTolerance");
        st_MakeCurrent(pzBody);
        // Taken before either repair, so that edges inserted by both count as new in the joining.
        // Each repair call records its own largest id as well, and the second call's may already
        // include edges from the first.
        int32_t iMaxOldEdgeId = 0;
        if (ax_mxegid2(&iMaxOldEdgeId) != 0)
            return ax_Fail(acName, 13, "ax_mxegid2");
        // Runs only for the value 2; its failure returns 21 and the repair with insertion is not
        // tried.
        if (ax_GetSwitch(AX_SW_INSERT_CV_BAD_LOOP, nullptr) == 2 &&
            ax_RepairEdgeGapAroundVertexInBody(pzBody, dTol, dSecond, 0) != 0)
            return ax_Fail(acName, 21, "ax_RepairEdgeGapAroundVertexInBody");
        if (ax_RepairEdgeGapAroundVertexInBody(pzBody, dTol, dSecond, 1) != 0)
            return ax_Fail(acName, 22, "ax_RepairEdgeGapAroundVertexInBody");
        // Comes last because it needs the edges that the repairs inserted; the id is passed by
        // value as the visitor's user data.
        if (ax_DoForAllWithDataByTableCheck(pzBody, AX_LIST_BODY_EDGE, st_ConnectTanCrv, 0, iMaxOldEdgeId) != 0)
            return ax_Fail(acName, 23, "ax_DoForAllWithDataByTableCheck(st_ConnectTanCrv)");
        return 0;
    });
}

int ax_InsertCurveIntoInvalidLoopAll()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_InsertCurveIntoInvalidLoopInBody, 0);
}

int ax_RepairAllEdges(const double adTol[3])
{
    static const char* const acName = "ax_RepairAllEdges";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (adTol == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        int nEdge = 0;
        KutAxBlock<AX_ELEMENT*> zEdge;
        if (ax_cntedg(&nEdge, zEdge.Out()) != 0)
            return ax_Fail(acName, 1, "ax_cntedg Error");
        // Repairs replace curves, never edges: the collected handles hold.
        for (int i = 0; i < nEdge && zEdge.Get() != nullptr; ++i)
            if (const int iRc = hl_RepairOneEdge(adTol, zEdge[i]); iRc > 0)
                ax_Warn(acName, iRc, "hl_RepairOneEdge");
        // Reached even when single edges failed: positive codes appear only as warnings, and zero
        // or negative ones pass without a message.
        return 0;
    });
}
