// Error attributes of bodies become cached error records, chosen by the
// bits of the model's SwitchExtendErrorInfo flag; free-edge loops are
// written straight into the log.
#include "vuq_file/log/processing/ax_ConvertErrorAttributeToErrorInfo.h"

#include "vuq_file/log/processing/ErrorInfoTestSupport.h"
#include "vuq_file/log/processing/KfiErrorInfo.h"
#include "vuq_file/entry_point/ax_StoreErrorInfo.h"

#include "vuq_access/model_data/ax_GetAttrOwnerQox3AttributeOwner.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/qox3_interface/ax_CreateIdentification.h"
#include "vuq_env/environment/ax_GetLimitOfMod.h"
#include "vuq_element/element_ops/brep_records/ax_HandleG1ToG0Edge.h"
#include "vuq_element/element_ops/brep_records/ax_HandleGeomNegativeWeight.h"
#include "vuq_element/element_ops/brep_records/ax_HandleLargeMdfElm.h"
#include "vuq_element/brep_edit/create_delete/ax_addatr.h"
#include "vuq_element/annotation/q3_GetNotSupportedDescription.h"
#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_file/log/processing/ax_LogWriteErrorInformation.h"
#include "vuq_file/log/processing/ax_PrepareApplicationLogEntity.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/object/KxmOccurrence.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_qox3/xml/KelLogEntityContainer.h"

#include "mox_model/object/KxmElementOwner.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using errinfotest::LogActiveScope;

// Each test puts error attributes on the body of a cube, sets bits in the model's flag, converts,
// and then reads the records back through Cached() or as log text through RunLog. The attributes
// stay on the body while the flag changes, so one test can convert the same marks under different
// bits. What a conversion yields depends on the attribute's type, the elements attached to it and
// the flag at the time of the call.
class ErrorAttributeTest : public errinfotest::ErrorInfoFixture {
protected:
    // The flag is kept on the model, not in the fixture, so it is cleared here while m_pzModel can
    // still be used, before the base class takes its turn.
    void TearDown() override
    {
        ax_SetSwitchExtendErrorInfo(m_pzModel, 0);
        ErrorInfoFixture::TearDown();
    }
    // An attribute of the body of the type, with a name and related elements.
    AX_ELEMENT* AddAttribute(int iType, const char* acName, const std::vector<AX_ELEMENT*>& vpzRelated)
    {
        // The checks here are EXPECT and not ASSERT because a fatal assertion returns without a
        // value, which a function returning a pointer cannot do. After a failed creation the null
        // pointer is therefore still passed on to the calls below.
        AX_ELEMENT* pzAttr = nullptr;
        EXPECT_EQ(0, ax_CreateAttribute(++m_iNextId, iType, m_pzBody, &pzAttr));
        // With a null name the attribute gets no text at all, so a description found on its record
        // later must come from the conversion itself.
        if (acName != nullptr) {
            const char* aac[1] = {acName};
            EXPECT_EQ(0, ax_addatr(pzAttr, 1, aac));
        }
        // Elements are attached in the order of the list, and
        // APeriodicFailureGivesOneRecordPerSurface expects its records in that same order.
        for (AX_ELEMENT* p : vpzRelated)
            EXPECT_EQ(0, ax_AttachAttribute(p, pzAttr));
        return pzAttr;
    }
    // The cached records of the body.
    std::vector<vuq::KfiErrorInfo*> Cached()
    {
        // The pointers are the container's own list entries, not copies. A further conversion
        // replaces the records of the owner, so call this again after each one instead of keeping
        // an earlier result.
        std::vector<vuq::KfiErrorInfo*> v;
        mox::KxmSmartPtr<mox::KxmElementOwner> pzOwner;
        EXPECT_EQ(0, ax_GetAttrOwnerQox3AttributeOwner(m_pzBody, &pzOwner));
        // An owner without a container gives a null pointer here and so an empty result, which the
        // tests treat the same as a container without records.
        const auto pzContainer = vuq::KelLogEntityContainer::FindInstanceFor(pzOwner);
        if (!pzContainer.IsNull())
            for (vuq::KelErrorInfoBase* p : pzContainer->GetCacheErrorInfoList())
                v.push_back(dynamic_cast<vuq::KfiErrorInfo*>(p));
        // Starting at -1 makes sure that the 0 was written by the call. It shows that conversion
        // fills only the cache and leaves no error info attribute on the body, a condition checked
        // on every use of this helper.
        int nMain = -1;
        EXPECT_EQ(0, ax_GetAllErrorInfoAttr(m_pzBody, &nMain, nullptr));
        EXPECT_EQ(0, nMain);
        return v;
    }

    // Incremented before use, so the first attribute of each test gets 101 and the next 102. The
    // expected log text of ANotSupportedAnnotationBecomesASkippedPmiRecord contains vuqId 101 and
    // depends on this start value.
    int m_iNextId = 100;
};

TEST_F(ErrorAttributeTest, WithoutItsBitAnErrorAttributeIsNotConverted)
{
    LogActiveScope zActive;
    AddAttribute(12, "stitch A", {m_zCube.vEdge[0]});
    // The attribute is of type 12, a stitch failure, whose bit is 0x2; only 0x1 is set. Passing
    // over an attribute counts as success, hence the 0 expected from the conversion.
    ax_SetSwitchExtendErrorInfo(m_pzModel, AX_EXT_ERRINFO_TRIM_FAILURE);
    EXPECT_EQ(0, ax_ConvertErrorAttributeToErrorInfoInBody(m_pzBody));
    EXPECT_TRUE(Cached().empty());
}

TEST_F(ErrorAttributeTest, AStitchFailureBecomesOneCachedRecordOfItsElements)
{
    LogActiveScope zActive;
    AddAttribute(12, "stitch A", {m_zCube.vEdge[0], m_zCube.vEdge[1]});
    AddAttribute(12, "stitch B", {m_zCube.vEdge[2]});
    ax_SetSwitchExtendErrorInfo(m_pzModel, AX_EXT_ERRINFO_STITCH_FAILURE);
    EXPECT_EQ(0, ax_ConvertErrorAttributeToErrorInfoInBody(m_pzBody));
    const std::vector<vuq::KfiErrorInfo*> v = Cached();
    // Two attributes of the same type are not merged: each gives its own record, in the order of
    // creation. The first keeps both of its edges as related elements.
    ASSERT_EQ(2u, v.size());
    EXPECT_EQ(9, v[0]->GetErrorType());
    EXPECT_TRUE(v[0]->GetDescription() == "stitch A");
    EXPECT_EQ(2u, v[0]->GetQox2RelatedCount());
    EXPECT_TRUE(v[1]->GetDescription() == "stitch B");
    EXPECT_EQ(255, v[1]->GetEntityType());
}

TEST_F(ErrorAttributeTest, ATrimFailureListsTheFacesOfItsSurfaces)
{
    LogActiveScope zActive;
    AddAttribute(11, "trim", {m_zCube.vTSur[0], m_zCube.vEdge[0]});
    ax_SetSwitchExtendErrorInfo(m_pzModel, AX_EXT_ERRINFO_TRIM_FAILURE);
    EXPECT_EQ(0, ax_ConvertErrorAttributeToErrorInfoInBody(m_pzBody));
    const std::vector<vuq::KfiErrorInfo*> v = Cached();
    ASSERT_EQ(1u, v.size());
    EXPECT_EQ(10, v[0]->GetErrorType());
    // Two elements were attached but one is counted: the surface is replaced by its single face,
    // and the edge adds nothing.
    EXPECT_EQ(1u, v[0]->GetQox2RelatedCount());
}

TEST_F(ErrorAttributeTest, AnAssemblyNameAttributeWithTwoElementsStoresNothing)
{
    LogActiveScope zActive;
    // Two faces on one attribute of type 43 give no record, yet the conversion still returns 0.
    // The second attribute, with a single face, shows that the bit is in force and accounts for
    // the one record below.
    AddAttribute(43, nullptr, {m_zCube.vFace[0], m_zCube.vFace[1]});
    AddAttribute(43, nullptr, {m_zCube.vFace[2]});
    ax_SetSwitchExtendErrorInfo(m_pzModel, AX_EXT_ERRINFO_NAME_MODIFIED);
    EXPECT_EQ(0, ax_ConvertErrorAttributeToErrorInfoInBody(m_pzBody));
    const std::vector<vuq::KfiErrorInfo*> v = Cached();
    ASSERT_EQ(1u, v.size());
    EXPECT_EQ(13, v[0]->GetErrorType());
    EXPECT_TRUE(v[0]->GetDescription() == "assembly/body name was modified");
}

TEST_F(ErrorAttributeTest, APeriodicFailureGivesOneRecordPerSurface)
{
    LogActiveScope zActive;
    // A surface without faces beside one of the cube's.
    axtest::BrepBodyBuilder zBuilder(m_pzBody);
    AX_ELEMENT* pzLoose = zBuilder.AddPlaneTSur({0, 0, 5}, {1, 0, 0}, {0, 1, 0});
    // One attribute holds both surfaces, so the two records below come from splitting it by
    // surface, unlike a stitch failure, which keeps all its elements in one record.
    AddAttribute(18, nullptr, {m_zCube.vTSur[0], pzLoose});
    ax_SetSwitchExtendErrorInfo(m_pzModel, AX_EXT_ERRINFO_PERIODIC_FAILURE);
    EXPECT_EQ(0, ax_ConvertErrorAttributeToErrorInfoInBody(m_pzBody));
    const std::vector<vuq::KfiErrorInfo*> v = Cached();
    ASSERT_EQ(2u, v.size());
    EXPECT_EQ(25, v[0]->GetErrorType());
    // The entity type tells the two cases apart: 6 for the surface that has a face, 4 for the
    // loose one that has none. Each record still has one related element.
    EXPECT_EQ(6, v[0]->GetEntityType());
    EXPECT_EQ(1u, v[0]->GetQox2RelatedCount());
    EXPECT_EQ(25, v[1]->GetErrorType());
    EXPECT_EQ(4, v[1]->GetEntityType());
    EXPECT_EQ(1u, v[1]->GetQox2RelatedCount());
    EXPECT_TRUE(v[1]->GetDescription() ==
                "surface was divided because it was almost closed and cannot be made periodic");
}

TEST_F(ErrorAttributeTest, ABodyWithoutFreeEdgeLoopsWritesAnEmptyFreeEdges)
{
    ASSERT_EQ(0, ax_CreateIdentification(m_pzBody, "B&1"));
    // The function is called directly and the test sets no bit for it. The FreeEdges element is
    // written even with no loops to list, and the ampersand in the identification must come out
    // escaped.
    const std::string strLog = RunLog([&] { EXPECT_EQ(0, st_ConvertFreeEdgeLoopInfoInBody(m_pzBody)); });
    EXPECT_EQ("<FreeEdges bodyCadId=\"B&amp;1\" LoopNum=\"0\" >\n</FreeEdges>\n", strLog);
}

// The runs are found again for the log: a record the closed cube kept from
// before goes, and the box without a top reports its top ring, whatever
// the limit of the last check; the limit comes back afterwards.
TEST_F(ErrorAttributeTest, AFreeEdgeLoopListsItsEdges)
{
    AddAttribute(206, nullptr, {m_zCube.vEdge[0], m_zCube.vEdge[1]});
    std::string strLog = RunLog([&] { EXPECT_EQ(0, st_ConvertFreeEdgeLoopInfoInBody(m_pzBody)); });
    EXPECT_EQ("<FreeEdges bodyCadId=\"\" LoopNum=\"0\" >\n</FreeEdges>\n", strLog);

    _AX_BODY* pzOpen = NewBody();
    axtest::BrepBodyBuilder zBuilder(pzOpen);
    // Without the top face, the four edges around the opening have a face on one side only, and
    // they form the single loop expected below.
    const axtest::BrepHandles zBox =
        axtest::AddCube(zBuilder, {0, 0, 0}, 1.0, axtest::BREP_CUBE_ALL & ~axtest::BREP_CUBE_TOP);
    // Edges 4 to 7 are the top ring and get the names E5 to E8, index plus one. The log lists E6,
    // E7, E8, E5, so the loop starts at index 5 and follows the ring round instead of the
    // numbering.
    for (int i = 4; i < 8; ++i)
        ASSERT_EQ(0, ax_CreateIdentification(zBox.vEdge[i], ("E" + std::to_string(i + 1)).c_str()));
    // The limit belongs to no body or model argument, so a changed value would carry over into
    // later tests. Only EXPECT checks stand between the change and the restore, so a failure in
    // between cannot skip it.
    const int iSavedLimit = ax_GetCheckedModifyNum();
    ax_SetCheckedModifyNum(1000000);
    strLog = RunLog([&] { EXPECT_EQ(0, st_ConvertFreeEdgeLoopInfoInBody(pzOpen)); });
    // This has to be read before the saved value is put back, since it proves that the conversion
    // itself restored the limit it found.
    EXPECT_EQ(1000000, ax_GetCheckedModifyNum());
    ax_SetCheckedModifyNum(iSavedLimit);
    EXPECT_EQ("<FreeEdges bodyCadId=\"\" LoopNum=\"1\" >\n"
              "<FreeLoop EdgeNum=\"4\" >\n"
              "<FreeEdge edgeCadId=\"E6\" />\n"
              "<FreeEdge edgeCadId=\"E7\" />\n"
              "<FreeEdge edgeCadId=\"E8\" />\n"
              "<FreeEdge edgeCadId=\"E5\" />\n"
              "</FreeLoop>\n"
              "</FreeEdges>\n",
              strLog);
}

// The marks of single elements: each kind under its own bit, with the
// record's type, text and elements.
TEST_F(ErrorAttributeTest, EachMarkBecomesARecordOfItsElement)
{
    LogActiveScope zActive;
    // The rows run in order on the same cube and their marks pile up, so a row's expected count
    // includes earlier rows with the same bit. Adding, removing or moving a row can change the
    // counts of those after it.
    struct Case {
        const char* acName;
        int iBit;
        // A failing ASSERT inside the lambda leaves only the lambda, not the test. The loop goes
        // on, and the missing mark then shows up in the record count.
        std::function<void()> fnMark;
        int iErrorType;
        const char* acDescription;
        size_t nOfTheBit; // the records of the bit, this mark's last
    };
    // A distance of 0.5 is printed with six decimals as 0.500000, while 0.0 drops the distance
    // part of the text. The curve and surface rows share the negative weight bit, so the surface
    // row finds two records, the curve's first.
    const Case aCase[] = {
        {"large modification", AX_EXT_ERRINFO_LARGE_MODIFIED,
         [&] { ASSERT_EQ(0, ax_MarkLargeMdfElm(m_zCube.vTSur[0], 0.5)); }, 11,
         "Face modified larger than Coincident Tolerance : Distance=0.500000", 1},
        {"large modification without distance", AX_EXT_ERRINFO_LARGE_MODIFIED,
         [&] { ASSERT_EQ(0, ax_MarkLargeMdfElm(m_zCube.vTSur[1], 0.0)); }, 11,
         "Face modified larger than Coincident Tolerance", 2},
        {"G1 to G0", AX_EXT_ERRINFO_G1_TO_G0, [&] { ASSERT_EQ(0, ax_MarkG1ToG0Edge(m_zCube.vEdge[0])); }, 12,
         "G1 continuity between faces was broken (larger than Angular Tolerance)", 1},
        {"curve negative weight", AX_EXT_ERRINFO_NEGATIVE_WEIGHT,
         [&] { ASSERT_EQ(0, ax_MarkEdgeNegativeWeight(m_zCube.vEdge[1])); }, 27, "Curve with negative weight remains",
         1},
        {"surface negative weight", AX_EXT_ERRINFO_NEGATIVE_WEIGHT,
         [&] { ASSERT_EQ(0, ax_MarkTSurNegativeWeight(m_zCube.vTSur[2])); }, 27,
         "Surface with negative weight remains", 2},
        {"changed surface type", AX_EXT_ERRINFO_CHANGED_SRF_TYPE,
         [&] { AddAttribute(59, nullptr, {m_zCube.vFace[3]}); }, 28, "Face with changed surface type", 1},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        c.fnMark();
        // Without its bit the mark gives nothing; with it, a record of the
        // mark's one element after those of the same bit made before.
        ax_SetSwitchExtendErrorInfo(m_pzModel, 0);
        EXPECT_EQ(0, ax_ConvertErrorAttributeToErrorInfoInBody(m_pzBody));
        // From the second row on, the body still held records from the row before. An empty result
        // shows that converting with the flag at 0 also removes old records instead of just adding
        // none.
        EXPECT_TRUE(Cached().empty());
        ax_SetSwitchExtendErrorInfo(m_pzModel, c.iBit);
        EXPECT_EQ(0, ax_ConvertErrorAttributeToErrorInfoInBody(m_pzBody));
        const std::vector<vuq::KfiErrorInfo*> v = Cached();
        // This must be fatal, because v.back() below is undefined on an empty vector.
        ASSERT_EQ(c.nOfTheBit, v.size());
        const vuq::KfiErrorInfo* p = v.back();
        EXPECT_EQ(c.iErrorType, p->GetErrorType());
        EXPECT_TRUE(p->GetDescription() == c.acDescription) << p->GetDescription().GetUTF8String();
        EXPECT_EQ(1u, p->GetQox2RelatedCount());
    }
}

// A body is prepared for the log before it is unloaded and again at the
// final write: its error attributes must give each record once.
TEST_F(ErrorAttributeTest, ABodyPreparedTwiceReportsEachErrorAttributeOnce)
{
    AddAttribute(12, "stitch A", {m_zCube.vEdge[0]});
    ASSERT_EQ(0, ax_MarkG1ToG0Edge(m_zCube.vEdge[1]));
    // The two bits combine to 0xA, so both marks are converted in the same pass.
    ax_SetSwitchExtendErrorInfo(m_pzModel, AX_EXT_ERRINFO_STITCH_FAILURE | AX_EXT_ERRINFO_G1_TO_G0);
    {
        LogActiveScope zActive;
        // Both calls convert the same two attributes. The second must replace the records of the
        // first, otherwise four would be cached instead of two.
        ASSERT_EQ(0, ax_PrepareApplicationLogEntity(m_pzBody));
        ASSERT_EQ(0, ax_PrepareApplicationLogEntityForWriting(m_pzBody));
    }
    EXPECT_EQ(2u, Cached().size());
    const std::string strLog = RunLog([&] { EXPECT_EQ(0, ax_LogWriteErrorInformation(m_pzBody, 3)); });
    size_t nError = 0;
    // The blank after the word keeps the enclosing Errors tag from being counted. Searching on
    // from i + 1 steps past the current match, without which the loop would never end.
    for (size_t i = strLog.find("<Error "); i != std::string::npos; i = strLog.find("<Error ", i + 1))
        ++nError;
    EXPECT_EQ(2u, nError) << strLog;
}

TEST_F(ErrorAttributeTest, ALargeModificationOfAnEdgeOrOfASurfaceWithoutFacesGivesNoRecord)
{
    LogActiveScope zActive;
    axtest::BrepBodyBuilder zBuilder(m_pzBody);
    AX_ELEMENT* pzLoose = zBuilder.AddPlaneTSur({0, 0, 5}, {1, 0, 0}, {0, 1, 0});
    ASSERT_EQ(0, ax_MarkLargeMdfElm(m_zCube.vEdge[0], 1.0));
    // Both marks are set successfully, so the empty result comes from the conversion. A surface
    // without faces gives nothing here, whereas a periodic failure does report such a surface.
    ASSERT_EQ(0, ax_MarkLargeMdfElm(pzLoose, 1.0));
    ax_SetSwitchExtendErrorInfo(m_pzModel, AX_EXT_ERRINFO_LARGE_MODIFIED);
    EXPECT_EQ(0, ax_ConvertErrorAttributeToErrorInfoInBody(m_pzBody));
    EXPECT_TRUE(Cached().empty());
}

TEST_F(ErrorAttributeTest, AMarkThatCannotBeReadFailsWithItsConverterCode)
{
    LogActiveScope zActive;
    AX_ELEMENT* pzTwo = AddAttribute(55, nullptr, {m_zCube.vEdge[0], m_zCube.vEdge[1]});
    // The bit has to be set for this test: with it clear the attribute would be passed over with 0
    // and its converter never reached.
    ax_SetSwitchExtendErrorInfo(m_pzModel, AX_EXT_ERRINFO_NEGATIVE_WEIGHT);
    // The mark should name one curve but has two edges attached. The 27 is a return code from the
    // converter range 21 to 30, not the error type 27 that negative weight records happen to
    // carry.
    EXPECT_EQ(27, st_ConvertOneAttributeToErrorInfo(pzTwo));
    // The error is reported under the calling function together with the name of the converter
    // that failed, and no partial record is left in the cache.
    EXPECT_TRUE(m_zErrors.Has("st_ConvertOneAttributeToErrorInfo", "st_ConvertCurveNegativeWeight"));
    EXPECT_TRUE(Cached().empty());
}

// A not-supported annotation is converted whatever the bits, into the
// owner of its attribute, and named in the log by its feature.
TEST_F(ErrorAttributeTest, ANotSupportedAnnotationBecomesASkippedPmiRecord)
{
    LogActiveScope zActive;
    AX_ELEMENT* pzAn = AddAttribute(30001, nullptr, {});
    const mox::KxmSmartPtr<mox::KxmAttribute> pzQox3 = vuq::KelElementCast::GetQox3Attribute(pzAn);
    // This property decides the outcome: the annotation with 199 is converted, while the one with
    // 100 below has the same attribute type 30001 and gives no record.
    pzQox3->SetIntegerProperty("$ann/typeof", 199);
    pzQox3->SetTextProperty("$ann/feature-name", "Weld<1>");
    ASSERT_EQ(0, q3_SetNotSupportedDescription(pzAn, "weld symbol"));
    // An annotation of another kind is left alone.
    AX_ELEMENT* pzNote = AddAttribute(30001, nullptr, {});
    vuq::KelElementCast::GetQox3Attribute(pzNote)->SetIntegerProperty("$ann/typeof", 100);
    ax_SetSwitchExtendErrorInfo(m_pzModel, 0);
    EXPECT_EQ(0, ax_ConvertErrorAttributeToErrorInfoInBody(m_pzBody));
    const std::vector<vuq::KfiErrorInfo*> v = Cached();
    ASSERT_EQ(1u, v.size());
    EXPECT_EQ(15, v[0]->GetErrorType());
    EXPECT_TRUE(v[0]->GetDescription() == "weld symbol");
    const std::string strLog = RunLog([&] { EXPECT_EQ(0, ax_LogWriteErrorInformation(m_pzBody, 3)); });
    // The feature name appears as cadId with its angle brackets escaped, and the description set
    // on the annotation is used as it is. The id 101 is that of the first attribute made by
    // AddAttribute.
    EXPECT_EQ("<Errors>\n"
              "<Error errorType=\"SkippedPMI\" description=\"weld symbol\" >\n"
              "<OriginalEntity cadEntityType=\"Not supported PMI\" cadId=\"Weld&lt;1&gt;\" />\n"
              "<VuqEntity entityType=\"Attribute\" vuqId=\"101\" />\n"
              "</Error>\n"
              "</Errors>\n",
              strLog);
}

// Annotations of occurrence trees are found through the model's components;
// each becomes one record however the walks reach it.
TEST_F(ErrorAttributeTest, ANotSupportedAnnotationOfAnOccurrenceTreeIsFoundThroughItsComponent)
{
    LogActiveScope zActive;
    // An occurrence tree of the cube's part component.
    mox::KxmCompRepPtr pzRep;
    ASSERT_EQ(0, ax_GetBodyQox3CompRep(m_pzBody, &pzRep));
    ASSERT_FALSE(pzRep.IsNull());
    const mox::KxmOccTreePtr pzTree = pzRep->GetOwnerComponent()->CreateOccTree(pzRep);
    ASSERT_FALSE(pzTree.IsNull());
    const mox::KxmSmartPtr<mox::KxmAttribute> pzAn = pzTree->CreateAttribute();
    // The attribute is created directly on the tree and not through AddAttribute, so its type must
    // be set by hand before it can count as an annotation.
    pzAn->SetAttributeType(30001);
    pzAn->SetIntegerProperty("$ann/typeof", 199);
    // The description function takes an AX_ELEMENT, so the attribute is needed in that form too;
    // both variables refer to the same annotation.
    AX_ELEMENT* pzHandle = vuq::KelElementCast::GetQox2Attribute(pzAn);
    ASSERT_NE(nullptr, pzHandle);
    ASSERT_EQ(0, q3_SetNotSupportedDescription(pzHandle, "hatch"));
    // The annotation is owned by the tree, not by the body, so this test uses the conversion of
    // the whole model, which goes through the components.
    EXPECT_EQ(0, st_ConvertErrorAttributeToErrorInfoAll());
    // Records are kept with the owner of the attribute, so the lookup uses the tree; Cached()
    // would look at the body's owner instead.
    const auto pzContainer =
        vuq::KelLogEntityContainer::FindInstanceFor(mox::KxmSmartPtr<mox::KxmElementOwner>(pzTree));
    ASSERT_FALSE(pzContainer.IsNull());
    // A second record here would mean that an annotation reached by more than one walk was stored
    // each time. The check is fatal because the first entry is read next.
    ASSERT_EQ(1u, pzContainer->GetCacheErrorInfoList().size());
    const vuq::KfiErrorInfo* p = dynamic_cast<vuq::KfiErrorInfo*>(pzContainer->GetCacheErrorInfoList()[0]);
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(15, p->GetErrorType());
    EXPECT_TRUE(p->GetDescription() == "hatch");
    EXPECT_TRUE(p->GetCadEntityType() == "");
}

TEST_F(ErrorAttributeTest, TheMarksAppearAsErrorsOfTheBodyInTheLog)
{
    LogActiveScope zActive;
    ASSERT_EQ(0, ax_MarkG1ToG0Edge(m_zCube.vEdge[0]));
    ASSERT_EQ(0, ax_MarkTSurNegativeWeight(m_zCube.vTSur[2]));
    ax_SetSwitchExtendErrorInfo(m_pzModel, AX_EXT_ERRINFO_G1_TO_G0 | AX_EXT_ERRINFO_NEGATIVE_WEIGHT);
    EXPECT_EQ(0, ax_ConvertErrorAttributeToErrorInfoInBody(m_pzBody));
    const std::string strLog = RunLog([&] { EXPECT_EQ(0, ax_LogWriteErrorInformation(m_pzBody, 3)); });
    // Position 0 means that the log must begin with this text, so the G1 record comes first. Its
    // remaining lines are left unchecked.
    EXPECT_EQ(0u, strLog.find("<Errors>\n<Error errorType=\"BrokenG1Continuity\" "
                              "description=\"G1 continuity between faces was broken (larger than Angular "
                              "Tolerance)\" >\n"))
        << strLog;
    // Only the presence of the second error is required, not its position.
    EXPECT_NE(std::string::npos,
              strLog.find("<Error errorType=\"NegativeWeight\" description=\"Surface with negative weight "
                          "remains\" >\n"))
        << strLog;
}

} // namespace
