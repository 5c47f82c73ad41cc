// The imported element of an occurrence tree: it refers, through one of the
// tree's occurrences (the specifying occurrence), to an element of the
// representation that the occurrence uses.
#ifndef KXM_ASSY_ELEMENT_H
#define KXM_ASSY_ELEMENT_H

#include "mox_model/scope/KxmImportedElementBase.h"

namespace mox {

class KxmAssyElement : public KxmImportedElementBase {
    KXM_DECLARE_DYNCREATE(KxmAssyElement)

    KxmAssyElement();
    ~KxmAssyElement() override;

    void SerializeSmartPtrs(KxmArchive& ar) override;
    bool IsAssyElement() const override;
    KxmSmartPtr<KxmOccurrence> GetSpecifyingOcc() const override;
    // Needs an occurrence.
    void OnSetUnloadedAlias(const KxmSmartPtr<KxmOccurrence>& pzSpecifyingOcc, const KxmAliasPath& zPath,
                            const KxmSmartPtr<KxmElementOwner>& pzOwner) override;

    // The element must already be in its scope.
    void SetLoadedAssyElementData(const KxmSmartPtr<KxmOccurrence>& pzOcc,
                                  const KxmSmartPtr<KxmElementAlias>& pzReferredAlias);
    void SetSpecifyingOcc(const KxmSmartPtr<KxmOccurrence>& pzOcc);

private:
    KxmSmartPtr<KxmOccurrence> m_pzSpecifyingOcc;
};

using KxmAssyElementPtr = KxmSmartPtr<KxmAssyElement>;

} // namespace mox

#endif
