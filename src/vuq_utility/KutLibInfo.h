// Identity of the kernel library ("VUQ") in object archives, the library
// table of a neutral file's archive members, and the kernel's own version.
#ifndef KUT_LIB_INFO_H
#define KUT_LIB_INFO_H

#include "mox_model/archive/KxmVersion.h"
#include "mox_utility/base/KutVersionInfo.h"

#include <cstdint>
#include <cstdio>

class KutLibInfoUtil {
public:
    static const char* GetLibraryName() { return "VUQ"; }
    static int32_t GetLibraryVersion() { return 1; }
    static uint32_t GetCurrentSchema() { return 0x80000014u; }

    // The libraries and versions that the archive of a neutral file of this
    // version carries: "MOX" 1 for exactly 3.3.0.0, else 2; "VUQ" 1. Throws
    // for a version below 3.3.
    static mox::KxmLibInfoTable GetLibInfoTableForQox(const KutVersionInfo& zFileVersion);

    // The kernel has one schema: the current one, whatever version the table
    // holds. A table without "VUQ" is an error.
    static uint32_t GetSchemaFromLibInfoTable(const mox::KxmLibInfoTable& zLibInfoTable);
};

// The three values the kernel's runtime classes are registered with.
const char* GetVuqLibraryName();
int32_t GetVuqLibraryVersion();
uint32_t GetVuqSchema();

// The newest neutral-file version the readers and writers know: 3.4.0.0.
KutVersionInfo GetLatestQoxVersion();

// 19.0.1.0 into the outputs given; 0.
int ax_GetKernelVersion(int* piMajor, int* piMinor, int* piRelease, int* piBuild);
// The version banner, to standard output for a null stream.
void ax_PrintVersionBanner(FILE* pStream);
void ax_ShowVersionBanner();

#endif
