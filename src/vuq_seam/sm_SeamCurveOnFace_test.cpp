/*
 * Checks seam curves at two levels, and the point on boundary test beside them. The surface level
 * looks only at the closed directions of the base surface, while the face level also depends on
 * where the face lies and which way it runs. Each case table states the expected count, and curves
 * are compared by their end points. SeamCurves owns what the calls return, so each pass of a loop
 * starts with empty outputs.
 */
#include "vuq_seam/sm_CreateSeamCurveOnFace.h"
#include "vuq_seam/sm_CreateSeamCurveOnSurface.h"
#include "vuq_seam/sm_IsPointOnLoop.h"

#include "vuq_access/element_access/geometry_topology/ac_FreeNbcArray.h"
#include "vuq_seam/SeamTestSupport.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/nw/nw_eval.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

using P3 = std::array<double, 3>;

// Evaluates at the curve's own start or end parameter, so callers need not know its parameter
// range. The expectations do not stop the run; a failed evaluation leaves the point at zero.
P3 PointAt(const NW_CURVE* pz, bool bEnd)
{
    double t = 0;
    EXPECT_EQ(0, bEnd ? ac_GetNbcEndParam(pz, &t) : ac_GetNbcStartParam(pz, &t));
    const ZB_TOL z{1e-6, 1e-12, 1e-4};
    P3 p{};
    double d[3];
    EXPECT_EQ(0, nwGtPtVc(&z, 0, t, pz, p.data(), d, nullptr));
    return p;
}

// Compares the straight distance with 1e-6, so small deviations in x, y and z count together.
void ExpectNear(const P3& a, const P3& b, const char* acWhat)
{
    EXPECT_LT(std::hypot(a[0] - b[0], std::hypot(a[1] - b[1], a[2] - b[2])), 1e-6)
        << acWhat << ": (" << b[0] << ", " << b[1] << ", " << b[2] << ")";
}

// The seam curves of a face, freed at the end.
struct SeamCurves {
    // Starts at -1, a count that no case expects, so a call that leaves n unwritten is noticed.
    int n = -1;
    NW_CURVE** ap = nullptr;
    int* aiDir = nullptr;
    // Runs also when an ASSERT leaves the test early. An object must not be copied, as both copies
    // would release the same arrays.
    ~SeamCurves()
    {
        ac_FreeNbcArray2(n, &ap);
        ax_free(reinterpret_cast<void**>(&aiDir));
    }
};

class SeamCurveOnFace : public seamtest::SeamFaceFixture {};

} // namespace

TEST_F(SeamCurveOnFace, SeamLinesOfTheClosedDirectionsOnly)
{
    // The face spans half the cylinder, yet the seam lines expected below have the full height and
    // depend on the surface alone.
    AX_ELEMENT* pFace = BuildCylinderPart(-M_PI / 2, M_PI / 2, false);
    struct Case {
        const char* acName;
        int iDir;
        int n;
    };
    // The cylinder is closed in u only: no v seam, whatever is asked.
    const Case aCase[] = {{"both", -1, 1}, {"u only", 0, 1}, {"v only", 1, 0}};
    for (const Case& c : aCase) {
        SeamCurves s;
        ASSERT_EQ(0, sm_CreateSeamCurveOnSurface(m_adTol, pFace, c.iDir, &s.n, &s.ap, &s.aiDir)) << c.acName;
        ASSERT_EQ(c.n, s.n) << c.acName;
        if (s.n == 1) {
            // Direction 0 is u, the closed one; the line runs upwards at angle 0, from z = 0 to z
            // = 1.
            EXPECT_EQ(0, s.aiDir[0]);
            ExpectNear({kR, 0, 0}, PointAt(s.ap[0], false), c.acName);
            ExpectNear({kR, 0, 1}, PointAt(s.ap[0], true), c.acName);
        } else {
            EXPECT_EQ(nullptr, s.ap);
        }
    }
}

TEST_F(SeamCurveOnFace, SeamOfACylinderFaceAcrossTheSeamLine)
{
    struct Case {
        const char* acName;
        double a0, a1;
        bool bReversed;
        int iDirState;
        int iResult;
        int n;
    };
    // iDirState is the direction asked for: -1 for both, 1 for v only. The radius and height are
    // the same in all rows, so one pair of end points serves every row that expects a curve.
    const Case aCase[] = {
        // From -90 to 90 degrees: the seam line at angle 0 runs through the
        // face from the bottom to the top.
        {"face across the seam line", -M_PI / 2, M_PI / 2, false, -1, 0, 1},
        // The same face run the other way: two cuts, nothing inside.
        {"reversed face", -M_PI / 2, M_PI / 2, true, -1, SM_NO_SEAM_REVERSED, 0},
        // 90 to 270 degrees: the seam line misses the face and the cylinder
        // has no pole, so no full seam is made.
        {"face away from the seam line", M_PI / 2, 3 * M_PI / 2, false, -1, 0, 0},
        {"only v asked on a surface closed in u", -M_PI / 2, M_PI / 2, false, 1, 0, 0},
    };
    for (const Case& c : aCase) {
        AX_ELEMENT* pFace = BuildCylinderPart(c.a0, c.a1, c.bReversed);
        SeamCurves s;
        QrvErrorLogScope log;
        EXPECT_EQ(c.iResult, sm_CreateSeamCurveOnFace(m_adTol, -1.0, pFace, 0, c.iDirState, &s.n, &s.ap, &s.aiDir))
            << c.acName;
        // Has to stop the test on a mismatch, because the code below indexes the arrays by this
        // count.
        ASSERT_EQ(c.n, s.n) << c.acName;
        // Negative results report a position, not an error, so the log must stay empty for them.
        if (c.iResult < 0) {
            EXPECT_EQ(0, QrvErrorLogScope::Count()) << c.acName << ": a position without seam is no failure";
        }
        if (s.n == 1) {
            EXPECT_EQ(0, s.aiDir[0]);
            ExpectNear({kR, 0, 0}, PointAt(s.ap[0], false), c.acName);
            ExpectNear({kR, 0, 1}, PointAt(s.ap[0], true), c.acName);
        }
    }
}

TEST_F(SeamCurveOnFace, PointsOnTheBoundary)
{
    AX_ELEMENT* pFace = BuildRectangle();
    struct Case {
        const char* acName;
        P3 p;
        int bOn;
    };
    // The tolerance is 0.01: the point at x = 1.005 is 0.005 from the edge at x = 1 and counts as
    // on it. The last point lies over the bottom edge but 0.5 above it, which shows that the
    // distance is taken in space.
    const Case aCase[] = {
        {"on the bottom edge", {2, 0, 0}, 1},
        {"at a vertex", {3, 4, 0}, 1},
        {"just beside the left edge", {1.005, 2, 0}, 1},
        {"inside", {2, 2, 0}, 0},
        {"above the face", {2, 0, 0.5}, 0},
    };
    for (const Case& c : aCase) {
        int bOn = -1;
        ASSERT_EQ(0, sm_IsPointOnLoop(0.01, pFace, c.p.data(), &bOn)) << c.acName;
        EXPECT_EQ(c.bOn, bOn) << c.acName;
    }
}
