/*
 * Holds the library's own name, version and schema, and picks the schema for an archive from the
 * version recorded under that name in its library table.
 */
#include "mox_model/archive/KxmVersion.h"

#include "mox_utility/base/KxuGuard.h"

namespace mox {

namespace {
const uint32_t SCHEMA_OF_VERSION_1 = 0x80000029u;
const uint32_t CURRENT_SCHEMA = 0x8000003Cu;
} // namespace

const char* MogGetLibraryName()
{
    return "MOX";
}

int32_t MogGetLibraryVersion()
{
    return 2;
}

uint32_t MogGetCurrentSchema()
{
    return CURRENT_SCHEMA;
}

uint32_t MogGetSchemaFromLibInfoTable(const KxmLibInfoTable& zLibInfoTable)
{
    return KXU_GUARD("MogGetSchemaFromLibInfoTable", [&] {
        const auto cit = zLibInfoTable.find(MogGetLibraryName());
        // Versions 0 and 1 give the older schema, 2 the current one.
        KXU_ASSERT(cit != zLibInfoTable.end());
        // Compared unsigned: a negative version reads as a new one.
        return static_cast<uint32_t>(cit->second) <= 1u ? SCHEMA_OF_VERSION_1 : CURRENT_SCHEMA;
    });
}

} // namespace mox
