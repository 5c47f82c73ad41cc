// Decodes model events into one typed call each. By default a listener hears
// nothing while its object's session suppresses events or loads a
// representation from its temporary file.
#ifndef KXM_MODEL_EVENT_LISTENER_H
#define KXM_MODEL_EVENT_LISTENER_H

#include "mox_model/object/KxmModelEvent.h"

#include <cstdint>

namespace mox {

class KxmObject;

class KxmModelEventListener : public KxuEventListener<KxmModelEvent> {
public:
    // Asks IsEventTarget, then calls the operation of the event's type;
    // types outside 0..10 are ignored.
    void OnEvent(const KxmModelEvent& event) override;

    virtual void OnObjectCreated(KxmObject* /*pObject*/) {}
    virtual void OnObjectDeleted(KxmObject* /*pObject*/) {}
    // Both kinds of deletion reach a listener that overrides only OnObjectDeleted.
    virtual void OnObjectDeletedBySmartPtr(KxmObject* pObject) { OnObjectDeleted(pObject); }
    virtual void OnObjectPreChange(KxmObject* /*pObject*/) {}
    virtual void OnObjectEvent4(KxmObject* /*pObject*/, uint64_t /*uArg1*/, uint64_t /*uArg2*/) {}
    virtual void OnObjectEvent5(KxmObject* /*pObject*/, uint64_t /*uArg1*/, uint64_t /*uArg2*/) {}
    virtual void OnObjectPropertyModified(KxmObject* /*pObject*/, int32_t /*iValue*/) {}
    virtual void OnObjectPreShapeChange(KxmObject* /*pObject*/) {}
    virtual void OnObjectPostSerialize(KxmObject* /*pObject*/) {}
    virtual void OnObjectPreDeleteWithoutThrowEvent(KxmObject* /*pObject*/) {}
    virtual void OnObjectPersistIdChanged(KxmObject* /*pObject*/, uint64_t /*uArg3*/, uint64_t /*uArg4*/) {}
    virtual bool IsEventTarget(const KxmModelEvent& event);
};

} // namespace mox

#endif
