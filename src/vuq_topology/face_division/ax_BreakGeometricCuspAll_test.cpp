#include "vuq_topology/face_division/ax_BreakGeometricCuspAll.h"

#include "vuq_element/factory/FacePairTestSupport.h"
#include "vuq_element/heal_helper/BodyOperationTestSupport.h"
#include "vuq_env/environment/KevObjectPlugin.h"

#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_utility/ax_Memory.h"
#include "hdr/testing/ErrorLogScope.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/zb_construct.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

using namespace axtest;

// A quadratic curve through the control points (z = 0), its knots scaled
// by dScale.
geotest::CurvePtr Quadratic(const std::vector<std::array<double, 2>>& vP, std::vector<double> vKnot,
                            double dScale = 1.0)
{
    std::vector<double> v;
    for (const auto& p : vP)
        v.insert(v.end(), {p[0], p[1], 0.0, 1.0});
    for (double& t : vKnot)
        t *= dScale;
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(3, static_cast<int>(vP.size()), v.data(), vKnot.data(), 3, 0, &pz));
    if (pz != nullptr)
        pz->clsflg = 0;
    return geotest::CurvePtr(pz);
}

// Along the x axis from 0 to 1, standing still at 0.25 and at 0.75 (knots
// 0.25 and 0.75 with repeated control points), moving at 0.5.
geotest::CurvePtr TwoCuspLine(double dScale = 1.0)
{
    return Quadratic({{0, 0}, {0.25, 0}, {0.25, 0}, {0.75, 0}, {0.75, 0}, {1, 0}}, {0, 0, 0, .25, .5, .75, 1, 1, 1},
                     dScale);
}

std::vector<double> Cusps(NW_CURVE* pz, double dDerivTol)
{
    int n = -1;
    double* pd = nullptr;
    EXPECT_EQ(0, st_CheckNbcGeometricCusp(dDerivTol, 1e-9, pz, &n, &pd));
    std::vector<double> v;
    if (pd != nullptr)
        v.assign(pd, pd + n);
    else
        EXPECT_EQ(0, n);
    void* pv = pd;
    ax_free(&pv);
    return v;
}

TEST(GeometricCuspTest, CuspKnotsOfCurves)
{
    struct Case {
        const char* acName;
        geotest::CurvePtr pCurve;
        std::vector<double> vCusp;
    };
    const std::vector<double> vHalf = {0, 0, 0, .5, 1, 1, 1};
    Case aCase[] = {
        {"no inner knot", geotest::Line({0, 0, 0}, {1, 0, 0}), {}},
        {"smooth at its knot", Quadratic({{0, 0}, {1, 0}, {2, 1}, {3, 1}}, vHalf), {}},
        {"repeated control point", Quadratic({{0, 0}, {1, 0}, {1, 0}, {1, 1}}, vHalf), {0.5}},
        {"two cusps", TwoCuspLine(), {0.25, 0.75}},
        {"two cusps over [0, 2]", TwoCuspLine(2.0), {0.5, 1.5}},
    };
    for (Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        const std::vector<double> v = Cusps(c.pCurve.get(), 1e-6);
        ASSERT_EQ(c.vCusp.size(), v.size());
        for (size_t i = 0; i < v.size(); ++i)
            EXPECT_NEAR(c.vCusp[i], v[i], 1e-12);
    }

    // A derivative as long as the tolerance is no cusp; just shorter is.
    geotest::CurvePtr p = Quadratic({{0, 0}, {1, 0}, {2, 1}, {3, 1}}, vHalf);
    double adPoint[3], adDeriv[3];
    ASSERT_EQ(0, nwCvVect(p.get(), 0.5, 1, adPoint, adDeriv));
    const double d = std::sqrt(adDeriv[0] * adDeriv[0] + adDeriv[1] * adDeriv[1] + adDeriv[2] * adDeriv[2]);
    EXPECT_NEAR(2.0 * std::sqrt(2.0), d, 1e-12);  // 2 (P2 - P1) / (u4 - u2)
    EXPECT_TRUE(Cusps(p.get(), d).empty());
    EXPECT_EQ(std::vector<double>{0.5}, Cusps(p.get(), std::nextafter(d, 10.0)));

    QrvErrorLogScope log;
    int n = 0;
    double* pd = nullptr;
    EXPECT_EQ(1, st_CheckNbcGeometricCusp(1e-6, 1e-9, nullptr, &n, &pd));
    EXPECT_EQ(1, st_CheckNbcGeometricCusp(1e-6, 1e-9, p.get(), nullptr, &pd));
    EXPECT_EQ(1, st_BreakGeometricCusp(1e-6, nullptr));
    AX_ELEMENT* pzNone = nullptr;
    EXPECT_EQ(1, st_BreakGeometricCusp(1e-6, &pzNone));
}

// Cubes in bodies of the kernel, with the object plug-ins: the index
// tables follow the edges the breaking makes.
class BreakGeometricCuspTest : public KernelBodyFixture {
protected:
    void SetUp() override
    {
        KernelBodyFixture::SetUp();
        vuq::ax_RegisterObjectPlugins(m_pzSession.Get());
    }
    // The x coordinates of the body's vertices on the cube's bottom front
    // edge (y = z = 0), ascending.
    static std::vector<double> FrontEdgeVertices(_AX_BODY* pzBody)
    {
        std::vector<double> v;
        for (const auto& p : VertexPoints(pzBody))
            if (std::fabs(p[1]) < 1e-9 && std::fabs(p[2] - p[2]) < 1e-9 && std::fabs(p[2]) < 1e-9)
                v.push_back(p[0]);
        return v;
    }
};

// The cube's edge (0,0,0) -> (1,0,0) on a line that stands still at two
// knots is broken once at both, into three edges; the shell stays closed.
// A clean cube is left as it was.
TEST_F(BreakGeometricCuspTest, EdgeBrokenAtEveryCusp)
{
    for (double dScale : {1.0, 2.0}) {
        SCOPED_TRACE(dScale);
        BrepHandles zCube;
        _AX_BODY* pzBody = NewCubeBody({0, 0, 0}, 1.0, &zCube);
        fptest::SetEdgeCurve(zCube.vEdge[0], TwoCuspLine(dScale));
        ASSERT_EQ(0, ax_BreakGeometricCuspInBody(reinterpret_cast<AX_ELEMENT*>(pzBody)));
        EXPECT_EQ(14, BrepCount(pzBody, AX_LIST_BODY_EDGE));
        EXPECT_EQ(10, BrepCount(pzBody, AX_LIST_BODY_VERTEX));
        const std::vector<double> v = FrontEdgeVertices(pzBody);
        ASSERT_EQ(4u, v.size());
        EXPECT_NEAR(0.0, v[0], 1e-12);
        EXPECT_NEAR(0.25, v[1], 1e-9);
        EXPECT_NEAR(0.75, v[2], 1e-9);
        EXPECT_NEAR(1.0, v[3], 1e-12);
        EXPECT_TRUE(CheckClosedShell(pzBody));
    }
    _AX_BODY* pzClean = NewCubeBody();
    ASSERT_EQ(0, ax_BreakGeometricCuspInBody(reinterpret_cast<AX_ELEMENT*>(pzClean)));
    EXPECT_EQ(CubeCounts(), BodyCounts(pzClean));
}

// The model form walks every loaded body.
TEST_F(BreakGeometricCuspTest, EveryBodyOfTheModel)
{
    std::vector<_AX_BODY*> vBody;
    for (int i = 0; i < 2; ++i) {
        BrepHandles zCube;
        vBody.push_back(NewCubeBody({3.0 * i, 0, 0}, 1.0, &zCube));
        fptest::SetEdgeCurve(zCube.vEdge[0], Quadratic({{3.0 * i, 0}, {3.0 * i + 0.5, 0}, {3.0 * i + 0.5, 0},
                                                        {3.0 * i + 1, 0}},
                                                       {0, 0, 0, .5, 1, 1, 1}));
    }
    ASSERT_EQ(0, ax_BreakGeometricCuspAll());
    for (_AX_BODY* pzBody : vBody) {
        EXPECT_EQ(13, BrepCount(pzBody, AX_LIST_BODY_EDGE));
        EXPECT_EQ(9, BrepCount(pzBody, AX_LIST_BODY_VERTEX));
        EXPECT_TRUE(CheckClosedShell(pzBody));
    }
}

} // namespace
