/*
 * Checks a face for loops that cross or touch themselves or each other and divides it into faces
 * without such loops, as far as the asked level goes. The deepest level records the crossings,
 * breaks the edges there, divides at the vertices and repeats while the face's modify number still
 * rises. A face that was divided comes back as a null pointer with its pieces in an array, while a
 * surviving face keeps its pointer. During the crossing checks the overlap-check level, which the
 * geometry code shares, is raised and must be put back afterwards. The tests on single UV curves
 * run as visitors of nested list walks, where a negative answer means yes and a positive one is a
 * failure.
 */
#include "vuq_cleaner/healing_driver/self_intersection/ax_CheckAndDivideSelfIntFace3.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/er_stack.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/items/ck_CheckLoopSelfIntersect.h"
#include "vuq_check/items/ck_CheckLoopsIntersect.h"
#include "vuq_check/items/ck_EdgeConnectionItems.h"
#include "vuq_cleaner/healing_driver/self_intersection/ax_BreakEdgesInFaceAtSelfIntersectingPoints.h"
#include "vuq_cleaner/healing_driver/self_intersection/st_FaceOfId.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/brep_edit/body_marks/ax_MarkFaceWithoutSelfIntersection.h"
#include "vuq_element/brep_edit/body_marks/ax_SetGapUvc.h"
#include "vuq_element/brep_edit/create_delete/ax_CheckAngleBetweenSurfaces.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/brep_edit/face_geometry/ax_dlfcal.h"
#include "vuq_element/factory/ax_GetNonDegenUvcInLoop.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/interface/query/curve/gm_CheckOverlapLevel.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveOnSurf.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_VertexEdgeUse.h"
#include "vuq_topology/illegal_face/ax_CleanIllegalFace.h"
#include "vuq_topology/illegal_face/ax_DivideIllegalFace.h"
#include "vuq_topology/seam_pole/ax_CleanTouchingLoop.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <atomic>
#include <vector>

namespace {

// The sign carries the meaning: negative values are answers, positive ones are failures. A new
// answer code must stay negative, or the walks would report it as an error.
enum : int {
    ST_RC_INTERNAL = 99,
    // Answers of the per-curve tests: "yes" is negative, so that a walk in
    // error mode 1 stops at the first one.
    ST_YES = -1,
    // Tells a curve off the surface from a vertex off it; st_IsUvcOfBadAccuracyVisit folds both
    // into ST_YES.
    ST_BAD_OFF_SURFACE = -2,
    ST_WALK_STOP = 1,
};

// Degrees to radians, pi / 180. The angle tolerance is held in degrees and the measured angles are
// compared in radians, so 10 degrees becomes about 0.1745.
const double kDegree = 0.017453292519943295;

// Holds 0 or 1 only, as the setter at the end refuses other values; atomic, so it can be read and
// set from several threads.
std::atomic<int> s_iCheckOverlapAtConnection{0};

// The overlap-check level as found, put back on every way out.
class StOverlapLevelGuard {
public:
    // The level is read on construction, so the guard has to exist before the first
    // gm_SetCheckOverlapLevel of its scope; otherwise it would save the raised level.
    StOverlapLevelGuard() : m_iSaved(gm_GetCheckOverlapLevel()) {}
    ~StOverlapLevelGuard() { Restore(); }
    // Between two checks the level goes back to the caller's, not to 0.
    void Restore() const { gm_SetCheckOverlapLevel(m_iSaved); }
    // Not copyable: a copy would put the level back at the end of its own life, perhaps in the
    // middle of a check.
    StOverlapLevelGuard(const StOverlapLevelGuard&) = delete;
    StOverlapLevelGuard& operator=(const StOverlapLevelGuard&) = delete;

private:
    int m_iSaved;
};

// A face array handed out by a division, freed unless handed on.
struct StFaces {
    // n counts the entries of zBlock, and the two have to change together, since the block itself
    // is not asked for its length.
    int n = 0;
    KutAxBlock<AX_ELEMENT*> zBlock;
    AX_ELEMENT*** Out()
    {
        // The count is zeroed before the callee runs, so a callee that fails without writing it
        // leaves an empty result.
        n = 0;
        return zBlock.Out();
    }
    void Clear()
    {
        n = 0;
        zBlock.Reset();
    }
    bool Holds(AX_ELEMENT* p) const
    {
        // Compares addresses only and does not look into the faces, so an entry may be tested even
        // if its face has changed.
        for (int i = 0; i < n; ++i)
            if (zBlock[static_cast<size_t>(i)] == p)
                return true;
        return false;
    }
    // To the caller's optional outputs; freed here when no array is asked for.
    void HandOut(int* pn, AX_ELEMENT*** pppz)
    {
        // The count is handed over even when no array is asked for; it has to be written before n
        // is zeroed below.
        if (pn != nullptr)
            *pn = n;
        if (pppz != nullptr) {
            *pppz = zBlock.Detach();
            // After Detach the caller owns the array, so the Clear that follows has nothing left
            // to free. Without a pppz it is Clear that frees it.
            n = 0;
        }
        Clear();
    }
};

// Called before any work, so a caller that ignores the return code finds 0 and null and not stale
// values.
void st_ClearOutputs(int* pn, AX_ELEMENT*** pppz)
{
    if (pn != nullptr)
        *pn = 0;
    if (pppz != nullptr)
        *pppz = nullptr;
}

// ---- Intersected loops ----

struct StLoopTols {
    // The walk passes one void pointer to its visitor, so the two tolerances travel together in
    // this struct.
    double dTolA;
    double dTolB;
};

int st_CheckSelfIntersection(void* pTols, AX_ELEMENT* pzLoop)
{
    const StLoopTols* pz = static_cast<const StLoopTols*>(pTols);
    // bFound is not passed on: what counts are the records the check leaves on the UV curves,
    // which the breaking step reads later.
    unsigned bFound = 0;
    // A negative result: the loop could not be checked, nothing to record.
    if (ck_CheckLoopSelfIntersect2(pzLoop, pz->dTolA, pz->dTolB, &bFound) > 0)
        return ax_Fail("st_CheckSelfIntersection", 12, "ck_CheckLoopSelfIntersect2");
    return 0;
}

int st_CleanIntersectedLoop(AX_ELEMENT** ppzFace, double dTolA, double dTolB, int bOnlyModified)
{
    static const char* const acName = "st_CleanIntersectedLoop";
    StLoopTols zTols{dTolA, dTolB};
    // Both checks have to run before the edges are broken, since the breaking step works from what
    // they recorded. This walk uses mode 0, as each loop is to be checked and not just the first
    // one with a crossing.
    if (const int iRc = ax_DoForAllWithTol(*ppzFace, AX_LIST_FACE_LOOP, st_CheckSelfIntersection, &zTols, 0))
        return st_StepFail(acName, 11, iRc, "ax_DoForAllWithTol");
    int bFound = 0;
    if (const int iRc = ck_CheckLoopsIntersectInFace(*ppzFace, dTolA, 0, &bFound))
        return st_StepFail(acName, 12, iRc, "ck_CheckLoopsIntersectInFace");
    // This step may leave *ppzFace null, so the callers test the pointer again before using the
    // face.
    if (const int iRc = ax_BreakEdgesInFaceAtSelfIntersectingPoints(dTolA, bOnlyModified, ppzFace))
        return st_StepFail(acName, 13, iRc, "ax_BreakEdgesInFaceAtSelfIntersectingPoints");
    return 0;
}

// ---- Bad accuracy ----

// 0 good; -1 the start vertex lies off the surface; -2 the edge curve
// leaves it; else a failure code.
int st_IsUvcOfBadAccuracy(AX_ELEMENT* pzUvc, double dTol)
{
    static const char* const acName = "st_IsUvcOfBadAccuracy";
    double adTol[3] = {0, 0, 0};
    if (const int iRc = ax_GetTol(adTol))
        return st_StepFail(acName, 1, iRc, "ax_GetTol");
    // An earlier gap check marked on the UV curve is accepted only when dTol exceeds the
    // difference of the third and second model tolerances; at or below it the curve is measured
    // anew. If the mark cannot be read, that is logged and the curve is measured too.
    if (dTol > adTol[2] - adTol[1]) {
        int bExist = 0, iValue = AX_GAP_NONE;
        if (const int iRc = ax_GapIsMarkedToUvc(pzUvc, &bExist, &iValue))
            ax_ErrorClear(acName, iRc, "ax_GapIsMarkedToUvc", __FILE__, __LINE__);
        else if (bExist && iValue == AX_GAP_CHECKED)
            return 0;
    }
    AX_ELEMENT* pzEdge = nullptr;
    if (const int iRc = ax_GetUvcEdge(pzUvc, &pzEdge))
        return st_StepFail(acName, 11, iRc, "ax_GetUvcEdge");
    AX_ELEMENT* pzVertex = nullptr;
    if (const int iRc = ax_GetEdgeStartVertex(pzEdge, &pzVertex))
        return st_StepFail(acName, 12, iRc, "ax_GetEdgeStartVertex");
    AX_ELEMENT* pzFace = nullptr;
    if (const int iRc = ax_GetUvcFace(pzUvc, &pzFace))
        return st_StepFail(acName, 13, iRc, "ax_GetUvcFace");
    double dGap = 0.0, adUv[2] = {0, 0};
    // Only the start vertex is measured here. The parameters found in adUv are passed on to the
    // curve check below.
    if (const int iRc = ax_GetVertexSurfGap2(pzVertex, pzFace, &dGap, adUv))
        return st_StepFail(acName, 14, iRc, "ax_GetVertexSurfGap2");
    // A vertex too far from the surface settles the answer, so the edge curve need not be fetched
    // or tested.
    if (dGap > dTol)
        return ST_YES;
    NW_CURVE* pzCurve = nullptr;
    // A null curve counts as a failure even when the call returns 0; the surface below is treated
    // alike.
    if (const int iRc = ax_GetEdgeGeometryPtr(pzEdge, &pzCurve); iRc != 0 || pzCurve == nullptr)
        return st_StepFail(acName, 21, iRc, "ax_GetEdgeGeometryPtr");
    NF_SURFACE* pzSurface = nullptr;
    if (const int iRc = ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface); iRc != 0 || pzSurface == nullptr)
        return st_StepFail(acName, 22, iRc, "ax_GetFaceSurfGeometryPtr");
    // The curve is tested against the caller's dTol, while the other two values stay those of the
    // model.
    const double adCheckTol[3] = {dTol, adTol[1], adTol[2]};
    int bOnSurf = 0;
    int32_t iSpan = 0;
    if (const int iRc = gm_CheckCurveOnSurf(adCheckTol, pzCurve, pzSurface, adUv, &bOnSurf, &iSpan))
        return st_StepFail(acName, 23, iRc, "gm_CheckCurveOnSurf");
    return bOnSurf ? 0 : ST_BAD_OFF_SURFACE;
}

int st_IsUvcOfBadAccuracyVisit(void* pTol, AX_ELEMENT* pzUvc)
{
    const int iRc = st_IsUvcOfBadAccuracy(pzUvc, *static_cast<const double*>(pTol));
    // Bad accuracy stops the walk with a negative answer.
    return iRc < 0 ? ST_YES : iRc;
}

int st_IsLoopOfBadAccuracyVisit(void* pTol, AX_ELEMENT* pzLoop)
{
    // The result of the inner walk is the visitor's answer to the outer one, so the first bad UV
    // curve ends both walks.
    return ax_DoForAllWithTol(pzLoop, AX_LIST_LOOP_UVC, st_IsUvcOfBadAccuracyVisit, pTol, ST_WALK_STOP);
}

// *pdTol becomes Tol4MergingSmallFace when a UV curve of the face is of bad
// accuracy under *pdTol. 0; 11 the visit.
int st_UpdateTolInt4BadFace(AX_ELEMENT* pzFace, double dMergeTol, double* pdTol)
{
    // The walk reads a copy, and *pdTol changes only after a clear answer; on a failure the
    // caller's value is untouched.
    double dTol = *pdTol;
    const int iRc = ax_DoForAllWithTol(pzFace, AX_LIST_FACE_LOOP, st_IsLoopOfBadAccuracyVisit, &dTol, ST_WALK_STOP);
    if (iRc > 0)
        return st_StepFail("st_UpdateTolInt4BadFace", 11, iRc, "ax_DoForAllWithTol");
    if (iRc < 0)
        *pdTol = dMergeTol;
    return 0;
}

// ---- Intensive overlap check ----

int st_AngleTolDegrees(double* pdAngle)
{
    // The value is in degrees; the callers multiply it by kDegree before they compare it with a
    // measured angle.
    return ax_GetTolByIndex(3, pdAngle);
}

int st_MaxAngleAtEdge(const double adTol[3], double dAngleDeg, AX_ELEMENT* pzEdge, double* pdMax)
{
    // Only the largest angle is handed back. The smallest one, the parameters and the two records
    // are filled because the call takes them as outputs, and are then dropped.
    double dMin = 0.0, dMinParam = 0.0, adMinRec[6] = {0, 0, 0, 0, 0, 0};
    double dMaxParam = 0.0, adMaxRec[6] = {0, 0, 0, 0, 0, 0};
    int bDistance = 0;
    return ax_CheckAngleBetweenSurfaces3(adTol, dAngleDeg, pzEdge, 0, 0.0, &bDistance, &dMin, &dMinParam, adMinRec,
                                         pdMax, &dMaxParam, adMaxRec);
}

// Whether the face of the UV curve has an analytic surface. 0; a code.
int st_IsOnAnalyticSurface(AX_ELEMENT* pzUvc, int iFaceCode, int iSurfaceCode, int iTypeCode, AX_ELEMENT** ppzFace,
                           bool* pbAnalytic)
{
    // Logs under the name of its caller. The codes come in as arguments so that the log tells
    // whether the curve's own face (11 to 13) or the partner's face (22 to 24) failed.
    static const char* const acName = "st_IsG1ConEdgeBetweenFacesOnAnalyticSurface";
    *pbAnalytic = false;
    if (const int iRc = ax_GetUvcFace(pzUvc, ppzFace))
        return st_StepFail(acName, iFaceCode, iRc, "ax_GetUvcFace");
    NF_SURFACE* pzSurface = nullptr;
    if (const int iRc = ax_GetFaceSurfGeometryPtr(*ppzFace, &pzSurface); iRc != 0 || pzSurface == nullptr)
        return st_StepFail(acName, iSurfaceCode, iRc, "ax_GetFaceSurfGeometryPtr");
    // Starts at -1, and both -1 and 0 count as not analytic; any other type does.
    int iType = -1;
    if (const int iRc = ac_GetNbfType(pzSurface, &iType))
        return st_StepFail(acName, iTypeCode, iRc, "ac_GetNbfType");
    *pbAnalytic = iType != 0 && iType != -1;
    return 0;
}

// Smooth means that both faces at the edge are analytic and the largest angle between them is
// strictly below the tolerance. With 10 degrees, about 0.1745 rad, a largest angle of 0.1 gives 1
// and 0.2 gives 0.
int st_IsG1ConEdgeBetweenFacesOnAnalyticSurface(double dAngleDeg, AX_ELEMENT* pzUvc, int* pbSmooth)
{
    static const char* const acName = "st_IsG1ConEdgeBetweenFacesOnAnalyticSurface";
    if (pbSmooth == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbSmooth = 0;
    double adTol[3] = {0, 0, 0};
    if (const int iRc = ax_GetTol(adTol))
        return st_StepFail(acName, 2, iRc, "ax_GetTol");
    AX_ELEMENT* pzFace = nullptr;
    bool bAnalytic = false;
    if (const int iRc = st_IsOnAnalyticSurface(pzUvc, 11, 12, 13, &pzFace, &bAnalytic))
        return iRc;
    if (!bAnalytic)
        return 0;
    AX_ELEMENT* pzPartner = nullptr;
    if (const int iRc = ax_GetUvcNextInEdge(pzUvc, &pzPartner))
        return st_StepFail(acName, 21, iRc, "ax_GetUvcNextInEdge");
    // An edge with a single UV curve has no second face to compare with, so it is not smooth; the
    // next curve may be null or the curve itself.
    if (pzPartner == nullptr || pzPartner == pzUvc)
        return 0;
    if (const int iRc = st_IsOnAnalyticSurface(pzPartner, 22, 23, 24, &pzFace, &bAnalytic))
        return iRc;
    if (!bAnalytic)
        return 0;
    AX_ELEMENT* pzEdge = nullptr;
    if (const int iRc = ax_GetUvcEdge(pzUvc, &pzEdge))
        return st_StepFail(acName, 31, iRc, "ax_GetUvcEdge");
    double dMax = 0.0;
    // An angle that cannot be measured is logged and answered with not smooth, whereas the
    // failures above are returned to the caller.
    if (const int iRc = st_MaxAngleAtEdge(adTol, dAngleDeg, pzEdge, &dMax)) {
        ax_ErrorClear(acName, iRc, "ax_CheckAngleBetweenSurfaces3", __FILE__, __LINE__);
        return 0;
    }
    *pbSmooth = dAngleDeg * kDegree > dMax ? 1 : 0;
    return 0;
}

// Whether the smooth-edge test says yes; failures count as not smooth.
bool st_IsSmoothAnalyticEdge(double dAngleDeg, AX_ELEMENT* pzUvc)
{
    int bSmooth = 0;
    if (const int iRc = st_IsG1ConEdgeBetweenFacesOnAnalyticSurface(dAngleDeg, pzUvc, &bSmooth)) {
        ax_ErrorClear("st_IsUvc2CheckOverlapIntensively", iRc, "st_IsG1ConEdgeBetweenFacesOnAnalyticSurface",
                      __FILE__, __LINE__);
        return false;
    }
    return bSmooth != 0;
}

// Carries the face being tested through the walk over the edges at a vertex.
struct StCreaseQuery {
    AX_ELEMENT* pzFace;
};

// A UV curve of the edge on the face itself: the walk stops with -1.
int st_IsUvcOnFace(void* pFace, AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* pzFace = nullptr;
    if (const int iRc = ax_GetUvcFace(pzUvc, &pzFace))
        return iRc;
    return pzFace == static_cast<StCreaseQuery*>(pFace)->pzFace ? ST_YES : 0;
}

// -1 for an edge at the vertex where the faces meet at a crease.
int st_DetectG1DiscontEdgeBetweenAdjacentFaces(void* pQuery, AX_ELEMENT* pzVxe)
{
    static const char* const acName = "st_DetectG1DiscontEdgeBetweenAdjacentFaces";
    double adTol[3] = {0, 0, 0};
    if (const int iRc = ax_GetTol(adTol))
        return st_StepFail(acName, 1, iRc, "ax_GetTol");
    double dAngleDeg = 0.0;
    if (const int iRc = st_AngleTolDegrees(&dAngleDeg))
        return st_StepFail(acName, 2, iRc, "ax_GetTolByIndex");
    AX_ELEMENT* pzEdge = nullptr;
    if (const int iRc = ax_GetVxeEdge(pzVxe, &pzEdge))
        return st_StepFail(acName, 3, iRc, "ax_GetVxeEdge");
    // Edges that the face itself uses are left out, so only creases between its neighbours at the
    // vertex count.
    const int iOnFace = ax_DoForAllWithTol(pzEdge, AX_LIST_EDGE_UVC, st_IsUvcOnFace, pQuery, ST_WALK_STOP);
    if (iOnFace > 0)
        return st_StepFail(acName, 11, iOnFace, "ax_DoForAllWithTol");
    if (iOnFace < 0)
        return 0;
    double dMax = 0.0;
    // An angle that cannot be measured counts as no crease, and the walk goes on to the next edge.
    if (const int iRc = st_MaxAngleAtEdge(adTol, dAngleDeg, pzEdge, &dMax)) {
        ax_ErrorClear(acName, iRc, "ax_CheckAngleBetweenSurfaces3", __FILE__, __LINE__);
        return 0;
    }
    // Strictly above the tolerance, so an angle equal to it is neither a crease here nor smooth in
    // the test above.
    return dMax > dAngleDeg * kDegree ? ST_YES : 0;
}

// -1 yes, 0 no, else a failure code.
int st_IsUvc2CheckOverlapIntensively(AX_ELEMENT* pzUvc)
{
    // A UV curve asks for the intensive check only where it meets its neighbour at an acute angle.
    // There the answer is yes if no crease leaves the start vertex, or if this curve or the one
    // before it lies on a smooth edge between analytic faces.
    static const char* const acName = "st_IsUvc2CheckOverlapIntensively";
    double dAngleDeg = 0.0;
    if (const int iRc = st_AngleTolDegrees(&dAngleDeg))
        return st_StepFail(acName, 1, iRc, "ax_GetTolByIndex");
    int bDegen = 0;
    if (const int iRc = ax_CheckUvcDegen(pzUvc, &bDegen))
        return st_StepFail(acName, 11, iRc, "ax_CheckUvcDegen");
    // A degenerate curve is settled as no before the angle test.
    if (bDegen)
        return 0;
    int bAcute = 0;
    if (const int iRc = ck_CheckEdgesAcuteConnection(pzUvc, 1, dAngleDeg, &bAcute)) {
        ax_ErrorClear(acName, iRc, "ck_CheckEdgesAcuteConnection", __FILE__, __LINE__);
        return 0;
    }
    if (!bAcute)
        return 0;
    int iDir = 0;
    AX_ELEMENT* pzEdge = nullptr;
    AX_ELEMENT* pzStart = nullptr;
    AX_ELEMENT* pzEnd = nullptr;
    double adStart[3], adEnd[3];
    // Of all these outputs only pzStart is used, as the vertex whose edges are searched for a
    // crease.
    if (const int iRc = ax_GetUvcInfoInLoop(pzUvc, &iDir, &pzEdge, &pzStart, &pzEnd, adStart, adEnd))
        return st_StepFail(acName, 12, iRc, "ax_GetUvcInfoInLoop");
    StCreaseQuery zQuery{nullptr};
    if (const int iRc = ax_GetUvcFace(pzUvc, &zQuery.pzFace))
        return st_StepFail(acName, 13, iRc, "ax_GetUvcFace");
    const int iCrease =
        ax_DoForAllWithTol(pzStart, AX_LIST_VERTEX_VXE, st_DetectG1DiscontEdgeBetweenAdjacentFaces, &zQuery,
                           ST_WALK_STOP);
    if (iCrease > 0)
        return st_StepFail(acName, 14, iCrease, "ax_DoForAllWithTol");
    // The walk returns 0 when none of the other edges at the vertex is a crease, and that alone is
    // enough for a yes.
    if (iCrease == 0)
        return ST_YES;
    if (st_IsSmoothAnalyticEdge(dAngleDeg, pzUvc))
        return ST_YES;
    AX_ELEMENT* pzPrev = nullptr;
    // Degenerate curves are skipped going backwards, so the test meets a real edge; without such a
    // curve the answer is no.
    if (const int iRc = ax_GetNonDegenUvcPrevInLoop(pzUvc, &pzPrev))
        return st_StepFail(acName, 15, iRc, "ax_GetNonDegenUvcPrevInLoop");
    if (pzPrev != nullptr && st_IsSmoothAnalyticEdge(dAngleDeg, pzPrev))
        return ST_YES;
    return 0;
}

// Adapts the test to the visitor signature; it needs no data from the walk.
int st_IsUvc2CheckOverlapIntensivelyVisit(void*, AX_ELEMENT* pzUvc)
{
    return st_IsUvc2CheckOverlapIntensively(pzUvc);
}

int st_IsLoop2CheckOverlapIntensivelyVisit(void*, AX_ELEMENT* pzLoop)
{
    return ax_DoForAllWithTol(pzLoop, AX_LIST_LOOP_UVC, st_IsUvc2CheckOverlapIntensivelyVisit, nullptr,
                              ST_WALK_STOP);
}

int st_IsFace2CheckOverlapIntensively(AX_ELEMENT* pzFace, bool* pbYes)
{
    *pbYes = false;
    // The first curve that says yes ends the walk over its loop and the walk over the loops, so
    // the remaining curves are not looked at.
    const int iRc =
        ax_DoForAllWithTol(pzFace, AX_LIST_FACE_LOOP, st_IsLoop2CheckOverlapIntensivelyVisit, nullptr, ST_WALK_STOP);
    if (iRc > 0)
        return st_StepFail("st_IsFace2CheckOverlapIntensively", 11, iRc, "ax_DoForAllWithTol");
    *pbYes = iRc < 0;
    return 0;
}

// ---- Division at touching vertices ----

// When the face was divided the kept faces go to *pzOut; otherwise *pzOut
// is left as it was. 0 or 99.
int st_CleanIllegelFaceWithSplitVertex(AX_ELEMENT** ppzFace, int nVertex, AX_ELEMENT* const* apzVertex,
                                       StFaces* pzOut)
{
    static const char* const acName = "st_CleanIllegelFaceWithSplitVertex";
    const std::vector<AX_ELEMENT*> vVertex(apzVertex, apzVertex + nVertex);
    int bDivided = 0;
    StFaces zNew;
    const int iRc = ax_BreakOrSplitFaceToCleanSelfIntLoop(ppzFace, nVertex, vVertex.data(), 1, 0, 0, 1, &bDivided,
                                                          &zNew.n, zNew.Out());
    if (iRc > 0)
        return st_StepFail(acName, ST_RC_INTERNAL, iRc, "ax_BreakOrSplitFaceToCleanSelfIntLoop");
    // A negative result is logged only; whether the face was divided is decided by bDivided alone.
    if (iRc < 0)
        ax_ErrorClear(acName, iRc, "ax_BreakOrSplitFaceToCleanSelfIntLoop", __FILE__, __LINE__);
    if (!bDivided)
        return 0;
    std::vector<AX_ELEMENT*> vKept;
    // Each piece is cleaned at its vertices in turn. One that stays whole is kept itself, one that
    // is divided becomes null and its parts take its place: of A and B, with B divided into C and
    // D, the list becomes A, C, D.
    for (int i = 0; i < zNew.n; ++i) {
        AX_ELEMENT* pzNew = zNew.zBlock[static_cast<size_t>(i)];
        if (pzNew == nullptr)
            continue;
        StFaces zSub;
        if (const int iSub = ax_CleanIllegalFaceAtVertex(&pzNew, &zSub.n, zSub.Out()))
            return st_StepFail(acName, ST_RC_INTERNAL, iSub, "ax_CleanIllegalFaceAtVertex");
        if (pzNew != nullptr)
            vKept.push_back(pzNew);
        else
            for (int k = 0; k < zSub.n; ++k)
                vKept.push_back(zSub.zBlock[static_cast<size_t>(k)]);
    }
    // The old result is dropped only after all pieces went through, so a failure in the loop above
    // leaves *pzOut as it was.
    pzOut->Clear();
    if (!vKept.empty()) {
        void* pv = nullptr;
        // The array is taken with ax_calloc because it passes into a KutAxBlock and from there
        // perhaps to the caller, and is released as such a block.
        if (ax_calloc(vKept.size(), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
            return ax_Fail(acName, ST_RC_INTERNAL, "ax_calloc");
        AX_ELEMENT** apz = static_cast<AX_ELEMENT**>(pv);
        std::copy(vKept.begin(), vKept.end(), apz);
        *pzOut->zBlock.Out() = apz;
        pzOut->n = static_cast<int>(vKept.size());
    }
    return 0;
}

int st_CleanAtIntersection(AX_ELEMENT** ppzFace, double dTolA, double dTolB, int bCheckOverlap, int bOnlyModified,
                           StFaces* pzOut)
{
    static const char* const acName = "ax_CleanIllegalFaceAtIntersection3";
    // Has to come before the first change of the level; it also puts the level back on the error
    // returns.
    StOverlapLevelGuard zLevel;

    double dFirstTol = dTolA;
    const double dMergeTol = ax_GetTol4MergingSmallFace(ax_GetModel());
    // Only the first pass may use the wider tolerance. With dTolA 0.01 and a merge tolerance of
    // 0.05, a UV curve that is bad at 0.01 raises that pass to 0.05, while the passes in the loop
    // below use 0.01 again. A merge tolerance of 0.005 would leave the face unexamined.
    if (dMergeTol > dTolA) {
        if (const int iRc = st_UpdateTolInt4BadFace(*ppzFace, dMergeTol, &dFirstTol)) {
            ax_ErrorClear(acName, iRc, "st_UpdateTolInt4BadFace", __FILE__, __LINE__);
            dFirstTol = dTolA;
        }
    }

    // The first pass runs at level 2 whatever the face looks like; the test for intensive checking
    // comes only in the loop.
    if (bCheckOverlap)
        gm_SetCheckOverlapLevel(2);
    const int iFirst = st_CleanIntersectedLoop(ppzFace, dFirstTol, dTolB, bOnlyModified);
    // Put back before the result is looked at, so the steps that follow run at the caller's level.
    zLevel.Restore();
    if (iFirst != 0)
        return st_StepFail(acName, 11, iFirst, "st_CleanIntersectedLoop");
    if (*ppzFace == nullptr)
        return 0;

    if (const int iRc = ax_CleanIllegalFaceAtVertex(ppzFace, &pzOut->n, pzOut->Out()))
        return st_StepFail(acName, 12, iRc, "ax_CleanIllegalFaceAtVertex");
    // The face was divided, and its pieces are already in *pzOut.
    if (*ppzFace == nullptr)
        return 0;
    pzOut->Clear();

    KutAxBlock<AX_ELEMENT*> zTouch;
    // The bound ends the work on a face that goes on changing; normally the modify number stops it
    // earlier.
    for (int i = 0; i < AX_SELFINT_CLEAN_ITERATIONS; ++i) {
        // Only the first round sets a level of its own, 2 or 1; later rounds run at the caller's
        // level.
        if (i == 0 && bCheckOverlap) {
            bool bIntensive = false;
            // A failed test is no reason to give up the face: it is logged and the check runs at
            // level 1.
            if (const int iRc = st_IsFace2CheckOverlapIntensively(*ppzFace, &bIntensive)) {
                ax_ErrorClear(acName, iRc, "st_IsFace2CheckOverlapIntensively", __FILE__, __LINE__);
                bIntensive = false;
            }
            gm_SetCheckOverlapLevel(bIntensive ? 2 : 1);
        }
        const int iLoop = st_CleanIntersectedLoop(ppzFace, dTolA, dTolB, bOnlyModified);
        zLevel.Restore();
        if (iLoop != 0)
            return st_StepFail(acName, 21, iLoop, "st_CleanIntersectedLoop");
        if (*ppzFace == nullptr)
            return 0;

        int nTouch = 0;
        if (const int iRc = ax_CleanAllTouchingLoopsInFace2(1, *ppzFace, &nTouch, zTouch.Out()))
            return st_StepFail(acName, 22, iRc, "ax_CleanAllTouchingLoopsInFace2");
        int iBefore = 0;
        // Read after the edges were broken and the touching loops treated, so those two steps
        // alone do not cause another round; only the division steps below can raise the number
        // further.
        if (const int iRc = ax_GetFaceModifyNum(*ppzFace, &iBefore))
            return st_StepFail(acName, 23, iRc, "ax_GetFaceModifyNum");
        if (nTouch > 0) {
            if (const int iRc = st_CleanIllegelFaceWithSplitVertex(ppzFace, nTouch, zTouch.Get(), pzOut))
                return st_StepFail(acName, 25, iRc, "st_CleanIllegelFaceWithSplitVertex");
            if (*ppzFace == nullptr)
                return 0;
        }
        if (const int iRc = ax_CleanIllegalFaceAtVertex(ppzFace, &pzOut->n, pzOut->Out()))
            return st_StepFail(acName, 24, iRc, "ax_CleanIllegalFaceAtVertex");
        if (*ppzFace == nullptr)
            return 0;
        int iAfter = 0;
        if (const int iRc = ax_GetFaceModifyNum(*ppzFace, &iAfter))
            return st_StepFail(acName, 26, iRc, "ax_GetFaceModifyNum");
        // An unchanged number means that nothing was left to divide: 5 before and 5 after ends the
        // loop, 6 after starts another round on the changed face.
        if (iAfter <= iBefore)
            break;
        pzOut->Clear();
    }
    return 0;
}

int st_CheckAndDivide(AX_ELEMENT* pzFace, int iLevel, int bCheckOverlap, StFaces* pzOut)
{
    static const char* const acName = "ax_CheckAndDivideSelfIntFace3";
    if (pzFace == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    // A face already marked at this level or a higher one is left alone, with 0 and no pieces.
    if (ax_GetCheckLevelOfSelfIntersectingLoop(pzFace) >= iLevel)
        return 0;
    if (iLevel == AX_SELFINT_LEVEL_DIVIDE) {
        // The id is taken before the division, because the division may change pzFace and the old
        // face is then found by its id.
        int32_t iId = 0;
        if (const int iRc = ax_getidx(pzFace, &iId))
            return st_StepFail(acName, 1, iRc, "ax_getidx");
        int bDivided = 0;
        if (const int iRc = ax_DivideIllegalFace(&pzFace, &bDivided, &pzOut->n, pzOut->Out()))
            return st_StepFail(acName, 11, iRc, "ax_DivideIllegalFace");
        if (bDivided) {
            // The face that was divided stays for the caller to delete; a
            // piece that came to carry its id is one of the results.
            AX_ELEMENT* pzOld = st_FaceOfId(iId);
            // Without the Holds test a piece that took over the id would be deleted although it is
            // handed out as a result.
            if (pzOld != nullptr && !pzOut->Holds(pzOld)) {
                if (const int iRc = ax_dlfcal(0, pzOld))
                    return st_StepFail(acName, 13, iRc, "ax_dlfcal");
                // Otherwise the marking below would work on a deleted face.
                if (pzFace == pzOld)
                    pzFace = nullptr;
            }
        }
    } else if (iLevel == AX_SELFINT_LEVEL_AT_VERTEX) {
        // pzFace is this function's own copy, so the caller's pointer does not change when the
        // face is divided; the outcome shows in the array.
        if (const int iRc = ax_CleanIllegalFaceAtVertex(&pzFace, &pzOut->n, pzOut->Out()))
            return st_StepFail(acName, 21, iRc, "ax_CleanIllegalFaceAtVertex");
    } else if (iLevel == AX_SELFINT_LEVEL_AT_INTERSECTION) {
        double dTol0 = 0.0, dTol6 = 0.0;
        if (const int iRc = ax_GetTolByIndex(0, &dTol0))
            return st_StepFail(acName, 32, iRc, "ax_GetTolByIndex");
        if (const int iRc = ax_GetTolByIndex(6, &dTol6))
            return st_StepFail(acName, 32, iRc, "ax_GetTolByIndex");
        // The larger of the two tolerances goes in first and the smaller second, whichever index
        // holds it: 0.001 and 0.01 are passed as 0.01 and 0.001.
        if (const int iRc = st_CleanAtIntersection(&pzFace, std::max(dTol0, dTol6), std::min(dTol0, dTol6),
                                                   bCheckOverlap, 0, pzOut))
            return st_StepFail(acName, 33, iRc, "ax_CleanIllegalFaceAtIntersection2");
    }
    if (pzFace != nullptr) {
        // The mark lets a later call at this level return early. If it cannot be set, the division
        // still stands, so the failure is only logged.
        if (const int iRc = ax_MarkFaceWithoutSelfIntersection(pzFace, iLevel))
            ax_ErrorClear(acName, iRc, "ax_MarkFaceWithoutSelfIntersection", __FILE__, __LINE__);
    }
    return 0;
}

} // namespace

// Pieces are handed out only on success; after a failure the outputs stay 0 and null, and the
// array is freed with zOut. With a non-null pppzFace the caller owns the array it receives.
int ax_CheckAndDivideSelfIntFace3(AX_ELEMENT* pzFace, int iLevel, int bCheckOverlap, int* pnFace,
                                  AX_ELEMENT*** pppzFace)
{
    st_ClearOutputs(pnFace, pppzFace);
    return KXU_GUARD_RC("ax_CheckAndDivideSelfIntFace3", static_cast<int>(ST_RC_INTERNAL), [&] {
        StFaces zOut;
        const int iRc = st_CheckAndDivide(pzFace, iLevel, bCheckOverlap, &zOut);
        if (iRc == 0)
            zOut.HandOut(pnFace, pppzFace);
        return iRc;
    });
}

int ax_CheckAndDivideSelfIntFace2(AX_ELEMENT* pzFace, int iLevel)
{
    // With both outputs null the array of pieces is freed, and the caller does not learn which
    // faces came out.
    return ax_CheckAndDivideSelfIntFace3(pzFace, iLevel, 0, nullptr, nullptr);
}

int ax_CheckAndDivideSelfIntFace(AX_ELEMENT* pzFace)
{
    // Stays 0 if the switch call does not write it.
    int iLevel = 0;
    ax_GetSwitch(AX_SW_DIVIDE_SELFINT_FACE, &iLevel);
    return ax_CheckAndDivideSelfIntFace2(pzFace, iLevel);
}

int ax_CleanIllegalFaceAtIntersection3(AX_ELEMENT** ppzFace, double dTolA, double dTolB, int bCheckOverlap,
                                       int bOnlyModified, int* pnFace, AX_ELEMENT*** pppzFace)
{
    static const char* const acName = "ax_CleanIllegalFaceAtIntersection3";
    st_ClearOutputs(pnFace, pppzFace);
    return KXU_GUARD_RC(acName, static_cast<int>(ST_RC_INTERNAL), [&] {
        if (ppzFace == nullptr || *ppzFace == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        StFaces zOut;
        const int iRc = st_CleanAtIntersection(ppzFace, dTolA, dTolB, bCheckOverlap, bOnlyModified, &zOut);
        // Handed out whatever iRc is, unlike in ax_CheckAndDivideSelfIntFace3, so the caller may
        // own an array after a failure too.
        zOut.HandOut(pnFace, pppzFace);
        return iRc;
    });
}

int ax_CleanIllegalFaceAtIntersection2(AX_ELEMENT** ppzFace, double dTolA, double dTolB, int bCheckOverlap,
                                       int* pnFace, AX_ELEMENT*** pppzFace)
{
    // Crossings of unchanged curves are used as well, since bOnlyModified is 0.
    return ax_CleanIllegalFaceAtIntersection3(ppzFace, dTolA, dTolB, bCheckOverlap, 0, pnFace, pppzFace);
}

int ax_CleanIllegalFaceAtIntersection(AX_ELEMENT** ppzFace, double dTol, int* pnFace, AX_ELEMENT*** pppzFace)
{
    // One tolerance serves for both, and the overlap level is not raised.
    return ax_CleanIllegalFaceAtIntersection2(ppzFace, dTol, dTol, 0, pnFace, pppzFace);
}

int ax_GetFlagToCheckOverlapAtConnectionInLoop()
{
    return s_iCheckOverlapAtConnection.load();
}

int ax_SetFlagToCheckOverlapAtConnectionInLoop(int iValue)
{
    // A value other than 0 or 1 is refused with 1, and the old one stays.
    if (iValue < 0 || iValue > 1)
        return 1;
    s_iCheckOverlapAtConnection.store(iValue);
    return 0;
}
