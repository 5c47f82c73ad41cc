// Id texts of document elements taken apart, and the reader's events
// reaching their listeners by type.
#include "vuq_qox3/xml/KelQox3XmlReaderEventListener.h"
#include "vuq_qox3/xml/KelXmlAnchorText.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_utility/base/KxuException.h"
#include "testing/ErrorLogScope.h"
#include "testing/SessionArchive.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using mox::KelXmlAnchorText;

TEST(AnchorText, HeaderAndNumber)
{
    // The header is what stands before the digits and the number is their value. Without digits
    // the number is 0, so "abc" and "c0" both give 0. A text of digits alone has an empty header.
    const struct {
        const char* acText;
        const char* acHeader;
        int32_t iNumber;
    } aCase[] = {
        {"r12", "r", 12}, {"oi7", "oi", 7}, {"abc", "abc", 0}, {"c0", "c", 0}, {"7", "", 7},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acText);
        const KelXmlAnchorText zAnchor(c.acText);
        EXPECT_EQ(zAnchor.GetHeader(), c.acHeader);
        EXPECT_EQ(zAnchor.GetIdNumber(), c.iNumber);
        // Joining header and number is checked above 0 only, since "abc" also reports 0 but has no
        // digit to rebuild.
        if (c.iNumber > 0) {
            EXPECT_EQ(KelXmlAnchorText(c.acHeader, c.iNumber).GetValue(), c.acText);
        }
    }
    // An empty text can be constructed; it is the getters that throw. Both run under one log
    // scope, so the function names tell their entries apart.
    const KelXmlAnchorText zEmpty("");
    QrvErrorLogScope zLog;
    EXPECT_THROW(zEmpty.GetHeader(), KxuRuntimeError);
    EXPECT_TRUE(zLog.Raised("!m_strValue.empty()"));
    EXPECT_TRUE(zLog.HasName("KelXmlAnchorText::GetHeader"));
    EXPECT_THROW(zEmpty.GetIdNumber(), KxuRuntimeError);
    EXPECT_TRUE(zLog.HasName("KelXmlAnchorText::GetIdNumber"));
}

// Keeps the calls as strings in order of arrival, so one comparison covers kind, number and order.
// Both overrides overwrite pzLastComponent.
class EventRecorder : public vuq::KelQox3XmlReaderEventListener {
public:
    void OnCreateComponent(int32_t iNumber, const mox::KxmSmartPtr<mox::KxmComponent>& pzComponent) override
    {
        vCalls.push_back("component " + std::to_string(iNumber));
        pzLastComponent = pzComponent;
    }
    void OnCreateComponentAttribute(const mox::KxmSmartPtr<mox::KxmComponent>& pzComponent,
                                    const mox::KxmSmartPtr<mox::KxmAttribute>& pzAttribute) override
    {
        vCalls.push_back("attribute " + std::to_string(pzAttribute->GetAttributeType()));
        pzLastComponent = pzComponent;
    }
    std::vector<std::string> vCalls;
    mox::KxmSmartPtr<mox::KxmComponent> pzLastComponent;
};

TEST(ReaderEvents, ListenersGetTheEventsOfTheirTypes)
{
    const mox::KxmModelSessionPtr pzSession = QrvNewMoxSession();
    const mox::KxmSmartPtr<mox::KxmComponent> pzComponent = pzSession->GetModel()->CreateComponent(3);
    const mox::KxmSmartPtr<mox::KxmAttribute> pzAttribute = pzComponent->CreateAttribute();
    pzAttribute->SetAttributeType(1000);

    vuq::KelQox3XmlReaderEventDispatcher zDispatcher;
    // On the heap so that the listener can be destroyed while the dispatcher, which is handed a
    // raw pointer, lives on.
    std::unique_ptr<EventRecorder> pzRecorder(new EventRecorder);
    zDispatcher.AddListener(pzRecorder.get());
    vuq::KelQox3XmlReaderEvent zEvent;
    zEvent.m_iType = vuq::KEL_QOX3_READER_EVENT_CREATE_COMPONENT;
    // Differs from the 3 given to CreateComponent, so the recorded 5 can only come from the event.
    zEvent.m_iComponentNumber = 5;
    zEvent.m_pzComponent = pzComponent;
    zDispatcher.Dispatch(zEvent);
    zEvent.m_iType = vuq::KEL_QOX3_READER_EVENT_CREATE_COMPONENT_ATTRIBUTE;
    // The event is used again: m_pzComponent still holds the component and reaches the attribute
    // callback with it.
    zEvent.m_iComponentNumber = 0;
    zEvent.m_pzAttribute = pzAttribute;
    zDispatcher.Dispatch(zEvent);
    // Other types go nowhere.
    zEvent.m_iType = 7;
    zDispatcher.Dispatch(zEvent);
    EXPECT_EQ(pzRecorder->vCalls, (std::vector<std::string>{"component 5", "attribute 1000"}));
    EXPECT_EQ(pzRecorder->pzLastComponent.Get(), pzComponent.Get());

    // A listener that goes leaves its dispatcher.
    EXPECT_EQ(zDispatcher.GetListenerCount(), 1u);
    // Destroying the listener must take it off the dispatcher's list, or a dangling pointer would
    // stay there for the next Dispatch.
    pzRecorder.reset();
    EXPECT_EQ(zDispatcher.GetListenerCount(), 0u);
    zDispatcher.Dispatch(zEvent);
}

} // namespace
