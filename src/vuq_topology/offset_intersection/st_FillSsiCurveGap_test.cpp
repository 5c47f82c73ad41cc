// Gap-filling curves between pieces of an intersection, on two squares
// crossing at right angles: A in z = 5 (x in [0, 4], y in [-1, 1]) and B
// in y = 0 (x in [0, 4], z in [4, 6]), which meet along the x axis at
// height 5.
#include "vuq_topology/offset_intersection/st_FillSsiCurveGap.h"

#include "vuq_topology/offset_intersection/FaceIntersectionTestSupport.h"

#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using geotest::Point3;

class FillSsiCurveGapTest : public ssitest::FaceIntersectionFixture {
protected:
    void SetUp() override
    {
        FaceIntersectionFixture::SetUp();
        BuildFactoryFacePair(shapetest::FacePairKind::FLAT);
        m_pA = AddSquare({0, -1, 5}, {4, 0, 0}, {0, 2, 0});
        m_pB = AddSquare({0, 0, 4}, {4, 0, 0}, {0, 0, 2});
    }
    Point3 At(NW_CURVE* pz, double s)
    {
        double t0 = 0, t1 = 1;
        EXPECT_EQ(0, ac_GetNbcParamRange(pz, &t0, &t1));
        Point3 p{};
        EXPECT_EQ(0, ax_gtptvc(m_adTol, 0, t0 + s * (t1 - t0), pz, p.data(), nullptr, nullptr));
        return p;
    }
    AX_ELEMENT* m_pA = nullptr;
    AX_ELEMENT* m_pB = nullptr;
};

// Curves in z = 5 (their ends' x and y); the gaps filled (x ranges of the
// new curves along the x axis, which follow the old curves).
TEST_F(FillSsiCurveGapTest, OpenEndsAreExtendedOrJoined)
{
    struct Piece {
        double x0, y0, x1, y1;
    };
    const struct {
        const char* acName;
        std::vector<Piece> vPiece;
        std::vector<std::array<double, 2>> vFill;
    } azCase[] = {
        {"EndsOnTheBoundary", {{0, 0, 4, 0}}, {}},
        // Facing ends on one line: the tangent meets no crossing, the
        // ends are joined.
        {"OneGap", {{0, 0, 1, 0}, {2, 0, 4, 0}}, {{1, 2}}},
        // The end at x = 3 finds no curve ahead and no partner off its own
        // curve.
        {"ThirdEndStaysOpen", {{0, 0, 1, 0}, {2, 0, 3, 0}}, {{1, 2}}},
        // The end at x = 1 runs on to the crossing curve x = 2; the
        // crossing curve's own ends are joined only along it, which is off
        // the second face.
        {"ExtensionToACrossingCurve", {{0, 0, 1, 0}, {2, -0.5, 2, 0.5}}, {{1, 2}}},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        int n = static_cast<int>(c.vPiece.size());
        void* pv = nullptr;
        ASSERT_EQ(0, ax_calloc(c.vPiece.size(), sizeof(NW_CURVE*), &pv));
        NW_CURVE** apz = static_cast<NW_CURVE**>(pv);
        for (int i = 0; i < n; ++i)
            apz[i] = geotest::Line({c.vPiece[i].x0, c.vPiece[i].y0, 5}, {c.vPiece[i].x1, c.vPiece[i].y1, 5}).release();
        NW_CURVE* pzFirst = apz[0];
        ASSERT_EQ(0, st_AddCurveFillingSSICurveGap(1e-4, m_pA, m_pB, &n, &apz));
        ASSERT_EQ(c.vPiece.size() + c.vFill.size(), static_cast<size_t>(n));
        EXPECT_EQ(pzFirst, apz[0]);
        for (size_t i = 0; i < c.vFill.size(); ++i) {
            NW_CURVE* pz = apz[c.vPiece.size() + i];
            for (double s : {0.0, 0.5, 1.0}) {
                const Point3 p = At(pz, s);
                EXPECT_NEAR(0, p[1], 1e-6);
                EXPECT_NEAR(5, p[2], 1e-6);
            }
            const double a = At(pz, 0)[0], b = At(pz, 1)[0];
            EXPECT_NEAR(c.vFill[i][0], std::min(a, b), 1e-4);
            EXPECT_NEAR(c.vFill[i][1], std::max(a, b), 1e-4);
        }
        for (int i = 0; i < n; ++i)
            nwFreNbs(&apz[i]);
        pv = apz;
        ax_free(&pv);
    }
    int32_t nError = 0;
    erGetNum(&nError);
    EXPECT_EQ(0, nError);
}

// A curve off the second surface is not taken for a filling curve.
TEST_F(FillSsiCurveGapTest, CandidatesOffTheSecondSurfaceAreDropped)
{
    geotest::CurvePtr p0 = geotest::Line({0, 0.5, 5}, {1, 0.5, 5});
    geotest::CurvePtr p1 = geotest::Line({2, 0.5, 5}, {4, 0.5, 5});
    NW_CURVE* apz[2] = {p0.get(), p1.get()};
    int n = -1;
    NW_CURVE** apzNew = nullptr;
    ASSERT_EQ(0, st_CalcCurveFillingSSICurveGap(1e-4, m_pA, m_pB, 2, apz, &n, &apzNew));
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, apzNew);
}

} // namespace
