/*
 * Checks the parts-table routines on a sphere whose poles lie at u = 0 and u = 1, using short
 * hand-written sample tables. The pole sides are written straight into the samples, so the
 * routines run without the classification that normally precedes them. A table goes through
 * ap_AdjustPoleFlags or one of its helper routines, and the result is compared by columns
 * (entries, sides, kinds) and at single points. The expected coordinates come from straight lines
 * through neighbouring samples and can be recomputed by hand.
 */
#include "nurbs/uv/uvPoleParts.h"

#include "nurbs/nf/nf_iso.h"
#include "nurbs/uv/UvPassTableTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace uvtest;

// The sphere's poles at u = 0 and u = 1; pole areas 0.05 wide.
class PolePartsTest : public UvTest {
protected:
    SurfacePtr m_sph = Sphere(1.5);
    static Head Poles()
    {
        Head h;
        // Both u ends count as poles; the range below is the pole-free part, so u up to 0.05 and
        // from 0.95 on belongs to a pole area.
        h.upole = 3;
        h.urange[0] = 0.05, h.urange[1] = 0.95;
        return h;
    }
    // The output pointer has to start null, and the returned block passes into the TablePtr. A
    // wrong return code is only recorded and does not stop the test, so callers assert the pointer
    // before they read through it. The seam code is dropped.
    TablePtr Parts(UV_PASS_TABLE* pzT, int iExpect = 0)
    {
        UV_PASS_TABLE* pz = nullptr;
        int32_t iSeam = -1;
        EXPECT_EQ(iExpect, ap_AdjustPoleFlags(pzT, &pz, UV_SUM_ULOW, &iSeam));
        return TablePtr(pz);
    }
};

void ExpectPoint(const UV_PASS_TABLE* pz, int32_t i, double u, double v, double t)
{
    const UV_PASS_POINT* p = uvPassPoint(pz, i);
    EXPECT_NEAR(u, p->u, 1e-12) << "point " << i;
    EXPECT_NEAR(v, p->v, 1e-12) << "point " << i;
    EXPECT_NEAR(t, p->t, 1e-12) << "point " << i;
}

TEST_F(PolePartsTest, CopyInsertsAnEntryAtEachChangeOfPoleSide)
{
    // The fourth value of a sample is its pole side. The curve enters the low pole area before
    // sample 2 and leaves it before sample 4, so 5 samples become 7 entries.
    TablePtr t = MakeTable(m_sph.get(), Poles(),
                           {{0.3, 0.1}, {0.2, 0.2}, {0.03, 0.3, 0, 1}, {0.02, 0.4, 0, 1}, {0.3, 0.5}});
    for (int32_t i = 0; i < 5; ++i) {
        // Values unlike the defaults, so that the checks below can tell a copied field from a
        // reset one.
        uvPassPoint(t.get(), i)->s = 7.0;
        uvPassPoint(t.get(), i)->gap = 0.1 * i;
        uvPassPoint(t.get(), i)->partkind = 3;
        uvPassPoint(t.get(), i)->apxstate = UV_APX_STRAY;
    }
    UV_PASS_TABLE* pz = nullptr;
    ASSERT_EQ(0, ap_AllocateNewPointArray(t.get(), &pz));
    TablePtr parts(pz);
    ASSERT_EQ(7, pz->npnt);
    EXPECT_EQ((std::vector<int32_t>{0, 0, 1, 0, 0, 2, 0}), Entries(pz));
    EXPECT_EQ((std::vector<int32_t>{0, 0, 1, 1, 1, 1, 0}), PoleSides(pz));
    EXPECT_EQ(m_sph.get(), pz->srfp);
    EXPECT_EQ(3, pz->upole);
    EXPECT_EQ(0.95, pz->urange[1]);
    // Sample 2 has moved to index 3 behind the inserted entry. Its u, v, t and gap are carried
    // over, while s, partkind and apxstate start afresh.
    const UV_PASS_POINT* p = uvPassPoint(pz, 3);
    EXPECT_EQ(0.03, p->u);
    EXPECT_EQ(0.3, p->v);
    EXPECT_EQ(2.0, p->t);
    EXPECT_NEAR(0.2, p->gap, 1e-15);
    EXPECT_EQ(0.0, p->s);
    EXPECT_EQ(0, p->partkind);
    EXPECT_EQ(UV_APX_FINE, p->apxstate);
    // The inserted entry has its kind and side but no position yet; placing it on the edge is a
    // later step of ap_AdjustPoleFlags.
    const UV_PASS_POINT* e = uvPassPoint(pz, 2);
    EXPECT_EQ(0.0, e->u);
    EXPECT_EQ(0.0, e->t);
    EXPECT_EQ(UV_APX_FINE, e->apxstate);

    t = MakeTable(m_sph.get(), Poles(), {{0.01, 0.1, 0, 1}, {0.02, 0.2, 0, 1}});
    pz = nullptr;
    EXPECT_EQ(2, ap_AllocateNewPointArray(t.get(), &pz));
    EXPECT_EQ("all pass points on pole.", TopError().comment);
    EXPECT_EQ("(ap_AllocateNewPointArray)", TopError().name);
    // A step straight from one pole area into the other has no real point between them and gets
    // its own code. The output pointer stays null after either failure.
    t = MakeTable(m_sph.get(), Poles(), {{0.01, 0.1, 0, 1}, {0.99, 0.2, 0, 2}});
    EXPECT_EQ(6, ap_AllocateNewPointArray(t.get(), &pz));
    EXPECT_EQ(nullptr, pz);
}

// Points 0.1 apart in u, t their index; the chords meet the edge u = 0.05
// of the pole area half way past their second point.
std::vector<Pt> Dip(bool bForward)
{
    // Samples 3 to 5 lie in the pole area, so the entries land at indices 3 and 7 of an 11-entry
    // table.
    std::vector<Pt> v = {{0.3, 0}, {0.2, 0}, {0.1, 0}, {0.03, 0, 0, 1}, {0.02, 0, 0, 1},
                         {0.04, 0, 0, 1}, {0.1, 0}, {0.2, 0}, {0.3, 0}};
    for (size_t i = 0; i < v.size(); ++i)
        v[i].v = bForward ? 0.1 + 0.05 * i : 0.5 - 0.05 * i;
    return v;
}

TEST_F(PolePartsTest, MiddleDipRunsAlongThePoleEdge)
{
    TablePtr t = MakeTable(m_sph.get(), Poles(), Dip(true));
    TablePtr parts = Parts(t.get());
    ASSERT_TRUE(parts);
    const UV_PASS_TABLE* pz = parts.get();
    ASSERT_EQ(11, pz->npnt);
    // The chord from u = 0.2 to 0.1 needs another 0.05, half a step, to reach the edge: t = 2 +
    // 0.5 and v = 0.2 + 0.025. The exit is extended backwards in the same way from samples 7 and
    // 6, giving t = 6 - 0.5.
    ExpectPoint(pz, 3, 0.05, 0.225, 2.5);
    ExpectPoint(pz, 7, 0.05, 0.375, 5.5);
    // The interior on the line of the smallest u, v spread evenly.
    ExpectPoint(pz, 4, 0.02, 0.2625, 3.0);
    // The v span of 0.15 between the two entries is cut into four steps of 0.0375. The samples
    // keep their own t.
    ExpectPoint(pz, 5, 0.02, 0.3, 4.0);
    ExpectPoint(pz, 6, 0.02, 0.3375, 5.0);
    // A positive kind marks the two bounding entries of the middle part, the negative one the
    // points between them.
    EXPECT_EQ((std::vector<int32_t>{0, 0, 0, 2, -2, -2, -2, 2, 0, 0, 0}), Kinds(pz));
    // The 3D points are left to the caller.
    EXPECT_EQ(0.0, uvPassPoint(pz, 3)->xyz[0]);
}

TEST_F(PolePartsTest, MiddleDipRunningDownKeepsItsDirection)
{
    // The spread follows the curve from the entry to the exit, so that the
    // part does not turn back on itself.
    TablePtr t = MakeTable(m_sph.get(), Poles(), Dip(false));
    TablePtr parts = Parts(t.get());
    ASSERT_TRUE(parts);
    const UV_PASS_TABLE* pz = parts.get();
    // The same dip with v falling: the entry now has the larger v, and the interior has to step
    // down from 0.375 to 0.225.
    ExpectPoint(pz, 3, 0.05, 0.375, 2.5);
    ExpectPoint(pz, 7, 0.05, 0.225, 5.5);
    EXPECT_NEAR(0.3375, uvPassPoint(pz, 4)->v, 1e-12);
    EXPECT_NEAR(0.3, uvPassPoint(pz, 5)->v, 1e-12);
    EXPECT_NEAR(0.2625, uvPassPoint(pz, 6)->v, 1e-12);
}

TEST_F(PolePartsTest, PoleCodeZeroHandsOutThePlainCopy)
{
    TablePtr t = MakeTable(m_sph.get(), Poles(), Dip(true));
    UV_PASS_TABLE* pz = nullptr;
    int32_t iSeam = -1;
    ASSERT_EQ(0, ap_AdjustPoleFlags(t.get(), &pz, 0, &iSeam));
    TablePtr parts(pz);
    EXPECT_EQ(11, pz->npnt);
    // The entries are inserted even here, but they keep their zero coordinates, and the seam code
    // is not written.
    EXPECT_EQ(0.0, uvPassPoint(pz, 3)->u);
    EXPECT_EQ(-1, iSeam);
}

TEST_F(PolePartsTest, CurveStartingOnThePole)
{
    // The first point's v is meaningless on the pole: it gets the v where
    // the chord of the next two points meets the pole.
    TablePtr t = MakeTable(m_sph.get(), Poles(), {{0.0, 0.9, 0, 1}, {0.1, 0.3}, {0.2, 0.35}, {0.3, 0.4}});
    ASSERT_EQ(0, ap_PreAdjustTerminalPoles(t.get()));
    ExpectPoint(t.get(), 0, 0.0, 0.25, 0.0);

    t = MakeTable(m_sph.get(), Poles(), {{0.0, 0.9, 0, 1}, {0.1, 0.3}, {0.2, 0.35}, {0.3, 0.4}});
    TablePtr parts = Parts(t.get());
    ASSERT_TRUE(parts);
    ASSERT_EQ(5, parts->npnt);
    // The exit entry lies on the same chord at u = 0.05, half a step before sample 1, so t = 0.5
    // and v = 0.3 - 0.025.
    ExpectPoint(parts.get(), 1, 0.05, 0.275, 0.5);
    EXPECT_EQ((std::vector<int32_t>{1, -1, 0, 0, 0}), Kinds(parts.get()));
    // The start run takes the v of its last point.
    EXPECT_NEAR(0.275, uvPassPoint(parts.get(), 0)->v, 1e-12);

    // The next samples run away from the pole: more samples are needed.
    t = MakeTable(m_sph.get(), Poles(), {{0.0, 0.9, 0, 1}, {0.3, 0.3}, {0.2, 0.35}, {0.1, 0.4}});
    EXPECT_EQ(-1, ap_PreAdjustTerminalPoles(t.get()));
    UV_PASS_TABLE* pz = nullptr;
    int32_t iSeam = 0;
    EXPECT_EQ(-1, ap_AdjustPoleFlags(t.get(), &pz, UV_SUM_ULOW, &iSeam));
    EXPECT_EQ(nullptr, pz);
    // The negative result is a request to the caller, not an error, so nothing may be on the error
    // stack.
    EXPECT_EQ(0, ErrorCount());
}

TEST_F(PolePartsTest, RunWithoutExitIsAnEndPart)
{
    TablePtr t = MakeTable(m_sph.get(), Poles(),
                           {{0.3, 0.1}, {0.2, 0.15}, {0.1, 0.2}, {0.03, 0.25, 0, 1}, {0.0, 0.9, 0, 1}});
    TablePtr parts = Parts(t.get());
    ASSERT_TRUE(parts);
    ASSERT_EQ(6, parts->npnt);
    // Only an entering entry is inserted because the curve stops on the pole. The positive end
    // kind sits on the last point, and that point takes over the entry's v of 0.225 in place of
    // its own 0.9.
    ExpectPoint(parts.get(), 3, 0.05, 0.225, 2.5);
    EXPECT_EQ((std::vector<int32_t>{0, 0, 0, -3, -3, 3}), Kinds(parts.get()));
    EXPECT_NEAR(0.225, uvPassPoint(parts.get(), 5)->v, 1e-12);
}

TEST_F(PolePartsTest, OneRealPointBetweenTwoPoleRuns)
{
    TablePtr t = MakeTable(m_sph.get(), Poles(),
                           {{0.3, 0.1}, {0.2, 0.2}, {0.02, 0.3, 0, 1}, {0.2, 0.4}, {0.02, 0.5, 0, 1}, {0.2, 0.6},
                            {0.3, 0.7}});
    TablePtr parts = Parts(t.get());
    ASSERT_TRUE(parts);
    ASSERT_EQ(11, parts->npnt);
    EXPECT_EQ((std::vector<int32_t>{0, 0, 1, 0, 2, 0, 1, 0, 2, 0, 0}), Entries(parts.get()));
    // Two real samples precede this entry, so their chord is extended: 1.5 steps past sample 1
    // give t = 2.5 and v = 0.2 + 0.15.
    ExpectPoint(parts.get(), 2, 0.05, 0.35, 2.5);
    // Next to the single real point: interpolated between its neighbours.
    ExpectPoint(parts.get(), 4, 0.05, 0.4, 2.0 + 1.0 / 6);
    // The edge lies 0.15 of the 0.18 in u from the real point to the pole sample, hence 5/6 of the
    // step. The v stays that of the real point, 0.4, rather than being mixed with the v of the
    // pole sample.
    ExpectPoint(parts.get(), 6, 0.05, 0.4, 3.0 + 5.0 / 6);
    ExpectPoint(parts.get(), 8, 0.05, 0.45, 3.5);
    EXPECT_EQ((std::vector<int32_t>{0, 0, 2, -2, 2, 0, 2, -2, 2, 0, 0}), Kinds(parts.get()));

    int32_t iAvail = -1;
    double u = 0, v = 0, tt = 0;
    // Index 5 is the real point itself and not an inserted entry, which the routine refuses; a
    // missing result pointer gives code 1.
    EXPECT_EQ(2, ap_IsOnePointAvailable(parts.get(), 5, &iAvail, &u, &v, &tt));
    EXPECT_EQ("internal error", TopError().comment);
    EXPECT_EQ(1, ap_IsOnePointAvailable(parts.get(), 4, nullptr, &u, &v, &tt));
}

TEST_F(PolePartsTest, LargePoleAreaHandsPointsAwayFromThePoleBack)
{
    Head h = Poles();
    h.urange[0] = 0.6;  // beyond the middle of [0, 1]
    TablePtr t = MakeTable(m_sph.get(), h, {{0.0, 0.3, 0, 1}, {1e-7, 0.3, 0, 1}, {0.5, 0.3, 0, 1}, {0.55, 0.3, 0, 1},
                                            {0.7, 0.3}});
    // ap_stcond is called directly here, so the leaving mark that ap_AllocateNewPointArray would
    // insert is set by hand.
    uvPassPoint(t.get(), 3)->poleentry = UV_ENTRY_LEAVE;
    int32_t iKind = 0;
    ASSERT_EQ(0, ap_stcond(t.get(), 0, 3, &iKind));
    EXPECT_EQ(UV_PART_START, iKind);
    // All four samples of the run carry side 1, yet only the two at the pole keep a part kind; u =
    // 0.5 and 0.55 are too far from it and fall back to 0.
    EXPECT_EQ((std::vector<int32_t>{1, -1, 0, 0, 0}), Kinds(t.get()));

    struct Case {
        int32_t iSide;
        double ur0, ur1, vr0, vr1;
        int32_t iFlag;
    };
    // A low side is large when its range starts above 0.5, a high side when its range ends below
    // 0.5. The last case sits exactly on the middle and does not count.
    for (const Case& c : {Case{1, 0.6, 1, 0, 1, 1}, Case{1, 0.4, 1, 0, 1, 0}, Case{2, 0, 0.4, 0, 1, 1},
                          Case{2, 0, 0.6, 0, 1, 0}, Case{3, 0, 1, 0.55, 1, 1}, Case{4, 0, 1, 0, 0.45, 1},
                          Case{4, 0, 1, 0, 0.5, 0}}) {
        const double ur[2] = {c.ur0, c.ur1}, vr[2] = {c.vr0, c.vr1};
        int32_t iFlag = -1;
        ASSERT_EQ(0, ap_IsLargePoleArea(m_sph.get(), c.iSide, ur, vr, &iFlag));
        EXPECT_EQ(c.iFlag, iFlag) << c.iSide << " " << c.ur0 << " " << c.ur1;
    }

    int32_t iSide = 1;
    ASSERT_EQ(0, uvUpdatePoleFlagWithLargePoleArea(m_sph.get(), 0.0, 0.3, &iSide));
    EXPECT_EQ(1, iSide);
    // The side passed in is still 1 from the call before, and this point far from the pole clears
    // it.
    ASSERT_EQ(0, uvUpdatePoleFlagWithLargePoleArea(m_sph.get(), 0.3, 0.3, &iSide));
    EXPECT_EQ(0, iSide);
    iSide = 2;
    ASSERT_EQ(0, uvUpdatePoleFlagWithLargePoleArea(m_sph.get(), 1.0, 0.8, &iSide));
    EXPECT_EQ(2, iSide);
    iSide = 5;
    EXPECT_EQ(3, uvUpdatePoleFlagWithLargePoleArea(m_sph.get(), 1.0, 0.8, &iSide));
}

TEST_F(PolePartsTest, CurveParameterFromTheSurfacePoint)
{
    // The meridian v = 0.25 as a curve: its parameter is the sphere's u.
    NW_CURVE* pzC = nullptr;
    ASSERT_EQ(0, nfcNbsUvv(&kTol, 2, 0.0, 0.25, m_sph.get(), &pzC));
    CurvePtr c(pzC);
    TablePtr t = MakeTable(m_sph.get(), Poles(), {{0.3, 0.25}, {0.6, 0.25}}, c.get());
    // The search starts at 0.55, off the true foot, so the result of 0.6 shows that the parameter
    // was really searched and not just stored.
    ASSERT_EQ(0, ap_SetCrvParam(t.get(), 1, 0.55));
    EXPECT_NEAR(0.6, uvPassPoint(t.get(), 1)->t, 1e-7);
    EXPECT_EQ(1, ap_SetCrvParam(t.get(), 2, 0.5));
    EXPECT_EQ("index is out of range", TopError().comment);
    EXPECT_EQ("(ap_SetCrvParam)", TopError().name);
}

} // namespace
