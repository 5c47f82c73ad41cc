// UV gap closing on the square [0, 10]^2 of the plane x = 10 u, y = 10 v
// (u, v over [0, 1]) with its computed UV curves, counter-clockwise from
// the origin: bottom (flag 1), right (4), top (2), left (3). Gaps are made
// by moving the end of the right side; the tests of a vertex are asked
// about flags and terminals set by hand.
#include "vuq_uv/UvFaceTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ToleranceAndFlagTable.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"
#include "vuq_uv/ax_SetBoundaryFlagToUVCrv.h"
#include "vuq_uv/ax_cluvfc2.h"
#include "vuq_uv/gap_closing/ax_CloseUvGeomInLoop.h"
#include "vuq_uv/gap_closing/st_LoopVertexTests.h"
#include "testing/ErrorLogScope.h"

#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using uvtest::P3;

class GapClosingTest : public uvtest::UvFaceFixture {
protected:
    void SetUp() override
    {
        UvFaceFixture::SetUp();
        const P3 a = {0, 0, 0}, b = {10, 0, 0}, c = {10, 10, 0}, d = {0, 10, 0};
        NewFace(geotest::Plane({0, 0, 0}, {10, 0, 0}, {0, 10, 0}).release(), {a, b, c, d},
                {{0, 1, uvtest::Line(a, b)}, {1, 2, uvtest::Line(b, c)}, {2, 3, uvtest::Line(c, d)},
                 {3, 0, uvtest::Line(d, a)}},
                {{{0, 1}, {1, 1}, {2, 1}, {3, 1}}});
        AX_ELEMENT* pFace = m_pFace;
        double dFit = 1e-3;
        char cDone = 0;
        ASSERT_EQ(0, ax_CreateUVCurveOnFaces(m_adTol, 1, 0, 1, &pFace, &dFit, &cDone));
        ASSERT_EQ(1, cDone);
        ASSERT_EQ(0, ax_SetBoundaryFlagToLoop(m_adTol, m_vLoop.at(0)));
    }

    std::vector<AX_ELEMENT*> Uvcs() const { return UvcsOf(m_vLoop.at(0)); }

    // A control point of a UV curve's 2D geometry moved to (u, v).
    static void SetPoint(AX_ELEMENT* pUvc, int i, double u, double v)
    {
        NW_CURVE* pz = const_cast<NW_CURVE*>(Curve2DOf(pUvc));
        ASSERT_NE(nullptr, pz);
        double ad[4] = {0, 0, 0, 1};
        ASSERT_EQ(0, nwGetXYZW(pz, i == -1 ? pz->ncpnt - 1 : i, ad));
        ad[0] = u * ad[3];
        ad[1] = v * ad[3];
        ASSERT_EQ(0, nwStXYZW(pz, i == -1 ? pz->ncpnt - 1 : i, ad));
    }

    void SetFlags(const std::vector<int>& v)
    {
        const std::vector<AX_ELEMENT*> vUvc = Uvcs();
        ASSERT_EQ(v.size(), vUvc.size());
        for (size_t i = 0; i < v.size(); ++i)
            ASSERT_EQ(0, ax_SetUvcBndFlag(vUvc[i], v[i]));
    }

    static int FlagOf(AX_ELEMENT* p)
    {
        int i = -9;
        EXPECT_EQ(0, ax_GetUvcBndFlag(p, &i));
        return i;
    }

    const double m_adTol[3] = {1e-4, 1e-12, 1e-3};
};

// The right side's end moved 0.0004 inwards (3D gap 0.004, below the gap
// tolerance 0.01): the closing refits one end, and the loop meets again;
// with fitting suppressed the refit is only evaluated and the gap stays.
TEST_F(GapClosingTest, SmallGapIsRefittedUnlessFittingIsSuppressed)
{
    for (int bSuppress : {0, 1}) {
        SCOPED_TRACE(bSuppress);
        if (bSuppress != 0) {
            TearDown();
            SetUp();
        }
        _AX_MODEL* pzModel = ax_GetModel();
        const int iWas = ax_GetFlagToSuppressUvcFitting(pzModel);
        ax_SetFlagToSuppressUvcFitting(pzModel, bSuppress);
        SetPoint(Uvcs()[1], -1, 0.9996, 1.0);
        ASSERT_NEAR(0.0004, LoopGap(m_vLoop.at(0)), 1e-12);
        QrvErrorLogScope zLog;
        EXPECT_EQ(0, ax_CloseUvGeomInLoop(m_vLoop.at(0))) << readtest::ErrorText();
        ax_SetFlagToSuppressUvcFitting(pzModel, iWas);
        EXPECT_EQ(4u, Uvcs().size());
        if (bSuppress == 0)
            EXPECT_LT(LoopGap(m_vLoop.at(0)), 1e-12);
        else
            EXPECT_NEAR(0.0004, LoopGap(m_vLoop.at(0)), 1e-12);
        for (AX_ELEMENT* p : Uvcs())
            EXPECT_LE(MaxImageGap(p, geotest::Plane({0, 0, 0}, {10, 0, 0}, {0, 10, 0}).get()), 0.01);
    }
}

// The right side made an arc of order 3 that bulges past the u-max line to
// u = 1.005 and ends 0.0004 short of the top's start: the refit that closes
// the gap is brought back into the surface's range before it is attached,
// so the right side's 2D curve no longer leaves the range, and the loop
// meets again.
TEST_F(GapClosingTest, RefitIsBroughtIntoTheSurfaceRange)
{
    const double ad[12] = {1.0, 0.0, 0.0, 1.0, 1.01, 0.5, 0.0, 1.0, 0.9996, 1.0, 0.0, 1.0};
    const double adKnot[6] = {0, 0, 0, 1, 1, 1};
    NW_CURVE* pzArc = nullptr;
    ASSERT_EQ(0, nwStNURB2(3, 3, ad, adKnot, 2, 0, &pzArc));
    ASSERT_EQ(0, ax_AttachUvcGeometry(Uvcs()[1], pzArc, 1));
    nwFreNbs(&pzArc);
    auto MaxU = [](const NW_CURVE* pz) {
        double d = -1e300;
        for (int i = 0; i <= 64; ++i) {
            const double t0 = pz->knot[pz->mord - 1], t1 = pz->knot[pz->ncpnt];
            d = std::max(d, PointOf(pz, t0 + (t1 - t0) * i / 64.0)[0]);
        }
        return d;
    };
    ASSERT_GT(MaxU(Curve2DOf(Uvcs()[1])), 1.004);
    QrvErrorLogScope zLog;
    EXPECT_EQ(0, ax_CloseUvGeomInLoop(m_vLoop.at(0))) << readtest::ErrorText();
    ASSERT_EQ(4u, Uvcs().size());
    ASSERT_NE(nullptr, Curve2DOf(Uvcs()[1]));
    EXPECT_LE(MaxU(Curve2DOf(Uvcs()[1])), 1.0 + 1e-9);
    EXPECT_LT(LoopGap(m_vLoop.at(0)), 1e-9);
}

// The top flagged as if on the v-min line (1): at the vertex after it the
// left side starts the whole v range away from that line, a jump of the
// boundary side; no refit is tried, the top's flag is not valid for its
// edge, so its geometry goes and the loop must be computed again (-1). The
// face closing of the same loop computes it again in its next pass, the
// loop closes and the top gets its own flag.
TEST_F(GapClosingTest, BoundaryJumpRemovesTheCurveAndTheFaceComputesItAgain)
{
    ASSERT_EQ((std::vector<int>{1, 4, 2, 3}), (std::vector<int>{FlagOf(Uvcs()[0]), FlagOf(Uvcs()[1]),
                                                                 FlagOf(Uvcs()[2]), FlagOf(Uvcs()[3])}));
    ASSERT_EQ(0, ax_SetUvcBndFlag(Uvcs()[2], 1));
    QrvErrorLogScope zLog;
    EXPECT_EQ(-1, ax_CloseUvGeomInLoop(m_vLoop.at(0)));
    EXPECT_EQ(nullptr, Curve2DOf(Uvcs()[2]));
    EXPECT_EQ(-1, FlagOf(Uvcs()[2]));
    TearDown();
    SetUp();
    ASSERT_EQ(0, ax_SetUvcBndFlag(Uvcs()[2], 1));
    EXPECT_EQ(0, ax_cluvfc(m_pFace)) << readtest::ErrorText();
    EXPECT_TRUE(HasUv(m_pFace));
    EXPECT_LT(LoopGap(m_vLoop.at(0)), 1e-9);
    EXPECT_EQ(2, FlagOf(Uvcs()[2]));
}

// Jumps between the bottom (prev) and the right side: by flags alone, or
// by how far the right side's loop-start lies from the bottom's line.
TEST_F(GapClosingTest, JumpOfTheBoundarySide)
{
    struct Case {
        int iPrevFlag, iFlag;
        double vStart;
        int bJump;
    };
    for (const Case& z : {Case{11, 2, 0.0, 1}, Case{1, 0, 0.6, 1}, Case{1, 0, 0.4, 0}, Case{0, 0, 0.9, 0},
                          Case{0, 14, 0.0, 0}}) {
        SCOPED_TRACE(testing::Message() << z.iPrevFlag << " " << z.iFlag << " " << z.vStart);
        SetPoint(Uvcs()[1], 0, 1.0, z.vStart);
        SetFlags({z.iPrevFlag, z.iFlag, 2, 3});
        int bJump = -1;
        ASSERT_EQ(0, vuq_gap::st_CheckBoundaryFlagJump(Uvcs()[0], Uvcs()[1], &bJump));
        EXPECT_EQ(z.bJump, bJump);
    }
}

// A stored flag against the one the edge gets now (the bottom gets 1, the
// left 3): valid within its set, else reset with the geometry removed.
TEST_F(GapClosingTest, StoredFlagIsValidatedAgainstTheEdge)
{
    struct Case {
        int iUvc, iStored, bValid;
    };
    for (const Case& z : {Case{0, 5, 1}, Case{0, 11, 1}, Case{0, 0, 1}, Case{0, 2, 0}, Case{3, 13, 1}, Case{3, 4, 0},
                          Case{3, 6, 1}}) {
        SCOPED_TRACE(testing::Message() << z.iUvc << " " << z.iStored);
        TearDown();
        SetUp();
        AX_ELEMENT* p = Uvcs()[static_cast<size_t>(z.iUvc)];
        ASSERT_EQ(0, ax_SetUvcBndFlag(p, z.iStored));
        int bValid = -1;
        ASSERT_EQ(0, vuq_gap::st_ValidateBoundaryFlag(m_adTol, 0, p, &bValid));
        EXPECT_EQ(z.bValid, bValid);
        EXPECT_EQ(z.bValid == 1 ? z.iStored : -1, FlagOf(p));
        EXPECT_EQ(z.bValid == 1, Curve2DOf(p) != nullptr);
    }
}

// Saved flags go back only onto a loop of the same length; seam-related
// flags of a plane are none, so a plane loop never counts as at a seam.
TEST_F(GapClosingTest, SavedFlagsAndSeamRelation)
{
    std::vector<int> v;
    ASSERT_EQ(0, vuq_gap::st_GetSeamFlag(m_vLoop.at(0), &v));
    EXPECT_EQ((std::vector<int>{1, 4, 2, 3}), v);
    SetFlags({-1, -1, -1, -1});
    ASSERT_EQ(0, vuq_gap::st_SetSeamFlag(m_vLoop.at(0), v));
    ASSERT_EQ(0, vuq_gap::st_GetSeamFlag(m_vLoop.at(0), &v));
    EXPECT_EQ((std::vector<int>{1, 4, 2, 3}), v);
    ASSERT_EQ(0, vuq_gap::st_SetSeamFlag(m_vLoop.at(0), {0, 0, 0}));
    ASSERT_EQ(0, vuq_gap::st_GetSeamFlag(m_vLoop.at(0), &v));
    EXPECT_EQ((std::vector<int>{1, 4, 2, 3}), v);
    int bRelated = -1;
    ASSERT_EQ(0, vuq_gap::st_IsRelatedToSeam(0, Uvcs()[0], Uvcs()[1], &bRelated));
    EXPECT_EQ(0, bRelated);
}

// Seam-related flags by closedness: none, u only, both with u first.
TEST_F(GapClosingTest, SeamRelatedFlagsByTheClosedDirections)
{
    struct Case {
        NF_SURFACE* pz;
        std::vector<int> v;
    };
    const std::vector<Case> vCase = {
        {geotest::Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0}).release(), {}},
        {uvtest::FullCylinder(1.0, 2.0), {3, 4, 13, 14, 6}},
        {uvtest::FullTorus(3.0, 1.0), {3, 4, 13, 14, 6, 1, 2, 11, 12, 5}},
    };
    for (const Case& z : vCase) {
        std::vector<int> v = {99};
        EXPECT_EQ(0, vuq_gap::st_GetSeamBnd(0, z.pz, &v));
        EXPECT_EQ(z.v, v);
        NF_SURFACE* pz = z.pz;
        nfFreNbf(&pz);
    }
}

} // namespace

namespace {

using uvtest::PI;

// The cylinder of radius 1 and height 2 cut along its seam at angle 0, its
// UV curves computed: bottom (0, 0) to (2 pi, 0), seam up at u = 2 pi, top
// back to u = 0, seam down at u = 0.
class SeamGapTest : public uvtest::UvFaceFixture {
protected:
    void SetUp() override
    {
        UvFaceFixture::SetUp();
        NewCylinderFace(1.0, 2.0);
        AX_ELEMENT* pFace = m_pFace;
        double dFit = 1e-3;
        char cDone = 0;
        ASSERT_EQ(0, ax_CreateUVCurveOnFaces(m_adTol, 1, 0, 1, &pFace, &dFit, &cDone));
        ASSERT_EQ(1, cDone);
        ASSERT_EQ(0, ax_SetBoundaryFlagToLoop(m_adTol, m_vLoop.at(0)));
    }
    std::vector<AX_ELEMENT*> Uvcs() const { return UvcsOf(m_vLoop.at(0)); }
    std::vector<int> Flags() const
    {
        std::vector<int> v;
        for (AX_ELEMENT* p : Uvcs()) {
            int f = -9;
            EXPECT_EQ(0, ax_GetUvcBndFlag(p, &f));
            v.push_back(f);
        }
        return v;
    }
    std::vector<bool> HasGeometry() const
    {
        std::vector<bool> v;
        for (AX_ELEMENT* p : Uvcs())
            v.push_back(Curve2DOf(p) != nullptr);
        return v;
    }

    const double m_adTol[3] = {1e-4, 1e-12, 1e-3};
};

// At the vertex between the bottom and the seam-up use, whose ends meet in
// 3D: where both ends are the one UV point (u = 2 pi) the straight UV
// segment between them has no length on the surface, a degenerate jump;
// with the seam-up use starting on the other seam line (u = 0) the segment
// runs once around the cylinder, 2 pi long, and is none.
TEST_F(SeamGapTest, DegenerateJumpIsMeasuredOnTheSurface)
{
    for (const double u0 : {2 * PI, 0.0}) {
        SCOPED_TRACE(u0);
        AX_ELEMENT* pSeam = Uvcs()[1];
        NW_CURVE* pz = const_cast<NW_CURVE*>(Curve2DOf(pSeam));
        double ad[4] = {0, 0, 0, 1};
        ASSERT_EQ(0, nwGetXYZW(pz, 0, ad));
        ad[0] = u0 * ad[3];
        ASSERT_EQ(0, nwStXYZW(pz, 0, ad));
        int bOnPole = -1, bJump = -1;
        QrvErrorLogScope zLog;
        ASSERT_EQ(0, vuq_gap::st_IsRelatedToDegenWithGoodAccuracy(m_adTol, 0, pSeam, Uvcs()[0], &bOnPole, &bJump))
            << readtest::ErrorText();
        EXPECT_EQ(0, bOnPole);
        EXPECT_EQ(u0 > 0.0 ? 1 : 0, bJump);
    }
}

// Seam uses left with side flags of the closed u direction: clearing makes
// them seam flags again and removes their geometry and their
// predecessors'; a second clearing changes nothing.
TEST_F(SeamGapTest, SeamFlagsAreClearedOnce)
{
    ASSERT_EQ(0, ax_SetUvcBndFlag(Uvcs()[1], 4));
    ASSERT_EQ(0, ax_SetUvcBndFlag(Uvcs()[3], 13));
    const std::vector<int> vBefore = Flags();
    int bRelated = -1;
    ASSERT_EQ(0, vuq_gap::st_IsRelatedToSeam(0, nullptr, Uvcs()[0], &bRelated));
    EXPECT_EQ(0, bRelated);
    ASSERT_EQ(0, vuq_gap::st_IsRelatedToSeam(0, Uvcs()[0], Uvcs()[1], &bRelated));
    EXPECT_EQ(1, bRelated);
    ASSERT_EQ(0, vuq_gap::st_ClearSeamBndFlag(0, Uvcs()[1]));
    EXPECT_EQ((std::vector<int>{vBefore[0], 6, vBefore[2], 6}), Flags());
    EXPECT_EQ((std::vector<bool>{false, false, false, false}), HasGeometry());
    ASSERT_EQ(0, vuq_gap::st_ClearSeamBndFlag(0, Uvcs()[1]));
    EXPECT_EQ((std::vector<int>{vBefore[0], 6, vBefore[2], 6}), Flags());
}

// The seam-up use made to start on the u = 0 line while the bottom ends on
// u = 2 pi and it still ends there: it crosses the seam, and is laid onto
// the u-max line with flag 14; the closing of the loop does the same.
TEST_F(SeamGapTest, UseStartingOnTheOtherSeamLineIsLaidOntoPrevsLine)
{
    for (bool bByLoop : {false, true}) {
        SCOPED_TRACE(bByLoop);
        if (bByLoop) {
            TearDown();
            SetUp();
        }
        AX_ELEMENT* pSeam = Uvcs()[1];
        NW_CURVE* pz = const_cast<NW_CURVE*>(Curve2DOf(pSeam));
        double ad[4] = {0, 0, 0, 1};
        ASSERT_EQ(0, nwGetXYZW(pz, 0, ad));
        ad[0] = 0.0;
        ASSERT_EQ(0, nwStXYZW(pz, 0, ad));
        if (!bByLoop) {
            int bCrossing = -1, iSide = -1;
            ASSERT_EQ(0, vuq_gap::st_IsCrossingSeam(0, Uvcs()[0], pSeam, &bCrossing, &iSide));
            EXPECT_EQ(1, bCrossing);
            EXPECT_EQ(2, iSide);
            ASSERT_EQ(0, vuq_gap::st_AdjustThisUvc(pSeam, iSide));
        } else {
            // Flags of no seam relation, so the crossing is what is found.
            for (AX_ELEMENT* p : Uvcs())
                ASSERT_EQ(0, ax_SetUvcBndFlag(p, 0));
            QrvErrorLogScope zLog;
            EXPECT_EQ(0, ax_CloseUvGeomInLoop(m_vLoop.at(0))) << readtest::ErrorText();
        }
        EXPECT_EQ(14, Flags()[1]);
        const NW_CURVE* pzAfter = Curve2DOf(Uvcs()[1]);
        ASSERT_NE(nullptr, pzAfter);
        EXPECT_NEAR(2 * PI, StartOf(pzAfter)[0], 1e-12);
        EXPECT_NEAR(2 * PI, EndOf(pzAfter)[0], 1e-12);
    }
    EXPECT_EQ(1, vuq_gap::st_AdjustThisUvc(Uvcs()[1], 5));
}

} // namespace

namespace {

using uvtest::PI;

class PoleGapTest : public uvtest::UvFaceFixture {
protected:
    const double m_adTol[3] = {1e-4, 1e-12, 1e-3};
};

// On the half sphere the pole edge's UV curve (undecided, so free) starts
// 0.01 off the meridian's end along the pole line: the pole curve is the
// one moved, back onto the meridian's end; the meridian stays as it was.
TEST_F(PoleGapTest, FreeDegenerateCurveIsTheOneMoved)
{
    NewHalfSphereFace(1.0);
    AX_ELEMENT* pFace = m_pFace;
    double dFit = 1e-3;
    char cDone = 0;
    ASSERT_EQ(0, ax_CreateUVCurveOnFaces(m_adTol, 1, 0, 1, &pFace, &dFit, &cDone));
    ASSERT_EQ(1, cDone);
    const std::vector<AX_ELEMENT*> vUvc = UvcsOf(m_vLoop.at(0));
    ASSERT_EQ(4u, vUvc.size());
    ASSERT_EQ(0, ax_SetUvcBndFlag(vUvc[2], -1));
    const auto zMeridianEnd = EndOf(Curve2DOf(vUvc[1]));
    ASSERT_NEAR(2 * PI, zMeridianEnd[0], 1e-9);
    NW_CURVE* pz = const_cast<NW_CURVE*>(Curve2DOf(vUvc[2]));
    double ad[4] = {0, 0, 0, 1};
    ASSERT_EQ(0, nwGetXYZW(pz, 0, ad));
    ad[0] -= 0.01 * ad[3];
    ASSERT_EQ(0, nwStXYZW(pz, 0, ad));
    QrvErrorLogScope zLog;
    EXPECT_EQ(0, ax_CloseUvGeomInLoop(m_vLoop.at(0), 1)) << readtest::ErrorText();
    const auto zStart = StartOf(Curve2DOf(vUvc[2]));
    EXPECT_NEAR(zMeridianEnd[0], zStart[0], 1e-9);
    EXPECT_NEAR(zMeridianEnd[1], zStart[1], 1e-9);
    const auto zAfter = EndOf(Curve2DOf(vUvc[1]));
    EXPECT_DOUBLE_EQ(zMeridianEnd[0], zAfter[0]);
    EXPECT_DOUBLE_EQ(zMeridianEnd[1], zAfter[1]);
    EXPECT_LT(LoopGap(m_vLoop.at(0)), 1e-9);
}

} // namespace
