// One result of comparing the occurrences of a source model with those of a
// target model, kept in an attribute of type ZRD_COMP_OCCTREE_ELEM_GROUP: the
// group type, the related source and target occurrences and, for a pair,
// one flag per kind of difference. The class is a handle made on the stack
// for one attribute; all state lives in the attribute.
#ifndef KXM_COMP_OCC_TREE_ELEMENT_GROUP_H
#define KXM_COMP_OCC_TREE_ELEMENT_GROUP_H

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmSmartPtr.h"

#include <cstdint>
#include <vector>

namespace mox {

class KxmElementOwner;
class KxmOccurrence;

enum : int32_t { ZRD_COMP_OCCTREE_ELEM_GROUP = 30025 };

class KxmCompOccTreeElementGroup {
public:
    // Group types.
    enum : int32_t { OCC_PAIR = 1, OCC_GROUP = 2 };
    // Difference types: name, part name, part number, instance path matrix,
    // parent assembly.
    enum : int32_t { OCC_PAIR_DIFF_TYPE_NUM = 5 };

    // Throws "!m_pzAttribute.IsNull()" or, for another attribute type,
    // "m_pzAttribute->GetAttributeType() == ZRD_COMP_OCCTREE_ELEM_GROUP".
    explicit KxmCompOccTreeElementGroup(const KxmSmartPtr<KxmAttribute>& pzAttribute);
    explicit KxmCompOccTreeElementGroup(KxmAttribute* pAttribute);
    virtual ~KxmCompOccTreeElementGroup();

    // A new group attribute of the owner; the type must be 1 or 2 ("false").
    static KxmSmartPtr<KxmAttribute> Create(const KxmSmartPtr<KxmElementOwner>& pzOwner, int32_t iType,
                                            const std::vector<KxmSmartPtr<KxmOccurrence>>& vecSourceOccs,
                                            const std::vector<KxmSmartPtr<KxmOccurrence>>& vecTargetOccs);
    static KxmSmartPtr<KxmAttribute> CreateOccurrencePair(const KxmSmartPtr<KxmElementOwner>& pzOwner,
                                                          const KxmSmartPtr<KxmOccurrence>& pzOccSource,
                                                          const KxmSmartPtr<KxmOccurrence>& pzOccTarget);

    // Throws "bFound" when the group has no type.
    int32_t GetType() const;
    void SetType(int32_t iType);

    // Replaces the occurrences of the key; a null occurrence only clears it.
    // Occurrences of other owners are related through element references.
    void SetOccurrence(const char* pcKey, const KxmSmartPtr<KxmOccurrence>& pzOccurrence);
    void SetSourceOccurrence(const KxmSmartPtr<KxmOccurrence>& pzOccurrence);
    void SetTargetOccurrence(const KxmSmartPtr<KxmOccurrence>& pzOccurrence);
    void SetSourceOccurrences(const std::vector<KxmSmartPtr<KxmOccurrence>>& vecOccs);
    void SetTargetOccurrences(const std::vector<KxmSmartPtr<KxmOccurrence>>& vecOccs);
    // In relation order, seen through element references.
    std::vector<KxmSmartPtr<KxmOccurrence>> GetOccurrences(const char* pcKey) const;
    KxmSmartPtr<KxmOccurrence> GetOccurrence(const char* pcKey) const;
    KxmSmartPtr<KxmOccurrence> GetSourceOccurrence() const;
    KxmSmartPtr<KxmOccurrence> GetTargetOccurrence() const;
    std::vector<KxmSmartPtr<KxmOccurrence>> GetSourceOccurrences() const;
    std::vector<KxmSmartPtr<KxmOccurrence>> GetTargetOccurrences() const;
    // Deletes the element references of both sides; direct relations stay.
    void DeleteOccurrenceReferences();

    // -1 absent, 0 no difference, 1 difference.
    int32_t HasDifference(int32_t eType) const;
    // 0 or 1 writes the flag, any other value removes it.
    void SetHasDifference(int32_t eType, int32_t iValue);
    void CopyOccPairDifferencesFrom(const KxmCompOccTreeElementGroup& zOther);

    const KxmSmartPtr<KxmAttribute>& GetAttribute() const { return m_pzAttribute; }

private:
    void CheckAttribute() const;

    KxmSmartPtr<KxmAttribute> m_pzAttribute;
};

} // namespace mox

#endif
