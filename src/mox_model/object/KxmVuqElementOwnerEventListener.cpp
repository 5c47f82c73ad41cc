/*
 * Turns the numeric type of an owner event into one of two typed virtual calls, handing over only
 * the fields which that type uses.
 */
#include "mox_model/object/KxmVuqElementOwnerEventListener.h"

namespace mox {

void KxmVuqElementOwnerEventListener::OnEvent(const KxmVuqElementOwnerEvent& event)
{
    switch (event.m_iType) {
    case KXM_ELEMENT_OWNER_EVENT_POST_COPY_ALL_ATTRIBUTE:
        OnPostCopyAllAttribute(event.m_pzOwner, event.m_pzDestination, event.m_pzCopyMap);
        break;
    case KXM_ELEMENT_OWNER_EVENT_POST_TRANSFORM_ALL_ATTRIBUTE:
        // The matrix is passed as a pointer into the event, not copied.
        OnPostTransformAllAttribute(event.m_pzOwner, event.m_dValue, event.m_adMatrix);
        break;
    default:
        break;
    }
}

} // namespace mox
