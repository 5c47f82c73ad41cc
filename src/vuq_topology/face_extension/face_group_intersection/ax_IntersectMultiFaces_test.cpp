// Group intersection and the tidying of face-face intersection edges, on
// factory-built faces: squares crossing the closed cylinder of radius 2
// about the z axis (z in [0, 1]), and intersection edges laid by hand on
// the square [0, 4] x [0, 4] of z = 5.
#include "vuq_topology/face_extension/face_group_intersection/ax_IntersectMultiFaces.h"

#include "vuq_topology/face_extension/face_group_intersection/st_FFIEdgeCleanUp.h"
#include "vuq_topology/face_shell_check/ax_HandleFFIEdgeAttr.h"
#include "vuq_topology/offset_intersection/FaceIntersectionTestSupport.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/factory/KelBrepFactory.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/nw/nw_length.h"
#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

namespace {

using geotest::Point3;

// Helpers around the calls under test: laying edges by hand, running the group intersection with
// fixed options, and reading results back as plain vectors, points and ids. Faces and tolerances
// come from the base fixture.
class IntersectMultiFacesTest : public ssitest::FaceIntersectionFixture {
protected:
    std::vector<AX_ELEMENT*> FFIEdges(AX_ELEMENT* pFace)
    {
        int n = 0;
        AX_ELEMENT** ap = nullptr;
        EXPECT_EQ(0, ax_GetFaceFFIEdge(pFace, &n, &ap));
        // Copied before the array is freed. A null array gives an empty vector whatever the count
        // says.
        std::vector<AX_ELEMENT*> v(ap, ap + (ap != nullptr ? n : 0));
        void* pv = ap;
        ax_free(&pv);
        return v;
    }
    // Takes s as a fraction of the curve's parameter range: on a range from 2 to 6, s = 0.5
    // evaluates at 4. This is the middle in parameter, which need not be the middle in length.
    Point3 At(AX_ELEMENT* pEdge, double s)
    {
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, ax_GetEdgeGeometryPtr(pEdge, &pz));
        double t0 = 0, t1 = 1;
        EXPECT_EQ(0, ac_GetNbcParamRange(pz, &t0, &t1));
        Point3 p{};
        EXPECT_EQ(0, ax_gtptvc(m_adTol, 0, t0 + s * (t1 - t0), pz, p.data(), nullptr, nullptr));
        return p;
    }
    // To be called while the element is alive; the tests keep the id to look for the element after
    // it may have been deleted.
    int32_t Id(AX_ELEMENT* p)
    {
        int32_t i = 0;
        EXPECT_EQ(0, ax_getidx(p, &i));
        return i;
    }
    // Asks by id, since a pointer to a deleted edge must not be touched. A miss is an expected
    // answer here, so the error stack is cleared afterwards.
    bool EdgeExists(int32_t iId)
    {
        AX_ELEMENT* p = nullptr;
        const bool b = ax_ckegid(iId, &p) == 0 && p != nullptr;
        erClear();
        return b;
    }
    // Runs the group intersection with the default angle, iSsiMode 1 and healing options (1, 0);
    // the other options are 0 and no attribute is requested. The wire frame is copied to pvWire,
    // if given, and its array is freed here.
    int Run(std::vector<std::vector<AX_ELEMENT*>> vvGroup, int bDivide, std::vector<int> viFlag,
            std::vector<int> viPair, int nPair, std::vector<AX_ELEMENT*>* pvWire)
    {
        std::vector<int> vn;
        // Points into the vectors of vvGroup, which must stay unchanged until the call has
        // returned.
        std::vector<AX_ELEMENT* const*> vap;
        for (const auto& v : vvGroup) {
            vn.push_back(static_cast<int>(v.size()));
            vap.push_back(v.data());
        }
        // With no intersection edge the outputs stay untouched. The null array, not the count of
        // -1, then tells that there is nothing to copy.
        int nWire = -1;
        AX_ELEMENT** apWire = nullptr;
        const int iRc = ax_IntersectMultiFacesForAnyNumberOfGroups(
            -1.0, static_cast<int>(vvGroup.size()), vn.data(), vap.data(), bDivide, viFlag.data(), nPair,
            viPair.data(), 0, 1, 0, 0, 0, 1, 0, nullptr, &nWire, &apWire, nullptr);
        if (pvWire != nullptr) {
            pvWire->clear();
            if (apWire != nullptr)
                pvWire->assign(apWire, apWire + nWire);
        }
        void* pv = apWire;
        ax_free(&pv);
        return iRc;
    }
    // A straight edge between two vertices on the square z = 5.
    AX_ELEMENT* Line(AX_ELEMENT* a, AX_ELEMENT* b)
    {
        // The curve is drawn between the stored vertex positions, so it fits its ends. Edges given
        // the same vertex element are connected there, which is what the spike search counts.
        Point3 p{}, q{};
        EXPECT_EQ(0, ax_GetVertexGeometry(a, p.data()));
        EXPECT_EQ(0, ax_GetVertexGeometry(b, q.data()));
        geotest::CurvePtr pz = geotest::Line(p, q);
        vuq::KelBrepFactory f;
        return f.CreateEdge(pz.get(), a, b, nullptr);
    }
    // Makes a new vertex on each call, so Vertex(0, 0) is a different element from the plate's
    // corner at the same place.
    AX_ELEMENT* Vertex(double x, double y)
    {
        const double ad[3] = {x, y, 5.0};
        vuq::KelBrepFactory f;
        return f.CreateVertex(ad, nullptr);
    }
    // The square [0, 4]^2 at z = 5 with its corner vertices.
    AX_ELEMENT* Plate(std::vector<AX_ELEMENT*>* pvCorner)
    {
        AX_ELEMENT* pFace = AddSquare({0, 0, 5}, {4, 0, 0}, {0, 4, 0});
        pvCorner->clear();
        // Takes the start vertex of each boundary edge in loop order. The tests rely on this
        // giving neighbouring corners in turn, so that entries 0 and 2, or 1 and 3, span a
        // diagonal.
        for (AX_ELEMENT* pUvc : shapetest::UvcsOf(shapetest::LoopsOf(pFace).at(0))) {
            AX_ELEMENT* pEdge = nullptr;
            EXPECT_EQ(0, ax_GetUvcEdge(pUvc, &pEdge));
            AX_ELEMENT *p0 = nullptr, *p1 = nullptr;
            EXPECT_EQ(0, ax_GetEdgeVertices(pEdge, &p0, &p1));
            pvCorner->push_back(p0);
        }
        return pFace;
    }
};

TEST_F(IntersectMultiFacesTest, InvalidGroupsAndPairs)
{
    BuildFactoryCylinder();
    AX_ELEMENT* pLow = AddSquare({-3, -3, 0.25}, {6, 0, 0}, {0, 6, 0});
    // With three groups the valid indices are 0 to 2, so the pair (3, 1) is refused. The single
    // group is run with nPair -1, which skips the pair checks and reaches the check for at least
    // two groups.
    const struct {
        const char* acName;
        std::vector<std::vector<AX_ELEMENT*>> vvGroup;
        std::vector<int> viPair;
        int nPair;
        int iRc;
    } azCase[] = {
        {"no pair, nothing read", {}, {}, 0, 0},
        {"pair out of range", {{m_pSide}, {pLow}, {m_pTop}}, {3, 1}, 1, 99},
        {"negative index", {{m_pSide}, {pLow}}, {-1, 1}, 1, 99},
        {"one group", {{m_pSide}}, {}, -1, 99},
        {"empty group", {{m_pSide}, {}}, {}, -1, 99},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        EXPECT_EQ(c.iRc, Run(c.vvGroup, 0, {1, 1, 1}, c.viPair, c.nPair, nullptr));
        // A refused call must not have laid any edge on the side.
        EXPECT_TRUE(FFIEdges(m_pSide).empty());
        // Keeps the errors of one case from showing up in the next.
        erClear();
    }
}

// Wire-frame mode: the listed pairs only; a pair listed both ways and a
// pair of one group count once or not at all. The intersection edges stay
// on their faces.
TEST_F(IntersectMultiFacesTest, WireFrameOfListedPairs)
{
    // setZ lists the heights at which circles are expected. The two squares are parallel, at 0.25
    // and 0.75, and never meet, so their pair succeeds with an empty wire frame.
    const struct {
        const char* acName;
        std::vector<int> viPair;
        int nPair;
        std::set<double> setZ;
    } azCase[] = {
        {"all pairs", {}, -1, {0.25, 0.75}},
        {"side with low, twice, and a self pair", {1, 0, 0, 1, 2, 2}, 3, {0.25}},
        {"the squares only", {1, 2}, 1, {}},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        BuildFactoryCylinder();
        AX_ELEMENT* pLow = AddSquare({-3, -3, 0.25}, {6, 0, 0}, {0, 6, 0});
        AX_ELEMENT* pHigh = AddSquare({-3, -3, 0.75}, {6, 0, 0}, {0, 6, 0});
        // Starts with a null entry so that a stale vector would be noticed: Run has to clear it
        // even when no edge is found.
        std::vector<AX_ELEMENT*> vWire{nullptr};
        // The empty flag vector is allowed because wire-frame mode does not read the flags.
        ASSERT_EQ(0, Run({{m_pSide}, {pLow}, {pHigh}}, 0, {}, c.viPair, c.nPair, &vWire));
        std::set<double> setZ;
        double dLength = 0.0;
        for (AX_ELEMENT* pEdge : vWire) {
            const Point3 p = At(pEdge, 0.5);
            EXPECT_NEAR(2.0, std::hypot(p[0], p[1]), 1e-6);
            // Rounded to hundredths so that heights can be compared exactly in a set: 0.2500001
            // becomes 25 after scaling and rounding, and then 0.25.
            setZ.insert(std::round(p[2] * 100) / 100);
            NW_CURVE* pz = nullptr;
            ASSERT_EQ(0, ax_GetEdgeGeometryPtr(pEdge, &pz));
            double t0 = 0, t1 = 0, d = 0;
            ASSERT_EQ(0, ac_GetNbcParamRange(pz, &t0, &t1));
            const ZB_TOL zTol{m_adTol[0], m_adTol[1], m_adTol[2]};
            ASSERT_EQ(0, nwLenNbs(&zTol, t0, t1, pz, &d));
            // A circle may arrive in several edges, so lengths are added up and the number of
            // edges is not tested.
            dLength += d;
        }
        EXPECT_EQ(c.setZ, setZ);
        // A circle of radius 2 is 4 pi long, about 12.57. Both heights together give 8 pi, and a
        // doubled or missing piece would change the sum.
        EXPECT_NEAR(4 * M_PI * c.setZ.size(), dLength, 1e-4);
        // The upper square carries edges only if its pair with the side was run, which shows that
        // unlisted pairs are left out.
        EXPECT_EQ(c.setZ.count(0.75) != 0, !FFIEdges(pHigh).empty());
        EXPECT_EQ(c.setZ.empty(), FFIEdges(m_pSide).empty());
    }
}

// Divide mode: the square z = 0.5 against the cylinder's side. The side
// falls into the parts below and above the circle, the square into the
// disc inside and the rest; the circle is an edge of both.
TEST_F(IntersectMultiFacesTest, FacesAreDividedAlongTheirIntersection)
{
    // Flag 0 sends the faces through merging and spike removal, flag 1 straight to the division.
    // The circle has no loose end, so both ways must give the same count.
    for (int iFlag : {0, 1})
        for (bool bTwice : {false, true}) {
            SCOPED_TRACE(testing::Message() << "group flag " << iFlag << (bTwice ? ", square in both groups" : ""));
            BuildFactoryCylinder();
            AX_ELEMENT* pSquare = AddSquare({-3, -3, 0.5}, {6, 0, 0}, {0, 6, 0});
            int nBefore = 0;
            ASSERT_EQ(0, ax_GetAllElement(m_zShape.vShell.at(0), 6, &nBefore, nullptr));
            std::vector<AX_ELEMENT*> vFirst = {m_pSide};
            // The square is now in both groups but must still be divided only once.
            if (bTwice)
                vFirst.push_back(pSquare);
            ASSERT_EQ(0, Run({vFirst, {pSquare}}, 1, {iFlag, iFlag}, {}, -1, nullptr));
            int nAfter = 0;
            ASSERT_EQ(0, ax_GetAllElement(m_zShape.vShell.at(0), 6, &nAfter, nullptr));
            // Two faces fall into two parts each, and each division adds one to the count.
            EXPECT_EQ(nBefore + 2, nAfter);
            erClear();
        }
}

// Division by hand-laid intersection edges: the plate falls in two along
// its diagonal, the T-connection attribute is handed out, and the healing
// that is not built yet is only logged.
TEST_F(IntersectMultiFacesTest, DivisionByIntersectionEdges)
{
    BuildFactoryFacePair(shapetest::FacePairKind::FLAT);
    std::vector<AX_ELEMENT*> vCorner;
    AX_ELEMENT* pPlate = Plate(&vCorner);
    AX_ELEMENT* pDiagonal = Line(vCorner[0], vCorner[2]);
    ASSERT_EQ(0, ax_AddFaceFFIEdge(pPlate, 1, &pDiagonal));
    // Taken before the division, after which the plate's pointer can no longer be asked for its
    // id.
    const int32_t iPlate = Id(pPlate);
    int nBefore = 0;
    ASSERT_EQ(0, ax_GetAllElement(m_zShape.vShell.at(0), 6, &nBefore, nullptr));
    // The division writes into this array, so the result for the plate is read from apFace[0] and
    // not from pPlate.
    AX_ELEMENT* apFace[1] = {pPlate};
    AX_ELEMENT* pAttr = nullptr;
    ASSERT_EQ(0, ax_DivideFacesAndHealAroundFFIEdges2(1, apFace, 1, 0, nullptr, &pAttr));
    EXPECT_NE(nullptr, pAttr);
    int nAfter = 0;
    ASSERT_EQ(0, ax_GetAllElement(m_zShape.vShell.at(0), 6, &nAfter, nullptr));
    // One face became two, so the count grows by one.
    EXPECT_EQ(nBefore + 1, nAfter);
    // The plate went into its pieces: its slot holds no deleted face.
    EXPECT_EQ(nullptr, apFace[0]);
    AX_ELEMENT* pGone = nullptr;
    // The old id must not lead to a face: either the lookup fails or it returns null.
    EXPECT_FALSE(ax_cmoxid(iPlate, &pGone) == 0 && pGone != nullptr);
    erClear();
}

// Spikes among hand-laid intersection edges of the plate: corners a..d
// counter-clockwise from the origin, inner vertices p, q, r.
TEST_F(IntersectMultiFacesTest, SpikeEdgesAreDroppedRoundByRound)
{
    enum Kind { DIAGONAL, LOOSE, CHAIN, TRIANGLE, TAILED_TRIANGLE };
    // In the triangle each vertex joins two edges, so nothing is loose. The tail from a corner to
    // q is kept as well, since the boundary holds one end and the triangle the other. The chain
    // needs two rounds: p-q goes first, and only then is the edge from the corner to p loose.
    const struct {
        const char* acName;
        Kind e;
        size_t nKept;
    } azCase[] = {
        {"edge from corner to corner", DIAGONAL, 1},
        {"edge ending inside", LOOSE, 0},
        {"chain of two ending inside", CHAIN, 0},
        {"closed triangle inside", TRIANGLE, 3},
        {"triangle tied to a corner", TAILED_TRIANGLE, 4},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        BuildFactoryFacePair(shapetest::FacePairKind::FLAT);
        std::vector<AX_ELEMENT*> vCorner;
        AX_ELEMENT* pPlate = Plate(&vCorner);
        // Created for each case, although some cases use only part of them; edges of one case meet
        // through these shared elements.
        AX_ELEMENT* p = Vertex(1, 1);
        AX_ELEMENT* q = Vertex(2, 1);
        AX_ELEMENT* r = Vertex(1.5, 2);
        std::vector<AX_ELEMENT*> vEdge;
        switch (c.e) {
        case DIAGONAL:
            vEdge = {Line(vCorner[0], vCorner[2])};
            break;
        case LOOSE:
            vEdge = {Line(vCorner[0], p)};
            break;
        case CHAIN:
            vEdge = {Line(vCorner[0], p), Line(p, q)};
            break;
        case TRIANGLE:
            vEdge = {Line(p, q), Line(q, r), Line(r, p)};
            break;
        case TAILED_TRIANGLE:
            vEdge = {Line(p, q), Line(q, r), Line(r, p), Line(vCorner[1], q)};
            break;
        }
        ASSERT_EQ(0, ax_AddFaceFFIEdge(pPlate, static_cast<int>(vEdge.size()), vEdge.data()));
        int n = -1;
        AX_ELEMENT** ap = nullptr;
        ASSERT_EQ(0, st_GetFaceNonSpikeFFIEdges(pPlate, &n, &ap));
        std::set<AX_ELEMENT*> setKept(ap, ap + (ap != nullptr ? n : 0));
        void* pv = ap;
        ax_free(&pv);
        EXPECT_EQ(c.nKept, setKept.size());
        // In these cases either all edges are kept or none, so the sets are compared only when the
        // sizes agree.
        if (c.nKept == vEdge.size()) {
            EXPECT_EQ(std::set<AX_ELEMENT*>(vEdge.begin(), vEdge.end()), setKept);
        }
    }
}

// An edge shared by two plates, loose in both: the plate in the set loses
// it, the other keeps it, so it stays; a loose edge of the set's plate
// alone is deleted.
TEST_F(IntersectMultiFacesTest, SpikesGoOnlyFromFacesInTheSet)
{
    BuildFactoryFacePair(shapetest::FacePairKind::FLAT);
    std::vector<AX_ELEMENT*> vCorner;
    AX_ELEMENT* pA = Plate(&vCorner);
    AX_ELEMENT* pB = AddSquare({0, 0, 5}, {4, 0, 0}, {0, 4, 0});
    // Starts at a corner of the first plate and ends at a vertex of its own, so its inner end is
    // loose.
    AX_ELEMENT* pShared = Line(vCorner[0], Vertex(1, 1));
    AX_ELEMENT* pOwn = Line(vCorner[2], Vertex(3, 3));
    // Runs from corner to corner and has to survive, which shows that only the spikes are taken
    // from the plate.
    AX_ELEMENT* pDiagonal = Line(vCorner[1], vCorner[3]);
    // Recorded now because pOwn is expected to be deleted and could not be asked afterwards.
    const int32_t iShared = Id(pShared), iOwn = Id(pOwn);
    AX_ELEMENT* apA[3] = {pShared, pOwn, pDiagonal};
    ASSERT_EQ(0, ax_AddFaceFFIEdge(pA, 3, apA));
    ASSERT_EQ(0, ax_AddFaceFFIEdge(pB, 1, &pShared));
    AX_ELEMENT* apFace[2] = {pA, pB};
    // Both plates are passed but only the first is in the set. Passing the second is what lets the
    // function see that the shared edge is still in use.
    ASSERT_EQ(0, st_AvoidDividingFaceBySpikeEdges({Id(pA)}, 2, apFace));
    EXPECT_EQ(std::vector<AX_ELEMENT*>{pDiagonal}, FFIEdges(pA));
    EXPECT_EQ(std::vector<AX_ELEMENT*>{pShared}, FFIEdges(pB));
    EXPECT_TRUE(EdgeExists(iShared));
    EXPECT_FALSE(EdgeExists(iOwn));
}

// Two coincident diagonals on their own vertices merge into one edge; the
// vertices of the second go into those of the first.
TEST_F(IntersectMultiFacesTest, IdenticalIntersectionEdgesMerge)
{
    BuildFactoryFacePair(shapetest::FacePairKind::FLAT);
    std::vector<AX_ELEMENT*> vCorner;
    AX_ELEMENT* pPlate = Plate(&vCorner);
    AX_ELEMENT* pFirst = Line(vCorner[0], vCorner[2]);
    // Lies on the first diagonal but has its own end vertices. The edges become identical only
    // after the vertex merge has joined the ends, so this covers both steps.
    AX_ELEMENT* pSecond = Line(Vertex(0, 0), Vertex(4, 4));
    AX_ELEMENT* ap[2] = {pFirst, pSecond};
    ASSERT_EQ(0, ax_AddFaceFFIEdge(pPlate, 2, ap));
    double dTol0 = 0.0;
    ASSERT_EQ(0, ax_GetTolByIndex(0, &dTol0));
    ASSERT_EQ(0, st_MergeIdenticalFFIEdgeInFace(dTol0, pPlate));
    const std::vector<AX_ELEMENT*> v = FFIEdges(pPlate);
    ASSERT_EQ(1u, v.size());
    // The midpoint of the diagonal from (0, 0) to (4, 4) is (2, 2); it shows that the edge left
    // over still has the right shape.
    const Point3 m = At(v[0], 0.5);
    EXPECT_NEAR(2.0, m[0], 1e-9);
    EXPECT_NEAR(2.0, m[1], 1e-9);
    std::vector<AX_ELEMENT*> vAll;
    // The plate is passed twice on purpose: its one edge must still be collected once.
    ASSERT_EQ(0, st_CollectFFIEdgesFromFaces({pPlate, pPlate}, &vAll));
    EXPECT_EQ(v, vAll);
}

} // namespace
