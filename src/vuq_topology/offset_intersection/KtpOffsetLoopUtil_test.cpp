#include "vuq_topology/offset_intersection/KtpOffsetLoopUtil.h"

#include "vuq_topology/offset_intersection/OffsetLoopTestSupport.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ofstest::P3;
using ofstest::TestEdgeData;
using ofstest::TestPtr;
using ofstest::TestSequence;
using ofstest::TestSequenceList;
using Util = KtpOffsetLoopUtil;

class OffsetLoopUtilTest : public ofstest::OffsetLoopFixture {
protected:
    // Continuity, corner arcs and joining, as the face-loop offset runs
    // them.
    TestSequenceList Connect(AX_ELEMENT* pLoop, double d, size_t* pnSequence, size_t* pnArc, bool* pbClosed)
    {
        const double n[3] = {0, 0, 1};
        TestSequenceList vv;
        bool bClosed = false;
        Util::SeparateEdgeDataSequenceByContinuity(0.01, OffsetRecords(pLoop, d), &vv, &bClosed);
        *pnSequence = vv.size();
        *pnArc = 0;
        if (!bClosed) {
            const TestSequence vArc = Util::CalculateCornerRBetweenEdgeSequence(m_adTol, d, n, vv);
            for (const TestPtr& p : vArc)
                *pnArc += p.IsNull() ? 0 : 1;
            vv = Util::ConnectEdgeDataSequenceWithR(vv, vArc, &bClosed);
        }
        *pbClosed = bClosed;
        return vv;
    }

    static bool IsVertex(AX_ELEMENT* p)
    {
        char c = -1;
        return ax_GetElementType(p, &c) == 0 && c == AX_TYPE_VERTEX;
    }

    // Consecutive records of a sequence meet.
    static void ExpectChained(const TestSequence& v, bool bClosed)
    {
        for (size_t i = 1; i < v.size() + (bClosed ? 1 : 0); ++i)
            ofstest::ExpectNear(ToP3(v[i - 1]->GetLoopPoint(1)), ToP3(v[i % v.size()]->GetLoopPoint(0)), 1e-9);
    }
};

// A square offset outward has four convex corners, each filled with a
// quarter arc of radius d about its corner vertex; inward the offsets
// overlap at every corner and no arc is made.
TEST_F(OffsetLoopUtilTest, SquareCorners)
{
    AX_ELEMENT* pFace = NewPolygonFace({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}});
    AX_ELEMENT* pLoop = shapetest::LoopsOf(pFace).at(0);
    size_t nSeq = 0, nArc = 0;
    bool bClosed = true;

    const TestSequenceList vvOut = Connect(pLoop, 1.0, &nSeq, &nArc, &bClosed);
    EXPECT_EQ(4u, nSeq);
    EXPECT_EQ(4u, nArc);
    EXPECT_TRUE(bClosed);
    ASSERT_EQ(1u, vvOut.size());
    ASSERT_EQ(8u, vvOut[0].size());
    ExpectChained(vvOut[0], true);
    const std::vector<P3> vCorner = {{4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {0, 0, 0}};
    for (size_t i = 0; i < 8; ++i) {
        const TestPtr& p = vvOut[0][i];
        SCOPED_TRACE(i);
        if (i % 2 == 0) {
            EXPECT_FALSE(IsVertex(p->GetPrototype()));
            continue;
        }
        // The arc after side i / 2 turns about that side's end corner.
        ASSERT_TRUE(IsVertex(p->GetPrototype()));
        const P3 c = vCorner[i / 2];
        EXPECT_EQ(c, axtest::BrepBodyBuilder::PointOf(p->GetPrototype()));
        for (double f : {0.0, 0.5, 1.0})
            EXPECT_NEAR(1.0, ofstest::Distance(c, ofstest::PointAtFraction(p->GetGeometry(), f)), 1e-9);
        // It bulges away from the square.
        const P3 m = ofstest::PointAtFraction(p->GetGeometry(), 0.5);
        EXPECT_GT(ofstest::Distance(m, {2, 2, 0}), ofstest::Distance(c, {2, 2, 0}));
    }

    const TestSequenceList vvIn = Connect(pLoop, -1.0, &nSeq, &nArc, &bClosed);
    EXPECT_EQ(4u, nSeq);
    EXPECT_EQ(0u, nArc);
    EXPECT_FALSE(bClosed);
    EXPECT_EQ(4u, vvIn.size());
}

// A loop whose records all meet (one closed circle) is one closed
// sequence and needs no corner work.
TEST_F(OffsetLoopUtilTest, ContinuousLoopIsOneClosedSequence)
{
    AX_ELEMENT* pFace = NewCircleFace(3);
    size_t nSeq = 0, nArc = 0;
    bool bClosed = false;
    const TestSequenceList vv = Connect(shapetest::LoopsOf(pFace).at(0), 1.0, &nSeq, &nArc, &bClosed);
    EXPECT_TRUE(bClosed);
    EXPECT_EQ(1u, nSeq);
    ASSERT_EQ(1u, vv.size());
    EXPECT_EQ(1u, vv[0].size());
}

// An L shape offset outward: the reflex corner gets no arc, so the chain
// is cut there and runs once around, from the reflex corner back to it.
TEST_F(OffsetLoopUtilTest, ReflexCornerCutsTheChain)
{
    AX_ELEMENT* pFace = NewPolygonFace({{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}});
    size_t nSeq = 0, nArc = 0;
    bool bClosed = true;
    const TestSequenceList vv = Connect(shapetest::LoopsOf(pFace).at(0), 0.25, &nSeq, &nArc, &bClosed);
    EXPECT_EQ(6u, nSeq);
    EXPECT_EQ(5u, nArc);
    EXPECT_FALSE(bClosed);
    ASSERT_EQ(1u, vv.size());
    ASSERT_EQ(11u, vv[0].size());
    ExpectChained(vv[0], false);
    // It starts on the side leaving the reflex corner (1, 1) and ends on
    // the side arriving there.
    ofstest::ExpectNear({1.25, 1, 0}, ToP3(vv[0].front()->GetLoopPoint(0)), 1e-9);
    ofstest::ExpectNear({1, 1.25, 0}, ToP3(vv[0].back()->GetLoopPoint(1)), 1e-9);
}

TEST_F(OffsetLoopUtilTest, CornerTestFollowsTheOffsetSide)
{
    const double n[3] = {0, 0, 1}, p[3] = {0, 0, 0};
    // The incoming side runs along +x; its end vector is its offset.
    const struct {
        const char* acName;
        double dOffset;
        P3 in, out;
        bool bIntersect;
    } azCase[] = {
        {"ConvexRight", 1, {0, -1, 0}, {1, 0, 0}, false},
        {"ConcaveRight", 1, {0, -1, 0}, {-1, 0, 0}, true},
        {"ConvexLeft", -1, {0, 1, 0}, {1, 0, 0}, false},
        {"ConcaveLeft", -1, {0, 1, 0}, {-1, 0, 0}, true},
        {"Straight", 1, {0, -1, 0}, {0, -1, 0}, false},
    };
    for (const auto& c : azCase) {
        const double v[2][3] = {{c.in[0], c.in[1], c.in[2]}, {c.out[0], c.out[1], c.out[2]}};
        EXPECT_EQ(c.bIntersect, Util::IsCornerToCalcIntersection(m_adTol[1], c.dOffset, n, p, v)) << c.acName;
    }
    QrvErrorLogScope zLog;
    const double vZero[2][3] = {{0, 0, 0}, {1, 0, 0}};
    try {
        Util::IsCornerToCalcIntersection(m_adTol[1], 1, n, p, vZero);
        ADD_FAILURE() << "no exception";
    } catch (const KxuException& e) {
        EXPECT_EQ(std::string("hxVecUnt"), e.GetMessage());
    }
}

// A counter-clockwise arc for a positive offset, a clockwise one for a
// negative offset, each over the outside of the corner; a radius below the
// tolerance is refused.
TEST_F(OffsetLoopUtilTest, CircleRecord)
{
    const double n[3] = {0, 0, 1}, c[3] = {0, 0, 0}, s[3] = {0, -2, 0}, e[3] = {2, 0, 0};
    const struct {
        const char* acName;
        bool bPositive;
        P3 mid;
    } azCase[] = {
        {"Positive", true, {std::sqrt(2.0), -std::sqrt(2.0), 0}},
        {"Negative", false, {-std::sqrt(2.0), std::sqrt(2.0), 0}},
    };
    for (const auto& z : azCase) {
        SCOPED_TRACE(z.acName);
        const TestPtr p = Util::CreateCircleEdgeData<TestEdgeData>(m_adTol[1], c, s, e, n, z.bPositive, nullptr);
        ASSERT_FALSE(p.IsNull());
        EXPECT_EQ(1, p->GetDirection());
        EXPECT_TRUE(p->IsValidGeometry());
        ofstest::ExpectNear({0, -2, 0}, ofstest::StartOf(p->GetGeometry()), 1e-9);
        ofstest::ExpectNear({2, 0, 0}, ofstest::EndOf(p->GetGeometry()), 1e-9);
        ofstest::ExpectNear(z.mid, ofstest::PointAtFraction(p->GetGeometry(), 0.5), 1e-9);
        ofstest::ExpectNear({0, -2, 0}, ToP3(p->GetVector(0)), 0);
        ofstest::ExpectNear({2, 0, 0}, ToP3(p->GetVector(1)), 0);
    }
    QrvErrorLogScope zLog;
    try {
        Util::CreateCircleEdgeData<TestEdgeData>(m_adTol[1], c, c, e, n, true, nullptr);
        ADD_FAILURE() << "no exception";
    } catch (const KxuException& e) {
        EXPECT_EQ(std::string("degenerated radius"), e.GetMessage());
    }
    EXPECT_TRUE(zLog.HasName("KtpOffsetLoopUtil::CreateCircleEdgeData"));
}

// Splitting at records without valid geometry: dropped or kept alone; the
// last piece of a closed walk joins the first only when both ends of the
// walk are valid.
TEST_F(OffsetLoopUtilTest, SplitAtInvalidRecords)
{
    auto Make = [](bool bValid) {
        TestPtr p(new KxuRefCountPointeeImpl<TestEdgeData>());
        p->SetValidGeometry(bValid);
        return p;
    };
    const struct {
        const char* acName;
        std::vector<bool> vValid;  // one closed sequence
        bool bKeep;
        // Expected sequences as record indices.
        std::vector<std::vector<int>> vvResult;
        bool bClosed;
    } azCase[] = {
        {"AllValid", {true, true, true}, false, {{0, 1, 2}}, true},
        {"InvalidInTheMiddle", {true, false, true, true}, false, {{2, 3, 0}}, false},
        {"InvalidKept", {true, false, true, true}, true, {{1}, {2, 3, 0}}, false},
        {"FirstInvalidNoJoin", {false, true, true, false, true}, false, {{1, 2}, {4}}, false},
        {"AllInvalidKept", {false, false}, true, {{0}, {1}}, false},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        TestSequence v;
        for (bool b : c.vValid)
            v.push_back(Make(b));
        bool bClosed = !c.bClosed;
        const TestSequenceList vv = Util::SeparateEdgeDataSequenceAtInvalidEdge<TestEdgeData>({v}, true, c.bKeep,
                                                                                             &bClosed);
        EXPECT_EQ(c.bClosed, bClosed);
        std::vector<std::vector<int>> vvIndex;
        for (const TestSequence& vSeq : vv) {
            vvIndex.emplace_back();
            for (const TestPtr& p : vSeq)
                vvIndex.back().push_back(static_cast<int>(std::find(v.begin(), v.end(), p) - v.begin()));
        }
        EXPECT_EQ(c.vvResult, vvIndex);
    }
}

} // namespace
