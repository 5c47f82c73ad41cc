// Re-reading one comp-rep sub file into the comp rep it was written from:
// the elements read come back with the persistent ids they were written
// with, references from elsewhere reach them, and the comp rep keeps its
// body id; bad arguments and unknown sub-file kinds are refused.
#include "vuq_file/entry_point/q3_ReadCompRepFromMultiFile.h"

#include "vuq_file/entry_point/BrepMemberTestSupport.h"
#include "vuq_file/entry_point/ComponentFileTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/rep/KxmBrepVolume.h"
#include "mox_model/scope/KxmElementOwnerScope.h"
#include "mox_model/scope/KxmImportedElement.h"
#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using mox::KxmCompRepPtr;

class ReadCompRepFromMultiFileTest : public brmtest::BrepMemberFixture {
protected:
    void TearDown() override
    {
        ax_SetSwitch(AX_SW_PART_WISE_CNV, 0);
        brmtest::BrepMemberFixture::TearDown();
    }

    // The persistent ids of the comp rep's B-rep elements, through its body.
    static std::set<std::string> PersistIdsOf(const KxmCompRepPtr& pzRep)
    {
        std::set<std::string> zIds;
        _AX_BODY* pzBody = vuq::KelElementCast::GetQox2Body(pzRep);
        for (int iList : {AX_LIST_BODY_VERTEX, AX_LIST_BODY_EDGE, AX_LIST_BODY_TSUR, AX_LIST_BODY_LOOP,
                          AX_LIST_BODY_FACE, AX_LIST_BODY_SHELL, AX_LIST_BODY_VOLUME}) {
            for (AX_ELEMENT* p : axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(pzBody), iList))
                zIds.insert(PersistIdOf(axtest::BrepObjectOf<mox::KxmElement>(p)));
        }
        return zIds;
    }

    static std::string PersistIdOf(const mox::KxmSmartPtr<mox::KxmElement>& pz)
    {
        std::string str;
        if (!pz.IsNull())
            pz->GetPersistIdProperty(&str);
        return str;
    }
};

// The comp rep re-read is one a read made (a comp rep of the kernel, bound
// to its body as every comp rep read is).
TEST_F(ReadCompRepFromMultiFileTest, ABrepReadAgainKeepsItsIdsAndTheReferencesToIt)
{
    m_pzCube = NewCubeBody();
    ShowInModel(m_pzCube);
    std::string strDir;
    const brmtest::Files mapFiles = WriteDocument(m_pzSession, KutVersionInfo(3, 4, 0, 0), &strDir);
    std::string strSubFile;
    for (const auto& zFile : mapFiles) {
        if (zFile.first.size() > 9 && zFile.first.compare(zFile.first.size() - 9, 9, ".qox_brep") == 0)
            strSubFile = zFile.first;
    }
    ASSERT_FALSE(strSubFile.empty());
    // Also while comp reps read from packages are left unloaded (part-wise
    // conversion): the comp rep read again is needed now.
    for (int iPartWise : {0, 1}) {
        SCOPED_TRACE(iPartWise);
        ax_SetSwitch(AX_SW_PART_WISE_CNV, 0);
        const mox::KxmModelSessionPtr pzSession = EnterNewModel();
        ReadDocument(pzSession, strDir);
        const std::vector<KxmCompRepPtr> vpzReps = BrepsOf(pzSession);
        ASSERT_EQ(1u, vpzReps.size());
        const KxmCompRepPtr pzRep = vpzReps.front();
        _AX_BODY* pzFirstBody = vuq::KelElementCast::GetQox2Body(pzRep);
        ASSERT_NE(nullptr, pzFirstBody);
        const int32_t iBodyId = pzFirstBody->iId;

        // An attribute of the model component refers to an edge of the cube.
        const std::vector<AX_ELEMENT*> vpzEdges =
            axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(pzFirstBody), AX_LIST_BODY_EDGE);
        ASSERT_FALSE(vpzEdges.empty());
        mox::KxmElementPtr pzEdge = axtest::BrepObjectOf<mox::KxmElement>(vpzEdges.back());
        ASSERT_FALSE(pzEdge.IsNull());
        const std::string strEdgeId = PersistIdOf(pzEdge);
        ASSERT_FALSE(strEdgeId.empty());
        const mox::KxmComponentPtr pzTop = pzSession->GetModel()->GetModelComponentForVuqInternalUse();
        const mox::KxmSmartPtr<mox::KxmImportedElement> pzReference =
            pzTop->OnGetChildScope()->CreateImportedElement(pzEdge->PrepareElementAlias());
        const mox::KxmAttributePtr pzAttribute = pzTop->CreateAttribute();
        pzAttribute->SetAttributeType(1000);
        pzAttribute->InsertElementProperty("$Target", mox::KxmElementPtr(pzReference));
        const std::string strDescribed = cfrtest::DescribeBody(pzRep);
        const std::set<std::string> zIdsBefore = PersistIdsOf(pzRep);
        ASSERT_FALSE(zIdsBefore.empty());

        // Nobody holds the edge read over: it goes with its comp rep's content.
        pzEdge.Release();
        ax_SetSwitch(AX_SW_PART_WISE_CNV, iPartWise);
        QrvErrorLogScope zLog;
        ASSERT_EQ(0, q3_ReadCompRepFromMultiFile(pzRep, (strDir + "/" + strSubFile).c_str(), 3, 4))
            << cfrtest::ErrorStackText();
        EXPECT_EQ(strDescribed, cfrtest::DescribeBody(pzRep));
        EXPECT_EQ(zIdsBefore, PersistIdsOf(pzRep));
        _AX_BODY* pzBody = vuq::KelElementCast::GetQox2Body(pzRep);
        ASSERT_NE(nullptr, pzBody);
        EXPECT_EQ(iBodyId, pzBody->iId);
        EXPECT_EQ(1u, axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(ax_GetModel()), AX_LIST_MODEL_BODY).size());
        // The reference reaches the edge read, which has the old edge's id.
        const mox::KxmElementPtr pzReached = pzReference->GetReferredElement();
        ASSERT_FALSE(pzReached.IsNull());
        bool bInBody = false;
        for (AX_ELEMENT* p : axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(pzBody), AX_LIST_BODY_EDGE))
            bInBody = bInBody || axtest::BrepObjectOf<mox::KxmElement>(p) == pzReached;
        EXPECT_TRUE(bInBody);
        EXPECT_EQ(strEdgeId, PersistIdOf(pzReached));
        // No check is left installed.
        EXPECT_EQ(nullptr, pzSession->GetDuplicatedPersistIdCallback());
        ax_SetSwitch(AX_SW_PART_WISE_CNV, 0);
    }
}

// Each bad call fails with 99 and its text; a failed read leaves no check
// installed.
TEST_F(ReadCompRepFromMultiFileTest, BadCallsAreRefusedWithTheirTexts)
{
    m_pzCube = NewCubeBody();
    const KxmCompRepPtr pzRep = CompRepOf(m_pzCube);
    const std::string strMissing = m_zDir.File("missing.qox_brep");
    struct Case {
        const char* acName;
        KxmCompRepPtr pzRep;
        const char* acFile;
        const char* acText;
    };
    const Case azCases[] = {
        {"no comp rep", KxmCompRepPtr(), "a.qox_brep", "pzCompRep != 0"},
        {"no file name", pzRep, nullptr, "pcCompRepFileName != 0"},
        {"another kind of file", pzRep, "a.qox_comprep", "st_CheckCompRepTypeByFileName"},
        {"no extension", pzRep, "qox_brep", "st_CheckCompRepTypeByFileName"},
        {"a missing file", pzRep, strMissing.c_str(), nullptr},
    };
    const size_t nBodies = axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(ax_GetModel()), AX_LIST_MODEL_BODY).size();
    for (const Case& z : azCases) {
        SCOPED_TRACE(z.acName);
        QrvErrorLogScope zLog;
        EXPECT_EQ(99, q3_ReadCompRepFromMultiFile(z.pzRep, z.acFile, 3, 4));
        // A failed read leaves no body of its own behind.
        EXPECT_EQ(nBodies, axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(ax_GetModel()), AX_LIST_MODEL_BODY).size());
        if (z.acText != nullptr) {
            EXPECT_TRUE(zLog.Has(nullptr, z.acText)) << cfrtest::ErrorStackText();
        }
        EXPECT_EQ(nullptr, m_pzSession->GetDuplicatedPersistIdCallback());
    }
    // A later version than the reader knows.
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, q3_ReadCompRepFromMultiFile(pzRep, "a.qox_brep", 3, 9));
    EXPECT_TRUE(zLog.Has(nullptr, "This file is latter than available and it cannot be read."))
        << cfrtest::ErrorStackText();
}

} // namespace

namespace {

// A polygon comp rep's sub file read again into it: its contents come
// back with the ids they were written with.
TEST_F(ReadCompRepFromMultiFileTest, APolygonRepReadAgainKeepsItsContentsAndIds)
{
    const mox::KxmComponentPtr pzPart = m_pzSession->GetModel()->CreateComponent(3);
    const KxmCompRepPtr pzRep = mox::MogCreateObject<mox::KxmCompRep>(m_pzSession->GetObjectFamily());
    pzRep->SetCompRepTypeName("PolygonRep");
    pzPart->GetComponentScope()->AddRepresentation(pzRep);
    pzPart->CreateOccTree(pzRep);
    qox3test::ContentModel::Fill(pzRep, 2);
    const std::string strContents = qox3test::ContentsOf(pzRep);
    std::set<std::string> zIdsBefore;
    for (const auto& pzChild : pzRep->GetCompRepScope()->GetChildElementList().CollectMembers())
        zIdsBefore.insert(PersistIdOf(mox::KxmElementPtr(pzChild)));

    const std::string strMain = m_zDir.File("part.xml");
    vuq::KelQox3XmlWriter zWriter(KutVersionInfo(3, 4, 0, 0));
    ASSERT_EQ(0, ax_ConfigureQox3XmlWriter(&zWriter, 100001));
    zWriter.WriteQox3(m_pzSession, strMain, pzPart, nullptr);
    std::string strSubFile;
    for (const auto& zFile : qox3test::FilesIn(m_zDir.Path().string())) {
        if (zFile.first.size() > 9 && zFile.first.compare(zFile.first.size() - 9, 9, ".qox_poly") == 0)
            strSubFile = m_zDir.File(zFile.first);
    }
    ASSERT_FALSE(strSubFile.empty());

    QrvErrorLogScope zLog;
    ASSERT_EQ(0, q3_ReadCompRepFromMultiFile(pzRep, strSubFile.c_str(), 3, 4)) << cfrtest::ErrorStackText();
    EXPECT_EQ(strContents, qox3test::ContentsOf(pzRep));
    std::set<std::string> zIdsAfter;
    for (const auto& pzChild : pzRep->GetCompRepScope()->GetChildElementList().CollectMembers())
        zIdsAfter.insert(PersistIdOf(mox::KxmElementPtr(pzChild)));
    EXPECT_EQ(zIdsBefore, zIdsAfter);
    EXPECT_EQ(nullptr, m_pzSession->GetDuplicatedPersistIdCallback());
}

} // namespace
