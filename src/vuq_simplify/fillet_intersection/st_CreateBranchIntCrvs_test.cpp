// Branch curves from a side vertex to a trunk's connector: a vertex away
// from the connector gets a straight branch on the side surface from a
// connector of its own, a vertex on it is attached without a curve, and a
// branch already there is found again only within its angle and distance.
#include "vuq_simplify/fillet_intersection/st_CreateBranchIntCrvs.h"

#include "vuq_simplify/fillet_intersection/FilletIntCrvTestSupport.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrv.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrvConnector.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"

namespace {

using fictest::Point;

const double kTol[3] = {1e-6, 1e-12, 1e-4};

class BranchIntCrvTest : public fictest::FilletIntCrvFixture {
protected:
    mox::KxmAttribute* Connector(const Point& p, AX_ELEMENT* pzVertex = nullptr)
    {
        mox::KxmAttribute* pz = nullptr;
        EXPECT_EQ(0, sp_CreateFilletIntCrvConnector(Body(), p.data(), pzVertex, &pz));
        return pz;
    }
    static Point At(AX_ELEMENT* pzVertex)
    {
        Point p{};
        EXPECT_EQ(0, ax_GetVertexGeometry(pzVertex, p.data()));
        return p;
    }
    // The plane z = dZ over [0, 200]^2 (z = 0 holds the loose vertices).
    static sp_fic::SurfacePtr Ground(double dZ)
    {
        const double ad[16] = {0, 0, dZ, 1, 200, 0, dZ, 1, 0, 200, dZ, 1, 200, 200, dZ, 1};
        const double adKnot[4] = {0, 0, 1, 1};
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, nfStNURB(2, 2, 2, 2, ad, adKnot, adKnot, &pz));
        return sp_fic::SurfacePtr(pz);
    }
    QrvErrorLogScope m_zLog;
};

TEST_F(BranchIntCrvTest, VertexAwayGetsABranchAndOneOnTheConnectorIsAttached)
{
    AX_ELEMENT* pzFace = NewFilletFace();
    AX_ELEMENT* pzVertex = m_vpzLooseVertex[0];  // (100, 0, 0)
    const Point v = At(pzVertex);
    const sp_fic::SurfacePtr pzPlane = Plane(0.0);
    // Away: a branch from a new connector at the vertex to the given one.
    mox::KxmAttribute* pzTrunkCon = Connector({v[0] + 3, v[1], v[2]});
    const int nConBefore = Count(SP_ATTR_FILLET_INT_CRV_CONNECTOR);
    mox::KxmAttribute* pzBranch = nullptr;
    ASSERT_EQ(0, st_CreateSimpleBranchIntCrv(kTol, pzFace, pzVertex, pzTrunkCon, nullptr, &pzBranch));
    ASSERT_NE(nullptr, pzBranch);
    EXPECT_EQ(nConBefore + 1, Count(SP_ATTR_FILLET_INT_CRV_CONNECTOR));
    int iType = -1;
    NW_CURVE* pzBase = nullptr;
    double t0 = 0, t1 = 0;
    ASSERT_EQ(0, sp_GetFilletIntCrvInfo(pzBranch, &iType, &pzBase, &t0, &t1, nullptr, nullptr, nullptr, nullptr,
                                        nullptr, nullptr, nullptr, nullptr));
    const sp_fic::CurvePtr pzOwn(pzBase);
    EXPECT_EQ(1, iType);
    const auto ends = Ends(pzBase);
    EXPECT_LT(Distance(ends[0], v), 1e-9);
    EXPECT_LT(Distance(ends[1], {v[0] + 3, v[1], v[2]}), 1e-9);
    mox::KxmAttribute *pzS = nullptr, *pzE = nullptr;
    ASSERT_EQ(0, sp_GetConnectorsFromFilletIntCrv(pzBranch, &pzS, &pzE));
    EXPECT_EQ(pzTrunkCon, pzE);
    mox::KxmAttribute* pzAtVertex = nullptr;
    ASSERT_EQ(0, sp_GetFilletIntCrvConnectorFromVertex(pzVertex, &pzAtVertex));
    EXPECT_EQ(pzS, pzAtVertex);

    // On the connector: attached, no curve, no connector.
    AX_ELEMENT* pzOther = m_vpzLooseVertex[1];
    mox::KxmAttribute* pzOn = Connector(At(pzOther));
    const int nCrvBefore = Count(SP_ATTR_FILLET_INT_CRV);
    const int nConNow = Count(SP_ATTR_FILLET_INT_CRV_CONNECTOR);
    mox::KxmAttribute* pzNone = pzBranch;
    ASSERT_EQ(0, st_CreateSimpleBranchIntCrv(kTol, pzFace, pzOther, pzOn, pzPlane.get(), &pzNone));
    EXPECT_EQ(nullptr, pzNone);
    EXPECT_EQ(nCrvBefore, Count(SP_ATTR_FILLET_INT_CRV));
    EXPECT_EQ(nConNow, Count(SP_ATTR_FILLET_INT_CRV_CONNECTOR));
    AX_ELEMENT* pzHeld = nullptr;
    ASSERT_EQ(0, sp_GetFilletIntCrvConnectorInfo(pzOn, nullptr, &pzHeld, nullptr, nullptr));
    EXPECT_EQ(pzOther, pzHeld);
}

// A branch from the vertex at (100,0,0) ending at (103,0,0) is found for a
// point near its end in about its direction; one 61 degrees off, or farther
// than the distance tolerance, is not.
TEST_F(BranchIntCrvTest, AnExistingBranchIsFoundWithinItsAngleAndDistance)
{
    AX_ELEMENT* pzFace = NewFilletFace();
    AX_ELEMENT* pzVertex = m_vpzLooseVertex[0];
    const Point v = At(pzVertex);
    mox::KxmAttribute* pzTrunkCon = Connector({v[0] + 3, v[1], v[2]});
    mox::KxmAttribute* pzBranch = nullptr;
    ASSERT_EQ(0, st_CreateSimpleBranchIntCrv(kTol, pzFace, pzVertex, pzTrunkCon, nullptr, &pzBranch));
    ASSERT_NE(nullptr, pzBranch);
    const double kDeg = 3.14159265358979323846 / 180.0;
    struct Case {
        const char* acWhat;
        Point p;
        double dDistTol;
        bool bFound;
        double dSurfaceZ = 0.0;
    };
    // Points 3 from the vertex at an angle a to the branch lie 2 x 3 x
    // sin(a/2) from its end.
    const Case aCase[] = {
        {"at its end", {v[0] + 3, v[1], v[2]}, 0.01, true},
        {"59 degrees off", {v[0] + 3 * std::cos(59 * kDeg), v[1] + 3 * std::sin(59 * kDeg), v[2]}, 3.5, true},
        {"61 degrees off", {v[0] + 3 * std::cos(61 * kDeg), v[1] + 3 * std::sin(61 * kDeg), v[2]}, 3.5, false},
        {"beyond the distance", {v[0] + 3.5, v[1], v[2]}, 0.1, false},
        {"its end off the side surfaces", {v[0] + 3, v[1], v[2] + 0.5}, 3.5, false, 1.0},
    };
    for (const Case& c : aCase) {
        const sp_fic::SurfacePtr pzPlane = Ground(c.dSurfaceZ);
        NF_SURFACE* const apzSurface[2] = {pzPlane.get(), pzPlane.get()};
        mox::KxmAttribute* pzFound = nullptr;
        ASSERT_EQ(0, st_SearchOtherBranchIntCrv(kTol, c.dDistTol, pzVertex, c.p.data(), apzSurface, &pzFound))
            << c.acWhat;
        EXPECT_EQ(c.bFound ? pzBranch : nullptr, pzFound) << c.acWhat;
    }
}

} // namespace
