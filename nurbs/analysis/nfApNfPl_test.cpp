#include "nurbs/analysis/nfApNfPl.h"

#include "nurbs/analysis/na_testing.h"
#include "nurbs/nf/nf_sweep.h"
#include "nurbs/nw/nw_conic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using natest::ProjectionTest;
using natest::SurfacePtr;
using natest::V3;

class PlaneTest : public ProjectionTest {};

const ZB_TOL kPlaneTol = {1e-6, 1e-12, 1e-5};

struct PlaneFree {
    void operator()(NF_PLANE* p) const
    {
        void* pv = p;
        nfFreGeo(&pv);
    }
};
using PlanePtr = std::unique_ptr<NF_PLANE, PlaneFree>;

// Bilinear patch through four corners (u index outer in the list).
SurfacePtr Bilinear(const V3& P00, const V3& P01, const V3& P10, const V3& P11)
{
    return natest::MakeSurface(2, 2, 2, 2,
                               {{P00[0], P00[1], P00[2], 1}, {P01[0], P01[1], P01[2], 1},
                                {P10[0], P10[1], P10[2], 1}, {P11[0], P11[1], P11[2], 1}},
                               {0, 0, 1, 1}, {0, 0, 1, 1});
}

// Cubic in u, linear in v: the corners (0,0,0), (4,0,0), (1,0,0), (3,0,0) lie
// on one line, so only the boundary curves can tell the plane.
SurfacePtr CollinearCorners(double dLift)
{
    return natest::MakeSurface(4, 2, 4, 2,
                               {{0, 0, 0, 1}, {1, 0, 0, 1}, {1, 1, 0, 1}, {2, 0.5, 0, 1}, {3, 1, dLift, 1},
                                {2.5, 0.5, 0, 1}, {4, 0, 0, 1}, {3, 0, 0, 1}},
                               {0, 0, 0, 0, 1, 1, 1, 1}, {0, 0, 1, 1});
}

// Flat annulus of radii 1 and 2 about the z axis, a full turn: closed in v.
SurfacePtr Annulus()
{
    const double p0[3] = {1, 0, 0}, p1[3] = {2, 0, 0}, o[3] = {0, 0, 0}, z[3] = {0, 0, 1};
    NW_CURVE* pzLine = nullptr;
    EXPECT_EQ(0, nwCvLnNb(&kPlaneTol, 0, p0, p1, &pzLine));
    natest::CurvePtr line(pzLine);
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfRvlNbs(&kPlaneTol, o, z, 2 * M_PI, line.get(), &pz));
    return SurfacePtr(pz);
}

struct PlaneCase {
    const char* acCase;
    SurfacePtr (*pfnMake)();
    V3 adOrigin, adU, adV, adN;
    double adRange[4];  // ubgn, uend, vbgn, vend; NAN: not checked
};

TEST_F(PlaneTest, PlanesAreRecognisedWithTheirFrameAndTheExtentOfTheirControlNet)
{
    const double r = 1 / std::sqrt(2.0);
    const PlaneCase aCase[] = {
        // U = P10 - P00, normal along Su x Sv.
        {"rectangle in z = 1",
         [] { return Bilinear({1, 1, 1}, {1, 3, 1}, {4, 1, 1}, {4, 3, 1}); },
         {1, 1, 1}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 3, 0, 2}},
        {"rectangle with u reversed: the normal follows the surface",
         [] { return Bilinear({4, 1, 1}, {4, 3, 1}, {1, 1, 1}, {1, 3, 1}); },
         {4, 1, 1}, {-1, 0, 0}, {0, 1, 0}, {0, 0, -1}, {0, 3, 0, 2}},
        {"flat biquadratic: an inner control point widens the record",
         [] {
             return natest::MakeSurface(3, 3, 3, 3,
                                        {{0, 0, 0, 1}, {0, 1, 0, 1}, {0, 2, 0, 1}, {1, 0, 0, 1}, {1.5, 4, 0, 1},
                                         {1, 2, 0, 1}, {2, 0, 0, 1}, {2, 1, 0, 1}, {2, 2, 0, 1}},
                                        {0, 0, 0, 1, 1, 1}, {0, 0, 0, 1, 1, 1});
         },
         {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 2, 0, 4}},
        // The side u = 0 collapses: U = P00 - P11 and W = P10 - P01.
        {"triangle with a collapsed side",
         [] { return Bilinear({0, 0, 0}, {0, 0, 0}, {2, 0, 0}, {2, 2, 0}); },
         {0, 0, 0}, {-r, -r, 0}, {r, -r, 0}, {0, 0, 1}, {-2 * std::sqrt(2.0), 0, 0, std::sqrt(2.0)}},
        // Closed in v: the corner v1 lies a quarter of the way round.
        {"annulus closed in v", Annulus, {1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {NAN, 1, NAN, NAN}},
        // Collinear corners: the normal of the planar boundary v = 0, turned
        // to agree with Su x Sv, which points down.
        {"collinear corners, planar boundary", [] { return CollinearCorners(0); },
         {0, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 0, -1}, {0, 4, -1, 0}},
    };
    for (const PlaneCase& c : aCase) {
        SCOPED_TRACE(c.acCase);
        SurfacePtr s = c.pfnMake();
        int bYes = -1;
        NF_PLANE* pzRaw = nullptr;
        ASSERT_EQ(0, nfApNfPl(&kPlaneTol, 1e-6, s.get(), &bYes, &pzRaw));
        PlanePtr pzPlane(pzRaw);
        ASSERT_EQ(1, bYes);
        ASSERT_NE(nullptr, pzPlane);
        EXPECT_EQ(NF_TYPE_PLANE, pzPlane->type);
        natest::ExpectNear3(c.adOrigin, pzPlane->origin, 1e-9, "origin");
        natest::ExpectNear3(c.adU, pzPlane->u_vec, 1e-9, "u_vec");
        natest::ExpectNear3(c.adV, pzPlane->v_vec, 1e-9, "v_vec");
        natest::ExpectNear3(c.adN, pzPlane->n_vec, 1e-9, "n_vec");
        const double adGot[4] = {pzPlane->ubgn, pzPlane->uend, pzPlane->vbgn, pzPlane->vend};
        for (int k = 0; k < 4; ++k) {
            if (!std::isnan(c.adRange[k])) {
                EXPECT_NEAR(c.adRange[k], adGot[k], 1e-9) << "range " << k;
            }
        }
        EXPECT_EQ(0, natest::ErrorCount());
    }
}

TEST_F(PlaneTest, NearMissesAreNotPlanes)
{
    // Depths from the corner plane: the bowl about 0.64 at its middle, the
    // half cylinder 2 (its radius).
    const struct {
        const char* acCase;
        SurfacePtr (*pfnMake)();
        double dTol;
        int bYes;
    } aCase[] = {
        {"bowl within 1", natest::Bicubic, 1.0, 1},
        {"bowl within 0.5", natest::Bicubic, 0.5, 0},
        {"half cylinder within 2.5", [] { return natest::HalfCylinder(false); }, 2.5, 1},
        {"half cylinder within 1", [] { return natest::HalfCylinder(false); }, 1.0, 0},
        {"collinear corners, boundary lifted by 1e-3", [] { return CollinearCorners(1e-3); }, 1.0, 0},
        {"rectangle lifted at one corner by 1e-4",
         [] { return Bilinear({0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 1e-4}); }, 1e-6, 0},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acCase);
        SurfacePtr s = c.pfnMake();
        int bYes = -1;
        NF_PLANE* pzRaw = nullptr;
        ASSERT_EQ(0, nfApNfPl(&kPlaneTol, c.dTol, s.get(), &bYes, &pzRaw));
        PlanePtr pzPlane(pzRaw);
        EXPECT_EQ(c.bYes, bYes);
        EXPECT_EQ(c.bYes == 1, pzPlane != nullptr);
    }
}

TEST_F(PlaneTest, WithoutTheWholeSurfaceTestOnlyTheCandidatePlaneDecides)
{
    const struct {
        const char* acCase;
        SurfacePtr (*pfnMake)();
        int bYesWhole, bYesCorners;
    } aCase[] = {
        // Corners in one plane, the middle 0.64 below: only sampling sees it.
        {"warped bowl", natest::Bicubic, 0, 1},
        // A boundary that leaves every plane answers no before any sampling.
        {"non-planar boundary", [] { return CollinearCorners(1.0); }, 0, 0},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acCase);
        SurfacePtr s = c.pfnMake();
        int bYes = -1;
        ASSERT_EQ(0, nfApNfPl2(&kPlaneTol, 1, 1e-3, s.get(), &bYes, nullptr));
        EXPECT_EQ(c.bYesWhole, bYes);
        ASSERT_EQ(0, nfApNfPl2(&kPlaneTol, 0, 1e-3, s.get(), &bYes, nullptr));
        EXPECT_EQ(c.bYesCorners, bYes);
    }
}

TEST_F(PlaneTest, OnlyAnAnswerStoresTheClosedFlagsInTheSurface)
{
    const struct {
        const char* acCase;
        double dInnerWeight;
        int iRc;
        int iStored;  // closed flags afterwards
    } aCase[] = {
        {"flat patch: answered, flags stored", 1.0, 0, 0},
        // The zero weight of the inner control point fails the record after
        // the flags were found: the surface stays untouched.
        {"flat patch with a zero inner weight: failed, nothing stored", 0.0, 6, -1},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acCase);
        std::vector<natest::V4> v;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                v.push_back({double(i), double(j), 0, 1});
        SurfacePtr s = natest::MakeSurface(3, 3, 3, 3, v, {0, 0, 0, 1, 1, 1}, {0, 0, 0, 1, 1, 1});
        for (int k = 0; k < 4; ++k)
            s->cpnt[4 * 4 + k] *= c.dInnerWeight;  // the inner point (1, 1), homogeneous
        ASSERT_EQ(-1, s->uclsflg);
        ASSERT_EQ(-1, s->vclsflg);
        s->chghdr.dirty = 0;
        int bYes = -1;
        NF_PLANE* pzRaw = nullptr;
        EXPECT_EQ(c.iRc, nfApNfPl(&kPlaneTol, 1e-6, s.get(), &bYes, &pzRaw));
        PlanePtr pzPlane(pzRaw);
        EXPECT_EQ(c.iStored, s->uclsflg);
        EXPECT_EQ(c.iStored, s->vclsflg);
        EXPECT_EQ(c.iRc == 0 ? 1 : 0, s->chghdr.dirty);
    }
}

TEST_F(PlaneTest, BadInputsAreRefusedUnderTheFamilyName)
{
    SurfacePtr s = natest::Plane(false);
    int bYes = -1;
    EXPECT_EQ(1, nfApNfPl(&kPlaneTol, 1e-6, s.get(), nullptr, nullptr));
    EXPECT_EQ("nfApNfPl", natest::TopError().name);
    EXPECT_EQ("illegal inputs ( ysno )", natest::TopError().comment);
    EXPECT_EQ(2, nfApNfPl(&kPlaneTol, 1e-6, nullptr, &bYes, nullptr));
    EXPECT_EQ(0, bYes);
    EXPECT_EQ("illegal inputs ( nbfptr )", natest::TopError().comment);
}

} // namespace
