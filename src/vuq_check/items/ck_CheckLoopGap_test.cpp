// Check 109 on closed boxes of planar faces: the unit cube whose vertical
// edge at the corner (0,0,1) stops short of it, and the clean cube.
#include "vuq_check/items/ck_CheckLoopGap.h"

#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/several_elements/ck_ErrorRecordsOfSeveralElements.h"
#include "vuq_topology/face_division/GapVertexTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcFromFaceAndEdge.h"
#include "vuq_utility/KutAxBlock.h"

#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Exact in binary: the vertical edge's curve ends at (0, 0, 0.75).
constexpr double kShort = 0.25;

class CheckLoopGapTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        m_pzBody = NewBody();
    }
    void TearDown() override
    {
        erClear();
        BrepBodyFixture::TearDown();
    }
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }

    gvtest::Solid OffsetCorner(double d)
    {
        axtest::BrepBodyBuilder zBuilder(m_pzBody);
        return gvtest::OffsetCorner(zBuilder, d);
    }

    std::vector<AX_ELEMENT*> Records() const
    {
        int n = 0;
        KutAxBlock<AX_ELEMENT*> z;
        EXPECT_EQ(0, ax_GetAllAttributeTypeOwner(Body(), AX_CHECK_LOOP_GAP, &n, z.Out()));
        std::vector<AX_ELEMENT*> v;
        for (int i = 0; i < n && z.Get() != nullptr; ++i)
            if (z[i] != nullptr)
                v.push_back(z[i]);
        return v;
    }
    static std::vector<AX_ELEMENT*> Related(AX_ELEMENT* pAttr)
    {
        int n = 0;
        KutAxBlock<AX_ELEMENT*> z;
        EXPECT_EQ(0, ax_GetAttrAllElements(pAttr, &n, z.Out()));
        return std::vector<AX_ELEMENT*>(z.Get(), z.Get() + (z.Get() != nullptr ? n : 0));
    }
    // The loop of the face that holds the edge.
    static AX_ELEMENT* LoopOf(AX_ELEMENT* pFace, AX_ELEMENT* pEdge)
    {
        AX_ELEMENT* pLoop = nullptr;
        EXPECT_EQ(0, ax_GetLoopFromFaceAndEdge(pFace, pEdge, &pLoop));
        return pLoop;
    }
    // The edge of the uv-curve that follows the edge's in the loop.
    static AX_ELEMENT* NextEdgeInLoop(AX_ELEMENT* pFace, AX_ELEMENT* pEdge)
    {
        AX_ELEMENT* pUvc = nullptr;
        AX_ELEMENT* pNext = nullptr;
        AX_ELEMENT* pNextEdge = nullptr;
        EXPECT_EQ(0, ax_GetUvcFromFaceAndEdge(pFace, pEdge, &pUvc));
        EXPECT_EQ(0, ax_GetUvcNextInLoop(pUvc, &pNext));
        EXPECT_EQ(0, ax_GetUvcEdge(pNext, &pNextEdge));
        return pNextEdge;
    }

    _AX_BODY* m_pzBody = nullptr;
};

// The two side faces at the corner each show the gap between the top's
// edge ending at the corner and the short vertical edge: 0.25, measured by
// hand. Each record relates the face, the corner (once: both edges meet
// there), the edge whose loop end is the corner and the next one, in this
// order, and reads back so.
TEST_F(CheckLoopGapTest, ShortVerticalEdgeGivesOneRecordPerSideFace)
{
    const gvtest::Solid z = OffsetCorner(kShort);
    AX_ELEMENT* pCorner = z.vVertex[gvtest::kCorner];
    AX_ELEMENT* pShort = z.Edge(0, 4);
    ASSERT_EQ(0, ck_CheckLoopGapInBody(Body(), 0.01));
    const std::vector<AX_ELEMENT*> vRecord = Records();
    ASSERT_EQ(2u, vRecord.size());
    // Front face (y = 0) is face 2, the left (x = 0) face 5.
    std::vector<AX_ELEMENT*> vFaceSeen;
    for (AX_ELEMENT* pAttr : vRecord) {
        const std::vector<AX_ELEMENT*> v = Related(pAttr);
        ASSERT_EQ(4u, v.size());
        AX_ELEMENT* pFace = v[0];
        vFaceSeen.push_back(pFace);
        EXPECT_EQ(pCorner, v[1]);
        // The second edge follows the first in the loop; one of them is the
        // short edge, the other a top edge at the corner.
        EXPECT_EQ(v[3], NextEdgeInLoop(pFace, v[2]));
        EXPECT_TRUE(v[2] == pShort || v[3] == pShort);
        EXPECT_TRUE(v[2] == z.Edge(4, 5) || v[2] == z.Edge(4, 7) || v[3] == z.Edge(4, 5) || v[3] == z.Edge(4, 7));

        AX_ELEMENT* pLoop = nullptr;
        AX_ELEMENT* apzVertex[2] = {nullptr, nullptr};
        AX_ELEMENT* apzEdge[2] = {nullptr, nullptr};
        double dGap = -1.0;
        ASSERT_EQ(0, ck_GetErrorInfoLoopGap(pAttr, &pLoop, apzVertex, apzEdge, &dGap));
        EXPECT_EQ(LoopOf(pFace, v[2]), pLoop);
        EXPECT_EQ(pCorner, apzVertex[0]);
        EXPECT_EQ(pCorner, apzVertex[1]);
        EXPECT_EQ(v[2], apzEdge[0]);
        EXPECT_EQ(v[3], apzEdge[1]);
        EXPECT_DOUBLE_EQ(kShort, dGap);
        // The gap as its "%25.16E" text, in the C locale.
        KutAxBlock<char> zText;
        ASSERT_EQ(0, ax_GetAttrData(pAttr, 0, zText.Out()));
        EXPECT_STREQ("   2.5000000000000000E-01", zText.Get());
    }
    EXPECT_TRUE((vFaceSeen == std::vector<AX_ELEMENT*>{z.vFace[2], z.vFace[5]} ||
                 vFaceSeen == std::vector<AX_ELEMENT*>{z.vFace[5], z.vFace[2]}));
}

// Only a gap strictly above the threshold is recorded; the clean cube has
// none at any threshold. A loop test by itself reports what it found.
TEST_F(CheckLoopGapTest, GapsAtOrBelowTheThresholdAreNotRecorded)
{
    struct Case {
        const char* acName;
        double dShort;
        double dThreshold;
        size_t nRecord;
    };
    const Case azCase[] = {{"clean cube", 0.0, 0.0, 0},
                           {"gap equal to the threshold", kShort, kShort, 0},
                           {"gap just above the threshold", kShort, 0.2499, 2},
                           {"gap below the threshold", kShort, 0.3, 0}};
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        m_pzBody = NewBody();
        const gvtest::Solid z = OffsetCorner(c.dShort);
        EXPECT_EQ(0, ck_CheckLoopGapInBody(Body(), c.dThreshold));
        EXPECT_EQ(c.nRecord, Records().size());
        for (AX_ELEMENT* pFace : {z.vFace[2], z.vFace[0]}) {
            int bFound = -1;
            AX_ELEMENT* pLoop = LoopOf(pFace, z.Edge(0, 1));
            EXPECT_EQ(0, ck_CheckLoopGap(pLoop, c.dThreshold, &bFound));
            // The bottom face never reaches the corner.
            EXPECT_EQ(pFace == z.vFace[2] && c.nRecord > 0 ? 1 : 0, bFound);
        }
    }
    EXPECT_EQ(1, ck_CheckLoopGap(nullptr, 0.01, nullptr));
    EXPECT_EQ(1, ck_CheckLoopGapInBody(nullptr, 0.01));
}

// The record by hand: with two vertices and two edges it relates five
// elements; a repeated vertex or edge is related once and read back in
// both places; another check's attribute is refused.
TEST_F(CheckLoopGapTest, RecordRelatesEachElementOnceInItsOrder)
{
    const gvtest::Solid z = OffsetCorner(0.0);
    AX_ELEMENT* pFace = z.vFace[2];
    AX_ELEMENT* pLoop = LoopOf(pFace, z.Edge(0, 1));
    AX_ELEMENT* v0 = z.vVertex[0];
    AX_ELEMENT* v1 = z.vVertex[1];
    AX_ELEMENT* e01 = z.Edge(0, 1);
    AX_ELEMENT* e15 = z.Edge(1, 5);
    struct Case {
        const char* acName;
        AX_ELEMENT* apzVertex[2];
        AX_ELEMENT* apzEdge[2];
        std::vector<AX_ELEMENT*> vRelated;
    };
    const Case azCase[] = {{"two vertices, two edges", {v0, v1}, {e01, e15}, {pFace, v0, e01, v1, e15}},
                           {"one vertex", {v1, v1}, {e01, e15}, {pFace, v1, e01, e15}},
                           {"one edge", {v0, v1}, {e01, e01}, {pFace, v0, e01, v1}},
                           {"one of each", {v1, v1}, {e01, e01}, {pFace, v1, e01}}};
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        AX_ELEMENT* pAttr = nullptr;
        ASSERT_EQ(0, ck_SetErrorLoopGap(pLoop, c.apzVertex, c.apzEdge, 1.5e-3, &pAttr));
        ASSERT_NE(nullptr, pAttr);
        EXPECT_EQ(c.vRelated, Related(pAttr));
        AX_ELEMENT* pBack = nullptr;
        AX_ELEMENT* apzVertex[2] = {nullptr, nullptr};
        AX_ELEMENT* apzEdge[2] = {nullptr, nullptr};
        double dGap = 0.0;
        ASSERT_EQ(0, ck_GetErrorInfoLoopGap(pAttr, &pBack, apzVertex, apzEdge, &dGap));
        EXPECT_EQ(pLoop, pBack);
        EXPECT_EQ(c.apzVertex[0], apzVertex[0]);
        EXPECT_EQ(c.apzVertex[1], apzVertex[1]);
        EXPECT_EQ(c.apzEdge[0], apzEdge[0]);
        EXPECT_EQ(c.apzEdge[1], apzEdge[1]);
        EXPECT_DOUBLE_EQ(1.5e-3, dGap);
        // Outputs not asked for are left out.
        EXPECT_EQ(0, ck_GetErrorInfoLoopGap(pAttr, nullptr, nullptr, nullptr, nullptr));
    }
    AX_ELEMENT* apzVertex[2] = {v0, nullptr};
    AX_ELEMENT* apzEdge[2] = {e01, e15};
    EXPECT_EQ(3, ck_SetErrorLoopGap(pLoop, apzVertex, apzEdge, 1.0, nullptr));
    erClear();
}

// Each log line is made of its record: the face, the corner, the edge
// ending there, the corner again and the next edge, with the gap (form
// 0); form 2 gives the corner's position.
TEST_F(CheckLoopGapTest, LogLinesComeFromTheRecords)
{
    const gvtest::Solid z = OffsetCorner(kShort);
    ASSERT_EQ(0, ck_CheckLoopGapInBody(Body(), 0.01));
    const std::vector<AX_ELEMENT*> vRecord = Records();
    ASSERT_EQ(2u, vRecord.size());
    auto id = [](AX_ELEMENT* p) { return std::to_string(axtest::BrepIdOf(p)); };
    for (AX_ELEMENT* pAttr : vRecord) {
        const std::vector<AX_ELEMENT*> v = Related(pAttr);
        ASSERT_EQ(4u, v.size());
        for (int iForm : {0, 2}) {
            ASSERT_EQ(0, ch_SetFlagWriteIdentification(static_cast<unsigned>(iForm)));
            FILE* pz = std::tmpfile();
            EXPECT_EQ(0, ck_WriteLogLoopGap(pAttr, pz));
            std::rewind(pz);
            char ac[512] = {};
            const std::string strLine = std::fgets(ac, sizeof ac, pz) != nullptr ? ac : "";
            std::fclose(pz);
            ch_SetFlagWriteIdentification(0);
            if (iForm == 0)
                EXPECT_EQ("    Face ID[" + id(v[0]) + "], Vertex ID[" + id(v[1]) + "], Edge ID[" + id(v[2]) +
                              "], Vertex ID[" + id(v[1]) + "], Edge ID[" + id(v[3]) + "], Gap = (0.250000) \n",
                          strLine);
            else
                EXPECT_EQ(",,<*>,<*>,<*>,,0.000000,0.000000,1.000000,,Gap: 0.250000 [mm].\n", strLine);
        }
    }
    EXPECT_EQ(1, ck_WriteLogLoopGap(vRecord[0], nullptr));
    erClear();
}

}  // namespace
