// The separation of inner loops that pass through a vertex twice, on plane
// faces (x = 10 u, y = 10 v) in the square (0, 0) .. (10, 10): the hole
// (2, 2) .. (8, 8) (area 36) carries islands that touch its left side at
// V = (2, 5): island 1 V, (5, 4), (5, 6) (base 2, height 3: area 3), and
// island 2 touching its right side at W = (8, 5): W, (6, 6), (6, 4) (base
// 2, height 2: area 2); island 3 V, (4, 6.5), (3, 7) (area 1.25) touches
// at V beside island 1. Separated, each island becomes a face of its own
// and the square keeps the plain hole: 100 - 36 = 64.
#include "vuq_cleaner/healing_driver/self_intersection/ax_DivideSelfIntInnerLoopAll.h"

#include "vuq_topology/illegal_face/IllegalFaceTestSupport.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include "vuq_access/element_access/body_model/ax_ExecElementModifyCallBack.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_list/KliListType.h"
#include "nurbs/zb/er_stack.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

// The lines the error stack prints while it lives: what was logged and
// cleared.
struct StPrinted {
    StPrinted() { erSetCallback(this, &StPrinted::Collect); }
    ~StPrinted() { erSetCallback(nullptr, nullptr); }
    StPrinted(const StPrinted&) = delete;
    StPrinted& operator=(const StPrinted&) = delete;
    static void Collect(void* p, const char* acLine) { static_cast<StPrinted*>(p)->vLine.push_back(acLine); }
    std::vector<std::string> vLine;
};

enum Shape {
    // The hole passes V twice: island 1.
    ONE_ISLAND,
    // V twice and W twice: islands 1 and 2.
    TWO_ISLANDS,
    // V three times: island 1 and island 3 V, (4, 6.5), (3, 7) (area 1.25).
    TWO_ISLANDS_AT_V,
    // Two clockwise holes (2, 2) .. (5, 5) and (5, 5) .. (8, 8) in one
    // loop through (5, 5): no split is acceptable for an inner loop.
    TWO_HOLES,
    // The square with the plain hole.
    PLAIN_HOLE,
};

class DivideSelfIntInnerLoopTest : public illegaltest::IllegalFaceFixture {
protected:
    void NewShape(Shape e)
    {
        const std::vector<uvtest::P3> vOuter = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
        std::vector<uvtest::P3> v = vOuter;
        std::vector<std::array<int, 2>> vEnd = {{0, 1}, {1, 2}, {2, 3}, {3, 0}};
        std::vector<int> viRing;
        // Appends the ring of points (vertex indices) as forward edges.
        auto ring = [&](const std::vector<int>& vi) {
            for (size_t k = 0; k + 1 < vi.size(); ++k) {
                viRing.push_back(static_cast<int>(vEnd.size()));
                vEnd.push_back({vi[k], vi[k + 1]});
            }
        };
        switch (e) {
        case ONE_ISLAND:
        case TWO_ISLANDS:
        case TWO_ISLANDS_AT_V: {
            // 4 V, 5 (2, 8), 6 (8, 8), 7 W, 8 (8, 2), 9 (2, 2), 10 (5, 4),
            // 11 (5, 6), 12 (6, 6), 13 (6, 4).
            v.insert(v.end(), {{2, 5, 0}, {2, 8, 0}, {8, 8, 0}, {8, 5, 0}, {8, 2, 0}, {2, 2, 0}, {5, 4, 0},
                               {5, 6, 0}, {6, 6, 0}, {6, 4, 0}, {4, 6.5, 0}, {3, 7, 0}});
            if (e == TWO_ISLANDS_AT_V)
                ring({4, 5, 6, 7, 8, 9, 4, 10, 11, 4, 14, 15, 4});
            else if (e == ONE_ISLAND)
                ring({4, 5, 6, 7, 8, 9, 4, 10, 11, 4});
            else
                ring({4, 5, 6, 7, 12, 13, 7, 8, 9, 4, 10, 11, 4});
            break;
        }
        case TWO_HOLES:
            // 4 (5, 5), 5 (5, 2), 6 (2, 2), 7 (2, 5), 8 (8, 5), 9 (8, 8), 10 (5, 8).
            v.insert(v.end(), {{5, 5, 0}, {5, 2, 0}, {2, 2, 0}, {2, 5, 0}, {8, 5, 0}, {8, 8, 0}, {5, 8, 0}});
            ring({4, 5, 6, 7, 4, 10, 9, 8, 4});
            break;
        case PLAIN_HOLE:
            v.insert(v.end(), {{2, 2, 0}, {2, 8, 0}, {8, 8, 0}, {8, 2, 0}});
            ring({4, 5, 6, 7, 4});
            break;
        }
        std::vector<uvtest::EdgeUse> vOuterUse = {{0, 1}, {1, 1}, {2, 1}, {3, 1}};
        std::vector<uvtest::EdgeUse> vInnerUse;
        for (int i : viRing)
            vInnerUse.push_back({i, 1});
        NewRings(v, vEnd, {vOuterUse, vInnerUse});
    }
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    // The plane areas of the body's faces, smallest first: the loops'
    // measure is twice the UV area, and one UV unit is 100 plane units.
    std::vector<double> Areas() const
    {
        std::vector<double> v;
        for (AX_ELEMENT* p : axtest::BrepListOf(Body(), AX_LIST_BODY_FACE))
            v.push_back(FaceArea(p) * 50.0);
        std::sort(v.begin(), v.end());
        return v;
    }
    // The loop sizes of every face, in the order of the areas.
    std::vector<std::vector<size_t>> Loops() const
    {
        std::vector<std::pair<double, std::vector<size_t>>> v;
        for (AX_ELEMENT* p : axtest::BrepListOf(Body(), AX_LIST_BODY_FACE)) {
            std::vector<size_t> vi = LoopSizes(p);
            std::sort(vi.begin(), vi.end());
            v.push_back({FaceArea(p), vi});
        }
        std::sort(v.begin(), v.end());
        std::vector<std::vector<size_t>> vOut;
        for (auto& z : v)
            vOut.push_back(z.second);
        return vOut;
    }
};

void ExpectAreas(const std::vector<double>& vExpected, const std::vector<double>& vActual)
{
    ASSERT_EQ(vExpected.size(), vActual.size());
    for (size_t i = 0; i < vExpected.size(); ++i)
        EXPECT_NEAR(vExpected[i], vActual[i], 1e-6) << i;
}

enum Entry { IN_FACE, IN_BODY, IN_FACES, ALL };

TEST_F(DivideSelfIntInnerLoopTest, TouchingInnerLoopsAreSeparated)
{
    struct Case {
        const char* acName;
        Shape eShape;
        Entry eEntry;
        std::vector<double> vArea;
        std::vector<std::vector<size_t>> vvLoop;
    };
    const Case aCase[] = {
        {"one island, the face", ONE_ISLAND, IN_FACE, {3, 64}, {{3}, {4, 6}}},
        {"one island, the body", ONE_ISLAND, IN_BODY, {3, 64}, {{3}, {4, 6}}},
        {"one island, the face list", ONE_ISLAND, IN_FACES, {3, 64}, {{3}, {4, 6}}},
        {"one island, the model", ONE_ISLAND, ALL, {3, 64}, {{3}, {4, 6}}},
        {"two islands: each part divided again", TWO_ISLANDS, IN_FACE, {2, 3, 64}, {{3}, {3}, {4, 6}}},
        {"two islands, the body", TWO_ISLANDS, IN_BODY, {2, 3, 64}, {{3}, {3}, {4, 6}}},
        {"V three times: three loops", TWO_ISLANDS_AT_V, IN_FACE, {1.25, 3, 64}, {{3}, {3}, {4, 6}}},
        {"two holes: every split rejected", TWO_HOLES, IN_FACE, {82}, {{4, 8}}},
        {"a plain hole is left alone", PLAIN_HOLE, IN_BODY, {64}, {{4, 4}}},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        TearDown();
        SetUp();
        NewShape(c.eShape);
        // Before, the one face holds the net area of the pieces to come.
        double dSum = 0.0;
        for (double d : c.vArea)
            dSum += d;
        ExpectAreas({dSum}, Areas());
        QrvErrorLogScope zLog;
        StPrinted zPrinted;
        AX_ELEMENT* apzFace[1] = {m_pFace};
        switch (c.eEntry) {
        case IN_FACE:
            EXPECT_EQ(0, ax_DivideSelfIntInnerLoopInFace(m_pFace));
            break;
        case IN_BODY:
            EXPECT_EQ(0, ax_DivideSelfIntInnerLoopInBody(Body()));
            break;
        case IN_FACES:
            EXPECT_EQ(0, ax_DivideSelfIntInnerLoopInFaces(1, apzFace));
            // The slot holds a face of the body or nothing, never a
            // deleted one.
            if (apzFace[0] != nullptr) {
                EXPECT_TRUE(FaceExists(apzFace[0]));
            }
            break;
        case ALL:
            EXPECT_EQ(0, ax_DivideSelfIntInnerLoopAll());
            break;
        }
        for (const std::string& str : zPrinted.vLine)
            ADD_FAILURE() << str;
        ExpectAreas(c.vArea, Areas());
        EXPECT_EQ(c.vvLoop, Loops());
        EXPECT_EQ(0, axtest::BrepCount(m_pzBody, AX_LIST_BODY_LOOP) -
                         static_cast<int>([&] {
                             size_t n = 0;
                             for (const auto& v : c.vvLoop)
                                 n += v.size();
                             return n;
                         }()))
            << "free loops left behind";
    }
}

TEST_F(DivideSelfIntInnerLoopTest, BadInputIsRefused)
{
    QrvErrorLogScope zLog;
    EXPECT_EQ(1, ax_DivideSelfIntInnerLoopInFace(nullptr));
    EXPECT_EQ(1, ax_BreakOrSplitFaceToCleanSelfIntInnerLoop(nullptr));
    EXPECT_EQ(99, ax_DivideSelfIntInnerLoopInFaces(2, nullptr));
    EXPECT_EQ(99, ax_DivideSelfIntInnerLoopInFaces(-1, nullptr));
    EXPECT_EQ(0, ax_DivideSelfIntInnerLoopInFaces(0, nullptr));
}

// A face with only its outer loop returns at once.
TEST_F(DivideSelfIntInnerLoopTest, OuterLoopOnlyIsLeftAlone)
{
    NewSquare();
    const axtest::BrepArchiveBytes zBefore = Archive();
    EXPECT_EQ(0, ax_DivideSelfIntInnerLoopInFace(m_pFace));
    EXPECT_TRUE(zBefore == Archive());
}

// A clean cube keeps its faces, edges, vertices and closed shell, and the
// edge-modify callback is gone afterwards: later edits reach no stale set.
class DivideSelfIntInnerLoopCubeTest : public axtest::BrepBodyFixture {};

TEST_F(DivideSelfIntInnerLoopCubeTest, CleanCubeIsUnchanged)
{
    _AX_BODY* pzBody = NewBody();
    axtest::BrepBodyBuilder zBuilder(pzBody);
    axtest::AddCube(zBuilder, {0, 0, 0}, 4.0);
    QrvErrorLogScope zLog;
    EXPECT_EQ(0, ax_DivideSelfIntInnerLoopInBody(reinterpret_cast<AX_ELEMENT*>(pzBody)));
    EXPECT_EQ(6, axtest::BrepCount(pzBody, AX_LIST_BODY_FACE));
    EXPECT_EQ(12, axtest::BrepCount(pzBody, AX_LIST_BODY_EDGE));
    EXPECT_EQ(8, axtest::BrepCount(pzBody, AX_LIST_BODY_VERTEX));
    EXPECT_TRUE(axtest::CheckClosedShell(pzBody));
    for (AX_ELEMENT* pzEdge : axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(pzBody), AX_LIST_BODY_EDGE))
        EXPECT_EQ(0, ax_ExecElementModifyCallBack(pzEdge, AX_MODIFY_KIND_EDGE));
}

} // namespace
