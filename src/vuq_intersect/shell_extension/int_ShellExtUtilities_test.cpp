// New trimming curves for shell extension: end fits, the curve between two
// vertices of a face, and opening closed face surfaces.
#include "vuq_intersect/shell_extension/int_ConnectTrimmingVertices.h"
#include "vuq_intersect/shell_extension/int_ShellExtUtilities.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_utility/ax_QVector.h"
#include "vuq_uv/UvFaceTestSupport.h"

#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using uvtest::P3;

// In the order the calls take them: point coincidence, underflow and fitting.
const double kCalc[3] = {1e-6, 1e-12, 1e-5};

// A failed evaluation is reported with EXPECT, because ASSERT cannot be used in a function that
// returns a value. The point starts at zero, so the result is defined even then.
P3 At(const NW_CURVE* pz, double t)
{
    const ZB_TOL zTol{1e-9, 1e-18, 1e-9};
    P3 a = {0, 0, 0};
    EXPECT_EQ(0, nwGtPtVc(&zTol, 0, t, pz, a.data(), nullptr, nullptr));
    return a;
}

// Compares each coordinate on its own and names its index on failure. With d = 0 the coordinates
// must be equal.
void ExpectAt(const P3& want, const P3& got, double d)
{
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(want[i], got[i], d) << i;
}

// Runs the same straight line through each combination of near, missing and far end points, then
// checks that the input curve kept its end.
TEST(FitCrvIfNeed, MovesOnlyTheEndsThatAreTooFar)
{
    geotest::CurvePtr pz = geotest::Line({0, 0, 0}, {4, 0, 0});
    // With dDist = 0.01 below, the offsets of 0.001 count as near, while those of 1 and 2 count as
    // far.
    const double adNear[3] = {0, 0.001, 0}, adNearEnd[3] = {4, 0, 0.001}, adFarStart[3] = {0, 1, 0}, adFarEnd[3] = {4, 0, 2};
    struct Case {
        const char* what;
        const double* adStart;
        const double* adEnd;
        P3 start, end;
    };
    // For the near points the expected ends are those of the original line. A wrong move by 0.001
    // would show, because the ends are compared to 1e-9.
    const Case aCase[] = {
        {"both within", adNear, adNearEnd, {0, 0, 0}, {4, 0, 0}},
        {"no points", nullptr, nullptr, {0, 0, 0}, {4, 0, 0}},
        {"start far", adFarStart, nullptr, {0, 1, 0}, {4, 0, 0}},
        {"end far", nullptr, adFarEnd, {0, 0, 0}, {4, 0, 2}},
        {"both far", adFarStart, adFarEnd, {0, 1, 0}, {4, 0, 2}},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.what);
        NW_CURVE* pzOut = nullptr;
        ASSERT_EQ(0, int_FitCrvIfNeed(kCalc, 0.01, pz.get(), c.adStart, c.adEnd, &pzOut));
        ASSERT_NE(nullptr, pzOut);
        // A separate curve is required even when no end moves: the test frees pzOut, while pz
        // keeps owning its own curve.
        ASSERT_NE(pz.get(), pzOut);
        ExpectAt(c.start, At(pzOut, 0.0), 1e-9);
        ExpectAt(c.end, At(pzOut, 1.0), 1e-9);
        nwFreNbs(&pzOut);
    }
    // The input is not changed.
    ExpectAt({4, 0, 0}, At(pz.get(), 1.0), 0.0);
    // A null output pointer has its own return code, even with a usable curve.
    EXPECT_EQ(1, int_FitCrvIfNeed(kCalc, 0.01, pz.get(), nullptr, nullptr, nullptr));
}

class ShellExtFaceTest : public uvtest::UvFaceFixture {
protected:
    void SetUp() override
    {
        UvFaceFixture::SetUp();
        ASSERT_EQ(0, ax_GetTol(m_adTol));
    }
    // The rectangle [0, 10] x [0, 5] on the plane z = 0.
    void NewRectangle()
    {
        // Edge i runs from corner i to corner i + 1, the last one back to corner 0. Vertex()
        // depends on this. The plane reaches y = 10 while the edges stop at y = 5, so the face
        // covers half of its surface.
        const P3 a = {0, 0, 0}, b = {10, 0, 0}, c = {10, 5, 0}, d = {0, 5, 0};
        NewFace(geotest::Plane({0, 0, 0}, {10, 0, 0}, {0, 10, 0}).release(), {a, b, c, d},
                {{0, 1, uvtest::Line(a, b)}, {1, 2, uvtest::Line(b, c)}, {2, 3, uvtest::Line(c, d)},
                 {3, 0, uvtest::Line(d, a)}},
                {{{0, 1}, {1, 1}, {2, 1}, {3, 1}}});
    }
    // Returns the start vertex of edge i, which for NewRectangle is corner i: Vertex(2) is the
    // corner (10, 5, 0). An index without an edge makes at() throw.
    AX_ELEMENT* Vertex(int i) const
    {
        AX_ELEMENT* pStart = nullptr;
        AX_ELEMENT* pEnd = nullptr;
        EXPECT_EQ(0, ax_GetEdgeVertices(m_vEdge.at(i), &pStart, &pEnd));
        return pStart;
    }
    double m_adTol[3] = {0, 0, 0};
};

// The given points only guide the curve. Its ends must land on the two vertices, and its inside
// must lie on the face's plane.
TEST_F(ShellExtFaceTest, ConnectsTwoVerticesOnTheFace)
{
    NewRectangle();
    // Vertex 0 at (0, 0, 0), vertex 2 at (10, 5, 0).
    struct Case {
        const char* what;
        std::vector<P3> vPass;
    };
    // The end points miss their vertices by 0.1 or 0.2, and some points lie off z = 0, so a curve
    // that simply ran through the points would fail the checks below.
    const Case aCase[] = {
        {"two points", {{0, 0, 0.2}, {10, 5, -0.2}}},
        {"three points", {{0, 0.1, 0}, {4, 3, 0.3}, {10, 5, 0}}},
        {"cubic through five", {{0.1, 0, 0}, {2, 2, 0.1}, {5, 2, 0.2}, {8, 4, 0.1}, {10, 5.1, 0}}},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.what);
        QVector* pzPoints = nullptr;
        ASSERT_EQ(0, ax_QVectorNew(&pzPoints, 3 * sizeof(double)));
        for (const P3& p : c.vPass)
            ASSERT_EQ(0, ax_QVectorPushBack(pzPoints, p.data()));
        NW_CURVE* pzOut = nullptr;
        // The code is kept in a variable so that the point list is deleted before ASSERT_EQ can
        // leave the test.
        const int iRc = int_ConnectTrimmingVertices(m_adTol, 1e-6, m_pFace, Vertex(0), Vertex(2), pzPoints, &pzOut);
        ax_QVectorDelete(&pzPoints);
        ASSERT_EQ(0, iRc);
        ASSERT_NE(nullptr, pzOut);
        // Order 4 means cubic, and it is expected even when only two points are given.
        EXPECT_EQ(4, pzOut->mord);
        ExpectAt({0, 0, 0}, At(pzOut, 0.0), 1e-6);
        ExpectAt({10, 5, 0}, At(pzOut, 1.0), 1e-6);
        // Projected onto the face's plane.
        for (double t : {0.25, 0.5, 0.75})
            EXPECT_NEAR(0.0, At(pzOut, t)[2], 1e-6);
        nwFreNbs(&pzOut);
    }
    // One point is too few for a curve: the call must report 45 and leave the output null.
    QVector* pzOne = nullptr;
    ASSERT_EQ(0, ax_QVectorNew(&pzOne, 3 * sizeof(double)));
    const double adP[3] = {1, 1, 0};
    ASSERT_EQ(0, ax_QVectorPushBack(pzOne, adP));
    NW_CURVE* pzOut = nullptr;
    EXPECT_EQ(45, int_ConnectTrimmingVertices(m_adTol, 1e-6, m_pFace, Vertex(0), Vertex(2), pzOne, &pzOut));
    EXPECT_EQ(nullptr, pzOut);
    ax_QVectorDelete(&pzOne);
}

// Covers the open case. A plane is closed in neither direction, so the call succeeds and the face
// must still hold the very same surface pointer.
TEST_F(ShellExtFaceTest, OnlyClosedSurfacesAreTrimmed)
{
    NewRectangle();
    NF_SURFACE* pzBefore = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(m_pFace, &pzBefore));
    ASSERT_EQ(0, int_TrimSurfaceIfClosed(m_adTol, m_pFace));
    NF_SURFACE* pzAfter = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(m_pFace, &pzAfter));
    EXPECT_EQ(pzBefore, pzAfter);
    // Without a face there is no surface to read, which is reported as 11.
    EXPECT_EQ(11, int_TrimSurfaceIfClosed(m_adTol, nullptr));
}

} // namespace
