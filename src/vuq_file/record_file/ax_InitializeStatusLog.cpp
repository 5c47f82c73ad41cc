/*
 * Appends progress lines about messages, bodies and volumes to the file named by QRV_STATUS_FILE.
 * ax_InitializeStatusLog opens it and registers ax_CallBackForStatusLog, which writes a line
 * whenever the current body changes; the other functions write on request until
 * ax_TerminateStatusLog closes the file. All of them share s_zLog, and nothing is written without
 * an open descriptor and the enabled flag. A failed write goes to the error utilities, and the
 * caller gets no sign of it.
 */
#include "vuq_file/record_file/ax_InitializeStatusLog.h"

#include "vuq_env/environment/KacElementCast.h"
#include "vuq_env/environment/ax_HandleLogEntityContainer.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_attribute/MogHandlePartProperty.h"
#include "mox_model/object/KxmElement.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"
#include "mox_utility/base/KxuString.h"
#include "nurbs/zb/er_stack.h"

#include <cerrno>
#include <cinttypes>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

// ax_InitializeStatusLog's answer, whether a file was opened or not.
enum : int { AX_STATUS_LOG_INITIALIZED = 1, AX_STATUS_LOG_RC_EXCEPTION = 99 };
enum : size_t { AX_STATUS_LOG_LABEL_SIZE = 256 };
// ax_GetBodyName writes into 80 bytes.
enum : int { AX_STATUS_LOG_BODY_NAME_SIZE = 80 };

// The open log. Nothing else of the kernel writes to it.
struct st_StatusLog {
    // -1 means no file is open, which is also what a failed open leaves here.
    int iFd = -1;
    std::string strLabel;
    // Only compared and never dereferenced, so it may outlive its body.
    _AX_BODY* pzLastBody = nullptr;
};

st_StatusLog s_zLog;

bool st_IsWriting()
{
    return s_zLog.iFd >= 0 && ax_IsStatusLogEnabled() != 0;
}

// The name comes from the environment, where anyone may have put a link to
// a file that is not meant to grow: a link is not followed. A FIFO without
// a reader is refused instead of blocking the run.
int st_Open(const char* acPath)
{
    // O_APPEND sends each write to the current end, so runs sharing the file do not overwrite each
    // other. O_CLOEXEC keeps the descriptor from programs the process starts.
    const int iFd = open(acPath, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0666);
    if (iFd < 0)
        return -1;
    // Non-blocking mode is wanted for the open alone. Left on, a full FIFO would fail a write with
    // EAGAIN, which st_WriteLine takes as an error.
    const int iFlags = fcntl(iFd, F_GETFL);
    if (iFlags < 0 || fcntl(iFd, F_SETFL, iFlags & ~O_NONBLOCK) != 0) {
        close(iFd);
        return -1;
    }
    return iFd;
}

void st_Close()
{
    // The last body named belongs to this log: a body of a later log may
    // have the same address and must still be named.
    s_zLog.pzLastBody = nullptr;
    if (s_zLog.iFd < 0)
        return;
    const int iFd = s_zLog.iFd;
    // Forgotten before the close, so a failed close is not tried again on a number the system may
    // have given to another file.
    s_zLog.iFd = -1;
    if (close(iFd) != 0)
        ax_ErrorPush("ax_TerminateStatusLog", AX_STATUS_LOG_RC_WRITE, "close", __FILE__, __LINE__);
}

// The whole line, or false.
bool st_WriteLine(const std::string& strLine)
{
    // One write may take only part of the line: if 25 of 40 bytes go out, the next starts at byte
    // 25 with 15 left. An interrupted write is repeated; a result of 0 counts as failure, or the
    // loop might never end.
    size_t nDone = 0;
    while (nDone < strLine.size()) {
        const ssize_t n = write(s_zLog.iFd, strLine.data() + nDone, strLine.size() - nDone);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        nDone += static_cast<size_t>(n);
    }
    return true;
}

std::string st_ToAcp(const char* acText)
{
    return KxuString(acText != nullptr ? acText : "", KxuString::GetCurrentCharSetMode()).GetAcpString();
}

// What a failed read of the body left on the error stack goes; the records
// pushed before it stay.
template <class F>
void st_ReadQuietly(F&& fnRead)
{
    int32_t nBefore = 0;
    erGetNum(&nBefore);
    bool bOk = false;
    try {
        bOk = fnRead();
    } catch (...) {
        bOk = false;
    }
    // With 3 records on the stack before and 2 added by the failed read, the stack goes back to 3.
    // Exceptions end here too, so a body whose name cannot be read still gets its line.
    if (!bOk)
        erClearTo(nBefore);
}

std::string st_BodyLine(_AX_BODY* pzBody)
{
    // The byte beyond the 80 stays zero, so the name is terminated even if all 80 are filled.
    char acName[AX_STATUS_LOG_BODY_NAME_SIZE + 1] = {0};
    char acPart[mox::MOG_PART_PROPERTY_VALUE_SIZE] = {0};
    st_ReadQuietly([&] { return ax_GetBodyName(pzBody, acName) == 0; });
    st_ReadQuietly([&] {
        bool bExist = false;
        mox::MogGetPartNumberProperty(vuq::KacElementCast::GetElementForAttrUse(pzBody, false), acPart, &bExist);
        if (!bExist)
            acPart[0] = '\0';
        return true;
    });
    int32_t iId = 0;
    ax_getidx(pzBody, &iId);
    std::string strLine;
    // The part number appears only if there is one: "[Housing (P17)]" with it, "[Housing]"
    // without.
    const int n = acPart[0] != '\0' ? mog_sprintf(strLine, "Processing Body [%s (%s)] Index=(%" PRId32 ")\n",
                                                  st_ToAcp(acName).c_str(), st_ToAcp(acPart).c_str(), iId)
                                     : mog_sprintf(strLine, "Processing Body [%s] Index=(%" PRId32 ")\n",
                                                  st_ToAcp(acName).c_str(), iId);
    if (n < 0)
        KXU_THROW("mog_sprintf");
    return strLine;
}

} // namespace

int ax_InitializeStatusLog(const char* acLabel)
{
    // An earlier log is closed first, even if no new one is opened.
    st_Close();
    KXU_GUARD_RC("ax_InitializeStatusLog", static_cast<int>(AX_STATUS_LOG_RC_EXCEPTION), [&] {
        const char* acPath = std::getenv("QRV_STATUS_FILE");
        if (acPath != nullptr && acPath[0] != '\0') {
            // A null label, or one of 256 bytes or more, is not cut short: the label set before
            // stays.
            if (acLabel != nullptr && std::strlen(acLabel) < AX_STATUS_LOG_LABEL_SIZE)
                s_zLog.strLabel = acLabel;
            // If the open fails the callback is still registered, but st_IsWriting turns each of
            // its calls into nothing.
            s_zLog.iFd = st_Open(acPath);
            ax_SetCallBackForBody(ax_CallBackForStatusLog);
        }
        return 0;
    });
    ax_SetStatusLogEnabled(1);
    return AX_STATUS_LOG_INITIALIZED;
}

void ax_TerminateStatusLog()
{
    st_Close();
}

void ax_ShowMessageInStatusLog(const char* acText)
{
    static const char* const acName = "ax_ShowMessageInStatusLog";
    if (!st_IsWriting())
        return;
    KXU_GUARD_RC(acName, static_cast<int>(AX_STATUS_LOG_RC_EXCEPTION), [&] {
        const std::string strLine = "[" + st_ToAcp(s_zLog.strLabel.c_str()) + "] " + st_ToAcp(acText) + "\n";
        if (!st_WriteLine(strLine))
            ax_ErrorPush(acName, AX_STATUS_LOG_RC_WRITE, "write", __FILE__, __LINE__);
        return 0;
    });
    // Forgetting the body makes the next callback name it again after the message, even if it has
    // not changed.
    s_zLog.pzLastBody = nullptr;
}

void ax_ShowCurrentBodyInStatusLog(_AX_BODY* pzBody)
{
    static const char* const acName = "ax_ShowCurrentBodyInStatusLog";
    if (!st_IsWriting() || pzBody == nullptr)
        return;
    KXU_GUARD_CLEAR(acName, "unknown exception", [&] {
        if (!st_WriteLine(st_BodyLine(pzBody)))
            ax_ErrorClear(acName, AX_STATUS_LOG_RC_WRITE, "write", __FILE__, __LINE__);
    });
}

void ax_ShowCurrentVolumeInStatusLog(const char* acText)
{
    static const char* const acName = "ax_ShowCurrentVolumeInStatusLog";
    if (!st_IsWriting())
        return;
    KXU_GUARD_RC(acName, static_cast<int>(AX_STATUS_LOG_RC_EXCEPTION), [&] {
        // Indented below its body's line. The last body is left alone, so volumes do not cause it
        // to be named again.
        if (!st_WriteLine("  Processing Volume [" + st_ToAcp(acText) + "]\n"))
            ax_ErrorPush(acName, AX_STATUS_LOG_RC_WRITE, "write", __FILE__, __LINE__);
        return 0;
    });
}

int ax_CallBackForStatusLog(_AX_BODY* pzBody)
{
    // Bodies A, A, B, A give three lines: A, B, A. A null writes nothing but is remembered, so A,
    // null, A names A twice.
    if (pzBody != nullptr && pzBody != s_zLog.pzLastBody)
        ax_ShowCurrentBodyInStatusLog(pzBody);
    s_zLog.pzLastBody = pzBody;
    return 0;
}
