/*
 * Appends a pair of element handles to a flat array that doubles when full, so a long run of
 * appends copies little. The checks come first, then the growth; the caller's table and capacity
 * change only once the new block is filled, so a failed call leaves them as they were.
 */
#include "vuq_simplify/fillet_recognition/fillets/sp_AddOneUVPairToTable.h"

#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <climits>
#include <cstring>

int sp_AddOneUVPairToTable(int* pnCapacity, int* pnCount, AX_ELEMENT*** papzTable, AX_ELEMENT* pzFirst,
                           AX_ELEMENT* pzSecond)
{
    static const char* const acName = "sp_AddOneUVPairToTable";
    if (pnCapacity == nullptr || pnCount == nullptr || papzTable == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    // A table the caller did not size as this function does is refused
    // rather than written past its end.
    if (*pnCapacity < 0 || *pnCount < 0 || *pnCount > *pnCapacity || (*pnCapacity > 0 && *papzTable == nullptr))
        return ax_Fail(acName, 1, "invalid table");
    if (*pnCount == *pnCapacity) {
        // Keeps the handle count 2 * nNew and the pair indices below within int: a capacity of
        // INT_MAX / 4 still doubles to at most INT_MAX / 2 pairs.
        if (*pnCapacity > INT_MAX / 4)
            return ax_Fail(acName, 11, "ax_calloc");
        const int nNew = *pnCapacity == 0 ? 2 : 2 * *pnCapacity;
        void* pvNew = nullptr;
        if (ax_calloc(2 * static_cast<size_t>(nNew), sizeof(AX_ELEMENT*), &pvNew) != 0 || pvNew == nullptr)
            return ax_Fail(acName, 11, "ax_calloc");
        AX_ELEMENT** apzNew = static_cast<AX_ELEMENT**>(pvNew);
        // At capacity 0 the table may be null, which memcpy must not be given even for zero bytes.
        if (*pnCount > 0)
            std::memcpy(apzNew, *papzTable, 2 * static_cast<size_t>(*pnCount) * sizeof(AX_ELEMENT*));
        void* pv = *papzTable;
        ax_free(&pv);
        *papzTable = apzNew;
        *pnCapacity = nNew;
    }
    (*papzTable)[2 * *pnCount] = pzFirst;
    (*papzTable)[2 * *pnCount + 1] = pzSecond;
    ++*pnCount;
    return 0;
}
