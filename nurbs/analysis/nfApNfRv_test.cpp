/*
 * Checks the judge that decides whether a NURBS surface is a surface of revolution, and of which
 * kind. Small builders revolve a line, an arc or a cubic profile about the z axis. The tests hand
 * the results to nfApNfRv2 and compare flag, kind, rotation direction and record with the numbers
 * used to build them. A near miss must give a plain no with return code 0, whereas a bad argument
 * must give a nonzero code and an error entry.
 */
#include "nurbs/analysis/nfApNfRv.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/analysis/RevolvedSurfaceTestSupport.h"
#include "nurbs/analysis/na_testing.h"
#include "nurbs/nf/nf_sweep.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_forms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using evaltest::CurvePtr;
using evaltest::SurfacePtr;
using evaltest::V3;

class RevolutionJudgeTest : public natest::ProjectionTest {};

const ZB_TOL kRvTol = {1e-6, 1e-12, 1e-5};
const V3 kO{0, 0, 0}, kZ{0, 0, 1}, kX{1, 0, 0};

// nfFreGeo takes the address of the pointer, so the deleter passes its own copy. unique_ptr calls
// it only for a non-null record.
struct FormFree {
    void operator()(void* p) const { nfFreGeo(&p); }
};
using FormPtr = std::unique_ptr<void, FormFree>;

SurfacePtr Cylinder()
{
    return revtest::Revolve(revtest::Line({2, 0, 0}, {2, 0, 3}), kO, kZ, M_PI / 2);
}
// The radius grows from 1 to 2 over a height of 2, so the half-angle is atan(1/2).
SurfacePtr Cone()
{
    return revtest::Revolve(revtest::Line({1, 0, 0}, {2, 0, 2}), kO, kZ, M_PI);
}
SurfacePtr ConeWithApex()
{
    return revtest::Revolve(revtest::Line({0, 0, 0}, {1, 0, 1}), kO, kZ, 2 * M_PI);
}
// The half circle runs from (0, 0, -2) to (0, 0, 2): both ends lie on the axis, so both boundary
// parallels are points.
SurfacePtr Sphere()
{
    return revtest::Revolve(revtest::Arc(kO, kX, kZ, 2, -M_PI / 2, M_PI / 2), kO, kZ, 2 * M_PI);
}
// Latitudes from -45 to 60 degrees: the end parallels keep the radii 2 cos 45 = 1.41 and 2 cos 60
// = 1.
SurfacePtr SphereZone()
{
    return revtest::Revolve(revtest::Arc(kO, kX, kZ, 2, -M_PI / 4, M_PI / 3), kO, kZ, M_PI / 2);
}
SurfacePtr TorusPiece()
{
    return revtest::Revolve(revtest::Arc({3, 0, 0}, kX, kZ, 1, 0, M_PI), kO, kZ, M_PI / 2);
}
SurfacePtr General()
{
    CurvePtr c = evaltest::MakeCurve(4, {{1, 0, 0, 1}, {2, 0, 1, 1}, {1.5, 0, 2, 1}, {2, 0, 3, 1}},
                                     {0, 0, 0, 0, 1, 1, 1, 1});
    return revtest::Revolve(c, kO, kZ, M_PI / 2);
}

// A control point of the surface moved by d along x.
SurfacePtr Nudged(SurfacePtr s, int i, int j, double d)
{
    // Points are stored as (wx, wy, wz, w) with the u index fastest. Adding d times the weight
    // moves the Cartesian x by d, also where the weight is not 1.
    double* q = s->cpnt + 4 * (i + j * s->ucpnt);
    q[0] += d * q[3];
    return s;
}

// Straight lines between a circle and the same circle turned by a quarter
// and lifted: a hyperboloid whose circles start at different angles.
SurfacePtr Hyperboloid()
{
    // The first circle starts at (2, 0, 0), the second at (0, 2, 2). The line between these points
    // has its middle at (1, 1, 1), which is sqrt(2) from the axis, and the same holds all the way
    // round.
    CurvePtr c0 = revtest::Arc(kO, kX, {0, 1, 0}, 2, 0, M_PI);
    CurvePtr c1 = revtest::Arc({0, 0, 2}, {0, 1, 0}, {-1, 0, 0}, 2, 0, M_PI);
    std::vector<evaltest::V4> v;
    for (int k = 0; k < 2; ++k) {
        const NW_CURVE* pc = k == 0 ? c0.get() : c1.get();
        for (int i = 0; i < pc->ncpnt; ++i) {
            const double* q = pc->cpnt + 4 * i;
            v.push_back({q[0] / q[3], q[1] / q[3], q[2] / q[3], q[3]});
        }
    }
    // v index fastest: row k holds circle k.
    std::vector<evaltest::V4> w;
    const int n = c0->ncpnt;
    // Reorders the points from circle after circle to v index fastest. The index k * n + i needs
    // both circles to have the same number of points.
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < 2; ++k)
            w.push_back(v[k * n + i]);
    // Order 2 with knots 0, 0, 1, 1 makes v a straight line from circle to circle; u keeps the
    // order and knots of the first circle.
    return evaltest::MakeSurface(c0->mord, 2, n, 2, w, std::vector<double>(c0->knot, c0->knot + c0->mord + n),
                                 {0, 0, 1, 1});
}

TEST_F(RevolutionJudgeTest, SurfacesOfRevolutionAreRecognisedWithTheirKindAndRotationDirection)
{
    const struct {
        const char* acCase;
        SurfacePtr (*pfnMake)();
        int iType;
    } aCase[] = {
        {"cylinder", Cylinder, NF_TYPE_CYLINDER},
        {"cone", Cone, NF_TYPE_CONE},
        {"cone with its apex on the boundary", ConeWithApex, NF_TYPE_CONE},
        {"sphere with both poles", Sphere, NF_TYPE_SPHERE},
        {"sphere zone", SphereZone, NF_TYPE_SPHERE},
        {"torus piece", TorusPiece, NF_TYPE_TORUS},
        {"cubic profile", General, NF_TYPE_REVOLUTION},
    };
    for (int iRotDir = 0; iRotDir < 2; ++iRotDir) {
        for (const auto& c : aCase) {
            SCOPED_TRACE(std::string(c.acCase) + (iRotDir == 0 ? ", turning in u" : ", turning in v"));
            SurfacePtr s = revtest::InDirection(c.pfnMake(), iRotDir);
            // None of these start values is a valid answer, so an output left unwritten fails the
            // comparison.
            int bYes = -1, iType = -2, iRot = -2;
            ASSERT_EQ(0, nfApNfRv2(&kRvTol, 1e-5, s.get(), 1, &bYes, &iType, nullptr, &iRot, nullptr));
            EXPECT_EQ(1, bYes);
            EXPECT_EQ(c.iType, iType);
            EXPECT_EQ(iRotDir, iRot);
        }
    }
}

TEST_F(RevolutionJudgeTest, TheRecordOfTheRecognisedKindCarriesItsDimensions)
{
    for (int iRotDir = 0; iRotDir < 2; ++iRotDir) {
        SCOPED_TRACE(iRotDir == 0 ? "turning in u" : "turning in v");
        const struct {
            const char* acCase;
            SurfacePtr (*pfnMake)();
            int iType;
            double (*pfnSize)(const void*);  // the radius or angle that identifies it
            double dSize;
        } aCase[] = {
            {"cylinder of radius 2", Cylinder, NF_TYPE_CYLINDER,
             [](const void* p) { return static_cast<const NF_CYLINDER*>(p)->rad; }, 2.0},
            {"cone opening by 1 over 2", Cone, NF_TYPE_CONE,
             [](const void* p) { return static_cast<const NF_CONE*>(p)->apxang; }, std::atan(0.5)},
            {"sphere of radius 2", Sphere, NF_TYPE_SPHERE,
             [](const void* p) { return static_cast<const NF_SPHERE*>(p)->rad; }, 2.0},
            {"torus of radii 3 and 1", TorusPiece, NF_TYPE_TORUS,
             [](const void* p) { return static_cast<const NF_TORUS*>(p)->majrad; }, 3.0},
            {"cubic profile: its profile's end height", General, NF_TYPE_REVOLUTION,
             [](const void* p) {
                 const NF_REVOLUTION* r = static_cast<const NF_REVOLUTION*>(p);
                 double q[3] = {0, 0, 0};
                 // The knots are clamped, so the last control point is also the profile's end
                 // point (2, 0, 3), whose height is expected.
                 ac_GetNbcCptOrd(1e-12, r->prfcrv, r->prfcrv->ncpnt - 1, q);
                 return q[2];
             },
             3.0},
        };
        for (const auto& c : aCase) {
            SCOPED_TRACE(c.acCase);
            SurfacePtr s = revtest::InDirection(c.pfnMake(), iRotDir);
            int bYes = -1, iType = -2, iNrm = -2;
            void* pRaw = nullptr;
            ASSERT_EQ(0, nfApNfRv2(&kRvTol, 1e-5, s.get(), 1, &bYes, &iType, &pRaw, nullptr, &iNrm));
            FormPtr form(pRaw);
            ASSERT_EQ(1, bYes);
            EXPECT_EQ(c.iType, iType);
            ASSERT_NE(nullptr, form);
            // The record begins with its type as an int32_t. pfnSize casts without a check of its
            // own, so a wrong kind must stop the test here.
            ASSERT_EQ(c.iType, *static_cast<const int32_t*>(form.get()));
            EXPECT_NEAR(c.dSize, c.pfnSize(form.get()), 1e-6);
            EXPECT_TRUE(iNrm == 0 || iNrm == 1);
        }
    }
}

// A surface that is no revolution is an answer, not an error: the call returns 0 with flag 0, type
// -1 and a null record. The nudges of 1e-3 are a hundred times the 1e-5 passed to the call.
TEST_F(RevolutionJudgeTest, NearMissesAreNotRevolutions)
{
    const struct {
        const char* acCase;
        SurfacePtr (*pfnMake)();
        int bUniform;
    } aCase[] = {
        {"bowl", natest::Bicubic, 1},
        {"rectangle", [] { return natest::Plane(false); }, 1},
        // Concentric circles: they give no axis.
        {"flat annulus",
         [] { return revtest::Revolve(revtest::Line({1, 0, 0}, {2, 0, 0}), kO, kZ, 2 * M_PI); }, 1},
        {"cylinder with one control point off by 1e-3", [] { return Nudged(Cylinder(), 1, 1, 1e-3); }, 1},
        {"sphere with one control point off by 1e-3", [] { return Nudged(Sphere(), 2, 1, 1e-3); }, 1},
        {"hyperboloid, circles starting at different angles", Hyperboloid, 1},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acCase);
        SurfacePtr s = c.pfnMake();
        int bYes = -1, iType = -2, iRot = -2;
        void* pForm = nullptr;
        ASSERT_EQ(0, nfApNfRv2(&kRvTol, 1e-5, s.get(), c.bUniform, &bYes, &iType, &pForm, &iRot, nullptr));
        EXPECT_EQ(0, bYes);
        EXPECT_EQ(-1, iType);
        EXPECT_EQ(nullptr, pForm);
    }
}

TEST_F(RevolutionJudgeTest, WithoutTheUniformSweepDemandCirclesMayStartAnywhere)
{
    // The hyperboloid's end circles have one radius, but its rulings are
    // skew to the axis: a general revolution, not a cylinder.
    SurfacePtr s = Hyperboloid();
    int bYes = -1, iType = -2, iRot = -2;
    void* pRaw = nullptr;
    // The 0 drops the demand on the circles' start angles, the one condition that made the
    // near-miss test refuse this surface.
    ASSERT_EQ(0, nfApNfRv2(&kRvTol, 1e-5, s.get(), 0, &bYes, &iType, &pRaw, &iRot, nullptr));
    FormPtr form(pRaw);
    EXPECT_EQ(1, bYes);
    EXPECT_EQ(NF_TYPE_REVOLUTION, iType);
    EXPECT_EQ(0, iRot);
    ASSERT_NE(nullptr, form);
    const NF_REVOLUTION* pzRev = static_cast<const NF_REVOLUTION*>(form.get());
    ASSERT_EQ(NF_TYPE_REVOLUTION, pzRev->type);
    evaltest::ExpectNear3({0, 0, 1}, pzRev->n_vec, 1e-9, "axis");
    // Its waist: the profile's middle lies sqrt(2) from the axis.
    double p[3];
    // The ruling joins two circles of radius 2 but comes closer to the axis in between; on a
    // cylinder this distance would be 2.
    ASSERT_EQ(0, nwGtPtVc(&kRvTol, 0, 0.5 * (pzRev->botprm + pzRev->topprm), pzRev->prfcrv, p, nullptr, nullptr));
    EXPECT_NEAR(std::sqrt(2.0), std::hypot(p[0], p[1]), 1e-9);
    // nfApNfRv has no such argument and answers here as nfApNfRv2 does with 1.
    ASSERT_EQ(0, nfApNfRv(&kRvTol, 1e-5, s.get(), &bYes, &iType, nullptr, nullptr, nullptr));
    EXPECT_EQ(0, bYes);
}

// The arc spans 120 degrees to each side, and 1 + 2 cos 120 = 0 puts its ends on the axis, at
// heights of plus and minus sqrt(3).
TEST_F(RevolutionJudgeTest, TheOuterPartOfASpindleTorusIsATorusWhoseParallelsEndOnTheAxis)
{
    // Major radius 1, minor 2: the meridians start and end on the axis, so
    // the first and last parallels collapse to points of the axis.
    SurfacePtr s = revtest::Revolve(revtest::Arc({1, 0, 0}, kX, kZ, 2, -2 * M_PI / 3, 2 * M_PI / 3), kO, kZ,
                                    M_PI / 2);
    int bYes = -1, iType = -2;
    void* pRaw = nullptr;
    ASSERT_EQ(0, nfApNfRv2(&kRvTol, 1e-5, s.get(), 1, &bYes, &iType, &pRaw, nullptr, nullptr));
    FormPtr form(pRaw);
    EXPECT_EQ(1, bYes);
    ASSERT_EQ(NF_TYPE_TORUS, iType);
    const NF_TORUS* pzTorus = static_cast<const NF_TORUS*>(form.get());
    ASSERT_NE(nullptr, pzTorus);
    EXPECT_NEAR(1.0, pzTorus->majrad, 1e-6);
    EXPECT_NEAR(2.0, pzTorus->minrad, 1e-6);
    evaltest::ExpectNear3({0, 0, 0}, pzTorus->origin, 1e-6, "centre");
}

// Each row spoils one argument and leaves the others valid, so code and comment belong to that
// argument. The entries carry the name nfApNfRv although nfApNfRv2 is called.
TEST_F(RevolutionJudgeTest, BadInputsAreRefused)
{
    SurfacePtr s = Cylinder();
    int bYes = -1, iType = -2;
    const struct {
        const char* acCase;
        NF_SURFACE* pzSurface;
        int* pbYes;
        int* piType;
        int iRc;
        const char* acComment;
    } aCase[] = {
        {"null flag", s.get(), nullptr, &iType, 1, "illegal inputs ( ysno )"},
        {"null type", s.get(), &bYes, nullptr, 2, "illegal inputs ( type )"},
        {"null surface", nullptr, &bYes, &iType, 3, "illegal inputs ( surf )"},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acCase);
        EXPECT_EQ(c.iRc, nfApNfRv2(&kRvTol, 1e-5, c.pzSurface, 1, c.pbYes, c.piType, nullptr, nullptr, nullptr));
        EXPECT_EQ("nfApNfRv", evaltest::TopError().name);
        EXPECT_EQ(c.acComment, evaltest::TopError().comment);
    }
    // The pair holds the first two values of kRvTol. With 9 as its second argument ap_CalcRevData
    // returns 7 and makes no record; with a null record pointer it returns 1.
    double adPair[2] = {1e-6, 1e-12};
    void* pForm = nullptr;
    EXPECT_EQ(7, ap_CalcRevData(adPair, 9, 1, s.get(), 1, &pForm, nullptr));
    EXPECT_EQ(1, ap_CalcRevData(adPair, 2, 1, s.get(), 1, nullptr, nullptr));
    EXPECT_EQ(nullptr, pForm);
}

} // namespace
