// Source element to copy, filled while a set of elements is copied so that
// relations among the copies can be pointed at copies. The map holds both
// sides; keys are ordered by object identity, one value per key.
#ifndef KXM_ELEMENT_MAP_H
#define KXM_ELEMENT_MAP_H

#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmObjectHeader.h"
#include "mox_model/object/KxmSmartPtr.h"

#include <map>

namespace mox {

class KxmAttribute;
class KxmCompRep;
class KxmOccInst;
class KxmOccTree;
class KxmOccurrence;

class KxmElementMap {
public:
    KxmElementMap() = default;
    KxmElementMap(const KxmElementMap&) = delete;
    KxmElementMap& operator=(const KxmElementMap&) = delete;
    // Releases every pair.
    virtual ~KxmElementMap();

    // Enters key -> value; throws "!pzKey.IsNull()", "!pzValue.IsNull()" and,
    // for a second, different value of a key, "itFound->second == pzValue".
    virtual void InsertElement(const KxmSmartPtr<KxmElement>& pzKey, const KxmSmartPtr<KxmElement>& pzValue);
    // The value under the key; null for an absent or null key.
    virtual KxmSmartPtr<KxmElement> FindElement(const KxmSmartPtr<KxmElement>& pzKey);

    // Typed forms. They take the elements by header, so that this header
    // needs only declarations of the kinds.
    void InsertCompRep(const KxmSmartPtr<KxmCompRep>& pzKey, const KxmSmartPtr<KxmCompRep>& pzValue)
    {
        InsertByHeader("KxmElementMap::InsertCompRep", pzKey.GetObjectHeader(), pzValue.GetObjectHeader());
    }
    void InsertOccTree(const KxmSmartPtr<KxmOccTree>& pzKey, const KxmSmartPtr<KxmOccTree>& pzValue)
    {
        InsertByHeader("KxmElementMap::InsertOccTree", pzKey.GetObjectHeader(), pzValue.GetObjectHeader());
    }
    void InsertOccurrence(const KxmSmartPtr<KxmOccurrence>& pzKey, const KxmSmartPtr<KxmOccurrence>& pzValue)
    {
        InsertByHeader("KxmElementMap::InsertOccurrence", pzKey.GetObjectHeader(), pzValue.GetObjectHeader());
    }
    void InsertOccInst(const KxmSmartPtr<KxmOccInst>& pzKey, const KxmSmartPtr<KxmOccInst>& pzValue)
    {
        InsertByHeader("KxmElementMap::InsertOccInst", pzKey.GetObjectHeader(), pzValue.GetObjectHeader());
    }
    void InsertAttribute(const KxmSmartPtr<KxmAttribute>& pzKey, const KxmSmartPtr<KxmAttribute>& pzValue)
    {
        InsertByHeader("KxmElementMap::InsertAttribute", pzKey.GetObjectHeader(), pzValue.GetObjectHeader());
    }

    // The value under the key when it is of the kind asked for, else null.
    // Templates only so that the kinds need to be complete where they are
    // called, not here; T is not meant to be given.
    template <class T = KxmOccurrence>
    KxmSmartPtr<T> FindOccurrence(const KxmSmartPtr<KxmOccurrence>& pzKey)
    {
        return FindOfKind<T>(pzKey.GetObjectHeader());
    }
    template <class T = KxmOccInst>
    KxmSmartPtr<T> FindOccInst(const KxmSmartPtr<KxmOccInst>& pzKey)
    {
        return FindOfKind<T>(pzKey.GetObjectHeader());
    }
    template <class T = KxmAttribute>
    KxmSmartPtr<T> FindAttribute(const KxmSmartPtr<KxmAttribute>& pzKey)
    {
        return FindOfKind<T>(pzKey.GetObjectHeader());
    }

    uint64_t GetSize() const { return m_zPairs.size(); }

private:
    struct IdentityLess {
        bool operator()(const KxmSmartPtr<KxmElement>& a, const KxmSmartPtr<KxmElement>& b) const
        {
            return a.GetIdentity() < b.GetIdentity();
        }
    };

    void InsertByHeader(const char* acName, KxmObjectHeader* pKey, KxmObjectHeader* pValue);
    // The value element under the key, found through FindElement; null when absent.
    KxmSmartPtr<KxmElement> FindByHeader(const char* acName, KxmObjectHeader* pKey);
    template <class T>
    KxmSmartPtr<T> FindOfKind(KxmObjectHeader* pKey)
    {
        KxmSmartPtr<KxmElement> pzValue = FindByHeader("st_FindFromMap", pKey);
        KxmSmartPtr<T> pzResult;
        pzValue.DynamicCast(pzResult);
        return pzResult;
    }

    std::map<KxmSmartPtr<KxmElement>, KxmSmartPtr<KxmElement>, IdentityLess> m_zPairs;
};

} // namespace mox

#endif
