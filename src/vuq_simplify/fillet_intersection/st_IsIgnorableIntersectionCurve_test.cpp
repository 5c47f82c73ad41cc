// The acceptance tests of traced curves: lengths against a fifth of the
// fillet face's sides (a 2 x 1 top face of a cuboid made by the kernel's
// creator), and the bend of a curve against a trunk at a connector.
#include "vuq_simplify/fillet_intersection/st_IsIgnorableIntersectionCurve.h"

#include "vuq_simplify/fillet_intersection/FilletIntCrvTestSupport.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrv.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrvConnector.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrvConnectorRel.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_geometry/interface/query/curve/ax_clcvln.h"
#include "vuq_topology/shell_path_extrusion/ax_ExtrudeFaceToSolid.h"

namespace {

using fictest::Point;

// The entries are not interchangeable: the tested code passes index 2 to the length measurement
// and takes index 1 as the length below which a vector has no direction.
const double kTol[3] = {1e-6, 1e-12, 1e-4};
constexpr double kPi = 3.14159265358979323846;

// Adds to the shared fixture a cuboid whose top face supplies uv curves of known length. It is
// built on demand, so the bend test does without it.
class AcceptIntCrvTest : public fictest::FilletIntCrvFixture {
protected:
    // A uv curve of the cuboid's top face whose edge is dLength long.
    AX_ELEMENT* TopUvcOfLength(double dLength)
    {
        // Built by the first call and kept, so later calls search the same face. m_pzTop may be
        // used only after such a call.
        if (m_pzTop == nullptr) {
            axtest::BrepBodyBuilder b(m_pzBody);
            // The vectors u and v are 2 and 1 long, which gives the top face its two edge lengths.
            const double o[3] = {20, 0, 0}, u[3] = {2, 0, 0}, v[3] = {0, 1, 0}, n[3] = {0, 0, 1};
            AX_ELEMENT *pzShell = nullptr, *pzBottom = nullptr;
            EXPECT_EQ(0, ax_CreateCuboidInVolume2(b.AddVolume(), o, u, v, n, &pzShell, &pzBottom, &m_pzTop));
        }
        AX_ELEMENT* pzLoop = nullptr;
        EXPECT_EQ(0, ax_GetFaceFirstLoop(m_pzTop, &pzLoop));
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetLoopAllUVc(pzLoop, &n, &apz));
        // Opposite edges are equally long; the first one in the list is taken.
        for (AX_ELEMENT* pzUvc : Take(n, apz)) {
            AX_ELEMENT *pzEdge = nullptr, *pzCurve = nullptr;
            EXPECT_EQ(0, ax_GetUvcEdge(pzUvc, &pzEdge));
            EXPECT_EQ(0, ax_GetEdgeCurve(pzEdge, &pzCurve));
            double d = 0;
            EXPECT_EQ(0, ax_clcvln(pzCurve, &d));
            if (std::fabs(d - dLength) < 1e-9)
                return pzUvc;
        }
        // Recorded without aborting: a fatal assertion needs a function returning void, which is
        // also why this helper uses EXPECT throughout.
        ADD_FAILURE() << "no uv curve of length " << dLength;
        return nullptr;
    }
    QrvErrorLogScope m_zLog;
    AX_ELEMENT* m_pzTop = nullptr;
};

// Sides 2 and 1 long: a fifth of the shorter is 0.2 and of the longer 0.4.
TEST_F(AcceptIntCrvTest, LengthsAgainstAFifthOfTheSides)
{
    AX_ELEMENT* apzSide0[2] = {TopUvcOfLength(2.0), nullptr};
    // First and last are the same uv curve, so the side is just as long as that one edge.
    apzSide0[1] = apzSide0[0];
    AX_ELEMENT* apzSide1[2] = {TopUvcOfLength(1.0), nullptr};
    apzSide1[1] = apzSide1[0];
    const int anPair[2] = {1, 1};
    AX_ELEMENT* const* const aapzPair[2] = {apzSide0, apzSide1};
    AX_ELEMENT* pzFilletFace = nullptr;
    // The attribute gets the same pairs that the first function receives directly, so both tests
    // measure against the same sides.
    ASSERT_EQ(0, sp_CreateFilletFaceAttr(m_pzTop, 0, 1.0, 1.0, kPi / 2, 0.0, 0.0, 1, apzSide0, 1, apzSide1, nullptr,
                                         1, &pzFilletFace));
    struct Case {
        double dLength;
        unsigned char bIgnorable, bJunk;
    };
    // The limit is 0.2 for both flags. The length 0.3 lies between the two fifths and shows that
    // the shorter side decides. The functions treat a length of exactly 0.2 differently, and no
    // case sits there.
    const Case aCase[] = {{0.1, 1, 1}, {0.15, 1, 1}, {0.3, 0, 0}, {0.5, 0, 0}};
    for (const Case& c : aCase) {
        // The traced curve in two pieces: their lengths add up.
        SP_INTERSECTION_GEOMETRY ag[2] = {};
        // release() gives up the owner's hold on the curve; the record is cleaned up by
        // sp_DestroyIntersectionGeometry at the end of each round.
        ag[0].pzTracedCurve = Line({0, 0, 0}, {c.dLength / 2, 0, 0}).release();
        ag[1].pzTracedCurve = Line({0, 0, 0}, {0, c.dLength / 2, 0}).release();
        // Neither possible answer, so an output left unwritten fails the comparison.
        unsigned char b = 9;
        EXPECT_EQ(0, st_IsIgnorableIntersectionCurve(kTol, anPair, aapzPair, 2, ag, &b)) << c.dLength;
        EXPECT_EQ(c.bIgnorable, b) << c.dLength;
        sp_fic::CurvePtr pzWhole = Line({0, 0, 0}, {c.dLength, 0, 0});
        b = 9;
        EXPECT_EQ(0, st_IsJunkTrunkIntCrv(kTol, pzFilletFace, pzWhole.get(), &b)) << c.dLength;
        EXPECT_EQ(c.bJunk, b) << c.dLength;
        for (SP_INTERSECTION_GEOMETRY& g : ag)
            sp_DestroyIntersectionGeometry(&g);
    }
    // The null output causes the 99; a count of 0 by itself allows the null geometry array.
    EXPECT_EQ(99, st_IsIgnorableIntersectionCurve(kTol, anPair, aapzPair, 0, nullptr, nullptr));
}

// A trunk along x ending at the connector at the origin (or starting there
// and running on along x, so its continuation points to -x).
TEST_F(AcceptIntCrvTest, BendAgainstTheTrunk)
{
    AX_ELEMENT* pzFace = NewFilletFace();
    struct Case {
        const char* acWhat;
        bool bTrunkEndsHere;
        Point s, e;
        double dAngle;
    };
    // Worked out by hand: "starting aside" has the chord +y, at pi/2 to the trunk and to the
    // curve. "back along the trunk" has the chord -x, at pi to the trunk and 0 to the curve, and
    // the larger counts. The last case has a zero chord, so it answers -1 as the angle while the
    // return code stays 0.
    const Case aCase[] = {
        {"straight on", true, {1, 0, 0}, {3, 0, 0}, 0.0},
        {"starting aside", true, {0, 1, 0}, {2, 1, 0}, kPi / 2},
        {"turning off", true, {1, 0, 0}, {1, 2, 0}, kPi / 2},
        {"back along the trunk", true, {-1, 0, 0}, {-3, 0, 0}, kPi},
        {"on from a trunk's start", false, {-1, 0, 0}, {-3, 0, 0}, 0.0},
        {"from the connector itself", true, {0, 0, 0}, {2, 0, 0}, -1.0},
    };
    for (const Case& c : aCase) {
        mox::KxmAttribute* pzCon = nullptr;
        const Point o = {0, 0, 0};
        // A new connector for each case, so it carries exactly one trunk and pzFound can be
        // compared with it.
        ASSERT_EQ(0, sp_CreateFilletIntCrvConnector(Body(), o.data(), nullptr, &pzCon));
        sp_fic::CurvePtr pzTrunkCrv = c.bTrunkEndsHere ? Line({-5, 0, 0}, o) : Line(o, {5, 0, 0});
        mox::KxmAttribute* pzTrunk = nullptr;
        ASSERT_EQ(0, sp_CreateFilletIntCrv(0, pzFace, 0, nullptr, pzTrunkCrv.get(), 0.0, 1.0, 0, &pzTrunk));
        // 2 attaches the trunk by its end, 1 by its start; only for 1 does the tested function
        // turn the trunk's direction round.
        ASSERT_EQ(0, sp_CreateFilletIntCrvConnectorRel(pzTrunk, c.bTrunkEndsHere ? 2 : 1, pzCon, nullptr));
        sp_fic::CurvePtr pzCurve = Line(c.s, c.e);
        double dAngle = 9;
        mox::KxmAttribute* pzFound = nullptr;
        EXPECT_EQ(0, st_CheckAngularDifferenceBetweenTrunk(kTol, pzCon, pzCurve.get(), &dAngle, &pzFound)) << c.acWhat;
        EXPECT_NEAR(c.dAngle, dAngle, 1e-9) << c.acWhat;
        EXPECT_EQ(pzTrunk, pzFound) << c.acWhat;
    }
    // No trunk at a connector without curves.
    mox::KxmAttribute* pzLone = nullptr;
    const Point p = {7, 7, 7};
    ASSERT_EQ(0, sp_CreateFilletIntCrvConnector(Body(), p.data(), nullptr, &pzLone));
    sp_fic::CurvePtr pzCurve = Line({1, 0, 0}, {2, 0, 0});
    double dAngle = 9;
    EXPECT_EQ(-1, st_CheckAngularDifferenceBetweenTrunk(kTol, pzLone, pzCurve.get(), &dAngle, nullptr));
    // The same connector without a trunk now gives 99 instead of -1, because the output pointer is
    // checked before the trunk is searched.
    EXPECT_EQ(99, st_CheckAngularDifferenceBetweenTrunk(kTol, pzLone, pzCurve.get(), nullptr, nullptr));
}

} // namespace
