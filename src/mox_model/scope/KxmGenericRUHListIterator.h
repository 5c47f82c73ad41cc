// A walk over the generic relations of one element's relation list: the
// relations of one meaning code or of all codes, where the element is
// master, slave or both. Hooks are visited in list order; within a hook its
// master relations come first, then its slave relations. Dereferencing gives
// the element at the other end. A plain value that owns nothing: changing the
// list while an iterator walks it is not supported.
#ifndef KXM_GENERIC_RUH_LIST_ITERATOR_H
#define KXM_GENERIC_RUH_LIST_ITERATOR_H

#include "mox_model/object/KxmSmartPtr.h"

#include <cstdint>

namespace mox {

class KxmElement;
class KxmGenericRUHList;
class KxmGenericRUHListRelation;

class KxmGenericRUHListIterator {
public:
    KxmGenericRUHListIterator();
    // iMeaningCode 0 walks all codes; bCurrentIsMaster tells from which side
    // of the list's hook pCurrent is taken.
    KxmGenericRUHListIterator(KxmGenericRUHList* pList, KxmGenericRUHListRelation* pCurrent, bool bCurrentIsMaster,
                              bool bIterateMaster, bool bIterateSlave, int32_t iMeaningCode);

    // Current null; the side is master exactly for a masters-only walk.
    static KxmGenericRUHListIterator GetEndIterator(KxmGenericRUHList* pList, bool bIterateMaster,
                                                    bool bIterateSlave, int32_t iMeaningCode);

    // The begin iterators that the list and its element hand out: the first
    // master (slave) relation of one code, or the first relation of the walk
    // over all codes. Empty walks give the end iterator.
    static KxmGenericRUHListIterator GetMasterBeginIterator(KxmGenericRUHList* pList, int32_t iMeaningCode);
    static KxmGenericRUHListIterator GetSlaveBeginIterator(KxmGenericRUHList* pList, int32_t iMeaningCode);
    static KxmGenericRUHListIterator GetWholeBeginIterator(KxmGenericRUHList* pList, bool bIterateMaster,
                                                           bool bIterateSlave);

    // Both at the end, or the same relation from the same side; the list,
    // flags and code are not compared.
    bool operator==(const KxmGenericRUHListIterator& other) const;
    bool operator!=(const KxmGenericRUHListIterator& other) const { return !(*this == other); }

    // The element at the other end of the current relation.
    KxmSmartPtr<KxmElement> operator*() const;
    KxmGenericRUHListIterator& operator++();
    KxmGenericRUHListIterator& operator--();

    int32_t GetCurrentMeaningCode() const;
    // Neighbours in the current relation's own ring (same side, same code);
    // the first follows the last.
    KxmGenericRUHListIterator GetNextInSameSideInSameMeaningCodeAsRing() const;
    KxmGenericRUHListIterator GetPrevInSameSideInSameMeaningCodeAsRing() const;

    KxmGenericRUHList* GetGenericRUHList() const { return m_pzGenericRUHList; }
    KxmGenericRUHListRelation* GetCurrentRelation() const { return m_pzCurrent; }
    bool IsCurrentMaster() const { return m_bCurrentIsMaster; }
    bool IsIterateMaster() const { return m_bIterateMaster; }
    bool IsIterateSlave() const { return m_bIterateSlave; }
    int32_t GetMeaningCode() const { return m_iMeaningCode; }

private:
    KxmGenericRUHListIterator StepInRing(bool bNext) const;

    KxmGenericRUHList* m_pzGenericRUHList;
    KxmGenericRUHListRelation* m_pzCurrent;
    int32_t m_iMeaningCode;
    bool m_bCurrentIsMaster;
    bool m_bIterateMaster;
    bool m_bIterateSlave;
};

} // namespace mox

#endif
