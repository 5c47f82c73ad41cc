// Faces bound to kernel faces and tessellated through a body run: their
// surface kind, closedness and loops, triangles oriented by the face use,
// uv triangles inside the face that add up to its trimmed area, centroids
// and edge midpoints within the chord height of the exact surface; and the
// release of the face's results.
#include "tessellator/meshing/qvface.h"

#include "tessellator/evaluation/ev_knots.h"
#include "tessellator/meshing/qvbody.h"
#include "tessellator/meshing/qvloop.h"
#include "tessellator/meshing/qvuvedge.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetTFaceData.h"
#include "vuq_element/factory/BrepFactoryTestSupport.h"
#include "vuq_element/factory/ElementShapesTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace {

using namespace QvTess;

// Tessellates whole bodies and checks the faces they leave behind against exact geometry. Run
// builds a CQvBody on the fixture's body and tessellates it, FaceOf finds the bound face of a
// kernel face, and CheckFace measures its triangles in uv and in space. The faces belong to the
// current run, so a reference from FaceOf ends with the next Run or reset. Some tests stop after
// binding, or call single methods of a finished face.
class QvFaceTest : public shapetest::ElementShapesFixture {
protected:
    void TearDown() override
    {
        // The run goes before the base fixture tears down the body it was built on, and the slot
        // is cleared so that the next test does not find a stale pointer.
        m_pzRun.reset();
        BodySlot() = nullptr;
        shapetest::ElementShapesFixture::TearDown();
    }
    CQvBody& Run(double dChord, double dAngle)
    {
        // Assigning from make_unique alone would construct the new run while the old one is still
        // alive; the reset keeps the two from overlapping.
        m_pzRun.reset();
        m_pzRun = std::make_unique<CQvBody>(reinterpret_cast<AX_ELEMENT*>(m_pzBody), nullptr, nullptr);
        const QvTessOption zOpt{};
        const QvTessCrit zCrit{dChord, dAngle, dChord, -1.0};
        m_pzRun->Tessellate(&zOpt, &zCrit);
        return *m_pzRun;
    }
    CQvFace& FaceOf(AX_ELEMENT* pzFace)
    {
        for (int32_t i = 0; i < m_pzRun->m_nFaces; ++i)
            if (m_pzRun->m_pFaces[static_cast<size_t>(i)].m_pzFace == pzFace)
                return m_pzRun->m_pFaces[static_cast<size_t>(i)];
        // A reference has to be returned, so a miss is recorded as a failure and the first face
        // stands in. This needs a live run with at least one face.
        ADD_FAILURE() << "no such face";
        return m_pzRun->m_pFaces[0];
    }
    static EvPoint3 Xyz(CQvFace& zFace, int32_t iUv)
    {
        EvPoint3 z{};
        zFace.GetXyzPnt(iUv, z);
        return z;
    }

    // Checks every live triangle of the face; dist(P) the distance of a
    // point from the exact surface, outward(P) a direction out of the body.
    void CheckFace(CQvFace& zFace, double dChord, double dTrimmedArea,
                   const std::function<double(const EvPoint3&)>& fnDist,
                   const std::function<EvPoint3(const EvPoint3&)>& fnOutward)
    {
        ASSERT_GT(zFace.m_nTris, 0);
        double dArea = 0.0, dWorst = 0.0;
        int nInward = 0;
        for (int32_t t = 0; t < zFace.m_nTris; ++t) {
            const QvTriangle& z = zFace.m_pTris[static_cast<size_t>(t)];
            // Deleted triangles keep their place in the array with a negative corner, so m_nTris
            // counts them too and the index checks must come after this skip.
            if (z[0] < 0 || z[1] < 0 || z[2] < 0)
                continue;  // deleted
            for (int k = 0; k < 3; ++k)
                ASSERT_LT(z[k], zFace.m_nUvPoints);
            EXPECT_TRUE(z[0] != z[1] && z[1] != z[2] && z[0] != z[2]) << "triangle " << t;
            const QvUvPair &a = zFace.m_uvPoints[z[0]], &b = zFace.m_uvPoints[z[1]], &c = zFace.m_uvPoints[z[2]];
            // The absolute value makes the area independent of the winding, which is reversed for
            // a face used against its surface.
            dArea += 0.5 * std::fabs((b[0] - a[0]) * (c[1] - a[1]) - (c[0] - a[0]) * (b[1] - a[1]));
            const double uc = (a[0] + b[0] + c[0]) / 3, vc = (a[1] + b[1] + c[1]) / 3;
            // Loop 0 is the outer boundary and the others are holes: a centroid has to be inside
            // the first and outside the rest.
            bool bInside = zFace.m_pLoops[0].InAreaCk(uc, vc);
            for (int32_t h = 1; h < zFace.m_nLoops; ++h)
                bInside = bInside && !zFace.m_pLoops[static_cast<size_t>(h)].InAreaCk(uc, vc);
            EXPECT_TRUE(bInside) << "uv centroid of triangle " << t << " at " << uc << ", " << vc;
            const EvPoint3 P[3] = {Xyz(zFace, z[0]), Xyz(zFace, z[1]), Xyz(zFace, z[2])};
            const EvPoint3 zC = EvScale(1.0 / 3, EvAdd(EvAdd(P[0], P[1]), P[2]));
            dWorst = std::max(dWorst, fnDist(zC));
            for (int k = 0; k < 3; ++k)
                dWorst = std::max(dWorst, fnDist(EvScale(0.5, EvAdd(P[k], P[(k + 1) % 3]))));
            const EvPoint3 zN = EvCross(EvSub(P[1], P[0]), EvSub(P[2], P[0]));
            // Zero counts as inward as well, so a triangle without area in space is caught. The
            // count is checked once at the end instead of reporting each triangle.
            if (EvDot(zN, fnOutward(zC)) <= 0)
                ++nInward;
        }
        // Together with the centroid test this speaks for a cover without gaps or overlaps: a lost
        // triangle lowers the sum, a doubled one raises it. The tolerance is absolute up to an
        // area of 1 and relative above.
        EXPECT_NEAR(dTrimmedArea, dArea, 1e-9 * std::max(1.0, dTrimmedArea));
        EXPECT_LE(dWorst, dChord * (1 + 1e-9));
        EXPECT_EQ(0, nInward);
    }

    std::unique_ptr<CQvBody> m_pzRun;
};

TEST_F(QvFaceTest, CubeFacesArePlanesOfOneLoopWithOutwardTriangles)
{
    BuildCube();
    Run(0.01, 15.0);
    for (AX_ELEMENT* pzFace : m_zShape.vFace) {
        CQvFace& zFace = FaceOf(pzFace);
        EXPECT_EQ(1, zFace.m_nLoops);
        EXPECT_EQ(0, zFace.m_bClosedU);
        EXPECT_EQ(0, zFace.m_bClosedV);
        EXPECT_EQ(0, zFace.m_nPoleU + zFace.m_nPoleV);
        EXPECT_FALSE(U_SUREMP(&zFace.m_surface));
        // The working data of the tessellation is gone, the results stay.
        EXPECT_EQ(nullptr, zFace.m_ppUvGrid);
        EXPECT_EQ(nullptr, zFace.m_pPatches.get());
        // A cube face fills the box of its uv points, so the area of the box is the trimmed area
        // to expect.
        double adBox[4] = {1e300, 1e300, -1e300, -1e300};
        for (const QvUvPair& z : zFace.m_uvPoints) {
            adBox[0] = std::min(adBox[0], z[0]);
            adBox[1] = std::min(adBox[1], z[1]);
            adBox[2] = std::max(adBox[2], z[0]);
            adBox[3] = std::max(adBox[3], z[1]);
        }
        SCOPED_TRACE(testing::Message() << "face " << pzFace);
        // The distance is fixed at zero, which leaves the chord height check without effect for
        // these planes; indices, area, loops and orientation are what is tested. Outward is the
        // direction away from the centre of the unit cube.
        CheckFace(
            zFace, 0.01, (adBox[2] - adBox[0]) * (adBox[3] - adBox[1]), [](const EvPoint3&) { return 0.0; },
            [](const EvPoint3& p) { return EvSub(p, EvPoint3{0.5, 0.5, 0.5}); });
    }
}

TEST_F(QvFaceTest, SeamCylinderSideStaysWithinTheChordHeight)
{
    BuildSeamCylinder();
    for (const auto& c : {std::array<double, 2>{0.05, 30.0}, {0.005, 10.0}, {0.01, 45.0}}) {
        SCOPED_TRACE(testing::Message() << "chord " << c[0] << " angle " << c[1]);
        Run(c[0], c[1]);
        CQvFace& zSide = FaceOf(m_pSide);
        // Exactly one of the two directions closes on itself; which one depends on how the surface
        // was parameterised.
        EXPECT_EQ(1, zSide.m_bClosedU + zSide.m_bClosedV);
        const double r = kR;
        // The side fills the whole unit square in uv, hence the area of 1. The distance is taken
        // to the endless cylinder around the z axis, so height plays no part.
        CheckFace(
            zSide, c[0], 1.0,
            [&](const EvPoint3& p) { return std::fabs(std::hypot(p.x, p.y) - r); },
            [](const EvPoint3& p) { return EvPoint3{p.x, p.y, 0.0}; });
        CQvFace& zTop = FaceOf(m_pTop);
        ASSERT_GT(zTop.m_nTris, 0);
    }
}

TEST_F(QvFaceTest, PlateWithAHoleKeepsItsTrianglesOutOfTheHole)
{
    BuildPlateWithHole();
    Run(0.01, 15.0);
    CQvFace& zFace = FaceOf(m_zShape.vFace.at(0));
    EXPECT_EQ(2, zFace.m_nLoops);
    // The hole takes a ninth of the plate's uv square.
    double dU0 = 1e300, dU1 = -1e300, dV0 = 1e300, dV1 = -1e300;
    for (const QvUvPair& z : zFace.m_uvPoints) {
        dU0 = std::min(dU0, z[0]);
        dU1 = std::max(dU1, z[0]);
        dV0 = std::min(dV0, z[1]);
        dV1 = std::max(dV1, z[1]);
    }
    // The extremes come from the outer loop, and points on the hole lie between them. The box is
    // therefore the full plate, of which eight ninths remain.
    CheckFace(
        zFace, 0.01, (dU1 - dU0) * (dV1 - dV0) * 8.0 / 9.0, [](const EvPoint3& p) { return std::fabs(p.z); },
        [](const EvPoint3&) { return EvPoint3{0.0, 0.0, 1.0}; });
}

// Init reads the borrowed surface and leaves it as it was: undecided
// closed and pole flags are decided for the face only.
TEST_F(QvFaceTest, InitKeepsACylinderOnlyWithLinearOrRationalDirections)
{
    BuildSeamCylinder();
    NF_SURFACE* pzSide = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(m_pSide, &pzSide));
    NF_SURFACE* pzDisc = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(m_pTop, &pzDisc));
    // The first two cases differ only in the rational flag: without weights a curved direction
    // cannot be an exact circle, and the type falls back to general. The flat disc passes as a
    // cylinder because both of its directions are linear. The sphere with the flag cleared shows
    // that the rule applies to cylinders alone.
    struct Case {
        const char* acName;
        AX_ELEMENT* pzFace;
        NF_SURFACE* pzSurface;
        int iType;
        int iURational;  // -2: as built
        int iExpected;
    } aCases[] = {
        {"rational circles, straight lines", m_pSide, pzSide, NF_TYPE_CYLINDER, -2, NF_TYPE_CYLINDER},
        {"quadratic circles without weights", m_pSide, pzSide, NF_TYPE_CYLINDER, 0, NF_TYPE_GENERAL},
        {"bilinear", m_pTop, pzDisc, NF_TYPE_CYLINDER, -2, NF_TYPE_CYLINDER},
        {"other kinds keep their type", m_pSide, pzSide, NF_TYPE_SPHERE, 0, NF_TYPE_SPHERE},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.acName);
        // The cases edit the surface of the shared body in place, so type and flag are kept here
        // and put back at the end of the round.
        const int iType = c.pzSurface->type, iRational = c.pzSurface->uratflg;
        c.pzSurface->type = c.iType;
        if (c.iURational != -2)
            c.pzSurface->uratflg = c.iURational;
        c.pzSurface->uclsflg = c.pzSurface->vclsflg = -1;
        c.pzSurface->upolflg = c.pzSurface->vpolflg = -1;
        m_pzRun.reset();
        // Constructing the run already binds the faces; Tessellate is not needed to see what Init
        // decided.
        m_pzRun = std::make_unique<CQvBody>(reinterpret_cast<AX_ELEMENT*>(m_pzBody), nullptr, nullptr);
        const CQvFace& zFace = FaceOf(c.pzFace);
        EXPECT_EQ(c.iExpected, zFace.m_nSurfaceType);
        // Closedness follows the geometry and not the type written above: the side closes in one
        // direction in each of its cases, the disc in none.
        EXPECT_EQ(c.pzFace == m_pSide ? 1 : 0, zFace.m_bClosedU + zFace.m_bClosedV);
        EXPECT_EQ(0, zFace.m_nPoleU + zFace.m_nPoleV);
        EXPECT_EQ(1, zFace.m_nLoops);
        // Nothing was written to the kernel's surface.
        EXPECT_EQ(-1, c.pzSurface->uclsflg);
        EXPECT_EQ(-1, c.pzSurface->vclsflg);
        EXPECT_EQ(-1, c.pzSurface->upolflg);
        EXPECT_EQ(-1, c.pzSurface->vpolflg);
        c.pzSurface->type = iType;
        c.pzSurface->uratflg = iRational;
    }
}

TEST_F(QvFaceTest, AFaceUsedAgainstItsSurfaceStoresItsTrianglesReversed)
{
    BuildCube();
    AX_ELEMENT* pzFace = m_zShape.vFace.at(2);
    Run(0.01, 15.0);
    // A copy, because the second Run destroys the face that owns these triangles.
    const std::vector<QvTriangle> vBefore(FaceOf(pzFace).m_pTris.get(),
                                          FaceOf(pzFace).m_pTris.get() + FaceOf(pzFace).m_nTris);
    ASSERT_FALSE(vBefore.empty());
    AX_ELEMENT* pzTFace = nullptr;
    ASSERT_EQ(0, ax_GetFaceFirstTFace(pzFace, &pzTFace));
    int iDir = 0;
    ASSERT_EQ(0, ax_GetTFaceDirection(pzTFace, &iDir));
    ASSERT_EQ(0, ax_SetTFaceDirection(pzTFace, -iDir));
    Run(0.01, 15.0);
    // The direction is restored before the checks, so a failing assertion below cannot leave the
    // body changed.
    ASSERT_EQ(0, ax_SetTFaceDirection(pzTFace, iDir));
    CQvFace& zFace = FaceOf(pzFace);
    ASSERT_EQ(int32_t(vBefore.size()), zFace.m_nTris);
    // The first corner stays and the other two swap, so (0, 1, 2) becomes (0, 2, 1). The
    // comparison by index also needs both runs to produce the triangles in the same order.
    for (size_t t = 0; t < vBefore.size(); ++t)
        EXPECT_EQ((QvTriangle{vBefore[t][0], vBefore[t][2], vBefore[t][1]}), zFace.m_pTris[t]) << "triangle " << t;
}

// Pole edges behind the second and the last of the four uv edges of a cube
// face: each a straight uv line from the end of its uv edge to the start
// of the next one, the last one closing on the first uv edge.
TEST_F(QvFaceTest, PoleEdgesGoBehindTheirUvEdgesAndCloseTheGap)
{
    BuildCube();
    Run(0.01, 15.0);
    CQvFace& zFace = FaceOf(m_zShape.vFace.at(0));
    UvEdgeList& zList = zFace.m_pLoops[0].m_uvEdges;
    ASSERT_EQ(4u, zList.size());
    // The addresses are compared again after the insertions, so the list must not move its
    // elements when it grows.
    std::vector<CQvUvEdge*> vBefore;
    for (CQvUvEdge& z : zList)
        vBefore.push_back(&z);
    zFace.InsertPoleEdges(1, {vBefore[1], vBefore[3]});  // no such loop
    zFace.InsertPoleEdges(0, {nullptr, nullptr});
    EXPECT_EQ(4u, zList.size());

    // The edges are passed in reverse order to show that the position follows the edge found in
    // the list and not the order of the arguments. The result is edge 0, edge 1, pole, edge 2,
    // edge 3, pole.
    zFace.InsertPoleEdges(0, {vBefore[3], vBefore[1]});
    ASSERT_EQ(6u, zList.size());
    std::vector<CQvUvEdge*> vAfter;
    for (CQvUvEdge& z : zList)
        vAfter.push_back(&z);
    EXPECT_EQ(vBefore[0], vAfter[0]);
    EXPECT_EQ(vBefore[1], vAfter[1]);
    EXPECT_EQ(vBefore[2], vAfter[3]);
    EXPECT_EQ(vBefore[3], vAfter[4]);
    const auto Ends = [](CQvUvEdge* p) {
        std::array<double, 4> a{};
        p->GetUvEndPoints(&a[0], &a[2]);
        return a;
    };
    // Each triple holds the positions of a pole edge, the edge before it and the edge after it.
    // The last one wraps round: position 5 follows 4 and leads back to 0.
    for (const auto& c : {std::array<int, 3>{2, 1, 3}, {5, 4, 0}}) {
        SCOPED_TRACE(testing::Message() << "pole edge " << c[0]);
        const std::array<double, 4> zPole = Ends(vAfter[c[0]]), zFound = Ends(vAfter[c[1]]), zNext = Ends(vAfter[c[2]]);
        EXPECT_NEAR(zFound[2], zPole[0], 1e-12);
        EXPECT_NEAR(zFound[3], zPole[1], 1e-12);
        EXPECT_NEAR(zNext[0], zPole[2], 1e-12);
        EXPECT_NEAR(zNext[1], zPole[3], 1e-12);
    }
}

// Grid nodes on a collapsed side of the domain take the pole's body point:
// every face point at a pole is one 3D point, and no live triangle keeps
// two corners there.
TEST_F(QvFaceTest, SpherePolesAreOneBodyPointEach)
{
    const double r = 1.5;
    BuildOneFaceBody(bftest::Sphere(r).get());
    Run(0.01, 15.0);
    CQvFace& zFace = FaceOf(m_zShape.vFace.at(0));
    ASSERT_NE(0, zFace.m_nPoleU + zFace.m_nPoleV);
    std::set<int32_t> asPole[2];
    int nLive = 0;
    for (int32_t t = 0; t < zFace.m_nTris; ++t) {
        const QvTriangle& z = zFace.m_pTris[static_cast<size_t>(t)];
        if (z[0] < 0 || z[1] < 0 || z[2] < 0)
            continue;
        ++nLive;
        std::set<int32_t> sRoots;
        for (int k = 0; k < 3; ++k) {
            const EvPoint3 zP = Xyz(zFace, z[k]);
            // Several uv points can share one place in space. GetPntNdx reduces their body points
            // to one index, so the sets below count distinct body points and not uv points.
            const int32_t iRoot = m_pzRun->GetPntNdx(zFace.m_uvXyzIndex[static_cast<size_t>(z[k])]);
            sRoots.insert(iRoot);
            EXPECT_NEAR(r, EvLength(zP), 1e-9);
            for (int iPole = 0; iPole < 2; ++iPole)
                if (EvDistance(zP, EvPoint3{0.0, 0.0, iPole == 0 ? -r : r}) < 1e-9)
                    asPole[iPole].insert(iRoot);
        }
        // Fewer than three different body points would mean a triangle collapsed to a line or a
        // point in space, even though its uv corners differ.
        EXPECT_EQ(3u, sRoots.size()) << "triangle " << t;
    }
    EXPECT_GT(nLive, 8);
    for (int iPole = 0; iPole < 2; ++iPole)
        EXPECT_EQ(1u, asPole[iPole].size()) << "pole " << iPole;
}

TEST_F(QvFaceTest, AFaceWithoutLoopsFailsItsBindingWithError2)
{
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    vuq::KelBrepFactory f;
    AX_ELEMENT* pShell = f.CreateShell(b.AddVolume(), nullptr);
    const geotest::SurfacePtr pzPlane = geotest::Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    AX_ELEMENT* pFace = f.CreateFaceWithPrototype(f.CreateTSurfaceWithPrototype(pzPlane.get(), nullptr, nullptr),
                                                  nullptr, nullptr);
    ASSERT_NE(nullptr, pFace);
    fptest::Expect0(ax_addtfc(pFace, pShell, 1, nullptr), "ax_addtfc");
    m_pzRun = std::make_unique<CQvBody>();  // no target: only the slot and the tolerances
    CQvFace zFace;
    // The start value differs from the expected code, so an Init that returns without throwing
    // fails the test as well.
    int32_t iError = -1;
    try {
        zFace.Init(pFace);
    } catch (_eTessError e) {
        iError = e;
    }
    EXPECT_EQ(QV_ERR_KERNEL, iError);
    // The surface was read: the loops were missing.
    EXPECT_NE(nullptr, zFace.m_pSurface);
    EXPECT_FALSE(U_SUREMP(&zFace.m_surface));
    EXPECT_EQ(0, zFace.m_nLoops);
    EXPECT_EQ(nullptr, zFace.m_pLoops.get());
}

TEST_F(QvFaceTest, AnEvaluatedUvPointGetsItsBodyPointAtOnce)
{
    BuildCube();
    Run(0.01, 15.0);
    CQvFace& zFace = FaceOf(m_zShape.vFace.at(0));
    const int32_t nBefore = zFace.m_nUvPoints;
    int32_t iUv = -1, iBody = -1;
    zFace.AddUvPnt(QvUvPair{0.25, 0.75}, &iUv, &iBody);
    // New points go at the end, so the index is the old count.
    EXPECT_EQ(nBefore, iUv);
    EXPECT_EQ(nBefore + 1, zFace.m_nUvPoints);
    ASSERT_GE(iBody, 0);
    EXPECT_EQ(iBody, zFace.m_uvXyzIndex[static_cast<size_t>(iUv)]);
    EvPoint3 zStored{}, zExact{};
    m_pzRun->GetPnt(iBody, zStored);
    ASSERT_EQ(0, N_SUREVN(&zFace.m_surface, 0.25, 0.75, 1, 1, &zExact));
    // Zero is meant exactly: the stored point has to equal the evaluation of the face's own
    // surface at the same parameters, with no tolerance.
    EXPECT_EQ(0.0, EvDistance(zStored, zExact));
}

TEST_F(QvFaceTest, ReleasesKeepOrDropTheUvPointsAsAsked)
{
    BuildCube();
    Run(0.01, 15.0);
    CQvFace& zFace = FaceOf(m_zShape.vFace.at(0));
    const int32_t nUv = zFace.m_nUvPoints;
    ASSERT_GT(nUv, 0);
    // The first release drops the triangles and keeps the uv points. The second is made on a face
    // already without triangles and clears the points and their body indices too.
    zFace.OnEndRetrieveTess(true);
    EXPECT_EQ(nUv, zFace.m_nUvPoints);
    EXPECT_EQ(nullptr, zFace.m_pTris.get());
    EXPECT_EQ(0, zFace.m_nTris);
    zFace.OnEndRetrieveTess(false);
    EXPECT_EQ(0, zFace.m_nUvPoints);
    EXPECT_TRUE(zFace.m_uvPoints.empty());
    EXPECT_TRUE(zFace.m_uvXyzIndex.empty());

    // An empty list leaves saved triangles alone; a filled one is taken over.
    CQvFace& zOther = FaceOf(m_zShape.vFace.at(1));
    // Another face is used because the first one has no triangles left that an empty list could
    // wrongly replace.
    const int32_t nTris = zOther.m_nTris;
    QvTriangleList vTri;
    zOther.SaveTessellation(vTri);
    EXPECT_EQ(nTris, zOther.m_nTris);
    vTri = {{0, 1, 2}, {2, 3, 0}};
    zOther.SaveTessellation(vTri);
    // Taking over leaves the caller's list empty, and the two new triangles replace the earlier
    // ones instead of being appended to them.
    EXPECT_TRUE(vTri.empty());
    ASSERT_EQ(2, zOther.m_nTris);
    EXPECT_EQ((QvTriangle{2, 3, 0}), zOther.m_pTris[1]);
}

}  // namespace
