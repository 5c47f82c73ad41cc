/*
 * Builds cylinders by turning lines about a known axis, or from explicit control points, and
 * checks that nfClNfCy returns the same axis, frame, radius, heights and angles. The table test
 * varies turning direction, range mode and position. Single tests then take the branches it does
 * not reach: a profile running against the axis, an uneven edge and a nearly flat cylinder. The
 * last test checks return codes together with the error stack, which has to be cleared between
 * calls for the entry count to hold.
 */
#include "nurbs/analysis/nfClNfCy.h"

#include "nurbs/analysis/RevolvedSurfaceTestSupport.h"
#include "nurbs/zb/zb_forms.h"

#include <gtest/gtest.h>

using namespace revtest;

namespace {

class CylinderCalcTest : public EvalTest {};

struct FormFree {
    void operator()(NF_CYLINDER* p) const
    {
        // nfFreGeo wants the address of a void pointer, hence the local copy.
        void* pv = p;
        nfFreGeo(&pv);
    }
};
using CylPtr = std::unique_ptr<NF_CYLINDER, FormFree>;

} // namespace

TEST_F(CylinderCalcTest, RevolvedLinesGiveTheirCylinder)
{
    // Each component of the unit vector along (1, 1, 1). The axis must have unit length because
    // the profile's end is placed by multiplying it by the height.
    const double s3 = 1.0 / std::sqrt(3.0);
    struct Case {
        const char* acName;
        V3 o, axis, foot;  // axis point, axis, foot of the profile's start
        double dRad, dHeight, dAngle;
        int iRotDir, bSweep, iNrmDir;
    } aCase[] = {
        {"half, turning in v", {0, 0, 0}, {0, 0, 1}, {0, 0, 0}, 2, 3, M_PI, 1, 1, 0},
        {"half, turning in u", {0, 0, 0}, {0, 0, 1}, {0, 0, 0}, 2, 3, M_PI, 0, 1, 1},
        {"boundary range", {0, 0, 0}, {0, 0, 1}, {0, 0, 0}, 2, 3, M_PI, 0, 0, 1},
        {"full turn", {0, 0, 0}, {0, 0, 1}, {0, 0, 0}, 1.5, 2, 2 * M_PI, 1, 0, 0},
        {"tilted and moved", {1, 2, 3}, {s3, s3, s3}, {1, 2, 3}, 0.75, 4, 1.25, 0, 1, 1},
    };
    for (const Case& c : aCase) {
        // A radial direction perpendicular to the axis.
        V3 r = {0, c.axis[2], -c.axis[1]};  // axis x (1, 0, 0)
        if (c.axis[1] == 0 && c.axis[2] == 1)
            r = {1, 0, 0};
        // For the tilted axis r is (0, 0.577, -0.577) with length 0.816. Left unscaled, it would
        // put the profile at 0.75 * 0.816 = 0.612 from the axis instead of 0.75.
        const double l = std::sqrt(Dot(r.data(), r.data()));
        for (double& x : r)
            x /= l;
        V3 p, q;
        for (int k = 0; k < 3; ++k) {
            p[k] = c.foot[k] + c.dRad * r[k];
            // Every profile in the table runs along the axis, so the expected flag depends on the
            // turning direction alone: 0 in v, 1 in u.
            q[k] = p[k] + c.dHeight * c.axis[k];
        }
        SurfacePtr s = InDirection(Revolve(Line(p, q), c.o, c.axis, c.dAngle), c.iRotDir);
        NF_CYLINDER* pz = nullptr;
        int iNrm = -5;
        ASSERT_EQ(0, nfClNfCy(kPair, s.get(), c.iRotDir, c.bSweep, &pz, &iNrm)) << c.acName;
        CylPtr cyl(pz);
        EXPECT_EQ(NF_TYPE_CYLINDER, pz->type);
        ExpectNear3(c.foot, pz->origin, 1e-9, c.acName);
        ExpectNear3(c.axis, pz->n_vec, 1e-9, c.acName);
        ExpectNear3(r, pz->u_vec, 1e-9, c.acName);
        // The expected v is axis x r, which makes u, v and n right-handed.
        double w[3] = {c.axis[1] * r[2] - c.axis[2] * r[1], c.axis[2] * r[0] - c.axis[0] * r[2],
                       c.axis[0] * r[1] - c.axis[1] * r[0]};
        ExpectNear3({w[0], w[1], w[2]}, pz->v_vec, 1e-9, c.acName);
        EXPECT_NEAR(c.dRad, pz->rad, 1e-9) << c.acName;
        EXPECT_NEAR(0.0, pz->bgnang, 1e-9) << c.acName;
        EXPECT_NEAR(c.dAngle, pz->endang, 1e-9) << c.acName;
        // Compared exactly, since the converter passes the literal 0.0 as the bottom height.
        EXPECT_EQ(0.0, pz->botheight) << c.acName;
        EXPECT_NEAR(c.dHeight, pz->topheight, 1e-9) << c.acName;
        EXPECT_EQ(c.iNrmDir, iNrm) << c.acName;
    }
}

TEST_F(CylinderCalcTest, ProfileRunningDownMovesTheOriginToItsLowerEnd)
{
    // The generator runs against the axis: the origin sits at its end.
    SurfacePtr s = Revolve(Line({2, 0, 3}, {2, 0, 0}), {0, 0, 0}, {0, 0, 1}, M_PI);
    NF_CYLINDER* pz = nullptr;
    int iNrm = -5;
    // The origin is first level with the start at z = 3. The rise to the end is -3, so the height
    // becomes 3 and the origin drops to z = 0.
    ASSERT_EQ(0, nfClNfCy(kPair, s.get(), 1, 1, &pz, &iNrm));
    CylPtr cyl(pz);
    EXPECT_NEAR(3.0, pz->topheight, 1e-9);
    EXPECT_NEAR(2.0, pz->rad, 1e-9);
    ExpectNear3({0, 0, 0}, pz->origin, 1e-9);
    ExpectNear3({0, 0, 1}, pz->n_vec, 1e-9);
    EXPECT_EQ(1, iNrm);  // turning in v with the profile against the axis: outwards
}

TEST_F(CylinderCalcTest, UnevenTopEdgeIsMeasuredOnTheLongerEndGeneratorAboutTheUprightAxis)
{
    // Half cylinder of radius 2 about z, turning in u; its top edge dips to
    // height 1 in the middle, 3 at both ends. The top curve is no circle, so
    // its centre tilts the first axis until the generators set it upright.
    const double w = std::sqrt(0.5);
    // Two quarter arcs joined at (0, 2), each with a corner point of weight sqrt(1/2), form an
    // exact half circle.
    const V4 aC0[5] = {{2, 0, 0, 1}, {2, 2, 0, w}, {0, 2, 0, 1}, {-2, 2, 0, w}, {-2, 0, 0, 1}};
    const double adH[5] = {3, 3, 1, 3, 3};
    std::vector<V4> v;
    // Each bottom point is followed by its top point, so the index in v runs fastest. The
    // generators at u = 0, 0.5 and 1 have lengths 3, 1 and 3, and the one at the start is
    // measured.
    for (int i = 0; i < 5; ++i) {
        v.push_back(aC0[i]);
        v.push_back({aC0[i][0], aC0[i][1], adH[i], aC0[i][3]});
    }
    SurfacePtr s = MakeSurface(3, 2, 5, 2, v, {0, 0, 0, 0.5, 0.5, 1, 1, 1}, {0, 0, 1, 1});
    NF_CYLINDER* pz = nullptr;
    int iNrm = -5;
    ASSERT_EQ(0, nfClNfCy(kPair, s.get(), 0, 1, &pz, &iNrm));
    CylPtr cyl(pz);
    ExpectNear3({0, 0, 1}, pz->n_vec, 1e-9);
    ExpectNear3({0, 0, 0}, pz->origin, 1e-9);
    ExpectNear3({1, 0, 0}, pz->u_vec, 1e-9);
    EXPECT_NEAR(2.0, pz->rad, 1e-9);
    EXPECT_NEAR(3.0, pz->topheight, 1e-9);
    EXPECT_NEAR(M_PI, pz->endang, 1e-9);
    EXPECT_EQ(1, iNrm);
}

TEST_F(CylinderCalcTest, VeryShortCylinderTakesItsAxisFromTheCircle)
{
    // The circle centres are only 4e-7 apart, too close to give a direction, so the normal of the
    // first circle has to serve as the axis.
    SurfacePtr s = Revolve(Line({2, 0, 0}, {2, 0, 4e-7}), {0, 0, 0}, {0, 0, 1}, M_PI);
    NF_CYLINDER* pz = nullptr;
    ASSERT_EQ(0, nfClNfCy(kPair, s.get(), 1, 1, &pz, nullptr));
    CylPtr cyl(pz);
    ExpectNear3({0, 0, 1}, pz->n_vec, 1e-9);
    // The usual 1e-9 would accept a height wrong by 0.25 percent here, hence the tighter limit.
    EXPECT_NEAR(4e-7, pz->topheight, 1e-12);
}

TEST_F(CylinderCalcTest, RefusalsOfTheContract)
{
    SurfacePtr s = Revolve(Line({2, 0, 0}, {2, 0, 3}), {0, 0, 0}, {0, 0, 1}, M_PI);
    NF_CYLINDER* pz = nullptr;
    EXPECT_EQ(1, nfClNfCy(kPair, s.get(), 1, 1, nullptr, nullptr));
    EXPECT_EQ("illegal inputs ( cylp )", TopError().comment);
    erClear();
    EXPECT_EQ(2, nfClNfCy(kPair, s.get(), -1, 1, &pz, nullptr));
    EXPECT_EQ("rotdir must be determined before", TopError().comment);
    erClear();
    // A direction of 2 passes the entry check and fails in the extraction. The stack then holds
    // the inner function at index 0 and the converter at index 1.
    EXPECT_EQ(3, nfClNfCy(kPair, s.get(), 2, 1, &pz, nullptr));
    ASSERT_EQ(2, ErrorCount());
    EXPECT_EQ("ap_ExtractIsoCurve", ErrorAt(0).name);
    EXPECT_EQ("rotdir must be determined before", ErrorAt(0).comment);
    EXPECT_EQ("nfClNfCy", ErrorAt(1).name);
    EXPECT_EQ(nullptr, pz);
}
