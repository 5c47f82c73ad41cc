/*
 * Appends a pair of handles to a flat table in which pair i occupies entries 2i and 2i + 1.
 * Capacity and count are in pairs, so sizes are doubled wherever handles are allocated or copied.
 */
#include "vuq_simplify/fillet_recognition/sp_AddOneUVPairToTable.h"

#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>

int sp_AddOneUVPairToTable(int* pnCapacity, int* pnPair, AX_ELEMENT*** papzTable, AX_ELEMENT* pzFirst,
                           AX_ELEMENT* pzSecond)
{
    static const char* const acName = "sp_AddOneUVPairToTable";
    if (pnCapacity == nullptr || pnPair == nullptr || papzTable == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    // A count the table cannot hold would index past the allocation.
    if (*pnCapacity < 0 || *pnPair < 0 || *pnPair > *pnCapacity || (*pnCapacity > 0 && *papzTable == nullptr))
        return ax_Fail(acName, 1, "count outside the table");
    if (*pnPair == *pnCapacity) {
        // A full table of 2 pairs grows to 4, which is 8 handles.
        const int nNew = *pnCapacity == 0 ? 2 : 2 * *pnCapacity;
        void* pv = nullptr;
        if (ax_calloc(2 * static_cast<size_t>(nNew), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
            return ax_Fail(acName, 11, "ax_calloc");
        AX_ELEMENT** apzNew = static_cast<AX_ELEMENT**>(pv);
        // The old table is released only once the new one exists and holds its contents, so a
        // failed allocation loses nothing.
        if (*papzTable != nullptr) {
            std::copy(*papzTable, *papzTable + 2 * *pnPair, apzNew);
            void* pvOld = *papzTable;
            ax_free(&pvOld);
        }
        *papzTable = apzNew;
        *pnCapacity = nNew;
    }
    (*papzTable)[2 * *pnPair] = pzFirst;
    (*papzTable)[2 * *pnPair + 1] = pzSecond;
    ++*pnPair;
    return 0;
}
