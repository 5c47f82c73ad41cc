/*
 * Formats failures as message, source file and line, and puts them on the error stack while
 * logging is on. One static flag gates the records; clearing the stack doesn't depend on it.
 * Exceptions are swallowed here, since these functions are called while another failure is being
 * handled.
 */
#include "mox_utility/base/KxuErrorLog.h"

#include "mox_utility/base/KxuBasicOStringStream.h"
#include "nurbs/zb/er_stack.h"

namespace {

bool s_bLogging = false;

void NoOutput(void*, const char*) {}

} // namespace

void KxuErrorLog::ErrorPush(const char* acFunction, int32_t iCode, const char* acMessage, const char* acSourceFile,
                            int32_t iLine)
{
    if (!s_bLogging)
        return;
    try {
        KxuBasicOStringStream os;
        // A null text is replaced because streaming a null char pointer is not allowed.
        os << (acMessage != nullptr ? acMessage : "") << ",[" << (acSourceFile != nullptr ? acSourceFile : "")
           << "],[" << iLine << "]";
        erPush(acFunction != nullptr ? acFunction : "", static_cast<uint32_t>(iCode), os.str().c_str());
    } catch (...) {
        // The log must never be the reason a handler fails.
    }
}

void KxuErrorLog::ErrorClear(const char* acFunction, int32_t iCode, const char* acMessage, const char* acSourceFile,
                             int32_t iLine)
{
    try {
        if (s_bLogging) {
            // The last record is pushed before printing, so that it appears in the output, and the
            // stack is cleared only afterwards.
            ErrorPush(acFunction, iCode, acMessage, acSourceFile, iLine);
            erPrintStack();
        }
        erClear();
    } catch (...) {
    }
}

void KxuErrorLog::SetLogging(bool bOn)
{
    s_bLogging = bOn;
    erSetFileName(bOn ? "./erutil.stat" : "");
}

void KxuErrorLog::SetLoggingFlag(bool bOn)
{
    s_bLogging = bOn;
}

bool KxuErrorLog::IsLogging()
{
    return s_bLogging;
}

void KxuErrorLog::SetMessageCallback(bool bOn)
{
    // On installs a callback that discards its text; off removes the callback.
    if (bOn)
        erSetCallback(nullptr, &NoOutput);
    else
        erSetCallback(nullptr, nullptr);
}
