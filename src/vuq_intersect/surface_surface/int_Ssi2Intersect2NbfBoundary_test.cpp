// Boundary intersection on surfaces worked by hand: a plane strip across a
// cylinder (either surface divided) and two coincident planes that overlap
// in a square.
#include "vuq_intersect/surface_surface/int_Ssi2Intersect2NbfBoundary.h"

#include "vuq_intersect/surface_surface/KitSsi2Util.h"

#include "vuq_geometry/check/SurfaceTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_eval.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using geotest::CurvePtr;
using geotest::Point3;
using geotest::SurfacePtr;
using vuq::KitSsi2Option;
using vuq::KitSsi2UvPointList;

// Common ground for the boundary tests. Run gathers the boundary curves and corners of two
// surfaces, makes the call and takes ownership of what comes back. The checks then compare in 3D
// through At, Dist and Gap, so that they don't depend on how a surface is parametrised. Tests that
// care about one particular parameter pair look at the (u, v) list themselves.
class Ssi2Intersect2NbfBoundaryTest : public axtest::KernelModelFixture {
protected:
    void SetUp() override
    {
        // The base fixture goes first, because the lines below already use its model. The first
        // tolerance set equals m_dTol, so the model and the checks measure with the same 0.001.
        KernelModelFixture::SetUp();
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 0.001));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 3, 1.0));
    }
    KitSsi2Option Option() const { return KitSsi2Option(m_adTol, m_dTol); }

    // The four boundary curves and corners of a surface, as the driver
    // hands them over.
    struct Boundary {
        // vzCurve owns the curves and vpzCurve holds the same pointers bare, as the call wants an
        // array of them. The bare ones are good only while this Boundary lives.
        std::vector<CurvePtr> vzCurve;
        std::vector<NW_CURVE*> vpzCurve;
        double aadCorner[4][2];
    };
    // Fills an output argument and returns void because the ASSERT macros can only be used in a
    // void function.
    static void MakeBoundary(NF_SURFACE* pz, Boundary* pzOut)
    {
        for (int b = 0; b < vuq::GM_NUM_SURF_BOUNDARY_ID; ++b) {
            NW_CURVE* pzCurve = nullptr;
            ASSERT_EQ(0, vuq::ExtractBoundaryCurve(pz, b, &pzCurve));
            pzOut->vzCurve.emplace_back(pzCurve);
            pzOut->vpzCurve.push_back(pzCurve);
        }
        for (int c = 0; c < 4; ++c) {
            const std::array<double, 2> a = vuq::KitSsi2Util::GetNbfCornerUv(pz, c);
            pzOut->aadCorner[c][0] = a[0];
            pzOut->aadCorner[c][1] = a[1];
        }
    }
    struct Result {
        int iRc = -1;
        // vzPoint receives the points found on the surfaces' own boundaries, vzFacePoint those
        // found on the trimming curves.
        KitSsi2UvPointList vzPoint, vzFacePoint;
        std::vector<CurvePtr> vzCurve;
    };
    // Divides pzDiv against pzRef. With bFaces each surface's own corners and boundary curves are
    // passed a second time as face points and trimming curves, so each face is bounded exactly
    // where its surface is and the face results can be foretold from the surface results.
    Result Run(NF_SURFACE* pzDiv, NF_SURFACE* pzRef, bool bFaces = false) const
    {
        Boundary zDiv, zRef;
        MakeBoundary(pzDiv, &zDiv);
        MakeBoundary(pzRef, &zRef);
        Result z;
        // Starting at -1 serves twice: after a failure that writes nothing the loop over the
        // curves runs zero times, and after a success the check at the end shows that the count
        // was really written.
        int nCurve = -1;
        NW_CURVE** apzCurve = nullptr;
        z.iRc = int_Ssi2Intersect2NbfBoundary(
            Option(), pzDiv, pzRef, nullptr, 4, zDiv.aadCorner, 4, zDiv.vpzCurve.data(), 4, zRef.aadCorner, 4,
            zRef.vpzCurve.data(), bFaces ? 4 : 0, zDiv.aadCorner, bFaces ? 4 : 0, zDiv.vpzCurve.data(),
            bFaces ? 4 : 0, zRef.aadCorner, bFaces ? 4 : 0, zRef.vpzCurve.data(), &z.vzPoint, &z.vzFacePoint, &nCurve,
            &apzCurve);
        for (int i = 0; i < nCurve; ++i)
            z.vzCurve.emplace_back(apzCurve[i]);
        // The curves already belong to z.vzCurve, so only the array that carried them is freed
        // here. It stays null when there was no overlap piece.
        if (apzCurve != nullptr)
            ax_free(reinterpret_cast<void**>(&apzCurve));
        EXPECT_TRUE(z.iRc != 0 || nCurve >= 0);
        return z;
    }
    static double Dist(const Point3& a, const Point3& b)
    {
        return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
    }
    static Point3 At(NF_SURFACE* pz, const std::pair<double, double>& uv)
    {
        Point3 p{};
        EXPECT_EQ(0, nfSfVect(pz, uv.first, uv.second, 0, p.data(), nullptr, nullptr));
        return p;
    }
    // Distance from p to the surface, taken from the projection of p onto it. A positive return
    // code of the projection counts as a failure, zero and negative ones are accepted.
    static double Gap(NF_SURFACE* pz, const Point3& p)
    {
        double adFoot[3], u = 0.0, v = 0.0, d = 0.0;
        EXPECT_LE(nfSfPrp0(pz, p.data(), adFoot, &u, &v, &d, nullptr), 0);
        return d;
    }
    std::vector<Point3> Samples(NW_CURVE* pz, int n) const
    {
        const ZB_TOL zTol{m_adTol[0], m_adTol[1], m_adTol[2]};
        // The knot vector has ncpnt + mord entries, so the last one sits at that sum less one. A
        // curve with two control points and mord 2 has four knots and ends at knot[3].
        const double t0 = pz->knot[0], t1 = pz->knot[pz->ncpnt + pz->mord - 1];
        std::vector<Point3> v;
        // Runs to n inclusive and gives n + 1 points, so that front() and back() are the ends of
        // the curve. The overlap test matches the sides by them.
        for (int i = 0; i <= n; ++i) {
            Point3 p{};
            EXPECT_EQ(0, nwGtPtVc(&zTol, 0, t0 + (t1 - t0) * i / n, pz, p.data(), nullptr, nullptr));
            v.push_back(p);
        }
        return v;
    }
    // Every listed point is one of the expected ones and every expected one
    // is listed (3D points on the divided surface).
    void ExpectPoints(NF_SURFACE* pzDiv, const KitSsi2UvPointList& vzPoint, const std::vector<Point3>& vExpected) const
    {
        // The comparison goes both ways and ignores counts: a point listed twice passes, a stray
        // one fails here. An empty list gets through this loop but fails the next one for every
        // expected point.
        for (const auto& uv : vzPoint) {
            const Point3 p = At(pzDiv, uv);
            double dBest = 1e9;
            for (const Point3& e : vExpected)
                dBest = std::min(dBest, Dist(p, e));
            EXPECT_LT(dBest, m_dTol) << p[0] << " " << p[1] << " " << p[2];
        }
        for (const Point3& e : vExpected) {
            double dBest = 1e9;
            for (const auto& uv : vzPoint)
                dBest = std::min(dBest, Dist(At(pzDiv, uv), e));
            EXPECT_LT(dBest, m_dTol) << e[0] << " " << e[1] << " " << e[2];
        }
    }

    double m_adTol[3] = {1e-6, 1e-12, 1e-4};
    // Bound for all 3D comparisons of the fixture, and the second argument of the option.
    double m_dTol = 1e-3;
};

TEST_F(Ssi2Intersect2NbfBoundaryTest, PlaneStripAcrossACylinderGivesItsCrossings)
{
    // z = 0.5 over x in [0, 3], y in [-1, 1]; the cylinder x^2 + y^2 = 4,
    // z in [0, 1], its seam the line (2, 0, z).
    const SurfacePtr pzPlane = geotest::Plane({0, -1, 0.5}, {3, 0, 0}, {0, 2, 0});
    const SurfacePtr pzCylinder = geotest::FullCylinder({0, 0, 0}, 2.0, 0.0, 1.0);
    const double r3 = std::sqrt(3.0);
    // At y = -1 and y = 1 the circle gives x = sqrt(4 - 1) = sqrt(3), which lies within [0, 3].
    // The third point is where the cylinder's seam pierces the inside of the strip; the strip's
    // ends x = 0 and x = 3 meet the circle nowhere within y in [-1, 1].
    const std::vector<Point3> vExpected = {{r3, -1, 0.5}, {r3, 1, 0.5}, {2, 0, 0.5}};

    const Result z = Run(pzPlane.get(), pzCylinder.get());
    ASSERT_EQ(0, z.iRc);
    // The circle only crosses the strip's sides, and the cylinder's end circles at z = 0 and z = 1
    // stay 0.5 away from the plane, so no boundary piece lies on the other surface.
    EXPECT_TRUE(z.vzCurve.empty());
    ExpectPoints(pzPlane.get(), z.vzPoint, vExpected);
    // In the plane's parameters: u = x / 3, v = (y + 1) / 2.
    bool bSeamPoint = false;
    for (const auto& uv : z.vzPoint)
        bSeamPoint = bSeamPoint || (std::fabs(uv.first - 2.0 / 3.0) < 1e-4 && std::fabs(uv.second - 0.5) < 1e-4);
    EXPECT_TRUE(bSeamPoint);
    // Without trimming curves the face list stays empty.
    EXPECT_TRUE(z.vzFacePoint.empty());
}

TEST_F(Ssi2Intersect2NbfBoundaryTest, ADividedCylinderListsItsSeamCrossingOnBothSides)
{
    const SurfacePtr pzPlane = geotest::Plane({0, -1, 0.5}, {3, 0, 0}, {0, 2, 0});
    const SurfacePtr pzCylinder = geotest::FullCylinder({0, 0, 0}, 2.0, 0.0, 1.0);
    const double r3 = std::sqrt(3.0);

    const Result z = Run(pzCylinder.get(), pzPlane.get());
    ASSERT_EQ(0, z.iRc);
    EXPECT_TRUE(z.vzCurve.empty());
    ExpectPoints(pzCylinder.get(), z.vzPoint, {{r3, -1, 0.5}, {r3, 1, 0.5}, {2, 0, 0.5}});
    // Both copies of the seam point, u = 0 and u = 1 at v = 0.5, map to the same 3D point (2, 0,
    // 0.5). ExpectPoints can't tell whether one of them is missing, so they are looked up by
    // parameter.
    bool abSide[2] = {false, false};
    for (const auto& uv : z.vzPoint)
        for (int k = 0; k < 2; ++k)
            abSide[k] = abSide[k] || (std::fabs(uv.first - k) < 1e-6 && std::fabs(uv.second - 0.5) < 1e-4);
    EXPECT_TRUE(abSide[0]);
    EXPECT_TRUE(abSide[1]);
}

TEST_F(Ssi2Intersect2NbfBoundaryTest, CoincidentPlanesGiveTheirOverlapOnce)
{
    // [0, 2] x [0, 2] and [1, 3] x [0, 2] in z = 0 overlap in [1, 2] x [0, 2]:
    // its four sides are boundary pieces lying on the other plane, the two
    // along y = 0 and y = 2 found from both sides.
    const SurfacePtr pzA = geotest::Plane({0, 0, 0}, {2, 0, 0}, {0, 2, 0});
    const SurfacePtr pzB = geotest::Plane({1, 0, 0}, {2, 0, 0}, {0, 2, 0});
    // The first pass has surface boundaries only and expects 4 curves. The second adds the same
    // curves as trimming curves and expects each side once more, 8 in all.
    for (const bool bFaces : {false, true}) {
        SCOPED_TRACE(bFaces);
        const Result z = Run(pzA.get(), pzB.get(), bFaces);
        ASSERT_EQ(0, z.iRc);
        const std::vector<std::array<Point3, 2>> vSide = {
            {{{1, 0, 0}, {2, 0, 0}}}, {{{2, 0, 0}, {2, 2, 0}}}, {{{1, 2, 0}, {2, 2, 0}}}, {{{1, 0, 0}, {1, 2, 0}}}};
        ASSERT_EQ((bFaces ? 2u : 1u) * vSide.size(), z.vzCurve.size());
        std::vector<int> vnHit(vSide.size(), 0);
        for (const CurvePtr& zCurve : z.vzCurve) {
            const std::vector<Point3> vSample = Samples(zCurve.get(), 50);
            // Matching the ends alone would accept a curve that bows away between them, so all 51
            // samples must lie on both planes.
            for (const Point3& p : vSample) {
                EXPECT_LT(Gap(pzA.get(), p), m_dTol);
                EXPECT_LT(Gap(pzB.get(), p), m_dTol);
            }
            for (size_t k = 0; k < vSide.size(); ++k) {
                const Point3 &a = vSide[k][0], &b = vSide[k][1];
                // The direction of a piece is left open: a side may run from a to b or from b to
                // a.
                const bool bSame = (Dist(vSample.front(), a) < m_dTol && Dist(vSample.back(), b) < m_dTol) ||
                                   (Dist(vSample.front(), b) < m_dTol && Dist(vSample.back(), a) < m_dTol);
                vnHit[k] += bSame ? 1 : 0;
            }
        }
        // The total alone could hide one side found twice and another missed, so the hits are
        // counted for each side.
        for (size_t k = 0; k < vSide.size(); ++k)
            EXPECT_EQ(bFaces ? 2 : 1, vnHit[k]) << k;
        // The overlap's corners are known points, in A's parameters.
        ExpectPoints(pzA.get(), z.vzPoint, {{1, 0, 0}, {2, 0, 0}, {1, 2, 0}, {2, 2, 0}});
        if (bFaces)
            ExpectPoints(pzA.get(), z.vzFacePoint, {{1, 0, 0}, {2, 0, 0}, {1, 2, 0}, {2, 2, 0}});
    }
}

TEST_F(Ssi2Intersect2NbfBoundaryTest, CornersOnTheOtherSurface)
{
    // The cylinder's corners (2, 0, 0.5) and (2, 0, 1) against the plane
    // z = 0.5: the first lies on it, at (2 / 3, 1 / 2) in the plane's
    // parameters.
    const SurfacePtr pzPlane = geotest::Plane({0, -1, 0.5}, {3, 0, 0}, {0, 2, 0});
    // The cylinder starts at z = 0.5, so its lower end circle lies in the plane itself and its
    // seam only touches the plane with one end.
    const SurfacePtr pzCylinder = geotest::FullCylinder({0, 0, 0}, 2.0, 0.5, 1.0);
    const Result z = Run(pzPlane.get(), pzCylinder.get());
    ASSERT_EQ(0, z.iRc);
    bool bCorner = false;
    for (const auto& uv : z.vzPoint)
        bCorner = bCorner || (std::fabs(uv.first - 2.0 / 3.0) < 1e-4 && std::fabs(uv.second - 0.5) < 1e-4);
    EXPECT_TRUE(bCorner);
    for (const auto& uv : z.vzPoint)
        EXPECT_LT(Gap(pzCylinder.get(), At(pzPlane.get(), uv)), m_dTol);

    // Lifted twice the tolerance off the plane the corner is not listed.
    const SurfacePtr pzLifted = geotest::FullCylinder({0, 0, 0}, 2.0, 0.5 + 2 * m_dTol, 1.0);
    const Result zLifted = Run(pzPlane.get(), pzLifted.get());
    ASSERT_EQ(0, zLifted.iRc);
    // The window is wider here, 1e-2 against 1e-4 above, so that a point listed slightly off the
    // corner's place is caught as well.
    for (const auto& uv : zLifted.vzPoint)
        EXPECT_FALSE(std::fabs(uv.first - 2.0 / 3.0) < 1e-2 && std::fabs(uv.second - 0.5) < 1e-2);
}

TEST_F(Ssi2Intersect2NbfBoundaryTest, FailuresWriteNoOutput)
{
    const SurfacePtr pzPlane = geotest::Plane({0, -1, 0.5}, {3, 0, 0}, {0, 2, 0});
    QrvErrorLogScope zLog;
    // The outputs start with values a result would hardly have, one point at (7, 7) and a count of
    // -5, so that any write to them shows up.
    KitSsi2UvPointList vzPoint = {{7.0, 7.0}};
    int nCurve = -5;
    NW_CURVE** apzCurve = nullptr;
    EXPECT_EQ(99, int_Ssi2Intersect2NbfBoundary(Option(), pzPlane.get(), nullptr, nullptr, 0, nullptr, 0, nullptr,
                                                0, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0,
                                                nullptr, &vzPoint, nullptr, &nCurve, &apzCurve));
    EXPECT_TRUE(QrvErrorLogScope::Has("int_Ssi2Intersect2NbfBoundary", ""));
    EXPECT_EQ(1u, vzPoint.size());
    EXPECT_EQ(-5, nCurve);
    EXPECT_EQ(nullptr, apzCurve);
    // A curve count without its array.
    const SurfacePtr pzOther = geotest::Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    // Both surfaces are present this time, so the refusal comes from the count of 2 for the
    // divided surface's boundary curves with a null array.
    EXPECT_EQ(99, int_Ssi2Intersect2NbfBoundary(Option(), pzPlane.get(), pzOther.get(), nullptr, 0, nullptr, 2,
                                                nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0,
                                                nullptr, &vzPoint, nullptr, &nCurve, &apzCurve));
    EXPECT_EQ(1u, vzPoint.size());
    EXPECT_EQ(nullptr, apzCurve);
}

} // namespace
