// A read-only view of one ring head: its iterators and size, nothing that
// modifies. Operations that hand out a ring return this view by value.
#ifndef KXM_READABLE_RUH_1_TO_N_H
#define KXM_READABLE_RUH_1_TO_N_H

#include <cstdint>

namespace mox {

template <class TList>
class KxmReadableRUH1ToN {
public:
    typedef typename TList::Iterator Iterator;

    // The ring must outlive the view.
    explicit KxmReadableRUH1ToN(const TList& list) : m_rList(list) {}

    Iterator Begin() const { return m_rList.Begin(); }
    Iterator End() const { return m_rList.End(); }
    Iterator begin() const { return m_rList.Begin(); }
    Iterator end() const { return m_rList.End(); }
    uint64_t GetSize() const { return m_rList.GetSize(); }
    bool IsEmpty() const { return m_rList.IsEmpty(); }

private:
    const TList& m_rList;
};

} // namespace mox

#endif
