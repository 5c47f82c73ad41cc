#include "vuq_topology/offset_intersection/int_SsiCrvXEdges.h"

#include "vuq_topology/offset_intersection/ax_BreakEdgeAtCurveTerminals.h"
#include "vuq_topology/offset_intersection/st_DeleteNewEdges.h"
#include "vuq_topology/offset_intersection/st_SsiCrvBreakData.h"

#include "vuq_access/element_access/geometry_topology/ac_SetNbcData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"
#include "vuq_element/brep_edit/body_marks/ax_AttachVertexToEdge.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/face_geometry/ax_CreateVertexForEdge.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/fitting/ax_CalculateCurveLengthByPassPoints.h"
#include "vuq_geometry/interface/query/curve/gm_IsShortCurve.h"
#include "vuq_geometry/interface/query/curve/gm_itCCbisrach.h"
#include "vuq_geometry/interface/query/curve_on_surface/st_SurfaceProjection.h"
#include "vuq_geometry/interface/utility/gm_CreateLineNbc.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnCurve.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/face_shell_check/ax_CheckDistFromPointToEdges.h"
#include "vuq_topology/face_shell_check/st_FindElementById.h"
#include "vuq_topology/seam_pole/ax_brkedg.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/query/ax_CheckUvPntIsInFace.h"
#include "vuq_uv/query/ax_GetUvTolForFace.h"
#include "vuq_uv/range_gap/ax_MapUVToCurve.h"
#include "vuq_uv/uv_curve/ax_CalculateUvcForNbc.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp0.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp1.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve/gm_CheckOnNbs.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_uv/uv3d/ax_PrepareUV3D.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_length.h"
#include "nurbs/analysis/na_curve_projection.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_box.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vec3_internal.h"
#include "vecmath/hx_box.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace {

const int RC_EXCEPTION = 99;
// The least point tolerance the NURBS library accepts.
const double UV_PNT_FLOOR = 1e-7;

struct CurveFree {
    void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};
using CurvePtr = std::unique_ptr<NW_CURVE, CurveFree>;

} // namespace

int ax_CheckUvcOnCurve(const double adTole[3], double dTol, const double adUvTol[2], NW_CURVE* pzCurve,
                       const double* adCurveBox, const VM_OBB* pzCurveObb, NW_CURVE* pzUvCurve, NF_SURFACE* pzSurf,
                       NW_CURVE* pzEdgeCurve, NW_CURVE* pzEdgeUvCurve, int* pbIsOnCurve, double adCurveParam[2],
                       double adCurveParamUv[2], double adEdgeParam[2])
{
    return KXU_GUARD_RC("ax_CheckUvcOnCurve", RC_EXCEPTION, [&] {
        AX_CHECK(pbIsOnCurve != 0);
        AX_CHECK(adCurveParam != 0);
        AX_CHECK(adCurveParamUv != 0);
        AX_CHECK(adEdgeParam != 0);
        *pbIsOnCurve = 0;
        AX_CHECK(adTole != 0 && adUvTol != 0);
        AX_CHECK(pzCurve != 0 && pzUvCurve != 0 && pzSurf != 0);
        AX_CHECK(pzEdgeCurve != 0 && pzEdgeUvCurve != 0);

        double e0 = 0, e1 = 0, u0 = 0, u1 = 0;
        if (gm_GetCurveParamRange(pzEdgeCurve, &e0, &e1) != 0)
            AX_RAISE("gm_GetCurveParamRange");
        // Also refuses an empty range under a zero tolerance, which the
        // mapping below would divide by.
        if (!(e1 - e0 >= adTole[1]) || !(e1 > e0))
            AX_RAISE("illegal parameters");
        if (gm_GetCurveParamRange(pzEdgeUvCurve, &u0, &u1) != 0)
            AX_RAISE("gm_GetCurveParamRange");
        const auto MapToUv = [&](double t) { return u0 + (t - e0) / (e1 - e0) * (u1 - u0); };

        std::vector<double> vSample;
        st_GetNbcSamplePoints(pzEdgeCurve, &vSample);
        if (vSample.size() < 2)
            return 0;
        const double d2 = 2.0 * dTol;
        // The inner samples first: each is cheaper than the whole test and
        // most edges fail at one of them.
        for (size_t i = 1; i + 1 < vSample.size(); ++i) {
            double adUv[3] = {0, 0, 0}, adP[3] = {0, 0, 0};
            if (ax_gtptvc(adTole, 0, MapToUv(vSample[i]), pzEdgeUvCurve, adUv, nullptr, nullptr) != 0)
                AX_RAISE("ax_gtpvc");
            if (ax_sfvect2(adTole, 0, 0, 0.0, adUv[0], adUv[1], pzSurf, adP, nullptr, nullptr) != 0)
                AX_RAISE("ax_sfvect2");
            if (adCurveBox != nullptr && hxBoxInc(d2, adP, adCurveBox) == 0)
                return 0;
            if (pzCurveObb != nullptr) {
                int bIn = 0;
                if (vmOBBPntInt(d2, pzCurveObb, adP, &bIn) != 0)
                    AX_RAISE("vmOBBPntInt");
                if (bIn == 0)
                    return 0;
            }
            double t = 0, dDist = 0;
            double adFoot[3] = {0, 0, 0};
            if (ax_cvprp0(adTole, adTole[2], pzCurve, adP, &t, adFoot, &dDist) != 0)
                AX_RAISE("ax_cvprp0");
            if (dDist > d2)
                return 0;
        }

        NW_CURVE* pzImage = nullptr;
        if (ax_CalculateUV3DGeometryFromUV(adTole, pzEdgeUvCurve, pzSurf, &pzImage) != 0 || pzImage == nullptr)
            AX_RAISE("ax_CalculateUV3DGeometryFromUV");
        const CurvePtr zImage(pzImage);
        int bOn = 0;
        double adParam[2] = {0, 0};
        if (gm_CheckOnNbs2(adTole, dTol, zImage.get(), pzCurve, &bOn, &adParam[0], &adParam[1]) != 0)
            AX_RAISE("gm_CheckOnNbs2");
        if (bOn == 0)
            return 0;
        // The projection takes a coincidence and an underflow tolerance, the
        // former not below the library's floor (a model may leave its UV
        // tolerances 0).
        const double dUvPnt = std::max(adUvTol[0], UV_PNT_FLOOR);
        const double adUvTol3[3] = {dUvPnt, std::clamp(adUvTol[1], 0.0, dUvPnt * dUvPnt), dUvPnt};
        double adParamUv[2] = {0, 0};
        for (int j = 0; j < 2; ++j) {
            double adUv[3] = {0, 0, 0};
            if (ax_gtptvc(adTole, 0, MapToUv(j == 0 ? vSample.front() : vSample.back()), pzEdgeUvCurve, adUv,
                          nullptr, nullptr) != 0)
                AX_RAISE("ax_gtpvc");
            adUv[2] = 0.0;
            if (ax_cvprp1(adUvTol3, dUvPnt, pzUvCurve, adUv, adParam[j], &adParamUv[j], nullptr, nullptr) != 0)
                AX_RAISE("ax_cvprp1");
        }
        *pbIsOnCurve = 1;
        for (int j = 0; j < 2; ++j) {
            adCurveParam[j] = adParam[j];
            adCurveParamUv[j] = adParamUv[j];
        }
        adEdgeParam[0] = e0;
        adEdgeParam[1] = e1;
        return 0;
    });
}

// Cutting curves by the face's edges.

namespace {

enum : int { IN_FACE = -1, ON_BOUNDARY = 0, OUT_OF_FACE = 1 };
// The curve is tried again with a looser fitting tolerance after a failed
// UV curve.
const int UVC_ATTEMPTS = 3;
const double UVC_LOOSEN = 1.7;
// Crossings this many dTol from a terminal are candidates for the snap.
const double TERMINAL_REACH = 20.0;
const int RC_NO_UVC = 10;

// One kept piece of a curve: its parameter range, the ids of the vertices
// at its ends (-1 none) and of a face edge it runs along (0 none).
struct st_Piece {
    double ts = 0.0, te = 0.0;
    int32_t iStartVertexId = -1, iEndVertexId = -1;
    int32_t iEdgeId = 0;
};

// A run of the walk between two break indices (-1 the curve's start, n its
// end), with the coincident edge's id and the base edge's id.
struct st_Run {
    int iStart = -1, iEnd = -1;
    int32_t iEdgeId = 0, iBaseEdgeId = 0;
};

struct st_CutOptions {
    int bAlwaysNewEdge = 1, bComplement = 0, bPrecise = 0, bFitTerminal = 1;
};

// Everything the cut of one face reads.
struct st_CutFace {
    const double* adTole = nullptr;
    double dTol = 0.0;
    AX_ELEMENT* pzFace = nullptr;
    NF_SURFACE* pzSurf = nullptr;
    double adUvTol[2] = {0, 0};     // the model's
    double adFaceUvTol[2] = {0, 0}; // the face's
    double adSurfTolUv[2] = {0, 0};
    double dUvLen = 0.0;
    double adRange[4] = {0, 0, 0, 0}; // umin, umax, vmin, vmax
    st_SsiFaceLoopData zLoops;
    st_CutOptions zOpt;
    // The projection without a start value needs the unit square; the face's
    // own parameters (those of its UV curves) may run over any range.
    mutable vuq::st_SurfaceProjection zProject;
};

int32_t st_IdOf(const AX_ELEMENT* pz)
{
    int32_t iId = 0;
    if (pz == nullptr || ax_getidx(pz, &iId) != 0)
        return -1;
    return iId;
}

ZB_TOL st_Zb(const double adTol[3])
{
    return ZB_TOL{adTol[0], adTol[1], adTol[2]};
}

void st_Point(const double adTole[3], NW_CURVE* pzCurve, double t, double adPoint[3])
{
    if (ax_gtptvc(adTole, 0, t, pzCurve, adPoint, nullptr, nullptr) != 0)
        AX_RAISE("ax_gtptvc");
}

CurvePtr st_Trim(const double adTole[3], NW_CURVE* pzCurve, double ts, double te)
{
    const ZB_TOL zTol = st_Zb(adTole);
    NW_CURVE* pz = nullptr;
    if (nwTrmNbs(&zTol, ts, te, pzCurve, &pz) != 0 || pz == nullptr)
        AX_RAISE("nwTrmNbs");
    CurvePtr zPiece(pz);
    if (ax_NormalizeCurve(zPiece.get()) != 0)
        AX_RAISE("ax_NormalizeCurve");
    return zPiece;
}

bool st_IsShort(const double adTole[3], double dTol, NW_CURVE* pzCurve, double t0, double t1)
{
    int bShort = 0;
    if (gm_IsShortCurve(adTole, dTol, pzCurve, 0, std::min(t0, t1), std::max(t0, t1), &bShort, nullptr, nullptr) !=
        0)
        AX_RAISE("gm_IsShortCurve");
    return bShort != 0;
}

// Crossings found by the UV search, filed under the loop UV curve they
// cross: (parameter on the curve's UV curve, parameter on the loop's), the
// UV curves in the order the search met them (UV curves carry no ids).
using st_CrossingMap = std::vector<std::pair<AX_ELEMENT*, std::vector<std::pair<double, double>>>>;

int st_OnFoundIntersection(NW_CURVE* /*pzCheck*/, double dCheckParam, AX_ELEMENT* pzUvc, double dUvcParam,
                           void* pUser)
{
    st_CrossingMap& v = *static_cast<st_CrossingMap*>(pUser);
    auto it = std::find_if(v.begin(), v.end(), [&](const auto& z) { return z.first == pzUvc; });
    if (it == v.end())
        it = v.insert(v.end(), {pzUvc, {}});
    it->second.emplace_back(dCheckParam, dUvcParam);
    return 0;
}

// Snaps a crossing onto terminal adEnd (parameter dEndParam) of one curve,
// projecting it onto the other curve from dFrom: true with the projection's
// parameter and distance when it lies within dTol.
bool st_SnapToTerminal(const double adEnd[3], NW_CURVE* pzOther, double dFrom, double dTol, double* pdParam,
                       double* pdDist)
{
    double adFoot[3], t = 0.0, d = 0.0;
    int iEnd = 0;
    if (nwCvPrp1(pzOther, adEnd, dFrom, adFoot, &t, &d, &iEnd) < 0) {
        erClear();
        return false;
    }
    if (!(d < dTol))
        return false;
    *pdParam = t;
    *pdDist = d;
    return true;
}

// An edge with two UV curves in the face.
bool st_IsSeamOfFace(AX_ELEMENT* pzEdge, AX_ELEMENT* pzFace)
{
    int n = 0;
    AX_ELEMENT** apzUvc = nullptr;
    if (ax_GetEdgeAllUvc(pzEdge, &n, &apzUvc) != 0)
        AX_RAISE("ax_GetEdgeAllUvc");
    int nInFace = 0;
    for (int i = 0; i < n; ++i) {
        AX_ELEMENT* pzUvcFace = nullptr;
        if (ax_GetUvcFace(apzUvc[i], &pzUvcFace) == 0 && pzUvcFace == pzFace)
            ++nInFace;
    }
    void* pv = apzUvc;
    ax_free(&pv);
    return nInFace >= 2;
}

void st_CalculateIntersection(st_CutFace& f, NW_CURVE* pzCurve, NW_CURVE* pzUvCurve, const double adUvBox[4],
                              IT_UVTREE* pzTree, std::vector<st_SsiBreakData>* pvzBreakData)
{
    AX_CHECK(pvzBreakData != 0);
    const double* adTole = f.adTole;
    std::vector<AX_ELEMENT*> vpzSkip;
    st_CollectEdgesInFaceDuplicatedWithExtCurve(adTole, f.dTol, f.adUvTol, f.adSurfTolUv, f.dUvLen, f.zLoops,
                                                f.pzSurf, pzCurve, pzUvCurve, adUvBox, pvzBreakData, &vpzSkip);
    st_CrossingMap mapCrossing;
    for (int iLoop = 0; iLoop < f.zLoops.Count(); ++iLoop) {
        if (f.zLoops.vBoxValid[iLoop] == 0 || hxBxnInt(f.dUvLen, 2, f.zLoops.vBox[iLoop].data(), adUvBox) == 0)
            continue;
        if (ax_CalculateUVIntersectionInLoopWithSkipEdge(
                adTole, f.adUvTol, f.adSurfTolUv, f.dUvLen, pzUvCurve, adUvBox, pzTree, f.zLoops.vLoop[iLoop],
                &f.zLoops.mapUvcToGeomData, &f.zLoops.mapUvcToBTree, static_cast<int>(vpzSkip.size()),
                vpzSkip.data(), 1, st_OnFoundIntersection, &mapCrossing) != 0)
            AX_RAISE("ax_CalculateUVIntersectionInLoopWithSkipEdge");
    }
    double t0 = 0, t1 = 0;
    if (gm_GetCurveParamRange(pzCurve, &t0, &t1) != 0)
        AX_RAISE("gm_GetCurveParamRange");
    double adK[2][3];
    st_Point(adTole, pzCurve, t0, adK[0]);
    st_Point(adTole, pzCurve, t1, adK[1]);
    const double w = TERMINAL_REACH * f.dTol;
    for (const auto& zEntry : mapCrossing) {
        AX_ELEMENT* pzUvc = zEntry.first;
        int iDegen = 0;
        if (ax_GetUvcCurveDegenFlag(pzUvc, &iDegen) != 0)
            AX_RAISE("ax_GetUvcCurveDegenFlag");
        if (iDegen == 1)
            continue;
        int iStatus = 0;
        NW_CURVE* pzLoopUv = nullptr;
        if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pzLoopUv) != 0 || pzLoopUv == nullptr)
            AX_RAISE("ax_GetUvc2DCurveGeometryPtr");
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
            AX_RAISE("ax_GetUvcEdge");
        // Crossing the face's seam does not leave the face.
        if (st_IsSeamOfFace(pzEdge, f.pzFace))
            continue;
        NW_CURVE* pzEdgeCurve = nullptr;
        if (ax_GetEdgeGeometryPtr(pzEdge, &pzEdgeCurve) != 0 || pzEdgeCurve == nullptr)
            AX_RAISE("ax_GetEdgeGeometryPtr");
        double e0 = 0, e1 = 0;
        if (gm_GetCurveParamRange(pzEdgeCurve, &e0, &e1) != 0)
            AX_RAISE("gm_GetCurveParamRange");
        double adE[2][3];
        st_Point(adTole, pzEdgeCurve, e0, adE[0]);
        st_Point(adTole, pzEdgeCurve, e1, adE[1]);
        for (const auto& zCross : zEntry.second) {
            double t = 0, e = 0, P1[3], P2[3], S[3];
            if (ax_MapUVToCurve(zCross.first, pzUvCurve, f.pzSurf, pzCurve, &t, P1, S) > 0 ||
                ax_MapUVToCurve(zCross.second, pzLoopUv, f.pzSurf, pzEdgeCurve, &e, P2, S) > 0)
                AX_RAISE("ax_MapUVToCurve");
            double d = hx::Dist(P1, P2);
            bool bSnapped = false;
            if (f.zOpt.bFitTerminal) {
                const double em = 0.5 * (e0 + e1), tm = 0.5 * (t0 + t1);
                double tp = 0, dp = 0;
                if (hx::Dist(P2, adE[0]) < w && e > e0 && e < em && st_SnapToTerminal(adE[0], pzCurve, t, f.dTol, &tp, &dp))
                    t = tp, e = e0, d = dp, bSnapped = true;
                else if (hx::Dist(P2, adE[1]) < w && e < e1 && e > em &&
                         st_SnapToTerminal(adE[1], pzCurve, t, f.dTol, &tp, &dp))
                    t = tp, e = e1, d = dp, bSnapped = true;
                double ep = 0;
                if (hx::Dist(P1, adK[0]) < w && t > t0 && t < tm &&
                    st_SnapToTerminal(adK[0], pzEdgeCurve, e, f.dTol, &ep, &dp))
                    t = t0, e = ep, d = dp, bSnapped = true;
                else if (hx::Dist(P1, adK[1]) < w && t < t1 && t > tm &&
                         st_SnapToTerminal(adK[1], pzEdgeCurve, e, f.dTol, &ep, &dp))
                    t = t1, e = ep, d = dp, bSnapped = true;
            }
            if (!bSnapped) {
                CurveBisectionResult zRes{};
                if (gm_itCCbisrach(adTole, pzCurve, pzEdgeCurve, t, e, &zRes) != 0)
                    ax_ErrorClear("st_CalculateIntersection", 0, "gm_itCCbisrach", __FILE__, __LINE__);
                else if (zRes.dist < d) {
                    t = zRes.t1, e = zRes.t2;
                    d = hx::Dist(zRes.pnt1, zRes.pnt2);
                }
            }
            if (d < w) {
                st_SsiBreakData z;
                z.pzEdge = pzEdge;
                z.dCurveParam = t;
                z.dUvParam = zCross.first;
                z.dEdgeParam = e;
                pvzBreakData->push_back(z);
            }
        }
    }
    std::stable_sort(pvzBreakData->begin(), pvzBreakData->end(),
                     [](const st_SsiBreakData& a, const st_SsiBreakData& b) { return a.dCurveParam < b.dCurveParam; });
}

// Inside, on the boundary or outside by the exact point-in-face test, with
// its uncertain flag.
int st_Classify(const st_CutFace& f, st_CutFace& fm, double dTol3D, double u, double v, int* pbNear)
{
    int iResult = OUT_OF_FACE, iConflict = 0;
    if (ax_CheckUvPntIsInFace4(f.adTole, dTol3D, f.adFaceUvTol, f.adSurfTolUv, f.dUvLen, u, v, f.pzFace,
                               f.zLoops.Count(), f.zLoops.vLoop.data(), f.zLoops.vBoxValid.data(), f.zLoops.Boxes(),
                               &fm.zLoops.mapUvcToGeomData, &fm.zLoops.mapUvcToBTree, &iResult, &iConflict) != 0)
        AX_RAISE("ax_CheckUvPntIsInFace4");
    *pbNear = iConflict;
    return iResult;
}

void st_ClampUv(const st_CutFace& f, double* pu, double* pv)
{
    *pu = std::clamp(*pu, f.adRange[0], f.adRange[1]);
    *pv = std::clamp(*pv, f.adRange[2], f.adRange[3]);
}

// A point of piece pzPiece farther than dTol from all edges: true with its
// parameter and point.
bool st_CheckDistFromNbcToEdges(const double adTole[3], double dTol, NW_CURVE* pzPiece,
                                const std::vector<AX_ELEMENT*>& vpzEdge, double* pdParam, double adPoint[3])
{
    int nSample = 0;
    double* adSample = nullptr;
    int iOrder = 0;
    if (ac_GetNbcOrder(pzPiece, &iOrder) != 0)
        AX_RAISE("ac_GetNbcOrder");
    if (gm_SamplePointsOnCurve(adTole[1], pzPiece, std::max(iOrder, 1), &nSample, &adSample) != 0)
        AX_RAISE("gm_SamplePointsOnCurve");
    const std::vector<double> vSample(adSample, adSample + (adSample != nullptr ? nSample : 0));
    void* pv = adSample;
    ax_free(&pv);
    NW_CURVE* pzNear = nullptr;
    double dNearParam = 0.0;
    for (double s : vSample) {
        double P[3], adFoot[3], p = 0, d = 0;
        st_Point(adTole, pzPiece, s, P);
        if (pzNear != nullptr) {
            if (ax_cvprp1(adTole, adTole[2], pzNear, P, dNearParam, &p, adFoot, &d) == 0 && d <= dTol) {
                dNearParam = p;
                continue;
            }
            erClear();
        }
        pzNear = nullptr;
        for (AX_ELEMENT* pzEdge : vpzEdge) {
            NW_CURVE* pzEdgeCurve = nullptr;
            if (ax_GetEdgeGeometryPtr(pzEdge, &pzEdgeCurve) != 0 || pzEdgeCurve == nullptr)
                AX_RAISE("ax_GetEdgeGeometryPtr");
            if (ax_cvprp0(adTole, adTole[2], pzEdgeCurve, P, &p, adFoot, &d) != 0)
                AX_RAISE("ax_cvprp0");
            if (d <= dTol) {
                pzNear = pzEdgeCurve;
                dNearParam = p;
                break;
            }
        }
        if (pzNear == nullptr) {
            *pdParam = s;
            std::copy(P, P + 3, adPoint);
            return true;
        }
    }
    return false;
}

// The precise inside test of the piece [ts, te] with its middle UV point:
// *pbInclude, and *ppzEdgeBase the face edge the piece runs along.
void st_CheckPartCurveIsInFacePrecisely(st_CutFace& f, NW_CURVE* pzCurve, double ts, double te, double u, double v,
                                        int* pbInclude, AX_ELEMENT** ppzEdgeBase)
{
    AX_CHECK(pbInclude != 0);
    AX_CHECK(ppzEdgeBase != 0);
    *pbInclude = 0;
    *ppzEdgeBase = nullptr;
    const double* adTole = f.adTole;
    int bNear = 0;
    int iAnswer = st_Classify(f, f, f.dTol, u, v, &bNear);
    if (iAnswer == IN_FACE && bNear == 0) {
        *pbInclude = 1;
        return;
    }
    double M[3];
    if (ax_sfvect(adTole, 0, u, v, f.pzSurf, M, nullptr, nullptr) != 0)
        AX_RAISE("ax_sfvect");
    const double c = std::max(f.dUvLen, 1e-15);
    const double adUv[2] = {u, v};
    for (int iLoop = 0; iLoop < f.zLoops.Count(); ++iLoop) {
        if (f.zLoops.vBoxValid[iLoop] == 0 || hxBxnInc(c, 2, adUv, f.zLoops.vBox[iLoop].data()) == 0)
            continue;
        int nEdge = 0;
        AX_ELEMENT** apzEdge = nullptr;
        if (ax_GetLoopAllEdge(f.zLoops.vLoop[iLoop], &nEdge, &apzEdge) != 0)
            AX_RAISE("ax_GetLoopAllEdge");
        const std::vector<AX_ELEMENT*> vpzEdge(apzEdge, apzEdge + (apzEdge != nullptr ? nEdge : 0));
        void* pv = apzEdge;
        ax_free(&pv);
        AX_ELEMENT* pzNearest = nullptr;
        double dDist = 0.0, adFoot[3];
        if (ax_FindNearestEdgeFromPointWithinGivenDist(adTole, f.dTol, M, static_cast<int>(vpzEdge.size()),
                                                       vpzEdge.data(), nullptr, &pzNearest, &dDist, adFoot) != 0)
            AX_RAISE("ax_FindNearestEdgeFromPointWithinGivenDist");
        if (pzNearest == nullptr)
            continue;
        const CurvePtr zPiece = st_Trim(adTole, pzCurve, ts, te);
        NW_CURVE* pzEdgeCurve = nullptr;
        if (ax_GetEdgeGeometryPtr(pzNearest, &pzEdgeCurve) != 0 || pzEdgeCurve == nullptr)
            AX_RAISE("ax_GetEdgeGeometryPtr");
        int bOn = 0;
        if (gm_CheckOnNbs4(adTole, f.dTol, zPiece.get(), pzEdgeCurve, nullptr, &bOn, nullptr, nullptr, nullptr,
                           nullptr, nullptr) != 0) {
            ax_ErrorClear("st_CheckPartCurveIsInFacePrecisely", 0, "gm_CheckOnNbs4", __FILE__, __LINE__);
            bOn = 0;
        }
        if (bOn != 0) {
            *pbInclude = 1;
            *ppzEdgeBase = pzNearest;
            return;
        }
        bool bFar = false;
        double s = 0.0, F[3];
        const bool bSearched = KXU_GUARD_CLEAR("st_CheckDistFromNbcToEdges", "distance search", [&] {
            bFar = st_CheckDistFromNbcToEdges(adTole, f.dTol, zPiece.get(), vpzEdge, &s, F);
        });
        if (bSearched && !bFar) {
            *pbInclude = 1;
            return;
        }
        if (!bSearched)
            continue;
        double adProj[3], pu = 0, pw = 0, d = 0;
        int iStatus = 0;
        if (f.zProject.Global(F, adProj, &pu, &pw, &d, &iStatus) > 0) {
            ax_ErrorClear("st_CheckPartCurveIsInFacePrecisely", 0, "nfSfPrp0", __FILE__, __LINE__);
            continue;
        }
        iAnswer = st_Classify(f, f, adTole[0], pu, pw, &bNear);
        if (iAnswer != OUT_OF_FACE) {
            *pbInclude = 1;
            return;
        }
    }
    *pbInclude = iAnswer != OUT_OF_FACE ? 1 : 0;
}

// The curve's point at t on the face's surface: false when it lies off the
// surface by more than dTol (the kernel's UV curves cover only the part of
// a curve over its surface, so pieces are placed in space).
bool st_UvOfCurvePoint(const st_CutFace& f, NW_CURVE* pzCurve, double t, double* pu, double* pv)
{
    double P[3], F[3], d = 0.0;
    int iStatus = 0;
    st_Point(f.adTole, pzCurve, t, P);
    if (f.zProject.Global(P, F, pu, pv, &d, &iStatus) > 0)
        AX_RAISE("nfSfPrp0");
    st_ClampUv(f, pu, pv);
    return d <= f.dTol;
}

// Whether the piece [ts, te] of the curve (its middle point undecided) lies
// in the face, by a vote of samples.
bool st_VoteBySamples(st_CutFace& f, NW_CURVE* pzCurve, double ts, double te)
{
    const CurvePtr zPiece = st_Trim(f.adTole, pzCurve, ts, te);
    std::vector<double> vSample;
    st_GetNbcSamplePoints(zPiece.get(), &vSample);
    bool bOnBoundary = false;
    for (double s : vSample) {
        double u = 0, v = 0;
        if (!st_UvOfCurvePoint(f, zPiece.get(), s, &u, &v))
            return false;
        int bNear = 0;
        const int iAnswer = st_Classify(f, f, f.dTol, u, v, &bNear);
        if (bNear != 0)
            continue;
        if (iAnswer == IN_FACE)
            return true;
        if (iAnswer == OUT_OF_FACE)
            return false;
        bOnBoundary = true;
    }
    return bOnBoundary;
}

// Breaks the edge of break record k at its edge parameter; the other
// records on that edge move to the pieces.
void st_BreakEdge(const double adTole[3], double dTol, std::vector<st_SsiBreakData>* pvzBreakData, size_t k,
                  NW_CURVE* pzCurve, bool* pbBroken)
{
    std::vector<st_SsiBreakData>& v = *pvzBreakData;
    AX_ELEMENT* pzEdge = v[k].pzEdge;
    if (pzEdge == nullptr)
        return;
    NW_CURVE* pzEdgeCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzEdgeCurve) != 0 || pzEdgeCurve == nullptr)
        AX_RAISE("ax_GetEdgeGeometryPtr");
    double a = 0, b = 1;
    if (gm_GetCurveParamRange(pzEdgeCurve, &a, &b) != 0)
        AX_RAISE("gm_GetCurveParamRange");
    const double e = v[k].dEdgeParam;
    std::vector<size_t> vOther;
    for (size_t i = 0; i < v.size(); ++i)
        if (i != k && v[i].pzEdge == pzEdge)
            vOther.push_back(i);
    AX_ELEMENT* pzFirst = nullptr;
    AX_ELEMENT* pzSecond = nullptr;
    const int iRc = ax_Break1EdgeTo2_2(pzEdge, e, dTol, &pzFirst, &pzSecond);
    if (iRc == -1 || iRc == 10) {
        erClear();
        AX_ELEMENT* pzStart = nullptr;
        AX_ELEMENT* pzEnd = nullptr;
        if (ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd) != 0)
            AX_RAISE("ax_GetEdgeVertices");
        if (iRc == -1)
            v[k].pzVertex = std::abs(e - a) < std::abs(b - e) ? pzStart : pzEnd;
    } else if (iRc == 0 && pzFirst != nullptr && pzSecond != nullptr) {
        AX_ELEMENT* pzVertex = nullptr;
        if (ax_GetEdgeEndVertex(pzFirst, &pzVertex) != 0)
            AX_RAISE("ax_GetEdgeEndVertex");
        v[k].pzVertex = pzVertex;
        v[k].pzEdge = nullptr;
        v[k].dEdgeParam = -1.0;
        *pbBroken = true;
        // The pieces run over [0, 1] each.
        for (size_t i : vOther) {
            const double p = v[i].dEdgeParam;
            if (p < e) {
                v[i].pzEdge = pzFirst;
                v[i].dEdgeParam = e > a ? (p - a) / (e - a) : 0.0;
            } else {
                v[i].pzEdge = pzSecond;
                v[i].dEdgeParam = b > e ? (p - e) / (b - e) : 1.0;
            }
        }
    } else {
        AX_RAISE("ax_Break1EdgeTo2_2");
    }
    if (v[k].pzVertex == nullptr)
        return;
    double V[3], P[3];
    if (ax_GetVertexGeometry(v[k].pzVertex, V) != 0)
        AX_RAISE("ax_GetVertexGeometry");
    st_Point(adTole, pzCurve, v[k].dCurveParam, P);
    const double d = hx::Dist(V, P);
    if (d > adTole[0]) {
        double t = 0, dp = 0, adFoot[3];
        if (ax_cvprp1(adTole, adTole[2], pzCurve, V, v[k].dCurveParam, &t, adFoot, &dp) != 0)
            AX_RAISE("ax_cvprp1");
        if (dp < d)
            v[k].dCurveParam = t;
    }
}

// One curve against the face: its pieces appended to *pvzPiece; *pbBroken
// when face edges were broken. 0; RC_NO_UVC without a UV curve.
int st_SsiOneCrvXEdges(st_CutFace& f, bool bBreak, NW_CURVE* pzCurve, std::vector<st_Piece>* pvzPiece,
                       bool* pbBroken)
{
    AX_CHECK(pvzPiece != 0);
    *pbBroken = false;
    const double* adTole = f.adTole;
    const double dTol = f.dTol;
    if (ac_PrepareNbcPolynomial(pzCurve) != 0)
        ax_ErrorClear("st_SsiOneCrvXEdges", 0, "ac_PrepareNbcPolynomial", __FILE__, __LINE__);
    double adLocal[3] = {adTole[0], adTole[1], adTole[2]};
    NW_CURVE* pzUv = nullptr;
    for (int iTry = 0; iTry < UVC_ATTEMPTS && pzUv == nullptr; ++iTry) {
        if (ax_CalculateUvcForNbc(adLocal, pzCurve, f.pzSurf, &pzUv) == 0 && pzUv != nullptr)
            break;
        pzUv = nullptr;
        if (iTry + 1 == UVC_ATTEMPTS)
            return RC_NO_UVC;
        ax_ErrorClear("st_SsiOneCrvXEdges", 0, "ax_CalculateUvcForNbc", __FILE__, __LINE__);
        adLocal[2] *= UVC_LOOSEN;
    }
    const CurvePtr zUv(pzUv);
    if (ac_PrepareNbcPolynomial(zUv.get()) != 0)
        ax_ErrorClear("st_SsiOneCrvXEdges", 0, "ac_PrepareNbcPolynomial", __FILE__, __LINE__);
    const ZB_TOL zTol = st_Zb(adTole);
    double adUvBox[4];
    if (nwBoxNbs2(&zTol, zUv.get(), 2, adUvBox, adUvBox + 2) != 0)
        AX_RAISE("nwBoxNbs2");
    for (int i = 0; i < 2; ++i) {
        adUvBox[i] -= f.adSurfTolUv[i];
        adUvBox[2 + i] += f.adSurfTolUv[i];
    }
    const KxmAutoItUVCrvBTreePtr zTree(adTole, zUv.get());

    std::vector<st_SsiBreakData> vzBreak;
    st_CalculateIntersection(f, pzCurve, zUv.get(), adUvBox, zTree.Get(), &vzBreak);
    const int n = static_cast<int>(vzBreak.size());
    double t0 = 0, t1 = 0, u0 = 0, u1 = 0;
    if (gm_GetCurveParamRange(pzCurve, &t0, &t1) != 0 || gm_GetCurveParamRange(zUv.get(), &u0, &u1) != 0)
        AX_RAISE("gm_GetCurveParamRange");
    auto paramOf = [&](int i) { return i < 0 ? t0 : i >= n ? t1 : vzBreak[i].dCurveParam; };
    auto uvParamOf = [&](int i) { return i < 0 ? u0 : i >= n ? u1 : vzBreak[i].dUvParam; };
    auto idOf = [&](int i) { return i < 0 || i >= n ? 0 : vzBreak[i].iEdgeId; };

    std::vector<st_Run> vRun;
    double dPrevT = t0, dPrevU = u0;
    int iRunStart = -1;
    std::set<int32_t> setStart, setEnd;
    for (int i = 0; i <= n; ++i) {
        const double ti = paramOf(i), ui = uvParamOf(i);
        if (st_IsShort(adTole, dTol, pzCurve, dPrevT, ti)) {
            if (idOf(i) > 0)
                setStart.insert(idOf(i));
            if (iRunStart == -1)
                iRunStart = i;
            continue;
        }
        if (idOf(i) > 0)
            setEnd.insert(idOf(i));
        for (int j = i + 1; j < n && st_IsShort(adTole, dTol, pzCurve, ti, paramOf(j)); ++j)
            if (idOf(j) > 0)
                setEnd.insert(idOf(j));
        double u = 0, v = 0;
        const bool bOnSurface = st_UvOfCurvePoint(f, pzCurve, 0.5 * (dPrevT + ti), &u, &v);
        std::vector<int32_t> vCommon;
        std::set_intersection(setStart.begin(), setStart.end(), setEnd.begin(), setEnd.end(),
                              std::back_inserter(vCommon));
        bool bKeep = false;
        int32_t iEdgeId = 0, iBaseId = 0;
        if (vCommon.size() == 1) {
            bKeep = true;
            iEdgeId = vCommon.front();
        } else if (!bOnSurface) {
            bKeep = false;
        } else if (f.zOpt.bPrecise) {
            int bInclude = 0;
            AX_ELEMENT* pzBase = nullptr;
            st_CheckPartCurveIsInFacePrecisely(f, pzCurve, dPrevT, ti, u, v, &bInclude, &pzBase);
            bKeep = bInclude != 0;
            if (pzBase != nullptr)
                iBaseId = st_IdOf(pzBase);
        } else {
            int bNear = 0;
            const int iAnswer = st_Classify(f, f, dTol, u, v, &bNear);
            if (iAnswer == IN_FACE && bNear == 0)
                bKeep = true;
            else if (iAnswer == OUT_OF_FACE && bNear == 0)
                bKeep = false;
            else if (iAnswer == ON_BOUNDARY && std::abs(ui - dPrevU) < adTole[1])
                bKeep = true;
            else
                bKeep = st_VoteBySamples(f, pzCurve, dPrevT, ti);
        }
        if (bKeep) {
            if (iBaseId > 0 && !vRun.empty() && vRun.back().iBaseEdgeId == iBaseId && vRun.back().iEnd == iRunStart)
                vRun.back().iEnd = i;
            else
                vRun.push_back(st_Run{iRunStart, i, iEdgeId, iBaseId});
        }
        iRunStart = i;
        dPrevT = ti;
        dPrevU = ui;
        setStart = setEnd;
        setEnd.clear();
    }
    if (bBreak)
        for (size_t k = 0; k < vzBreak.size(); ++k)
            st_BreakEdge(adTole, dTol, &vzBreak, k, pzCurve, pbBroken);

    std::vector<st_Piece> vPiece;
    for (const st_Run& r : vRun) {
        st_Piece p;
        p.ts = paramOf(r.iStart);
        p.te = paramOf(r.iEnd);
        if (r.iStart >= 0 && r.iStart < n && vzBreak[r.iStart].pzVertex != nullptr)
            p.iStartVertexId = st_IdOf(vzBreak[r.iStart].pzVertex);
        if (r.iEnd >= 0 && r.iEnd < n && vzBreak[r.iEnd].pzVertex != nullptr)
            p.iEndVertexId = st_IdOf(vzBreak[r.iEnd].pzVertex);
        p.iEdgeId = r.iEdgeId;
        if (p.iStartVertexId == p.iEndVertexId) {
            double dLen = 0.0;
            if (nwLenNbs2(&zTol, p.ts, p.te, pzCurve, &dLen) != 0)
                AX_RAISE("nwLenNbs2");
            if (dLen < adTole[0])
                continue;
        }
        vPiece.push_back(p);
    }
    if (f.zOpt.bComplement) {
        std::vector<st_Piece> vGap;
        if (vPiece.empty()) {
            vGap.push_back(st_Piece{t0, t1, -1, -1, 0});
        } else {
            if (vPiece.front().ts - t0 > adTole[1])
                vGap.push_back(st_Piece{t0, vPiece.front().ts, -1, vPiece.front().iStartVertexId, 0});
            for (size_t i = 0; i + 1 < vPiece.size(); ++i)
                vGap.push_back(st_Piece{vPiece[i].te, vPiece[i + 1].ts, vPiece[i].iEndVertexId,
                                        vPiece[i + 1].iStartVertexId, 0});
            if (t1 - vPiece.back().te > adTole[1])
                vGap.push_back(st_Piece{vPiece.back().te, t1, vPiece.back().iEndVertexId, -1, 0});
        }
        vPiece.swap(vGap);
    }
    pvzPiece->insert(pvzPiece->end(), vPiece.begin(), vPiece.end());
    return 0;
}

// The face's first edge, the model for the display data of new edges.
AX_ELEMENT* st_GetRefEdgeInFace(AX_ELEMENT* pzFace)
{
    return KXU_GUARD("st_GetRefEdgeInFace", [&] {
        int nEdge = 0;
        AX_ELEMENT** apzEdge = nullptr;
        if (ax_CollectAllEdgeInFace(pzFace, &nEdge, &apzEdge) != 0)
            AX_RAISE("ax_CollectAllEdgeInFace");
        AX_ELEMENT* pzFirst = apzEdge != nullptr && nEdge > 0 ? apzEdge[0] : nullptr;
        void* pv = apzEdge;
        ax_free(&pv);
        if (pzFirst == nullptr)
            AX_RAISE("No edge in face");
        return pzFirst;
    });
}

AX_ELEMENT* st_CreateNewEdge(const double adTole[3], AX_ELEMENT* pzRefEdge, NW_CURVE* pzCurve, AX_ELEMENT* pzVertex0,
                             AX_ELEMENT* pzVertex1)
{
    AX_ELEMENT* pzRefCurve = nullptr;
    if (ax_GetEdgeCurve(pzRefEdge, &pzRefCurve) != 0 || pzRefCurve == nullptr)
        AX_RAISE("ax_GetEdgeCurve");
    AX_ELEMENT* pzNewCurve = nullptr;
    if (ax_CopyCurveSkeleton(pzRefCurve, 0, pzCurve, &pzNewCurve) != 0 || pzNewCurve == nullptr)
        AX_RAISE("ax_CopyCurveSkeleton");
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_CopyEdgeSkeleton(pzRefEdge, pzNewCurve, &pzEdge) != 0 || pzEdge == nullptr)
        AX_RAISE("ax_CopyEdgeSkeleton");
    if (ax_AttachVertexToEdge(pzEdge, pzVertex0, pzVertex1) != 0)
        AX_RAISE("ax_AttachVertexToEdge");
    if (ax_CreateVertexForEdge(adTole, pzEdge) != 0)
        AX_RAISE("ax_CreateVertexForEdge");
    return pzEdge;
}

// Owns an array of curves until released.
struct st_CurveArray {
    std::vector<NW_CURVE*> v;
    st_CurveArray() = default;
    st_CurveArray(const st_CurveArray&) = delete;
    st_CurveArray& operator=(const st_CurveArray&) = delete;
    ~st_CurveArray()
    {
        for (NW_CURVE*& p : v)
            if (p != nullptr)
                nwFreNbs(&p);
    }
};

// The edges this call made, deleted with their vertices unless released.
struct st_NewEdges {
    std::vector<AX_ELEMENT*> v;
    bool bKeep = false;
    st_NewEdges() = default;
    st_NewEdges(const st_NewEdges&) = delete;
    st_NewEdges& operator=(const st_NewEdges&) = delete;
    ~st_NewEdges()
    {
        if (!bKeep) {
            std::vector<int32_t> viId = st_EdgeIds(v);
            st_DeleteFreeEdgesWithVertices(&viId);
        }
    }
};

template <class T>
T* st_HandOut(const std::vector<T>& v)
{
    if (v.empty())
        return nullptr;
    void* pv = nullptr;
    if (ax_calloc(v.size(), sizeof(T), &pv) != 0 || pv == nullptr)
        AX_RAISE("ax_calloc");
    std::copy(v.begin(), v.end(), static_cast<T*>(pv));
    return static_cast<T*>(pv);
}

int st_SsiCrvXEdges(const double adTole[3], double dTol, int iMode, AX_ELEMENT* pzFace, const st_CutOptions& zOpt,
                    int* piXNum, NW_CURVE*** papzXCurve, AX_ELEMENT*** papzXEdge)
{
    return KXU_GUARD_RC("st_SsiCrvXEdges", RC_EXCEPTION, [&] {
        AX_CHECK(piXNum != 0);
        AX_CHECK(papzXCurve != 0);
        AX_CHECK(adTole != 0 && pzFace != 0);
        AX_CHECK(*piXNum >= 0 && (*piXNum == 0 || *papzXCurve != 0));
        // The entry curves are ours from here on.
        st_CurveArray zIn;
        zIn.v.assign(*papzXCurve, *papzXCurve + *piXNum);
        {
            void* pv = *papzXCurve;
            ax_free(&pv);
            *papzXCurve = nullptr;
            *piXNum = 0;
        }
        if (papzXEdge != nullptr)
            *papzXEdge = nullptr;
        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementBody(pzFace, &pzBody) != 0 || pzBody == nullptr)
            AX_RAISE("ax_GetElementBody");
        const bool bMake = iMode == INT_SSI_CUT_BREAK_MAKE || iMode == INT_SSI_CUT_MAKE;
        const bool bBreak = iMode == INT_SSI_CUT_BREAK_MAKE || iMode == INT_SSI_CUT_BREAK;

        st_CutFace f;
        f.adTole = adTole;
        f.dTol = dTol;
        f.pzFace = pzFace;
        f.zOpt = zOpt;
        for (int i = 0; i < 2; ++i)
            if (ax_GetModelUVTolerance(ax_GetModel(), i, &f.adUvTol[i]) != 0)
                AX_RAISE("ax_GetModelUVTolerance");
        if (ax_GetFaceSurfGeometryPtr(pzFace, &f.pzSurf) != 0 || f.pzSurf == nullptr)
            AX_RAISE("ax_GetFaceSurfGeometryPtr");
        if (!f.zProject.Init(adTole, f.pzSurf))
            AX_RAISE("st_SurfaceProjection::Init");
        ax_GetSurfTolCoincUv(adTole, f.pzSurf, f.adSurfTolUv);
        ax_CalcUVPrmLenFor3DLength(f.pzSurf, dTol, &f.dUvLen);
        if (ax_GetUvTolForFace(pzFace, f.adFaceUvTol) != 0)
            AX_RAISE("ax_GetUvTolForFace");
        if (gm_GetSurfParamRange(f.pzSurf, &f.adRange[0], &f.adRange[1], &f.adRange[2], &f.adRange[3]) != 0)
            AX_RAISE("gm_GetSurfParamRange");

        if (bBreak && ax_BreakEdgeAtCurveTerminals(adTole, dTol, 1, &pzFace, static_cast<int>(zIn.v.size()),
                                                   zIn.v.data()) != 0)
            ax_ErrorClear("st_SsiCrvXEdges", 0, "ax_BreakEdgeAtCurveTerminals", __FILE__, __LINE__);

        // Every curve's pieces in a list of its own.
        std::vector<std::vector<st_Piece>> vvPiece(zIn.v.size());
        bool bRebuild = true, bHasLoops = false;
        for (size_t i = 0; i < zIn.v.size(); ++i) {
            if (bRebuild) {
                bHasLoops = st_PrepareSsiFaceLoopData(adTole, f.adSurfTolUv, pzFace, &f.zLoops);
                bRebuild = false;
            }
            // Without loops there is no face to be inside of.
            if (!bHasLoops)
                continue;
            bool bBroken = false;
            int iRc = 0;
            const bool bDone = KXU_GUARD_CLEAR("st_SsiOneCrvXEdges", "the curve gives no piece", [&] {
                iRc = st_SsiOneCrvXEdges(f, bBreak, zIn.v[i], &vvPiece[i], &bBroken);
            });
            if (!bDone || iRc != 0) {
                if (bDone)
                    ax_ErrorClear("st_SsiOneCrvXEdges", iRc, "ax_CalculateUvcForNbc", __FILE__, __LINE__);
                vvPiece[i].clear();
            }
            bRebuild = bBroken;
        }

        AX_ELEMENT* pzRefEdge = st_GetRefEdgeInFace(pzFace);
        st_CurveArray zOut;
        st_NewEdges zNew;
        std::vector<AX_ELEMENT*> vpzEdge;
        auto vertexOf = [](int32_t iId) { return iId > 0 ? st_FindById(iId, ax_ckvxid) : nullptr; };
        for (size_t i = 0; i < zIn.v.size(); ++i) {
            for (const st_Piece& p : vvPiece[i]) {
                CurvePtr zPiece;
                if (p.te - p.ts < adTole[1]) {
                    if (p.iStartVertexId <= 0 || p.iEndVertexId <= 0)
                        continue;
                    AX_ELEMENT* pzV0 = vertexOf(p.iStartVertexId);
                    AX_ELEMENT* pzV1 = vertexOf(p.iEndVertexId);
                    double P0[3], P1[3];
                    if (pzV0 == nullptr || pzV1 == nullptr || ax_GetVertexGeometry(pzV0, P0) != 0 ||
                        ax_GetVertexGeometry(pzV1, P1) != 0)
                        AX_RAISE("ax_ckvxid");
                    NW_CURVE* pzLine = nullptr;
                    if (gm_CreateLineNbc(P0, P1, &pzLine) != 0 || pzLine == nullptr)
                        AX_RAISE("gm_CreateLineNbc");
                    zPiece.reset(pzLine);
                } else {
                    zPiece = st_Trim(adTole, zIn.v[i], p.ts, p.te);
                }
                AX_ELEMENT* pzEdge = nullptr;
                if (bMake) {
                    if (!zOpt.bAlwaysNewEdge && p.iEdgeId > 0 &&
                        (ax_SearchElementByIdInBody(pzBody, AX_TYPE_EDGE, p.iEdgeId, &pzEdge) != 0 ||
                         pzEdge == nullptr)) {
                        erClear();
                        pzEdge = nullptr;
                    }
                    if (pzEdge == nullptr) {
                        pzEdge = st_CreateNewEdge(adTole, pzRefEdge, zPiece.get(), vertexOf(p.iStartVertexId),
                                                  vertexOf(p.iEndVertexId));
                        zNew.v.push_back(pzEdge);
                    }
                }
                zOut.v.push_back(zPiece.release());
                vpzEdge.push_back(pzEdge);
            }
        }
        NW_CURVE** apzOut = st_HandOut(zOut.v);
        AX_ELEMENT** apzEdge = papzXEdge != nullptr && bMake ? st_HandOut(vpzEdge) : nullptr;
        *piXNum = static_cast<int>(zOut.v.size());
        *papzXCurve = apzOut;
        zOut.v.clear();
        if (papzXEdge != nullptr)
            *papzXEdge = apzEdge;
        zNew.bKeep = true;
        return 0;
    });
}

} // namespace

int int_SsiCrvXEdges(const double adTole[3], double dTol, int iMode, AX_ELEMENT* pzFace, NF_SURFACE* /*pzSurf*/,
                     int bPrecise, int* piXNum, NW_CURVE*** papzXCurve, AX_ELEMENT*** papzXEdge)
{
    return st_SsiCrvXEdges(adTole, dTol, iMode, pzFace, st_CutOptions{1, 0, bPrecise, 1}, piXNum, papzXCurve,
                           papzXEdge);
}

int int_SsiCrvXEdgesWithoutTerminalFit(const double adTole[3], double dTol, int iMode, AX_ELEMENT* pzFace,
                                       NF_SURFACE* /*pzSurf*/, int bPrecise, int* piXNum, NW_CURVE*** papzXCurve,
                                       AX_ELEMENT*** papzXEdge)
{
    return st_SsiCrvXEdges(adTole, dTol, iMode, pzFace, st_CutOptions{1, 0, bPrecise, 0}, piXNum, papzXCurve,
                           papzXEdge);
}

int int_SsiCrvXEdgesOutsideFace(const double adTole[3], double dTol, int iMode, AX_ELEMENT* pzFace,
                                NF_SURFACE* /*pzSurf*/, int* piXNum, NW_CURVE*** papzXCurve, AX_ELEMENT*** papzXEdge)
{
    return st_SsiCrvXEdges(adTole, dTol, iMode, pzFace, st_CutOptions{1, 1, 0, 1}, piXNum, papzXCurve, papzXEdge);
}

int int_SsiCrvXEdges2(const double adTole[3], double dMinLength, int iMode, AX_ELEMENT* pzFace, NF_SURFACE* pzSurf,
                      int bAlwaysNewEdge, int nCurve, NW_CURVE* const* apzCurve, int* piXNum, AX_ELEMENT*** papzXEdge)
{
    static const char* const acName = "int_SsiCrvXEdges2";
    (void)pzSurf;
    return KXU_GUARD_RC(acName, RC_EXCEPTION, [&] {
        if (piXNum != nullptr)
            *piXNum = 0;
        AX_CHECK(adTole != 0 && piXNum != 0 && (nCurve <= 0 || apzCurve != 0));
        std::vector<NW_CURVE*> vCopy;
        auto freeAll = [&] {
            for (NW_CURVE*& p : vCopy)
                if (p != nullptr)
                    nwFreNbs(&p);
            vCopy.clear();
        };
        for (int i = 0; i < nCurve; ++i) {
            double dLength = 0.0;
            if (apzCurve[i] == nullptr || ax_CalculateCurveLengthByPassPoints(adTole, apzCurve[i], &dLength) != 0) {
                freeAll();
                return ax_Fail(acName, 2, "ax_CalculateCurveLengthByPassPoints");
            }
            if (dLength < dMinLength)
                continue;
            NW_CURVE* pz = nullptr;
            if (nwCpyNbs(apzCurve[i], &pz) != 0 || pz == nullptr) {
                freeAll();
                return ax_Fail(acName, 2, "nwCpyNbs");
            }
            vCopy.push_back(pz);
        }
        int n = static_cast<int>(vCopy.size());
        NW_CURVE** apz = nullptr;
        if (n > 0) {
            void* pv = nullptr;
            if (ax_calloc(vCopy.size(), sizeof(NW_CURVE*), &pv) != 0 || pv == nullptr) {
                freeAll();
                return ax_Fail(acName, 1, "ax_calloc");
            }
            apz = static_cast<NW_CURVE**>(pv);
            std::copy(vCopy.begin(), vCopy.end(), apz);
            vCopy.clear();
        }
        if (st_SsiCrvXEdges(adTole, dMinLength, iMode, pzFace, st_CutOptions{bAlwaysNewEdge, 0, 0, 1}, &n, &apz,
                            papzXEdge) != 0)
            return ax_Fail(acName, 3, "st_SsiCrvXEdges");
        for (int i = 0; i < n; ++i)
            nwFreNbs(&apz[i]);
        void* pv = apz;
        ax_free(&pv);
        *piXNum = n;
        return 0;
    });
}
