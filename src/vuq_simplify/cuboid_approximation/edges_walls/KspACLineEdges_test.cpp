// The B-rep elements of S-edges on the S-brep of a plain box: every sharp
// S-edge brings its own edge, and together they are the box's twelve.
#include "vuq_simplify/cuboid_approximation/edges_walls/KspACLineEdges.h"

#include "vuq_simplify/step_recognition/GeneralStepTestSupport.h"

#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/cuboid_utilities/GetFacePlaneDataFromNbf.h"

#include "testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_deltfc.h"
#include "vuq_element/heal_helper/ax_CollectFreeEdgeInBody.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_simplify/fillet_removal/sp_MarkFilletWorkEdge.h"
#include "vuq_simplify/step_removal/sp_RemoveFaceAndRelatedEdge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using steptest::BodyElement;
using steptest::TakeArray;

class SEdgeGroupTest : public steptest::StepFixture {};

TEST_F(SEdgeGroupTest, SharpSEdgesBringTheirEdges)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const steptest::PlainBox z = steptest::AddPlainBox(b);
    steptest::BuildSbrep(z);
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, ax_GetBodyAllSEdge(BodyElement(z), &n, &apz));
    const std::vector<AX_ELEMENT*> vSEdge = TakeArray(n, apz);
    ASSERT_EQ(12u, vSEdge.size());
    ST_ELEMENT_ID_SET setAll;
    for (AX_ELEMENT* pzSEdge : vSEdge) {
        ST_ELEMENT_ID_SET setOne;
        ASSERT_EQ(0, st_AddBrepElementRelated2SEdge2Group(pzSEdge, setOne));
        ASSERT_EQ(1u, setOne.size());
        EXPECT_EQ(1, std::count(z.zHandles.vEdge.begin(), z.zHandles.vEdge.end(), *setOne.begin()));
        ASSERT_EQ(0, st_AddBrepElementRelated2SEdge2Group(pzSEdge, setAll));
    }
    EXPECT_EQ(12u, setAll.size());

    QrvErrorLogScope zLog;
    ST_ELEMENT_ID_SET setNone;
    EXPECT_EQ(99, st_AddBrepElementRelated2SEdge2Group(z.Face(0), setNone)) << "a face is no S-edge";
    EXPECT_TRUE(setNone.empty());
    EXPECT_TRUE(QrvErrorLogScope::Has("st_AddBrepElementRelated2SEdge2Group", "ax_GetSEdgeType"));
    EXPECT_EQ(0, sp_DebugSBRep());
}

// A box opened by removing one face, its faces read as planes, its free
// edges marked as work edges as the approximation marks them.
class SupplementalPlaneTest : public steptest::StepFixture {
protected:
    void SetUp() override
    {
        StepFixture::SetUp();
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 5, 0.01));
    }
    // With eSecond 0..2 the face at the largest coordinate of that axis
    // goes too.
    void BuildOpenBox(int eAxis, bool bPlaneForms = true, int eSecond = -1)
    {
        axtest::BrepBodyBuilder b = NewBuilder();
        m_zBox = steptest::AddPlainBox(b);
        double adTol[3] = {0, 0, 0};
        ASSERT_EQ(0, ax_GetTol(adTol));
        AX_ELEMENT *pzOpen = nullptr, *pzSecond = nullptr;
        for (AX_ELEMENT* pzFace : m_zBox.vFace) {
            NF_SURFACE* pzSurface = nullptr;
            ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface));
            if (bPlaneForms) {
                pzSurface->type = 1;
                ASSERT_EQ(0, gm_AttachAnalyticSurface(adTol, pzSurface));
            }
            if (OnMaxSide(pzFace, eAxis))
                pzOpen = pzFace;
            if (eSecond >= 0 && OnMaxSide(pzFace, eSecond))
                pzSecond = pzFace;
        }
        ASSERT_NE(nullptr, pzOpen);
        ASSERT_EQ(0, sp_RemoveFaceAndRelatedEdge(&pzOpen));
        if (eSecond >= 0) {
            ASSERT_NE(nullptr, pzSecond);
            ASSERT_EQ(0, sp_RemoveFaceAndRelatedEdge(&pzSecond));
        }
        for (AX_ELEMENT* pzEdge : FreeEdges())
            ASSERT_EQ(0, sp_MarkFilletWorkEdge(pzEdge, 1));
    }
    // Every corner of the face at the box's largest coordinate on the axis.
    bool OnMaxSide(AX_ELEMENT* pzFace, int eAxis)
    {
        double dMax = -1e300;
        for (AX_ELEMENT* pzVertex : m_zBox.zHandles.vVertex) {
            double ad[3];
            EXPECT_EQ(0, ax_GetVertexGeometry(pzVertex, ad));
            dMax = std::max(dMax, ad[eAxis]);
        }
        for (AX_ELEMENT* pzLoop : axtest::BrepListOf(pzFace, AX_LIST_FACE_LOOP))
            for (AX_ELEMENT* pzUvc : axtest::BrepListOf(pzLoop, AX_LIST_LOOP_UVC)) {
                AX_ELEMENT *pzEdge = nullptr, *pzStart = nullptr, *pzEnd = nullptr;
                EXPECT_EQ(0, ax_GetUvcEdge(pzUvc, &pzEdge));
                EXPECT_EQ(0, ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd));
                double ad[3];
                EXPECT_EQ(0, ax_GetVertexGeometry(pzStart, ad));
                if (std::fabs(ad[eAxis] - dMax) > 1e-9)
                    return false;
            }
        return true;
    }
    std::vector<AX_ELEMENT*> FreeEdges()
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_CollectFreeEdgeInBody(BodyElement(m_zBox), &n, &apz));
        return TakeArray(n, apz);
    }
    size_t Count(int iList) { return axtest::BrepListOf(m_zBox.pzBody, iList).size(); }
    steptest::PlainBox m_zBox;
};

// Whichever face is missing, the loop's neighbours use the two other axes
// and the new plane closes the box: no free edge, six faces, Euler's
// count of a closed box and the volume of the box. So also when the faces
// belong to no shell, as the approximated body's faces before its closing
// (the plane asked for the shell of a neighbour and was never made).
TEST_F(SupplementalPlaneTest, AnOpenBoxIsClosedAgain)
{
    for (int iCase = 0; iCase < 6; ++iCase) {
        const int eAxis = iCase % 3;
        const bool bInShell = iCase < 3;
        SCOPED_TRACE(eAxis);
        SCOPED_TRACE(bInShell ? "in a shell" : "in no shell");
        BuildOpenBox(eAxis);
        if (!bInShell) {
            for (AX_ELEMENT* pzFace : axtest::BrepListOf(m_zBox.pzBody, AX_LIST_BODY_FACE))
                for (AX_ELEMENT* pzTFace : axtest::BrepListOf(pzFace, AX_LIST_FACE_TFACE))
                    ASSERT_EQ(0, ax_deltfc(pzTFace));
        }
        ASSERT_EQ(4u, FreeEdges().size());
        ASSERT_EQ(5u, Count(AX_LIST_BODY_FACE));
        SP_APPROXIMATE_CUBOID_OPTION zOpt{};
        zOpt.m_nTrimmedPlaneOption = 3;
        QrvErrorLogScope zLog;
        ASSERT_EQ(0, st_AddNewSupplementalPlaneAlongLoopAllInBody(BodyElement(m_zBox), &zOpt, false));
        EXPECT_FALSE(QrvErrorLogScope::Has("st_AddNewSupplementalPlaneAlongLoopAllInBody", "")) << QrvErrorLogScope::Count();
        EXPECT_TRUE(FreeEdges().empty());
        EXPECT_EQ(6u, Count(AX_LIST_BODY_FACE));
        EXPECT_EQ(12u, Count(AX_LIST_BODY_EDGE));
        EXPECT_EQ(8u, Count(AX_LIST_BODY_VERTEX));
        // The volume is summed over the faces' uses in their shell.
        if (bInShell) {
            EXPECT_NEAR(m_zBox.dVolume, steptest::PlanarBodyVolume(m_zBox.pzBody), 1e-9);
        }
        // The new face is a plane normal to the missing face's axis.
        int nAxis = 0;
        for (AX_ELEMENT* pzFace : axtest::BrepListOf(m_zBox.pzBody, AX_LIST_BODY_FACE)) {
            int eFaceAxis = -1, iSign = 0;
            ASSERT_EQ(0, GetFacePlaneDataFromNbf(pzFace, &eFaceAxis, &iSign, nullptr));
            nAxis += eFaceAxis == eAxis;
        }
        EXPECT_EQ(2, nAxis);
    }
}

// Two neighbouring faces gone: the loop's neighbours use all three axes.
// Without force nothing happens. With force the axis of the shortest
// neighbour edges (x, on a tie with z) is chosen, but the faces at the
// loop's corners put the plane on the far side x = 0, over the face
// already there and 3 from the corners at x = 3: farther than the
// deviation tolerance allows, so it is not made (such a plane closed
// nothing and moved the faces rerouted to it off the body).
TEST_F(SupplementalPlaneTest, ALoopAroundThreeAxesNeedsForce)
{
    BuildOpenBox(2, true, 0);
    ASSERT_EQ(6u, FreeEdges().size());
    ASSERT_EQ(4u, Count(AX_LIST_BODY_FACE));
    for (const double dTol : {0.0, 1.0, 2.9}) {
        SCOPED_TRACE(dTol);
        SP_APPROXIMATE_CUBOID_OPTION zOpt{};
        zOpt.m_dTolDeviation = dTol;
        QrvErrorLogScope zLog;
        for (const bool bForce : {false, true}) {
            ASSERT_EQ(0, st_AddNewSupplementalPlaneAlongLoopAllInBody(BodyElement(m_zBox), &zOpt, bForce));
            EXPECT_EQ(6u, FreeEdges().size());
            EXPECT_EQ(4u, Count(AX_LIST_BODY_FACE));
            EXPECT_EQ(8u, Count(AX_LIST_BODY_VERTEX));
            EXPECT_EQ(0, QrvErrorLogScope::Count());
        }
    }
}

// A neighbour face without plane form gives no axis: the loop is refused
// and logged, the body keeps its free edges, and the pass over the body
// still answers 0.
TEST_F(SupplementalPlaneTest, ANeighbourWithoutPlaneIsRefused)
{
    BuildOpenBox(2, false);
    SP_APPROXIMATE_CUBOID_OPTION zOpt{};
    QrvErrorLogScope zLog;
    std::vector<AX_ELEMENT*> vFree = FreeEdges();
    EXPECT_EQ(99, st_AddNewSupplementalPlaneAlongLoop(BodyElement(m_zBox), &zOpt, static_cast<int>(vFree.size()),
                                                      vFree.data(), true));
    EXPECT_TRUE(QrvErrorLogScope::Has("st_AddNewSupplementalPlaneAlongLoop", "Util::GetFacePlaneDataFromNbf"));
    erClear();
    EXPECT_EQ(0, st_AddNewSupplementalPlaneAlongLoopAllInBody(BodyElement(m_zBox), &zOpt, true));
    EXPECT_EQ(4u, FreeEdges().size());
    EXPECT_EQ(5u, Count(AX_LIST_BODY_FACE));
}

} // namespace
