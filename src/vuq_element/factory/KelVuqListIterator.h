// A walk over one list of a parent element, from its first child round to
// the last (the lists are rings: the walk ends when it would come back to
// the first).
//
//   KelVuqListIterator<AX_LIST_VOLUME_SHELL> it;
//   for (it.InitToBegin(pzVolume); it.Get() != nullptr; ++it) ...
#ifndef KEL_VUQ_LIST_ITERATOR_H
#define KEL_VUQ_LIST_ITERATOR_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_list/ax_ListAccess.h"

#include "mox_utility/base/KxuGuard.h"

template <int LIST_TYPE>
class KelVuqListIterator {
public:
    // A null parent gives an empty walk.
    void InitToBegin(AX_ELEMENT* pzParent)
    {
        KXU_GUARD("KelVuqListIterator::InitToBegin", [&] {
            m_pzFirst = nullptr;
            m_pzCurrent = nullptr;
            if (pzParent == nullptr)
                return;
            if (ax_GetFirstElement(pzParent, LIST_TYPE, &m_pzFirst) != 0)
                AX_RAISE("ax_GetFirstElement");
            m_pzCurrent = m_pzFirst;
        });
    }

    KelVuqListIterator& operator++()
    {
        KXU_GUARD("KelVuqListIterator::operator ++", [&] {
            AX_CHECK(m_pzFirst != NULL);
            AX_CHECK(m_pzCurrent != NULL);
            AX_ELEMENT* pzNext = nullptr;
            if (ax_GetNextElement(m_pzCurrent, LIST_TYPE, &pzNext) != 0)
                AX_RAISE("ax_GetNextElement");
            m_pzCurrent = pzNext == m_pzFirst ? nullptr : pzNext;
        });
        return *this;
    }

    AX_ELEMENT* Get() const { return m_pzCurrent; }

private:
    AX_ELEMENT* m_pzFirst = nullptr;
    AX_ELEMENT* m_pzCurrent = nullptr;
};

#endif
