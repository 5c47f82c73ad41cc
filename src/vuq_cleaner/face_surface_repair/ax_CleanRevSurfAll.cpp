/*
 * Repairs surfaces of revolution in a body in two passes chosen by bits of one switch. The first
 * walks the trimmed surfaces and has each revolution or cone rebuilt by the geometry cleaner,
 * guided by points sampled on the outer loop of its first face. The second walks the faces and
 * turns profile ends that stop just short of the axis into poles, then pulls the loop's vertices
 * along. Both passes write the new geometry into the surface element, so the second works on what
 * the first left. The body has to be current while they run.
 */
#include "vuq_cleaner/face_surface_repair/ax_CleanRevSurfAll.h"

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/conversion/st_BodyCurrent.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcFromFaceAndEdge.h"
#include "vuq_element/brep_edit/create_delete/ax_ReplaceVertexGeometry.h"
#include "vuq_element/factory/ax_CollectVerticesInLoop.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/check/extension/gm_ExtendSurface.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfPole.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/revolution/gm_CleanRevSurf.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/seam_pole/ax_AdjustSeamOfRevSrf3.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vector.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

// The two helpers of the sampling report under NAME_SAMPLE as well, with steps 41 to 46, which
// keeps them apart from the sampling's own steps 1 to 33.
const char* const NAME_TSUR = "st_CleanRevTsur";
const char* const NAME_SAMPLE = "st_GetSamplePointOnFace";

// Surface types as ac_GetNbfType reports them. Revolutions and cones go through the first pass, a
// torus joins them after being retyped, and a cylinder ends the second pass early.
enum { ST_TYPE_CYLINDER = 2, ST_TYPE_CONE = 3, ST_TYPE_TORUS = 5, ST_TYPE_REVOLUTION = 6 };
// Boundaries as gm_ExtendSurface numbers them.
enum { ST_BND_U_START = 1, ST_BND_V_START = 3 };
// Bits of AX_SW_CLEAN_REVSRF. The torus bit is read inside the trimmed-surface pass, so it needs
// bit 1 too: 17 cleans trimmed surfaces with tori included, 16 alone runs neither pass, and 3 runs
// both without tori.
enum { ST_BIT_TRIMMED = 1, ST_BIT_DEGEN_CORNER = 2, ST_BIT_TORUS = 16 };
enum { ST_UVC_HAS_2D = 1 };

// The value starts at 0, so a switch that the call leaves unset reads as off.
int st_Switch(AxSwitchId e)
{
    int i = 0;
    ax_GetSwitch(e, &i);
    return i;
}

// Arrays of the sampling, freed on every way out.
struct SampleArrays {
    // Three doubles per edge, x, y, z; edge i starts at 3 * i.
    double* adPoint = nullptr;
    // Two doubles per edge, u, v; edge i starts at 2 * i.
    double* adUv = nullptr;
    ~SampleArrays()
    {
        ax_free(reinterpret_cast<void**>(&adPoint));
        ax_free(reinterpret_cast<void**>(&adUv));
    }
};

// Owns an array of element pointers but not the elements, which stay in the model. Copying is
// forbidden because two holders would free the same array. It serves for vertices as well as
// edges.
struct EdgeArray {
    AX_ELEMENT** ppz = nullptr;
    EdgeArray() = default;
    explicit EdgeArray(AX_ELEMENT** p) : ppz(p) {}
    EdgeArray(const EdgeArray&) = delete;
    EdgeArray& operator=(const EdgeArray&) = delete;
    ~EdgeArray() { ax_free(reinterpret_cast<void**>(&ppz)); }
};

// The terminal of a neighbour of a degenerate UV curve that touches it:
// the previous curve's end, the next curve's start, swapped when the
// neighbour runs reversed. 0 found; -1 not usable; else a failure code.
int st_TouchingTerminal(const double adTol[3], AX_ELEMENT* pzUvc, bool bPrevious, double adUv[2])
{
    int iKind = 0;
    NW_CURVE* pz2D = nullptr;
    if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iKind, &pz2D) != 0)
        return st_StepFail(NAME_SAMPLE, 44, 44, "ax_GetUvc2DCurveGeometryPtr");
    // A neighbour without a 2D curve is no failure: -1 makes the caller give up the pair and go
    // on.
    if (iKind != ST_UVC_HAS_2D || pz2D == nullptr)
        return -1;
    int iDir = 0;
    if (ax_GetUvcDirectionFlag(pzUvc, &iDir) != 0)
        return st_StepFail(NAME_SAMPLE, 45, 45, "ax_GetUvcDirectionFlag");
    if (iDir == 0)
        return -1;
    double adStart[3] = {0, 0, 0}, adEnd[3] = {0, 0, 0};
    if (gm_GetNbcTerminals(adTol, pz2D, 0, adStart, adEnd, nullptr, nullptr) != 0)
        return st_StepFail(NAME_SAMPLE, 46, 46, "gm_GetNbcTerminals");
    // The end is taken when exactly both or neither of "previous" and "forward" hold. A previous
    // curve running forward gives its end, a previous one reversed its start; a next curve running
    // forward gives its start, a next one reversed its end.
    const bool bEnd = bPrevious == (iDir > 0);
    adUv[0] = bEnd ? adEnd[0] : adStart[0];
    adUv[1] = bEnd ? adEnd[1] : adStart[1];
    return 0;
}

// The (u, v) pair of a degenerate UV curve from its two neighbours. 0 with
// *pbValid; else a failure code.
int st_DegeneratePair(const double adTol[3], AX_ELEMENT* pzUvc, int iRotation, double adPair[2], bool* pbValid)
{
    *pbValid = false;
    double dUvTol = 0.0;
    if (ax_GetModelUVTolerance(ax_GetModel(), 0, &dUvTol) != 0)
        return st_StepFail(NAME_SAMPLE, 41, 41, "ax_GetModelUVTolerance");
    AX_ELEMENT* pzPrev = nullptr;
    AX_ELEMENT* pzNext = nullptr;
    // In a closed loop each curve has both neighbours, so a null one is treated as a failure and
    // not as a missing pair.
    if (ax_GetUvcPrevInLoop(pzUvc, &pzPrev) != 0 || pzPrev == nullptr)
        return st_StepFail(NAME_SAMPLE, 42, 42, "ax_GetUvcPrevInLoop");
    if (ax_GetUvcNextInLoop(pzUvc, &pzNext) != 0 || pzNext == nullptr)
        return st_StepFail(NAME_SAMPLE, 43, 43, "ax_GetUvcNextInLoop");
    double a[2], b[2];
    // Positive codes are failures and leave at once; -1 is kept until both neighbours have been
    // asked.
    const int iPrev = st_TouchingTerminal(adTol, pzPrev, true, a);
    if (iPrev > 0)
        return iPrev;
    const int iNext = st_TouchingTerminal(adTol, pzNext, false, b);
    if (iNext > 0)
        return iNext;
    // Leaves *pbValid false with code 0, upon which the sampling drops the (u, v) pairs of the
    // whole loop but keeps its 3D points.
    if (iPrev != 0 || iNext != 0)
        return 0;
    // A degenerate curve lies along the turning direction, so its neighbours must agree in the
    // other parameter. When v turns, terminals (0, 1) and (0, 3) agree in u and give the middle
    // (0, 2). If they differ by the tolerance or more, no pair is given.
    if (iRotation != 0 && std::fabs(a[0] - b[0]) < dUvTol) {
        adPair[0] = a[0];
        adPair[1] = 0.5 * (a[1] + b[1]);
        *pbValid = true;
    } else if (iRotation == 0 && std::fabs(a[1] - b[1]) < dUvTol) {
        // The same with u turning: (0, 1) and (6, 1) agree in v and give (3, 1).
        adPair[0] = 0.5 * (a[0] + b[0]);
        adPair[1] = a[1];
        *pbValid = true;
    }
    return 0;
}

// Points of the face's first outer loop, one per edge at the middle of its
// curve, that the cleaner must keep on the surface, and their (u, v) pairs
// while every edge gives one.
int st_GetSamplePointOnFace(const double adTol[3], AX_ELEMENT* pzFace, int* pnCount, double** ppdPoint,
                            double** ppdUv)
{
    if (pnCount == nullptr || ppdPoint == nullptr || ppdUv == nullptr)
        return st_StepFail(NAME_SAMPLE, 1, 0, "NULL input");
    *pnCount = 0;
    *ppdPoint = *ppdUv = nullptr;
    // The error count is noted first so that a face without an outer loop can return 0 with no
    // points and no trace on the error stack.
    AX_ELEMENT* pzLoop = nullptr;
    int32_t nKeep = 0;
    erGetNum(&nKeep);
    if (ax_GetFaceFirstOuterLoop(pzFace, &pzLoop) != 0 || pzLoop == nullptr) {
        erClearTo(nKeep);
        return 0;
    }
    int nEdge = 0;
    EdgeArray zEdge;
    if (const int iRc = ax_CollectAllEdgeInLoop(pzLoop, &nEdge, &zEdge.ppz))
        return st_StepFail(NAME_SAMPLE, 12, iRc, "ax_CollectAllEdgeInLoop");
    if (nEdge <= 0)
        return 0;
    // Holds both arrays until the end, so any failing step below frees them; the caller's pointers
    // stay null until everything has succeeded.
    SampleArrays z;
    if (const int iRc = ax_calloc(nEdge * 3, sizeof(double), reinterpret_cast<void**>(&z.adPoint)))
        return st_StepFail(NAME_SAMPLE, 13, iRc, "ax_calloc");
    if (ax_calloc(nEdge * 2, sizeof(double), reinterpret_cast<void**>(&z.adUv)) != 0)
        return st_StepFail(NAME_SAMPLE, 14, 14, "ax_calloc");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return st_StepFail(NAME_SAMPLE, 15, 15, "ax_GetFaceSurfGeometryPtr");
    // Stays -1 when no direction is set, and then a degenerate curve cannot be given a pair.
    int iRotation = -1;
    if (ac_GetNbfRotationParam(pzSurface, &iRotation) != 0)
        return st_StepFail(NAME_SAMPLE, 16, 16, "ac_GetNbfRotationParam");

    // Goes false at the first edge without a pair and stays so, because the pairs are of use only
    // as a complete set matching the points one to one.
    bool bUvValid = true;
    for (int i = 0; i < nEdge; ++i) {
        AX_ELEMENT* pzCurve = nullptr;
        NW_CURVE* pzGeom = nullptr;
        if (const int iRc = ax_GetEdgeCurve(zEdge.ppz[i], &pzCurve))
            return st_StepFail(NAME_SAMPLE, 21, iRc, "ax_GetEdgeCurve");
        if (const int iRc = ax_GetCurveGeometryPtr(pzCurve, &pzGeom))
            return st_StepFail(NAME_SAMPLE, 21, iRc, "ax_GetCurveGeometryPtr");
        double t0 = 0.0, t1 = 0.0;
        if (const int iRc = ac_GetNbcParamRange(pzGeom, &t0, &t1))
            return st_StepFail(NAME_SAMPLE, 22, iRc, "ac_GetNbcParamRange");
        // The middle is taken in the curve's parameter, not in length: a range of 2 to 6 is
        // evaluated at 4.
        if (const int iRc = ax_gtptvc(adTol, 0, 0.5 * (t0 + t1), pzGeom, z.adPoint + 3 * i, nullptr, nullptr))
            return st_StepFail(NAME_SAMPLE, 24, iRc, "ax_gtptvc");
        // The 3D points are still wanted for the remaining edges, but their UV curves need no more
        // looking at.
        if (!bUvValid)
            continue;
        AX_ELEMENT* pzUvc = nullptr;
        if (ax_GetUvcFromFaceAndEdge(pzFace, zEdge.ppz[i], &pzUvc) != 0 || pzUvc == nullptr)
            return st_StepFail(NAME_SAMPLE, 25, 25, "ax_GetUvcFromFaceAndEdge");
        int iKind = 0;
        NW_CURVE* pz2D = nullptr;
        if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iKind, &pz2D) != 0)
            return st_StepFail(NAME_SAMPLE, 26, 26, "ax_GetUvc2DCurveGeometryPtr");
        int bDegen = 0;
        if (ax_GetUvcCurveDegenFlag(pzUvc, &bDegen) != 0)
            return st_StepFail(NAME_SAMPLE, 27, 27, "ax_GetUvcCurveDegenFlag");
        if (iKind == ST_UVC_HAS_2D && pz2D != nullptr) {
            double s0 = 0.0, s1 = 0.0;
            if (ac_GetNbcParamRange(pz2D, &s0, &s1) != 0)
                return st_StepFail(NAME_SAMPLE, 31, 31, "ac_GetNbcParamRange");
            // The evaluator fills a three-component point, while a pair has room for two. Writing
            // straight into z.adUv would spill into the next pair, or past the array at the last
            // edge.
            double adUv[3] = {0, 0, 0};
            if (ax_gtptvc(adTol, 0, 0.5 * (s0 + s1), pz2D, adUv, nullptr, nullptr) != 0)
                return st_StepFail(NAME_SAMPLE, 33, 33, "ax_gtptvc");
            z.adUv[2 * i] = adUv[0];
            z.adUv[2 * i + 1] = adUv[1];
        } else if (bDegen != 0 && iRotation >= 0) {
            // The callee resets the flag and sets it again only when it has a pair, so a
            // degenerate curve with unusable neighbours ends the collecting of pairs here.
            if (const int iRc = st_DegeneratePair(adTol, pzUvc, iRotation, z.adUv + 2 * i, &bUvValid))
                return iRc;
        } else {
            bUvValid = false;
        }
    }
    *pnCount = nEdge;
    *ppdPoint = z.adPoint;
    // Ownership passes to the caller; without the null the destructor would free the array just
    // handed out.
    z.adPoint = nullptr;
    // An incomplete set of pairs is left in the holder and freed there, and the caller sees a null
    // pointer beside valid points.
    if (bUvValid) {
        *ppdUv = z.adUv;
        z.adUv = nullptr;
    }
    return 0;
}

// Rebuilds the surface under one trimmed surface if it is a revolution or a cone, or a torus when
// its bit is set. Other types return 0 untouched. The steps are retyping, sampling, cleaning,
// replacing the geometry and, for one kind of change, adjusting the seam.
int st_CleanRevTsur(AX_ELEMENT* pzTSur)
{
    return KXU_GUARD_RC(NAME_TSUR, static_cast<int>(AX_RC_INTERNAL), [&] {
        double adTol[3] = {0, 0, 0};
        if (const int iRc = ax_GetTol(adTol))
            return st_StepFail(NAME_TSUR, 1, iRc, "ax_GetTol");
        AX_ELEMENT* pzSurf = nullptr;
        if (const int iRc = ax_GetTSurSurface(pzTSur, &pzSurf))
            return st_StepFail(NAME_TSUR, 11, iRc, "ax_GetTSurSurface");
        NF_SURFACE* pzSurface = nullptr;
        if (const int iRc = ax_GetSurfGeometryPtr(pzSurf, &pzSurface))
            return st_StepFail(NAME_TSUR, 12, iRc, "ax_GetSurfGeometryPtr");
        if (pzSurface == nullptr)
            return st_StepFail(NAME_TSUR, 12, 0, "ax_GetSurfGeometryPtr");
        int iType = -1;
        if (const int iRc = ac_GetNbfType(pzSurface, &iType))
            return st_StepFail(NAME_TSUR, 13, iRc, "ac_GetNbfType");
        bool bTorus = false;
        // The new type is set on the model's own surface, not on a copy, so that both the filter
        // below and the cleaner meet a revolution. bTorus remembers this for the way back.
        if (iType == ST_TYPE_TORUS && (st_Switch(AX_SW_CLEAN_REVSRF) & ST_BIT_TORUS) != 0) {
            if (const int iRc = ac_SetNbfType(pzSurface, ST_TYPE_REVOLUTION))
                return st_StepFail(NAME_TSUR, 13, iRc, "ac_SetNbfType");
            bTorus = true;
            iType = ST_TYPE_REVOLUTION;
        }
        if (iType != ST_TYPE_REVOLUTION && iType != ST_TYPE_CONE)
            return 0;

        // Declared outside the sampling call so that the arrays outlive it and are still there
        // when the cleaner reads them.
        SampleArrays zSample;
        int nSample = 0;
        AX_ELEMENT* pzFace = nullptr;
        // Points come from the first face alone; a trimmed surface without a face is cleaned with
        // a count of 0 and null arrays.
        if (const int iRc = ax_GetTSurFirstFace(pzTSur, &pzFace))
            return st_StepFail(NAME_TSUR, 21, iRc, "ax_GetTSurFirstFace");
        // Without points the cleaner still runs; a failed sampling only
        // loses them.
        if (pzFace != nullptr &&
            st_GetSamplePointOnFace(adTol, pzFace, &nSample, &zSample.adPoint, &zSample.adUv) != 0) {
            ax_ErrorClearHere(NAME_TSUR, 21, "st_GetSamplePointOnFace");
            ax_free(reinterpret_cast<void**>(&zSample.adPoint));
            ax_free(reinterpret_cast<void**>(&zSample.adUv));
            // The count has to fall to 0 together with the arrays, or the cleaner would be told of
            // points that are gone.
            nSample = 0;
        }

        // Zero means the surface was left as it was, and any other value promises a new one in
        // zNew. The value 2 also calls for the seam step further down.
        unsigned uiModified = 0;
        grh::SurfaceHolder zNew;
        if (const int iRc = gm_CleanRevSurfWithPoint(adTol, pzSurface, nSample, zSample.adPoint, zSample.adUv,
                                                     &uiModified, &zNew.p))
            return st_StepFail(NAME_TSUR, 31, iRc, "gm_CleanRevSurfWithPoint");
        if (ax_GetDebugLevel() >= 5 && uiModified != 0) {
            int32_t iId = 0;
            ax_getidx(pzTSur, &iId);
            char acText[96];
            std::snprintf(acText, sizeof acText, "TSur [%ld] Modified in CLEAN_REVSRF fModified=(%ld)",
                          static_cast<long>(iId), static_cast<long>(uiModified));
            ax_ShowMessageString(AX_MESSAGE_STATUS, 5, acText);
        }
        if (uiModified == 0) {
            // Gives a torus its type back when nothing was rebuilt. This depends on the conversion
            // switch and on the surface still being typed as a revolution, so a type set meanwhile
            // by the cleaner is not overwritten.
            int iNow = -1;
            if (zNew.p == nullptr && bTorus && st_Switch(AX_SW_CONVERT_INTO_ZEZIRURERI_AS_NURBS) != 0 &&
                ac_GetNbfType(pzSurface, &iNow) == 0 && iNow == ST_TYPE_REVOLUTION)
                ac_SetNbfType(pzSurface, ST_TYPE_TORUS);
            return 0;
        }
        if (zNew.p == nullptr)
            return st_StepFail(NAME_TSUR, 31, 0, "gm_CleanRevSurfWithPoint");
        // From here on pzSurface no longer stands for the element's geometry; later steps go
        // through the elements.
        if (const int iRc = ax_ReplaceSurfaceGeometry(pzSurf, zNew.p))
            return st_StepFail(NAME_TSUR, 41, iRc, "ax_ReplaceSurfaceGeometry");
        const int iSeam = st_Switch(AX_SW_ADJUST_REVSRF_SEAM_IN_HEALING);
        if (uiModified == 2 && iSeam != 0) {
            // The switch counts differently from the option: 2 becomes mode 1, 3 becomes mode 2,
            // and any other non-zero value becomes mode 0.
            const int iMode = iSeam == 2 ? 1 : iSeam == 3 ? 2 : 0;
            const int aiOption[3] = {iMode, 0, st_Switch(AX_SW_BELIEVE_LOOP_ORDER)};
            // The call takes the address of a pointer, so it gets a local one and the parameter
            // keeps its value.
            AX_ELEMENT* pz = pzTSur;
            if (const int iRc = ax_AdjustSeamOfRevSrf3(&pz, aiOption))
                return st_StepFail(NAME_TSUR, 51, iRc, "ax_AdjustSeamOfRevSrf3");
        }
        return 0;
    });
}

// Corners of the profile ends that moved when the surface was rebuilt: the
// old and the new 3D points, at most one per end.
struct MovedCorners {
    // Number of entries filled, 0 to 2. They are packed: if end 1 alone moved, it sits in slot 0,
    // so an index here does not tell which end it was.
    int n = 0;
    double aadOld[2][3] = {{0, 0, 0}, {0, 0, 0}};
    double aadNew[2][3] = {{0, 0, 0}, {0, 0, 0}};
};

// What is known of the two profile ends (0 start, 1 end) of the surface.
struct ProfileEnds {
    // True for an end that is closer to the axis than tol0 without being a pole yet; these ends
    // are extended and checked afterwards.
    bool abNear[2] = {false, false};
    // Boundary number for gm_ExtendSurface, 0 while the end is not near. The far end of a profile
    // along v gives 3 + 1 = 4, that of a profile along u gives 1 + 1 = 2.
    int aiSide[2] = {0, 0};
    // Filled for both ends, whether near or not.
    double aadUv[2][2] = {{0, 0}, {0, 0}};
    // Position on the old surface; stays zero for an end that is already a pole, as does the
    // distance below.
    double aadPoint[2][3] = {{0, 0, 0}, {0, 0, 0}};
    double adAxisDistance[2] = {0, 0};
};

// The near ends whose corner the new surface puts elsewhere than the old.
int st_CheckModifiedCorner(const double adTol[3], const ProfileEnds& zEnds, const NF_SURFACE* pzNew,
                           MovedCorners* pzMoved)
{
    static const char* const acName = "st_CheckModifiedCorner";
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    pzMoved->n = 0;
    for (int d = 0; d < 2; ++d) {
        if (!zEnds.abNear[d])
            continue;
        double p[3] = {0, 0, 0};
        // The new surface is evaluated at the (u, v) the end had on the old one, so old and new
        // corner are matched by parameter.
        if (const int iRc = nfGtPtVc(&zTol, 0, zEnds.aadUv[d][0], zEnds.aadUv[d][1], pzNew, p, nullptr, nullptr))
            return st_StepFail(acName, 11, iRc, "nfGtPtVc");
        const double* q = zEnds.aadPoint[d];
        // A shift of up to adTol[1] counts as none; if no end exceeds it, n stays 0 and the new
        // surface is thrown away.
        if (std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]) > adTol[1]) {
            for (int k = 0; k < 3; ++k) {
                pzMoved->aadOld[pzMoved->n][k] = q[k];
                pzMoved->aadNew[pzMoved->n][k] = p[k];
            }
            ++pzMoved->n;
        }
    }
    return 0;
}

// A surface whose profile end stops within tol0 of the axis, extended there
// past the axis and cleaned, so that the end becomes a pole on the axis.
// *ppzNew (nfFreNbf) only when a corner moved.
int st_CheckNbfToBeModifiedRevSrf(const double adTol[3], double dTol0, NF_SURFACE* pzSurface,
                                  MovedCorners* pzMoved, NF_SURFACE** ppzNew)
{
    static const char* const acName = "st_CheckNbfToBeModifiedRevSrf";
    if (pzMoved == nullptr || ppzNew == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    pzMoved->n = 0;
    *ppzNew = nullptr;
    if (const int iRc = gm_AttachAnalyticSurface(adTol, pzSurface); iRc > 0)
        return st_StepFail(acName, 2, iRc, "gm_AttachAnalyticSurface");
    double adOrigin[3] = {0, 0, 0}, adAxis[3] = {0, 0, 0};
    {
        // A negative code means there is no axis to work with, which is a normal outcome: the
        // errors it raised are taken off again and the surface is passed over. Positive codes are
        // real failures.
        int32_t nKeep = 0;
        erGetNum(&nKeep);
        const int iAxis = ac_GetRevData(pzSurface, adOrigin, adAxis, nullptr);
        if (iAxis < 0) {
            erClearTo(nKeep);
            return 0;
        }
        if (iAxis > 0)
            return st_StepFail(acName, 11, iAxis, "ac_GetRevData");
    }
    int iType = -1;
    if (const int iRc = ac_GetNbfType(pzSurface, &iType))
        return st_StepFail(acName, 12, iRc, "ac_GetNbfType");
    // The profile of a cylinder keeps one distance from the axis, so there is no end of it to run
    // into a pole.
    if (iType == ST_TYPE_CYLINDER)
        return 0;
    int iClosedU = 0, iClosedV = 0;
    if (const int iRc = gm_CheckNbfOpnCls(adTol, dTol0, pzSurface, &iClosedU, &iClosedV))
        return st_StepFail(acName, 13, iRc, "gm_CheckNbfOpnCls");
    // Exactly one direction may be closed. Closed in both, as a full torus is, the profile has no
    // ends; open in both, there is no full turn about the axis.
    const bool bClosedU = iClosedU == 1 || iClosedU == 2, bClosedV = iClosedV == 1 || iClosedV == 2;
    if (bClosedU == bClosedV)
        return 0;
    int iRotation = -1;
    if (const int iRc = ac_GetNbfRotationParam(pzSurface, &iRotation))
        return st_StepFail(acName, 14, iRc, "ac_GetNbfRotationParam");
    // The profile runs across the closed direction; its ends are the
    // corners at the start of the rotation on the profile's two boundaries.
    ProfileEnds zEnds;
    // One bit per profile end: bit 0 for the start, bit 1 for the end. It is asked for the
    // boundaries across the profile, so the output argument used depends on which direction turns.
    int iPole = 0;
    if (bClosedU) {
        // The closed direction must also be the one recorded as turning, or the corners below
        // would not lie on the profile.
        if (iRotation != 0)
            return 0;
        double u0 = 0, v0 = 0, v1 = 0;
        if (const int iRc = ac_GetNbfStartParam(pzSurface, 0, &u0))
            return st_StepFail(acName, 21, iRc, "ac_GetNbfStartParam");
        if (const int iRc = ac_GetNbfStartParam(pzSurface, 1, &v0))
            return st_StepFail(acName, 22, iRc, "ac_GetNbfStartParam");
        if (const int iRc = ac_GetNbfEndParam(pzSurface, 1, &v1))
            return st_StepFail(acName, 23, iRc, "ac_GetNbfEndParam");
        if (const int iRc = gm_CheckNbfPole(adTol, pzSurface, nullptr, &iPole))
            return st_StepFail(acName, 24, iRc, "gm_CheckNbfPole");
        // u is held at the start of the turn while v takes both ends of its range.
        zEnds.aadUv[0][0] = u0, zEnds.aadUv[0][1] = v0;
        zEnds.aadUv[1][0] = u0, zEnds.aadUv[1][1] = v1;
    } else {
        if (iRotation != 1)
            return 0;
        double u0 = 0, v0 = 0, u1 = 0;
        if (const int iRc = ac_GetNbfStartParam(pzSurface, 0, &u0))
            return st_StepFail(acName, 31, iRc, "ac_GetNbfStartParam");
        if (const int iRc = ac_GetNbfStartParam(pzSurface, 1, &v0))
            return st_StepFail(acName, 32, iRc, "ac_GetNbfStartParam");
        if (const int iRc = ac_GetNbfEndParam(pzSurface, 0, &u1))
            return st_StepFail(acName, 33, iRc, "ac_GetNbfEndParam");
        if (const int iRc = gm_CheckNbfPole(adTol, pzSurface, &iPole, nullptr))
            return st_StepFail(acName, 34, iRc, "gm_CheckNbfPole");
        // The mirror case: v is held at the start of the turn while u takes both ends of its
        // range.
        zEnds.aadUv[0][0] = u0, zEnds.aadUv[0][1] = v0;
        zEnds.aadUv[1][0] = u1, zEnds.aadUv[1][1] = v0;
    }
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    bool bAnyNear = false;
    for (int d = 0; d < 2; ++d) {
        // An end that is a pole already needs no work: with iPole = 2, end 1 is skipped and end 0
        // is measured.
        if ((iPole & (1 << d)) != 0)
            continue;
        double* p = zEnds.aadPoint[d];
        if (const int iRc = nfGtPtVc(&zTol, 0, zEnds.aadUv[d][0], zEnds.aadUv[d][1], pzSurface, p, nullptr, nullptr))
            return st_StepFail(acName, 31, iRc, "nfGtPtVc");
        if (const int iRc = hxVecPtL(adTol[1], p, adOrigin, adAxis, nullptr, &zEnds.adAxisDistance[d]))
            return st_StepFail(acName, 32, iRc, "hxVecPtL");
        // The comparison is strict. With dTol0 = 0.01, an end 0.004 from the axis is near, and one
        // at exactly 0.01 is not.
        if (dTol0 > zEnds.adAxisDistance[d]) {
            zEnds.abNear[d] = true;
            // The boundary of the profile end: v's when u turns, else u's.
            zEnds.aiSide[d] = bClosedU ? ST_BND_V_START + d : ST_BND_U_START + d;
            bAnyNear = true;
        }
    }
    if (!bAnyNear)
        return 0;

    // The work is done on a copy, because the model's surface must stay as it is if no corner
    // turns out to have moved.
    grh::SurfaceHolder zCopy;
    if (const int iRc = nfCpyNbf(pzSurface, &zCopy.p); iRc != 0 || zCopy.p == nullptr)
        return st_StepFail(acName, 41, iRc, "nfCpyNbf");
    for (int d = 0; d < 2; ++d) {
        if (!zEnds.abNear[d])
            continue;
        grh::SurfaceHolder zExtended;
        // Twice the tolerance is enough to cross the axis for a profile heading straight at it:
        // with dTol0 = 0.01 and an end at 0.004, the 0.02 added reaches 0.016 beyond.
        if (const int iRc = gm_ExtendSurface(adTol, zCopy.p, zEnds.aiSide[d], 2.0 * dTol0, &zExtended.p);
            iRc != 0 || zExtended.p == nullptr)
            return st_StepFail(acName, 41, iRc, "gm_ExtendSurface");
        // The extended surface replaces the copy, so a second near end is extended from the result
        // of the first. Release keeps zExtended from freeing what zCopy now owns.
        nfFreNbf(&zCopy.p);
        zCopy.p = zExtended.Release();
    }
    int iCopyType = -1;
    if (const int iRc = ac_GetNbfType(zCopy.p, &iCopyType))
        return st_StepFail(acName, 42, iRc, "ac_GetNbfType");
    // The copy goes through the cleaner typed as a revolution or a cone; any other type is put
    // aside here and set again on the result.
    const bool bRetyped = iCopyType != ST_TYPE_REVOLUTION && iCopyType != ST_TYPE_CONE;
    if (bRetyped)
        if (const int iRc = ac_SetNbfType(zCopy.p, ST_TYPE_REVOLUTION))
            return st_StepFail(acName, 45, iRc, "ac_SetNbfType");
    unsigned uiModified = 0;
    grh::SurfaceHolder zResult;
    if (const int iRc = gm_CleanRevSurf(adTol, zCopy.p, &uiModified, &zResult.p))
        return st_StepFail(acName, 43, iRc, "gm_CleanRevSurf");
    // No surface from the cleaner means the extended copy stands as the result, and its corners
    // are still to be compared.
    if (zResult.p == nullptr) {
        if (const int iRc = nfCpyNbf(zCopy.p, &zResult.p); iRc != 0 || zResult.p == nullptr)
            return st_StepFail(acName, 44, iRc, "nfCpyNbf");
    }
    if (bRetyped)
        if (const int iRc = ac_SetNbfType(zResult.p, iCopyType))
            return st_StepFail(acName, 45, iRc, "ac_SetNbfType");
    if (const int iRc = st_CheckModifiedCorner(adTol, zEnds, zResult.p, pzMoved))
        return st_StepFail(acName, 46, iRc, "st_CheckModifiedCorner");
    // Releasing hands the surface to the caller; otherwise the holder frees it and *ppzNew stays
    // null.
    if (pzMoved->n > 0)
        *ppzNew = zResult.Release();
    return 0;
}

// Vertices of the face's first outer loop at a moved corner follow it.
int st_ModifyVertexOnNewDegen(double dTol0, const MovedCorners& zMoved, AX_ELEMENT* pzFace)
{
    static const char* const acName = "st_ModifyVertexOnNewDegen";
    AX_ELEMENT* pzLoop = nullptr;
    int32_t nKeep = 0;
    erGetNum(&nKeep);
    if (ax_GetFaceFirstOuterLoop(pzFace, &pzLoop) != 0 || pzLoop == nullptr) {
        erClearTo(nKeep);
        return 0;
    }
    int nVertex = 0;
    AX_ELEMENT** apzVertex = nullptr;
    int32_t* aiId = nullptr;
    // Both arrays are dealt with before the code is looked at, so a failing collection frees them
    // too. The ids are not needed.
    const int iCollect = ax_CollectVerticesInLoop(pzLoop, &nVertex, &apzVertex, &aiId);
    const EdgeArray zVertex{apzVertex};
    ax_free(reinterpret_cast<void**>(&aiId));
    if (iCollect != 0)
        return st_StepFail(acName, 12, iCollect, "ax_CollectVerticesInLoop");
    for (int i = 0; i < nVertex; ++i) {
        double p[3] = {0, 0, 0};
        if (const int iRc = ax_GetVertexGeometry(zVertex.ppz[i], p))
            return st_StepFail(acName, 21, iRc, "ax_GetVertexGeometry");
        // Matching uses the position read before any change. The break stops a vertex just moved
        // from being moved again by the second corner.
        for (int k = 0; k < zMoved.n; ++k) {
            const double* q = zMoved.aadOld[k];
            if (std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]) < dTol0) {
                if (const int iRc = ax_ReplaceVertexGeometry(zVertex.ppz[i], zMoved.aadNew[k]))
                    return st_StepFail(acName, 22, iRc, "ax_ReplaceVertexGeometry");
                break;
            }
        }
    }
    return 0;
}

// Runs the pole repair for the surface under one face. It returns 0 without touching the model
// when no corner moved.
int st_CleanDegenOfRevSrfOnFace(AX_ELEMENT* pzFace)
{
    static const char* const acName = "st_CleanDegenOfRevSrfOnFace";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        double adTol[3] = {0, 0, 0};
        if (const int iRc = ax_GetTol(adTol))
            return st_StepFail(acName, 1, iRc, "ax_GetTol");
        // Used for two decisions that belong together: how close to the axis an end counts as
        // near, and how close to an old corner a vertex counts as lying on it.
        double dTol0 = 0.0;
        if (const int iRc = ax_GetTolByIndex(0, &dTol0))
            return st_StepFail(acName, 2, iRc, "ax_GetTolByIndex");
        AX_ELEMENT* pzTSur = nullptr;
        if (const int iRc = ax_GetFaceTSur(pzFace, &pzTSur); iRc != 0 || pzTSur == nullptr)
            return st_StepFail(acName, 11, iRc, "ax_GetFaceTSur");
        AX_ELEMENT* pzSurf = nullptr;
        if (const int iRc = ax_GetTSurSurface(pzTSur, &pzSurf); iRc != 0 || pzSurf == nullptr)
            return st_StepFail(acName, 12, iRc, "ax_GetTSurSurface");
        NF_SURFACE* pzSurface = nullptr;
        if (const int iRc = ax_GetSurfGeometryPtr(pzSurf, &pzSurface); iRc != 0 || pzSurface == nullptr)
            return st_StepFail(acName, 13, iRc, "ax_GetSurfGeometryPtr");
        MovedCorners zMoved;
        grh::SurfaceHolder zNew;
        if (const int iRc = st_CheckNbfToBeModifiedRevSrf(adTol, dTol0, pzSurface, &zMoved, &zNew.p))
            return st_StepFail(acName, 21, iRc, "st_CheckNbfToBeModifiedRevSrf");
        if (zMoved.n < 1 || zNew.p == nullptr)
            return 0;
        // The surface goes first, so a failed replacement leaves the vertices on the corners of
        // the old one.
        if (const int iRc = ax_ReplaceSurfaceGeometry(pzSurf, zNew.p))
            return st_StepFail(acName, 22, iRc, "ax_ReplaceSurfaceGeometry");
        if (const int iRc = st_ModifyVertexOnNewDegen(dTol0, zMoved, pzFace))
            return st_StepFail(acName, 23, iRc, "st_ModifyVertexOnNewDegen");
        return 0;
    });
}

}  // namespace

// Returns 1 for a null body, the internal code when the body cannot be made current, or the code
// of the first pass that fails, in which case a later pass is not started.
int ax_CleanRevSurfInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_CleanRevSurfInBody";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzBody == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        // Elements the passes make take their ids from the current body.
        const StBodyCurrent zCurrent(pzBody);
        if (!zCurrent.Ok())
            return ax_Fail(acName, static_cast<int>(AX_RC_INTERNAL), "ax_SetCurrentBody");
        if ((st_Switch(AX_SW_CLEAN_REVSRF) & ST_BIT_TRIMMED) != 0)
            if (const int iRc = ax_DoForAllByTablePB(pzBody, AX_LIST_BODY_TSUR, st_CleanRevTsur, AX_WALK_GO_ON,
                                                     AX_STEP_PROGRESS_FROM, AX_STEP_PROGRESS_TO))
                return st_StepFail(acName, 2, iRc, "ax_DoForAllByTablePB");
        // The faces come second, so profile ends are judged on the surfaces as the first pass left
        // them.
        if ((st_Switch(AX_SW_CLEAN_REVSRF) & ST_BIT_DEGEN_CORNER) != 0)
            if (const int iRc = ax_DoForAllPB(pzBody, AX_LIST_BODY_FACE, st_CleanDegenOfRevSrfOnFace, AX_WALK_GO_ON,
                                              AX_STEP_PROGRESS_FROM, AX_STEP_PROGRESS_TO))
                return st_StepFail(acName, 3, iRc, "ax_DoForAllPB");
        return 0;
    });
}

int ax_CleanRevolutionSurfAll()
{
    return st_ForEachLoadedBody(ax_CleanRevSurfInBody);
}
