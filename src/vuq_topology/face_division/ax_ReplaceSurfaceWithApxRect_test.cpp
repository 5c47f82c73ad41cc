// The bump face of height 2 at its centre (inner control points 32 / 9):
// approximated in mode 0 from its straight sides alone, the new surface is
// the plane z = 0 and strays 2.0 from the face.
#include "vuq_topology/face_division/ax_ReplaceSurfaceWithApxRect.h"

#include "vuq_topology/face_division/RecalcSurfaceTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/element_ops/brep_records/ax_HandleLargeMdfElm.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_uv/ax_CheckPreciseUVCurveIsSet.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/nf/nf_project.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace {

// On a bicubic Bezier patch the four inner control points together weigh (3/4)^2 = 9/16 at the
// centre, and 32/9 x 9/16 = 2, the height these tests count on.
const double BUMP = 32.0 / 9.0;
const char* const CALCULATING = "calculating approximate rectangular surface";

class ReplaceSurfaceWithApxRectTest : public recalctest::RecalcSurfaceFixture {
protected:
    // A separate copy, because the replacement changes the geometry that the face's own pointer
    // leads to. The returned pointer object owns it.
    static geotest::SurfacePtr CopyOf(AX_ELEMENT* pFace)
    {
        NF_SURFACE* p = nullptr;
        EXPECT_EQ(0, nfCpyNbf(fptest::SurfaceOf(pFace), &p));
        return geotest::SurfacePtr(p);
    }
    // The marks of large modification in the body: (element, distance).
    std::vector<std::pair<AX_ELEMENT*, double>> Marks()
    {
        std::vector<std::pair<AX_ELEMENT*, double>> v;
        int n = 0;
        AX_ELEMENT** ap = nullptr;
        EXPECT_EQ(0, ax_GetAllLargeMdfElmAttrInBody(m_pzBody, &n, &ap));
        for (int i = 0; i < n; ++i) {
            AX_ELEMENT* p = nullptr;
            char c = 0;
            double d = 0;
            EXPECT_EQ(0, ax_GetInfoLargeMdfElmAttr(ap[i], &p, &c, &d));
            v.emplace_back(p, d);
        }
        // Only the array is released here; the elements listed in it stay in the body.
        void* pv = ap;
        ax_free(&pv);
        return v;
    }
    static AX_ELEMENT* TSurOf(AX_ELEMENT* pFace)
    {
        AX_ELEMENT* p = nullptr;
        EXPECT_EQ(0, ax_GetFaceTSur(pFace, &p));
        return p;
    }
    static bool HasUv(AX_ELEMENT* pFace)
    {
        // Starts at -1, so a call that leaves the output unset is not taken for a yes.
        int b = -1;
        EXPECT_EQ(0, ax_CheckPreciseUVCurveIsSet(pFace, &b));
        return b == 1;
    }
    // The returned pointer leads into the fixture's own array, so the next call overwrites the
    // values; use it for one run at a time.
    const double* Tol(double dFit)
    {
        m_adRun[0] = m_adTol[0];
        m_adRun[1] = m_adTol[1];
        m_adRun[2] = dFit;
        return m_adRun;
    }
    double m_adRun[3] = {0, 0, 0};
};

// The centre drops from 2.0 to the plane, yet no mark appears: without a limit or the
// extended-information bit the deviation is never measured.
TEST_F(ReplaceSurfaceWithApxRectTest, WithoutLimitTheFaceIsReplacedUnmeasured)
{
    AX_ELEMENT* pFace = NewBumpFace(BUMP);
    EXPECT_NEAR(2.0, MidPoint(pFace)[2], 1e-12);
    // Neither 0 nor 1, so the check below also proves that the function wrote its output.
    int bReplaced = -1;
    ASSERT_EQ(0, ax_ReplaceSurfaceWithApxRect(m_adTol, pFace, 0, -1.0, &bReplaced));

    EXPECT_EQ(1, bReplaced);
    EXPECT_NEAR(0.0, MidPoint(pFace)[2], 1e-6);
    EXPECT_TRUE(HasUv(pFace));
    EXPECT_TRUE(Marks().empty());
    // The message is sent once at the start of each run, so its count is the number of runs.
    EXPECT_EQ(1, CountMessages(CALCULATING));
    const std::string sId = std::to_string(axtest::BrepIdOf(pFace));
    EXPECT_EQ(1, CountMessages("(st_ReplaceSurfaceWithApxRect) Face [" + sId + "] " + CALCULATING + " ..."));
    EXPECT_EQ(1, CountMessages("(st_ReplaceSurfaceWithApxRect) face id = " + sId + " : replace modified surface."));
}

// Both cases stray 2.0 against a limit of 1.0 and end with the old surface. They differ in the
// second run, which needs a fitting tolerance above 0.6 x 1.0.
TEST_F(ReplaceSurfaceWithApxRectTest, MoveLimitPutsTheOldSurfaceBackAndRunsAgainOnlyWhenTheFitIsCoarse)
{
    const struct {
        const char* acName;
        double dFit;
        int nRun;
    } aCase[] = {{"fitting 0.01, no second run", 0.01, 1}, {"fitting 1.0, a second run at 0.6", 1.0, 2}};
    for (const auto& c : aCase) {
        AX_ELEMENT* pFace = NewBumpFace(BUMP);
        const geotest::SurfacePtr pzOld = CopyOf(pFace);
        // The cases share one message log, and without this the second count would include the
        // first case's run.
        ClearMessages();
        int bReplaced = -1;
        ASSERT_EQ(0, ax_ReplaceSurfaceWithApxRect(Tol(c.dFit), pFace, 0, 1.0, &bReplaced)) << c.acName;
        EXPECT_EQ(0, bReplaced) << c.acName;
        EXPECT_EQ(c.nRun, CountMessages(CALCULATING)) << c.acName;
        EXPECT_TRUE(SameSurface(pzOld.get(), fptest::SurfaceOf(pFace))) << c.acName;
        EXPECT_TRUE(HasUv(pFace)) << c.acName;
        // The run returns after putting the old surface back, before it reaches the marking.
        EXPECT_TRUE(Marks().empty()) << c.acName;
    }
}

// The two ways to have the deviation measured: a limit of 3.0, which a deviation of 2.0 keeps, and
// no limit but bit 4 set in the flag.
TEST_F(ReplaceSurfaceWithApxRectTest, DeviationWithinTheLimitOrAskedForMarksTheTrimmedSurface)
{
    const struct {
        const char* acName;
        double dLimit;
        int iExtend;
    } aCase[] = {{"within the limit", 3.0, 0}, {"extended error information", -1.0, 4}};
    for (const auto& c : aCase) {
        // The switch belongs to the model and outlives a case, so each pass sets it, also to 0.
        ax_SetSwitchExtendErrorInfo(ax_GetModel(), c.iExtend);
        AX_ELEMENT* pFace = NewBumpFace(BUMP);
        int bReplaced = -1;
        ASSERT_EQ(0, ax_ReplaceSurfaceWithApxRect(m_adTol, pFace, 0, c.dLimit, &bReplaced)) << c.acName;
        EXPECT_EQ(1, bReplaced) << c.acName;
        const auto vMark = Marks();
        ASSERT_EQ(1u, vMark.size()) << c.acName;
        EXPECT_EQ(TSurOf(pFace), vMark[0].first) << c.acName;
        // The old face's centre stands 2.0 above the plane; the sample
        // points next to it a little less.
        EXPECT_GT(vMark[0].second, 1.5) << c.acName;
        // No point of the bump stands higher than its centre, so 2.0 bounds the distance to the
        // plane, with a little room for rounding.
        EXPECT_LE(vMark[0].second, 2.0 + 1e-9) << c.acName;
    }
    ax_SetSwitchExtendErrorInfo(ax_GetModel(), 0);
}

TEST_F(ReplaceSurfaceWithApxRectTest, QuarterCylinderKeepsItsShape)
{
    BuildTangentPair(true);
    int bReplaced = -1;
    ASSERT_EQ(0, ax_ReplaceSurfaceWithApxRect(m_adTol, m_pUpper, 0, 0.01, &bReplaced));
    EXPECT_EQ(1, bReplaced);
    // The distance of the middle point from the z axis must still be the radius, which a flat
    // replacement would not give.
    const std::array<double, 3> p = MidPoint(m_pUpper);
    EXPECT_NEAR(kR, std::hypot(p[0], p[1]), 1e-3);
    EXPECT_TRUE(HasUv(m_pUpper));
}

// Every face of the cube on a new plane: each keeps the side it faces, so
// the shell stays closed with every edge used in opposite senses.
TEST_F(ReplaceSurfaceWithApxRectTest, CubeFacesKeepTheirSides)
{
    BuildCube();
    for (AX_ELEMENT* pFace : m_zShape.vFace) {
        // The old normal has to be worked out before the call, because the replacement changes the
        // surface behind this pointer.
        const NF_SURFACE* pzOld = fptest::SurfaceOf(pFace);
        double S[3], Su[3], Sv[3];
        ASSERT_EQ(0, nfSfVect(pzOld, 0.5, 0.5, 3, S, Su, Sv));
        const std::array<double, 3> n0 = {Su[1] * Sv[2] - Su[2] * Sv[1], Su[2] * Sv[0] - Su[0] * Sv[2],
                                          Su[0] * Sv[1] - Su[1] * Sv[0]};
        int bReplaced = -1;
        ASSERT_EQ(0, ax_ReplaceSurfaceWithApxRect(m_adTol, pFace, 0, 0.01, &bReplaced));
        EXPECT_EQ(1, bReplaced);
        const NF_SURFACE* pzNew = fptest::SurfaceOf(pFace);
        // The valid range of a B-spline runs from knot [order - 1] to knot [number of control
        // points]: order 2 with 2 control points gives knots 1 and 2. The new surface need not run
        // from 0 to 1, so its middle is computed.
        const double u = 0.5 * (pzNew->uknot[pzNew->uord - 1] + pzNew->uknot[pzNew->ucpnt]);
        const double v = 0.5 * (pzNew->vknot[pzNew->vord - 1] + pzNew->vknot[pzNew->vcpnt]);
        ASSERT_EQ(0, nfSfVect(pzNew, u, v, 3, S, Su, Sv));
        const double dDot = n0[0] * (Su[1] * Sv[2] - Su[2] * Sv[1]) + n0[1] * (Su[2] * Sv[0] - Su[0] * Sv[2]) +
                            n0[2] * (Su[0] * Sv[1] - Su[1] * Sv[0]);
        // Only the sign matters, so neither normal is scaled to unit length.
        EXPECT_GT(dDot, 0.0);
    }
    EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, true));
}

TEST_F(ReplaceSurfaceWithApxRectTest, FailedApproximationLeavesTheFaceAsItWas)
{
    BuildTangentPair(true);
    const geotest::SurfacePtr pzOld = CopyOf(m_pUpper);
    int bReplaced = -1;
    // A fitting tolerance of 1e-9 makes the approximation fail with 12. That is before the
    // replacement, so the face still has its old surface without anything being put back.
    EXPECT_EQ(12, ax_ReplaceSurfaceWithApxRect(Tol(1e-9), m_pUpper, 0, -1.0, &bReplaced));
    EXPECT_EQ(0, bReplaced);
    EXPECT_TRUE(SameSurface(pzOld.get(), fptest::SurfaceOf(m_pUpper)));
    const std::string sId = std::to_string(axtest::BrepIdOf(m_pUpper));
    EXPECT_EQ(1, CountMessages("face id = " + sId + " : fail to replace modified surface (iRc = 12)."));
}

} // namespace
