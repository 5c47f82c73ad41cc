#include "vuq_topology/offset_intersection/st_OffsetEdgeData.h"

#include "vuq_topology/offset_intersection/OffsetLoopTestSupport.h"
#include "vuq_topology/offset_intersection/ax_OffsetPlanarFaceLoopToOutside.h"

#include "testing/ErrorLogScope.h"
#include "vuq_topology/face_shell_check/MeshTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using ofstest::P3;
using ofstest::PI;

class OffsetTrimTest : public ofstest::OffsetLoopFixture {
protected:
    void TearDown() override
    {
        meshtest::ReleaseMeshes(m_pzModel);
        OffsetLoopFixture::TearDown();
    }

    st_OffsetEdgePtr Segment(const P3& a, const P3& b, int iDirection = 1)
    {
        return st_CreateEdgeData(m_adTol, ofstest::Line(a, b).release(), iDirection, nullptr);
    }

    static double Area(AX_ELEMENT* pFace) { return ofstest::FaceArea(pFace); }
    AX_ELEMENT* OffsetFace(AX_ELEMENT* pFace, double d, std::vector<AX_ELEMENT*>* pvPrototype)
    {
        AX_ELEMENT* pNew = nullptr;
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_OffsetPlanarFaceLoopToOutside(m_adTol, 0.01, 0.001, pFace, d, &pNew, &n, nullptr, &apz));
        pvPrototype->assign(apz, apz + n);
        void* pv = apz;
        ax_free(&pv);
        return pNew;
    }
};

TEST_F(OffsetTrimTest, PairsNearestFirst)
{
    const struct {
        size_t n0, n1;
        std::vector<std::pair<size_t, size_t>> v;
    } azCase[] = {
        {3, 3, {{0, 0}, {0, 1}, {1, 0}, {0, 2}, {1, 1}, {2, 0}, {1, 2}, {2, 1}, {2, 2}}},
        {1, 3, {{0, 0}, {0, 1}, {0, 2}}},
        {2, 1, {{0, 0}, {1, 0}}},
        {0, 2, {}},
    };
    for (const auto& c : azCase) {
        st_PairIndexIterator z(c.n0, c.n1);
        std::vector<std::pair<size_t, size_t>> v;
        size_t i = 0, j = 0;
        while (z.Next(&i, &j))
            v.emplace_back(i, j);
        EXPECT_EQ(c.v, v) << c.n0 << " x " << c.n1;
    }
}

// Points along a sequence compare in loop direction: by record, then by
// parameter, reversed on a record run against its curve.
TEST_F(OffsetTrimTest, TrimPointOrder)
{
    const st_OffsetEdgePtr a = Segment({0, 0, 0}, {1, 0, 0}), b = Segment({1, 1, 0}, {1, 0, 0}, -1);
    const st_OffsetEdgeSequence v = {a, b};
    EXPECT_TRUE(st_TrimPoint::Make(v, a, 0.9) < st_TrimPoint::Make(v, b, 0.1));
    EXPECT_TRUE(st_TrimPoint::Make(v, a, 0.2) < st_TrimPoint::Make(v, a, 0.3));
    EXPECT_TRUE(st_TrimPoint::Make(v, b, 0.3) < st_TrimPoint::Make(v, b, 0.2));
    EXPECT_FALSE(st_TrimPoint::Make(v, b, 0.2) < st_TrimPoint::Make(v, b, 0.2));
    QrvErrorLogScope zLog;
    try {
        (void)(st_TrimPoint() < st_TrimPoint::Make(v, a, 0.2));
        ADD_FAILURE() << "no exception";
    } catch (const KxuException& e) {
        EXPECT_EQ(std::string("IsValid() && rhs.IsValid()"), e.GetMessage());
    }
}

// Breaking keeps the wanted piece; within the length tolerance of an end
// the long side keeps the whole curve and the short side is nothing.
TEST_F(OffsetTrimTest, BreakAtParameter)
{
    const ofstest::CurvePtr pzLine = ofstest::Line({0, 0, 0}, {10, 0, 0});
    const struct {
        const char* acName;
        double t;
        bool bUpper;
        bool bNull;
        double x0, x1;
    } azCase[] = {
        {"UpperHalf", 0.5, true, false, 5, 10},
        {"LowerHalf", 0.5, false, false, 0, 5},
        {"NearStartUpperIsWhole", 0.0005, true, false, 0, 10},
        {"NearStartLowerIsNothing", 0.0005, false, true, 0, 0},
        {"NearEndLowerIsWhole", 0.9995, false, false, 0, 10},
        {"NearEndUpperIsNothing", 0.9995, true, true, 0, 0},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        ofstest::CurvePtr pz(st_BreakNbcAtParam(m_adTol, 0.01, pzLine.get(), c.t, c.bUpper));
        ASSERT_EQ(c.bNull, pz == nullptr);
        if (pz == nullptr)
            continue;
        EXPECT_NEAR(c.x0, ofstest::StartOf(pz.get())[0], 1e-9);
        EXPECT_NEAR(c.x1, ofstest::EndOf(pz.get())[0], 1e-9);
    }
    EXPECT_EQ(nullptr, st_BreakNbcAtParam(m_adTol, 0.01, nullptr, 0.5, true));
}

// Sequences whose ends meet nothing at all have no crossing.
TEST_F(OffsetTrimTest, NoCrossingIsRefused)
{
    const st_OffsetEdgeSequenceList vv = {{Segment({0, 0, 0}, {1, 0, 0})}, {Segment({0, 1, 0}, {1, 1, 0})}};
    double adMatrix[16];
    const double O[3] = {0, 0, 0}, N[3] = {0, 0, 1};
    st_Calculate2DProjectionXform(m_adTol[1], O, N, adMatrix);
    st_SequenceTrimMap zMap(2);
    QrvErrorLogScope zLog;
    try {
        st_CalculateCrossingPointAtSequenceEnd(m_adTol, 0.01, adMatrix, vv, 0, &zMap);
        ADD_FAILURE() << "no exception";
    } catch (const KxuException& e) {
        EXPECT_EQ(std::string("no crossing point found."), e.GetMessage());
    }
    EXPECT_EQ(nullptr, zMap.Find(0));
    EXPECT_EQ(nullptr, zMap.Find(1));
}

// Two sequences at a concave corner are cut at their crossing, the first
// at its end and the second at its start.
TEST_F(OffsetTrimTest, ConcaveCornerCutsBoth)
{
    const st_OffsetEdgeSequenceList vv = {{Segment({0, 1, 0}, {3, 1, 0})}, {Segment({2, 0, 0}, {2, 4, 0})}};
    double adMatrix[16];
    const double O[3] = {5, 5, 0}, N[3] = {0, 0, 1};
    st_Calculate2DProjectionXform(m_adTol[1], O, N, adMatrix);
    st_SequenceTrimMap zMap(2);
    st_CalculateCrossingPointAtSequenceEnd(m_adTol, 0.01, adMatrix, vv, 0, &zMap);
    const st_OffsetEdgeSequence v0 = st_TrimEdgeSequence(m_adTol, 0.01, 0, vv[0], zMap);
    const st_OffsetEdgeSequence v1 = st_TrimEdgeSequence(m_adTol, 0.01, 1, vv[1], zMap);
    ASSERT_EQ(1u, v0.size());
    ASSERT_EQ(1u, v1.size());
    ofstest::ExpectNear({0, 1, 0}, ToP3(v0[0]->GetLoopPoint(0)), 1e-9);
    ofstest::ExpectNear({2, 1, 0}, ToP3(v0[0]->GetLoopPoint(1)), 1e-9);
    ofstest::ExpectNear({2, 1, 0}, ToP3(v1[0]->GetLoopPoint(0)), 1e-9);
    ofstest::ExpectNear({2, 4, 0}, ToP3(v1[0]->GetLoopPoint(1)), 1e-9);
}

// A short chamfer between two corners that the inward offset swallows:
// its neighbours cross each other, the chamfer's sequence is dropped and
// the result is the inner rectangle.
TEST_F(OffsetTrimTest, SwallowedSequenceIsDropped)
{
    AX_ELEMENT* pFace = NewPolygonFace({{0, 0, 0}, {10, 0, 0}, {10, 3.8, 0}, {9.8, 4, 0}, {0, 4, 0}});
    const std::vector<AX_ELEMENT*> vGiven = shapetest::UvcsOf(shapetest::LoopsOf(pFace).at(0));
    std::vector<AX_ELEMENT*> vPrototype;
    AX_ELEMENT* pNew = OffsetFace(pFace, -1.0, &vPrototype);
    ASSERT_NE(nullptr, pNew);
    EXPECT_EQ((std::vector<AX_ELEMENT*>{vGiven[0], vGiven[1], vGiven[3], vGiven[4]}), vPrototype);
    EXPECT_NEAR(16.0, Area(pNew), 0.01);
}

// An L shape offset outward is one open chain from the reflex corner back
// to it, whose end crosses its own start: both are cut there.
TEST_F(OffsetTrimTest, OpenChainCrossingItself)
{
    AX_ELEMENT* pFace = NewPolygonFace({{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}});
    std::vector<AX_ELEMENT*> vPrototype;
    AX_ELEMENT* pNew = OffsetFace(pFace, 0.25, &vPrototype);
    ASSERT_NE(nullptr, pNew);
    EXPECT_EQ(11u, vPrototype.size());
    const double d = 0.25;
    EXPECT_NEAR(3 + 8 * d + 5 * PI / 4 * d * d - d * d, Area(pNew), 0.01);
}

} // namespace
