// The abstract base of elements that own other elements (components,
// representations, occurrence trees): the owned elements live in the
// owner's child scope, which the concrete class supplies.
#ifndef KXM_ELEMENT_OWNER_H
#define KXM_ELEMENT_OWNER_H

#include "mox_model/object/KxmElement.h"

namespace mox {

class KxmElementOwnerScope;

class KxmElementOwner : public KxmElement {
    KXM_DECLARE_RUNTIME_CLASS(KxmElementOwner)

    KxmElementOwner();
    ~KxmElementOwner() override;

    // Owners always get an extended header while persistent ids are enabled.
    bool CanHavePersistId() const override;

    // The scope that holds the owned elements and attributes.
    virtual KxmSmartPtr<KxmElementOwnerScope> OnGetChildScope() = 0;
    // Element references answer whether their alias is loaded.
    virtual bool IsAliasLoaded() const;
};

using KxmElementOwnerPtr = KxmSmartPtr<KxmElementOwner>;

} // namespace mox

#endif
