// The Bezier pieces trace their curve: every piece's end points and the
// point where its halves meet lie on the curve at the matching parameters,
// for rational curves with uneven and with repeated inner knots.
#include "nurbs/it/itCCBezier.h"

#include "nurbs/it/IntersectTestSupport.h"

namespace {

using namespace ittest;

class BezierPieces : public IntersectTest {};

V3 PointOf(const itcc::Piece& z, int32_t k)
{
    V3 p{};
    itcc::Point(z, k, p.data());
    return p;
}

void ExpectOnCurve(const NW_CURVE* pz, double t, const V3& p, const char* acWhat)
{
    const V3 q = At(pz, t);
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(q[static_cast<size_t>(c)], p[static_cast<size_t>(c)], 1e-12) << acWhat << " t " << t;
}

TEST_F(BezierPieces, PiecesAndTheirHalvesLieOnTheCurve)
{
    struct Case {
        const char* name;
        CurvePtr curve;
        size_t nPieces;
    } const aCase[] = {
        {"rational cubic, uneven knots", RandomCurve(7, true), 5},
        {"cubic with a double knot",
         MakeCurve(4, {{0, 0, 0, 1}, {1, 2, 0, 1}, {2, -1, 1, 1}, {3, 0, 0, 1}, {4, 2, 0, 1}, {5, 1, 1, 1}},
                   {0, 0, 0, 0, 1, 1, 2, 2, 2, 2}, 3),
         2},
        {"exact circle", Circle({1, 2, 0}, 3.0), 4},
    };
    for (const Case& k : aCase) {
        std::vector<itcc::Piece> v;
        ASSERT_TRUE(itcc::SplitIntoPieces(k.curve.get(), &v)) << k.name;
        ASSERT_EQ(k.nPieces, v.size()) << k.name;
        for (const itcc::Piece& z : v) {
            ExpectOnCurve(k.curve.get(), z.t0, PointOf(z, 0), k.name);
            ExpectOnCurve(k.curve.get(), z.t1, PointOf(z, z.ord - 1), k.name);
            itcc::Piece lo, hi;
            itcc::Halve(z, &lo, &hi);
            EXPECT_EQ(lo.t1, hi.t0) << k.name;
            ExpectOnCurve(k.curve.get(), lo.t1, PointOf(lo, lo.ord - 1), k.name);
            ExpectOnCurve(k.curve.get(), hi.t0, PointOf(hi, 0), k.name);
            // A quarter of the way in, on the lower half's own midpoint.
            itcc::Piece a, b;
            itcc::Halve(lo, &a, &b);
            ExpectOnCurve(k.curve.get(), a.t1, PointOf(b, 0), k.name);
        }
    }
}

TEST_F(BezierPieces, CurvesWithoutEnclosingPiecesAreRefused)
{
    std::vector<itcc::Piece> v(1);
    CurvePtr a = MakeCurve(2, {{0, 0, 0, 1}, {1, 0, 0, 1}}, {0, 1, 2, 3}, 2);
    EXPECT_FALSE(itcc::SplitIntoPieces(a.get(), &v)) << "unclamped knots";
    EXPECT_TRUE(v.empty());
    EXPECT_FALSE(itcc::SplitIntoPieces(nullptr, &v));
}

} // namespace
