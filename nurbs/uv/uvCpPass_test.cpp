// Refinement of passing points: midpoints of the failing intervals, the
// size of the new table and the marks around each new point.
#include "nurbs/uv/uvCpPass.h"

#include "nurbs/uv/UvSurfaceFixtures.h"
#include "nurbs/uv/uvMkPas2.h"
#include "nurbs/uv/uv_SetOption.h"

#include <vector>

namespace {

using uvtest::CurvePtr;
using uvtest::MakeCurve;

struct TableFree {
    UV_PASS_TABLE* p = nullptr;
    ~TableFree() { uvFrePassTable(&p); }
};

class RefinePassPointsTest : public uvtest::UvTest {
protected:
    void SetUp() override
    {
        uvtest::UvTest::SetUp();
        uvSetChainNext(0);
        uvSetSelfIntRecalc(0);
        m_pzPlane = uvtest::Plane();
        // A straight segment sampled into 16 points (order 2, factor 4).
        m_pzLine = MakeCurve(2, {{0.1, 0.2, 0, 1}, {0.9, 0.6, 0, 1}}, {0, 0, 1, 1});
        double dGap = 0.0;
        ASSERT_EQ(0, uvMkPas2(0, m_pzPlane.get(), m_pzLine.get(), 0, 4, &m_zTable.p, &dGap));
        ASSERT_EQ(16, m_zTable.p->npnt);
    }
    // Every interval verified except those listed; apxstate left at 1, so
    // it disagrees with the marks.
    void Mark(const std::vector<int32_t>& vFailing)
    {
        for (int32_t i = 0; i < m_zTable.p->npnt; ++i)
            uvPassPoint(m_zTable.p, i)->apxdone = 1;
        for (int32_t j : vFailing)
            uvPassPoint(m_zTable.p, j)->apxdone = 0;
    }
    uvtest::SurfacePtr m_pzPlane;
    CurvePtr m_pzLine;
    TableFree m_zTable;
};

TEST_F(RefinePassPointsTest, AVerifiedTableIsCopiedPointForPoint)
{
    Mark({});
    TableFree zNew;
    double dGap = 0.0;
    ASSERT_EQ(0, uvCpPass(m_zTable.p, &zNew.p, &dGap));
    ASSERT_EQ(16, zNew.p->npnt);
    for (int32_t i = 0; i < 16; ++i) {
        EXPECT_EQ(uvPassPoint(m_zTable.p, i)->t, uvPassPoint(zNew.p, i)->t);
        EXPECT_EQ(uvPassPoint(m_zTable.p, i)->u, uvPassPoint(zNew.p, i)->u);
        EXPECT_EQ(i < 15 ? 1 : 0, uvPassPoint(zNew.p, i)->apxdone);
    }
    EXPECT_EQ(m_zTable.p->srfp, zNew.p->srfp);
    EXPECT_EQ(m_zTable.p->crvp, zNew.p->crvp);
}

// The block is sized by the intervals that get a midpoint, whatever their
// apxstate says.
TEST_F(RefinePassPointsTest, EveryFailingIntervalGetsItsMidpoint)
{
    Mark({7, 8});
    TableFree zNew;
    double dGap = 0.0;
    ASSERT_EQ(0, uvCpPass(m_zTable.p, &zNew.p, &dGap));
    ASSERT_EQ(18, zNew.p->npnt);
    const double t7 = uvPassPoint(m_zTable.p, 7)->t, t8 = uvPassPoint(m_zTable.p, 8)->t;
    const double t9 = uvPassPoint(m_zTable.p, 9)->t;
    EXPECT_DOUBLE_EQ(0.5 * (t7 + t8), uvPassPoint(zNew.p, 8)->t);
    EXPECT_DOUBLE_EQ(0.5 * (t8 + t9), uvPassPoint(zNew.p, 10)->t);
    for (int32_t i : {8, 10}) {
        const UV_PASS_POINT* p = uvPassPoint(zNew.p, i);
        EXPECT_NEAR(0.1 + 0.8 * p->t, p->u, 1e-7);
        EXPECT_NEAR(0.2 + 0.4 * p->t, p->v, 1e-7);
    }
    // Marks: the midpoints and up to two intervals on each side are open again.
    const std::vector<int32_t> vWant = {1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0};
    for (int32_t i = 0; i < 18; ++i)
        EXPECT_EQ(vWant[i], uvPassPoint(zNew.p, i)->apxdone) << i;
}

TEST_F(RefinePassPointsTest, TheSelfIntersectionSwitchLeavesAnEvenTableAlone)
{
    Mark({3});
    for (int32_t iSwitch : {0, 1}) {
        uvSetSelfIntRecalc(iSwitch);
        EXPECT_EQ(iSwitch, uvGetSelfIntRecalc());
        TableFree zNew;
        double dGap = 0.0;
        ASSERT_EQ(0, uvCpPass(m_zTable.p, &zNew.p, &dGap));
        ASSERT_EQ(17, zNew.p->npnt);
        for (int32_t i = 0; i < 17; ++i) {
            const UV_PASS_POINT* p = uvPassPoint(zNew.p, i);
            EXPECT_NEAR(0.1 + 0.8 * p->t, p->u, 1e-7);
        }
    }
    uvSetSelfIntRecalc(0);
}

TEST_F(RefinePassPointsTest, AMissingTableIsRefused)
{
    TableFree zNew;
    double dGap = 0.0;
    EXPECT_EQ(1, uvCpPass(nullptr, &zNew.p, &dGap));
    EXPECT_EQ(nullptr, zNew.p);
    EXPECT_EQ("uvCpPass", evaltest::TopError().name);
}

} // namespace
