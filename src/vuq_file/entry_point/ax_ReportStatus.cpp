/*
 * Builds one status line from a message, the current date text and a memory text, then passes it
 * to two receivers: the full line to the message channel when the debug level is above 0, the bare
 * message to the status log at every level. The two public functions share one helper and differ
 * in the memory text it asks for.
 */
#include "vuq_file/entry_point/ax_ReportStatus.h"

#include "vuq_file/record_file/ax_InitializeStatusLog.h"

#include "vuq_env/environment/ax_GetCurrentDateTimeString.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_GetMemoryInfo.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "mox_utility/base/KxuGuard.h"

#include <cstdio>
#include <string>

namespace {

enum : size_t {
    ST_LINE_SIZE = 1030,
    ST_PART_SIZE = 256,
};

void st_Report(const char* acMessage, bool bLong)
{
    const char* const acText = acMessage != nullptr ? acMessage : "";
    char acDate[ST_PART_SIZE] = {0};
    ax_GetCurrentDateTimeString(acDate, sizeof(acDate));
    std::string strMemory;
    if (bLong) {
        ax_GetMemoryInfoString2(&strMemory);
        // Cut to 255 bytes, so the memory text takes at most about a quarter of the 1030-byte
        // line.
        if (strMemory.size() >= ST_PART_SIZE)
            strMemory.resize(ST_PART_SIZE - 1);
    } else {
        char acMemory[AX_MEMORY_INFO_STRING_SIZE] = {0};
        ax_GetMemoryInfoString(acMemory);
        strMemory = acMemory;
    }
    char acLine[ST_LINE_SIZE] = {0};
    // A message too long for the line loses its tail first, so the memory text and then the date
    // are cut while the message start survives.
    std::snprintf(acLine, sizeof(acLine), "%s [%s] %s", acText, acDate, strMemory.c_str());
    if (ax_GetDebugLevel() > 0)
        ax_ShowMessageString(AX_MESSAGE_STATUS, 1, acLine);
    ax_ShowMessageInStatusLog(acText);
}

} // namespace

void ax_ReportStatus(const char* acMessage)
{
    KXU_GUARD_RC("ax_ReportStatus", 0, [&] {
        st_Report(acMessage, false);
        return 0;
    });
}

void ax_ReportStatus2(const char* acMessage)
{
    const int iRc = KXU_GUARD_RC("ax_ReportStatus2", 99, [&] {
        st_Report(acMessage, true);
        return 0;
    });
    // The lambda itself returns 0, so a code other than 0 comes from the guard.
    if (iRc != 0)
        ax_ErrorClear("ax_ReportStatus2", 99, "unexpected exception", __FILE__, __LINE__);
}
