/*
 * Replaces a run of connected edges in one loop of a face by new boundary curves, or deletes the
 * loop or face when the run is the whole loop. The edges are resolved to one loop and face and
 * ordered into a chain of UV curves in loop direction; candidate curves are built in the UV plane,
 * checked against the face's loops, and then turned into edges that take the chain's place. While
 * candidates are built the face wears an extended copy of its surface, which stays if a round or
 * two-curve connection succeeds and is swapped back before the straight line is tried. Results
 * follow one scheme: 0 is done, negative means no valid answer, positive means an error. UV curves
 * are recomputed before their ends are read, and the new curves are inserted before the old ones
 * are deleted, as the old ones mark the place.
 */
#include "vuq_simplify/edge_face_removal/ax_RemoveEdgesWithFix.h"

#include "vuq_simplify/edge_face_removal/ax_StitchEdgesWithConnectingG1ContinuousEdges.h"

#include "gr_geometry/routines/intersection/ax_mkuvc2.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/construction/nwExtNb1.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_cleaner/healing_driver/short_edges/ax_DeleteShortCrvInFaces.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_PushBackUvc.h"
#include "vuq_element/brep_edit/body_marks/ax_AttachVertexToEdge.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_element/brep_edit/body_marks/ax_mrgvtx.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/brep_edit/create_delete/ax_dellop.h"
#include "vuq_element/brep_edit/create_delete/ax_deluvc.h"
#include "vuq_element/brep_edit/create_delete/ax_dlegal.h"
#include "vuq_element/brep_edit/face_geometry/ax_dlfcal.h"
#include "vuq_element/factory/ax_GetNonDegenUvcInLoop.h"
#include "vuq_element/qox3_interface/ax_GetUvcVtxPrm.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/check/extension/gm_ExtendSurface.h"
#include "vuq_geometry/check/extension/gm_ItUvUv.h"
#include "vuq_geometry/check/mcApNb36.h"
#include "vuq_geometry/interface/query/curve/ax_clcvln.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp0.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/fitting/gm_SfPrp1.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/tolerances/gm_ThreadTolerances.h"
#include "vuq_geometry/interface/query/surface/gm_CheckAngleBetweenSurfaces.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/utility/gm_CreateLineNbc.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_topology/illegal_face/ax_ConnectTanCrvInFaces.h"
#include "vuq_topology/offset_intersection/ax_CalculateIntersectionCurve.h"
#include "vuq_topology/seam_pole/ax_brkedg.h"
#include "vuq_topology/wireframe_faces/KxmAutoNwCurvArray.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_CalcBoundaryFlagBy2DCrv.h"
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"
#include "vuq_uv/ax_cllpar.h"
#include "vuq_uv/query/ax_CheckLoopIncludeUVPnt.h"
#include "vuq_uv/query/ax_CreatePolylineFromLoop.h"
#include "vuq_uv/uv3d/ax_PrepareUV3D.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Radians per degree. The caller's minimum angle comes in degrees and is multiplied by this before
// it is compared with an acos result: 30 becomes about 0.5236.
const double DEG = 0.017453292519943295;

// Deleter for an owned surface. The free routine wants the address of a pointer, so the by-value
// parameter serves as the variable it may write to; the curve deleter below works the same way.
struct NbfFree {
    void operator()(NF_SURFACE* p) const { nfFreNbf(&p); }
};
struct NbcFree {
    void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};
using SurfacePtr = std::unique_ptr<NF_SURFACE, NbfFree>;
using CurvePtr = std::unique_ptr<NW_CURVE, NbcFree>;

// Distance over three components, though UV points are flat: points built here from parameter
// pairs carry 0 as the third, so for them it is the plain UV distance.
double st_Dist3(const StUvPoint& a, const StUvPoint& b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// The UV tolerance record: model UV tolerances 0 and 1, and 0.
std::array<double, 3> st_UvTol()
{
    // Slot 2 is not read from the model and stays 0. Slot 0 serves mainly as the distance at which
    // UV points count as touching, slot 1 as a margin on curve parameters.
    std::array<double, 3> a = {0.0, 0.0, 0.0};
    if (ax_GetModelUVTolerance(ax_GetModel(), 0, &a[0]) != 0 || ax_GetModelUVTolerance(ax_GetModel(), 1, &a[1]) != 0)
        AX_RAISE("ax_GetModelUVTolerance");
    return a;
}

// Loop neighbour with degenerate UV curves passed over. A failed query raises, but a null
// neighbour is handed on untested, so code that cannot go on without one has to check it.
AX_ELEMENT* st_Prev(AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* pz = nullptr;
    if (ax_GetNonDegenUvcPrevInLoop(pzUvc, &pz) != 0)
        AX_RAISE("ax_GetNonDegenUvcPrevInLoop");
    return pz;
}

AX_ELEMENT* st_Next(AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* pz = nullptr;
    if (ax_GetNonDegenUvcNextInLoop(pzUvc, &pz) != 0)
        AX_RAISE("ax_GetNonDegenUvcNextInLoop");
    return pz;
}

AX_ELEMENT* st_EdgeOf(AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* pz = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pz) != 0)
        AX_RAISE("ax_GetUvcEdge");
    return pz;
}

int st_DirFlag(AX_ELEMENT* pzUvc)
{
    int i = 0;
    if (ax_GetUvcDirectionFlag(pzUvc, &i) != 0)
        AX_RAISE("ax_GetUvcDirectionFlag");
    return i;
}

// The pointer is borrowed from the UV curve and must not be freed. Where a curve is to be cut or
// kept, st_Copy or st_Reversed makes an owned one.
NW_CURVE* st_Curve2D(AX_ELEMENT* pzUvc)
{
    int iStatus = 0;
    NW_CURVE* pz = nullptr;
    if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz) != 0 || pz == nullptr)
        AX_RAISE("ax_GetUvc2DCurveGeometryPtr");
    return pz;
}

NF_SURFACE* st_FaceSurface(AX_ELEMENT* pzFace)
{
    NF_SURFACE* pz = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pz) != 0 || pz == nullptr)
        AX_RAISE("ax_GetFaceSurfGeometryPtr");
    return pz;
}

// The loop-start (bEnd false) or loop-end point of a UV curve, with the
// derivative of its 2D curve there.
void st_LoopEnd(const double adTol[3], AX_ELEMENT* pzUvc, bool bEnd, StUvPoint* pzPoint, StUvPoint* pzDeriv)
{
    // The derivative is handed out in the curve's own direction, not turned to the loop's; a
    // caller that needs the loop direction flips the sign by the direction flag itself.
    NW_CURVE* pz2D = st_Curve2D(pzUvc);
    StUvPoint aS{}, aE{}, aDS{}, aDE{};
    if (gm_GetNbcTerminals(adTol, pz2D, 1, aS.data(), aE.data(), aDS.data(), aDE.data()) != 0)
        AX_RAISE("gm_GetNbcTerminals");
    const bool bAlong = st_DirFlag(pzUvc) == 1;
    // Picks the curve's end when curve and loop agree in direction and the loop end is wanted, or
    // when they disagree and the loop start is wanted. For a reversed curve and bEnd true this is
    // false, so the loop's end is the curve's start point.
    const bool bCurveEnd = bAlong == bEnd;
    *pzPoint = bCurveEnd ? aE : aS;
    if (pzDeriv != nullptr)
        *pzDeriv = bCurveEnd ? aDE : aDS;
}

// Uses the stored loop type, and when that is unset (-1) derives it from the signed UV area:
// positive gives 0, an outer loop, while zero or negative gives 1, an inner one. The result is not
// written back to the loop.
int st_LoopTypeSettled(AX_ELEMENT* pzLoop)
{
    int iType = -1;
    if (ax_GetLoopType(pzLoop, &iType) != 0)
        AX_RAISE("ax_GetLoopType");
    if (iType != -1)
        return iType;
    double dArea = 0.0;
    if (ax_cllpar(4, pzLoop, &dArea) != 0)
        AX_RAISE("ax_cllpar");
    return dArea > 0.0 ? 0 : 1;
}

// Makes the face's UV curves anew. Needed after the surface under the face was exchanged or its
// loop changed, and before end points are read from 2D curves.
void st_Recompute(const double adTol[3], AX_ELEMENT* pzFace)
{
    if (ax_CreateUVCurveOnFace(adTol, adTol[2], pzFace) != 0)
        AX_RAISE("ax_CreateUVCurveOnFace");
}

// Appends to the list without clearing it, so a caller can put a point of its own first and add
// another afterwards to form one polyline.
void st_ControlPoints(const double adTol[3], const NW_CURVE* pzCurve, std::vector<StUvPoint>* pv)
{
    int n = 0;
    if (ac_GetNbcNumCpt(pzCurve, &n) != 0)
        AX_RAISE("ac_GetNbcNumCpt");
    for (int i = 0; i < n; ++i) {
        StUvPoint a{};
        if (ac_GetNbcCptOrd(adTol[1], pzCurve, i, a.data()) != 0)
            AX_RAISE("ac_GetNbcCptOrd");
        pv->push_back(a);
    }
}

// The part of the curve before (bBefore) or after t.
CurvePtr st_Part(const double adTol[3], const NW_CURVE* pzCurve, double t, bool bBefore)
{
    // Both halves are made by the split and both get an owner, so the half that is not returned is
    // freed on the way out.
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    NW_CURVE* pzA = nullptr;
    NW_CURVE* pzB = nullptr;
    // The owners do not exist yet at this point, so whatever the failed split left behind has to
    // be freed by hand before the raise leaves the function.
    if (nwBrkNbs(&zTol, t, pzCurve, &pzA, &pzB) != 0) {
        nwFreNbs(&pzA);
        nwFreNbs(&pzB);
        AX_RAISE("nwBrkNbs");
    }
    CurvePtr zA(pzA), zB(pzB);
    return bBefore ? std::move(zA) : std::move(zB);
}

// Gives a new owned curve and leaves the input as it was, so borrowed curves of the model can be
// passed in.
CurvePtr st_Reversed(const NW_CURVE* pzCurve)
{
    NW_CURVE* pz = nullptr;
    if (nwRevNbs(pzCurve, &pz) != 0 || pz == nullptr)
        AX_RAISE("nwRevNbs");
    return CurvePtr(pz);
}

CurvePtr st_Copy(const NW_CURVE* pzCurve)
{
    NW_CURVE* pz = nullptr;
    if (nwCpyNbs(pzCurve, &pz) != 0 || pz == nullptr)
        AX_RAISE("nwCpyNbs");
    return CurvePtr(pz);
}

void st_Range(const NW_CURVE* pzCurve, double* pdA, double* pdB)
{
    if (gm_GetCurveParamRange(pzCurve, pdA, pdB) != 0)
        AX_RAISE("gm_GetCurveParamRange");
}

// The crossings of two UV curves on a surface as (t1, t2) pairs; a failed
// intersection gives none when bQuiet, else raises.
std::vector<std::array<double, 2>> st_Crossings(const double adTol[3], NF_SURFACE* pzSurface, NW_CURVE* pz1,
                                                NW_CURVE* pz2, bool bQuiet)
{
    int32_t n = 0;
    double* ad = nullptr;
    const int iRc = gm_ItUvUv(pzSurface, pz1, pz2, adTol, &n, &ad);
    // The block takes the array before the result code is looked at, so it is released on the
    // quiet return and on the raise too.
    KutAxBlock<double> zPairs(ad);
    std::vector<std::array<double, 2>> v;
    if (iRc != 0) {
        if (bQuiet)
            return v;
        AX_RAISE("gm_ItUvUv");
    }
    // The array is packed as t1, t2, t1, t2: with n = 2 and 0.2, 0.5, 0.7, 0.1 the pairs are (0.2,
    // 0.5) and (0.7, 0.1), the first of each on the first curve.
    for (int32_t i = 0; i < n && ad != nullptr; ++i)
        v.push_back({ad[2 * i], ad[2 * i + 1]});
    return v;
}

// ---- The validity tests of a candidate ----

bool st_IsIntersectInFaceBody(const double adTol[3], const double adUvTol[3], NW_CURVE* pzCurve2D,
                              AX_ELEMENT* pzFace, const std::set<AX_ELEMENT*>& zSkip, const StUvPoint azPntEnd2D[2])
{
    // Intersects the candidate with the 2D curves of all loops of the face, leaving out those in
    // zSkip, and reports true at the first crossing inside the parameter window dStart to dEnd.
    // The window is what lets the candidate touch the loop at its joints without being refused.
    if (azPntEnd2D == nullptr)
        AX_RAISE("azPntEnd2D");
    AX_CHECK(pzCurve2D != 0);
    NF_SURFACE* pzSurface = st_FaceSurface(pzFace);
    StUvPoint aT0{}, aT1{};
    if (gm_GetNbcTerminals(adUvTol, pzCurve2D, 0, aT0.data(), aT1.data(), nullptr, nullptr) != 0)
        AX_RAISE("gm_GetNbcTerminals");
    double adQ0[3], adQ1[3];
    if (ax_sfvect(adTol, 0, aT0[0], aT0[1], pzSurface, adQ0, nullptr, nullptr) != 0 ||
        ax_sfvect(adTol, 0, aT1[0], aT1[1], pzSurface, adQ1, nullptr, nullptr) != 0)
        AX_RAISE("ax_sfvect");
    const double dL = std::sqrt((adQ0[0] - adQ1[0]) * (adQ0[0] - adQ1[0]) + (adQ0[1] - adQ1[1]) * (adQ0[1] - adQ1[1]) +
                                (adQ0[2] - adQ1[2]) * (adQ0[2] - adQ1[2]));
    // A candidate whose ends lie closer in space than the distance tolerance is taken as free of
    // crossings. Leaving here also keeps such a tiny length out of the division below.
    if (dL < adTol[2])
        return false;
    double a = 0.0, b = 0.0;
    st_Range(pzCurve2D, &a, &b);
    // The distance tolerance as a share of the chord, used as a parameter step. With tolerance
    // 0.01, a chord of 2 and a curve over [0, 1] it is 0.005, so two connected ends give the
    // window 0.005 to 0.995.
    const double dDelta = adTol[2] / dL;
    // By default the window reaches slightly past both ends, so a free end that lands on another
    // curve counts as a crossing. The tests that follow shrink it at an end that is a known
    // contact.
    double dStart = a - adTol[1];
    double dEnd = b + adTol[1];
    // A connected end touches the loop there by design.
    if (st_Dist3(aT0, azPntEnd2D[0]) < adUvTol[0] || st_Dist3(aT0, azPntEnd2D[1]) < adUvTol[0])
        dStart = a + dDelta;
    // Each end is compared with both contact points, since a candidate may be one piece of a
    // two-piece connection and touch the loop with either end; its other end, the meeting point,
    // then keeps the wider window.
    if (st_Dist3(aT1, azPntEnd2D[0]) < adUvTol[0] || st_Dist3(aT1, azPntEnd2D[1]) < adUvTol[0])
        dEnd = b - dDelta;
    int nLoop = 0;
    AX_ELEMENT** apzLoop = nullptr;
    if (ax_GetFaceAllLoop(pzFace, &nLoop, &apzLoop) != 0)
        AX_RAISE("ax_GetFaceAllLoop");
    for (AX_ELEMENT* pzLoop : st_Take(nLoop, apzLoop)) {
        int nUvc = 0;
        AX_ELEMENT** apzUvc = nullptr;
        if (ax_GetLoopAllUVc(pzLoop, &nUvc, &apzUvc) != 0)
            AX_RAISE("ax_GetLoopAllUVc");
        for (AX_ELEMENT* pzUvc : st_Take(nUvc, apzUvc)) {
            // These curves are about to be replaced or trimmed, so meeting them is expected.
            if (zSkip.count(pzUvc) != 0)
                continue;
            int iStatus = 0;
            NW_CURVE* pz2D = nullptr;
            // Unlike st_Curve2D, a UV curve without a 2D curve is passed over here and does not
            // raise.
            if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0 || pz2D == nullptr)
                continue;
            for (const auto& p : st_Crossings(adTol, pzSurface, pzCurve2D, pz2D, true))
                if (dStart <= p[0] && p[0] <= dEnd)
                    return true;
        }
    }
    return false;
}

// The signed area of a list of polylines by their control points.
double st_SignedArea(const double adTol[3], const std::vector<NW_CURVE*>& vPolyline)
{
    // Shoelace sum over the control points. The unit square run counterclockwise as four segments
    // adds 0, 0.5, 0.5 and 0, giving 1; clockwise it gives -1. Gaps between polylines add nothing,
    // so the result is the area of the ring only when the pieces join end to end.
    double dArea = 0.0;
    for (NW_CURVE* pz : vPolyline) {
        std::vector<StUvPoint> v;
        st_ControlPoints(adTol, pz, &v);
        for (size_t i = 1; i < v.size(); ++i)
            dArea += 0.5 * (v[i - 1][0] * v[i][1] - v[i][0] * v[i - 1][1]);
    }
    return dArea;
}

// Tests the loop as it would be with vpzReplaceUVCurve exchanged for the polyline through vzAddUV:
// it must keep its orientation, and it and the face's other loops must stay on the proper sides of
// each other. The replaced curves must be one run in loop order, and the points must run the same
// way from its start to its end. Nothing in the model is changed.
bool st_IsUVPointInSurfaceBody(const double adTol[3], AX_ELEMENT* pzFace, const std::vector<StUvPoint>& vzAddUV,
                               const StUvcChain& vpzReplaceUVCurve)
{
    if (vzAddUV.empty())
        AX_RAISE("!vzAddUV.empty()");
    if (vpzReplaceUVCurve.empty())
        AX_RAISE("!vpzReplaceUVCurve.empty()");
    AX_ELEMENT* pzLoop = nullptr;
    if (ax_GetUvcLoop(vpzReplaceUVCurve.front(), &pzLoop) != 0 || pzLoop == nullptr)
        AX_RAISE("ax_GetUvcLoop");
    const int iType = st_LoopTypeSettled(pzLoop);
    int nInLoop = 0;
    if (ax_gnuvlp(pzLoop, &nInLoop) != 0)
        AX_RAISE("ax_gnuvlp");
    // The kept UV curves, from after the last replaced one round to the first.
    StUvcChain vKept;
    AX_ELEMENT* pzAt = vpzReplaceUVCurve.back();
    // The walk is bounded by the loop's count, so a front curve that lies in another loop ends in
    // a raise and not in an endless round. With 5 curves and 2 replaced, three are kept and the
    // fourth step meets the front. Plain neighbours are used so that degenerate curves are kept
    // too.
    for (int i = 0; i <= nInLoop; ++i) {
        if (ax_GetUvcNextInLoop(pzAt, &pzAt) != 0 || pzAt == nullptr)
            AX_RAISE("ax_GetUvcNextInLoop");
        if (pzAt == vpzReplaceUVCurve.front())
            break;
        if (i == nInLoop)
            AX_RAISE("replaced UV curves not in one loop");
        vKept.push_back(pzAt);
    }
    // The kept curves go first, because the polylines that come back are cut to their first
    // vKept.size() entries to drop those of the replaced curves.
    StUvcChain vAll = vKept;
    vAll.insert(vAll.end(), vpzReplaceUVCurve.begin(), vpzReplaceUVCurve.end());
    int nPolyline = 0;
    NW_CURVE** apzPolyline = nullptr;
    if (ax_CreatePolylineFromUVCs2(0, static_cast<int>(vAll.size()), vAll.data(), &nPolyline, &apzPolyline) != 0)
        AX_RAISE("ax_CreatePolylineFromUVCs2");
    // The curves and the array that holds them have separate owners. The list built below borrows
    // its pointers from here and from zNew, so both must live until the last loop test is done.
    KxmAutoNwCurvArray zOwned;
    zOwned.Append(nPolyline, apzPolyline);
    KutAxBlock<NW_CURVE*> zArray(apzPolyline);
    // Only the kept curves' polylines stay; the new polyline follows them.
    const int nKept = std::min(nPolyline, static_cast<int>(vKept.size()));
    std::vector<NW_CURVE*> vList(zOwned.GetArray(), zOwned.GetArray() + nKept);
    const int nPoint = static_cast<int>(vzAddUV.size());
    std::vector<double> vCpnt;
    for (const StUvPoint& p : vzAddUV)
        vCpnt.insert(vCpnt.end(), {p[0], p[1], p[2], 1.0});
    // Clamped knots of an order 2 curve, two more than points. Four points give 0, 0, 1/3, 2/3, 1,
    // 1.
    std::vector<double> vKnot{0.0, 0.0};
    for (int i = 1; i <= nPoint - 2; ++i)
        vKnot.push_back(static_cast<double>(i) / (nPoint - 1));
    vKnot.insert(vKnot.end(), {1.0, 1.0});
    NW_CURVE* pzNew = nullptr;
    if (nPoint < 2 || nwStNURB(2, nPoint, vCpnt.data(), vKnot.data(), &pzNew) != 0 || pzNew == nullptr)
        AX_RAISE("nwStNURB");
    CurvePtr zNew(pzNew);
    vList.push_back(pzNew);
    const double dArea = st_SignedArea(adTol, vList);
    // An outer loop must keep a positive area and an inner one a negative area, each by more than
    // the tolerance. This refuses a replacement that turns the loop inside out as well as one that
    // flattens it to nothing.
    if ((iType == 0 && dArea < adTol[1]) || (iType == 1 && dArea > -adTol[1]))
        return false;
    int nLoop = 0;
    AX_ELEMENT** apzLoop = nullptr;
    if (ax_GetFaceAllLoop(pzFace, &nLoop, &apzLoop) != 0)
        AX_RAISE("ax_GetFaceAllLoop");
    for (AX_ELEMENT* pzOther : st_Take(nLoop, apzLoop)) {
        if (pzOther == pzLoop)
            continue;
        const int iOther = st_LoopTypeSettled(pzOther);
        AX_ELEMENT* pzFirst = nullptr;
        if (ax_GetLoopFirstUvc(pzOther, &pzFirst) != 0 || pzFirst == nullptr)
            AX_RAISE("ax_GetLoopFirstUvc");
        StUvPoint aS{}, aE{};
        // One point of the other loop is enough to tell on which side it lies, as long as the
        // loops do not cross; crossings are looked for separately by st_IsIntersectInFace.
        if (gm_GetNbcTerminals(adTol, st_Curve2D(pzFirst), 0, aS.data(), aE.data(), nullptr, nullptr) != 0)
            AX_RAISE("gm_GetNbcTerminals");
        int iIn = 0;
        int nList = static_cast<int>(vList.size());
        NW_CURVE** apzList = vList.data();
        if (ax_CheckLoopIncludeUVPnt2(nullptr, aS.data(), pzLoop, &iIn, &nList, &apzList) != 0)
            AX_RAISE("ax_CheckLoopIncludeUVPnt2");
        // An outer loop accepts only -1 for the other loop's point and an inner one only 1, so a
        // result of 0 refuses the candidate in both cases.
        if ((iType == 0 && iIn != -1) || (iType == 1 && iIn != 1))
            return false;
        // The same question the other way round: the first point of the new polyline against the
        // other loop, judged by that loop's type. It catches a changed loop that now lies inside a
        // hole, which the first test alone could not tell.
        if (ax_CheckLoopIncludeUVPnt(vzAddUV.front().data(), pzOther, &iIn) != 0)
            AX_RAISE("ax_CheckLoopIncludeUVPnt");
        if ((iOther == 0 && iIn != -1) || (iOther == 1 && iIn != 1))
            return false;
    }
    return true;
}

std::set<AX_ELEMENT*> st_SkipSet(const StUvcChain& v) { return std::set<AX_ELEMENT*>(v.begin(), v.end()); }

// ---- Surface of the face during the construction ----

void st_ModifySurfaceGeometry(const double adTol[3], AX_ELEMENT* pzFace, const NF_SURFACE* pzSurface)
{
    // Exchanges the geometry of the surface element behind the face and then recomputes the UV
    // curves, which have to match the surface in place. The caller keeps ownership of pzSurface
    // and goes on using it.
    AX_ELEMENT* pzTSur = nullptr;
    AX_ELEMENT* pzSurf = nullptr;
    if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || ax_GetTSurSurface(pzTSur, &pzSurf) != 0 || pzSurf == nullptr)
        AX_RAISE("ax_GetTSurSurface");
    if (ax_ReplaceSurfaceGeometry(pzSurf, pzSurface) != 0)
        AX_RAISE("ax_ReplaceSurfaceGeometry");
    st_Recompute(adTol, pzFace);
}

// What one attempt knows about the two neighbours of the chain: index 0 is the one before it in
// loop order, index 1 the one after. It owns both surface copies, and the trials borrow from it,
// so it must outlive them.
struct BaseInfo {
    AX_ELEMENT* apzUvc[2] = {nullptr, nullptr};
    AX_ELEMENT* apzEdge[2] = {nullptr, nullptr};
    int aiDir[2] = {0, 0};
    // The surface as it was before the extension, kept so that the straight-line fallback can put
    // it back under the face.
    SurfacePtr zUnextended;
    SurfacePtr zExtended;
    // Length in space, not in parameters; st_ContinuationByExtension converts it where a parameter
    // step is needed.
    double dExtendLength = 0.0;
};

void st_GetBaseInfoToExtendCurve(const double adTol[3], AX_ELEMENT* pzFace, const StUvcChain& vChain, BaseInfo* p)
{
    // Fills the neighbour data, and has a lasting side effect: on return the face carries the
    // extended surface and its UV curves are recomputed on it. 2D curves must therefore be fetched
    // after this call.
    p->apzUvc[0] = st_Prev(vChain.front());
    p->apzUvc[1] = st_Next(vChain.back());
    if (p->apzUvc[0] == nullptr || p->apzUvc[1] == nullptr)
        AX_RAISE("ax_GetNonDegenNeighborInLoop");
    double aadPoint[2][3];
    for (int i = 0; i < 2; ++i) {
        p->apzEdge[i] = st_EdgeOf(p->apzUvc[i]);
        p->aiDir[i] = st_DirFlag(p->apzUvc[i]);
        AX_ELEMENT* apzV[2] = {nullptr, nullptr};
        if (ax_GetEdgeVertices(p->apzEdge[i], &apzV[0], &apzV[1]) != 0)
            AX_RAISE("ax_GetEdgeVertices");
        // Where the neighbour meets the chain.
        const bool bEnd = (i == 0) == (p->aiDir[i] == 1);
        // Takes the edge's end vertex for a preceding neighbour that runs along the loop or a
        // following one that runs against it, and the start vertex in the other two cases. Either
        // way it is the vertex shared with the chain.
        if (ax_GetVertexGeometry(apzV[bEnd ? 1 : 0], aadPoint[i]) != 0)
            AX_RAISE("ax_GetVertexGeometry");
    }
    double d = 0.0;
    for (int c = 0; c < 3; ++c)
        d += (aadPoint[0][c] - aadPoint[1][c]) * (aadPoint[0][c] - aadPoint[1][c]);
    // Twice the straight distance across the gap, to give the continuations room to meet beyond
    // it. Ends 0.3 and 0.4 apart along two axes are 0.5 apart, so the length is 1.0.
    p->dExtendLength = 2.0 * std::sqrt(d);
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetUvcSurfaceGeometryPtr(p->apzUvc[0], &pzSurface) != 0 || pzSurface == nullptr)
        AX_RAISE("ax_GetUvcSurfaceGeometryPtr");
    NF_SURFACE* pzA = nullptr;
    NF_SURFACE* pzB = nullptr;
    if (nfCpyNbf(pzSurface, &pzA) != 0)
        AX_RAISE("nfCpyNbf");
    p->zUnextended.reset(pzA);
    if (nfCpyNbf(pzSurface, &pzB) != 0)
        AX_RAISE("nfCpyNbf");
    p->zExtended.reset(pzB);
    int iExtended = 0, iOk = 0;
    // The extension gets the address of the pointer and may exchange it, so ownership is given up
    // before the call and taken back right after, ahead of the test, so that a raise frees
    // whatever came back.
    NF_SURFACE* pzExt = p->zExtended.release();
    const int iRc = gm_ExtendNbfAllDirection(&pzExt, p->dExtendLength, &iExtended, &iOk);
    p->zExtended.reset(pzExt);
    if (iRc != 0 || pzExt == nullptr)
        AX_RAISE("gm_ExtendNbfAllDirection");
    // The continuations can leave the original patch, so from here on the face needs the larger
    // surface under its UV curves.
    st_ModifySurfaceGeometry(adTol, pzFace, p->zExtended.get());
}

// ---- The round curve ----

int st_CalcIntersect2UVLinesBody(const double adTol[3], const StUvPoint azPntEnd2D[2],
                                 const StUvPoint azVecTangent2D[2], StUvPoint* pzCrossPoint2D)
{
    // Meets the line through p0 along d0 with the line through p1 along d1, using signed distances
    // from the first line. For p0 = (0, 0), d0 = (1, 0), p1 = (2, 2), d1 = (0, -1) the normal is
    // (0, -1), h0 = -2, h1 = -1 and r = 2, which gives (2, 0). The lines are unbounded, so r may
    // be negative or above 1.
    if (azPntEnd2D == nullptr)
        AX_RAISE("azPntEnd2D");
    if (azVecTangent2D == nullptr)
        AX_RAISE("azVecTangent2D");
    if (pzCrossPoint2D == nullptr)
        AX_RAISE("pzCrossPoint2D");
    const StUvPoint& p0 = azPntEnd2D[0];
    const StUvPoint& p1 = azPntEnd2D[1];
    const StUvPoint& d0 = azVecTangent2D[0];
    const StUvPoint& d1 = azVecTangent2D[1];
    const double dLen = std::hypot(d0[1], d0[0]);
    // The first tangent is normalised, so it must have length. Written as a negated comparison,
    // the test also raises on a NaN.
    if (!(dLen > adTol[1]))
        AX_RAISE("hxVecUnt");
    const double n[2] = {d0[1] / dLen, -d0[0] / dLen};
    const double h0 = (p1[0] - p0[0]) * n[0] + (p1[1] - p0[1]) * n[1];
    const double h1 = (p1[0] + d1[0] - p0[0]) * n[0] + (p1[1] + d1[1] - p0[1]) * n[1];
    double r = 1.0;
    // If p1 + d1 already lies on the first line, that point is the answer and r stays 1. Otherwise
    // equal distances mean parallel lines, and the return of -1 keeps h0 - h1 from being a zero
    // divisor.
    if (!(std::fabs(h1) < adTol[1])) {
        if (std::fabs(h0 - h1) < adTol[1])
            return -1;
        r = h0 / (h0 - h1);
    }
    for (int c = 0; c < 3; ++c)
        (*pzCrossPoint2D)[c] = p1[c] + r * d1[c];
    return 0;
}

// Quadratic curve with unit weights through both end points, with the corner as middle control
// point, so it leaves each end along the line to the corner. For (0, 0), corner (1, 0) and (1, 1)
// its middle is (0.75, 0.25).
CurvePtr st_CreateRoundEdge(const StUvPoint azPntTerminal2D[2], const StUvPoint& zCorner)
{
    const double adCpnt[12] = {azPntTerminal2D[0][0], azPntTerminal2D[0][1], azPntTerminal2D[0][2], 1.0,
                               zCorner[0],            zCorner[1],            zCorner[2],            1.0,
                               azPntTerminal2D[1][0], azPntTerminal2D[1][1], azPntTerminal2D[1][2], 1.0};
    const double adKnot[6] = {0.0, 0.0, 0.0, 1.0, 1.0, 1.0};
    NW_CURVE* pz = nullptr;
    if (nwStNURB(3, 3, adCpnt, adKnot, &pz) != 0 || pz == nullptr)
        AX_RAISE("nwStNURB");
    return CurvePtr(pz);
}

// Rounds off the chain: the tangents at the chain's own two ends are extended to a common corner
// and a quadratic curve is laid between them. Gives -1, with papzNew left alone, when the tangents
// are parallel or the curve fails one of the two validity tests.
int st_CreateConnectRoundCurve(const double adTol[3], const double adUvTol[3], AX_ELEMENT* pzFace,
                               const StUvcChain& vChain, KxmAutoNwCurvArray* papzNew)
{
    StUvPoint azPnt[2]{}, azTan[2]{};
    st_LoopEnd(adTol, vChain.front(), false, &azPnt[0], &azTan[0]);
    st_LoopEnd(adTol, vChain.back(), true, &azPnt[1], &azTan[1]);
    // The tangent at the chain's end points back into the chain.
    if (st_DirFlag(vChain.back()) == 1)
        for (double& d : azTan[1])
            d = -d;
    // A first curve that runs against the loop starts the loop at its own end, where its
    // derivative points out of the chain; negating it makes it point along the loop.
    if (st_DirFlag(vChain.front()) != 1)
        for (double& d : azTan[0])
            d = -d;
    StUvPoint zCross{};
    const int iRc = st_CalcIntersect2UVLines(adTol, azPnt, azTan, &zCross);
    if (iRc > 0)
        AX_RAISE("st_CalcIntersect2UVLines");
    if (iRc < 0)
        return -1;
    CurvePtr zCurve = st_CreateRoundEdge(azPnt, zCross);
    if (st_IsIntersectInFace(adTol, adUvTol, zCurve.get(), pzFace, st_SkipSet(vChain), azPnt))
        return -1;
    // The control polygon stands in for the curve in the loop test. The end points appear twice in
    // it, which adds no area.
    std::vector<StUvPoint> vPoint{azPnt[0]};
    st_ControlPoints(adTol, zCurve.get(), &vPoint);
    vPoint.push_back(azPnt[1]);
    if (!st_IsUVPointInSurface(adTol, pzFace, vPoint, vChain))
        return -1;
    papzNew->Resize(1);
    (*papzNew)[0] = zCurve.release();
    return 0;
}

// ---- The two-curve connection ----

struct TwoCurveInput {
    // Input shared by the steps of one trial. The pointers are borrowed from the caller's frame,
    // so the record must not be kept beyond the trial.
    const double* adTol;
    const double* adUvTol;
    // Smallest angle in degrees allowed between the two continuations where they meet; zero or a
    // negative value switches the test off.
    double dAngle;
    AX_ELEMENT* pzFace;
    const StUvcChain* pChain;
    // 0 tries the course along the adjoining face first and falls back on an extension by
    // parameter step; 1 goes straight to an extension by length.
    int fExtendCurve;
    NF_SURFACE* pzExtended;
    const BaseInfo* pBase;
};

// Works on a copy, so the face keeps its own surface. The owner is made after the call, as the
// extension may exchange the pointer.
SurfacePtr st_ExtendNbfAllDirection(AX_ELEMENT* pzFace, double dDistance)
{
    NF_SURFACE* pz = nullptr;
    if (ax_CopyFaceSurfGeometry(pzFace, &pz) != 0 || pz == nullptr)
        AX_RAISE("ax_CopyFaceSurfGeometry");
    int iExtended = 0, iOk = 0;
    const int iRc = gm_ExtendNbfAllDirection(&pz, dDistance, &iExtended, &iOk);
    SurfacePtr z(pz);
    if (iRc != 0 || pz == nullptr)
        AX_RAISE("gm_ExtendNbfAllDirection");
    return z;
}

// The continuation of neighbour i along the face across its edge, when
// that face meets this one at an angle; null when there is none.
CurvePtr st_ContinuationAlongFace(const TwoCurveInput& in, int i)
{
    // Follows the intersection of this face's extended surface with the extended surface of the
    // face across the neighbour's edge. The trace starts at the neighbour's far vertex, heads
    // along the edge towards the chain and so runs on past it into the gap; the curve found is
    // then mapped to the UV plane of the extended surface.
    const BaseInfo& b = *in.pBase;
    double dAngleTol = 0.0;
    if (ax_GetTolByIndex(3, &dAngleTol) != 0)
        AX_RAISE("ax_GetTolByIndex");
    int nUvc = 0;
    AX_ELEMENT** apzUvc = nullptr;
    if (ax_GetEdgeAllUvc(b.apzEdge[i], &nUvc, &apzUvc) != 0)
        AX_RAISE("ax_GetEdgeAllUvc");
    NW_CURVE* pzEdgeCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(b.apzEdge[i], &pzEdgeCurve) != 0 || pzEdgeCurve == nullptr)
        AX_RAISE("ax_GetEdgeGeometryPtr");
    AX_ELEMENT* pzOtherUvc = nullptr;
    AX_ELEMENT* pzOtherFace = nullptr;
    for (AX_ELEMENT* pzUvc : st_Take(nUvc, apzUvc)) {
        AX_ELEMENT* pzF = nullptr;
        if (ax_GetUvcFace(pzUvc, &pzF) != 0)
            AX_RAISE("ax_GetUvcFace");
        // Passes over UV curves without a face and those on this very face, as a seam edge has,
        // since a surface cannot be intersected with itself.
        if (pzF == nullptr || pzF == in.pzFace)
            continue;
        NF_SURFACE* pzOtherSurface = st_FaceSurface(pzF);
        double adP0[2], adP1[2];
        if (ax_GetUvcStartVtxPrm(b.apzUvc[i], adP0) != 0 || ax_GetUvcStartVtxPrm(pzUvc, adP1) != 0)
            AX_RAISE("ax_GetUvcStartVtxPrm");
        double dMin = 0.0, dMinParam = 0.0, dMax = 0.0, dMaxParam = 0.0, adMinPts[6], adMaxPts[6];
        if (gm_CheckAngleBetweenSurfaces(in.adTol, pzEdgeCurve, in.pzExtended, pzOtherSurface, adP0, adP1, &dMin,
                                         &dMinParam, adMinPts, &dMax, &dMaxParam, adMaxPts) != 0)
            AX_RAISE("gm_CheckAngleBetweenSurfaces");
        // The angle comes in radians and the tolerance in degrees: 0.01 is about 0.573 degrees.
        // Faces that meet almost smoothly are passed over, because nearly tangent surfaces have no
        // well-defined intersection line. The first face that qualifies is used.
        if (dMin * 57.29577951308232 < dAngleTol)
            continue;
        // The far vertex's parameters on this other face are read further down, so its UV curves
        // are brought up to date first.
        st_Recompute(in.adTol, pzF);
        pzOtherUvc = pzUvc;
        pzOtherFace = pzF;
        break;
    }
    if (pzOtherFace == nullptr)
        return nullptr;
    // The far vertex: the neighbour's end away from the chain.
    const bool bFarIsStart = (i == 0) == (b.aiDir[i] == 1);
    double adFar0[2], adFar1[2], dGap = 0.0;
    if (ax_GetUvcVtxPrm(b.apzUvc[i], bFarIsStart ? 1 : 2, adFar0, &dGap) != 0 ||
        ax_GetUvcVtxPrm(pzOtherUvc, bFarIsStart ? 1 : 2, adFar1, &dGap) != 0)
        AX_RAISE("ax_GetUvcVtxPrm");
    double adS[3], adE[3], adDS[3], adDE[3];
    if (gm_GetNbcTerminals(in.adTol, pzEdgeCurve, 1, adS, adE, adDS, adDE) != 0)
        AX_RAISE("gm_GetNbcTerminals");
    double adP[3], adD[3];
    // Start point and direction of the trace. The direction must lead from the far vertex into the
    // edge, so the derivative is negated when the far vertex is the curve's end.
    for (int c = 0; c < 3; ++c) {
        adP[c] = bFarIsStart ? adS[c] : adE[c];
        adD[c] = bFarIsStart ? adDS[c] : -adDE[c];
    }
    // The gap may lie beyond the other face's patch, so that surface is extended by the same
    // length, on a copy.
    SurfacePtr zOther = st_ExtendNbfAllDirection(pzOtherFace, b.dExtendLength);
    double adFoot[3], u = 0.0, v = 0.0, dDist = 0.0;
    int iStatus = 0;
    // Projects the far vertex from the parameters known at it, and only if that fails or lands too
    // far away runs the projection that takes no starting values.
    if (gm_SfPrp1(zOther.get(), adP, adFar1[0], adFar1[1], adFoot, &u, &v, &dDist, &iStatus) != 0 ||
        dDist > in.adTol[2]) {
        if (nfSfPrp0(zOther.get(), adP, adFoot, &u, &v, &dDist, &iStatus) != 0)
            AX_RAISE("nfSfPrp0");
    }
    double dShort = 0.0;
    if (ax_GetTolByIndex(5, &dShort) != 0)
        AX_RAISE("ax_GetTolByIndex");
    NF_SURFACE* const apzSurf[2] = {in.pzExtended, zOther.get()};
    const double adUvPair[4] = {adFar0[0], adFar0[1], u, v};
    NW_CURVE* pz3D = nullptr;
    if (ax_CalculateSSICurveFromPointAndVector(in.adTol, dShort, DEG, apzSurf, adP, adD, adUvPair, &pz3D) != 0)
        AX_RAISE("ax_CalculateSSICurveFromPointAndVector");
    CurvePtr z3D(pz3D);
    // No intersection curve is not an error: the caller then extends the neighbour's own curve.
    if (pz3D == nullptr)
        return nullptr;
    NW_CURVE* pzUv = nullptr;
    if (ax_mkuvc2(nullptr, in.adTol, in.adTol[2], 0, i == 0 ? 1 : -1, -1, pz3D, in.pzExtended, &pzUv, nullptr,
                  nullptr, nullptr) != 0 ||
        pzUv == nullptr) {
        nwFreNbs(&pzUv);
        AX_RAISE("ax_mkuvc2");
    }
    return CurvePtr(pzUv);
}

// Neighbour i's own curve extended at its chain-side end, running from its
// far end through the chain-side end into the gap.
CurvePtr st_ContinuationByExtension(const TwoCurveInput& in, int i)
{
    const BaseInfo& b = *in.pBase;
    NW_CURVE* pz2D = st_Curve2D(b.apzUvc[i]);
    AX_ELEMENT* pzCurveElem = nullptr;
    if (ax_GetEdgeCurve(b.apzEdge[i], &pzCurveElem) != 0 || pzCurveElem == nullptr)
        AX_RAISE("ax_GetEdgeCurve");
    double dLength = 0.0;
    if (ax_clcvln(pzCurveElem, &dLength) != 0)
        AX_RAISE("ax_clcvln");
    // True when the neighbour meets the chain at its own start: a following neighbour that runs
    // along the loop, or a preceding one that runs against it.
    const bool bAtStart = (b.aiDir[i] == 1) == (i == 1);
    const ZB_TOL zTol{in.adTol[0], in.adTol[1], in.adTol[2]};
    NW_CURVE* pzExt = nullptr;
    int iRc = 0;
    if (in.fExtendCurve == 1) {
        // The length is capped at three times the neighbour's own, so a short edge is not
        // stretched far beyond what its shape supports. A wanted 1.0 on an edge of 0.2 becomes
        // 0.6.
        iRc = nwExtNb1(&zTol, bAtStart ? 1 : 0, std::min(b.dExtendLength, 3.0 * dLength), pz2D, &pzExt);
    } else {
        double a = 0.0, e = 0.0;
        st_Range(pz2D, &a, &e);
        // The same cap, expressed as a parameter step by scaling with the range over the length.
        // For a wanted 1.0, a length of 0.5 and a range of 1 the step is 2, below the cap of 3. A
        // zero length takes the cap directly and so avoids the division.
        const double dStep = dLength > 0.0 ? std::min(b.dExtendLength / dLength * (e - a), 3.0 * (e - a))
                                           : 3.0 * (e - a);
        iRc = nwExtNb3(&zTol, bAtStart ? 1 : 0, dStep, pz2D, &pzExt);
    }
    CurvePtr zExt(pzExt);
    if (iRc != 0 || pzExt == nullptr)
        AX_RAISE(in.fExtendCurve == 1 ? "nwExtNb1" : "nwExtNb3");
    // A curve extended at its start has the new part first, so it is turned round; the callers
    // rely on the extension being at the far end of the parameter range.
    return bAtStart ? st_Reversed(pzExt) : std::move(zExt);
}

// The other neighbour's 2D curve in loop direction.
CurvePtr st_InLoopDirection(AX_ELEMENT* pzUvc)
{
    // Gives an owned curve in both cases, so the parameters found on it grow in loop direction
    // whichever way the edge runs.
    NW_CURVE* pz2D = st_Curve2D(pzUvc);
    return st_DirFlag(pzUvc) == 1 ? st_Copy(pz2D) : st_Reversed(pz2D);
}

// One continuation that runs into the other neighbour, which is trimmed at
// the meeting point.
int st_CreateConnectCurveByExtend1CurveAndTrimUVCurve(const TwoCurveInput& in, const double adIntParam[2],
                                                      const StUvPoint& zGap, int iUseIndex, NW_CURVE* pzGamma,
                                                      NW_CURVE* pzOther, StUvcChain* pRemove,
                                                      KxmAutoNwCurvArray* papzNew)
{
    // Neighbour iUseIndex was continued and its curve pzGamma, which starts at the gap point, runs
    // into the other neighbour pzOther, given in loop direction. The new curve is pzGamma up to
    // the crossing, and the other neighbour loses its part between the chain and the crossing.
    // pRemove tells the caller what has to go besides the chain.
    if (iUseIndex != 0 && iUseIndex != 1)
        AX_RAISE("iUseIndex==0||iUseIndex==1");
    const double* adTol = in.adTol;
    const double u1 = in.adUvTol[1];
    const StUvcChain& vChain = *in.pChain;
    const BaseInfo& b = *in.pBase;
    const int c = iUseIndex;
    const double t = adIntParam[0];
    const double u = adIntParam[1];
    double a = 0.0, bb = 0.0;
    st_Range(pzGamma, &a, &bb);
    // A crossing at the very start of the continuation would leave a new curve without length.
    if (t - a < u1)
        return -1;
    CurvePtr zNew = bb - t < u1 ? st_Copy(pzGamma) : st_Part(adTol, pzGamma, t, true);
    // A continuation of the following neighbour runs from the gap backwards, while the new curve
    // has to run in loop direction, from the preceding neighbour to the gap.
    if (c == 1)
        zNew = st_Reversed(zNew.get());
    double e = 0.0, f = 0.0;
    st_Range(pzOther, &e, &f);
    // Success exit: stores the removal list and hands the new curve over to the output. It empties
    // zNew, so it can be called once and nothing may use zNew afterwards.
    auto take = [&](StUvcChain v) {
        *pRemove = std::move(v);
        papzNew->Resize(1);
        (*papzNew)[0] = zNew.release();
        return 0;
    };
    StUvcChain vWithNext = vChain;
    vWithNext.push_back(b.apzUvc[1]);
    StUvcChain vWithPrev{b.apzUvc[0]};
    vWithPrev.insert(vWithPrev.end(), vChain.begin(), vChain.end());
    // The following neighbour is cut at its far end, so nothing of it would remain and it is
    // removed whole.
    if (c == 0 && f - u < u1)
        return take(vWithNext);
    // For c = 1 the start is the far end of the preceding neighbour, which is then removed whole;
    // for c = 0 it is the joint with the chain, so there is nothing to trim.
    if (u - e < u1)
        return take(c == 1 ? vWithPrev : vChain);
    if (c == 1 && f - u < u1)
        return take(vChain);
    // Of the other neighbour the side away from the chain is kept: the part before u for the
    // preceding one, the part after u for the following one.
    CurvePtr zKept = st_Part(adTol, pzOther, u, c == 1);
    StUvPoint zMeet{};
    if (ax_gtptvc(adTol, 0, u, pzOther, zMeet.data(), nullptr, nullptr) != 0)
        AX_RAISE("ax_gtptvc");
    // The other neighbour is left out of the crossing test, as the new curve ends on it by
    // construction.
    std::set<AX_ELEMENT*> zSkip = st_SkipSet(vChain);
    zSkip.insert(b.apzUvc[1 - c]);
    const StUvPoint azContact[2] = {zGap, zMeet};
    if (st_IsIntersectInFace(adTol, in.adUvTol, zNew.get(), in.pzFace, zSkip, azContact))
        return -1;
    // The polyline joins the gap point to the meeting point by a straight piece and follows the
    // kept part from there, in loop order. It replaces the chain together with the whole other
    // neighbour, which is why the longer list goes into the test.
    std::vector<StUvPoint> vPoint;
    if (c == 0) {
        vPoint.push_back(zGap);
        st_ControlPoints(adTol, zKept.get(), &vPoint);
    } else {
        st_ControlPoints(adTol, zKept.get(), &vPoint);
        vPoint.push_back(zGap);
    }
    if (!st_IsUVPointInSurface(adTol, in.pzFace, vPoint, c == 0 ? vWithNext : vWithPrev))
        return -1;
    // Break the other neighbour's edge at the meeting point.
    double adMeet3D[3];
    // The edge is broken in space, so the UV meeting point is first placed on the extended surface
    // and then projected onto the edge's curve to get the parameter for the break.
    if (ax_sfvect(adTol, 0, zMeet[0], zMeet[1], in.pzExtended, adMeet3D, nullptr, nullptr) != 0)
        AX_RAISE("ax_sfvect");
    AX_ELEMENT* pzOtherEdge = b.apzEdge[1 - c];
    NW_CURVE* pzEdgeCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(pzOtherEdge, &pzEdgeCurve) != 0 || pzEdgeCurve == nullptr)
        AX_RAISE("ax_GetEdgeGeometryPtr");
    double dParam = 0.0;
    if (ax_cvprp0(adTol, 0.0, pzEdgeCurve, adMeet3D, &dParam, nullptr, nullptr) != 0)
        AX_RAISE("ax_cvprp0");
    AX_ELEMENT* pzFirst = nullptr;
    AX_ELEMENT* pzSecond = nullptr;
    const int iBreak = ax_Break1EdgeTo2(pzOtherEdge, dParam, &pzFirst, &pzSecond);
    if (iBreak > 0)
        AX_RAISE("ax_Break1EdgeTo2");
    // A negative result means the edge was not broken. It is then kept or removed whole, depending
    // on the end nearer to the meeting point: over [0, 1] with c = 0, u = 0.1 keeps the neighbour
    // and u = 0.8 removes it.
    if (iBreak < 0) {
        const bool bNearGapEnd = c == 0 ? (u - e < f - u) : (f - u < u - e);
        return take(bNearGapEnd ? vChain : (c == 0 ? vWithNext : vWithPrev));
    }
    // The break put new UV curves into the loop, so the piece next to the chain is asked for
    // again; the neighbours stored in the base record predate the break.
    if (c == 0) {
        StUvcChain v = vChain;
        v.push_back(st_Next(vChain.back()));
        return take(v);
    }
    StUvcChain v{st_Prev(vChain.front())};
    v.insert(v.end(), vChain.begin(), vChain.end());
    return take(v);
}

// Continues both neighbours into the gap and joins them. If a continuation first runs into the
// other neighbour, that neighbour is trimmed instead; otherwise the two continuations are cut
// where they cross each other. Gives -1 when they do not meet, meet too sharply or fail the
// validity tests. The surface in pzExtended must already be under the face.
int st_CreateConnectCurveby2CurveBody(const TwoCurveInput& in, StUvcChain* pRemove, KxmAutoNwCurvArray* papzNew)
{
    if (in.fExtendCurve != 0 && in.fExtendCurve != 1)
        AX_RAISE("fExtendCurve == 0 || fExtendCurve == 1");
    // The curve joins of the extensions read the thread's tolerances.
    gmThreadTolerances zThreadTol;
    if (!zThreadTol.Set(in.adTol))
        AX_RAISE("nfSetTol");
    const double* adTol = in.adTol;
    const double u0 = in.adUvTol[0];
    const BaseInfo& b = *in.pBase;
    CurvePtr azCont[2];
    StUvPoint azGap[2]{};
    for (int i = 0; i < 2; ++i) {
        CurvePtr zExt;
        if (in.fExtendCurve == 0)
            zExt = st_ContinuationAlongFace(in, i);
        if (!zExt)
            zExt = st_ContinuationByExtension(in, i);
        // Gap point: the neighbour's parameters at its chain-side vertex.
        const bool bChainSideIsEnd = (i == 0) == (b.aiDir[i] == 1);
        double adPrm[2], dGap = 0.0;
        if (ax_GetUvcVtxPrm(b.apzUvc[i], bChainSideIsEnd ? 2 : 1, adPrm, &dGap) != 0)
            AX_RAISE("ax_GetUvcVtxPrm");
        azGap[i] = {adPrm[0], adPrm[1], 0.0};
        // The continuation begins at the neighbour's far end, so the gap point is projected onto
        // it to find where the neighbour ends and the new part begins.
        double p = 0.0;
        if (ax_cvprp0(adTol, u0 / 2.0, zExt.get(), azGap[i].data(), &p, nullptr, nullptr) != 0)
            AX_RAISE("ax_cvprp0");
        double a = 0.0, e = 0.0;
        st_Range(zExt.get(), &a, &e);
        // Nothing is left beyond the gap point, so this side has no continuation. The other side
        // is still tried, as it may reach the neighbour by itself.
        if (e - p < u0)
            continue;
        // From here the curve starts at the gap point, so a smaller parameter means nearer to the
        // gap; the choice of crossings below depends on that.
        azCont[i] = p - a < adTol[1] ? std::move(zExt) : st_Part(adTol, zExt.get(), p, false);
        CurvePtr zOther = st_InLoopDirection(b.apzUvc[1 - i]);
        const auto vCross = st_Crossings(adTol, in.pzExtended, azCont[i].get(), zOther.get(), false);
        if (!vCross.empty()) {
            // The crossing met first when coming from the gap: of (0.6, 0.1) and (0.3, 0.8) the
            // second is taken. A hit for side 0 returns at once, before side 1 is continued.
            const auto it = std::min_element(vCross.begin(), vCross.end(),
                                             [](const auto& x, const auto& y) { return x[0] < y[0]; });
            const double adInt[2] = {(*it)[0], (*it)[1]};
            return st_CreateConnectCurveByExtend1CurveAndTrimUVCurve(in, adInt, azGap[i], i, azCont[i].get(),
                                                                      zOther.get(), pRemove, papzNew);
        }
    }
    if (!azCont[0] || !azCont[1])
        return -1;
    const auto vCross = st_Crossings(adTol, in.pzExtended, azCont[0].get(), azCont[1].get(), false);
    if (vCross.empty())
        return -1;
    // With several crossings the one nearest to the gap on the first continuation counts; it
    // supplies the cut parameters for both curves.
    const auto it =
        std::min_element(vCross.begin(), vCross.end(), [](const auto& x, const auto& y) { return x[0] < y[0]; });
    const double as[2] = {(*it)[0], (*it)[1]};
    if (in.dAngle > 0.0) {
        double adMeet[3];
        if (ax_gtptvc(adTol, 0, as[0], azCont[0].get(), adMeet, nullptr, nullptr) != 0)
            AX_RAISE("ax_gtptvc");
        double adPnt[3], adSu[3], adSv[3];
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        if (nfGtPtVc(&zTol, 3, adMeet[0], adMeet[1], in.pzExtended, adPnt, adSu, adSv) != 0)
            AX_RAISE("nfGtPtVc");
        double aadT[2][3];
        for (int k = 0; k < 2; ++k) {
            double adP[3], adD[3];
            if (ax_gtptvc(adTol, 1, as[k], azCont[k].get(), adP, adD, nullptr) != 0)
                AX_RAISE("ax_gtptvc");
            // The UV tangent is reduced to its direction and carried into space by the surface
            // derivatives, so the angle is measured on the surface and not in the possibly
            // distorted parameter plane.
            const double phi = std::atan2(adD[1], adD[0]);
            for (int c = 0; c < 3; ++c)
                aadT[k][c] = std::cos(phi) * adSu[c] + std::sin(phi) * adSv[c];
        }
        const double n0 = std::sqrt(aadT[0][0] * aadT[0][0] + aadT[0][1] * aadT[0][1] + aadT[0][2] * aadT[0][2]);
        const double n1 = std::sqrt(aadT[1][0] * aadT[1][0] + aadT[1][1] * aadT[1][1] + aadT[1][2] * aadT[1][2]);
        if (!(n0 > adTol[1]) || !(n1 > adTol[1]))
            AX_RAISE("hxVecAng");
        // Rounding can push the quotient just past 1 or -1, where acos has no value.
        const double dCos = std::clamp(
            (aadT[0][0] * aadT[1][0] + aadT[0][1] * aadT[1][1] + aadT[0][2] * aadT[1][2]) / (n0 * n1), -1.0, 1.0);
        // Both tangents point towards the meeting point, so a small angle means a narrow spike.
        // With dAngle = 10 the limit is 0.1745: tangents 5 degrees apart (0.0873) are refused, a
        // right angle (1.571) passes.
        if (in.dAngle * DEG > std::fabs(std::acos(dCos)))
            return -1;
    }
    KxmAutoNwCurvArray zNew;
    for (int k = 0; k < 2; ++k) {
        double a = 0.0, e = 0.0;
        st_Range(azCont[k].get(), &a, &e);
        CurvePtr zPart;
        // Uses the whole continuation when the crossing is at its end, leaves it out when the
        // crossing is at its start, and cuts it otherwise. The result is therefore one or two
        // curves, or none, which is refused below.
        if (e - as[k] < u0)
            zPart = st_Copy(azCont[k].get());
        else if (as[k] - a < u0)
            continue;
        else
            zPart = st_Part(adTol, azCont[k].get(), as[k], true);
        // The second continuation leads from the far gap point back to the meeting point, so it is
        // turned round to make the pieces run in loop order.
        if (k == 1)
            zPart = st_Reversed(zPart.get());
        const int n = zNew.GetNum();
        zNew.Resize(n + 1);
        zNew[n] = zPart.release();
    }
    if (zNew.GetNum() == 0)
        return -1;
    const std::set<AX_ELEMENT*> zSkip = st_SkipSet(*in.pChain);
    for (int k = 0; k < zNew.GetNum(); ++k)
        if (st_IsIntersectInFace(adTol, in.adUvTol, zNew[k], in.pzFace, zSkip, azGap))
            return -1;
    if (!st_IsUVPointInSurface(adTol, in.pzFace, {azGap[0], azGap[1]}, *in.pChain))
        return -1;
    *pRemove = *in.pChain;
    // The curves are appended by pointer and then released from the local array, so that they have
    // one owner; without the release both arrays would free them.
    papzNew->Resize(0);
    papzNew->Append(zNew.GetNum(), zNew.GetArray());
    zNew.Release();
    return 0;
}

// Last resort: a straight UV line between the two gap points, put through the same two tests as
// the other candidates. Gives -1 if it crosses the loops or spoils their arrangement.
int st_CreateConnectCurveWith1Line(const double adTol[3], const double adUvTol[3], AX_ELEMENT* pzFace,
                                   const StUvPoint azPntEnd2D[2], const StUvcChain& vChain,
                                   KxmAutoNwCurvArray* papzNew)
{
    NW_CURVE* pz = nullptr;
    if (gm_CreateLineNbc(azPntEnd2D[0].data(), azPntEnd2D[1].data(), &pz) != 0 || pz == nullptr)
        AX_RAISE("gm_CreateLineNbc");
    CurvePtr zLine(pz);
    if (st_IsIntersectInFace(adTol, adUvTol, pz, pzFace, st_SkipSet(vChain), azPntEnd2D))
        return -1;
    if (!st_IsUVPointInSurface(adTol, pzFace, {azPntEnd2D[0], azPntEnd2D[1]}, vChain))
        return -1;
    papzNew->Resize(1);
    (*papzNew)[0] = zLine.release();
    return 0;
}

// Tries the connections in order of preference: the round curve if asked for, else the two-curve
// connection in its two forms, and in both cases the straight line when nothing came of it. On
// success pRemove lists the UV curves to delete, which may be more than the chain.
int st_CreateConnectCurveBody(const double adTol[3], double dAngle, AX_ELEMENT* pzFace,
                              const StUvPoint azPntEnd2D[2], const StUvcChain& vChain, int bRound,
                              StUvcChain* pRemove, KxmAutoNwCurvArray* papzNew)
{
    static const char* const acName = "st_CreateConnectCurve";
    const std::array<double, 3> aUvTol = st_UvTol();
    BaseInfo zBase;
    // Puts the extended surface under the face, as the trials need; the fallback below has to undo
    // this.
    st_GetBaseInfoToExtendCurve(adTol, pzFace, vChain, &zBase);
    KxmAutoNwCurvArray zTrial;
    if (bRound != 0) {
        // The guard turns a raise in the trial into a positive code, which is reported as a
        // warning, and the work goes on with the straight line.
        const int iRc = KXU_GUARD_RC("st_CreateConnectRoundCurve", 99,
                                     [&] { return st_CreateConnectRoundCurve(adTol, aUvTol.data(), pzFace, vChain,
                                                                             &zTrial); });
        if (iRc > 0)
            ax_Warn(acName, iRc, "st_CreateConnectRoundCurve");
        if (iRc == 0)
            *pRemove = vChain;
    } else {
        // The trial number doubles as the extension mode. The second form runs only if the first
        // left no curve.
        for (int iTrial = 0; iTrial < 2 && zTrial.GetNum() == 0; ++iTrial) {
            const TwoCurveInput in{adTol, aUvTol.data(), dAngle, pzFace, &vChain, iTrial, zBase.zExtended.get(),
                                   &zBase};
            StUvcChain vRemove;
            const int iRc = KXU_GUARD_RC("st_CreateConnectCurveby2Curve", 99,
                                         [&] { return st_CreateConnectCurveby2CurveBody(in, &vRemove, &zTrial); });
            if (iRc > 0)
                ax_Warn(acName, iRc, "st_CreateConnectCurveby2Curve");
            // Curves left by a trial that did not succeed are dropped, since the count decides
            // below whether there is a connection.
            if (iRc != 0)
                zTrial.Resize(0);
            else
                *pRemove = vRemove;
        }
    }
    // On this exit the face keeps its extended surface, because the new curves may run outside the
    // original patch.
    if (zTrial.GetNum() > 0) {
        papzNew->Resize(0);
        papzNew->Append(zTrial.GetNum(), zTrial.GetArray());
        zTrial.Release();
        return 0;
    }
    // The line runs on the face's own surface.
    st_ModifySurfaceGeometry(adTol, pzFace, zBase.zUnextended.get());
    const int iRc =
        KXU_GUARD_RC("st_CreateConnectCurveWith1Line", 99, [&] {
            return st_CreateConnectCurveWith1Line(adTol, aUvTol.data(), pzFace, azPntEnd2D, vChain, &zTrial);
        });
    if (iRc > 0)
        AX_RAISE("st_CreateConnectCurveWith1Line");
    // No connection was found. The face has its former surface back by now, and its topology was
    // not replaced.
    if (iRc < 0)
        return -1;
    *pRemove = vChain;
    papzNew->Resize(0);
    papzNew->Append(zTrial.GetNum(), zTrial.GetArray());
    zTrial.Release();
    return 0;
}

// ---- The topology changes ----

void st_CreateUVCurve(const double adTol[3], AX_ELEMENT* pzFace, const KxmAutoNwCurvArray& zCurves,
                      AX_ELEMENT* pzTemplate, AX_ELEMENT* apzEndVertex[2], StUvcChain* pNew, AX_ELEMENT** ppzLastEdge)
{
    // Makes an edge and a UV curve for each new 2D curve, strung from the first end vertex to the
    // second. The UV curves belong to the face's trimmed surface but to no loop yet; the caller
    // inserts them in the order of pNew.
    if (apzEndVertex == nullptr)
        AX_RAISE("apzEndVertex");
    pNew->clear();
    const int n = zCurves.GetNum();
    // Without curves the gap is closed by merging the two end vertices, so that the loop still
    // joins once the chain is gone. A run that starts and ends at the same vertex needs no merge.
    if (n == 0) {
        if (apzEndVertex[0] != apzEndVertex[1]) {
            if (ax_mrgvtx(apzEndVertex[0], &apzEndVertex[1]) != 0)
                AX_RAISE("ax_mrgvtx");
        }
        apzEndVertex[1] = apzEndVertex[0];
        return;
    }
    AX_ELEMENT* pzTSur = nullptr;
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 ||
        pzSurface == nullptr)
        AX_RAISE("ax_GetTSurGeometryPtr");
    // The template edge and its curve serve as patterns for the new ones, so it must still exist
    // here; this is one reason the old UV curves are deleted only later.
    AX_ELEMENT* pzTemplateCurve = nullptr;
    if (ax_GetEdgeCurve(pzTemplate, &pzTemplateCurve) != 0 || pzTemplateCurve == nullptr)
        AX_RAISE("ax_GetEdgeCurve");
    AX_ELEMENT* pzStart = apzEndVertex[0];
    for (int i = 0; i < n; ++i) {
        NW_CURVE* pz3D = nullptr;
        if (ax_CalculateUV3DGeometryFromUV(adTol, zCurves[i], pzSurface, &pz3D) != 0 || pz3D == nullptr)
            AX_RAISE("ax_CalculateUV3DGeometryFromUV");
        CurvePtr z3D(pz3D);
        NW_CURVE* pzApx = nullptr;
        // A return of -1 is accepted as long as a curve was delivered; other non-zero codes raise.
        const int iApx = mcApNb36(adTol, pz3D, &pzApx);
        CurvePtr zApx(pzApx);
        if ((iApx != 0 && iApx != -1) || pzApx == nullptr)
            AX_RAISE("mcApNb36");
        AX_ELEMENT* pzEnd = apzEndVertex[1];
        // Inner joints get a new vertex at the end of the 3D curve, while the last piece ends on
        // the vertex that is already there. Two curves between V0 and V1 give the edges V0 to M
        // and M to V1.
        if (i + 1 < n) {
            double adS[3], adE[3];
            if (gm_GetNbcTerminals(adTol, pzApx, 0, adS, adE, nullptr, nullptr) != 0)
                AX_RAISE("gm_GetNbcTerminals");
            if (ax_CopyVertexAndPointSkeleton(pzStart, adE, &pzEnd) != 0)
                AX_RAISE("ax_CopyVertexAndPointSkeleton");
        }
        AX_ELEMENT* pzCurve = nullptr;
        if (ax_CopyCurveSkeleton(pzTemplateCurve, 0, pzApx, &pzCurve) != 0)
            AX_RAISE("ax_CopyCurveSkeleton");
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_CopyEdgeSkeleton(pzTemplate, pzCurve, &pzEdge) != 0)
            AX_RAISE("ax_CopyEdgeSkeleton");
        if (ax_AttachVertexToEdge(pzEdge, pzStart, pzEnd) != 0)
            AX_RAISE("ax_AttachVertexToEdge");
        int iFlag = -1;
        if (ax_CalcBoundaryFlagBy2DCrv(adTol, -1.0, 1, zCurves[i], pzSurface, &iFlag, nullptr, nullptr) != 0)
            AX_RAISE("ax_CalcBoundaryFlagBy2DCrv");
        AX_ELEMENT* pzUvc = nullptr;
        if (ax_adduv2(pzTSur, pzEdge, nullptr, 1, iFlag, 0, 0, 0, nullptr, nullptr, &pzUvc) != 0)
            AX_RAISE("ax_adduv2");
        pNew->push_back(pzUvc);
        // Overwritten in each round, so with several curves the caller gets the last edge.
        if (ppzLastEdge != nullptr)
            *ppzLastEdge = pzEdge;
        pzStart = pzEnd;
    }
}

// Deletes the run from the first to the last entry as the loop has it, not just the entries
// listed: the walk uses plain neighbours, so degenerate UV curves in between go too. The list must
// be in loop order.
void st_RemoveUVCurve(const StUvcChain& vpzUVCurve)
{
    if (vpzUVCurve.empty())
        AX_RAISE("!vpzUVCurve.empty()");
    StUvcChain vAll{vpzUVCurve.front()};
    AX_ELEMENT* pzAt = vpzUVCurve.front();
    AX_ELEMENT* pzLoop = nullptr;
    int nInLoop = 0;
    if (ax_GetUvcLoop(pzAt, &pzLoop) != 0 || ax_gnuvlp(pzLoop, &nInLoop) != 0)
        AX_RAISE("ax_GetUvcLoop");
    // The run is collected in full before the first deletion, because deleting breaks the links
    // the walk depends on. The count of the loop bounds the walk if the last curve is not in it.
    while (pzAt != vpzUVCurve.back()) {
        if (ax_GetUvcNextInLoop(pzAt, &pzAt) != 0 || pzAt == nullptr ||
            static_cast<int>(vAll.size()) > nInLoop)
            AX_RAISE("ax_GetUvcNextInLoop");
        vAll.push_back(pzAt);
    }
    for (AX_ELEMENT* pzUvc : vAll)
        if (const int iRc = ax_DeleteUvc3(1, 1, 0, pzUvc))
            ax_Warn("st_RemoveUVCurve", iRc, "ax_DeleteUvc3");
}

void st_StitchNewEdge(const double adTol[3], const StUvcChain& vNew)
{
    // No new curves means the gap was closed by merging vertices, so there is nothing to stitch.
    if (vNew.empty())
        return;
    std::vector<AX_ELEMENT*> vEdge;
    for (AX_ELEMENT* pzUvc : vNew)
        vEdge.push_back(st_EdgeOf(pzUvc));
    if (ax_StitchEdgesWithConnectingG1ContinuousEdges(adTol, static_cast<int>(vEdge.size()), vEdge.data()) != 0)
        AX_RAISE("ax_StitchEdgesWithConnectingG1ContinuousEdges");
}

// Steps 8 to 11 of both entries: the new edges in place of the removal list.
void st_ReplaceByNewCurves(const double adTol[3], AX_ELEMENT* pzFace, const StUvcChain& vRemove,
                           const KxmAutoNwCurvArray& zCurves, AX_ELEMENT* pzTemplate, StUvcChain* pNew,
                           AX_ELEMENT** ppzLastEdge)
{
    // The start vertex of the first removed curve and the end vertex of the last are read in loop
    // direction before anything is altered; the new edges are hung between them.
    AX_ELEMENT* apzEnd[2] = {nullptr, nullptr};
    int iDir = 0;
    AX_ELEMENT* pzE = nullptr;
    AX_ELEMENT* pzUnused = nullptr;
    double adS[3], adE[3];
    if (ax_GetUvcInfoInLoop(vRemove.front(), &iDir, &pzE, &apzEnd[0], &pzUnused, adS, adE) != 0 ||
        ax_GetUvcInfoInLoop(vRemove.back(), &iDir, &pzE, &pzUnused, &apzEnd[1], adS, adE) != 0)
        AX_RAISE("ax_GetUvcInfoInLoop");
    st_CreateUVCurve(adTol, pzFace, zCurves, pzTemplate, apzEnd, pNew, ppzLastEdge);
    // Inserting each curve before the same old one keeps their order: A and then B give A, B, old.
    // The old curve is the anchor, so the removal has to come last.
    for (AX_ELEMENT* pzUvc : *pNew)
        if (ax_InsertBeforeUvc(vRemove.front(), pzUvc) != 0)
            AX_RAISE("ax_InsertBeforeUvc");
    st_RemoveUVCurve(vRemove);
}

// Used when the edges given are as many as the loop has. An outer loop takes the whole face with
// it; an inner one is deleted alone, which fills the hole.
int st_RemoveWholeLoop(AX_ELEMENT* pzLoop, AX_ELEMENT* pzFace, int nEdge, AX_ELEMENT* const* apzEdge)
{
    int iType = -1;
    if (ax_GetLoopType(pzLoop, &iType) != 0)
        AX_RAISE("ax_GetLoopType");
    // With no type stored, the face's first loop counts as the outer one.
    if (iType == -1) {
        AX_ELEMENT* pzFirst = nullptr;
        if (ax_GetFaceFirstLoop(pzFace, &pzFirst) != 0)
            AX_RAISE("ax_GetFaceFirstLoop");
        iType = pzFirst == pzLoop ? 0 : 1;
    }
    if (iType == 0) {
        if (ax_dlfcal(0, pzFace) != 0)
            AX_RAISE("ax_dlfcal");
        return 0;
    }
    if (ax_dellop(0, pzLoop) != 0)
        AX_RAISE("ax_dellop");
    for (int i = 0; i < nEdge; ++i) {
        int nUvc = 0;
        if (ax_GetEdgeNumUvc(apzEdge[i], &nUvc) != 0)
            AX_RAISE("ax_GetEdgeNumUvc");
        // Edges that a neighbouring face still uses stay; those left without a UV curve are
        // deleted.
        if (nUvc == 0 && ax_dlegal(apzEdge[i]) != 0)
            AX_RAISE("ax_dlegal");
    }
    return 0;
}

} // namespace

// Finds the single loop that holds all the given edges by intersecting their loop lists: {A, B}
// and {A, C} leave A. Gives -1 if none or more than one remains, so one edge shared by two faces
// is ambiguous and refused.
int st_GetLoopAndFace(int nEdge, AX_ELEMENT* const* apzEdge, AX_ELEMENT** ppzLoop, AX_ELEMENT** ppzFace)
{
    return KXU_GUARD_RC("st_GetLoopAndFace", 99, [&] {
        if (ppzLoop == nullptr)
            AX_RAISE("ppzLoop");
        if (ppzFace == nullptr)
            AX_RAISE("ppzFace");
        if (apzEdge == nullptr)
            AX_RAISE("apzEdge");
        *ppzLoop = nullptr;
        *ppzFace = nullptr;
        std::vector<AX_ELEMENT*> vCommon;
        for (int i = 0; i < nEdge; ++i) {
            int nLoop = 0;
            AX_ELEMENT** apzLoop = nullptr;
            if (ax_GetEdgeAllLoop(apzEdge[i], &nLoop, &apzLoop) != 0)
                AX_RAISE("ax_GetEdgeAllLoop");
            std::vector<AX_ELEMENT*> v = st_Take(nLoop, apzLoop);
            // The intersection needs sorted ranges, and an edge that a loop passes twice may list
            // that loop twice, so duplicates are taken out. The pointer order itself has no
            // meaning.
            std::sort(v.begin(), v.end());
            v.erase(std::unique(v.begin(), v.end()), v.end());
            if (i == 0) {
                vCommon = v;
            } else {
                std::vector<AX_ELEMENT*> vBoth;
                std::set_intersection(vCommon.begin(), vCommon.end(), v.begin(), v.end(), std::back_inserter(vBoth));
                vCommon.swap(vBoth);
            }
            if (vCommon.empty())
                return -1;
        }
        if (vCommon.size() != 1)
            return -1;
        *ppzLoop = vCommon.front();
        if (ax_GetLoopFace(*ppzLoop, ppzFace) != 0 || *ppzFace == nullptr)
            AX_RAISE("ax_GetLoopFace");
        return 0;
    });
}

// Orders the UV curves of the edges in this loop into a chain in loop direction. The edges must be
// given consecutively, but may run with or against the loop. With bBorder set the chain's own end
// curves are returned, otherwise the curves just outside it. Gives -1 if the edges do not form
// such a run.
int st_GetNeighbourUVCurve(int nEdge, AX_ELEMENT* const* apzEdge, AX_ELEMENT* pzLoop, int bBorder,
                           AX_ELEMENT* apzNbrUVCurve[2], StUvcChain* pChain)
{
    return KXU_GUARD_RC("st_GetNeighbourUVCurve", 99, [&] {
        if (apzEdge == nullptr)
            AX_RAISE("apzEdge");
        if (apzNbrUVCurve == nullptr)
            AX_RAISE("apzNbrUVCurve");
        AX_CHECK(pChain != 0);
        pChain->clear();
        std::vector<StUvcChain> vInLoop(static_cast<size_t>(nEdge));
        for (int b = 0; b < nEdge; ++b) {
            int nUvc = 0;
            AX_ELEMENT** apzUvc = nullptr;
            if (ax_GetEdgeAllUvc(apzEdge[b], &nUvc, &apzUvc) != 0)
                AX_RAISE("ax_GetEdgeAllUvc");
            for (AX_ELEMENT* pzUvc : st_Take(nUvc, apzUvc)) {
                AX_ELEMENT* pzL = nullptr;
                if (ax_GetUvcLoop(pzUvc, &pzL) != 0)
                    AX_RAISE("ax_GetUvcLoop");
                if (pzL == pzLoop)
                    vInLoop[static_cast<size_t>(b)].push_back(pzUvc);
            }
            if (vInLoop[static_cast<size_t>(b)].empty())
                return -1;
        }
        // Edges the loop passes twice (a slit) at the chain's ends.
        StUvcChain vPairA, vPairB;
        if (vInLoop.front().size() == 2)
            vPairA = vInLoop.front();
        if (vInLoop.back().size() == 2)
            vPairB = vInLoop.back();
        // Looks for an edge with a single UV curve in the loop, from which the chain can grow
        // without ambiguity. d tells whether the list runs with the loop (1) or against it (-1).
        // In a loop a, b, c, d with the list c, b, the seed is c, its predecessor is b, and so d =
        // -1.
        int iSeed = -1;
        int d = 0;
        for (int b = 0; b < nEdge && iSeed < 0; ++b) {
            const StUvcChain& v = vInLoop[static_cast<size_t>(b)];
            if (v.size() != 1)
                continue;
            AX_ELEMENT* pzP = st_Prev(v[0]);
            AX_ELEMENT* pzQ = st_Next(v[0]);
            d = 0;
            if (b > 0)
                for (AX_ELEMENT* w : vInLoop[static_cast<size_t>(b - 1)])
                    d = w == pzP ? 1 : (w == pzQ ? -1 : d);
            if (d == 0 && b < nEdge - 1)
                for (AX_ELEMENT* w : vInLoop[static_cast<size_t>(b + 1)])
                    d = w == pzP ? -1 : (w == pzQ ? 1 : d);
            // A lone edge has no partner to give a direction and needs none, so it is accepted
            // with d = 0.
            if (d != 0 || nEdge == 1)
                iSeed = b;
        }
        if (iSeed < 0)
            return -1;
        StUvcChain& v = *pChain;
        v.push_back(vInLoop[static_cast<size_t>(iSeed)][0]);
        // Grows from the seed back to the first edge, then the chain is reversed and grown on to
        // the last one, so that it stands in list order. Each step must land on the edge the list
        // names, or the edges are not consecutive.
        for (int b = iSeed - 1; b >= 0; --b) {
            AX_ELEMENT* pz = d == 1 ? st_Prev(v.back()) : st_Next(v.back());
            if (pz == nullptr || st_EdgeOf(pz) != apzEdge[b])
                return -1;
            v.push_back(pz);
        }
        std::reverse(v.begin(), v.end());
        for (int b = iSeed + 1; b < nEdge; ++b) {
            AX_ELEMENT* pz = d == 1 ? st_Next(v.back()) : st_Prev(v.back());
            if (pz == nullptr || st_EdgeOf(pz) != apzEdge[b])
                return -1;
            v.push_back(pz);
        }
        // Up to here the chain is in list order; a list that runs against the loop is turned so
        // that front and back are the first and last in loop direction.
        if (d == -1)
            std::reverse(v.begin(), v.end());
        for (const StUvcChain* pPair : {&vPairA, &vPairB})
            for (AX_ELEMENT* pz : *pPair) {
                // The second pass of a slit edge joins the chain if it lies directly next to one
                // of its ends. For a loop with s, t, t' and the list s, t, the chain s, t grows by
                // t', so both sides of the slit go together.
                if (std::find(v.begin(), v.end(), pz) != v.end())
                    continue;
                if (pz == st_Prev(v.front()))
                    v.insert(v.begin(), pz);
                else if (pz == st_Next(v.back()))
                    v.push_back(pz);
            }
        if (bBorder != 0) {
            apzNbrUVCurve[0] = v.front();
            apzNbrUVCurve[1] = v.back();
        } else {
            apzNbrUVCurve[0] = st_Prev(v.front());
            apzNbrUVCurve[1] = st_Next(v.back());
        }
        return 0;
    });
}

bool st_IsIntersectInFace(const double adTol[3], const double adUvTol[3], NW_CURVE* pzCurve2D, AX_ELEMENT* pzFace,
                          const std::set<AX_ELEMENT*>& zSkip, const StUvPoint azPntEnd2D[2])
{
    // Starts out as true, so that an error inside the test refuses the candidate.
    bool bCross = true;
    KXU_GUARD_CLEAR("st_IsIntersectInFace", "taken as a crossing", [&] {
        bCross = st_IsIntersectInFaceBody(adTol, adUvTol, pzCurve2D, pzFace, zSkip, azPntEnd2D);
    });
    return bCross;
}

bool st_IsUVPointInSurface(const double adTol[3], AX_ELEMENT* pzFace, const std::vector<StUvPoint>& vzAddUV,
                           const StUvcChain& vpzReplaceUVCurve)
{
    // Starts out as false, so that an error inside the test refuses the candidate.
    bool bValid = false;
    KXU_GUARD_CLEAR("st_IsUVPointInSurface", "taken as invalid", [&] {
        bValid = st_IsUVPointInSurfaceBody(adTol, pzFace, vzAddUV, vpzReplaceUVCurve);
    });
    return bValid;
}

int st_CalcIntersect2UVLines(const double adTol[3], const StUvPoint azPntEnd2D[2],
                             const StUvPoint azVecTangent2D[2], StUvPoint* pzCrossPoint2D)
{
    return KXU_GUARD_RC("st_CalcIntersect2UVLines", 99, [&] {
        return st_CalcIntersect2UVLinesBody(adTol, azPntEnd2D, azVecTangent2D, pzCrossPoint2D);
    });
}

int st_CreateConnectCurve(const double adTol[3], double dAngle, AX_ELEMENT* pzFace,
                          const StUvPoint azPntEnd2D[2], const StUvcChain& vChain, int bRound,
                          StUvcChain* pRemove, int* piNumNewUVCurve, KxmAutoNwCurvArray* papzNewCurve2D)
{
    return KXU_GUARD_RC("st_CreateConnectCurve", 99, [&] {
        AX_CHECK(pRemove != 0);
        AX_CHECK(piNumNewUVCurve != 0);
        AX_CHECK(papzNewCurve2D != 0);
        AX_CHECK(!vChain.empty());
        // pRemove and the curves are valid only when this is 0; the count is written in the
        // negative case as well.
        const int iRc = st_CreateConnectCurveBody(adTol, dAngle, pzFace, azPntEnd2D, vChain, bRound, pRemove,
                                                  papzNewCurve2D);
        *piNumNewUVCurve = papzNewCurve2D->GetNum();
        return iRc;
    });
}

// Removes consecutive edges from one loop and closes the gap by continuing its neighbours, by a
// straight UV line, or by merging the end vertices. dAngle is the smallest corner angle in degrees
// accepted for two continuations. Gives 0 when done and -1 when the edges share no single loop,
// form no run or allow no valid connection.
int ax_RemoveEdgesWithFix(const double adTol[3], double dAngle, int nEdge, AX_ELEMENT* const* apzEdge)
{
    static const char* const acName = "ax_RemoveEdgesWithFix";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (adTol == nullptr || nEdge <= 0 || apzEdge == nullptr)
            AX_RAISE("err input");
        for (int i = 0; i < nEdge; ++i)
            AX_CHECK(apzEdge[i] != 0);
        AX_ELEMENT* pzLoop = nullptr;
        AX_ELEMENT* pzFace = nullptr;
        int iRc = st_GetLoopAndFace(nEdge, apzEdge, &pzLoop, &pzFace);
        if (iRc > 0)
            AX_RAISE("st_GetLoopAndFace");
        if (iRc < 0)
            return -1;
        int nLoopEdge = 0;
        AX_ELEMENT** apzLoopEdge = nullptr;
        if (ax_CollectAllEdgeInLoop(pzLoop, &nLoopEdge, &apzLoopEdge) != 0)
            AX_RAISE("ax_CollectAllEdgeInLoop");
        // Only the count is needed: the array is handed to st_Take and the list it gives is
        // dropped.
        st_Take(nLoopEdge, apzLoopEdge);
        // With the whole loop given there are no neighbours to continue, so this has to be settled
        // before the chain is built.
        if (nLoopEdge == nEdge)
            return st_RemoveWholeLoop(pzLoop, pzFace, nEdge, apzEdge);
        // The gap's end points are read from the 2D curves below, so these are brought up to date
        // first.
        st_Recompute(adTol, pzFace);
        AX_ELEMENT* apzNbr[2] = {nullptr, nullptr};
        StUvcChain vChain;
        iRc = st_GetNeighbourUVCurve(nEdge, apzEdge, pzLoop, 0, apzNbr, &vChain);
        if (iRc > 0)
            AX_RAISE("st_GetNeighbourUVCurve");
        if (iRc < 0)
            return -1;
        StUvPoint azEnd[2]{};
        // The gap is measured between the neighbours: from the loop end of the one before the
        // chain to the loop start of the one after it.
        st_LoopEnd(adTol, apzNbr[0], true, &azEnd[0], nullptr);
        st_LoopEnd(adTol, apzNbr[1], false, &azEnd[1], nullptr);
        double dUvTol = 0.0;
        if (ax_GetModelUVTolerance(ax_GetModel(), 0, &dUvTol) != 0)
            AX_RAISE("ax_GetModelUVTolerance");
        StUvcChain vRemove = vChain;
        KxmAutoNwCurvArray zCurves;
        // When the neighbours already meet within the UV tolerance no curve is made. The list
        // stays empty, the chain alone is removed and its end vertices are merged.
        if (st_Dist3(azEnd[0], azEnd[1]) > dUvTol) {
            int nNew = 0;
            iRc = st_CreateConnectCurve(adTol, dAngle, pzFace, azEnd, vChain, 0, &vRemove, &nNew, &zCurves);
            if (iRc > 0)
                AX_RAISE("st_CreateConnectCurve");
            if (iRc < 0)
                return -1;
        }
        StUvcChain vNew;
        // Works with vRemove and not with vChain, since the connection may have added a trimmed
        // piece or a whole neighbour to it.
        st_ReplaceByNewCurves(adTol, pzFace, vRemove, zCurves, apzEdge[0], &vNew, nullptr);
        // Stitching needs the new edges just made, so it comes before the steps that join and
        // delete edges throughout the face and might take some of them away.
        st_StitchNewEdge(adTol, vNew);
        AX_ELEMENT* apzFace[1] = {pzFace};
        if (ax_ConnectTanCrvInFaces2(1, apzFace, 1, 0, nullptr) != 0)
            AX_RAISE("ax_ConnectTanCrvInFaces2");
        if (ax_DeleteShortCrvInFace(pzFace, 1, 0, 0, 1) != 0)
            AX_RAISE("ax_DeleteShortCrvInFace");
        // The loop has changed through the replacement and the two clean-up steps, so the UV
        // curves are made anew as the last step.
        st_Recompute(adTol, pzFace);
        return 0;
    });
}

// The negative angle switches off the test for sharp corners.
int ax_RemoveEdgesWithFix(const double adTol[3], int nEdge, AX_ELEMENT* const* apzEdge)
{
    return ax_RemoveEdgesWithFix(adTol, -1.0, nEdge, apzEdge);
}

// Replaces two or more consecutive edges by one rounded curve between the ends of the run, or by a
// straight UV line if rounding is refused. ppzNewEdge may be null; otherwise it receives the new
// edge. Unlike the other entry it has no branch for a whole loop and does no stitching or clean-up
// afterwards.
int ax_RemoveEdgesWithRoundFix(const double adTol[3], int nEdge, AX_ELEMENT* const* apzEdge,
                               AX_ELEMENT** ppzNewEdge)
{
    static const char* const acName = "ax_RemoveEdgesWithRoundFix";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (adTol == nullptr || nEdge < 2 || apzEdge == nullptr)
            AX_RAISE("err input");
        for (int i = 0; i < nEdge; ++i)
            AX_CHECK(apzEdge[i] != 0);
        AX_ELEMENT* pzLoop = nullptr;
        AX_ELEMENT* pzFace = nullptr;
        int iRc = st_GetLoopAndFace(nEdge, apzEdge, &pzLoop, &pzFace);
        if (iRc > 0)
            AX_RAISE("st_GetLoopAndFace");
        if (iRc < 0)
            return -1;
        st_Recompute(adTol, pzFace);
        AX_ELEMENT* apzBorder[2] = {nullptr, nullptr};
        StUvcChain vChain;
        // Asks for the chain's own end curves, and here edges that form no run are an error and
        // not a -1 result.
        if (st_GetNeighbourUVCurve(nEdge, apzEdge, pzLoop, 1, apzBorder, &vChain) != 0)
            AX_RAISE("st_GetBorderUVCurve");
        StUvPoint azEnd[2]{};
        // The ends are read from the chain itself: the loop start of its first curve and the loop
        // end of its last.
        st_LoopEnd(adTol, apzBorder[0], false, &azEnd[0], nullptr);
        st_LoopEnd(adTol, apzBorder[1], true, &azEnd[1], nullptr);
        StUvcChain vRemove;
        KxmAutoNwCurvArray zCurves;
        int nNew = 0;
        iRc = st_CreateConnectCurve(adTol, -1.0, pzFace, azEnd, vChain, 1, &vRemove, &nNew, &zCurves);
        if (iRc > 0)
            AX_RAISE("st_CreateConnectCurve");
        if (iRc < 0)
            return -1;
        StUvcChain vNew;
        st_ReplaceByNewCurves(adTol, pzFace, vRemove, zCurves, apzEdge[0], &vNew, ppzNewEdge);
        st_Recompute(adTol, pzFace);
        return 0;
    });
}
