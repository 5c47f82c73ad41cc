// The name of an element for other owners: an alias lives in the scope of
// the element's owner, carries an index unique in that scope, is linked to
// the element while the element is loaded and keeps the ring of imported
// elements that refer to it.
#ifndef KXM_ELEMENT_ALIAS_H
#define KXM_ELEMENT_ALIAS_H

#include "mox_model/object/KxmObject.h"
#include "mox_model/object/KxmSmartPtr.h"
#include "mox_model/scope/KxmAliasPath.h"
#include "mox_model/scope/KxmElementAliasRUH.h"

#include <cstdint>
#include <vector>

namespace mox {

class KxmElement;
class KxmElementOwner;
class KxmElementOwnerScope;
class KxmImportedElementBase;

class KxmElementAlias : public KxmObject {
    KXM_DECLARE_DYNCREATE(KxmElementAlias)

    KxmElementAlias();
    // Lets the referring elements go, breaks the element link and leaves the scope.
    ~KxmElementAlias() override;

    void SerializeContents(KxmArchive& ar) override;
    void SerializeRelations(KxmArchive& ar) override;
    // True when the alias is in no scope.
    bool IsDeletedObject() const override;

    KxmSmartPtr<KxmElementOwnerScope> GetBelongingScope() const;
    KxmSmartPtr<KxmElementOwner> GetElementOwner() const;
    KxmSmartPtr<KxmElement> GetLinkedElement() const;
    // Appends the linked element, if any; the vector is not cleared.
    void Resolve(std::vector<KxmSmartPtr<KxmElement>>* pvecElements) const;
    // From the topmost owner down to this alias; gives every owner on the way
    // an alias, so that the path can be found again.
    KxmAliasPath GetAliasPath() const;

    void AddReferringElement(const KxmSmartPtr<KxmImportedElementBase>& pzImportedElementBase);
    uint64_t GetReferringElementCount() const { return m_zReferringRUH.GetSize(); }
    std::vector<KxmSmartPtr<KxmImportedElementBase>> CollectReferringElements() const;

    // Deletes the referring imported elements, breaks the element link and
    // leaves the scope.
    void DeleteElement();

    // The alias stops naming its element and forwards to aliases of its scope.
    void ForwardToAliases(const std::vector<KxmSmartPtr<KxmElementAlias>>& vecAliases);
    // Missing forwarding aliases are logged and skipped.
    std::vector<KxmSmartPtr<KxmElementAlias>> GetForwardingAlias() const;
    const std::vector<uint64_t>& GetForwardingAliasIndices() const { return m_vecForwardingIndex; }

    // Moves every referring imported element from the old alias to the new.
    static void ReplaceAliasOfElementReference(const KxmSmartPtr<KxmElementAlias>& pzOldAlias,
                                               const KxmSmartPtr<KxmElementAlias>& pzNewAlias);

    uint64_t GetAliasIndex() const { return m_uAliasIndex; }
    // Marks the alias changed.
    void SetAliasIndexForMoxInternalUse(uint64_t uIndex);
    // Links the alias and the element (a previous link of either is replaced).
    void LinkElementForMoxInternalUse(KxmElement* pElement);
    // Marks alias and element changed and breaks their link.
    void UnlinkElementForMoxInternalUse();

    // For the scope and the imported elements that embed the other ends.
    KxmAliasScopeRUH& GetScopeRUHForMoxInternalUse() { return m_zScopeRUH; }
    KxmAliasElementRUH& GetElementRUHForMoxInternalUse() { return m_zElementRUH; }
    KxmReferringElementListRUH& GetReferringRUHForMoxInternalUse() { return m_zReferringRUH; }

private:
    KxmAliasScopeRUH m_zScopeRUH;
    KxmAliasElementRUH m_zElementRUH;
    KxmReferringElementListRUH m_zReferringRUH;
    uint64_t m_uAliasIndex;
    std::vector<uint64_t> m_vecForwardingIndex;
};

using KxmElementAliasPtr = KxmSmartPtr<KxmElementAlias>;

} // namespace mox

#endif
