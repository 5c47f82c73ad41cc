// Whether an edge across a gap at a vertex runs along the faces it would
// border, and when the smaller gap tolerance applies.
#include "vuq_topology/face_division/st_EdgeInsertableAtGap.h"

#include "vuq_topology/face_division/TJointTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/nf/nf_eval.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using tjtest::P3;

constexpr double kDegrees = 57.29577951308232;

class EdgeInsertableAtGapTest : public tjtest::TJointFixture {
protected:
    void TearDown() override
    {
        FreeTables();
        TJointFixture::TearDown();
    }
    void FreeTables()
    {
        FreeLoopInfoTable(m_nLoop, &m_ppzInfo);
        void* pv = m_ppzLoop;
        ax_free(&pv);
        m_ppzLoop = nullptr;
        m_nLoop = 0;
    }
    void Collect(AX_ELEMENT* pzVertex)
    {
        FreeTables();
        ASSERT_EQ(0, CreateLoopTableRelatedToVertex(pzVertex, &m_nLoop, &m_ppzLoop));
        ASSERT_EQ(0, CreateLoopInfoData(pzVertex, m_nLoop, m_ppzLoop, &m_ppzInfo));
    }
    void Tol(double adTol[3])
    {
        ASSERT_EQ(0, ax_GetModelCalcTolerances(m_pzModel, adTol));
    }

    int m_nLoop = 0;
    AX_ELEMENT** m_ppzLoop = nullptr;
    LOOP_INFO** m_ppzInfo = nullptr;
};

// Gap vectors against the plane z = 0 of face "top" at the joint: along
// the normal both tests call it perpendicular, in the plane neither does;
// the plain test allows a tangential part up to its tolerance, the nearly
// test an angle up to AnglePerpInsertCurve (15 degrees) from the normal,
// and gives the angle between gap and plane when it is exceeded.
TEST_F(EdgeInsertableAtGapTest, GapAgainstTheFaceNormal)
{
    NewTJoint({0.02, -0.05, 0}, 0.02);
    double adTol[3];
    Tol(adTol);
    const double dTangential = 0.01;
    auto Tilted = [](double dDeg) {
        const double r = 0.05;
        return P3{r * std::sin(dDeg / kDegrees), 0, r * std::cos(dDeg / kDegrees)};
    };
    struct Case {
        const char* acName;
        P3 adGap;
        int bPerpendicular, bNearly;
        double dAngle;  // -1: not written
    };
    const Case aCase[] = {
        {"normal", {0, 0, 0.05}, 1, 1, -1},
        {"reversed normal", {0, 0, -0.05}, 1, 1, -1},
        {"in the plane", {0.03, 0.04, 0}, 0, 0, 0.0},
        {"tangential part within tolerance", {0.008, 0, 0.05}, 1, 1, -1},
        {"tangential part beyond tolerance", {0.012, 0, 0.05}, 0, 1, -1},
        {"14.9 degrees from the normal", Tilted(14.9), 0, 1, -1},
        {"15.1 degrees from the normal", Tilted(15.1), 0, 0, 90.0 - 15.1},
        {"60 degrees from the normal", Tilted(60.0), 0, 0, 30.0},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        int bFlag = -1;
        ASSERT_EQ(0, st_IsPerpendicularToFace(adTol, dTangential, c.adGap.data(), m_vVertex[kJoint], m_vFace[kTop],
                                              &bFlag));
        EXPECT_EQ(c.bPerpendicular, bFlag);
        double dAngle = -1.0;
        ASSERT_EQ(0, st_IsNearlyPerpendicularToFace(adTol, c.adGap.data(), m_vVertex[kJoint], m_vFace[kTop], &bFlag,
                                                    &dAngle));
        EXPECT_EQ(c.bNearly, bFlag);
        EXPECT_NEAR(c.dAngle, dAngle, 1e-9);
    }
}

// At a pole (one derivative vanishes) only the other tangent judges the
// nearly-perpendicular test: a gap along it is not perpendicular, a gap
// along the normal stays perpendicular, and no angle is written.
TEST_F(EdgeInsertableAtGapTest, AtAPoleOnlyTheRemainingTangentJudges)
{
    using uvtest::Line;
    // Corner (u, v) = (0, 0) and (0, 1) coincide at the origin.
    m_vvBilinear = {{{0, 0, 0}, {1, -1, 0}, {0, 0, 0}, {1, 1, 0}}};
    const std::vector<P3> v = {{0, 0, 0}, {1, -1, 0}, {1, 1, 0}};
    NewBody(v, {{0, 1, Line(v[0], v[1])}, {1, 2, Line(v[1], v[2])}, {2, 0, Line(v[2], v[0])}},
            {{{{{0, 1}, {1, 1}, {2, 1}}}}});
    double adTol[3];
    Tol(adTol);
    // The tangent that remains where the vertex sits on the surface.
    double dGap = 0.0;
    double adUv[2] = {0, 0};
    ASSERT_EQ(0, ax_GetVertexSurfGap2(m_vVertex[0], m_vFace[0], &dGap, adUv));
    AX_ELEMENT* pzTSur = nullptr;
    NF_SURFACE* pzSurface = nullptr;
    ASSERT_EQ(0, ax_GetFaceTSur(m_vFace[0], &pzTSur));
    ASSERT_EQ(0, ax_GetTSurGeometryPtr(pzTSur, &pzSurface));
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    double adP[3], adSu[3], adSv[3];
    ASSERT_EQ(0, nfGtPtVc(&zTol, 3, adUv[0], adUv[1], pzSurface, adP, adSu, adSv));
    ASSERT_LT(std::hypot(std::hypot(adSv[0], adSv[1]), adSv[2]), adTol[1]) << "the vertex is at the pole";
    const double dSu = std::hypot(std::hypot(adSu[0], adSu[1]), adSu[2]);
    struct Case {
        const char* acName;
        P3 adGap;
        int bNearly;
    };
    const Case aCase[] = {
        {"along the tangent", {0.05 * adSu[0] / dSu, 0.05 * adSu[1] / dSu, 0.05 * adSu[2] / dSu}, 0},
        {"along the normal", {0, 0, 0.05}, 1},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        int bFlag = -1;
        double dAngle = -1.0;
        ASSERT_EQ(0, st_IsNearlyPerpendicularToFace(adTol, c.adGap.data(), m_vVertex[0], m_vFace[0], &bFlag, &dAngle));
        EXPECT_EQ(c.bNearly, bFlag);
        EXPECT_EQ(-1.0, dAngle);
    }
}

// The edge from the top of the vertical curve to the joint bridges the two
// faces below the joint. Raised off their plane the gap is not
// perpendicular to them and the angle to their plane comes out; straight
// above the joint it is perpendicular; two points that bridge no loop are
// never perpendicular and give no angle.
TEST_F(EdgeInsertableAtGapTest, EdgeAcrossTheGapOfTheLoops)
{
    struct Case {
        const char* acName;
        P3 adTop;
        bool bBridge;
        int iMode, bPerpendicular;
        double dAngle;  // -1: not written
    };
    const double dRaised = 90.0 - std::acos(0.05 / std::sqrt(0.02 * 0.02 + 0.05 * 0.05 + 0.05 * 0.05)) * kDegrees;
    const Case aCase[] = {
        {"raised, nearly test", {0.02, -0.05, 0.05}, true, 1, 0, dRaised},
        {"raised, plain test", {0.02, -0.05, 0.05}, true, 0, 0, -1},
        {"straight above, nearly test", {0, 0, 0.05}, true, 1, 1, -1},
        {"straight above, plain test", {0, 0, 0.05}, true, 0, 1, -1},
        {"no loop bridged", {0.02, -0.05, 0.05}, false, 1, 0, -1},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        NewTJoint(c.adTop, c.adTop[0]);
        Collect(m_vVertex[kJoint]);
        const P3 adFirst = c.bBridge ? c.adTop : P3{1, 1, 1};
        const P3 adSecond = {0, 0, 0};
        int bPerpendicular = -1;
        double dDistance = -1.0;
        double dAngle = -1.0;
        ASSERT_EQ(0, st_IsEdgeInsertable(0.001, 0.01, m_vVertex[kJoint], adFirst.data(), adSecond.data(), m_nLoop,
                                         m_ppzInfo, c.iMode, &bPerpendicular, &dDistance, &dAngle));
        EXPECT_EQ(c.bPerpendicular, bPerpendicular);
        EXPECT_NEAR(tjtest::Distance(adFirst, adSecond), dDistance, 1e-12);
        EXPECT_NEAR(c.dAngle, dAngle, 1e-9);
    }
}

// The vertex (0,0,0) against face "right" lifted by 0.05: the gap sits on
// that face alone, so the smaller tolerance applies; with every face
// through the vertex, or with a "smaller" tolerance that is not smaller,
// the tolerance stays.
TEST_F(EdgeInsertableAtGapTest, SmallerToleranceForAGapOnOneFace)
{
    struct Case {
        const char* acName;
        double dRightZ, dSmaller, dExpected;
    };
    const Case aCase[] = {
        {"gap on one face", 0.05, 0.01, 0.01},
        {"no gap", 0.0, 0.01, 0.1},
        {"not smaller", 0.05, 0.2, 0.1},
        {"gap below the smaller tolerance", 0.005, 0.01, 0.1},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        NewTJoint({0, 0, 0}, 0.0, c.dRightZ);
        Collect(m_vVertex[kJoint]);
        double adTol[3];
        Tol(adTol);
        double dTol = 0.1;
        ASSERT_EQ(0, st_IsUseSmallerTolToInsertEdge(adTol, c.dSmaller, m_vVertex[kJoint], m_nLoop, m_ppzInfo, &dTol));
        EXPECT_EQ(c.dExpected, dTol);
    }
}

} // namespace
