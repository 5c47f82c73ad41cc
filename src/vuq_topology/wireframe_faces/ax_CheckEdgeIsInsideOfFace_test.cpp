// Edges against the square face (2, 2) .. (8, 8) on the plane z = 0 that
// spans (0, 0) .. (10, 10): inside, outside, off the plane, along and across
// the boundary, and far from the face's box.
#include "vuq_topology/wireframe_faces/ax_CheckEdgeIsInsideOfFace.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/factory/KelBrepFactory.h"
#include "vuq_uv/loop_face/LoopFaceTestSupport.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using P3 = std::array<double, 3>;

// Fixture that supplies the trimmed face once per test and builds a separate edge for each case.
// The tolerances are read only after the base fixture has run, and a failed assertion in SetUp
// keeps the test body from running with zero tolerances.
class EdgeInsideFaceTest : public looptest::LoopFaceFixture {
protected:
    void SetUp() override
    {
        LoopFaceFixture::SetUp();
        NewPlaneFace({looptest::Rect(2, 2, 8, 8)}, false);
        ASSERT_EQ(0, ax_GetTol(m_adTol));
    }
    // Both vertices are made anew on each call, so the edge shares no vertex with the face even
    // where the two touch.
    AX_ELEMENT* NewEdge(const P3& a, const P3& b)
    {
        vuq::KelBrepFactory zFactory;
        AX_ELEMENT* pzA = zFactory.CreateVertex(a.data(), nullptr);
        AX_ELEMENT* pzB = zFactory.CreateVertex(b.data(), nullptr);
        geotest::CurvePtr pz = geotest::Line(a, b);
        return zFactory.CreateEdge(pz.get(), pzA, pzB, nullptr);
    }

    double m_adTol[3] = {0, 0, 0};
};

TEST_F(EdgeInsideFaceTest, EdgeIsInsideOnlyWithinTheTrimmedRegionAndOffTheBoundary)
{
    // Flat in z and equal to the face's own extent, so only dTol gives the box any thickness.
    const double adBox[6] = {2, 2, 0, 8, 8, 0};
    struct Case {
        const char* acName;
        P3 a, b;
        bool bBox;
        unsigned char bInside;
    };
    // The midpoint decides each case. From (7, 5) to (9.5, 5) it is (8.25, 5), past the side x =
    // 8, so the answer is 0 although one end is inside. From (5, 1) to (5, 3) it is (5, 2), on the
    // lower side itself, and the answer is still 1.
    const Case azCases[] = {
        {"inside", {3, 3, 0}, {7, 4, 0}, true, 1},
        {"half inside, midpoint outside", {7, 5, 0}, {9.5, 5, 0}, false, 0},
        {"outside the face, on the plane", {0.5, 0.5, 0}, {1.5, 9, 0}, false, 0},
        {"above the face", {3, 3, 1}, {7, 4, 1}, false, 0},
        {"along the lower side", {2, 2, 0}, {8, 2, 0}, false, 0},
        {"midpoint on the side, running in", {5, 1, 0}, {5, 3, 0}, false, 1},
        // The side does not run along it, so it counts as inside.
        {"along part of the lower side", {3, 2, 0}, {5, 2, 0}, false, 1},
        {"far from the face's box", {20, 20, 0}, {25, 25, 0}, true, 0},
    };
    for (const Case& c : azCases) {
        SCOPED_TRACE(c.acName);
        AX_ELEMENT* pzEdge = NewEdge(c.a, c.b);
        // Neither 0 nor 1, so a call that leaves the answer unwritten fails the comparison below.
        unsigned char bInside = 7;
        EXPECT_EQ(0, ax_CheckEdgeIsInsideOfFace(m_adTol, 0.01, pzEdge, m_pFace, c.bBox ? adBox : nullptr, &bInside));
        EXPECT_EQ(bInside, c.bInside);
    }
}

TEST_F(EdgeInsideFaceTest, NullAnswerIsRefused)
{
    AX_ELEMENT* pzEdge = NewEdge({3, 3, 0}, {7, 4, 0});
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, ax_CheckEdgeIsInsideOfFace(m_adTol, 0.01, pzEdge, m_pFace, nullptr, nullptr));
    EXPECT_TRUE(zLog.Has("ax_CheckEdgeIsInsideOfFace", "pbIsInside"));
}

} // namespace
