/*
 * Checks the fit as a whole and then the helpers around it. The parametrised cases build a shape
 * and a parameter curve, call ftCCFit3 and judge the result by its order and range, its ends and
 * its distance from the shape in both directions. The later tests use hand-made curves whose
 * outcome can be worked out on paper: orientation against a reference, joining of parts, error
 * codes and the tolerances left on the thread. The final two run the code on several threads.
 * Output curves go straight into a CurvePtr, because the caller owns them.
 */
#include "nurbs/ft/ftCCFit3.h"

#include "nurbs/ft/FitTestSupport.h"
#include "nurbs/ft/ftInsQcv.h"
#include "nurbs/nw/nw_split.h"

#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace fittest;

// The order matters: point coincidence first, underflow second. Not every pair is accepted;
// CurveFitFailuresRestoreTolerances expects code 3 for 1e-9 and 1e-20.
const double kPair[2] = {1e-6, 1e-12};

// Holds factories instead of finished curves, so the test body builds its own fresh pair and no
// curve is shared between cases.
struct FitCase {
    const char* name;
    std::function<CurvePtr()> shape;
    std::function<CurvePtr()> param;
    double tol;
};

class FtCurveFitTest : public FitTest, public ::testing::WithParamInterface<FitCase> {};

// The fit has the parameter curve's order, range and knots, starts and ends
// where the shape does and stays within the tolerance of it both ways.
TEST_P(FtCurveFitTest, ReproducesTheShapeWithTheParametrisation)
{
    const FitCase& c = GetParam();
    CurvePtr shape = c.shape(), param = c.param();
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, ftCCFit3(shape.get(), param.get(), c.tol, kPair, &pz)) << TopError().name << " " << TopError().comment;
    CurvePtr fit(pz);
    EXPECT_EQ(0, ErrorCount()) << TopError().name << " " << TopError().comment;
    EXPECT_EQ(param->mord, fit->mord);
    EXPECT_EQ(RangeStart(param.get()), RangeStart(fit.get()));
    EXPECT_EQ(RangeEnd(param.get()), RangeEnd(fit.get()));
    // The fit is non-rational even where the shape is a rational circle, so the arc is
    // approximated and not reproduced.
    EXPECT_EQ(0, fit->ratflg);
    int32_t nNew = -1;
    // The list from ftNwKnot is released with std::free; the initial null keeps that harmless if
    // the call hands out nothing.
    double* adNew = nullptr;
    EXPECT_EQ(0, ftNwKnot(param.get(), fit.get(), &nNew, &adNew));
    std::free(adNew);
    // The shape runs like the parameter curve in the fit.
    V3 S = Eval(shape.get(), RangeStart(shape.get())), E = Eval(shape.get(), RangeEnd(shape.get()));
    // The fit starts at the shape end nearer to the parameter curve's start. For reversed_circle P
    // is (1, 0) and the shape runs from (0, 1) to (1, 0), so the end is at distance 0, the start
    // at 1.414, and the two are swapped.
    const V3 P = Eval(param.get(), RangeStart(param.get()));
    if (Dist(E, P) < Dist(S, P))
        std::swap(S, E);
    // The bound of 1e-9 is far below the fitting tolerance: the ends have to be met, not merely
    // approximated.
    ExpectNear3(S, Eval(fit.get(), RangeStart(fit.get())).data(), 1e-9, "start");
    ExpectNear3(E, Eval(fit.get(), RangeEnd(fit.get())).data(), 1e-9, "end");
    // One direction is not enough. A fit covering only half of the shape would lie close to it at
    // all of its own points, and only the distance taken from the shape's side would show the rest
    // missing.
    EXPECT_LT(Deviation(fit.get(), shape.get()), 1.2 * c.tol);
    EXPECT_LT(Deviation(shape.get(), fit.get()), 1.2 * c.tol);
    // The thread's tolerances are the caller's again.
    EXPECT_EQ(kTol.fittol, zbGetFitTol());
}

CurvePtr BentCubic()
{
    // Five points of order 4 need nine knots, with one interior knot at 0.4. The ends are (1, 0)
    // and (0, 1), the same as those of the reversed circle below, so shape and parameter curve
    // differ only in between.
    return MakeCurve(4, {{1, 0, 0, 1}, {1.1, 0.4, 0, 1}, {0.8, 0.9, 0, 1}, {0.3, 1.1, 0, 1}, {0, 1, 0, 1}},
                     {0, 0, 0, 0, 0.4, 1, 1, 1, 1});
}

INSTANTIATE_TEST_SUITE_P(
    Curves, FtCurveFitTest,
    ::testing::Values(
        FitCase{"circle_onto_cubic", [] { return QuarterCircle(); }, BentCubic, 1e-4},
        FitCase{"circle_onto_cubic_fine", [] { return QuarterCircle(); }, BentCubic, 1e-5},
        FitCase{"reversed_circle", [] { return MakeCurve(3, {{0, 1, 0, 1}, {1, 1, 0, std::sqrt(0.5)}, {1, 0, 0, 1}},
                                                         {0, 0, 0, 1, 1, 1}, 3, 1); },
                BentCubic, 1e-4},
        FitCase{"random_cubic_onto_line", [] { return RandomCurve(51, 4, 7, false); },
                [] {
                    // The same arguments as for the shape, so that the ends of both curves agree.
                    // With four doubles per point, the last of the seven points starts at index
                    // 24.
                    CurvePtr r = RandomCurve(51, 4, 7, false);
                    return MakeCurve(4, {{r->cpnt[0], r->cpnt[1], r->cpnt[2], 1}, {1, 0, 0, 1}, {2, 0, 0, 1},
                                         {r->cpnt[24], r->cpnt[25], r->cpnt[26], 1}},
                                     {0, 0, 0, 0, 1, 1, 1, 1});
                },
                1e-4},
        FitCase{"rational_onto_corner_quadratic", [] { return RandomCurve(52, 5, 6, true, 0, 2); },
                [] {
                    CurvePtr r = RandomCurve(52, 5, 6, true, 0, 2);
                    // Control points are stored multiplied by their weight, so the ends must be
                    // divided by it to give Cartesian points. The last of six points starts at
                    // index 20 and has its weight at 23.
                    const double w0 = r->cpnt[3], w5 = r->cpnt[23];
                    // The double knot at 1 in a curve of order 3 allows a corner there: the
                    // control polygon comes down from (1, 1) to (2, 0) and goes up again to (3,
                    // 1).
                    return MakeCurve(3, {{r->cpnt[0] / w0, r->cpnt[1] / w0, r->cpnt[2] / w0, 1}, {1, 1, 0, 1},
                                         {2, 0, 0, 1}, {3, 1, 0, 1}, {r->cpnt[20] / w5, r->cpnt[21] / w5, r->cpnt[22] / w5, 1}},
                                     {0, 0, 0, 1, 1, 2, 2, 2});
                },
                1e-4}),
    [](const auto& info) { return std::string(info.param.name); });

// A straight shape onto a two-point line: both control points are the end
// samples and nothing is refined.
TEST_F(FitTest, TwoPointPartIsPinnedToItsEnds)
{
    CurvePtr shape = MakeCurve(3, {{0, 0, 1, 1}, {1, 1, 1, 1}, {2, 2, 1, 1}}, {0, 0, 0, 5, 5, 5});
    CurvePtr param = Line({0, 0, 0}, {2, 2, 0});
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, ftCCFit3(shape.get(), param.get(), 1e-4, kPair, &pz));
    CurvePtr fit(pz);
    ASSERT_EQ(2, fit->ncpnt);
    // Positions come from the shape (z is 1, not the 0 of the line), knots from the line (0 to 1,
    // not 0 to 5). Index 3 is skipped because it holds the first point's weight.
    EXPECT_EQ(std::vector<double>({0, 0, 1, 2, 2, 1}),
              std::vector<double>({fit->cpnt[0], fit->cpnt[1], fit->cpnt[2], fit->cpnt[4], fit->cpnt[5], fit->cpnt[6]}));
    EXPECT_EQ(std::vector<double>({0, 0, 1, 1}), std::vector<double>(fit->knot, fit->knot + 4));
}

TEST_F(FitTest, OrientationFollowsTheReference)
{
    CurvePtr ref = Line({0, 0, 0}, {1, 0, 0});
    struct Case {
        const char* name;
        V3 a, b;
        int code;
        bool bReversed;
    };
    // For disagreeing_ends the start is 0.51 from both reference ends and the end 5.02, so the
    // reference start votes for keeping the direction and the reference end for reversing it. For
    // equal_distances all four distances are 1.118, and the expected copy is the reversed one.
    const Case aCase[] = {
        {"same_way", {0, 0.1, 0}, {1, 0.1, 0}, 0, false},
        {"opposite", {1, 0.1, 0}, {0, 0.1, 0}, 0, true},
        // The start is nearer to both reference ends: the two tests disagree.
        {"disagreeing_ends", {0.5, 0.1, 0}, {0.5, 5, 0}, 7, false},
        // Equal distances make both tests false, which counts as agreement.
        {"equal_distances", {0.5, 1, 0}, {0.5, -1, 0}, 0, true},
    };
    for (const Case& c : aCase) {
        CurvePtr cv = Line(c.a, c.b);
        NW_CURVE* pz = nullptr;
        // Without this, TopError could still report the entry of an earlier case.
        erClear();
        EXPECT_EQ(c.code, ftAdjCrv(cv.get(), ref.get(), &pz)) << c.name;
        CurvePtr out(pz);
        if (c.code != 0) {
            EXPECT_EQ("strange curve direction?", TopError().comment) << c.name;
            continue;
        }
        ExpectNear3(c.bReversed ? c.b : c.a, Eval(out.get(), 0).data(), 1e-15, c.name);
    }
}

TEST_F(FitTest, ClosedCurveIsOrientedByProjection)
{
    // Full circle as four rational quarters, counter-clockwise from (1, 0).
    const double w = std::sqrt(0.5);
    CurvePtr ccw = MakeCurve(3, {{1, 0, 0, 1}, {1, 1, 0, w}, {0, 1, 0, 1}, {-1, 1, 0, w}, {-1, 0, 0, 1},
                                 {-1, -1, 0, w}, {0, -1, 0, 1}, {1, -1, 0, w}, {1, 0, 0, 1}},
                             {0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 4}, 3, 1);
    // Both ends lie at (1, 0), so distances between end points cannot tell the direction; the flag
    // marks the curve as closed.
    ccw->clsflg = 1;
    NW_CURVE* pzRev = nullptr;
    ASSERT_EQ(0, nwRevNbs(ccw.get(), &pzRev));
    CurvePtr cw(pzRev);
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, ftAdjCrv(cw.get(), ccw.get(), &pz));
    CurvePtr out(pz);
    // A tenth along it lies early on the reference: the reversed copy.
    ExpectNear3(Eval(ccw.get(), 0.4), Eval(out.get(), 0.4).data(), 1e-12, "reversed");
    // The roles are swapped: the clockwise curve is now the reference. Parameter 0.4 is a tenth of
    // the range; with the wrong direction the point there would be the one at 3.6.
    ASSERT_EQ(0, ftAdjCrv(ccw.get(), cw.get(), &pz));
    CurvePtr same(pz);
    ExpectNear3(Eval(cw.get(), 0.4), Eval(same.get(), 0.4).data(), 1e-12, "reversed again");
}

TEST_F(FitTest, ConcatKeepsJointKnotsAtOrderMinusOne)
{
    // The entries only borrow the curves, which stay with their CurvePtr. Neighbouring parts share
    // an end point, (3, 1) and (5, 1), and their ranges meet at 1 and 2.
    FT_PART_CURVE az[3] = {};
    CurvePtr p0 = MakeCurve(3, {{0, 0, 0, 1}, {1, 1, 0, 1}, {2, 0, 0, 1}, {3, 1, 0, 1}}, {0, 0, 0, 0.5, 1, 1, 1});
    CurvePtr p1 = MakeCurve(3, {{3, 1, 0, 1}, {4, 2, 0, 1}, {5, 1, 0, 1}}, {1, 1, 1, 2, 2, 2});
    CurvePtr p2 = MakeCurve(3, {{5, 1, 0, 1}, {6, 0, 0, 1}, {7, 1, 0, 1}}, {2, 2, 2, 3, 3, 3});
    az[0].fitcv = p0.get();
    az[1].fitcv = p1.get();
    az[2].fitcv = p2.get();
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, ftConcat(3, az, &pz));
    CurvePtr out(pz);
    // 4 + 3 + 3 points less one for each of the two joints gives 8, and with order 3 that makes 11
    // knots.
    EXPECT_EQ(8, out->ncpnt);
    EXPECT_EQ(std::vector<double>({0, 0, 0, 0.5, 1, 1, 2, 2, 3, 3, 3}),
              std::vector<double>(out->knot, out->knot + 11));
    for (double t : {0.2, 0.9})
        ExpectNear3(Eval(p0.get(), t), Eval(out.get(), t).data(), 1e-14, "first part");
    for (double t : {1.0, 1.4, 2.0})
        ExpectNear3(Eval(p1.get(), t), Eval(out.get(), t).data(), 1e-14, "middle part");
    ExpectNear3(Eval(p2.get(), 2.7), Eval(out.get(), 2.7).data(), 1e-14, "last part");
    EXPECT_EQ(0, out->ratflg);

    ASSERT_EQ(0, ftConcat(1, az, &pz));
    CurvePtr one(pz);
    EXPECT_EQ(std::vector<double>(p0->knot, p0->knot + 7), std::vector<double>(one->knot, one->knot + 7));

    // Starts at 2.5 although the part before it ends at 2, which is refused even though the points
    // meet.
    CurvePtr gap = MakeCurve(3, {{5, 1, 0, 1}, {6, 0, 0, 1}, {7, 1, 0, 1}}, {2.5, 2.5, 2.5, 3, 3, 3});
    az[2].fitcv = gap.get();
    EXPECT_EQ(7, ftConcat(3, az, &pz));
    EXPECT_EQ(nullptr, pz);
    az[1].fitcv = nullptr;
    EXPECT_EQ(4, ftConcat(3, az, &pz));
    EXPECT_EQ(1, ftConcat(0, az, &pz));
    // Drops the borrowed pointers before the array and the owning CurvePtrs go out of scope.
    for (FT_PART_CURVE& r : az)
        r.fitcv = nullptr;
}

TEST_F(FitTest, CurveFitFailuresRestoreTolerances)
{
    CurvePtr shape = QuarterCircle(), param = BentCubic();
    NW_CURVE* pz = nullptr;
    const double adBad[2] = {1e-9, 1e-20};
    EXPECT_EQ(3, ftCCFit3(shape.get(), param.get(), 1e-4, adBad, &pz));
    EXPECT_EQ(1, ftCCFit3(nullptr, param.get(), 1e-4, kPair, &pz));
    EXPECT_EQ(2, ftCCFit3(shape.get(), nullptr, 1e-4, kPair, &pz));
    // Opposite directions at the two ends: orientation fails under the
    // call's tolerances, the caller's are back afterwards.
    CurvePtr bad = Line({1, 0, 0}, {1.05, 0, 0});
    // The start (1, 0) is nearer than (1.05, 0) to both ends of the parameter curve: 0 against
    // 0.05 at its start, 1.414 against 1.45 at its end.
    EXPECT_EQ(5, ftCCFit3(bad.get(), param.get(), 1e-3, kPair, &pz));
    EXPECT_EQ(nullptr, pz);
    EXPECT_EQ(kTol.pnttol, zbGetPntTol());
    EXPECT_EQ(kTol.fittol, zbGetFitTol());
}

// The inputs are only read: several threads fit the same shared curves at
// once and all get the single-threaded result.
TEST(FtCurveFitThread, SharedInputsGiveTheSameFitOnEveryThread)
{
    CurvePtr shape = QuarterCircle(), param = BentCubic();
    // A failed fit leaves the vector empty, which the comparison with the non-empty reference then
    // reports.
    auto Fit = [&](std::vector<double>* pvd) {
        NW_CURVE* pz = nullptr;
        if (ftCCFit3(shape.get(), param.get(), 1e-4, kPair, &pz) != 0)
            return;
        CurvePtr fit(pz);
        pvd->assign(fit->cpnt, fit->cpnt + 4 * fit->ncpnt);
    };
    std::vector<double> vdRef;
    Fit(&vdRef);
    ASSERT_FALSE(vdRef.empty());
    // Sized before the threads start, so the element addresses handed to them stay valid and each
    // thread writes to its own vector.
    std::vector<std::vector<double>> vvd(4);
    std::vector<std::thread> vThread;
    for (auto& vd : vvd)
        vThread.emplace_back(Fit, &vd);
    for (std::thread& t : vThread)
        t.join();
    for (const auto& vd : vvd)
        EXPECT_EQ(vdRef, vd);
}

TEST(FtDigitDensityThread, EachThreadStartsWithTwenty)
{
    int32_t* p = ftSetDigitDensity(40);
    EXPECT_EQ(40, ftGetDigitDensity());
    EXPECT_EQ(p, ftDigitDensityPtr());
    int32_t nOther = 0;
    // The setting of 40 belongs to the calling thread; a new thread must still read the default.
    std::thread([&] { nOther = ftGetDigitDensity(); }).join();
    EXPECT_EQ(20, nOther);
    // Puts the default back for tests that run later on this thread.
    ftSetDigitDensity(20);
}

} // namespace
