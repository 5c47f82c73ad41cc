/*
 * Measures how far the edges of a set of shell faces lie outside the surface under another face,
 * then extends that surface far enough to reach them. Points of the edge curves are projected onto
 * the surface; an ST_MAX_EXT_LEN_BASE object carries the last foot from point to point and
 * collects either one maximum or a maximum per parameter direction. Planes are rebuilt to cover
 * the curves, while other surfaces go to extension routines with the measured length times a
 * margin. A separate path estimates the length from tangent planes at sampled points and changes
 * no surface. Extending can replace the face's geometry, so surface pointers are fetched anew
 * afterwards.
 */
#include "vuq_topology/face_extension/shell_extension/ax_ExtendSurfaceToShell.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ac_SetNbfData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_element/factory/ax_GetEdgeUvcCorresponding2Face.h"
#include "vuq_env/environment/ax_ProjectPointOnPlane.h"
#include "vuq_geometry/check/gm_ExtendSurfaceAtOneBoundaryEnough.h"
#include "vuq_geometry/check/routine_entry/gm_GetNbcGreville.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/fitting/gm_CrvIsOutOfSurfBnd.h"
#include "vuq_geometry/interface/fitting/gm_SfPrp1.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_heal/primitives/surface_fit/hl_ExtendPlaneByCurve.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_simplify/extension_bridge/sp_ExtendSurfaceOutOfEdges.h"
#include "vuq_simplify/fillet_intersection/ax_ExtendUnderlyingSurfaceOfFaceEnough.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_stfcpu.h"
#include "vuq_uv/ax_trmsrf.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>

namespace {

const char* const FILE_NAME = __FILE__;
// Every measured length is applied with this margin.
const double EXTEND_FACTOR = 1.5;
// A point pair never asks for more than this many times its distance.
const double DISTANCE_FACTOR = 20.0;

// The directions of ST_EACH_DIR_MAX_EXT_LEN.
enum : int { EXT_U_DECREASING = 0, EXT_U_INCREASING = 1, EXT_V_DECREASING = 2, EXT_V_INCREASING = 3 };
// The directions of the extension when it is due.
enum : int { EXTEND_ALL = 0, EXTEND_OUT_OF_EDGES = 1, EXTEND_EACH_DIRECTION = 2 };

// nfFreNbf takes the address of a surface pointer, so the deleter passes the address of its own
// by-value parameter. The unique_ptr's stored pointer is not touched by the call.
struct SurfaceFree {
    void operator()(NF_SURFACE* p) const { nfFreNbf(&p); }
};
using SurfacePtr = std::unique_ptr<NF_SURFACE, SurfaceFree>;

// Runs f under the name acName and hands its result back with the exact type, so guarded lambdas
// can return values directly. The line number passed on is the one in this wrapper, so acName is
// what tells the call sites apart.
template <class F>
decltype(auto) st_Guard(const char* acName, F&& f)
{
    return KxuLogRethrow(acName, FILE_NAME, __LINE__, std::forward<F>(f));
}

double st_Dist(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// Fetches two kinds of limits. adTol goes to the geometry routines, with adTol[1] serving as the
// threshold for unit vectors and angles; *pdTol0 is the distance below which a length counts as no
// extension.
void st_CalcTol(double adTol[3], double* pdTol0)
{
    if (ax_GetTol(adTol) != 0)
        AX_RAISE("ax_GetTol");
    if (ax_GetTolByIndex(0, pdTol0) != 0)
        AX_RAISE("ax_GetTolByIndex");
}

// The pointer is borrowed from the face: callers here do not free it. After the face's geometry
// has been replaced it must be fetched again. A face without a surface is an error, unlike an edge
// without a curve in st_EdgeCurve.
NF_SURFACE* st_FaceSurface(AX_ELEMENT* pzFace)
{
    NF_SURFACE* pz = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pz) != 0 || pz == nullptr)
        AX_RAISE("ax_GetFaceSurfGeometryPtr");
    return pz;
}

// The edge's curve; null for an edge without one (degenerate).
NW_CURVE* st_EdgeCurve(AX_ELEMENT* pzEdge)
{
    NW_CURVE* pz = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pz) != 0)
        AX_RAISE("ax_GetEdgeGeometryPtr");
    return pz;
}

// Greville abscissae, one per control point, in increasing order.
std::vector<double> st_Greville(NW_CURVE* pzCurve)
{
    int nCpt = 0;
    if (ac_GetNbcNumCpt(pzCurve, &nCpt) != 0)
        AX_RAISE("ac_GetNbcNumCpt");
    std::vector<double> vt(static_cast<size_t>(std::max(nCpt, 0)));
    // Sampling density follows the control points, not the curve's length. A single cubic Bezier
    // segment on [0, 1] gives four values, 0, 1/3, 2/3 and 1, and whatever the curve does between
    // them is not measured.
    for (int i = 0; i < nCpt; ++i)
        if (gm_GetNbcGreville(pzCurve, i, &vt[static_cast<size_t>(i)]) != 0)
            AX_RAISE("gm_GetNbcGreville");
    return vt;
}

// Walks from the face through its TSur to the surface element and swaps the geometry there. Both
// call sites free pzNew themselves after the call, so ownership stays with them.
void st_ReplaceFaceSurface(AX_ELEMENT* pzFace, const NF_SURFACE* pzNew)
{
    AX_ELEMENT* pzTSur = nullptr;
    if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
        AX_RAISE("ax_GetFaceTSur");
    AX_ELEMENT* pzSurf = nullptr;
    if (ax_GetTSurSurface(pzTSur, &pzSurf) != 0 || pzSurf == nullptr)
        AX_RAISE("ax_GetTSurSurface");
    if (ax_ReplaceSurfaceGeometry(pzSurf, pzNew) != 0)
        AX_RAISE("ax_ReplaceSurfaceGeometry");
}

// ---- Measuring ----

// Receives signed extension lengths; remembers the last foot parameters as
// the start of the next projection.
struct ST_MAX_EXT_LEN_BASE {
    explicit ST_MAX_EXT_LEN_BASE(NF_SURFACE* pz) : pzSurface(pz) {}
    virtual ~ST_MAX_EXT_LEN_BASE() = default;
    // eUv is 0 for a length along u and 1 for one along v. A negative dLength means the point lies
    // past the low end of that parameter, a positive one past the high end.
    virtual void Update(int eUv, double dLength) = 0;

    NF_SURFACE* pzSurface;
    // While true, the next point is projected without a start value. It is set back to true at the
    // start of a loop, because the last foot of one loop says nothing about where the next one
    // begins.
    bool bFirstProjection = true;
    double dLastU = 0.0;
    double dLastV = 0.0;
};

struct ST_MAX_EXT_LEN : ST_MAX_EXT_LEN_BASE {
    using ST_MAX_EXT_LEN_BASE::ST_MAX_EXT_LEN_BASE;
    // Direction and sign are dropped, leaving one length that fits whichever side is worst.
    void Update(int, double dLength) override { dMax = std::max(dMax, std::fabs(dLength)); }
    // -1 means that no sample had its foot on a boundary. Since the stored lengths are absolute
    // values, 0 is different: a foot was on a boundary but the point did not stick out along that
    // direction.
    double dMax = -1.0;
};

struct ST_EACH_DIR_MAX_EXT_LEN : ST_MAX_EXT_LEN_BASE {
    using ST_MAX_EXT_LEN_BASE::ST_MAX_EXT_LEN_BASE;
    // Uses the sign to pick the side: eUv 1 with -2.5 raises adMax[EXT_V_DECREASING] to at least
    // 2.5. A length of exactly 0 is booked on the increasing side.
    void Update(int eUv, double dLength) override
    {
        int iDir = 0;
        if (eUv == 0)
            iDir = dLength < 0.0 ? EXT_U_DECREASING : EXT_U_INCREASING;
        else if (eUv == 1)
            iDir = dLength < 0.0 ? EXT_V_DECREASING : EXT_V_INCREASING;
        else
            AX_RAISE("invalid eUv");
        adMax[iDir] = std::max(adMax[iDir], std::fabs(dLength));
    }
    std::array<double, 4> adMax{{-1.0, -1.0, -1.0, -1.0}};
};

// Bundle passed through ax_DoForAllWithData as an integer. It only points at data of the measuring
// call, so it must not outlive that call.
struct ST_MEASURE_DATA {
    const double* adTol;
    ST_MAX_EXT_LEN_BASE* pzLength;
};

// Samples the curve and reports to pzLength how far the samples lie beyond the surface's
// boundaries. The foot is carried over in pzLength, also from one curve to the next, so successive
// calls should follow neighbouring curves.
void st_GetCurveDistOutOfSUrface(const double adTol[3], NW_CURVE* pzCurve, int iDir, ST_MAX_EXT_LEN_BASE* pzLength)
{
    st_Guard("st_GetCurveDistOutOfSurface", [&] {
        std::vector<double> vt = st_Greville(pzCurve);
        // For an edge used against its curve direction the samples are visited backwards. They
        // then continue from where the previous edge of the loop ended, which keeps the last foot
        // a near start for the next projection.
        if (iDir == -1)
            std::reverse(vt.begin(), vt.end());
        NF_SURFACE* const pzSurf = pzLength->pzSurface;
        for (double t : vt) {
            double adP[3];
            if (ax_gtptvc(adTol, 0, t, pzCurve, adP, nullptr, nullptr) != 0)
                AX_RAISE("ax_gtpvc");
            double adFoot[3], u = 0, v = 0, d = 0;
            int iBnd = 0;
            if (pzLength->bFirstProjection) {
                // The projection without a start value fails only on a positive code, whereas
                // gm_SfPrp1 below treats a nonzero code as failure. Keep the two tests different.
                if (nfSfPrp0(pzSurf, adP, adFoot, &u, &v, &d, &iBnd) > 0)
                    AX_RAISE("nfSfPrp0");
                pzLength->bFirstProjection = false;
            } else if (gm_SfPrp1(pzSurf, adP, pzLength->dLastU, pzLength->dLastV, adFoot, &u, &v, &d, &iBnd) != 0) {
                AX_RAISE("gm_SfPrp1");
            }
            // Stored before the boundary test, so feet inside the surface also serve as the start
            // for the next sample.
            pzLength->dLastU = u;
            pzLength->dLastV = v;
            // A foot that is not on a boundary means the surface already extends past this sample,
            // so it asks for no extension.
            if (iBnd <= 0)
                continue;
            int bCorner = 0, iSecond = -1;
            if (gm_CheckNbfParamCorner(pzSurf, u, v, iBnd, &bCorner, &iSecond) != 0)
                AX_RAISE("gm_CheckNbfParamCorner");
            // At a corner the point can stick out in both u and v, so both boundaries are
            // measured. Away from a corner the second entry is 0 and gets skipped.
            for (int iB : {iBnd, bCorner ? iSecond : 0}) {
                if (iB < 1)
                    continue;
                const double adUv[2] = {u, v};
                double adPnt[3], adSu[3], adSv[3];
                if (gm_GetVectorsOnSrf(adTol, pzSurf, adUv, adPnt, adSu, adSv, nullptr) != 0)
                    AX_RAISE("gm_GetVectorsOnSrf");
                // Boundaries 1 and 2 limit u, boundaries 3 and 4 limit v.
                const int eUv = iB <= 2 ? 0 : 1;
                double adDir[3];
                // Where the derivative is too short to give a direction, as at a collapsed
                // boundary, no length can be assigned and this boundary is skipped without an
                // error.
                if (hxVecUnt(adTol[1], eUv == 0 ? adSu : adSv, adDir) != 0)
                    continue;
                // Only the part of the offset along the parameter direction counts, not the full
                // distance. With the foot at (10,0,0), unit direction (1,0,0) and the point at
                // (13,4,0), dLen is 3 although the point is 5 away.
                const double dLen =
                    adDir[0] * (adP[0] - adPnt[0]) + adDir[1] * (adP[1] - adPnt[1]) + adDir[2] * (adP[2] - adPnt[2]);
                pzLength->Update(eUv, dLen);
            }
        }
    });
}

// Callback run on the uvcs of a loop. lData is the address of an ST_MEASURE_DATA. An edge without
// a curve adds nothing and returns 0, so it does not count as a failure.
int st_GetExtendLengthUvc(AX_ELEMENT* pzUvc, int64_t lData)
{
    return KXU_GUARD_RC("st_GetExtendLengthUvc", 99, [&] {
        const ST_MEASURE_DATA* pz = reinterpret_cast<const ST_MEASURE_DATA*>(lData);
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
            AX_RAISE("ax_GetUvcEdge");
        NW_CURVE* pzCurve = st_EdgeCurve(pzEdge);
        if (pzCurve == nullptr)
            return 0;
        int iDir = 1;
        if (ax_getdir(pzUvc, &iDir) != 0)
            AX_RAISE("ax_getdir");
        st_GetCurveDistOutOfSUrface(pz->adTol, pzCurve, iDir, pz->pzLength);
        return 0;
    });
}

// Measures the loops into one pzLength, so the maxima run over the whole set while the projection
// start is renewed for each loop. An empty vLoop leaves the maxima at -1.
void st_GetExtendLengthFromLoopArray(const double adTol[3], const std::vector<AX_ELEMENT*>& vLoop,
                                     ST_MAX_EXT_LEN_BASE* pzLength)
{
    st_Guard("st_GetExtendLengthFromLoopArray", [&] {
        AX_CHECK(pzLength != 0);
        ST_MEASURE_DATA zData{adTol, pzLength};
        for (AX_ELEMENT* pzLoop : vLoop) {
            pzLength->bFirstProjection = true;
            if (ax_DoForAllWithData(pzLoop, 3, st_GetExtendLengthUvc, 0, reinterpret_cast<int64_t>(&zData)) != 0)
                AX_RAISE("ax_DoForAllWithData");
        }
    });
}

// Turns ids back into elements. Ids that no longer resolve are dropped silently, so the result can
// be shorter than viId.
std::vector<AX_ELEMENT*> st_GetEdgeFromIndex(const std::vector<int32_t>& viId)
{
    return st_Guard("st_GetEdgeFromIndex", [&] {
        std::vector<AX_ELEMENT*> v;
        for (int32_t iId : viId) {
            AX_ELEMENT* pzEdge = nullptr;
            if (ax_ckegid(iId, &pzEdge) == 0 && pzEdge != nullptr)
                v.push_back(pzEdge);
        }
        return v;
    });
}

// Converts edges to ids, which can be looked up again after the body has changed. With bUnique the
// first occurrence is kept and order is preserved: 7, 9, 7 becomes 7, 9.
std::vector<int32_t> st_EdgeIds(int nEdge, AX_ELEMENT* const* apzEdge, bool bUnique)
{
    std::vector<int32_t> v;
    for (int i = 0; i < nEdge; ++i) {
        int32_t iId = 0;
        if (ax_getidx(apzEdge[i], &iId) != 0)
            AX_RAISE("ax_getidx");
        if (!bUnique || std::find(v.begin(), v.end(), iId) == v.end())
            v.push_back(iId);
    }
    return v;
}

// ---- Extension ----

void st_ExtendUnderlyingSurfaceAllDirection(const double adTol[3], AX_ELEMENT* pzFace, double dLength,
                                            int iExtendMode)
{
    if (ax_ExtendUnderlyingSurfaceOfFaceEnough(adTol, pzFace, dLength, 0, 1, iExtendMode, 0) != 0)
        AX_RAISE("st_ExtendUnderlyingSurfaceAllDirection");
}

void st_ExtendOutOfEdges(const double adTol[3], double dTol0, AX_ELEMENT* pzFace,
                         const std::vector<AX_ELEMENT*>& vEdge, double dLength, int iExtendMode)
{
    if (sp_ExtendSurfaceOutOfEdges(adTol, dTol0, pzFace, static_cast<int>(vEdge.size()), vEdge.data(), dLength,
                                   iExtendMode, 1, nullptr) != 0)
        AX_RAISE("sp_ExtendSurfaceOutOfEdges");
}

// Measures four separate lengths once, on the surface as it was, then extends one direction at a
// time. Failures of the single extensions are logged and cleared so that the remaining directions
// are still tried; the caller has to measure again to know whether the result suffices.
void st_ExtendUnderlyingSurfaceInEachDirection(const double adTol[3], double dTol0, double dFactor,
                                               AX_ELEMENT* pzFace, NF_SURFACE* pzSurface,
                                               const std::vector<int32_t>& viEdge,
                                               const std::vector<AX_ELEMENT*>& vLoop, int iExtendMode)
{
    static const char* const acName = "st_ExtendUnderlyingSurfaceInEachDirection";
    st_Guard(acName, [&] {
        ST_EACH_DIR_MAX_EXT_LEN zLength(pzSurface);
        st_GetExtendLengthFromLoopArray(adTol, vLoop, &zLength);
        std::vector<int> viDir = {EXT_U_DECREASING, EXT_U_INCREASING, EXT_V_DECREASING, EXT_V_INCREASING};
        // Shortest extension first. With adMax {-1, 4, 0, 2} and a tolerance of 0.001 the order is
        // 0, 2, 3, 1: the first two are skipped, then v increasing grows by 1.5 * 2 = 3 and u
        // increasing by 1.5 * 4 = 6.
        std::stable_sort(viDir.begin(), viDir.end(),
                         [&](int a, int b) { return zLength.adMax[a] < zLength.adMax[b]; });
        const size_t nDir = viDir.size();
        AX_CHECK(nDir == 4);
        for (int iDir : viDir) {
            const double dMax = zLength.adMax[iDir];
            if (dMax < dTol0)
                continue;
            // A 1 holds that side in place, so just the direction of this pass is released.
            int aiKeep[4] = {1, 1, 1, 1};
            aiKeep[iDir] = 0;
            std::vector<AX_ELEMENT*> vUvc;
            for (int32_t iId : viEdge) {
                // Edges and their uvcs are looked up anew in each pass, because the previous
                // extension may have altered the face. An edge that is gone or has no uvc on the
                // face is left out instead of stopping the pass.
                AX_ELEMENT* pzEdge = nullptr;
                if (ax_ckegid(iId, &pzEdge) != 0 || pzEdge == nullptr)
                    continue;
                AX_ELEMENT* pzUvc = nullptr;
                if (ax_GetEdgeUvcCorresponding2Face(pzEdge, pzFace, &pzUvc) != 0 || pzUvc == nullptr) {
                    ax_ErrorClear(acName, 0, "ax_GetEdgeUvcCorresponding2Face", FILE_NAME, __LINE__);
                    continue;
                }
                vUvc.push_back(pzUvc);
            }
            if (const int iRc = ax_stfcpu(pzFace))
                ax_ErrorClear(acName, iRc, "ax_stfcpu", FILE_NAME, __LINE__);
            if (const int iRc = sp_ExtendSurfaceOufOfUvcs3(adTol, dTol0, pzFace, static_cast<int>(vUvc.size()),
                                                           vUvc.data(), dFactor * dMax, iExtendMode, 1, 0, aiKeep,
                                                           nullptr))
                ax_ErrorClear(acName, iRc, "sp_ExtendSurfaceOufOfUvcs3", FILE_NAME, __LINE__);
        }
    });
}

// Plane case: replaces the surface by one covering the loops' edge curves, then grows a copy
// slightly past its four boundaries and installs that copy. pzSurface may be stale after the first
// replacement and is not used beyond it.
void st_CoverPlaneAndGrow(const double adTol[3], double dTol0, AX_ELEMENT* pzFace, NF_SURFACE* pzSurface,
                          const std::vector<AX_ELEMENT*>& vLoop)
{
    static const char* const acName = "st_ExtendUnderlyingSurfaceEnough";
    std::vector<NW_CURVE*> vCurve;
    for (AX_ELEMENT* pzLoop : vLoop)
        for (AX_ELEMENT* pzEdge : st_Collect("ax_GetLoopAllUVc", [&](int* pn, AX_ELEMENT*** papz) {
                 return ax_CollectAllEdgeInLoop(pzLoop, pn, papz);
             }))
            if (NW_CURVE* pz = st_EdgeCurve(pzEdge))
                vCurve.push_back(pz);
    NF_SURFACE* pzCovering = nullptr;
    if (hl_ExtendPlaneByCurve(adTol, EXTEND_FACTOR, pzSurface, static_cast<int>(vCurve.size()), vCurve.data(),
                              &pzCovering, nullptr) != 0)
        AX_RAISE("hl_ExtendPlaneByCurve");
    // Without a covering surface the face keeps its present one, and the small growth below still
    // takes place.
    if (pzCovering != nullptr) {
        SurfacePtr zCovering(pzCovering);
        st_ReplaceFaceSurface(pzFace, pzCovering);
    }
    // Works on a private copy of whatever surface the face has now, so the face stays unchanged
    // until the final replacement even if a later step raises.
    NF_SURFACE* pzCopy = nullptr;
    if (nfCpyNbf(st_FaceSurface(pzFace), &pzCopy) != 0 || pzCopy == nullptr)
        AX_RAISE("nfCpyNbf");
    SurfacePtr zWork(pzCopy);
    for (int iBnd = 1; iBnd <= 4; ++iBnd) {
        NF_SURFACE* pzExt = nullptr;
        // Each boundary is extended from the result of the one before, so successful extensions
        // add up. A failed boundary is passed over, and the work surface stays as it was.
        const int iRc = gm_ExtendSurfaceAtOneBoundaryEnough(adTol, zWork.get(), iBnd, 5.0 * dTol0, 1, &pzExt, nullptr);
        if (iRc > 0)
            ax_ErrorClear(acName, iRc, "gm_ExtendSurfaceAtOneBoundaryEnough", FILE_NAME, __LINE__);
        // Resetting frees the previous work surface, which is possible here because the extension
        // call that read it has returned. A surface delivered together with a nonzero code is
        // freed instead of used.
        if (iRc == 0 && pzExt != nullptr)
            zWork.reset(pzExt);
        else if (pzExt != nullptr)
            nfFreNbf(&pzExt);
    }
    if (ax_NormalizeSurface(zWork.get()) != 0)
        AX_RAISE("ax_NormalizeSurface");
    if (gm_AttachAnalyticSurface(adTol, zWork.get()) > 0)
        ac_SetNbfType(zWork.get(), 0);
    st_ReplaceFaceSurface(pzFace, zWork.get());
}

// Gathers the first loop of each shell face, then picks the method by surface type and eExtendDir.
// For type 1 the plane method is used and eExtendDir, viEdge and iExtendMode have no effect.
// pvLoop, if given, receives the loops so the caller can measure again.
void st_ExtendUnderlyingSurfaceEnough(AX_ELEMENT* pzFace, const std::vector<int32_t>& viEdge, int nShellFace,
                                      AX_ELEMENT* const* apzShellFace, int eExtendDir, int iExtendMode,
                                      std::vector<AX_ELEMENT*>* pvLoop)
{
    st_Guard("st_ExtendUnderlyingSurfaceEnough", [&] {
        double adTol[3], dTol0 = 0.0;
        st_CalcTol(adTol, &dTol0);
        std::vector<AX_ELEMENT*> vLoop;
        for (int i = 0; i < nShellFace; ++i) {
            AX_ELEMENT* pzLoop = nullptr;
            if (ax_GetFaceFirstLoop(apzShellFace[i], &pzLoop) != 0)
                AX_RAISE("ax_GetFaceFirstLoop");
            if (pzLoop != nullptr)
                vLoop.push_back(pzLoop);
        }
        // With no loops there is nothing to reach: the face is left as it is and pvLoop is not
        // written.
        if (vLoop.empty())
            return;
        NF_SURFACE* const pzSurface = st_FaceSurface(pzFace);
        int iType = 0;
        if (ac_GetNbfType(pzSurface, &iType) != 0)
            AX_RAISE("ac_GetNbfType");
        if (iType == 1) {
            st_CoverPlaneAndGrow(adTol, dTol0, pzFace, pzSurface, vLoop);
        } else if (eExtendDir == EXTEND_EACH_DIRECTION) {
            st_ExtendUnderlyingSurfaceInEachDirection(adTol, dTol0, EXTEND_FACTOR, pzFace, pzSurface, viEdge, vLoop,
                                                      iExtendMode);
        } else {
            ST_MAX_EXT_LEN zLength(pzSurface);
            st_GetExtendLengthFromLoopArray(adTol, vLoop, &zLength);
            // Also filters out the -1 of an empty measurement. A maximum of 2 leads to an
            // extension by 3. An unknown eExtendDir is reported only when an extension is due.
            if (zLength.dMax > dTol0) {
                const double dLength = EXTEND_FACTOR * zLength.dMax;
                if (eExtendDir == EXTEND_ALL)
                    st_ExtendUnderlyingSurfaceAllDirection(adTol, pzFace, dLength, iExtendMode);
                else if (eExtendDir == EXTEND_OUT_OF_EDGES)
                    st_ExtendOutOfEdges(adTol, dTol0, pzFace, st_GetEdgeFromIndex(viEdge), dLength, iExtendMode);
                else
                    AX_RAISE("unexpected eExtendDir");
            }
        }
        if (pvLoop != nullptr)
            pvLoop->swap(vLoop);
    });
}

// ---- Extension length to UV curves ----

const char* const ROUGH_NAME = "ax_GetSamplePointsOnUvcRough";

// Estimates how far the surface must run along its tangent plane at zBase to meet the target's
// tangent plane. With the base at the origin, normal z, target (3,0,4) and 45 degrees between
// normals, the in-plane part is 3 and the slope adds 4 / tan 45 = 4, giving 7. The cap is 20 * 5 =
// 100.
double st_GetExtensionLengthFromPointPair(const double adTol[3], double dTol0, double dFactor,
                                          const AX_ROUGH_SAMPLE_POINT& zBase, const AX_ROUGH_SAMPLE_POINT& zTarget)
{
    return KXU_GUARD_RC("st_GetExtensionLengthFromPointPair", 0.0, [&] {
        const double dStraight = st_Dist(zBase.adPoint, zTarget.adPoint) * dFactor;
        double adFoot[3], dHeight = 0.0;
        if (ax_ProjectPointOnPlane(zTarget.adPoint, zBase.adPoint, zBase.adNormal, adFoot, &dHeight) != 0)
            AX_RAISE("ax_ProjectPointOnPlane");
        dHeight = std::fabs(dHeight);
        const double dInPlane = st_Dist(adFoot, zBase.adPoint);
        double dAngle = hxVecAng(adTol[1], zBase.adNormal, zTarget.adNormal);
        // Normals may point to either side, so the angle is folded into 0 to 90 degrees: 170
        // becomes 10.
        if (dAngle > M_PI / 2)
            dAngle = M_PI - dAngle;
        // The target already lies in the base's tangent plane, so no slope term is needed and a
        // small angle cannot inflate the result.
        if (dHeight < dTol0)
            return std::min(dInPlane, dStraight);
        const double t = std::fabs(std::tan(dAngle));
        // Nearly parallel planes meet far away or not at all, so the capped distance is used in
        // place of a division by almost zero. In the example above, 1 degree would give about 232
        // and is cut to 100.
        return t < adTol[1] ? dStraight : std::min(dInPlane + dHeight / t, dStraight);
    });
}

// Returns the largest estimate over the target's samples, or -1 if there are no samples or none
// yields a usable normal.
double st_GetExtendLengthToUvc(const double adTol[3], double dTol0, AX_ELEMENT* pzFace,
                               const AX_ROUGH_SAMPLE_POINTS& vEdgeSample, AX_ELEMENT* pzUvc)
{
    return st_Guard("st_GetExtendLengthToUvc", [&] {
        AX_ROUGH_SAMPLE_POINTS vTarget;
        if (ax_GetSamplePointsOnUvcRough(adTol, pzUvc, &vTarget) != 0)
            AX_RAISE("ax_GetSamplePointsOnUvcRough");
        NF_SURFACE* const pzSurface = st_FaceSurface(pzFace);
        if (vTarget.empty())
            return -1.0;
        AX_ROUGH_SAMPLE_POINTS vThin;
        // Thins the edge samples to at most 101 to limit the nested distance loop below. With n =
        // 200, k is 3: indices 0 to 198 give 67 samples, and the last one, 199, is added
        // separately so the end of the edges is kept.
        const size_t n = vEdgeSample.size(), k = n / 100 + 1;
        for (size_t i = 0; i < n; i += k)
            vThin.push_back(vEdgeSample[i]);
        if (n > 0 && (n - 1) % k != 0)
            vThin.push_back(vEdgeSample.back());
        // Without edge samples the first projection has no start value.
        bool bStart = false;
        double adStart[2] = {0.0, 0.0};
        double dNearest = -1.0;
        // The edge sample nearest to the first target point supplies the starting UV. The full
        // list is searched here, not the thinned one.
        for (const AX_ROUGH_SAMPLE_POINT& z : vEdgeSample) {
            const double d = st_Dist(z.adPoint, vTarget.front().adPoint);
            if (!bStart || d < dNearest) {
                bStart = true;
                dNearest = d;
                adStart[0] = z.adUv[0];
                adStart[1] = z.adUv[1];
            }
        }
        double dBest = -1.0;
        for (const AX_ROUGH_SAMPLE_POINT& zTarget : vTarget) {
            AX_ROUGH_SAMPLE_POINT zBase{};
            double d = 0.0;
            int iBnd = 0;
            if (!bStart) {
                if (nfSfPrp0(pzSurface, zTarget.adPoint, zBase.adPoint, &zBase.adUv[0], &zBase.adUv[1], &d, &iBnd) >
                    0)
                    AX_RAISE("gm_SfPrp1");
            } else if (gm_SfPrp1(pzSurface, zTarget.adPoint, adStart[0], adStart[1], zBase.adPoint, &zBase.adUv[0],
                                 &zBase.adUv[1], &d, &iBnd) != 0) {
                AX_RAISE("gm_SfPrp1");
            }
            double adNormal[3];
            if (gm_GetVectorsOnSrf(adTol, pzSurface, zBase.adUv, nullptr, nullptr, nullptr, adNormal) != 0 ||
                hxVecUnt(adTol[1], adNormal, zBase.adNormal) != 0)
                continue;
            // The start moves on only after a usable normal was found, so a foot at a degenerate
            // spot does not become the start of the next projection.
            bStart = true;
            adStart[0] = zBase.adUv[0];
            adStart[1] = zBase.adUv[1];
            double dGap = 0.0;
            for (size_t i = 0; i < vThin.size(); ++i) {
                const double dd = st_Dist(zBase.adPoint, vThin[i].adPoint);
                if (i == 0 || dd < dGap)
                    dGap = dd;
            }
            // The foot may lie away from the edges where the extension begins, so the distance to
            // the nearest thinned edge sample is added. Without edge samples this gap is 0.
            const double dCandidate =
                st_GetExtensionLengthFromPointPair(adTol, dTol0, DISTANCE_FACTOR, zBase, zTarget) + dGap;
            dBest = std::max(dBest, dCandidate);
        }
        return dBest;
    });
}

} // namespace

// Takes the parameters from the edge's 3D curve but evaluates them on the uvc's 2D curve, so both
// must share the same parametrisation. An edge without a curve yields an empty list and success.
// The output is swapped in at the end, so a failure before that leaves the caller's list
// untouched.
int ax_GetSamplePointsOnUvcRough(const double adTol[3], AX_ELEMENT* pzUvc, AX_ROUGH_SAMPLE_POINTS* pvzPoint)
{
    return KXU_GUARD_RC(ROUGH_NAME, 99, [&] {
        AX_CHECK(pvzPoint != 0);
        AX_ELEMENT *pzEdge = nullptr, *pzFace = nullptr;
        if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
            AX_RAISE("ax_GetUvcEdge");
        if (ax_GetUvcFace(pzUvc, &pzFace) != 0 || pzFace == nullptr)
            AX_RAISE("ax_GetUvcFace");
        if (ax_stfcpu(pzFace) != 0)
            AX_RAISE("ax_stfcpu");
        NW_CURVE* const pzCurve = st_EdgeCurve(pzEdge);
        AX_ROUGH_SAMPLE_POINTS vPoint;
        if (pzCurve == nullptr) {
            pvzPoint->swap(vPoint);
            return 0;
        }
        const std::vector<double> vt = st_Greville(pzCurve);
        int iStatus = 0;
        NW_CURVE* pz2D = nullptr;
        if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0)
            AX_RAISE("ax_GetUvc2DCurveGeometryPtr");
        if (pz2D == nullptr)
            AX_RAISE("No UV curve geometry");
        NF_SURFACE* const pzSurface = st_FaceSurface(pzFace);
        for (double t : vt) {
            AX_ROUGH_SAMPLE_POINT z{};
            double adUv[3] = {0.0, 0.0, 0.0};
            if (ax_gtptvc(adTol, 0, t, pz2D, adUv, nullptr, nullptr) != 0)
                AX_RAISE("ax_gtpvc");
            z.adUv[0] = adUv[0];
            z.adUv[1] = adUv[1];
            double adNormal[3];
            if (gm_GetVectorsOnSrf(adTol, pzSurface, z.adUv, z.adPoint, nullptr, nullptr, adNormal) != 0)
                AX_RAISE("gm_GetVectorsOnSrf");
            // Samples where the surface has no clear normal are dropped, so the list can be
            // shorter than the number of parameters.
            if (hxVecUnt(adTol[1], adNormal, z.adNormal) == 0)
                vPoint.push_back(z);
        }
        pvzPoint->swap(vPoint);
        return 0;
    });
}

// Joins the samples of the edges in the given order. An edge without a uvc on pzFace makes the
// whole call fail, and the output is then left unwritten.
int ax_GetSamplePointsOnEdgesRough(const double adTol[3], AX_ELEMENT* pzFace, int nEdge, AX_ELEMENT* const* apzEdge,
                                   AX_ROUGH_SAMPLE_POINTS* pvzPoint)
{
    return KXU_GUARD_RC("ax_GetSamplePointsOnEdgesRough", 99, [&] {
        AX_CHECK(pvzPoint != 0 && nEdge >= 0 && (nEdge == 0 || apzEdge != 0));
        AX_ROUGH_SAMPLE_POINTS vAll;
        for (int i = 0; i < nEdge; ++i) {
            AX_ELEMENT* pzUvc = nullptr;
            if (ax_GetEdgeUvcCorresponding2Face(apzEdge[i], pzFace, &pzUvc) != 0 || pzUvc == nullptr)
                AX_RAISE("ax_GetEdgeUvcCorresponding2Face");
            AX_ROUGH_SAMPLE_POINTS v;
            if (ax_GetSamplePointsOnUvcRough(adTol, pzUvc, &v) != 0)
                AX_RAISE("ax_GetSamplePointsOnUvcRough");
            vAll.insert(vAll.end(), v.begin(), v.end());
        }
        pvzPoint->swap(vAll);
        return 0;
    });
}

// Gives the largest length needed to reach the uvcs, or -1 if none produces an estimate. It only
// measures; unlike the measuring in st_ExtendUnderlyingSurfaceEnough, no margin is applied to the
// result.
int ax_GetExtendSurfaceLengthToUvcs(AX_ELEMENT* pzFace, int nEdge, AX_ELEMENT* const* apzEdge, int nUvc,
                                    AX_ELEMENT* const* apzUvc, double* pdLength)
{
    return KXU_GUARD_RC("ax_GetExtendSurfaceLengthToUvcs", 99, [&] {
        AX_CHECK(pzFace != 0 && pdLength != 0 && nUvc >= 0 && (nUvc == 0 || apzUvc != 0));
        double adTol[3], dTol0 = 0.0;
        st_CalcTol(adTol, &dTol0);
        AX_ROUGH_SAMPLE_POINTS vEdgeSample;
        if (ax_GetSamplePointsOnEdgesRough(adTol, pzFace, nEdge, apzEdge, &vEdgeSample) != 0)
            AX_RAISE("ax_GetSamplePointsOnEdgesRough");
        double dBest = -1.0;
        for (int i = 0; i < nUvc; ++i) {
            double d = -1.0;
            try {
                d = st_GetExtendLengthToUvc(adTol, dTol0, pzFace, vEdgeSample, apzUvc[i]);
            } catch (KxuException&) {
                AX_RAISE("st_GetExtendLengthToUvc");
            }
            dBest = std::max(dBest, d);
        }
        *pdLength = dBest;
        return 0;
    });
}

// ---- Extension to a shell ----

int ax_ExtendSurfaceToShell(AX_ELEMENT* pzFace, int nEdge, AX_ELEMENT* const* apzEdge, int nShellFace,
                            AX_ELEMENT* const* apzShellFace, double dLength, int bAllDirection, int iExtendMode,
                            int bRetrim)
{
    static const char* const acName = "ax_ExtendSurfaceToShell";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzFace != 0);
        AX_CHECK(nEdge >= 0 && (nEdge == 0 || apzEdge != 0));
        AX_CHECK(nShellFace >= 0 && (nShellFace == 0 || apzShellFace != 0));
        double adTol[3], dTol0 = 0.0;
        st_CalcTol(adTol, &dTol0);
        // Retrimming comes before the surface is fetched below. Its failure is logged and cleared,
        // and the extension goes ahead.
        if (bRetrim) {
            if (const int iRc = ax_trmsrf2(pzFace, 0))
                ax_ErrorClear(acName, iRc, "ax_trmsrf2", FILE_NAME, __LINE__);
        }
        NF_SURFACE* const pzSurface = st_FaceSurface(pzFace);
        int iU = 0, iV = 0;
        if (gm_CheckNbfOpnCls(adTol, dTol0, pzSurface, &iU, &iV) != 0)
            AX_RAISE("gm_CheckNbfOpnCls");
        // A dLength below the tolerance, such as 0, asks for the length to be measured from the
        // shell faces. A larger value is used as given, without the margin, and the shell faces
        // are then not consulted.
        if (dLength < dTol0) {
            try {
                st_ExtendUnderlyingSurfaceEnough(pzFace, st_EdgeIds(nEdge, apzEdge, false), nShellFace, apzShellFace,
                                                 bAllDirection ? EXTEND_ALL : EXTEND_OUT_OF_EDGES, iExtendMode,
                                                 nullptr);
            } catch (KxuException&) {
                AX_RAISE("st_ExtendUnderlyingSurfaceEnough");
            }
        } else if (bAllDirection) {
            st_ExtendUnderlyingSurfaceAllDirection(adTol, pzFace, dLength, iExtendMode);
        } else {
            st_ExtendOutOfEdges(adTol, dTol0, pzFace, std::vector<AX_ELEMENT*>(apzEdge, apzEdge + nEdge), dLength,
                                iExtendMode);
        }
        return 0;
    });
}

int ax_ExtendUnderlyingSurfaceEachDirectionEnough(AX_ELEMENT* pzFace, int nEdge, AX_ELEMENT* const* apzEdge,
                                                  int nShellFace, AX_ELEMENT* const* apzShellFace,
                                                  int iExtendMode, int* pbEnough)
{
    return KXU_GUARD_RC("ax_ExtendUnderlyingSurfaceEachDirectionEnough", 99, [&] {
        // Cleared before the argument checks so that a failed call reports 0.
        if (pbEnough != nullptr)
            *pbEnough = 0;
        AX_CHECK(pzFace != 0);
        AX_CHECK(nEdge >= 0 && (nEdge == 0 || apzEdge != 0));
        AX_CHECK(nShellFace >= 0 && (nShellFace == 0 || apzShellFace != 0));
        std::vector<AX_ELEMENT*> vLoop;
        st_ExtendUnderlyingSurfaceEnough(pzFace, st_EdgeIds(nEdge, apzEdge, true), nShellFace, apzShellFace,
                                         EXTEND_EACH_DIRECTION, iExtendMode, &vLoop);
        // The single extensions may have failed quietly, so the loops are measured again on the
        // face's present surface, fetched anew. Enough means that no sample sticks out at all,
        // without a tolerance; an empty set of loops also counts as enough.
        if (pbEnough != nullptr) {
            double adTol[3], dTol0 = 0.0;
            st_CalcTol(adTol, &dTol0);
            ST_MAX_EXT_LEN zLength(st_FaceSurface(pzFace));
            st_GetExtendLengthFromLoopArray(adTol, vLoop, &zLength);
            *pbEnough = zLength.dMax <= 0.0 ? 1 : 0;
        }
        return 0;
    });
}

// Measures a free curve, so it is walked forwards and its first point is projected without a start
// value. *pdDist is the largest overhang along u or v, or -1 if no sample's foot falls on a
// boundary.
int ax_GetCurveDistOutOfSurface(const double adTol[3], NW_CURVE* pzCurve, NF_SURFACE* pzSurface, double* pdDist)
{
    return KXU_GUARD_RC("ax_GetCurveDistOutOfSurface", 99, [&] {
        AX_CHECK(pdDist != 0);
        AX_CHECK(adTol != 0 && pzCurve != 0 && pzSurface != 0);
        ST_MAX_EXT_LEN zLength(pzSurface);
        st_GetCurveDistOutOfSUrface(adTol, pzCurve, 1, &zLength);
        *pdDist = zLength.dMax;
        return 0;
    });
}
