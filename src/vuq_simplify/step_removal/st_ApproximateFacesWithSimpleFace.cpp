#include "vuq_simplify/step_removal/st_ApproximateFacesWithSimpleFace.h"

#include "vuq_simplify/step_removal/st_BuildFaceAndEdgeGroupRelationship.h"
#include "vuq_simplify/step_removal/st_CalcPoints4SurfaceCalculation.h"
#include "vuq_simplify/step_removal/st_CalcSurfaceFromPoints.h"
#include "vuq_simplify/step_removal/st_FaceApproximationSupport.h"
#include "vuq_simplify/framework/st_FitCylinderToFaces.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_topology/wireframe_faces/ax_GetBoundayLoopsOfConnectedFaces.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_element/brep_edit/add_copy/ax_MappingArray.h"
#include "vuq_element/brep_edit/add_copy/ax_cretsr.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/brep_edit/create_delete/ax_dlegal.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/factory/ax_CreateFullBoundaryFace.h"
#include "vuq_geometry/interface/fitting/gm_SfPrp1.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_simplify/step_removal/ax_GetElementStoredId.h"
#include "vuq_simplify/step_removal/ax_SetIndexAsIdentification.h"
#include "vuq_topology/edge_sequence/ax_ClassifyFacesIntoConnectedFaces.h"
#include "vuq_topology/face_extension/temporary_loop/ax_SimplifyUvcOnSameFaceBy1Edge.h"
#include "vuq_uv/ax_GenerateSamplingPointsOnFace2.h"
#include "vuq_uv/query/ax_CheckUvPntIsInFace.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/zb/zb_forms.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_geometry/interface/query/analytic/gm_CnvAnalyticToNURB.h"
#include "nurbs/zb/zb_record.h"
#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "nurbs/construction/nwExtNb1.h"
#include "nurbs/construction/nw_interp.h"
#include "nurbs/nf/nf_sweep.h"
#include "nurbs/construction/sfMkSameCrv.h"
#include "nurbs/construction/xfFitNb2.h"
#include "nurbs/zb/zb_construct.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <limits>
#include <memory>

namespace {

using apx::Must;

// A fitted surface freed on every way out.
struct SurfaceHolder {
    NF_SURFACE* p = nullptr;
    ~SurfaceHolder()
    {
        if (p != nullptr)
            nfFreNbf(&p);
    }
    void Reset(NF_SURFACE* q)
    {
        if (p != nullptr)
            nfFreNbf(&p);
        p = q;
    }
};

int CountConnectedGroups(int nFace, AX_ELEMENT* const* apzFace)
{
    std::vector<AX_ELEMENT*> vFace(apzFace, apzFace + nFace);
    int nGroup = 0;
    int* anSize = nullptr;
    AX_ELEMENT*** aapz = nullptr;
    const int iRc = ax_ClassifyFacesIntoConnectedFaces(nFace, vFace.data(), &nGroup, &anSize, &aapz);
    const std::vector<std::vector<AX_ELEMENT*>> vv = apx::TakeGroups(nGroup, anSize, aapz);
    Must(iRc, "ax_ClassifyFacesIntoConnectedFaces");
    return static_cast<int>(vv.size());
}

// The cylinder of faces that wrap once round an axis.
//
// A sheet fitted over a local frame cannot close round an axis: the normals
// of such faces cancel out, and no one height field covers them. So before
// the fit, faces of one connected set are tested for a common cylinder
// that one of their boundary loops winds round; those faces get the full
// turn of that cylinder, closed round the axis with its seam on a boundary
// vertex. Like a fitted sheet it reaches past the faces' boundary by the
// default extension length, so that the stitch cuts it where the
// neighbours meet it.
//
// The cylinder that every point of the faces lies on within dTol, when one
// of their boundary loops turns once round its axis; false otherwise.
bool FitCylinderRoundAxis(int nFace, AX_ELEMENT* const* apzFace, double dTol, ST_CYLINDER_FIT* pzFit)
{
    ST_CYLINDER_FIT zFit;
    if (!st_FitCylinderToFaces(nFace, apzFace, dTol, &zFit))
        return false;
    const ST_VEC3 &o = zFit.o, &x = zFit.x, &y = zFit.y;
    constexpr int kPointsPerEdge = 16;
    // A boundary loop that winds once round the axis: the faces close round
    // it. Each edge is walked from the end of the one before.
    std::vector<AX_ELEMENT*> vFace(apzFace, apzFace + nFace);
    int nLoop = 0;
    int* anLoop = nullptr;
    AX_ELEMENT*** aapzLoop = nullptr;
    const int iRcLoop = ax_GetBoundayLoopsOfConnectedFaces(nFace, vFace.data(), &nLoop, &anLoop, &aapzLoop);
    const std::vector<std::vector<AX_ELEMENT*>> vvLoop = apx::TakeGroups(nLoop, anLoop, aapzLoop);
    Must(iRcLoop, "ax_GetBoundayLoopsOfConnectedFaces");
    const auto AngleOf = [&](const ST_VEC3& p) {
        const ST_VEC3 d = apx::Sub(p, o);
        return std::atan2(apx::Dot(d, y), apx::Dot(d, x));
    };
    bool bRound = false;
    ST_VEC3 seam{};
    for (const std::vector<AX_ELEMENT*>& vLoop : vvLoop) {
        std::vector<ST_VEC3> vPath;
        for (AX_ELEMENT* pzEdge : vLoop) {
            std::vector<ST_VEC3> v = st_EdgePoints(pzEdge, kPointsPerEdge);
            if (!vPath.empty() &&
                apx::Len(apx::Sub(v.back(), vPath.back())) < apx::Len(apx::Sub(v.front(), vPath.back())))
                std::reverse(v.begin(), v.end());
            vPath.insert(vPath.end(), v.begin(), v.end());
        }
        if (vPath.size() < 2)
            continue;
        double dTurn = 0;
        for (size_t i = 0; i < vPath.size(); ++i) {
            double d = AngleOf(vPath[(i + 1) % vPath.size()]) - AngleOf(vPath[i]);
            d = std::remainder(d, 2 * M_PI);
            dTurn += d;
        }
        if (std::fabs(dTurn) > M_PI) {
            bRound = true;
            seam = vPath.front();
            break;
        }
    }
    if (!bRound)
        return false;
    // The seam at the start of that loop.
    if (!st_TurnCylinderSeamTo(seam, &zFit))
        return false;
    *pzFit = zFit;
    return true;
}

// Points of the faces' edges, kPointsPerEdge + 1 on each.
std::vector<ST_VEC3> EdgePointsOfFaces(int nFace, AX_ELEMENT* const* apzFace)
{
    constexpr int kPointsPerEdge = 16;
    std::vector<ST_VEC3> v;
    for (AX_ELEMENT* pzEdge : st_Collect("ax_CollectAllEdgeInFaces", [&](int* pn, AX_ELEMENT*** papz) {
             return ax_CollectAllEdgeInFaces(nFace, apzFace, pn, papz);
         }))
        for (const ST_VEC3& p : st_EdgePoints(pzEdge, kPointsPerEdge))
            v.push_back(p);
    return v;
}

// Faces that lie on one cylinder but do not close round it get the part of
// it they cover, reaching dMargin past their boundary along the axis and
// round it, as a fitted sheet would: a sheet over a local frame bends away
// from a half turn's ends, whose normals stand across the frame's normal,
// and the neighbours there are never met. The reach round the axis stays
// within a quarter of the turn the faces leave open.
NF_SURFACE* CylinderOverFaces(int nFace, AX_ELEMENT* const* apzFace, double dTol, double dMargin)
{
    ST_CYLINDER_FIT z;
    if (!st_FitCylinderToFaces(nFace, apzFace, dTol, &z))
        return nullptr;
    std::vector<double> vdAngle;
    for (const ST_VEC3& p : EdgePointsOfFaces(nFace, apzFace)) {
        const ST_VEC3 d = apx::Sub(p, z.o);
        vdAngle.push_back(std::atan2(apx::Dot(d, z.y), apx::Dot(d, z.x)));
    }
    if (vdAngle.size() < 2)
        return nullptr;
    std::sort(vdAngle.begin(), vdAngle.end());
    // The widest angle between points next to each other round the axis is
    // the part the faces leave open; they cover the rest.
    double dGap = vdAngle.front() + 2 * M_PI - vdAngle.back(), dStart = vdAngle.front();
    for (size_t i = 0; i + 1 < vdAngle.size(); ++i)
        if (vdAngle[i + 1] - vdAngle[i] > dGap) {
            dGap = vdAngle[i + 1] - vdAngle[i];
            dStart = vdAngle[i + 1];
        }
    const double dReach = std::min(dMargin / z.r, 0.25 * dGap);
    if (!(dGap > 4 * dTol / z.r))
        return nullptr;
    const double a0 = dStart - dReach;
    const ST_VEC3 x = apx::Add(apx::Mul(std::cos(a0), z.x), apx::Mul(std::sin(a0), z.y));
    z.y = apx::Cross(z.a, x);
    z.x = x;
    return st_CylinderSurface(z, 2 * M_PI - dGap + 2 * dReach, dMargin);
}

// Faces that lie on one plane get that plane over the box of their
// boundary, reaching dMargin past it: the sheet fitted to their points can
// come out shifted off them, and then it meets no neighbour.
NF_SURFACE* PlaneOverFaces(int nFace, AX_ELEMENT* const* apzFace, double dTol, double dMargin)
{
    const apx::Tol zTol;
    const std::vector<ST_VEC3> vP = EdgePointsOfFaces(nFace, apzFace);
    if (vP.empty())
        return nullptr;
    // The normal of the surface inside the first face, the plane through
    // the mean of the points.
    ST_VEC3 n{};
    {
        double adP[3] = {0, 0, 0}, adUv[2] = {0, 0};
        NF_SURFACE* pzSurf = nullptr;
        if (ax_GenerateSamplingPointsOnFace(apzFace[0], 1, adP, adUv) != 0 ||
            ax_GetFaceSurfGeometryPtr(apzFace[0], &pzSurf) != 0 ||
            gm_GetVectorsOnSrf(zTol.ad, pzSurf, adUv, adP, nullptr, nullptr, n.data()) != 0 ||
            !apx::Unit(zTol.Zero(), n, &n))
            return nullptr;
    }
    ST_VEC3 c{};
    for (const ST_VEC3& p : vP)
        c = apx::Add(c, p);
    c = apx::Mul(1.0 / static_cast<double>(vP.size()), c);
    for (const ST_VEC3& p : vP)
        if (std::fabs(apx::Dot(apx::Sub(p, c), n)) > dTol)
            return nullptr;
    // Inside every face too: a boundary on a plane may hold a curved face.
    for (int i = 0; i < nFace; ++i) {
        constexpr int kPointsPerFace = 16;
        std::vector<double> adP(3 * kPointsPerFace), adUv(2 * kPointsPerFace);
        int nPoint = 0;
        const int iRc = ax_GenerateSamplingPointsOnFace2(apzFace[i], kPointsPerFace, adP.data(), adUv.data(), &nPoint);
        if ((iRc != 0 && iRc != -1) || nPoint <= 0)
            return nullptr;
        for (int k = 0; k < std::min(nPoint, kPointsPerFace); ++k) {
            const ST_VEC3 p{adP[3 * static_cast<size_t>(k)], adP[3 * static_cast<size_t>(k) + 1],
                            adP[3 * static_cast<size_t>(k) + 2]};
            if (std::fabs(apx::Dot(apx::Sub(p, c), n)) > dTol)
                return nullptr;
        }
    }
    ST_VEC3 u{};
    if (!apx::UnitAcross(zTol.Zero(), n, &u))
        return nullptr;
    const ST_VEC3 v = apx::Cross(n, u);
    double u0 = std::numeric_limits<double>::max(), u1 = -u0, v0 = u0, v1 = -u0;
    for (const ST_VEC3& p : vP) {
        const ST_VEC3 d = apx::Sub(p, c);
        u0 = std::min(u0, apx::Dot(d, u));
        u1 = std::max(u1, apx::Dot(d, u));
        v0 = std::min(v0, apx::Dot(d, v));
        v1 = std::max(v1, apx::Dot(d, v));
    }
    u0 -= dMargin;
    u1 += dMargin;
    v0 -= dMargin;
    v1 += dMargin;
    const ST_VEC3 o = apx::Add(c, apx::Add(apx::Mul(u0, u), apx::Mul(v0, v)));
    NF_PLANE* pzForm = nullptr;
    Must(ac_CreatePlane(o.data(), u.data(), v.data(), n.data(), 0.0, u1 - u0, 0.0, v1 - v0, &pzForm), "ac_CreatePlane");
    std::unique_ptr<NF_PLANE, void (*)(NF_PLANE*)> zForm(pzForm, [](NF_PLANE* p) {
        void* pv = p;
        nfFreGeo(&pv);
    });
    NF_SURFACE* pzSurf = nullptr;
    Must(gm_CnvPlaneToNURB(zForm.get(), &pzSurf), "gm_CnvPlaneToNURB");
    AX_CHECK(pzSurf != nullptr);
    return pzSurf;
}

// The (u, v) of each point on the surface, started from the nearest point
// of a grid over it: a closed surface has starts from which the projection
// runs to the far side.
ST_UV_PAIRS ParametersOnSurface(NF_SURFACE* pzSurf, const ST_SAMPLE_POINTS& vPoint)
{
    const apx::Tol zTol;
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    Must(gm_GetSurfParamRange(pzSurf, &u0, &u1, &v0, &v1), "gm_GetSurfParamRange");
    constexpr int kU = 24, kV = 4;
    std::vector<std::pair<std::array<double, 2>, ST_VEC3>> vGrid;
    for (int i = 0; i < kU; ++i)
        for (int j = 0; j <= kV; ++j) {
            std::array<double, 2> uv{u0 + (u1 - u0) * (i + 0.5) / kU, v0 + (v1 - v0) * j / kV};
            ST_VEC3 p{};
            Must(gm_GetVectorsOnSrf(zTol.ad, pzSurf, uv.data(), p.data(), nullptr, nullptr, nullptr),
                 "gm_GetVectorsOnSrf");
            vGrid.emplace_back(uv, p);
        }
    ST_UV_PAIRS vUv;
    for (const ST_SAMPLE_POINT& z : vPoint) {
        const auto it = std::min_element(vGrid.begin(), vGrid.end(), [&](const auto& l, const auto& r) {
            return apx::Len(apx::Sub(l.second, z.adPoint)) < apx::Len(apx::Sub(r.second, z.adPoint));
        });
        ST_VEC3 foot{};
        double u = it->first[0], v = it->first[1], dDist = 0;
        int iStatus = 0;
        Must(gm_SfPrp1(pzSurf, z.adPoint.data(), u, v, foot.data(), &u, &v, &dDist, &iStatus), "gm_SfPrp1");
        vUv.push_back({u, v});
    }
    return vUv;
}

// Sample points inside the faces with the surface normal there, up to
// nPerFace of each face.
void SamplesWithNormals(int nFace, AX_ELEMENT* const* apzFace, int nPerFace, std::vector<ST_VEC3>* pvP,
                        std::vector<ST_VEC3>* pvN)
{
    const apx::Tol zTol;
    for (int i = 0; i < nFace; ++i) {
        std::vector<double> adP(3 * static_cast<size_t>(nPerFace)), adUv(2 * static_cast<size_t>(nPerFace));
        int nPoint = 0;
        const int iRc = ax_GenerateSamplingPointsOnFace2(apzFace[i], nPerFace, adP.data(), adUv.data(), &nPoint);
        if ((iRc != 0 && iRc != -1) || nPoint <= 0)
            AX_RAISE("ax_GenerateSamplingPointsOnFace2");
        NF_SURFACE* pzSurf = nullptr;
        Must(ax_GetFaceSurfGeometryPtr(apzFace[i], &pzSurf), "ax_GetFaceSurfGeometryPtr");
        for (size_t k = 0; k < static_cast<size_t>(std::min(nPoint, nPerFace)); ++k) {
            ST_VEC3 p{}, n{};
            Must(gm_GetVectorsOnSrf(zTol.ad, pzSurf, &adUv[2 * k], p.data(), nullptr, nullptr, n.data()),
                 "gm_GetVectorsOnSrf");
            if (!apx::Unit(zTol.Zero(), n, &n))
                continue;
            pvP->push_back({adP[3 * k], adP[3 * k + 1], adP[3 * k + 2]});
            pvN->push_back(n);
        }
    }
}

// The largest distance of the points from the surface.
double FarthestFromSurface(NF_SURFACE* pzSurf, const std::vector<ST_VEC3>& vP)
{
    const apx::Tol zTol;
    ST_SAMPLE_POINTS vPoint(vP.size());
    for (size_t i = 0; i < vP.size(); ++i)
        vPoint[i].adPoint = vP[i];
    const ST_UV_PAIRS vUv = ParametersOnSurface(pzSurf, vPoint);
    double dFar = 0;
    for (size_t i = 0; i < vP.size(); ++i) {
        ST_VEC3 foot{};
        Must(gm_GetVectorsOnSrf(zTol.ad, pzSurf, vUv[i].data(), foot.data(), nullptr, nullptr, nullptr),
             "gm_GetVectorsOnSrf");
        dFar = std::max(dFar, apx::Len(apx::Sub(foot, vP[i])));
    }
    return dFar;
}

// The boundary loops of connected faces, each walked as one path: each
// edge's points from the end of the one before, the first toward the
// second, with whether each edge runs against its curve. False when there
// is no loop or a loop has fewer than two edges.
bool WalkBoundaryLoops(int nFace, AX_ELEMENT* const* apzFace, std::vector<std::vector<AX_ELEMENT*>>* pvvLoop,
                       std::vector<std::vector<std::vector<ST_VEC3>>>* pvvvEdge,
                       std::vector<std::vector<bool>>* pvvbReversed)
{
    std::vector<AX_ELEMENT*> vFace(apzFace, apzFace + nFace);
    int nLoop = 0;
    int* anLoop = nullptr;
    AX_ELEMENT*** aapzLoop = nullptr;
    const int iRcLoop = ax_GetBoundayLoopsOfConnectedFaces(nFace, vFace.data(), &nLoop, &anLoop, &aapzLoop);
    *pvvLoop = apx::TakeGroups(nLoop, anLoop, aapzLoop);
    Must(iRcLoop, "ax_GetBoundayLoopsOfConnectedFaces");
    if (pvvLoop->empty())
        return false;
    constexpr int kPointsPerEdge = 16;
    const auto Gap = [](const ST_VEC3& p, const std::vector<ST_VEC3>& v) {
        return std::min(apx::Len(apx::Sub(p, v.front())), apx::Len(apx::Sub(p, v.back())));
    };
    for (const std::vector<AX_ELEMENT*>& vLoop : *pvvLoop) {
        if (vLoop.size() < 2)
            return false;
        std::vector<std::vector<ST_VEC3>> vvEdge;
        for (AX_ELEMENT* pzEdge : vLoop)
            vvEdge.push_back(st_EdgePoints(pzEdge, kPointsPerEdge));
        std::vector<bool> vbReversed(vvEdge.size(), false);
        vbReversed[0] = Gap(vvEdge[0].front(), vvEdge[1]) < Gap(vvEdge[0].back(), vvEdge[1]);
        if (vbReversed[0])
            std::reverse(vvEdge[0].begin(), vvEdge[0].end());
        for (size_t i = 1; i < vvEdge.size(); ++i) {
            vbReversed[i] = apx::Len(apx::Sub(vvEdge[i].back(), vvEdge[i - 1].back())) <
                            apx::Len(apx::Sub(vvEdge[i].front(), vvEdge[i - 1].back()));
            if (vbReversed[i])
                std::reverse(vvEdge[i].begin(), vvEdge[i].end());
        }
        pvvvEdge->push_back(vvEdge);
        pvvbReversed->push_back(vbReversed);
    }
    return true;
}

// The least and the most height along a of the walked loops' points.
void HeightRange(const std::vector<std::vector<std::vector<ST_VEC3>>>& vvvEdge, const ST_VEC3& a, double* ph0,
                 double* ph1)
{
    *ph0 = std::numeric_limits<double>::max();
    *ph1 = -*ph0;
    for (const std::vector<std::vector<ST_VEC3>>& vvEdge : vvvEdge)
        for (const std::vector<ST_VEC3>& v : vvEdge)
            for (const ST_VEC3& p : v) {
                *ph0 = std::min(*ph0, apx::Dot(p, a));
                *ph1 = std::max(*ph1, apx::Dot(p, a));
            }
}

// Whether every point of the edges lies within dTol of the height h along a.
bool AllAtHeight(const std::vector<std::vector<ST_VEC3>>& vvEdge, const ST_VEC3& a, double h, double dTol)
{
    for (const std::vector<ST_VEC3>& v : vvEdge)
        for (const ST_VEC3& p : v)
            if (!(std::fabs(apx::Dot(p, a) - h) < dTol))
                return false;
    return true;
}

// An edge as walked along a profile: the edge, and whether the walk runs
// against its curve.
using WalkedEdge = std::pair<AX_ELEMENT*, bool>;

// The unit tangent at the start or the end of the edge as walked; false
// where the edge has no curve or no tangent there.
bool WalkTangent(const WalkedEdge& zEdge, bool bEnd, ST_VEC3* pu)
{
    const apx::Tol zTol;
    NW_CURVE* pzCurve = nullptr;
    Must(ax_GetEdgeGeometryPtr(zEdge.first, &pzCurve), "ax_GetEdgeGeometryPtr");
    if (pzCurve == nullptr)
        return false;
    double t0 = 0, t1 = 0;
    Must(gm_GetCurveParamRange(pzCurve, &t0, &t1), "gm_GetCurveParamRange");
    ST_VEC3 q{}, d{};
    Must(ax_gtptvc(zTol.ad, 1, bEnd != zEdge.second ? t1 : t0, pzCurve, q.data(), d.data(), nullptr), "ax_gtptvc");
    return apx::Unit(zTol.Zero(), zEdge.second ? apx::Neg(d) : d, pu);
}

// Whether the walk runs on from the first edge into the second without a
// corner: an interpolated profile rounds a corner off, and faces meeting at
// one keep it. An end with no tangent counts as a corner.
bool RunsOnSmoothly(const WalkedEdge& zFrom, const WalkedEdge& zTo)
{
    const apx::Tol zTol;
    constexpr double kMostKink = 1e-3;
    ST_VEC3 uFrom{}, uTo{};
    double dAngle = 0;
    return WalkTangent(zFrom, true, &uFrom) && WalkTangent(zTo, false, &uTo) &&
           apx::Angle(zTol.Zero(), uFrom, uTo, &dAngle) && dAngle <= kMostKink;
}

// Faces of one connected set whose normals all stand across one direction
// lie on a surface swept along it: the sides of a cylinder drawn out to an
// ellipse, any half turn of a drawn profile. A sheet fitted over one frame
// bends away where such faces turn past a right angle from the frame, and
// misses the faces around there; the sweep of their profile does not. The
// profile is read off the boundary edges at the low end of the faces,
// interpolated, carried on by its end spans dMargin past its ends (within
// a quarter of the gap between them) and swept dMargin past both ends of
// the faces. Faces that close round the sweep (a whole drawn wall) have a
// low and a high loop: the low loop whole is the profile, which closes at
// its first vertex, and the sweep closes round with its seam there. Null
// when the faces are not so swept, their boundary is neither one loop with
// one run of edges at the low end nor such a pair of loops, or any point of
// the faces or their edges lies farther than dTol from the sweep.
NF_SURFACE* SweepOverFaces(int nFace, AX_ELEMENT* const* apzFace, double dTol, double dMargin)
{
    const apx::Tol zTol;
    constexpr int kPointsPerFace = 16;
    std::vector<ST_VEC3> vP, vN;
    SamplesWithNormals(nFace, apzFace, kPointsPerFace, &vP, &vN);
    if (vN.size() < 3)
        return nullptr;
    // The direction across the first normal and the one farthest from it;
    // normals that turn by less than 30 degrees are left to the fitted
    // sheet.
    ST_VEC3 a{};
    double dBest = 0;
    for (const ST_VEC3& n : vN) {
        const ST_VEC3 c = apx::Cross(vN.front(), n);
        if (apx::Len(c) > dBest) {
            dBest = apx::Len(c);
            a = c;
        }
    }
    constexpr double kLeastTurnSine = 0.5;
    if (dBest < kLeastTurnSine || !apx::Unit(zTol.Zero(), a, &a))
        return nullptr;
    constexpr double kMostAlongSine = 1e-3;
    for (const ST_VEC3& n : vN)
        if (std::fabs(apx::Dot(n, a)) > kMostAlongSine)
            return nullptr;
    // The boundary: one loop whose run of low edges is the profile, or,
    // where the faces close round the sweep, a low loop that is the profile
    // whole and a high one. Each loop is walked as one path; each edge from
    // the end of the one before, the first toward the second.
    std::vector<std::vector<AX_ELEMENT*>> vvLoop;
    std::vector<std::vector<std::vector<ST_VEC3>>> vvvEdge;
    std::vector<std::vector<bool>> vvbReversed;
    if (!WalkBoundaryLoops(nFace, apzFace, &vvLoop, &vvvEdge, &vvbReversed))
        return nullptr;
    if (vvLoop.size() > 2 || (vvLoop.size() == 1 && vvLoop[0].size() < 3))
        return nullptr;
    const bool bClosed = vvLoop.size() == 2;
    double h0 = 0, h1 = 0;
    HeightRange(vvvEdge, a, &h0, &h1);
    const auto AllAt = [&](const std::vector<std::vector<ST_VEC3>>& vvEdge, double hAt) {
        return AllAtHeight(vvEdge, a, hAt, dTol);
    };
    size_t iLoop = 0;
    if (bClosed) {
        if (AllAt(vvvEdge[1], h0) && AllAt(vvvEdge[0], h1))
            iLoop = 1;
        else if (!AllAt(vvvEdge[0], h0) || !AllAt(vvvEdge[1], h1))
            return nullptr;
    }
    const std::vector<std::vector<ST_VEC3>>& vvEdge = vvvEdge[iLoop];
    const std::vector<bool>& vbReversed = vvbReversed[iLoop];
    // A closed profile runs on smoothly from each edge into the next: the
    // interpolated profile rounds a corner off, and the sides of a prism
    // meet at corners its sweep would not keep.
    if (bClosed) {
        for (size_t i = 0; i < vvEdge.size(); ++i)
            if (!RunsOnSmoothly({vvLoop[iLoop][i], vbReversed[i]},
                                {vvLoop[iLoop][(i + 1) % vvEdge.size()], vbReversed[(i + 1) % vvEdge.size()]}))
                return nullptr;
    }
    std::vector<bool> vbLow;
    for (const std::vector<ST_VEC3>& v : vvEdge) {
        bool bLow = true;
        for (const ST_VEC3& p : v)
            bLow = bLow && apx::Dot(p, a) - h0 < dTol;
        vbLow.push_back(bLow);
    }
    // One run of low edges round the loop: the profile; the low loop whole
    // where the faces close.
    const size_t nEdge = vvEdge.size();
    size_t iStart = bClosed ? 0 : nEdge, nRun = bClosed ? 1 : 0;
    for (size_t i = 0; i < nEdge && !bClosed; ++i)
        if (vbLow[i] && !vbLow[(i + nEdge - 1) % nEdge]) {
            ++nRun;
            iStart = i;
        }
    if (nRun != 1)
        return nullptr;
    std::vector<ST_VEC3> vCheck = vP;
    for (const std::vector<std::vector<ST_VEC3>>& vvLoopEdge : vvvEdge)
        for (const std::vector<ST_VEC3>& v : vvLoopEdge)
            vCheck.insert(vCheck.end(), v.begin(), v.end());
    const ZB_TOL zZb{zTol.ad[0], zTol.ad[1], zTol.ad[2]};
    // The sweep of the profile interpolated through nPoint + 1 points of
    // each of its edges, moved down to dMargin below the faces; null when
    // it strays from the faces.
    const auto Sweep = [&](int nPoint) -> NF_SURFACE* {
        std::vector<double> adProfile;
        const double hLow = h0 - dMargin;
        for (size_t k = 0, i = iStart; k < nEdge && vbLow[i]; ++k, i = (i + 1) % nEdge) {
            std::vector<ST_VEC3> v = st_EdgePoints(vvLoop[iLoop][i], nPoint);
            if (vbReversed[i])
                std::reverse(v.begin(), v.end());
            for (const ST_VEC3& p : v) {
                const ST_VEC3 q = apx::Add(p, apx::Mul(hLow - apx::Dot(p, a), a));
                const size_t n = adProfile.size();
                if (n == 0 || apx::Len(apx::Sub(q, {adProfile[n - 3], adProfile[n - 2], adProfile[n - 1]})) > zTol.ad[0])
                    adProfile.insert(adProfile.end(), q.begin(), q.end());
            }
        }
        const size_t nProfile = adProfile.size() / 3;
        if (nProfile < 4)
            return nullptr;
        const ST_VEC3 pFirst{adProfile[0], adProfile[1], adProfile[2]};
        const ST_VEC3 pLast{adProfile[3 * nProfile - 3], adProfile[3 * nProfile - 2], adProfile[3 * nProfile - 1]};
        const double dOpen = apx::Len(apx::Sub(pLast, pFirst));
        // A closed profile ends where it starts; an open one is carried on
        // past its ends, within a quarter of the gap between them.
        if (bClosed) {
            if (!(dOpen <= dTol))
                return nullptr;
            std::copy(pFirst.begin(), pFirst.end(), adProfile.end() - 3);
        } else if (!(dOpen > 4 * dTol)) {
            return nullptr;
        }
        const double dReach = std::min(dMargin, 0.25 * dOpen);
        double dLength = 0;
        for (size_t i = 1; i < nProfile; ++i)
            dLength += std::hypot(adProfile[3 * i] - adProfile[3 * i - 3], adProfile[3 * i + 1] - adProfile[3 * i - 2],
                                  adProfile[3 * i + 2] - adProfile[3 * i - 1]);
        // A profile the curve library cannot make or carry on is no sweep:
        // the fitted sheet is tried instead.
        const auto Made = [](int iRc, const char* acCallee) {
            if (iRc != 0)
                ax_Warn("SweepOverFaces", iRc, acCallee);
            return iRc == 0;
        };
        constexpr int32_t kCubic = 4;
        NW_CURVE* pzCurve = nullptr;
        if (!Made(nwCvInterp(&zZb, kCubic, static_cast<int32_t>(nProfile), adProfile.data(), &pzCurve),
                  "nwCvInterp"))
            return nullptr;
        grh::CurveHolder zProfile;
        zProfile.p = pzCurve;
        // The parameters run with the chord length from 0 to 1.
        for (int iEnd : {1, 2}) {
            if (bClosed)
                break;
            grh::CurveHolder zLonger;
            if (!Made(nwExtNb3(&zZb, iEnd, dReach / dLength, zProfile.p, &zLonger.p), "nwExtNb3"))
                return nullptr;
            zProfile.Take(zLonger);
        }
        const ST_VEC3 adSweep = apx::Mul(h1 - h0 + 2 * dMargin, a);
        SurfaceHolder zSurf;
        if (!Made(nfSweepf(&zZb, zProfile.p, adSweep.data(), &zSurf.p), "nfSweepf"))
            return nullptr;
        // Closed round the sweep, its seam along the profile's start.
        if (bClosed)
            zSurf.p->uclsflg = 1;
        if (FarthestFromSurface(zSurf.p, vCheck) > dTol)
            return nullptr;
        NF_SURFACE* pzSurf = zSurf.p;
        zSurf.p = nullptr;
        return pzSurf;
    };
    // Few points keep the sweep light for the intersections of the stitch;
    // more are taken where those stray.
    constexpr int kFewPoints = 16, kMorePoints = 64;
    NF_SURFACE* pzSurf = Sweep(kFewPoints);
    return pzSurf != nullptr ? pzSurf : Sweep(kMorePoints);
}

// The interpolated curve through the edges of a profile as walked, nPoint
// + 1 points of each, its parameters running with the chord length from 0
// to 1; a closed profile ends where it starts. Null when the profile has too
// few points, a closed one does not close within dTol, or the curve library
// cannot make it.
NW_CURVE* ProfileCurve(const std::vector<WalkedEdge>& vEdge, bool bClosed, int nPoint, double dTol)
{
    const apx::Tol zTol;
    const ZB_TOL zZb{zTol.ad[0], zTol.ad[1], zTol.ad[2]};
    std::vector<double> adProfile;
    for (const WalkedEdge& zEdge : vEdge) {
        std::vector<ST_VEC3> v = st_EdgePoints(zEdge.first, nPoint);
        if (zEdge.second)
            std::reverse(v.begin(), v.end());
        for (const ST_VEC3& q : v) {
            const size_t n = adProfile.size();
            if (n == 0 || apx::Len(apx::Sub(q, {adProfile[n - 3], adProfile[n - 2], adProfile[n - 1]})) > zTol.ad[0])
                adProfile.insert(adProfile.end(), q.begin(), q.end());
        }
    }
    const size_t nProfile = adProfile.size() / 3;
    if (nProfile < 4)
        return nullptr;
    if (bClosed) {
        const ST_VEC3 pFirst{adProfile[0], adProfile[1], adProfile[2]};
        const ST_VEC3 pLast{adProfile[3 * nProfile - 3], adProfile[3 * nProfile - 2], adProfile[3 * nProfile - 1]};
        if (!(apx::Len(apx::Sub(pLast, pFirst)) <= dTol))
            return nullptr;
        std::copy(pFirst.begin(), pFirst.end(), adProfile.end() - 3);
    }
    constexpr int32_t kCubic = 4;
    NW_CURVE* pzCurve = nullptr;
    const int iRc = nwCvInterp(&zZb, kCubic, static_cast<int32_t>(nProfile), adProfile.data(), &pzCurve);
    if (iRc != 0) {
        ax_Warn("RuledOverFaces", iRc, "nwCvInterp");
        return nullptr;
    }
    return pzCurve;
}

// Faces of one connected set that lie on the straight lines between their
// boundary at one end and at the other: the sides of a cone, plain or drawn
// out to an ellipse, part of a turn or a whole one. Their normals stand
// across no one direction, so no sweep holds them, and a sheet fitted over
// one frame bends away from them where they turn far. The ends are planar
// runs of boundary edges across one direction, the axis; it is read off a
// curved boundary edge that lies in a plane. The low profile is read as the
// sweep reads it, the high one likewise at the high end, run the same way;
// both are interpolated, carried on by their end spans past their ends by
// the same share of their parameter and made compatible, and the surface is
// ruled between them and carried on along its rulings past both ends, by
// dMargin or short of the apex.
// Where the faces close round the axis both profiles close, the high one
// starting at its vertex nearest the low one's start, and the surface closes
// round with its seam there. Null when the faces are not so ruled, or any
// point of the faces or their edges lies farther than dTol from the surface.
NF_SURFACE* RuledOverFaces(int nFace, AX_ELEMENT* const* apzFace, double dTol, double dMargin)
{
    const apx::Tol zTol;
    const ZB_TOL zZb{zTol.ad[0], zTol.ad[1], zTol.ad[2]};
    constexpr int kPointsPerFace = 16;
    std::vector<ST_VEC3> vP, vN;
    SamplesWithNormals(nFace, apzFace, kPointsPerFace, &vP, &vN);
    if (vP.empty())
        return nullptr;
    std::vector<std::vector<AX_ELEMENT*>> vvLoop;
    std::vector<std::vector<std::vector<ST_VEC3>>> vvvEdge;
    std::vector<std::vector<bool>> vvbReversed;
    if (!WalkBoundaryLoops(nFace, apzFace, &vvLoop, &vvvEdge, &vvbReversed))
        return nullptr;
    if (vvLoop.size() > 2 || (vvLoop.size() == 1 && vvLoop[0].size() < 4))
        return nullptr;
    const bool bClosed = vvLoop.size() == 2;
    // Every point of the faces and of their edges, those between the
    // interpolated ones too, is held to the surface.
    std::vector<ST_VEC3> vCheck = vP;
    {
        constexpr int kCheckPointsPerEdge = 32;
        std::vector<AX_ELEMENT*> vEdge = st_Collect("ax_CollectAllEdgeInFaces", [&](int* pn, AX_ELEMENT*** papz) {
            return ax_CollectAllEdgeInFaces(nFace, apzFace, pn, papz);
        });
        for (AX_ELEMENT* pzEdge : vEdge)
            for (const ST_VEC3& p : st_EdgePoints(pzEdge, kCheckPointsPerEdge))
                vCheck.push_back(p);
    }
    // The low and the high profile across the axis a, both run the same
    // way; false when the boundary does not end in them.
    const auto Profiles = [&](const ST_VEC3& a, std::vector<WalkedEdge>* pvLow, std::vector<WalkedEdge>* pvHigh) {
        double h0 = 0, h1 = 0;
        HeightRange(vvvEdge, a, &h0, &h1);
        if (!(h1 - h0 > 4 * dTol))
            return false;
        const auto At = [&](const std::vector<ST_VEC3>& v, double hAt) { return AllAtHeight({v}, a, hAt, dTol); };
        const auto AllAt = [&](size_t iLoop, double hAt) { return AllAtHeight(vvvEdge[iLoop], a, hAt, dTol); };
        const auto Walked = [&](size_t iLoop, size_t i) { return WalkedEdge{vvLoop[iLoop][i], vvbReversed[iLoop][i]}; };
        const auto Backward = [](std::vector<WalkedEdge> v) {
            std::reverse(v.begin(), v.end());
            for (WalkedEdge& z : v)
                z.second = !z.second;
            return v;
        };
        pvLow->clear();
        pvHigh->clear();
        if (bClosed) {
            size_t iLow = 0;
            if (AllAt(1, h0) && AllAt(0, h1))
                iLow = 1;
            else if (!AllAt(0, h0) || !AllAt(1, h1))
                return false;
            const size_t iHigh = 1 - iLow;
            for (size_t i = 0; i < vvLoop[iLow].size(); ++i)
                pvLow->push_back(Walked(iLow, i));
            // The high loop from its vertex nearest the low start.
            const ST_VEC3& pStart = vvvEdge[iLow][0].front();
            const size_t nHigh = vvLoop[iHigh].size();
            size_t iFirst = 0;
            for (size_t i = 1; i < nHigh; ++i)
                if (apx::Len(apx::Sub(vvvEdge[iHigh][i].front(), pStart)) <
                    apx::Len(apx::Sub(vvvEdge[iHigh][iFirst].front(), pStart)))
                    iFirst = i;
            for (size_t k = 0; k < nHigh; ++k)
                pvHigh->push_back(Walked(iHigh, (iFirst + k) % nHigh));
            // Both round the axis the same way: a closed walk turned back
            // still starts at the same vertex.
            const auto Turn = [&](size_t iLoop) {
                ST_VEC3 c{};
                size_t n = 0;
                for (const std::vector<ST_VEC3>& v : vvvEdge[iLoop])
                    for (const ST_VEC3& p : v) {
                        c = apx::Add(c, p);
                        ++n;
                    }
                c = apx::Mul(1.0 / static_cast<double>(n), c);
                double dTurn = 0;
                for (const std::vector<ST_VEC3>& v : vvvEdge[iLoop])
                    for (size_t k = 0; k + 1 < v.size(); ++k)
                        dTurn += apx::Dot(apx::Cross(apx::Sub(v[k], c), apx::Sub(v[k + 1], c)), a);
                return dTurn;
            };
            if ((Turn(iLow) > 0) != (Turn(iHigh) > 0))
                *pvHigh = Backward(*pvHigh);
            return true;
        }
        // One loop: a run of low edges and a run of high ones, the loop
        // running up between them on either side.
        const size_t nEdge = vvLoop[0].size();
        std::vector<int> viEnd(nEdge, 0);
        for (size_t i = 0; i < nEdge; ++i)
            viEnd[i] = At(vvvEdge[0][i], h0) ? -1 : At(vvvEdge[0][i], h1) ? 1 : 0;
        size_t iLowStart = nEdge, iHighStart = nEdge;
        int nLowRun = 0, nHighRun = 0;
        for (size_t i = 0; i < nEdge; ++i) {
            const int iBefore = viEnd[(i + nEdge - 1) % nEdge];
            if (viEnd[i] == -1 && iBefore != -1) {
                ++nLowRun;
                iLowStart = i;
            } else if (viEnd[i] == 1 && iBefore != 1) {
                ++nHighRun;
                iHighStart = i;
            }
        }
        if (nLowRun != 1 || nHighRun != 1)
            return false;
        for (size_t k = 0, i = iLowStart; k < nEdge && viEnd[i] == -1; ++k, i = (i + 1) % nEdge)
            pvLow->push_back(Walked(0, i));
        for (size_t k = 0, i = iHighStart; k < nEdge && viEnd[i] == 1; ++k, i = (i + 1) % nEdge)
            pvHigh->push_back(Walked(0, i));
        // The loop runs back along the high end.
        *pvHigh = Backward(*pvHigh);
        return true;
    };
    // The ruled surface between the profiles interpolated through nPoint + 1
    // points of each of their edges; null when it strays from the faces.
    const auto Ruled = [&](const std::vector<WalkedEdge>& vLow, const std::vector<WalkedEdge>& vHigh, double dHeight,
                           int nPoint) -> NF_SURFACE* {
        grh::CurveHolder zLow, zHigh;
        zLow.p = ProfileCurve(vLow, bClosed, nPoint, dTol);
        zHigh.p = ProfileCurve(vHigh, bClosed, nPoint, dTol);
        if (zLow.p == nullptr || zHigh.p == nullptr)
            return nullptr;
        const auto Made = [](int iRc, const char* acCallee) {
            if (iRc != 0)
                ax_Warn("RuledOverFaces", iRc, acCallee);
            return iRc == 0;
        };
        if (!bClosed) {
            // Both carried on by the same share of their parameter, so that
            // the rulings still join points that correspond.
            const ST_VEC3 pFirst = st_EdgePoints(vLow.front().first, 1)[vLow.front().second ? 1 : 0];
            const ST_VEC3 pLast = st_EdgePoints(vLow.back().first, 1)[vLow.back().second ? 0 : 1];
            const double dOpen = apx::Len(apx::Sub(pLast, pFirst));
            if (!(dOpen > 4 * dTol))
                return nullptr;
            double dLength = 0;
            for (const WalkedEdge& z : vLow) {
                const std::vector<ST_VEC3> v = st_EdgePoints(z.first, nPoint);
                for (size_t i = 1; i < v.size(); ++i)
                    dLength += apx::Len(apx::Sub(v[i], v[i - 1]));
            }
            // A reach of a quarter of the gap left the stitch with gaps
            // against neighbours on the same cone; 0.4 of it meets them.
            constexpr double kReachOfOpen = 0.4;
            const double x = std::min(dMargin, kReachOfOpen * dOpen) / dLength;
            for (grh::CurveHolder* pz : {&zLow, &zHigh})
                for (int iEnd : {1, 2}) {
                    grh::CurveHolder zLonger;
                    if (!Made(nwExtNb3(&zZb, iEnd, x, pz->p, &zLonger.p), "nwExtNb3"))
                        return nullptr;
                    pz->Take(zLonger);
                }
        }
        grh::CurveHolder zSameLow, zSameHigh;
        if (!Made(sfMkSameCrv(&zZb, zLow.p, zHigh.p, &zSameLow.p, &zSameHigh.p), "sfMkSameCrv"))
            return nullptr;
        // Carried on along the rulings: the poles of each row move away from
        // the other's by the share m of the ruling, which keeps each ruling
        // on its line.
        int32_t iOrder = 0, nPole = 0, nKnot = 0, iOrderHigh = 0, nPoleHigh = 0;
        Must(nwGetInt(zSameLow.p, &iOrder, &nPole, &nKnot), "nwGetInt");
        Must(nwGetInt(zSameHigh.p, &iOrderHigh, &nPoleHigh, nullptr), "nwGetInt");
        if (iOrder != iOrderHigh || nPole != nPoleHigh || nPole < 2)
            return nullptr;
        std::vector<double> adLow(4 * static_cast<size_t>(nPole)), adHigh(adLow.size());
        Must(nwGetDbl(zSameLow.p, adLow.data(), nullptr), "nwGetDbl");
        Must(nwGetDbl(zSameHigh.p, adHigh.data(), nullptr), "nwGetDbl");
        // Short of the apex where the rulings close in: the rows stay at
        // least half as long as the shorter profile.
        double dLowLength = 0, dHighLength = 0;
        for (size_t i = 4; i < adLow.size(); i += 4) {
            dLowLength += std::hypot(adLow[i] - adLow[i - 4], adLow[i + 1] - adLow[i - 3], adLow[i + 2] - adLow[i - 2]);
            dHighLength +=
                std::hypot(adHigh[i] - adHigh[i - 4], adHigh[i + 1] - adHigh[i - 3], adHigh[i + 2] - adHigh[i - 2]);
        }
        double m = dMargin / dHeight;
        if (std::fabs(dLowLength - dHighLength) > zTol.ad[0])
            m = std::min(m, 0.5 * std::min(dLowLength, dHighLength) / std::fabs(dLowLength - dHighLength));
        for (size_t i = 0; i < adLow.size(); i += 4) {
            // The profiles are not rational: equal weights keep the rows'
            // combination a straight line.
            if (std::fabs(adLow[i + 3] - adHigh[i + 3]) > zTol.ad[1])
                return nullptr;
            for (size_t k = i; k < i + 3; ++k) {
                const double l = adLow[k], u = adHigh[k];
                adLow[k] = (1 + m) * l - m * u;
                adHigh[k] = (1 + m) * u - m * l;
            }
        }
        Must(nwSetDbl(zSameLow.p, adLow.data(), nullptr), "nwSetDbl");
        Must(nwSetDbl(zSameHigh.p, adHigh.data(), nullptr), "nwSetDbl");
        SurfaceHolder zSurf;
        if (!Made(xfFitNb2(&zZb, zSameLow.p, zSameHigh.p, &zSurf.p), "xfFitNb2") || zSurf.p == nullptr)
            return nullptr;
        // Closed round the axis, its seam along the rulings from the start.
        if (bClosed)
            zSurf.p->uclsflg = 1;
        if (FarthestFromSurface(zSurf.p, vCheck) > dTol)
            return nullptr;
        NF_SURFACE* pzSurf = zSurf.p;
        zSurf.p = nullptr;
        return pzSurf;
    };
    // The axis: across the plane of a curved boundary edge that lies in one.
    std::vector<ST_VEC3> vTried;
    for (const std::vector<std::vector<ST_VEC3>>& vvEdge : vvvEdge)
        for (const std::vector<ST_VEC3>& v : vvEdge) {
            const size_t n = v.size();
            if (n < 4)
                continue;
            const ST_VEC3 d1 = apx::Sub(v[n / 3], v[0]), d2 = apx::Sub(v[2 * n / 3], v[0]);
            const ST_VEC3 c = apx::Cross(d1, d2);
            // A straight edge, or one too little bent to tell its plane.
            if (!(apx::Len(c) > 4 * dTol * apx::Len(d2)))
                continue;
            ST_VEC3 a{};
            if (!apx::Unit(zTol.Zero(), c, &a))
                continue;
            bool bPlanar = true;
            for (const ST_VEC3& p : v)
                bPlanar = bPlanar && std::fabs(apx::Dot(apx::Sub(p, v[0]), a)) < dTol;
            constexpr double kSameAxisCosine = 1 - 1e-9;
            bool bTried = false;
            for (const ST_VEC3& b : vTried)
                bTried = bTried || std::fabs(apx::Dot(a, b)) > kSameAxisCosine;
            if (!bPlanar || bTried)
                continue;
            vTried.push_back(a);
            std::vector<WalkedEdge> vLow, vHigh;
            if (!Profiles(a, &vLow, &vHigh))
                continue;
            // A profile that turns at a corner is no such end.
            bool bSmooth = true;
            for (const std::vector<WalkedEdge>* pv : {&vLow, &vHigh})
                for (size_t i = 0; i + 1 < pv->size() || (bClosed && i < pv->size()); ++i)
                    bSmooth = bSmooth && RunsOnSmoothly((*pv)[i], (*pv)[(i + 1) % pv->size()]);
            if (!bSmooth)
                continue;
            double h0 = std::numeric_limits<double>::max(), h1 = -h0;
            for (const ST_VEC3& p : vCheck) {
                h0 = std::min(h0, apx::Dot(p, a));
                h1 = std::max(h1, apx::Dot(p, a));
            }
            // Few points keep the surface light for the intersections of the
            // stitch; more are taken where those stray.
            constexpr int kFewPoints = 16, kMorePoints = 64;
            for (int nPoint : {kFewPoints, kMorePoints})
                if (NF_SURFACE* pzSurf = Ruled(vLow, vHigh, h1 - h0, nPoint))
                    return pzSurf;
        }
    return nullptr;
}

int ApproximateOneFace(AX_ELEMENT* pzFace, ST_APX_FACES* pvApxFace)
{
    double adP[3] = {0, 0, 0}, adUv[2] = {0, 0};
    Must(ax_GenerateSamplingPointsOnFace(pzFace, 1, adP, adUv), "ax_GenerateSamplingPointsOnFace");
    AX_MAPPING_ARRAY zMapping;
    AX_ELEMENT* pzCopy = nullptr;
    Must(ax_CopyFace(pzFace, 0, nullptr, 0, &zMapping, &pzCopy), "ax_CopyFace");
    AX_CHECK(pzCopy != nullptr);
    ST_APX_FACE z;
    z.pzFace = pzCopy;
    z.iStoredId = apx::IdOf(pzFace);
    z.vInside.push_back({adP[0], adP[1], adP[2], adUv[0], adUv[1]});
    pvApxFace->push_back(z);
    return 0;
}

} // namespace

int st_CollectSamplePoints4EffectiveAreaJudgment(NF_SURFACE* pzSurface, const ST_SAMPLE_POINTS& vPoint,
                                                 const ST_UV_PAIRS& vUv, std::vector<ST_INSIDE_POINT>* pvInside,
                                                 double* pdProximity)
{
    static const char* const acName = "st_CollectSamplePoints4EffectiveAreaJudgment";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pdProximity);
        *pdProximity = -1;
        AX_CHECK(pzSurface != nullptr && pvInside != nullptr);
        const size_t nPair = std::min(vUv.size(), vPoint.size());
        for (size_t i = 0; i < vPoint.size(); ++i) {
            const ST_SAMPLE_POINT& z = vPoint[i];
            if (z.iKind != ST_SAMPLE_IN_FACE && z.iKind != ST_SAMPLE_OUTSIDE)
                continue;
            // A point the first fit did not receive starts from the pair of
            // the nearest point it did receive.
            size_t iStart = i;
            if (i >= nPair) {
                double dBest = std::numeric_limits<double>::max();
                for (size_t j = 0; j < nPair; ++j) {
                    const double d = apx::Len(apx::Sub(vPoint[j].adPoint, z.adPoint));
                    if (d < dBest) {
                        dBest = d;
                        iStart = j;
                    }
                }
            }
            double u = 0, v = 0;
            if (iStart < nPair) {
                u = vUv[iStart][0];
                v = vUv[iStart][1];
            } else {
                double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
                Must(gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1), "gm_GetSurfParamRange");
                u = 0.5 * (u0 + u1);
                v = 0.5 * (v0 + v1);
            }
            ST_VEC3 foot{};
            double uf = 0, vf = 0, dDist = 0;
            int iStatus = 0;
            if (gm_SfPrp1(pzSurface, z.adPoint.data(), u, v, foot.data(), &uf, &vf, &dDist, &iStatus) != 0) {
                ax_Warn(acName, 0, "gm_SfPrp1");
                continue;
            }
            if (z.iKind == ST_SAMPLE_IN_FACE)
                pvInside->push_back({foot[0], foot[1], foot[2], uf, vf});
            *pdProximity = std::max(*pdProximity, dDist);
        }
        return 0;
    });
}

int st_SimplifyFreeEdgesInFace(AX_ELEMENT* pzFace)
{
    static const char* const acName = "st_SimplifyFreeEdgesInFace";
    return KXU_GUARD_RC(acName, 99, [&] {
        _AX_BODY* pzBody = nullptr;
        Must(ax_GetElementBody(pzFace, &pzBody), "ax_GetElementBody");
        const apx::Tol zTol;
        const auto IsFree = [](AX_ELEMENT* pzUvc) {
            AX_ELEMENT* pzNext = nullptr;
            Must(ax_GetUvcNextInEdge(pzUvc, &pzNext), "ax_GetUvcNextInEdge");
            return pzNext == nullptr || pzNext == pzUvc;
        };
        for (AX_ELEMENT* pzLoop : st_Collect("ax_GetFaceAllLoop", [&](int* pn, AX_ELEMENT*** papz) {
                 return ax_GetFaceAllLoop(pzFace, pn, papz);
             })) {
            std::vector<AX_ELEMENT*> vUvc = st_Collect(
                "ax_GetLoopAllUVc", [&](int* pn, AX_ELEMENT*** papz) { return ax_GetLoopAllUVc(pzLoop, pn, papz); });
            std::vector<bool> vbFree;
            for (AX_ELEMENT* pz : vUvc)
                vbFree.push_back(IsFree(pz));
            // 1. Start at the first uv curve that is not free.
            const auto itFirst = std::find(vbFree.begin(), vbFree.end(), false);
            if (itFirst != vbFree.end()) {
                const long iFirst = itFirst - vbFree.begin();
                std::rotate(vUvc.begin(), vUvc.begin() + iFirst, vUvc.end());
                std::rotate(vbFree.begin(), vbFree.begin() + iFirst, vbFree.end());
            }
            // 2.-3. Runs of free uv curves that turn by at most 45 degrees.
            std::vector<std::vector<AX_ELEMENT*>> vvRun;
            std::vector<AX_ELEMENT*> vRun;
            ST_VEC3 ref{};
            const auto EndRun = [&] {
                if (vRun.size() >= 2)
                    vvRun.push_back(vRun);
                vRun.clear();
            };
            for (size_t i = 0; i < vUvc.size(); ++i) {
                int bDegen = 0;
                Must(ax_CheckUvcDegen(vUvc[i], &bDegen), "ax_CheckUvcDegen");
                if (bDegen != 0)
                    continue;
                if (!vbFree[i]) {
                    EndRun();
                    continue;
                }
                ST_VEC3 sp{}, ep{}, st{}, et{};
                Must(ax_GetUvcInfoInLoop2(vUvc[i], nullptr, nullptr, nullptr, nullptr, sp.data(), ep.data(), st.data(),
                                          et.data()),
                     "ax_GetUvcInfoInLoop2");
                if (vRun.empty()) {
                    ref = st;
                } else {
                    double dAngle = 0;
                    Must(apx::Angle(zTol.Zero(), ref, et, &dAngle) ? 0 : 1, "hxVecRad");
                    if (dAngle > M_PI / 4) {
                        EndRun();
                        ref = st;
                    }
                }
                vRun.push_back(vUvc[i]);
            }
            EndRun();
            // 4. Each run becomes one edge; the old edges go once no uv curve
            // uses them.
            for (const std::vector<AX_ELEMENT*>& v : vvRun) {
                std::vector<int32_t> viEdge;
                for (AX_ELEMENT* pzUvc : v) {
                    AX_ELEMENT* pzEdge = nullptr;
                    Must(ax_GetUvcEdge(pzUvc, &pzEdge), "ax_GetUvcEdge");
                    viEdge.push_back(apx::IdOf(pzEdge));
                }
                int bChanged = 0;
                AX_ELEMENT* pzNewEdge = nullptr;
                const int iRc = ax_SimplifyUvcOnSameFaceBy1Edge(zTol.ad, v.front(), v.back(), &bChanged, &pzNewEdge);
                if (iRc != 0) {
                    ax_Warn(acName, iRc, "ax_SimplifyUvcOnSameFaceBy1Edge");
                    continue;
                }
                if (pzNewEdge == nullptr)
                    continue;
                for (int32_t iId : viEdge) {
                    AX_ELEMENT* pzEdge = nullptr;
                    if (ax_SearchElementByIdInBody(pzBody, AX_TYPE_EDGE, iId, &pzEdge) != 0 || pzEdge == nullptr ||
                        pzEdge == pzNewEdge)
                        continue;
                    int nUvc = 0;
                    Must(ax_GetEdgeNumUvc(pzEdge, &nUvc), "ax_GetEdgeNumUvc");
                    if (nUvc == 0)
                        Must(ax_dlegal(pzEdge), "ax_dlegal");
                }
            }
        }
        return 0;
    });
}

int st_GetFaceCorrespondingIndexInApxFaceArray(AX_ELEMENT* pzFace, const ST_APX_FACES& vApxFace, size_t* piIndex)
{
    static const char* const acName = "st_GetFaceCorrespondingIndexInApxFaceArray";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(piIndex);
        *piIndex = 0;
        int32_t iStored = 0;
        const int iRc = ax_GetElementStoredId(pzFace, &iStored);
        if (iRc != 0) {
            ax_Warn(acName, iRc, "ax_GetElementStoredId");
            return -1;
        }
        for (size_t i = 0; i < vApxFace.size(); ++i)
            if (vApxFace[i].iStoredId == iStored) {
                *piIndex = i;
                return 0;
            }
        return -1;
    });
}

bool st_CheckPointInsideOfFace(AX_ELEMENT* pzFace, const ST_VEC3& adPoint, const std::array<double, 2>& adUv,
                               double dTol)
{
    bool bInside = false;
    KXU_GUARD_CLEAR("st_CheckPointInsideOfFace", "", [&] {
        NF_SURFACE* pzSurf = nullptr;
        Must(ax_GetFaceSurfGeometryPtr(pzFace, &pzSurf), "ax_GetFaceSurfGeometryPtr");
        ST_VEC3 foot{};
        double u = 0, v = 0, dDist = 0;
        int iStatus = 0;
        Must(gm_SfPrp1(pzSurf, adPoint.data(), adUv[0], adUv[1], foot.data(), &u, &v, &dDist, &iStatus), "gm_SfPrp1");
        const apx::Tol zTol;
        int iResult = 1;
        Must(ax_CheckUvPntIsInFace2(zTol.ad, dTol, u, v, pzFace, &iResult, nullptr), "ax_CheckUvPntIsInFace2");
        bInside = iResult == -1;
    });
    return bInside;
}

bool st_IsNewFace2Remove(AX_ELEMENT* pzFace, const ST_APX_FACES& vApxFace, double dTol)
{
    bool bRemove = false;
    KXU_GUARD_CLEAR("st_IsNewFace2Remove", "", [&] {
        size_t i = 0;
        if (st_GetFaceCorrespondingIndexInApxFaceArray(pzFace, vApxFace, &i) != 0)
            return;
        for (const ST_INSIDE_POINT& p : vApxFace[i].vInside)
            if (st_CheckPointInsideOfFace(pzFace, {p[0], p[1], p[2]}, {p[3], p[4]}, dTol))
                return;
        bRemove = true;
    });
    return bRemove;
}

namespace {

// Which surfaces a face set may get: a fitted sheet or any exact one, a
// fitted sheet or the full turn of a cylinder, or only an exact one. Exact
// are those that hold every point of the faces within model tolerance 0:
// a cylinder, a plane, the sweep of the faces' profile and the ruled
// surface between their ends.
enum class SurfaceKind { kAny, kFullTurnOrFit, kExactOnly };

int ApproximateFaceSet(const char* acName, SurfaceKind eKind, double dSliverTol, int nFace,
                       AX_ELEMENT* const* apzFace, int bReplace, double dOffset, double dDiagonal,
                       ST_APX_FACES* pvApxFace, double* pdProximity)
{
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(nFace > 0 && apzFace != nullptr && pvApxFace != nullptr && pdProximity != nullptr);
        const bool bPartSurfaces = eKind != SurfaceKind::kFullTurnOrFit;
        // Model tolerance 0, the gap of a point on a surface, bounds how far
        // the faces may lie from an exact surface.
        constexpr int kRoundTolIndex = 0;
        double dRoundTol = 0;
        Must(ax_GetTolByIndex(kRoundTolIndex, &dRoundTol), "ax_GetTolByIndex");
        const int nGroup = nFace == 1 ? 1 : CountConnectedGroups(nFace, apzFace);
        if (eKind == SurfaceKind::kExactOnly && (nFace < 2 || nGroup != 1))
            return -1;
        if (nFace == 1)
            return ApproximateOneFace(apzFace[0], pvApxFace);
        // 1. Free-edge runs of one connected set become single edges.
        if (nGroup == 1)
            for (int i = 0; i < nFace; ++i)
                if (st_SimplifyFreeEdgesInFace(apzFace[i]) != 0)
                    ax_Warn(acName, 0, "st_SimplifyFreeEdgesInFace");
        // 2. Ignored faces.
        const st_ElementIdSet setAll(apzFace, apzFace + nFace);
        st_ElementIdSet setIgnored, setIgnoredByKind, setIgnoredBoundary;
        for (int i = 0; i < nFace; ++i)
            st_IsFace2Ignore(dSliverTol, apzFace[i], &setIgnoredByKind);
        setIgnored = setIgnoredByKind;
        // 3. Sample points.
        ST_SAMPLE_POINTS vPoint, vOutside;
        double dDefaultExtension = 0;
        Must(st_CalcPoints4SurfaceCalculation(dSliverTol, nFace, apzFace, bReplace, dOffset, setAll, setIgnored,
                                              &setIgnoredBoundary, &vPoint, &dDefaultExtension, &vOutside),
             "st_CalcPoints4SurfaceCalculation");
        // Faces that close round an axis get their cylinder; the others
        // the fitted sheet.
        SurfaceHolder zSurface;
        ST_UV_PAIRS vUv;
        ST_CYLINDER_FIT zCylinder;
        if (nGroup == 1 && FitCylinderRoundAxis(nFace, apzFace, dRoundTol, &zCylinder))
            zSurface.Reset(st_FullCylinderSurface(zCylinder, dDefaultExtension));
        else if (nGroup == 1 && bPartSurfaces)
            zSurface.Reset(CylinderOverFaces(nFace, apzFace, dRoundTol, dDefaultExtension));
        // Their plane serves faces apart as well: its box spans the gap,
        // whose pieces the effective area takes away again.
        if (bPartSurfaces && zSurface.p == nullptr)
            zSurface.Reset(PlaneOverFaces(nFace, apzFace, dRoundTol, dDefaultExtension));
        if (bPartSurfaces && nGroup == 1 && zSurface.p == nullptr)
            zSurface.Reset(SweepOverFaces(nFace, apzFace, dRoundTol, dDefaultExtension));
        if (bPartSurfaces && nGroup == 1 && zSurface.p == nullptr)
            zSurface.Reset(RuledOverFaces(nFace, apzFace, dRoundTol, dDefaultExtension));
        if (zSurface.p != nullptr) {
            vUv = ParametersOnSurface(zSurface.p, vPoint);
        } else if (eKind == SurfaceKind::kExactOnly) {
            return -1;
        } else {
            // 4. A reference frame for a region that wraps far round an axis.
            ST_VEC3 adAxisPoint{};
            ST_FRAME zFrame{};
            const bool bReference = bReplace == 0 && st_CheckRefTransForLargeAngleRegion(vPoint, &adAxisPoint, &zFrame);
            // 5. The first fit.
            ST_FRAME zLocalAxes{};
            Must(st_CalcSurfaceFromPoints(bReference ? 1 : 0, bReference ? &adAxisPoint : nullptr,
                                          bReference ? &zFrame : nullptr, vPoint, st_ElementIdSet(), nGroup,
                                          &zSurface.p, &vUv, &zLocalAxes),
                 "st_CalcSurfaceFromPoints");
            // 6. The second fit, without the faces that stray; the first
            // stands when it fails.
            NF_SURFACE* pzSecond = nullptr;
            if (st_ReApproximateWithEffectedPoints(nFace, apzFace, &vPoint, vOutside, nGroup, &setIgnored,
                                                   &setIgnoredBoundary, setIgnoredByKind, zSurface.p, vUv, bReference,
                                                   bReference ? &adAxisPoint : nullptr, bReference ? &zFrame : nullptr,
                                                   zLocalAxes, dOffset, dDefaultExtension, dDiagonal, &pzSecond) == 0 &&
                pzSecond != nullptr)
                zSurface.Reset(pzSecond);
            else
                ax_Warn(acName, 0, "st_ReApproximateWithEffectedPoints");
        }
        // 7. The trimmed surface and the face over its full range, in the
        // faces' body (the creators work in the current body).
        _AX_BODY* pzBody = nullptr;
        Must(ax_GetElementBody(apzFace[0], &pzBody), "ax_GetElementBody");
        _AX_BODY* pzCurrent = nullptr;
        Must(ax_GetCurrentBody(&pzCurrent) != 0 || pzCurrent != pzBody ? 1 : 0, "ax_GetCurrentBody");
        int32_t iMaxTSur = 0;
        Must(ax_GetBodyMaxElementIndex(pzBody, AX_TYPE_TSUR, &iMaxTSur), "ax_GetBodyMaxElementIndex");
        int iType = -1;
        Must(ac_GetNbfType(zSurface.p, &iType), "ac_GetNbfType");
        AX_ELEMENT* pzTSur = nullptr;
        Must(ax_CreateSrf(iMaxTSur + 1, 0, 1, 1, -1, 0, iType, -1, -1, -1, -1, -1, -1, -1, 0, 0, 0, 0, 0, nullptr,
                          nullptr, nullptr, zSurface.p, &pzTSur),
             "ax_CreateSrf");
        const apx::Tol zTol;
        AX_ELEMENT* pzNewFace = nullptr;
        Must(ax_CreateFullBoundaryFace3(zTol.ad, pzTSur, 1, 0, 1, &pzNewFace), "ax_CreateFullBoundaryFace3");
        AX_CHECK(pzNewFace != nullptr);
        // 8. The record.
        ST_APX_FACE z;
        z.pzFace = pzNewFace;
        Must(st_CollectSamplePoints4EffectiveAreaJudgment(zSurface.p, vPoint, vUv, &z.vInside, pdProximity),
             "st_CollectSamplePoints4EffectiveAreaJudgment");
        z.iStoredId = apx::IdOf(pzNewFace);
        Must(ax_SetIndexAsIdentification(pzNewFace), "ax_SetIndexAsIdentification");
        pvApxFace->push_back(z);
        return 0;
    });
}

} // namespace

int st_ApproximateFacesWithSimpleFace(double dSliverTol, int nFace, AX_ELEMENT* const* apzFace, int bReplace,
                                      double dOffset, double dDiagonal, ST_APX_FACES* pvApxFace,
                                      double* pdProximity)
{
    return ApproximateFaceSet("st_ApproximateFacesWithSimpleFace", SurfaceKind::kAny, dSliverTol, nFace, apzFace,
                              bReplace, dOffset, dDiagonal, pvApxFace, pdProximity);
}

int st_ApproximateFacesWithExactSurface(double dSliverTol, int nFace, AX_ELEMENT* const* apzFace, int bReplace,
                                        double dOffset, double dDiagonal, ST_APX_FACES* pvApxFace,
                                        double* pdProximity)
{
    return ApproximateFaceSet("st_ApproximateFacesWithExactSurface", SurfaceKind::kExactOnly, dSliverTol, nFace,
                              apzFace, bReplace, dOffset, dDiagonal, pvApxFace, pdProximity);
}

int st_ApproximateFaceGroupWithSimpleFace(double dSliverTol, int nFace, AX_ELEMENT* const* apzFace, int bReplace,
                                          double dOffset, double dDiagonal, ST_APX_FACES* pvApxFace,
                                          double* pdProximity)
{
    return ApproximateFaceSet("st_ApproximateFacesWithSimpleFace", SurfaceKind::kFullTurnOrFit, dSliverTol, nFace,
                              apzFace, bReplace, dOffset, dDiagonal, pvApxFace, pdProximity);
}
