// Whole-surface intersections of the pairs served exactly, against the
// sections worked by hand: the cylinder of radius 2 about the z axis for
// z in [0, 1] (seam at (2, 0, z)) cut by planes, two crossing squares, two
// coincident squares with their boundaries, and a pair not served.
#include "vuq_intersect/surface_surface/int_Ssi2SurfSurfIntersect.h"

#include "vuq_intersect/surface_surface/Ssi2RefSurfaceTestSupport.h"

#include "vuq_geometry/check/SurfaceTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

using geotest::Point3;

class Ssi2SurfSurfIntersectTest : public axtest::KernelModelFixture {
protected:
    void SetUp() override
    {
        KernelModelFixture::SetUp();
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 0.01));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 3, 1.0));
    }
    struct Result {
        int iRc = -1;
        std::vector<geotest::CurvePtr> v;
    };
    static Result Take(int iRc, int n, NW_CURVE** apz)
    {
        Result r;
        r.iRc = iRc;
        for (int i = 0; i < n; ++i)
            r.v.emplace_back(apz[i]);
        void* pv = apz;
        ax_free(&pv);
        return r;
    }
    Result Intersect(NF_SURFACE* a, NF_SURFACE* b)
    {
        NW_CURVE** apz = nullptr;
        int n = 0;
        const int iRc = int_Ssi2SurfSurfIntersect(m_adTol, m_dTol, a, b, &apz, &n);
        return Take(iRc, n, apz);
    }
    Point3 At(NW_CURVE* pz, double t) const
    {
        const ZB_TOL zTol{m_adTol[0], m_adTol[1], m_adTol[2]};
        Point3 p{};
        EXPECT_EQ(0, nwGtPtVc(&zTol, 0, t, pz, p.data(), nullptr, nullptr));
        return p;
    }
    // The length of a fine polyline through the curve.
    double Length(NW_CURVE* pz) const
    {
        const int n = 4000;
        double d = 0;
        Point3 p = At(pz, 0);
        for (int i = 1; i <= n; ++i) {
            const Point3 q = At(pz, static_cast<double>(i) / n);
            d += std::hypot(q[0] - p[0], q[1] - p[1], q[2] - p[2]);
            p = q;
        }
        return d;
    }
    // Every sample of the curve satisfies both surface equations.
    void ExpectOn(NW_CURVE* pz, const std::function<double(const Point3&)>& f1,
                  const std::function<double(const Point3&)>& f2) const
    {
        for (int i = 0; i <= 20; ++i) {
            const Point3 p = At(pz, i / 20.0);
            EXPECT_NEAR(0, f1(p), 1e-9) << i;
            EXPECT_NEAR(0, f2(p), 1e-9) << i;
        }
    }

    const double m_adTol[3] = {1e-6, 1e-12, 1e-4};
    const double m_dTol = 1e-4;
};

const auto kCylinder = [](const Point3& p) { return std::hypot(p[0], p[1]) - 2.0; };

TEST_F(Ssi2SurfSurfIntersectTest, PlaneAndCylinderGiveTheirConics)
{
    geotest::SurfacePtr pzCyl = geotest::FullCylinder({0, 0, 0}, 2, 0, 1);
    const struct {
        const char* acName;
        Point3 o, du, dv;
        std::function<double(const Point3&)> fPlane;
        size_t nCurve;
        double dLength;  // of each curve
        Point3 start;    // of the first
    } azCase[] = {
        // z = 0.5: the circle of radius 2, closed at the seam.
        {"Circle", {-3, -3, 0.5}, {6, 0, 0}, {0, 6, 0}, [](const Point3& p) { return p[2] - 0.5; }, 1,
         4 * M_PI, {2, 0, 0.5}},
        // z = 0.5 + 0.2 y: the ellipse of semi-axes 2 and 2 sqrt(1.04),
        // from the seam; its length by the series of Ramanujan.
        {"Ellipse", {-3, -3, -0.1}, {6, 0, 0}, {0, 6, 1.2}, [](const Point3& p) { return p[2] - 0.5 - 0.2 * p[1]; },
         1, 0, {2, 0, 0.5}},
        // x = 1: the lines y = +-sqrt 3 from z = 0 to 1.
        {"Lines", {1, -3, -1}, {0, 6, 0}, {0, 0, 3}, [](const Point3& p) { return p[0] - 1.0; }, 2, 1,
         {1, std::sqrt(3.0), 0}},
        // x = 3 misses the cylinder.
        {"Miss", {3, -3, -1}, {0, 6, 0}, {0, 0, 3}, [](const Point3& p) { return p[0] - 3.0; }, 0, 0, {}},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        geotest::SurfacePtr pzPlane = geotest::Plane(c.o, c.du, c.dv);
        for (bool bSwap : {false, true}) {
            Result r = bSwap ? Intersect(pzCyl.get(), pzPlane.get()) : Intersect(pzPlane.get(), pzCyl.get());
            ASSERT_EQ(0, r.iRc);
            ASSERT_EQ(c.nCurve, r.v.size());
            for (const geotest::CurvePtr& p : r.v)
                ExpectOn(p.get(), kCylinder, c.fPlane);
            if (c.nCurve == 0)
                continue;
            const double a = 2 * std::sqrt(1.04), b = 2, h = (a - b) * (a - b) / ((a + b) * (a + b));
            const double dLength =
                c.dLength > 0 ? c.dLength : M_PI * (a + b) * (1 + 3 * h / (10 + std::sqrt(4 - 3 * h)));
            for (const geotest::CurvePtr& p : r.v)
                // Ends may lie past a boundary by the coincidence tolerance.
                EXPECT_NEAR(dLength, Length(p.get()), 1e-5);
            if (c.nCurve != 1)
                continue;
            const Point3 s = At(r.v[0].get(), 0);
            const Point3 e = At(r.v[0].get(), 1);
            const bool bAtStart = std::abs(s[0] - c.start[0]) + std::abs(s[1] - c.start[1]) +
                                      std::abs(s[2] - c.start[2]) < 1e-6;
            const bool bAtEnd = std::abs(e[0] - c.start[0]) + std::abs(e[1] - c.start[1]) +
                                    std::abs(e[2] - c.start[2]) < 1e-6;
            EXPECT_TRUE(bAtStart || bAtEnd);
        }
    }
}

TEST_F(Ssi2SurfSurfIntersectTest, CrossingSquaresMeetInTheirCommonSegment)
{
    // [0, 2]^2 in z = 0 and x = 1 for y in [0.5, 3], z in [-1, 1].
    geotest::SurfacePtr pzA = geotest::Plane({0, 0, 0}, {2, 0, 0}, {0, 2, 0});
    geotest::SurfacePtr pzB = geotest::Plane({1, 0.5, -1}, {0, 2.5, 0}, {0, 0, 2});
    Result r = Intersect(pzA.get(), pzB.get());
    ASSERT_EQ(0, r.iRc);
    ASSERT_EQ(1u, r.v.size());
    EXPECT_NEAR(1.5, Length(r.v[0].get()), 1e-5);
    const Point3 s = At(r.v[0].get(), 0), e = At(r.v[0].get(), 1);
    EXPECT_NEAR(1, s[0], 1e-9);
    EXPECT_NEAR(1, e[0], 1e-9);
    EXPECT_NEAR(0, s[2], 1e-9);
    EXPECT_NEAR(2.5, s[1] + e[1], 1e-6);
    // Parallel squares meet in no curve.
    geotest::SurfacePtr pzC = geotest::Plane({0, 0, 1}, {2, 0, 0}, {0, 2, 0});
    r = Intersect(pzA.get(), pzC.get());
    ASSERT_EQ(0, r.iRc);
    EXPECT_TRUE(r.v.empty());
}

// Coincident squares [0, 2]^2 and [1, 3] x [0.5, 1.5]: their boundaries
// where they run over the other square, the common stretch once.
TEST_F(Ssi2SurfSurfIntersectTest, CoincidentFacesGiveTheirBoundaryParts)
{
    geotest::SurfacePtr pzA = geotest::Plane({0, 0, 0}, {2, 0, 0}, {0, 2, 0});
    geotest::SurfacePtr pzB = geotest::Plane({1, 0.5, 0}, {2, 0, 0}, {0, 1, 0});
    std::vector<geotest::CurvePtr> vA, vB;
    const Point3 a[4] = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
    const Point3 b[4] = {{1, 0.5, 0}, {3, 0.5, 0}, {3, 1.5, 0}, {1, 1.5, 0}};
    for (int i = 0; i < 4; ++i) {
        vA.push_back(geotest::Line(a[i], a[(i + 1) % 4]));
        vB.push_back(geotest::Line(b[i], b[(i + 1) % 4]));
    }
    // A's right side x = 2 runs over B from y = 0.5 to 1.5: given twice, kept once.
    vB.push_back(geotest::Line({2, 1.5, 0}, {2, 0.5, 0}));
    std::vector<NW_CURVE*> apA, apB;
    for (auto& p : vA)
        apA.push_back(p.get());
    for (auto& p : vB)
        apB.push_back(p.get());
    NW_CURVE** apz = nullptr;
    int n = 0;
    const int iRc = int_Ssi2SurfSurfIntersectWithFace(m_adTol, m_dTol, pzA.get(), pzB.get(), 0, 0, nullptr, 4,
                                                      apA.data(), 0, nullptr, 5, apB.data(), &apz, &n);
    Result r = Take(iRc, n, apz);
    ASSERT_EQ(0, r.iRc);
    // A's right side over B; B's bottom, top and left sides over A.
    ASSERT_EQ(4u, r.v.size());
    double dTotal = 0;
    for (const geotest::CurvePtr& p : r.v)
        dTotal += Length(p.get());
    EXPECT_NEAR(1 + 1 + 1 + 1, dTotal, 1e-5);
}

// Two cylinders side by side meet along two lines: the subdivision road.
TEST_F(Ssi2SurfSurfIntersectTest, OtherPairsGoThroughTheSubdivision)
{
    geotest::SurfacePtr pzA = geotest::FullCylinder({0, 0, 0}, 2, 0, 1);
    geotest::SurfacePtr pzB = geotest::FullCylinder({1, 0, 0}, 2, 0, 1);
    const Result r = Intersect(pzA.get(), pzB.get());
    ASSERT_EQ(0, r.iRc);
    ASSERT_FALSE(r.v.empty());
    const auto fB = [](const Point3& p) { return std::hypot(p[0] - 1.0, p[1]) - 2.0; };
    double dLength = 0;
    for (const geotest::CurvePtr& pz : r.v) {
        for (int i = 0; i <= 20; ++i) {
            const Point3 p = At(pz.get(), i / 20.0);
            EXPECT_NEAR(0, kCylinder(p), m_dTol) << i;
            EXPECT_NEAR(0, fB(p), m_dTol) << i;
            EXPECT_NEAR(0.5, p[0], m_dTol) << "the lines x = 0.5";
        }
        dLength += Length(pz.get());
    }
    EXPECT_NEAR(2.0, dLength, 1e-3) << "both lines from z = 0 to z = 1, once each";
}

// A plane across a sphere, each as the divided and as the reference
// surface (the sphere's poles trimmed then): the circle of radius 0.8.
TEST_F(Ssi2SurfSurfIntersectTest, PlaneAcrossASphereGivesItsCircle)
{
    for (bool bSphereFirst : {true, false}) {
        SCOPED_TRACE(bSphereFirst ? "sphere divided" : "sphere reference");
        geotest::SurfacePtr pzSphere = ssi2test::SphereAt({0, 0, 0}, 1.0);
        geotest::SurfacePtr pzPlane = ssi2test::PlaneZ(0.6);
        const Result r = bSphereFirst ? Intersect(pzSphere.get(), pzPlane.get()) : Intersect(pzPlane.get(), pzSphere.get());
        ASSERT_EQ(0, r.iRc);
        ASSERT_FALSE(r.v.empty());
        double dLength = 0;
        for (const geotest::CurvePtr& pz : r.v) {
            for (int i = 0; i <= 20; ++i) {
                const Point3 p = At(pz.get(), i / 20.0);
                EXPECT_NEAR(1.0, std::hypot(p[0], p[1], p[2]), m_dTol) << i;
                EXPECT_NEAR(0.6, p[2], m_dTol) << i;
            }
            dLength += Length(pz.get());
        }
        EXPECT_NEAR(2 * M_PI * 0.8, dLength, 1e-3);
    }
}

// A failed call leaves no stale array or count in the caller's outputs.
TEST_F(Ssi2SurfSurfIntersectTest, AFailureNullsTheOutputs)
{
    QrvErrorLogScope zLog;
    geotest::SurfacePtr pzA = geotest::Plane({0, 0, 0}, {2, 0, 0}, {0, 2, 0});
    NW_CURVE* pzStale = nullptr;
    NW_CURVE** apz = &pzStale;
    int n = 7;
    EXPECT_EQ(99, int_Ssi2SurfSurfIntersect(m_adTol, m_dTol, pzA.get(), nullptr, &apz, &n));
    EXPECT_EQ(nullptr, apz);
    EXPECT_EQ(0, n);
    apz = &pzStale;
    n = 7;
    EXPECT_EQ(99, int_Ssi2SurfSurfIntersectWithFace(m_adTol, m_dTol, pzA.get(), pzA.get(), 0, 0, nullptr, 1, nullptr,
                                                    0, nullptr, 0, nullptr, &apz, &n));
    EXPECT_EQ(nullptr, apz);
    EXPECT_EQ(0, n);
}

// A refused call leaves its reason on the caller's error stack, under the
// entry's name, whether the error log is on or off.
TEST_F(Ssi2SurfSurfIntersectTest, ARefusalReachesTheErrorStackWithTheLogOnOrOff)
{
    geotest::SurfacePtr pzA = geotest::Plane({0, 0, 0}, {2, 0, 0}, {0, 2, 0});
    for (const bool bLogging : {false, true}) {
        SCOPED_TRACE(bLogging ? "log on" : "log off");
        QrvErrorLogScope zLog;
        KxuErrorLog::SetLoggingFlag(bLogging);
        NW_CURVE** apz = nullptr;
        int n = 0;
        EXPECT_EQ(99, int_Ssi2SurfSurfIntersect(m_adTol, m_dTol, pzA.get(), nullptr, &apz, &n));
        EXPECT_TRUE(QrvErrorLogScope::Has("int_Ssi2IntersectDivNbfAndRefNbf", "NULL pointer"));
        QrvErrorLogScope::Clear();
        EXPECT_EQ(99, int_Ssi2SurfSurfIntersectWithFace(m_adTol, m_dTol, pzA.get(), pzA.get(), 0, 0, nullptr, 1,
                                                        nullptr, 0, nullptr, 0, nullptr, &apz, &n));
        EXPECT_TRUE(QrvErrorLogScope::Has("int_Ssi2SurfSurfIntersectWithFace", "NULL pointer"));
    }
}

} // namespace
