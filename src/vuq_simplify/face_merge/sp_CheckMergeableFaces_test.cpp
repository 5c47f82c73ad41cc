// Detection of mergeable faces on bodies built with the kernel's creators:
// squares in the plane z = 0 on a grid of unit cells (each face on a plane
// of its own), squares folded along a shared edge, and two quarter
// cylinders of radius 2 about the z axis sharing a generator.
#include "vuq_simplify/face_merge/sp_CheckMergeableFaces.h"

#include "vuq_simplify/extension_bridge/BridgeTestSupport.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_iso.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/zb_construct.h"
#include "vuq_geometry/interface/query/surface/gm_TrimSurface.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/trial_body/KelElementMarkerAttr.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_simplify/face_merge/sp_HandleMergeableFaces.h"
#include "vuq_simplify/face_merge/sp_HandleEdgeBoundaryToKeepAttr.h"
#include "vuq_simplify/face_merge/sp_HandleNoMergeEdge.h"
#include "vuq_simplify/framework/sp_MergeFacesTolerance.h"
#include "vuq_utility/KutAxBlock.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

namespace {

using Faces = std::set<AX_ELEMENT*>;

// Holds the surface that sp_GetInfoMergeableFaces writes through &p and frees it when the scope
// ends, including when an ASSERT leaves the test early. Copying is deleted because two holders
// would free the same surface.
struct DetectedSurface {
    NF_SURFACE* p = nullptr;
    DetectedSurface() = default;
    DetectedSurface(const DetectedSurface&) = delete;
    DetectedSurface& operator=(const DetectedSurface&) = delete;
    ~DetectedSurface()
    {
        // p stays null when the query wrote nothing, and then there is nothing to free.
        if (p != nullptr)
            nfFreNbf(&p);
    }
};

// Builds faces that really share topology: V and E hand back the element made earlier, so two
// neighbouring cells refer to one edge element and not to two coincident ones. The detection needs
// this, as it works across shared edges.
class MergeableFacesDetectionTest : public bridgetest::BridgeFixture {
protected:
    void SetUp() override
    {
        BridgeFixture::SetUp();
        // The detection calls get this value for both angle arguments, apart from the 30 degree
        // fold test, which passes 1.0. A failed read is fatal here, so gtest does not run the test
        // body.
        ASSERT_EQ(0, ax_GetModelTolerance(ax_GetModel(), 3, &m_dAngle));
        // One shell takes the faces of Quad and of the patch and ring builders, so a test's faces
        // lie in the same body.
        m_pShell = m_pzBuilder->AddShell(m_pzBuilder->AddVolume());
    }

    // Returns the vertex at a point, making it on first use. The lookup compares coordinates
    // exactly, without a tolerance, so a computed corner has to be written with the same
    // expression wherever it is to be shared, as with 1 + cos(t) in the fold tests.
    AX_ELEMENT* V(double x, double y, double z = 0.0)
    {
        const std::array<double, 3> p{x, y, z};
        const auto it = m_mVertex.find(p);
        if (it != m_mVertex.end())
            return it->second;
        return m_mVertex[p] = Vertex({x, y, z});
    }
    // The edge between two vertices, made once.
    AX_ELEMENT* E(AX_ELEMENT* a, AX_ELEMENT* b, int* piSense)
    {
        // Just the opposite direction is looked up, so faces meeting at an edge have to run along
        // it in opposite senses. Cell(0, 0) makes (1, 0) to (1, 1) with sense 1; Cell(1, 0) then
        // asks for (1, 1) to (1, 0) and gets that edge with sense -1. A second request in the
        // first direction would make a new edge and replace the entry.
        const auto it = m_mEdge.find({b, a});
        if (it != m_mEdge.end()) {
            *piSense = -1;
            return it->second;
        }
        *piSense = 1;
        return m_mEdge[{a, b}] = Edge(a, b);
    }
    // Makes a planar face from four corners given in loop order. The order decides the direction
    // in which E is asked for the sides, so a neighbour's corners must be ordered to run against
    // the shared side.
    AX_ELEMENT* Quad(AX_ELEMENT* a, AX_ELEMENT* b, AX_ELEMENT* c, AX_ELEMENT* d)
    {
        std::vector<axtest::BrepEdgeUse> v;
        AX_ELEMENT* ap[4] = {a, b, c, d};
        for (int i = 0; i < 4; ++i) {
            int iSense = 1;
            // The modulo closes the loop: for i = 3 the edge runs from d back to a.
            AX_ELEMENT* pEdge = E(ap[i], ap[(i + 1) % 4], &iSense);
            v.push_back({pEdge, iSense});
        }
        return PlanarFace(v, m_pShell);
    }
    // The unit cell with lower corner (i, j) in z = 0, counter-clockwise.
    AX_ELEMENT* Cell(int i, int j) { return Quad(V(i, j), V(i + 1, j), V(i + 1, j + 1), V(i, j + 1)); }
    // Finds an edge whichever way round it was made. A face using the edge must have been built
    // before, since at() throws for an unknown pair.
    AX_ELEMENT* EdgeBetween(AX_ELEMENT* a, AX_ELEMENT* b)
    {
        const auto it = m_mEdge.find({a, b});
        return it != m_mEdge.end() ? it->second : m_mEdge.at({b, a});
    }

    // Reads the faces of a group and returns them as a set, so comparisons do not depend on the
    // order in which the detection lists them. The null last argument leaves out the surface.
    static Faces FacesOf(AX_ELEMENT* pzAttr)
    {
        int n = 0;
        KutAxBlock<AX_ELEMENT*> z;
        EXPECT_EQ(0, sp_GetInfoMergeableFaces(pzAttr, &n, z.Out(), nullptr));
        return Faces(z.Get(), z.Get() + n);
    }
    // Reads the groups recorded in the body, independently of what a detection call returned.
    // Comparing the two shows whether a superseded group was left behind.
    std::vector<AX_ELEMENT*> AllAttributes()
    {
        int n = 0;
        KutAxBlock<AX_ELEMENT*> z;
        EXPECT_EQ(0, sp_GetAllMergeableFacesInBody(m_pzBody, &n, z.Out()));
        return std::vector<AX_ELEMENT*>(z.Get(), z.Get() + n);
    }
    // Runs the face-set detection and returns its groups. Without piRc a return code other than 0
    // fails the test; with it the code goes to the caller unchecked.
    std::vector<AX_ELEMENT*> Detect(std::vector<AX_ELEMENT*> vFace, int* piRc = nullptr)
    {
        int n = 0;
        KutAxBlock<AX_ELEMENT*> z;
        const int iRc =
            sp_CheckMergeableFaces(m_dAngle, m_dAngle, static_cast<int>(vFace.size()), vFace.data(), &n, z.Out());
        if (piRc != nullptr)
            *piRc = iRc;
        else
            EXPECT_EQ(0, iRc);
        return std::vector<AX_ELEMENT*>(z.Get(), z.Get() + n);
    }
    // The largest distance of the surface from the test over a grid of its
    // parameters.
    template <class F>
    static double Deviation(AX_ELEMENT* pzAttr, F fnDistance)
    {
        // The surface is fetched for this call alone and freed on return. An empty attribute or a
        // failed query is reported by the EXPECT and not by the returned number.
        DetectedSurface z;
        EXPECT_EQ(0, sp_GetInfoMergeableFaces(pzAttr, nullptr, nullptr, &z.p));
        double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
        EXPECT_EQ(0, gm_GetSurfParamRange(z.p, &u0, &u1, &v0, &v1));
        double adTol[3] = {};
        EXPECT_EQ(0, ax_GetTol(adTol));
        double dMax = 0.0;
        // Nine samples per direction with both ends included: over a range of 0 to 2, i = 4 gives
        // 1.0 and i = 8 gives 2.0. The result bounds the deviation at these 81 points, not between
        // them.
        for (int i = 0; i <= 8; ++i)
            for (int j = 0; j <= 8; ++j) {
                double ad[3] = {};
                EXPECT_EQ(0, ax_sfvect(adTol, 0, u0 + (u1 - u0) * i / 8, v0 + (v1 - v0) * j / 8, z.p, ad, nullptr,
                                       nullptr));
                dMax = std::max(dMax, fnDistance(ad));
            }
        return dMax;
    }

    double m_dAngle = 0.0;
    AX_ELEMENT* m_pShell = nullptr;
    // Keyed by exact coordinates; std::map needs just the ordering that std::array already has.
    std::map<std::array<double, 3>, AX_ELEMENT*> m_mVertex;
    // The key is the pair (start, end) in which the edge was made, which is how E can tell the
    // sense of a later use.
    std::map<std::pair<AX_ELEMENT*, AX_ELEMENT*>, AX_ELEMENT*> m_mEdge;
};

TEST_F(MergeableFacesDetectionTest, CoplanarSquaresBecomeOneGroupOnAPlane)
{
    AX_ELEMENT* a = Cell(0, 0);
    AX_ELEMENT* b = Cell(1, 0);
    const std::vector<AX_ELEMENT*> v = Detect({a, b});
    ASSERT_EQ(1u, v.size());
    EXPECT_EQ((Faces{a, b}), FacesOf(v[0]));
    // The distance from the plane z = 0 is |z|, so this checks that the group carries one plane
    // for both squares.
    EXPECT_LT(Deviation(v[0], [](const double* p) { return std::fabs(p[2]); }), 1e-9);
    EXPECT_EQ(1u, AllAttributes().size());
}

// The whole body: the coplanar pair is one group, the face folded up at
// their far side joins neither.
TEST_F(MergeableFacesDetectionTest, BodyDetectionKeepsItsGroupsInTheBody)
{
    AX_ELEMENT* a = Cell(0, 0);
    AX_ELEMENT* b = Cell(1, 0);
    // The last side runs (2, 1) to (2, 0), against the side that Cell(1, 0) made, so the upright
    // face shares that edge and is a real candidate for merging.
    Quad(V(2, 0), V(2, 0, 1), V(2, 1, 1), V(2, 1));
    // This call returns no list, so the groups have to be read back from the body.
    ASSERT_EQ(0, sp_CheckAllMergeableFaceInBody(m_dAngle, m_dAngle, m_pzBody));
    const std::vector<AX_ELEMENT*> v = AllAttributes();
    ASSERT_EQ(1u, v.size());
    EXPECT_EQ((Faces{a, b}), FacesOf(v[0]));
    QrvErrorLogScope zLog;
    EXPECT_EQ(11, sp_CheckAllMergeableFaceInBody(m_dAngle, m_dAngle, nullptr));
}

// In iteration 0 the first edge makes a group of two and the second the
// union of three, which takes the place of the first.
TEST_F(MergeableFacesDetectionTest, ThreeSquaresInARowEndAsOneUnion)
{
    AX_ELEMENT* a = Cell(0, 0);
    AX_ELEMENT* b = Cell(1, 0);
    AX_ELEMENT* c = Cell(2, 0);
    const std::vector<AX_ELEMENT*> v = Detect({a, b, c});
    ASSERT_EQ(1u, v.size());
    EXPECT_EQ((Faces{a, b, c}), FacesOf(v[0]));
    // The returned list alone would not show a leftover pair. The body must hold a single group,
    // and it must be the same attribute as the one returned.
    const std::vector<AX_ELEMENT*> vAll = AllAttributes();
    ASSERT_EQ(1u, vAll.size());
    EXPECT_EQ(v[0], vAll[0]);
}

// Folded along the shared edge: at 90 degrees (two faces of a box) the
// faces stay apart; folded beyond 90 degrees the edge is also marked.
TEST_F(MergeableFacesDetectionTest, FoldedSquaresAreRefused)
{
    // One fold angle and whether the shared edge is expected to carry the no-merge mark
    // afterwards.
    struct Case {
        const char* acName;
        double dFoldDegrees;
        int bMarked;
    };
    const Case aCase[] = {{"box faces", 90.0, 0}, {"sharp fold", 120.0, 1}};
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        const double t = c.dFoldDegrees * M_PI / 180.0;
        // Lifts the second case to z = 5, so V finds none of the first case's vertices and the two
        // pairs share no edge. The index comes from the address, which works because c is a
        // reference into aCase.
        const double z0 = 5.0 * (&c - aCase);
        AX_ELEMENT* p0 = V(0, 0, z0);
        AX_ELEMENT* p1 = V(1, 0, z0);
        AX_ELEMENT* p2 = V(1, 1, z0);
        AX_ELEMENT* p3 = V(0, 1, z0);
        // A fold of 0 degrees would continue the first square. At 90 degrees q1 is (1, 0, z0 + 1);
        // at 120 degrees cos is -0.5, so q1 is about (0.5, 0, z0 + 0.87) and the face leans back
        // over the first one.
        AX_ELEMENT* q1 = V(1 + std::cos(t), 0, z0 + std::sin(t));
        AX_ELEMENT* q2 = V(1 + std::cos(t), 1, z0 + std::sin(t));
        AX_ELEMENT* a = Quad(p0, p1, p2, p3);
        // The loop ends with p2 to p1, against the first face's p1 to p2, so both faces use one
        // edge.
        AX_ELEMENT* b = Quad(p1, q1, q2, p2);
        AX_ELEMENT* pzEdge = EdgeBetween(p1, p2);
        const int aiOption[] = {SP_MERGE_BY_EXTENDED_SURFACE, SP_MERGE_BY_SAME_ISOPARA | SP_MERGE_BY_EXTENDED_SURFACE};
        for (int iOption : aiOption) {
            QrvErrorLogScope zLog;
            AX_ELEMENT* const apzSet[2] = {a, b};
            // Both outputs start with values that are not the expected ones, so the checks prove
            // that a refusal writes 0 and null and does not just leave them alone.
            int bMergeable = -1;
            AX_ELEMENT* pzAttr = a;
            EXPECT_EQ(0, sp_CheckMergeableFaceAroundEdge(m_dAngle, m_dAngle, pzEdge, iOption, 2, apzSet, &bMergeable,
                                                         &pzAttr));
            EXPECT_EQ(0, bMergeable);
            EXPECT_EQ(nullptr, pzAttr);
        }
        // Read after both options have run on the edge, so the mark is the result of the two calls
        // together.
        int bNoMerge = -1;
        EXPECT_EQ(0, sp_IsNoMergeEdge(pzEdge, &bNoMerge));
        EXPECT_EQ(c.bMarked, bNoMerge);
    }
    EXPECT_TRUE(AllAttributes().empty());
}

TEST_F(MergeableFacesDetectionTest, QuarterCylindersBecomeOneGroupOnTheCylinder)
{
    BuildTangentPair(true);
    RenewBuilder();
    // Counts of faces, edges and surfaces before the detection, to be compared with those after
    // it.
    const size_t nFace = axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE).size();
    const size_t nEdge = axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE).size();
    const size_t nTSur = axtest::BrepListOf(m_pzBody, AX_LIST_BODY_TSUR).size();
    const std::vector<AX_ELEMENT*> v = Detect({m_pLower, m_pUpper});
    // The merged face tried on the closed candidate left nothing behind.
    EXPECT_EQ(nFace, axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE).size());
    EXPECT_EQ(nEdge, axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE).size());
    EXPECT_EQ(nTSur, axtest::BrepListOf(m_pzBody, AX_LIST_BODY_TSUR).size());
    ASSERT_EQ(1u, v.size());
    EXPECT_EQ((Faces{m_pLower, m_pUpper}), FacesOf(v[0]));
    // For a cylinder of radius 2 about the z axis the error is |hypot(x, y) - 2|, whatever the
    // height: a point (2, 0, z) gives 0.
    EXPECT_LT(Deviation(v[0], [](const double* p) { return std::fabs(std::hypot(p[0], p[1]) - 2.0); }), 1e-6);
}

// A bicubic Bezier patch over [0, 1] x [0, 1] cut at u = 0.5 into two
// faces, each on its half of the patch; the edges run on the halves'
// boundary curves.
struct SplitPatch {
    // The uncut patch is kept alive by its owner here so that the test can compare the merged
    // surface with it after the halves have gone into faces.
    geotest::SurfacePtr pzWhole;
    AX_ELEMENT* apFace[2] = {};
};

// Takes an isoparametric curve of the surface and turns it so that it starts at adFrom. In the
// calls below iDir 2 gives the curve along u at fixed v, and iDir 1 the curve along v at fixed u.
// The caller owns the returned curve.
NW_CURVE* IsoFrom(NF_SURFACE* pzSurface, int iDir, double u, double v, const double* adFrom)
{
    double adTol[3] = {};
    EXPECT_EQ(0, ax_GetTol(adTol));
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nfNbsUvv(&zTol, iDir, u, v, pzSurface, &pz));
    double ad[3] = {};
    EXPECT_EQ(0, ac_GetNbcCptOrd(adTol[1], pz, 0, ad));
    // An edge's curve has to run from its first vertex to its second. If the first control point
    // is not at adFrom the curve runs the other way, so a reversed copy takes its place and the
    // original is freed.
    if (std::hypot(ad[0] - adFrom[0], ad[1] - adFrom[1], ad[2] - adFrom[2]) > 1e-9) {
        NW_CURVE* pzRev = nullptr;
        EXPECT_EQ(0, nwRevNbs(pz, &pzRev));
        nwFreNbs(&pz);
        pz = pzRev;
    }
    return pz;
}

// Builds two faces that share the edge along the cut, with corners A B C on one side and D E F on
// the other. The half surfaces pass to the faces, while the whole patch goes back to the caller.
SplitPatch BuildSplitPatch(axtest::BrepBodyBuilder& b, AX_ELEMENT* pShell)
{
    SplitPatch z;
    std::vector<double> vPoint;
    // Sixteen control points with weight 1. Even spacing in x and y keeps both linear in the
    // parameters, so the patch is a height field over the unit square; the last point, i = j = 3,
    // is (1, 1, 0.3 - 0.1 + 0.05) = (1, 1, 0.25).
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            vPoint.insert(vPoint.end(), {i / 3.0, j / 3.0, 0.3 * i * j / 9.0 - 0.1 * i * i / 9.0 + 0.05 * j / 3.0, 1.0});
    // Four equal knots at each end and none between make a single cubic Bezier span that passes
    // through the corner points. Both directions use the same knots.
    const double adKnot[8] = {0, 0, 0, 0, 1, 1, 1, 1};
    NF_SURFACE* pzWhole = nullptr;
    EXPECT_EQ(0, nfStNURB(4, 4, 4, 4, vPoint.data(), adKnot, adKnot, &pzWhole));
    z.pzWhole.reset(pzWhole);
    double adTol[3] = {};
    EXPECT_EQ(0, ax_GetTol(adTol));
    NF_SURFACE* apzHalf[2] = {};
    EXPECT_EQ(0, gm_TrimSurface(adTol, pzWhole, 0.0, 0.5, 0.0, 1.0, &apzHalf[0]));
    EXPECT_EQ(0, gm_TrimSurface(adTol, pzWhole, 0.5, 1.0, 0.0, 1.0, &apzHalf[1]));
    double aad[2][4] = {};
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(0, ac_SetNbfType(apzHalf[k], 0));
        // Each half's own range is read back as u0, u1, v0, v1 and not assumed to be the cut's 0
        // to 0.5 and 0.5 to 1, since the edges and faces below need parameters valid on that half.
        EXPECT_EQ(0, gm_GetSurfParamRange(apzHalf[k], &aad[k][0], &aad[k][1], &aad[k][2], &aad[k][3]));
    }
    // Corners are evaluated on the uncut patch, so B and E are single points for both halves.
    auto at = [&](double u, double v) {
        double ad[3] = {};
        EXPECT_EQ(0, ax_sfvect(adTol, 0, u, v, pzWhole, ad, nullptr, nullptr));
        return std::array<double, 3>{ad[0], ad[1], ad[2]};
    };
    // A B C along v = 0, D E F along v = 1.
    const std::array<double, 3> ap[6] = {at(0, 0), at(0.5, 0), at(1, 0), at(0, 1), at(0.5, 1), at(1, 1)};
    AX_ELEMENT* apV[6] = {};
    for (int i = 0; i < 6; ++i)
        apV[i] = b.AddVertex(ap[i]);
    // The edge is first made as a straight line between its vertices and then given the boundary
    // curve of a half, turned to start at vertex a.
    auto edge = [&](int a, int c, NF_SURFACE* pzS, int iDir, double u, double v) {
        AX_ELEMENT* p = b.AddLineEdge(apV[a], apV[c]);
        fptest::SetEdgeCurve(p, geotest::CurvePtr(IsoFrom(pzS, iDir, u, v, ap[a].data())));
        return p;
    };
    const double* L = aad[0];
    const double* R = aad[1];
    AX_ELEMENT* pAB = edge(0, 1, apzHalf[0], 2, L[0], L[2]);
    // This is the cut itself, taken from the left half at its largest u. It is made once and used
    // by both faces, which gives the detection a common edge to work on.
    AX_ELEMENT* pBE = edge(1, 4, apzHalf[0], 1, L[1], L[2]);
    AX_ELEMENT* pDE = edge(3, 4, apzHalf[0], 2, L[0], L[3]);
    AX_ELEMENT* pAD = edge(0, 3, apzHalf[0], 1, L[0], L[2]);
    AX_ELEMENT* pBC = edge(1, 2, apzHalf[1], 2, R[0], R[2]);
    AX_ELEMENT* pCF = edge(2, 5, apzHalf[1], 1, R[1], R[2]);
    AX_ELEMENT* pEF = edge(4, 5, apzHalf[1], 2, R[0], R[3]);
    // The loop runs A, B, E, D. The two parameter points of a use follow the edge's own direction
    // and not the loop's: DE has sense -1 but still goes from the smaller u to the larger.
    z.apFace[0] = fptest::AddFaceOnSurface(b, pShell, geotest::SurfacePtr(apzHalf[0]),
                                           {{pAB, 1, {L[0], L[2]}, {L[1], L[2]}, 1},
                                            {pBE, 1, {L[1], L[2]}, {L[1], L[3]}, 4},
                                            {pDE, -1, {L[0], L[3]}, {L[1], L[3]}, 2},
                                            {pAD, -1, {L[0], L[2]}, {L[0], L[3]}, 3}});
    // The loop runs B, C, F, E, so BE is used here with sense -1 and at the smallest u of the
    // right half, where the left face has it with sense 1 at the largest u.
    z.apFace[1] = fptest::AddFaceOnSurface(b, pShell, geotest::SurfacePtr(apzHalf[1]),
                                           {{pBC, 1, {R[0], R[2]}, {R[1], R[2]}, 1},
                                            {pCF, 1, {R[1], R[2]}, {R[1], R[3]}, 4},
                                            {pEF, -1, {R[0], R[3]}, {R[1], R[3]}, 2},
                                            {pBE, -1, {R[0], R[2]}, {R[0], R[3]}, 3}});
    return z;
}

TEST_F(MergeableFacesDetectionTest, SplitPatchBecomesOneGroupOnTheWholePatch)
{
    const SplitPatch z = BuildSplitPatch(*m_pzBuilder, m_pShell);
    const std::vector<AX_ELEMENT*> v = Detect({z.apFace[0], z.apFace[1]});
    ASSERT_EQ(1u, v.size());
    EXPECT_EQ((Faces{z.apFace[0], z.apFace[1]}), FacesOf(v[0]));
    // Every point of the original patch is on the group's surface: the
    // nearest of a dense grid of surface points is within its spacing.
    DetectedSurface zMerged;
    ASSERT_EQ(0, sp_GetInfoMergeableFaces(v[0], nullptr, nullptr, &zMerged.p));
    double adTol[3] = {};
    ASSERT_EQ(0, ax_GetTol(adTol));
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    ASSERT_EQ(0, gm_GetSurfParamRange(zMerged.p, &u0, &u1, &v0, &v1));
    // The patch is about 1 wide, so evenly spread samples lie about 0.005 apart, and a point on
    // the surface is then about 0.0035 in plan from the nearest one. That leaves room under the
    // limit of 0.01.
    const int n = 200;
    std::vector<std::array<double, 3>> vGrid;
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j) {
            std::array<double, 3> a{};
            ASSERT_EQ(0, ax_sfvect(adTol, 0, u0 + (u1 - u0) * i / n, v0 + (v1 - v0) * j / n, zMerged.p, a.data(),
                                   nullptr, nullptr));
            vGrid.push_back(a);
        }
    // Takes the worst of the nearest distances over 25 patch points, among them points on the cut
    // at u = 0.5. The check goes one way: it shows that the merged surface covers the patch, not
    // that it ends where the patch ends.
    double dWorst = 0.0;
    for (int i = 0; i <= 4; ++i)
        for (int j = 0; j <= 4; ++j) {
            double ad[3] = {};
            ASSERT_EQ(0, ax_sfvect(adTol, 0, i / 4.0, j / 4.0, z.pzWhole.get(), ad, nullptr, nullptr));
            double dBest = 1e300;
            for (const auto& q : vGrid)
                dBest = std::min(dBest, std::hypot(q[0] - ad[0], q[1] - ad[1], q[2] - ad[2]));
            dWorst = std::max(dWorst, dBest);
        }
    EXPECT_LT(dWorst, 0.01);
}

// The edge between the middle faces is a boundary to keep: the regrouping
// around the faces gives one group on either side, each with the surface
// of the whole.
TEST_F(MergeableFacesDetectionTest, BoundaryToKeepSplitsTheGroup)
{
    std::vector<AX_ELEMENT*> v;
    for (int i = 0; i < 4; ++i)
        v.push_back(Cell(i, 0));
    // The edge at x = 2 lies between the second and the third cell. It is marked before the
    // detection, which has to find the mark in place.
    KelElementMarkerAttr::MarkElement(EdgeBetween(V(2, 0), V(2, 1)), SP_ATTR_TYPE_EDGE_BOUNDARY_TO_KEEP);
    int n = 0;
    KutAxBlock<AX_ELEMENT*> z;
    ASSERT_EQ(0, sp_CheckAllMergeableFaceAroundFaces(m_dAngle, m_dAngle, 4, v.data(), &n, z.Out()));
    // Fatal on a mismatch, because the lines below read z[0] and z[1].
    ASSERT_EQ(2, n);
    std::set<Faces> zGroups = {FacesOf(z[0]), FacesOf(z[1])};
    EXPECT_EQ((std::set<Faces>{{v[0], v[1]}, {v[2], v[3]}}), zGroups);
    for (int i = 0; i < 2; ++i)
        EXPECT_LT(Deviation(z[static_cast<size_t>(i)], [](const double* p) { return std::fabs(p[2]); }), 1e-9);

    QrvErrorLogScope zLog;
    int nNone = -1;
    // Starts as a non-null pointer, so the null check below proves that a call with no faces
    // clears the output. Such a call succeeds with a count of 0, whereas a missing count pointer
    // gives 99.
    AX_ELEMENT** apzNone = v.data();
    EXPECT_EQ(0, sp_CheckAllMergeableFaceAroundFaces(m_dAngle, m_dAngle, 0, nullptr, &nNone, &apzNone));
    EXPECT_EQ(0, nNone);
    EXPECT_EQ(nullptr, apzNone);
    EXPECT_EQ(99, sp_CheckAllMergeableFaceAroundFaces(m_dAngle, m_dAngle, 4, v.data(), nullptr, &apzNone));
}

// Four cells of a 2 x 2 grid (lower left, lower right, upper right, upper
// left) and a fin standing on the edge between the two left cells: a group
// of all four meets there at a non-manifold edge. The face-set detection
// drops the faces at that edge and keeps the rest as one group.
TEST_F(MergeableFacesDetectionTest, FaceSetDetectionDropsFacesAtANonManifoldEdge)
{
    const std::vector<AX_ELEMENT*> vFace = {Cell(0, 0), Cell(1, 0), Cell(1, 1), Cell(0, 1)};
    // The fin's first side runs (0, 1) to (1, 1), against the side made by Cell(0, 0), so E
    // returns that edge for a third use after the two left cells. The fin is in the body but not
    // in the list given to the detection.
    Quad(V(0, 1), V(1, 1), V(1, 1, 1), V(0, 1, 1));
    const std::vector<AX_ELEMENT*> v = Detect(vFace);
    ASSERT_EQ(1u, v.size());
    // Indices 0 and 3 are the left cells at the fin's edge; the right cells 1 and 2 remain.
    EXPECT_EQ((Faces{vFace[1], vFace[2]}), FacesOf(v[0]));
}

// Around the faces, the two sides of the non-manifold edge are never in one
// group: each left cell takes the right cells with it.
TEST_F(MergeableFacesDetectionTest, RegroupingAroundFacesSeparatesANonManifoldEdge)
{
    const std::vector<AX_ELEMENT*> vFace = {Cell(0, 0), Cell(1, 0), Cell(1, 1), Cell(0, 1)};
    Quad(V(0, 1), V(1, 1), V(1, 1, 1), V(0, 1, 1));
    int n = 0;
    KutAxBlock<AX_ELEMENT*> z;
    ASSERT_EQ(0, sp_CheckAllMergeableFaceAroundFaces(m_dAngle, m_dAngle, 4, vFace.data(), &n, z.Out()));
    // Groups are compared as a set, so their order does not matter, and two groups with the same
    // faces would count as one.
    std::set<Faces> zGroups;
    for (int i = 0; i < n; ++i)
        zGroups.insert(FacesOf(z[static_cast<size_t>(i)]));
    // The groups overlap: the right cells belong to both, while the left cells 0 and 3 are never
    // together.
    EXPECT_EQ((std::set<Faces>{{vFace[0], vFace[1], vFace[2]}, {vFace[1], vFace[2], vFace[3]}}), zGroups);
}

// Two half cylinders of radius 2 about the z axis, heights 0 to 1, that
// share both generators: a ring. Returns the faces, generator at angle 0
// first.
struct Ring {
    // apLine[0] is the generator through (2, 0) and apLine[1] the one through (-2, 0). The
    // elements belong to the body, not to this struct.
    AX_ELEMENT* apFace[2] = {};
    AX_ELEMENT* apLine[2] = {};
};

Ring BuildRing(axtest::BrepBodyBuilder& b, AX_ELEMENT* pShell)
{
    Ring z;
    AX_ELEMENT* v1 = b.AddVertex({2, 0, 0});
    AX_ELEMENT* v2 = b.AddVertex({2, 0, 1});
    AX_ELEMENT* v3 = b.AddVertex({-2, 0, 0});
    AX_ELEMENT* v4 = b.AddVertex({-2, 0, 1});
    z.apLine[0] = b.AddLineEdge(v1, v2);
    z.apLine[1] = b.AddLineEdge(v3, v4);
    AX_ELEMENT* pBottomU = b.AddLineEdge(v1, v3);
    AX_ELEMENT* pTopU = b.AddLineEdge(v4, v2);
    AX_ELEMENT* pBottomD = b.AddLineEdge(v3, v1);
    AX_ELEMENT* pTopD = b.AddLineEdge(v2, v4);
    // Each arc runs from its edge's first vertex to its second. The upper edge goes from v4 at
    // (-2, 0, 1) to v2 at (2, 0, 1), so its arc runs from pi down to 0.
    fptest::SetEdgeCurve(pBottomU, geotest::Arc({0, 0, 0}, 2, 0, M_PI, 2));
    fptest::SetEdgeCurve(pTopU, geotest::Arc({0, 0, 1}, 2, M_PI, 0, 2));
    fptest::SetEdgeCurve(pBottomD, geotest::Arc({0, 0, 0}, 2, M_PI, 2 * M_PI, 2));
    fptest::SetEdgeCurve(pTopD, geotest::Arc({0, 0, 1}, 2, 2 * M_PI, M_PI, 2));
    z.apFace[0] = fptest::AddFaceOnSurface(b, pShell, geotest::Cylinder({0, 0, 0}, 2, 0, M_PI, 0, 1, 2),
                                           {{pBottomU, 1, {0, 0}, {1, 0}, 1},
                                            {z.apLine[1], 1, {1, 0}, {1, 1}, 4},
                                            {pTopU, 1, {1, 1}, {0, 1}, 2},
                                            {z.apLine[0], -1, {0, 0}, {0, 1}, 3}});
    // This half starts at the generator where the other one ends, so the senses of the two lines
    // are swapped: apLine[0] has sense 1 here and -1 on the first face.
    z.apFace[1] = fptest::AddFaceOnSurface(b, pShell, geotest::Cylinder({0, 0, 0}, 2, M_PI, 2 * M_PI, 0, 1, 2),
                                           {{pBottomD, 1, {0, 0}, {1, 0}, 1},
                                            {z.apLine[0], 1, {1, 0}, {1, 1}, 4},
                                            {pTopD, 1, {1, 1}, {0, 1}, 2},
                                            {z.apLine[1], -1, {0, 0}, {0, 1}, 3}});
    return z;
}

TEST_F(MergeableFacesDetectionTest, ClosedResultOfTwoFaces)
{
    double adTol[3] = {};
    ASSERT_EQ(0, ax_GetTol(adTol));
    // Stands for two faces that belong to no group yet. It differs from passing no array at all,
    // which the seams-only case does.
    AX_ELEMENT* const apzNoAttr[2] = {nullptr, nullptr};
    struct Case {
        const char* acName;
        AX_ELEMENT* apzFace[2];
        AX_ELEMENT* pzEdge;
        int bWithAttributes;
        int bClosed;
    };
    AX_ELEMENT* a = Cell(0, 0);
    AX_ELEMENT* b = Cell(1, 0);
    // An L and the square in its corner share two edges chained at (11, 11).
    AX_ELEMENT* pL = nullptr;
    {
        // The corner (11, 11) is the inner one of the L. The offset by 10 keeps this pair clear of
        // the two cells, so no vertex or edge is shared with them.
        AX_ELEMENT* ap[6] = {V(10, 10), V(12, 10), V(12, 11), V(11, 11), V(11, 12), V(10, 12)};
        std::vector<axtest::BrepEdgeUse> v;
        for (int i = 0; i < 6; ++i) {
            int iSense = 1;
            AX_ELEMENT* pEdge = E(ap[i], ap[(i + 1) % 6], &iSense);
            v.push_back({pEdge, iSense});
        }
        pL = PlanarFace(v, m_pShell);
    }
    // The square meets the L along (11, 11) to (12, 11) and (11, 12) to (11, 11), two sides with a
    // common vertex.
    AX_ELEMENT* pCorner = Quad(V(11, 11), V(12, 11), V(12, 12), V(11, 12));
    const Ring zRing = BuildRing(*m_pzBuilder, m_pShell);
    // Sharing more than one edge does not in itself close the result. The L and the square share
    // two edges that meet in a point, and the merged face stays open; the half cylinders share two
    // generators that do not touch, and merging across one makes the face meet itself at the
    // other.
    const Case aCase[] = {
        {"sharing only the merge edge", {a, b}, EdgeBetween(V(1, 0), V(1, 1)), 1, 0},
        {"a second edge chained to the merge edge", {pL, pCorner}, EdgeBetween(V(12, 11), V(11, 11)), 1, 0},
        {"a ring round a cylinder", {zRing.apFace[0], zRing.apFace[1]}, zRing.apLine[0], 1, 1},
        {"a ring round a cylinder, seams only", {zRing.apFace[0], zRing.apFace[1]}, zRing.apLine[0], 0, 1},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        int bClosed = -1;
        EXPECT_EQ(0, sp_CheckClosedResultAfterMergingFaces(adTol, 0.0, c.pzEdge, 2, c.apzFace,
                                                           c.bWithAttributes != 0 ? apzNoAttr : nullptr, &bClosed));
        EXPECT_EQ(c.bClosed, bClosed);
    }
    int bClosed = -1;
    // Three faces and no merge edge are answered with 0 and no error, and the start value of -1
    // shows that the answer is written.
    EXPECT_EQ(0, sp_CheckClosedResultAfterMergingFaces(adTol, 0.0, nullptr, 3, aCase[0].apzFace, nullptr, &bClosed));
    EXPECT_EQ(0, bClosed);

    // The ring is never recorded as one face.
    const std::vector<AX_ELEMENT*> v = Detect({zRing.apFace[0], zRing.apFace[1]});
    EXPECT_TRUE(v.empty());
}

// The measured angle (radians) is held against the angle tolerance in
// degrees converted: faces folded by 30 degrees are beyond a 1 degree
// tolerance, so the same-isoparameter test is never asked.
TEST_F(MergeableFacesDetectionTest, SameIsoparameterTestComparesRadiansWithRadians)
{
    // 30 degrees is about 0.524 radians. Held against the bare number 1.0 it would pass; held
    // against 1 degree converted, about 0.0175, it is refused. The fold angle is chosen so that
    // the two comparisons differ.
    const double t = 30.0 * M_PI / 180.0;
    AX_ELEMENT* a = Quad(V(0, 0), V(1, 0), V(1, 1), V(0, 1));
    AX_ELEMENT* b = Quad(V(1, 0), V(1 + std::cos(t), 0, std::sin(t)), V(1 + std::cos(t), 1, std::sin(t)), V(1, 1));
    AX_ELEMENT* const apzSet[2] = {a, b};
    QrvErrorLogScope zLog;
    QrvPrintedErrors zPrinted;
    int bMergeable = -1;
    EXPECT_EQ(0, sp_CheckMergeableFaceAroundEdge(1.0, 1.0, EdgeBetween(V(1, 0), V(1, 1)), SP_MERGE_BY_SAME_ISOPARA, 2,
                                                 apzSet, &bMergeable, nullptr));
    EXPECT_EQ(0, bMergeable);
    // The function's name must be missing both from the printed errors and from the error log, as
    // either would show that it had been called and had reported.
    EXPECT_FALSE(zPrinted.Has("sp_AreConnectableSurfacesWithSameIsopara")) << zPrinted.All();
    EXPECT_FALSE(QrvErrorLogScope::HasName("sp_AreConnectableSurfacesWithSameIsopara"));
}

TEST_F(MergeableFacesDetectionTest, LooseModeSettingsHoldOnlyDuringTheCall)
{
    // The four settings are process-wide as far as the getters show, taking no body or call as
    // argument. Their values are noted before the loose call and compared after it.
    const double dCurve = sp_GetMergeFacesCurveTolerance();
    const int iCheck = sp_GetMergeFacesAnalyticCheck();
    const double dG2 = sp_GetMergeFacesG2Limit();
    const int iSeam = sp_GetMergeFacesSeamCheckMode();
    AX_ELEMENT* a = Cell(0, 0);
    AX_ELEMENT* b = Cell(1, 0);
    AX_ELEMENT* const apz[2] = {a, b};
    const SP_MERGE_FACES_OPTIONS zLoose = {1, SP_MERGE_FACES_LOOSE_MODE};
    int n = 0;
    KutAxBlock<AX_ELEMENT*> z;
    EXPECT_EQ(0, sp_CheckMergeableFacesWithOptions(m_dAngle, m_dAngle, 2, apz, &zLoose, &n, z.Out()));
    EXPECT_EQ(1, n);
    // Exact comparison is intended for the doubles as well: the settings have to come back as the
    // same values, not as nearly the same.
    EXPECT_EQ(dCurve, sp_GetMergeFacesCurveTolerance());
    EXPECT_EQ(iCheck, sp_GetMergeFacesAnalyticCheck());
    EXPECT_EQ(dG2, sp_GetMergeFacesG2Limit());
    EXPECT_EQ(iSeam, sp_GetMergeFacesSeamCheckMode());

    QrvErrorLogScope zLog;
    // Missing options are refused with 99, so this call cannot be used to ask for defaults.
    EXPECT_EQ(99, sp_CheckMergeableFacesWithOptions(m_dAngle, m_dAngle, 2, apz, nullptr, &n, z.Out()));
    // A call that fails once the loose settings are in puts them back too.
    EXPECT_EQ(99, sp_CheckMergeableFacesWithOptions(m_dAngle, m_dAngle, 2, nullptr, &zLoose, &n, z.Out()));
    EXPECT_EQ(dCurve, sp_GetMergeFacesCurveTolerance());
    EXPECT_EQ(iCheck, sp_GetMergeFacesAnalyticCheck());
    EXPECT_EQ(dG2, sp_GetMergeFacesG2Limit());
    EXPECT_EQ(iSeam, sp_GetMergeFacesSeamCheckMode());
    // No faces is a valid request and not an error, even with a null array: the count becomes 0
    // and the list null.
    EXPECT_EQ(0, sp_CheckMergeableFaces(m_dAngle, m_dAngle, 0, nullptr, &n, z.Out()));
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, z.Get());
}

}  // namespace
