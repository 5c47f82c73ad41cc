#include "gr_geometry/routines/intersection/gr_CheckNbfOpnClsForDiv.h"

#include "gr_geometry/routines/intersection/GrRevolvedTestSupport.h"
#include "nurbs/ac/ac_surface.h"

#include <gtest/gtest.h>

using namespace grrevtest;

namespace {

class SurfOpnClsForDivTest : public EvalTest {};

struct Result {
    int rc;
    int32_t u, v;
};

Result Decide(NF_SURFACE* pz)
{
    Result r{-9, -9, -9};
    r.rc = gr_CheckNbfOpnClsForDiv(nullptr, kTol3, 1e-5, 1.0, pz, &r.u, &r.v);
    return r;
}

TEST_F(SurfOpnClsForDivTest, PoleFlagsNameTheirBoundaries)
{
    struct Case {
        int32_t bnd, upol, vpol, want;
    };
    const Case aCase[] = {{1, 1, 0, 1}, {1, 3, 0, 1}, {1, 2, 0, 0}, {2, 2, 0, 1}, {2, 3, 0, 1}, {2, 1, 0, 0},
                          {3, 0, 1, 1}, {3, 3, 3, 1}, {3, 3, 2, 0}, {4, 0, 2, 1}, {4, 0, -1, 0}, {4, 1, 1, 0}};
    for (const Case& c : aCase) {
        int32_t iPole = -1;
        EXPECT_EQ(0, st_CheckPoleFlag(c.bnd, c.upol, c.vpol, &iPole)) << c.bnd;
        EXPECT_EQ(c.want, iPole) << c.bnd << " " << c.upol << " " << c.vpol;
    }
    int32_t iPole = -1;
    EXPECT_EQ(11, st_CheckPoleFlag(5, 3, 3, &iPole));
    EXPECT_EQ(1, st_CheckPoleFlag(1, 3, 3, nullptr));
}

TEST_F(SurfOpnClsForDivTest, AnalyticTypesArePlanesOrRotations)
{
    SurfacePtr s = Revolve(LineProfile(2), true, NF_TYPE_GENERAL);
    struct Case {
        int type;
        int32_t plane, rot;
    };
    // Outs start at 7: the one a type names is set, the other left.
    const Case aCase[] = {{NF_TYPE_GENERAL, 0, 0}, {NF_TYPE_PLANE, 1, 7},     {NF_TYPE_CYLINDER, 7, 1},
                          {NF_TYPE_CONE, 7, 1},    {NF_TYPE_SPHERE, 7, 1},    {NF_TYPE_TORUS, 7, 1},
                          {NF_TYPE_REVOLUTION, 7, 1}, {NF_TYPE_TABCYL, 0, 0}, {NF_TYPE_HELIX, 0, 0}};
    for (const Case& c : aCase) {
        ASSERT_EQ(0, ac_SetNbfType(s.get(), c.type));
        int32_t iPlane = 7, iRot = 7;
        EXPECT_EQ(0, st_SurfIsAnalytic(s.get(), &iPlane, &iRot)) << c.type;
        EXPECT_EQ(c.plane, iPlane) << c.type;
        EXPECT_EQ(c.rot, iRot) << c.type;
    }
}

TEST_F(SurfOpnClsForDivTest, StoredCodesThenPlanesThenRotationsThenBoundaries)
{
    // A stored periodic u wins at once; v stays as stored.
    SurfacePtr cyl = Revolve(LineProfile(2), true, NF_TYPE_GENERAL);
    cyl->uclsflg = 2;
    cyl->vclsflg = 0;
    Result r = Decide(cyl.get());
    EXPECT_EQ(0, r.rc);
    EXPECT_EQ(2, r.u);
    EXPECT_EQ(0, r.v);
    EXPECT_EQ(nullptr, cyl->v0bndcv) << "no boundary curve was needed";

    // A plane is open both ways, also with undecided stored codes.
    SurfacePtr plane = GridSurface(2, 2, [](int i, int j) { return V4{4.0 * i, 3.0 * j, 5.0, 1.0}; }, 2, 2);
    ASSERT_EQ(0, ac_SetNbfType(plane.get(), NF_TYPE_PLANE));
    r = Decide(plane.get());
    EXPECT_EQ(0, r.rc);
    EXPECT_EQ(0, r.u);
    EXPECT_EQ(0, r.v);

    // A cylinder stored as open both ways: its form turns a full turn in u.
    SurfacePtr rot = Revolve(LineProfile(2), true, NF_TYPE_CYLINDER);
    rot->uclsflg = rot->vclsflg = 0;
    r = Decide(rot.get());
    EXPECT_EQ(0, r.rc);
    EXPECT_EQ(1, r.u);
    EXPECT_EQ(0, r.v);

    // The same net as a general surface stored open: the circles at both
    // ends of v (boundaries 3 and 4, running in u) close, so u is closed;
    // the straight sides (1 and 2) leave v open.
    SurfacePtr gen = Revolve(LineProfile(2), true, NF_TYPE_GENERAL);
    gen->uclsflg = gen->vclsflg = 0;
    r = Decide(gen.get());
    EXPECT_EQ(0, r.rc);
    EXPECT_EQ(1, r.u);
    EXPECT_EQ(0, r.v);

    // A sphere turned in u with its poles at both ends of v stored open:
    // the pole boundaries are skipped, the meridians do not close.
    SurfacePtr sph = Revolve(HalfCircle(1.5, 0.0), true, NF_TYPE_GENERAL);
    sph->uclsflg = sph->vclsflg = 0;
    sph->upolflg = 0;
    sph->vpolflg = 3;
    int32_t iU = -1, iV = -1;
    EXPECT_EQ(0, st_CheckBoundaryCurve(nullptr, kTol3, 1e-5, sph.get(), 0, &iU, &iV));
    EXPECT_EQ(-1, iU);
    EXPECT_EQ(-1, iV);

    EXPECT_EQ(1, gr_CheckNbfOpnClsForDiv(nullptr, kTol3, 1e-5, 1.0, cyl.get(), nullptr, &iV));
    EXPECT_EQ(1, st_CheckBoundaryCurve(nullptr, kTol3, 1e-5, cyl.get(), 0, &iU, nullptr));
}

} // namespace
