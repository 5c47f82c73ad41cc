/*
 * Exercises a face that belongs to no volume: its null owner scope, the stored form of its group
 * number and its deletion. Each test gets a new model session, whose object family creates the
 * faces.
 */
#include "mox_model/polygon/KxmPolygonFace.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/scope/KxmObjectFamily.h"
#include "mox_model/scope/KxmPropertyTestHelper.h"
#include "mox_model/scope/KxmRuntimeClassTable.h"

#include <gtest/gtest.h>

namespace mox {

namespace {

using test::Bytes;

class KxmPolygonFaceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The classes are registered before the session is created from the table.
        KxmRuntimeClassTablePtr pzTable(new KxmRuntimeClassTable);
        KxmRuntimeClassTable::RegisterRuntimeClassOfMoxClass(pzTable);
        m_pzSession = KxmModelSession::CreateModel(pzTable);
    }
    void TearDown() override { m_pzSession.Reset(); }
    KxmPolygonFacePtr Fresh() { return MogCreateObject<KxmPolygonFace>(m_pzSession->GetObjectFamily()); }

    KxmModelSessionPtr m_pzSession;
};

} // namespace

TEST_F(KxmPolygonFaceTest, UnlinkedFaceAndGroupNumberForm)
{
    KxmPolygonFacePtr pzFace = Fresh();
    EXPECT_TRUE(pzFace->GetElementOwnerScope().IsNull());
    EXPECT_TRUE(pzFace->CanHavePersistId());

    // The group number as a compact size, also past the one-byte form.
    pzFace->SetPolygonGroupIndexForMoxInternalUse(300);
    for (uint32_t nMode : {uint32_t(KxmArchive::MODE_STORE), uint32_t(KxmArchive::MODE_STORE | KxmArchive::MODE_MEMENTO)}) {
        const Bytes v = test::Store(true, [&](KxmArchive& ar) { pzFace->SerializeContents(ar); }, nMode);
        // 300 is 0x012C: a marker byte 0xFF, then the value in eight bytes, low byte first (0x2C =
        // 44, 0x01 = 256).
        const Bytes vTail = {0xFF, 0x2C, 0x01, 0, 0, 0, 0, 0, 0};
        ASSERT_GE(v.size(), vTail.size());
        // Only the tail is compared, since the base element writes its own part in front.
        EXPECT_EQ(vTail, Bytes(v.end() - static_cast<std::ptrdiff_t>(vTail.size()), v.end()));
        KxmPolygonFacePtr pzBack = Fresh();
        // The memento bit is carried over so that loading expects the same form that storing used.
        const uint32_t nLoad = (nMode & KxmArchive::MODE_MEMENTO) | KxmArchive::MODE_LOAD;
        test::Load(v, true, [&](KxmArchive& ar) { pzBack->SerializeContents(ar); }, nLoad);
        EXPECT_EQ(300u, pzBack->GetPolygonGroupIndex());
    }
    // A face in no volume can be deleted.
    pzFace->DeleteElement();
}

} // namespace mox
