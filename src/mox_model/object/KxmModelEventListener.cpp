/*
 * Turns a generic event record into one typed call, chosen by the record's type number. OnEvent
 * first asks IsEventTarget, which looks at the session of the event's object, and drops the record
 * when the answer is false. Otherwise the switch passes on the object pointer and the arguments
 * that the type uses. Subclasses override the typed calls to react, and IsEventTarget to change
 * what gets through.
 */
#include "mox_model/object/KxmModelEventListener.h"

#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmObject.h"

namespace mox {

void KxmModelEventListener::OnEvent(const KxmModelEvent& event)
{
    if (!IsEventTarget(event)) {
        return;
    }
    KxmObject* pObject = event.m_pObject;
    switch (event.m_iType) {
    case KXM_MODEL_EVENT_OBJECT_CREATED:
        OnObjectCreated(pObject);
        break;
    case KXM_MODEL_EVENT_OBJECT_DELETED:
        OnObjectDeleted(pObject);
        break;
    case KXM_MODEL_EVENT_OBJECT_DELETED_BY_SMART_PTR:
        OnObjectDeletedBySmartPtr(pObject);
        break;
    case KXM_MODEL_EVENT_OBJECT_PRE_CHANGE:
        OnObjectPreChange(pObject);
        break;
    case KXM_MODEL_EVENT_OBJECT_EVENT4:
        OnObjectEvent4(pObject, event.m_uArg1, event.m_uArg2);
        break;
    case KXM_MODEL_EVENT_OBJECT_EVENT5:
        OnObjectEvent5(pObject, event.m_uArg1, event.m_uArg2);
        break;
    case KXM_MODEL_EVENT_OBJECT_PROPERTY_MODIFIED:
        // The inner cast drops the upper 32 bits and the outer one restores the sign:
        // 0x7777FFFFFFFE becomes 0xFFFFFFFE, which is -2.
        OnObjectPropertyModified(pObject, static_cast<int32_t>(static_cast<uint32_t>(event.m_uArg1)));
        break;
    case KXM_MODEL_EVENT_OBJECT_PRE_SHAPE_CHANGE:
        OnObjectPreShapeChange(pObject);
        break;
    case KXM_MODEL_EVENT_OBJECT_POST_SERIALIZE:
        OnObjectPostSerialize(pObject);
        break;
    case KXM_MODEL_EVENT_OBJECT_PRE_DELETE_WITHOUT_THROW_EVENT:
        OnObjectPreDeleteWithoutThrowEvent(pObject);
        break;
    case KXM_MODEL_EVENT_OBJECT_PERSIST_ID_CHANGED:
        OnObjectPersistIdChanged(pObject, event.m_uArg3, event.m_uArg4);
        break;
    default:
        break;
    }
}

bool KxmModelEventListener::IsEventTarget(const KxmModelEvent& event)
{
    // An object without a session has nothing that could suppress its events.
    const KxmModelSession* pSession = event.m_pObject != nullptr ? event.m_pObject->GetModelSessionPointer() : nullptr;
    if (pSession == nullptr) {
        return true;
    }
    // Either state alone blocks the event: a suppressing session does so even when no
    // representation is loading.
    return !pSession->IsEventSuppressed() && pSession->GetCompRepBeingLoaded() == nullptr;
}

} // namespace mox
