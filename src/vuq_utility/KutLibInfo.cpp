/*
 * Answers what the kernel library is called in archives, which version and schema it has, and
 * which library versions go with a given neutral-file version. The Vuq functions forward to
 * KutLibInfoUtil, so those values are defined in one place. The kernel's own version sits in one
 * array that both the numeric query and the banner read. The two table functions run inside
 * KXU_GUARD, so a failure is logged under the name given there.
 */
#include "vuq_utility/KutLibInfo.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"

namespace {

const int KERNEL_VERSION[4] = {19, 0, 1, 0};

} // namespace

mox::KxmLibInfoTable KutLibInfoUtil::GetLibInfoTableForQox(const KutVersionInfo& zFileVersion)
{
    return KXU_GUARD("KutLibInfoUtil::GetLibInfoTableForQox", [&] {
        if (!(KutVersionInfo(3, 3, 0, 0) <= zFileVersion))
            KXU_THROW("KutVersionInfo(3, 3) <= zFileVersion");
        mox::KxmLibInfoTable zTable;
        zTable[mox::MogGetLibraryName()] = zFileVersion == KutVersionInfo(3, 3, 0, 0) ? 1 : 2;
        zTable[GetLibraryName()] = GetLibraryVersion();
        return zTable;
    });
}

uint32_t KutLibInfoUtil::GetSchemaFromLibInfoTable(const mox::KxmLibInfoTable& zLibInfoTable)
{
    return KXU_GUARD("KutLibInfoUtil::GetSchemaFromLibInfoTable", [&] {
        auto cit = zLibInfoTable.find(GetLibraryName());
        KXU_ASSERT(cit != zLibInfoTable.end());
        // The lookup serves as a presence check; the version found in the table has no effect on
        // the result.
        return GetCurrentSchema();
    });
}

const char* GetVuqLibraryName()
{
    return KutLibInfoUtil::GetLibraryName();
}

int32_t GetVuqLibraryVersion()
{
    return KutLibInfoUtil::GetLibraryVersion();
}

uint32_t GetVuqSchema()
{
    return KutLibInfoUtil::GetCurrentSchema();
}

KutVersionInfo GetLatestQoxVersion()
{
    return KutVersionInfo(3, 4, 0, 0);
}

int ax_GetKernelVersion(int* piMajor, int* piMinor, int* piRelease, int* piBuild)
{
    int* api[4] = {piMajor, piMinor, piRelease, piBuild};
    for (int i = 0; i < 4; ++i) {
        // A null pointer skips that part, so a caller can ask for one number alone.
        if (api[i] != nullptr)
            *api[i] = KERNEL_VERSION[i];
    }
    return 0;
}

void ax_PrintVersionBanner(FILE* pStream)
{
    FILE* p = pStream != nullptr ? pStream : stdout;
    mog_fprintf(p,
                "@(#)*****************************************************\n"
                "@(#)*               QRV Kernel Interface                *\n"
                "@(#)*          Healing and Translation Kernel           *\n"
                "@(#)*****************************************************\n"
                "@(#)         Version %2d.%2d.%2d.%2d \n",
                KERNEL_VERSION[0], KERNEL_VERSION[1], KERNEL_VERSION[2], KERNEL_VERSION[3]);
    mog_fprintf(p, "             Built on %s at %s\n", __DATE__, __TIME__);
}

void ax_ShowVersionBanner()
{
    ax_PrintVersionBanner(stdout);
}
