// Error attributes of bodies become cached error records, chosen by the
// bits of the model's SwitchExtendErrorInfo flag; free-edge loops are
// written straight into the log.
#include "vuq_file/ax_ConvertErrorAttributeToErrorInfo.h"

#include "vuq_file/ErrorInfoTestSupport.h"
#include "vuq_file/KfiErrorInfo.h"
#include "vuq_file/ax_StoreErrorInfo.h"

#include "vuq_access/ax_GetAttrOwnerQox3AttributeOwner.h"
#include "vuq_access/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/ax_AttachAttribute.h"
#include "vuq_element/ax_CreateAttribute.h"
#include "vuq_element/ax_CreateIdentification.h"
#include "vuq_element/ax_addatr.h"
#include "vuq_qox3/KelLogEntityContainer.h"

#include "mox_model/object/KxmElementOwner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using errinfotest::LogActiveScope;

// The tests attach attributes to the fixture's body with AddAttribute, switch on the bits they
// need, run a conversion and look at the outcome. For the cached records Cached reads that
// outcome, and for free edges it is the text returned by RunLog.
class ErrorAttributeTest : public errinfotest::ErrorInfoFixture {
protected:
    void TearDown() override
    {
        // The flag belongs to the model, so it goes back to 0 while m_pzModel can still be used,
        // before the base class takes the fixture down. Otherwise the bits of one test could reach
        // code that runs after it.
        ax_SetSwitchExtendErrorInfo(m_pzModel, 0);
        ErrorInfoFixture::TearDown();
    }
    // An attribute of the body of the type, with a name and related elements.
    AX_ELEMENT* AddAttribute(int iType, const char* acName, const std::vector<AX_ELEMENT*>& vpzRelated)
    {
        // The id is raised before use, so the first attribute of a test gets 101 and the second
        // 102, and two attributes of one test never ask for the same id. Failures are recorded
        // with EXPECT because gtest's ASSERT macros cannot stand in a function that returns a
        // value.
        AX_ELEMENT* pzAttr = nullptr;
        EXPECT_EQ(0, ax_CreateAttribute(++m_iNextId, iType, m_pzBody, &pzAttr));
        if (acName != nullptr) {
            const char* aac[1] = {acName};
            EXPECT_EQ(0, ax_addatr(pzAttr, 1, aac));
        }
        for (AX_ELEMENT* p : vpzRelated)
            EXPECT_EQ(0, ax_AttachAttribute(p, pzAttr));
        return pzAttr;
    }
    // The cached records of the body.
    std::vector<vuq::KfiErrorInfo*> Cached()
    {
        // A record of another class than KfiErrorInfo would enter the list as a null pointer and
        // still count towards its size.
        std::vector<vuq::KfiErrorInfo*> v;
        mox::KxmSmartPtr<mox::KxmElementOwner> pzOwner;
        EXPECT_EQ(0, ax_GetAttrOwnerQox3AttributeOwner(m_pzBody, &pzOwner));
        const auto pzContainer = vuq::KelLogEntityContainer::FindInstanceFor(pzOwner);
        if (!pzContainer.IsNull())
            for (vuq::KelErrorInfoBase* p : pzContainer->GetCacheErrorInfoList())
                v.push_back(dynamic_cast<vuq::KfiErrorInfo*>(p));
        // The count starts at -1, so a call that returned 0 without setting it would fail the
        // check below. Expecting 0 shows that the conversion put its records in the cache and none
        // in the main store.
        int nMain = -1;
        EXPECT_EQ(0, ax_GetAllErrorInfoAttr(m_pzBody, &nMain, nullptr));
        EXPECT_EQ(0, nMain);
        return v;
    }

    int m_iNextId = 100;
};

// The attribute has type 12, which the next test converts under the stitch bit, while only the
// trim bit is set here. The conversion still returns 0, so a skipped attribute is no error.
TEST_F(ErrorAttributeTest, WithoutItsBitAnErrorAttributeIsNotConverted)
{
    LogActiveScope zActive;
    AddAttribute(12, "stitch A", {m_zCube.vEdge[0]});
    ax_SetSwitchExtendErrorInfo(m_pzModel, AX_EXT_ERRINFO_TRIM_FAILURE);
    EXPECT_EQ(0, ax_ConvertErrorAttributeToErrorInfoInBody(m_pzBody));
    EXPECT_TRUE(Cached().empty());
}

// Two attributes must give two records in the order they were added, not one merged record. The
// first keeps both of its edges as related entities, and the second carries 255, the value for no
// entity type.
TEST_F(ErrorAttributeTest, AStitchFailureBecomesOneCachedRecordOfItsElements)
{
    LogActiveScope zActive;
    AddAttribute(12, "stitch A", {m_zCube.vEdge[0], m_zCube.vEdge[1]});
    AddAttribute(12, "stitch B", {m_zCube.vEdge[2]});
    ax_SetSwitchExtendErrorInfo(m_pzModel, AX_EXT_ERRINFO_STITCH_FAILURE);
    EXPECT_EQ(0, ax_ConvertErrorAttributeToErrorInfoInBody(m_pzBody));
    const std::vector<vuq::KfiErrorInfo*> v = Cached();
    ASSERT_EQ(2u, v.size());
    EXPECT_EQ(9, v[0]->GetErrorType());
    EXPECT_TRUE(v[0]->GetDescription() == "stitch A");
    EXPECT_EQ(2u, v[0]->GetQox2RelatedCount());
    EXPECT_TRUE(v[1]->GetDescription() == "stitch B");
    EXPECT_EQ(255, v[1]->GetEntityType());
}

// A surface and an edge go in and one related entity comes out, so related elements are not taken
// over one for one as they are for a stitch failure.
TEST_F(ErrorAttributeTest, ATrimFailureListsTheFacesOfItsSurfaces)
{
    LogActiveScope zActive;
    AddAttribute(11, "trim", {m_zCube.vTSur[0], m_zCube.vEdge[0]});
    ax_SetSwitchExtendErrorInfo(m_pzModel, AX_EXT_ERRINFO_TRIM_FAILURE);
    EXPECT_EQ(0, ax_ConvertErrorAttributeToErrorInfoInBody(m_pzBody));
    const std::vector<vuq::KfiErrorInfo*> v = Cached();
    ASSERT_EQ(1u, v.size());
    EXPECT_EQ(10, v[0]->GetErrorType());
    EXPECT_EQ(1u, v[0]->GetQox2RelatedCount());
}

// Of the two attributes only the one with a single face gives a record, so the list has one entry.
// Neither has a name, so the expected description has to come from the conversion itself.
TEST_F(ErrorAttributeTest, AnAssemblyNameAttributeWithTwoElementsStoresNothing)
{
    LogActiveScope zActive;
    AddAttribute(43, nullptr, {m_zCube.vFace[0], m_zCube.vFace[1]});
    AddAttribute(43, nullptr, {m_zCube.vFace[2]});
    ax_SetSwitchExtendErrorInfo(m_pzModel, AX_EXT_ERRINFO_NAME_MODIFIED);
    EXPECT_EQ(0, ax_ConvertErrorAttributeToErrorInfoInBody(m_pzBody));
    const std::vector<vuq::KfiErrorInfo*> v = Cached();
    ASSERT_EQ(1u, v.size());
    EXPECT_EQ(13, v[0]->GetErrorType());
    EXPECT_TRUE(v[0]->GetDescription() == "assembly/body name was modified");
}

// One attribute on two surfaces gives two records, in the order of the surfaces. The cube's
// surface is reported with entity type 6 and the surface without faces with 4, each with one
// related entity.
TEST_F(ErrorAttributeTest, APeriodicFailureGivesOneRecordPerSurface)
{
    LogActiveScope zActive;
    // A surface without faces beside one of the cube's.
    axtest::BrepBodyBuilder zBuilder(m_pzBody);
    AX_ELEMENT* pzLoose = zBuilder.AddPlaneTSur({0, 0, 5}, {1, 0, 0}, {0, 1, 0});
    AddAttribute(18, nullptr, {m_zCube.vTSur[0], pzLoose});
    ax_SetSwitchExtendErrorInfo(m_pzModel, AX_EXT_ERRINFO_PERIODIC_FAILURE);
    EXPECT_EQ(0, ax_ConvertErrorAttributeToErrorInfoInBody(m_pzBody));
    const std::vector<vuq::KfiErrorInfo*> v = Cached();
    ASSERT_EQ(2u, v.size());
    EXPECT_EQ(25, v[0]->GetErrorType());
    EXPECT_EQ(6, v[0]->GetEntityType());
    EXPECT_EQ(1u, v[0]->GetQox2RelatedCount());
    EXPECT_EQ(25, v[1]->GetErrorType());
    EXPECT_EQ(4, v[1]->GetEntityType());
    EXPECT_EQ(1u, v[1]->GetQox2RelatedCount());
    EXPECT_TRUE(v[1]->GetDescription() ==
                "surface was divided because it was almost closed and cannot be made periodic");
}

// The element is written even with a loop count of 0. The ampersand in the body's id shows that
// attribute values are escaped on their way into the log.
TEST_F(ErrorAttributeTest, ABodyWithoutFreeEdgeLoopsWritesAnEmptyFreeEdges)
{
    ASSERT_EQ(0, ax_CreateIdentification(m_pzBody, "B&1"));
    const std::string strLog = RunLog([&] { EXPECT_EQ(0, st_ConvertFreeEdgeLoopInfoInBody(m_pzBody)); });
    EXPECT_EQ("<FreeEdges bodyCadId=\"B&amp;1\" LoopNum=\"0\" >\n</FreeEdges>\n", strLog);
}

// The edges come out in the order they were attached. The body and the second edge have no
// identification, which must give an empty value and not a missing attribute. No bit of the flag
// is set, so this conversion does not wait for one.
TEST_F(ErrorAttributeTest, AFreeEdgeLoopListsItsEdges)
{
    ASSERT_EQ(0, ax_CreateIdentification(m_zCube.vEdge[0], "E1"));
    AddAttribute(206, nullptr, {m_zCube.vEdge[0], m_zCube.vEdge[1]});
    const std::string strLog = RunLog([&] { EXPECT_EQ(0, st_ConvertFreeEdgeLoopInfoInBody(m_pzBody)); });
    EXPECT_EQ("<FreeEdges bodyCadId=\"\" LoopNum=\"1\" >\n"
              "<FreeLoop EdgeNum=\"2\" >\n"
              "<FreeEdge edgeCadId=\"E1\" />\n"
              "<FreeEdge edgeCadId=\"\" />\n"
              "</FreeLoop>\n"
              "</FreeEdges>\n",
              strLog);
}

} // namespace
