/*
 * Refits face surfaces to their edges in two ways, chosen by a flag. One walk visits the faces of
 * a body and hands each gap-marked one to the fitter. The other visits the edges, measures how far
 * a bad edge lies from the surfaces of its two faces, and uses these distances to decide which
 * face is fitted first. The edge walk needs its tolerances read before it starts, since its
 * callback gets them through an untyped pointer. A third entry gathers faces from a list of edges
 * and runs the face callback on them directly, without a walk. Failures inside the steps come back
 * as numbered codes, and exceptions are turned into a code at the entry points.
 */
#include "vuq_cleaner/face_surface_repair/ax_FitSurfaceOfBadFaceInBody.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/factory/ax_FaceIsForbidChange.h"
#include "vuq_geometry/interface/fitting/KgmAutoRestoreFittingLimits.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveSurfMaxGap3_opt.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_heal/primitives/bad_edge/hl_IsBadEdge3.h"
#include "vuq_heal/primitives/bad_edge/hl_IsGapMarkedUvc.h"
#include "vuq_heal/primitives/surface_fit/hl_FitFaceSurfToEdges.h"
#include "vuq_heal/primitives/surface_fit/hl_FitFaceSurfToEdges3.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ShowProgress.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/analysis/na_surface_projection.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

const char* const NAME = "ax_FitSurfaceOfBadFaceInBody";

// The limits of fitting to constraint curves while the step runs.
const int ST_FIT_LIMIT = 60;
// The model tolerances the edge variant reads.
const int ST_TOL_COINCIDENCE = 0;
const int ST_TOL_UV_GAP = 11;
// User data of the face walk: the secondary progress is silenced.
const int ST_SILENCE_PROGRESS = 1;

// The edge variant's parameters: the calculation tolerances, model
// tolerance 0 and the terminal tolerance (model tolerance 11, at least the
// fit tolerance).
struct EdgeParams {
    // Element 2 is the fit tolerance: it is the lower bound of dTerminal and the threshold a gap
    // must exceed before a face is fitted.
    double adTol[3];
    double dTol0;
    double dTerminal;
};

// The secondary progress callback off for one face, then put back.
class SecondaryProgressOff {
public:
    explicit SecondaryProgressOff(bool bOn) : m_bOn(bOn)
    {
        // The setter hands back the previous callback, so switching off and saving are one call.
        if (m_bOn)
            m_pfSaved = ax_SetSecondaryProgressCallback(nullptr);
    }
    // A copy would put the saved callback back a second time, at the end of its own scope.
    SecondaryProgressOff(const SecondaryProgressOff&) = delete;
    SecondaryProgressOff& operator=(const SecondaryProgressOff&) = delete;
    ~SecondaryProgressOff()
    {
        if (m_bOn)
            ax_SetSecondaryProgressCallback(m_pfSaved);
    }

private:
    // Kept apart from m_pfSaved because a null saved callback is itself a value to put back, so
    // null can't stand for "nothing was switched off".
    bool m_bOn;
    AX_PROGRESS_CALLBACK m_pfSaved = nullptr;
};

// A face with a gap-marked UV curve gets its surface fitted to its edges.
// 0 fitted or left; -100 a forbid-change face; 1, 11, 12 the callee's code.
int st_FitSurfaceOfBadFace(AX_ELEMENT* pzFace, int64_t lData)
{
    static const char* const acName = "st_FitSurfaceOfBadFace";
    // The walk passes its user data as an integer that holds the address of an int, which must
    // stay alive for the whole walk. A value of 0 gives a null pointer here and leaves the
    // progress callback alone.
    const int* piData = reinterpret_cast<const int*>(lData);
    SecondaryProgressOff zProgress(piData != nullptr && *piData == ST_SILENCE_PROGRESS);
    int bForbid = 0;
    if (const int iRc = ax_FaceIsForbidChange(pzFace, &bForbid))
        return st_StepFail(acName, 1, iRc, "ax_FaceIsForbidChange");
    // Returned without st_StepFail, so that a face which may not change is told apart from a
    // failed step.
    if (bForbid)
        return AX_RC_FORBID_CHANGE;
    int bMarked = 0;
    const int iMarked = hl_IsGapMarkedFace(pzFace, &bMarked);
    // Only a positive code is a failure. A negative one falls through to the next test and counts
    // as no mark, whatever bMarked holds.
    if (iMarked > 0)
        return st_StepFail(acName, 11, iMarked, "hl_IsGapMarkedFace");
    if (iMarked == 0 || !bMarked)
        return 0;
    int bChanged = 0;
    if (const int iRc = hl_FitFaceSurfToEdges(pzFace, st_RepairSwitch(AX_SW_KEEP_G1_CONTINUITY), &bChanged))
        return st_StepFail(acName, 12, iRc, "hl_FitFaceSurfToEdges");
    return 0;
}

// *pbOff 1 when a vertex of the edge lies farther than the terminal
// tolerance from the UV curve's surface, projected from the matching end of
// its 2D curve. -1 for a UV curve without 2D curve. 0; 11 to 22.
int st_CheckEdgeTerminalsSurfaceGap(const EdgeParams& z, AX_ELEMENT* pzUvc, int* pbOff)
{
    static const char* const acName = "st_CheckEdgeTerminalsSurfaceGap";
    *pbOff = 0;
    NF_SURFACE* pzSurface = nullptr;
    if (const int iRc = ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurface); iRc != 0 || pzSurface == nullptr)
        return st_StepFail(acName, 11, iRc, "ax_GetUvcSurfaceGeometryPtr");
    AX_ELEMENT* pzEdge = nullptr;
    if (const int iRc = ax_GetUvcEdge(pzUvc, &pzEdge))
        return st_StepFail(acName, 12, iRc, "ax_GetUvcEdge");
    AX_ELEMENT* apzVertex[2] = {nullptr, nullptr};
    if (const int iRc = ax_GetEdgeVertices(pzEdge, &apzVertex[0], &apzVertex[1]))
        return st_StepFail(acName, 13, iRc, "ax_GetEdgeVertices");
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    if (const int iRc = ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D))
        return st_StepFail(acName, 14, iRc, "ax_GetUvc2DCurveGeometryPtr");
    if (iStatus == 0 || pz2D == nullptr)
        return -1;
    // Three coordinates per end are fetched, but only the first two are used, as the u and v from
    // which the projection starts.
    double aadEnd[2][3];
    if (const int iRc = gm_GetNbcTerminals(z.adTol, pz2D, 0, aadEnd[0], aadEnd[1], nullptr, nullptr))
        return st_StepFail(acName, 15, iRc, "gm_GetNbcTerminals");
    for (int k = 0; k < 2; ++k) {
        // An end without a vertex has nothing to measure and doesn't count as off.
        if (apzVertex[k] == nullptr)
            continue;
        double adPoint[3], adFoot[3], u = 0, v = 0, dDist = 0;
        int iBoundary = 0;
        if (const int iRc = ax_GetVertexGeometry(apzVertex[k], adPoint))
            return st_StepFail(acName, 21, iRc, "ax_GetVertexGeometry");
        // -1: the search ran out of iterations; its last candidate is taken.
        const int iPrp = nfSfPrp1(pzSurface, adPoint, aadEnd[k][0], aadEnd[k][1], adFoot, &u, &v, &dDist, &iBoundary);
        // Only positive codes fail here, so the distance of a search that ran out of iterations is
        // still compared below.
        if (iPrp > 0)
            return st_StepFail(acName, 22, iPrp, "nfSfPrp1");
        // A distance equal to the tolerance still counts as on the surface. The loop goes on after
        // a hit, so a failure at the second vertex is reported even when the first is already off.
        if (dDist > z.dTerminal)
            *pbOff = 1;
    }
    return 0;
}

// The largest distance between the UV curve's 3D curve and its surface
// along its 2D curve. -1 for a UV curve without 2D curve. 0; 11 to 15.
int st_CheckEdgeSurfGap(const EdgeParams& z, AX_ELEMENT* pzUvc, double* pdGap)
{
    static const char* const acName = "st_CheckEdgeSurfGap";
    NW_CURVE* pzCurve = nullptr;
    if (const int iRc = ax_GetUvc3DCurveGeometryPtr(pzUvc, &pzCurve); iRc != 0 || pzCurve == nullptr)
        return st_StepFail(acName, 11, iRc, "ax_GetUvc3DCurveGeometryPtr");
    NF_SURFACE* pzSurface = nullptr;
    if (const int iRc = ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurface); iRc != 0 || pzSurface == nullptr)
        return st_StepFail(acName, 12, iRc, "ax_GetUvcSurfaceGeometryPtr");
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    if (const int iRc = ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D))
        return st_StepFail(acName, 13, iRc, "ax_GetUvc2DCurveGeometryPtr");
    // Leaves before *pdGap is written, so the caller must not read a distance after -1.
    if (iStatus == 0 || pz2D == nullptr)
        return -1;
    double adStart[3], adEnd[3];
    if (const int iRc = gm_GetNbcTerminals(z.adTol, pz2D, 0, adStart, adEnd, nullptr, nullptr))
        return st_StepFail(acName, 14, iRc, "gm_GetNbcTerminals");
    double adEndUv[2] = {adEnd[0], adEnd[1]};
    if (const int iRc = gm_CheckCurveSurfMaxGap3_opt(z.adTol, z.dTerminal, -1.0, pzCurve, pzSurface, pz2D, 0, adStart,
                                                     0, pdGap, adEndUv))
        return st_StepFail(acName, 15, iRc, "gm_CheckCurveSurfMaxGap3_opt");
    return 0;
}

// A bad edge of two faces: the face whose own gap is the smaller is tried
// first, fitted when the edge is off the other face's surface; the first
// fit that changes a surface ends the edge. 0; 13 to 26.
int st_FitSurfaceAfterProjectEdge(void* pvParams, AX_ELEMENT* pzEdge)
{
    static const char* const acName = "st_FitSurfaceAfterProjectEdge";
    // The walk hands the parameters over untyped; the cast holds only while the entry point passes
    // an EdgeParams to this callback.
    const EdgeParams& z = *static_cast<const EdgeParams*>(pvParams);
    const int iUv3d = st_RepairSwitch(AX_SW_USE_UV3D_IN_HEALING);
    int bBad = 0;
    // The switch picks the tolerance as well as the mode: value 1 tests against model tolerance 0,
    // any other value against the terminal tolerance, with the switch value itself passed on.
    const int iBad = iUv3d == 1 ? hl_IsBadEdge3(z.adTol, z.dTol0, 1, pzEdge, &bBad)
                                : hl_IsBadEdge3(z.adTol, z.dTerminal, iUv3d, pzEdge, &bBad);
    if (iBad != 0)
        return st_StepFail(acName, 13, iBad, "hl_IsBadEdge3");
    if (bBad != 1)
        return 0;
    int nUvc = 0;
    KutAxBlock<AX_ELEMENT*> zUvc;
    if (const int iRc = ax_GetEdgeAllUvc(pzEdge, &nUvc, zUvc.Out()))
        return st_StepFail(acName, 14, iRc, "ax_GetEdgeAllUvc");
    // The choice below weighs one face against the other, so an edge with one UV curve, or with
    // more than two, is left alone.
    if (nUvc != 2)
        return 0;
    // -1 means "not measured". It is smaller than any real distance, so it sorts its face to the
    // front, and it can't exceed the tolerance, so it never causes the other face to be fitted.
    double adGap[2] = {-1.0, -1.0};
    AX_ELEMENT* apzFace[2] = {nullptr, nullptr};
    for (int i = 0; i < 2; ++i) {
        AX_ELEMENT* pzLoop = nullptr;
        if (const int iRc = ax_GetUvcLoop(zUvc[i], &pzLoop); iRc != 0 || pzLoop == nullptr)
            return st_StepFail(acName, 21, iRc, "ax_GetUvcLoop");
        if (const int iRc = ax_GetLoopFace(pzLoop, &apzFace[i]); iRc != 0 || apzFace[i] == nullptr)
            return st_StepFail(acName, 22, iRc, "ax_GetLoopFace");
        int bForbid = 0;
        if (const int iRc = ax_FaceIsForbidChange(apzFace[i], &bForbid))
            return st_StepFail(acName, 23, iRc, "ax_FaceIsForbidChange");
        // Both faces are asked before anything is measured or fitted, so one forbid-change face on
        // either side keeps both as they are.
        if (bForbid)
            return 0;
    }
    for (int i = 0; i < 2; ++i) {
        int bOff = 0;
        const int iTerm = st_CheckEdgeTerminalsSurfaceGap(z, zUvc[i], &bOff);
        if (iTerm == -1)
            continue;
        if (iTerm != 0)
            return st_StepFail(acName, 24, iTerm, "st_CheckEdgeTerminalsSurfaceGap");
        // With a vertex off this surface the gap stays at -1: this face may still be fitted on
        // account of the other's gap, but not the other way round.
        if (bOff)
            continue;
        const int iGap = st_CheckEdgeSurfGap(z, zUvc[i], &adGap[i]);
        if (iGap == -1) {
            adGap[i] = -1.0;
            continue;
        }
        if (iGap != 0)
            return st_StepFail(acName, 25, iGap, "st_CheckEdgeSurfGap");
    }
    // Indices by rising gap. With gaps {0.05, 0} the test 0 > 0.05 fails and the order is {1, 0};
    // with {-1, 0.05} it is {0, 1}. Equal gaps give {1, 0}.
    const int aiOrder[2] = {adGap[1] > adGap[0] ? 0 : 1, adGap[1] > adGap[0] ? 1 : 0};
    const int iKeepG1 = st_RepairSwitch(AX_SW_KEEP_G1_CONTINUITY);
    for (int k : aiOrder) {
        // The gap of the other face decides, not that of face k. With gaps {0.05, 0} and a fit
        // tolerance of 0.001, face 1 is fitted because the edge is 0.05 off face 0; if that
        // changes nothing, face 0 is skipped, as 0 isn't above 0.001.
        if (!(adGap[1 - k] > z.adTol[2]))
            continue;
        int bChanged = 0;
        if (const int iRc = hl_FitFaceSurfToEdges3(apzFace[k], zUvc[k], iKeepG1, &bChanged, nullptr, nullptr))
            return st_StepFail(acName, 26, iRc, "hl_FitFaceSurfToEdges3");
        // The gaps were measured before this fit and no longer describe the changed surface, so
        // the second face must not be judged by them.
        if (bChanged)
            return 0;
    }
    return 0;
}

}  // namespace

int ax_FitSurfaceOfBadFaceInBody(AX_ELEMENT* pzBody, int iFlag)
{
    // Checked before the fitting limits are touched, so a refused flag changes neither them nor
    // the body.
    if (iFlag != AX_FIT_BAD_FACES && iFlag != AX_FIT_AFTER_PROJECTION)
        return ax_Fail(NAME, 1, "Invalid flag");
    return KXU_GUARD_RC(NAME, static_cast<int>(AX_RC_INTERNAL), [&] {
        // Has to be constructed before the two setters below, so that it holds the caller's
        // limits; its destructor puts them back on each return and when an exception leaves the
        // block.
        KgmAutoRestoreFittingLimits zLimits;
        gm_SetMaxTrial4FittingSurfaceToConstraintCurves(ST_FIT_LIMIT);
        gm_SetTimeLimit4FittingSurfaceToConstraintCurves(ST_FIT_LIMIT);
        if (iFlag == AX_FIT_AFTER_PROJECTION) {
            EdgeParams z{};
            if (const int iRc = ax_GetTol(z.adTol))
                return st_StepFail(NAME, 11, iRc, "ax_GetTol");
            if (const int iRc = ax_GetTolByIndex(ST_TOL_COINCIDENCE, &z.dTol0))
                return st_StepFail(NAME, 12, iRc, "ax_GetTolByIndex");
            if (const int iRc = ax_GetTolByIndex(ST_TOL_UV_GAP, &z.dTerminal))
                return st_StepFail(NAME, 13, iRc, "ax_GetTolByIndex");
            // Keeps the vertex test from being stricter than the fit: a model tolerance of 0.0005
            // with a fit tolerance of 0.001 gives 0.001.
            z.dTerminal = std::max(z.dTerminal, z.adTol[2]);
            if (const int iRc = ax_DoForAllWithTolPB(pzBody, AX_LIST_BODY_EDGE, st_FitSurfaceAfterProjectEdge, &z,
                                                     AX_WALK_GO_ON, AX_STEP_PROGRESS_FROM, AX_STEP_PROGRESS_TO))
                return st_StepFail(NAME, 14, iRc, "ax_DoForAllWithDataPB");
            return 0;
        }
        // A named local because its address travels through the walk as an integer; it outlives
        // the call that uses it.
        int iSilence = ST_SILENCE_PROGRESS;
        if (const int iRc = ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_FACE, st_FitSurfaceOfBadFace, AX_WALK_GO_ON,
                                                  reinterpret_cast<int64_t>(&iSilence), AX_STEP_PROGRESS_FROM,
                                                  AX_STEP_PROGRESS_TO))
            return st_StepFail(NAME, 15, iRc, "ax_DoForAllPB");
        return 0;
    });
}

int ax_FitSurfaceOfBadFaceAll(int iFlag)
{
    // The flag is passed on unchecked; each body's call tests it.
    return st_ForEachLoadedBodyWith<ax_FitSurfaceOfBadFaceInBody>(iFlag);
}

int ax_FitSurfaceOfBadFaceSelected(int nEdge, AX_ELEMENT* const* apzEdge, int nExcluded,
                                   AX_ELEMENT* const* apzExcluded)
{
    static const char* const acName = "ax_FitSurfaceOfBadFaceSelected";
    // A null array is accepted as long as its count is not positive.
    if ((nEdge > 0 && apzEdge == nullptr) || (nExcluded > 0 && apzExcluded == nullptr))
        return ax_Fail(acName, 1, "NULL pointer");
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        // Clamping the count keeps a negative one from forming a backward range; a null array with
        // count 0 gives an empty set.
        const std::set<AX_ELEMENT*> sExcluded(apzExcluded, apzExcluded + std::max(nExcluded, 0));
        // By id, so that the order depends on no address.
        std::map<int32_t, AX_ELEMENT*> mFace;
        for (int i = 0; i < nEdge; ++i) {
            int nUvc = 0;
            KutAxBlock<AX_ELEMENT*> zUvc;
            // Faces are gathered completely before the first fit, so an exception here or below
            // ends the call with no surface changed.
            if (ax_GetEdgeAllUvc(apzEdge[i], &nUvc, zUvc.Out()) != 0)
                throw KxuRuntimeErrorWithMsg("ax_GetEdgeAllUvc", __FILE__, __LINE__);
            if (nUvc != 2)
                continue;
            for (int k = 0; k < 2; ++k) {
                AX_ELEMENT* pzFace = nullptr;
                if (ax_GetUvcFace(zUvc[k], &pzFace) != 0 || pzFace == nullptr)
                    throw KxuRuntimeErrorWithMsg("ax_GetUvcFace", __FILE__, __LINE__);
                int32_t iId = -1;
                // A face met through several of the edges has one id, and emplace keeps the first
                // entry, so it is fitted once. A face whose id can't be read is left out.
                if (sExcluded.count(pzFace) == 0 && ax_getidx(pzFace, &iId) == 0)
                    mFace.emplace(iId, pzFace);
            }
        }
        // The 0 is the null user data: the secondary progress callback stays as the caller set it.
        // Faces without a gap mark are passed over by the callback itself.
        for (const auto& z : mFace)
            st_FitSurfaceOfBadFace(z.second, 0);
        return 0;
    });
}
