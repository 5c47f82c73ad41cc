// Degenerate curves at poles: a half sphere cut along a meridian to its
// pole gets its pole edge, with flag 12 (v-max collapses), once, with
// either flag; a cube has no pole and no isolated surface and is left as
// it was by both this and the full-boundary face creation.
#include "vuq_cleaner/healing_driver/faces_slivers/ax_CreateDegenCrvAll.h"
#include "vuq_cleaner/healing_driver/faces_slivers/ax_CreateFullBndFaceAll.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/conversion/BrepArchiveTestSupport.h"
#include "vuq_uv/UvFaceTestSupport.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Joins the UV face fixture with a log scope and one set of tolerances shared by both tests.
class DegenCurveTest : public uvtest::UvFaceFixture {
protected:
    // Goes from the UV curve record to its B-rep edge and asks that edge's curve for the
    // degenerate mark, where 1 counts as degenerate.
    static bool IsDegenerate(AX_ELEMENT* p)
    {
        return axtest::BrepObjectOf<mox::KxmBrepTEdge>(p)->GetEdge()->GetCurve()->GetDegenerateForVuqInternalUse() == 1;
    }
    const double m_adTol[3] = {1e-4, 1e-12, 1e-3};
    QrvErrorLogScope m_zLog;
};

TEST_F(DegenCurveTest, TheSpherePoleGetsItsDegenerateEdgeOnce)
{
    // Four runs, two flags times two entry points, each on a newly built face, so no run starts
    // from a loop that already has its pole edge.
    for (int iFlag : {1, 0}) {
        for (bool bModel : {false, true}) {
            SCOPED_TRACE(std::to_string(iFlag) + (bModel ? " model" : " body"));
            const double r = 2.0;
            // Two vertices and two edges: the circle is used once and the meridian twice, forward
            // and reversed, which gives the loop the three UV curves checked below.
            _AX_BODY* pzBody = NewFace(uvtest::HalfSphere(r), {{r, 0, 0}, {0, 0, r}},
                                       {{0, 0, uvtest::Circle(r, 0)}, {0, 1, uvtest::Meridian(r)}},
                                       {{{0, 1}, {1, 1}, {1, -1}}});
            AX_ELEMENT* pBody = reinterpret_cast<AX_ELEMENT*>(pzBody);
            ASSERT_EQ(3u, UvcsOf(m_vLoop.at(0)).size());
            EXPECT_EQ(0, bModel ? ax_CreateDegenCrvAll(m_adTol, iFlag) : ax_CreateDegenCrvInBody(m_adTol, pBody, iFlag));
            std::vector<AX_ELEMENT*> vUvc = UvcsOf(m_vLoop.at(0));
            ASSERT_EQ(4u, vUvc.size());
            // The new curve must sit at index 2, between the meridian's way up to the pole and its
            // way back down.
            EXPECT_EQ((std::vector<bool>{false, false, true, false}),
                      (std::vector<bool>{IsDegenerate(vUvc[0]), IsDegenerate(vUvc[1]), IsDegenerate(vUvc[2]),
                                         IsDegenerate(vUvc[3])}));
            // Starts at a value other than 12, so a call that leaves it untouched cannot pass.
            int iBnd = -9;
            EXPECT_EQ(0, ax_GetUvcBndFlag(vUvc[2], &iBnd));
            EXPECT_EQ(12, iBnd);
            EXPECT_EQ(3u, axtest::BrepListOf(pBody, AX_LIST_BODY_EDGE).size());
            // The second run must find the pole already served: the loop stays at four curves
            // instead of growing to five.
            EXPECT_EQ(0, ax_CreateDegenCrvInBody(m_adTol, pBody, iFlag));
            EXPECT_EQ(4u, UvcsOf(m_vLoop.at(0)).size());
        }
    }
}

TEST_F(DegenCurveTest, ACleanCubeIsLeftAsItWas)
{
    _AX_BODY* pzBody = NewBody();
    axtest::BrepBodyBuilder b(pzBody);
    axtest::AddCube(b);
    AX_ELEMENT* pBody = reinterpret_cast<AX_ELEMENT*>(pzBody);
    // Comparing whole archives also catches changes that a face count would miss.
    const axtest::BrepArchiveBytes vBefore = axtest::BodyArchive(pzBody);
    EXPECT_EQ(0, ax_CreateDegenCrvInBody(m_adTol, pBody, 1));
    EXPECT_EQ(0, ax_CreateFullBndFaceInBody(m_adTol, pBody));
    EXPECT_EQ(0, ax_CreateFullBndFaceAll(m_adTol));
    EXPECT_TRUE(vBefore == axtest::BodyArchive(pzBody));
    EXPECT_EQ(6u, axtest::BrepListOf(pBody, AX_LIST_BODY_FACE).size());
    EXPECT_EQ(1, ax_CreateDegenCrvInBody(nullptr, pBody, 1));
    EXPECT_EQ(1, ax_CreateFullBndFaceInBody(m_adTol, nullptr));
}

} // namespace
