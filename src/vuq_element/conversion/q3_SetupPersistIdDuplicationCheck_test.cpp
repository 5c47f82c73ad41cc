// Persistent ids before a format-3 write: after more than one file read
// part by part, the unloaded comp reps of the model's trees are stored
// anew (their contents unchanged) and the flags come back as they were.
#include "vuq_element/conversion/q3_SetupPersistIdDuplicationCheck.h"

#include "vuq_polygon/KplPolygonRepSubHandler.h"
#include "vuq_polygon/PolygonRepTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "hdr/testing/SessionArchive.h"
#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/rep/KxmCompRepUnloadedData.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmComponentScope.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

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

TEST(AvoidDuplicatePersistIdNullTest, ANullSessionIsRefused)
{
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, q3_AvoidDuplicatePersistIdOnWrite(nullptr));
    EXPECT_TRUE(zLog.Has("q3_AvoidDuplicatePersistIdOnWrite", "pzModel != 0"));
}

} // namespace
