/*
 * Sends messages to the host's callbacks or to the status file, and chooses, opens and closes that
 * file. A numbered message goes to the by-number callback if one is set; otherwise it is filtered
 * by debug level, turned into text and handed to the text path. There the text callback comes
 * first, and the status file follows when no callback is left or the always flag is set. A preset
 * name and the debug level must be set before the file is opened, because they are read at that
 * moment.
 */
#include "vuq_utility/ax_ShowMessageString.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"
#include "mox_utility/base/KxuString.h"
#include "nurbs/zb/er_stack.h"
#include "ts_utility/ts_runtime.h"
#include "vuq_env/environment/st_debug.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_MessageCatalogue.h"
#include "vuq_utility/ax_StringUtil.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* const SHOW_MESSAGE_SOURCE = "src/vuq_utility/ax_ShowMessageString";
const char* const OPEN_FAILURE_TEXT = "Fail to open status file\n";
const int ID_MESSAGE_NUMBER = 146;

// Process-wide, set from one thread at start-up or by the host.
AX_MESSAGE_CALLBACK s_pfMessageCallback = nullptr;
AX_MESSAGE_BY_ID_CALLBACK s_pfMessageByIdCallback = nullptr;
AX_DETAIL_MESSAGE_CALLBACK s_pfDetailMessageCallback = nullptr;
int s_iAlwaysToStatusFile = 0;
// In the ANSI code page; empty means no preset. It is read only on opening, so a change does not
// affect a file that is already open.
char s_acPresetStatusFileName[AX_STATUS_PATH_SIZE] = {};
// Written by each opening and kept after closing; empty when the chosen path did not fit.
char s_acStatusFilePath[AX_STATUS_PATH_SIZE] = {};
int32_t s_iStatusFileCounter = 0;

// A set but empty variable counts as unset.
const char* NonEmptyEnv(const char* acName)
{
    const char* ac = std::getenv(acName);
    return ac != nullptr && *ac != '\0' ? ac : nullptr;
}

// The status-file path is kept in the ANSI code page; the system takes UTF-8.
std::string SystemPath(const char* acAcpPath)
{
    // The code page is named here, so the result does not depend on the current mode.
    return KxuString(acAcpPath, KXU_CHARSET_ACP).GetUTF8String();
}

bool OpenForWriting(const char* acAcpPath)
{
    return ts_OpenStatusFile(SystemPath(acAcpPath).c_str(), "w") != nullptr;
}

// The foundation's printer reads its own copy of the level and the geometry
// layer its own switch: both follow the level just set.
int SetDebugLevel(int iLevel, int iWithErrorFile)
{
    int iRc = st_stdbfg(iLevel, iWithErrorFile);
    // The level is read back and not taken from iLevel, so the copies match what st_stdbfg
    // actually stored.
    const int32_t iSet = st_GetDebugLevel();
    ts_SetDebugLevel(iSet);
    ts_SetErrorPushSwitch(iSet > 0 ? 1 : 0);
    return iRc;
}

} // namespace

int ax_SetDebugLevel(int iLevel)
{
    return SetDebugLevel(iLevel, 1);
}

int ax_SetDebugLevelOnly(int iLevel)
{
    return SetDebugLevel(iLevel, 0);
}

int ax_GetDebugLevel()
{
    return ts_GetDebugLevel();
}

// Returns the callback it replaces, so that a caller can put it back later; null removes the
// callback. The two setters below work alike.
AX_MESSAGE_CALLBACK ax_SetMessageCallback(AX_MESSAGE_CALLBACK pfCallback)
{
    return std::exchange(s_pfMessageCallback, pfCallback);
}

AX_MESSAGE_BY_ID_CALLBACK ax_SetMessageByIdCallback(AX_MESSAGE_BY_ID_CALLBACK pfCallback)
{
    return std::exchange(s_pfMessageByIdCallback, pfCallback);
}

AX_DETAIL_MESSAGE_CALLBACK ax_SetDetailMessageCallback(AX_DETAIL_MESSAGE_CALLBACK pfCallback)
{
    return std::exchange(s_pfDetailMessageCallback, pfCallback);
}

// Has no fallback: without a callback the message is dropped, and the debug level is not
// consulted.
void ax_ShowDetailMessage(int iKind, int iLevel, const char* acText)
{
    if (s_pfDetailMessageCallback == nullptr)
        return;
    KxuTempRollbackLocale zUserLocale;
    s_pfDetailMessageCallback(iKind, iLevel, acText);
}

void ax_SetAlwaysToStatusFile(int iFlag)
{
    s_iAlwaysToStatusFile = iFlag;
}

// The result is 0 on every path, also when the text could not be converted; that failure is only
// logged.
int ax_ShowMessageString(int iKind, int iLevel, const char* acText)
{
    // Once set, the flag stays: a debugging run keeps its status files
    // complete even when the host takes the messages.
    if (std::getenv("QRV_ALWAYS_DEBUG_STAT_DIR") != nullptr)
        s_iAlwaysToStatusFile = 1;

    if (s_pfMessageCallback != nullptr) {
        {
            // The host's code runs under the host's numeric locale.
            KxuTempRollbackLocale zUserLocale;
            s_pfMessageCallback(iKind, iLevel, acText);
        }
        // The callback is tested again because the host may have removed it during the call; the
        // message then also goes to the status file.
        if (s_pfMessageCallback != nullptr && s_iAlwaysToStatusFile == 0)
            return 0;
    }

    try {
        const std::string strAcp = KxuString(acText, KxuString::GetCurrentCharSetMode()).GetAcpString();
        KxuAutoRestoreLocale zLocale;
        // The level comes before the kind here, the reverse of this function's own parameters.
        ts_ShowMessage(iLevel, iKind, strAcp.c_str());
    } catch (...) {
        ax_ErrorPush("ax_ShowMessageString", 99, "unknown exception", SHOW_MESSAGE_SOURCE, __LINE__);
    }
    return 0;
}

// The by-number callback gets the number and raw arguments whatever the debug level is. The level
// check applies only to the fallback, so with debug level 0 a message of level 1 does not reach
// the text callback either.
void ax_ShowMessageById(int iKind, int iLevel, int iNumber, int nArgument, const char* const* aacArgument)
{
    if (s_pfMessageByIdCallback != nullptr) {
        KxuTempRollbackLocale zUserLocale;
        s_pfMessageByIdCallback(iKind, iLevel, iNumber, nArgument, aacArgument);
        return;
    }
    if (ax_GetDebugLevel() < iLevel)
        return;
    char acBuffer[AX_MESSAGE_BUFFER_SIZE];
    if (ax_GetMessageString(iNumber, nArgument, aacArgument, acBuffer) != 0) {
        // A wrong count is the caller's slip, not worth a record.
        erClear();
        return;
    }
    ax_ShowMessageString(iKind, iLevel, acBuffer);
}

void ax_ShowIdMessage(int iKind, int iLevel, int32_t iValue)
{
    // The longest value, -2147483648, takes 12 bytes with its terminator.
    char acValue[16];
    std::snprintf(acValue, sizeof(acValue), "%" PRId32, iValue);
    const char* aacArgument[1] = {acValue};
    ax_ShowMessageById(iKind, iLevel, ID_MESSAGE_NUMBER, 1, aacArgument);
}

int ax_SetStatusFileName(const char* acName)
{
    return KXU_GUARD_RC("ax_SetStatusFileName", 99, [&] {
        if (acName == nullptr || *acName == '\0') {
            s_acPresetStatusFileName[0] = '\0';
            return 0;
        }
        KxuK2A zAcp;
        zAcp.SetValue(acName);
        // Measured after the conversion, since the name can have another length in the ANSI code
        // page. A name that is too long leaves the earlier preset in place.
        const size_t nLength = std::strlen(zAcp.GetValue());
        if (nLength >= AX_STATUS_PATH_SIZE) {
            ax_ErrorPush("ax_SetStatusFileName", 1, "too long file name", SHOW_MESSAGE_SOURCE, __LINE__);
            return 1;
        }
        std::memcpy(s_acPresetStatusFileName, zAcp.GetValue(), nLength + 1);
        return 0;
    });
}

// Gives the path of the latest opening in the current mode, not the preset. The text lies in one
// static buffer that the next call overwrites.
const char* ax_GetStatusFileName()
{
    static char s_acName[AX_STATUS_PATH_SIZE];
    try {
        KxuA2K zText;
        zText.SetValue(s_acStatusFilePath);
        // A path that outgrows the buffer in the current mode is returned as empty, because a cut
        // path would name another file.
        if (ax_CopyMbcsString(zText.GetValue(), AX_STATUS_PATH_SIZE, s_acName) != 0)
            s_acName[0] = '\0';
    } catch (...) {
        ax_ErrorPush("ax_GetStatusFileName", 1, "Exception while converting character set", SHOW_MESSAGE_SOURCE,
                     __LINE__);
        s_acName[0] = '\0';
    }
    return s_acName;
}

// The directory variable takes precedence and bypasses both the names and the debug level.
// Otherwise AXSTATUS comes before the preset name, and the preset before ./axnut.stat.
void ax_OpenStatusFile()
{
    if (const char* acDir = NonEmptyEnv("QRV_ALWAYS_DEBUG_STAT_DIR")) {
        // Numbered mode: a new file at every opening. A path that does not
        // fit is refused like a file that cannot be opened.
        char acPath[AX_STATUS_PATH_SIZE];
        // snprintf returns the length the whole path needs, even when it had to cut it, so
        // comparing n with the size detects a cut. Directory /tmp/d and counter 3 give
        // /tmp/d/axnut_0003.stat.
        int n = std::snprintf(acPath, sizeof(acPath), "%s/axnut_%04" PRId32 ".stat", acDir, s_iStatusFileCounter);
        // Counts attempts and not successes, so a failed opening uses up its number.
        ++s_iStatusFileCounter;
        bool bFits = n > 0 && n < AX_STATUS_PATH_SIZE;
        std::memcpy(s_acStatusFilePath, bFits ? acPath : "", bFits ? static_cast<size_t>(n) + 1 : 1);
        if (!bFits || !OpenForWriting(s_acStatusFilePath))
            ax_ShowMessageString(AX_MESSAGE_ERROR, 1, OPEN_FAILURE_TEXT);
        return;
    }

    const char* acName = NonEmptyEnv("AXSTATUS");
    if (acName == nullptr)
        acName = s_acPresetStatusFileName[0] != '\0' ? s_acPresetStatusFileName : "./axnut.stat";
    const size_t nLength = std::strlen(acName);
    const bool bFits = nLength < AX_STATUS_PATH_SIZE;
    std::memcpy(s_acStatusFilePath, bFits ? acName : "", bFits ? nLength + 1 : 1);

    if (!bFits) {
        ax_ShowMessageString(AX_MESSAGE_ERROR, 1, OPEN_FAILURE_TEXT);
    } else if (std::strcmp(s_acStatusFilePath, "WINDOW") != 0 && ax_GetDebugLevel() != 0) {
        // Leaves at once on success, as the last line of the function would replace the new file
        // by stdout.
        if (OpenForWriting(s_acStatusFilePath))
            return;
        ax_ShowMessageString(AX_MESSAGE_ERROR, 1, OPEN_FAILURE_TEXT);
    }
    // Reached for the name WINDOW, for debug level 0 and after a failure: the messages then go to
    // stdout.
    ts_SetStatusFile(stdout);
}

void ax_CloseStatusFile()
{
    FILE* pFile = ts_GetStatusFile();
    if (pFile == nullptr)
        return;
    // stdout belongs to the whole process and must stay open.
    if (pFile != stdout)
        ts_CloseStatusFile();
    if (NonEmptyEnv("QRV_ALWAYS_DEBUG_STAT_DIR") != nullptr && s_acStatusFilePath[0] != '\0') {
        // Numbered files without a line would only clutter the directory.
        // lstat: a link that stands there is left alone.
        const std::string strPath = SystemPath(s_acStatusFilePath);
        struct stat zStat;
        // Comes after the closing, when buffered text has been written out and the size is final;
        // before that a file with messages could still look empty.
        if (lstat(strPath.c_str(), &zStat) == 0 && S_ISREG(zStat.st_mode) && zStat.st_size == 0)
            unlink(strPath.c_str());
    }
    // A second close then finds no file and returns at the top.
    ts_SetStatusFile(nullptr);
}
