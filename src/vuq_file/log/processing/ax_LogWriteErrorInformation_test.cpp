// The error sections of the processing log: "Errors" of bodies and of the
// model, "SimplifyErrors" of a body, the relocation of assembly records and
// the application entities of a body, written into real log files.
#include "vuq_file/log/processing/ax_LogWriteErrorInformation.h"

#include "vuq_file/log/processing/ErrorInfoTestSupport.h"
#include "vuq_file/log/processing/KfiErrorInfo.h"
#include "vuq_file/log/processing/ax_LogErrorInfo.h"
#include "vuq_file/log/processing/ax_LogXMLUtil.h"
#include "vuq_file/log/processing/ax_PrepareApplicationLogEntity.h"
#include "vuq_file/entry_point/ax_StoreErrorInfo.h"

#include "vuq_access/model_data/ax_AssemblyData.h"
#include "vuq_access/model_data/ax_GetAttrOwnerQox3AttributeOwner.h"
#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_env/environment/ax_AllocateElement.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_element/qox3_interface/ax_CreateIdentification.h"
#include "vuq_env/environment/ax_HandleLogEntityContainer.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_qox3/xml/KelApplicationLogEntity.h"
#include "vuq_qox3/xml/KelLogEntityContainer.h"

#include "mox_assembly/KxmAssembly.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_utility/base/KxuException.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using errinfotest::LogActiveScope;

class ErrorSectionTest : public errinfotest::ErrorInfoFixture {
protected:
    // A record with a sub type and a CAD id in the body's main list.
    void StoreSimplify(const char* acSubType, const char* acCadId, int iType = 26)
    {
        LogActiveScope zActive;
        ASSERT_EQ(0, ax_StoreErrorInfo2(m_pzBody, AX_ERRINFO_STORE_MAIN, iType, 0, nullptr, acSubType, "s", 0,
                                        nullptr, nullptr, acCadId, nullptr, 255, nullptr));
    }
    void StoreOnBody(int iMode, const char* acDescription)
    {
        LogActiveScope zActive;
        ASSERT_EQ(0, ax_StoreErrorInfo(m_pzBody, iMode, 19, 0, nullptr, acDescription, 0, nullptr, nullptr, nullptr,
                                       nullptr, 255, nullptr));
    }
};

TEST_F(ErrorSectionTest, AnOwnerWithoutRecordsWritesNoErrorsElement)
{
    const std::string strLog = RunLog([&] {
        EXPECT_EQ(0, ax_LogWriteErrorInformation(m_pzBody, 3));
        EXPECT_EQ(0, ax_LogWriteErrorInformation(ax_GetModel(), 3));
        EXPECT_EQ(0, ax_LogWriteSimpErrorsInBody(m_pzBody));
    });
    EXPECT_EQ("", strLog);
}

TEST_F(ErrorSectionTest, MainRecordsComeBeforeCachedOnesInOneErrorsElement)
{
    StoreOnBody(AX_ERRINFO_STORE_CACHE, "cached");
    StoreOnBody(AX_ERRINFO_STORE_MAIN, "main");
    const std::string strLog = RunLog([&] { EXPECT_EQ(0, ax_LogWriteErrorInformation(m_pzBody, 3)); });
    EXPECT_EQ("<Errors>\n"
              "<Error errorType=\"Fail2Simplify\" description=\"main\" />\n"
              "<Error errorType=\"Fail2Simplify\" description=\"cached\" />\n"
              "</Errors>\n",
              strLog);
}

TEST_F(ErrorSectionTest, OnlyCachedRecordsStillGiveOneErrorsElement)
{
    StoreOnBody(AX_ERRINFO_STORE_CACHE, "cached");
    const std::string strLog = RunLog([&] { EXPECT_EQ(0, ax_LogWriteErrorInformation(m_pzBody, 3)); });
    EXPECT_EQ("<Errors>\n<Error errorType=\"Fail2Simplify\" description=\"cached\" />\n</Errors>\n", strLog);
}

TEST_F(ErrorSectionTest, OnlyBodiesAndTheModelHaveAnErrorsSection)
{
    EXPECT_EQ(99, ax_LogWriteErrorInformation(m_zCube.vFace[0], 3));
    EXPECT_TRUE(m_zErrors.Has("ax_LogWriteErrorInformation", "Invalid parent element type"));
}

TEST_F(ErrorSectionTest, SimplifyErrorsNameTheFacesOfTheBody)
{
    ASSERT_EQ(0, ax_CreateIdentification(m_pzBody, "B1"));
    StoreSimplify("IgnoredFilletFace", "F1");
    StoreSimplify("FailToRemoveFillet", "F&2");
    StoreSimplify("Other", "F3");
    StoreSimplify("IgnoredFilletFace", nullptr);
    StoreSimplify("IgnoredFilletFace", "F4", 19);
    const std::string strLog = RunLog([&] { EXPECT_EQ(0, ax_LogWriteSimpErrorsInBody(m_pzBody)); });
    EXPECT_EQ("<SimplifyErrors>\n"
              "<NoFilletFace bodyCadId=\"B1\" faceCadId=\"F1\" />\n"
              "<NoRemovedFace bodyCadId=\"B1\" faceCadId=\"F&amp;2\" />\n"
              "</SimplifyErrors>\n",
              strLog);
}

TEST_F(ErrorSectionTest, ABodyWithoutIdentificationWritesAnEmptySimplifyErrorsElement)
{
    StoreSimplify("IgnoredFilletFace", "F1");
    const std::string strLog = RunLog([&] { EXPECT_EQ(0, ax_LogWriteSimpErrorsInBody(m_pzBody)); });
    EXPECT_EQ("<SimplifyErrors>\n</SimplifyErrors>\n", strLog);
}

// An application entity that fails half-way through its element.
class HalfWrittenEntity : public vuq::KelApplicationLogEntity {
public:
    int32_t Serialize(std::ostream& os, const int32_t&) override
    {
        os << "<Broken attr=\"";
        throw KxuRuntimeError("broken on purpose", __FILE__, __LINE__);
    }
};

class GoodEntity : public vuq::KelApplicationLogEntity {
public:
    int32_t Serialize(std::ostream& os, const int32_t& iLogVersion) override
    {
        os << "<App version=\"" << iLogVersion << "\" />\n";
        return 0;
    }
};

vuq::KelApplicationLogEntity* MakeBroken(_AX_BODY*)
{
    return new HalfWrittenEntity;
}

vuq::KelApplicationLogEntity* MakeGood(_AX_BODY*)
{
    return new GoodEntity;
}

TEST_F(ErrorSectionTest, AFailureInTheMiddleOfAListLeavesTheLogWellFormed)
{
    // Two entities in the application list: one that throws after writing
    // half an element, one that writes properly.
    ASSERT_EQ(0, ax_SetCBFuncForCreateApplicationLog(MakeBroken));
    {
        LogActiveScope zActive;
        ASSERT_EQ(0, ax_PrepareApplicationLogEntityForWriting(m_pzBody));
    }
    mox::KxmSmartPtr<mox::KxmCompRep> pzRep;
    ASSERT_EQ(0, ax_GetBodyQox3CompRep(m_pzBody, &pzRep));
    mox::KxmSmartPtr<vuq::KelCompRepLogEntityContainer> pzContainer;
    ASSERT_EQ(0, ax_FindCompRepLogEntityContainer(pzRep, &pzContainer));
    ASSERT_FALSE(pzContainer.IsNull());
    pzContainer->AddApplicationLogEntity(new GoodEntity);
    StoreOnBody(AX_ERRINFO_STORE_MAIN, "after");
    const std::string strLog = RunLog([&] {
        EXPECT_EQ(0, ax_LogOpenTag("BodyInfo", nullptr, nullptr, 0));
        EXPECT_EQ(0, ax_WriteApplicationLogInBody(m_pzBody, 2));
        EXPECT_EQ(0, ax_LogWriteErrorInformation(m_pzBody, 2));
        // Sections refused half-way write nothing of themselves.
        EXPECT_EQ(99, ax_LogWriteErrorInformation(m_zCube.vFace[0], 2));
        EXPECT_EQ(2, ax_LogWriteEntityNumber(m_zCube.vFace[0]));
        EXPECT_EQ(0, ax_LogCloseTag("BodyInfo"));
    });
    EXPECT_EQ("<BodyInfo>\n"
              "<App version=\"2\" />\n"
              "<Errors>\n<Error errorType=\"Fail2Simplify\" description=\"after\" />\n</Errors>\n"
              "</BodyInfo>\n",
              strLog);
    ASSERT_EQ(0, ax_SetCBFuncForCreateApplicationLog(nullptr));
}

TEST_F(ErrorSectionTest, PreparingABodyAgainReplacesItsEntities)
{
    ASSERT_EQ(0, ax_SetCBFuncForCreateApplicationLog(MakeGood));
    {
        LogActiveScope zActive;
        ASSERT_EQ(0, ax_PrepareApplicationLogEntity(m_pzBody));
        ASSERT_EQ(0, ax_PrepareApplicationLogEntityForWriting(m_pzBody));
    }
    ASSERT_EQ(0, ax_SetCBFuncForCreateApplicationLog(nullptr));
    const std::string strLog = RunLog([&] { EXPECT_EQ(0, ax_WriteApplicationLogInBody(m_pzBody, 3)); });
    EXPECT_EQ("<App version=\"3\" />\n", strLog);
}

TEST_F(ErrorSectionTest, WithoutAnActiveLogNothingIsPrepared)
{
    ASSERT_EQ(0, ax_SetCBFuncForCreateApplicationLog(MakeGood));
    ASSERT_EQ(0, ax_PrepareApplicationLogEntity(m_pzBody));
    ASSERT_EQ(0, ax_SetCBFuncForCreateApplicationLog(nullptr));
    const std::string strLog = RunLog([&] { EXPECT_EQ(0, ax_WriteApplicationLogInBody(m_pzBody, 3)); });
    EXPECT_EQ("", strLog);
}

TEST_F(ErrorSectionTest, WithoutACallbackABodyHasNoApplicationEntity)
{
    AX_CREATE_APPLICATION_LOG_FUNC pf = MakeGood;
    ASSERT_EQ(0, ax_GetCBFuncForCreateApplicationLog(&pf));
    EXPECT_EQ(nullptr, pf);
    EXPECT_EQ(99, ax_GetCBFuncForCreateApplicationLog(nullptr));
    {
        LogActiveScope zActive;
        ASSERT_EQ(0, ax_PrepareApplicationLogEntityForWriting(m_pzBody));
    }
    const std::string strLog = RunLog([&] { EXPECT_EQ(0, ax_WriteApplicationLogInBody(m_pzBody, 3)); });
    EXPECT_EQ("", strLog);
}

} // namespace

namespace {

// An assembly paired with the root of a tree of its own component, which
// owns its attributes and its records.
class RelocationTest : public errinfotest::ErrorInfoFixture {
protected:
    void TearDown() override
    {
        int fEmpty = 0;
        for (_AX_ASSEMBLY* pzAssembly : m_vpzAssembly) {
            EXPECT_EQ(0, ax_RemoveFromList(pzAssembly, AX_LIST_MODEL_ASSEMBLY, &fEmpty));
            mox::KxmSmartPtr<mox::KxmAssembly> pzKxmAssembly;
            if (ax_GetAssemblyKxmAssembly(pzAssembly, &pzKxmAssembly) == 0 && !pzKxmAssembly.IsNull())
                pzKxmAssembly->SetPairOccurrence(nullptr);
            EXPECT_EQ(0, ax_FreeIndexInAssembly(pzAssembly));
            EXPECT_EQ(0, ax_FreeAssembly(&pzAssembly));
        }
        ErrorInfoFixture::TearDown();
    }
    _AX_ASSEMBLY* AddAssembly(int32_t iId)
    {
        _AX_ASSEMBLY* pzAssembly = nullptr;
        EXPECT_EQ(0, ax_AllocateAssembly(&pzAssembly));
        EXPECT_EQ(0, ax_InitializeIndexTable(&pzAssembly->zAttrIndex));
        const mox::KxmSmartPtr<mox::KxmComponent> pzComp = m_pzSession->GetModel()->CreateComponent(2);
        const mox::KxmSmartPtr<mox::KxmOccTree> pzTree = pzComp->CreateOccTree(mox::KxmSmartPtr<mox::KxmCompRep>());
        pzComp->SetElementLayerRecord(pzAssembly);
        mox::KxmSmartPtr<mox::KxmAssembly> pzKxmAssembly;
        EXPECT_EQ(0, ax_GetAssemblyKxmAssembly(pzAssembly, &pzKxmAssembly));
        pzKxmAssembly->SetPairOccurrence(pzTree->GetRootOccurrence());
        EXPECT_EQ(0, ax_setidx(pzAssembly, iId));
        EXPECT_EQ(0, ax_PushBack(pzAssembly, m_pzModel, AX_LIST_MODEL_ASSEMBLY));
        m_vpzAssembly.push_back(pzAssembly);
        return pzAssembly;
    }

private:
    std::vector<_AX_ASSEMBLY*> m_vpzAssembly;
};

TEST_F(RelocationTest, AssemblyRecordsMoveIntoTheModelNamingTheirAssembly)
{
    _AX_ASSEMBLY* pzAssembly = AddAssembly(4);
    {
        LogActiveScope zActive;
        ASSERT_EQ(0, ax_StoreErrorInfo(pzAssembly, AX_ERRINFO_STORE_MAIN, 7, 0, nullptr, "empty", 0, nullptr, nullptr,
                                       nullptr, nullptr, 255, nullptr))
            << Stack();
        ASSERT_EQ(0, ax_StoreErrorInfo(pzAssembly, AX_ERRINFO_STORE_CACHE, 13, 0, nullptr, "renamed", 0, nullptr,
                                       nullptr, nullptr, nullptr, 255, nullptr));
        ASSERT_EQ(0, ax_StoreErrorInfo(ax_GetModel(), AX_ERRINFO_STORE_MAIN, 18, 0, nullptr, "tol", 0, nullptr,
                                       nullptr, nullptr, nullptr, 255, nullptr));
    }
    ASSERT_EQ(0, ax_RelocateErrorInfoInAssemblyForQox2Log()) << Stack();
    int n = -1;
    EXPECT_EQ(0, ax_GetAllErrorInfoAttr(pzAssembly, &n, nullptr));
    EXPECT_EQ(0, n);
    EXPECT_EQ(0, ax_GetAllErrorInfoAttr(ax_GetModel(), &n, nullptr));
    EXPECT_EQ(2, n);
    // A second relocation finds nothing more to move.
    ASSERT_EQ(0, ax_RelocateErrorInfoInAssemblyForQox2Log());
    const std::string strLog = RunLog([&] { EXPECT_EQ(0, ax_LogWriteErrorInformation(ax_GetModel(), 2)); });
    EXPECT_EQ(0u, strLog.find("<Errors>\n<Error errorType=\"InvalidTolerance\" description=\"tol\" />\n"
                              "<Error errorType=\"EmptyAssembly\" description=\"empty\" >\n"))
        << strLog;
    EXPECT_NE(std::string::npos, strLog.find("<Error errorType=\"ElementNameModification\" description=\"renamed\" >"))
        << strLog;
    // Each moved record names its assembly once.
    size_t nNamed = 0;
    for (size_t i = strLog.find("<VuqEntity"); i != std::string::npos; i = strLog.find("<VuqEntity", i + 1))
        ++nNamed;
    EXPECT_EQ(2u, nNamed) << strLog;
}

} // namespace
