/*
 * Tests the classification of passing points, first its single steps and then the complete run of
 * uvPtDetm. Small tables on a cylinder, a sphere and a torus fix the pole and seam codes and the
 * moves across the seam with exact values. The later tests send curves through or from a pole and
 * check the finished parts table against both surface and curve. Determine wraps the complete run
 * and takes ownership of the parts, so a test can look at a failure and a success in the same way.
 */
#include "nurbs/uv/uvPtDetm.h"

#include "nurbs/nf/nf_iso.h"
#include "nurbs/nw/nw_conic.h"
#include "nurbs/uv/uvCnvtUV.h"
#include "nurbs/uv/UvPassTableTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace uvtest;

class PtDetmTest : public UvTest {};

// The value -9 is none of the codes expected in these tests, so a field that was never filled
// shows up in a comparison.
struct Detm {
    int iRc = -9;
    TablePtr parts;
    int32_t iPole = -9;
    int32_t iSeam = -9;
};

Detm Determine(UV_PASS_TABLE* pz)
{
    Detm d;
    UV_PASS_TABLE* pzParts = nullptr;
    d.iPole = d.iSeam = 0;
    d.iRc = uvPtDetm(pz, &pzParts, &d.iPole, &d.iSeam);
    // Ownership is taken whatever the return code, so a block handed out together with an error
    // would be caught by the checks for an empty pointer and still be freed.
    d.parts.reset(pzParts);
    return d;
}

TEST_F(PtDetmTest, RefusesBadHeaders)
{
    SurfacePtr s = Cylinder(1.0, 1.0);
    struct Case {
        const char* acComment;
        int iRc;
        // A plain function pointer is enough because the lambdas below capture nothing; each of
        // them spoils one header field.
        void (*set)(UV_PASS_TABLE*);
    };
    const Case aCase[] = {
        {"No input surface.", 2, [](UV_PASS_TABLE* p) { p->srfp = nullptr; }},
        {"u pole not 0,1,2,3.", 3, [](UV_PASS_TABLE* p) { p->upole = 4; }},
        {"v pole not 0,1,2,3.", 4, [](UV_PASS_TABLE* p) { p->vpole = -1; }},
        {"u seam not 0,1", 5, [](UV_PASS_TABLE* p) { p->useam = 2; }},
        {"v seam not 0,1.", 6, [](UV_PASS_TABLE* p) { p->vseam = -1; }},
    };
    for (const Case& c : aCase) {
        // A fresh table for each case keeps the spoiled fields from piling up, as an earlier check
        // would otherwise hide the later ones.
        TablePtr t = MakeTable(s.get(), Head{}, {{0.2, 0.5}, {0.3, 0.5}});
        c.set(t.get());
        const Detm d = Determine(t.get());
        EXPECT_EQ(c.iRc, d.iRc) << c.acComment;
        EXPECT_EQ("uvPtDetm", TopError().name);
        EXPECT_EQ(c.acComment, TopError().comment);
        EXPECT_FALSE(d.parts);
    }
    EXPECT_EQ(1, Determine(nullptr).iRc);
    EXPECT_EQ("No input passing points.", TopError().comment);
}

TEST_F(PtDetmTest, PoleSummaries)
{
    SurfacePtr s = Sphere(1.0);
    Head hu;
    hu.upole = 3, hu.urange[0] = 0.05, hu.urange[1] = 0.95;
    Head hv;
    hv.vpole = 3, hv.vrange[0] = 0.05, hv.vrange[1] = 0.95;
    struct Case {
        const Head* h;
        std::vector<Pt> v;
        int32_t iPole;
    };
    // The limits themselves belong to the pole areas: u = 0.95 gives 12 and v = 0.05 gives 21. A
    // table with a single point is valid too.
    const Case aCase[] = {
        {&hu, {{0.5, 0.5}, {0.6, 0.5}}, 0},
        {&hu, {{0.02, 0.5}, {0.5, 0.5}}, 11},
        {&hu, {{0.5, 0.5}, {0.95, 0.5}}, 12},
        {&hu, {{0.0, 0.5}, {0.5, 0.5}, {1.0, 0.5}}, 13},
        {&hv, {{0.5, 0.05}, {0.5, 0.5}}, 21},
        {&hv, {{0.5, 0.97}}, 22},
        {&hv, {{0.5, 0.0}, {0.5, 1.0}}, 23},
    };
    for (const Case& c : aCase) {
        TablePtr t = MakeTable(s.get(), *c.h, c.v);
        int32_t iPole = -1;
        ASSERT_EQ(0, ap_SetPoleFlags(t.get(), &iPole));
        EXPECT_EQ(c.iPole, iPole);
    }
    // Poles in both directions are refused by the side test itself.
    Head hb = hu;
    // The header alone is enough for the refusal: the only point, (0.5, 0.5), lies far from any
    // pole. uvPtDetm's header check would let this pair of values pass, since it looks at each
    // direction separately.
    hb.vpole = 1;
    TablePtr t = MakeTable(s.get(), hb, {{0.5, 0.5}});
    int32_t iPole = -1;
    EXPECT_EQ(2, ap_SetPoleFlags(t.get(), &iPole));
    EXPECT_EQ("(ap_SetPoleFlags)", TopError().name);
    EXPECT_EQ("error in uvByPole()", TopError().comment);
}

TEST_F(PtDetmTest, CrossingTheSeamStaysOnOneSheet)
{
    SurfacePtr s = Cylinder(1.0, 1.0);
    Head h;
    h.useam = 1, h.useamrange[0] = 0.005, h.useamrange[1] = 0.995;
    TablePtr t = MakeTable(s.get(), h, {{0.98, 0.5}, {0.998, 0.5}, {0.002, 0.5}, {0.02, 0.5}});
    int32_t iPole = 0, iSeam = -1;
    ASSERT_EQ(0, ap_SetAndAdjustSeamFlags(t.get(), &iPole, &iSeam));
    // 0.002 follows 0.998, a jump of -0.996, and is moved to the high end 1.0 with side 2. The
    // last point, 0.02, lies outside the seam area and stays, although the step to it is now just
    // as wide.
    EXPECT_EQ((std::vector<double>{0.98, 0.998, 1.0, 0.02}), Us(t.get()));
    EXPECT_EQ((std::vector<int32_t>{0, 2, 2, 0}), SeamSides(t.get()));
    // One neighbour wants the seam points high, the other low.
    EXPECT_EQ(14, iSeam);
    EXPECT_EQ(0, iPole);
}

TEST_F(PtDetmTest, ExactlyHalfTheRangeMovesNothing)
{
    SurfacePtr s = Cylinder(1.0, 1.0);
    Head h;
    // Very wide seam areas, so that points as far apart as 0.75 and 0.25 both count as seam points
    // and can be compared at all.
    h.useam = 1, h.useamrange[0] = 0.3, h.useamrange[1] = 0.7;
    TablePtr t = MakeTable(s.get(), h, {{0.75, 0.5}, {0.25, 0.5}});
    int32_t iPole = 0, iSeam = -1;
    ASSERT_EQ(0, ap_SetAndAdjustSeamFlags(t.get(), &iPole, &iSeam));
    // 0.25 - 0.75 is exactly -0.5 in binary and therefore not beyond the half range. Both sides
    // remain in use, hence the code 13.
    EXPECT_EQ((std::vector<double>{0.75, 0.25}), Us(t.get()));
    EXPECT_EQ((std::vector<int32_t>{2, 1}), SeamSides(t.get()));
    EXPECT_EQ(13, iSeam);

    t = MakeTable(s.get(), h, {{0.75, 0.5}, {0.2, 0.5}});
    ASSERT_EQ(0, ap_SetAndAdjustSeamFlags(t.get(), &iPole, &iSeam));
    // A difference of -0.55 is beyond the half range, so the second point joins the first at the
    // high end.
    EXPECT_EQ((std::vector<double>{0.75, 1.0}), Us(t.get()));
    EXPECT_EQ((std::vector<int32_t>{2, 2}), SeamSides(t.get()));
}

TEST_F(PtDetmTest, TorusCornerTakesTheSeamOfItsSecondPoint)
{
    SurfacePtr s = Torus(3.0, 1.0);
    Head h;
    h.useam = h.vseam = 1;
    h.useamrange[0] = h.vseamrange[0] = 0.01;
    h.useamrange[1] = h.vseamrange[1] = 0.99;
    struct Case {
        const char* acName;
        std::vector<Pt> v;
        int32_t iSide, iSeam;
    };
    // Both curves start on the corner (0, 0), where the sides 1 and 3 apply equally. Only the
    // second point tells them apart: (0, 0.1) gives the corner side 1, (0.1, 0) gives it side 3.
    const Case aCase[] = {
        {"along the u seam", {{0, 0}, {0, 0.1}, {0, 0.2}, {0, 0.3}}, 1, 13},
        {"along the v seam", {{0, 0}, {0.1, 0}, {0.2, 0}, {0.3, 0}}, 3, 23},
    };
    for (const Case& c : aCase) {
        TablePtr t = MakeTable(s.get(), h, c.v);
        const Detm d = Determine(t.get());
        ASSERT_EQ(0, d.iRc) << c.acName;
        EXPECT_EQ(c.iSeam, d.iSeam) << c.acName;
        EXPECT_EQ(0, d.iPole) << c.acName;
        // The corner has to carry the same side as the rest of the run. There is no pole here, so
        // no entry is inserted and the count stays at 4.
        EXPECT_EQ(std::vector<int32_t>(4, c.iSide), SeamSides(d.parts.get())) << c.acName;
        EXPECT_EQ(4, d.parts->npnt);
    }
}

TEST_F(PtDetmTest, MeridianFromTheSouthPole)
{
    SurfacePtr s = Sphere(1.0);
    NW_CURVE* pzC = nullptr;
    // The meridian v = 0.25 runs along u, so its parameter equals the u of the sphere and the
    // samples can use the same number for both.
    ASSERT_EQ(0, nfcNbsUvv(&kTol, 2, 0.0, 0.25, s.get(), &pzC));
    CurvePtr c(pzC);
    Head h;
    h.upole = 3, h.urange[0] = 0.05, h.urange[1] = 0.95;
    h.vseam = 1, h.vseamrange[0] = 0.005, h.vseamrange[1] = 0.995;
    // The pole sample carries an arbitrary v.
    TablePtr t = MakeTable(s.get(), h,
                           {{0.0, 0.9, 0, 0, 0.0}, {0.1, 0.25, 0, 0, 0.1}, {0.2, 0.25, 0, 0, 0.2},
                            {0.3, 0.25, 0, 0, 0.3}, {0.4, 0.25, 0, 0, 0.4}},
                           c.get());
    const Detm d = Determine(t.get());
    ASSERT_EQ(0, d.iRc);
    EXPECT_EQ(11, d.iPole);
    EXPECT_EQ(0, d.iSeam);
    const UV_PASS_TABLE* pz = d.parts.get();
    // Five samples and one leaving entry; a curve that starts on the pole has no entering one.
    ASSERT_EQ(6, pz->npnt);
    EXPECT_EQ((std::vector<int32_t>{0, 2, 0, 0, 0, 0}), Entries(pz));
    EXPECT_EQ((std::vector<int32_t>{1, -1, 0, 0, 0, 0}), Kinds(pz));
    EXPECT_NEAR(0.05, uvPassPoint(pz, 1)->u, 1e-12);
    for (int32_t i = 0; i < pz->npnt; ++i) {
        const UV_PASS_POINT* p = uvPassPoint(pz, i);
        // This includes the pole sample, whose v of 0.9 must have been replaced by that of the
        // meridian.
        EXPECT_NEAR(0.25, p->v, 1e-12) << i;
        // Each 3D point is the surface point at its (u, v) and lies on the
        // curve at its parameter.
        ExpectNear3(At(s.get(), p->u, p->v), p->xyz, 1e-15);
        V3 C{};
        ASSERT_EQ(0, nwCvVect(c.get(), p->t, 0, C.data(), nullptr));
        ExpectNear3(C, p->xyz, 1e-6);
    }
    // Extending the samples at 0.2 and 0.1 by half a step gives 0.05. The tolerance is wider than
    // for u because with a curve the parameter comes from a search on it.
    EXPECT_NEAR(0.05, uvPassPoint(pz, 1)->t, 1e-6);
}

// A great circle through the south pole, sampled and mapped onto the sphere
// by projection: the samples on the pole carry no usable v, the parts run
// along the pole and every point stays on the curve.
TEST_F(PtDetmTest, GreatCircleThroughThePole)
{
    const double r = 1.0;
    SurfacePtr s = Sphere(r);
    // With U pointing down, angle 0 is the south pole, so the arc from -0.3 pi to 0.3 pi passes
    // through the pole at its middle and ends the same distance away on either side.
    const double o[3] = {0, 0, 0}, U[3] = {0, 0, -r}, V[3] = {0, r, 0};
    NW_CURVE* pzC = nullptr;
    ASSERT_EQ(0, nwCvCrNb(&kTol, o, U, V, -0.3 * kPi, 0.3 * kPi, &pzC));
    CurvePtr c(pzC);
    // The valid parameter range is read from the knots, as it need not equal the angles passed in.
    const double t0 = c->knot[c->mord - 1], t1 = c->knot[c->ncpnt];
    Head h;
    h.upole = 3, h.urange[0] = 0.08, h.urange[1] = 0.92;
    h.vseam = 1, h.vseamrange[0] = 0.005, h.vseamrange[1] = 0.995;
    std::vector<Pt> vPt;
    const int n = 12;
    for (int i = 0; i <= n; ++i) {
        Pt p;
        p.t = t0 + (t1 - t0) * i / n;
        double d = 0;
        // Results below zero are accepted here as well; the distance check below decides whether
        // the projection is usable.
        EXPECT_LE(uvCnvtUV(0, p.t, c.get(), s.get(), &p.u, &p.v, &d), 0);
        EXPECT_LT(d, 1e-6);
        vPt.push_back(p);
    }
    TablePtr t = MakeTable(s.get(), h, vPt, c.get());
    uvPassPoint(t.get(), 0)->t = t0;
    const Detm d = Determine(t.get());
    ASSERT_EQ(0, d.iRc);
    EXPECT_EQ(11, d.iPole);
    EXPECT_EQ(0, d.iSeam);
    const UV_PASS_TABLE* pz = d.parts.get();
    // The 13 samples plus one entry on each side of the pole make 15.
    ASSERT_EQ(n + 3, pz->npnt);
    std::vector<int32_t> viKind(n + 3, 0);
    int32_t s0 = -1, e0 = -1;
    for (int32_t i = 0; i < pz->npnt; ++i) {
        if (uvPassPoint(pz, i)->poleentry == UV_ENTRY_ENTER)
            s0 = i;
        if (uvPassPoint(pz, i)->poleentry == UV_ENTRY_LEAVE)
            e0 = i;
    }
    ASSERT_GT(s0, 0);
    // At least one point must lie between the two entries, otherwise the checks of the interior
    // below would pass without testing anything.
    ASSERT_GT(e0, s0 + 1);
    for (int32_t i = s0; i <= e0; ++i)
        viKind[i] = i == s0 || i == e0 ? UV_PART_MIDDLE : UV_PART_IN_MIDDLE;
    EXPECT_EQ(viKind, Kinds(pz));
    EXPECT_NEAR(0.08, uvPassPoint(pz, s0)->u, 1e-9);
    EXPECT_NEAR(0.08, uvPassPoint(pz, e0)->u, 1e-9);
    // The arc comes down on the side of negative y, v = 0.75, and goes up on the opposite side, v
    // = 0.25, half a turn away.
    EXPECT_NEAR(0.75, uvPassPoint(pz, s0)->v, 1e-6);
    EXPECT_NEAR(0.25, uvPassPoint(pz, e0)->v, 1e-6);
    for (int32_t i = 0; i < pz->npnt; ++i) {
        const UV_PASS_POINT* p = uvPassPoint(pz, i);
        if (i > s0 && i < e0) {
            // Inside the part: on the collapsed edge, v from 0.75 down to 0.25.
            EXPECT_LT(p->v, uvPassPoint(pz, i - 1)->v) << i;
            // The interior takes the smallest u of the run, and the sample on the pole itself
            // makes that 0. These points all share one 3D position whatever their v, so they are
            // compared with the pole and not with the curve at their t.
            EXPECT_EQ(0.0, p->u) << i;
            ExpectNear3(At(s.get(), 0.0, 0.5), p->xyz, 1e-12);
            continue;
        }
        V3 C{};
        ASSERT_EQ(0, nwCvVect(c.get(), p->t, 0, C.data(), nullptr));
        ExpectNear3(C, p->xyz, 1e-6);
    }
}

TEST_F(PtDetmTest, SparseSamplesAtAPoleAskForMore)
{
    SurfacePtr s = Sphere(1.0);
    Head h;
    h.upole = 3, h.urange[0] = 0.05, h.urange[1] = 0.95;
    // u falls from 0.3 to 0.1 after the pole sample, so a line through the next two samples,
    // extended backwards, moves away from the pole and gives no usable v.
    TablePtr t = MakeTable(s.get(), h, {{0.0, 0.9}, {0.3, 0.3}, {0.2, 0.35}, {0.1, 0.4}});
    const Detm d = Determine(t.get());
    EXPECT_LT(d.iRc, 0);
    EXPECT_FALSE(d.parts);
    // The negative code must come through uvPtDetm without an error entry, so that a caller can
    // refine the samples and repeat the call.
    EXPECT_EQ(0, ErrorCount());
}

} // namespace
