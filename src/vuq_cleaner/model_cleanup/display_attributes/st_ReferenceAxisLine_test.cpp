/*
 * Takes one reference axis through both conversions and the deletion, on a body of its own beside
 * the fixture's cube. AddAxis builds an edge axis carrying a name, display values, a layer and a
 * feature group; the tests convert it through the ax_ functions and read the result back with
 * Attributes, GroupMembers and ExpectAxisEdge. The length of an edge made from a line depends on
 * the environment variable REFERENCE_AXIS_LENGTH, so the fixture clears it around each test.
 */
#include "vuq_cleaner/model_cleanup/display_attributes/st_ReferenceAxisLine.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetCurveData.h"
#include "vuq_cleaner/healing_driver/step_tables/HealStepTestSupport.h"
#include "vuq_cleaner/model_cleanup/display_attributes/ax_ConvertLineToReferenceAxisInBody.h"
#include "vuq_cleaner/model_cleanup/display_attributes/ax_ConvertReferenceAxisToLineInBody.h"
#include "vuq_cleaner/model_cleanup/display_attributes/ax_RemoveReferenceAxisAndLineInBody.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetIdentification.h"
#include "vuq_element/brep_edit/face_geometry/ax_CreateVertexForEdge.h"
#include "vuq_element/element_ops/assembly_compare/ax_HandleFeatureGroup.h"
#include "vuq_element/heal_helper/ax_CreateElement.h"
#include "vuq_element/heal_helper/ax_HandleEdgeReferenceStatus.h"
#include "vuq_element/heal_helper/ax_HandleHalfInfiniteLine.h"
#include "vuq_element/qox3_interface/ax_CreateAttributeWithRelElm.h"
#include "vuq_element/qox3_interface/ax_CreateIdentification.h"
#include "vuq_utility/KutAxBlock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace axtest;

class ReferenceAxisTest : public HealStepFixture {
protected:
    void SetUp() override
    {
        HealStepFixture::SetUp();
        // A value inherited from the calling shell would replace the length of 100 that the first
        // way back expects.
        unsetenv("REFERENCE_AXIS_LENGTH");
        m_pzAxisBody = NewBody();
    }
    void TearDown() override
    {
        // The environment belongs to the whole process, so a length set by one test would reach
        // the next. Clearing it here also works when an ASSERT ended the test early.
        unsetenv("REFERENCE_AXIS_LENGTH");
        HealStepFixture::TearDown();
    }
    AX_ELEMENT* AxisBody() const { return reinterpret_cast<AX_ELEMENT*>(m_pzAxisBody); }
    // A reference-axis edge from a to b named "datum", line type 2, width
    // 3, layer 5, in a wire feature.
    AX_ELEMENT* AddAxis(const BrepPoint3& a, const BrepPoint3& b)
    {
        // A reference axis lies on an analytic line.
        const double adDir[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
        // With a unit direction the line's parameter is the distance from a, so the edge runs from
        // 0 to dLength: {1, 2, 3} to {1, 2, 13} gives length 10 and direction (0, 0, 1). The
        // points must differ, or the next line divides by zero.
        const double dLength = std::sqrt(adDir[0] * adDir[0] + adDir[1] * adDir[1] + adDir[2] * adDir[2]);
        const double adUnit[3] = {adDir[0] / dLength, adDir[1] / dLength, adDir[2] / dLength};
        AX_ELEMENT* pzEdge = nullptr;
        double adTol[3];
        EXPECT_EQ(0, ax_GetTol(adTol));
        EXPECT_EQ(0, ax_CreateEdgeOfLine(++m_iEdgeId, 0, 1, 1, -1, 0, 0, a.data(), adUnit, 0.0, dLength, &pzEdge));
        EXPECT_EQ(0, ax_CreateVertexForEdge(adTol, pzEdge));
        EXPECT_EQ(0, ax_SetEdgeReferenceStatus(pzEdge, 1));
        EXPECT_EQ(0, ax_CreateIdentification(pzEdge, "datum"));
        AX_ELEMENT* pzCurve = nullptr;
        EXPECT_EQ(0, ax_GetEdgeCurve(pzEdge, &pzCurve));
        // The second argument picks the value: 3 is the line type, set to 2, and 4 the width, set
        // to 3.
        EXPECT_EQ(0, ax_SetCurveDispAttr(pzCurve, 3, 2));
        EXPECT_EQ(0, ax_SetCurveDispAttr(pzCurve, 4, 3));
        EXPECT_EQ(0, ax_SetCurveLayer(pzCurve, 5));
        // The group is kept in m_pzGroup so that GroupMembers can later show which element stands
        // in the edge's place. A second AddAxis in the same test would overwrite it.
        EXPECT_EQ(0, ax_CreateFeatureGroup(-1, AxisBody(), 14, 1, &pzEdge, "wire", &m_pzGroup));
        return pzEdge;
    }
    std::vector<AX_ELEMENT*> Attributes(int iType) const
    {
        int n = 0;
        KutAxBlock<AX_ELEMENT*> z;
        // EXPECT and not ASSERT, since gtest's fatal checks return without a value and so fit only
        // void functions.
        EXPECT_EQ(0, ax_GetAllAttributeTypeOwner(AxisBody(), iType, &n, z.Out()));
        std::vector<AX_ELEMENT*> v;
        // The pointers are copied out because the block ends with this function. The null test
        // gives an empty vector when no array was delivered.
        for (int i = 0; i < n && z.Get() != nullptr; ++i)
            v.push_back(z[static_cast<size_t>(i)]);
        return v;
    }
    std::vector<AX_ELEMENT*> GroupMembers() const
    {
        int n = 0;
        KutAxBlock<AX_ELEMENT*> z;
        // The tests compare this list as a whole, so a leftover old member fails them as surely as
        // a missing new one.
        EXPECT_EQ(0, ax_GetFeatureGroupChildren(m_pzGroup, &n, nullptr, z.Out()));
        std::vector<AX_ELEMENT*> v;
        for (int i = 0; i < n; ++i)
            v.push_back(z[static_cast<size_t>(i)]);
        return v;
    }
    // The one reference-axis edge: its ends, name, display values and layer.
    void ExpectAxisEdge(const BrepPoint3& a, const BrepPoint3& b)
    {
        // The edge is reached through its mark, which proves that the two are related. A failing
        // ASSERT leaves only this helper; the calling test goes on.
        const std::vector<AX_ELEMENT*> vAxis = Attributes(AX_ATTR_EDGE_REFERENCE_STATUS);
        ASSERT_EQ(1u, vAxis.size());
        int n = 0;
        KutAxBlock<AX_ELEMENT*> z;
        ASSERT_EQ(0, ax_GetAttrRelatedElementType(vAxis[0], AX_TYPE_EDGE, &n, z.Out()));
        ASSERT_EQ(1, n);
        AX_ELEMENT* pzEdge = z[0];
        AX_ELEMENT* pzStart = nullptr;
        AX_ELEMENT* pzEnd = nullptr;
        ASSERT_EQ(0, ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd));
        double s[3];
        double e[3];
        ASSERT_EQ(0, ax_GetVertexGeometry(pzStart, s));
        ASSERT_EQ(0, ax_GetVertexGeometry(pzEnd, e));
        for (int k = 0; k < 3; ++k) {
            // Start is compared with a and end with b, so an edge running the wrong way fails too.
            EXPECT_NEAR(a[k], s[k], 1e-9);
            EXPECT_NEAR(b[k], e[k], 1e-9);
        }
        char acId[AX_IDENTIFICATION_SIZE + 1] = "";
        EXPECT_EQ(0, ax_GetIdentification(pzEdge, acId));
        EXPECT_STREQ("datum", acId);
        AX_ELEMENT* pzCurve = nullptr;
        ASSERT_EQ(0, ax_GetEdgeCurve(pzEdge, &pzCurve));
        // Starting at -1 keeps an output that was never written from passing as the expected
        // value.
        int i = -1;
        EXPECT_EQ(0, ax_GetCurveDispAttr(pzCurve, 3, &i));
        EXPECT_EQ(2, i);
        EXPECT_EQ(0, ax_GetCurveLayer(pzCurve, &i));
        EXPECT_EQ(5, i);
        // The edge must be the group's only member, so the line it came from has to be out of the
        // group.
        EXPECT_EQ((std::vector<AX_ELEMENT*>{pzEdge}), GroupMembers());
    }

    _AX_BODY* m_pzAxisBody = nullptr;
    AX_ELEMENT* m_pzGroup = nullptr;
    // Incremented before use, so the first edge gets 101.
    int m_iEdgeId = 100;
};

// An axis becomes a half line and back an edge of the configured length
// from the line's origin, with its name, display values, layer and
// feature group.
TEST_F(ReferenceAxisTest, AxisToLineAndBack)
{
    AddAxis({1, 2, 3}, {1, 2, 13});
    // Counted with the axis already in the body, so the conversion must lower it by exactly one.
    const int nEdge = BrepCount(m_pzAxisBody, AX_LIST_BODY_EDGE);
    EXPECT_EQ(0, ax_ConvertReferenceAxisToLineInBody(AxisBody()));
    EXPECT_EQ(nEdge - 1, BrepCount(m_pzAxisBody, AX_LIST_BODY_EDGE));
    const std::vector<AX_ELEMENT*> vLine = Attributes(AX_ATTR_TYPE_HALF_LINE);
    ASSERT_EQ(1u, vLine.size());
    KutAxBlock<char> zName;
    double o[3];
    double d[3];
    ASSERT_EQ(0, ax_GetHalfLineData(vLine[0], zName.Out(), o, d));
    EXPECT_STREQ("datum", zName.Get());
    for (int k = 0; k < 3; ++k) {
        // The half line starts at the edge's start, and its direction is of unit length: the edge
        // vector (0, 0, 10) comes back as (0, 0, 1).
        EXPECT_NEAR((BrepPoint3{1, 2, 3}[k]), o[k], 1e-12);
        EXPECT_NEAR((BrepPoint3{0, 0, 1}[k]), d[k], 1e-12);
    }
    int i = -1;
    EXPECT_EQ(0, ax_GetHalfLineDispAttr(vLine[0], 3, &i));
    EXPECT_EQ(2, i);
    EXPECT_EQ(0, ax_GetHalfLineLayer(vLine[0], &i));
    EXPECT_EQ(5, i);
    // The half line has taken the edge's place in the feature group.
    EXPECT_EQ(vLine, GroupMembers());
    EXPECT_TRUE(Attributes(AX_ATTR_EDGE_REFERENCE_STATUS).empty());

    EXPECT_EQ(0, ax_ConvertLineToReferenceAxisInBody(AxisBody()));
    EXPECT_TRUE(Attributes(AX_ATTR_TYPE_HALF_LINE).empty());
    // The half line keeps no length, so the old 10 is lost: with the variable unset the edge gets
    // 100, and z runs from 3 to 103.
    ExpectAxisEdge({1, 2, 3}, {1, 2, 103});
    EXPECT_EQ(0, TakeErrors());

    // The length is read again for a later conversion, not kept from the first: z now ends at 3 +
    // 250 = 253. The model forms reach the same body.
    setenv("REFERENCE_AXIS_LENGTH", "250", 1);
    EXPECT_EQ(0, ax_ConvertReferenceAxisToLineAll());
    EXPECT_EQ(0, ax_ConvertLineToReferenceAxisAll());
    ExpectAxisEdge({1, 2, 3}, {1, 2, 253});
    // A length that is no positive number counts as unset.
    for (const char* ac : {"abc", "-5", "0"}) {
        // One text without a number, one below zero and zero itself, which is the limit and is
        // refused as well.
        setenv("REFERENCE_AXIS_LENGTH", ac, 1);
        EXPECT_EQ(100.0, st_ReferenceAxisLength()) << ac;
    }
    EXPECT_EQ(0, TakeErrors());
}

// A line whose line type is no curve value gives an edge whose curve keeps
// its default; an infinite line converts like a half line.
TEST_F(ReferenceAxisTest, OutOfRangeDisplayValuesAreNotWritten)
{
    AX_ELEMENT* pzLine = nullptr;
    const double o[3] = {0, 0, 0};
    const double d[3] = {1, 0, 0};
    ASSERT_EQ(0, ax_CreateInfiniteLine(-1, AxisBody(), "", o, d, &pzLine));
    // The line accepts 9, so leaving it out is up to the conversion.
    ASSERT_EQ(0, ax_SetInfiniteLineDispAttr(pzLine, 3, 9));
    EXPECT_EQ(0, ax_ConvertLineToReferenceAxisInBody(AxisBody()));
    const std::vector<AX_ELEMENT*> vAxis = Attributes(AX_ATTR_EDGE_REFERENCE_STATUS);
    ASSERT_EQ(1u, vAxis.size());
    int n = 0;
    KutAxBlock<AX_ELEMENT*> z;
    ASSERT_EQ(0, ax_GetAttrRelatedElementType(vAxis[0], AX_TYPE_EDGE, &n, z.Out()));
    ASSERT_EQ(1, n);
    AX_ELEMENT* pzCurve = nullptr;
    ASSERT_EQ(0, ax_GetEdgeCurve(z[0], &pzCurve));
    int i = -1;
    EXPECT_EQ(0, ax_GetCurveDispAttr(pzCurve, 3, &i));
    // Only the absence of 9 is checked, so the test does not depend on what the curve's default
    // is.
    EXPECT_NE(9, i);
    EXPECT_TRUE(Attributes(AX_ATTR_TYPE_INFINITE_LINE).empty());
    EXPECT_EQ(0, TakeErrors());
}

// Removing: both forms go; a body without either is left, 0. An axis
// mark related to no edge is passed over with a warning.
TEST_F(ReferenceAxisTest, RemovingDeletesBothForms)
{
    // The body has neither form yet, so this is the case with nothing to delete.
    EXPECT_EQ(0, ax_RemoveReferenceAxisAndLineInBody(AxisBody()));
    AX_ELEMENT* pzLoose = nullptr;
    // Zero related elements give a mark without an edge.
    ASSERT_EQ(0, ax_CreateAttributeWithRelElm2(AX_ATTR_EDGE_REFERENCE_STATUS, -1, AxisBody(), 0, nullptr, &pzLoose));
    EXPECT_EQ(0, ax_ConvertReferenceAxisToLineInBody(AxisBody()));
    EXPECT_TRUE(Attributes(AX_ATTR_TYPE_HALF_LINE).empty());
    AddAxis({0, 0, 0}, {0, 1, 0});
    AX_ELEMENT* pzLine = nullptr;
    const double o[3] = {0, 0, 0};
    const double d[3] = {1, 0, 0};
    ASSERT_EQ(0, ax_CreateHalfLine(-1, AxisBody(), "h", o, d, &pzLine));
    // Counted after the axis is added; the half line is an attribute and does not enter the edge
    // count.
    const int nEdge = BrepCount(m_pzAxisBody, AX_LIST_BODY_EDGE);
    EXPECT_EQ(0, ax_RemoveReferenceAxisAndLineAll());
    EXPECT_EQ(nEdge - 1, BrepCount(m_pzAxisBody, AX_LIST_BODY_EDGE));
    EXPECT_TRUE(Attributes(AX_ATTR_TYPE_HALF_LINE).empty());
    // The loose mark outlives both the conversion and the removal; only the mark with an edge is
    // gone.
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pzLoose}), Attributes(AX_ATTR_EDGE_REFERENCE_STATUS));
    // Passing over the loose mark does not count as an error.
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ(1, ax_RemoveReferenceAxisAndLineInBody(nullptr));
    EXPECT_EQ(1, ax_ConvertReferenceAxisToLineInBody(nullptr));
    EXPECT_EQ(1, ax_ConvertLineToReferenceAxisInBody(nullptr));
    TakeErrors();
}

}  // namespace
