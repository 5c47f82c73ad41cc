// Ambiguous normals on a table of cases, clustering of dividing positions
// by hand-worked means, and the visited set of the degenerate-S-face check
// on a cuboid built with the kernel's creator.
#include "vuq_simplify/cuboid_approximation/faces_features/KspACSFaceChecks.h"

#include "vuq_simplify/step_recognition/GeneralStepTestSupport.h"

#include "vuq_sbrep/ax_CreateShellSbrepStructure.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_topology/shell_path_extrusion/ax_ExtrudeFaceToSolid.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace vuq;

TEST(AmbiguousNormalPlaceTest, NormalsNearABisectorOrTheDiagonalAreListed)
{
    struct Case {
        const char* acName;
        int eAxis;
        double adN[3];
        int w; // weakest axis of the normal
        int iRc, iPair, iDiagonal;
    };
    const double dTol = 1e-3;
    const Case aCase[] = {
        // Weakest along z; y and z (the in-plane axes of x) have one sign.
        {"x-y bisector, signs agree", 0, {0.7, 0.71, 0.02}, 2, 0, 4, -1},
        {"x-y bisector, signs differ", 0, {0.7, 0.71, -0.02}, 2, 0, 5, -1},
        {"ratio beyond tan 47", 0, {0.7, 0.8, 0.02}, 2, 0, -1, -1},
        {"ratio below tan 43", 0, {0.7, 0.6, 0.02}, 2, 0, -1, -1},
        // Weakest along x for an S-face of axis z: ratio |z / y|.
        {"y-z bisector", 2, {0.01, -0.7, 0.69}, 0, 0, 1, -1},
        // Weakest along the S-face's own axis: the diagonal lists.
        {"diagonal +++", 0, {0.57, 0.58, 0.58}, 0, 0, -1, 0},
        {"diagonal, x differs", 0, {0.57, -0.58, -0.58}, 0, 0, -1, 1},
        {"diagonal, y differs", 0, {0.57, -0.58, 0.58}, 0, 0, -1, 2},
        {"diagonal, z differs", 0, {0.57, 0.58, -0.58}, 0, 0, -1, 3},
        {"weakest own component below tol", 1, {0.7, 0.0005, 0.7}, 1, -1, -1, -1},
        {"weakest own component negative", 1, {0.7, -0.0005, 0.7}, 1, -1, -1, -1},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        const ST_AMBIGUOUS_NORMAL_PLACE z = st_PlaceAmbiguousNormal(c.eAxis, c.adN, c.w, dTol);
        EXPECT_EQ(c.iRc, z.m_iRc);
        EXPECT_EQ(c.iPair, z.m_iPairList);
        EXPECT_EQ(c.iDiagonal, z.m_iDiagonalList);
    }
}

TEST(ClusterDividingParamTest, RunsOfCloseValuesBecomeTheirMeans)
{
    struct Case {
        const char* acName;
        std::set<double> setValue;
        double dDistance;
        std::vector<double> vMean;
    };
    const Case aCase[] = {
        {"two clusters", {1.0, 1.1, 5.0}, 0.2, {1.05, 5.0}},
        {"empty", {}, 0.2, {}},
        {"one value", {3.0}, 0.2, {3.0}},
        {"a drifting mean splits", {0.0, 0.15, 0.3, 0.45}, 0.2, {0.15, 0.45}},
        {"evenly within reach", {1.0, 1.15, 1.3}, 0.2, {1.15}},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        std::vector<double> v = {-9.0}; // results are appended
        EXPECT_EQ(0, st_ClusterDividingParam(c.setValue, c.dDistance, &v));
        ASSERT_EQ(c.vMean.size() + 1, v.size());
        for (size_t k = 0; k < c.vMean.size(); ++k)
            EXPECT_NEAR(c.vMean[k], v[k + 1], 1e-12) << k;
    }
}

// A cuboid's S-faces all have faces: each is examined once, whichever of
// its ST-edges reaches it, and none is ignored however long the limit.
class SFaceCheckTest : public steptest::StepFixture {};

TEST_F(SFaceCheckTest, SFacesWithFacesAreExaminedOnceAndKept)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const double o[3] = {0, 0, 0}, u[3] = {3, 0, 0}, v[3] = {0, 2, 0}, n[3] = {0, 0, 1};
    AX_ELEMENT *pzShell = nullptr, *pzBottom = nullptr, *pzTop = nullptr;
    ASSERT_EQ(0, ax_CreateCuboidInVolume2(b.AddVolume(), o, u, v, n, &pzShell, &pzBottom, &pzTop));
    AX_ELEMENT* pzBody = reinterpret_cast<AX_ELEMENT*>(b.Body());
    ASSERT_EQ(0, ax_CreateShellSbrepStructureInBody2(pzBody, 0.2, 10.0, 20.0, 1, 1));
    int nSEdge = 0;
    AX_ELEMENT** apzSEdge = nullptr;
    ASSERT_EQ(0, ax_GetBodyAllSEdge(pzBody, &nSEdge, &apzSEdge));
    const std::vector<AX_ELEMENT*> vSEdge = steptest::TakeArray(nSEdge, apzSEdge);
    ASSERT_EQ(12u, vSEdge.size());
    std::set<AX_ELEMENT*> setIgnored, setVisited;
    for (AX_ELEMENT* pzSEdge : vSEdge) {
        int nSTEdge = 0;
        AX_ELEMENT** apzSTEdge = nullptr;
        ASSERT_EQ(0, ax_GetSEdgeAllSTEdge(pzSEdge, &nSTEdge, &apzSTEdge));
        for (AX_ELEMENT* pzSTEdge : steptest::TakeArray(nSTEdge, apzSTEdge))
            EXPECT_EQ(0, st_CheckSFace2BeIgnored(pzSTEdge, 1e6, &setIgnored, &setVisited));
    }
    EXPECT_EQ(6u, setVisited.size());
    EXPECT_TRUE(setIgnored.empty());
}

} // namespace
