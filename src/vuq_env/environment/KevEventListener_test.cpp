// The model's event listener: copies and transformations of attributes
// reach the owners' log entity containers; the reader's new components and
// model-component attributes reach the kernel's tables and collections.
#include "vuq_env/environment/KevEventListener.h"

#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_access/model_data/ax_ModelQox3Entity.h"
#include "vuq_env/environment/KevTestSupport.h"
#include "vuq_env/environment/ax_HandleLogEntityContainer.h"

#include "mox_model/archive/KxmElementMap.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmVuqElementOwnerEvent.h"

#include <vector>

namespace {

using mox::KxmSmartPtr;
using vuq::KelLogEntityContainer;
using vuq::KevEventListener;

// Error information reduced to one number, so that copying and transforming can be read off: a
// copy carries the number over, and a transformation multiplies it by the first matrix entry.
class TstScaledInfo : public vuq::KelErrorInfoBase {
public:
    explicit TstScaledInfo(double dValue) : m_dValue(dValue) {}
    // The copy is a separate object made from the current value, so scaling one later leaves the
    // other as it was. The map is not used because there is no element reference to translate.
    KelErrorInfoBase* CopyErrorInfo(mox::KxmElementMap*) const override { return new TstScaledInfo(m_dValue); }
    // Only adMatrix[0] counts and the plain double is ignored, so 1.5 under a matrix starting with
    // 4.0 becomes 6.0.
    void TransformErrorInfo(double, const double* adMatrix) override { m_dValue *= adMatrix[0]; }
    int32_t Serialize(std::ostream&, const int32_t&) override { return 0; }
    void RecordEntityData() override {}
    bool IsRelatedTo(const mox::KxmSmartPtr<mox::KxmElement>&) const override { return false; }
    double m_dValue;
};

// Gives -1.0 for an empty container; the tests store positive values, so the two cannot be
// confused. The cast is unchecked and holds because these tests put nothing but TstScaledInfo in.
double FirstValue(const KxmSmartPtr<KelLogEntityContainer>& pzContainer)
{
    KelLogEntityContainer::ErrorInfoList vpz;
    pzContainer->GetAllErrorInfo(&vpz);
    return vpz.empty() ? -1.0 : static_cast<const TstScaledInfo*>(vpz.front())->m_dValue;
}

// The reader option takes a plain function pointer without a context argument, so the calls have
// to be recorded outside the test object. The pointers are kept for comparison and are not owned.
std::vector<mox::KxmComponent*> s_vpzCalledWith;
void RecordComponent(mox::KxmComponent* pzComponent)
{
    s_vpzCalledWith.push_back(pzComponent);
}

class EventListenerTest : public kevtest::VuqModelFixture {
protected:
    // Attribute ids are entered in their owner's table, which the lists find.
    void SetUp() override
    {
        // The lists come before the fixture's own set-up. A failure returns from here at once, and
        // the fixture's part is then not run.
        ASSERT_EQ(0, st_InitializeVuqList());
        VuqModelFixture::SetUp();
    }
    // Null when the model record holds a listener of another class, which the first test rules
    // out. The record keeps the ownership.
    KevEventListener* Listener() const
    {
        return dynamic_cast<KevEventListener*>(m_pzModel->pzQox3Entity->pzEventListener.get());
    }
    void DispatchReaderEvent(int32_t iType, const KxmSmartPtr<mox::KxmComponent>& pzComp,
                             const KxmSmartPtr<mox::KxmAttribute>& pzAttr)
    {
        // Feeds one hand-made event through a dispatcher that knows just the model's listener, so
        // the reader's part is tested without reading any XML.
        vuq::KelQox3XmlReaderEvent zEvent;
        zEvent.m_iType = iType;
        zEvent.m_iComponentNumber = 7;
        zEvent.m_pzComponent = pzComp;
        zEvent.m_pzAttribute = pzAttr;
        vuq::KelQox3XmlReaderEventDispatcher zDispatcher;
        zDispatcher.AddListener(Listener());
        zDispatcher.Dispatch(zEvent);
    }
};

TEST_F(EventListenerTest, ModelRecordHoldsTheListenerRegisteredWithItsSession)
{
    // Fatal, because the lines below dereference the listener.
    ASSERT_NE(Listener(), nullptr);
    EXPECT_TRUE(m_pzSession->GetVuqElementOwnerEventDispatcher().IsListener(Listener()));
    const vuq::KevQox3ReaderOption& zOption = Listener()->GetReaderOption();
    EXPECT_EQ(zOption.iReadBrep, 1);
    EXPECT_EQ(zOption.iReadPolygonRep, 1);
    EXPECT_EQ(zOption.pfCreatedComponentCallback, nullptr);
    EXPECT_EQ(zOption.iReserved, 0);
    EXPECT_EQ(zOption.iSetting, 1);
}

TEST_F(EventListenerTest, CopiedAttributesBringTheErrorInformationAlong)
{
    const KxmSmartPtr<mox::KxmComponent> pzSource = Model()->CreateComponent(1);
    const KxmSmartPtr<mox::KxmComponent> pzTarget = Model()->CreateComponent(1);
    pzSource->CreateAttribute();
    {
        // Each copy has its own map in its own scope, so the second copy does not see what the
        // first one recorded.
        mox::KxmElementMap zMap;
        pzTarget->CopyAllAttributeFrom(pzSource, &zMap);
    }
    // No container on the source side: none is made on the other.
    EXPECT_TRUE(KelLogEntityContainer::FindInstanceFor(pzTarget).IsNull());

    KxmSmartPtr<KelLogEntityContainer> pzSourceContainer;
    ASSERT_EQ(0, ax_PrepareElementOwnerLogEntityContainer(pzSource, &pzSourceContainer));
    pzSourceContainer->AddErrorInfo(new TstScaledInfo(2.5));
    {
        mox::KxmElementMap zMap;
        pzTarget->CopyAllAttributeFrom(pzSource, &zMap);
    }
    // The target's container is looked up, not prepared, so finding one shows that the copy made
    // it.
    const KxmSmartPtr<KelLogEntityContainer> pzTargetContainer = KelLogEntityContainer::FindInstanceFor(pzTarget);
    ASSERT_FALSE(pzTargetContainer.IsNull());
    EXPECT_EQ(FirstValue(pzTargetContainer), 2.5);
    // The source still has its entry: the information is copied and not moved.
    EXPECT_EQ(FirstValue(pzSourceContainer), 2.5);
}

TEST_F(EventListenerTest, TransformedAttributesTransformTheContainer)
{
    const KxmSmartPtr<mox::KxmComponent> pzComp = Model()->CreateComponent(1);
    KxmSmartPtr<KelLogEntityContainer> pzContainer;
    ASSERT_EQ(0, ax_PrepareElementOwnerLogEntityContainer(pzComp, &pzContainer));
    pzContainer->AddErrorInfo(new TstScaledInfo(1.5));

    // The event is built by hand and sent through the session's dispatcher, which tests the
    // registration as well as the listener's handling.
    mox::KxmVuqElementOwnerEvent zEvent;
    zEvent.m_iType = mox::KXM_ELEMENT_OWNER_EVENT_POST_TRANSFORM_ALL_ATTRIBUTE;
    zEvent.m_pzOwner = pzComp;
    zEvent.m_adMatrix[0] = 4.0;
    m_pzSession->GetVuqElementOwnerEventDispatcher().Dispatch(zEvent);
    // 1.5 scaled by the matrix entry 4.0 gives 6.0; a second delivery of the same event would give
    // 24.0.
    EXPECT_EQ(FirstValue(pzContainer), 6.0);
    // An owner without container is left alone.
    zEvent.m_pzOwner = Model()->CreateComponent(1);
    m_pzSession->GetVuqElementOwnerEventDispatcher().Dispatch(zEvent);
    EXPECT_TRUE(KelLogEntityContainer::FindInstanceFor(zEvent.m_pzOwner).IsNull());
}

TEST_F(EventListenerTest, ModelComponentAttributesEnterTheModelTable)
{
    AX_INDEX_TABLE* pzTable = nullptr;
    ASSERT_EQ(0, ax_GetModelAttrIndex(m_pzModel, &pzTable));
    // The table is put in use before the event, so the count of 1 below can come only from the one
    // attribute dispatched.
    ASSERT_EQ(0, ax_InitializeIndexTable(pzTable));
    KevEventListener::AttributeList vzCreated;
    Listener()->SetCreatedAttributeList(&vzCreated);

    const KxmSmartPtr<mox::KxmComponent> pzModelComp = Model()->GetModelComponentForVuqInternalUse();
    const KxmSmartPtr<mox::KxmAttribute> pzAttr = pzModelComp->CreateAttribute();
    DispatchReaderEvent(vuq::KEL_QOX3_READER_EVENT_CREATE_COMPONENT_ATTRIBUTE, pzModelComp, pzAttr);
    EXPECT_EQ(pzAttr->GetElementId(), -1);
    int32_t nInTable = 0;
    ASSERT_EQ(0, ax_GetIndexElementNumber(pzTable, &nInTable));
    EXPECT_EQ(nInTable, 1);
    ASSERT_EQ(vzCreated.size(), 1u);
    EXPECT_EQ(vzCreated[0].Get(), pzAttr.Get());

    // Attributes of other components are left alone.
    const KxmSmartPtr<mox::KxmComponent> pzOther = Model()->CreateComponent(1);
    const KxmSmartPtr<mox::KxmAttribute> pzOtherAttr = pzOther->CreateAttribute();
    // The id given at creation is remembered, since the event must not replace it with -1 for an
    // attribute of an ordinary component.
    const int32_t iId = pzOtherAttr->GetElementId();
    DispatchReaderEvent(vuq::KEL_QOX3_READER_EVENT_CREATE_COMPONENT_ATTRIBUTE, pzOther, pzOtherAttr);
    EXPECT_EQ(pzOtherAttr->GetElementId(), iId);
    ASSERT_EQ(0, ax_GetIndexElementNumber(pzTable, &nInTable));
    EXPECT_EQ(nInTable, 1);
    EXPECT_EQ(vzCreated.size(), 1u);
    // The listener keeps only the address of this local list, so it is taken off before the list
    // goes out of scope.
    Listener()->SetCreatedAttributeList(nullptr);
    ax_TerminateIndexTable(pzTable);
}

TEST_F(EventListenerTest, CreatedComponentsReachTheCallbackAndTheCollection)
{
    const KxmSmartPtr<mox::KxmComponent> pzComp = Model()->CreateComponent(1);
    // The record outlives a single test, so it is emptied before anything is counted.
    s_vpzCalledWith.clear();
    // Neither set: nothing happens.
    DispatchReaderEvent(vuq::KEL_QOX3_READER_EVENT_CREATE_COMPONENT, pzComp, KxmSmartPtr<mox::KxmAttribute>());

    // The current options are read, changed in one field and written back, which keeps the other
    // settings.
    vuq::KevQox3ReaderOption zOption = Listener()->GetReaderOption();
    zOption.pfCreatedComponentCallback = &RecordComponent;
    Listener()->SetReaderOption(zOption);
    KevEventListener::ComponentList vzCreated;
    Listener()->SetCreatedComponentList(&vzCreated);
    DispatchReaderEvent(vuq::KEL_QOX3_READER_EVENT_CREATE_COMPONENT, pzComp, KxmSmartPtr<mox::KxmAttribute>());
    // Two events were sent but one call is expected, since the first came before the callback was
    // set.
    ASSERT_EQ(s_vpzCalledWith.size(), 1u);
    EXPECT_EQ(s_vpzCalledWith[0], pzComp.Get());
    ASSERT_EQ(vzCreated.size(), 1u);
    EXPECT_EQ(vzCreated[0].Get(), pzComp.Get());
    // Taken off for the same reason as the attribute list: the collection is local to this test.
    Listener()->SetCreatedComponentList(nullptr);
}

} // namespace
