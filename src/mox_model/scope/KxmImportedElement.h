// The plain kind of imported element.
#ifndef KXM_IMPORTED_ELEMENT_H
#define KXM_IMPORTED_ELEMENT_H

#include "mox_model/scope/KxmImportedElementBase.h"

namespace mox {

class KxmImportedElement : public KxmImportedElementBase {
    KXM_DECLARE_DYNCREATE(KxmImportedElement)

    KxmImportedElement();
    ~KxmImportedElement() override;

    KxmSmartPtr<KxmOccurrence> GetSpecifyingOcc() const override;
    // Takes no occurrence.
    void OnSetUnloadedAlias(const KxmSmartPtr<KxmOccurrence>& pzSpecifyingOcc, const KxmAliasPath& zPath,
                            const KxmSmartPtr<KxmElementOwner>& pzOwner) override;

    // Refers to the alias that was loaded with the element.
    void SetLoadedImportedElementData(const KxmSmartPtr<KxmElementAlias>& pzReferredAlias);
};

using KxmImportedElementPtr = KxmSmartPtr<KxmImportedElement>;

} // namespace mox

#endif
