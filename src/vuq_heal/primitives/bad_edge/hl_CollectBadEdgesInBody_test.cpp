// The sweep over a body finds what the two-face test finds, in id order,
// on one thread and on several.
#include "vuq_heal/primitives/bad_edge/hl_CollectBadEdgesInBody.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/body_marks/ax_SetGapUvc.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_env/environment/ax_GetNumThreads.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_heal/primitives/bad_edge/hl_IsBadEdge4.h"
#include "vuq_utility/ax_CheckInterrupt.h"
#include "testing/ErrorLogScope.h"

#include "nurbs/ac/ac_curve.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class CollectBadEdgesTest : public axtest::BrepBodyFixture {
protected:
    void TearDown() override
    {
        ax_SetNumThreads(0);
        ax_SetInterruptCallback(nullptr);
        ax_SetInterruptStatus(0);
        axtest::BrepBodyFixture::TearDown();
    }

    // A unit cube at x0 whose edges 2, 9 and 12 (indices 1, 8, 11) are moved
    // 0.05 off one of their faces, and whose clean edge 5 carries a bad mark
    // on its first UV curve.
    axtest::BrepHandles DefectCube(_AX_BODY* pzBody)
    {
        axtest::BrepBodyBuilder zBuilder(pzBody);
        axtest::BrepHandles z = axtest::AddCube(zBuilder);
        MoveEdge(z.vEdge[1], 0.05);
        MoveEdge(z.vEdge[8], 0.05);
        MoveEdge(z.vEdge[11], 0.05);
        int n = 0;
        AX_ELEMENT** pp = nullptr;
        EXPECT_EQ(0, ax_GetEdgeAllUvc(z.vEdge[4], &n, &pp));
        EXPECT_EQ(0, ax_SetGapUvc(pp[0], 1, nullptr));
        void* pv = pp;
        ax_free(&pv);
        return z;
    }
    // Shifts the edge's line by d along x.
    static void MoveEdge(AX_ELEMENT* pEdge, double d)
    {
        NW_CURVE* pzOld = nullptr;
        ASSERT_EQ(0, ax_GetEdgeGeometryPtr(pEdge, &pzOld));
        double adTol[3];
        ASSERT_EQ(0, ax_GetTol(adTol));
        double t0 = 0, t1 = 0, a[3], b[3];
        ASSERT_EQ(0, ac_GetNbcParamRange(pzOld, &t0, &t1));
        ASSERT_EQ(0, ax_gtptvc(adTol, 0, t0, pzOld, a, nullptr, nullptr));
        ASSERT_EQ(0, ax_gtptvc(adTol, 0, t1, pzOld, b, nullptr, nullptr));
        geotest::CurvePtr p = geotest::Line({a[0] + d, a[1], a[2]}, {b[0] + d, b[1], b[2]});
        p->clsflg = 0;
        AX_ELEMENT* pCurve = nullptr;
        ASSERT_EQ(0, ax_GetEdgeCurve(pEdge, &pCurve));
        ASSERT_EQ(0, ax_ReplaceCurveGeometryKeepUv(pCurve, p.get()));
    }
    static std::vector<int> Ids(const std::vector<AX_ELEMENT*>& v)
    {
        std::vector<int> vi;
        for (AX_ELEMENT* p : v)
            vi.push_back(axtest::BrepIdOf(p));
        return vi;
    }
    // Every UV curve's gap mark, in the builder's order.
    static std::vector<int> Marks(const axtest::BrepHandles& z)
    {
        std::vector<int> v;
        for (AX_ELEMENT* p : z.vUvc) {
            int bExist = 0, i = -1;
            EXPECT_EQ(0, ax_GapIsMarkedToUvc(p, &bExist, &i));
            v.push_back(bExist ? i : -1);
        }
        return v;
    }
    QrvErrorLogScope m_zLog;
};

TEST_F(CollectBadEdgesTest, OneThreadAndFourFindTheEdgesOfTheTwoFaceTest)
{
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    // What the two-face test says, edge by edge, on a cube of its own.
    _AX_BODY* pzRef = NewBody();
    const axtest::BrepHandles zRef = DefectCube(pzRef);
    std::vector<int> viExpected;
    for (AX_ELEMENT* pEdge : zRef.vEdge) {
        int bBad = 0;
        ASSERT_EQ(0, hl_IsBadEdge4(adTol, -1.0, 0, 1, pEdge, &bBad));
        if (bBad == 1)
            viExpected.push_back(axtest::BrepIdOf(pEdge));
    }
    ASSERT_EQ((std::vector<int>{2, 5, 9, 12}), viExpected);
    for (int nThread : {1, 4}) {
        SCOPED_TRACE(nThread);
        ax_SetNumThreads(nThread);
        _AX_BODY* pzBody = NewBody();
        const axtest::BrepHandles z = DefectCube(pzBody);
        std::vector<AX_ELEMENT*> vBad;
        ASSERT_EQ(0, hl_CollectBadEdgesInBody(adTol, -1.0, 0, 1, pzBody, &vBad));
        EXPECT_EQ(viExpected, Ids(vBad));
        // The marks of the sweep are those of the edge-by-edge test, except
        // that an edge found bad on its first side is not measured further.
        const std::vector<int> viMarks = Marks(z);
        const std::vector<int> viRefMarks = Marks(zRef);
        for (size_t i = 0; i < viMarks.size(); ++i)
            if (viRefMarks[i] != -1 && viMarks[i] != -1) {
                EXPECT_EQ(viRefMarks[i], viMarks[i]) << "UV curve " << i + 1;
            }
        // A second sweep answers from the marks alone, the same.
        vBad.clear();
        ASSERT_EQ(0, hl_CollectBadEdgesInBody(adTol, -1.0, 0, 1, pzBody, &vBad));
        EXPECT_EQ(viExpected, Ids(vBad));
    }
}

TEST_F(CollectBadEdgesTest, RefusalsLeaveTheMarksAlone)
{
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    _AX_BODY* pzBody = NewBody();
    const axtest::BrepHandles z = DefectCube(pzBody);
    const std::vector<int> viBefore = Marks(z);
    std::vector<AX_ELEMENT*> vBad;
    EXPECT_EQ(99, hl_CollectBadEdgesInBody(adTol, -1.0, 0, 1, pzBody, nullptr));
    EXPECT_EQ(99, hl_CollectBadEdgesInBody(adTol, -1.0, 1, 1, pzBody, &vBad));
    EXPECT_EQ(viBefore, Marks(z));
    EXPECT_TRUE(vBad.empty());
    // An interrupted sweep answers 99.
    ax_SetNumThreads(4);
    ax_SetInterruptCallback([] { return 1; });
    EXPECT_EQ(99, hl_CollectBadEdgesInBody(adTol, -1.0, 0, 1, pzBody, &vBad));
    EXPECT_TRUE(vBad.empty());
}

TEST_F(CollectBadEdgesTest, ABodyWithoutTwoFaceEdgesHasNoBadEdge)
{
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    _AX_BODY* pzBody = NewBody();
    axtest::BrepBodyBuilder zBuilder(pzBody);
    const axtest::BrepHandles z = axtest::AddCube(zBuilder, {0, 0, 0}, 1.0, axtest::BREP_CUBE_TOP);
    MoveEdge(z.vEdge[4], 0.05);
    std::vector<AX_ELEMENT*> vBad;
    ASSERT_EQ(0, hl_CollectBadEdgesInBody(adTol, -1.0, 0, 1, pzBody, &vBad));
    EXPECT_TRUE(vBad.empty());
}

} // namespace
