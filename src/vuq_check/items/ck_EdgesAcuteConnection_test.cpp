#include "vuq_check/items/ck_EdgeConnectionItems.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_check/framework/records/edges/ck_ErrorRecordsOfEdges.h"
#include "vuq_check/framework/ck_RemoveCheckAttrInBody.h"
#include "vuq_check/items/AcuteCornerTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// The corner angle of the triangles, in degrees: atan(0.01).
const double CORNER = std::atan(0.01) * 180.0 / M_PI;

class EdgesAcuteConnectionTest : public acutetest::AcuteCornerFixture {
protected:
    std::vector<AX_ELEMENT*> Records() const
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetAllAttributeTypeOwner(Body(), AX_CHECK_EDGES_ACUTE_CONNECTION, &n, &apz));
        std::vector<AX_ELEMENT*> v(apz, apz + (apz != nullptr ? n : 0));
        void* pv = apz;
        ax_free(&pv);
        return v;
    }
    // The edge of the UV curve each record names, and its angle.
    struct Finding {
        AX_ELEMENT* pEdge;
        double dAngle;
    };
    std::vector<Finding> Findings() const
    {
        std::vector<Finding> v;
        for (AX_ELEMENT* pAttr : Records()) {
            AX_ELEMENT* pUvc = nullptr;
            Finding z{nullptr, -1.0};
            EXPECT_EQ(0, ck_GetErrorInfoEdgesAcuteConnection(pAttr, &pUvc, &z.dAngle));
            EXPECT_EQ(0, ax_GetUvcEdge(pUvc, &z.pEdge));
            v.push_back(z);
        }
        return v;
    }
};

// The body check records each corner sharper than the limit once, on the
// UV curve that ends at the corner, with the angle measured by hand.
TEST_F(EdgesAcuteConnectionTest, BodyCheckRecordsEachSharpCornerOnItsFirstCurve)
{
    struct Case {
        const char* acName;
        bool bTwo;
        double dLimit;
        std::vector<int> viEdge;  // edges (0 AB, 1 BC, 2 CA) of the records, in record order
    };
    const Case aCase[] = {
        {"one corner at A", false, 5.0, {2}},
        {"limit below the corner", false, 0.5, {}},
        {"corners at A and B", true, 5.0, {2, 0}},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        if (c.bTwo)
            TwoSharpCorners();
        else
            OneSharpCorner();
        EXPECT_EQ(0, ck_CheckEdgesAcuteConnectionInBody(Body(), c.dLimit));
        const std::vector<Finding> v = Findings();
        ASSERT_EQ(c.viEdge.size(), v.size());
        for (size_t i = 0; i < v.size(); ++i) {
            EXPECT_EQ(m_vEdge[c.viEdge[i]], v[i].pEdge);
            EXPECT_NEAR(CORNER, v[i].dAngle, 1e-9);
        }
        EXPECT_EQ(0, ck_RemoveCheckAttrInBody(Body(), AX_CHECK_EDGES_ACUTE_CONNECTION));
        EXPECT_TRUE(Records().empty());
        EXPECT_EQ(0, TakeErrors());
    }
}

// Side 1 asks about the corner with the previous curve, side 2 about the
// one with the next; either way the record sits on the curve ending there.
TEST_F(EdgesAcuteConnectionTest, SidesOfOneCurve)
{
    OneSharpCorner();
    const std::vector<AX_ELEMENT*> vAB = axtest::BrepListOf(m_vEdge[0], AX_LIST_EDGE_UVC);
    const std::vector<AX_ELEMENT*> vCA = axtest::BrepListOf(m_vEdge[2], AX_LIST_EDGE_UVC);
    ASSERT_EQ(1u, vAB.size());
    ASSERT_EQ(1u, vCA.size());
    int bAcute = -1;
    EXPECT_EQ(0, ck_CheckEdgesAcuteConnection(vAB[0], 2, 5.0, &bAcute));  // at B: 90 degrees
    EXPECT_EQ(0, bAcute);
    EXPECT_TRUE(Findings().empty());
    EXPECT_EQ(0, ck_CheckEdgesAcuteConnection(vAB[0], 1, 5.0, &bAcute));  // at A
    EXPECT_EQ(1, bAcute);
    EXPECT_EQ(0, ck_CheckEdgesAcuteConnection(vCA[0], 2, 5.0, &bAcute));  // at A again
    EXPECT_EQ(1, bAcute);
    const std::vector<Finding> v = Findings();
    ASSERT_EQ(2u, v.size());
    EXPECT_EQ(m_vEdge[2], v[0].pEdge);
    EXPECT_EQ(m_vEdge[2], v[1].pEdge);
    EXPECT_EQ(0, TakeErrors());

    EXPECT_EQ(1, ck_CheckEdgesAcuteConnection(vAB[0], 1, 5.0, nullptr));
    EXPECT_EQ(1, TakeErrors());
}

// A record of another check, or one that relates nothing, is refused with
// its code and leaves the output as it was.
TEST_F(EdgesAcuteConnectionTest, ReadingRefusesOtherRecords)
{
    OneSharpCorner();
    const std::vector<AX_ELEMENT*> vAB = axtest::BrepListOf(m_vEdge[0], AX_LIST_EDGE_UVC);
    AX_ELEMENT* pAttr = nullptr;
    ASSERT_EQ(0, ck_SetErrorEdgesAcuteConnection(vAB[0], 12.5, &pAttr));
    AX_ELEMENT* pUvc = nullptr;
    double d = 0.0;
    EXPECT_EQ(0, ck_GetErrorInfoEdgesAcuteConnection(pAttr, &pUvc, &d));
    EXPECT_EQ(vAB[0], pUvc);
    EXPECT_DOUBLE_EQ(12.5, d);

    AX_ELEMENT* pOther = nullptr;
    int iMax = 0;
    ASSERT_EQ(0, ax_MaxAttrIdBody(Body(), &iMax));
    ASSERT_EQ(0, ax_CreateAttribute(iMax + 1, AX_CHECK_EDGES_ACUTE_CONNECTION + 1, Body(), &pOther));
    pUvc = vAB[0];
    EXPECT_EQ(12, ck_GetErrorInfoEdgesAcuteConnection(pOther, &pUvc, &d));
    EXPECT_EQ(vAB[0], pUvc);
    ASSERT_EQ(0, ax_CreateAttribute(iMax + 2, AX_CHECK_EDGES_ACUTE_CONNECTION, Body(), &pOther));
    EXPECT_EQ(22, ck_GetErrorInfoEdgesAcuteConnection(pOther, &pUvc, &d));
    EXPECT_EQ(2, TakeErrors());
}

// The log line names the recorded curve's edge and the next one in the
// loop, with the angle of the record.
TEST_F(EdgesAcuteConnectionTest, LogLineNamesTheCornerEdges)
{
    OneSharpCorner();
    ASSERT_EQ(0, ck_CheckEdgesAcuteConnectionInBody(Body(), 5.0));
    const std::vector<AX_ELEMENT*> v = Records();
    ASSERT_EQ(1u, v.size());
    FILE* pz = std::tmpfile();
    ASSERT_EQ(0, ck_WriteLogEdgesAcuteConnection(v[0], pz));
    std::rewind(pz);
    char ac[256] = "";
    EXPECT_NE(nullptr, std::fgets(ac, sizeof ac, pz));
    std::fclose(pz);
    char acExpect[256];
    std::snprintf(acExpect, sizeof acExpect, "    Edge ID[%d]-[%d]  Angle = (%lf)[DEG]\n", axtest::BrepIdOf(m_vEdge[2]),
                  axtest::BrepIdOf(m_vEdge[0]), CORNER);
    EXPECT_STREQ(acExpect, ac);
    EXPECT_EQ(1, ck_WriteLogEdgesAcuteConnection(v[0], nullptr));
    EXPECT_EQ(1, TakeErrors());
}

} // namespace
