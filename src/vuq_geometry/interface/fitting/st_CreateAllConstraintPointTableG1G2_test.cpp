// G1 and G2 constraint points against hand-worked targets: a plane whose
// neighbour plane is tilted about the common line (the normal turns by at
// most a quarter turn a trial), a plane tangent to a cylinder of radius 2
// (the across curvature 1/2 moves Svv), and the parametrisation where the
// along/across system is singular (the own derivatives stay, nothing NaN);
// then the corner clusters and the G1 condition check.
#include "vuq_geometry/interface/fitting/gm_CheckG1ConstraintCondition.h"
#include "vuq_geometry/interface/fitting/st_ConstraintPointTables.h"
#include "vuq_geometry/interface/fitting/st_CreateAllConstraintPointTableG1G2.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/construction/nfChgKnt.h"
#include "vecmath/hx_vector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using geotest::Point3;

// Builds a straight segment as an order-2 NURBS curve whose parameter runs linearly from t0 at a
// to t1 at b: with (1, 2, 0), (3, 2, 0) and the range 3 to 8, parameter 5.5 gives (2, 2, 0). A
// failed construction is recorded by EXPECT only, so the caller may get null back.
NW_CURVE* st_Line(const Point3& a, const Point3& b, double t0, double t1)
{
    // Each control point is x, y, z and a weight of 1, which keeps the curve polynomial.
    const double adCpnt[8] = {a[0], a[1], a[2], 1.0, b[0], b[1], b[2], 1.0};
    const double adKnot[4] = {t0, t0, t1, t1};
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(2, 2, adCpnt, adKnot, 3, 0, &pz));
    if (pz != nullptr)
        pz->clsflg = 0;
    return pz;
}

// The division by pi shows that hxVecAng answers in radians; the tests compare in degrees.
double st_Deg(const double* a, const double* b) { return hxVecAng(1e-12, a, b) * 180.0 / M_PI; }

// Gives each test a kernel model with known tolerances. The helpers pair up: what Curve returns
// goes to gm_FreeConstraintCurve, and the cache slots filled by the table calls go to FreeCaches.
class ConstraintPointsG1G2 : public axtest::KernelModelFixture {
protected:
    // The base set-up has to run first, and ax_GetTol last, so that m_adTol holds the three values
    // set here. A failing ASSERT keeps the test body from running.
    void SetUp() override
    {
        axtest::KernelModelFixture::SetUp();
        // This is the fitting tolerance of the pole-flag check, which answers 1 when it is zero,
        // so it must be set before any table is built.
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 0.01));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 1, 1e-6));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 2, 1e-3));
        ASSERT_EQ(0, ax_GetTol(m_adTol));
    }
    // One constraint curve owning a copy of the neighbour.
    GM_CONSTRAINT_CURVE Curve(NW_CURVE* pzCurve, const NF_SURFACE* pzNeighbour, int iType)
    {
        GM_CONSTRAINT_CURVE z;
        gm_InitConstraintCurve(&z);
        // The curve pointer is stored as it is, while the surface is copied, so the caller's
        // neighbour keeps its own owner. The struct is returned by value and must be freed through
        // one copy only.
        z.curve = pzCurve;
        EXPECT_EQ(0, nfCpyNbf(pzNeighbour, &z.surface));
        z.type = iType;
        return z;
    }
    // The contents are cleared before the cache block itself is freed. ax_free takes the address
    // of a void pointer, hence the local copy, and the slot is nulled by hand so that it cannot be
    // used again.
    static void FreeCaches(std::vector<GM_G1_SAMPLING_DATA_CACHE*>* pv)
    {
        for (auto& p : *pv) {
            st_ClearG1SamplingDataCache(p);
            void* pvv = p;
            ax_free(&pvv);
            p = nullptr;
        }
    }
    double m_adTol[3] = {};
};

// Tilts the neighbour plane by alpha about the line y = 2 and checks both the gap measured and the
// target set for this trial. The fitted plane is never changed, so both trials must give the same
// answers.
TEST_F(ConstraintPointsG1G2, G1TargetNormalTurnsAtMostAQuarterTurnPerTrial)
{
    geotest::SurfacePtr pFit = geotest::Plane({0, 0, 0}, {4, 0, 0}, {0, 4, 0});
    // With type 0 the target is the neighbour's normal, so 90 is cut to the limit of 45. With type
    // 2 it is the mean, so 60 gives 30. Type 1 uses the surface's own vectors, so nothing turns.
    struct Case {
        double alpha, expectTurn;  // degrees
        int type;
    };
    // The second parameter range must give the same results as the first, since the targets depend
    // on the curve's shape and not on its parametrisation.
    for (const auto& r : {std::array<double, 2>{0, 1}, std::array<double, 2>{3, 8}})
        for (const Case& c : {Case{0, 0, 0}, Case{30, 30, 0}, Case{90, 45, 0}, Case{60, 30, 2}, Case{60, 0, 1}}) {
            SCOPED_TRACE(testing::Message() << "range " << r[0] << " alpha " << c.alpha << " type " << c.type);
            const double a = c.alpha * M_PI / 180.0;
            // Su x Sv is (0, -16 sin a, 16 cos a), which stands at exactly alpha to the fitted
            // plane's z normal.
            geotest::SurfacePtr pNb = geotest::Plane({0, 2, 0}, {4, 0, 0}, {0, 4 * std::cos(a), 4 * std::sin(a)});
            GM_CONSTRAINT_CURVE z = Curve(st_Line({1, 2, 0}, {3, 2, 0}, r[0], r[1]), pNb.get(), c.type);
            // These are the surface parameters of the line's start (1, 2, 0): x = 1 of 4 gives
            // 0.25 on both planes, and y = 2 of 4 gives 0.5 on the fitted one.
            z.neighbourUv[0] = 0.25;
            z.ownUv[0] = 0.25;
            z.ownUv[1] = 0.5;
            // The slot starts null and lives outside the trial loop: the first trial creates the
            // cache and the second runs on the sampling kept in it.
            std::vector<GM_G1_SAMPLING_DATA_CACHE*> vCache(1, nullptr);
            GM_CONSTRAINT_POINT_TABLE zt;
            for (int iTrial = 0; iTrial < 2; ++iTrial) {
                ASSERT_EQ(0, st_CreateAllConstraintPointTableG1G2(GM_CONSTRAINT_KIND_G1, m_adTol, 0.01, 1.0, 0.1,
                                                                  pFit.get(), 1, &z, vCache.data(), &zt));
                ASSERT_NE(nullptr, vCache[0]);
                EXPECT_GT(vCache[0]->count, 0);
                ASSERT_GE(zt.count, 3);
                const double adZ[3] = {0, 0, 1};
                // The largest measure is the whole angle to the target in radians, before the
                // limit on one trial's turn: alpha = 90 reports 90 here although the target normal
                // turns by only 45.
                EXPECT_NEAR(c.type == 1 ? 0.0 : (c.type == 2 ? 30.0 : c.alpha), zt.largestMeasure1 * 180 / M_PI,
                            1e-6);
                for (int i = 0; i < zt.count; ++i) {
                    const GM_CONSTRAINT_POINT& p = zt.points[i];
                    EXPECT_EQ(i == 0 || i == zt.count - 1,
                              gm_IsConstraintFlagSet(p.flags, GM_CPT_FLAG_CURVE_END));
                    EXPECT_FALSE(gm_IsConstraintFlagSet(p.flags, GM_CPT_FLAG_FAR_GAP));
                    EXPECT_NEAR(2.0, p.point[1], 1e-9);
                    EXPECT_NEAR(c.expectTurn, st_Deg(p.target3, adZ), 1e-6);
                    // Su lies on the turning axis; Sv turns with the normal
                    // and keeps its length and its right angle to Su.
                    EXPECT_NEAR(4.0, p.target1[0], 1e-9);
                    EXPECT_NEAR(4.0, std::sqrt(hxVecDot(p.target2, p.target2)), 1e-9);
                    EXPECT_NEAR(0.0, hxVecDot(p.target1, p.target2), 1e-9);
                    EXPECT_NEAR(0.0, hxVecDot(p.target2, p.target3), 1e-9);
                }
                st_ClearConstraintPointTable(&zt);
            }
            FreeCaches(&vCache);
            gm_FreeConstraintCurve(&z);
        }
    // Kind 3 is neither G1 nor G2 and is refused with 1, even though there are no curves and the
    // arrays are null.
    GM_CONSTRAINT_POINT_TABLE zt;
    EXPECT_EQ(1, st_CreateAllConstraintPointTableG1G2(3, m_adTol, 0.01, 1.0, 0.1, pFit.get(), 0, nullptr, nullptr,
                                                      &zt));
}

// In a G2 table target1, target2 and target3 hold Suu, Suv and Svv, whereas a G1 table keeps Su,
// Sv and the normal in the same fields.
TEST_F(ConstraintPointsG1G2, G2TargetsBendToTheNeighbourOrStayWhereTheSystemIsSingular)
{
    // The cylinder of radius 2 about z touches the plane x = 2 along y = 0.
    geotest::SurfacePtr pCyl = geotest::Cylinder({0, 0, 0}, 2.0, -0.5, 0.5, 0.0, 4.0, 1);
    struct Case {
        const char* name;
        Point3 o, du, dv;
        Point3 target3;  // expected Svv target
        double change;   // expected |change of Svv|
    };
    // Regular: u along the line, v across with |Sv| = 8; x = 2 - y^2 / 4 and
    // y = 8 (v - 1/2) give Svv = (-32, 0, 0). Both derivatives at 45 degrees
    // to the line: t and b are mirror images and the system is singular.
    for (const Case& c : {Case{"regular", {2, -4, 0}, {0, 0, 4}, {0, 8, 0}, {-32, 0, 0}, 32.0},
                          Case{"singular", {2, 0, 0}, {0, 4, 4}, {0, -4, 4}, {0, 0, 0}, 0.0}})
        for (const auto& r : {std::array<double, 2>{0, 1}, std::array<double, 2>{3, 8}}) {
            SCOPED_TRACE(testing::Message() << c.name << " range " << r[0]);
            // In the singular case the unit directions along and across the line are (Su + Sv) / 8
            // and (Su - Sv) / 8. Both curvature equations then weigh Suu and Svv by 1/64 each, so
            // they cannot tell the two apart.
            geotest::SurfacePtr pFit = geotest::Plane(c.o, c.du, c.dv);
            GM_CONSTRAINT_CURVE z = Curve(st_Line({2, 0, 1}, {2, 0, 3}, r[0], r[1]), pCyl.get(), 0);
            // The line starts at angle 0, the middle of the cylinder's -0.5 to 0.5, and at height
            // 1 of 4, hence 0.5 and 0.25.
            z.neighbourUv[0] = 0.5;
            z.neighbourUv[1] = 0.25;
            std::vector<GM_G1_SAMPLING_DATA_CACHE*> vCache(1, nullptr);
            GM_CONSTRAINT_POINT_TABLE zt;
            ASSERT_EQ(0, st_CreateAllConstraintPointTableG1G2(GM_CONSTRAINT_KIND_G2, m_adTol, 0.01, 1.0, 0.1,
                                                              pFit.get(), 1, &z, vCache.data(), &zt));
            ASSERT_GE(zt.count, 3);
            // The plane has curvature 0 and the cylinder 1/2 across the line. The gap is reported
            // in the singular case too, where the targets cannot close it.
            EXPECT_NEAR(0.5, zt.largestMeasure1, 1e-6);
            EXPECT_NEAR(2.0, zt.largestMeasure5, 1e-6);
            for (int i = 0; i < zt.count; ++i) {
                const GM_CONSTRAINT_POINT& p = zt.points[i];
                for (int k = 0; k < 3; ++k) {
                    EXPECT_TRUE(std::isfinite(p.target1[k]) && std::isfinite(p.target3[k]));
                    EXPECT_NEAR(0.0, p.target1[k], 1e-6);  // the line is straight
                    EXPECT_NEAR(0.0, p.target2[k], 1e-9);
                    // In the regular case 32 / |Sv|^2 = 32 / 64 = 1/2, the cylinder's curvature.
                    EXPECT_NEAR(c.target3[k], p.target3[k], 1e-5);
                }
                EXPECT_NEAR(0.5, p.measure[0], 1e-6);
                EXPECT_NEAR(0.0, p.measure[1], 1e-6);
                EXPECT_NEAR(c.change, p.measure[3], 1e-5);
            }
            st_ClearConstraintPointTable(&zt);
            FreeCaches(&vCache);
            gm_FreeConstraintCurve(&z);
        }
}

// A curve-end point at p with target normal n.
GM_CONSTRAINT_POINT st_EndPoint(const Point3& p, const Point3& n, double dMeasure)
{
    GM_CONSTRAINT_POINT z = {};
    gm_SetConstraintFlag(&z.flags, GM_CPT_FLAG_CURVE_END, true);
    for (int k = 0; k < 3; ++k) {
        z.point[k] = p[k];
        z.target3[k] = n[k];
    }
    // The tangents stay on the x and y axes whatever n is, so for a tilted normal target2 is not
    // perpendicular to it until the corner processing has turned it.
    z.target1[0] = 1.0;
    z.target2[1] = 1.0;
    z.measure[0] = dMeasure;
    z.uv[0] = dMeasure;
    return z;
}

// Runs two curve ends with an ordinary sample between them through the corner processing. Both
// modes must set the same flags, but only GM_CURVE_END_APPLY may change the targets.
TEST_F(ConstraintPointsG1G2, CornerClustersShareOneTargetAndRefuseOverflow)
{
    // 12 degrees apart: each member 6 degrees from the mean, past 5.
    const double t = 12.0 * M_PI / 180.0;
    struct Case {
        const char* name;
        Point3 p1;
        double angle;  // between the two normals, radians
        bool disagree, duplicate;
    };
    // In the last case the ends lie 1 apart, far beyond the tolerance, so they form separate
    // clusters and neither disagree nor count as duplicates.
    for (const Case& c : {Case{"equal normals", {0, 0, 0}, 0.0, false, true},
                          Case{"twelve degrees apart", {0, 0, 0}, t, true, true},
                          Case{"far apart", {1, 0, 0}, t, false, false}})
        for (int iMode : {GM_CURVE_END_APPLY, GM_CURVE_END_DETECT}) {
            SCOPED_TRACE(testing::Message() << c.name << " mode " << iMode);
            // The first normal has length 2 on purpose: it shows whether the point was rewritten,
            // and whether normals are made unit before averaging. Summed as they are, 12 degrees
            // would give a mean near 4 degrees instead of 6.
            GM_CONSTRAINT_POINT az[3] = {st_EndPoint({0, 0, 0}, {0, 0, 2}, 0.3),
                                         {}, st_EndPoint(c.p1, {0, std::sin(c.angle), std::cos(c.angle)}, 0.2)};
            az[1].measure[0] = 0.1;
            // The table borrows az from the stack, so unlike the tables of the other tests it is
            // not cleared afterwards.
            GM_CONSTRAINT_POINT_TABLE zt = {3, 0.3, 0.0, {0.3, 0}, az};
            ASSERT_EQ(0, st_ProcessG1ConstraintPointAtCurveEnd(m_adTol, 5.0, 0.0, iMode, &zt));
            EXPECT_EQ(c.disagree, gm_IsConstraintFlagSet(az[0].flags, GM_CPT_FLAG_DISAGREE));
            EXPECT_EQ(c.disagree, gm_IsConstraintFlagSet(az[2].flags, GM_CPT_FLAG_DISAGREE));
            EXPECT_FALSE(gm_IsConstraintFlagSet(az[0].flags, GM_CPT_FLAG_DUPLICATE_END));
            EXPECT_EQ(c.duplicate, gm_IsConstraintFlagSet(az[2].flags, GM_CPT_FLAG_DUPLICATE_END));
            if (iMode == GM_CURVE_END_APPLY && c.duplicate) {
                const double adMean[3] = {0, std::sin(c.angle / 2), std::cos(c.angle / 2)};
                for (int k = 0; k < 3; ++k) {
                    EXPECT_NEAR(adMean[k], az[0].target3[k], 1e-12);
                    EXPECT_NEAR(adMean[k], az[2].target3[k], 1e-12);
                }
                // target2 began as (0, 1, 0), whose product with the 6 degree mean is about 0.105,
                // so a zero here proves that the tangent was turned along with the normal.
                EXPECT_NEAR(0.0, hxVecDot(az[2].target2, adMean), 1e-12);
                // Disagreeing corners leave the maximum to the others.
                EXPECT_EQ(c.disagree ? 0.1 : 0.3, zt.largestMeasure1);
            } else if (iMode == GM_CURVE_END_DETECT) {
                EXPECT_EQ(2.0, az[0].target3[2]);
            } else {
                // A lone curve end still gets its normal scaled to unit length in apply mode, from
                // 2 to 1.
                EXPECT_NEAR(1.0, az[0].target3[2], 1e-12);
            }
        }
    // A cluster has room for 129 members: one more is refused, not written
    // past the end.
    for (int n : {129, 130}) {
        // All points share one position and carry the curve-end flag, so they fall into a single
        // cluster.
        std::vector<GM_CONSTRAINT_POINT> v(static_cast<size_t>(n), st_EndPoint({0, 0, 0}, {0, 0, 1}, 0.1));
        GM_CONSTRAINT_POINT_TABLE zt = {n, 0.1, 0.0, {0, 0}, v.data()};
        EXPECT_EQ(n == 129 ? 0 : 20, st_ProcessG1ConstraintPointAtCurveEnd(m_adTol, 5.0, 0.0, 0, &zt)) << n;
        // The count is set again so that the G2 call starts from all n points, whatever the G1
        // call left in the table.
        zt.count = n;
        EXPECT_EQ(n == 129 ? 0 : 20, st_ProcessG2ConstraintPointAtCurveEnd(m_adTol, 5.0, 0.1, 0, &zt)) << n;
    }
    GM_G2_CONSTRAINT_POINT_CLUSTER zc = {};
    zc.count = GM_CONSTRAINT_CLUSTER_SIZE;
    const GM_CONSTRAINT_POINT zp = st_EndPoint({0, 0, 0}, {0, 0, 1}, 0.1);
    // A full cluster must refuse the point with 2 and keep its count unchanged.
    EXPECT_EQ(2, st_AddOneG2ConstraintPointToCluster(m_adTol, 0, &zp, &zc));
    EXPECT_EQ(GM_CONSTRAINT_CLUSTER_SIZE, zc.count);
}

TEST_F(ConstraintPointsG1G2, ConditionCheckReturnsTheSamplesFarFromTheNeighbour)
{
    geotest::SurfacePtr pFit = geotest::Plane({0, 0, 0}, {4, 0, 0}, {0, 4, 0});
    // The odd start value shows that neither the refused kind nor the call without curves writes
    // the count.
    int32_t n = -7;
    EXPECT_EQ(1, gm_CheckG1ConstraintCondition(3, m_adTol, 0.01, 1.0, 0.1, pFit.get(), 0, nullptr, &n, nullptr));
    EXPECT_EQ(0, gm_CheckG1ConstraintCondition(1, m_adTol, 0.01, 1.0, 0.1, pFit.get(), 0, nullptr, &n, nullptr));
    EXPECT_EQ(-7, n);
    // Also with the fitted plane moved onto [2, 4] x [-1, 1]: the (u, v) of
    // the violating samples lie on its range, the line at y = 2 on v = 0.
    geotest::SurfacePtr pMoved = geotest::Plane({0, 0, 0}, {4, 0, 0}, {0, 4, 0});
    // Only the parameter range changes; the plane keeps its place in space.
    ASSERT_EQ(0, nfChgKnt(m_adTol, pMoved.get(), 2.0, 4.0, -1.0, 1.0));
    for (NF_SURFACE* pzFit : {pFit.get(), pMoved.get()})
        for (double dLift : {0.0, 0.05}) {
            SCOPED_TRACE(dLift);
            const bool bMoved = pzFit == pMoved.get();
            SCOPED_TRACE(bMoved ? "moved" : "unit");
            // The lifted neighbour stays parallel to the fitted plane, so the normals agree and
            // only the distance can violate: 0.05 against the tolerance 0.01.
            geotest::SurfacePtr pNb = geotest::Plane({0, 2, dLift}, {4, 0, 0}, {0, 4, 0});
            GM_CONSTRAINT_CURVE z = Curve(st_Line({1, 2, 0}, {3, 2, 0}, 3, 8), pNb.get(), 0);
            GM_CONSTRAINT_POINT* pz = nullptr;
            ASSERT_EQ(0, gm_CheckG1ConstraintCondition(1, m_adTol, 0.01, 1.0, 0.1, pzFit, 1, &z, &n, &pz));
            if (dLift == 0.0) {
                EXPECT_EQ(0, n);
            } else {
                ASSERT_GE(n, 3);
                for (int i = 0; i < n; ++i) {
                    EXPECT_TRUE(gm_IsConstraintFlagSet(pz[i].flags, GM_CPT_FLAG_FAR_GAP));
                    // On the moved range u = 2 + 2 (x / 4), so x = 1 gives 2.5 instead of 0.25,
                    // and y = 2 gives v = -1 + 2 (0.5) = 0.
                    EXPECT_NEAR(bMoved ? 2.0 + pz[i].point[0] / 2 : pz[i].point[0] / 4, pz[i].uv[0], 1e-7);
                    EXPECT_NEAR(bMoved ? 0.0 : 0.5, pz[i].uv[1], 1e-7);
                }
            }
            // The returned samples belong to the caller and are released on every pass.
            void* pv = pz;
            ax_free(&pv);
            gm_FreeConstraintCurve(&z);
        }
}

} // namespace
