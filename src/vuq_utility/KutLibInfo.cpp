#include "vuq_utility/KutLibInfo.h"

#include "mox_utility/base/KxuGuard.h"

uint32_t KutLibInfoUtil::GetSchemaFromLibInfoTable(const mox::KxmLibInfoTable& zLibInfoTable)
{
    return KXU_GUARD("KutLibInfoUtil::GetSchemaFromLibInfoTable", [&] {
        auto cit = zLibInfoTable.find(GetLibraryName());
        KXU_ASSERT(cit != zLibInfoTable.end());
        return GetCurrentSchema();
    });
}
