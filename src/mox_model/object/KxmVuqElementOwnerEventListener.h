// Receives element-owner events as one typed call each.
#ifndef KXM_VUQ_ELEMENT_OWNER_EVENT_LISTENER_H
#define KXM_VUQ_ELEMENT_OWNER_EVENT_LISTENER_H

#include "mox_model/object/KxmVuqElementOwnerEvent.h"

namespace mox {

class KxmVuqElementOwnerEventListener : public KxuEventListener<KxmVuqElementOwnerEvent> {
public:
    // Type 0 calls OnPostCopyAllAttribute, type 1 OnPostTransformAllAttribute;
    // other types are ignored.
    void OnEvent(const KxmVuqElementOwnerEvent& event) override;

    virtual void OnPostCopyAllAttribute(const KxmSmartPtr<KxmElementOwner>& /*pzSource*/,
                                        const KxmSmartPtr<KxmElementOwner>& /*pzDestination*/, KxmElementMap* /*pzCopyMap*/)
    {
    }
    virtual void OnPostTransformAllAttribute(const KxmSmartPtr<KxmElementOwner>& /*pzSource*/, double /*dValue*/,
                                             const double* /*adMatrix*/)
    {
    }
};

} // namespace mox

#endif
