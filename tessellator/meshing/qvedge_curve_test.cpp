// Polylines of single curves: the knot polyline and its length cuts worked
// by hand, arcs at equal arc length, and the adaptive march on circles and
// random rational curves, whose every segment is checked against the
// kernel's own evaluation for the chord height, the angle and the length.
#include "tessellator/meshing/qvedge.h"

#include "tessellator/meshing/qvedge_testsupport.h"
#include "tessellator/meshing/qvuvedge.h"

#include "nurbs/nw/nw_eval.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <thread>
#include <vector>

namespace {

using QvTess::CQvEdge;
using namespace qvedgetest;

const ZB_TOL kZbTol = {1e-9, 1e-18, 1e-6};

struct Polyline {
    int32_t n = 0;
    std::vector<EvPoint3> vPoint;
    std::vector<double> vParam;
};

class QvEdgeCurve : public BodyFixture {
protected:
    // Runs Tessellate and copies its arrays into vectors. The raw arrays come from new[] and pass
    // straight to owners, so they are freed even when the copying throws.
    Polyline Run(const EvCurve* pz, int32_t iType, QvTessCrit zCrit, const QvTessOption* pzOption = nullptr)
    {
        QvTessOption zNone = {};
        Polyline z;
        EvPoint3* pzPoint = nullptr;
        double* pdParam = nullptr;
        EXPECT_EQ(0, CQvEdge::Tessellate(pz, iType, pzOption != nullptr ? pzOption : &zNone, &zCrit, &z.n, &pzPoint,
                                         &pdParam, m_zPool.Get()));
        const std::unique_ptr<EvPoint3[]> pPoints(pzPoint);
        const std::unique_ptr<double[]> pParams(pdParam);
        if (z.n > 0) {
            z.vPoint.assign(pzPoint, pzPoint + z.n);
            z.vParam.assign(pdParam, pdParam + z.n);
        }
        return z;
    }

    // Every segment against the kernel's curve: the largest distance of the
    // curve between the two parameters from the segment, the largest angle
    // between the segment and the curve's tangent at its ends (degrees),
    // the longest segment.
    struct Measure {
        double dChord = 0.0;
        double dAngle = 0.0;
        double dLength = 0.0;
    };
    // Samples 63 inner parameters per segment; the ends are left out because the polyline's own
    // points lie there. The results are the largest sampled values, so the true maximum can be
    // slightly higher.
    static Measure Check(const NW_CURVE* pzK, const Polyline& z)
    {
        Measure m;
        for (int32_t s = 0; s + 1 < z.n; ++s) {
            const EvPoint3& a = z.vPoint[s];
            const EvPoint3& b = z.vPoint[s + 1];
            const double t0 = z.vParam[s], t1 = z.vParam[s + 1];
            for (int k = 1; k < 64; ++k) {
                double p[3];
                EXPECT_EQ(0, nwGtPtVc(&kZbTol, 0, t0 + (t1 - t0) * k / 64.0, pzK, p, nullptr, nullptr));
                m.dChord = std::max(m.dChord, SegmentDistance({p[0], p[1], p[2]}, a, b));
            }
            const double chord[3] = {b.x - a.x, b.y - a.y, b.z - a.z};
            const double dLen = std::sqrt(chord[0] * chord[0] + chord[1] * chord[1] + chord[2] * chord[2]);
            m.dLength = std::max(m.dLength, dLen);
            for (double t : {t0, t1}) {
                double p[3], d[3];
                EXPECT_EQ(0, nwGtPtVc(&kZbTol, 1, t, pzK, p, d, nullptr));
                const double dD = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
                const double c = (d[0] * chord[0] + d[1] * chord[1] + d[2] * chord[2]) / (dD * dLen);
                // Rounding can lift the cosine of a parallel pair just above 1, where acos would
                // give a NaN.
                m.dAngle = std::max(m.dAngle, std::acos(std::min(1.0, c)) * 180.0 / kPi);
            }
        }
        return m;
    }

    // The ends are compared exactly, because the tessellator copies the first and last knot into
    // the parameters and does not compute them. The assertion on the count keeps front and back
    // away from an empty vector.
    static void ExpectIncreasingTo(const Polyline& z, double u0, double u1)
    {
        ASSERT_GE(z.n, 2);
        EXPECT_EQ(u0, z.vParam.front());
        EXPECT_EQ(u1, z.vParam.back());
        for (int32_t i = 1; i < z.n; ++i)
            EXPECT_LT(z.vParam[i - 1], z.vParam[i]) << i;
    }
};

TEST_F(QvEdgeCurve, KnotPolylinesKeepDistinctKnotsAndCutLongSegments)
{
    struct Case {
        const char* acName;
        std::vector<Cpt> vPoint;
        std::vector<double> vKnot;
        double dMaxLength;
        std::vector<double> vParam;
    };
    // In the length cut case trunc(10 / 3) = 3 cuts give four parts, hence the quarters. In the
    // tolerance case 1 + 1e-13 lies too close to the kept knot 1 and is dropped. Under a limit of
    // 20, trunc(10 / 20) = 0 leaves the segment whole.
    const std::vector<Case> vCase = {
        {"repeated knot", {{0, 0, 0, 1}, {1, 0, 0, 1}, {1, 1, 0, 1}}, {0, 0, 1, 2, 2}, -1.0, {0, 1, 2}},
        {"length cut", {{0, 0, 0, 1}, {10, 0, 0, 1}}, {0, 0, 1, 1}, 3.0, {0, 0.25, 0.5, 0.75, 1}},
        {"knot within the zero tolerance",
         {{0, 0, 0, 1}, {1, 0, 0, 1}, {1, 1, 0, 1}, {2, 1, 0, 1}},
         {0, 0, 1, 1 + 1e-13, 2, 2},
         -1.0,
         {0, 1, 2}},
        {"a length limit longer than every segment", {{0, 0, 0, 1}, {10, 0, 0, 1}}, {0, 0, 1, 1}, 20.0, {0, 1}},
    };
    for (const Case& c : vCase) {
        SCOPED_TRACE(c.acName);
        const EvCurve* pz = NewCurve(1, c.vPoint, c.vKnot, false);
        // The type is -1, yet the knot polyline is made, because degree 1 alone selects it.
        const Polyline z = Run(pz, -1, {0.1, 15, 0.1, c.dMaxLength});
        ASSERT_EQ(static_cast<int32_t>(c.vParam.size()), z.n);
        for (int32_t i = 0; i < z.n; ++i) {
            EXPECT_DOUBLE_EQ(c.vParam[i], z.vParam[i]);
            const EvPoint3 e = Eval(pz, c.vParam[i]);
            EXPECT_NEAR(e.x, z.vPoint[i].x, 1e-12);
            EXPECT_NEAR(e.y, z.vPoint[i].y, 1e-12);
        }
    }
}

TEST_F(QvEdgeCurve, ALineOfHigherDegreeGivesItsEnds)
{
    // A quadratic straight line: as type 1 through the knots, as a general
    // curve its one span is flat and covers the whole range.
    const EvCurve* pz = NewCurve(2, {{0, 0, 0, 1}, {1, 1, 0, 1}, {3, 3, 0, 1}}, {0, 0, 0, 2, 2, 2}, false);
    // For type 1 the knots 0, 0, 0, 2, 2, 2 reduce to 0 and 2. In the march the first step is the
    // whole range, its height is zero and its end is u1, so it finishes at once with both ends.
    for (int32_t iType : {1, -1}) {
        const Polyline z = Run(pz, iType, {0.01, 15, 0.01, -1});
        ASSERT_EQ(2, z.n) << iType;
        EXPECT_EQ(0.0, z.vParam[0]);
        EXPECT_EQ(2.0, z.vParam[1]);
        EXPECT_NEAR(3.0, z.vPoint[1].x, 1e-12);
    }
}

TEST_F(QvEdgeCurve, ArcsGetEqualArcLengthOrTheirEnds)
{
    // A full circle of radius 5 with a loose chord and 90 degrees: the span
    // minimum of a full turn, 5 points.
    const EvCurve* pzFull = NewCircle(5.0);
    const Polyline zFull = Run(pzFull, 3, {10.0, 90, 10.0, -1});
    ASSERT_EQ(5, zFull.n);
    // The first side is the measure for the others. Four equal sides on this circle are 5 times
    // the square root of 2, about 7.07, each.
    const double dSide = std::hypot(zFull.vPoint[1].x - zFull.vPoint[0].x, zFull.vPoint[1].y - zFull.vPoint[0].y);
    for (int32_t i = 0; i < zFull.n; ++i) {
        EXPECT_NEAR(5.0, std::hypot(zFull.vPoint[i].x, zFull.vPoint[i].y), 1e-9);
        if (i > 0) {
            const double d = std::hypot(zFull.vPoint[i].x - zFull.vPoint[i - 1].x,
                                        zFull.vPoint[i].y - zFull.vPoint[i - 1].y);
            EXPECT_NEAR(dSide, d, 0.01 * dSide);
        }
    }
    // A quarter of radius 1 under a chord above the radius and 90 degrees:
    // two points.
    const EvCurve* pzQuarter = NewCircle(1.0, true);
    const Polyline zQuarter = Run(pzQuarter, 3, {2.0, 90, 2.0, -1});
    // A count of two takes the branch that evaluates the two end knots, so the parameters are
    // exactly 0 and 1.
    ASSERT_EQ(2, zQuarter.n);
    EXPECT_NEAR(1.0, zQuarter.vPoint[0].x, 1e-12);
    EXPECT_NEAR(1.0, zQuarter.vPoint[1].y, 1e-12);
    EXPECT_EQ(0.0, zQuarter.vParam[0]);
    EXPECT_EQ(1.0, zQuarter.vParam[1]);
}

TEST_F(QvEdgeCurve, AClosedCurveFlatInEverySpanGetsFourPoints)
{
    // The curve is closed, so the first step is a third of the range. The chord limit of 1.0 is
    // far above the diameter of 0.002, and growing is barred because 1.5 times the step passes the
    // largest one allowed. Three spans and four points result.
    const EvCurve* pz = NewCircle(0.001);
    const Polyline z = Run(pz, -1, {1.0, 90, 1.0, -1});
    ASSERT_EQ(4, z.n);
    ExpectIncreasingTo(z, 0.0, 1.0);
}

TEST_F(QvEdgeCurve, TheMarchKeepsTheChordTheAngleAndTheLengthOnACircle)
{
    // The circle consists of four quadratic quarter arcs. The middle control point of each has the
    // weight cos 45 degrees, the square root of 1/2, which makes the rational arc exactly
    // circular.
    const double s = std::sqrt(0.5);
    const std::vector<Cpt> vPoint = {{10, 0, 0, 1},   {10, 10, 0, s},  {0, 10, 0, 1},  {-10, 10, 0, s}, {-10, 0, 0, 1},
                                     {-10, -10, 0, s}, {0, -10, 0, 1}, {10, -10, 0, s}, {10, 0, 0, 1}};
    const std::vector<double> vKnot = {0, 0, 0, 0.25, 0.25, 0.5, 0.5, 0.75, 0.75, 1, 1, 1};
    const EvCurve* pz = NewCurve(2, vPoint, vKnot, true);
    const NW_CURVE* pzK = NewKernelCurve(2, vPoint, vKnot);
    struct Case {
        double dChord, dAngle, dMaxLength;
    };
    // The last ones need more than a hundred points: the scratch arrays grow.
    for (const Case& c : std::vector<Case>{{0.5, 30, -1}, {0.1, 15, -1}, {1.0, 45, 2.0}, {0.001, 15, -1},
                                           {0.01, 5, 0.5}}) {
        SCOPED_TRACE(testing::Message() << c.dChord << " " << c.dAngle << " " << c.dMaxLength);
        const Polyline z = Run(pz, -1, {c.dChord, c.dAngle, c.dChord, c.dMaxLength});
        ExpectIncreasingTo(z, 0.0, 1.0);
        const Measure m = Check(pzK, z);
        EXPECT_LE(m.dChord, c.dChord * (1 + 1e-9));
        // The march tests the angle on a fitted cubic and not on the true tangents, hence the half
        // degree of slack.
        EXPECT_LE(m.dAngle, c.dAngle + 0.5);
        if (c.dMaxLength > 0) {
            EXPECT_LE(m.dLength, c.dMaxLength * (1 + 1e-9));
        }
        for (int32_t i = 0; i < z.n; ++i)
            EXPECT_NEAR(10.0, std::hypot(z.vPoint[i].x, z.vPoint[i].y), 1e-9) << i;
        // The hand-worked bound: a segment keeping the chord height on this
        // radius spans at most 2 acos(1 - h / r).
        const double dStep = 2 * std::acos(1 - c.dChord / 10.0);
        // For h = 0.5 and r = 10 a segment spans at most 2 acos(0.95) = 0.635 radians, so a full
        // turn needs ceil(9.89) = 10 segments, or 11 points. For h = 0.001 the same sum gives 224
        // points.
        EXPECT_GE(z.n, static_cast<int32_t>(std::ceil(2 * kPi / dStep)) + 1);
    }
}

TEST_F(QvEdgeCurve, RandomRationalCurvesStayWithinTheCriteria)
{
    // The fixed seed repeats the same curves from run to run with a given standard library.
    std::mt19937 rng(31);
    std::uniform_real_distribution<double> coord(-5.0, 5.0), weight(0.5, 2.0), inner(0.0, 3.0);
    for (int iCurve = 0; iCurve < 24; ++iCurve) {
        // Degrees 2 to 4 with n - p = 1 to 4 inner knots. With p + 1 equal knots at each end the
        // vector has n + p + 2 entries, as n + 1 control points need.
        const int p = 2 + iCurve % 3;
        const int n = p + 1 + iCurve % 4;
        std::vector<double> vKnot(static_cast<size_t>(p + 1), 0.0);
        std::vector<double> vInner;
        for (int i = 0; i < n - p; ++i)
            vInner.push_back(inner(rng));
        // Knots must not decrease, and the random ones come in no order.
        std::sort(vInner.begin(), vInner.end());
        vKnot.insert(vKnot.end(), vInner.begin(), vInner.end());
        vKnot.insert(vKnot.end(), static_cast<size_t>(p + 1), 3.0);
        // Control points marching along x with random offsets: no cusps,
        // where no polyline can follow the tangent.
        std::vector<Cpt> vPoint;
        // The x offset stays within 1.5, half of the step of 3, so x does not run backwards from
        // one control point to the next.
        for (int i = 0; i <= n; ++i)
            vPoint.push_back({3.0 * i + 0.3 * coord(rng), coord(rng), coord(rng), weight(rng)});
        const EvCurve* pz = NewCurve(p, vPoint, vKnot, true);
        const NW_CURVE* pzK = NewKernelCurve(p, vPoint, vKnot);
        const double dChord = iCurve % 2 == 0 ? 0.05 : 0.01;
        const double dAngle = iCurve % 2 == 0 ? 20.0 : 10.0;
        // The remainder by 3 also picks the degree, so the length limit goes with the quadratic
        // curves.
        const double dMaxLength = iCurve % 3 == 0 ? 1.0 : -1.0;
        SCOPED_TRACE(testing::Message() << "curve " << iCurve);
        const Polyline z = Run(pz, -1, {dChord, dAngle, dChord, dMaxLength});
        ExpectIncreasingTo(z, 0.0, 3.0);
        const Measure m = Check(pzK, z);
        // The march measures a fit and a few points of the curve, while Check samples the curve
        // far more densely, hence the five percent of slack.
        EXPECT_LE(m.dChord, dChord * 1.05);
        // The angle is measured on the span's cubic fit, whose end legs
        // follow the tangents only closely in tight turns.
        EXPECT_LE(m.dAngle, dAngle * 1.2);
        if (dMaxLength > 0) {
            EXPECT_LE(m.dLength, dMaxLength * (1 + 1e-9));
        }
        // Point i is the curve at parameter i.
        for (int32_t i = 0; i + 1 < z.n; ++i) {
            double q[3];
            ASSERT_EQ(0, nwGtPtVc(&kZbTol, 0, z.vParam[i], pzK, q, nullptr, nullptr));
            EXPECT_NEAR(q[0], z.vPoint[i].x, 1e-9);
            EXPECT_NEAR(q[1], z.vPoint[i].y, 1e-9);
            EXPECT_NEAR(q[2], z.vPoint[i].z, 1e-9);
        }
    }
}

TEST_F(QvEdgeCurve, OnlyTheAskedOutputsAreMadeAndTheCountComesAlways)
{
    const EvCurve* pz = NewCircle(3.0);
    QvTessOption zOption = {};
    const QvTessCrit zCrit = {0.05, 15, 0.05, -1};
    // The three types take the three ways through Tessellate: equal arc length, the march and the
    // knot polyline. The count must be the same whether or not an output array is asked for.
    for (int32_t iType : {3, -1, 1}) {
        // No count can be -7, so one left unwritten would show.
        int32_t n = -7;
        double* pdParam = nullptr;
        EXPECT_EQ(0, CQvEdge::Tessellate(pz, iType, &zOption, &zCrit, &n, nullptr, &pdParam, m_zPool.Get()));
        const std::unique_ptr<double[]> p(pdParam);
        EXPECT_GE(n, 2) << iType;
        EXPECT_NE(nullptr, pdParam);
        int32_t n2 = -7;
        EXPECT_EQ(0, CQvEdge::Tessellate(pz, iType, &zOption, &zCrit, &n2, nullptr, nullptr, m_zPool.Get()));
        EXPECT_EQ(n, n2) << iType;
    }
}

TEST_F(QvEdgeCurve, ReleasedScratchArraysComeBackOnTheNextCall)
{
    const EvCurve* pz = NewCircle(10.0);
    // This radius and chord height need at least 224 points, so the arrays have grown past their
    // first 100 entries before they are released.
    const Polyline z1 = Run(pz, -1, {0.001, 15, 0.001, -1});
    CQvEdge::OnStartRetrieveTess();
    QvTess::CQvUvEdge::OnStartRetrieveTess();
    EXPECT_EQ(nullptr, QvTess::CQvUvEdge::GetScratchPoints());
    const Polyline z2 = Run(pz, -1, {0.001, 15, 0.001, -1});
    ASSERT_EQ(z1.n, z2.n);
    // Equal to the last bit, since the march takes nothing from what the scratch arrays held
    // before.
    for (int32_t i = 0; i < z1.n; ++i)
        EXPECT_EQ(z1.vParam[i], z2.vParam[i]);
    // A local edge drops the parameter array when it goes; a call after it
    // starts afresh.
    { const CQvEdge zEdge; }
    EXPECT_EQ(z1.n, Run(pz, -1, {0.001, 15, 0.001, -1}).n);
}

TEST_F(QvEdgeCurve, EachThreadMarchesInScratchArraysOfItsOwn)
{
    // Runs of other threads (each with a body of its own) beside this one's
    // give the same polyline: no scratch array is shared.
    const EvCurve* pz = NewCircle(10.0);
    const Polyline zAlone = Run(pz, -1, {0.001, 15, 0.001, -1});
    std::vector<std::vector<double>> vvParam(4);
    std::vector<std::thread> vThread;
    // k is captured by value because the loop goes on changing it while the threads run. Each
    // thread writes its own element of vvParam, so no lock is needed.
    for (size_t k = 0; k < vvParam.size(); ++k)
        vThread.emplace_back([&, k] {
            try {
                // Tessellate reads a tolerance from Body() and the march takes memory from the
                // pool, so each thread brings its own of both.
                QvTess::CQvBody zBody;
                EvScopedPool zPool;
                QvTessOption zOption = {};
                const QvTessCrit zCrit = {0.001, 15, 0.001, -1};
                for (int iRun = 0; iRun < 5; ++iRun) {
                    int32_t n = 0;
                    double* pdParam = nullptr;
                    CQvEdge::Tessellate(pz, -1, &zOption, &zCrit, &n, nullptr, &pdParam, zPool.Get());
                    const std::unique_ptr<double[]> p(pdParam);
                    vvParam[k].assign(pdParam, pdParam + n);
                }
                CQvEdge::OnStartRetrieveTess();
                QvTess::CQvUvEdge::OnStartRetrieveTess();
            } catch (...) {
                // An exception leaving a thread function would end the whole program. It is caught
                // instead, and the empty vector makes the comparison below fail.
                vvParam[k].clear();
            }
            // Outside the try block, so the slot is cleared on the error path too, after zBody is
            // gone.
            QvTess::BodySlot() = nullptr;
        });
    // The vectors may be read only after the threads have stopped writing them.
    for (std::thread& z : vThread)
        z.join();
    for (const std::vector<double>& v : vvParam)
        EXPECT_EQ(zAlone.vParam, v);
}

TEST_F(QvEdgeCurve, CountsBeyondInt32AreRefusedAsMemoryErrors)
{
    // 1e10 long under a limit of 1e-3: 1e13 cuts, never wrapped into int32.
    const EvCurve* pz = NewCurve(1, {{0, 0, 0, 1}, {1e10, 0, 0, 1}}, {0, 0, 1, 1}, false);
    QvTessOption zOption = {};
    const QvTessCrit zCrit = {0.1, 15, 0.1, 1e-3};
    int32_t n = -1;
    EvPoint3* pzPoint = nullptr;
    try {
        CQvEdge::Tessellate(pz, -1, &zOption, &zCrit, &n, &pzPoint, nullptr, m_zPool.Get());
        ADD_FAILURE() << "no error";
    } catch (_eTessError e) {
        EXPECT_EQ(QV_ERR_MEMORY, e);
    }
    // The count is zeroed on entry and the error comes before an output array is made, so the
    // caller sees 0 and null.
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, pzPoint);
}

TEST_F(QvEdgeCurve, AnExhaustedPoolIsAMemoryError)
{
    const EvCurve* pz = NewCircle(3.0);
    QvTessOption zOption = {};
    const QvTessCrit zCrit = {0.05, 15, 0.05, -1};
    int32_t n = -1;
    EvPoint3* pzPoint = nullptr;
    // The curve exists before the failure is armed, so the failing allocation falls into
    // Tessellate, where st_MinStep asks the pool for the distinct knots. Type -1 matters, as the
    // other two ways are not given the pool.
    EvFailAllocationAfter(1);
    try {
        CQvEdge::Tessellate(pz, -1, &zOption, &zCrit, &n, &pzPoint, nullptr, m_zPool.Get());
        ADD_FAILURE() << "no error";
    } catch (_eTessError e) {
        EXPECT_EQ(QV_ERR_MEMORY, e);
    }
    // Disarmed before the checks, so later allocations work again.
    EvFailAllocationAfter(0);
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, pzPoint);
}

TEST(QvEdgeGreville, AbscissaeAndTheirSpansOfACubic)
{
    EvScopedPool zPool;
    // n = 5, p = 3 and m = 9, hence ten knots. The control points are not filled in, because both
    // functions read just the degree, n and the knots.
    EvCurve* pz = S_GETCUR(5, 3, 9, zPool.Get());
    ASSERT_NE(nullptr, pz);
    const double adKnot[10] = {0, 0, 0, 0, 1, 2, 3, 3, 3, 3};
    std::copy(adKnot, adKnot + 10, pz->pzKnot->adKnot);
    const double adGreville[6] = {0, 1.0 / 3, 1, 2, 8.0 / 3, 3};
    for (int32_t i = 0; i <= 5; ++i)
        EXPECT_DOUBLE_EQ(adGreville[i], QvTess::st_GetGrevilleParam(pz, i)) << i;
    EXPECT_EQ(0.0, QvTess::st_GetGrevilleParam(pz, -1));
    EXPECT_EQ(0.0, QvTess::st_GetGrevilleParam(pz, 6));
    struct Case {
        double t;
        int32_t iSpan;
    };
    // For t = 2.9 the bisection tries 2, 3 and 4 and stays at 4, as 8/3 is below 2.9 and 3 above
    // it. Values 1e-13 outside the range are within the tolerance of 1e-12 and count as the ends,
    // while -0.1 and 3.1 give -1.
    for (const Case& c : std::vector<Case>{{0.0, 0}, {-1e-13, 0}, {3.0, 5}, {3.0 + 1e-13, 5}, {1.5, 2}, {0.5, 1},
                                           {2.9, 4}, {-0.1, -1}, {3.1, -1}})
        EXPECT_EQ(c.iSpan, QvTess::st_GetGrevilleParamSpan(1e-12, pz, c.t)) << c.t;
}

}  // namespace
