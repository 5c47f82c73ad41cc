/*
 * Closes marked gaps in a body by projecting edge curves onto the surface of a chosen face, then
 * repairs the faces this touched. st_HealByProjectInBody first registers a curve-modify callback
 * that collects (body id, face id) pairs. It then walks the body's faces: each worker filters its
 * face, selects gap-marked UV curves by priority and hands them down through st_SelectAndProject
 * and st_DoProjection to st_ProjectUvc, which replaces the curve and moves the end vertices. The
 * pairs gathered meanwhile steer the follow-up steps: dividing self-intersecting faces, deleting
 * short curves, removing slivers and, in one variant, adjusting sphere poles. The callback must be
 * registered before the first projection, or these steps would have no faces to work on.
 */
#include "vuq_cleaner/face_surface_repair/ax_HealByProjectOnPriorityFaceInBody.h"

#include "vuq_access/element_access/body_model/KacElementModifyCallBack.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_cleaner/face_surface_repair/ax_AdjustSpherePoleAll.h"
#include "vuq_cleaner/face_surface_repair/st_ProjectOnPriorityFace.h"
#include "vuq_cleaner/face_surface_repair/st_ProjectionPriority.h"
#include "vuq_cleaner/healing_driver/faces_slivers/ax_RemoveSliverFaceInBody.h"
#include "vuq_cleaner/healing_driver/self_intersection/ax_DivideSelfIntFaceAll.h"
#include "vuq_cleaner/healing_driver/short_edges/st_DeleteShortCrvInFaceBySwitch.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/brep_edit/body_marks/ax_SetGapUvc.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/create_delete/ax_ReplaceVertexGeometry.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/factory/ax_FaceIsForbidChange.h"
#include "vuq_element/factory/ax_HandleForbidChangeElement.h"
#include "vuq_element/qox3_interface/ax_GetUvcVtxPrm.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/check/gm_ProjectCrvOntoSrf.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_heal/primitives/bad_edge/hl_IsGapMarkedUvc.h"
#include "vuq_heal/primitives/edge_repair/hl_ValidateReplacingEdgeGeom.h"
#include "vuq_heal/primitives/vertex_terminal/hl_FitEdgeTermsInFace.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace {

// (body id, face id) of every face whose edge curves changed.
typedef std::set<std::pair<int32_t, int32_t>> StModifiedPairs;

enum : int { ST_TYPE_GENERAL = 0, ST_TYPE_PLANE = 1, ST_TYPE_TABCYL = 7 };
// The two passes of the high-priority variant: the non-planes, then the
// planes.
enum : int { ST_PASS_NON_PLANE = 0, ST_PASS_PLANE = 1 };
// A very large face: its outer loop at least this long, with at least this
// many UV curves.
const double ST_LARGE_LOOP_LENGTH = 150.0;
// Both limits are inclusive: a face of length 150.0 with 10 UV curves passes, while one of length
// 149.9 or with 9 UV curves is left alone.
const int ST_LARGE_LOOP_UVC = 10;

// An array from ax_calloc, freed on every way out.
class StCallocArray {
public:
    StCallocArray() = default;
    ~StCallocArray()
    {
        // ax_free takes the address of a void pointer, so the typed member goes through a local
        // copy. The object is ending, so the member need not be reset.
        void* pv = m_apz;
        ax_free(&pv);
    }
    // Two copies would free the same array twice.
    StCallocArray(const StCallocArray&) = delete;
    StCallocArray& operator=(const StCallocArray&) = delete;
    // Meant for one fill per object: a second fill would overwrite the pointer without freeing the
    // first array.
    AX_ELEMENT*** Out() { return &m_apz; }
    AX_ELEMENT** Get() const { return m_apz; }

private:
    AX_ELEMENT** m_apz = nullptr;
};

struct StCurveFree {
    void operator()(NW_CURVE* pz) const { nwFreNbs(&pz); }
};
typedef std::unique_ptr<NW_CURVE, StCurveFree> StCurvePtr;

double st_Distance(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// Element-modify callback of curves: the faces of the curve's edge, unless
// the edge is degenerate.
int st_CurveModifyCB(AX_ELEMENT* pzCurve, void* pUserData)
{
    static const char* const acName = "st_CurveModifyCB";
    // Records faces by id and not by pointer, because the later steps look each face up again and
    // can then pass over one that no longer exists.
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        StModifiedPairs* pzPairs = static_cast<StModifiedPairs*>(pUserData);
        AX_ELEMENT* pzEdge = nullptr;
        if (const int iRc = ax_GetCurveEdge(pzCurve, &pzEdge))
            return st_StepFail(acName, 10, iRc, "ax_GetCurveEdge");
        // A curve that belongs to no edge has no faces to record, which is not an error.
        if (pzEdge == nullptr || pzPairs == nullptr)
            return 0;
        _AX_BODY* pzBody = nullptr;
        if (const int iRc = ax_GetElementBody(pzEdge, &pzBody))
            return st_StepFail(acName, 11, iRc, "ax_GetElementBody");
        int bDegen = 0;
        if (const int iRc = ax_IsEdgeDegenCurve(pzEdge, &bDegen))
            return st_StepFail(acName, 12, iRc, "ax_IsEdgeDegenCurve");
        if (bDegen != 0)
            return 0;
        int32_t iBody = 0;
        if (const int iRc = ax_getidx(pzBody, &iBody))
            return st_StepFail(acName, 11, iRc, "ax_GetElementBody");
        int nUvc = 0;
        StCallocArray zUvc;
        if (const int iRc = ax_GetEdgeAllUvc(pzEdge, &nUvc, zUvc.Out()))
            return st_StepFail(acName, 13, iRc, "ax_GetEdgeAllUvc");
        for (int i = 0; i < nUvc; ++i) {
            AX_ELEMENT* pzFace = nullptr;
            int32_t iFace = 0;
            // The order of the tests matters: the id is read only after the face is known to be
            // non-null. All three failures end in the same code, 21.
            if (ax_GetUvcFace(zUvc.Get()[i], &pzFace) != 0 || pzFace == nullptr || ax_getidx(pzFace, &iFace) != 0)
                return ax_Fail(acName, 21, "ax_GetUvcFace");
            // The set drops duplicates, so an edge with two UV curves in one face, such as a seam,
            // yields one pair, and so does a curve that is modified repeatedly.
            pzPairs->insert({iBody, iFace});
        }
        return 0;
    });
}

// Projects the UV curve's edge onto the surface. -1 when the edge may not
// change; nothing has changed then.
int st_ProjectUvc(AX_ELEMENT* pzUvc, NF_SURFACE* pzSurface)
{
    static const char* const acName = "st_ProjectUvc";
    // The steps that can refuse the edge or fail on a query come before the curve is replaced, so
    // that a result of -1 can promise an unchanged edge. Keep any new check above
    // ax_ReplaceCurveGeometry2.
    double adTol[3] = {0, 0, 0};
    if (const int iRc = ax_GetTol(adTol))
        return st_StepFail(acName, 1, iRc, "ax_GetTol");
    AX_ELEMENT* pzEdge = nullptr;
    if (const int iRc = ax_GetUvcEdge(pzUvc, &pzEdge))
        return st_StepFail(acName, 11, iRc, "ax_GetUvcEdge");
    AX_ELEMENT* pzCurve = nullptr;
    if (const int iRc = ax_GetEdgeCurve(pzEdge, &pzCurve))
        return st_StepFail(acName, 12, iRc, "ax_GetEdgeCurve");
    NW_CURVE* pzGeometry = nullptr;
    if (const int iRc = ax_GetCurveGeometryPtr(pzCurve, &pzGeometry))
        return st_StepFail(acName, 13, iRc, "ax_GetCurveGeometryPtr");
    int bForbid = 0;
    if (const int iRc = ax_EdgeIsForbidChange(pzEdge, &bForbid))
        return st_StepFail(acName, 14, iRc, "ax_EdgeIsForbidChange");
    if (bForbid != 0)
        return -1;
    double adStart[2] = {0, 0};
    if (const int iRc = ax_GetUvcStartVtxPrm(pzUvc, adStart))
        return st_StepFail(acName, 15, iRc, "ax_GetUvcStartVtxPrm");
    NW_CURVE* pzRaw = nullptr;
    const int iProject = gm_ProjectCrvOntoSrf(adTol, pzGeometry, pzSurface, adStart, &pzRaw);
    // Ownership is taken before the result is tested, so a curve handed back together with an
    // error code is freed as well.
    StCurvePtr pzProjected(pzRaw);
    if (iProject != 0 || pzProjected == nullptr)
        return st_StepFail(acName, 21, iProject, "gm_ProjectCrvOntoSrf");

    // This extra validation runs only when the model's flag is set. A rejection leaves the edge as
    // it is, but a failure of the validation itself only warns, and the replacement goes ahead.
    if (ax_GetFlagToConvertFromProeToProe(ax_GetModel()) != 0) {
        int bReject = 0;
        // The extend-surface switch is passed inverted: the argument is 1 when the switch is off
        // and 0 when it is on.
        const int iRc = hl_ValidateReplacingEdgeGeom(adTol, pzEdge, pzProjected.get(),
                                                     st_RepairSwitch(AX_SW_AVOID_LOOP_SELFINT_CREATION),
                                                     st_RepairSwitch(AX_SW_EXTEND_SURF) == 0 ? 1 : 0, 0, &bReject);
        if (iRc != 0)
            ax_Warn(acName, iRc, "hl_ValidateReplacingEdgeGeom");
        else if (bReject != 0)
            return -1;
    }
    // The ends of the projected curve, read before the edge takes it over.
    const double adTol2[2] = {adTol[0], adTol[1]};
    // Index 0 holds the start and index 1 the end of the projected curve. The vertex array below
    // uses the same order, and the loop at the end relies on that pairing.
    double adEnd[2][3];
    if (const int iRc = gm_GetNbcTerminals(adTol2, pzProjected.get(), 0, adEnd[0], adEnd[1], nullptr, nullptr))
        return st_StepFail(acName, 32, iRc, "gm_GetNbcTerminals");
    // Fetched ahead of the replacement, so that a failure here still leaves the curve untouched.
    AX_ELEMENT* apzVertex[2] = {nullptr, nullptr};
    if (const int iRc = ax_GetEdgeVertices(pzEdge, &apzVertex[0], &apzVertex[1]))
        return st_StepFail(acName, 31, iRc, "ax_GetEdgeVertices");

    const int iReplace =
        ax_ReplaceCurveGeometry2(pzCurve, pzProjected.get(), st_RepairSwitch(AX_SW_KEEP_G1_CONTINUITY) != 0 ? 1 : 0);
    // A negative result is a refusal and is passed on as -1; a positive one is a real failure and
    // gets site code 22.
    if (iReplace < 0)
        return -1;
    if (iReplace != 0)
        return st_StepFail(acName, 22, iReplace, "ax_ReplaceCurveGeometry");
    // The UV curve is marked as checked only once its edge has the new curve; a refused one keeps
    // its former mark.
    if (const int iRc = ax_SetGapUvc(pzUvc, AX_GAP_CHECKED, nullptr))
        return st_StepFail(acName, 23, iRc, "ax_SetGapUvc");
    // Brings the vertices to the new curve ends. With a tolerance of 0.01, a vertex 0.004 away
    // stays where it is and one 0.03 away is moved; a distance equal to the tolerance also stays.
    // The position is read inside the loop, so if both ends share one vertex, the second round
    // measures from where the first one left it.
    for (int i = 0; i < 2; ++i) {
        if (apzVertex[i] == nullptr)
            continue;
        double adAt[3];
        if (const int iRc = ax_GetVertexGeometry(apzVertex[i], adAt))
            return st_StepFail(acName, 33, iRc, "ax_GetVertexGeometry");
        if (st_Distance(adAt, adEnd[i]) > adTol[0])
            if (const int iRc = ax_ReplaceVertexGeometry(apzVertex[i], adEnd[i]))
                return st_StepFail(acName, 34, iRc, "ax_ReplaceVertexGeometry");
    }
    return 0;
}

// Each entry stands alone: neither a refusal nor a failure stops the remaining ones, and the
// caller gets no count of them. Null entries are the UV curves that st_SelectAndProject decided to
// skip.
void st_ProjectEntries(int nUvc, AX_ELEMENT* const* apzUvc, NF_SURFACE* pzSurface)
{
    for (int i = 0; i < nUvc; ++i) {
        if (apzUvc[i] == nullptr)
            continue;
        const int iRc = st_ProjectUvc(apzUvc[i], pzSurface);
        // A refusal is an expected outcome, so the error stack is cleared and no warning is given.
        // Positive codes are reported as warnings.
        if (iRc < 0)
            erClear();
        else if (iRc > 0)
            ax_Warn("st_DoProjection", iRc, "st_ProjectUvc");
    }
}

// Projects the entries, fits the edge ends in the face and, if bTwice is set, projects again. The
// repeat matters for neighbours: when edges A and B share a vertex, projecting B can move that
// vertex after A was finished, so A has to be done once more. Failures of single entries do not
// show in the result; a failed surface query or fitting does.
int st_DoProjection(AX_ELEMENT* pzFace, int bTwice, int nUvc, AX_ELEMENT* const* apzUvc)
{
    static const char* const acName = "st_DoProjection";
    if (pzFace == nullptr || apzUvc == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    NF_SURFACE* pzSurface = nullptr;
    if (const int iRc = ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface))
        return st_StepFail(acName, 11, iRc, "ax_GetFaceSurfGeometryPtr");
    st_ProjectEntries(nUvc, apzUvc, pzSurface);
    if (const int iRc = hl_FitEdgeTermsInFace(pzFace))
        return st_StepFail(acName, 13, iRc, "ax_DoForAll");
    if (bTwice != 0)
        st_ProjectEntries(nUvc, apzUvc, pzSurface);
    return 0;
}

// The failure codes of one variant's face worker from the priority on.
struct StSelectCodes {
    // The two workers number their steps differently, so each passes its own site codes and the
    // shared code reports under the worker's name. With {15, 16, 17, 21}, a failed priority check
    // is reported as 15 and a failed projection as 21.
    int iPriority, iPrev, iNext, iProject;
};

// Priorities of the gap-marked UV curves (a skipped one set to null; one
// without priority leaves the face), whether two kept ones follow each
// other in their loop, and the projection.
int st_SelectAndProject(const char* acName, const StSelectCodes& zCode, AX_ELEMENT* pzFace, double dLength,
                        int nUvc, AX_ELEMENT** apzUvc)
{
    // Selection is finished before anything is projected, so one entry without priority drops the
    // whole face while it is still unchanged. For example, two kept entries followed by one with
    // ST_PRIORITY_NONE project nothing, whereas two kept and one skipped project two. The caller's
    // array is edited in place.
    int nKept = 0;
    for (int i = 0; i < nUvc; ++i) {
        int iPriority = ST_PRIORITY_NONE;
        if (const int iRc = st_CheckPriority(pzFace, dLength, apzUvc[i], &iPriority))
            return st_StepFail(acName, zCode.iPriority, iRc, "st_CheckPriority");
        if (iPriority == ST_PRIORITY_NONE)
            return 0;
        if (iPriority == ST_PRIORITY_SKIP)
            apzUvc[i] = nullptr;
        else
            ++nKept;
    }
    if (nKept == 0)
        return 0;
    int bTwice = 0;
    // A single kept curve has no kept neighbour, so the loop queries are saved.
    if (nKept > 1) {
        // Skipped entries put a null into this set too, which is why the neighbour test below
        // checks for null before it looks anything up.
        const std::set<AX_ELEMENT*> zKept(apzUvc, apzUvc + nUvc);
        for (int i = 0; i < nUvc && bTwice == 0; ++i) {
            if (apzUvc[i] == nullptr)
                continue;
            AX_ELEMENT *pzPrev = nullptr, *pzNext = nullptr;
            if (const int iRc = ax_GetUvcPrevInLoop(apzUvc[i], &pzPrev))
                return st_StepFail(acName, zCode.iPrev, iRc, "ax_GetUvcPrevInLoop");
            if (const int iRc = ax_GetUvcNextInLoop(apzUvc[i], &pzNext))
                return st_StepFail(acName, zCode.iNext, iRc, "ax_GetUvcNextInLoop");
            // In a loop a-b-c-d with a and c kept, the neighbours of both are b and d, so one
            // round is enough; with a and b kept, a finds b and asks for two. In a loop of one UV
            // curve the neighbour is the curve itself, which must not count.
            for (AX_ELEMENT* p : {pzPrev, pzNext})
                if (p != nullptr && p != apzUvc[i] && zKept.count(p) != 0)
                    bTwice = 1;
        }
    }
    if (const int iRc = st_DoProjection(pzFace, bTwice, nUvc, apzUvc))
        return st_StepFail(acName, zCode.iProject, iRc, "st_DoProjection");
    return 0;
}

// The surface type of a face that may change; otherwise the face
// function's result: AX_RC_FORBID_CHANGE, or the site code of a failed query.
int st_ChangeableFaceType(const char* acName, AX_ELEMENT* pzFace, int* piType)
{
    int bForbid = 0;
    if (const int iRc = ax_FaceIsForbidChange(pzFace, &bForbid))
        return st_StepFail(acName, 1, iRc, "ax_FaceIsForbidChange");
    // The type is not written in this case. Callers return any nonzero result as their own, so
    // they never read the type after a failure.
    if (bForbid != 0)
        return static_cast<int>(AX_RC_FORBID_CHANGE);
    NF_SURFACE* pzSurface = nullptr;
    if (const int iRc = ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface))
        return st_StepFail(acName, 11, iRc, "ax_GetFaceSurfGeometryPtr");
    if (const int iRc = ac_GetNbfType(pzSurface, piType))
        return st_StepFail(acName, 12, iRc, "ac_GetNbfType");
    return 0;
}

int st_ProjectEdgesOnHighPriorityFace(AX_ELEMENT* pzFace, int64_t lPass)
{
    static const char* const acName = "st_ProjectEdgesOnHighPriorityFace";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        int iType = -1;
        if (const int iRc = st_ChangeableFaceType(acName, pzFace, &iType))
            return iRc;
        // Lets each face through in exactly one pass. In pass 0 a plane gives true == true and
        // leaves, while a cylinder gives true == false and goes on; in pass 1 the left side is
        // false, so the plane goes on and the cylinder leaves.
        if ((lPass == ST_PASS_NON_PLANE) == (iType == ST_TYPE_PLANE))
            return 0;
        int nUvc = 0;
        StCallocArray zUvc;
        if (const int iRc = hl_CollectGapMarkedUvcInFace(pzFace, &nUvc, zUvc.Out()))
            return st_StepFail(acName, 13, iRc, "hl_CollectGapMarkedUvcInFace");
        if (nUvc == 0 || zUvc.Get() == nullptr)
            return 0;
        double dLength = 0.0;
        // The flag is 0 here and 1 in the large-face worker, which compares its length with the
        // outer-loop limit. The length goes on to st_CheckPriority.
        if (const int iRc = st_FaceBoundaryLength(pzFace, 0, &dLength))
            return st_StepFail(acName, 14, iRc, "ax_DoForAllWithData");
        return st_SelectAndProject(acName, {15, 16, 17, 21}, pzFace, dLength, nUvc, zUvc.Get());
    });
}

int st_ProjectEdgesOnVeryLargeFace(AX_ELEMENT* pzFace)
{
    static const char* const acName = "st_ProjectEdgesOnVeryLargeFace";
    // The filters run from type through outer loop, length and UV curve count to the gap marks. A
    // face that misses one returns 0, so it counts as handled, not as failed.
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        int iType = -1;
        if (const int iRc = st_ChangeableFaceType(acName, pzFace, &iType))
            return iRc;
        if (iType != ST_TYPE_GENERAL && iType != ST_TYPE_PLANE && iType != ST_TYPE_TABCYL)
            return 0;
        AX_ELEMENT* pzLoop = nullptr;
        if (const int iRc = ax_GetFaceFirstOuterLoop(pzFace, &pzLoop))
            return st_StepFail(acName, 13, iRc, "ax_GetFaceFirstOuterLoop");
        if (pzLoop == nullptr)
            return 0;
        double dLength = 0.0;
        if (const int iRc = st_FaceBoundaryLength(pzFace, 1, &dLength))
            return st_StepFail(acName, 14, iRc, "ax_DoForAllWithData");
        if (dLength < ST_LARGE_LOOP_LENGTH)
            return 0;
        int nLoopUvc = 0;
        // A null array pointer asks for the count alone, so there is nothing to free here.
        if (const int iRc = ax_GetAllElement(pzLoop, AX_LIST_LOOP_UVC, &nLoopUvc, nullptr))
            return st_StepFail(acName, 15, iRc, "ax_GetAllElement");
        if (nLoopUvc < ST_LARGE_LOOP_UVC)
            return 0;
        int nUvc = 0;
        StCallocArray zUvc;
        if (const int iRc = hl_CollectGapMarkedUvcInFace(pzFace, &nUvc, zUvc.Out()))
            return st_StepFail(acName, 16, iRc, "hl_CollectGapMarkedUvcInFace");
        if (nUvc == 0 || zUvc.Get() == nullptr)
            return 0;
        return st_SelectAndProject(acName, {17, 18, 19, 21}, pzFace, dLength, nUvc, zUvc.Get());
    });
}

int st_ProjectEdgesOnHighPriorityFaceInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "st_ProjectEdgesOnHighPriorityFaceInBody";
    // Two complete walks over the faces, not one sorted walk: every non-plane has had its turn
    // before the first plane is looked at. Each worker collects the gap marks afresh, so the
    // second walk sees the curves and marks as the first one left them.
    for (const int iPass : {ST_PASS_NON_PLANE, ST_PASS_PLANE})
        if (const int iRc = ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_FACE, st_ProjectEdgesOnHighPriorityFace,
                                                  AX_WALK_GO_ON, iPass, AX_STEP_PROGRESS_FROM, AX_STEP_PROGRESS_TO))
            return st_StepFail(acName, 10, iRc, "ax_DoForAllWithDataPB");
    return 0;
}

int st_ProjectEdgesOnVeryLargeFaceInBody(AX_ELEMENT* pzBody)
{
    // One walk is enough here, since this worker takes planes and the other accepted types alike.
    if (const int iRc = ax_DoForAllPB(pzBody, AX_LIST_BODY_FACE, st_ProjectEdgesOnVeryLargeFace, AX_WALK_GO_ON,
                                      AX_STEP_PROGRESS_FROM, AX_STEP_PROGRESS_TO))
        return st_StepFail("st_ProjectEdgesOnVeryLargeFaceInBody", 10, iRc, "ax_DoForAllWithDataPB");
    return 0;
}

int st_DivideSelfIntFaceModifiedInBody(AX_ELEMENT* pzBody, int32_t iBody, const StModifiedPairs& zPairs)
{
    static const char* const acName = "st_DivideSelfIntFaceModifiedInBody";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        // The ids are copied out before the call. The callback is still registered, so dividing
        // faces can add pairs to the set while the vector stays fixed. The set is ordered, so the
        // ids come out ascending and without duplicates.
        std::vector<int32_t> viFace;
        for (const auto& z : zPairs)
            if (z.first == iBody)
                viFace.push_back(z.second);
        // The filter takes an id array even when it is empty.
        const int32_t iNone = 0;
        // The call is made even when no face was modified, with a count of 0. The switch value is
        // handed over instead of being tested here.
        const int iRc = ax_DivideSelfIntFaceInBodyWithFilter(pzBody, st_RepairSwitch(AX_SW_DIVIDE_SELFINT_FACE),
                                                             static_cast<int>(viFace.size()),
                                                             viFace.empty() ? &iNone : viFace.data());
        if (iRc != 0)
            return st_StepFail(acName, 20, iRc, "ax_DivideSelfIntFaceInBodyWithFilter");
        return 0;
    });
}

// The face function on every face of the body among the pairs, found again
// by id. The set may grow while the walk runs (the callback stays
// registered); what is inserted after the current pair is visited too.
template <class FaceFunction>
int st_DoForAllModifyFaceInBody(AX_ELEMENT* pzBody, int32_t iBody, const StModifiedPairs& zPairs,
                                const char* acFunction, FaceFunction fnFace)
{
    static const char* const acName = "st_DoForAllModifyFaceInBody";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        // Inserting into a std::set leaves iterators valid, which makes it possible for the walk
        // to go on while the callback adds pairs. At (5, 12), a new (5, 20) is still reached in
        // this walk, but a new (5, 7) is not; a later step, which starts again from the beginning,
        // does see it.
        for (auto it = zPairs.begin(); it != zPairs.end(); ++it) {
            if (it->first != iBody)
                continue;
            AX_ELEMENT* pzFace = nullptr;
            // A face that is not found is passed over without an error, because an earlier step
            // may have removed or replaced it since its id was recorded.
            if (ax_SearchElementByIdInBody(reinterpret_cast<_AX_BODY*>(pzBody), static_cast<char>(AX_TYPE_FACE),
                                           it->second, &pzFace) != 0 ||
                pzFace == nullptr)
                continue;
            // The face function's own code serves as the site code too. The first failure ends the
            // walk, and later faces are not visited.
            if (const int iRc = fnFace(pzFace))
                return st_StepFail(acName, iRc, iRc, acFunction);
        }
        return 0;
    });
}

int st_RemoveSliverOfFace(AX_ELEMENT* pzFace)
{
    return ax_RemoveOneSliverFace2(pzFace, nullptr);
}

int st_AdjustSpherePoleOfFace(AX_ELEMENT* pzFace)
{
    // The callee takes the address of the pointer, so it gets a local copy, and whatever it writes
    // there is dropped.
    AX_ELEMENT* pzRecord = pzFace;
    return ax_AdjustSpherePoleToVertexForFace(&pzRecord);
}

}  // namespace

int st_HealByProjectInBody(const char* acEntry, AX_ELEMENT* pzBody, StProjectionVariant eVariant)
{
    return KXU_GUARD_RC(acEntry, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzBody == nullptr)
            return ax_Fail(acEntry, 1, "NULL pointer");
        int32_t iBody = 0;
        if (const int iRc = ax_getidx(pzBody, &iBody))
            return st_StepFail(acEntry, 1, iRc, "ax_getidx");
        // The set outlives the registration that fills it.
        StModifiedPairs zPairs;
        vuq::KacElementModifyCallBack zCallBack;
        // From here on, curve changes made by the repair steps are collected as well as those of
        // the projection.
        zCallBack.Set(AX_MODIFY_KIND_CURVE, st_CurveModifyCB, &zPairs);

        const bool bHigh = eVariant == StProjectionVariant::HIGH_PRIORITY;
        if (bHigh) {
            if (const int iRc = st_ProjectEdgesOnHighPriorityFaceInBody(pzBody))
                return st_StepFail(acEntry, 11, iRc, "st_ProjectEdgesOnHighPriorityFaceInBody");
        } else if (const int iRc = st_ProjectEdgesOnVeryLargeFaceInBody(pzBody)) {
            return st_StepFail(acEntry, 11, iRc, "st_ProjectEdgesOnVeryLargeFaceInBody");
        }
        // The steps run in a fixed order over the same growing set. Faces whose curves change
        // during the division are therefore also offered to the short-curve and sliver steps.
        if (const int iRc = st_DivideSelfIntFaceModifiedInBody(pzBody, iBody, zPairs))
            return st_StepFail(acEntry, 25, iRc, "st_DivideSelfIntFaceModifiedInBody");
        if (const int iRc = st_DoForAllModifyFaceInBody(pzBody, iBody, zPairs, "st_DeleteShortCrvInFaceBySwitch",
                                                        st_DeleteShortCrvInFaceBySwitch))
            return st_StepFail(acEntry, 26, iRc, "st_DoForAllModifyFaceInBody");
        if (const int iRc = st_DoForAllModifyFaceInBody(pzBody, iBody, zPairs, "ax_RemoveOneSliverFace2",
                                                        st_RemoveSliverOfFace))
            return st_StepFail(acEntry, 27, iRc, "st_DoForAllModifyFaceInBody");
        // Runs last, and only for the high-priority variant with the switch on; the large-face
        // variant ends after the slivers.
        if (bHigh && st_RepairSwitch(AX_SW_ADJUST_SPHERE_POLE) != 0)
            if (const int iRc = st_DoForAllModifyFaceInBody(
                    pzBody, iBody, zPairs, "ax_AdjustSpherePoleToVertexForFace", st_AdjustSpherePoleOfFace))
                return st_StepFail(acEntry, 27, iRc, "st_DoForAllModifyFaceInBody");
        // Ends the collecting on the successful path, while the set that the callback writes to
        // still exists.
        zCallBack.Clear();
        return 0;
    });
}

int ax_HealByProjectOnPriorityFaceInBody(AX_ELEMENT* pzBody)
{
    // Fixes the variant and passes its own name as the entry name, so failures inside the shared
    // code are reported under this function. A null body is refused there with site code 1.
    return st_HealByProjectInBody("ax_HealByProjectOnPriorityFaceInBody", pzBody, StProjectionVariant::HIGH_PRIORITY);
}

int ax_HealByProjectOnPriorityFaceAll()
{
    // Each body gets its own run with a new set of pairs, so nothing collected for one body
    // carries over to the next.
    return st_ForEachLoadedBody(ax_HealByProjectOnPriorityFaceInBody);
}
