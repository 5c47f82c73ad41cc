// Gap tables of boundary chains against the plane z = 0 (u = x, v = y),
// worked by hand: orientation of the chain, joining of per-curve tables, and
// measured gaps of lines lifted off the plane, on [0, 1] and on ranges that
// do not start at 0, for the curves and for the plane.
#include "vuq_geometry/interface/fitting/st_AlignCurves.h"
#include "vuq_geometry/interface/fitting/st_PrepareAllGapTable.h"

#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_geometry/interface/fitting/FittingTestSupport.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/construction/nfChgKnt.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

using geotest::CurvePtr;
using geotest::Point3;

// Holds the curves as raw pointers, because the fitting calls take an array of NW_CURVE*; whatever
// a test leaves in the vector is freed in TearDown.
class GapChain : public fittest::FittingModelFixture {
protected:
    void TearDown() override
    {
        for (NW_CURVE*& p : m_vCurve)
            nwFreNbs(&p);
        axtest::KernelModelFixture::TearDown();
    }
    // Appends one line per pair of points, all on [t0, t1]. Earlier curves stay, so a test that
    // loops has to free and clear the vector between rounds.
    void Chain(std::initializer_list<std::array<Point3, 2>> l, double t0 = 0.0, double t1 = 1.0)
    {
        for (const auto& ab : l)
            m_vCurve.push_back(geotest::Line(ab[0], ab[1], t0, t1).release());
    }
    // Reads the start parameter from the curve instead of assuming 0, so it also holds on [3,
    // 4.5]. For a reversed curve it gives the point that was its end.
    Point3 Start(int i)
    {
        double t = 0.0;
        Point3 p{};
        EXPECT_EQ(0, ac_GetNbcStartParam(m_vCurve[i], &t));
        EXPECT_EQ(0, ax_gtptvc(m_adTol, 0, t, m_vCurve[i], p.data(), nullptr, nullptr));
        return p;
    }

    std::vector<NW_CURVE*> m_vCurve;
};

// Reversals are seen only through the start points: curve 0 from (0, 0, 0) to (1, 0, 0) must start
// at (1, 0, 0) once it is turned.
TEST_F(GapChain, AlignmentTakesTheClosestEndsWithTiesToTheEarlierPairing)
{
    struct Case {
        const char* name;
        std::vector<std::array<Point3, 2>> chain;
        std::vector<Point3> starts;  // after alignment
    };
    const Case aCase[] = {
        {"end to end: unchanged", {{{{0, 0, 0}, {1, 0, 0}}}, {{{1, 0, 0}, {1, 1, 0}}}}, {{0, 0, 0}, {1, 0, 0}}},
        {"start to start: curve 0 reversed", {{{{0, 0, 0}, {1, 0, 0}}}, {{{0, 0, 0}, {0, 1, 0}}}},
         {{1, 0, 0}, {0, 0, 0}}},
        {"end to end of both: curve 1 reversed", {{{{0, 0, 0}, {1, 0, 0}}}, {{{1, 1, 0}, {1, 0, 0}}}},
         {{0, 0, 0}, {1, 0, 0}}},
        {"start of 0 at end of 1: both reversed", {{{{0, 0, 0}, {1, 0, 0}}}, {{{0, 1, 0}, {0, 0, 0}}}},
         {{1, 0, 0}, {0, 0, 0}}},
        // d0 = d2 = sqrt 2: the start-start pairing wins, curve 0 turns.
        {"tie d0 = d2", {{{{-1, 0, 0}, {1, 0, 0}}}, {{{0, 1, 0}, {0, 5, 0}}}}, {{1, 0, 0}, {0, 1, 0}}},
        // Chain end (1, 1): the third curve's ends lie 1 away each, it stays;
        // the fourth then starts far from (2, 1) and is turned.
        {"equidistant third kept, fourth turned",
         {{{{0, 0, 0}, {1, 0, 0}}}, {{{1, 0, 0}, {1, 1, 0}}}, {{{0, 1, 0}, {2, 1, 0}}}, {{{5, 5, 0}, {2, 1, 0}}}},
         {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {2, 1, 0}}},
    };
    // The second range neither starts at 0 nor has length 1, so a reversal that works only on [0,
    // 1] would give wrong start points there.
    for (const double t0 : {0.0, 3.0}) {
        for (const Case& c : aCase) {
            SCOPED_TRACE(std::string(c.name) + (t0 > 0.0 ? " on [3, 4.5]" : " on [0, 1]"));
            for (const auto& ab : c.chain)
                m_vCurve.push_back(geotest::Line(ab[0], ab[1], t0, t0 + (t0 > 0.0 ? 1.5 : 1.0)).release());
            ASSERT_EQ(0, st_AlignCurves(m_adTol, static_cast<int>(m_vCurve.size()), m_vCurve.data()));
            for (size_t i = 0; i < c.starts.size(); ++i)
                for (int k = 0; k < 3; ++k)
                    EXPECT_NEAR(c.starts[i][k], Start(static_cast<int>(i))[k], 1e-12) << i;
            // The next case starts again from an empty chain; otherwise its curves would be
            // aligned behind these.
            for (NW_CURVE*& p : m_vCurve)
                nwFreNbs(&p);
            m_vCurve.clear();
        }
    }
    // A null curve array is refused with 1, while a chain of one curve has no neighbour to be
    // aligned with and gives 0.
    EXPECT_EQ(1, st_AlignCurves(m_adTol, 2, nullptr));
    EXPECT_EQ(0, st_AlignCurves(m_adTol, 1, m_vCurve.data()));
}

// Hand-made tables: point k of table i sits at (i, k, 0) on the surface and
// (i, k, g) on the curve, with gap g = 0.1 i + 0.01 k.
struct HandTables {
    // The first loop fills the vectors and the second takes their addresses, because a vector that
    // still grows may move its data. The tables only borrow this memory, so they must not be
    // passed to gm_FreeGapTable.
    explicit HandTables(std::vector<int> vCount)
    {
        for (size_t i = 0; i < vCount.size(); ++i) {
            auto& s = store.emplace_back();
            for (int k = 0; k < vCount[i]; ++k) {
                // Every point gets a gap that tells where it came from: table 1, point 1 has 0.11
                // and table 2, point 3 has 0.23.
                const double g = 0.1 * static_cast<double>(i) + 0.01 * k;
                s.curve.insert(s.curve.end(), {static_cast<double>(i), static_cast<double>(k), g});
                s.surf.insert(s.surf.end(), {static_cast<double>(i), static_cast<double>(k), 0.0});
                s.uv.insert(s.uv.end(), {static_cast<double>(i), static_cast<double>(k)});
                s.gap.push_back(g);
                total++;
            }
        }
        for (auto& s : store) {
            GR_GAP_TABLE z;
            gm_InitializeGapTable(&z);
            z.count = static_cast<int32_t>(s.gap.size());
            z.slot3 = s.curve.data();
            z.slot5 = s.surf.data();
            z.uvs = s.uv.data();
            z.slot6 = s.gap.data();
            tables.push_back(z);
        }
        // Sized for all points, as if none were dropped: counts 5, 7 and 4 make 16 points, hence
        // 48 doubles for the curve points and 32 for the (u, v).
        joined.curve.resize(3 * total);
        joined.surf.resize(3 * total);
        joined.uv.resize(2 * total);
        joined.gap.resize(total);
        gm_InitializeGapTable(&out);
        out.slot3 = joined.curve.data();
        out.slot5 = joined.surf.data();
        out.uvs = joined.uv.data();
        out.slot6 = joined.gap.data();
    }
    struct Store {
        std::vector<double> curve, surf, uv, gap;
    };
    // Backs the pointers in tables, as joined backs those in out; both must live as long as the
    // tables are used.
    std::vector<Store> store;
    Store joined;
    std::vector<GR_GAP_TABLE> tables;
    GR_GAP_TABLE out;
    size_t total = 0;
};

// The first block drops every first point through a negative distance, the second lets the
// distance between neighbouring tables decide.
TEST(CollectGap, DropsEachFirstPointUnlessTheChainLeavesAGap)
{
    {
        HandTables h({5, 7, 4});
        // Prefilled with a value no count can take, so an entry that is not written shows up.
        int aiPoints[3] = {-7, -7, -7};
        ASSERT_EQ(0, st_CollectGapWithoutCheck(-1.0, 3, h.tables.data(), &h.out, aiPoints));
        EXPECT_EQ(13, h.out.count);
        EXPECT_EQ(4, aiPoints[0]);
        EXPECT_EQ(6, aiPoints[1]);
        EXPECT_EQ(3, aiPoints[2]);
        // First joined point: table 0, k = 1; the fifth: table 1, k = 1.
        EXPECT_DOUBLE_EQ(1.0, h.out.uvs[1]);
        // Table 0 fills positions 0 to 3 with its points 1 to 4, so position 4 is point 1 of table
        // 1, with x = 1 and gap 0.1 + 0.01.
        EXPECT_DOUBLE_EQ(1.0, gm_GapSurfacePoints(&h.out)[3 * 4]);
        EXPECT_DOUBLE_EQ(0.11, gm_GapValues(&h.out)[4]);
        EXPECT_DOUBLE_EQ(0.11, gm_GapCurvePoints(&h.out)[3 * 4 + 2]);
        // The last point of the last table, 0.1 * 2 + 0.01 * 3.
        EXPECT_DOUBLE_EQ(0.23, h.out.largestGap);
    }
    {
        // Table 0's predecessor is the last table: (2, 3) to (0, 0) is 3.61;
        // (0, 4) to (1, 0) 4.12 for table 1; (1, 6) to (2, 0) 6.08 for
        // table 2. A first point closer than d to its predecessor goes.
        struct Case {
            double d;
            int points[3];
        };
        // With 7 all three first points go. With 5 table 2 keeps its own, since 6.08 is not below
        // 5; with 4 only table 0 loses one, since 3.61 is; with 3 all 16 points stay.
        for (const Case& c : {Case{7.0, {4, 6, 3}}, Case{5.0, {4, 6, 4}}, Case{4.0, {4, 7, 4}},
                             Case{3.0, {5, 7, 4}}}) {
            SCOPED_TRACE(c.d);
            // Built anew for every distance, since the joining writes into its out table.
            HandTables h({5, 7, 4});
            int aiPoints[3] = {-7, -7, -7};
            ASSERT_EQ(0, st_CollectGapWithoutCheck(c.d, 3, h.tables.data(), &h.out, aiPoints));
            EXPECT_EQ(c.points[0] + c.points[1] + c.points[2], h.out.count);
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(c.points[i], aiPoints[i]) << i;
        }
    }
}

// The four cases combine curves starting at 0 or 2 with a plane on the unit range or on another
// one, so both the direct measuring and the one on a normalised copy are run.
TEST_F(GapChain, TablesMeasureTheLiftOfEachCurve)
{
    // Curves on [t0, t0 + 1]; the plane on [0, 1]^2 or, the same plane, on
    // [2, 4] x [-1, 1], where u = 2 + 2x and v = 2y - 1.
    struct Case {
        double t0, u0, u1, v0, v1;
    };
    for (const Case& r : {Case{0, 0, 1, 0, 1}, Case{2, 0, 1, 0, 1}, Case{0, 2, 4, -1, 1}, Case{2, 2, 4, -1, 1}}) {
        const double t0 = r.t0;
        SCOPED_TRACE(std::to_string(t0) + " " + std::to_string(r.u0));
        geotest::SurfacePtr pPlane = geotest::Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
        ASSERT_TRUE(pPlane);
        // Only the parameters change here; the plane keeps its place in space, so the expected
        // gaps are the same in every case.
        if (r.u0 != 0.0) {
            ASSERT_EQ(0, nfChgKnt(m_adTol, pPlane.get(), r.u0, r.u1, r.v0, r.v1));
        }
        // A square of sides lifted by 0, 0.002, 0.004 and 0 (a = 0.003).
        Chain({{{{0.1, 0.1, 0}, {0.9, 0.1, 0}}},
               {{{0.9, 0.1, 0.002}, {0.9, 0.9, 0.002}}},
               {{{0.9, 0.9, 0.004}, {0.1, 0.9, 0.004}}},
               {{{0.1, 0.9, 0}, {0.1, 0.1, 0}}}},
              t0, t0 + 1.0);
        // Null entries mean that no cache exists yet; the array itself must be there, or the call
        // is refused.
        std::vector<GR_GAP_TABLE*> vCache(4, nullptr);
        GR_GAP_TABLE zJoined;
        gm_InitializeGapTable(&zJoined);
        int aiPoints[4] = {-7, -7, -7, -7}, aiFlag[4] = {-7, -7, -7, -7};
        // The negative dJoint drops the first point of every side. Against the tolerance 0.003 a
        // lift of 0.002 passes and 0.004 is flagged, so only side 2 gets a 1.
        ASSERT_EQ(0, st_PrepareAllGapTable(m_adTol, 0.003, -1.0, 4, m_vCurve.data(), pPlane.get(), vCache.data(),
                                           &zJoined, aiPoints, aiFlag));
        EXPECT_EQ(0, aiFlag[0]);
        EXPECT_EQ(0, aiFlag[1]);
        EXPECT_EQ(1, aiFlag[2]);
        EXPECT_EQ(0, aiFlag[3]);
        EXPECT_EQ(aiPoints[0] + aiPoints[1] + aiPoints[2] + aiPoints[3], zJoined.count);
        EXPECT_NEAR(0.004, zJoined.largestGap, 1e-9);
        // Runs on through the joined table, while aiPoints tells where the points of one side end
        // and the next side begins.
        int j = 0;
        const double adLift[4] = {0, 0.002, 0.004, 0};
        for (int i = 0; i < 4; ++i) {
            // Without a point on this side the loop below would check nothing and still pass.
            ASSERT_GT(aiPoints[i], 0);
            for (int k = 0; k < aiPoints[i]; ++k, ++j) {
                const double* pc = gm_GapCurvePoints(&zJoined) + 3 * j;
                const double* ps = gm_GapSurfacePoints(&zJoined) + 3 * j;
                // The lift is perpendicular to the plane, so the nearest surface point lies
                // straight below and the gap equals the lift.
                EXPECT_NEAR(adLift[i], gm_GapValues(&zJoined)[j], 1e-9) << i << " " << k;
                EXPECT_NEAR(adLift[i], pc[2], 1e-12);
                EXPECT_NEAR(0.0, ps[2], 1e-9);
                // The (u, v) must lie on the plane's own range, not on the normalised one: on [2,
                // 4] x [-1, 1] the point (0.1, 0.1) has u = 2.2 and v = -0.8.
                EXPECT_NEAR(r.u0 + (r.u1 - r.u0) * pc[0], zJoined.uvs[2 * j], 1e-8);
                EXPECT_NEAR(r.v0 + (r.v1 - r.v0) * pc[1], zJoined.uvs[2 * j + 1], 1e-8);
            }
        }
        EXPECT_EQ(0, gm_FreeGapTable(&zJoined));
        EXPECT_EQ(0, zJoined.count);
        EXPECT_EQ(nullptr, zJoined.slot3);
        // Caches made during the call belong to the caller. The arrays are freed first, then the
        // record that holds their addresses.
        for (GR_GAP_TABLE*& p : vCache) {
            if (p != nullptr) {
                gm_FreeGapTable(p);
                void* pv = p;
                ax_free(&pv);
            }
        }
        for (NW_CURVE*& p : m_vCurve)
            nwFreNbs(&p);
        m_vCurve.clear();
    }
    geotest::SurfacePtr pPlane = geotest::Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    GR_GAP_TABLE z;
    gm_InitializeGapTable(&z);
    int iFlag = 0;
    // A count of 0 and a null cache array each break the input check, so 1 comes back before
    // anything is measured.
    EXPECT_EQ(1, st_PrepareAllGapTable(m_adTol, 0.003, -1.0, 0, m_vCurve.data(), pPlane.get(), nullptr, &z, nullptr,
                                       &iFlag));
    EXPECT_EQ(1, gm_FreeGapTable(nullptr));
}

} // namespace
