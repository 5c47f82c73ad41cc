#include "vuq_topology/face_division/ax_DivideRevolutionFace.h"

#include "vuq_topology/face_division/ax_CheckRevolutionFace.h"
#include "vuq_topology/face_division/RevolutionFaceTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "nurbs/ac/ac_surface.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_uv/ax_trmsrf.h"
#include "nurbs/zb/zb_forms.h"


#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using revtest::PI;

class RevolutionFaceTest : public revtest::RevolutionFaceFixture {
protected:
    struct Check {
        int iRc = -9, bRev = -9, iType = -9, iRot = -9;
        double adAngle[2] = {-9, -9};
    };
    static Check CheckOf(AX_ELEMENT* pzFace, int bTrim = 1)
    {
        Check z;
        z.iRc = ax_CheckRevolutionFace2(pzFace, bTrim, &z.bRev, &z.iType, &z.iRot, z.adAngle);
        return z;
    }
    struct Division {
        int iRc = -9, nFace = -9, bDivided = -9;
        std::vector<AX_ELEMENT*> vFace;
    };
    static Division Divide(AX_ELEMENT* pzFace, double dLimit)
    {
        Division z;
        AX_ELEMENT** ap = reinterpret_cast<AX_ELEMENT**>(&z);
        z.iRc = ax_DivideRevolutionFace(pzFace, dLimit, &z.nFace, &ap, &z.bDivided);
        z.vFace = revtest::Take(z.nFace, ap);
        return z;
    }
    static NF_SURFACE* SurfaceOf(AX_ELEMENT* pzFace)
    {
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(pzFace, &pz));
        return pz;
    }
};

// Planes and free-form surfaces are no revolution faces: the outputs stay
// cleared and the division leaves the face alone.
TEST_F(RevolutionFaceTest, OtherSurfacesAreLeftAlone)
{
    AX_ELEMENT* pzPlane = PlanarFace({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}});
    AX_ELEMENT* pzFree = CylinderSector(2.0, 1.0, 0.0, PI);
    ASSERT_EQ(0, ac_SetNbfType(SurfaceOf(pzFree), NF_TYPE_GENERAL));
    for (AX_ELEMENT* pzFace : {pzPlane, pzFree}) {
        const Check z = CheckOf(pzFace);
        EXPECT_EQ(0, z.iRc);
        EXPECT_EQ(0, z.bRev);
        EXPECT_EQ(-1, z.iType);
        EXPECT_EQ(-1, z.iRot);
        EXPECT_EQ(0.0, z.adAngle[0]);
        EXPECT_EQ(0.0, z.adAngle[1]);
        const Division d = Divide(pzFace, PI / 4);
        EXPECT_EQ(0, d.iRc);
        EXPECT_EQ(0, d.nFace);
        EXPECT_TRUE(d.vFace.empty());
        EXPECT_EQ(0, d.bDivided);
    }
    EXPECT_EQ(2, FaceCount());
    // Every output is optional; a failing check fails the division.
    EXPECT_EQ(0, ax_CheckRevolutionFace(pzPlane, nullptr, nullptr, nullptr, nullptr));
    QrvErrorLogScope log;
    EXPECT_NE(0, CheckOf(nullptr).iRc);
    EXPECT_EQ(11, ax_DivideRevolutionFace(nullptr, PI / 4, nullptr, nullptr, nullptr));
}

// The sweep is the face's once its surface is trimmed to it: a half
// cylinder sweeps pi (its full surface 2 pi), a torus patch reports its
// sweep about the axis and about the tube.
TEST_F(RevolutionFaceTest, SweepOfTheFace)
{
    AX_ELEMENT* pzHalf = CylinderSector(2.0, 1.0, 0.0, PI);
    const Check zUntrimmed = CheckOf(pzHalf, 0);
    ASSERT_EQ(0, zUntrimmed.iRc);
    EXPECT_NEAR(2 * PI, zUntrimmed.adAngle[0], 1e-9);
    const Check zHalf = CheckOf(pzHalf);
    ASSERT_EQ(0, zHalf.iRc);
    EXPECT_EQ(1, zHalf.bRev);
    EXPECT_EQ(NF_TYPE_CYLINDER, zHalf.iType);
    EXPECT_EQ(0, zHalf.iRot);
    EXPECT_NEAR(PI, zHalf.adAngle[0], 1e-9);
    EXPECT_EQ(0.0, zHalf.adAngle[1]);

    AX_ELEMENT* pzTorus = TorusPatch(3.0, 1.0, 0.0, 1.5 * PI, 0.5 * PI, 1.5 * PI);
    const Check zTorus = CheckOf(pzTorus);
    ASSERT_EQ(0, zTorus.iRc);
    EXPECT_EQ(1, zTorus.bRev);
    EXPECT_EQ(NF_TYPE_TORUS, zTorus.iType);
    EXPECT_EQ(0, zTorus.iRot);
    EXPECT_NEAR(1.5 * PI, zTorus.adAngle[0], 1e-9);
    EXPECT_NEAR(PI, zTorus.adAngle[1], 1e-9);
}

// The limit must lie in [0, 2 pi]; 0 is taken and handed to the division,
// which refuses it (an unbounded number of cuts). A limit above the sweep
// gives the face back alone.
TEST_F(RevolutionFaceTest, AngleLimits)
{
    struct Case {
        const char* acName;
        double dLimit;
        int iRc, nFace;
    };
    const Case aCase[] = {
        {"below 0", -0.1, 1, 0},      {"above 2 pi", 7.0, 1, 0},    {"not a number", std::nan(""), 1, 0},
        {"0", 0.0, 21, 0},            {"2 pi", 2 * PI, 0, 1},       {"the sweep", PI + 1e-9, 0, 1},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        AX_ELEMENT* pzHalf = CylinderSector(2.0, 1.0, 0.0, PI);
        QrvErrorLogScope log;
        const Division d = Divide(pzHalf, c.dLimit);
        EXPECT_EQ(c.iRc, d.iRc);
        ASSERT_EQ(c.nFace, d.nFace);
        EXPECT_EQ(0, d.bDivided);
        if (c.nFace == 1) {
            EXPECT_EQ(pzHalf, d.vFace[0]);
        }
        if (c.iRc == 1) {
            EXPECT_TRUE(log.Has("ax_DivideRevolutionFace", "Invalid Angle Limit"));
        }
    }
}

// Round the axis only for a cylinder; round the tube as well for a torus.
TEST_F(RevolutionFaceTest, Divisions)
{
    const Division dHalf = Divide(CylinderSector(2.0, 1.0, 0.0, PI), PI / 4);
    ASSERT_EQ(0, dHalf.iRc);
    ASSERT_EQ(4, dHalf.nFace);
    EXPECT_EQ(1, dHalf.bDivided);
    for (AX_ELEMENT* p : dHalf.vFace)
        EXPECT_NEAR(PI / 4, AngleSpan(p), 1e-6);

    const double R = 3.0;
    const Division dTorus = Divide(TorusPatch(R, 1.0, 0.0, 1.5 * PI, 0.5 * PI, 1.5 * PI), PI / 2);
    ASSERT_EQ(0, dTorus.iRc);
    ASSERT_EQ(6, dTorus.nFace);
    EXPECT_EQ(1, dTorus.bDivided);
    EXPECT_EQ(4 + 6, FaceCount());
    // The cuts at the patch's ends leave slivers that the breaking removes,
    // fitting the edges to the merged vertices: the ends move by the
    // slivers' width (about 1e-5).
    for (AX_ELEMENT* p : dTorus.vFace) {
        EXPECT_NEAR(PI / 2, AngleSpan(p), 2e-5);
        EXPECT_NEAR(PI / 2, TubeSpan(p, R), 2e-5);
    }
}

// A torus whose rotation parameter is neither u nor v is divided once, and
// the pieces of that division are handed out, none left unreported.
TEST_F(RevolutionFaceTest, TorusOfUnknownRotationKeepsItsPieces)
{
    AX_ELEMENT* pzFace = TorusPatch(3.0, 1.0, 0.0, 1.5 * PI, 0.5 * PI, 1.5 * PI);
    // Its surface taken as trimmed already, with a form whose rotation
    // parameter is unknown.
    ASSERT_EQ(0, ax_SetFaceTrimStatus(pzFace, AX_TRIM_STATUS_FINISHED));
    NF_SURFACE* pz = SurfaceOf(pzFace);
    auto* pzForm = static_cast<NF_TORUS*>(nfNewGeo(NF_TYPE_TORUS));
    pzForm->u_vec[0] = pzForm->v_vec[1] = pzForm->n_vec[2] = 1.0;
    pzForm->majrad = 3.0;
    pzForm->minrad = 1.0;
    pzForm->endang = 1.5 * PI;
    pzForm->topang = 1.5 * PI;
    pzForm->botang = 0.5 * PI;
    ASSERT_EQ(0, ac_UpdateNbfAnalytic(pz, pzForm));
    pz->rotprm = -1;
    const Check z = CheckOf(pzFace);
    ASSERT_EQ(0, z.iRc);
    ASSERT_EQ(-1, z.iRot);
    // Direction -1 cuts across v: 1.5 pi at pi / 2 is two cuts, at a third
    // and two thirds of the tube range, both inside the patch.
    const Division d = Divide(pzFace, PI / 2);
    ASSERT_EQ(0, d.iRc);
    EXPECT_EQ(3, d.nFace);
    EXPECT_EQ(1, d.bDivided);
    EXPECT_EQ(3, FaceCount());
}

} // namespace
