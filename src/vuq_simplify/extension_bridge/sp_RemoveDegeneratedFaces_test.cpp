// Removal of degenerate faces by id and the zero-length edge at a vertex,
// on the prism over [0, 10]^2 whose corner (10, 10) is cut by a chamfer of
// leg 0.02: the chamfer face is a sliver within the removal tolerance.
#include "vuq_simplify/extension_bridge/sp_RemoveDegeneratedFaces.h"

#include "vuq_cleaner/healing_driver/faces_slivers/DegenerateRepairTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"

#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using axtest::BrepIdOf;
using axtest::BrepListOf;

const double kTol = 0.05;
const int32_t kNoSuchId = 99999;

class RemoveDegeneratedFacesTest : public degentest::DegenerateRepairFixture {
protected:
    void SetUp() override
    {
        DegenerateRepairFixture::SetUp();
        m_zPrism = ChamferPrism(0.02);
    }
    std::vector<int32_t> Ids(const std::vector<int>& viFace) const
    {
        std::vector<int32_t> v;
        for (int i : viFace)
            v.push_back(i < 0 ? kNoSuchId : BrepIdOf(m_zPrism.vFace.at(static_cast<size_t>(i))));
        return v;
    }
    int Faces() const { return axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE); }
    degentest::Prism m_zPrism;
};

// Lists that hold no degenerate face leave the body as it was: the empty
// list, ids that name no face, and the clean faces of the prism (faces
// -1 stands for an id of no element).
TEST_F(RemoveDegeneratedFacesTest, ListsWithoutDegenerateFacesChangeNothing)
{
    struct Case {
        const char* acName;
        std::vector<int> viFace;
    };
    const Case aCase[] = {
        {"empty", {}},
        {"unknown ids", {-1, -1}},
        {"clean faces", {0, 1, 2, 3, 5, 6}},
    };
    const axtest::BrepArchiveBytes zBefore = Archive();
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        EXPECT_EQ(0, sp_RemoveDegeneratedFaces(kTol, Ids(c.viFace)));
        EXPECT_EQ(7, Faces());
        EXPECT_TRUE(zBefore == Archive());
        erClear();
    }
}

// The sliver goes, and its id coming up again (the face was deleted by the
// first removal) or an unknown id after it is passed over; the clean faces
// listed before and after it stay and the shell is closed.
TEST_F(RemoveDegeneratedFacesTest, SliverIsRemovedAndItsRepeatedIdSkipped)
{
    const int32_t iSliverId = BrepIdOf(m_zPrism.Chamfer());
    EXPECT_EQ(0, sp_RemoveDegeneratedFaces(kTol, Ids({2, 4, 4, -1, 5})));
    erClear();
    EXPECT_EQ(6, Faces());
    for (AX_ELEMENT* pFace : BrepListOf(m_pzBody, AX_LIST_BODY_FACE))
        EXPECT_NE(iSliverId, BrepIdOf(pFace));
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
}

// A tolerance below the sliver's width keeps it.
TEST_F(RemoveDegeneratedFacesTest, SliverWiderThanTheToleranceStays)
{
    EXPECT_EQ(0, sp_RemoveDegeneratedFaces(0.001, Ids({4})));
    erClear();
    EXPECT_EQ(7, Faces());
}

// The new edge starts and ends at the vertex, its curve has length 0 and
// its id is one above the largest edge id before the call.
TEST_F(RemoveDegeneratedFacesTest, DegenerateEdgeAtAVertex)
{
    AX_ELEMENT* pVertex = axtest::BrepBodyBuilder::StartOf(m_zPrism.vUp.at(2));
    const degentest::P3 p = degentest::VertexPoint(pVertex);
    int iMax = 0;
    ASSERT_EQ(0, ax_mxegid2(&iMax));
    const int nEdge = axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE);
    AX_ELEMENT* pEdge = nullptr;
    ASSERT_EQ(0, sp_CreateDegenEdge(pVertex, &pEdge));
    ASSERT_NE(nullptr, pEdge);
    EXPECT_EQ(iMax + 1, BrepIdOf(pEdge));
    EXPECT_EQ(nEdge + 1, axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
    AX_ELEMENT *pStart = nullptr, *pEnd = nullptr;
    ASSERT_EQ(0, ax_GetEdgeVertices(pEdge, &pStart, &pEnd));
    EXPECT_EQ(pVertex, pStart);
    EXPECT_EQ(pVertex, pEnd);
    NW_CURVE* pzCurve = nullptr;
    ASSERT_EQ(0, ax_GetEdgeGeometryPtr(pEdge, &pzCurve));
    ASSERT_NE(nullptr, pzCurve);
    const double adTol[2] = {1e-9, 1e-9};
    for (double t : {0.0, 0.25, 0.5, 1.0}) {
        double q[3] = {-1, -1, -1};
        ASSERT_EQ(0, ax_gtptvc(adTol, 0, t, pzCurve, q, nullptr, nullptr));
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(p[static_cast<size_t>(i)], q[i], 1e-12) << "t " << t;
    }
}

TEST_F(RemoveDegeneratedFacesTest, DegenerateEdgeRefusesNullArguments)
{
    AX_ELEMENT* pEdge = nullptr;
    EXPECT_EQ(1, sp_CreateDegenEdge(nullptr, &pEdge));
    EXPECT_EQ(1, TakeErrors());
    EXPECT_EQ(1, sp_CreateDegenEdge(axtest::BrepBodyBuilder::StartOf(m_zPrism.vUp.at(0)), nullptr));
    EXPECT_EQ(1, TakeErrors());
}

} // namespace
