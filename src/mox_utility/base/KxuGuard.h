// The catch-log boundary, written once. Object-model methods log and re-throw;
// flat interface functions log and return their failure value.
#ifndef KXU_GUARD_H
#define KXU_GUARD_H

#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuException.h"

#include <exception>
#include <utility>

// Runs body; on failure pushes a record under acName and re-throws as a
// KxuException (foreign exceptions become KxuRuntimeError).
template <class F>
decltype(auto) KxuLogRethrow(const char* acName, const char* acFile, int iLine, F&& body)
{
    try {
        return std::forward<F>(body)();
    } catch (KxuException& e) {
        KxuErrorLog::ErrorPush(acName, e.GetErrorCode(), e.GetMessage(), acFile, iLine);
        throw;
    } catch (std::exception& e) {
        throw KxuRuntimeError(e.what(), acFile, iLine);
    } catch (...) {
        throw KxuRuntimeError("Unknown exception", acFile, iLine);
    }
}

// Runs body; on failure pushes a record under acName and returns failValue.
template <class R, class F>
R KxuLogReturn(const char* acName, R failValue, const char* acFile, int iLine, F&& body)
{
    try {
        return std::forward<F>(body)();
    } catch (KxuException& e) {
        KxuErrorLog::ErrorPush(acName, e.GetErrorCode(), e.GetMessage(), acFile, iLine);
    } catch (std::exception& e) {
        KxuErrorLog::ErrorPush(acName, 0, e.what(), acFile, iLine);
    } catch (...) {
        KxuErrorLog::ErrorPush(acName, 0, "Unknown exception", acFile, iLine);
    }
    return failValue;
}

// Runs body; on failure logs, then prints and empties the stack. Never throws.
template <class F>
bool KxuLogClear(const char* acName, const char* acText, const char* acFile, int iLine, F&& body)
{
    try {
        std::forward<F>(body)();
        return true;
    } catch (KxuException& e) {
        KxuErrorLog::ErrorPush(acName, e.GetErrorCode(), e.GetMessage(), acFile, iLine);
    } catch (std::exception& e) {
        KxuErrorLog::ErrorPush(acName, 0, e.what(), acFile, iLine);
    } catch (...) {
        KxuErrorLog::ErrorPush(acName, 0, "Unknown exception", acFile, iLine);
    }
    KxuErrorLog::ErrorClear(acName, 0, acText, acFile, iLine);
    return false;
}

// A failed kernel call inside a guarded operation: the callee's code is
// pushed under the operation's name, then raised with the callee's name.
[[noreturn]] inline void KxuThrowCallFailure(const char* acName, int32_t iCode, const char* acCallee,
                                             const char* acFile, int iLine)
{
    KxuErrorLog::ErrorPush(acName, iCode, acCallee, acFile, iLine);
    throw KxuRuntimeErrorWithMsg(acCallee, acFile, iLine);
}

// Usage:  return KXU_GUARD("KxmModel::SetCurrentOccTree", [&] { ... });
#define KXU_GUARD(name, ...) KxuLogRethrow((name), __FILE__, __LINE__, __VA_ARGS__)
#define KXU_GUARD_RC(name, fail, ...) KxuLogReturn((name), (fail), __FILE__, __LINE__, __VA_ARGS__)
#define KXU_GUARD_CLEAR(name, text, ...) KxuLogClear((name), (text), __FILE__, __LINE__, __VA_ARGS__)
// A failed check: raised with the text of the check.
#define KXU_CHECK(cond)                                                                                         \
    do {                                                                                                        \
        if (!(cond))                                                                                            \
            throw KxuRuntimeError(#cond, __FILE__, __LINE__);                                                   \
    } while (0)
// A kernel call that must answer 0.
#define KXU_CALL(name, callee, call)                                                                            \
    do {                                                                                                        \
        const int iCallRc_ = (call);                                                                            \
        if (iCallRc_ != 0)                                                                                      \
            KxuThrowCallFailure((name), iCallRc_, (callee), __FILE__, __LINE__);                                \
    } while (0)

#endif
