#include "vuq_env/environment/MogCreateObject.h"

#include "vuq_element/qox3_interface/vuq_element_qox3_interface_impl.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

using namespace mox;

namespace {

class CreateObjectTest : public ::testing::Test {
protected:
    void SetUp() override { m_pzSession = axtest::NewKernelSession(); }
    void TearDown() override { m_pzSession.Reset(); }
    KxmObjectFamily* Family() const { return m_pzSession->GetObjectFamily(); }
    KxmModelSessionPtr m_pzSession;
};

TEST_F(CreateObjectTest, CreatedObjectAlwaysHasItsHeader)
{
    KxmSmartPtr<KxmBrepFace> pzFace;
    MogCreateObject(pzFace, Family());
    ASSERT_FALSE(pzFace.IsNull());
    KxmObjectHeader* pzHeader = pzFace.GetObjectHeader();
    ASSERT_NE(nullptr, pzHeader);
    EXPECT_EQ(pzHeader, MogGetObjectHeader(pzFace.Get()));
    EXPECT_EQ(6, pzHeader->GetTypeCode());
    EXPECT_EQ(nullptr, MogGetObjectHeader(nullptr));

    KxmSmartPtr<KxmObject> pzRef;
    MogGetObjectHeaderPtr(pzRef, pzFace.Get());
    EXPECT_EQ(pzHeader, pzRef.GetObjectHeader());
    MogGetObjectHeaderPtr(pzRef, nullptr);
    EXPECT_TRUE(pzRef.IsNull());
}

TEST_F(CreateObjectTest, CastAnswersTheObjectOrNull)
{
    KxmSmartPtr<KxmBrepFace> pzFace;
    MogCreateObject(pzFace, Family());
    KxmObject* pzObject = pzFace.Get();
    EXPECT_EQ(static_cast<KxmElement*>(pzFace.Get()), MogDynamicCastImpl<KxmElement>(pzObject, 0));
    EXPECT_EQ(nullptr, MogDynamicCastImpl<KxmComponent>(pzObject, 0));
    EXPECT_EQ(nullptr, MogDynamicCastImpl<KxmComponent>(static_cast<KxmObjectBase*>(nullptr), 0));
}

TEST_F(CreateObjectTest, RelationTargetsAreCopiedWithinTheCapacity)
{
    KxmSmartPtr<KxmModel> pzModel = m_pzSession->GetModel();
    KxmSmartPtr<KxmComponent> pzComponent = pzModel->CreateComponent(3);
    KxmSmartPtr<KxmCompRep> pzRep = MogCreateObject<KxmCompRep>(Family());
    pzComponent->GetComponentScope()->AddRepresentation(pzRep);
    std::vector<KxmSmartPtr<KxmOccTree>> vTree;
    for (int i = 0; i < 3; ++i)
        vTree.push_back(pzComponent->CreateOccTree(pzRep));
    const auto& ring = pzRep->GetUsingOccurrenceRUHForMoxInternalUse();
    ASSERT_EQ(3u, ring.GetSize());

    int32_t nTarget = 0;
    KxmOccurrence** apzOcc = nullptr;
    ASSERT_EQ(0, q3_GetAllTargetsImpl<KxmOccurrence>(ring, &nTarget, &apzOcc));
    ASSERT_EQ(3, nTarget);
    ASSERT_NE(nullptr, apzOcc);
    int i = 0;
    for (auto it = ring.Begin(); it != ring.End(); ++it, ++i)
        EXPECT_EQ(it.GetRawObject(), apzOcc[i]);
    void* pv = apzOcc;
    ax_free(&pv);

    QrvErrorLogScope log;
    KxmOccurrence* apzTwo[3] = {nullptr, nullptr, nullptr};
    EXPECT_EQ(99, ax_CopySmartPtrToRawPtr(ring.Begin(), ring.End(), 2, apzTwo));
    EXPECT_NE(nullptr, apzTwo[1]) << "the places written before the failure stay written";
    EXPECT_EQ(nullptr, apzTwo[2]);
    EXPECT_TRUE(log.Raised("nCopy < nOut"));
    EXPECT_THROW(q3_GetAllTargetsImpl<KxmOccurrence>(ring, nullptr, &apzOcc), KxuException);

    vTree.clear();
}

TEST_F(CreateObjectTest, EmptyRelationGivesNoArray)
{
    KxmSmartPtr<KxmCompRep> pzRep = MogCreateObject<KxmCompRep>(Family());
    int32_t nTarget = 5;
    KxmOccurrence** apzOcc = reinterpret_cast<KxmOccurrence**>(0x1);
    ASSERT_EQ(0, q3_GetAllTargetsImpl<KxmOccurrence>(pzRep->GetUsingOccurrenceRUHForMoxInternalUse(), &nTarget,
                                                     &apzOcc));
    EXPECT_EQ(0, nTarget);
    EXPECT_EQ(nullptr, apzOcc);
}

} // namespace
