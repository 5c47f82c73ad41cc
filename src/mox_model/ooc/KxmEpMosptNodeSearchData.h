// The search grid of one leaf point set as a swappable payload: point
// indices sorted by cell, the cell ends and the inner grid planes.
#ifndef KXM_EP_MOSPT_NODE_SEARCH_DATA_H
#define KXM_EP_MOSPT_NODE_SEARCH_DATA_H

#include "mox_model/ooc/KxmEpOutOfCoreData.h"

#include <cstdint>
#include <vector>

namespace mox {

class KxmEpMosptNodeSearchData : public KxmEpOutOfCoreData {
public:
    explicit KxmEpMosptNodeSearchData(int32_t nKey);
    ~KxmEpMosptNodeSearchData() override;

    // Record: counts I, E, P (8 bytes each), then the indices, cell ends and
    // planes. The entry has no reserve.
    bool OnLoad() override;
    bool OnSave() override;
    bool OnRelease() override;

    // Every point index once, by cell code and then by index.
    std::vector<uint32_t> m_vnPointIndices;
    // Entry k: the number of indices whose cell code is at most k.
    std::vector<uint32_t> m_vnCellEnds;
    // Inner planes of x, then y, then z.
    std::vector<float> m_vfPlanes;
    // Up to four points of one cell, in the order of the point indices, with
    // their coordinates axis by axis and their indices: one cache line, read
    // four points at a time. Lanes past the cell's last point hold
    // coordinates that are not a number.
    struct alignas(64) CellBlock {
        float afX[4];
        float afY[4];
        float afZ[4];
        uint32_t anIndex[4];
    };
    // The indexed points cell by cell, each cell starting a block, so that a
    // cell's points are read in as few lines as they fill; cell k takes the
    // blocks from entry k to entry k + 1 of the block starts. Derived: not in
    // the record, made again from the points after a load.
    std::vector<CellBlock> m_vzCellBlocks;
    std::vector<uint32_t> m_vnCellBlockStarts;
};

} // namespace mox

#endif
