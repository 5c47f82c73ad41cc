// Edges from cut intersection curves on the factory's face pair: the unit
// squares [0, 1]^2 and [1, 2] x [0, 1] in z = 0 sharing the edge x = 1.
#include "vuq_topology/offset_intersection/int_SsiGetEdgesFromCurves.h"

#include "vuq_element/factory/ElementShapesTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/face_geometry/ax_mxvxid.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using geotest::Point3;

class SsiGetEdgesFromCurvesTest : public shapetest::ElementShapesFixture {
protected:
    void SetUp() override
    {
        ElementShapesFixture::SetUp();
        BuildFactoryFacePair(shapetest::FacePairKind::FLAT);
        m_pA = m_zShape.vFace.at(0);
        m_pB = m_zShape.vFace.at(1);
    }
    std::vector<AX_ELEMENT*> Make(const std::vector<NW_CURVE*>& vCurve, int* piRc)
    {
        AX_ELEMENT** apz = nullptr;
        *piRc = int_SsiGetEdgesFromXCurves(m_adTol, 1e-4, m_pA, m_pB, static_cast<int>(vCurve.size()),
                                           vCurve.data(), &apz);
        std::vector<AX_ELEMENT*> v;
        if (*piRc == 0 && apz != nullptr)
            v.assign(apz, apz + vCurve.size());
        void* pv = apz;
        ax_free(&pv);
        return v;
    }
    static std::pair<AX_ELEMENT*, AX_ELEMENT*> Ends(AX_ELEMENT* pEdge)
    {
        AX_ELEMENT *p0 = nullptr, *p1 = nullptr;
        EXPECT_EQ(0, ax_GetEdgeVertices(pEdge, &p0, &p1));
        return {p0, p1};
    }
    AX_ELEMENT* m_pA = nullptr;
    AX_ELEMENT* m_pB = nullptr;
};

TEST_F(SsiGetEdgesFromCurvesTest, EndsTakeTheFacesVerticesOrNewOnes)
{
    const std::vector<AX_ELEMENT*>& vV = m_zShape.vVertex;  // (0,0) (1,0) (1,1) (0,1) (2,0) (2,1)
    int iMaxVertex = 0;
    ASSERT_EQ(0, ax_mxvxid2(&iMaxVertex));
    geotest::CurvePtr pzDiagonal = geotest::Line({0, 0, 0}, {1, 1, 0});
    geotest::CurvePtr pzCircle = geotest::Arc({0.5, 0.5, 0}, 0.25, 0, 2 * M_PI, 4);
    // Two curves from corners of B to the same inner point of A.
    geotest::CurvePtr pzIn1 = geotest::Line({2, 0, 0}, {0.5, 0.5, 0});
    geotest::CurvePtr pzIn2 = geotest::Line({2, 1, 0}, {0.5, 0.5, 0});
    int iRc = -1;
    const std::vector<AX_ELEMENT*> v = Make({pzDiagonal.get(), pzCircle.get(), pzIn1.get(), pzIn2.get()}, &iRc);
    ASSERT_EQ(0, iRc);
    ASSERT_EQ(4u, v.size());
    EXPECT_EQ(std::make_pair(vV[0], vV[2]), Ends(v[0]));
    // The closed circle: one new vertex at both ends.
    const auto zCircle = Ends(v[1]);
    EXPECT_EQ(zCircle.first, zCircle.second);
    EXPECT_EQ(iMaxVertex + 1, [&] { int32_t i = 0; ax_getidx(zCircle.first, &i); return i; }());
    // Ends at B's corners; the two new inner ends stay two vertices.
    EXPECT_EQ(vV[4], Ends(v[2]).first);
    EXPECT_EQ(vV[5], Ends(v[3]).first);
    EXPECT_NE(Ends(v[2]).second, Ends(v[3]).second);
    Point3 p{};
    ASSERT_EQ(0, ax_GetVertexGeometry(Ends(v[3]).second, p.data()));
    EXPECT_NEAR(0.5, p[0], 1e-12);
    EXPECT_NEAR(0.5, p[1], 1e-12);
    // The curves stay the caller's.
    EXPECT_EQ(2, pzDiagonal->ncpnt);
}

TEST_F(SsiGetEdgesFromCurvesTest, EdgesAreMadeWithoutAnOutputArray)
{
    int iMax = 0;
    ASSERT_EQ(0, ax_mxegid2(&iMax));
    geotest::CurvePtr pz = geotest::Line({0.2, 0.2, 0}, {0.8, 0.2, 0});
    NW_CURVE* apz[1] = {pz.get()};
    ASSERT_EQ(0, int_SsiGetEdgesFromXCurves2(m_adTol, 1e-4, 0, m_pA, m_pB, 1, apz, nullptr));
    int iAfter = 0;
    ASSERT_EQ(0, ax_mxegid2(&iAfter));
    EXPECT_EQ(iMax + 1, iAfter);
    AX_ELEMENT* pEdge = nullptr;
    EXPECT_EQ(0, ax_ckegid(iAfter, &pEdge));
}

// A failing call takes back the edges and vertices it made.
TEST_F(SsiGetEdgesFromCurvesTest, FailureLeavesNoFreeEdges)
{
    int iMaxEdge = 0, iMaxVertex = 0;
    ASSERT_EQ(0, ax_mxegid2(&iMaxEdge));
    ASSERT_EQ(0, ax_mxvxid2(&iMaxVertex));
    geotest::CurvePtr pz = geotest::Line({0.2, 0.2, 0}, {0.8, 0.2, 0});
    NW_CURVE* apz[2] = {pz.get(), nullptr};
    AX_ELEMENT** apzEdge = nullptr;
    EXPECT_EQ(85, int_SsiGetEdgesFromXCurves(m_adTol, 1e-4, m_pA, m_pB, 2, apz, &apzEdge));
    EXPECT_EQ(nullptr, apzEdge);
    erClear();
    AX_ELEMENT* p = nullptr;
    EXPECT_NE(0, ax_ckegid(iMaxEdge + 1, &p));
    EXPECT_NE(0, ax_ckvxid(iMaxVertex + 1, &p));
    EXPECT_NE(0, ax_ckvxid(iMaxVertex + 2, &p));
    erClear();
    // Input refused before anything is made.
    EXPECT_EQ(11, int_SsiGetEdgesFromXCurves(m_adTol, 1e-4, m_pA, m_pB, 0, apz, &apzEdge));
    EXPECT_EQ(11, int_SsiGetEdgesFromXCurves(m_adTol, 1e-4, m_pA, nullptr, 1, apz, &apzEdge));
    erClear();
}

} // namespace
