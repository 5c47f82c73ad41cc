// A walk over the items of one cell of a section's grid: BeginCell puts it
// on the cell's first item, NextInCell moves on; item -1 marks the end.
#ifndef KXM_EP_CELL_ITERATOR_H
#define KXM_EP_CELL_ITERATOR_H

#include <cstdint>

namespace mox {

struct KxmEpCellIterator {
    uint32_t nRow = 0;
    uint16_t nCell = 0;
    int16_t iPosition = 0;
    // The local index of the current item, -1 at the end.
    int16_t iItem = -1;
};

} // namespace mox

#endif
