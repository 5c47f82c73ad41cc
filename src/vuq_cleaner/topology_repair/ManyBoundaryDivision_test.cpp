// Faces on planes x = 10 (u - u0), y = 10 (v - v0) over [u0, u0 + 1] x
// [v0, v0 + 1], the outer loop a square with each side split into k line
// edges, the holes small squares. A face over the edge limit is halved in v
// (a square plane has no long direction); a face with 7 holes in a row and
// a limit of 3 is cut in u between the 3rd and 4th and between the 6th and
// 7th hole centres. The pieces' areas add up to the face's, also on
// ranges that start below 0.
#include "vuq_cleaner/topology_repair/ax_DivideFaceWithManyEdgesInBody.h"
#include "vuq_cleaner/topology_repair/ax_DivideFaceWithManyInnerLoopsAll.h"

#include "vuq_cleaner/topology_repair/PlaneFaceTestSupport.h"
#include "vuq_uv/loop_face/LoopFaceTestSupport.h"

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/conversion/BrepArchiveTestSupport.h"
#include "vuq_element/factory/ax_HandleForbidChangeElement.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_uv/ax_CalculateUVMinMaxOfFace.h"
#include "testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

namespace {

using looptest::Polygon;
using planetest::Box;

class ManyBoundaryDivisionTest : public looptest::LoopFaceFixture {
protected:
    // The plane over [u0, u0 + 1] x [v0, v0 + 1], x = 10 (u - u0).
    static NF_SURFACE* ShiftedPlane(double u0, double v0)
    {
        std::vector<double> v;
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j)
                v.insert(v.end(), {10.0 * i, 10.0 * j, 0.0, 1.0});
        const double adU[4] = {u0, u0, u0 + 1, u0 + 1}, adV[4] = {v0, v0, v0 + 1, v0 + 1};
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, nfStNURB(2, 2, 2, 2, v.data(), adU, adV, &pz));
        if (pz != nullptr)
            geotest::SetFlags(pz, 0);
        return pz;
    }
    // The 10 x 10 square with k edges a side, then the holes.
    void Build(double u0, double v0, int k, const std::vector<Polygon>& vHole)
    {
        std::vector<Polygon> vPoly(1);
        const std::array<std::array<double, 2>, 4> aCorner = {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}};
        for (int s = 0; s < 4; ++s)
            for (int i = 0; i < k; ++i) {
                const auto& a = aCorner[static_cast<size_t>(s)];
                const auto& b = aCorner[static_cast<size_t>((s + 1) % 4)];
                const double t = double(i) / k;
                vPoly[0].push_back({a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1])});
            }
        vPoly.insert(vPoly.end(), vHole.begin(), vHole.end());
        std::vector<uvtest::P3> vVertex;
        std::vector<uvtest::EdgeDef> vEdge;
        std::vector<std::vector<uvtest::EdgeUse>> vLoop;
        for (const Polygon& v : vPoly) {
            const int i0 = static_cast<int>(vVertex.size()), n = static_cast<int>(v.size());
            std::vector<uvtest::EdgeUse> vUse;
            for (int j = 0; j < n; ++j) {
                const auto& a = v[static_cast<size_t>(j)];
                const auto& b = v[static_cast<size_t>((j + 1) % n)];
                vVertex.push_back({a[0], a[1], 0.0});
                vUse.push_back({static_cast<int>(vEdge.size()), 1});
                vEdge.push_back({i0 + j, i0 + (j + 1) % n, uvtest::Line({a[0], a[1], 0}, {b[0], b[1], 0})});
            }
            vLoop.push_back(vUse);
        }
        m_pzBody = NewFace(ShiftedPlane(u0, v0), vVertex, vEdge, vLoop);
        ASSERT_EQ(0, ax_stfcpu(m_pFace));
        ASSERT_EQ(0, ax_SetCurrentBody(m_pzBody));
    }
    std::vector<AX_ELEMENT*> Faces() const { return axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE); }
    // The plane boxes (x0, x1, y0, y1) of the body's faces, sorted.
    std::vector<Box> Boxes() const { return planetest::FaceBoxes(Faces()); }
    double TotalArea() const { return planetest::FacesArea(Faces()); }
    axtest::BrepArchiveBytes Archive() const { return axtest::BodyArchive(m_pzBody); }
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }

    _AX_BODY* m_pzBody = nullptr;
};

// A hole of side 0.4 (plane units) around (x, y), clockwise.
Polygon Hole(double x, double y) { return looptest::Rect(x - 0.2, y - 0.2, x + 0.2, y + 0.2, true); }

TEST_F(ManyBoundaryDivisionTest, AFaceOverTheEdgeLimitIsHalvedInV)
{
    const StSwitchOverride zLoop(AX_SW_DIVIDE_MANY_LOOP_CV, 1);
    // 12 outer edges against limits of 12 (kept), 11 (halved), junk 0 and
    // -5 (the default 1000: kept); on [0, 1]^2 and on [-1, 0] x [2.5, 3.5].
    struct Case {
        double u0, v0;
        int nLimit;
        bool bHalved;
    };
    for (const Case& c : {Case{0, 0, 12, false}, Case{0, 0, 11, true}, Case{-1, 2.5, 11, true},
                          Case{0, 0, 0, false}, Case{0, 0, -5, false}}) {
        SCOPED_TRACE(::testing::Message() << c.u0 << " " << c.nLimit);
        Build(c.u0, c.v0, 3, {});
        const double dArea = TotalArea();
        EXPECT_NEAR(100.0, dArea, 1e-9);
        const axtest::BrepArchiveBytes vBefore = Archive();
        QrvErrorLogScope zLog;
        EXPECT_EQ(0, ax_DivideFaceWithManyEdgesInBody(Body(), c.nLimit, 0, 0));
        EXPECT_EQ(0, zLog.Count());
        if (!c.bHalved) {
            EXPECT_TRUE(vBefore == Archive());
            continue;
        }
        const std::vector<Box> v = Boxes();
        ASSERT_EQ(2u, v.size());
        const std::vector<Box> vWant = {{0, 10, 0, 5}, {0, 10, 5, 10}};
        for (size_t i = 0; i < 2; ++i)
            for (size_t j = 0; j < 4; ++j)
                EXPECT_NEAR(vWant[i][j], v[i][j], 1e-6) << i << " " << j;
        EXPECT_NEAR(dArea, TotalArea(), 1e-6);
    }
}

TEST_F(ManyBoundaryDivisionTest, TheFaceLimitCountsHolesOnlyUnderItsSwitch)
{
    // 4 outer edges and two 4-edge holes: 12 UV curves in all.
    const std::vector<Polygon> vHole = {Hole(2, 2), Hole(8, 8)};
    for (int iSwitch : {0, 1}) {
        SCOPED_TRACE(iSwitch);
        const StSwitchOverride zLoop(AX_SW_DIVIDE_MANY_LOOP_CV, 1);
        const StSwitchOverride zFace(AX_SW_DIVIDE_MANY_FACE_CV, iSwitch);
        Build(0, 0, 1, vHole);
        const double dArea = TotalArea();
        EXPECT_EQ(0, ax_DivideFaceWithManyEdgesAll(5, 11, 0));
        EXPECT_EQ(iSwitch == 1 ? 2u : 1u, Faces().size());
        EXPECT_NEAR(dArea, TotalArea(), 1e-6);
    }
}

TEST_F(ManyBoundaryDivisionTest, ForbiddenFacesAndSwitchesOffLeaveTheBody)
{
    Build(0, 0, 3, {});
    axtest::BrepArchiveBytes vBefore = Archive();
    {
        // Both switches off: nothing is counted.
        const StSwitchOverride zLoop(AX_SW_DIVIDE_MANY_LOOP_CV, 0);
        EXPECT_EQ(0, ax_DivideFaceWithManyEdgesInBody(Body(), 4, 4, 0));
        EXPECT_TRUE(vBefore == Archive());
    }
    const StSwitchOverride zLoop(AX_SW_DIVIDE_MANY_LOOP_CV, 1);
    ASSERT_EQ(0, ax_MarkForbidChangeElement(m_pFace, 1));
    vBefore = Archive();
    const int32_t aiData[3] = {4, 4, 0};
    EXPECT_EQ(AX_RC_FORBID_CHANGE, st_DivideFaceWithManyEdges(m_pFace, st_PackStepData(aiData)));
    const int32_t aiHoles[2] = {1, 0};
    EXPECT_EQ(AX_RC_FORBID_CHANGE, st_DivideFaceWithManyInnerLoops(m_pFace, st_PackStepData(aiHoles)));
    EXPECT_EQ(0, ax_DivideFaceWithManyEdgesInBody(Body(), 4, 4, 0));
    EXPECT_TRUE(vBefore == Archive());
}

TEST_F(ManyBoundaryDivisionTest, SevenHolesWithALimitOfThreeAreCutBetweenTheirCentres)
{
    // Centres at x = 1 .. 7 on y = 5: u spread 0.6, v spread 0, so the cuts
    // are in u, at the middles between the 3rd and 4th and the 6th and 7th.
    std::vector<Polygon> vHole;
    for (int i = 1; i <= 7; ++i)
        vHole.push_back(Hole(i, 5));
    for (double u0 : {0.0, -1.0}) {
        SCOPED_TRACE(u0);
        Build(u0, 0.25, 1, vHole);
        const double dArea = TotalArea();
        EXPECT_NEAR(100.0 - 7 * 0.16, dArea, 1e-9);
        QrvErrorLogScope zLog;
        EXPECT_EQ(0, ax_DivideFaceWithManyInnerLoopsInBody(Body(), 3, 0));
        EXPECT_EQ(0, zLog.Count());
        const std::vector<Box> v = Boxes();
        ASSERT_EQ(3u, v.size());
        const double adCut[4] = {0, 3.5, 6.5, 10};
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_NEAR(adCut[i], v[i][0], 1e-6) << i;
            EXPECT_NEAR(adCut[i + 1], v[i][1], 1e-6) << i;
        }
        std::vector<size_t> vLoops;
        for (AX_ELEMENT* p : Faces())
            vLoops.push_back(axtest::BrepListOf(p, AX_LIST_FACE_LOOP).size());
        std::sort(vLoops.begin(), vLoops.end());
        EXPECT_EQ((std::vector<size_t>{2, 4, 4}), vLoops);
        EXPECT_NEAR(dArea, TotalArea(), 1e-6);
        // Settled: a second run leaves the pieces.
        const axtest::BrepArchiveBytes vCut = Archive();
        EXPECT_EQ(0, ax_DivideFaceWithManyInnerLoopsInBody(Body(), 3, 0));
        EXPECT_TRUE(vCut == Archive());
    }
}

TEST_F(ManyBoundaryDivisionTest, CloseCentresStayTogetherAndFewHolesStayWhole)
{
    // Centres 0.005 apart in u around x = 4 and one far off at x = 8 with a
    // limit of 1: the close pair is never separated.
    Build(0, 0, 1, {Hole(4.0, 5), Hole(4.05, 2), Hole(8, 8)});
    int iDir = -1;
    std::vector<double> vCut, vHole;
    std::vector<AX_ELEMENT*> vInner(m_vLoop.begin() + 1, m_vLoop.end());
    const double adMin[2] = {0, 0};
    // The v spread (0.6) is the larger: cuts in v at 0.35 and 0.65.
    EXPECT_EQ(0, st_DecideParamToDivide(3, vInner.data(), 1, adMin, &iDir, &vCut, &vHole));
    EXPECT_EQ(1, iDir);
    ASSERT_EQ(2u, vCut.size());
    EXPECT_NEAR(0.35, vCut[0], 1e-9);
    EXPECT_NEAR(0.65, vCut[1], 1e-9);
    EXPECT_NEAR(0.2, vHole[0], 1e-9);
    EXPECT_NEAR(0.5, vHole[1], 1e-9);

    // u centres 0.2, 0.205, 0.21, 0.9 (spread 0.7 over v's 0.6), limit 1:
    // the second gap's middle lies within 0.01 of the first cut, so the
    // second cut moves on to the third gap.
    Build(0, 0, 1, {Hole(2, 2), Hole(2.05, 5), Hole(2.1, 8), Hole(9, 5)});
    vInner.assign(m_vLoop.begin() + 1, m_vLoop.end());
    EXPECT_EQ(0, st_DecideParamToDivide(4, vInner.data(), 1, adMin, &iDir, &vCut, &vHole));
    EXPECT_EQ(0, iDir);
    ASSERT_EQ(2u, vCut.size());
    EXPECT_NEAR(0.2025, vCut[0], 1e-9);
    EXPECT_NEAR(0.555, vCut[1], 1e-9);
    EXPECT_NEAR(0.21, vHole[1], 1e-9);
    // Measured from the range's minimum: on [-1, 0] the first gap is cut.
    const double adNeg[2] = {-1, 0};
    EXPECT_EQ(0, st_DecideParamToDivide(4, vInner.data(), 1, adNeg, &iDir, &vCut, &vHole));
    EXPECT_EQ(2u, vCut.size());

    // Two holes with a limit of 2: the face stays whole; a limit of 0 is
    // refused by the face worker.
    Build(0, 0, 1, {Hole(2, 5), Hole(8, 5)});
    const axtest::BrepArchiveBytes vBefore = Archive();
    EXPECT_EQ(0, ax_DivideFaceWithManyInnerLoopsInBody(Body(), 2, 0));
    EXPECT_TRUE(vBefore == Archive());
    const int32_t aiZero[2] = {0, 0};
    QrvErrorLogScope zLog;
    EXPECT_EQ(AX_RC_INTERNAL, st_DivideFaceWithManyInnerLoops(m_pFace, st_PackStepData(aiZero)));
    EXPECT_TRUE(vBefore == Archive());
}

}  // namespace
