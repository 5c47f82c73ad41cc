#include "vuq_simplify/cuboid_approximation/sbrep_steps/st_CreateConsequtiveStepWallAttrAllInBody.h"

#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/cuboid_approximation/sbrep_steps/CuboidSbrepTestSupport.h"
#include "vuq_simplify/cuboid_approximation/sbrep_steps/st_CreateSBrepOfBrepTopology.h"
#include "vuq_simplify/cuboid_approximation/sface_planes/st_SetPlaneData4SFaceAllInBody.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"

#include "testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_sbrep/ax_HandleSTEdge.h"

#include "nurbs/zb/zb_types.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// Attribute type of a consecutive S-edge list.
enum : int { ST_CONSEQUTIVE_SEDGE_ATTR = 30029 };

class StepWallChainTest : public steptest::StepFixture {
protected:
    // The box [0, 3] x [0, 2] x [0, 1] whose top is two faces meeting at
    // x = 1.5: the S-edge between them joins two S-faces of one axis and
    // sign, a step of height 0.
    steptest::BuiltBody SplitTopBox(axtest::BrepBodyBuilder& b)
    {
        steptest::Polyhedron z;
        z.vCorner = {{0, 0, 0}, {3, 0, 0}, {3, 0, 1}, {0, 0, 1}, {0, 2, 0},
                     {3, 2, 0}, {3, 2, 1}, {0, 2, 1}, {1.5, 0, 1}, {1.5, 2, 1}};
        z.vFace = {{{0, 4, 5, 1}, {}},    {{1, 5, 6, 2}, {}},    {{3, 7, 4, 0}, {}},
                   {{0, 1, 2, 8, 3}, {}}, {{4, 7, 9, 6, 5}, {}}, {{3, 8, 9, 7}, {}},
                   {{8, 2, 6, 9}, {}}};
        return steptest::AddPolyhedron(b, z);
    }
    static SP_APPROXIMATE_CUBOID_OPTION Options()
    {
        SP_APPROXIMATE_CUBOID_OPTION z{};
        z.m_dTolDeviation = 0.1;
        z.m_nParamD = 1;
        return z;
    }
    // The S-edge whose two S-faces have one axis and sign.
    static std::vector<AX_ELEMENT*> StepSEdges(_AX_BODY* pzBody)
    {
        std::vector<AX_ELEMENT*> v;
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetBodyAllSEdge(cuboidtest::ElementOf(pzBody), &n, &apz));
        for (AX_ELEMENT* pzSEdge : steptest::TakeArray(n, apz)) {
            int nST = 0;
            AX_ELEMENT** apzST = nullptr;
            EXPECT_EQ(0, ax_GetSEdgeAllSTEdge(pzSEdge, &nST, &apzST));
            std::set<std::pair<int, int>> set;
            for (AX_ELEMENT* pzST : steptest::TakeArray(nST, apzST)) {
                AX_ELEMENT* pzSFace = nullptr;
                EXPECT_EQ(0, ax_GetSTEdgeSFace(pzST, &pzSFace));
                double adPnt[3], aadBox[6];
                int e = -1, s = 0;
                EXPECT_EQ(0, st_GetSFacePlaneData(pzSFace, adPnt, aadBox, &e, &s));
                set.insert({e, s});
            }
            if (set.size() == 1)
                v.push_back(pzSEdge);
        }
        return v;
    }
};

// Edges between planes of different axes are no steps, and a step S-edge
// without its wall in the approximated body gets no chain: no list at all.
// With a wall the chain is sought: the one step S-edge continues into no
// other, and a chain of one gets no attribute.
TEST_F(StepWallChainTest, OnlyStepSEdgesWithAWallSeekAChain)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const steptest::BuiltBody zBody = SplitTopBox(b);
    ASSERT_EQ(0, st_CreateSBrepOfBrepTopology(zBody.pzBody));
    EXPECT_EQ(7, cuboidtest::CountSbrep(zBody.pzBody).nSFace);
    const SP_APPROXIMATE_CUBOID_OPTION zOpt = Options();
    ASSERT_EQ(0, st_SetPlaneData4SFaceAllInBody(zBody.pzBody, &zOpt, false, nullptr, -1, false));
    const std::vector<AX_ELEMENT*> vStep = StepSEdges(zBody.pzBody);
    ASSERT_EQ(1u, vStep.size()) << "the S-edge between the two top faces";

    axtest::BrepBodyBuilder zApx = NewBuilder();
    const steptest::BuiltBody zApxBox = steptest::AddPlainBox(zApx);
    const std::set<int32_t> setVertex;
    {
        QrvErrorLogScope zLog;
        QrvPrintedErrors zPrinted;
        ASSERT_EQ(0, st_CreateConsequtiveStepWallAttrAllInBody(zBody.pzBody, zApx.Body(), &zOpt, &setVertex));
        EXPECT_TRUE(zPrinted.All().empty()) << zPrinted.All();
        EXPECT_TRUE(steptest::AttrsOfType(cuboidtest::ElementOf(zBody.pzBody), ST_CONSEQUTIVE_SEDGE_ATTR).empty());
    }
    // The step's wall: a face of the approximated body given its plane form.
    AX_ELEMENT* pzWall = zApxBox.Face(1);
    NF_SURFACE* pzSurface = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pzWall, &pzSurface));
    double adTol[3] = {0, 0, 0};
    ASSERT_EQ(0, ax_GetTol(adTol));
    pzSurface->type = 1;
    ASSERT_EQ(0, gm_AttachAnalyticSurface(adTol, pzSurface));
    int32_t iWallId = 0;
    ASSERT_EQ(0, ax_getidx(pzWall, &iWallId));
    ASSERT_EQ(0, st_SetSEdgeFaceIdInApxBody(vStep[0], iWallId));
    QrvErrorLogScope zLog;
    QrvPrintedErrors zPrinted;
    EXPECT_EQ(0, st_CreateConsequtiveStepWallAttrAllInBody(zBody.pzBody, zApx.Body(), &zOpt, &setVertex));
    EXPECT_TRUE(zPrinted.All().empty()) << zPrinted.All();
    EXPECT_TRUE(steptest::AttrsOfType(cuboidtest::ElementOf(zBody.pzBody), ST_CONSEQUTIVE_SEDGE_ATTR).empty());
    EXPECT_EQ(99, st_CreateConsequtiveStepWallAttrAllInBody(nullptr, zApx.Body(), &zOpt, &setVertex));
}

} // namespace
