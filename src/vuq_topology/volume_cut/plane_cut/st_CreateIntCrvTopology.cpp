// Turning a section of a face with the plane into topology: where its ends
// meet the face's boundary edges, vertices there (the edges broken, or
// only free vertices on them), and an edge whose curve ends at them.
#include "vuq_topology/volume_cut/plane_cut/PlaneCutSteps.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ac_SetNbcData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/body_marks/ax_AddVertex.h"
#include "vuq_element/brep_edit/body_marks/ax_AttachVertexToEdge.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateEdge.h"
#include "vuq_element/brep_edit/face_geometry/ax_mxvxid.h"
#include "vuq_geometry/check/end_fit/ax_ftcvvx.h"
#include "vuq_geometry/interface/fitting/gm_CalPlanePoint.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve/gm_IsShortCurve.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_topology/seam_pole/ax_brkedg.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/analysis/na_curve_projection.h"
#include "nurbs/it/itPlnCrv.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace plane_cut {

namespace {

// Takes the section of a face with the plane from loose curve ends to an edge in the model. An end
// is first located as a parameter on a boundary edge; the parameters gathered for one edge are
// then thinned to a minimum spacing, and the survivors become vertices registered in the work data
// under an index. st_CreateIntCrvTopology looks up the nearest registered vertex for both ends and
// builds the edge between them, so the vertices have to be registered before it runs.
constexpr double SPACING_FACTOR = 1.25;
// Caps the angles that enter a tangent or a reciprocal cosine below. At 75 degrees the tangent is
// about 3.73 and 1/cos about 3.86, so a direction close to the limit case cannot make the spacing
// grow without bound.
constexpr double MAX_ANGLE_DEG = 75.0;
constexpr double PI = 3.14159265358979323846;

double Dist(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// Both vectors must have a length above zero, since their product is the divisor; the callers test
// the varying vector first. The clamp to -1..1 is needed because rounding can give a cosine such
// as 1.0000000000000002, for which acos returns NaN.
double AngleDeg(const double* a, const double* b)
{
    const double la = std::sqrt(hxVecDot(a, a)), lb = std::sqrt(hxVecDot(b, b));
    const double c = std::max(-1.0, std::min(1.0, hxVecDot(a, b) / (la * lb)));
    return std::acos(c) * 180.0 / PI;
}

struct CurveHolder {
    NW_CURVE* p = nullptr;
    ~CurveHolder() { nwFreNbs(&p); }
};

void EdgeVertices(AX_ELEMENT* pzEdge, AX_ELEMENT** ppzStart, AX_ELEMENT** ppzEnd)
{
    if (ax_GetEdgeVertices(pzEdge, ppzStart, ppzEnd) != 0)
        AX_RAISE("ax_GetEdgeVertices");
}

// The curve still belongs to the edge: callers read it and must not free it.
NW_CURVE* EdgeCurve(AX_ELEMENT* pzEdge)
{
    NW_CURVE* pz = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pz) != 0 || pz == nullptr)
        AX_RAISE("ax_GetEdgeGeometryPtr");
    return pz;
}

} // namespace

// Two candidates describe the same meeting point: the boundary's uv curve at dBndParam, and the
// start (iEnd 0) or end of the section's uv curve. Both are lifted onto the surface, the one with
// the smaller plane distance becomes the end point, and its projection onto the boundary's 3D
// curve gives the edge parameter. iLoop and iSeg index the trimmed surface and the edge table
// alike.
EdgeParam st_CalcFaceDataEdgeParam(const PlaneCutPlaneData& zPlane, const PlaneCutFaceData& zData, int iLoop,
                                   int iSeg, double dBndParam, const NW_CURVE* pzUv, int iEnd)
{
    return KXU_GUARD("st_CalcFaceDataEdgeParam", [&] {
        AX_CHECK(zData.m_pzTrimSf != nullptr);
        AX_CHECK(iLoop >= 0 && iLoop < zData.m_pzTrimSf->nloop);
        const NF_TRIM_LOOP& zLoop = zData.m_pzTrimSf->loops[iLoop];
        AX_CHECK(iSeg >= 0 && iSeg < zLoop.nedge);
        const NF_TRIM_EDGE& zSeg = zLoop.edges[iSeg];
        AX_CHECK(zSeg.uvcrv != nullptr && zSeg.crv3d != nullptr);
        const ZB_TOL zTol{zPlane.m_zTol[0], zPlane.m_zTol[1], zPlane.m_zTol[2]};
        double adA[3] = {0, 0, 0}, adB[3] = {0, 0, 0};
        if (nwGtPtVc(&zTol, 0, dBndParam, zSeg.uvcrv, adA, nullptr, nullptr) != 0)
            AX_RAISE("nwGtPtVc");
        double adS[3], adE[3];
        if (gm_GetNbcTerminals(zPlane.m_zTol, const_cast<NW_CURVE*>(pzUv), 0, adS, adE, nullptr, nullptr) != 0)
            AX_RAISE("gm_GetNbcTerminals");
        // Just the two uv coordinates are taken over from the terminal point.
        std::copy(iEnd == 0 ? adS : adE, (iEnd == 0 ? adS : adE) + 2, adB);
        const NF_SURFACE* pzNbf = zData.m_pzTrimSf->srf;
        double adPA[3], adPB[3];
        if (nfSfVect(pzNbf, adA[0], adA[1], 0, adPA, nullptr, nullptr) != 0 ||
            nfSfVect(pzNbf, adB[0], adB[1], 0, adPB, nullptr, nullptr) != 0)
            AX_RAISE("nfSfVect");
        // Only the distances matter here; adFoot is a scratch output that the second call
        // overwrites. On equal distances the section's own end is chosen.
        double adFoot[3], dA = 0, dB = 0;
        if (gm_CalPlanePoint(adPA, zPlane.m_adOrigin, zPlane.m_adNormal, adFoot, &dA) != 0 ||
            gm_CalPlanePoint(adPB, zPlane.m_adOrigin, zPlane.m_adNormal, adFoot, &dB) != 0)
            AX_RAISE("gm_CalPlanePoint");
        EdgeParam z;
        std::copy(dA < dB ? adPA : adPB, (dA < dB ? adPA : adPB) + 3, z.adEndPoint);
        double dDist = 0;
        int iEndFlag = 0;
        // dBndParam is also the starting value of the projection. A positive return code is an
        // error, a negative one leads to the fallback below.
        const int iPrp = nwCvPrp1(zSeg.crv3d, z.adEndPoint, dBndParam, z.adFoot, &z.dParam, &dDist, &iEndFlag);
        if (iPrp > 0)
            AX_RAISE("nwCvPrp1");
        if (iPrp < 0) {
            // No foot found: the boundary parameter itself.
            z.dParam = dBndParam;
            if (nwGtPtVc(&zTol, 0, dBndParam, zSeg.crv3d, z.adFoot, nullptr, nullptr) != 0)
                AX_RAISE("nwGtPtVc");
            // The distance has to be renewed for the fallback point, because the test below
            // decides by it.
            dDist = Dist(z.adFoot, z.adEndPoint);
        }
        const double t2 = zPlane.m_zTol[2];
        // The foot is moved only if it misses the end point by more than t2 and also lies clearly
        // off the plane. With a plane tolerance of 0.01 and t2 of 0.001 the second limit is
        // max(0.005, 0.001) = 0.005, so a foot 0.004 off the plane stays where it is.
        if (dDist > t2 && std::fabs(zPlane.Distance(z.adFoot)) > std::max(0.5 * zPlane.m_dPlaneTol, t2)) {
            // The correction works on copies, so a failed call leaves the projected foot and
            // parameter in force.
            double t = z.dParam, adP[3] = {z.adFoot[0], z.adFoot[1], z.adFoot[2]};
            if (st_ModifyPointOnNbc(zPlane, zSeg.crv3d, &t, adP) == 0) {
                z.dParam = t;
                std::copy(adP, adP + 3, z.adFoot);
            } else {
                ax_Warn("st_CalcFaceDataEdgeParam", 99, "st_ModifyPointOnNbc");
            }
        }
        z.pzEdge = zData.m_zLoopEdges.at(static_cast<size_t>(iLoop)).at(static_cast<size_t>(iSeg));
        return z;
    });
}

// Replaces a parameter and its point by an intersection of the curve with the plane. If there is
// no intersection, or the curve lies in the plane, it returns 0 and leaves both untouched, so 0
// does not mean that the point has moved.
int st_ModifyPointOnNbc(const PlaneCutPlaneData& zPlane, const NW_CURVE* pzCurve, double* pdParam,
                        double adPntOnNbc[3])
{
    return KXU_GUARD_RC("st_ModifyPointOnNbc", 99, [&] {
        AX_CHECK(pdParam && adPntOnNbc);
        const ZB_TOL zTol{zPlane.m_zTol[0], zPlane.m_zTol[1], zPlane.m_zTol[2]};
        int32_t n = 0, bInPlane = 0;
        IT_PLANE_CURVE_POINT* pz = nullptr;
        if (itPlnCrv(&zTol, zPlane.m_pzPlane, pzCurve, &n, &pz, &bInPlane) != 0) {
            std::free(pz);
            AX_RAISE("itPlnCrv");
        }
        struct Block {
            IT_PLANE_CURVE_POINT* p;
            ~Block() { std::free(p); }
        } zBlock{pz};
        if (n <= 0 || pz == nullptr || bInPlane)
            return 0;
        int iBest = 0;
        if (n > 1) {
            // One Newton step towards the plane from the current parameter.
            double h = *pdParam;
            double adP[3], adD[3];
            if (nwGtPtVc(&zTol, 1, *pdParam, pzCurve, adP, adD, nullptr) != 0)
                AX_RAISE("nwGtPtVc");
            const double dDn = hxVecDot(adD, zPlane.m_adNormal);
            // A curve running almost parallel to the plane gives a divisor near zero, so the step
            // is skipped and the current parameter serves as the target. Otherwise, at parameter
            // 0.4 with distance 0.02 and slope 0.1 along the normal, the target is 0.4 - 0.2 =
            // 0.2.
            if (std::fabs(dDn) > zPlane.m_zTol[1])
                h = *pdParam - zPlane.Distance(adP) / dDn;
            double ts = 0, te = 1;
            ac_GetNbcStartParam(pzCurve, &ts);
            ac_GetNbcEndParam(pzCurve, &te);
            // The step can overshoot the curve, so the target is held inside its parameter range
            // before the intersections are compared with it.
            h = std::max(ts, std::min(te, h));
            // The intersection nearest in parameter wins, not the one nearest in space; for a
            // target of 0.2, a hit at 0.15 beats one at 0.9.
            for (int i = 1; i < n; ++i) {
                if (std::fabs(pz[i].t - h) < std::fabs(pz[iBest].t - h))
                    iBest = i;
            }
        }
        *pdParam = pz[iBest].t;
        std::copy(pz[iBest].pnt, pz[iBest].pnt + 3, adPntOnNbc);
        return 0;
    });
}

// Returns the parameters at which the edge may be broken, ascending and possibly none. One
// spacing, at least g, holds for the whole edge; points closer than that to the edge's start, to
// the last accepted point or to the edge's end are dropped. The list comes by value, so sorting it
// does not disturb the caller's order.
std::vector<double> st_CalcEdgeBreakingPoints(const PlaneCutPlaneData& zPlane, int bOneSided, double g,
                                              AX_ELEMENT* pzEdge, std::list<PlaneCutBreakPoint> lzPoints)
{
    return KXU_GUARD("st_CalcEdgeBreakingPoints", [&] {
        std::vector<double> vd;
        if (lzPoints.empty())
            return vd;
        lzPoints.sort([](const PlaneCutBreakPoint& a, const PlaneCutBreakPoint& b) { return a.dParam < b.dParam; });
        NW_CURVE* pzCurve = EdgeCurve(pzEdge);
        const double t0 = zPlane.m_zTol[0], t1 = zPlane.m_zTol[1];
        double a = g;
        // In the one-sided case the spacing stays g. Otherwise the largest demand made by a single
        // point sets it for all of them.
        if (!bOneSided) {
            for (const PlaneCutBreakPoint& z : lzPoints) {
                const double adW[3] = {z.adCurveEnd[0] - z.adPntOnEdge[0], z.adCurveEnd[1] - z.adPntOnEdge[1],
                                       z.adCurveEnd[2] - z.adPntOnEdge[2]};
                const double w = std::sqrt(hxVecDot(adW, adW));
                // A shorter offset has no dependable direction, and a zero one would divide by
                // zero in AngleDeg.
                if (w >= t0) {
                    // The angle is the elevation of the offset above the plane: an offset lying in
                    // the plane adds nothing, while one of length w at 45 degrees asks for 1.25 *
                    // w.
                    const double dAng = std::min(std::fabs(AngleDeg(zPlane.m_adNormal, adW) - 90.0), MAX_ANGLE_DEG);
                    a = std::max(a, SPACING_FACTOR * w * std::tan(dAng * PI / 180.0));
                }
                double adP[3], adT[3];
                if (ax_gtptvc(zPlane.m_zTol, 1, z.dParam, pzCurve, adP, adT, nullptr) != 0)
                    AX_RAISE("ax_gtptvc");
                if (std::sqrt(hxVecDot(adT, adT)) >= t1) {
                    double phi = AngleDeg(zPlane.m_adNormal, adT);
                    // Angles around 90 degrees, where the edge runs along the plane, are pushed
                    // out to 75 or 105. The cosine then stays at 0.2588 or more in size, which
                    // limits this term to about 4.83 * g.
                    if (phi > MAX_ANGLE_DEG && phi < 90.0)
                        phi = MAX_ANGLE_DEG;
                    else if (phi >= 90.0 && phi < 180.0 - MAX_ANGLE_DEG)
                        phi = 180.0 - MAX_ANGLE_DEG;
                    const double c = std::fabs(std::cos(phi * PI / 180.0));
                    if (c > 0)
                        a = std::max(a, SPACING_FACTOR * g / c);
                }
            }
        }
        double adStart[3], adEnd[3];
        if (gm_GetNbcTerminals(zPlane.m_zTol, pzCurve, 0, adStart, adEnd, nullptr, nullptr) != 0)
            AX_RAISE("gm_GetNbcTerminals");
        // Starting from the edge's start point makes the first comparison guard that end as well.
        double adPrev[3] = {adStart[0], adStart[1], adStart[2]};
        for (const PlaneCutBreakPoint& z : lzPoints) {
            double adP[3];
            if (ax_gtptvc(zPlane.m_zTol, 0, z.dParam, pzCurve, adP, nullptr, nullptr) != 0)
                AX_RAISE("ax_gtptvc");
            // On a straight edge of length 10 with spacing 2, points at 1, 4, 5 and 9 leave only
            // 4: 1 is too near the start, 5 too near 4, and 9 too near the end, which stops the
            // loop.
            if (Dist(adP, adPrev) < a)
                continue;
            if (Dist(adP, adEnd) < a)
                break;
            vd.push_back(z.dParam);
            std::copy(adP, adP + 3, adPrev);
        }
        return vd;
    });
}

// Breaks the edge and registers its vertices in order along it under lIndex. Without parameters
// the edge stays whole and its existing end vertices are registered, a closed edge giving its
// vertex once.
void st_BreakEdgeAndRegisterRelatedVertices(const PlaneCutPlaneData& zPlane, double g, int64_t lIndex,
                                            AX_ELEMENT* pzEdge, std::vector<double> vdParam, PlaneCutWorkData& zWork)
{
    KXU_GUARD("st_BreakEdgeAndRegisterRelatedVertices", [&] {
        if (vdParam.empty()) {
            AX_ELEMENT *pzS = nullptr, *pzE = nullptr;
            EdgeVertices(pzEdge, &pzS, &pzE);
            std::vector<AX_ELEMENT*> v{pzS};
            if (pzE != pzS)
                v.push_back(pzE);
            zWork.SetEdgeRelatedVertices(lIndex, v);
            return;
        }
        // Membership has to be read before the break, because the pieces take the place of the
        // edge in the set of edges on the plane.
        const bool bOnPlane = zWork.IsEdgeOnPlane(pzEdge);
        if (bOnPlane)
            zWork.RemoveEdgeOnPlane(pzEdge);
        AX_ELEMENT* pzBroken = pzEdge;
        int nPiece = 0;
        AX_ELEMENT** apzPiece = nullptr;
        if (ax_brkedg2(&pzBroken, static_cast<int>(vdParam.size()), vdParam.data(), g, &nPiece, &apzPiece) != 0) {
            void* pv = apzPiece;
            ax_free(&pv);
            AX_RAISE("ax_brkedg2");
        }
        std::vector<AX_ELEMENT*> vpzPiece(apzPiece, apzPiece + (apzPiece != nullptr ? nPiece : 0));
        void* pv = apzPiece;
        ax_free(&pv);
        std::vector<AX_ELEMENT*> vpzVertex;
        for (size_t i = 0; i < vpzPiece.size(); ++i) {
            AX_ELEMENT *pzS = nullptr, *pzE = nullptr;
            EdgeVertices(vpzPiece[i], &pzS, &pzE);
            // The first piece gives its start and every piece its end, so three pieces yield four
            // entries. This relies on the pieces arriving in order along the edge.
            if (i == 0)
                vpzVertex.push_back(pzS);
            vpzVertex.push_back(pzE);
        }
        for (AX_ELEMENT* pzPiece : vpzPiece) {
            // A part of an edge in the plane is in the plane too, so it needs no classification.
            if (bOnPlane) {
                zWork.AddEdgeOnPlane(pzPiece);
                continue;
            }
            int bAbove = 0, bBelow = 0;
            if (st_ClassifyEdgeOverPlane(zPlane.m_zTol, zPlane.m_dPlaneTol, pzPiece, zPlane.m_adOrigin,
                                         zPlane.m_adNormal, &bAbove, &bBelow) != 0) {
                ax_Warn("st_BreakEdgeAndRegisterRelatedVertices", 99, "st_ClassifyEdgeOverPlane");
                continue;
            }
            // Even an edge that leaves the plane can have a piece within the tolerance on its
            // whole length; such a piece counts as lying in the plane. A piece that cannot be
            // classified is logged and left out.
            if (!bAbove && !bBelow)
                zWork.AddEdgeOnPlane(pzPiece);
        }
        zWork.SetEdgeRelatedVertices(lIndex, vpzVertex);
    });
}

// Counterpart of st_BreakEdgeAndRegisterRelatedVertices that leaves the edge whole: new free
// vertices are made at the parameters and registered between the edge's own ends. The parameters
// should be ascending if the list is to follow the edge.
void st_AddAndRegisterVertices(const PlaneCutPlaneData& zPlane, int64_t lIndex, AX_ELEMENT* pzEdge,
                               const std::vector<double>& vdParam, PlaneCutWorkData& zWork)
{
    KXU_GUARD("st_AddAndRegisterVertices", [&] {
        AX_ELEMENT *pzS = nullptr, *pzE = nullptr;
        EdgeVertices(pzEdge, &pzS, &pzE);
        NW_CURVE* pzCurve = EdgeCurve(pzEdge);
        std::vector<AX_ELEMENT*> v{pzS};
        for (double t : vdParam) {
            double adP[3];
            if (ax_gtptvc(zPlane.m_zTol, 0, t, pzCurve, adP, nullptr, nullptr) != 0)
                AX_RAISE("ax_gtptvc");
            // The highest id is asked for again on each pass, since the vertex just added has used
            // the previous one.
            int iId = 0;
            if (ax_mxvxid2(&iId) != 0)
                AX_RAISE("ax_mxvxid2");
            AX_ELEMENT* pzVertex = nullptr;
            if (ax_addvtx(iId + 1, 0, 0, 0, 0, -1, adP, &pzVertex) != 0 || pzVertex == nullptr)
                AX_RAISE("ax_addvtx");
            v.push_back(pzVertex);
        }
        if (pzE != pzS)
            v.push_back(pzE);
        zWork.SetEdgeRelatedVertices(lIndex, v);
    });
}

// Returns a copy of the end with the nearest vertex filled in, chosen among those registered under
// its lOrgIndex; the first wins a tie. No distance limit applies, and an empty list is an error.
PlaneCutCurveEnd st_GetCurveTermialDataWithVertex(const PlaneCutWorkData& zWork, const PlaneCutCurveEnd& zEnd)
{
    return KXU_GUARD("st_GetCurveTermialDataWithVertex", [&] {
        PlaneCutCurveEnd z = zEnd;
        AX_ELEMENT* pzVertex = nullptr;
        double dBest = 0;
        for (AX_ELEMENT* pzV : zWork.GetEdgeRelatedVertices(zEnd.lOrgIndex)) {
            double ad[3];
            if (ax_GetVertexGeometry(pzV, ad) != 0)
                AX_RAISE("ax_GetVertexGeometry");
            const double d = Dist(ad, zEnd.adPoint);
            if (pzVertex == nullptr || d < dBest) {
                pzVertex = pzV;
                dBest = d;
            }
        }
        AX_CHECK(pzVertex != NULL);
        z.pzVertex = pzVertex;
        return z;
    });
}

// Gives section k its end vertices and its edge. Returns false, with the curve data unchanged,
// when both ends fall on one vertex and the curve is short by t2; a longer curve with one vertex
// goes on and becomes a closed edge.
bool st_CreateIntCrvTopology(const PlaneCutPlaneData& zPlane, PlaneCutWorkData& zWork, AX_ELEMENT* pzFace,
                             PlaneCutFaceData& zData, int k)
{
    return KXU_GUARD("st_CreateIntCrvTopology", [&] {
        PlaneCutCurveData& zCurve = zData.m_zCurveData.at(static_cast<size_t>(k));
        const PlaneCutCurveEnd zS = st_GetCurveTermialDataWithVertex(zWork, zCurve.azEnd[0]);
        const PlaneCutCurveEnd zE = st_GetCurveTermialDataWithVertex(zWork, zCurve.azEnd[1]);
        NW_CURVE* pzXyz = zData.m_pzIntCrv[k].xyzcv;
        if (zS.pzVertex == zE.pzVertex) {
            double ts = 0, te = 1;
            if (ac_GetNbcStartParam(pzXyz, &ts) != 0)
                AX_RAISE("ac_GetNbcStartParam");
            if (ac_GetNbcEndParam(pzXyz, &te) != 0)
                AX_RAISE("ac_GetNbcEndParam");
            int bShort = 0;
            if (gm_IsShortCurve(zPlane.m_zTol, zPlane.m_zTol[2], pzXyz, 1, ts, te, &bShort, nullptr, nullptr) != 0)
                AX_RAISE("gm_IsShortCurve");
            if (bShort)
                return false;
        }
        // The ends must be stored first, because st_CreateEdgeFromIntCrv reads its vertices from
        // them.
        zCurve.azEnd[0] = zS;
        zCurve.azEnd[1] = zE;
        st_CreateEdgeFromIntCrv(zPlane, pzFace, zData, k);
        return true;
    });
}

void st_CreateEdgeFromIntCrv(const PlaneCutPlaneData& zPlane, AX_ELEMENT* pzFace, PlaneCutFaceData& zData, int k)
{
    KXU_GUARD("st_CreateEdgeFromIntCrv", [&] {
        IT_PLANE_INT_CURVE& zInt = zData.m_pzIntCrv[k];
        PlaneCutCurveData& zCurve = zData.m_zCurveData.at(static_cast<size_t>(k));
        if (ax_NormalizeCurve(zInt.xyzcv) != 0)
            ax_Warn("st_CreateEdgeFromIntCrv", 99, "ax_NormalizeCurve");
        zCurve.pzEdge = st_CreateEdgeFromNbc(zPlane, zInt.xyzcv, zCurve.azEnd[0].pzVertex, zCurve.azEnd[1].pzVertex);
        NF_SURFACE* pzNbf = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzNbf) != 0 || pzNbf == nullptr)
            AX_RAISE("ax_GetFaceSurfGeometryPtr");
        int d = 0;
        st_CalcUvNbcEdgeDirectionForUnderPlaneFace(zPlane, zInt.uvcv, pzNbf, &d);
        // A reversed face uses the edge the other way round. For d = 1 on such a face the face
        // direction becomes -1 and the cap direction 1: the two always oppose each other, as the
        // two sides of a shared edge must.
        if (zData.m_iFaceDir == -1)
            d = -d;
        zCurve.iFaceDir = d;
        zCurve.iCapDir = -d;
    });
}

// Works on a copy of the curve, pulled at either end onto the given vertex, so the input curve is
// not altered. The curve must run from pzStart to pzEnd. The fit uses the model's current
// tolerances, not those of zPlane.
AX_ELEMENT* st_CreateEdgeFromNbc(const PlaneCutPlaneData& zPlane, const NW_CURVE* pzCurve, AX_ELEMENT* pzStart,
                                 AX_ELEMENT* pzEnd)
{
    return KXU_GUARD("st_CreateEdgeFromNbc", [&] {
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        CurveHolder zCopy;
        if (nwCpyNbs(pzCurve, &zCopy.p) != 0 || zCopy.p == nullptr)
            AX_RAISE("nwCpyNbs");
        for (int iEnd = 0; iEnd < 2; ++iEnd) {
            AX_ELEMENT* pzVertex = iEnd == 0 ? pzStart : pzEnd;
            double adV[3], adS[3], adE[3];
            if (ax_GetVertexGeometry(pzVertex, adV) != 0)
                AX_RAISE("ax_GetVertexGeometry");
            // Read anew on each pass, because fitting the start may have replaced the curve.
            if (gm_GetNbcTerminals(adTol, zCopy.p, 0, adS, adE, nullptr, nullptr) != 0)
                AX_RAISE("gm_GetNbcTerminals");
            // An end already within t0 of its vertex is kept, which avoids a needless refit.
            if (Dist(iEnd == 0 ? adS : adE, adV) <= adTol[0])
                continue;
            NW_CURVE* pzFit = nullptr;
            if (ax_ftcvvx2(adTol, zCopy.p, iEnd == 0 ? adV : nullptr, iEnd == 0 ? nullptr : adV, 1, &pzFit) != 0 ||
                pzFit == nullptr)
                AX_RAISE("ax_ftcvvx2");
            // The old copy is released before the holder takes over the fitted curve, so exactly
            // one curve is owned at a time.
            nwFreNbs(&zCopy.p);
            zCopy.p = pzFit;
        }
        int iId = 0;
        if (ax_mxegid2(&iId) != 0)
            AX_RAISE("ax_mxegid2");
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_CreateEdge2(iId + 1, 0, 1, 1, zPlane.m_iColorId, 1, 1, 0, 0, -1, -1, -1, 0, 0, 0, nullptr, nullptr,
                           zCopy.p, &pzEdge) != 0 ||
            pzEdge == nullptr)
            AX_RAISE("ax_CreateEdge2");
        if (ax_AttachVertexToEdge(pzEdge, pzStart, pzEnd) != 0)
            AX_RAISE("ax_AttachVertexToEdge");
        return pzEdge;
    });
}

} // namespace plane_cut
