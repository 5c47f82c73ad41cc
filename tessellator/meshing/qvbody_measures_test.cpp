// Arc point counts against hand-worked values, arc radius and sweep of
// kernel circles, and the point-to-segment distance.
#include "tessellator/meshing/QvBodySlotTestSupport.h"

#include "nurbs/nw/nw_eval_testing.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

class QvBodyMeasuresTest : public qvtest::BodySlotFixture<axtest::BrepBodyFixture> {
protected:
    // A counter-clockwise arc of nQuarters quarter circles of radius r about
    // (cx, cy, 1) from angle 0, rational quadratic, over [0, 1].
    EvCurve Arc(int nQuarters, double r, double cx = 0.0, double cy = 0.0)
    {
        const double s = std::sqrt(0.5);
        std::vector<evaltest::V4> vPnt;
        std::vector<double> vKnot = {0, 0, 0};
        for (int q = 0; q < nQuarters; ++q) {
            const double a = q * M_PI / 2.0;
            const double c = std::cos(a), d = std::sin(a);
            if (q == 0) {
                vPnt.push_back({cx + r * c, cy + r * d, 1, 1});
            }
            vPnt.push_back({cx + r * (c - d), cy + r * (d + c), 1, s});
            vPnt.push_back({cx + r * std::cos(a + M_PI / 2.0), cy + r * std::sin(a + M_PI / 2.0), 1, 1});
            const double t = double(q + 1) / nQuarters;
            vKnot.insert(vKnot.end(), q + 1 < nQuarters ? 2 : 3, t);
        }
        evaltest::CurvePtr p = evaltest::MakeCurve(3, vPnt, vKnot, 3, 1);
        EvCurve z{};
        QvTess::ConvertNlibCurve(p.get(), &z, &m_pBody->m_pool);
        return z;
    }
};

TEST_F(QvBodyMeasuresTest, ArcPointCountsMatchHandWorkedValues)
{
    struct Case {
        const char* name;
        double a, r, h, alpha, L;
        bool bPrecise;
        int32_t nExpected;
    } aCases[] = {
        // d = ceil(90 / (2 deg acos(0.99)) - 0.001) + 1 = ceil(5.55) + 1; f = ceil(5.999) + 1.
        {"quarter circle, chord and angle", 90, 10, 0.1, 15, 0, false, 7},
        // f = ceil(90 * 1.01 / 15) + 1 = ceil(6.06) + 1.
        {"the same, precise", 90, 10, 0.1, 15, 0, true, 8},
        // The chord height exceeds the radius: the span minimum of 5 rules.
        {"full circle, loose chord", 360, 10, 50, 90, 0, false, 5},
        {"half circle, loose chord", 180, 10, 50, 90, 0, false, 3},
        {"three quarters, loose chord", 270, 10, 50, 90, 0, false, 4},
        // b = ceil(90 / (2 deg asin(0.05))) + 1 = ceil(15.70) + 1.
        {"length limit below the diameter", 90, 10, 50, 90, 1, false, 17},
        {"length limit at the diameter", 90, 10, 50, 90, 20, false, 2},
    };
    const QvTessOption zPlain{};
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.name);
        QvTessOption zOption = zPlain;
        zOption.bPrecise = c.bPrecise ? 1 : 0;
        const QvTessCrit zCrit{c.h, c.alpha, -1.0, c.L};
        EXPECT_EQ(c.nExpected, m_pBody->GetPntCntOnArc(&zOption, &zCrit, c.a, c.r));
    }
}

TEST_F(QvBodyMeasuresTest, AZeroChordOrAngleIsACriteriaError)
{
    const QvTessOption zOption{};
    for (const QvTessCrit& zCrit : {QvTessCrit{0.0, 15.0, -1.0, 0.0}, QvTessCrit{0.1, 0.0, -1.0, 0.0},
                                    QvTessCrit{-0.1, 15.0, -1.0, 0.0}, QvTessCrit{1e-300, 15.0, -1.0, 0.0}}) {
        EXPECT_EQ(QV_ERR_CRITERIA, ErrorOf([&] { m_pBody->GetPntCntOnArc(&zOption, &zCrit, 90.0, 10.0); }))
            << zCrit.dChordHeight << " " << zCrit.dAngle;
    }
    EXPECT_EQ(QV_ERR_INTERNAL, ErrorOf([&] { m_pBody->GetPntCntOnArc(&zOption, nullptr, 90.0, 10.0); }));
}

// An arc finer than a face can hold fails for memory at once, before any
// point is made: a full circle of radius 10 under a chord height of 1e-14
// needs pi / sqrt(2e-15), some 7e7 points; one of 1e-10, some 7e5, is kept.
TEST_F(QvBodyMeasuresTest, AnArcPastTheFacePointLimitIsAMemoryError)
{
    const QvTessOption zOption{};
    const QvTessCrit zFine{1e-14, 15.0, -1.0, 0.0};
    EXPECT_EQ(QV_ERR_MEMORY, ErrorOf([&] { m_pBody->GetPntCntOnArc(&zOption, &zFine, 360.0, 10.0); }));
    const QvTessCrit zKept{1e-10, 15.0, -1.0, 0.0};
    const int32_t n = m_pBody->GetPntCntOnArc(&zOption, &zKept, 360.0, 10.0);
    EXPECT_NEAR(M_PI / std::sqrt(2e-11), n, 1e-4 * n);
    EXPECT_LE(n, QvTess::kMaxFacePoints);
}

TEST_F(QvBodyMeasuresTest, ArcsGiveTheirRadiusAndSweep)
{
    struct Case {
        int nQuarters;
        double r, cx, cy, dSweep;
    } aCases[] = {
        {4, 5.0, 0.0, 0.0, 360.0},
        {3, 5.0, 1.0, -2.0, 270.0},
        {2, 2.0, 0.0, 3.0, 180.0},
        {1, 7.5, -4.0, 0.0, 90.0},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.nQuarters);
        const EvCurve zArc = Arc(c.nQuarters, c.r, c.cx, c.cy);
        double dRadius = -1.0, dSweep = -1.0;
        m_pBody->GetArcInfo(&zArc, nullptr, dRadius, dSweep);
        EXPECT_NEAR(dRadius, c.r, 1e-9);
        EXPECT_NEAR(dSweep, c.dSweep, 1e-7);
    }
    // Smaller than the coincidence tolerance (0.01 in the fixture's model).
    const EvCurve zTiny = Arc(2, 0.001);
    double dRadius = -1.0, dSweep = -1.0;
    m_pBody->GetArcInfo(&zTiny, nullptr, dRadius, dSweep);
    EXPECT_EQ(dRadius, 0.0);
    EXPECT_EQ(dSweep, 0.0);
}

TEST_F(QvBodyMeasuresTest, SegmentDistancesAndTheLentTolerance)
{
    EvGetSettings().dDistTol = 1e-7;
    struct Case {
        const char* name;
        double t;
        EvPoint3 P, A, B;
        double dExpected;
    } aCases[] = {
        {"foot inside", 1e-6, {1, 1, 0}, {0, 0, 0}, {2, 0, 0}, 1.0},
        {"foot inside, skew", 1e-6, {1, 2, 2}, {0, 0, 0}, {2, 0, 0}, std::sqrt(8.0)},
        {"foot beyond B", 1e-6, {3, 1, 0}, {0, 0, 0}, {2, 0, 0}, -1.0},
        {"foot before A", 1e-6, {-0.5, 1, 0}, {0, 0, 0}, {2, 0, 0}, -1.0},
        // Shorter than the tolerance: the distance to the midpoint.
        {"short segment", 0.1, {0.005, 2, 0}, {0, 0, 0}, {0.01, 0, 0}, 2.0},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.name);
        double d = 0.0;
        EXPECT_EQ(0, m_pBody->DistanceToLineSegment(c.t, c.P, c.A, c.B, d));
        EXPECT_NEAR(d, c.dExpected, 1e-12);
        EXPECT_EQ(EvGetSettings().dDistTol, 1e-7);
    }
}

}  // namespace
