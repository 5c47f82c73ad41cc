#include "vuq_topology/shell_path_extrusion/st_DivideSilhouetteFaceNurbs.h"

#include "vuq_topology/shell_path_extrusion/AreaCreatorTestSupport.h"
#include "vuq_topology/shell_path_extrusion/st_DivideFaceAtSilhouetteLine.h"
#include "vuq_topology/face_shell_check/ax_CalculateFaceArea.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuMemory.h"
#include "nurbs/zb/zb_construct.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using fmtest::P3;

const double kUp[3] = {0, 0, 1};

// The boundary curves of a creator, freed as its callers free them.
struct BndCurves {
    int n = 0;
    NW_CURVE** apz = nullptr;
    BndCurves() = default;
    BndCurves(const BndCurves&) = delete;
    BndCurves& operator=(const BndCurves&) = delete;
    ~BndCurves()
    {
        for (int i = 0; apz != nullptr && i < n; ++i)
            nwFreNbs(&apz[i]);
        MogFreeMemory(&apz);
    }
};

std::vector<std::array<double, 2>> ControlUvs(NW_CURVE* pz)
{
    int32_t nCpt = 0;
    EXPECT_EQ(0, nwGetInt(pz, nullptr, &nCpt, nullptr));
    std::vector<double> v(4 * static_cast<size_t>(nCpt));
    EXPECT_EQ(0, nwGetDbl(pz, v.data(), nullptr));
    std::vector<std::array<double, 2>> vUv;
    for (int i = 0; i < nCpt; ++i)
        vUv.push_back({v[4 * i], v[4 * i + 1]});
    return vUv;
}

// A 2D polyline through the UV points.
geotest::CurvePtr UvPolyline(const std::vector<std::array<double, 2>>& vUv)
{
    std::vector<double> vCpt, vKnot = {0};
    for (size_t i = 0; i < vUv.size(); ++i) {
        vCpt.insert(vCpt.end(), {vUv[i][0], vUv[i][1], 0, 1});
        vKnot.push_back(double(i) / double(vUv.size() - 1));
    }
    vKnot.push_back(1);
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(2, static_cast<int32_t>(vUv.size()), vCpt.data(), vKnot.data(), 2, 0, &pz));
    return geotest::CurvePtr(pz);
}

P3 SurfacePoint(AX_ELEMENT* pFace, const double* adUv)
{
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pz));
    P3 p = {0, 0, 0};
    const double adTol[3] = {1e-7, 1e-12, 1e-3};
    EXPECT_EQ(0, gm_GetVectorsOnSrf(adTol, pz, adUv, p.data(), nullptr, nullptr, nullptr));
    return p;
}

class SilhouetteNurbsTest : public fmtest::FaceMeshFixture {
protected:
    int EdgeCount() const { return static_cast<int>(axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE).size()); }
};

// Seen from above, the unit sphere's silhouette is its equator: the good
// points are those of the upper half, and the one boundary curve runs from
// seam to seam through points whose surface point lies on the equator.
TEST_F(SilhouetteNurbsTest, SphereSilhouetteIsTracedAtTheEquator)
{
    AX_ELEMENT* pFace = AddFullFace(bftest::Sphere(1));
    ASSERT_NE(nullptr, pFace);
    vuq::SilhouetteAreaCreator z(pFace, fmtest::kMeshTol[0], fmtest::kMeshTol[1], kUp);
    {
        const QrvErrorLogScope zLog;
        EXPECT_THROW(z.IsGoodVtx(0), KxuException);
        EXPECT_TRUE(QrvErrorLogScope::Raised("IsCalculated()"));
    }
    z.CalcValueAll();
    const AX_MESH* pz = z.GetMesh();
    for (int i = 0; i < pz->nPoint; ++i) {
        const P3 p = fmtest::Pnt(pz, i), n = fmtest::Nrm(pz, i);
        const double dLen = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
        EXPECT_NEAR(n[2] / dLen, z.CalcValue(i), 1e-12) << i;
        EXPECT_EQ(z.CalcValue(i) > 0, z.IsGoodVtx(i)) << i;
        EXPECT_NEAR(p[2], z.CalcValue(i), 1e-6) << "a unit sphere's normal is its point";
    }
    BndCurves c;
    z.CreateInnerBndCurves(&c.n, &c.apz, nullptr);
    ASSERT_EQ(1, c.n);
    const std::vector<std::array<double, 2>> vUv = ControlUvs(c.apz[0]);
    ASSERT_GT(vUv.size(), 4u);
    EXPECT_NEAR(0.0, std::min(vUv.front()[0], vUv.back()[0]), 1e-12);
    EXPECT_NEAR(1.0, std::max(vUv.front()[0], vUv.back()[0]), 1e-12);
    for (const auto& uv : vUv) {
        EXPECT_NEAR(0.5, uv[1], 1e-6);
        EXPECT_NEAR(0.0, SurfacePoint(pFace, uv.data())[2], 1e-6);
    }
}

// With a zero tolerance the bisection ends all the same, close to the
// silhouette.
TEST_F(SilhouetteNurbsTest, PassingPointBisectionEndsWithoutTolerance)
{
    AX_ELEMENT* pFace = AddFullFace(bftest::Sphere(1));
    ASSERT_NE(nullptr, pFace);
    vuq::SilhouetteAreaCreator z(pFace, fmtest::kMeshTol[0], fmtest::kMeshTol[1], kUp);
    z.CalcValueAll();
    const AX_MESH* pz = z.GetMesh();
    int i0 = -1, i1 = -1;
    for (int t = 0; t < pz->nPolygon && i0 < 0; ++t) {
        const std::array<int, 3> k = fmtest::Tri(pz, t);
        for (int j = 0; j < 3; ++j)
            if (z.IsGoodVtx(k[j]) && !z.IsGoodVtx(k[(j + 1) % 3])) {
                i0 = k[j];
                i1 = k[(j + 1) % 3];
                break;
            }
    }
    ASSERT_GE(i0, 0);
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 1, 0.0));
    double adUv[2] = {-1, -1};
    z.GetPassingUv(i0, i1, adUv);
    EXPECT_NEAR(0.0, SurfacePoint(pFace, adUv)[2], 1e-9);
}

// The walk from a point near the equator ends on it within the angle limit
// (1 degree); a walk farther than allowed gives its start back; a limit the
// walk cannot reach is reported as such, not as found.
TEST_F(SilhouetteNurbsTest, RefinedPointsReachTheSilhouetteOrSayWhy)
{
    AX_ELEMENT* pFace = AddFullFace(bftest::Sphere(1));
    ASSERT_NE(nullptr, pFace);
    const double adStart[2] = {0.3, 0.45};
    const P3 start = SurfacePoint(pFace, adStart);
    struct Case {
        const char* acName;
        double dMaxMove;
        double dAngleLimit;
        int iExpected;
    };
    const Case aCase[] = {{"found", 1.0, 1.0, vuq::ST_REFINE_FOUND},
                          {"too far", 0.01, 1.0, vuq::ST_REFINE_TOO_FAR},
                          {"limit out of reach", 1.0, 1e-9, vuq::ST_REFINE_NOT_REACHED}};
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 3, c.dAngleLimit));
        double adPoint[3] = {9, 9, 9}, adUv[2] = {9, 9};
        EXPECT_EQ(c.iExpected, vuq::st_RefinePnt(c.dMaxMove, 1.0, adStart, pFace, kUp, adPoint, adUv));
        if (c.iExpected == vuq::ST_REFINE_TOO_FAR) {
            EXPECT_EQ(adStart[0], adUv[0]);
            EXPECT_EQ(adStart[1], adUv[1]);
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(start[k], adPoint[k], 1e-12);
            continue;
        }
        EXPECT_LT(std::fabs(adPoint[2]), std::sin(1.0 / 57.29577951308232));
        EXPECT_NEAR(0.5, adUv[1], 0.01);
        EXPECT_NEAR(0.3, adUv[0], 1e-6) << "the walk keeps to its meridian";
        const P3 p = SurfacePoint(pFace, adUv);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(p[k], adPoint[k], 1e-9);
    }
}

// A boundary curve becomes an edge on the silhouette: the equator as a
// closed edge from the seam point; a curve whose points all lie too far
// gives none; refined points closer than 10 tol0 to the last one kept are
// dropped, except that the curve's end replaces the last one kept.
TEST_F(SilhouetteNurbsTest, RefinedCurvesBecomeSilhouetteEdges)
{
    AX_ELEMENT* pFace = AddFullFace(bftest::Sphere(1));
    ASSERT_NE(nullptr, pFace);
    const int nEdge = EdgeCount();
    struct Case {
        const char* acName;
        std::vector<std::array<double, 2>> vUv;
        int iExpected;
        double dEndU;  // where the edge ends (u on the equator)
    };
    const Case aCase[] = {{"equator", {{0, 0.45}, {0.25, 0.52}, {0.5, 0.47}, {0.75, 0.55}, {1, 0.45}}, 0, 0.0},
                          {"all too far", {{0.2, 0.05}, {0.4, 0.05}}, -1, 0},
                          {"end replaces the last kept", {{0.3, 0.45}, {0.5, 0.45}, {0.5005, 0.45}}, 0, 0.5005},
                          {"end too close to the only one kept", {{0.3, 0.45}, {0.3005, 0.45}}, -1, 0}};
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        const geotest::CurvePtr pzUv = UvPolyline(c.vUv);
        AX_ELEMENT* pEdge = nullptr;
        const int nBefore = EdgeCount();
        ASSERT_EQ(c.iExpected, vuq::st_RefineCurve(2.0, pFace, kUp, pzUv.get(), &pEdge));
        if (c.iExpected != 0) {
            EXPECT_EQ(nBefore, EdgeCount());
            continue;
        }
        ASSERT_NE(nullptr, pEdge);
        EXPECT_EQ(nBefore + 1, EdgeCount());
        EXPECT_TRUE(axtest::BrepListOf(pEdge, AX_LIST_EDGE_UVC).empty());
        NW_CURVE* pzCurve = nullptr;
        ASSERT_EQ(0, ax_GetEdgeGeometryPtr(pEdge, &pzCurve));
        double t0 = 0, t1 = 0;
        ASSERT_EQ(0, gm_GetCurveParamRange(pzCurve, &t0, &t1));
        for (int k = 0; k <= 20; ++k) {
            double p[3] = {0, 0, 0};
            ASSERT_EQ(0, ax_gtptvc(m_adTol, 0, t0 + (t1 - t0) * k / 20, pzCurve, p, nullptr, nullptr));
            EXPECT_NEAR(0.0, p[2], 0.02) << k;
            EXPECT_NEAR(1.0, std::hypot(p[0], p[1]), 1e-3) << k;
        }
        AX_ELEMENT* apEnd[2] = {nullptr, nullptr};
        ASSERT_EQ(0, ax_GetEdgeVertices(pEdge, &apEnd[0], &apEnd[1]));
        double p[3] = {0, 0, 0};
        ASSERT_EQ(0, ax_GetVertexGeometry(apEnd[1], p));
        const double a = 2 * M_PI * c.dEndU;
        EXPECT_NEAR(std::cos(a), p[0], 1e-3);
        EXPECT_NEAR(std::sin(a), p[1], 1e-3);
        if (c.dEndU == 0.0) {
            EXPECT_EQ(apEnd[0], apEnd[1]) << "the equator closes on its start";
        }
    }
    EXPECT_GE(EdgeCount(), nEdge);
}

// A spherical cap below the equator seen from above has no good point, seen
// from below only good ones: no curve, and the face comes back whole, low
// or up. A whole sphere seen from above is cut at its equator into halves
// of 2 pi each.
TEST_F(SilhouetteNurbsTest, WholeFacesAreSortedAndASphereIsHalved)
{
    AX_ELEMENT* pCap = AddFullFace(bftest::Revolved(0, 0, 1, -M_PI / 2, -M_PI / 6, 1));
    ASSERT_NE(nullptr, pCap);
    for (double dz : {1.0, -1.0}) {
        SCOPED_TRACE(dz);
        const double adDir[3] = {0, 0, dz};
        int nUp = -1, nLow = -1;
        AX_ELEMENT** apzUp = nullptr;
        AX_ELEMENT** apzLow = nullptr;
        ASSERT_EQ(0, st_DivideSilhouetteFaceNurbs(fmtest::kMeshTol, pCap, adDir, &nUp, &apzUp, &nLow, &apzLow));
        EXPECT_EQ(dz > 0 ? 0 : 1, nUp);
        EXPECT_EQ(dz > 0 ? 1 : 0, nLow);
        EXPECT_EQ(pCap, dz > 0 ? apzLow[0] : apzUp[0]);
        EXPECT_EQ(nullptr, dz > 0 ? apzUp : apzLow);
        void* pv = apzUp;
        ax_free(&pv);
        pv = apzLow;
        ax_free(&pv);
    }

    AX_ELEMENT* pSphere = AddFullFace(bftest::Sphere(1));
    ASSERT_NE(nullptr, pSphere);
    int nUp = -1, nLow = -1;
    AX_ELEMENT** apzUp = nullptr;
    AX_ELEMENT** apzLow = nullptr;
    ASSERT_EQ(0, st_DivideSilhouetteFaceNurbs(fmtest::kMeshTol, pSphere, kUp, &nUp, &apzUp, &nLow, &apzLow));
    EXPECT_GE(nUp, 1);
    EXPECT_GE(nLow, 1);
    const double adMeshTol[2] = {0.001, 5.0};
    const auto Area = [&](int n, AX_ELEMENT** apz) {
        double dSum = 0.0;
        for (int i = 0; i < n; ++i) {
            double d = 0.0;
            EXPECT_EQ(0, ax_CalculateFaceArea(adMeshTol, apz[i], &d));
            dSum += d;
        }
        return dSum;
    };
    EXPECT_NEAR(2.0 * M_PI, Area(nUp, apzUp), 0.02);
    EXPECT_NEAR(2.0 * M_PI, Area(nLow, apzLow), 0.02);
    void* pv = apzUp;
    ax_free(&pv);
    pv = apzLow;
    ax_free(&pv);
}

} // namespace
