// Regression planes and surface normals against hand-worked values: points
// on a known plane with noise, a half cylinder's normals, faces of a
// cuboid built with the kernel's creator.
#include "vuq_simplify/cuboid_approximation/sface_planes/KspACRegressionPlanes.h"

#include "vuq_simplify/step_recognition/GeneralStepTestSupport.h"

#include "testing/ErrorLogScope.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/interface/query/analytic/gm_CnvAnalyticToNURB.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_sbrep/ax_CreateShellSbrepStructure.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_topology/shell_path_extrusion/ax_ExtrudeFaceToSolid.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/brep_edit/face_geometry/ax_GetFaceAllVertex.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

using namespace vuq;
using steptest::TakeArray;

const double PI = 3.14159265358979323846;

class RegressionPlaneTest : public steptest::StepFixture {
protected:
    void SetUp() override
    {
        StepFixture::SetUp();
        NewBuilder();
        ASSERT_EQ(0, ax_GetTol(m_adTol));
    }
    // A class of the axis and sign with the given points, all with one
    // normal, and its box.
    static ST_PLANE_CALC_DATA Class(int eAxis, int iSign, const std::vector<std::array<double, 3>>& vP,
                                    const std::array<double, 3>& n = {0, 0, 1})
    {
        ST_PLANE_CALC_DATA z;
        z.m_eAxis = eAxis;
        z.m_iSign = iSign;
        for (const std::array<double, 3>& p : vP)
            z.m_vecPoint.push_back(ST_SAMPLE_POINT{{p[0], p[1], p[2]}, {n[0], n[1], n[2]}, 1.0});
        std::array<double, 3> lo{1e300, 1e300, 1e300}, hi{-1e300, -1e300, -1e300};
        for (const std::array<double, 3>& p : vP)
            for (size_t k = 0; k < 3; ++k)
                lo[k] = std::min(lo[k], p[k]), hi[k] = std::max(hi[k], p[k]);
        for (size_t k = 0; k < 3; ++k)
            z.m_adBox[k] = (lo[k] + hi[k]) / 2, z.m_adBox[3 + k] = (hi[k] - lo[k]) / 2;
        return z;
    }
    double m_adTol[3] = {};
};

// z = 5 + 0.1 x - 0.05 y on a 5 x 5 grid, each point raised or lowered by
// 1e-4 in a fixed pattern.
std::vector<std::array<double, 3>> NoisyTiltedPlane()
{
    std::vector<std::array<double, 3>> v;
    for (int i = 0; i < 5; ++i)
        for (int k = 0; k < 5; ++k) {
            const double x = i, y = k;
            const double dNoise = ((i * 7 + k * 3) % 5 - 2) * 0.5e-4;
            v.push_back({x, y, 5 + 0.1 * x - 0.05 * y + dNoise});
        }
    return v;
}

TEST_F(RegressionPlaneTest, FitsNoisyPointsOfAKnownPlaneTurnedToTheClassSign)
{
    const double dLen = std::sqrt(0.1 * 0.1 + 0.05 * 0.05 + 1.0);
    const double adN[3] = {-0.1 / dLen, 0.05 / dLen, 1.0 / dLen};
    ST_REGRESSION_PLANE zUp{}, zDown{};
    ASSERT_EQ(0, st_ComputeRegressionPlane(nullptr, Class(2, 1, NoisyTiltedPlane()), &zUp));
    ASSERT_EQ(0, st_ComputeRegressionPlane(nullptr, Class(2, -1, NoisyTiltedPlane()), &zDown));
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(adN[k], zUp.m_adN[k], 1e-4) << k;
        EXPECT_NEAR(-adN[k], zDown.m_adN[k], 1e-4) << k;
        // The turned plane keeps a right-handed frame: V turns with N.
        EXPECT_NEAR(-zUp.m_adV[k], zDown.m_adV[k], 1e-12) << k;
        EXPECT_NEAR(zUp.m_adU[k], zDown.m_adU[k], 1e-12) << k;
    }
    const double* o = zUp.m_adOrigin;
    EXPECT_NEAR(5 + 0.1 * o[0] - 0.05 * o[1], o[2], 1e-4);
    EXPECT_NEAR(-zUp.m_adRange[3], zDown.m_adRange[1], 1e-12);
    EXPECT_NEAR(-zUp.m_adRange[1], zDown.m_adRange[3], 1e-12);
}

TEST_F(RegressionPlaneTest, AFailedFitTakesTheClassBasicPlane)
{
    // Two points: no plane; the class box is centre (1, 2, 3), half extents
    // (1, 0.5, 0.25).
    const std::vector<std::array<double, 3>> vP = {{0, 1.5, 2.75}, {2, 2.5, 3.25}};
    struct Case {
        int eAxis;
        std::array<double, 4> adRange;
    };
    const Case aCase[] = {{0, {-0.5, -0.25, 0.5, 0.25}}, {1, {-0.25, -1, 0.25, 1}}, {2, {-1, -0.5, 1, 0.5}}};
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.eAxis);
        ST_REGRESSION_PLANE z{};
        ASSERT_EQ(0, st_ComputeRegressionPlane(nullptr, Class(c.eAxis, 1, vP), &z));
        EXPECT_EQ(1.0, z.m_adN[c.eAxis]);
        EXPECT_EQ(1.0, z.m_adU[(c.eAxis + 1) % 3]);
        EXPECT_EQ(1.0, z.m_adV[(c.eAxis + 2) % 3]);
        const double adCentre[3] = {1, 2, 3};
        for (int k = 0; k < 3; ++k)
            EXPECT_DOUBLE_EQ(adCentre[k], z.m_adOrigin[k]);
        for (int k = 0; k < 4; ++k)
            EXPECT_DOUBLE_EQ(c.adRange[static_cast<size_t>(k)], z.m_adRange[k]) << k;
    }
    ST_REGRESSION_PLANE z{};
    EXPECT_EQ(-1, st_ComputeRegressionPlane(nullptr, Class(5, 1, vP), &z));
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, st_CalcRegressionPlane(nullptr, nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Has("st_CalcRegressionPlane", "pzClass != nullptr"));
}

// Points on the plane x = 3 in a class of axis z: the fitted normal is not
// the class's, so the plane follows the mean of the point normals.
TEST_F(RegressionPlaneTest, AFitAcrossTheClassAxisFollowsThePointNormals)
{
    const std::vector<std::array<double, 3>> vP = {{3, 0, 1}, {3, 2, 1}, {3, 0, 5}, {3, 2, 5}};
    ST_REGRESSION_PLANE z{};
    ASSERT_EQ(0, st_ComputeRegressionPlane(nullptr, Class(2, 1, vP, {0.6, 0, 0.8}), &z));
    // N = (0.6, 0, 0.8); V = N x (1, 0, 0) = (0, 0.8, 0); U = V x N.
    const double adN[3] = {0.6, 0, 0.8}, adV[3] = {0, 0.8, 0}, adU[3] = {0.64, 0, -0.48};
    const double adOrigin[3] = {3, 1, 3};
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(adN[k], z.m_adN[k], 1e-12) << k;
        EXPECT_NEAR(adV[k], z.m_adV[k], 1e-12) << k;
        EXPECT_NEAR(adU[k], z.m_adU[k], 1e-12) << k;
        EXPECT_NEAR(adOrigin[k], z.m_adOrigin[k], 1e-12) << k;
    }
    // Half extents (0, 1, 2): |U.d| = 0.96, |V.d| = 0.8.
    const double adRange[4] = {-0.96, -0.8, 0.96, 0.8};
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(adRange[k], z.m_adRange[k], 1e-12) << k;
}

// The half cylinder x^2 + y^2 = 4, 0 <= angle <= pi, 0 <= z <= 3, its
// angle along u.
struct HalfCylinder {
    NF_SURFACE* p = nullptr;
    double adU[2] = {0, 0};
    HalfCylinder()
    {
        NF_CYLINDER z{};
        z.type = NF_TYPE_CYLINDER;
        const double x[3] = {1, 0, 0}, y[3] = {0, 1, 0}, n[3] = {0, 0, 1};
        for (int k = 0; k < 3; ++k)
            z.origin[k] = 0.0, z.u_vec[k] = x[k], z.v_vec[k] = y[k], z.n_vec[k] = n[k];
        z.rad = 2.0, z.bgnang = 0.0, z.endang = PI, z.botheight = 0.0, z.topheight = 3.0;
        EXPECT_EQ(0, gm_CnvCylinderToNURB(0, 1, &z, &p));
        EXPECT_EQ(0, gm_GetSurfParamRange(p, &adU[0], &adU[1], nullptr, nullptr));
    }
    ~HalfCylinder() { nfFreNbf(&p); }
    HalfCylinder(const HalfCylinder&) = delete;
    HalfCylinder& operator=(const HalfCylinder&) = delete;
};

TEST_F(RegressionPlaneTest, HalfCylinderNormalsDivideWhereTheyLeaveAndReturnToX)
{
    HalfCylinder zCyl;
    ASSERT_NE(nullptr, zCyl.p);
    double adV[2] = {0, 0};
    ASSERT_EQ(0, gm_GetSurfParamRange(zCyl.p, nullptr, nullptr, &adV[0], &adV[1]));
    const double dFixedV = (adV[0] + adV[1]) / 2;
    // 41 samples after range start, the last at range end; the angle of
    // each comes from its point, independently of the normals.
    std::vector<double> vT;
    for (int k = 1; k <= 41; ++k)
        vT.push_back(zCyl.adU[0] + (zCyl.adU[1] - zCyl.adU[0]) * k / 41.0);
    auto angle = [&](double t) {
        double p[3];
        EXPECT_EQ(0, ax_sfvect(m_adTol, 0, t, dFixedV, zCyl.p, p, nullptr, nullptr));
        return std::atan2(p[1], p[0]);
    };
    double dFirst45 = 0, dFirst135 = 0;
    for (double t : vT) {
        if (dFirst45 == 0 && angle(t) > PI / 4)
            dFirst45 = t;
        if (dFirst135 == 0 && angle(t) > 3 * PI / 4)
            dFirst135 = t;
    }
    ASSERT_GT(dFirst135, dFirst45);

    std::vector<double> vDiv;
    double adAngle[2] = {-1, -1}, dAvgMin = 7;
    ASSERT_EQ(0, st_CalcNormalVectorArrayAlongIsoCrv(m_adTol, zCyl.p, 1, dFixedV, 0, static_cast<int>(vT.size()),
                                                     vT.data(), zCyl.adU, &vDiv, adAngle, &dAvgMin));
    ASSERT_EQ(4u, vDiv.size());
    EXPECT_DOUBLE_EQ(zCyl.adU[0], vDiv[0]);
    EXPECT_DOUBLE_EQ(dFirst45, vDiv[1]);
    EXPECT_DOUBLE_EQ(dFirst135, vDiv[2]);
    EXPECT_DOUBLE_EQ(zCyl.adU[1], vDiv[3]);
    // The normals turn from +x (or -x) through y to -x (+x): measured from
    // the x axis the angle runs from the first sample's to pi.
    const double dA1 = angle(vT[0]);
    EXPECT_NEAR(std::min(dA1, PI - dA1), std::min(adAngle[0], PI - adAngle[0]), 1e-6);
    EXPECT_NEAR(PI, std::max(adAngle[1], PI - adAngle[0]), 1e-6);
    // The mean normal lies in the xy plane: its least component is 0.
    EXPECT_NEAR(0.0, dAvgMin, 1e-9);
}

TEST_F(RegressionPlaneTest, HalfCylinderWithoutAChangeAtTheBasicAxisKeepsItsEnds)
{
    HalfCylinder zCyl;
    ASSERT_NE(nullptr, zCyl.p);
    struct Case {
        const char* acName;
        int eAxis;
        std::vector<double> vT;
    };
    const double u0 = zCyl.adU[0], u1 = zCyl.adU[1];
    std::vector<double> vDense;
    for (int k = 1; k <= 20; ++k)
        vDense.push_back(u0 + (u1 - u0) * k / 20.0);
    const Case aCase[] = {
        // Two samples only, at start and end, both with a normal along x.
        {"one sample beyond the end", 0, {u1 + 1.0}},
        // x to y and back to x, but the basic axis is z.
        {"changes away from the basic axis", 2, vDense},
        {"no sample after the start", 0, {u0}},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        std::vector<double> vDiv;
        double adAngle[2] = {-1, -1}, dAvgMin = 7;
        ASSERT_EQ(0, st_CalcNormalVectorArrayAlongIsoCrv(m_adTol, zCyl.p, 1, 0.0, c.eAxis,
                                                         static_cast<int>(c.vT.size()), c.vT.data(), zCyl.adU, &vDiv,
                                                         adAngle, &dAvgMin));
        ASSERT_EQ(2u, vDiv.size());
        EXPECT_DOUBLE_EQ(u0, vDiv[0]);
        EXPECT_DOUBLE_EQ(u1, vDiv[1]);
        EXPECT_EQ(-1.0, dAvgMin);
    }
}

// A 3 x 2 x 1 cuboid of the kernel's creator: the tilt of a face is 0
// against the axes it contains and pi/2 against the axis along its normal;
// its bottom and top, typed as planes, give their planes' directions.
TEST_F(RegressionPlaneTest, CuboidFacesGiveTheirPlanesAndTilts)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const double o[3] = {0, 0, 0}, u[3] = {3, 0, 0}, v[3] = {0, 2, 0}, n[3] = {0, 0, 1};
    AX_ELEMENT *pzShell = nullptr, *pzBottom = nullptr, *pzTop = nullptr;
    ASSERT_EQ(0, ax_CreateCuboidInVolume2(b.AddVolume(), o, u, v, n, &pzShell, &pzBottom, &pzTop));
    AX_ELEMENT* pzBody = reinterpret_cast<AX_ELEMENT*>(b.Body());
    ASSERT_EQ(0, ax_CreateShellSbrepStructureInBody2(pzBody, 0.2, 10.0, 20.0, 1, 1));
    for (AX_ELEMENT* pzFace : {pzBottom, pzTop}) {
        AX_ELEMENT* pzSFace = nullptr;
        ASSERT_EQ(0, ax_GetFaceSFace(pzFace, &pzSFace));
        double adU[3], adV[3], adN[3];
        ASSERT_TRUE(st_CalcVecNFromFace(pzSFace, adU, adV, adN));
        EXPECT_NEAR(1.0, std::fabs(adN[2]), 1e-12);
        EXPECT_NEAR(0.0, adU[2], 1e-12);
        EXPECT_NEAR(0.0, adV[2], 1e-12);
    }
    EXPECT_FALSE(st_CalcVecNFromFace(nullptr, nullptr, nullptr, nullptr));

    int anAxis[3] = {0, 0, 0};
    for (AX_ELEMENT* pzFace : axtest::BrepListOf(pzBody, AX_LIST_BODY_FACE)) {
        // The face's normal axis from its corner box: the flat direction.
        double lo[3] = {1e300, 1e300, 1e300}, hi[3] = {-1e300, -1e300, -1e300};
        int nVertex = 0;
        AX_ELEMENT** apzVertex = nullptr;
        ASSERT_EQ(0, ax_GetFaceAllVertex(pzFace, 1, &nVertex, &apzVertex));
        for (AX_ELEMENT* pzVertex : TakeArray(nVertex, apzVertex)) {
            double p[3];
            ASSERT_EQ(0, ax_GetVertexGeometry(pzVertex, p));
            for (int k = 0; k < 3; ++k)
                lo[k] = std::min(lo[k], p[k]), hi[k] = std::max(hi[k], p[k]);
        }
        int iAxis = -1;
        for (int k = 0; k < 3; ++k)
            if (hi[k] - lo[k] < 1e-9)
                iAxis = k;
        ASSERT_GE(iAxis, 0);
        ++anAxis[iAxis];
        for (int eBasic = 0; eBasic < 3; ++eBasic) {
            SCOPED_TRACE(testing::Message() << "normal axis " << iAxis << ", basic plane " << eBasic);
            double adMax[2] = {0, 0}, adAvg[2] = {0, 0};
            int nSample = 0;
            ASSERT_EQ(0, st_CalcMaxAngleFromPlaneNormal2NbfNormal(pzFace, eBasic, adMax, adAvg, &nSample));
            EXPECT_GT(nSample, 0);
            for (int l = 0; l < 2; ++l) {
                const int eInPlane = (eBasic + 1 + l) % 3;
                const double dExpected = eInPlane == iAxis ? PI / 2 : 0.0;
                EXPECT_NEAR(dExpected, adMax[l], 1e-9) << l;
                EXPECT_NEAR(dExpected, adAvg[l], 1e-9) << l;
            }
        }
    }
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(2, anAxis[k]) << k;
}

// A sharp S-edge of a cuboid has no faces of its own: without S-faces to
// add there is nothing to fit.
TEST_F(RegressionPlaneTest, NeighbourRegressionPlaneNeedsFacesToSample)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const double o[3] = {0, 0, 0}, u[3] = {3, 0, 0}, v[3] = {0, 1, 0}, n[3] = {0, 0, 1};
    AX_ELEMENT *pzShell = nullptr, *pzBottom = nullptr, *pzTop = nullptr;
    ASSERT_EQ(0, ax_CreateCuboidInVolume2(b.AddVolume(), o, u, v, n, &pzShell, &pzBottom, &pzTop));
    AX_ELEMENT* pzBody = reinterpret_cast<AX_ELEMENT*>(b.Body());
    ASSERT_EQ(0, ax_CreateShellSbrepStructureInBody2(pzBody, 0.2, 10.0, 20.0, 1, 1));
    int nSEdge = 0;
    AX_ELEMENT** apzSEdge = nullptr;
    ASSERT_EQ(0, ax_GetBodyAllSEdge(pzBody, &nSEdge, &apzSEdge));
    const std::vector<AX_ELEMENT*> vSEdge = TakeArray(nSEdge, apzSEdge);
    ASSERT_FALSE(vSEdge.empty());
    AX_ELEMENT* apzNone[2] = {nullptr, nullptr};
    double adOrigin[3] = {0, 0, 0}, adNormal[3] = {0, 0, 0};
    EXPECT_EQ(-1, st_CalcRegressionPlaneFromNeighborSFace(vSEdge[0], apzNone, 1, 1, 2, nullptr, adOrigin, adNormal));
}

TEST_F(RegressionPlaneTest, MissingOutputsAreRefusedWithTheirNames)
{
    QrvErrorLogScope zLog;
    double ad2[2] = {0, 0};
    int n = 0;
    EXPECT_EQ(99, st_CalcMaxAngleFromPlaneNormal2NbfNormal(nullptr, 0, ad2, nullptr, &n));
    EXPECT_TRUE(QrvErrorLogScope::Has("st_CalcMaxAngleFromPlaneNormal2NbfNormal",
                                      "adMaxAngleFromNormal && adMaxAngleFromNormalAverage && pnSample"));
    EXPECT_EQ(99, st_CalcNormalVectorArrayAlongIsoCrv(m_adTol, nullptr, 0, 0.0, 0, 0, nullptr, ad2, nullptr, nullptr,
                                                      nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Has("st_CalcNormalVectorArrayAlongIsoCrv",
                                      "pdAverageAngleFromBasicPlaneMin && adAngleRangeFromBasic"));
    const double adDir[3] = {1, 0, 0};
    EXPECT_EQ(99, st_CalcOriginalNormalFromNeighborSFace(nullptr, adDir, nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Has("st_CalcOriginalNormalFromNeighborSFace", "adNormalBySFace"));
}

} // namespace
