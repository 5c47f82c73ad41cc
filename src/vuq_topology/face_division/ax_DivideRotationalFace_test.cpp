#include "vuq_topology/face_division/ax_DivideRotationalFace.h"

#include "vuq_topology/face_division/RevolutionFaceTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using revtest::PI;

class DivideRotationalFaceTest : public revtest::RevolutionFaceFixture {
protected:
    struct Result {
        int iRc = -1, nFace = -1, bDivided = -1;
        std::vector<AX_ELEMENT*> vFace;
    };
    static Result Divide(std::vector<AX_ELEMENT*> vFace, double dMax, int iDir, double dTotal)
    {
        Result z;
        AX_ELEMENT** ap = nullptr;
        z.iRc = ax_DivideRotationalFace2(static_cast<int>(vFace.size()), vFace.data(), dMax, iDir, dTotal, &z.nFace,
                                         &ap, &z.bDivided);
        z.vFace = revtest::Take(z.nFace, ap);
        return z;
    }
    static std::vector<double> SortedSpans(const std::vector<AX_ELEMENT*>& vFace)
    {
        std::vector<double> v;
        for (AX_ELEMENT* p : vFace)
            v.push_back(AngleSpan(p));
        std::sort(v.begin(), v.end());
        return v;
    }
};

// Cut counts from the angles: a full turn at a quarter turn gives three cuts
// (the underflow keeps 2 pi / (pi / 2) below 4), four equal pieces.
TEST_F(DivideRotationalFaceTest, FullTurnIntoQuarters)
{
    AX_ELEMENT* pzFace = CylinderSector(2.0, 1.0, 0.0, 1.5 * PI);
    // The sector [0, 1.5 pi] on the full turn: cuts at a quarter, half and
    // three quarters of the range; the last misses the face.
    Result z = Divide({pzFace}, PI / 2, 0, 2 * PI);
    ASSERT_EQ(0, z.iRc);
    ASSERT_EQ(3, z.nFace);
    EXPECT_EQ(1, z.bDivided);
    EXPECT_EQ(3, FaceCount());
    // The cut at the sector's end leaves a sliver that the breaking
    // removes; the edges are then fitted to the merged vertex, which moves
    // the end by the sliver's width (about 1e-5).
    for (double d : SortedSpans(z.vFace))
        EXPECT_NEAR(PI / 2, d, 2e-5);

    // The full turn, closed on its seam: four quarters.
    _AX_BODY* pzBody = NewCylinderFace(2.0, 1.0);
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    ASSERT_EQ(0, ax_CreateUVCurveOnFace(adTol, adTol[2], m_pFace));
    Result w = Divide({m_pFace}, PI / 2, 0, 2 * PI);
    ASSERT_EQ(0, w.iRc);
    ASSERT_EQ(4, w.nFace);
    EXPECT_EQ(1, w.bDivided);
    EXPECT_EQ(4, axtest::BrepCount(pzBody, AX_LIST_BODY_FACE));
    for (double d : SortedSpans(w.vFace))
        EXPECT_NEAR(PI / 2, d, 1e-6);
}

// A sweep below the limit is no cut: the input list comes back as a new
// array, nothing divided; so does a total angle of 0.
TEST_F(DivideRotationalFaceTest, NoCutGivesTheInput)
{
    AX_ELEMENT* pzA = CylinderSector(2.0, 1.0, 0.0, 0.4 * PI);
    AX_ELEMENT* pzB = CylinderSector(2.0, 1.0, PI, 1.3 * PI);
    for (double dTotal : {0.4 * PI, 0.0, -1.0}) {
        Result z = Divide({pzA, pzB}, PI / 2, 0, dTotal);
        ASSERT_EQ(0, z.iRc);
        EXPECT_EQ(2, z.nFace);
        EXPECT_EQ(0, z.bDivided);
        EXPECT_EQ((std::vector<AX_ELEMENT*>{pzA, pzB}), z.vFace);
    }
    EXPECT_EQ(2, FaceCount());
}

// A list whose last face the cuts miss still reports the division of the
// first; a face cut into more pieces than spans (a U cut across both
// arms) is handed out whole.
TEST_F(DivideRotationalFaceTest, ListReportsEveryPiece)
{
    AX_ELEMENT* pzSquare = PlanarFace({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}});
    AX_ELEMENT* pzSmall = PlanarFace({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    // One cut (total / max = 1) across u at x = 2.
    Result z = Divide({pzSquare, pzSmall}, 1.0, 0, 1.5);
    ASSERT_EQ(0, z.iRc);
    ASSERT_EQ(3, z.nFace);
    EXPECT_EQ(1, z.bDivided);
    EXPECT_EQ(pzSmall, z.vFace.back());
    EXPECT_NEAR(8.0, PlaneArea(z.vFace[0]), 1e-6);
    EXPECT_NEAR(8.0, PlaneArea(z.vFace[1]), 1e-6);

    AX_ELEMENT* pzU = PlanarFace({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {3, 4, 0}, {3, 1, 0}, {1, 1, 0}, {1, 4, 0},
                                  {0, 4, 0}});
    AX_ELEMENT* pzWhole = PlanarFace({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}});
    // One cut across v at y = 2: three pieces of the U, two of the square,
    // five in all where one cut gives two spans per face.
    Result w = Divide({pzU, pzWhole}, 1.0, 1, 1.5);
    ASSERT_EQ(0, w.iRc);
    ASSERT_EQ(5, w.nFace);
    EXPECT_EQ(1, w.bDivided);
    std::vector<double> vArea;
    for (AX_ELEMENT* p : w.vFace)
        vArea.push_back(PlaneArea(p));
    std::sort(vArea.begin(), vArea.end());
    const std::vector<double> vWant = {2, 2, 6, 8, 8};
    for (size_t i = 0; i < vWant.size(); ++i)
        EXPECT_NEAR(vWant[i], vArea[i], 1e-6);
}

// Bad input is refused before anything changes: no faces, a limit that
// would ask for an unbounded number of cuts, angles that are not numbers.
TEST_F(DivideRotationalFaceTest, RefusedInput)
{
    AX_ELEMENT* pzFace = CylinderSector(2.0, 1.0, 0.0, PI);
    struct Case {
        const char* acName;
        int nFace;
        double dMax, dTotal;
    };
    const Case aCase[] = {
        {"no faces", 0, PI / 2, PI},
        {"limit 0", 1, 0.0, PI},
        {"tiny limit", 1, 1e-9, PI},
        {"negative limit", 1, -1.0, PI},
        {"limit not a number", 1, std::nan(""), PI},
        {"total not a number", 1, PI / 2, std::nan("")},
        {"total infinite", 1, PI / 2, HUGE_VAL},
        {"too many cuts", 1, 0.02, 1000.0},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        QrvErrorLogScope log;
        int n = -1, bDivided = -1;
        AX_ELEMENT** ap = reinterpret_cast<AX_ELEMENT**>(&n);
        EXPECT_EQ(1, ax_DivideRotationalFace2(c.nFace, &pzFace, c.dMax, 0, c.dTotal, &n, &ap, &bDivided));
        EXPECT_EQ(0, n);
        EXPECT_EQ(nullptr, ap);
        EXPECT_EQ(0, bDivided);
        EXPECT_EQ(1, FaceCount());
        EXPECT_GE(log.Count(), 1);
    }
    EXPECT_EQ(1, ax_DivideRotationalFace2(1, nullptr, PI / 2, 0, PI, nullptr, nullptr, nullptr));
    // A face without surface.
    QrvErrorLogScope log;
    EXPECT_EQ(21, ax_DivideRotationalFace(nullptr, PI / 2, 0, PI, nullptr, nullptr, nullptr));
}

// The one-face form across v: the torus patch's tube sweep of pi at a
// limit of pi / 2 is cut once in the middle of the tube range.
TEST_F(DivideRotationalFaceTest, OneFaceAcrossV)
{
    const double R = 3.0, r = 1.0;
    AX_ELEMENT* pzFace = TorusPatch(R, r, 0.0, 0.5 * PI, 0.5 * PI, 1.5 * PI);
    int n = 0, bDivided = 0;
    AX_ELEMENT** ap = nullptr;
    // The tube range of the full torus is [0, 2 pi]: one cut at pi.
    ASSERT_EQ(0, ax_DivideRotationalFace(pzFace, PI / 2, 1, PI, &n, &ap, &bDivided));
    const std::vector<AX_ELEMENT*> v = revtest::Take(n, ap);
    ASSERT_EQ(2u, v.size());
    EXPECT_EQ(1, bDivided);
    for (AX_ELEMENT* p : v) {
        EXPECT_NEAR(PI / 2, TubeSpan(p, R), 1e-6);
        EXPECT_NEAR(PI / 2, AngleSpan(p), 1e-6);
    }
}

} // namespace
