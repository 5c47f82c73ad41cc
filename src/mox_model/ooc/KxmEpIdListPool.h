// The two process-wide pools of identifier lists that vertices (edge lists)
// and edges (triangle lists) take while they are in list form. Pooled lists
// keep their capacity when given back, so most edits allocate nothing.
#ifndef KXM_EP_ID_LIST_POOL_H
#define KXM_EP_ID_LIST_POOL_H

#include <cstdint>
#include <vector>

namespace mox {

class KxmEpIdListPool {
public:
    // The vertex pool (5000 lists) and the edge pool (15000 lists).
    static KxmEpIdListPool& VertexPool();
    static KxmEpIdListPool& EdgePool();

    // A free pooled list, or a separate one when 100 probes find none.
    std::vector<int64_t>* Take();
    // A pooled list is emptied and marked free; any other list is freed.
    void GiveBack(std::vector<int64_t>* pvList);
    bool IsPooled(const std::vector<int64_t>* pvList) const;
    uint32_t GetPoolSize() const { return static_cast<uint32_t>(m_vList.size()); }
    // Lists taken and not given back, pooled or separate: none out means no
    // record anywhere holds one, so a section can skip looking for them.
    uint64_t GetTakenCount() const { return m_nTaken; }

private:
    KxmEpIdListPool(uint32_t nList, uint32_t nSeparateReserve);

    std::vector<std::vector<int64_t>> m_vList;
    std::vector<uint8_t> m_vInUse;
    uint32_t m_iCursor;
    uint32_t m_nSeparateReserve;
    uint64_t m_nTaken;
};

} // namespace mox

#endif
