#include "vuq_mesh/bsp_tree/KBspTree.h"

#include "vuq_mesh/bsp_tree/BspTreeTestSupport.h"
#include "vuq_mesh/polygon/KBspPolygonPool.h"
#include "vuq_topology/face_shell_check/SolidTestSupport.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_utility/ax_CheckInterrupt.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "hdr/testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using P3 = std::array<double, 3>;

// The faces of the stepped box, in creation order.
enum StepFace {
    BOTTOM_LEFT,
    BOTTOM_RIGHT,
    TOP,
    STEP,
    WALL_X0,
    RISER,
    WALL_X2,
    FRONT_LEFT,
    FRONT_RIGHT,
    BACK_LEFT,
    BACK_RIGHT,
    STEP_FACE_COUNT
};

class BspVisibilityTest : public solidtest::SolidFixture {
protected:
    // The lower block [0, 2] x [0, 1] x [0, 1] under the upper block
    // [0, 1] x [0, 1] x [1, 2]: the step (z = 1, x in [1, 2]) lies in front
    // of the riser (x = 1, z in [1, 2]). Faces are rectangles, the two front
    // and back walls split at x = 1; each cycle is turned to its outward
    // normal. Face ids by StepFace.
    std::vector<AX_ELEMENT*> AddSteppedBox()
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        const std::vector<P3> vPoint = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 0, 1}, {1, 0, 1}, {1, 0, 2},
                                        {0, 0, 2}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}, {2, 1, 1}, {1, 1, 1},
                                        {1, 1, 2}, {0, 1, 2}};
        const struct {
            std::vector<int> vCycle;
            P3 out;
        } az[STEP_FACE_COUNT] = {
            {{0, 1, 8, 7}, {0, 0, -1}},        {{1, 2, 9, 8}, {0, 0, -1}},   {{6, 5, 12, 13}, {0, 0, 1}},
            {{4, 3, 10, 11}, {0, 0, 1}},       {{0, 6, 13, 7}, {-1, 0, 0}},  {{4, 5, 12, 11}, {1, 0, 0}},
            {{2, 3, 10, 9}, {1, 0, 0}},        {{0, 1, 4, 5, 6}, {0, -1, 0}}, {{1, 2, 3, 4}, {0, -1, 0}},
            {{7, 8, 11, 12, 13}, {0, 1, 0}},   {{8, 9, 10, 11}, {0, 1, 0}},
        };
        std::vector<AX_ELEMENT*> vVertex;
        for (const P3& p : vPoint)
            vVertex.push_back(b.AddVertex(p));
        AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
        std::map<std::pair<int, int>, AX_ELEMENT*>& mEdge = m_mEdge;
        mEdge.clear();
        std::vector<AX_ELEMENT*> vFace;
        for (const auto& z : az) {
            std::vector<int> v = z.vCycle;
            const P3 &p0 = vPoint[v[0]], &p1 = vPoint[v[1]], &p2 = vPoint[v[2]];
            const P3 u = {p1[0] - p0[0], p1[1] - p0[1], p1[2] - p0[2]};
            const P3 w = {p2[0] - p0[0], p2[1] - p0[1], p2[2] - p0[2]};
            const P3 n = {u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2], u[0] * w[1] - u[1] * w[0]};
            if (n[0] * z.out[0] + n[1] * z.out[1] + n[2] * z.out[2] < 0)
                std::reverse(v.begin(), v.end());
            std::vector<axtest::BrepEdgeUse> vUse;
            for (size_t k = 0; k < v.size(); ++k) {
                const int a = v[k], c = v[(k + 1) % v.size()];
                const std::pair<int, int> key{std::min(a, c), std::max(a, c)};
                auto it = mEdge.find(key);
                if (it == mEdge.end())
                    it = mEdge.emplace(key, b.AddLineEdge(vVertex[a], vVertex[c])).first;
                vUse.push_back({it->second, axtest::BrepBodyBuilder::StartOf(it->second) == vVertex[a] ? 1 : -1});
            }
            vFace.push_back(b.AddPlanarFace(pShell, vUse));
        }
        return vFace;
    }

    // The edges of the stepped box by their vertex indices (lower first).
    std::map<std::pair<int, int>, AX_ELEMENT*> m_mEdge;

    static vuq::KBspBuildOption Option()
    {
        vuq::KBspBuildOption z;
        z.adTolMesh[0] = 0.02;
        z.adTolMesh[1] = 10.0;
        return z;
    }

    static std::vector<int32_t> Ids(const std::vector<AX_ELEMENT*>& vFace)
    {
        std::vector<int32_t> v;
        for (AX_ELEMENT* p : vFace)
            v.push_back(axtest::BrepIdOf(p));
        return v;
    }

    // The faces (by id) of a list of pool polygons.
    static std::multiset<int32_t> FacesOf(const vuq::KBspTree& zTree, const std::vector<int32_t>& ai)
    {
        std::multiset<int32_t> s;
        for (int32_t p : ai)
            s.insert(zTree.GetPolygonFaceId(p));
        return s;
    }

    static std::set<int32_t> Set(const std::vector<int32_t>& vId, std::initializer_list<StepFace> l)
    {
        std::set<int32_t> s;
        for (StepFace e : l)
            s.insert(vId[e]);
        return s;
    }
};

P3 Unit(const P3& d)
{
    const double r = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    return {d[0] / r, d[1] / r, d[2] / r};
}

// Rays along D from just off each face: a face is hidden one way when the
// body lies in front of it along D, and free two ways when -D is clear.
TEST_F(BspVisibilityTest, FaceRaysOnTheSteppedBox)
{
    const std::vector<AX_ELEMENT*> vFace = AddSteppedBox();
    const std::vector<int32_t> vId = Ids(vFace);
    vuq::KBspTree zTree(-1.0);
    ASSERT_TRUE(zTree.BuildBspTreePB(vFace, Option()));
    const P3 up = {0, 0, 1}, down = {0, 0, -1};
    const struct {
        StepFace eFace;
        const P3* pDir;
        bool bOneWay;
        bool bVisible;
    } az[] = {
        {TOP, &up, true, true},          {STEP, &up, true, true},
        {BOTTOM_LEFT, &up, true, false}, {BOTTOM_LEFT, &up, false, true}, // free along -D
        {RISER, &up, true, true},        {WALL_X0, &up, true, true},
        {BOTTOM_RIGHT, &down, true, true}, {RISER, &down, true, false}, // under the step
        {RISER, &down, false, true},     {STEP, &down, true, false},
        {STEP, &down, false, true},      {TOP, &down, true, false},
        {WALL_X2, &down, true, true},    {FRONT_LEFT, &down, true, true},
    };
    for (const auto& z : az)
        EXPECT_EQ(z.bVisible, zTree.IsFaceVisible(vId[z.eFace], 0.01, z.pDir->data(), z.bOneWay))
            << "face " << z.eFace << " dir z " << (*z.pDir)[2] << " one way " << z.bOneWay;

    // A triangle under the body, and the same triangle lifted above the step.
    const double aadUnder[3][3] = {{1.5, 0.2, -0.5}, {1.8, 0.2, -0.5}, {1.5, 0.8, -0.5}};
    const double aadAbove[3][3] = {{1.5, 0.2, 1.5}, {1.8, 0.2, 1.5}, {1.5, 0.8, 1.5}};
    const double aadN[3][3] = {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}};
    EXPECT_FALSE(zTree.IsTriVisible(aadUnder, aadN, up.data(), 0.0));
    EXPECT_TRUE(zTree.IsTriVisible(aadAbove, aadN, up.data(), 0.0));
    EXPECT_TRUE(zTree.IsTriVisible(aadUnder, aadN, down.data(), 0.0));
    EXPECT_FALSE(zTree.IsTriVisible(aadAbove, aadN, down.data(), 0.0));

    // The vertex form: a square facing away from D is not visible unless
    // any orientation is allowed; no plane, no answer.
    const std::vector<vuq::KPoint3> vAbove = {{1.2, 0.2, 1.5}, {1.8, 0.2, 1.5}, {1.8, 0.8, 1.5}, {1.2, 0.8, 1.5}};
    EXPECT_TRUE(zTree.IsPolygonVisibleRough(vAbove, up.data(), 0.01, false));
    EXPECT_FALSE(zTree.IsPolygonVisibleRough(vAbove, down.data(), 0.01, false));
    EXPECT_FALSE(zTree.IsPolygonVisibleRough(vAbove, down.data(), 0.01, true)); // the step is below
    const std::vector<vuq::KPoint3> vLine = {{1.2, 0.2, 1.5}, {1.5, 0.2, 1.5}, {1.8, 0.2, 1.5}};
    EXPECT_FALSE(zTree.IsPolygonVisibleRough(vLine, up.data(), 0.01, true));
    const P3 zero = {0, 0, 0};
    EXPECT_FALSE(zTree.IsPolygonVisibleRough(vAbove, zero.data(), 0.01, true));
}

// Normals near the plane across D are parallel; normals toward D make a
// face upside as long as none turns away beyond the tolerance.
TEST_F(BspVisibilityTest, UpsideParallelAndStraightFaces)
{
    const std::vector<AX_ELEMENT*> vFace = AddSteppedBox();
    const std::vector<int32_t> vId = Ids(vFace);
    vuq::KBspTree zTree(-1.0);
    ASSERT_TRUE(zTree.BuildBspTreePB(vFace, Option()));
    const P3 up = {0, 0, 1}, down = {0, 0, -1};
    std::set<int32_t> setUp;
    zTree.GetUpsideFaceId(5.0, up.data(), setUp);
    EXPECT_EQ(Set(vId, {TOP, STEP}), setUp);
    std::set<int32_t> setDown;
    zTree.GetUpsideFaceId(5.0, down.data(), setDown);
    EXPECT_EQ(Set(vId, {BOTTOM_LEFT, BOTTOM_RIGHT}), setDown);
    for (StepFace e : {WALL_X0, RISER, WALL_X2, FRONT_LEFT, BACK_RIGHT})
        EXPECT_TRUE(zTree.IsFaceParallel(vId[e], 1e-6, up.data())) << e;
    for (StepFace e : {TOP, BOTTOM_LEFT})
        EXPECT_FALSE(zTree.IsFaceParallel(vId[e], 1.0, up.data())) << e;

    // D 30 degrees off +z toward +x: the top is at 30 degrees, the riser
    // at 60, the wall x = 0 at 120.
    const double s = std::sin(M_PI / 6), c = std::cos(M_PI / 6);
    const P3 tilt = {s, 0, c};
    EXPECT_TRUE(zTree.IsFaceUpside(vId[TOP], 60.0 - 1e-9, tilt.data()));
    EXPECT_FALSE(zTree.IsFaceUpside(vId[TOP], 60.0 + 1e-9, tilt.data()));
    EXPECT_TRUE(zTree.IsFaceUpside(vId[RISER], 30.0 - 1e-9, tilt.data()));
    EXPECT_FALSE(zTree.IsFaceUpside(vId[RISER], 30.0 + 1e-9, tilt.data()));
    EXPECT_FALSE(zTree.IsFaceUpside(vId[WALL_X0], 45.0, tilt.data()));
    EXPECT_TRUE(zTree.IsFaceParallel(vId[WALL_X0], 30.0 + 1e-9, tilt.data()));
    EXPECT_FALSE(zTree.IsFaceParallel(vId[WALL_X0], 30.0 - 1e-9, tilt.data()));

    // Seen from below every wall is straight; the riser is hidden by the
    // step one way only.
    const std::set<int32_t> setWalls =
        Set(vId, {WALL_X0, RISER, WALL_X2, FRONT_LEFT, FRONT_RIGHT, BACK_LEFT, BACK_RIGHT});
    const vuq::KBspViewContext zContext(down.data(), 1e-6, 0.0);
    for (bool bSplit : {false, true}) {
        SCOPED_TRACE(bSplit ? "split" : "not split");
        std::set<int32_t> setParallel, setVisible, setHidden;
        zTree.GetStraightFaceId(5.0, 0.01, 0.01, zContext, bSplit, setParallel, setVisible, setHidden);
        EXPECT_EQ(setWalls, setParallel);
        std::set<int32_t> setExpected = setWalls;
        if (bSplit)
            setExpected.erase(vId[RISER]);
        EXPECT_EQ(setExpected, setVisible);
        EXPECT_EQ(bSplit ? Set(vId, {RISER}) : std::set<int32_t>{}, setHidden);
    }
}

// The faces of the cylinder: the side is parallel to its axis, the top
// upside, the bottom neither.
TEST_F(BspVisibilityTest, CylinderFaces)
{
    BuildFactoryCylinder();
    vuq::KBspTree zTree(-1.0);
    ASSERT_TRUE(zTree.BuildBspTreePB({m_pSide, m_pBottom, m_pTop}, Option()));
    const P3 up = {0, 0, 1};
    const int32_t iSide = axtest::BrepIdOf(m_pSide), iTop = axtest::BrepIdOf(m_pTop),
                  iBottom = axtest::BrepIdOf(m_pBottom);
    ASSERT_GT(zTree.GetFaceVertexCount(iSide), 0);
    EXPECT_TRUE(zTree.IsFaceParallel(iSide, 1.0, up.data()));
    EXPECT_FALSE(zTree.IsFaceUpside(iSide, 1.0, up.data()));
    EXPECT_TRUE(zTree.IsFaceUpside(iTop, 1.0, up.data()));
    EXPECT_FALSE(zTree.IsFaceUpside(iBottom, 1.0, up.data()));
    EXPECT_TRUE(zTree.IsFaceVisible(iTop, 0.01, up.data(), true));
    EXPECT_FALSE(zTree.IsFaceVisible(iBottom, 0.01, up.data(), true));
    EXPECT_TRUE(zTree.IsFaceVisible(iSide, 0.01, up.data(), true));
    // Seen from the side, the far half of the side is hidden by the near one.
    const P3 side = {1, 0, 0};
    EXPECT_FALSE(zTree.IsFaceVisible(iSide, 0.01, side.data(), true));
    EXPECT_TRUE(zTree.IsFaceVisible(iSide, 0.01, side.data(), false));

    // Face data: triangles index the face's vertices, and each polygon's
    // vertex list indexes them too.
    const int32_t nVertex = zTree.GetFaceVertexCount(iTop);
    ASSERT_GT(zTree.GetFaceTriangleCount(iTop), 0);
    for (int32_t t = 0; t < zTree.GetFaceTriangleCount(iTop); ++t)
        for (int32_t i : zTree.GetFaceTriangle(iTop, t)) {
            ASSERT_GE(i, 0);
            ASSERT_LT(i, nVertex);
            EXPECT_NEAR(1.0, zTree.GetFaceVertex(iTop, i)[2], 1e-9);
            EXPECT_NEAR(1.0, zTree.GetFaceVertexNormal(iTop, i)[2], 1e-6);
        }
    ASSERT_GT(zTree.GetFacePolygonCount(iTop), 0);
    for (int32_t k = 0; k < zTree.GetFacePolygonCount(iTop); ++k)
        EXPECT_GE(zTree.GetFacePolygonVertexIndex(iTop, k).size(), 3u);
}

// Faces narrower than the model's first tolerance are the slivers.
TEST_F(BspVisibilityTest, SliverFaceIds)
{
    double dTol0 = 0;
    ASSERT_EQ(0, ax_GetTolByIndex(0, &dTol0));
    ASSERT_EQ(0, ax_SetModelTolerance(ax_GetModel(), 0, 0.01));
    const axtest::BrepHandles z = AddBoxBody({0, 0, 0}, {3, 2, 0.002});
    vuq::KBspTree zTree(-1.0);
    const bool bBuilt = zTree.BuildBspTreePB(z.vFace, Option());
    ASSERT_EQ(0, ax_SetModelTolerance(ax_GetModel(), 0, dTol0));
    ASSERT_TRUE(bBuilt);
    std::set<int32_t> setSliver = {-5};
    zTree.GetSliverFaceId(setSliver);
    std::set<int32_t> setExpected = {-5};
    for (AX_ELEMENT* pzFace : z.vFace)
        if (zTree.IsSliverFace(pzFace))
            setExpected.insert(axtest::BrepIdOf(pzFace));
    EXPECT_EQ(5u, setExpected.size());
    EXPECT_EQ(setExpected, setSliver);
}

// The region method on the stepped box seen from -x, a little above: the
// wall x = 0 and the top are seen, the step lies behind the upper block,
// the walls facing away are never reported and the front and back walls
// are edge-on. Each polygon the region keeps visible passes the ray test
// too, and each front-facing polygon it hides fails it.
TEST_F(BspVisibilityTest, RegionMethodAgreesWithRaysOnTheSteppedBox)
{
    const std::vector<AX_ELEMENT*> vFace = AddSteppedBox();
    const std::vector<int32_t> vId = Ids(vFace);
    vuq::KBspTree zTree(-1.0);
    ASSERT_TRUE(zTree.BuildBspTreePB(vFace, Option()));
    const P3 d = Unit({-1, 0, 0.2});
    for (bool bFrontOnly : {false, true}) {
        SCOPED_TRACE(bFrontOnly ? "front only" : "both sides");
        vuq::KBspVisibleQuery zQuery;
        for (int k = 0; k < 3; ++k)
            zQuery.adDir[k] = d[static_cast<size_t>(k)];
        zQuery.bFrontOnly = bFrontOnly;
        ASSERT_TRUE(zTree.GetVisiblePolygonSetPB(zQuery));
        ASSERT_FALSE(zQuery.aNode.empty());
        const std::multiset<int32_t> setVisible = FacesOf(zTree, zQuery.aiVisible);
        const std::multiset<int32_t> setRough = FacesOf(zTree, zQuery.aiRoughVisible);
        EXPECT_GT(setVisible.count(vId[WALL_X0]), 0u);
        EXPECT_GT(setVisible.count(vId[TOP]), 0u);
        for (StepFace e : {STEP, RISER, WALL_X2, BOTTOM_LEFT, BOTTOM_RIGHT}) {
            EXPECT_EQ(0u, setVisible.count(vId[e])) << e;
            EXPECT_EQ(0u, setRough.count(vId[e])) << e;
        }
        for (StepFace e : {FRONT_LEFT, FRONT_RIGHT, BACK_LEFT, BACK_RIGHT})
            EXPECT_GT(setRough.count(vId[e]), 0u) << e;
        for (int32_t p : zQuery.aiVisible)
            EXPECT_TRUE(zTree.IsPolygonVisibleRough(p, d.data(), 0.005, false)) << p;
        std::set<int32_t> setIndex;
        zTree.CollectPolygonIndex(setIndex);
        for (int32_t p : setIndex) {
            if (zTree.GetPolygonFaceId(p) == vId[STEP]) {
                EXPECT_FALSE(zTree.IsPolygonVisibleRough(p, d.data(), 0.005, false)) << p;
            }
        }
    }

    // Skipped faces are neither drawn nor reported: the step stays behind
    // the riser. Forced faces are reported unclassified.
    const std::set<int32_t> setSkip = Set(vId, {WALL_X0}), setForce = Set(vId, {STEP});
    vuq::KBspVisibleQuery zQuery;
    for (int k = 0; k < 3; ++k)
        zQuery.adDir[k] = d[static_cast<size_t>(k)];
    zQuery.pSkipFaceId = &setSkip;
    ASSERT_TRUE(zTree.GetVisiblePolygonSetPB(zQuery));
    EXPECT_EQ(0u, FacesOf(zTree, zQuery.aiVisible).count(vId[WALL_X0]));
    EXPECT_EQ(0u, FacesOf(zTree, zQuery.aiRoughVisible).count(vId[WALL_X0]));
    EXPECT_EQ(0u, FacesOf(zTree, zQuery.aiVisible).count(vId[STEP]));
    EXPECT_GT(FacesOf(zTree, zQuery.aiVisible).count(vId[TOP]), 0u);

    vuq::KBspVisibleQuery zForced;
    for (int k = 0; k < 3; ++k)
        zForced.adDir[k] = d[static_cast<size_t>(k)];
    zForced.pForceFaceId = &setForce;
    ASSERT_TRUE(zTree.GetVisiblePolygonSetPB(zForced));
    EXPECT_GT(FacesOf(zTree, zForced.aiRoughVisible).count(vId[STEP]), 0u);
    EXPECT_EQ(0u, FacesOf(zTree, zForced.aiVisible).count(vId[STEP]));
    EXPECT_GT(FacesOf(zTree, zForced.aiVisible).count(vId[WALL_X0]), 0u);
}

// From several directions, on the stepped box and the cylinder: every
// polygon the region method reports visible has its rays free too, and
// no polygon facing away is reported.
TEST_F(BspVisibilityTest, RegionVisibleImpliesRayVisible)
{
    const std::vector<P3> vDir = {Unit({-1, 0, 0.2}), Unit({1, 0.3, 0.5}), Unit({0.2, -1, 0.7}),
                                  Unit({-0.6, 0.5, -1}), Unit({0.3, 0.4, 1}), Unit({1, 1, 1})};
    for (int iShape = 0; iShape < 2; ++iShape) {
        SCOPED_TRACE(iShape == 0 ? "stepped box" : "cylinder");
        std::vector<AX_ELEMENT*> vFace;
        if (iShape == 0) {
            vFace = AddSteppedBox();
        } else {
            BuildFactoryCylinder();
            vFace = {m_pSide, m_pBottom, m_pTop};
        }
        vuq::KBspTree zTree(-1.0);
        ASSERT_TRUE(zTree.BuildBspTreePB(vFace, Option()));
        for (const P3& d : vDir) {
            SCOPED_TRACE(std::to_string(d[0]) + " " + std::to_string(d[1]) + " " + std::to_string(d[2]));
            vuq::KBspVisibleQuery zQuery;
            for (int k = 0; k < 3; ++k)
                zQuery.adDir[k] = d[static_cast<size_t>(k)];
            ASSERT_TRUE(zTree.GetVisiblePolygonSetPB(zQuery));
            EXPECT_FALSE(zQuery.aiVisible.empty());
            for (int32_t p : zQuery.aiVisible) {
                EXPECT_TRUE(zTree.IsPolygonVisibleRough(p, d.data(), 0.005, true)) << p;
                const vuq::KBspPolygonNormal& n = zTree.GetPolygonPool()->GetPolygonNormal(p);
                ASSERT_TRUE(n.bValid);
                EXPECT_GT(n.adNormal[0] * d[0] + n.adNormal[1] * d[1] + n.adNormal[2] * d[2], -1e-9) << p;
            }
        }
    }
}

// A box seen from +z: the top polygons are exactly the visible ones. Seen
// almost along x, the top's projection is thinner than the planar
// tolerance and the ray test takes it.
TEST_F(BspVisibilityTest, RegionMethodOnABox)
{
    const axtest::BrepHandles z = AddBoxBody({0, 0, 0}, {3, 2, 1});
    vuq::KBspTree zTree(-1.0);
    ASSERT_TRUE(zTree.BuildBspTreePB(z.vFace, Option()));
    std::set<int32_t> setIndex;
    zTree.CollectPolygonIndex(setIndex);
    auto faceAt = [&](double dz, double dx) {
        for (int32_t p : setIndex) {
            const vuq::KPoint3& v = zTree.GetPolygonPool()->GetPolygonVertex(p, 0);
            const vuq::KPoint3& w = zTree.GetPolygonPool()->GetPolygonVertex(p, 1);
            const vuq::KPoint3& u = zTree.GetPolygonPool()->GetPolygonVertex(p, 2);
            if (dz >= 0 && v[2] == dz && w[2] == dz && u[2] == dz)
                return zTree.GetPolygonFaceId(p);
            if (dx >= 0 && v[0] == dx && w[0] == dx && u[0] == dx)
                return zTree.GetPolygonFaceId(p);
        }
        return -1;
    };
    const int32_t iTop = faceAt(1.0, -1), iBottom = faceAt(0.0, -1), iRight = faceAt(-1, 3.0);
    ASSERT_NE(-1, iTop);
    ASSERT_NE(-1, iBottom);
    ASSERT_NE(-1, iRight);
    std::vector<int32_t> aiTop;
    for (int32_t p : setIndex)
        if (zTree.GetPolygonFaceId(p) == iTop)
            aiTop.push_back(p);

    vuq::KBspVisibleQuery zQuery;
    ASSERT_TRUE(zTree.GetVisiblePolygonSetPB(zQuery));
    std::vector<int32_t> aiVisible = zQuery.aiVisible;
    std::sort(aiVisible.begin(), aiVisible.end());
    EXPECT_EQ(aiTop, aiVisible);
    EXPECT_EQ(0u, FacesOf(zTree, zQuery.aiRoughVisible).count(iBottom));
    EXPECT_EQ(0u, FacesOf(zTree, zQuery.aiRoughVisible).count(iTop));
    EXPECT_GE(zQuery.aiRoughVisible.size(), 4u); // the side walls, edge-on

    vuq::KBspVisibleQuery zGrazing;
    const P3 d = Unit({1, 0, 0.001});
    for (int k = 0; k < 3; ++k)
        zGrazing.adDir[k] = d[static_cast<size_t>(k)];
    zGrazing.bFrontOnly = true;
    ASSERT_TRUE(zTree.GetVisiblePolygonSetPB(zGrazing));
    const std::multiset<int32_t> setVisible = FacesOf(zTree, zGrazing.aiVisible);
    EXPECT_EQ(aiTop.size(), setVisible.count(iTop));
    EXPECT_GT(setVisible.count(iRight), 0u);
    EXPECT_EQ(0u, setVisible.count(iBottom));
}

int st_AlwaysInterrupt()
{
    return 1;
}

// Under a region covering everything, the step's edges are hidden, except
// the one along the concave edge to the riser once that edge is released;
// an edge the pool does not hold releases nothing and is logged. An
// interrupted region query answers false.
TEST_F(BspVisibilityTest, ReleasedEdgesAndInterrupt)
{
    const std::vector<AX_ELEMENT*> vFace = AddSteppedBox();
    const std::vector<int32_t> vId = Ids(vFace);
    vuq::KBspTree zTree(-1.0);
    ASSERT_TRUE(zTree.BuildBspTree(vFace[0], Option()));
    ASSERT_GT(zTree.GetPolygonPool()->GetEdgeCount(), 0);
    const P3 up = {0, 0, 1};
    vuq::KBspViewContext zContext(up.data(), 1e-6, 0.0);
    std::vector<vuq::KBspSegment2> vzSquare = {
        {{-10, -10}, {10, -10}, false, 0}, {{10, -10}, {10, 10}, false, 1},
        {{10, 10}, {-10, 10}, false, 2},   {{-10, 10}, {-10, -10}, false, 3}};
    zContext.region.BuildBspTree(vzSquare, true);
    const int32_t iEdge = axtest::BrepIdOf(m_mEdge.at({4, 11}));
    std::set<int32_t> setIndex;
    zTree.CollectPolygonIndex(setIndex);
    int nHiddenPlain = 0, nHiddenReleased = 0, nOnReleased = 0, nPolygon = 0;
    for (int32_t p : setIndex) {
        if (zTree.GetPolygonFaceId(p) != vId[STEP])
            continue;
        ++nPolygon;
        std::vector<vuq::KPoint2> vProjected;
        for (int k = 0; k < zTree.GetPolygonPool()->GetPolygonVertexCount(p); ++k) {
            const vuq::KPoint3& v = zTree.GetPolygonPool()->GetPolygonVertex(p, k);
            const double* u = zContext.adAxisU;
            const double* w = zContext.adAxisV;
            vProjected.push_back({v[0] * u[0] + v[1] * u[1] + v[2] * u[2], v[0] * w[0] + v[1] * w[1] + v[2] * w[2]});
        }
        const double h = vuq::ms_CalcPolygonHeight2D(vProjected);
        int nVisible = -1, nOn = -1, nHidden = -1;
        zTree.CheckPolygonVisible(vId[STEP], p, zContext, vProjected, h, true, {}, &nVisible, &nOn, &nHidden);
        EXPECT_EQ(0, nVisible);
        EXPECT_EQ(0, nOn);
        nHiddenPlain += nHidden;
        zTree.CheckPolygonVisible(vId[STEP], p, zContext, vProjected, h, true, {iEdge}, &nVisible, &nOn, &nHidden);
        EXPECT_EQ(0, nVisible);
        nHiddenReleased += nHidden;
        nOnReleased += nOn;
        {
            QrvErrorLogScope zLog;
            zTree.CheckPolygonVisible(vId[STEP], p, zContext, vProjected, h, true, {iEdge + 1000}, &nVisible, &nOn,
                                      &nHidden);
            EXPECT_EQ(0, nOn);
            EXPECT_TRUE(zLog.Has("KBspTree::CheckPolygonVisible", "unknown edge id"));
        }
        // Without the edge check the walk stops at the first hidden edge.
        zTree.CheckPolygonVisible(vId[STEP], p, zContext, vProjected, h, false, {iEdge}, &nVisible, &nOn, &nHidden);
        EXPECT_EQ(1, nHidden);
    }
    ASSERT_GT(nPolygon, 0);
    EXPECT_GE(nOnReleased, 1);
    EXPECT_EQ(nHiddenPlain, nHiddenReleased + nOnReleased);

    // Under the strip x < 1.01 only the step's edge along the riser is
    // hidden: with the riser forced, that concave edge is released and
    // every step polygon is visible; without, those along it are not.
    const std::set<int32_t> setForce = Set(vId, {RISER});
    for (const std::set<int32_t>* pForce : {static_cast<const std::set<int32_t>*>(nullptr), &setForce}) {
        std::vector<int32_t> aiVisible, aiRough, aiScratch;
        vuq::KBspEdgeCache mapCache;
        for (int32_t p : setIndex) {
            if (zTree.GetPolygonFaceId(p) != vId[STEP])
                continue;
            vuq::KBspViewContext zStrip(up.data(), 1e-6, 0.0);
            std::vector<vuq::KBspSegment2> vz = {{{-10, -10}, {1.01, -10}, false, 0},
                                                 {{1.01, -10}, {1.01, 10}, false, 1},
                                                 {{1.01, 10}, {-10, 10}, false, 2},
                                                 {{-10, 10}, {-10, -10}, false, 3}};
            zStrip.region.BuildBspTree(vz, true);
            zTree.ClassifyVisiblePolygon(1, p, zStrip, false, pForce, aiVisible, aiRough, aiScratch, mapCache);
        }
        EXPECT_TRUE(aiRough.empty());
        if (pForce != nullptr) {
            EXPECT_EQ(static_cast<size_t>(nPolygon), aiVisible.size());
            EXPECT_TRUE(aiScratch.empty());
            ASSERT_EQ(1u, mapCache.count(m_mEdge.at({4, 11})));
            EXPECT_TRUE(mapCache.at(m_mEdge.at({4, 11})));
        } else {
            EXPECT_FALSE(aiScratch.empty());
            EXPECT_EQ(static_cast<size_t>(nPolygon), aiVisible.size() + aiScratch.size());
        }
    }

    const AX_INTERRUPT_CALLBACK pfOld = ax_SetInterruptCallback(st_AlwaysInterrupt);
    vuq::KBspVisibleQuery zQuery;
    const int aiRange[2] = {10, 20};
    const bool bDone = zTree.GetVisiblePolygonSetPB(zQuery, true, aiRange);
    ax_SetInterruptCallback(pfOld);
    ax_SetInterruptStatus(0);
    EXPECT_FALSE(bDone);
    vuq::KBspVisibleQuery zAgain;
    EXPECT_TRUE(zTree.GetVisiblePolygonSetPB(zAgain, true, aiRange));
    EXPECT_FALSE(zAgain.aiVisible.empty());
}

// Ids the pool does not hold answer nothing and leave a record; a tree
// without a tessellation has no face data, and no tree no region query.
TEST_F(BspVisibilityTest, UnknownIdsAndMissingData)
{
    const axtest::BrepHandles z = AddBoxBody({0, 0, 0}, {3, 2, 1});
    vuq::KBspTree zTree(-1.0);
    ASSERT_TRUE(zTree.BuildBspTreePB(z.vFace, Option()));
    const P3 up = {0, 0, 1};
    int32_t iMax = 0;
    for (AX_ELEMENT* p : z.vFace)
        iMax = std::max(iMax, axtest::BrepIdOf(p));
    for (int32_t iId : {iMax + 1, 0, -3}) {
        QrvErrorLogScope zLog;
        EXPECT_FALSE(zTree.IsFaceVisible(iId, 0.01, up.data(), false));
        EXPECT_TRUE(zLog.Has("KBspTree::IsFaceVisible", "unknown face id"));
        EXPECT_FALSE(zTree.IsFaceUpside(iId, 5.0, up.data()));
        EXPECT_TRUE(zLog.Has("KBspTree::IsFaceUpside", "unknown face id"));
        EXPECT_FALSE(zTree.IsFaceParallel(iId, 5.0, up.data()));
        EXPECT_TRUE(zLog.Has("KBspTree::IsFaceParallel", "unknown face id"));
        EXPECT_EQ(0, zTree.GetFaceTriangleCount(iId));
        EXPECT_EQ(0, zTree.GetFaceVertexCount(iId));
        EXPECT_EQ(0, zTree.GetFacePolygonCount(iId));
        EXPECT_EQ((std::array<int32_t, 3>{-1, -1, -1}), zTree.GetFaceTriangle(iId, 0));
        EXPECT_TRUE(zTree.GetFacePolygonVertexIndex(iId, 0).empty());
        EXPECT_THROW(zTree.GetFaceVertex(iId, 0), KxuException);
    }

    // The polygons alone, without faces.
    vuq::KBspTree zBare(-1.0);
    EXPECT_FALSE(zBare.GetVisiblePolygonSetPB(*std::make_unique<vuq::KBspVisibleQuery>()));
    bsptest::FillPool(zBare, bsptest::Box({0, 0, 0}, {1, 1, 1}));
    ASSERT_TRUE(zBare.BuildBspTreePB(false, false));
    {
        QrvErrorLogScope zLog;
        EXPECT_EQ(0, zBare.GetFaceTriangleCount(1));
        EXPECT_EQ((std::array<int32_t, 3>{-1, -1, -1}), zBare.GetFaceTriangle(1, 0));
        EXPECT_FALSE(zBare.IsFaceParallel(1, 90.0, up.data()));
        EXPECT_FALSE(zBare.IsFaceUpside(1, 5.0, up.data()));
        EXPECT_EQ(0, zLog.Count());
    }
    vuq::KBspVisibleQuery zQuery;
    ASSERT_TRUE(zBare.GetVisiblePolygonSetPB(zQuery));
    // The two triangles of the top.
    EXPECT_EQ(2u, zQuery.aiVisible.size());
    for (int32_t p : zQuery.aiVisible)
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(1.0, zBare.GetPolygonPool()->GetPolygonVertex(p, k)[2]);
}

} // namespace
