// Recursive bisection of a patch: against the closed form of a cylinder's
// chord height, against the exact surface by projection for a bicubic
// patch, and the placing of the cut on boundary points and knots.
#include "tessellator/meshing/QvBodySlotTestSupport.h"
#include "tessellator/meshing/QvShapesTestSupport.h"
#include "tessellator/meshing/qvface.h"

#include "tessellator/evaluation/ev_inversion.h"
#include "tessellator/evaluation/ev_knots.h"
#include "tessellator/evaluation/ev_geometry.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

namespace {

using namespace QvTess;
using namespace QvTestShapes;

// Runs CQvFace::Subdivide on surfaces whose correct cover can be computed, and reads back the
// rectangles, uv points, grid values and counters it leaves in the face. Cover fills the grid sets
// with the patch's own range and starts the recursion; Rects copies the result and At evaluates
// the surface for comparison. Face, pool and grid sets last for one whole test, so loops over
// several covers call CleanUp(true) first to make the counts start afresh. The last test needs
// none of this and calls the nearest-value search directly.
class QvFaceSubdivideTest : public qvtest::BodySlotFixture<axtest::BrepBodyFixture> {
protected:
    void SetUp() override
    {
        qvtest::BodySlotFixture<axtest::BrepBodyFixture>::SetUp();
        m_pBody->m_dTolCoinc = 1e-6;
        EvClearError();
    }

    // Covers the whole patch, as the top call of the patch creation does.
    void Cover(const EvSurface* pz, const QvTessCrit& zCrit, bool bPrecise, const std::set<double>& sU = {},
               const std::set<double>& sV = {}, int32_t iClass = QV_RECT_INSIDE)
    {
        // The ends of the range go into the bounds, apart from the lists of grid values: Subdivide
        // hands InsertGridParam the cut values alone.
        InitGridParamSets(&m_zSets, m_zPool.Get());
        double ad[4];
        U_SURRNG(pz, ad);
        m_zSets.dULow = ad[0];
        m_zSets.dUHigh = ad[1];
        m_zSets.dVLow = ad[2];
        m_zSets.dVHigh = ad[3];
        QvTessOption zOpt{};
        zOpt.bPrecise = bPrecise ? 1 : 0;
        bool b[4] = {false, false, false, false};
        // The general kind matters when bPrecise is off: Subdivide then samples the patch against
        // its chords and triangles, a step it skips for planes.
        m_zFace.Subdivide(pz, QV_KIND_GENERAL, iClass, &zOpt, &zCrit, sU, sV, &m_zSets, &b[0], &b[1], &b[2], &b[3],
                          m_zPool.Get());
    }
    std::vector<UvRectangle> Rects() const
    {
        return std::vector<UvRectangle>(m_zFace.m_pRects.get(), m_zFace.m_pRects.get() + m_zFace.m_nRects);
    }
    // EXPECT and not ASSERT, because ASSERT needs a void function; after a failed evaluation the
    // point is returned as it stands.
    static EvPoint3 At(const EvSurface* pz, double u, double v)
    {
        EvPoint3 z{};
        EXPECT_EQ(0, N_SUREVN(pz, u, v, 1, 1, &z));
        return z;
    }

    EvScopedPool m_zPool;
    CQvFace m_zFace;
    GridParamSets m_zSets{};
};

// A circular arc of angle phi has its middle control point at r / cos(phi/2)
// from the axis whatever its weights, so its net lies
// r sin^2(phi/2) / cos(phi/2) off the chord; the arc itself r (1 - cos(phi/2)).
double NetDeviation(double r, double phi)
{
    // For r = 10 and a quarter turn the net stands 10 * 0.5 / 0.7071 = 7.07 off the chord, the arc
    // only 2.93. For small angles the ratio tends to 2.
    return r * std::sin(phi / 2) * std::sin(phi / 2) / std::cos(phi / 2);
}

TEST_F(QvFaceSubdivideTest, CylinderStripsMeetTheChordHeightAndTheirParentsDoNot)
{
    const double r = 10.0;
    const EvSurface* pzCyl = Cylinder(r, 3.0, 0.0, kPi / 2, m_zPool.Get());
    // Equal steps in the parameter of a rational arc are not equal steps in angle, so the angle is
    // measured on the evaluated point. The arc stays within a quarter turn, away from the jump of
    // atan2.
    const auto Angle = [&](double u) {
        const EvPoint3 z = At(pzCyl, u, 0.0);
        return std::atan2(z.y, z.x);
    };
    struct Case {
        double dChord;
        bool bPrecise;
    } aCases[] = {{8.0, true}, {5.0, true}, {0.5, true}, {0.05, false}, {0.001, true}, {0.001, false}};
    for (const Case& c : aCases) {
        SCOPED_TRACE(testing::Message() << "chord " << c.dChord << " precise " << c.bPrecise);
        m_zFace.CleanUp(true);
        // Without the precise option the net may stand up to 1.5 chord heights off, which still
        // keeps the arc within one. The precise option adds the control point test, which holds
        // the net itself to a single chord height.
        const double x = c.bPrecise ? c.dChord : 1.5 * c.dChord;
        Cover(pzCyl, QvTessCrit{c.dChord, 90.0, 0.0, 0.0}, c.bPrecise);
        const std::vector<UvRectangle> vRects = Rects();
        ASSERT_FALSE(vRects.empty());
        double dCovered = 0.0;
        for (const UvRectangle& z : vRects) {
            EXPECT_EQ(0.0, z.dV0);
            EXPECT_EQ(1.0, z.dV1);
            dCovered += z.dU1 - z.dU0;
            const double phi = Angle(z.dU1) - Angle(z.dU0);
            EXPECT_LE(NetDeviation(r, phi), x * (1 + 1e-9));
            EXPECT_LE(r * (1 - std::cos(phi / 2)), x);
            const double L = z.dU1 - z.dU0;
            if (L < 1.0) {
                // Cuts halve: the parent is the dyadic interval twice as long.
                const double dParent0 = std::floor(z.dU0 / (2 * L)) * (2 * L);
                // For the strip [0.75, 1], L is 0.25 and the parent starts at floor(0.75 / 0.5) *
                // 0.5 = 0.5, giving [0.5, 1]. The parent has to miss the bound, otherwise its cut
                // was needless. This relies on Cover getting no boundary coordinates that could
                // pull a cut off the middle.
                EXPECT_GT(NetDeviation(r, Angle(dParent0 + 2 * L) - Angle(dParent0)), x);
            } else {
                // A strip of full length means no cut was made, so the quarter turn itself has to
                // pass, as 7.07 does against 8.
                EXPECT_LE(NetDeviation(r, kPi / 2), x);
            }
        }
        EXPECT_DOUBLE_EQ(1.0, dCovered);
        // Every cut is a grid value and has its two end points.
        EXPECT_EQ(int32_t(vRects.size()) - 1, m_zSets.nULast + 1);
        // A cut turns one strip into two, so n strips come from n - 1 cuts. nULast is the index of
        // the last value, hence the + 1 above.
        EXPECT_EQ(2 * (int32_t(vRects.size()) - 1), m_zFace.m_nUvPoints);
    }
}

TEST_F(QvFaceSubdivideTest, BicubicTrianglesLieWithinTheChordHeightOfTheSurface)
{
    const double az[4][4] = {{0.0, 0.4, -0.3, 0.1}, {0.5, 1.2, 0.8, -0.2}, {-0.4, 0.9, 1.5, 0.3}, {0.2, -0.1, 0.6, 0.0}};
    const EvSurface* pz = MakeSurface({0, 0, 0, 0, 1, 1, 1, 1}, 3, {0, 0, 0, 0, 1, 1, 1, 1}, 3, 3, 3,
                                      [&](int i, int j) {
                                          // The control points are evenly spaced in x and y, so x
                                          // = 3u and y = 3v, and the heights alone bend the patch.
                                          return EvWeightedPoint{double(i), double(j), az[i][j], kEvNoWeight};
                                      },
                                      m_zPool.Get());
    EvSurfacePatchCache zCache{};
    EvScopedPool zCachePool;
    for (const double dChord : {0.05, 0.005}) {
        SCOPED_TRACE(testing::Message() << "chord " << dChord);
        m_zFace.CleanUp(true);
        Cover(pz, QvTessCrit{dChord, 30.0, 0.0, 0.0}, true);
        const std::vector<UvRectangle> vRects = Rects();
        ASSERT_GT(vRects.size(), 4u);
        double dArea = 0.0, dWorst = 0.0;
        for (const UvRectangle& zR : vRects) {
            dArea += (zR.dU1 - zR.dU0) * (zR.dV1 - zR.dV0);
            const EvPoint3 P00 = At(pz, zR.dU0, zR.dV0), P10 = At(pz, zR.dU1, zR.dV0),
                           P11 = At(pz, zR.dU1, zR.dV1), P01 = At(pz, zR.dU0, zR.dV1);
            // One diagonal is enough here: the planes that the precise gap test compares against
            // include those of both triangles.
            const EvPoint3 aTri[2][3] = {{P00, P10, P11}, {P00, P11, P01}};
            for (const auto& t : aTri) {
                const EvPoint3 aProbe[4] = {EvScale(1.0 / 3, EvAdd(EvAdd(t[0], t[1]), t[2])),
                                            EvScale(0.5, EvAdd(t[0], t[1])), EvScale(0.5, EvAdd(t[1], t[2])),
                                            EvScale(0.5, EvAdd(t[2], t[0]))};
                for (const EvPoint3& zQ : aProbe) {
                    double u = -1, v = -1;
                    EvPoint3 zFoot{};
                    ASSERT_EQ(0, N_GPRSCP(pz, &zQ, 0, 0, 1e-12, 1e-12, &u, &v, &zCache, zCachePool.Get(), &zFoot));
                    // The foot point is the nearest on the surface, so the distance measures the
                    // true deviation and does not depend on matching parameters between triangle
                    // and patch.
                    dWorst = std::max(dWorst, EvDistance(zQ, zFoot));
                }
            }
        }
        EXPECT_NEAR(1.0, dArea, 1e-12);
        EXPECT_LE(dWorst, dChord);
        EXPECT_GT(dWorst, dChord / 20);  // not refined far beyond the need
    }
}

TEST_F(QvFaceSubdivideTest, TheCutMovesToANearBoundaryPointOrAKnot)
{
    // The plane (u, v, 0) over [0, 2] x [0, 1]: a length limit of 1.5 cuts
    // it once at a u value. iKnot: an interior u knot, 0 for none.
    const auto Plane2 = [&](double dKnot) {
        std::vector<double> vdU{0, 0, 2, 2};
        int nu = 1;
        if (dKnot > 0) {
            vdU = {0, 0, dKnot, 2, 2};
            nu = 2;
        }
        return MakeSurface(vdU, 1, {0, 0, 1, 1}, 1, nu, 1,
                           [&](int i, int j) {
                               // At degree 1 the middle control point has to sit at its own knot
                               // to keep x = u. The extra knot then changes neither the shape nor
                               // the lengths, only where the cut may snap.
                               const double x = nu == 1 ? 2.0 * i : (i == 0 ? 0.0 : i == 1 ? dKnot : 2.0);
                               return EvWeightedPoint{x, double(j), 0.0, kEvNoWeight};
                           },
                           m_zPool.Get());
    };
    // The middle of [0, 2] is 1, and a boundary point may pull the cut by a quarter of the length,
    // 0.5: 0.6 is 0.4 away and wins, 0.4 is 0.6 away and loses. A knot pulls within 5 % of the
    // span holding the cut: at 1.04 that is 0.052 against a distance of 0.04, at 1.2 it is 0.06
    // against 0.2.
    struct Case {
        const char* acName;
        double dKnot;
        std::set<double> sU;
        double dCut;
    } aCases[] = {
        {"middle", 0.0, {}, 1.0},
        {"point at 0.3 of the interval", 0.0, {0.6}, 0.6},
        {"point at 0.2 stays away", 0.0, {0.4}, 1.0},
        {"point on the end is no cut", 0.0, {0.0}, 1.0},
        {"knot in the first span within 5 %", 1.04, {}, 1.04},
        {"knot in the last span within 5 %", 0.96, {}, 0.96},
        {"knot too far", 1.2, {}, 1.0},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.acName);
        m_zFace.CleanUp(true);
        Cover(Plane2(c.dKnot), QvTessCrit{0.1, 30.0, 0.0, 1.5}, false, c.sU);
        ASSERT_GE(m_zFace.m_nUvPoints, 2);
        // The top call adds the two ends of its cut before it recurses, so points 0 and 1 belong
        // to the first cut. The comparison is exact because a snapped cut takes over the stored
        // value itself.
        EXPECT_EQ(c.dCut, m_zFace.m_uvPoints[0][0]);
        EXPECT_EQ(0.0, m_zFace.m_uvPoints[0][1]);
        EXPECT_EQ(c.dCut, m_zFace.m_uvPoints[1][0]);
        EXPECT_EQ(1.0, m_zFace.m_uvPoints[1][1]);
        ASSERT_GE(m_zFace.m_nRects, 2);
        EXPECT_EQ(c.dCut, m_zFace.m_pRects[0].dU1);
    }
}

TEST_F(QvFaceSubdivideTest, OutsidePatchesAndTheLimitsAddNoRectangles)
{
    const EvSurface* pzCyl = Cylinder(10.0, 3.0, 0.0, kPi / 2, m_zPool.Get());
    const QvTessCrit zFine{1e-9, 90.0, 0.0, 0.0};
    // An outside rectangle returns ahead of the criteria and the call counter, so the face is
    // still empty for the next cover.
    Cover(pzCyl, zFine, false, {}, {}, QV_RECT_OUTSIDE);
    EXPECT_EQ(0, m_zFace.m_nRects);
    EXPECT_EQ(0, m_zFace.m_nUvPoints);
    EXPECT_EQ(0, m_zFace.m_nSubdivCalls);

    // One level left: the top cut and its two halves' cuts, nothing covered.
    m_zFace.m_nSubdivDepth = 24;
    Cover(pzCyl, zFine, false);
    EXPECT_EQ(0, m_zFace.m_nRects);
    // Both limits are read after the cut: the top call and its two halves add two points each, 3 *
    // 2 = 6. The halves run at depth 25 and stop there.
    EXPECT_EQ(6, m_zFace.m_nUvPoints);
    EXPECT_EQ(3, m_zFace.m_nSubdivCalls);
    EXPECT_EQ(24, m_zFace.m_nSubdivDepth);

    m_zFace.CleanUp(true);
    m_zFace.m_nSubdivDepth = 0;
    // The counter is raised before it is compared, so this call reaches 1000000 and returns with
    // its own cut made but its halves not visited.
    m_zFace.m_nSubdivCalls = 999999;
    Cover(pzCyl, zFine, false);
    EXPECT_EQ(0, m_zFace.m_nRects);
    EXPECT_EQ(2, m_zFace.m_nUvPoints);
    EXPECT_EQ(1000000, m_zFace.m_nSubdivCalls);
}

TEST_F(QvFaceSubdivideTest, MeshGapOfFlatAndTwistedBilinearPatches)
{
    const auto Bilinear = [&](double dTwist) {
        return MakeSurface({0, 0, 1, 1}, 1, {0, 0, 1, 1}, 1, 1, 1,
                           [&](int i, int j) {
                               return EvWeightedPoint{double(i), double(j), i * j * dTwist, kEvNoWeight};
                           },
                           m_zPool.Get());
    };
    bool bGap = true;
    int16_t iHint = 0;
    EXPECT_EQ(0, st_CheckSurfPatchMeshGap(1e-3, Bilinear(0.0), &bGap, &iHint));
    EXPECT_FALSE(bGap);
    // P11 lifted by 0.1 lies 0.1 off the plane of P00.
    EXPECT_EQ(0, st_CheckSurfPatchMeshGap(1e-3, Bilinear(0.1), &bGap, &iHint));
    EXPECT_TRUE(bGap);
    // bGap is still true from the call before, so the false below shows that it is reset on entry.
    EXPECT_EQ(0, st_CheckSurfPatchMeshGap(1.0, Bilinear(0.1), &bGap, &iHint));
    EXPECT_FALSE(bGap);
}

TEST_F(QvFaceSubdivideTest, PreciseCoverRunsTheGapTestOnlyWhenAsked)
{
    // A bilinear patch with one corner lifted by t lies about t / 4 off the
    // plane through its corners' mean, flat for the flatness test, but its
    // lifted corner is t off the plane of the opposite corner.
    const double t = 0.02;
    const EvSurface* pz = MakeSurface({0, 0, 1, 1}, 1, {0, 0, 1, 1}, 1, 1, 1,
                                      [&](int i, int j) {
                                          return EvWeightedPoint{double(i), double(j), i * j * t, kEvNoWeight};
                                      },
                                      m_zPool.Get());
    const QvTessCrit zCrit{0.01, 90.0, 0.0, 0.0};
    // The sampled comparison runs here. At the centre the patch is at t / 4 = 0.005 and the
    // middles of the diagonals at 0.01 and 0, so the gap is 0.005, within 0.01.
    Cover(pz, zCrit, false);
    EXPECT_EQ(1, m_zFace.m_nRects);
    m_zFace.CleanUp(true);
    // Each half is lifted by t / 2 = the tolerance: no gap left.
    Cover(pz, zCrit, true);
    EXPECT_EQ(2, m_zFace.m_nRects);
}

TEST_F(QvFaceSubdivideTest, APoolOutOfMemoryIsError1WhereverItStrikes)
{
    const EvSurface* pzCyl = Cylinder(10.0, 3.0, 0.0, kPi / 2, m_zPool.Get());
    const QvTessCrit zCrit{0.05, 20.0, 0.0, 2.0};
    bool bCompleted = false;
    int nFailed = 0;
    // The failure point moves one step further with each round until a run gets through without an
    // error, which ErrorOf reports as -1.
    for (int n = 1; n < 5000 && !bCompleted; ++n) {
        m_zFace.CleanUp(true);
        EvFailAllocationAfter(n);
        const int32_t iError = ErrorOf([&] { Cover(pzCyl, zCrit, true); });
        EvFailAllocationAfter(0);
        if (iError == -1) {
            bCompleted = true;
        } else {
            ++nFailed;
            EXPECT_EQ(QV_ERR_MEMORY, iError) << "allocation " << n;
            // The exception unwinds through every open level, and the depth guard of each has to
            // take its step back.
            EXPECT_EQ(0, m_zFace.m_nSubdivDepth) << "allocation " << n;
        }
    }
    EXPECT_TRUE(bCompleted);
    EXPECT_GT(nFailed, 10);
}

TEST(QvNearestValue, TiesGoUpAndAnEmptySetKeepsTheValue)
{
    const std::set<double> s{1.0, 2.0};
    // 1.5 is an exact tie in binary and goes up. 0 lies before the first value and 3 after the
    // last, so each gets the end it is next to; 2.0 finds itself.
    struct Case {
        double dValue;
        std::set<double> sValues;
        double dNearest;
    } aCases[] = {{1.5, s, 2.0}, {1.4, s, 1.0}, {0.0, s, 1.0}, {3.0, s, 2.0}, {5.0, {}, 5.0}, {2.0, s, 2.0}};
    for (const Case& c : aCases)
        EXPECT_EQ(c.dNearest, st_GetNearestValue(c.dValue, c.sValues)) << c.dValue;
}

}  // namespace
