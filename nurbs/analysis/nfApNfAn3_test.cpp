/*
 * Checks nfApNfAn3 on surfaces whose kind is known beforehand: which type code it reports, which
 * directions go with it, and who ends up owning the form record. Small builders make a quarter
 * cylinder and a flat annulus by revolving a line about z, and the shared helpers supply the bowl,
 * the plane and the random surfaces. The tests preset the outputs to -2, which is neither a type,
 * a direction nor the "none" answer -1, so an output left unwritten can be told from a negative
 * answer. A returned record is held by FormPtr, so it is freed even when a later check stops the
 * test.
 */
#include "nurbs/analysis/nfApNfAn3.h"

#include "nurbs/analysis/NurbsAnalysisTestSupport.h"
#include "nurbs/analysis/RevolvedSurfaceTestSupport.h"
#include "nurbs/analysis/na_testing.h"
#include "nurbs/zb/zb_forms.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using evaltest::SurfacePtr;
using evaltest::V3;

class AnalyticDispatchTest : public natest::ProjectionTest {};

const ZB_TOL kAnTol = {1e-6, 1e-12, 1e-5};
const V3 kO{0, 0, 0}, kZ{0, 0, 1};

struct FormFree {
    // nfFreGeo takes the address of the pointer, so it gets that of the local copy p. unique_ptr
    // does not call the deleter for null, so a surface of no kind needs no special case.
    void operator()(void* p) const { nfFreGeo(&p); }
};
using FormPtr = std::unique_ptr<void, FormFree>;

// Quarter cylinder of radius 2 turning in v about z: a revolution and a
// tabulated cylinder (its generators are straight and parallel).
SurfacePtr Cylinder()
{
    return revtest::Revolve(revtest::Line({2, 0, 0}, {2, 0, 3}), kO, kZ, M_PI / 2);
}

// Flat annulus: a plane, and swept by a turn about its normal.
SurfacePtr Annulus()
{
    return revtest::Revolve(revtest::Line({1, 0, 0}, {2, 0, 0}), kO, kZ, M_PI / 2);
}

TEST_F(AnalyticDispatchTest, TheFirstKindTriedAndFoundWins)
{
    // The order of the tries shows where a surface fits two kinds. The annulus is also a surface
    // of revolution but must come back as a plane, with both directions -1. The cylinder gives
    // direction 1 as a revolution, since it turns in v, and 0 as a tabulated cylinder.
    const struct {
        const char* acCase;
        SurfacePtr (*pfnMake)();
        int bPlane, bRev, bTab;
        int iType, iDir, iNrmKnown;  // iNrmKnown: the flag is 0 or 1, else -1
    } aCase[] = {
        {"annulus with every try", Annulus, 1, 1, 1, NF_TYPE_PLANE, -1, 0},
        {"cylinder with every try", Cylinder, 1, 1, 1, NF_TYPE_CYLINDER, 1, 1},
        // Without the revolution try the generators make it tabulated: the
        // sweep runs along u, the profile direction of the revolve.
        {"cylinder without the revolution try", Cylinder, 1, 0, 1, NF_TYPE_TABCYL, 0, 0},
        {"cylinder with the plane try only", Cylinder, 1, 0, 0, -1, -1, 0},
        {"bowl with every try", natest::Bicubic, 1, 1, 1, -1, -1, 0},
        {"annulus with no try", Annulus, 0, 0, 0, -1, -1, 0},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acCase);
        SurfacePtr s = c.pfnMake();
        int iType = -2, iDir = -2, iNrm = -2;
        void* pRaw = nullptr;
        ASSERT_EQ(0, nfApNfAn3(&kAnTol, 1e-5, s.get(), 1, c.bPlane, c.bRev, c.bTab, &iType, &pRaw, &iDir, &iNrm));
        FormPtr form(pRaw);
        EXPECT_EQ(c.iType, iType);
        EXPECT_EQ(c.iDir, iDir);
        if (c.iNrmKnown) {
            EXPECT_TRUE(iNrm == 0 || iNrm == 1) << iNrm;
        } else {
            EXPECT_EQ(-1, iNrm);
        }
        if (c.iType == -1) {
            EXPECT_EQ(nullptr, form);
        } else {
            ASSERT_NE(nullptr, form);
            // Reading the type through an untyped pointer relies on the form record starting with
            // its type code as an int32_t.
            EXPECT_EQ(c.iType, *static_cast<const int32_t*>(form.get()));
        }
    }
}

TEST_F(AnalyticDispatchTest, RandomSurfacesAreNoneOfTheKinds)
{
    for (unsigned uSeed = 1; uSeed <= 12; ++uSeed) {
        for (const bool bRational : {false, true}) {
            SCOPED_TRACE(testing::Message() << "seed " << uSeed << (bRational ? ", rational" : ""));
            SurfacePtr s = natest::RandomSurface(uSeed, bRational);
            int iType = -2, iDir = -2;
            void* pRaw = nullptr;
            // The null last argument also covers leaving out the normal flag while the direction
            // is still asked for.
            ASSERT_EQ(0, nfApNfAn3(&kAnTol, 1e-5, s.get(), 0, 1, 1, 1, &iType, &pRaw, &iDir, nullptr));
            EXPECT_EQ(-1, iType);
            EXPECT_EQ(-1, iDir);
            EXPECT_EQ(nullptr, pRaw);
        }
    }
}

TEST_F(AnalyticDispatchTest, ANotANumberInTheControlNetMakesNoKind)
{
    const struct {
        const char* acCase;
        SurfacePtr (*pfnMake)();
    } aCase[] = {
        {"plane", [] { return natest::Plane(false); }},
        {"cylinder", Cylinder},
        {"bicubic", natest::Bicubic},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acCase);
        SurfacePtr s = c.pfnMake();
        s->cpnt[2] = std::nan("");  // z of the first control point
        int iType = -2;
        void* pRaw = nullptr;
        const int iRc = nfApNfAn3(&kAnTol, 1e-5, s.get(), 1, 1, 1, 1, &iType, &pRaw, nullptr, nullptr);
        FormPtr form(pRaw);
        // Refused or answered no, never recognised.
        if (iRc == 0) {
            EXPECT_EQ(-1, iType);
        }
        EXPECT_EQ(nullptr, form);
    }
}

TEST_F(AnalyticDispatchTest, ARecordNotAskedForIsFreedAndTheTypeStillReported)
{
    // Run under the leak checker: the cylinder record must not stay behind.
    SurfacePtr s = Cylinder();
    int iType = -2;
    ASSERT_EQ(0, nfApNfAn3(&kAnTol, 1e-5, s.get(), 1, 1, 1, 1, &iType, nullptr, nullptr, nullptr));
    EXPECT_EQ(NF_TYPE_CYLINDER, iType);
}

TEST_F(AnalyticDispatchTest, BadInputsAreRefusedAndOutputsLeftAlone)
{
    SurfacePtr s = Cylinder();
    int iType = -2, iDir = -2;
    EXPECT_EQ(1, nfApNfAn3(&kAnTol, 1e-5, nullptr, 1, 1, 1, 1, &iType, nullptr, &iDir, nullptr));
    EXPECT_EQ("nfApNfAn", evaltest::TopError().name);
    EXPECT_EQ("illegal inputs ( surfp )", evaltest::TopError().comment);
    EXPECT_EQ(2, nfApNfAn3(&kAnTol, 1e-5, s.get(), 1, 1, 1, 1, nullptr, nullptr, &iDir, nullptr));
    EXPECT_EQ("illegal inputs ( type )", evaltest::TopError().comment);
    // The first call had a valid type pointer and both had a valid direction pointer, so the -2
    // values show that neither refusal wrote to them.
    EXPECT_EQ(-2, iType);
    EXPECT_EQ(-2, iDir);
}

} // namespace
