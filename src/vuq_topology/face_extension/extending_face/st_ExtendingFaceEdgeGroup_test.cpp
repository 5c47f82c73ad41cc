// Edge groups of a face extension: terminal vertices of open and closed
// groups, connection through shared vertices off and on a seam, the
// nearest point of a group (snapping to edge ends), and far groups dropped
// by their distance arrays.
#include "vuq_topology/face_extension/extending_face/st_ExtendingFaceEdgeGroup.h"

#include "vuq_topology/face_extension/extending_face/ExtendingFaceTrimTestSupport.h"

#include "vuq_element/qox3_interface/q3_Qox2Cast.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_utility/base/KxuMemory.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using vuq::st_VtxCountMap;

// Reads and writes the distance property directly on the attribute, so the stored result of the
// measuring function can be checked, and st_SkipFarEdgeGroup can be fed arrays that no geometry
// has to produce.
class EdgeGroupTest : public fetest::ExtendingFaceTrimFixture {
protected:
    std::vector<AX_ELEMENT*> Terminals(AX_ELEMENT* pzGroup)
    {
        std::vector<AX_ELEMENT*> v;
        EXPECT_EQ(0, vuq::st_GetEdgeGroupTerminalVertex(pzGroup, &v));
        return v;
    }
    // Returns an empty vector when the group has no array. The buffer from the property call is
    // freed here after the copy.
    std::vector<double> Distances(AX_ELEMENT* pzGroup)
    {
        mox::KxmAttribute* pzAttr = nullptr;
        EXPECT_EQ(0, q3_GetAttributeQox3Attribute(pzGroup, &pzAttr));
        double* pd = nullptr;
        int32_t n = 0;
        std::vector<double> v;
        if (pzAttr != nullptr && pzAttr->GetFloatingPointArrayProperty("$ExtendDistanceArray", &pd, &n))
            v.assign(pd, pd + n);
        MogFreeMemory(&pd);
        return v;
    }
    // Returns void because ASSERT_EQ leaves the function with a plain return. The table of cases
    // calls this repeatedly on the same groups and relies on the new array replacing the old one.
    void SetDistances(AX_ELEMENT* pzGroup, const std::vector<double>& v)
    {
        mox::KxmAttribute* pzAttr = nullptr;
        ASSERT_EQ(0, q3_GetAttributeQox3Attribute(pzGroup, &pzAttr));
        pzAttr->SetFloatingPointArrayProperty("$ExtendDistanceArray", v.data(), static_cast<int32_t>(v.size()),
                                              nullptr);
    }
};

TEST_F(EdgeGroupTest, TerminalVerticesOfOpenAndClosedGroups)
{
    AX_ELEMENT* a = Vertex({0, 0, 0});
    AX_ELEMENT* b = Vertex({1, 0, 0});
    AX_ELEMENT* c = Vertex({1, 1, 0});
    AX_ELEMENT* d = Vertex({5, 5, 0});
    // Listed out of chain order: the terminals still come in id order.
    AX_ELEMENT* pzOpen = Group({Edge(b, c), Edge(a, b)});
    // Each corner of the triangle has two edge ends, so there is no free end and all three
    // vertices are expected.
    AX_ELEMENT* pzTriangle = Group({Edge(c, a), Edge(a, b), Edge(b, c)});
    // The full circle about (4, 5, 0) with radius 1 starts and ends at (5, 5, 0), which is d.
    AX_ELEMENT* pzLoopEdge = Edge(d, d, geotest::Arc({4, 5, 0}, 1.0, 0, 2 * M_PI, 4));
    AX_ELEMENT* pzClosed = Group({pzLoopEdge});

    EXPECT_EQ(Terminals(pzOpen), (std::vector<AX_ELEMENT*>{a, c}));
    EXPECT_EQ(Terminals(pzTriangle), (std::vector<AX_ELEMENT*>{a, b, c}));
    EXPECT_EQ(Terminals(pzClosed), (std::vector<AX_ELEMENT*>{d}));

    // The single edge has d at both ends, so the map has one entry with count 2.
    st_VtxCountMap map;
    ASSERT_EQ(0, vuq::st_GetEdgeGroupVtxCount(pzClosed, &map));
    ASSERT_EQ(map.size(), 1u);
    EXPECT_EQ(map.begin()->second, 2);

    // The output is appended to.
    std::vector<AX_ELEMENT*> v{d};
    ASSERT_EQ(0, vuq::st_GetEdgeGroupTerminalVertex(pzOpen, &v));
    EXPECT_EQ(v, (std::vector<AX_ELEMENT*>{d, a, c}));

    std::vector<vuq::KtpEdgeSequence> vzSeq;
    // The two members are listed as b-c, a-b and must still chain into one sequence of two edges.
    ASSERT_EQ(0, vuq::st_GetEdgeGroupEdgeSequence(pzOpen, &vzSeq));
    ASSERT_EQ(vzSeq.size(), 1u);
    EXPECT_EQ(vzSeq[0].CountEdge(), 2);

    // The null output has to fail in the argument check, with the argument's name in the logged
    // condition, and come back as 99 instead of as an exception.
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, vuq::st_GetEdgeGroupTerminalVertex(pzOpen, nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Raised("pvpzVertex"));
}

// Pieces that meet at a seam vertex from its two sides stay apart; pieces
// of which one runs along the seam continue each other there (the pieces
// of an intersection along a seam were taken apart, and their joining
// failed).
TEST_F(EdgeGroupTest, EdgesMeetingOnlyAtTheSeamAreNotConnected)
{
    // Four vertices a quarter turn apart at height 0; the expectations below put the cylinder's
    // seam at angle 0, so only pzSeam lies on it.
    AX_ELEMENT* pzSeam = Vertex(OnCylinder(0, 0));
    AX_ELEMENT* pzBack = Vertex(OnCylinder(M_PI, 0));
    AX_ELEMENT* pzLow = Vertex(OnCylinder(-M_PI / 2, 0));
    AX_ELEMENT* pzHigh = Vertex(OnCylinder(M_PI / 2, 0));
    AX_ELEMENT* pzBefore = Edge(pzLow, pzSeam, CylinderArc(-M_PI / 2, 0, 0));
    AX_ELEMENT* pzAfter = Edge(pzSeam, pzHigh, CylinderArc(0, M_PI / 2, 0));
    AX_ELEMENT* pzOn = Edge(pzHigh, pzBack, CylinderArc(M_PI / 2, M_PI, 0));
    // The arc ends at 3/2 pi, the same place as -1/2 pi, so it closes the ring at pzLow.
    AX_ELEMENT* pzFar = Edge(pzBack, pzLow, CylinderArc(M_PI, 3 * M_PI / 2, 0));
    // Pieces of a line that runs up the seam.
    AX_ELEMENT* pzSeamMid = Vertex(OnCylinder(0, 0.5));
    AX_ELEMENT* pzAlongLow = Edge(pzSeam, pzSeamMid);
    // This piece starts at height 0.5 and does not touch pzSeam, so it can meet the others only
    // through pzSeamMid.
    AX_ELEMENT* pzAlongHigh = Edge(pzSeamMid, Vertex(OnCylinder(0, 1)));
    // The first two cases use the same edges on two surfaces: the cylinder separates them and the
    // plane does not, which shows that the answer depends on the surface. The later cases swap the
    // order of the edges and the side from which the seam is reached, since either edge running
    // along the seam must be enough.
    const struct {
        const char* acName;
        AX_ELEMENT* pzEdge1;
        AX_ELEMENT* pzEdge2;
        NF_SURFACE* pzSurface;
        bool bConnected;
    } aCase[] = {
        {"shared seam vertex on the cylinder", pzBefore, pzAfter, m_pzCylinder.get(), false},
        {"shared seam vertex seen on a plane", pzBefore, pzAfter, m_pzPlane.get(), true},
        {"shared vertex off the seam", pzAfter, pzOn, m_pzCylinder.get(), true},
        {"end meets start", pzOn, pzFar, m_pzCylinder.get(), true},
        {"no shared vertex", pzBefore, pzOn, m_pzCylinder.get(), false},
        {"pieces along the seam", pzAlongLow, pzAlongHigh, m_pzCylinder.get(), true},
        {"a piece along the seam and one leaving it", pzAlongLow, pzAfter, m_pzCylinder.get(), true},
        {"a piece reaching the seam from its other side and one along it", pzBefore, pzAlongLow,
         m_pzCylinder.get(), true},
        {"a piece leaving the seam and one along it, that one second", pzAfter, pzAlongLow, m_pzCylinder.get(),
         true},
        {"pieces along the seam, the upper one first", pzAlongHigh, pzAlongLow, m_pzCylinder.get(), true},
        {"a piece along the seam and one it does not reach", pzAlongHigh, pzAfter, m_pzCylinder.get(), false},
    };
    for (const auto& c : aCase)
        EXPECT_EQ(vuq::st_IsConnectedEdges(c.pzEdge1, c.pzEdge2, c.pzSurface), c.bConnected) << c.acName;
}

TEST_F(EdgeGroupTest, NearestPointSnapsToEdgeEndsWithinTolerance)
{
    // Two edges along the x axis, 0..1 and 1..3; model tolerance 0 is 0.01.
    AX_ELEMENT* a = Vertex({0, 0, 0});
    AX_ELEMENT* b = Vertex({1, 0, 0});
    AX_ELEMENT* c = Vertex({3, 0, 0});
    AX_ELEMENT* pzAB = Edge(a, b);
    AX_ELEMENT* pzBC = Edge(b, c);
    AX_ELEMENT* pzGroup = Group({pzAB, pzBC});
    // The foot at x = 0.005 is within 0.01 of the start and snaps, so the distance is measured to
    // (0, 0, 0). The foot at x = 1.02 is 0.02 away from the shared vertex and stays inside the
    // second edge. At the shared vertex both edges are 0.5 away; the first listed wins and reports
    // its end. For x = 3.5 the foot stops at the curve's end, giving hypot(0.5, 0.5).
    const struct {
        const char* acName;
        axtest::BrepPoint3 p;
        AX_ELEMENT* pzEdge;
        int iTerminal;
        axtest::BrepPoint3 near;
        double dDist;
    } aCase[] = {
        {"inside the second edge", {2, 1, 0}, pzBC, -1, {2, 0, 0}, 1.0},
        {"foot just inside the first edge's start", {0.005, 2, 0}, pzAB, 0, {0, 0, 0}, std::hypot(0.005, 2.0)},
        {"foot just beyond the last edge's end", {3.5, 0.5, 0}, pzBC, 1, {3, 0, 0}, std::hypot(0.5, 0.5)},
        {"foot at the shared vertex", {1.0, -0.5, 0}, pzAB, 1, {1, 0, 0}, 0.5},
        {"foot 0.02 from the shared vertex", {1.02, 1, 0}, pzBC, -1, {1.02, 0, 0}, 1.0},
    };
    for (const auto& tc : aCase) {
        AX_ELEMENT* pzEdge = nullptr;
        // Start values that no case can yield, so an output left unwritten shows up as a mismatch.
        double t = -1, d = -1;
        axtest::BrepPoint3 q{};
        int iTerminal = 7;
        ASSERT_EQ(0, vuq::st_CalcNearestPointOnEdgeGroup(pzGroup, tc.p.data(), &pzEdge, &t, q.data(), &d, &iTerminal))
            << tc.acName;
        EXPECT_EQ(pzEdge, tc.pzEdge) << tc.acName;
        EXPECT_EQ(iTerminal, tc.iTerminal) << tc.acName;
        EXPECT_NEAR(Dist(q, tc.near), 0.0, 1e-6) << tc.acName;
        EXPECT_NEAR(d, tc.dDist, 1e-6) << tc.acName;
        // Both curves run over parameters 0 to 1, whatever the edge's length. A snapped result
        // takes the range limit itself, hence the exact comparison; a foot inside an edge is
        // checked by its point only.
        if (tc.iTerminal >= 0) {
            EXPECT_DOUBLE_EQ(t, tc.iTerminal == 0 ? 0.0 : 1.0) << tc.acName;
        }
    }
    // Every output is optional.
    EXPECT_EQ(0, vuq::st_CalcNearestPointOnEdgeGroup(pzGroup, aCase[0].p.data(), nullptr, nullptr, nullptr, nullptr,
                                                     nullptr));
}

TEST_F(EdgeGroupTest, DistanceArraysDecideWhichGroupsAreFar)
{
    // Both edges run parallel to the x axis from 0 to 4, and the sample points lie on the axis at
    // 0, 2 and 4. Each foot is straight above its point, so the distances are 1 and 3 throughout.
    AX_ELEMENT* pzNear = Group({Edge(Vertex({0, 1, 0}), Vertex({4, 1, 0}))});
    AX_ELEMENT* pzFar = Group({Edge(Vertex({0, 3, 0}), Vertex({4, 3, 0}))});
    const double adPoint[3][3] = {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}};
    ASSERT_EQ(0, vuq::st_CalcExtendDistanceToEdgeGroup(pzNear, 3, adPoint));
    ASSERT_EQ(0, vuq::st_CalcExtendDistanceToEdgeGroup(pzFar, 3, adPoint));
    const std::vector<double> vdNear = Distances(pzNear), vdFar = Distances(pzFar);
    ASSERT_EQ(vdNear.size(), 3u);
    ASSERT_EQ(vdFar.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(vdNear[k], 1.0, 1e-9);
        EXPECT_NEAR(vdFar[k], 3.0, 1e-9);
    }

    // Where these edges lie does not matter to the cases below, because the arrays are written by
    // hand. The third group never gets one and must stay unflagged in each case.
    AX_ELEMENT* pzA = Group({Edge(Vertex({0, 5, 0}), Vertex({1, 5, 0}))});
    AX_ELEMENT* pzB = Group({Edge(Vertex({0, 6, 0}), Vertex({1, 6, 0}))});
    AX_ELEMENT* pzNone = Group({Edge(Vertex({0, 7, 0}), Vertex({1, 7, 0}))});
    // In the first case B passes with 1 <= 3 - 1 and twice 2 <= 3 - 1, so meeting the margin
    // exactly is enough. In the third case A fails at the second point, since 1 <= 1.5 - 1 is
    // false, and one such point keeps both groups.
    const struct {
        const char* acName;
        std::vector<double> vdA, vdB;
        double dMargin;
        std::vector<bool> vbSkip; // A, B, the group without an array
    } aCase[] = {
        {"B nearer everywhere by the margin", {3, 3, 3}, {1, 2, 2}, 1.0, {true, false, false}},
        {"A nearer everywhere by the margin", {1, 1, 1}, {2, 2, 3}, 1.0, {false, true, false}},
        {"short of the margin at one point", {1, 1, 1}, {2, 1.5, 3}, 1.0, {false, false, false}},
        {"arrays of different lengths", {1, 1}, {5, 5, 5}, 1.0, {false, false, false}},
        // A negative margin counts as none: the farther group goes, not the
        // nearer one.
        {"negative margin", {1, 1, 1}, {1.5, 1.5, 1.5}, -1.0, {false, true, false}},
    };
    // For the margin of -1 the arrays 1 and 1.5 are compared with 0: 1.5 <= 1 fails and 1 <= 1.5
    // holds, so B is flagged. Used as given, the margin would let 1.5 <= 1 + 1 pass and flag A.
    for (const auto& c : aCase) {
        SetDistances(pzA, c.vdA);
        SetDistances(pzB, c.vdB);
        AX_ELEMENT* const apzGroup[3] = {pzA, pzB, pzNone};
        // The flags start afresh for each case, because the function sets flags and does not clear
        // them.
        std::vector<bool> vbSkip(3, false);
        vuq::st_SkipFarEdgeGroup(c.dMargin, 3, apzGroup, &vbSkip);
        EXPECT_EQ(vbSkip, c.vbSkip) << c.acName;
    }

    QrvErrorLogScope zLog;
    // Two flags for three groups break the size check. This function has no result code, so the
    // exception must reach the caller, and the log must carry the function's name.
    std::vector<bool> vbWrong(2, false);
    AX_ELEMENT* const apzGroup[3] = {pzA, pzB, pzNone};
    EXPECT_THROW(vuq::st_SkipFarEdgeGroup(1.0, 3, apzGroup, &vbWrong), KxuException);
    EXPECT_TRUE(QrvErrorLogScope::HasName("st_SkipFarEdgeGroup"));
}

} // namespace
