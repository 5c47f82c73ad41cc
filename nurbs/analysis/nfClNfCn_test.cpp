/*
 * Turns straight profiles about the z axis into cone surfaces, converts them back with nfClNfCn
 * and compares the resulting record with values known from the profile. A test builds the surface,
 * calls the converter with the tolerance pair kPair, hands the record to a ConePtr and then checks
 * its fields. Further tests cover the boundary angle range, shapes that have no apex, and refused
 * arguments, where the return code is read together with the error stack.
 */
#include "nurbs/analysis/nfClNfCn.h"

#include "nurbs/analysis/RevolvedSurfaceTestSupport.h"
#include "nurbs/analysis/na_testing.h"
#include "nurbs/zb/zb_forms.h"

#include <gtest/gtest.h>

using namespace revtest;

namespace {

// The slope test reads the thread's underflow tolerance.
class ConeCalcTest : public natest::ProjectionTest {};

struct FormFree {
    void operator()(NF_CONE* p) const
    {
        // nfFreGeo takes the address of a void pointer, so the typed pointer is copied into one
        // first.
        void* pv = p;
        nfFreGeo(&pv);
    }
};
using ConePtr = std::unique_ptr<NF_CONE, FormFree>;

} // namespace

TEST_F(ConeCalcTest, RevolvedLinesGiveApexHalfAngleAndHeights)
{
    // Profiles in the xz plane turned about z by half a turn. Heights as the
    // record keeps them: botheight the apex distance of the larger end,
    // topheight of the smaller one, negated and exchanged when the cone
    // opens against n.
    struct Case {
        // In row 1 the profile reaches height 1 and 3 above an apex at the origin, which gives
        // topheight 1 and botheight 3. In rows 3 and 4 the apex at z = 3 lies above the larger
        // end, 3 away against n, so the pair becomes 0 and -3. In the last row the profile crosses
        // the apex: the larger end is at 2, the other at -1.
        const char* acName;
        V3 p, q;
        int iRotDir;
        V3 apex, u;
        double dHalf, dBot, dTop;
        int iNrmDir;
    } aCase[] = {
        {"frustum, turning in v", {1, 0, 1}, {3, 0, 3}, 1, {0, 0, 0}, {1, 0, 0}, M_PI / 4, 3, 1, 0},
        {"frustum, turning in u", {1, 0, 1}, {3, 0, 3}, 0, {0, 0, 0}, {1, 0, 0}, M_PI / 4, 3, 1, 1},
        {"apex at the profile end", {2, 0, 0}, {0, 0, 3}, 1, {0, 0, 3}, {1, 0, 0}, std::atan(2.0 / 3.0), 0, -3, 0},
        {"apex at the profile start", {0, 0, 3}, {2, 0, 0}, 0, {0, 0, 3}, {1, 0, 0}, std::atan(2.0 / 3.0), 0, -3, 0},
        {"generator through the apex", {-1, 0, -1}, {2, 0, 2}, 1, {0, 0, 0}, {-1, 0, 0}, M_PI / 4, 2, -1, 0},
    };
    for (const Case& c : aCase) {
        SurfacePtr s = InDirection(Revolve(Line(c.p, c.q), {0, 0, 0}, {0, 0, 1}, M_PI), c.iRotDir);
        NF_CONE* pz = nullptr;
        // The value -5 is no legal flag, so a call that leaves the flag unwritten fails the
        // comparison below.
        int iNrm = -5;
        ASSERT_EQ(0, nfClNfCn(kPair, s.get(), c.iRotDir, 1, &pz, &iNrm)) << c.acName;
        ConePtr cone(pz);
        EXPECT_EQ(NF_TYPE_CONE, pz->type);
        ExpectNear3(c.apex, pz->origin, 1e-9, c.acName);
        ExpectNear3({0, 0, 1}, pz->n_vec, 1e-9, c.acName);
        ExpectNear3(c.u, pz->u_vec, 1e-9, c.acName);
        // The expected v is n x u; with n = (0, 0, 1) this is (-u.y, u.x, 0).
        ExpectNear3({-c.u[1], c.u[0], 0}, pz->v_vec, 1e-9, c.acName);
        EXPECT_NEAR(c.dHalf, pz->apxang, 1e-9) << c.acName;
        EXPECT_NEAR(c.dBot, pz->botheight, 1e-9) << c.acName;
        EXPECT_NEAR(c.dTop, pz->topheight, 1e-9) << c.acName;
        EXPECT_NEAR(0.0, pz->bgnang, 1e-9) << c.acName;
        EXPECT_NEAR(M_PI, pz->endang, 1e-9) << c.acName;
        EXPECT_EQ(c.iNrmDir, iNrm) << c.acName;
    }
}

TEST_F(ConeCalcTest, BoundaryRangeIsTakenWhenNoSweepIsAsked)
{
    SurfacePtr s = Revolve(Line({1, 0, 1}, {3, 0, 3}), {0, 0, 0}, {0, 0, 1}, 0.75 * M_PI);
    NF_CONE* pz = nullptr;
    ASSERT_EQ(0, nfClNfCn(kPair, s.get(), 1, 0, &pz, nullptr));
    ConePtr cone(pz);
    EXPECT_NEAR(0.0, pz->bgnang, 1e-9);
    EXPECT_NEAR(0.75 * M_PI, pz->endang, 1e-9);
}

TEST_F(ConeCalcTest, CylindersAndFlatRingsAreNoCones)
{
    struct Case {
        const char* acName;
        V3 p, q;
    } aCase[] = {
        {"generator along the axis", {2, 0, 0}, {2, 0, 3}},
        {"generator across the axis", {1, 0, 0}, {3, 0, 0}},
    };
    for (const Case& c : aCase) {
        // Clearing on each pass makes the top entry belong to the current row.
        erClear();
        SurfacePtr s = Revolve(Line(c.p, c.q), {0, 0, 0}, {0, 0, 1}, M_PI);
        NF_CONE* pz = nullptr;
        EXPECT_EQ(9, nfClNfCn(kPair, s.get(), 1, 1, &pz, nullptr)) << c.acName;
        EXPECT_EQ(nullptr, pz);
        EXPECT_EQ("ap_CalculateScalarData", TopError().name) << c.acName;
        EXPECT_EQ("Cylinder?", TopError().comment) << c.acName;
    }
}

TEST_F(ConeCalcTest, RefusalsOfTheContract)
{
    SurfacePtr s = Revolve(Line({1, 0, 1}, {3, 0, 3}), {0, 0, 0}, {0, 0, 1}, M_PI);
    NF_CONE* pz = nullptr;
    EXPECT_EQ(1, nfClNfCn(kPair, s.get(), 1, 1, nullptr, nullptr));
    EXPECT_EQ("illegal inputs ( conep )", TopError().comment);
    EXPECT_EQ(2, nfClNfCn(kPair, s.get(), -1, 1, &pz, nullptr));
    EXPECT_EQ("rotdir must be determined before", TopError().comment);
    erClear();
    // A direction of 2 gets past the entry check, which refuses -1, and is caught in the
    // extraction. Hence two entries, the inner one at index 0.
    EXPECT_EQ(3, nfClNfCn(kPair, s.get(), 2, 1, &pz, nullptr));
    ASSERT_EQ(2, ErrorCount());
    EXPECT_EQ(31, ErrorAt(0).code);
    EXPECT_EQ("rotdir must be determined before", ErrorAt(0).comment);
    EXPECT_EQ(nullptr, pz);
}
