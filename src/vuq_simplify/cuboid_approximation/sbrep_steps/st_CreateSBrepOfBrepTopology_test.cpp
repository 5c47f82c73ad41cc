#include "vuq_simplify/cuboid_approximation/sbrep_steps/st_CreateSBrepOfBrepTopology.h"

#include "vuq_simplify/cuboid_approximation/sbrep_steps/CuboidSbrepTestSupport.h"
#include "vuq_simplify/edge_face_removal/FilletedBoxTestSupport.h"

#include "testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_env/environment/KacElementCast.h"
#include "vuq_sbrep/ax_HandleSTEdge.h"

#include "mox_model/brep/KxmBrepCurve.h"
#include "mox_model/brep/KxmBrepEdge.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <tuple>

namespace {

using cuboidtest::CountSbrep;
using cuboidtest::SbrepCounts;

class SbrepOfTopologyTest : public steptest::StepFixture {
protected:
    // Every face is held by exactly one S-face, which holds only it, and
    // every S-edge is used by two ST-edges (a closed shell).
    static void ExpectOneSFacePerFace(_AX_BODY* pzBody)
    {
        for (AX_ELEMENT* pzFace : cuboidtest::FacesOf(pzBody)) {
            const std::vector<AX_ELEMENT*> v = cuboidtest::SFacesOfFace(pzFace);
            ASSERT_EQ(1u, v.size());
            int nFace = 0;
            AX_ELEMENT** apzFace = nullptr;
            int* aiDir = nullptr;
            ASSERT_EQ(0, ax_GetSFaceAllFace(v[0], &nFace, &apzFace, &aiDir));
            const std::vector<AX_ELEMENT*> vFace = steptest::TakeArray(nFace, apzFace);
            void* pv = aiDir;
            ax_free(&pv);
            ASSERT_EQ(1u, vFace.size());
            EXPECT_EQ(pzFace, vFace[0]);
        }
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        ASSERT_EQ(0, ax_GetBodyAllSEdge(cuboidtest::ElementOf(pzBody), &n, &apz));
        for (AX_ELEMENT* pzSEdge : steptest::TakeArray(n, apz)) {
            int nST = 0;
            AX_ELEMENT** apzST = nullptr;
            ASSERT_EQ(0, ax_GetSEdgeAllSTEdge(pzSEdge, &nST, &apzST));
            EXPECT_EQ(2u, steptest::TakeArray(nST, apzST).size());
        }
    }
    // The convexity code of each S-edge keyed by the midpoint of its edge
    // (rounded), so that bodies built in another order compare.
    static std::map<std::tuple<long, long, long>, int> ConvexityByPlace(_AX_BODY* pzBody)
    {
        std::map<std::tuple<long, long, long>, int> m;
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetBodyAllSEdge(cuboidtest::ElementOf(pzBody), &n, &apz));
        for (AX_ELEMENT* pzSEdge : steptest::TakeArray(n, apz)) {
            int nEdge = 0;
            AX_ELEMENT** apzEdge = nullptr;
            int* aiDir = nullptr;
            EXPECT_EQ(0, ax_GetSEdgeAllEdge(pzSEdge, &nEdge, &apzEdge, &aiDir, nullptr, nullptr));
            const std::vector<AX_ELEMENT*> vEdge = steptest::TakeArray(nEdge, apzEdge);
            void* pv = aiDir;
            ax_free(&pv);
            if (vEdge.size() != 1)
                continue;
            const axtest::BrepPoint3 a = axtest::BrepBodyBuilder::PointOf(axtest::BrepBodyBuilder::StartOf(vEdge[0]));
            const axtest::BrepPoint3 b = axtest::BrepBodyBuilder::PointOf(axtest::BrepBodyBuilder::EndOf(vEdge[0]));
            auto key = [&](int k) { return std::lround((a[k] + b[k]) * 500.0); };
            int e = -1;
            EXPECT_EQ(0, ax_GetSEdgeConvexityType(pzSEdge, &e));
            m[{key(0), key(1), key(2)}] = e;
        }
        return m;
    }
};

// The kernel's bodies by counts: one S-face per face, one S-edge per edge,
// one S-vertex per vertex; a box's edges are all convex, the L-bracket has
// its one concave edge, the filleted box its two tangent ones.
TEST_F(SbrepOfTopologyTest, KernelBodiesGetOneSFacePerFaceWithConvexity)
{
    const double c = std::cos(0.5), s = std::sin(0.5);
    struct Case {
        const char* acName;
        int iBody;
        SbrepCounts zExpect;
    };
    const Case aCase[] = {
        {"box", 0, {6, 12, 8, {{0, 12, 0, 0}}}},
        {"tilted box", 1, {6, 12, 8, {{0, 12, 0, 0}}}},
        {"L-bracket", 2, {8, 18, 12, {{0, 17, 1, 0}}}},
        // The two lines where the fillet meets its planes are tangent.
        {"filleted box", 3, {7, 15, 10, {{2, 13, 0, 0}}}},
    };
    for (const Case& z : aCase) {
        SCOPED_TRACE(z.acName);
        axtest::BrepBodyBuilder b = NewBuilder();
        if (z.iBody == 0)
            cuboidtest::AddCuboid(b, {0, 0, 0}, {3, 0, 0}, {0, 2, 0}, {0, 0, 1});
        else if (z.iBody == 1)
            cuboidtest::AddCuboid(b, {1, 2, 3}, {3 * c, 3 * s, 0}, {-2 * s, 2 * c, 0}, {0, 0, 1});
        else if (z.iBody == 2)
            steptest::AddPolyhedron(b, cuboidtest::LBracketShape());
        else
            ASSERT_NE(nullptr, rmfillet::FilletedBoxBuilder(b.Body()).Build(0.25));
        ASSERT_EQ(0, st_CreateSBrepOfBrepTopology(b.Body()));
        const SbrepCounts zGot = CountSbrep(b.Body());
        EXPECT_EQ(z.zExpect.nSFace, zGot.nSFace);
        EXPECT_EQ(z.zExpect.nSEdge, zGot.nSEdge);
        EXPECT_EQ(z.zExpect.nSVertex, zGot.nSVertex);
        EXPECT_EQ(z.zExpect.anConvexity, zGot.anConvexity);
        ExpectOneSFacePerFace(b.Body());
        // A second rebuild replaces the S-brep instead of adding to it.
        ASSERT_EQ(0, st_CreateSBrepOfBrepTopology(b.Body()));
        EXPECT_EQ(z.zExpect.nSFace, CountSbrep(b.Body()).nSFace);
        EXPECT_EQ(z.zExpect.nSEdge, CountSbrep(b.Body()).nSEdge);
    }
}

// The same L-bracket with its faces made in the opposite order gives the
// same S-edges with the same convexity at the same places.
TEST_F(SbrepOfTopologyTest, AnotherFaceOrderGivesTheSameSbrep)
{
    axtest::BrepBodyBuilder b0 = NewBuilder();
    steptest::AddPolyhedron(b0, cuboidtest::LBracketShape(), false);
    ASSERT_EQ(0, st_CreateSBrepOfBrepTopology(b0.Body()));
    axtest::BrepBodyBuilder b1 = NewBuilder();
    steptest::AddPolyhedron(b1, cuboidtest::LBracketShape(), true);
    ASSERT_EQ(0, st_CreateSBrepOfBrepTopology(b1.Body()));
    const auto m0 = ConvexityByPlace(b0.Body());
    EXPECT_EQ(18u, m0.size());
    EXPECT_EQ(m0, ConvexityByPlace(b1.Body()));
}

// A face whose S-face cannot be built (here: an edge of it has lost its
// curve) is logged, the other faces still get theirs, and the rebuild
// reports the failure instead of success.
TEST_F(SbrepOfTopologyTest, FaceWithoutSFaceFailsTheRebuild)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const steptest::BuiltBody zBox = steptest::AddPlainBox(b);
    AX_ELEMENT* pzEdge = zBox.zHandles.vEdge.at(0);
    const mox::KxmSmartPtr<mox::KxmBrepEdge> pz = vuq::KacElementCast::VuqQox2ToKxmBrep<mox::KxmBrepEdge>(pzEdge);
    ASSERT_FALSE(pz.IsNull());
    pz->RemoveCurve();

    QrvErrorLogScope zLog;
    EXPECT_EQ(99, st_CreateSBrepOfBrepTopology(zBox.pzBody));
    EXPECT_TRUE(QrvErrorLogScope::Has("st_CreateSBrepOfBrepTopology", "st_CreateSFace4Face"));
    int nWithSFace = 0;
    for (AX_ELEMENT* pzFace : cuboidtest::FacesOf(zBox.pzBody)) {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        ASSERT_EQ(0, ax_GetElementAllSFace(pzFace, &n, &apz));
        nWithSFace += steptest::TakeArray(n, apz).empty() ? 0 : 1;
    }
    // The four faces away from the edge are complete.
    EXPECT_GE(nWithSFace, 4);
    EXPECT_EQ(99, st_CreateSBrepOfBrepTopology(nullptr));
}

// A body without faces ends with an empty S-brep.
TEST_F(SbrepOfTopologyTest, BodyWithoutFacesGivesAnEmptySbrep)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    ASSERT_EQ(0, st_CreateSBrepOfBrepTopology(b.Body()));
    EXPECT_EQ(0, CountSbrep(b.Body()).nSFace);
}

} // namespace
