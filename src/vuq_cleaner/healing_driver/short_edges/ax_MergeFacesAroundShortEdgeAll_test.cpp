// Merging faces around short edges: the time limit of the run on a test
// clock, the caller's state afterwards, and bodies left as they were where
// nothing may be merged.
#include "vuq_cleaner/healing_driver/short_edges/ax_MergeFacesAroundShortEdgeAll.h"

#include "vuq_cleaner/healing_driver/short_edges/ShortEdgeTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/factory/ax_HandleForbidChangeElement.h"
#include "vuq_env/environment/ax_SetToleranceByEnvironment.h"
#include "vuq_list/KliListType.h"
#include "vuq_simplify/framework/sp_MergeFacesTolerance.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"
#include "vuq_utility/ax_CheckTimeLimit.h"
#include "vuq_utility/ax_TimeLimitClock.h"

#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <limits>

namespace {

using axtest::BrepBodyBuilder;

constexpr int64_t SECOND = 1000000000;
int64_t g_iNow = 0;
int64_t g_iStep = 0;

// Each reading moves the clock on by the step.
int64_t TestClock()
{
    g_iNow += g_iStep;
    return g_iNow;
}

class MergeAroundShortEdgeTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        m_pzBody = NewBody();
        g_iNow = 1000 * SECOND;
        g_iStep = 0;
        m_pfWas = st_SetTimeLimitClock(TestClock);
        st_GetTimeLimitState(&m_zLimitWas);
        m_dMergeTolWas = sp_GetMergeFacesTolerance();
        erClear();
    }
    void TearDown() override
    {
        st_SetTimeLimitState(&m_zLimitWas);
        st_SetTimeLimitClock(m_pfWas);
        sp_SetMergeFacesTolerance(m_dMergeTolWas);
        erClear();
        BrepBodyFixture::TearDown();
    }
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    int Count(int iList) const { return axtest::BrepCount(m_pzBody, iList); }
    double Volume() const { return degentest::ConvexVolume(Body()); }

    _AX_BODY* m_pzBody = nullptr;
    AX_TIME_LIMIT_CLOCK m_pfWas = nullptr;
    AX_TIME_LIMIT_STATE m_zLimitWas{};
    double m_dMergeTolWas = 0.0;
};

// Half a minute of limit; the clock moves 31 s between readings, so the
// first check of the edge walk finds the limit gone: 99, passed up as it
// is. Afterwards the caller's own limit runs again from its own start, and
// the face-merging tolerance is the caller's.
TEST_F(MergeAroundShortEdgeTest, LimitExpiresAndCallersLimitComesBack)
{
    BrepBodyBuilder zBuilder(m_pzBody);
    shortedgetest::AddCornerBox(zBuilder, 0.005);
    ax_SetTimeoutMinuteToMergeFacesAroundShortEdges(m_pzModel, 0.5);
    ASSERT_EQ(0, ax_SetTimeLimit(100000));
    ASSERT_EQ(0, ax_StartTimeLimit());
    AX_TIME_LIMIT_STATE zCaller{};
    st_GetTimeLimitState(&zCaller);
    sp_SetMergeFacesTolerance(0.125);

    g_iStep = 31 * SECOND;
    EXPECT_EQ(99, ax_MergeFacesAroundShortEdgeAllInBody(Body()));
    g_iStep = 0;

    AX_TIME_LIMIT_STATE zAfter{};
    st_GetTimeLimitState(&zAfter);
    EXPECT_EQ(100000, zAfter.nLimit);
    EXPECT_EQ(zCaller.iStart, zAfter.iStart);
    EXPECT_EQ(AX_TIME_LIMIT_RUNNING, zAfter.iStatus);
    EXPECT_EQ(0.125, sp_GetMergeFacesTolerance());
    EXPECT_EQ(13, Count(AX_LIST_BODY_EDGE));
}

// Without a caller's limit, the run's own is switched off again and no
// limit is left behind; limits beyond an int of seconds, or no number at
// all, are the longest limit, never an overflow.
TEST_F(MergeAroundShortEdgeTest, OwnLimitIsSwitchedOffAfterwards)
{
    BrepBodyBuilder zBuilder(m_pzBody);
    shortedgetest::AddBox(zBuilder);
    for (double dMinutes : {2.0, 1e300, std::numeric_limits<double>::infinity()}) {
        const AX_TIME_LIMIT_STATE zNone{-1, 0, AX_TIME_LIMIT_OFF};
        st_SetTimeLimitState(&zNone);
        ax_SetTimeoutMinuteToMergeFacesAroundShortEdges(m_pzModel, dMinutes);
        EXPECT_EQ(0, ax_MergeFacesAroundShortEdgeAllInBody(Body())) << dMinutes;
        int nLimit = 0;
        ASSERT_EQ(0, ax_GetTimeLimit(&nLimit));
        EXPECT_EQ(-1, nLimit);
        EXPECT_EQ(AX_TIME_LIMIT_OFF, ax_GetTimeLimitStatus());
    }
}

// The environment variable is read as a number; text that is none keeps
// the model's value (no limit).
TEST_F(MergeAroundShortEdgeTest, TimeoutFromTheEnvironment)
{
    const char* const acName = "TIMEOUT_TO_MERGE_FACES_AROUND_SHOUT_EDGES";
    struct Case {
        const char* acValue;
        double dExpected;
    };
    for (const Case& z : {Case{"abc", -1.0}, Case{"-3", -1.0}, Case{"0.25", 0.25}}) {
        ax_SetTimeoutMinuteToMergeFacesAroundShortEdges(m_pzModel, -1.0);
        ASSERT_EQ(0, setenv(acName, z.acValue, 1));
        st_SetToleranceByEnvironment();
        EXPECT_EQ(z.dExpected, ax_GetTimeoutMinuteToMergeFacesAroundShortEdges(m_pzModel)) << z.acValue;
    }
    unsetenv(acName);
}

// The gap pass leaves a vertex that must not change alone.
TEST_F(MergeAroundShortEdgeTest, GapPassSkipsForbiddenVertex)
{
    BrepBodyBuilder zBuilder(m_pzBody);
    const shortedgetest::Solid zBox = shortedgetest::AddBox(zBuilder);
    ASSERT_EQ(0, ax_MarkForbidChangeElement(zBox.vVertex[6], 1));
    AX_MERGE_AROUND_SHORT_EDGE_RECORD z{0.01, 1.0, 0.01, 0, 1, 3};
    EXPECT_EQ(-100, st_MergeFacesAroundVtxWith2EdgeGap(zBox.vVertex[6], reinterpret_cast<int64_t>(&z)));
    // A box corner has no gap between its edge ends: nothing to look for.
    EXPECT_EQ(0, st_MergeFacesAroundVtxWith2EdgeGap(zBox.vVertex[0], reinterpret_cast<int64_t>(&z)));
    EXPECT_EQ(12, Count(AX_LIST_BODY_EDGE));
}

// The cube whose corner carries a degenerate edge between the bottom and the
// front: neither face is a sliver, so there is no gap to close and the
// search leaves the cube as it was.
TEST_F(MergeAroundShortEdgeTest, GapSearchNeedsASliverFace)
{
    BrepBodyBuilder zBuilder(m_pzBody);
    const degentest::SplitCube zCube = degentest::AddSplitCornerCube(zBuilder, 0.0);
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    for (int iVertex : {0, 8}) {
        int bFound = -1;
        AX_ELEMENT* apzUvc[2] = {nullptr, nullptr};
        AX_ELEMENT* apzFace[2] = {nullptr, nullptr};
        double adSegment[6] = {};
        EXPECT_EQ(0, st_LookFor2EdgeGapToMergeFaceAfterEdgeInsertion(adTol, 0.01, 0.01, 0.05, 1.0,
                                                                     zCube.vVertex[iVertex], &bFound, apzUvc,
                                                                     apzFace, adSegment));
        EXPECT_EQ(0, bFound) << iVertex;
    }
    EXPECT_EQ(13, Count(AX_LIST_BODY_EDGE));
    EXPECT_EQ(6, Count(AX_LIST_BODY_FACE));
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
}

// Only three- and four-edge vertices of the pass's count are merged around;
// a corner of a box with no short edge has no candidate sliver face.
TEST_F(MergeAroundShortEdgeTest, VertexEdgeCountMustMatchThePass)
{
    BrepBodyBuilder zBuilder(m_pzBody);
    const shortedgetest::Solid zBox = shortedgetest::AddCornerBox(zBuilder, 0.005);
    AX_ELEMENT* pShort = zBox.Edge(shortedgetest::CORNER_LOW, shortedgetest::CORNER_HIGH);
    for (int nCount : {3, 4, 5}) {
        int bMerged = -1;
        EXPECT_EQ(0, st_MergeFacesAroundVertex(0.01, 1.0, 0.05, pShort, zBox.vVertex[shortedgetest::CORNER_HIGH],
                                               nCount, 0, 0, &bMerged));
        EXPECT_EQ(0, bMerged);
    }
    EXPECT_EQ(13, Count(AX_LIST_BODY_EDGE));
}

// No limit configured: every pass runs to the end. A clean box has no short
// edge; on the corner box the short edge's end vertices have two and three
// edges, and neither top edge at the corner bounds a sliver face, so
// nothing is merged. Both bodies keep their faces and volume.
TEST_F(MergeAroundShortEdgeTest, NothingToMergeLeavesBodiesAsTheyWere)
{
    for (int bCorner : {0, 1}) {
        _AX_BODY* pzBody = bCorner ? NewBody() : m_pzBody;
        BrepBodyBuilder zBuilder(pzBody);
        if (bCorner)
            shortedgetest::AddCornerBox(zBuilder, 0.005);
        else
            shortedgetest::AddBox(zBuilder);
        const int nEdge = axtest::BrepCount(pzBody, AX_LIST_BODY_EDGE);
        const int nFace = axtest::BrepCount(pzBody, AX_LIST_BODY_FACE);
        g_iStep = 3600 * SECOND;
        EXPECT_EQ(0, ax_MergeFacesAroundShortEdgeAllInBody(reinterpret_cast<AX_ELEMENT*>(pzBody))) << bCorner;
        EXPECT_EQ(nEdge, axtest::BrepCount(pzBody, AX_LIST_BODY_EDGE));
        EXPECT_EQ(nFace, axtest::BrepCount(pzBody, AX_LIST_BODY_FACE));
        EXPECT_TRUE(axtest::CheckClosedShell(pzBody));
        EXPECT_NEAR(1000.0, degentest::ConvexVolume(reinterpret_cast<AX_ELEMENT*>(pzBody)), 1e-9);
    }
}

// Healing's face-merging tolerance is the simplification settings' own:
// what one sets the other reads, and a run gives it back as it found it.
TEST_F(MergeAroundShortEdgeTest, MergeToleranceIsTheSimplificationSetting)
{
    BrepBodyBuilder zBuilder(m_pzBody);
    shortedgetest::AddBox(zBuilder);
    ASSERT_EQ(0, sp_SetMergeFaceTolerance(0.03));
    EXPECT_EQ(0.03, sp_GetMergeFacesTolerance());
    EXPECT_EQ(0, ax_MergeFacesAroundShortEdgeAllInBody(Body()));
    EXPECT_EQ(0.03, sp_GetMergeFaceTolerance());
    ASSERT_EQ(0, sp_SetMergeFacesTolerance(0.04));
    EXPECT_EQ(0.04, sp_GetMergeFaceTolerance());
    EXPECT_EQ(1, ax_MergeFacesAroundShortEdgeAllInBody(nullptr));
}

} // namespace
