// The too-bad curve test on polylines (order 2, uniform knots) in z = 0:
// the bow-tie zigzag (0,0) (2,1) (0,1) (2,0) (0.1,0.2) (1.9,0.9) (0.1,0.8)
// (1.8,0.1) crosses itself and turns by 152 to 162 degrees at each of its
// six inner points; one point fewer leaves five turns. A sawtooth turns as
// often without crossing itself; a square wave counts its U-turns across
// the short legs (90 degrees each, 180 degrees from the leg before). The
// step leaves a clean box as it was.
#include "vuq_cleaner/face_surface_repair/ax_RemoveTooBadSelfIntSurfaceAll.h"

#include "vuq_cleaner/face_surface_repair/FoldedSurfaceTestSupport.h"

#include "vuq_element/conversion/BrepArchiveTestSupport.h"

#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using Pts = std::vector<std::array<double, 2>>;

geotest::CurvePtr Polyline(const Pts& v)
{
    const int n = static_cast<int>(v.size());
    std::vector<double> vCpnt, vKnot = {0.0, 0.0};
    for (int i = 1; i < n - 1; ++i)
        vKnot.push_back(static_cast<double>(i) / (n - 1));
    vKnot.insert(vKnot.end(), {1.0, 1.0});
    for (const auto& p : v)
        vCpnt.insert(vCpnt.end(), {p[0], p[1], 0.0, 1.0});
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(2, n, vCpnt.data(), vKnot.data(), 3, 0, &pz));
    return geotest::CurvePtr(pz);
}

const Pts kBowTie = {{0, 0}, {2, 1}, {0, 1}, {2, 0}, {0.1, 0.2}, {1.9, 0.9}, {0.1, 0.8}, {1.8, 0.1}};

class TooBadSelfIntTest : public foldtest::FoldedSurfaceFixture {
protected:
    static int32_t TakeErrors()
    {
        int32_t n = -1;
        EXPECT_EQ(0, erGetNum(&n));
        erClear();
        return n;
    }
};

TEST_F(TooBadSelfIntTest, SixSharpTurnsOfACrossingPolygonMakeATooBadCurve)
{
    Pts vFive(kBowTie.begin(), kBowTie.end() - 1);
    Pts vSaw;
    for (int i = 0; i < 10; ++i)
        vSaw.push_back({i % 2 == 0 ? 0.0 : 2.0, 0.2 * i});
    // Square wave closed back over its first leg, so that it crosses.
    Pts vSquare;
    for (int i = 0; i < 4; ++i) {
        vSquare.push_back({0.0, 0.3 * i});
        vSquare.push_back({2.0, 0.3 * i});
        vSquare.push_back({2.0, 0.3 * i + 0.15});
        vSquare.push_back({0.0, 0.3 * i + 0.15});
    }
    vSquare.push_back({1.0, -0.5});
    const struct {
        const char* acName;
        Pts v;
        int bTooBad;
    } aCase[] = {
        {"six turns, crossing", kBowTie, 1},
        {"five turns, crossing", vFive, 0},
        {"nine turns, no crossing", vSaw, 0},
        {"square wave, crossing", vSquare, 1},
        {"two points", {{0, 0}, {1, 0}}, 0},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        geotest::CurvePtr pz = Polyline(c.v);
        int b = -1;
        ASSERT_EQ(0, st_IsTooBadCurve(m_adTol, pz.get(), &b));
        EXPECT_EQ(c.bTooBad, b);
    }
    geotest::CurvePtr pz = Polyline(kBowTie);
    EXPECT_EQ(1, st_IsTooBadCurve(m_adTol, pz.get(), nullptr));
    TakeErrors();
}

TEST_F(TooBadSelfIntTest, CleanBoxAndPlainSheetKeepTheirArchive)
{
    CleanCube();
    const axtest::BrepArchiveBytes vCube = axtest::BodyArchive(m_pzBody);
    EXPECT_EQ(0, ax_RemoveTooBadSelfIntSurfaceInBody(Body()));
    EXPECT_EQ(0, ax_RemoveTooBadSelfIntSurfaceAll());
    EXPECT_EQ(0, TakeErrors());
    EXPECT_TRUE(vCube == axtest::BodyArchive(m_pzBody));
    // Free edges all round: no neighbour to merge into.
    NewNetFace(2, {0, 1, 2}, {0, 1, 2});
    const axtest::BrepArchiveBytes vSheet = axtest::BodyArchive(m_pzBody);
    EXPECT_EQ(0, ax_RemoveTooBadSelfIntSurfaceInBody(Body()));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_TRUE(vSheet == axtest::BodyArchive(m_pzBody));
}

TEST_F(TooBadSelfIntTest, NoBodyIsRefused)
{
    EXPECT_EQ(1, ax_RemoveTooBadSelfIntSurfaceInBody(nullptr));
    EXPECT_EQ(1, TakeErrors());
}

}  // namespace
