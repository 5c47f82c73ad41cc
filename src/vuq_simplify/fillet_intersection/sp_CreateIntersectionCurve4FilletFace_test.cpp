// The edge form of a fillet face's intersection curves: records turned into
// chained edges of a body made by the kernel's cuboid creator, short curves
// leaving no edge and no loose vertex, and marks on the first and last
// edges only; the entry refuses what it cannot compute.
#include "vuq_simplify/fillet_intersection/sp_CreateIntersectionCurve4FilletFace.h"

#include "vuq_simplify/fillet_intersection/FilletIntCrvTestSupport.h"
#include "vuq_simplify/fillet_intersection/st_CreateIntersectionEdgesFromRecords.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"
#include "vuq_simplify/fillet_removal/sp_HandleFilletFaceIntersectionEdge.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_topology/shell_path_extrusion/ax_ExtrudeFaceToSolid.h"

#include <vector>

namespace {

using fictest::Point;

// These three values go unchanged to each call of the code under test, so the cases differ only in
// their records, distances and angles.
const double kTol[3] = {1e-6, 1e-12, 1e-4};

// The fixture turns the top face of a cuboid into a fillet face and keeps the face's four uv
// curves, their edges and the uv curves on the other side of those edges. A test appends records
// with Add, has Run make edges of them, and then looks at the edges through Start, End, MarkOf and
// Vertices.
class FilletFaceEdgeFormTest : public fictest::FilletIntCrvFixture {
protected:
    void SetUp() override
    {
        // The base fixture goes first, because the builder on the next line needs m_pzBody.
        FilletIntCrvFixture::SetUp();
        axtest::BrepBodyBuilder b(m_pzBody);
        // The cuboid sits near x = 20 with edge vectors of length 2, 1 and 1, while the curves of
        // the tests start at x = 30 or beyond, so no curve end falls on a cuboid vertex.
        const double o[3] = {20, 0, 0}, u[3] = {2, 0, 0}, v[3] = {0, 1, 0}, n[3] = {0, 0, 1};
        AX_ELEMENT *pzShell = nullptr, *pzBottom = nullptr;
        ASSERT_EQ(0, ax_CreateCuboidInVolume2(b.AddVolume(), o, u, v, n, &pzShell, &pzBottom, &m_pzTop));
        AX_ELEMENT* pzLoop = nullptr;
        ASSERT_EQ(0, ax_GetFaceFirstLoop(m_pzTop, &pzLoop));
        int nUvc = 0;
        AX_ELEMENT** apzUvc = nullptr;
        ASSERT_EQ(0, ax_GetLoopAllUVc(pzLoop, &nUvc, &apzUvc));
        m_vUvc = Take(nUvc, apzUvc);
        ASSERT_EQ(4u, m_vUvc.size());
        // One pass fills m_vEdge and m_vNeighbor in the order of m_vUvc, so index i means the same
        // side of the top face in all three. That holds as long as each edge has exactly one uv
        // curve besides the top face's own, and the size check after the loop guards the total.
        for (AX_ELEMENT* pzUvc : m_vUvc) {
            AX_ELEMENT* pzEdge = nullptr;
            ASSERT_EQ(0, ax_GetUvcEdge(pzUvc, &pzEdge));
            m_vEdge.push_back(pzEdge);
            int nOther = 0;
            AX_ELEMENT** apzOther = nullptr;
            ASSERT_EQ(0, ax_GetEdgeAllUvc(pzEdge, &nOther, &apzOther));
            for (AX_ELEMENT* pz : Take(nOther, apzOther))
                if (pz != pzUvc)
                    m_vNeighbor.push_back(pz);
        }
        ASSERT_EQ(4u, m_vNeighbor.size());
        // Loop positions 0 and 2 are opposite sides and serve as the two sides of the fillet. The
        // edges at positions 1 and 3 lie between them and become its end edges, which the tests
        // later expect in the marks: m_vEdge[1] at the first end and m_vEdge[3] at the last.
        AX_ELEMENT* apzSide0[2] = {m_vUvc[0], m_vUvc[0]};
        AX_ELEMENT* apzSide1[2] = {m_vUvc[2], m_vUvc[2]};
        AX_ELEMENT* const apzEnd[2] = {m_vEdge[1], m_vEdge[3]};
        ASSERT_EQ(0, sp_CreateFilletFaceAttr(m_pzTop, 1, 0.5, 0.5, 1.5707963267948966, 0.0, 0.0, 1, apzSide0, 1,
                                             apzSide1, apzEnd, 1, &m_pzFilletFace));
    }
    void TearDown() override
    {
        // The vector holds plain structs whose destruction frees nothing, so the curves they own
        // have to be released one record at a time.
        for (SP_INTERSECTION_GEOMETRY& g : m_vGeom)
            sp_DestroyIntersectionGeometry(&g);
        FilletIntCrvFixture::TearDown();
    }
    // A record on the straight curve from a to b beside the two side faces.
    void Add(const Point& a, const Point& b)
    {
        // Value initialisation leaves the traced curve and both side surfaces null, so destroying
        // the record later frees just the trimmed curve.
        SP_INTERSECTION_GEOMETRY g{};
        // The release hands the curve to the record, which from here on is its owner.
        g.pzTrimmedCurve = Line(a, b).release();
        g.azSide[0].pzNeighborUvc = m_vNeighbor[0];
        g.azSide[1].pzNeighborUvc = m_vNeighbor[2];
        m_vGeom.push_back(g);
    }
    // The cuboid already has vertices in this body, so the tests compare the count before and
    // after a run instead of expecting a fixed number.
    int Vertices() { return static_cast<int>(axtest::BrepListOf(Body(), AX_LIST_BODY_VERTEX).size()); }
    // The end edges of the edge's mark; false when it has none.
    bool MarkOf(AX_ELEMENT* pzEdge, AX_ELEMENT* apzEnd[2])
    {
        int bMarked = 0;
        AX_ELEMENT* pzAttr = nullptr;
        EXPECT_EQ(0, sp_IsFilletFaceIntersectionEdge(pzEdge, &bMarked, &pzAttr));
        if (!bMarked)
            return false;
        // Both slots start with a non-null address that is no element. A null found afterwards was
        // therefore written by the getter and is not a leftover.
        apzEnd[0] = apzEnd[1] = reinterpret_cast<AX_ELEMENT*>(this);
        EXPECT_EQ(0, sp_GetInfoFilletFaceIntersectionEdge(pzAttr, nullptr, nullptr, nullptr, apzEnd));
        return true;
    }
    static AX_ELEMENT* Start(AX_ELEMENT* pzEdge)
    {
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, ax_GetEdgeStartVertex(pzEdge, &pz));
        return pz;
    }
    static AX_ELEMENT* End(AX_ELEMENT* pzEdge)
    {
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, ax_GetEdgeEndVertex(pzEdge, &pz));
        return pz;
    }
    // The vertex argument works both ways: on entry it may name a vertex to start from, and on
    // return it holds the end vertex of the last edge.
    int Run(AX_ELEMENT** ppzVertex, std::vector<AX_ELEMENT*>* pv)
    {
        double dT0 = 0;
        EXPECT_EQ(0, ax_GetTolByIndex(0, &dT0));
        return st_CreateIntersectionEdgesFromRecords(kTol, dT0, m_pzFilletFace, m_pzTop, 1,
                                                     static_cast<int>(m_vGeom.size()), m_vGeom.data(), ppzVertex, pv);
    }

    QrvErrorLogScope m_zLog;
    AX_ELEMENT* m_pzTop = nullptr;
    AX_ELEMENT* m_pzFilletFace = nullptr;
    std::vector<AX_ELEMENT*> m_vUvc, m_vEdge, m_vNeighbor;
    std::vector<SP_INTERSECTION_GEOMETRY> m_vGeom;
};

TEST_F(FilletFaceEdgeFormTest, CurvesBecomeChainedEdgesMarkedAtTheEnds)
{
    Add({30, 0, 0}, {31, 0, 0});
    Add({31, 0, 0}, {32, 0, 0});
    Add({32, 0, 0}, {33, 0, 0});
    const int nVertexBefore = Vertices();
    AX_ELEMENT* pzVertex = nullptr;
    std::vector<AX_ELEMENT*> v;
    ASSERT_EQ(0, Run(&pzVertex, &v));
    ASSERT_EQ(3u, v.size());
    // Three curves have six ends, but the joins at x = 31 and x = 32 are shared, which leaves four
    // new vertices at 30, 31, 32 and 33.
    EXPECT_EQ(nVertexBefore + 4, Vertices());
    EXPECT_EQ(End(v[0]), Start(v[1]));
    EXPECT_EQ(End(v[1]), Start(v[2]));
    EXPECT_EQ(End(v[2]), pzVertex);
    AX_ELEMENT* apzEnd[2] = {};
    ASSERT_TRUE(MarkOf(v[0], apzEnd));
    // The first edge carries the fillet's first end edge in slot 0 and nothing in slot 1. The last
    // edge is the mirror image, and the middle edge has no mark.
    EXPECT_EQ(m_vEdge[1], apzEnd[0]);
    EXPECT_EQ(nullptr, apzEnd[1]);
    EXPECT_FALSE(MarkOf(v[1], apzEnd));
    ASSERT_TRUE(MarkOf(v[2], apzEnd));
    EXPECT_EQ(nullptr, apzEnd[0]);
    EXPECT_EQ(m_vEdge[3], apzEnd[1]);
    // Each edge is also written back into the record it came from, in the same order as the output
    // list.
    for (size_t i = 0; i < v.size(); ++i)
        EXPECT_EQ(v[i], m_vGeom[i].pzIntersectionEdge);
}

// A short curve leaves no edge and no vertex of its own, and the next
// curve starts at a new vertex. Only the edges of the first and last
// records are marked: after a short first curve no edge gets the first end
// edge.
TEST_F(FilletFaceEdgeFormTest, ShortCurvesLeaveNothingAndBreakTheChain)
{
    double dT0 = 0;
    ASSERT_EQ(0, ax_GetTolByIndex(0, &dT0));
    // With the curves starting at 40, 41 and 42, a short middle one leaves 40-41 and 42-43: four
    // vertices and no shared join. A short first one leaves 41-42 and 42-43, which share the
    // vertex at 42, so three vertices are new.
    struct Case {
        const char* acWhat;
        int iShort;
        int nNewVertex;
        bool bChained;
        bool bFirstMarked;
    };
    for (const Case& c : {Case{"short middle", 1, 4, false, true}, Case{"short first", 0, 3, true, false}}) {
        // Clearing the vector alone would lose the curves of the previous case, so its records are
        // destroyed first.
        for (SP_INTERSECTION_GEOMETRY& g : m_vGeom)
            sp_DestroyIntersectionGeometry(&g);
        m_vGeom.clear();
        for (int i = 0; i < 3; ++i) {
            const double x = 40.0 + i;
            // The short curve is a tenth of the tolerance that Run passes on, and the others have
            // length 1.
            Add({x, 0, 0}, {i == c.iShort ? x + dT0 / 10 : x + 1, 0, 0});
        }
        // The count is taken anew for each case because the edges of the earlier case stay in the
        // body. In the second case vertices already exist at 41, 42 and 43, so three new ones also
        // show that those are not picked up by position.
        const int nVertexBefore = Vertices();
        AX_ELEMENT* pzVertex = nullptr;
        std::vector<AX_ELEMENT*> v;
        ASSERT_EQ(0, Run(&pzVertex, &v)) << c.acWhat;
        ASSERT_EQ(2u, v.size()) << c.acWhat;
        EXPECT_EQ(nVertexBefore + c.nNewVertex, Vertices()) << c.acWhat;
        EXPECT_EQ(c.bChained, End(v[0]) == Start(v[1])) << c.acWhat;
        AX_ELEMENT* apzEnd[2] = {};
        EXPECT_EQ(c.bFirstMarked, MarkOf(v[0], apzEnd)) << c.acWhat;
        if (c.bFirstMarked) {
            EXPECT_EQ(m_vEdge[1], apzEnd[0]) << c.acWhat;
        }
        // In both cases v[1] comes from the third record, the last one, so it carries the last end
        // edge whichever curve was short.
        ASSERT_TRUE(MarkOf(v[1], apzEnd)) << c.acWhat;
        EXPECT_EQ(nullptr, apzEnd[0]) << c.acWhat;
        EXPECT_EQ(m_vEdge[3], apzEnd[1]) << c.acWhat;
    }
}

// A given start vertex is used when the first curve starts on it.
TEST_F(FilletFaceEdgeFormTest, StartVertexIsJoinedWhenTheCurveStartsOnIt)
{
    AX_ELEMENT* pzStart = m_vpzLooseVertex[0];  // at (100, 0, 0)
    Add({100, 0, 0}, {101, 0, 0});
    AX_ELEMENT* pzVertex = pzStart;
    std::vector<AX_ELEMENT*> v;
    ASSERT_EQ(0, Run(&pzVertex, &v));
    ASSERT_EQ(1u, v.size());
    EXPECT_EQ(pzStart, Start(v[0]));
    Add({105, 0, 0}, {106, 0, 0});
    // The first run replaced pzVertex with the end vertex of its edge, so the start vertex has to
    // be set again.
    pzVertex = pzStart;
    v.clear();
    // This is a shallow copy that shares its curve with the record in m_vGeom. It must not be
    // destroyed here, because TearDown frees that curve.
    SP_INTERSECTION_GEOMETRY g = m_vGeom.back();
    // Just the new record is passed. Its curve starts at x = 105, five units from the given vertex
    // at 100 and far beyond the distance of 1e-3, so the edge needs a start vertex of its own.
    ASSERT_EQ(0, st_CreateIntersectionEdgesFromRecords(kTol, 1e-3, m_pzFilletFace, m_pzTop, 1, 1, &g, &pzVertex, &v));
    ASSERT_EQ(1u, v.size());
    EXPECT_NE(pzStart, Start(v[0]));
}

TEST_F(FilletFaceEdgeFormTest, EntryRefusesWhatItCannotCompute)
{
    // The count starts at a non-zero value, so the zero expected after the refused call must have
    // been written by it.
    int n = 7;
    AX_ELEMENT** apz = nullptr;
    AX_ELEMENT* pzEnd = nullptr;
    EXPECT_EQ(1, sp_CreateIntersectionCurve4FilletFace(kTol, 0.01, 1.0, m_pzFilletFace, nullptr, 0, nullptr, &apz,
                                                       &pzEnd));
    // A fillet face of no face cannot give curves: a failure code, never an
    // empty success.
    AX_ELEMENT* pzOther = NewFilletFace();
    EXPECT_EQ(11, sp_CreateIntersectionCurve4FilletFace(kTol, 0.01, 1.0, pzOther, nullptr, 0, &n, &apz, &pzEnd));
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, apz);
    int iType = 0, nGeom = 5;
    SP_INTERSECTION_GEOMETRY* azGeom = nullptr;
    struct Case {
        const char* acWhat;
        double dAngleTol;
        int iRc;
    };
    for (const Case& c : {Case{"no angle tolerance", 0.0, 3}, Case{"negative angle tolerance", -1.0, 3}}) {
        EXPECT_EQ(c.iRc, sp_CalculateIntersectionGeometry4RecognizedFeature(kTol, 0.01, 1e-3, c.dAngleTol,
                                                                            m_pzFilletFace, 0, nullptr, &iType,
                                                                            &nGeom, &azGeom, nullptr))
            << c.acWhat;
        EXPECT_EQ(0, nGeom);
    }
    // The attribute form refuses the same way, handing out nothing.
    mox::KxmAttribute** apzIntCrv = nullptr;
    mox::KxmAttribute* pzEndCon = nullptr;
    EXPECT_EQ(1, sp_CreateIntCrv4FilletFace(kTol, 0.01, 1.0, m_pzFilletFace, nullptr, 0, nullptr, &apzIntCrv,
                                            &pzEndCon));
    n = 7;
    // The number of curve attributes before the refused call is kept to show that the failure
    // leaves none behind.
    const int nCrvBefore = Count(SP_ATTR_FILLET_INT_CRV);
    EXPECT_NE(0, sp_CreateIntCrv4FilletFace(kTol, 0.01, 1.0, pzOther, nullptr, 0, &n, &apzIntCrv, &pzEndCon));
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, apzIntCrv);
    EXPECT_EQ(nCrvBefore, Count(SP_ATTR_FILLET_INT_CRV));
    EXPECT_NE(0, sp_CalculateIntersectionGeometry4RecognizedFeature(kTol, 0.01, 1e-3, 1.0, pzOther, 0, nullptr, &iType,
                                                                    &nGeom, &azGeom, nullptr));
}

} // namespace
