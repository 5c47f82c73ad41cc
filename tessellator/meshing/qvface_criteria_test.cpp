// The criteria a patch must meet to become one rectangle, on control nets
// worked out by hand: flatness, the turning of the control polygons and
// the corner-to-corner lengths, with the split hint each failure leaves.
#include "tessellator/meshing/QvBodySlotTestSupport.h"
#include "tessellator/meshing/QvShapesTestSupport.h"
#include "tessellator/meshing/qvface.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using namespace QvTess;
using namespace QvTestShapes;

class QvFaceCriteriaTest : public qvtest::BodySlotFixture<axtest::BrepBodyFixture> {
protected:
    void SetUp() override
    {
        qvtest::BodySlotFixture<axtest::BrepBodyFixture>::SetUp();
        m_pBody->m_dTolCoinc = 1e-6;
        EvClearError();
    }

    // A net of (nu + 1) x (nv + 1) non-rational points of degree 1 x 1 or
    // higher, knots clamped on [0, 1].
    template <class Fn>
    EvSurface* Net(int pu, int pv, int nu, int nv, Fn fn)
    {
        return MakeSurface(Clamped(pu, nu), pu, Clamped(pv, nv), pv, nu, nv,
                           [&](int i, int j) {
                               const EvPoint3 z = fn(i, j);
                               return EvWeightedPoint{z.x, z.y, z.z, kEvNoWeight};
                           },
                           m_zPool.Get());
    }
    static std::vector<double> Clamped(int p, int n)
    {
        std::vector<double> v(static_cast<size_t>(p + 1), 0.0);
        for (int k = 1; k <= n - p; ++k)
            v.push_back(double(k) / (n - p + 1));
        v.insert(v.end(), static_cast<size_t>(p + 1), 1.0);
        return v;
    }

    struct Flags {
        bool bDist = false, bRow = false, bCol = false, bLength = false;
    };
    bool Reached(const EvSurface* pz, int32_t iKind, const QvTessCrit& zCrit, bool bPrecise, Flags& f,
                 int16_t& iHint)
    {
        QvTessOption zOpt{};
        zOpt.bPrecise = bPrecise ? 1 : 0;
        return m_zFace.IsCriteriaReached(pz, iKind, &zOpt, &zCrit, &iHint, &f.bDist, &f.bRow, &f.bCol,
                                         &f.bLength);
    }

    const QvTessCrit* Crit(double dChord, double dAngle, double dMaxLength)
    {
        m_zCrit = QvTessCrit{dChord, dAngle, 0.0, dMaxLength};
        return &m_zCrit;
    }

    EvScopedPool m_zPool;
    CQvFace m_zFace;
    QvTessCrit m_zCrit{};
};

// A net quadratic in u, linear in v, whose middle row rises by h above the
// plane of its corners: flat exactly when h is within the tolerance.
TEST_F(QvFaceCriteriaTest, FlatnessUsesTheChordHeightOrOneAndAHalfTimesItWithoutPrecise)
{
    const double h = 0.2;
    const EvSurface* pz = Net(2, 1, 2, 1, [&](int i, int j) {
        return EvPoint3{double(i), double(j), i == 1 ? h : 0.0};
    });
    struct Case {
        double dChord;
        bool bPrecise;
        bool bFlat;
    } aCases[] = {
        {0.19, true, false},
        {0.21, true, true},
        {0.14, false, true},  // 1.5 x 0.14 = 0.21
        {0.13, false, false},  // 0.195
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(testing::Message() << "chord " << c.dChord << " precise " << c.bPrecise);
        Flags f;
        int16_t iHint = 0;
        const QvTessCrit zCrit{c.dChord, 90.0, 0.0, 0.0};
        Reached(pz, QV_KIND_GENERAL, zCrit, c.bPrecise, f, iHint);
        EXPECT_EQ(c.bFlat, f.bDist);
        if (!c.bFlat) {
            EXPECT_EQ(kQvHintCutAtU, iHint);  // curved along u
            EXPECT_FALSE(f.bRow);             // not tested once flatness failed
        }
    }
}

TEST_F(QvFaceCriteriaTest, KindOverridesTheFlatnessHint)
{
    const EvSurface* pzBentAlongU = Net(2, 1, 2, 1, [](int i, int j) {
        return EvPoint3{double(i), double(j), i == 1 ? 1.0 : 0.0};
    });
    const QvTessCrit zCrit{0.01, 90.0, 0.0, 0.0};
    for (const auto& c : {std::pair<int32_t, int16_t>{QV_KIND_GENERAL, kQvHintCutAtU},
                          {QV_KIND_CONE_CLOSED_U, kQvHintCutAtU},
                          {QV_KIND_CONE_CLOSED_V, kQvHintCutAtV}}) {
        Flags f;
        int16_t iHint = 0;
        EXPECT_FALSE(Reached(pzBentAlongU, c.first, zCrit, true, f, iHint));
        EXPECT_EQ(c.second, iHint) << "kind " << c.first;
    }
}

TEST_F(QvFaceCriteriaTest, APlaneWithoutLengthLimitIsReachedWhateverItsShape)
{
    const EvSurface* pzBent = Net(2, 2, 2, 2, [](int i, int j) {
        return EvPoint3{double(i), double(j), double(i * j)};
    });
    Flags f;
    int16_t iHint = 0;
    EXPECT_TRUE(Reached(pzBent, QV_KIND_PLANE, QvTessCrit{1e-6, 1.0, 0.0, 0.0}, true, f, iHint));
    EXPECT_TRUE(f.bDist && f.bRow && f.bCol && f.bLength);
}

// A flat net whose middle column makes a kink of 2·atan(0.5 / 1) in the
// polygons along u: the leg turns atan(0.5) ~ 26.6 degrees off the chord.
TEST_F(QvFaceCriteriaTest, TurningOfThePolygonsAlongUAgainstTheAngle)
{
    const EvSurface* pz = Net(2, 1, 2, 1, [](int i, int j) {
        return EvPoint3{double(i), double(j) + (i == 1 ? 0.5 : 0.0), 0.0};
    });
    const double dTurn = std::atan(0.5) * 180.0 / kPi;
    for (const double dAngle : {dTurn - 0.5, dTurn + 0.5}) {
        bool bRow = false, bCol = false;
        int16_t iHint = 0;
        m_zFace.IsCNetAngleGood(pz, Crit(0.1, dAngle, 0.0), 1e-6, &bRow, &bCol, &iHint);
        EXPECT_TRUE(bRow) << dAngle;  // rows along v are straight
        EXPECT_EQ(dAngle > dTurn, bCol) << dAngle;
        if (dAngle < dTurn) {
            EXPECT_EQ(kQvHintCutAtU, iHint);
        }
    }
}

TEST_F(QvFaceCriteriaTest, ShortEdgesPassTheAngleTest)
{
    const double t = 1e-6;  // edges below sqrt(8) t carry no direction
    const EvSurface* pz = Net(1, 1, 1, 1, [&](int i, int j) {
        return EvPoint3{i * 2.0 * t, j * 2.0 * t, i * j * 2.0 * t};
    });
    bool bRow = false, bCol = false;
    int16_t iHint = 7;
    m_zFace.IsCNetAngleGood(pz, Crit(0.1, 1.0, 0.0), t, &bRow, &bCol, &iHint);
    EXPECT_TRUE(bRow && bCol);
    EXPECT_EQ(7, iHint);
}

// A twisted bilinear patch: the normals at opposite corners differ by the
// twist; only the direction of the longer edges counts.
TEST_F(QvFaceCriteriaTest, BilinearTwistTurnsTheLongerDirection)
{
    const EvSurface* pz = Net(1, 1, 1, 1, [](int i, int j) {
        return EvPoint3{4.0 * i, double(j), i == 1 && j == 1 ? 1.0 : 0.0};
    });
    // N1 = k1 x k2 at P10, N2 = k3 x k4 at P01; cosine between them.
    const EvPoint3 N1 = EvCross(EvPoint3{4, 0, 0}, EvPoint3{0, 1, 1});
    const EvPoint3 N2 = EvCross(EvPoint3{-4, 0, -1}, EvPoint3{0, -1, 0});
    const double c = EvDot(N1, N2) / std::sqrt(EvDot(N1, N1) * EvDot(N2, N2));
    const double dTurn = std::acos(c) * 180.0 / kPi;
    bool bRow = false, bCol = false;
    int16_t iHint = 0;
    m_zFace.IsCNetAngleGood(pz, Crit(0.1, dTurn - 1.0, 0.0), 1e-6, &bRow, &bCol, &iHint);
    // The edges along u (4 long) are longer: the rows' cosine is taken as 1.
    EXPECT_TRUE(bRow);
    EXPECT_FALSE(bCol);
    EXPECT_EQ(kQvHintCutAtU, iHint);
}

TEST_F(QvFaceCriteriaTest, MinCosOfAClosedRowIsMeasuredFromItsMiddle)
{
    const auto W = [](double x, double y) { return EvWeightedPoint{x, y, 0.0, kEvNoWeight}; };
    // Row 0: a first leg at cosine 0.9 to the chord (4, 0).
    const double h = std::sqrt(1.0 / 0.81 - 1.0);
    const std::vector<EvWeightedPoint> vzKinked = {W(0, 0), W(1, h), W(2, 0), W(3, 0), W(4, 0)};
    // Row 1: a closed square (first = last point). Chord from Q[2] = (1, 1)
    // to Q[4]: (-1, -1); the first leg (1, 0) makes 135 degrees with it,
    // the last leg (0, -1) 45 degrees.
    const std::vector<EvWeightedPoint> vzClosed = {W(0, 0), W(1, 0), W(1, 1), W(0, 1), W(0, 0)};
    const EvWeightedPoint* apRows[2] = {vzKinked.data(), vzClosed.data()};
    const double dLimit = std::cos(10.0 * kPi / 180.0);
    EXPECT_NEAR(std::cos(135.0 * kPi / 180.0), st_GetMinCos(2, 5, apRows, 1, dLimit, 1e-12, -2.0), 1e-12);
    // The stop value ends the scan at the first cosine below it.
    EXPECT_NEAR(0.9, st_GetMinCos(2, 5, apRows, 1, dLimit, 1e-12, 0.95), 1e-12);
    // Two columns: no polygon along v to measure.
    EXPECT_EQ(std::numeric_limits<double>::max(), st_GetMinCos(2, 2, apRows, 1, dLimit, 1e-12, -2.0));
}

TEST_F(QvFaceCriteriaTest, LengthHintCutsTheLongerDirection)
{
    struct Case {
        double dU, dV, dMax;
        bool bGood;
        int16_t iHint;
    } aCases[] = {
        {1.0, 10.0, 5.0, false, kQvHintCutAtV},
        {10.0, 1.0, 5.0, false, kQvHintCutAtU},
        {3.0, 4.0, 4.5, false, kQvHintCutAtV},  // edges fit, the diagonal (5) does not
        {3.0, 4.0, 5.0, true, 0},
        {30.0, 40.0, 0.0, true, 0},             // no limit
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(testing::Message() << c.dU << " x " << c.dV << " max " << c.dMax);
        const EvSurface* pz = Net(1, 1, 1, 1, [&](int i, int j) { return EvPoint3{i * c.dU, j * c.dV, 0.0}; });
        bool bLength = false;
        int16_t iHint = 0;
        m_zFace.IsPlanePatchLengthGood(pz, Crit(0.1, 10.0, c.dMax), &bLength, &iHint);
        EXPECT_EQ(c.bGood, bLength);
        EXPECT_EQ(c.iHint, iHint);
    }
}

TEST_F(QvFaceCriteriaTest, LengthIsOnlyTestedOnAFlatPatch)
{
    const EvSurface* pzBent = Net(2, 1, 2, 1, [](int i, int j) {
        return EvPoint3{10.0 * i, 10.0 * j, i == 1 ? 1.0 : 0.0};
    });
    Flags f;
    int16_t iHint = 0;
    EXPECT_FALSE(Reached(pzBent, QV_KIND_GENERAL, QvTessCrit{0.01, 90.0, 0.0, 1.0}, true, f, iHint));
    EXPECT_FALSE(f.bLength);
    Flags g;
    EXPECT_FALSE(Reached(pzBent, QV_KIND_GENERAL, QvTessCrit{0.01, 90.0, 0.0, 0.0}, true, g, iHint));
    EXPECT_TRUE(g.bLength);
}

}  // namespace
