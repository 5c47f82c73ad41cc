// Persistent ids before a format-3 write: after more than one file read
// part by part, the unloaded comp reps of the model's trees are stored
// anew (their contents unchanged) and the flags come back as they were. A
// B-rep comp rep that its own unload wrote, whose ids all kept their
// entries, keeps its file: loading it would change nothing; one whose ids
// lost an entry is loaded, its ids made unique, and stored anew.
#include "vuq_element/conversion/q3_SetupPersistIdDuplicationCheck.h"

#include "vuq_element/conversion/BrepArchiveTestSupport.h"
#include "vuq_file/entry_point/BrepMemberTestSupport.h"
#include "vuq_file/entry_point/ax_UnloadToTemporaryFileImpl.h"
#include "vuq_polygon/KplPolygonRepSubHandler.h"
#include "vuq_polygon/PolygonRepTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "hdr/testing/SessionArchive.h"
#include "mox_model/archive/KxmHeaderManager.h"
#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/archive/MogPersistId.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/rep/KxmCompRepUnloadedData.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmComponentScope.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

class AvoidDuplicatePersistIdTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_pzSession = QrvNewMoxSession();
        const mox::KxmComponentPtr pzPart = m_pzSession->GetModel()->CreateComponent(3);
        m_pzRep = mox::MogCreateObject<mox::KxmCompRep>(m_pzSession->GetObjectFamily());
        m_pzRep->SetCompRepTypeName("PolygonRep");
        pzPart->GetComponentScope()->AddRepresentation(m_pzRep);
        m_pzSession->GetModel()->AttachOccTree(pzPart->CreateOccTree(m_pzRep));
        polytest::FillRich(m_pzRep, 3);
        m_strContents = polytest::Describe(m_pzRep);
        ASSERT_EQ(0, ax_UnloadPolygonRepToTemporaryFileImpl(m_pzRep, KutVersionInfo(3, 2, 0, 0)));
        ASSERT_FALSE(m_pzRep->IsLoaded());
    }
    std::string LoadedContents()
    {
        std::unique_ptr<mox::KxmCompRepUnloadedData> pzUsed;
        m_pzRep->LoadTemporaryFile(&pzUsed);
        return polytest::Describe(m_pzRep);
    }

    mox::KxmModelSessionPtr m_pzSession;
    mox::KxmCompRepPtr m_pzRep;
    std::string m_strContents;
};

TEST_F(AvoidDuplicatePersistIdTest, TheUnloadedCompRepsAreStoredAnewFromTheSecondFileOn)
{
    m_pzSession->SetPersistIdDuplicationCheckFlags(1);
    for (int nRead = 0; nRead <= 2; ++nRead) {
        SCOPED_TRACE(nRead);
        while (m_pzSession->GetFileReadCount() < nRead)
            m_pzSession->IncrementFileReadCount();
        const mox::KxmCompRepUnloadedData* pzBefore = m_pzRep->GetUnloadedBrepDataForVuqInternalUse();
        QrvErrorLogScope zLog;
        ASSERT_EQ(0, q3_AvoidDuplicatePersistIdOnWrite(m_pzSession.Get()));
        EXPECT_EQ(1, m_pzSession->GetPersistIdDuplicationCheckFlags());
        ASSERT_FALSE(m_pzRep->IsLoaded());
        // Up to one file the data stay; from two on they are new.
        EXPECT_EQ(nRead <= 1, pzBefore == m_pzRep->GetUnloadedBrepDataForVuqInternalUse());
    }
    EXPECT_EQ(m_strContents, LoadedContents());
}

// A cube's comp rep in the model's tree, unloaded by its own unload as the
// conversion's pre-processing leaves it, and a second cube that stays
// loaded; two files read part by part.
class AvoidDuplicateBrepIdTest : public brmtest::BrepMemberFixture {
protected:
    using PersistId = mox::KxmCompRepUnloadedData::PersistId;

    void SetUp() override
    {
        BrepMemberFixture::SetUp();
        m_pzCube = NewCubeBody();
        ShowInModel(m_pzCube);
        m_pzOther = NewCubeBody(2.0);
        ShowInModel(m_pzOther);
        m_pzRep = CompRepOf(m_pzCube);
        // The first unload adds the body's log records: the contents to
        // compare with are those of a body unloaded once.
        Unload();
        Load();
        m_vBefore = axtest::BodyArchive(m_pzCube);
        m_setIdsBefore = IdsOf(m_pzCube);
        while (m_pzSession->GetFileReadCount() < 2)
            m_pzSession->IncrementFileReadCount();
    }
    // The comp rep goes before the model it belongs to.
    void TearDown() override
    {
        m_pzRep.Release();
        BrepMemberFixture::TearDown();
    }

    // The persistent ids of the body's B-rep elements.
    static std::set<std::string> IdsOf(_AX_BODY* pzBody)
    {
        std::set<std::string> set;
        for (int iList : {AX_LIST_BODY_VERTEX, AX_LIST_BODY_EDGE, AX_LIST_BODY_TSUR, AX_LIST_BODY_LOOP,
                          AX_LIST_BODY_FACE, AX_LIST_BODY_SHELL, AX_LIST_BODY_VOLUME}) {
            for (AX_ELEMENT* p : axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(pzBody), iList)) {
                std::string str;
                const auto pz = axtest::BrepObjectOf<mox::KxmElement>(p);
                if (!pz.IsNull() && pz->GetPersistIdProperty(&str))
                    set.insert(str);
            }
        }
        return set;
    }

    void Unload()
    {
        ASSERT_EQ(0, ax_UnloadToTemporaryFileImpl(m_pzRep, KutVersionInfo(3, 4, 0, 0)));
        ASSERT_FALSE(m_pzRep->IsLoaded());
    }

    // Loaded back as the refresh loads it.
    void Load()
    {
        std::unique_ptr<mox::KxmCompRepUnloadedData> pzUsed;
        m_pzRep->LoadTemporaryFile(&pzUsed);
        m_pzRep->ClearUnloadedBrepData();
        ASSERT_TRUE(m_pzRep->IsLoaded());
    }

    // The id of one of the unloaded elements.
    PersistId FirstId()
    {
        const auto& vIds = m_pzRep->GetUnloadedBrepDataForVuqInternalUse()->GetPersistIdList();
        EXPECT_FALSE(vIds.empty());
        return vIds.empty() ? PersistId() : vIds.front();
    }

    // The id's unloaded entry leaves the id map (as when the file's ids were
    // never told to it).
    void DropEntry(const PersistId& zId)
    {
        mox::KxmHeaderManager::RemoveFromUuidMapInUnloadedCompRep(zId.data(), m_pzRep.Get());
    }

    _AX_BODY* m_pzCube = nullptr;
    _AX_BODY* m_pzOther = nullptr;
    mox::KxmCompRepPtr m_pzRep;
    axtest::BrepArchiveBytes m_vBefore;
    std::set<std::string> m_setIdsBefore;
};

TEST_F(AvoidDuplicateBrepIdTest, OnlyACompRepWhoseIdsLostTheirEntriesIsStoredAnew)
{
    struct Case {
        const char* acName;
        std::function<void(const PersistId&)> fnBefore;
        bool bStoredAnew;
        // The id then belongs to the loaded cube's face alone.
        bool bFirstIdRenewed;
    };
    const Case aCases[] = {
        {"every id kept its entry", [](const PersistId&) {}, false, false},
        {"an id lost its entry", [this](const PersistId& zId) { DropEntry(zId); }, true, false},
        {"an id lost its entry and a loaded element has it",
         [this](const PersistId& zId) {
             DropEntry(zId);
             const auto vFaces = axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(m_pzOther), AX_LIST_BODY_FACE);
             ASSERT_FALSE(vFaces.empty());
             axtest::BrepObjectOf<mox::KxmElement>(vFaces.front())->SetPersistId(zId.data(), nullptr);
         },
         true, true},
    };
    for (const Case& zCase : aCases) {
        SCOPED_TRACE(zCase.acName);
        Unload();
        const PersistId zFirst = FirstId();
        const std::string strFirst = mox::MogPersistIdFromBinary(zFirst.data());
        zCase.fnBefore(zFirst);
        // A mark of the data the comp rep holds now (data made anew have it off).
        m_pzRep->ConfigureNotToDeleteUnloadedBrepData();
        QrvErrorLogScope zLog;
        ASSERT_EQ(0, q3_AvoidDuplicatePersistIdOnWrite(m_pzSession.Get()));
        EXPECT_EQ(0, m_pzSession->GetPersistIdDuplicationCheckFlags());
        ASSERT_FALSE(m_pzRep->IsLoaded());
        EXPECT_EQ(zCase.bStoredAnew, !m_pzRep->GetUnloadedBrepDataForVuqInternalUse()->IsNotToDelete());
        Load();
        const std::set<std::string> setIds = IdsOf(m_pzCube);
        EXPECT_EQ(m_setIdsBefore.size(), setIds.size());
        EXPECT_EQ(zCase.bFirstIdRenewed, setIds.count(strFirst) == 0);
        bool bAmbiguous = false;
        EXPECT_NE(nullptr, mox::KxmObject::FromUuid(m_pzSession.Get(), zFirst.data(), bAmbiguous));
        EXPECT_FALSE(bAmbiguous);
        if (!zCase.bFirstIdRenewed) {
            EXPECT_EQ(m_setIdsBefore, setIds);
            const axtest::BrepArchiveBytes vAfter = axtest::BodyArchive(m_pzCube);
            EXPECT_TRUE(m_vBefore == vAfter) << axtest::BrepArchiveDifference(m_vBefore, vAfter);
        }
    }
}

TEST(AvoidDuplicatePersistIdNullTest, ANullSessionIsRefused)
{
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, q3_AvoidDuplicatePersistIdOnWrite(nullptr));
    EXPECT_TRUE(zLog.Has("q3_AvoidDuplicatePersistIdOnWrite", "pzModel != 0"));
}

} // namespace
