/*
 * The tests build tori by revolving a circular arc about the z axis, or from stacked circles, and
 * compare the extracted torus record and normal flag with values worked out by hand. The record is
 * a heap object that the caller frees, so a successful extraction is followed by handing it to an
 * owning pointer. Other tests classify tube ranges on records made directly by the setter, or
 * drive the refusal paths. Those read the error stack, which outlives a call and has to be cleared
 * where an earlier entry would be mistaken for a new one.
 */
#include "nurbs/analysis/nfClNfTr.h"

#include "nurbs/analysis/RevolvedSurfaceTestSupport.h"
#include "nurbs/analysis/na_set_forms.h"
#include "nurbs/analysis/na_torus_lemon.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_forms.h"

#include <gtest/gtest.h>

using namespace revtest;

namespace {

class TorusCalcTest : public EvalTest {};

// Lets unique_ptr release a torus record through the library's own free routine. That routine
// takes the address of a void pointer, hence the local copy.
struct FormFree {
    void operator()(NF_TORUS* p) const
    {
        void* pv = p;
        nfFreGeo(&pv);
    }
};
using TorusPtr = std::unique_ptr<NF_TORUS, FormFree>;

const double kDeg = M_PI / 180.0;

// Tube of radius r about the circle of radius R round z, tube angles a0 to
// a1 (from +x towards +z), turned about z by the angle.
SurfacePtr Torus(double R, double r, double a0, double a1, double dTurn, int iRotDir)
{
    // The arc's first direction points away from the axis, so tube angle 0 is the point at x = R +
    // r and 180 degrees the one at x = R - r. For R = 1, r = 2 the latter is x = -1, beyond the
    // axis.
    CurvePtr p = Arc({R, 0, 0}, {1, 0, 0}, {0, 0, 1}, r, a0, a1);
    return InDirection(Revolve(p, {0, 0, 0}, {0, 0, 1}, dTurn), iRotDir);
}

} // namespace

TEST_F(TorusCalcTest, RevolvedCirclesGiveRadiiAndTubeAngles)
{
    struct Case {
        const char* acName;
        double R, r, a0, a1, dTurn;
        int iRotDir;
        double dBot, dTop;
        int iNrmDir;
    } aCase[] = {
        // The outer half: the range from -90 to 90 degrees, kept a turn on.
        {"ring, outer half", 3, 1, -M_PI / 2, M_PI / 2, M_PI, 1, 1.5 * M_PI, 2.5 * M_PI, 0},
        {"ring, outer half, turning in u", 3, 1, -M_PI / 2, M_PI / 2, M_PI, 0, 1.5 * M_PI, 2.5 * M_PI, 1},
        {"ring, inner quarter", 3, 1, M_PI / 2, M_PI, 0.5 * M_PI, 1, M_PI / 2, M_PI, 0},
        {"ring, profile running back", 3, 1, M_PI, M_PI / 2, 0.5 * M_PI, 1, M_PI / 2, M_PI, 1},
        {"full tube", 3, 1, 0, 2 * M_PI, M_PI, 1, 0, 2 * M_PI, 0},
        // Wholly beyond the axis of a spindle torus: the flag is inverted.
        {"lemon", 1, 2, 150 * kDeg, 210 * kDeg, M_PI, 1, 150 * kDeg, 210 * kDeg, 1},
    };
    for (const Case& c : aCase) {
        SurfacePtr s = Torus(c.R, c.r, c.a0, c.a1, c.dTurn, c.iRotDir);
        NF_TORUS* pz = nullptr;
        // No flag has the value -5, so an output left unwritten fails the comparison below.
        int iNrm = -5;
        ASSERT_EQ(0, nfClNfTr(kPair, s.get(), c.iRotDir, 1, &pz, &iNrm)) << c.acName;
        TorusPtr t(pz);
        EXPECT_EQ(NF_TYPE_TORUS, pz->type);
        ExpectNear3({0, 0, 0}, pz->origin, 1e-9, c.acName);
        ExpectNear3({0, 0, 1}, pz->n_vec, 1e-9, c.acName);
        // This holds for the lemon too: its points lie at negative x, yet u_vec still points from
        // the axis to the tube centre.
        ExpectNear3({1, 0, 0}, pz->u_vec, 1e-9, c.acName);
        ExpectNear3({0, 1, 0}, pz->v_vec, 1e-9, c.acName);
        EXPECT_NEAR(c.R, pz->majrad, 1e-9) << c.acName;
        EXPECT_NEAR(c.r, pz->minrad, 1e-9) << c.acName;
        EXPECT_NEAR(0.0, pz->bgnang, 1e-9) << c.acName;
        EXPECT_NEAR(c.dTurn, pz->endang, 1e-9) << c.acName;
        // Angles are compared as stored, not modulo a turn, so -90 to 90 degrees must come back as
        // 270 to 450. A profile running from 180 down to 90 comes back in rising order.
        EXPECT_NEAR(c.dBot, pz->botang, 1e-9) << c.acName;
        EXPECT_NEAR(c.dTop, pz->topang, 1e-9) << c.acName;
        // A rising profile turning in v gives 0. Turning in u, running the profile backwards or
        // lying beyond the axis each flips the flag to 1.
        EXPECT_EQ(c.iNrmDir, iNrm) << c.acName;
    }
}

TEST_F(TorusCalcTest, RingTorusTakesItsBoundaryRangeWhenNoSweepIsAsked)
{
    SurfacePtr s = Torus(3, 1, -M_PI / 2, M_PI / 2, 0.75 * M_PI, 0);
    NF_TORUS* pz = nullptr;
    // The normal flag is optional: a null pointer for it is accepted, unlike one for the record.
    ASSERT_EQ(0, nfClNfTr(kPair, s.get(), 0, 0, &pz, nullptr));
    TorusPtr t(pz);
    EXPECT_NEAR(0.0, pz->bgnang, 1e-9);
    EXPECT_NEAR(0.75 * M_PI, pz->endang, 1e-9);
}

TEST_F(TorusCalcTest, ParallelButNotCoaxialCirclesTakeTheMeanOffset)
{
    // Parallels at z = -1, 0, 1 with normals along z; the middle (longest)
    // one sits 0.3 off the line of the others. The axis runs along z
    // through the longest centre moved by a third of the others' offsets.
    SurfacePtr s = Rows({{0, 0, -1}, {0.6, 0, 0}, {0, 0, 1}}, {3, 5, 3});
    // The rows blend quadratically, so the middle parallel has radius 3/4 + 5/2 + 3/4 = 4 and
    // centre x = 0.6/2 = 0.3, which puts its far point at 4.3.
    NF_TORUS* pz = nullptr;
    ASSERT_EQ(0, nfClNfTr(kPair, s.get(), 0, 1, &pz, nullptr));
    TorusPtr t(pz);
    ExpectNear3({0, 0, 1}, pz->n_vec, 1e-9);
    // From the longest centre, 0.3 + (-0.3 - 0.3)/3 = 0.1.
    ExpectNear3({0.1, 0, 0}, pz->origin, 1e-9);
    ExpectNear3({1, 0, 0}, pz->u_vec, 1e-9);
    // The profile circle through (3, 0, -1), (4.3, 0, 0), (3, 0, 1).
    const double c = 8.49 / 2.6;
    // Equal distance from (c, 0) to (3, 1) and (4.3, 0) gives 2.6 c = 8.49. The major radius is
    // counted from the shifted axis at x = 0.1, not from the z axis.
    EXPECT_NEAR(c - 0.1, pz->majrad, 1e-9);
    EXPECT_NEAR(4.3 - c, pz->minrad, 1e-9);
}

TEST_F(TorusCalcTest, ReversedUDirectionOfALemon)
{
    struct Case {
        const char* acName;
        double R, r, a0, a1;
        // A bReversed of -5 means the refused call must leave its output untouched.
        int iType, iResult, bReversed;
    } aCase[] = {
        {"lemon", 1, 2, 150 * kDeg, 210 * kDeg, NF_TYPE_TORUS, 0, 1},
        {"ring", 3, 1, -M_PI / 2, M_PI / 2, NF_TYPE_TORUS, 0, 0},
        {"not typed a torus", 3, 1, -M_PI / 2, M_PI / 2, NF_TYPE_CYLINDER, 2, -5},
    };
    for (const Case& c : aCase) {
        erClear();
        SurfacePtr s = Torus(c.R, c.r, c.a0, c.a1, M_PI, 1);
        // The type is set by hand because the function goes by this field: the same ring is
        // accepted as a torus and refused with 2 as a cylinder.
        s->type = c.iType;
        int bRev = -5;
        EXPECT_EQ(c.iResult, nfIsReversedUVecForLemonTorus(kPair, s.get(), 1, &bRev)) << c.acName;
        EXPECT_EQ(c.bReversed, bRev) << c.acName;
    }
    SurfacePtr s = Torus(3, 1, 0, 1, M_PI, 1);
    s->type = NF_TYPE_TORUS;
    int bRev = 0;
    EXPECT_EQ(3, nfIsReversedUVecForLemonTorus(kPair, s.get(), -1, &bRev));
    EXPECT_EQ("unknown flag", TopError().comment);
    EXPECT_EQ(1, nfIsReversedUVecForLemonTorus(kPair, s.get(), 1, nullptr));
}

// The crossings follow from R + r cos a = 0, so cos a = -1/2 here. Without the full-circle option
// a range strictly between them gives 1 and other ranges of a self-crossing tube give 2. With it,
// ranges reaching past a crossing give 3, as 100 to 200 degrees does, while 10 to 100 stays at 2.
TEST_F(TorusCalcTest, LemonTypesOfTubeRanges)
{
    // R = 1, r = 2: the tube crosses the axis at 120 and 240 degrees.
    struct Case {
        const char* acName;
        double R, r, dBot, dTop;
        int iFull, iType;
    } aCase[] = {
        {"ring", 3, 1, 0, 1, 0, 0},
        {"inside the crossings", 1, 2, 130 * kDeg, 230 * kDeg, 0, 1},
        {"inside, a turn on", 1, 2, 490 * kDeg, 590 * kDeg, 0, 1},
        {"across a crossing", 1, 2, 100 * kDeg, 200 * kDeg, 0, 2},
        {"across a crossing, full-circle option", 1, 2, 100 * kDeg, 200 * kDeg, 1, 3},
        {"outer arc, full-circle option", 1, 2, 10 * kDeg, 100 * kDeg, 1, 2},
        {"full turn", 1, 2, 0, 2 * M_PI, 0, 2},
        {"full turn, full-circle option", 1, 2, 0, 2 * M_PI, 1, 3},
        {"outer part, full-circle option", 1, 2, -100 * kDeg, 100 * kDeg, 1, 2},
        {"horn torus", 2, 2, 130 * kDeg, 230 * kDeg, 0, 2},
    };
    const double O[3] = {0, 0, 0}, X[3] = {1, 0, 0}, Y[3] = {0, 1, 0}, Z[3] = {0, 0, 1};
    for (const Case& c : aCase) {
        NF_TORUS* pz = nullptr;
        ASSERT_EQ(0, nfSetTor(O, X, Y, Z, c.R, c.r, 0, 1, c.dBot, c.dTop, &pz));
        TorusPtr t(pz);
        int iType = -5;
        ASSERT_EQ(0, nfTorusIsLemon2(kPair, pz, c.iFull, &iType)) << c.acName;
        EXPECT_EQ(c.iType, iType) << c.acName;
        // The plain function has no full-circle argument and must agree with the other one when
        // that option is off.
        if (c.iFull == 0) {
            int iPlain = -5;
            ASSERT_EQ(0, nfTorusIsLemon(kPair, pz, &iPlain));
            EXPECT_EQ(iType, iPlain) << c.acName;
        }
    }
    int iType = 0;
    EXPECT_EQ(1, nfTorusIsLemon(kPair, nullptr, &iType));
    EXPECT_EQ("NULL pointer", TopError().comment);
}

TEST_F(TorusCalcTest, RefusalsOfTheContract)
{
    SurfacePtr s = Torus(3, 1, -M_PI / 2, M_PI / 2, M_PI, 1);
    NF_TORUS* pz = nullptr;
    EXPECT_EQ(1, nfClNfTr(kPair, s.get(), 1, 1, nullptr, nullptr));
    EXPECT_EQ("illegal inputs ( trsp )", TopError().comment);
    EXPECT_EQ(2, nfClNfTr(kPair, s.get(), -1, 1, &pz, nullptr));
    // Empties the stack so that entry 0 below comes from the next call.
    erClear();
    // Unlike -1, a rotation of 7 passes the first check and is refused only by the extraction,
    // hence 3 instead of 2.
    EXPECT_EQ(3, nfClNfTr(kPair, s.get(), 7, 1, &pz, nullptr));
    EXPECT_EQ(5, ErrorAt(0).code);
    EXPECT_EQ(nullptr, pz);
}
