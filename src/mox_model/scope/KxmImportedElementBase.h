// An element of one owner that stands for an element of another owner:
// loaded, it refers to the target's alias (and is in the alias's ring of
// referring elements); unloaded, it keeps an alias path and waits in an
// owner's list until the alias is there again.
#ifndef KXM_IMPORTED_ELEMENT_BASE_H
#define KXM_IMPORTED_ELEMENT_BASE_H

#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmSmartPtr.h"
#include "mox_model/scope/KxmAliasPath.h"
#include "mox_model/scope/KxmElementAliasRUH.h"
#include "mox_model/scope/KxmImportedElementList.h"

#include <string>

namespace mox {

class KxmElementAlias;
class KxmElementOwner;
class KxmElementOwnerScope;
class KxmOccurrence;

class KxmImportedElementBase : public KxmElement, public KxmImportedElementListNode {
    KXM_DECLARE_RUNTIME_CLASS(KxmImportedElementBase)

    KxmImportedElementBase();
    // Leaves the alias's ring, the scope's ring and the waiting list.
    ~KxmImportedElementBase() override;

    // The stored path text (refreshed from a loaded alias when storing).
    void SerializeContents(KxmArchive& ar) override;
    void SerializeRelations(KxmArchive& ar) override;
    // The path root must be a component or null.
    void SerializeSmartPtrs(KxmArchive& ar) override;
    // An ordinary archive finds the alias again through the stored path.
    void OnPostSerialize(KxmArchive& ar) override;
    // The scope whose imported-element ring holds the element.
    KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override;
    // Leaves the scope and the alias.
    void OnDeleteElement() override;

    virtual bool IsAssyElement() const;
    virtual KxmSmartPtr<KxmOccurrence> GetSpecifyingOcc() const;
    // Switches to the path, leaves any waiting list and waits in the owner's.
    virtual void OnSetUnloadedAlias(const KxmSmartPtr<KxmOccurrence>& pzSpecifyingOcc, const KxmAliasPath& zPath,
                                    const KxmSmartPtr<KxmElementOwner>& pzOwner) = 0;

    // The alias whose referring ring holds the element; nothing is searched.
    KxmSmartPtr<KxmElementAlias> GetReferredElementAlias_Raw() const;
    // The alias, searched through the stored path while the session loads
    // on demand; the element is not attached to a found alias.
    KxmSmartPtr<KxmElementAlias> GetReferredElementAlias() const;
    // Attaches to the alias when the stored path finds it among loaded owners.
    bool FindLoadedAlias();
    KxmSmartPtr<KxmElement> GetReferredElement() const;
    KxmAliasPath GetReferredAliasPath() const;
    // The loaded alias's path, else the stored one.
    KxmAliasPath GetReferredElementAliasPath() const;

    // Refers to a loaded alias; the stored path is cleared.
    void SetReferredElementAlias(const KxmSmartPtr<KxmElementAlias>& pzAlias);
    void ReplaceAlias(const KxmSmartPtr<KxmElementAlias>& pzAlias);
    // Refers through the path; a loaded alias is left.
    void SetUnloadedElementAliasPath(const KxmAliasPath& zPath);
    void SetAliasPath(const KxmAliasPath& zPath);
    // Clears the stored path while an alias is loaded, else checks it.
    void UpdateAliasPath();
    // Leaves the owner's list of waiting imported elements, if in one.
    void RemovePairOfReferredUnloadedAlias();
    // Leaves the scope; the element dies when nobody else holds it.
    void DetachFromElementOwner();

    bool IsWaitingForUnloadedAlias() const { return GetLinkedList() != nullptr; }

    KxmImportedElementScopeRUH& GetScopeRUHForMoxInternalUse() { return m_zScopeRUH; }
    KxmReferredAliasRUH& GetAliasRUHForMoxInternalUse() { return m_zAliasRUH; }

protected:
    // The part of OnSetUnloadedAlias that both kinds share.
    void SwitchToUnloadedAlias(const KxmAliasPath& zPath, const KxmSmartPtr<KxmElementOwner>& pzOwner);

private:
    // Marks element and alias changed and leaves the alias's ring.
    void LeaveAlias();

    KxmImportedElementScopeRUH m_zScopeRUH;
    KxmSmartPtr<KxmElement> m_pzPathRoot;
    KxmReferredAliasRUH m_zAliasRUH;
    std::string m_strPathText;
};

using KxmImportedElementBasePtr = KxmSmartPtr<KxmImportedElementBase>;

} // namespace mox

#endif
