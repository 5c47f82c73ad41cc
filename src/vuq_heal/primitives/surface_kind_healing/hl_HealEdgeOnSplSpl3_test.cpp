// Re-intersection of two spline surfaces and the relation of a surface to
// the side of another, on flat patches whose answers are worked by hand:
// A is the patch z = 0 over x in [-1, 2], y in [0, 1]; B stands upright on
// the line x = 0.5 with its v running up.
#include "vuq_heal/primitives/surface_kind_healing/hl_HealEdgeOnSplSpl3.h"
#include "vuq_heal/primitives/surface_kind_healing/mcCkPrTp2.h"
#include "vuq_heal/primitives/surface_kind_healing/st_CheckEdgeOnTwoSides.h"

#include "vuq_heal/primitives/fixtures/HealEdgeTestSupport.h"

#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveOnSurf3.h"

namespace {

class SplSplHealTest : public healtest::HealEdgeFixture {
protected:
    void SetUp() override
    {
        HealEdgeFixture::SetUp();
        // A starts at x = -1 and its u spans 3 units, so x = 0.5 lies at u = 1.5 / 3 = 0.5, the
        // value the tests use as start parameter on A.
        m_zA = geotest::Plane({-1, 0, 0}, {3, 0, 0}, {0, 1, 0});
    }
    // B from its v-min side (y = 0 at z0, y = 1 at z1) up by 1.2.
    static geotest::SurfacePtr Upright(double z0, double z1)
    {
        // The u direction follows y and climbs by z1 - z0, so unequal heights tilt the lower side.
        // One unit of v is 1.2 in z.
        return geotest::Plane({0.5, 0, z0}, {0, 1, z1 - z0}, {0, 0, 1.2});
    }
    bool OnSurface(NW_CURVE* pz, NF_SURFACE* pzSurface) const
    {
        int bOn = 0;
        EXPECT_EQ(0, gm_CheckCurveOnSurf3(m_adTol, 1e-6, pz, pzSurface, nullptr, nullptr, &bOn, nullptr));
        return bOn == 1;
    }
    geotest::SurfacePtr m_zA;
};

TEST_F(SplSplHealTest, RelationOfASurfaceToASide)
{
    struct Case {
        const char* acName;
        double z0, z1;
        int iRelation;
        double dDist;
    };
    // A is the height z = 0. A lower side at 0.2 leaves B wholly above it, one at -0.2 puts A
    // between B's sides at -0.2 and 1.0, and one climbing from -0.2 to 0.2 meets A halfway, at y =
    // 0.5.
    const Case azCase[] = {
        {"side on A", 0.0, 0.0, HL_SIDE_ON_A, 0.0},
        {"A beyond the side", 0.2, 0.2, HL_SIDE_BEYOND, 0.2},
        {"A inside B", -0.2, -0.2, HL_SIDE_INSIDE, 0.2},
        {"A crosses the side", -0.2, 0.2, HL_SIDE_CROSSED, 0.2},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        geotest::SurfacePtr zB = Upright(c.z0, c.z1);
        int iRelation = -1;
        double dDist = -1.0;
        // Flag 1 names B's v-min side, the lower one whose heights the cases set.
        ASSERT_EQ(0, mcCkPrTp2(m_adTol, m_zA.get(), zB.get(), 1, &iRelation, &dDist));
        EXPECT_EQ(c.iRelation, iRelation);
        EXPECT_NEAR(c.dDist, dDist, 1e-6);
    }
    int iRelation = 0;
    double dDist = 0.0;
    geotest::SurfacePtr zB = Upright(0, 0);
    // Flag 5 names no single side, so there is no relation to work out and the function answers
    // with its code 2.
    EXPECT_EQ(2, mcCkPrTp2(m_adTol, m_zA.get(), zB.get(), 5, &iRelation, &dDist));
}

TEST_F(SplSplHealTest, EdgeOffBothSurfacesGetsTheirIntersection)
{
    // B reaches from z = -0.5 to 0.7, so the surfaces meet in the line x = 0.5, z = 0, at v = 0.5
    // / 1.2, about 0.417. The start value 0.4 passed for B is only near that.
    geotest::SurfacePtr zB = Upright(-0.5, -0.5);
    geotest::CurvePtr zOld = geotest::Line({0.52, 0, 0.01}, {0.52, 1, 0.01});
    const double adUvA[2] = {0.5, 0.0}, adUvB[2] = {0.0, 0.4};
    // Checking mode must not refuse this curve, although its ends move by about 0.022 from the old
    // line at x = 0.52, z = 0.01.
    for (int bCheck : {0, 1}) {
        SCOPED_TRACE(bCheck);
        int iFlagA = 0, iFlagB = 0;
        NW_CURVE* pzNew = nullptr;
        NF_SURFACE* pzNewB = nullptr;
        ASSERT_EQ(0, hl_HealEdgeOnSplSpl3(m_adTol, zOld.get(), m_zA.get(), zB.get(), adUvA, adUvB, 0, &iFlagA,
                                          &iFlagB, bCheck, &pzNew, &pzNewB));
        na::CurveHolder zNew(pzNew);
        na::SurfaceHolder zNewB(pzNewB);
        ASSERT_NE(nullptr, zNew.Get());
        EXPECT_EQ(nullptr, zNewB.Get());
        EXPECT_TRUE(OnSurface(zNew.Get(), m_zA.get()));
        EXPECT_TRUE(OnSurface(zNew.Get(), zB.get()));
        // The line crosses the inside of both patches, at u = 0.5 on A and v near 0.417 on B, so
        // neither flag may name a side afterwards.
        EXPECT_EQ(0, iFlagA);
        EXPECT_EQ(0, iFlagB);
    }
}

// The edge runs along B's v-min side.
TEST_F(SplSplHealTest, EdgeOnASideIsDecidedByTheRelation)
{
    struct Case {
        const char* acName;
        double z0, z1;
        int iFormB;
        int iRc;
    };
    // At height 0.05 the side hangs above A, and the projection moves the curve down by 0.05; an
    // analytic B cannot be refitted, so the same position fails with form 1. At -0.05 the surfaces
    // meet at v = 0.05 / 1.2, about 0.042, inside B.
    const Case azCase[] = {
        {"side on A: nothing to heal here", 0.0, 0.0, 0, HL_HEAL_FAILED},
        {"A beyond: projected onto A, B to be refitted", 0.05, 0.05, 0, HL_HEAL_REFIT},
        {"A beyond an analytic B", 0.05, 0.05, 1, HL_HEAL_FAILED},
        {"A inside B: the intersection", -0.05, -0.05, 0, 0},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        geotest::SurfacePtr zB = Upright(c.z0, c.z1);
        // The old curve is B's lower side itself, which matches the flag 1 passed for B.
        geotest::CurvePtr zOld = geotest::Line({0.5, 0, c.z0}, {0.5, 1, c.z1});
        const double adUvA[2] = {0.5, 0.0}, adUvB[2] = {0.0, 0.0};
        int iFlagA = 0, iFlagB = 1;
        NW_CURVE* pzNew = nullptr;
        NF_SURFACE* pzNewB = nullptr;
        EXPECT_EQ(c.iRc, hl_HealEdgeOnSplSpl2(m_adTol, zOld.get(), m_zA.get(), zB.get(), adUvA, adUvB, c.iFormB,
                                              &iFlagA, &iFlagB, &pzNew, &pzNewB));
        na::CurveHolder zNew(pzNew);
        na::SurfaceHolder zNewB(pzNewB);
        // A curve must come back exactly when the result is 0 or -200; the holders above free it
        // in either case.
        EXPECT_EQ(c.iRc == 0 || c.iRc == HL_HEAL_REFIT, zNew.Get() != nullptr);
        if (zNew.Get() != nullptr) {
            // Only A is tested, because after -200 the curve does not lie on B yet.
            EXPECT_TRUE(OnSurface(zNew.Get(), m_zA.get()));
        }
    }
    geotest::SurfacePtr zB = Upright(0, 0);
    geotest::CurvePtr zOld = geotest::Line({0.5, 0, 0}, {0.5, 1, 0});
    // Flag -1 is turned down before any geometry is computed, which is why null start parameters
    // can be passed here.
    int iFlagA = 0, iFlagB = -1;
    NW_CURVE* pzNew = nullptr;
    NF_SURFACE* pzNewB = nullptr;
    EXPECT_EQ(HL_HEAL_FAILED, hl_HealEdgeOnSplSpl2(m_adTol, zOld.get(), m_zA.get(), zB.get(), nullptr, nullptr, 0,
                                                   &iFlagA, &iFlagB, &pzNew, &pzNewB));
}

TEST_F(SplSplHealTest, EdgeAlongTwoSides)
{
    // A's v-min side is y = 0 from x = -1 to 2; B's v-min side (z = 0)
    // runs along y from (0.5, 0, 0): they share no more than a point, so
    // an edge on B's side is off A's side.
    geotest::SurfacePtr zB = Upright(0, 0);
    struct Case {
        const char* acName;
        geotest::CurvePtr zCurve;
        int iFlagA, iFlagB;
        int bGapA, bGapB;
    };
    // A flag of 0 or 5 names no side, so no gap is reported on that surface. The last two cases
    // use the same curve, 0.1 above A, and differ only in their flags: with side flags both gaps
    // appear, without them neither does.
    Case azCase[] = {
        {"on A's side", geotest::Line({0, 0, 0}, {1, 0, 0}), 1, 0, 0, 0},
        {"on B's side, off A's", geotest::Line({0.5, 0, 0}, {0.5, 1, 0}), 1, 1, 1, 0},
        {"off both", geotest::Line({0.5, 0.2, 0.1}, {0.5, 1, 0.1}), 1, 1, 1, 1},
        {"no side flags", geotest::Line({0.5, 0.2, 0.1}, {0.5, 1, 0.1}), 0, 5, 0, 0},
    };
    for (Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        // Starting from -1, which is no expected answer, makes an output that was not written show
        // up as a mismatch.
        int bGapA = -1, bGapB = -1;
        ASSERT_EQ(0, st_CheckEdgeOnTwoSides(m_adTol, c.zCurve.get(), m_zA.get(), zB.get(), c.iFlagA, c.iFlagB,
                                            &bGapA, &bGapB));
        EXPECT_EQ(c.bGapA, bGapA);
        EXPECT_EQ(c.bGapB, bGapB);
    }
}

} // namespace
