// Stored forms of traced curves: the base curve lengthened back along its
// two surfaces, attributes with their connectors, and edges with vertices,
// with short curves sharing their start.
#include "vuq_simplify/fillet_intersection/st_CreateIntCrvAttr.h"

#include "vuq_simplify/fillet_intersection/FilletIntCrvTestSupport.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrv.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrvConnector.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"

#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <string>

namespace {

using fictest::Point;

const double kTol[3] = {1e-6, 1e-12, 1e-4};

// Adds a second plane, curve evaluation, connectors and an error log to the shared fixture. The
// helpers check with EXPECT, so a test goes on after a helper has failed, with a null pointer or a
// zero point.
class StoreIntCrvTest : public fictest::FilletIntCrvFixture {
protected:
    // The plane x = 5 over y, z in [0, 10] (u along y, v along z).
    static sp_fic::SurfacePtr PlaneX5()
    {
        // Four corner points with weight 1, u running fastest: y changes between neighbours and z
        // between the two pairs. The parameters (0.2, 0.5) therefore give the point (5, 2, 5).
        const double ad[16] = {5, 0, 0, 1, 5, 10, 0, 1, 5, 0, 10, 1, 5, 10, 10, 1};
        const double adKnot[4] = {0, 0, 1, 1};
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, nfStNURB(2, 2, 2, 2, ad, adKnot, adKnot, &pz));
        return sp_fic::SurfacePtr(pz);
    }
    static Point At(NW_CURVE* pz, double t)
    {
        Point p{};
        EXPECT_EQ(0, ax_gtptvc(kTol, 0, t, pz, p.data(), nullptr, nullptr));
        return p;
    }
    mox::KxmAttribute* Connector(const Point& p)
    {
        mox::KxmAttribute* pz = nullptr;
        EXPECT_EQ(0, sp_CreateFilletIntCrvConnector(Body(), p.data(), nullptr, &pz));
        return pz;
    }
    // The error records, for a failure's message.
    static std::string Stack()
    {
        std::string str;
        for (int32_t i = 0; i < QrvErrorLogScope::Count(); ++i)
            str += std::string(QrvErrorLogScope::Entry(i).acName) + ": " + QrvErrorLogScope::Entry(i).acComment + "\n";
        return str;
    }
    QrvErrorLogScope m_zLog;
};

// The traced line (5,2,5)-(5,8,5) where z = 5 meets x = 5, trimmed to
// (5,2,5)-(5,7,5): the trimmed ends sit at y = 2 and y = 7 on the base
// curve.
TEST_F(StoreIntCrvTest, BaseCurveCarriesTheTrimmedEnds)
{
    SP_INTERSECTION_GEOMETRY g{};
    // Traced curves are of higher order than the trace back (a line).
    const double adQ[12] = {5, 2, 5, 1, 5, 5, 5, 1, 5, 8, 5, 1};
    const double adQKnot[6] = {0, 0, 0, 1, 1, 1};
    ASSERT_EQ(0, nwStNURB(3, 3, adQ, adQKnot, &g.pzTracedCurve));
    // The record takes over the curves and surfaces released here and below;
    // sp_DestroyIntersectionGeometry at the end of the test disposes of them.
    g.pzTrimmedCurve = Line({5, 2, 5}, {5, 7, 5}).release();
    g.azSide[0].pzSurface = Plane(5).release();
    g.azSide[0].adTraceStartParam[0] = 0.5;
    g.azSide[0].adTraceStartParam[1] = 0.2;
    g.azSide[1].pzSurface = PlaneX5().release();
    // On the plane x = 5 this is y = 2 and z = 5, the start of the traced line.
    g.azSide[1].adTraceStartParam[0] = 0.2;
    g.azSide[1].adTraceStartParam[1] = 0.5;
    NW_CURVE* pzBase = nullptr;
    double t0 = 0, t1 = 0;
    ASSERT_EQ(0, st_CalculateBaseIntCrv(kTol, &g, &pzBase, &t0, &t1)) << Stack();
    sp_fic::CurvePtr pzOwn(pzBase);
    // The base curve holds the whole traced curve; where the join of the
    // trace back succeeds it starts at y = 0.
    const auto ends = Ends(pzBase);
    EXPECT_TRUE(Distance(ends[0], {5, 0, 5}) < 1e-5 || Distance(ends[0], {5, 2, 5}) < 1e-5) << Stack();
    EXPECT_LT(Distance(ends[1], {5, 8, 5}), 1e-5);
    // The points at t0 and t1 are compared, not the parameters, as those depend on whether the
    // join succeeded. On the traced curve alone y = 7 would lie at t = 5/6; a lengthened curve may
    // give another value.
    EXPECT_LT(Distance(At(pzBase, t0), {5, 2, 5}), 1e-5);
    EXPECT_LT(Distance(At(pzBase, t1), {5, 7, 5}), 1e-5);
    sp_DestroyIntersectionGeometry(&g);
}

// A closed traced curve (a square) is the base curve as it is; a trimmed
// curve from the closing point starts at the base curve's start parameter.
TEST_F(StoreIntCrvTest, ClosedCurveIsKeptAndItsClosingPointIsItsStart)
{
    // A polyline of order 2 whose fifth point repeats the first. Its corners lie at the parameters
    // 0, 1, 2, 3 and 4, so each side of length 4 covers one unit.
    const double ad[20] = {0, 0, 5, 1, 4, 0, 5, 1, 4, 4, 5, 1, 0, 4, 5, 1, 0, 0, 5, 1};
    const double adKnot[7] = {0, 0, 1, 2, 3, 4, 4};
    NW_CURVE* pzSquare = nullptr;
    ASSERT_EQ(0, nwStNURB(2, 5, ad, adKnot, &pzSquare));
    // The surfaces stay null, which works only because a closed curve is not traced back.
    SP_INTERSECTION_GEOMETRY g{};
    g.pzTracedCurve = pzSquare;
    g.pzTrimmedCurve = Line({0, 0, 5}, {2, 0, 5}).release();
    NW_CURVE* pzBase = nullptr;
    double t0 = -1, t1 = -1;
    ASSERT_EQ(0, st_CalculateBaseIntCrv(kTol, &g, &pzBase, &t0, &t1)) << Stack();
    sp_fic::CurvePtr pzOwn(pzBase);
    // The same number of control points shows that the curve was neither lengthened nor reduced.
    EXPECT_EQ(5, pzBase->ncpnt);
    // The closing point fits both 0 and 4; as the start it has to give 0. The trimmed end (2, 0,
    // 5) is halfway along the first side, hence 2 / 4 = 0.5.
    EXPECT_NEAR(0.0, t0, 1e-6);
    EXPECT_NEAR(0.5, t1, 1e-6);
    sp_DestroyIntersectionGeometry(&g);
}

// Stores a long and a very short line and checks the connectors, the stored end point and the
// degenerate flag of both. The flag goes in as 0, so a 1 that comes back stems from the length
// test.
TEST_F(StoreIntCrvTest, ShortCurvesShareTheirStart)
{
    double dT0 = 0;
    ASSERT_EQ(0, ax_GetTolByIndex(0, &dT0));
    AX_ELEMENT* pzFace = NewFilletFace();
    struct Case {
        const char* acWhat;
        double dLength;
        int bDegenerate;
    };
    // The short length is derived from the model tolerance itself, so the case stays below the
    // limit whatever value the model has.
    const Case aCase[] = {{"long", 5.0, 0}, {"shorter than the tolerance", dT0 / 10, 1}};
    for (const Case& c : aCase) {
        // Counted before the start connector is made. The long line thus adds two connectors, 0 +
        // 2 - 0, and the short one only its start, 0 + 2 - 1.
        const int nConBefore = Count(SP_ATTR_FILLET_INT_CRV_CONNECTOR);
        mox::KxmAttribute* pzStart = Connector({0, 0, 0});
        sp_fic::CurvePtr pzLine = Line({0, 0, 0}, {c.dLength, 0, 0});
        int bDegenerate = 0;
        mox::KxmAttribute *pzEnd = nullptr, *pzIntCrv = nullptr;
        ASSERT_EQ(0, st_CreateIntCrvAttr(kTol, pzFace, pzLine.get(), 0.0, 1.0, &bDegenerate, pzStart, &pzEnd,
                                         &pzIntCrv))
            << c.acWhat;
        EXPECT_EQ(c.bDegenerate, bDegenerate) << c.acWhat;
        EXPECT_EQ(c.bDegenerate == 1, pzEnd == pzStart) << c.acWhat;
        EXPECT_EQ(nConBefore + 2 - c.bDegenerate, Count(SP_ATTR_FILLET_INT_CRV_CONNECTOR)) << c.acWhat;
        mox::KxmAttribute *pzS = nullptr, *pzE = nullptr;
        ASSERT_EQ(0, sp_GetConnectorsFromFilletIntCrv(pzIntCrv, &pzS, &pzE));
        EXPECT_EQ(pzStart, pzS);
        EXPECT_EQ(pzEnd, pzE);
        Point p{};
        ASSERT_EQ(0, sp_GetFilletIntCrvConnectorInfo(pzEnd, p.data(), nullptr, nullptr, nullptr));
        // A degenerate curve reports the start position as its end, not the point at the far end
        // of the tiny line.
        EXPECT_LT(Distance(p, {c.bDegenerate ? 0.0 : c.dLength, 0, 0}), 1e-9) << c.acWhat;
        int bStoredDegenerate = -1;
        // The flag has to be stored in the attribute as well, not merely handed back to the
        // caller.
        ASSERT_EQ(0, sp_GetFilletIntCrvInfo(pzIntCrv, nullptr, nullptr, nullptr, nullptr, &bStoredDegenerate, nullptr,
                                            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
        EXPECT_EQ(c.bDegenerate, bStoredDegenerate) << c.acWhat;
    }
}

// The counterpart for edges: the long line must get a vertex of its own at its end, while the
// short one must close on its start vertex.
TEST_F(StoreIntCrvTest, EdgesOfShortCurvesEndAtTheirStartVertex)
{
    double dT0 = 0;
    ASSERT_EQ(0, ax_GetTolByIndex(0, &dT0));
    struct Case {
        const char* acWhat;
        double dLength;
        int bDegenerate;
    };
    const Case aCase[] = {{"long", 5.0, 0}, {"shorter than the tolerance", dT0 / 10, 1}};
    for (const Case& c : aCase) {
        // Both cases start from the same vertex, and the line is built from that vertex's position
        // because st_CreateEdgeOnIntCrv does not check that the two match.
        AX_ELEMENT* pzStart = m_vpzLooseVertex[0];
        Point s{};
        ASSERT_EQ(0, ax_GetVertexGeometry(pzStart, s.data()));
        const Point e = {s[0] + c.dLength, s[1], s[2]};
        sp_fic::CurvePtr pzLine = Line(s, e);
        int bDegenerate = 0, iEdgeId = 0;
        AX_ELEMENT *pzEnd = nullptr, *pzEdge = nullptr;
        ASSERT_EQ(0, st_CreateEdgeOnIntCrv(kTol, pzLine.get(), &bDegenerate, pzStart, &pzEnd, &pzEdge, &iEdgeId))
            << c.acWhat;
        EXPECT_EQ(c.bDegenerate, bDegenerate) << c.acWhat;
        EXPECT_EQ(c.bDegenerate == 1, pzEnd == pzStart) << c.acWhat;
        AX_ELEMENT *pzS = nullptr, *pzE = nullptr;
        // The vertices are read back from the edge, which shows that they were attached in the
        // right order and not just returned.
        ASSERT_EQ(0, ax_GetEdgeStartVertex(pzEdge, &pzS));
        ASSERT_EQ(0, ax_GetEdgeEndVertex(pzEdge, &pzE));
        EXPECT_EQ(pzStart, pzS);
        EXPECT_EQ(pzEnd, pzE);
        Point p{};
        ASSERT_EQ(0, ax_GetVertexGeometry(pzE, p.data()));
        EXPECT_LT(Distance(p, c.bDegenerate ? s : e), 1e-9) << c.acWhat;
        EXPECT_GT(iEdgeId, 0);
    }
}

} // namespace
