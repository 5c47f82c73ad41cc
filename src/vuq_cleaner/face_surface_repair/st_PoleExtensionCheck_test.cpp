// The knot insertion next to a pole and the judgement of a candidate
// surface, on the pole patch and its face.
#include "vuq_cleaner/face_surface_repair/st_PoleExtensionCheck.h"

#include "vuq_cleaner/face_surface_repair/PoleExtensionTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace poletest;
typedef PoleExtensionFixture PoleExtensionCheckTest;

// Passes 0, 1 and 2 insert 0, 1 and 3 knots into the v span next to the
// apex (at 0.5, then 0.25 and 0.75 of it); the row next to the apex after
// inserting v = 0.5 runs from (0.25, 0.5) to (0.75, 0.5), 0.5 long, and
// after v = 0.75 it is 0.25 long. A kind on both sides takes no knots.
TEST_F(PoleExtensionCheckTest, KnotPassesInsertNextToThePoleUntilTheRowIsTooShort)
{
    geotest::SurfacePtr pzPatch(PolePatch(0.0));
    const int aiMode[2] = {3, 0};
    struct Case {
        const char* acName;
        int iPass;
        int iSide;
        double dDist;
        bool bInserted, bTooShort;
        std::vector<double> vdV;
    };
    const Case aCase[] = {
        {"pass 0 copies", 0, 1, 0.05, false, false, {0, 1}},
        {"pass 1, one knot", 1, 1, 0.05, true, false, {0, 0.5, 1}},
        {"pass 2, three knots", 2, 1, 0.05, true, false, {0, 0.25, 0.5, 0.75, 1}},
        {"pass 1, row 0.5 long is too short for 0.6", 1, 1, 0.6, false, true, {}},
        {"pass 2, row 0.25 long is too short for 0.3", 2, 1, 0.3, true, true, {}},
        {"both sides take no knots", 2, 2, 0.05, false, false, {0, 1}},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        const int aiSide[2] = {c.iSide, -1};
        const double adDist[2] = {c.dDist, c.dDist};
        int bInserted = -1, bTooShort = -1;
        NF_SURFACE* pz = nullptr;
        ASSERT_EQ(0, st_InsertKnot(m_adTol, pzPatch.get(), c.iPass, aiMode, aiSide, adDist, &bInserted, &bTooShort,
                                   &pz));
        geotest::SurfacePtr pzNew(pz);
        EXPECT_EQ(c.bInserted, bInserted != 0);
        EXPECT_EQ(c.bTooShort, bTooShort != 0);
        if (c.bTooShort) {
            EXPECT_EQ(nullptr, pz);
            continue;
        }
        ASSERT_NE(nullptr, pz);
        EXPECT_EQ(c.vdV, Knots(pz, 1));
        EXPECT_EQ(Knots(pzPatch.get(), 0), Knots(pz, 0));
        // Knots change the net, never the shape.
        for (double u : {0.1, 0.5, 0.9})
            for (double v : {0.2, 0.6, 0.95}) {
                const auto a = At(pzPatch.get(), u, v), b = At(pz, u, v);
                EXPECT_NEAR(0.0, std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]), 1e-12);
            }
    }
    // The input is refused without outputs, and a fourth pass does not exist.
    int b1 = 0, b2 = 0;
    NF_SURFACE* pz = nullptr;
    const int aiSide[2] = {1, -1};
    const double adDist[2] = {0.05, 0.05};
    EXPECT_EQ(1, st_InsertKnot(m_adTol, nullptr, 1, aiMode, aiSide, adDist, &b1, &b2, &pz));
    EXPECT_EQ(2, st_InsertKnot(m_adTol, pzPatch.get(), 3, aiMode, aiSide, adDist, &b1, &b2, &pz));
    EXPECT_EQ(nullptr, pz);
    erClear();
}

// The check points of the triangle face sit on the triangle and on a
// patch that holds it; a patch lifted by 2 x is left by every point, a
// patch of another order needs the continuity check.
TEST_F(PoleExtensionCheckTest, CheckPointsAndValidationJudgeACandidateAgainstTheFace)
{
    AX_ELEMENT* pFace = PoleFace();
    NF_SURFACE* pzOld = SurfaceOf(pFace);
    StCheckPoints zPoints;
    ASSERT_EQ(0, st_SetupDistanceCheckPoint(m_adTol, pFace, 1, &zPoints));
    ASSERT_FALSE(zPoints.empty());
    for (const StCheckPointRow& r : zPoints) {
        ASSERT_GE(r.vdOther.size(), 2u);
        for (size_t j = 1; j < r.vdOther.size(); ++j)
            EXPECT_LT(r.vdOther[j - 1], r.vdOther[j]);
    }

    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(0, nfCpyNbf(pzOld, &pz));
    geotest::SurfacePtr pzSame(pz);
    pz = nullptr;
    ASSERT_EQ(0, nfCpyNbf(pzOld, &pz));
    geotest::SurfacePtr pzLifted(pz);
    for (int32_t i = 0; i < pzLifted->ucpnt * pzLifted->vcpnt; ++i)
        pzLifted->cpnt[4 * i + 2] += 0.02;

    int bOn = -1;
    EXPECT_EQ(0, st_CheckOnNbfInArea(m_adTol, 0.01, pzOld, pzSame.get(), 1, zPoints, &bOn));
    EXPECT_EQ(1, bOn);
    EXPECT_EQ(0, st_CheckOnNbfInArea(m_adTol, 0.01, pzOld, pzLifted.get(), 1, zPoints, &bOn));
    EXPECT_EQ(0, bOn);
    EXPECT_EQ(0, st_CheckOnNbfInArea(m_adTol, 0.01, pzOld, pzLifted.get(), 1, StCheckPoints(), &bOn));
    EXPECT_EQ(1, bOn);

    int iValid = 99;
    EXPECT_EQ(0, st_ValidateNewSurface(m_adTol, 0.01, pFace, nullptr, 1, 1, zPoints, pzSame.get(), &iValid));
    EXPECT_EQ(ST_CANDIDATE_ACCEPTED, iValid);
    EXPECT_EQ(0, st_ValidateNewSurface(m_adTol, 0.01, pFace, nullptr, 1, 1, zPoints, pzLifted.get(), &iValid));
    EXPECT_EQ(ST_CANDIDATE_LEAVES_OLD, iValid);
    EXPECT_EQ(0, st_ValidateNewSurface(m_adTol, 0.01, pFace, nullptr, 0, 1, zPoints, pzLifted.get(), &iValid));
    EXPECT_EQ(ST_CANDIDATE_LEAVES_OLD, iValid);
    EXPECT_EQ(1, st_ValidateNewSurface(m_adTol, 0.01, pFace, nullptr, 1, 1, zPoints, pzSame.get(), nullptr));
    erClear();

    int bNeed = -1;
    EXPECT_EQ(0, st_NeedToCheckExtendedSurface(pFace, pzSame.get(), &bNeed));
    EXPECT_EQ(0, bNeed);
    ASSERT_EQ(0, ac_SetNbfType(pzSame.get(), NF_TYPE_PLANE));
    EXPECT_EQ(0, st_NeedToCheckExtendedSurface(pFace, pzSame.get(), &bNeed));
    EXPECT_EQ(1, bNeed);
    geotest::SurfacePtr pzFlat = geotest::Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    ASSERT_EQ(0, ac_SetNbfType(pzFlat.get(), NF_TYPE_GENERAL));
    EXPECT_EQ(0, st_NeedToCheckExtendedSurface(pFace, pzFlat.get(), &bNeed));
    EXPECT_EQ(pzFlat->uord != pzOld->uord || pzFlat->vord != pzOld->vord ? 1 : 0, bNeed);
}

}  // namespace
