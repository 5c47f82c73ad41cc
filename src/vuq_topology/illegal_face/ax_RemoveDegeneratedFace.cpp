/*
 * Removes sliver faces from a solid model: a face is measured against a width x, deleted when it
 * is thin enough, and the edges of its two long sides are merged so the neighbours meet directly.
 * The public calls end in st_RemoveSkinnyFace, which classifies, deletes, stitches and then
 * repairs geometry and UV curves. Deleting and merging can take elements that are needed later, so
 * most are carried as ids and looked up again. One removal may start others on nearby faces;
 * per-thread state bounds that nesting and queues the faces that go too deep.
 */
#include "vuq_topology/illegal_face/ax_RemoveDegeneratedFace.h"

#include "vuq_topology/illegal_face/ax_AdjustGeometryAroundEdges.h"
#include "vuq_topology/illegal_face/ax_BreakEdgesByTempEdgeData.h"
#include "vuq_topology/illegal_face/ax_Connect2Curves.h"
#include "vuq_topology/illegal_face/ax_IsSliverEdgeLoop.h"
#include "vuq_topology/illegal_face/ax_IsSliverFace.h"
#include "vuq_topology/illegal_face/ax_UnstitchGapEdgeInFace.h"
#include "vuq_topology/seam_pole/ax_RemoveEdgeAndMergeVertex.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_element/brep_edit/body_marks/ax_MarkEdgeOfGXContinuousFaces.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/body_marks/ax_delfac.h"
#include "vuq_element/brep_edit/body_marks/ax_deledg.h"
#include "vuq_element/brep_edit/create_delete/ax_CheckAngleBetweenSurfaces.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/create_delete/ax_dlegal.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/factory/ax_CheckAngleBetweenEdges.h"
#include "vuq_element/factory/ax_GetVertexAllFace.h"
#include "vuq_element/factory/ax_RemoveUVCInSameLoop.h"
#include "vuq_element/factory/ax_mrgedg.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/interface/query/surface/gm_IsSmallSurface.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_heal/primitives/vertex_terminal/hl_FitEdgeTermsToVertex.h"
#include "vuq_heal/primitives/vertex_terminal/hl_RefineVertexCod.h"
#include "vuq_uv/ax_SetBoundaryFlagToUVCrv.h"
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"
#include "vuq_uv/ax_cluvfc2.h"
#include "vuq_uv/ax_stfcpu.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/er_stack.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace {

// With 32 removals active, the next nested call is queued instead of run: the 32nd call sees a
// depth of 31 and runs, the 33rd sees 32 and waits.
constexpr int MAX_NESTED_REMOVAL = 32;
constexpr int FACE_TYPE = 6;
constexpr int EDGE_TYPE = 2;
// A face with this creation status is skipped by st_RemoveDegeneratedFace, which then reports
// success with nothing removed.
constexpr int CREATE_STATUS_MERGED = 3;

// Nesting of removals on this thread; faces met beyond the limit wait in
// the outermost removal's queue (id and tolerance, each face once).
struct RemovalNest {
    // Number of NestGuard objects alive on this thread.
    int iDepth = 0;
    // Points at the queue inside the outermost NestGuard, which owns the storage; null while no
    // removal is running.
    std::vector<std::pair<int32_t, double>>* pvQueue = nullptr;
};
thread_local RemovalNest t_zNest;

// Counts one level of nesting for its lifetime. The first guard to find no queue installs its own
// and becomes the owner; guards created under it leave the pointer alone. As the thread state
// points into the owner's member, the guard must stay a local object that outlives every removal
// nested in it.
class NestGuard {
public:
    NestGuard()
    {
        ++t_zNest.iDepth;
        if (t_zNest.pvQueue == nullptr) {
            t_zNest.pvQueue = &m_vQueue;
            m_bOwner = true;
        }
    }
    // Runs on early returns too, so a failed removal cannot leave the depth raised. The owner
    // alone clears the pointer, since its queue dies with it.
    ~NestGuard()
    {
        --t_zNest.iDepth;
        if (m_bOwner)
            t_zNest.pvQueue = nullptr;
    }
    // A copy would lower the depth twice and could clear the pointer while the queue is still in
    // use.
    NestGuard(const NestGuard&) = delete;
    NestGuard& operator=(const NestGuard&) = delete;
    bool Owner() const { return m_bOwner; }
    std::vector<std::pair<int32_t, double>>& Queue() { return m_vQueue; }

private:
    bool m_bOwner = false;
    std::vector<std::pair<int32_t, double>> m_vQueue;
};

// Frees an array that a library call returned through an out-parameter; pass the address of p to
// the call. Before p is filled a second time the old array has to be freed by hand, as classify
// does, because nothing here notices the overwrite.
template <class T>
struct CallocArray {
    T* p = nullptr;
    CallocArray() = default;
    CallocArray(const CallocArray&) = delete;
    CallocArray& operator=(const CallocArray&) = delete;
    ~CallocArray() { ax_free(reinterpret_cast<void**>(&p)); }
};

// Holds the two sides of the sliver as parallel record arrays, where entry i of pz1 faces entry i
// of pz2. The member n is also the length given to both frees, so it may be reset only after the
// arrays are released.
struct PairData {
    int n = 0;
    TempEdgeData* pz1 = nullptr;
    TempEdgeData* pz2 = nullptr;
    PairData() = default;
    PairData(const PairData&) = delete;
    PairData& operator=(const PairData&) = delete;
    ~PairData()
    {
        ax_FreeTempEdgeData(n, &pz1);
        ax_FreeTempEdgeData(n, &pz2);
    }
};

// What one removal hands back. The stitching path fills vpzChanged with edges; viRelated gets face
// ids when a closed edge left by the face was removed as well. Both stay empty when the face was
// just deleted.
struct SkinnyResult {
    int bRemoved = 0;
    std::vector<AX_ELEMENT*> vpzChanged;
    std::vector<int32_t> viRelated;
};

// Gives -1 for null or a failed lookup. st_PushNoOverlap drops that value and st_EdgeById answers
// it with null, so callers can pass it on untested.
int32_t st_IdOf(AX_ELEMENT* pz)
{
    int32_t iId = -1;
    return pz != nullptr && ax_getidx(pz, &iId) == 0 ? iId : -1;
}

// Null is an ordinary answer here and means that the edge has since been merged or deleted, which
// is why the error it raised is cleared.
AX_ELEMENT* st_EdgeById(int32_t iId)
{
    AX_ELEMENT* pz = nullptr;
    if (iId < 0 || ax_ckegid(iId, &pz) != 0) {
        erClear();
        return nullptr;
    }
    return pz;
}

NW_CURVE* st_EdgeCurve(AX_ELEMENT* pzEdge)
{
    AX_ELEMENT* pzCurve = nullptr;
    NW_CURVE* pzNbc = nullptr;
    if (pzEdge == nullptr || ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr ||
        ax_GetCurveGeometryPtr(pzCurve, &pzNbc) != 0)
        return nullptr;
    return pzNbc;
}

// Keeps the order of first insertion, which later decides the order in which faces are processed.
void st_PushNoOverlap(std::vector<int32_t>* pv, int32_t iId)
{
    if (iId >= 0 && std::find(pv->begin(), pv->end(), iId) == pv->end())
        pv->push_back(iId);
}

// Start and end direction of a record, read backwards for a negative sign.
int st_GetStartEndDir(const double adTol[3], int iSign, const TempEdgeData& z, double adStart[3], double adEnd[3])
{
    // The curve stored in the record comes first; the edge's own curve, found by id, is used only
    // when the record has none.
    NW_CURVE* pzCurve = z.pzCurve;
    if (pzCurve == nullptr)
        pzCurve = st_EdgeCurve(st_EdgeById(z.iEdgeId));
    if (pzCurve == nullptr)
        return ax_Fail("st_GetStartEndDir", 1, "TempEdge Data is not set");
    double adP0[3], adP1[3];
    if (gm_GetNbcTerminals(adTol, pzCurve, 1, adP0, adP1, adStart, adEnd) != 0)
        return ax_Fail("st_GetStartEndDir", 2, "gm_GetNbcTerminals");
    // The side's sign and the record's sign are multiplied, so two negatives read forwards again.
    // Reading backwards swaps the ends and negates both: start (1,0,0) and end (0,1,0) become
    // start (0,-1,0) and end (-1,0,0).
    if (iSign * z.iSign < 0)
        for (int k = 0; k < 3; ++k) {
            const double d = adStart[k];
            adStart[k] = -adEnd[k];
            adEnd[k] = -d;
        }
    return 0;
}

// A vector no longer than dUnderflow has no usable direction and gives 180, the largest possible
// turn, so a degenerate record does not pass for a smooth joint.
double st_AngleDeg(const double a[3], const double b[3], double dUnderflow)
{
    const double dA = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
    const double dB = std::sqrt(b[0] * b[0] + b[1] * b[1] + b[2] * b[2]);
    if (dA <= dUnderflow || dB <= dUnderflow)
        return 180.0;
    // Rounding can push the cosine of parallel vectors slightly past 1, where acos would return
    // NaN; the clamp prevents that.
    const double c = std::max(-1.0, std::min(1.0, (a[0] * b[0] + a[1] * b[1] + a[2] * b[2]) / (dA * dB)));
    return std::acos(c) * 180.0 / M_PI;
}

// Smooth connections along one side: joints between consecutive records
// whose directions turn by less than model tolerance 3.
int st_CheckNumG1Connection(const double adTol[3], int n, const TempEdgeData* az, int iSign, int* pnG1)
{
    *pnG1 = 0;
    double dLimit = 0.0;
    if (ax_GetTolByIndex(3, &dLimit) != 0)
        return ax_Fail("st_CheckNumG1Connection", 1, "ax_GetTolByIndex");
    // Six numbers per record, the start direction followed by the end direction: record 1 has its
    // start at index 6 and its end at index 9.
    std::vector<double> vd(static_cast<size_t>(n) * 6);
    for (int i = 0; i < n; ++i)
        if (st_GetStartEndDir(adTol, iSign, az[i], &vd[static_cast<size_t>(i) * 6],
                              &vd[static_cast<size_t>(i) * 6 + 3]) != 0)
            return ax_Fail("st_CheckNumG1Connection", 2, "st_GetStartEndDir");
    // Compares the end of record i - 1 with the start of record i. The joint from the last record
    // back to the first is not tested, so n records give at most n - 1, and a single record gives
    // 0.
    for (int i = 1; i < n; ++i)
        if (st_AngleDeg(&vd[static_cast<size_t>(i - 1) * 6 + 3], &vd[static_cast<size_t>(i) * 6], adTol[1]) < dLimit)
            ++*pnG1;
    return 0;
}

// A pole marked on the UV curve's surface at the boundary it lies on.
int st_SetPoleFlag2RelatedSurface(AX_ELEMENT* pzUvc)
{
    int iBnd = 0;
    if (ax_GetUvcBndFlag(pzUvc, &iBnd) != 0)
        return ax_Fail("st_SetPoleFlag2RelatedSurface", 1, "ax_GetUvcBndFlag");
    // Values outside 1 to 4 name no surface boundary, so there is nothing to mark and the call
    // succeeds.
    if (iBnd < 1 || iBnd > 4)
        return 0;
    NF_SURFACE* pzSurf = nullptr;
    if (ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurf) != 0 || pzSurf == nullptr)
        return ax_Fail("st_SetPoleFlag2RelatedSurface", 2, "ax_GetUvcSurfaceGeometryPtr");
    // Boundaries 1 and 2 belong to direction 1, and 3 and 4 to direction 0; the odd number of each
    // pair is the start of that direction.
    const int iUV = iBnd <= 2 ? 1 : 0;
    const bool bAtStart = iBnd == 1 || iBnd == 3;
    int iOld = 0;
    if (ac_GetNbfPoleFlag(pzSurf, iUV, &iOld) != 0)
        return ax_Fail("st_SetPoleFlag2RelatedSurface", 3, "ac_GetNbfPoleFlag");
    // Flag 1 is a pole at the start, 2 at the end and 3 at both. For boundary 1, an old flag of 0
    // becomes 1 and an old flag of 2 becomes 3, which keeps the pole at the far end.
    const int iNew = bAtStart ? (iOld == 2 ? 3 : 1) : (iOld == 1 ? 3 : 2);
    if (ac_SetNbfPoleFlag(pzSurf, iUV, iNew) != 0)
        return ax_Fail("st_SetPoleFlag2RelatedSurface", 4, "ac_SetNbfPoleFlag");
    return 0;
}

// A closed edge left by a collapsed face goes with its UV curves; an edge
// that is not closed stays.
int st_RemoveEdgeFromRelatedFace(const double adTol[3], AX_ELEMENT** ppzEdge)
{
    static const char* const acName = "st_RemoveEdgeFromRelatedFace";
    AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
    if (ax_GetEdgeStartVertex(*ppzEdge, &pzStart) != 0 || ax_GetEdgeEndVertex(*ppzEdge, &pzEnd) != 0)
        return ax_Fail(acName, 1, "edge vertices");
    // Closed means that both ends are the same vertex element, not just the same position. The
    // caller's pointer stays set on this path, and that is how the caller learns that the edge is
    // still there.
    if (pzStart != pzEnd)
        return 0;
    double dParam = 0.0, dFar = 0.0, dTol0 = 0.0;
    NW_CURVE* pzCurve = st_EdgeCurve(*ppzEdge);
    if (pzCurve == nullptr || ax_GetParameter2DivideClosedEdge(adTol, pzCurve, &dParam, &dFar) != 0 ||
        ax_GetTolByIndex(0, &dTol0) != 0) {
        // Failing to measure the edge costs only the pole marks; the edge is still deleted below.
        ax_Warn(acName, 2, "ax_GetParameter2DivideClosedEdge");
    } else if (dTol0 > dFar) {
        // The edge is smaller than model tolerance 0 and so counts as a point. The surfaces under
        // its UV curves are marked now, because those curves are no longer reachable once the edge
        // is deleted.
        int nUvc = 0;
        AX_ELEMENT** ppzUvc = nullptr;
        if (ax_GetEdgeAllUvc(*ppzEdge, &nUvc, &ppzUvc) == 0) {
            for (int i = 0; i < nUvc; ++i)
                if (st_SetPoleFlag2RelatedSurface(ppzUvc[i]) != 0)
                    ax_Warn(acName, 3, "st_SetPoleFlag2RelatedSurface");
            ax_free(reinterpret_cast<void**>(&ppzUvc));
        }
    }
    if (ax_dlegal(*ppzEdge) != 0)
        return ax_Fail(acName, 4, "ax_dlegal");
    *ppzEdge = nullptr;
    return 0;
}

// Collects the ids of the faces at both end vertices. It has to run before the edge is removed,
// since the removal merges those vertices. A closed edge visits its vertex twice, and the list
// drops the repeats.
int st_AddCheckFaceIdToTable(AX_ELEMENT* pzEdge, std::vector<int32_t>* pviCheck)
{
    for (int iEnd = 1; iEnd <= 2; ++iEnd) {
        AX_ELEMENT* pzVertex = nullptr;
        if ((iEnd == 1 ? ax_GetEdgeStartVertex(pzEdge, &pzVertex) : ax_GetEdgeEndVertex(pzEdge, &pzVertex)) != 0)
            return ax_Fail("st_AddCheckFaceIdToTable", 1, "edge vertices");
        int nFace = 0;
        AX_ELEMENT** ppzFace = nullptr;
        if (pzVertex == nullptr || ax_GetVertexAllFace(pzVertex, &nFace, &ppzFace) != 0)
            return ax_Fail("st_AddCheckFaceIdToTable", 2, "ax_GetVertexAllFace");
        for (int i = 0; i < nFace; ++i)
            st_PushNoOverlap(pviCheck, st_IdOf(ppzFace[i]));
        ax_free(reinterpret_cast<void**>(&ppzFace));
    }
    return 0;
}

// Tests faces that stood around the removed inner edges. Ids are used because removing one face
// may take another on the list. Each call goes through the public function, so it counts towards
// the nesting limit and uses the model tolerances instead of the current x. A failure is a warning
// only, and the result is 0 in any case.
int st_CleanFacesAroundRemovedEdge(_AX_BODY* pzBody, const std::vector<int32_t>& viCheck)
{
    for (int32_t iId : viCheck) {
        AX_ELEMENT* pzFace = nullptr;
        if (ax_SearchElementByIdInBody(pzBody, FACE_TYPE, iId, &pzFace) != 0 || pzFace == nullptr) {
            erClear();
            continue;
        }
        int bRemoved = 0;
        if (ax_RemoveDegeneratedFace(pzFace, &bRemoved) != 0)
            ax_Warn("st_CleanFacesAroundRemovedEdge", 1, "ax_RemoveDegeneratedFace");
    }
    return 0;
}

// Reports the face id at debug levels above 0. It has to be called before the face is deleted, as
// the id is read from the element.
void st_ShowRemoved(AX_ELEMENT* pzFace)
{
    if (ax_GetDebugLevel() <= 0)
        return;
    ax_ShowMessageById(1, 1, 145, 0, nullptr);
    const std::string strId = std::to_string(static_cast<long>(st_IdOf(pzFace)));
    const char* aacArg[1] = {strId.c_str()};
    ax_ShowMessageById(1, 3, 146, 1, aacArg);
}

// Clears every other entry that holds a deleted edge.
void st_Forget(AX_ELEMENT* pzGone, std::vector<AX_ELEMENT*>* pv1, std::vector<AX_ELEMENT*>* pv2)
{
    // The deleted pointer is compared and not dereferenced, so this may run after the deletion.
    // Entries are set to null instead of erased, which keeps index i of both sides facing each
    // other.
    for (std::vector<AX_ELEMENT*>* pv : {pv1, pv2})
        for (AX_ELEMENT*& pz : *pv)
            if (pz == pzGone)
                pz = nullptr;
}

// Copies a parent's child list and frees the library's array, so callers may edit the model while
// they iterate. A failed query gives an empty list that looks the same as a parent without
// children.
std::vector<AX_ELEMENT*> st_ListOf(AX_ELEMENT* pzParent, int iList)
{
    std::vector<AX_ELEMENT*> v;
    int n = 0;
    AX_ELEMENT** ppz = nullptr;
    if (ax_GetAllElement(pzParent, iList, &n, &ppz) == 0 && ppz != nullptr)
        v.assign(ppz, ppz + n);
    ax_free(reinterpret_cast<void**>(&ppz));
    return v;
}

// Stops at the first UV curve without 2D geometry; a failed query or a status of 0 counts as
// missing too. A face without loops misses nothing.
bool st_FaceMissesUvcGeometry(AX_ELEMENT* pzFace)
{
    for (AX_ELEMENT* pzLoop : st_ListOf(pzFace, AX_LIST_FACE_LOOP))
        for (AX_ELEMENT* pzUvc : st_ListOf(pzLoop, AX_LIST_LOOP_UVC)) {
            int iStatus = 0;
            NW_CURVE* pz2D = nullptr;
            if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0 || iStatus == 0 || pz2D == nullptr)
                return true;
        }
    return false;
}

// A merge onto an edge that is no duplicate drops the 2D curves it moves:
// the faces of the kept edges get theirs again, and must have them all.
// The kept side may lie up to the sliver width x off a neighbour's surface,
// so a face that fails at the fit tolerance is fitted again within x.
int st_RecalcUvcAroundMergedEdges(const double adTol[3], double x, const std::vector<int32_t>& viKept)
{
    static const char* const acName = "st_RecalcUvcAroundMergedEdges";
    // Collected by id and once each, since the kept edges of one sliver often border the same
    // neighbour, and refitting covers a whole face at a time.
    std::vector<int32_t> viFace;
    for (int32_t iId : viKept) {
        AX_ELEMENT* pzEdge = st_EdgeById(iId);
        if (pzEdge == nullptr)
            continue;
        int nFace = 0;
        CallocArray<AX_ELEMENT*> zFaces;
        if (ax_GetEdgeAllFace(pzEdge, &nFace, &zFaces.p) != 0)
            return ax_Fail(acName, 1, "ax_GetEdgeAllFace");
        for (int i = 0; i < nFace; ++i)
            st_PushNoOverlap(&viFace, st_IdOf(zFaces.p[i]));
    }
    for (int32_t iId : viFace) {
        AX_ELEMENT* pzFace = nullptr;
        if (ax_cmoxid(iId, &pzFace) != 0 || pzFace == nullptr) {
            erClear();
            continue;
        }
        // Faces whose 2D curves survived the merge are left alone, so good curves are not computed
        // anew.
        if (!st_FaceMissesUvcGeometry(pzFace))
            continue;
        // The error count is noted first so that, when the normal fit fails, only the errors of
        // that attempt are dropped and older entries stay on the stack.
        int32_t nKeep = 0;
        erGetNum(&nKeep);
        if (ax_stfcpu(pzFace) != 0) {
            erClearTo(nKeep);
            // The second attempt makes sense only if x is wider than adTol[2]: with adTol[2] =
            // 0.01, x = 0.05 is tried, while x = 0.005 fails at once.
            if (x <= adTol[2] || ax_CreateUVCurveOnFace(adTol, x, pzFace) != 0)
                return ax_Fail(acName, 2, "ax_CreateUVCurveOnFace");
        }
        // A fit that reported success is still checked, because the merge must not leave a UV
        // curve without its 2D geometry.
        if (st_FaceMissesUvcGeometry(pzFace))
            return ax_Fail(acName, 3, "UV curve without 2D geometry");
    }
    return 0;
}

// A face is isolated unless a UV curve of one of its loops shares its edge
// with a real UV curve of another face.
bool st_CheckFaceIsolate(AX_ELEMENT* pzFace)
{
    for (AX_ELEMENT* pzLoop : st_ListOf(pzFace, AX_LIST_FACE_LOOP))
        for (AX_ELEMENT* pzUvc : st_ListOf(pzLoop, AX_LIST_LOOP_UVC)) {
            AX_ELEMENT *pzNext = nullptr, *pzOther = nullptr;
            int iDegen = 0;
            // No next UV curve, or the curve itself as the next one, means that nothing else uses
            // this edge.
            if (ax_GetUvcNextInEdge(pzUvc, &pzNext) != 0 || pzNext == nullptr || pzNext == pzUvc)
                continue;
            if (ax_GetUvcCurveDegenFlag(pzNext, &iDegen) == 0 && iDegen == 1)
                continue;
            if (ax_GetUvcFace(pzNext, &pzOther) == 0 && pzOther != nullptr && pzOther != pzFace)
                return false;
        }
    // Lookups that failed along the way were treated as "no neighbour", so their errors are
    // cleared before reporting success.
    erClear();
    return true;
}

double st_Dist(const double a[3], const double b[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// The angle comes without its sign. Read pbOk before using the result: it is false when the query
// failed or returned no shared vertex, and the number then means nothing.
double st_EdgeAngleDeg(AX_ELEMENT* pzA, AX_ELEMENT* pzB, bool* pbOk)
{
    AX_ELEMENT* pzVertex = nullptr;
    double d = 0.0;
    *pbOk = ax_CheckAngleBetweenEdges(pzA, pzB, &pzVertex, &d) == 0 && pzVertex != nullptr;
    return std::fabs(d) * 180.0 / M_PI;
}

// Whether the sliver is better collapsed into one corner point: a thin
// triangle of two cusps and one corner, at right angles to its neighbours,
// whose cusp edges run on straight into other faces' edges.
bool st_IsBetterReplaceSliverFaceWithOnePoint(const double adTol[3], double x, AX_ELEMENT* pzFace, int32_t* piVertexId,
                                              double adPoint[3])
{
    // A chain of tests in which any mismatch or failed query answers false. The outputs are
    // written only on true, and errors from failed queries stay on the stack for the caller to
    // clear.
    const std::vector<AX_ELEMENT*> vLoop = st_ListOf(pzFace, AX_LIST_FACE_LOOP);
    if (vLoop.size() != 1)
        return false;
    const std::vector<AX_ELEMENT*> vUvc = st_ListOf(vLoop[0], AX_LIST_LOOP_UVC);
    const int n = static_cast<int>(vUvc.size());
    if (n < 3)
        return false;
    std::vector<AX_ELEMENT*> vEdge;
    std::vector<int> viDir;
    for (AX_ELEMENT* pzUvc : vUvc) {
        AX_ELEMENT* pzEdge = nullptr;
        int iDir = 0;
        // An edge must carry exactly two UV curves, so that one other use lies across it.
        if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr || ax_GetUvcDirectionFlag(pzUvc, &iDir) != 0 ||
            st_ListOf(pzEdge, AX_LIST_EDGE_UVC).size() != 2)
            return false;
        vEdge.push_back(pzEdge);
        viDir.push_back(iDir);
    }
    int aiCusp[2] = {-1, -1};
    if (ax_CheckCuspVertex(0, x, n, vEdge.data(), nullptr, viDir.data(), aiCusp, nullptr, nullptr) != 0)
        return false;
    // Element k is followed by vertex k, so a cusp index names the element that runs into the
    // cusp. Sorting the two lets the loop be split into two arcs; a missing cusp is -1 and fails
    // the range test.
    const int i0 = std::min(aiCusp[0], aiCusp[1]), i1 = std::max(aiCusp[0], aiCusp[1]);
    if (i0 < 0 || i1 >= n || i0 == i1)
        return false;
    // Wraps any index into the loop: with n = 4, index 4 gives element 0 and index -1 gives
    // element 3.
    auto edge = [&](int k) { return vEdge[static_cast<size_t>(((k % n) + n) % n)]; };
    // The vertex that ends element k.
    auto vertexAfter = [&](int k) {
        AX_ELEMENT* pzV = nullptr;
        // Direction flag 1 means that the loop runs along the edge from start to end, so the
        // edge's end vertex comes after it; otherwise it is the start vertex.
        const int j = ((k % n) + n) % n;
        if (viDir[static_cast<size_t>(j)] == 1)
            ax_GetEdgeEndVertex(vEdge[static_cast<size_t>(j)], &pzV);
        else
            ax_GetEdgeStartVertex(vEdge[static_cast<size_t>(j)], &pzV);
        return pzV;
    };
    int iCorner = -1, nCorner = 0;
    // Visits the joints strictly between the cusps on both arcs. With n = 5 and cusps after
    // elements 1 and 3, the ranges are 2 to 2 and 4 to 5, which are the joints after elements 2, 4
    // and, by wrapping, 0.
    for (const auto& zRange : {std::make_pair(i0 + 1, i1 - 1), std::make_pair(i1 + 1, i0 + n - 1)})
        for (int k = zRange.first; k <= zRange.second; ++k) {
            bool bOk = false;
            // Up to 80 degrees is another sharp point and rules the shape out; between 80 and 170
            // is a corner; from 170 the two edges count as one straight side. Exactly one corner
            // must remain.
            const double dAngle = st_EdgeAngleDeg(edge(k), edge(k + 1), &bOk);
            if (!bOk || dAngle <= 80.0)
                return false;
            if (dAngle < 170.0) {
                ++nCorner;
                iCorner = k;
            }
        }
    if (nCorner != 1)
        return false;
    AX_ELEMENT* apzTri[3] = {vertexAfter(i0), vertexAfter(iCorner), vertexAfter(i1)};
    double aad[3][3];
    for (int k = 0; k < 3; ++k)
        if (apzTri[k] == nullptr || ax_GetVertexGeometry(apzTri[k], aad[k]) != 0)
            return false;
    bool bShort = false;
    for (int k = 0; k < 3; ++k) {
        // Every side must measure from x to 4x and at least one must be under 2x. For x = 0.1,
        // sides of 0.15, 0.35 and 0.38 pass, while 0.25, 0.3 and 0.35 fail because none is below
        // 0.2.
        const double d = st_Dist(aad[k], aad[(k + 1) % 3]);
        if (d < x || d > 4.0 * x)
            return false;
        bShort = bShort || d < 2.0 * x;
    }
    if (!bShort)
        return false;
    for (AX_ELEMENT* pzEdge : vEdge) {
        // Both the smallest and the largest angle between the surfaces along the edge must lie
        // from 70 to 110 degrees, so one upright spot is not enough.
        double dMin = 0.0, dMinT = 0.0, adMin[6], dMax = 0.0, dMaxT = 0.0, adMax[6];
        if (ax_CheckAngleBetweenSurfaces(adTol, pzEdge, &dMin, &dMinT, adMin, &dMax, &dMaxT, adMax) != 0 ||
            dMin * 180.0 / M_PI < 70.0 || dMax * 180.0 / M_PI > 110.0)
            return false;
    }
    // At each cusp, both loop edges that meet there need a partner running straight on, at 175
    // degrees or more, which does not bound this face.
    for (int iCusp : {i0, i1}) {
        AX_ELEMENT* pzVertex = vertexAfter(iCusp);
        std::vector<AX_ELEMENT*> vAround;
        int nAround = 0;
        AX_ELEMENT** ppzAround = nullptr;
        if (pzVertex == nullptr || ax_CollectAllEdgesAroundVertex(pzVertex, &nAround, &ppzAround) != 0)
            return false;
        vAround.assign(ppzAround, ppzAround + nAround);
        ax_free(reinterpret_cast<void**>(&ppzAround));
        for (AX_ELEMENT* pzLoopEdge : {edge(iCusp), edge(iCusp + 1)}) {
            bool bStraight = false;
            for (AX_ELEMENT* pzOther : vAround) {
                if (pzOther == edge(iCusp) || pzOther == edge(iCusp + 1))
                    continue;
                bool bOk = false;
                // The angle call has to come first in this condition, because it sets bOk.
                if (st_EdgeAngleDeg(pzLoopEdge, pzOther, &bOk) < 175.0 || !bOk)
                    continue;
                int nFace = 0;
                CallocArray<AX_ELEMENT*> zFaces;
                if (ax_GetEdgeAllFace(pzOther, &nFace, &zFaces.p) != 0)
                    continue;
                // An edge that also bounds the sliver is no continuation into another face.
                if (std::find(zFaces.p, zFaces.p + nFace, pzFace) == zFaces.p + nFace)
                    bStraight = true;
            }
            if (!bStraight)
                return false;
        }
    }
    *piVertexId = st_IdOf(apzTri[1]);
    std::copy(aad[1], aad[1] + 3, adPoint);
    return true;
}

// The vertex an edge collapses to: a closed edge's own, the given one when
// it bounds the edge, else the end nearer the point (the end on a tie).
int32_t st_GetVertexToReplaceFaceWithOnePoint(AX_ELEMENT* pzEdge, int32_t iVertexId, const double adPoint[3])
{
    AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
    if (ax_GetEdgeStartVertex(pzEdge, &pzStart) != 0 || ax_GetEdgeEndVertex(pzEdge, &pzEnd) != 0)
        return -1;
    // Identity is tested before distance, so side edges that touch the chosen corner end on that
    // same vertex even if its stored position is slightly off the point.
    if (pzStart == pzEnd || st_IdOf(pzStart) == iVertexId)
        return st_IdOf(pzStart);
    if (st_IdOf(pzEnd) == iVertexId)
        return iVertexId;
    double adS[3] = {0, 0, 0}, adE[3] = {0, 0, 0};
    if (ax_GetVertexGeometry(pzStart, adS) != 0 || ax_GetVertexGeometry(pzEnd, adE) != 0)
        return -1;
    return st_Dist(adS, adPoint) < st_Dist(adE, adPoint) ? st_IdOf(pzStart) : st_IdOf(pzEnd);
}

// The one vertex two edges share; null when they share none or both.
AX_ELEMENT* st_GetCommonVertex(AX_ELEMENT* pzA, AX_ELEMENT* pzB)
{
    AX_ELEMENT *pzA0 = nullptr, *pzA1 = nullptr, *pzB0 = nullptr, *pzB1 = nullptr;
    if (pzA == nullptr || pzB == nullptr || ax_GetEdgeVertices(pzA, &pzA0, &pzA1) != 0 ||
        ax_GetEdgeVertices(pzB, &pzB0, &pzB1) != 0)
        return nullptr;
    AX_ELEMENT* pzCommon = nullptr;
    int nCommon = 0;
    // The last comparison keeps a closed edge, whose two ends are one vertex, from being counted
    // twice. Two edges that form a ring share both vertices, count 2 and give null.
    for (AX_ELEMENT* pzV : {pzA0, pzA1})
        if (pzV != nullptr && (pzV == pzB0 || pzV == pzB1) && pzV != pzCommon) {
            pzCommon = pzV;
            ++nCommon;
        }
    return nCommon == 1 ? pzCommon : nullptr;
}

// The angle at W in degrees between the directions to P1 and P2; 180 when
// either lies on W.
double st_CalcAngleAtPoint(const double adW[3], const double adP1[3], const double adP2[3], double dUnderflow)
{
    const double a[3] = {adP1[0] - adW[0], adP1[1] - adW[1], adP1[2] - adW[2]};
    const double b[3] = {adP2[0] - adW[0], adP2[1] - adW[1], adP2[2] - adW[2]};
    return st_AngleDeg(a, b, dUnderflow);
}

// Before two sides are stitched, the corner a side-one joint and the
// facing side-two joint become one point; the edges that leave either
// corner will lean by the angle they see the two corners at from their far
// vertex. Where such an edge runs on smoothly into another one there, the
// two are joined first, so that the lean spreads over the joined length.
// A far vertex that carries an edge of the sliver itself (either side or
// an inner edge) is no place for a join: it would replace an edge the
// removal still works on. Edges are found again by id, as an earlier join
// may have taken them.
int st_ConnectEdgesToIncline(const double adTol[3], int n, const std::vector<AX_ELEMENT*>& v1,
                             const std::vector<AX_ELEMENT*>& v2, const std::vector<AX_ELEMENT*>& vInner)
{
    static const char* const acName = "st_ConnectEdgesToIncline";
    double dTol3 = 0.0;
    if (ax_GetTolByIndex(3, &dTol3) != 0)
        return ax_Fail(acName, 1, "ax_GetTolByIndex");
    // The edges of the sliver itself, from both sides and the inside, which no join may replace.
    std::vector<AX_ELEMENT*> vKept(v1);
    vKept.insert(vKept.end(), v2.begin(), v2.end());
    vKept.insert(vKept.end(), vInner.begin(), vInner.end());
    auto kept = [&](AX_ELEMENT* pz) { return std::find(vKept.begin(), vKept.end(), pz) != vKept.end(); };
    auto edgesAt = [](AX_ELEMENT* pzVertex, std::vector<AX_ELEMENT*>* pv) {
        int nEdge = 0;
        CallocArray<AX_ELEMENT*> z;
        if (ax_CollectAllEdgesAroundVertex(pzVertex, &nEdge, &z.p) != 0)
            return false;
        pv->assign(z.p, z.p + nEdge);
        return true;
    };
    const int iBuildUv = ax_GetSwitch(AX_SW_BREAK_CUSP_IN_UVC, nullptr) == 0 ? 1 : 0;
    // Joint i lies between pairs i and i + 1, so n pairs have n - 1 joints, and a single pair has
    // none.
    for (int i = 0; i + 1 < n; ++i) {
        const size_t k0 = static_cast<size_t>(i);
        AX_ELEMENT* const azSide[2][2] = {{v1[k0], v1[k0 + 1]}, {v2[k0], v2[k0 + 1]}};
        AX_ELEMENT* apzCommon[2] = {st_GetCommonVertex(azSide[0][0], azSide[0][1]),
                                    st_GetCommonVertex(azSide[1][0], azSide[1][1])};
        if (apzCommon[0] == nullptr || apzCommon[1] == nullptr)
            continue;
        double aadCommon[2][3];
        for (int k = 0; k < 2; ++k)
            if (ax_GetVertexGeometry(apzCommon[k], aadCommon[k]) != 0)
                return ax_Fail(acName, 2, "ax_GetVertexGeometry");
        // The two corners already coincide, so merging them tilts nothing.
        if (st_Dist(aadCommon[0], aadCommon[1]) < adTol[1])
            continue;
        for (int k = 0; k < 2; ++k) {
            std::vector<AX_ELEMENT*> vAt;
            if (!edgesAt(apzCommon[k], &vAt))
                return ax_Fail(acName, 3, "ax_CollectAllEdgesAroundVertex");
            // Ids are stored, not pointers, because joining at the first of these edges can make
            // another one disappear.
            std::vector<int32_t> viOther;
            for (AX_ELEMENT* pz : vAt)
                if (pz != azSide[k][0] && pz != azSide[k][1])
                    viOther.push_back(st_IdOf(pz));
            for (int32_t iId : viOther) {
                AX_ELEMENT* pzEdge = st_EdgeById(iId);
                if (pzEdge == nullptr)
                    continue;
                AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
                if (ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd) != 0)
                    return ax_Fail(acName, 4, "ax_GetEdgeVertices");
                // A closed edge has no far vertex to see the corners from. The caller treats a
                // failure of this function as a skipped improvement, not as a failed removal.
                if (pzStart == pzEnd)
                    return ax_Fail(acName, 5, "closed edge");
                AX_ELEMENT* pzFar = pzStart == apzCommon[k] ? pzEnd : pzStart;
                std::vector<AX_ELEMENT*> vAtFar;
                if (pzFar == nullptr || !edgesAt(pzFar, &vAtFar))
                    return ax_Fail(acName, 3, "ax_CollectAllEdgesAroundVertex");
                if (kept(pzEdge) || std::any_of(vAtFar.begin(), vAtFar.end(), kept))
                    continue;
                double adFar[3];
                if (ax_GetVertexGeometry(pzFar, adFar) != 0)
                    return ax_Fail(acName, 2, "ax_GetVertexGeometry");
                // The allowance grows with the expected tilt. Corners 0.1 apart seen squarely from
                // a distance of 1 subtend about 5.7 degrees, which gives about 0.32; a far vertex
                // lying on a corner gives 180 and so 10. Tolerance 3 is the lower bound.
                const double dAngle = st_CalcAngleAtPoint(adFar, aadCommon[0], aadCommon[1], adTol[1]);
                int bJoined = 0;
                if (ax_Connect2Curves(pzFar, std::max(dAngle / 18.0, dTol3), AX_CONNECT_KIND_TANGENT, 0, 1, 0, 1, 0, 0,
                                      iBuildUv, 1, &bJoined, nullptr) != 0)
                    return ax_Fail(acName, 6, "ax_Connect2Curves");
            }
        }
    }
    return 0;
}

// Decides whether the face is a sliver and, if so, removes it. A return of 0 with bRemoved still 0
// means that the face was wide enough to stay. Whatever depends on the face (its body, seams,
// inner edge ids and the corner test) is read before ax_delfac; afterwards v1, v2 and ids carry
// the work.
int st_RemoveSkinnyFace(const double adTol[3], double x, AX_ELEMENT* pzFace, SkinnyResult* pzOut)
{
    static const char* const acName = "st_RemoveSkinnyFace";
    // Value 2 leaves out the tolerances per pair, and value 3 turns on the corner test and the
    // joining of leaning edges.
    const int iHeal = ax_GetSwitch(AX_SW_HEAL_EDGE_ON_FACE, nullptr);
    // Either switch makes x, instead of adTol[0], the measure of a small surface and allows the
    // UV-based test below.
    const bool bUseX = ax_GetSwitch(AX_SW_USE_UV3D_IN_HEALING, nullptr) != 0 ||
                       (ax_GetSwitch(AX_SW_REMOVE_SMALL_FACE, nullptr) & 0x10) != 0;

    // 1-2. A face on a small surface gets a second chance at 5 x.
    AX_ELEMENT* pzTSur = nullptr;
    NF_SURFACE* pzSurf = nullptr;
    if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
        return ax_Fail(acName, 21, "ax_GetFaceTSur");
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurf) != 0 || pzSurf == nullptr)
        return ax_Fail(acName, 22, "ax_GetFaceSurfGeometryPtr");
    int iSmallU = 0, iSmallV = 0;
    if (gm_IsSmallSurface(adTol, bUseX ? x : adTol[0], pzSurf, &iSmallU, &iSmallV) != 0)
        return ax_Fail(acName, 23, "gm_IsSmallSurface");
    bool bSmall = iSmallU != 0 || iSmallV != 0;
    if (!bSmall && bUseX) {
        // The UV curves are refreshed first because this test asks about the face through them.
        // Only the verdict is wanted, so the other outputs are null; a failure warns and leaves
        // the face without its second chance.
        if (ax_stfcpu(pzFace) != 0) {
            ax_Warn(acName, 2, "ax_stfcpu");
        } else {
            if (ax_cluvfc(pzFace) != 0)
                ax_Warn(acName, 2, "ax_cluvfc");
            int bDegenUv = 0;
            if (ax_IsDegeneratedFace(1, 1, x, pzFace, &bDegenUv, nullptr, nullptr, nullptr, nullptr, nullptr,
                                     nullptr) != 0)
                ax_Warn(acName, 2, "ax_IsDegeneratedFace");
            bSmall = bDegenUv != 0;
        }
    }

    // 3-4. Classification by the edges.
    PairData zPair;
    int bDegen = 0, bNoEdge = 0, nRest = 0;
    CallocArray<AX_ELEMENT*> zRest;
    // Runs up to twice, so it frees the earlier result first. The old count is still needed by the
    // two frees, which is why it is zeroed after them.
    auto classify = [&](double dWidth) {
        ax_FreeTempEdgeData(zPair.n, &zPair.pz1);
        ax_FreeTempEdgeData(zPair.n, &zPair.pz2);
        ax_free(reinterpret_cast<void**>(&zRest.p));
        zPair.n = 0;
        nRest = 0;
        bNoEdge = 0;
        return ax_IsDegeneratedFace(0, 1, dWidth, pzFace, &bDegen, &bNoEdge, &zPair.n, &zPair.pz1, &zPair.pz2,
                                    &nRest, &zRest.p);
    };
    if (classify(x) != 0)
        return ax_Fail(acName, 3, "ax_IsDegeneratedFace");
    if (bDegen == 0) {
        if (!bSmall)
            return 0;
        // The widened x stays in force for the rest of this function: 0.01 becomes 0.05 for
        // breaking edges, capping tolerances and refitting UV curves too. The callers keep their
        // original value.
        x *= 5.0;
        if (classify(x) != 0)
            return ax_Fail(acName, 4, "ax_IsDegeneratedFace");
        if (bDegen == 0)
            return 0;
    }
    // A value of -1 is no count: the first record of side one then names the single edge of
    // interest, handled in the next block.
    const int nPair = zPair.n;

    // 5-8. The face goes on its own.
    if (bNoEdge != 0 || nPair == -1 || ax_GetFlagNoFillHoleInRemoveSliverFace(ax_GetModel()) == 1) {
        // Read before the deletion, because the edge may go together with the face.
        const int32_t iClosedId = nPair == -1 && zPair.pz1 != nullptr ? st_IdOf(zPair.pz1[0].pzElement) : -1;
        st_ShowRemoved(pzFace);
        if (ax_delfac(0, pzFace) != 0)
            return ax_Fail(acName, 6, "ax_delfac");
        if (nPair == -1) {
            AX_ELEMENT* pzEdge = st_EdgeById(iClosedId);
            if (pzEdge != nullptr) {
                // The faces are listed while the edge still exists. They are reported only if the
                // edge was really removed, which the null pointer shows.
                int nFace = 0;
                CallocArray<AX_ELEMENT*> zFaces;
                if (ax_GetEdgeAllFace(pzEdge, &nFace, &zFaces.p) != 0)
                    return ax_Fail(acName, 7, "ax_GetEdgeAllFace");
                std::vector<int32_t> viFace;
                for (int i = 0; i < nFace; ++i)
                    st_PushNoOverlap(&viFace, st_IdOf(zFaces.p[i]));
                if (st_RemoveEdgeFromRelatedFace(adTol, &pzEdge) != 0)
                    return ax_Fail(acName, 7, "st_RemoveEdgeFromRelatedFace");
                if (pzEdge == nullptr)
                    pzOut->viRelated = viFace;
            }
        }
        pzOut->bRemoved = 1;
        return 0;
    }

    // 9. One edge per pair and side.
    CallocArray<AX_ELEMENT*> zSide1, zSide2;
    // Left null when iHeal is 2; vdTol then stays empty and the final adjustment gets no
    // tolerances per edge.
    CallocArray<double> zPairTol;
    if (ax_BreakEdgesByTempEdgeData(x, nPair, zPair.pz1, zPair.pz2, &zSide1.p, &zSide2.p,
                                    iHeal == 2 ? nullptr : &zPairTol.p) != 0)
        return ax_Fail(acName, 9, "ax_BreakEdgesByTempEdgeData");
    std::vector<AX_ELEMENT*> v1(zSide1.p, zSide1.p + nPair), v2(zSide2.p, zSide2.p + nPair);
    std::vector<double> vdTol;
    if (zPairTol.p != nullptr)
        vdTol.assign(zPairTol.p, zPairTol.p + nPair);

    // 10. The side with more smooth joints survives.
    int nG1One = 0, nG1Two = 0;
    // Side two is read with the opposite sign, and a side that cannot be measured counts as having
    // no smooth joints.
    if (st_CheckNumG1Connection(adTol, nPair, zPair.pz1, 1, &nG1One) != 0) {
        ax_Warn(acName, 10, "st_CheckNumG1Connection");
        nG1One = 0;
    }
    if (st_CheckNumG1Connection(adTol, nPair, zPair.pz2, -1, &nG1Two) != 0) {
        ax_Warn(acName, 10, "st_CheckNumG1Connection");
        nG1Two = 0;
    }
    // ax_mrgedg is called below with v1 as the side to keep, so the smoother side is moved there.
    // Counts of 2 against 3 swap the sides; a tie leaves them as they are.
    if (nG1One < nG1Two)
        std::swap(v1, v2);

    // 11. A thin triangle against upright neighbours may rather collapse into its corner.
    bool bOnePoint = false;
    int32_t iPointVertexId = -1;
    double adOnePoint[3] = {0, 0, 0};
    if (iHeal == 3 && !st_CheckFaceIsolate(pzFace)) {
        double dTol0 = 0.0;
        if (ax_GetTolByIndex(0, &dTol0) != 0)
            return ax_Fail(acName, 11, "ax_GetTolByIndex");
        // Tried only when x, possibly already widened, exceeds half of model tolerance 0; with a
        // tolerance of 0.1, x must be above 0.05.
        if (x > 0.5 * dTol0)
            bOnePoint = st_IsBetterReplaceSliverFaceWithOnePoint(adTol, x, pzFace, &iPointVertexId, adOnePoint);
        // A negative answer may have left errors from failed queries, and those must not look like
        // a failure of the removal.
        erClear();
        const int iConnect = ax_GetSwitch(AX_SW_CONNECT_TAN_CRV, nullptr);
        // At least two pairs are needed for a joint to exist. A failed join is dropped because
        // stitching works without it.
        if (nPair >= 2 && iConnect != 0 && iConnect != 9) {
            std::vector<AX_ELEMENT*> vInner(zRest.p, zRest.p + nRest);
            if (st_ConnectEdgesToIncline(adTol, nPair, v1, v2, vInner) != 0)
                erClear();
        }
    }

    // 12-14. The face goes; its body and the seam curves of its outer loop first.
    st_ShowRemoved(pzFace);
    // The body is needed later to look up faces and edges, and it cannot be asked of the face once
    // that is deleted.
    _AX_BODY* pzBody = nullptr;
    if (ax_GetElementBody(pzFace, &pzBody) != 0 || pzBody == nullptr)
        return ax_Fail(acName, 13, "ax_GetElementBody");
    // Only the number of seams is used later, to turn on the handling of edges that lie on both
    // sides; the table itself is released at once.
    int nSeam = 0;
    AX_ELEMENT* pzOuter = nullptr;
    if (ax_GetFaceFirstOuterLoop(pzFace, &pzOuter) == 0 && pzOuter != nullptr) {
        CallocArray<int32_t> zSeam;
        if (ax_CreateSeamIndexTable(pzOuter, &nSeam, &zSeam.p) != 0)
            return ax_Fail(acName, 13, "ax_CreateSeamIndexTable");
    } else {
        erClear();
    }
    // The inner edges are noted by id, as they may not all survive the deletion of the face.
    std::vector<int32_t> viRestId;
    for (int i = 0; i < nRest; ++i)
        viRestId.push_back(st_IdOf(zRest.p[i]));
    if (ax_delfac(0, pzFace) != 0)
        return ax_Fail(acName, 14, "ax_delfac");

    // 15. Edges that no face uses any more go.
    for (int i = 0; i < nPair; ++i) {
        // The same edge can stand on both sides, for example at a seam. Clearing it in v2 at
        // position i and later keeps a pair from merging an edge with itself. Afterwards a shared
        // edge can remain only as v2[i] with a later v1[k], the case that the seam branch below
        // resolves.
        if (v1[static_cast<size_t>(i)] != nullptr)
            for (int k = i; k < nPair; ++k)
                if (v2[static_cast<size_t>(k)] == v1[static_cast<size_t>(i)])
                    v2[static_cast<size_t>(k)] = nullptr;
        for (std::vector<AX_ELEMENT*>* pv : {&v1, &v2}) {
            AX_ELEMENT* pzEdge = (*pv)[static_cast<size_t>(i)];
            if (pzEdge == nullptr)
                continue;
            int nFace = 0;
            CallocArray<AX_ELEMENT*> zFaces;
            if (ax_GetEdgeAllFace(pzEdge, &nFace, &zFaces.p) != 0)
                return ax_Fail(acName, 15, "ax_GetEdgeAllFace");
            if (nFace > 0)
                continue;
            // The address passed to ax_deledg is that of a local copy, and the old value is kept
            // so that the remaining entries holding the edge can be cleared.
            AX_ELEMENT* pzGone = pzEdge;
            if (ax_deledg(&pzEdge) != 0)
                return ax_Fail(acName, 15, "ax_deledg");
            st_Forget(pzGone, &v1, &v2);
        }
    }

    // 16-17. Stitching.
    std::vector<int32_t> viCheck, viMergedInto;
    for (int i = 0; i < nPair; ++i) {
        // References into the two lists, so clearing entries with st_Forget also shows up here.
        AX_ELEMENT*& pzOne = v1[static_cast<size_t>(i)];
        AX_ELEMENT*& pzTwo = v2[static_cast<size_t>(i)];
        if (pzOne == nullptr || pzTwo == nullptr)
            continue;
        if (nSeam > 0) {
            for (int k = 0; k < i; ++k)
                if (v1[static_cast<size_t>(k)] == pzTwo)
                    v1[static_cast<size_t>(k)] = nullptr;
            if (pzOne == pzTwo)
                continue;
            // The edge about to be merged away may be the kept side of a later pair. With pair i =
            // (A, B) and pair k = (B, C), C is merged into B first and pair k is cleared; then B
            // is merged into A, so all three end as A. Merging B first would leave pair k holding
            // a deleted edge.
            for (int k = i + 1; k < nPair; ++k) {
                AX_ELEMENT* pzK1 = v1[static_cast<size_t>(k)];
                AX_ELEMENT* pzK2 = v2[static_cast<size_t>(k)];
                if (pzK1 != pzTwo || pzK2 == nullptr || pzK2 == pzK1)
                    continue;
                AX_ELEMENT* pzGone = pzK2;
                st_PushNoOverlap(&viMergedInto, st_IdOf(pzK1));
                if (ax_mrgedg(pzK1, &pzK2) != 0)
                    return ax_Fail(acName, 17, "ax_mrgedg");
                st_Forget(pzGone, &v1, &v2);
                v1[static_cast<size_t>(k)] = nullptr;
            }
        }
        if (pzOne == nullptr || pzTwo == nullptr)
            continue;
        if (pzOne == pzTwo) {
            AX_ELEMENT* pzUvc = nullptr;
            if (ax_GetEdgeFirstUvc(pzOne, &pzUvc) == 0 && pzUvc == nullptr) {
                AX_ELEMENT* pzGone = pzOne;
                AX_ELEMENT* pzDel = pzOne;
                if (ax_deledg(&pzDel) != 0)
                    return ax_Fail(acName, 17, "ax_deledg");
                st_Forget(pzGone, &v1, &v2);
            }
            erClear();
            continue;
        }
        AX_ELEMENT* pzGone = pzTwo;
        AX_ELEMENT* pzMerged = pzTwo;
        // The kept edge is noted so that the faces around it get their UV curves checked in step
        // 24.
        st_PushNoOverlap(&viMergedInto, st_IdOf(pzOne));
        if (ax_mrgedg(pzOne, &pzMerged) != 0)
            return ax_Fail(acName, 17, "ax_mrgedg");
        AX_ELEMENT* pzKept = pzOne;
        st_Forget(pzGone, &v1, &v2);
        v1[static_cast<size_t>(i)] = pzKept;
    }
    std::vector<int32_t> viSideOne;
    // Cleared entries are stored as -1 instead of being left out, so position i still matches the
    // tolerance vdTol[i].
    for (AX_ELEMENT* pz : v1)
        viSideOne.push_back(st_IdOf(pz));

    // 18. The edges wholly inside the sliver go, their vertices merged.
    std::vector<int32_t> viVertex;
    // The end vertices are collected before any inner edge goes. Some disappear in the merging,
    // and the lookup further down picks out the survivors.
    for (int32_t iId : viRestId) {
        AX_ELEMENT* pzEdge = st_EdgeById(iId);
        for (int iEnd = 1; pzEdge != nullptr && iEnd <= 2; ++iEnd) {
            AX_ELEMENT* pzVertex = nullptr;
            if ((iEnd == 1 ? ax_GetEdgeStartVertex(pzEdge, &pzVertex) : ax_GetEdgeEndVertex(pzEdge, &pzVertex)) == 0)
                st_PushNoOverlap(&viVertex, st_IdOf(pzVertex));
        }
    }
    std::sort(viVertex.begin(), viVertex.end());
    for (int32_t iId : viRestId) {
        AX_ELEMENT* pzEdge = st_EdgeById(iId);
        if (pzEdge == nullptr)
            continue;
        // Has to come before the removal, because the faces are found through the edge's vertices.
        if (st_AddCheckFaceIdToTable(pzEdge, &viCheck) != 0)
            ax_Warn(acName, 18, "st_AddCheckFaceIdToTable");
        if (ax_RemoveEdgeAndMergeVertex(0, &pzEdge) != 0)
            return ax_Fail(acName, 18, "ax_RemoveEdgeAndMergeVertex");
    }
    for (int32_t iId : viVertex) {
        AX_ELEMENT* pzVertex = nullptr;
        if (ax_ckvxid(iId, &pzVertex) != 0 || pzVertex == nullptr) {
            erClear();
            continue;
        }
        // The vertex is refined first, so that the edge ends are then fitted to its final
        // position.
        if (hl_RefineVertexCod(adTol, pzVertex) != 0)
            ax_Warn(acName, 18, "hl_RefineVertexCod");
        if (hl_FitEdgeTermsToVertex(adTol, pzVertex, 0) != 0)
            ax_Warn(acName, 18, "hl_FitEdgeTermsToVertex");
    }

    // 19. UV curves that lie twice in one loop.
    for (int32_t iId : viSideOne) {
        AX_ELEMENT* pzEdge = st_EdgeById(iId);
        if (pzEdge != nullptr && ax_RemoveUVCInSameLoop(&pzEdge) != 0)
            return ax_Fail(acName, 19, "ax_RemoveUVCInSameLoop");
    }

    // 20. The surviving side collapses into the corner point.
    if (bOnePoint)
        for (int32_t iId : viSideOne) {
            // Looked up anew on each pass, since collapsing one edge can remove or change the
            // next.
            AX_ELEMENT* pzEdge = st_EdgeById(iId);
            if (pzEdge == nullptr)
                continue;
            const int32_t iKeep = st_GetVertexToReplaceFaceWithOnePoint(pzEdge, iPointVertexId, adOnePoint);
            if (ax_RemoveEdgeAndMergeVertex2(1, 0, iKeep, &pzEdge) != 0)
                return ax_Fail(acName, 20, "ax_RemoveEdgeAndMergeVertex2");
        }

    // 21-23. Geometry around the surviving side.
    std::vector<AX_ELEMENT*> vpzSide;
    std::vector<double> vdSideTol;
    for (size_t i = 0; i < viSideOne.size(); ++i) {
        AX_ELEMENT* pzEdge = st_EdgeById(viSideOne[i]);
        // Missing edges are passed as null instead of being skipped, which keeps the edge list and
        // the tolerance list the same length.
        vpzSide.push_back(pzEdge);
        // A positive tolerance gets half as much again but no more than x: with x = 0.05, 0.02
        // becomes 0.03 and 0.04 is capped at 0.05. Zero or negative values pass unchanged.
        if (!vdTol.empty())
            vdSideTol.push_back(std::min(vdTol[i] > 0.0 ? 1.5 * vdTol[i] : vdTol[i], x));
        int iCont = 0;
        if (pzEdge != nullptr && ax_GetEdgeOfGXContinuousFaces(pzEdge, &iCont) == 0 && iCont > 0)
            ax_MarkEdgeOfGXContinuousFaces(pzEdge, -1);
    }
    int nChanged = 0;
    CallocArray<AX_ELEMENT*> zChanged;
    if (ax_AdjustGeometryAroundEdges2(adTol, -1.0, vdSideTol.empty() ? nullptr : vdSideTol.data(),
                                      static_cast<int>(vpzSide.size()), vpzSide.data(), 2, &nChanged,
                                      &zChanged.p) != 0)
        return ax_Fail(acName, 23, "ax_AdjustGeometryAroundEdges2");
    // Kept as ids because the steps up to 25, nested removals included, may take some of these
    // edges.
    std::vector<int32_t> viChanged;
    for (int i = 0; i < nChanged; ++i)
        viChanged.push_back(st_IdOf(zChanged.p[i]));
    // Value 1 of this flag already ended the removal without stitching; value 2 stitches and then
    // hands the changed edges to ax_UnstitchUvGapEdge with adTol[2].
    if (ax_GetFlagNoFillHoleInRemoveSliverFace(ax_GetModel()) == 2)
        for (int32_t iId : viChanged) {
            AX_ELEMENT* pzEdge = st_EdgeById(iId);
            if (pzEdge != nullptr && ax_UnstitchUvGapEdge(adTol, adTol[2], pzEdge) != 0)
                return ax_Fail(acName, 23, "ax_UnstitchUvGapEdge");
        }

    // 24. The faces around the merged edges get their 2D curves again.
    if (st_RecalcUvcAroundMergedEdges(adTol, x, viMergedInto) != 0)
        return ax_Fail(acName, 24, "st_RecalcUvcAroundMergedEdges");
    // Runs after the UV curves are complete, as it may start whole removals of its own, and before
    // the report below, so that edges those removals take are not returned.
    st_CleanFacesAroundRemovedEdge(pzBody, viCheck);

    // 25. The changed edges that are still there.
    for (int32_t iId : viChanged) {
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_SearchElementByIdInBody(pzBody, EDGE_TYPE, iId, &pzEdge) == 0 && pzEdge != nullptr)
            pzOut->vpzChanged.push_back(pzEdge);
        else
            erClear();
    }
    pzOut->bRemoved = 1;
    return 0;
}

// The faces of the reported edges, then the reported face ids, each once.
int st_SetupModifiedFaces(const SkinnyResult& zResult, std::vector<int32_t>* pviFace)
{
    // The edge pointers must still be valid, so this belongs directly after the removal that
    // produced the result. The resulting order is the order in which the faces are tested.
    for (AX_ELEMENT* pzEdge : zResult.vpzChanged) {
        int nFace = 0;
        CallocArray<AX_ELEMENT*> zFaces;
        if (ax_GetEdgeAllFace(pzEdge, &nFace, &zFaces.p) != 0)
            return ax_Fail("st_SetupModifiedFaces", 1, "ax_GetEdgeAllFace");
        for (int i = 0; i < nFace; ++i)
            st_PushNoOverlap(pviFace, st_IdOf(zFaces.p[i]));
    }
    for (int32_t iId : zResult.viRelated)
        st_PushNoOverlap(pviFace, iId);
    return 0;
}

// Fetches the model tolerances and turns a failed vector allocation into an error code, so that
// bad_alloc does not leave through the public functions. Arrays held by the local owners are freed
// while the exception unwinds.
int st_RemoveSliverFace(double x, AX_ELEMENT* pzFace, SkinnyResult* pzResult)
{
    double adTol[3] = {0, 0, 0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail("ax_RemoveSliverFace2", 10, "ax_GetTol");
    try {
        if (st_RemoveSkinnyFace(adTol, x, pzFace, pzResult) != 0)
            return ax_Fail("ax_RemoveSliverFace2", 20, "st_RemoveSkinnyFace");
    } catch (const std::bad_alloc&) {
        return ax_Fail("ax_RemoveSliverFace2", 20, "allocation");
    }
    return 0;
}

// Here iDepth says how far removal may spread to neighbours and is unrelated to the nesting count.
// With 2, the faces around a removed sliver are tested with 1 and theirs with 0, where spreading
// ends.
int st_RemoveDegeneratedFace(double x, AX_ELEMENT* pzFace, int iDepth, int* pbRemoved)
{
    static const char* const acName = "ax_RemoveDegeneratedFace2";
    int iStatus = 0;
    if (ax_GetFaceCreateStatus(pzFace, &iStatus) != 0)
        return ax_Fail(acName, 51, "ax_GetFaceCreateStatus");
    if (iStatus == CREATE_STATUS_MERGED)
        return 0;
    SkinnyResult zResult;
    if (st_RemoveSliverFace(x, pzFace, &zResult) != 0)
        return ax_Fail(acName, 61, "ax_RemoveSliverFace2");
    *pbRemoved = zResult.bRemoved;
    if (iDepth <= 0 || zResult.bRemoved == 0)
        return 0;
    std::vector<int32_t> viFace;
    if (st_SetupModifiedFaces(zResult, &viFace) != 0)
        return ax_Fail(acName, 81, "st_SetupModifiedFaces");
    // Goes through the public function so that the nesting limit applies. The caller's x is passed
    // on, even if this sliver needed the widened one. Whether a neighbour was removed is not
    // reported; a failure there does fail this call.
    for (int32_t iId : viFace) {
        AX_ELEMENT* pzNext = nullptr;
        if (ax_cmoxid(iId, &pzNext) != 0 || pzNext == nullptr) {
            erClear();
            continue;
        }
        int bNext = 0;
        if (ax_RemoveDegeneratedFace2(x, pzNext, iDepth - 1, &bNext) != 0)
            return ax_Fail(acName, 91, "ax_RemoveDegeneratedFace2");
    }
    return 0;
}

} // namespace

// Uses the larger of model tolerances 6 and 0 as the sliver width, and a depth of 0, so the
// removal does not spread to the faces it changed.
int ax_RemoveDegeneratedFace(AX_ELEMENT* pzFace, int* pbRemoved)
{
    static const char* const acName = "ax_RemoveDegeneratedFace";
    if (pbRemoved == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbRemoved = 0;
    double dTol6 = 0.0, dTol0 = 0.0;
    if (ax_GetModelTolerance(ax_GetModel(), 6, &dTol6) != 0)
        return ax_Fail(acName, 11, "ax_GetModelTolerance");
    if (ax_GetModelTolerance(ax_GetModel(), 0, &dTol0) != 0)
        return ax_Fail(acName, 21, "ax_GetModelTolerance");
    if (ax_RemoveDegeneratedFace2(std::max(dTol6, dTol0), pzFace, 0, pbRemoved) != 0)
        return ax_Fail(acName, 31, "ax_RemoveDegeneratedFace2");
    return 0;
}

// Besides running the removal, this keeps the nesting limit. A return of 0 with nothing removed
// can mean that the face is no sliver, or that it was queued and will be tested before the
// outermost call returns normally.
int ax_RemoveDegeneratedFace2(double x, AX_ELEMENT* pzFace, int iDepth, int* pbRemoved)
{
    static const char* const acName = "ax_RemoveDegeneratedFace2";
    if (pbRemoved == nullptr || pzFace == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbRemoved = 0;
    if (t_zNest.iDepth >= MAX_NESTED_REMOVAL && t_zNest.pvQueue != nullptr) {
        // Too deep: the outermost removal tests the face later.
        const int32_t iId = st_IdOf(pzFace);
        std::vector<std::pair<int32_t, double>>& vQueue = *t_zNest.pvQueue;
        // The first width queued for a face wins. Entries stay in the list after they are handled,
        // so a face cannot be queued twice, and the loop at the end comes to a stop.
        if (std::none_of(vQueue.begin(), vQueue.end(), [iId](const auto& z) { return z.first == iId; }))
            vQueue.emplace_back(iId, x);
        return 0;
    }
    // Created after the limit test, so a face that is merely queued does not count as a level.
    NestGuard zGuard;
    // If the outermost removal fails, it returns here and the faces still queued are dropped with
    // the guard.
    if (const int iRc = st_RemoveDegeneratedFace(x, pzFace, iDepth, pbRemoved))
        return iRc;
    if (!zGuard.Owner())
        return 0;
    // Queued faces, at the outermost level; they may queue more, each face once.
    for (size_t i = 0; i < zGuard.Queue().size(); ++i) {
        // The entry is copied because the removal below may append to the queue and move its
        // storage. The loop reads the size again on each pass, so added faces are reached too.
        const std::pair<int32_t, double> zEntry = zGuard.Queue()[i];
        AX_ELEMENT* pzNext = nullptr;
        if (ax_cmoxid(zEntry.first, &pzNext) != 0 || pzNext == nullptr) {
            erClear();
            continue;
        }
        int bNext = 0;
        // Calls the inner function directly, since this guard is still alive and already counts as
        // the level. The face that was asked for is done by now, so trouble with a queued one is
        // only a warning.
        if (st_RemoveDegeneratedFace(zEntry.second, pzNext, 0, &bNext) != 0)
            ax_Warn(acName, 91, "queued face");
    }
    return 0;
}

int ax_RemoveSliverFace(double x, AX_ELEMENT* pzFace, int* pbRemoved)
{
    return ax_RemoveSliverFace2(x, pzFace, pbRemoved, nullptr, nullptr, nullptr, nullptr);
}

// Runs a single removal without the creation status test, the spreading to neighbours or a nesting
// guard of its own. Returned arrays come from ax_calloc and pass to the caller, who frees them
// with ax_free.
int ax_RemoveSliverFace2(double x, AX_ELEMENT* pzFace, int* pbRemoved, int* pnEdge, AX_ELEMENT*** pppzEdge,
                         int* pnFaceId, int32_t** ppiFaceId)
{
    static const char* const acName = "ax_RemoveSliverFace2";
    // The outputs are reset before any check, so they hold defined values even when the call is
    // rejected.
    if (pnEdge != nullptr)
        *pnEdge = 0;
    if (pppzEdge != nullptr)
        *pppzEdge = nullptr;
    if (pnFaceId != nullptr)
        *pnFaceId = 0;
    if (ppiFaceId != nullptr)
        *ppiFaceId = nullptr;
    if (pbRemoved == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbRemoved = 0;
    if (pzFace == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    SkinnyResult zResult;
    if (const int iRc = st_RemoveSliverFace(x, pzFace, &zResult))
        return iRc;
    *pbRemoved = zResult.bRemoved;
    // An array is returned only if its count is wanted too; an empty list leaves the array pointer
    // null.
    if (pnEdge != nullptr && pppzEdge != nullptr && !zResult.vpzChanged.empty()) {
        if (ax_calloc(zResult.vpzChanged.size(), sizeof(AX_ELEMENT*), reinterpret_cast<void**>(pppzEdge)) != 0)
            return ax_Fail(acName, 20, "ax_calloc");
        std::copy(zResult.vpzChanged.begin(), zResult.vpzChanged.end(), *pppzEdge);
    }
    // Set after the allocation, so a failed one leaves the count at 0 beside a null array, while
    // pbRemoved already tells whether the face is gone. The count can also be asked for without
    // the array.
    if (pnEdge != nullptr)
        *pnEdge = static_cast<int>(zResult.vpzChanged.size());
    if (pnFaceId != nullptr && ppiFaceId != nullptr && !zResult.viRelated.empty()) {
        if (ax_calloc(zResult.viRelated.size(), sizeof(int32_t), reinterpret_cast<void**>(ppiFaceId)) != 0)
            return ax_Fail(acName, 20, "ax_calloc");
        std::copy(zResult.viRelated.begin(), zResult.viRelated.end(), *ppiFaceId);
    }
    if (pnFaceId != nullptr)
        *pnFaceId = static_cast<int>(zResult.viRelated.size());
    return 0;
}
