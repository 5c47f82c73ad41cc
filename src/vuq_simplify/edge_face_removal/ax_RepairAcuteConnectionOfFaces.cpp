/*
 * Finds edges where two faces meet acutely, judged against an angle tolerance, and repairs them in
 * two passes. The first pass breaks the edges of each such pair of faces against one another; the
 * second fixes the edges found acute after that, one at a time. The checks leave records on the
 * body, and the collecting functions read their targets from these, so a check has to run before
 * each collection. Targets are kept as ids and looked up again before use, because either pass can
 * change the topology. The public functions take a list of edges, one body or the whole current
 * model, and turn exceptions into a return code.
 */
#include "vuq_simplify/edge_face_removal/ax_RepairAcuteConnectionOfFaces.h"

#include "vuq_simplify/edge_face_removal/st_FixOneAcuteConnectionOfFaces.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_RemoveCheckAttrInBody.h"
#include "vuq_check/framework/records/edges/ck_ErrorRecordsOfEdges.h"
#include "vuq_check/items/connections/ck_ConnectionItems.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/face_geometry/st_BodyElementById.h"
#include "vuq_element/qox3_interface/ax_ckatid.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/list_types/KevAutoRestore.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/wireframe_faces/ax_UniteWireFrame.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <set>
#include <utility>
#include <vector>

namespace {

// Returned when a guard has caught an exception. It differs from the codes given to ax_Fail here,
// so a caller can tell the two cases apart.
const int ST_RC_EXCEPTION = 99;
// Tolerance indices: distance and angle are read through ax_GetTolByIndex, the merge tolerance is
// set through ax_SetModelTolerance.
const int ST_TOL_DISTANCE = 0;
const int ST_TOL_ANGLE = 3;
const int ST_TOL_MERGE = 6;
const int32_t ST_CHECK_ACUTE = AX_CHECK_FACES_ACUTE_CONNECTION;

using FacePair = std::pair<int32_t, int32_t>;

// Raises on a null element or a failed lookup instead of returning 0, so callers need a guard
// around them.
int32_t st_IdOf(AX_ELEMENT* pz)
{
    int32_t iId = 0;
    if (pz == nullptr || ax_getidx(pz, &iId) != 0)
        AX_RAISE("ax_getidx");
    return iId;
}

// Ids rather than pointers, so that the result can still be compared after records have been
// deleted or added.
std::set<int32_t> st_CheckAttrIds(AX_ELEMENT* pzBody)
{
    int nAttr = 0;
    KutAxBlock<AX_ELEMENT*> zAttr;
    if (ax_GetAllAttributeTypeOwner(pzBody, ST_CHECK_ACUTE, &nAttr, zAttr.Out()) != 0)
        AX_RAISE("ax_GetAllAttributeTypeOwner");
    std::set<int32_t> s;
    for (int i = 0; i < nAttr; ++i)
        s.insert(st_IdOf(zAttr[static_cast<size_t>(i)]));
    return s;
}

// The check records of acute connections that a call makes are its own
// work list: whatever way the call ends, those still on the body go, and
// those that were there before stay.
class StOwnCheckRecords {
public:
    // The ids are taken here, so an object must be constructed before the first check of a call;
    // records made earlier than that would count as old ones and stay.
    explicit StOwnCheckRecords(AX_ELEMENT* pzBody) : m_pzBody(pzBody), m_siBefore(st_CheckAttrIds(pzBody)) {}
    StOwnCheckRecords(const StOwnCheckRecords&) = delete;
    StOwnCheckRecords& operator=(const StOwnCheckRecords&) = delete;
    ~StOwnCheckRecords()
    {
        KXU_GUARD_CLEAR("StOwnCheckRecords", "check records left", [&] {
            // Walks a fresh set of ids, not the live records, so deleting one does not disturb the
            // loop. Example: with 5 and 6 noted before and 5, 6, 9 present now, only 9 is deleted.
            for (const int32_t iId : st_CheckAttrIds(m_pzBody)) {
                if (m_siBefore.count(iId) != 0)
                    continue;
                AX_ELEMENT* pzAttr = nullptr;
                if (ax_CheckAttrIdInOwner(iId, m_pzBody, &pzAttr) != 0 || pzAttr == nullptr)
                    continue;
                if (ax_delatr(&pzAttr) != 0)
                    AX_RAISE("ax_delatr");
            }
        });
    }

private:
    // Not owned; the body has to outlive this object, since the destructor reads its records
    // again.
    AX_ELEMENT* m_pzBody;
    std::set<int32_t> m_siBefore;
};

// The pair of the edge's two faces when both ids are positive and differ.
bool st_FacePairOfEdge(AX_ELEMENT* pzEdge, FacePair* pzPair)
{
    int nFace = 0;
    KutAxBlock<AX_ELEMENT*> zFace;
    if (ax_GetEdgeAllFace(pzEdge, &nFace, zFace.Out()) != 0)
        AX_RAISE("ax_GetEdgeAllFace");
    // A free edge or one shared by three or more faces gives no pair.
    if (nFace != 2)
        return false;
    const int32_t i0 = st_IdOf(zFace[0]);
    const int32_t i1 = st_IdOf(zFace[1]);
    // A seam lists the same face twice and is dropped here. The smaller id goes first, so an edge
    // between faces 12 and 7 and another between 7 and 12 both give (7, 12), which st_SortUnique
    // reduces to one entry.
    if (i0 <= 0 || i1 <= 0 || i0 == i1)
        return false;
    *pzPair = {std::min(i0, i1), std::max(i0, i1)};
    return true;
}

void st_SortUnique(std::vector<FacePair>* pv)
{
    // std::unique drops only neighbouring duplicates, hence the sort before it.
    std::sort(pv->begin(), pv->end());
    pv->erase(std::unique(pv->begin(), pv->end()), pv->end());
}

bool st_HasCheckRecord(AX_ELEMENT* pzEdge)
{
    int nAttr = 0;
    KutAxBlock<AX_ELEMENT*> zAttr;
    if (ax_GetElmRelatedAttribute(pzEdge, ST_CHECK_ACUTE, &nAttr, zAttr.Out()) != 0)
        AX_RAISE("ax_GetElmRelatedAttribute");
    return nAttr > 0;
}

// Gathers the face pairs from all check records on the body. Each record has its own guard, so one
// that yields no edge is passed over and the others still count; only failing to list the records
// returns 11.
int st_CollectTargetFacesId(AX_ELEMENT* pzBody, std::vector<FacePair>* pvPair)
{
    static const char* const acName = "st_CollectTargetFacesId";
    int nAttr = 0;
    KutAxBlock<AX_ELEMENT*> zAttr;
    if (ax_GetAllAttributeTypeOwner(pzBody, ST_CHECK_ACUTE, &nAttr, zAttr.Out()) != 0)
        return ax_Fail(acName, 11, "ax_GetAllAttributeTypeOwner");
    for (int i = 0; i < nAttr; ++i) {
        KXU_GUARD_CLEAR(acName, "check record passed over", [&] {
            AX_ELEMENT* pzEdge = nullptr;
            if (ck_GetErrorInfoFacesAcuteConnection(zAttr[static_cast<size_t>(i)], &pzEdge, nullptr, nullptr,
                                                    nullptr) != 0 ||
                pzEdge == nullptr)
                AX_RAISE("ck_GetErrorInfoFacesAcuteConnection");
            FacePair z;
            if (st_FacePairOfEdge(pzEdge, &z))
                pvPair->push_back(z);
        });
    }
    st_SortUnique(pvPair);
    return 0;
}

// Does the same for the given edge ids only. An edge that is gone or carries no check record is
// left out, so the check must have run on these edges first.
int st_CollectTargetFacesIdFromEdges(AX_ELEMENT* pzBody, const std::set<int32_t>& siEdge,
                                     std::vector<FacePair>* pvPair)
{
    return KXU_GUARD_RC("st_CollectTargetFacesIdFromEdges", ST_RC_EXCEPTION, [&] {
        for (const int32_t iId : siEdge) {
            AX_ELEMENT* const pzEdge = st_FindInBody(pzBody, AX_TYPE_EDGE, iId);
            if (pzEdge == nullptr || !st_HasCheckRecord(pzEdge))
                continue;
            FacePair z;
            if (st_FacePairOfEdge(pzEdge, &z))
                pvPair->push_back(z);
        }
        st_SortUnique(pvPair);
        return 0;
    });
}

// Edge ids in ascending order without duplicates, replacing what the vector held. Unlike
// st_CollectTargetFacesId, one record without an edge makes the whole collection fail.
int st_CollectTargetEdgeId(AX_ELEMENT* pzBody, std::vector<int32_t>* pviEdge)
{
    static const char* const acName = "st_CollectTargetEdgeId";
    return KXU_GUARD_RC(acName, ST_RC_EXCEPTION, [&] {
        int nAttr = 0;
        KutAxBlock<AX_ELEMENT*> zAttr;
        if (ax_GetAllAttributeTypeOwner(pzBody, ST_CHECK_ACUTE, &nAttr, zAttr.Out()) != 0)
            AX_RAISE("ax_GetAllAttributeTypeOwner");
        std::set<int32_t> s;
        for (int i = 0; i < nAttr; ++i) {
            AX_ELEMENT* pzEdge = nullptr;
            if (ck_GetErrorInfoFacesAcuteConnection(zAttr[static_cast<size_t>(i)], &pzEdge, nullptr, nullptr,
                                                    nullptr) != 0 ||
                pzEdge == nullptr)
                AX_RAISE("ck_GetErrorInfoFacesAcuteConnection");
            s.insert(st_IdOf(pzEdge));
        }
        pviEdge->assign(s.begin(), s.end());
        return 0;
    });
}

int32_t st_MaxEdgeIndex(AX_ELEMENT* pzBody)
{
    int32_t iMax = 0;
    if (ax_GetBodyMaxElementIndex(st_AxBody(pzBody), AX_TYPE_EDGE, &iMax) != 0)
        AX_RAISE("ax_GetBodyMaxElementIndex");
    return iMax;
}

// Looks at the given edges plus those created since iOldMax was read, relying on new edges getting
// higher indices. With siEdge {4, 9}, iOldMax 20 and a maximum of 23 now, the candidates are 4, 9,
// 21, 22 and 23; those still present with a check record are appended.
int st_CollectTargetEdgeIdFromEdges(AX_ELEMENT* pzBody, const std::set<int32_t>& siEdge, int32_t iOldMax,
                                    std::vector<int32_t>* pviEdge)
{
    return KXU_GUARD_RC("st_CollectTargetEdgeIdFromEdges", ST_RC_EXCEPTION, [&] {
        std::set<int32_t> s = siEdge;
        const int32_t iMax = st_MaxEdgeIndex(pzBody);
        for (int32_t iId = iOldMax + 1; iId <= iMax; ++iId)
            s.insert(iId);
        for (const int32_t iId : s) {
            AX_ELEMENT* const pzEdge = st_FindInBody(pzBody, AX_TYPE_EDGE, iId);
            if (pzEdge != nullptr && st_HasCheckRecord(pzEdge))
                pviEdge->push_back(iId);
        }
        return 0;
    });
}

// Edges of one face only, ordered by id.
std::vector<AX_ELEMENT*> st_EdgesOnlyOf(const std::vector<AX_ELEMENT*>& vA, const std::vector<AX_ELEMENT*>& vB)
{
    const auto byId = [](AX_ELEMENT* a, AX_ELEMENT* b) { return st_IdOf(a) < st_IdOf(b); };
    std::vector<AX_ELEMENT*> a = vA, b = vB, v;
    std::sort(a.begin(), a.end(), byId);
    std::sort(b.begin(), b.end(), byId);
    // std::set_difference needs both inputs sorted by the same order it compares with. Edge ids
    // {3, 5, 8} against {5, 9} leave 3 and 8; with the arguments swapped, 9 is left.
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(v), byId);
    return v;
}

int st_BreakInterferingEdgesOf2Faces(const double adTol[3], double dTol, AX_ELEMENT* const apzFace[2])
{
    return KXU_GUARD_RC("st_BreakInterferingEdgesOf2Faces", ST_RC_EXCEPTION, [&] {
        std::vector<AX_ELEMENT*> av[2];
        for (int k = 0; k < 2; ++k) {
            int nEdge = 0;
            KutAxBlock<AX_ELEMENT*> zEdge;
            if (ax_CollectAllEdgeInFace(apzFace[k], &nEdge, zEdge.Out()) != 0)
                AX_RAISE("ax_CollectAllEdgeInFace");
            av[k].assign(zEdge.Get(), zEdge.Get() + nEdge);
        }
        std::vector<AX_ELEMENT*> v0 = st_EdgesOnlyOf(av[0], av[1]);
        std::vector<AX_ELEMENT*> v1 = st_EdgesOnlyOf(av[1], av[0]);
        // Edges common to both faces have been taken out of both groups. If either group is then
        // empty there is nothing to break, which counts as success.
        if (v0.empty() || v1.empty())
            return 0;
        if (ax_UniteWireFrameOf2Groups(adTol, dTol, static_cast<int>(v0.size()), v0.data(),
                                       static_cast<int>(v1.size()), v1.data(), nullptr, 0, nullptr) != 0)
            AX_RAISE("ax_UniteWireFrameOf2Groups");
        return 0;
    });
}

// Each pair whose faces are still there and differ, broken in turn.
void st_BreakPairs(const char* acName, const double adTol[3], double dTol, AX_ELEMENT* pzBody,
                   const std::vector<FacePair>& vPair)
{
    for (const FacePair& z : vPair) {
        // Looked up for each pair because breaking an earlier pair may have removed or replaced a
        // face.
        AX_ELEMENT* const apzFace[2] = {st_FindInBody(pzBody, AX_TYPE_FACE, z.first),
                                        st_FindInBody(pzBody, AX_TYPE_FACE, z.second)};
        if (apzFace[0] == nullptr || apzFace[1] == nullptr || apzFace[0] == apzFace[1])
            continue;
        // A pair that fails only gives a warning, so the remaining pairs are still tried.
        if (st_BreakInterferingEdgesOf2Faces(adTol, dTol, apzFace) != 0)
            ax_Warn(acName, 0, "st_BreakInterferingEdgesOf2Faces");
    }
}

// The check behind this also leaves the record that the collecting functions look for, so calling
// it matters even when the answer is ignored.
bool st_IsAcute(AX_ELEMENT* pzEdge, double dAngle)
{
    int bFound = 0;
    if (ck_CheckFacesAcuteConnection(pzEdge, dAngle, &bFound) != 0)
        AX_RAISE("ck_CheckFacesAcuteConnection");
    return bFound != 0;
}

// Order of steps: check the given edges, break the face pairs of those with a record, check the
// edges this created, then fix what is still acute. The caller must pass at least one edge and no
// null pointers.
int st_RepairAroundEdges(int nEdge, AX_ELEMENT** apzEdge)
{
    static const char* const acName = "ax_RepairAcuteConnectionOfFacesAroundEdges";
    std::set<int32_t> siEdge;
    // Ids are taken before anything is changed, since the pointers may not outlast the breaking.
    // An edge whose id cannot be read is left out of the set.
    for (int i = 0; i < nEdge; ++i) {
        int32_t iId = 0;
        if (ax_getidx(apzEdge[i], &iId) == 0)
            siEdge.insert(iId);
    }
    double dAngle = 0.0, dTol = 0.0;
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetTolByIndex(ST_TOL_ANGLE, &dAngle) != 0 || ax_GetTolByIndex(ST_TOL_DISTANCE, &dTol) != 0)
        AX_RAISE("ax_GetTolByIndex");
    if (ax_GetTol(adTol) != 0)
        AX_RAISE("ax_GetTol");

    // The body comes from the first edge alone and all ids are looked up in it, so the edges
    // passed in must belong to one body.
    _AX_BODY* pzAxBody = nullptr;
    if (ax_GetElementBody(apzEdge[0], &pzAxBody) != 0 || pzAxBody == nullptr)
        AX_RAISE("ax_GetElementBody");
    AX_ELEMENT* const pzBody = reinterpret_cast<AX_ELEMENT*>(pzAxBody);
    // Must stand before the checks below, so that their records count as this call's own and are
    // removed on every way out.
    const StOwnCheckRecords zOwn(pzBody);

    for (int i = 0; i < nEdge; ++i) {
        int nFace = 0;
        KutAxBlock<AX_ELEMENT*> zFace;
        if (ax_GetEdgeAllFace(apzEdge[i], &nFace, zFace.Out()) != 0)
            AX_RAISE("ax_GetEdgeAllFace");
        if (nFace == 2 && zFace[0] == zFace[1])
            continue;  // a seam
        // The result is unused; the call is made for the check record that
        // st_CollectTargetFacesIdFromEdges asks for next.
        st_IsAcute(apzEdge[i], dAngle);
    }
    // Has to be read before st_BreakPairs, as it marks the border between old and new edges. If it
    // is 40 and the maximum is 43 afterwards, edges 41 to 43 are checked below.
    const int32_t iOldMax = st_MaxEdgeIndex(pzBody);

    std::vector<FacePair> vPair;
    if (st_CollectTargetFacesIdFromEdges(pzBody, siEdge, &vPair) != 0)
        AX_RAISE("st_CollectTargetFacesIdFromEdges");
    st_BreakPairs(acName, adTol, dTol, pzBody, vPair);

    const int32_t iNewMax = st_MaxEdgeIndex(pzBody);
    for (int32_t iId = iOldMax + 1; iId <= iNewMax; ++iId) {
        AX_ELEMENT* const pzEdge = st_FindInBody(pzBody, AX_TYPE_EDGE, iId);
        int bFound = 0;
        // New edges need a record too, or st_CollectTargetEdgeIdFromEdges would skip them. A
        // failed check here only warns, while one on a given edge ends the call.
        if (pzEdge != nullptr && ck_CheckFacesAcuteConnection(pzEdge, dAngle, &bFound) != 0)
            ax_Warn(acName, 0, "ck_CheckFacesAcuteConnection");
    }

    std::vector<int32_t> viTarget;
    if (st_CollectTargetEdgeIdFromEdges(pzBody, siEdge, iOldMax, &viTarget) != 0)
        AX_RAISE("st_CollectTargetEdgeIdFromEdges");
    for (const int32_t iId : viTarget) {
        AX_ELEMENT* const pzEdge = st_FindInBody(pzBody, AX_TYPE_EDGE, iId);
        // Checked again because the record may date from before the breaking, and an earlier fix
        // in this loop may have removed the edge or its acute angle.
        if (pzEdge == nullptr || !st_IsAcute(pzEdge, dAngle))
            continue;
        if (st_FixOneAcuteConnectionOfFaces(adTol, dTol, 1, pzBody, pzEdge) != 0)
            ax_Warn(acName, 0, "st_FixOneAcuteConnectionOfFaces");
    }
    return 0;
}

// Breaks with dDistance and fixes with dRepair. With a distance tolerance of 0.01 and bDoubleTol
// set, dDistance is 0.02; dTolIn -1 then gives a dRepair of 0.02, and dTolIn 0.05 gives 0.05. Zero
// is taken as a given value, not as a request for the default.
int st_RepairAllInBody(AX_ELEMENT* pzBody, double dTolIn, int bDoubleTol, int bRecalcUv)
{
    static const char* const acName = "ax_RepairAcuteConnectionOfFacesAllInBody2";
    double dAngle = 0.0, dDistance = 0.0;
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetTolByIndex(ST_TOL_ANGLE, &dAngle) != 0)
        return ax_Fail(acName, 1, "ax_GetTolByIndex");
    if (ax_GetTolByIndex(ST_TOL_DISTANCE, &dDistance) != 0)
        return ax_Fail(acName, 2, "ax_GetTolByIndex");
    if (bDoubleTol != 0)
        dDistance *= 2.0;
    const double dRepair = dTolIn >= 0.0 ? dTolIn : dDistance;
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 3, "ax_GetTol");

    // Constructed ahead of the first check for the same reason as in st_RepairAroundEdges.
    const StOwnCheckRecords zOwn(pzBody);
    if (ck_CheckFacesAcuteConnectionInBody(pzBody, dAngle) != 0)
        return ax_Fail(acName, 11, "ck_CheckFacesAcuteConnectionInBody");
    {
        // The block limits the changed merge tolerance to the breaking pass; it ends before the
        // second check and the fixes.
        vuq::KevAutoRestoreTolerance zRestore(true);
        if ((bDoubleTol != 0 || dTolIn > 0.0) && ax_SetModelTolerance(ax_GetModel(), ST_TOL_MERGE, dDistance) != 0)
            AX_RAISE("ax_SetModelTolerance");
        std::vector<FacePair> vPair;
        if (st_CollectTargetFacesId(pzBody, &vPair) != 0)
            return ax_Fail(acName, 12, "st_CollectTargetFacesId");
        st_BreakPairs(acName, adTol, dDistance, pzBody, vPair);
        if (ck_RemoveCheckAttrInBody(pzBody, ST_CHECK_ACUTE) != 0)
            ax_Warn(acName, 0, "ck_RemoveCheckAttrInBody");
    }
    // Breaking has changed the edges, so the targets for the fixes come from a new check and not
    // from the records of the first one.
    if (ck_CheckFacesAcuteConnectionInBody(pzBody, dAngle) != 0)
        return ax_Fail(acName, 21, "ck_CheckFacesAcuteConnectionInBody");
    std::vector<int32_t> viTarget;
    if (st_CollectTargetEdgeId(pzBody, &viTarget) != 0)
        return ax_Fail(acName, 22, "st_CollectTargetEdgeId");
    for (const int32_t iId : viTarget) {
        // An earlier fix may have removed this edge; a null result is simply skipped.
        AX_ELEMENT* const pzEdge = st_FindInBody(pzBody, AX_TYPE_EDGE, iId);
        if (pzEdge != nullptr && st_FixOneAcuteConnectionOfFaces(adTol, dRepair, bRecalcUv, pzBody, pzEdge) != 0)
            ax_Warn(acName, 0, "st_FixOneAcuteConnectionOfFaces");
    }
    return 0;
}

// Callback for ax_DoForAll. The negative tolerance selects the default, which the next argument
// doubles, so a distance tolerance of 0.01 repairs with 0.02.
int st_RepairAllInBodyOfModel(AX_ELEMENT* pzBody)
{
    return ax_RepairAcuteConnectionOfFacesAllInBody2(pzBody, -1.0, 1, 1);
}

}  // namespace

int ax_RepairAcuteConnectionOfFacesAroundEdges(int nEdge, AX_ELEMENT** apzEdge)
{
    static const char* const acName = "ax_RepairAcuteConnectionOfFacesAroundEdges";
    // Comes before the pointer test, so an empty list succeeds even with a null array.
    if (nEdge < 1)
        return 0;
    if (apzEdge == nullptr || std::find(apzEdge, apzEdge + nEdge, nullptr) != apzEdge + nEdge)
        return ax_Fail(acName, 1, "NULL pointer");
    return KXU_GUARD_RC(acName, ST_RC_EXCEPTION, [&] { return st_RepairAroundEdges(nEdge, apzEdge); });
}

// Returns 0 even if single pairs or edges could not be repaired, since those only warn. Codes 1 to
// 3 mean a tolerance could not be read, 4 a null body, 11 and 12 a failure before the breaking, 21
// and 22 one before the fixes, and 99 an exception.
int ax_RepairAcuteConnectionOfFacesAllInBody2(AX_ELEMENT* pzBody, double dTol, int bDoubleTol, int bRecalcUv)
{
    static const char* const acName = "ax_RepairAcuteConnectionOfFacesAllInBody2";
    if (pzBody == nullptr)
        return ax_Fail(acName, 4, "NULL pointer");
    const int iRc = KXU_GUARD_RC(acName, ST_RC_EXCEPTION,
                                 [&] { return st_RepairAllInBody(pzBody, dTol, bDoubleTol, bRecalcUv); });
    // The other failure codes have already gone through ax_Fail; an exception has not, so it is
    // pushed here.
    if (iRc == ST_RC_EXCEPTION)
        ax_ErrorPush(acName, iRc, "exception", __FILE__, __LINE__);
    return iRc;
}

// Repairs each body in the current model's body list through st_RepairAllInBodyOfModel. Returns 1
// without a current model, 99 after an exception, and otherwise what ax_DoForAll returns.
int ax_RepairAcuteConnectionOfFacesAllInModel()
{
    static const char* const acName = "ax_RepairAcuteConnectionOfFacesAllInModel";
    _AX_MODEL* const pzModel = ax_GetModel();
    if (pzModel == nullptr)
        return ax_Fail(acName, 1, "No current model");
    return KXU_GUARD_RC(acName, ST_RC_EXCEPTION, [&] {
        return ax_DoForAll(reinterpret_cast<AX_ELEMENT*>(pzModel), AX_LIST_MODEL_BODY, st_RepairAllInBodyOfModel, 0);
    });
}
