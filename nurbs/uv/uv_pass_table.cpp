/*
 * Makes and releases the single block that holds a table; filling in the points and npnt is left
 * to the caller.
 */
#include "nurbs/uv/uv_pass_table.h"

#include "nurbs/zb/er_stack.h"
#include "vecmath/hx_memory.h"

namespace {

// A table never needs more points than an int32 count can hold.
const int64_t kMaxPoint = INT32_MAX - 1;

} // namespace

extern "C" {

int uvAlcPassTable(int64_t nPoint, UV_PASS_TABLE** ppzTable)
{
    static const char* const kName = "uvAlcPassTable";
    // An output that already points somewhere is refused, as overwriting it could lose a table.
    if (ppzTable == nullptr || *ppzTable != nullptr) {
        erPush(kName, 1, "illegal inputs ( tblpp )");
        return 1;
    }
    if (nPoint < 0 || nPoint > kMaxPoint) {
        erPush(kName, 2, "illegal inputs ( npnt )");
        return 2;
    }
    void* p = nullptr;
    // The extra slot is the header, so a table for 0 points still gets one slot.
    if (hxMemAlc(static_cast<size_t>(nPoint) + 1, sizeof(UV_PASS_SLOT), &p) != 0 || p == nullptr) {
        erPush(kName, 3, "can't alloc pass table");
        return 3;
    }
    *ppzTable = static_cast<UV_PASS_TABLE*>(p);
    return 0;
}

void uvFrePassTable(UV_PASS_TABLE** ppzTable)
{
    if (ppzTable == nullptr)
        return;
    hxMemFre(reinterpret_cast<void**>(ppzTable));
}

} // extern "C"
