// The exception boundary of the geometry functions that return a code:
// whatever the body throws becomes code 99 with a record under the
// function's name, after onFail has undone any partial result.
#ifndef GM_GUARD_H
#define GM_GUARD_H

#include "vuq_utility/ax_ErrorUtil.h"

#include <exception>
#include <utility>

constexpr int GM_RC_EXCEPTION = 99;

template <class F, class G>
int gm_GuardRc(const char* acName, const char* acFile, int iLine, F&& fBody, G&& fOnFail)
{
    try {
        return std::forward<F>(fBody)();
    } catch (const std::exception& e) {
        ax_ErrorPush(acName, GM_RC_EXCEPTION, e.what(), acFile, iLine);
    } catch (...) {
        ax_ErrorPush(acName, GM_RC_EXCEPTION, "exception", acFile, iLine);
    }
    std::forward<G>(fOnFail)();
    return GM_RC_EXCEPTION;
}

// Usage:  return GM_GUARD(acName, [&] { ... });
//         return GM_GUARD_UNDO(acName, undo, [&] { ... });  with undo a named callable
#define GM_GUARD(name, ...) gm_GuardRc((name), __FILE__, __LINE__, __VA_ARGS__, [] {})
#define GM_GUARD_UNDO(name, undo, ...) gm_GuardRc((name), __FILE__, __LINE__, __VA_ARGS__, (undo))

#endif
