// Events of the format-3 reader and their listener side: a component was
// created (type 0) or an attribute of a component was created (type 1).
#ifndef KEL_QOX3_XML_READER_EVENT_LISTENER_H
#define KEL_QOX3_XML_READER_EVENT_LISTENER_H

#include "mox_model/object/KxmSmartPtr.h"
#include "mox_model/object/KxuEventListener.h"

#include <cstdint>

namespace mox {
class KxmAttribute;
class KxmComponent;
} // namespace mox

namespace vuq {

enum KelQox3XmlReaderEventType : int32_t {
    KEL_QOX3_READER_EVENT_CREATE_COMPONENT = 0,
    KEL_QOX3_READER_EVENT_CREATE_COMPONENT_ATTRIBUTE = 1
};

struct KelQox3XmlReaderEvent {
    int32_t m_iType = KEL_QOX3_READER_EVENT_CREATE_COMPONENT;
    // The component's number in the document (type 0).
    int32_t m_iComponentNumber = 0;
    mox::KxmSmartPtr<mox::KxmComponent> m_pzComponent;
    // Type 1.
    mox::KxmSmartPtr<mox::KxmAttribute> m_pzAttribute;
};

class KelQox3XmlReaderEventDispatcher : public mox::KxuEventDispatcher<KelQox3XmlReaderEvent> {};

class KelQox3XmlReaderEventListener : public mox::KxuEventListener<KelQox3XmlReaderEvent> {
public:
    // Type 0 calls OnCreateComponent, type 1 OnCreateComponentAttribute;
    // other types are ignored.
    void OnEvent(const KelQox3XmlReaderEvent& event) override;

    virtual void OnCreateComponent(int32_t /*iComponentNumber*/, const mox::KxmSmartPtr<mox::KxmComponent>& /*pzComponent*/)
    {
    }
    virtual void OnCreateComponentAttribute(const mox::KxmSmartPtr<mox::KxmComponent>& /*pzComponent*/,
                                            const mox::KxmSmartPtr<mox::KxmAttribute>& /*pzAttribute*/)
    {
    }
};

} // namespace vuq

#endif
