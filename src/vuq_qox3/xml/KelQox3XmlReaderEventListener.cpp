/*
 * Turns the reader's single event callback into one virtual hook per event kind, so that a
 * listener overrides just the hooks it needs and leaves the rest empty.
 */
#include "vuq_qox3/xml/KelQox3XmlReaderEventListener.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmComponent.h"

namespace vuq {

void KelQox3XmlReaderEventListener::OnEvent(const KelQox3XmlReaderEvent& event)
{
    switch (event.m_iType) {
    case KEL_QOX3_READER_EVENT_CREATE_COMPONENT:
        OnCreateComponent(event.m_iComponentNumber, event.m_pzComponent);
        break;
    case KEL_QOX3_READER_EVENT_CREATE_COMPONENT_ATTRIBUTE:
        OnCreateComponentAttribute(event.m_pzComponent, event.m_pzAttribute);
        break;
    default:
        break;
    }
}

} // namespace vuq
