// Identity of the kernel library ("VUQ") in object archives.
#ifndef KUT_LIB_INFO_H
#define KUT_LIB_INFO_H

#include "mox_model/archive/KxmVersion.h"

#include <cstdint>

class KutLibInfoUtil {
public:
    static const char* GetLibraryName() { return "VUQ"; }
    static int32_t GetLibraryVersion() { return 1; }
    static uint32_t GetCurrentSchema() { return 0x80000014u; }

    // The kernel has one schema: the current one, whatever version the table
    // holds. A table without "VUQ" is an error.
    static uint32_t GetSchemaFromLibInfoTable(const mox::KxmLibInfoTable& zLibInfoTable);
};

#endif
