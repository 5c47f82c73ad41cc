/*
 * Checks the four-sided and three-sided fills and their helpers on nets whose right answer can be
 * worked out. A grid function supplies boundary points, MakeQuad turns them into four curves with
 * common corners, Fill runs sfFillSrf4 and takes ownership of the result, and the test compares
 * the net with the curves or a closed formula. Failure cases spoil one good set of curves and look
 * at the return code, the error stack and the untouched arguments. The frame and inner-point tests
 * fill a net first, since those helpers work from an existing boundary.
 */
#include "nurbs/sf/sfFillSrf4.h"

#include "nurbs/sf/sf_fill_testing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using evaltest::EvalTest;
using evaltest::TopError;
using filltest::BoundaryGap;
using filltest::ExpectTriangleBoundary;
using filltest::OctantOfArcs;
using filltest::PlanarTriangle;
using filltest::Triangle;
using filltest::CurvePtr;
using filltest::CurveSnapshot;
using filltest::Dist;
using filltest::NetIsSound;
using filltest::NetPoint;
using filltest::PointCurve;
using filltest::SurfacePtr;
using filltest::V3;

const double kPi = 3.14159265358979323846;
using Grid = std::function<V3(int32_t, int32_t)>;

// Unevenly spaced but increasing grid lines.
double GridX(int32_t i)
{
    // The slope is at least 1 - 0.3 = 0.7, so the lines keep their order while the spacing varies.
    // In GridY it is at least 0.8 - 0.2 * 1.7 = 0.46.
    return i + 0.3 * std::sin(i);
}
double GridY(int32_t j)
{
    return 0.8 * j + 0.2 * std::sin(1.7 * j);
}

// Each coordinate depends on one index, so P(i,j) = P(i,0) + P(0,j) - P(0,0). That is why a fill
// made of parallelograms and side offsets can return the grid point for point.
V3 Planar(int32_t i, int32_t j)
{
    return {GridX(i), GridY(j), 0.0};
}

// The sine product and the x * y term mix both indices, so the boundary does not determine these
// interior points. Tests on this grid do not expect the interior back.
V3 Bent(int32_t i, int32_t j)
{
    const double x = GridX(i), y = GridY(j);
    return {x, y, 0.4 * std::sin(0.7 * x) * std::cos(0.5 * y) + 0.05 * x * y};
}

// The four boundary curves of a grid of nu x nv points.
struct Quad {
    CurvePtr u0, u1, v0, v1;
};

// Neighbouring curves take their common end from the same arguments of g, so the loop closes to
// the last bit: u0 ends and v1 starts at g(nu - 1, 0), while u1 and v1 both end at g(nu - 1, nv -
// 1).
Quad MakeQuad(int32_t nUOrd, int32_t nVOrd, int32_t nu, int32_t nv, const Grid& g, int32_t nDim = 3)
{
    Quad q;
    q.u0 = PointCurve(nUOrd, nu, [&](int32_t k) { return g(k, 0); }, nDim);
    q.u1 = PointCurve(nUOrd, nu, [&](int32_t k) { return g(k, nv - 1); }, nDim);
    q.v0 = PointCurve(nVOrd, nv, [&](int32_t k) { return g(0, k); }, nDim);
    q.v1 = PointCurve(nVOrd, nv, [&](int32_t k) { return g(nu - 1, k); }, nDim);
    return q;
}

// The fill leaves its output alone on failure, so pz is still null then and the returned
// SurfacePtr is empty. On success the pointer owns the surface.
SurfacePtr Fill(const Quad& q, int* piRet, const ZB_TOL& zTol = evaltest::kTol)
{
    NF_SURFACE* pz = nullptr;
    *piRet = sfFillSrf4(&zTol, q.u0.get(), q.u1.get(), q.v0.get(), q.v1.get(), &pz);
    return SurfacePtr(pz);
}

void ExpectInterpolates(const NF_SURFACE* pzSrf, const Quad& q, double dTol)
{
    EXPECT_LT(BoundaryGap(pzSrf, SF_SIDE_V0, q.u0.get()), dTol) << "row v = 0";
    EXPECT_LT(BoundaryGap(pzSrf, SF_SIDE_V1, q.u1.get()), dTol) << "row v = 1";
    EXPECT_LT(BoundaryGap(pzSrf, SF_SIDE_U0, q.v0.get()), dTol) << "column u = 0";
    EXPECT_LT(BoundaryGap(pzSrf, SF_SIDE_U1, q.v1.get()), dTol) << "column u = 1";
}

struct GridCase {
    std::string name;
    int32_t nUOrd, nVOrd, nu, nv;
    bool bPlanar;
    int32_t nDim;
};

void PrintTo(const GridCase& c, std::ostream* pOs)
{
    *pOs << c.name;
}

class FillSrf4Grid : public EvalTest, public ::testing::WithParamInterface<GridCase> {};

// Every count from two control points up: the boundary iso-curves are the
// given curves, and a planar grid (any spacing) is reproduced point for point
// by the corner, side and Coons stages.
TEST_P(FillSrf4Grid, BoundaryIsTheCurvesAndAPlanarGridIsReproduced)
{
    const GridCase& c = GetParam();
    const Grid g = c.bPlanar ? Grid(Planar) : Grid(Bent);
    const Quad q = MakeQuad(c.nUOrd, c.nVOrd, c.nu, c.nv, g, c.nDim);
    int iRet = -1;
    const SurfacePtr s = Fill(q, &iRet);
    ASSERT_EQ(0, iRet);
    ASSERT_TRUE(s);
    EXPECT_EQ(c.nUOrd, s->uord);
    EXPECT_EQ(c.nVOrd, s->vord);
    EXPECT_EQ(c.nu, s->ucpnt);
    EXPECT_EQ(c.nv, s->vcpnt);
    EXPECT_EQ(0, s->uratflg);
    EXPECT_EQ(0, s->vratflg);
    EXPECT_EQ(-1, s->type);
    EXPECT_EQ(-1, s->uclsflg);
    EXPECT_EQ(-1, s->vpolflg);
    ASSERT_TRUE(NetIsSound(s.get()));
    ExpectInterpolates(s.get(), q, 1e-9);
    for (int32_t j = 0; j < c.nv; ++j)
        for (int32_t i = 0; i < c.nu; ++i) {
            // u runs fastest and each point takes four doubles with the weight last: with nu = 6,
            // point (2, 1) has its weight at 4 * (2 + 1 * 6) + 3 = 35.
            EXPECT_EQ(1.0, s->cpnt[4 * (i + j * c.nu) + 3]);
            if (c.bPlanar) {
                EXPECT_LT(Dist(NetPoint(s.get(), i, j), g(i, j)), 1e-12) << i << "," << j;
            }
        }
}

// The sizes choose which stages have work. A count of 2 leaves no interior, 3 makes corner
// parallelograms share a point, 4 leaves the inner range 2..nu-3 empty, and 6 x 7 gives the Coons
// stage 2 x 3 points.
INSTANTIATE_TEST_SUITE_P(
    Counts, FillSrf4Grid,
    ::testing::Values(GridCase{"PlanarCubic6x7", 4, 4, 6, 7, true, 3}, GridCase{"Planar4x4", 4, 4, 4, 4, true, 3},
                      GridCase{"Planar4x6", 4, 3, 4, 6, true, 3}, GridCase{"Planar6x4", 3, 4, 6, 4, true, 3},
                      GridCase{"Planar3x5", 3, 3, 3, 5, true, 3}, GridCase{"Planar2DCurves", 3, 4, 5, 6, true, 2},
                      GridCase{"Bent7x6", 4, 4, 7, 6, false, 3}, GridCase{"Bent4x4", 4, 4, 4, 4, false, 3},
                      GridCase{"Bent4x6", 4, 4, 4, 6, false, 3}, GridCase{"Bent3x3", 3, 3, 3, 3, false, 3},
                      GridCase{"Bent2x5", 2, 4, 2, 5, false, 3}, GridCase{"Bent5x2", 4, 2, 5, 2, false, 3}),
    [](const ::testing::TestParamInfo<GridCase>& i) { return i.param.name; });

TEST_F(EvalTest, FillSrf4ThreeByThreeTakesTheLastCornerFormula)
{
    // With three points each way, (1, 1) is next to all four corners, and on a bent grid each
    // corner's parallelogram would place it elsewhere. The expected value belongs to corner (2,
    // 2).
    const Quad q = MakeQuad(3, 3, 3, 3, Bent);
    int iRet = -1;
    const SurfacePtr s = Fill(q, &iRet);
    ASSERT_EQ(0, iRet);
    const V3 a = Bent(1, 2), b = Bent(2, 1), o = Bent(2, 2);
    EXPECT_LT(Dist(NetPoint(s.get(), 1, 1), {a[0] + b[0] - o[0], a[1] + b[1] - o[1], a[2] + b[2] - o[2]}), 1e-12);
}

// Row 1 of a planar net whose last column is stretched: the offsets of the
// two ring-1 corners, (0, y1) and (0, 1.5 y1), blend by the chord share of
// the straight first row.
TEST_F(EvalTest, FillSrf4SideOffsetsBlendByChordLength)
{
    // The corners put (1, 1) at height y1 and (5, 1) at P(5,0) + P(6,1) - P(6,0), height 1.5 y1.
    // The input grid has 1 + 0.5 * 5 / 6 = 1.417 times y1 there, so the blend is compared with a
    // formula, not with the grid.
    const int32_t nu = 7, nv = 6;
    const Quad q = MakeQuad(4, 4, nu, nv, [](int32_t i, int32_t j) {
        return V3{GridX(i), GridY(j) * (1.0 + 0.5 * i / (nu - 1)), 0.0};
    });
    int iRet = -1;
    const SurfacePtr s = Fill(q, &iRet);
    ASSERT_EQ(0, iRet);
    const double y1 = GridY(1), x1 = GridX(1), xn = GridX(nu - 2);
    for (int32_t i = 2; i <= nu - 3; ++i) {
        // Row 0 lies on the x axis, so chord lengths are differences of GridX. For i = 3: (3.042 -
        // 1.252) / (4.712 - 1.252) = 0.517, a height of 1.259 y1.
        const double t = (GridX(i) - x1) / (xn - x1);
        EXPECT_LT(Dist(NetPoint(s.get(), i, 1), {GridX(i), y1 * (1.0 + 0.5 * t), 0.0}), 1e-12) << i;
    }
    ExpectInterpolates(s.get(), q, 1e-9);
}

// A rigid motion of the curves moves the filled net with them: the frames
// follow the geometry, never the axes.
TEST_F(EvalTest, FillSrf4FollowsARigidMotion)
{
    const double c = std::cos(0.7), sn = std::sin(0.7), c2 = std::cos(-1.1), s2 = std::sin(-1.1);
    // Turns by 0.7 about z, then by -1.1 about x, then shifts by (3, -1, 2). No step scales or
    // mirrors, so lengths, angles and handedness are kept.
    auto move = [&](const V3& p) {
        const V3 r = {c * p[0] - sn * p[1], sn * p[0] + c * p[1], p[2]};
        return V3{r[0] + 3.0, c2 * r[1] - s2 * r[2] - 1.0, s2 * r[1] + c2 * r[2] + 2.0};
    };
    const Quad q = MakeQuad(4, 3, 7, 6, Bent);
    const Quad qm = MakeQuad(4, 3, 7, 6, [&](int32_t i, int32_t j) { return move(Bent(i, j)); });
    int iRet = -1, iRetM = -1;
    const SurfacePtr s = Fill(q, &iRet), sm = Fill(qm, &iRetM);
    ASSERT_EQ(0, iRet);
    ASSERT_EQ(0, iRetM);
    for (int32_t j = 0; j < 6; ++j)
        for (int32_t i = 0; i < 7; ++i)
            EXPECT_LT(Dist(move(NetPoint(s.get(), i, j)), NetPoint(sm.get(), i, j)), 1e-9) << i << "," << j;
}

// Four rational arcs of a saddle: rows bulge up, columns down.
TEST_F(EvalTest, FillSrf4SaddleOfArcs)
{
    // A quarter turn at radius sqrt(2) has half chord 1, so the arcs meet in the corners (+-1,
    // +-1, 0). The U arcs peak at z = sqrt(2) - 1, about 0.414, and the V arcs dip equally far
    // below 0.
    const double r = std::sqrt(2.0), a0 = kPi / 4, a1 = 3 * kPi / 4;
    Quad q;
    q.u0 = filltest::Arc({0, -1, -1}, {-1, 0, 0}, {0, 0, 1}, r, a0, a1, 3);
    q.u1 = filltest::Arc({0, 1, -1}, {-1, 0, 0}, {0, 0, 1}, r, a0, a1, 3);
    q.v0 = filltest::Arc({-1, 0, 1}, {0, -1, 0}, {0, 0, -1}, r, a0, a1, 3);
    q.v1 = filltest::Arc({1, 0, 1}, {0, -1, 0}, {0, 0, -1}, r, a0, a1, 3);
    int iRet = -1;
    const SurfacePtr s = Fill(q, &iRet);
    ASSERT_EQ(0, iRet);
    ASSERT_TRUE(NetIsSound(s.get()));
    EXPECT_EQ(1, s->uratflg);
    EXPECT_EQ(1, s->vratflg);
    ExpectInterpolates(s.get(), q, 1e-9);
    for (int32_t i = 0; i < 7; ++i)
        EXPECT_EQ(q.u0->cpnt[4 * i + 3], s->cpnt[4 * i + 3]) << "boundary weight " << i;
    // Rows and columns swap under a quarter turn with z -> -z, so the
    // middle of the fill stays at z = 0.
    const V3 m = filltest::SurfaceAt(s.get(), 0.5, 0.5);
    EXPECT_NEAR(0.0, m[0], 1e-9);
    EXPECT_NEAR(0.0, m[1], 1e-9);
    EXPECT_NEAR(0.0, m[2], 1e-9);
}

// Knots of a pair may differ by the tolerance itself (an exact binary
// fraction here).
TEST_F(EvalTest, FillSrf4AcceptsKnotsExactlyTheToleranceApart)
{
    // The second member is the knot tolerance, here 2^-20. The first shift equals it and must
    // pass; the second makes the difference 2^-19, twice the tolerance, and must be refused.
    const ZB_TOL zTol = {1e-6, std::ldexp(1.0, -20), 1e-5};
    Quad q = MakeQuad(4, 4, 6, 6, Bent);
    q.u1->knot[5] += std::ldexp(1.0, -20);
    int iRet = -1;
    SurfacePtr s = Fill(q, &iRet, zTol);
    EXPECT_EQ(0, iRet);
    q.u1->knot[5] += std::ldexp(1.0, -20);
    s = Fill(q, &iRet, zTol);
    EXPECT_EQ(SF_FILL_U_KNOT, iRet);
}

struct FailCase {
    std::string name;
    std::function<void(Quad&)> spoil;
    int code;
    std::string text;
};

CurvePtr Copy(const NW_CURVE* pz)
{
    NW_CURVE* pzCopy = nullptr;
    EXPECT_EQ(0, nwCpyNbs(pz, &pzCopy));
    return CurvePtr(pzCopy);
}

void PrintTo(const FailCase& c, std::ostream* pOs)
{
    *pOs << c.name;
}

class FillSrf4Failure : public EvalTest, public ::testing::WithParamInterface<FailCase> {};

// Each failure has its code and one record, leaves the out argument alone
// and the caller's curves as they were (and still usable).
TEST_P(FillSrf4Failure, ReportsAndLeavesTheCurves)
{
    const FailCase& c = GetParam();
    Quad q = MakeQuad(4, 4, 6, 7, Bent);
    c.spoil(q);
    // Taken after spoil, which may replace or release a curve; pointers read earlier could dangle.
    const NW_CURVE* apz[4] = {q.u0.get(), q.u1.get(), q.v0.get(), q.v1.get()};
    std::vector<CurveSnapshot> vBefore;
    for (const NW_CURVE* pz : apz)
        if (pz != nullptr)
            vBefore.emplace_back(pz);
    NF_SURFACE zSentinel{};
    // The address of a local record marks the output, so even a write of null on failure is
    // noticed. It must not be put in a SurfacePtr, which would try to free it.
    NF_SURFACE* pz = &zSentinel;
    EXPECT_EQ(c.code, sfFillSrf4(&evaltest::kTol, apz[0], apz[1], apz[2], apz[3], &pz));
    EXPECT_EQ(&zSentinel, pz);
    // One record is required even when the failure arises in a later stage, as the zero chord
    // length does.
    EXPECT_EQ(1, evaltest::ErrorCount());
    EXPECT_EQ("sfFillSrf4", TopError().name);
    EXPECT_EQ(c.code, TopError().code);
    EXPECT_EQ(c.text, TopError().comment);
    // k moves on only for a curve that is present, as when the snapshots were taken, so both
    // sequences stay in step around a null.
    size_t k = 0;
    for (const NW_CURVE* pzCrv : apz)
        if (pzCrv != nullptr) {
            EXPECT_TRUE(vBefore[k++].Same(pzCrv));
            filltest::CurveAt(pzCrv, 0.37);
        }
}

// Each case gets past the checks ahead of its own. UCounts, for example, keeps order 4 and has 7
// points against 6, so the order comparison passes and the count decides the code.
INSTANTIATE_TEST_SUITE_P(
    Codes, FillSrf4Failure,
    ::testing::Values(
        FailCase{"UOrders", [](Quad& q) { q.u1 = PointCurve(3, 6, [](int32_t k) { return Bent(k, 6); }); }, 1,
                 "order of U curves are different"},
        FailCase{"UCounts", [](Quad& q) { q.u1 = PointCurve(4, 7, [](int32_t k) { return Bent(k, 6); }); }, 2,
                 "ncpt of U curves are different"},
        FailCase{"UKnots", [](Quad& q) { q.u1->knot[4] += 1e-9; }, 3, "knots of U curves are different"},
        FailCase{"VOrders", [](Quad& q) { q.v1 = PointCurve(3, 7, [](int32_t k) { return Bent(5, k); }); }, 4,
                 "order of V curves are different"},
        FailCase{"VCounts", [](Quad& q) { q.v0 = PointCurve(4, 6, [](int32_t k) { return Bent(0, k); }); }, 5,
                 "ncpt of V curves are different"},
        FailCase{"VKnots", [](Quad& q) { q.v0->knot[5] -= 1e-9; }, 6, ""},
        FailCase{"MissingCurve", [](Quad& q) { q.v1.reset(); }, 7, "illegal inputs"},
        FailCase{"ZeroWeight",
                 [](Quad& q) {
                     q.u0 = Copy(q.u0.get());
                     q.u0->ratflg = 1;
                     q.u0->cpnt[4 * 2 + 3] = 0.0;
                 },
                 9, "too small weight"},
        // Inner control points of a side on one spot: no chord parameters.
        FailCase{"CoincidingSidePoints",
                 [](Quad& q) {
                     // Points 1 to 4 all become Bent(2, 0) while 0 and 5 keep their places. The
                     // loop still closes, and what fails is the chord length between the inner
                     // points.
                     q.u0 = PointCurve(4, 6, [](int32_t k) { return Bent(k == 5 ? 5 : (k == 0 ? 0 : 2), 0); });
                 },
                 31, "zero chord length"}),
    [](const ::testing::TestParamInfo<FailCase>& i) { return i.param.name; });

TEST_F(EvalTest, FillSrf4RefusesMissingArguments)
{
    const Quad q = MakeQuad(4, 4, 5, 5, Bent);
    EXPECT_EQ(SF_FILL_ILLEGAL_INPUT, sfFillSrf4(&evaltest::kTol, q.u0.get(), q.u1.get(), q.v0.get(), q.v1.get(),
                                                nullptr));
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(SF_FILL_ILLEGAL_INPUT, sfFillSrf4(nullptr, q.u0.get(), q.u1.get(), q.v0.get(), q.v1.get(), &pz));
    EXPECT_EQ(nullptr, pz);
}

// Curve records of a size no net may take; only the counts and knots are
// read before the refusal.
TEST_F(EvalTest, FillSrf4RefusesNetsBeyondTheCap)
{
    const int32_t n = 5000;
    // The knots have their full length of 5000 + 4, but there is room for one control point, so
    // reading more of them before the size check would run past the vector. The record borrows
    // both vectors and must not be freed.
    std::vector<double> vKnot(static_cast<size_t>(n) + 4, 0.0), vCpnt(4, 1.0);
    NW_CURVE z{};
    z.dim = 3;
    z.ratflg = 0;
    z.mord = 4;
    z.ncpnt = n;
    z.knot = vKnot.data();
    z.cpnt = vCpnt.data();
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(SF_FILL_TOO_LARGE, sfFillSrf4(&evaltest::kTol, &z, &z, &z, &z, &pz));
    EXPECT_EQ(nullptr, pz);
    EXPECT_EQ("too many control points", TopError().comment);
}

// Three-sided form: the column u = last collapses into the first U curve's
// end; the other three sides are the curves.
TEST_F(EvalTest, FillSrf3InterpolatesTrianglesAndCollapsesTheLastColumn)
{
    const struct {
        const char* name;
        Triangle t;
    } aCase[] = {{"planar 6x5", PlanarTriangle(6, 5)}, {"planar 4x4", PlanarTriangle(4, 4)},
                 {"planar 3x6", PlanarTriangle(3, 6)}, {"octant of arcs", OctantOfArcs()}};
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.name);
        NF_SURFACE* pz = nullptr;
        ASSERT_EQ(0, sfFillSrf3(&evaltest::kTol, c.t.u0.get(), c.t.u1.get(), c.t.v.get(), &pz));
        // Owned before the next assertion, so an early return still frees the surface.
        const SurfacePtr s(pz);
        ASSERT_TRUE(NetIsSound(s.get()));
        ExpectTriangleBoundary(s.get(), c.t);
        for (int32_t j = 0; j < s->vcpnt; ++j)
            EXPECT_LT(Dist(NetPoint(s.get(), s->ucpnt - 1, j), c.t.apex), 1e-12);
        EXPECT_EQ(c.t.v->ratflg == 1 ? 1 : 0, s->vratflg);
        if (c.t.u0->ratflg != 1) {
            for (int32_t k = 0; k < s->ucpnt * s->vcpnt; ++k)
                EXPECT_NEAR(0.0, s->cpnt[4 * k + 2], 1e-12) << "planar triangle stays planar";
        }
    }
}

TEST_F(EvalTest, FillSrf3ComparesOnlyTheUPair)
{
    Triangle t = PlanarTriangle(6, 5);
    NF_SURFACE zSentinel{};
    NF_SURFACE* pz = &zSentinel;
    t.u1 = PointCurve(3, 6, [](int32_t k) { return V3{0.5 * k, 2.0 - 0.2 * k, 0}; });
    EXPECT_EQ(SF_FILL_U_ORDER, sfFillSrf3(&evaltest::kTol, t.u0.get(), t.u1.get(), t.v.get(), &pz));
    EXPECT_EQ(&zSentinel, pz);
    EXPECT_EQ("sfFillSrf3", TopError().name);
    EXPECT_EQ(SF_FILL_ILLEGAL_INPUT, sfFillSrf3(&evaltest::kTol, t.u0.get(), nullptr, t.v.get(), &pz));
    EXPECT_EQ(&zSentinel, pz);
}

// Frames of a planar net, worked by hand: X along the side, Y towards the
// opposite side, Z = X x Y.
TEST_F(EvalTest, SetCordVecFramesPointInwards)
{
    const Quad q = MakeQuad(4, 4, 6, 6, Planar);
    int iRet = -1;
    const SurfacePtr s = Fill(q, &iRet);
    ASSERT_EQ(0, iRet);
    // On side V0, X = (1,0,0) and Y = (0,1,0) give Z = (0,0,1). On V1, X is the same but Y points
    // back into the net, so Z turns to (0,0,-1): the frame stays right-handed and the normal
    // changes side.
    const struct {
        int side;
        int32_t i, j;
        V3 x, y, z;
    } aCase[] = {{SF_SIDE_V0, 2, 0, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
                 {SF_SIDE_V1, 3, 5, {1, 0, 0}, {0, -1, 0}, {0, 0, -1}},
                 {SF_SIDE_U0, 0, 2, {0, 1, 0}, {1, 0, 0}, {0, 0, -1}},
                 {SF_SIDE_U1, 5, 1, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1}}};
    for (const auto& c : aCase) {
        double x[3], y[3], z[3];
        ASSERT_EQ(0, sfSetCordVec(s.get(), 6, 6, c.side, c.i, c.j, x, y, z));
        evaltest::ExpectNear3(c.x, x, 1e-12, "X");
        evaltest::ExpectNear3(c.y, y, 1e-12, "Y");
        evaltest::ExpectNear3(c.z, z, 1e-12, "Z");
    }
    double x[3], y[3], z[3];
    EXPECT_EQ(5, sfSetCordVec(s.get(), 6, 6, 4, 2, 0, x, y, z));
    EXPECT_EQ("unknown error", TopError().comment);
    // Corners are refused: the index along the side is 0 in this call and 5, the last one, in the
    // next.
    EXPECT_EQ(6, sfSetCordVec(s.get(), 6, 6, SF_SIDE_V0, 0, 0, x, y, z));
    EXPECT_EQ(6, sfSetCordVec(s.get(), 6, 6, SF_SIDE_U1, 5, 5, x, y, z));
}

TEST_F(EvalTest, FrameConversionsRoundTrip)
{
    const Quad q = MakeQuad(4, 4, 6, 6, Bent);
    int iRet = -1;
    const SurfacePtr s = Fill(q, &iRet);
    ASSERT_EQ(0, iRet);
    double x[3], y[3], z[3];
    ASSERT_EQ(0, sfSetCordVec(s.get(), 6, 6, SF_SIDE_V1, 3, 5, x, y, z));
    const double dot = x[0] * y[0] + x[1] * y[1] + x[2] * y[2];
    // (X x Y) . Z is +1 for a right-handed orthonormal frame and -1 for a left-handed one.
    const double triple = (x[1] * y[2] - x[2] * y[1]) * z[0] + (x[2] * y[0] - x[0] * y[2]) * z[1] +
                          (x[0] * y[1] - x[1] * y[0]) * z[2];
    EXPECT_NEAR(0.0, dot, 1e-12);
    EXPECT_NEAR(1.0, triple, 1e-12);
    const double v[3] = {0.3, -1.2, 2.5};
    double l[3], back[3];
    sfVecToFrame(x, y, z, v, l);
    sfVecFromFrame(x, y, z, l, back);
    evaltest::ExpectNear3({v[0], v[1], v[2]}, back, 1e-12);
    sfVecToFrame(x, nullptr, z, v, l);
    EXPECT_EQ(0.0, l[1]);
    sfVecFromFrame(nullptr, nullptr, nullptr, l, back);
    evaltest::ExpectNear3({0, 0, 0}, back, 0.0);
}

TEST(IntersectParamLines, CrossingAndParallelLines)
{
    // Substitution gives s = (a + c (b - a)) / (1 - (b - a)(d - c)). The first case yields 0.26 /
    // 0.96 = 0.2708 and t = 0.3 + 0.2 * 0.2708 = 0.3542.
    const struct {
        double a, b, c, d;
    } aCase[] = {{0.2, 0.4, 0.3, 0.5}, {0.0, 0.0, 0.0, 0.0}, {1, 1, 1, 1}, {0.9, 0.1, 0.7, 0.05}};
    for (const auto& c : aCase) {
        double s = -1, t = -1;
        ASSERT_EQ(0, sfIntersectParamLines(c.a, c.b, c.c, c.d, &s, &t));
        EXPECT_NEAR(s, c.a + t * (c.b - c.a), 1e-15);
        EXPECT_NEAR(t, c.c + s * (c.d - c.c), 1e-15);
    }
    double s = 0, t = 0;
    // Here (b - a)(d - c) = 1 and the denominator vanishes; the next case reaches 1 as (-1)(-1).
    EXPECT_EQ(1, sfIntersectParamLines(0, 1, 0, 1, &s, &t));  // one diagonal twice
    EXPECT_EQ(1, sfIntersectParamLines(1, 0, 1, 0, &s, &t));
    EXPECT_EQ(2, sfIntersectParamLines(0.2, 0.4, 0.3, 0.5, nullptr, &t));
}

TEST_F(EvalTest, FillInnerCptSkipsSmallNetsAndRefusesCollapsedRings)
{
    // nu = 4 makes the inner range 2..1 empty, so the call must succeed and leave all 4 * 24
    // stored doubles as they are.
    const Quad q4 = MakeQuad(4, 4, 4, 6, Bent);
    int iRet = -1;
    const SurfacePtr s4 = Fill(q4, &iRet);
    ASSERT_EQ(0, iRet);
    const std::vector<double> before(s4->cpnt, s4->cpnt + 4 * 24);
    EXPECT_EQ(0, sfFillInnerCpt(s4.get()));
    EXPECT_EQ(before, std::vector<double>(s4->cpnt, s4->cpnt + 4 * 24));

    const Quad q = MakeQuad(4, 4, 6, 6, Bent);
    const SurfacePtr s = Fill(q, &iRet);
    ASSERT_EQ(0, iRet);
    // Copies point (1, 1) over columns 1 to 4 of row 1, which starts at offset nu = 6. That ring-1
    // row then has length 0, the case code 3 reports.
    for (int32_t i = 1; i <= 4; ++i)
        for (int c = 0; c < 4; ++c)
            s->cpnt[4 * (i + 6) + c] = s->cpnt[4 * (1 + 6) + c];
    EXPECT_EQ(3, sfFillInnerCpt(s.get()));
    EXPECT_EQ("sfFillInnerCpt", TopError().name);
    EXPECT_EQ(1, sfFillInnerCpt(nullptr));
}

} // namespace
