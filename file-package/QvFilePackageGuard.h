// The two error rules of the package library, written once: implementation
// methods raise a package error again under their own name, facades turn
// every failure into its result code.
#ifndef QV_FILE_PACKAGE_GUARD_H
#define QV_FILE_PACKAGE_GUARD_H

#include "file-package/QvFilePackageUtilError.h"

#include <utility>

namespace QvFilePackageUtil {

[[noreturn]] inline void QvRaise(int32_t iCode, const char* acFunction, const char* acMessage)
{
    throw QvFilePackageUtilError(iCode, __LINE__, acFunction, acMessage);
}

// Runs body; a package error leaves it with its code kept, acFunction as its
// function and the message "rethrowing". Other exceptions pass unchanged.
template <class F>
decltype(auto) QvRethrowing(const char* acFunction, F&& body)
{
    try {
        return std::forward<F>(body)();
    } catch (const QvFilePackageUtilError& e) {
        throw QvFilePackageUtilError(e.GetErrorCode(), __LINE__, acFunction, "rethrowing");
    }
}

// Runs body and answers 0, the code of a package error, or 1 for anything
// else. Prints nothing.
template <class F>
int QvReturnCode(F&& body) noexcept
{
    try {
        std::forward<F>(body)();
        return QVFP_RC_OK;
    } catch (const QvFilePackageUtilError& e) {
        return e.GetErrorCode();
    } catch (...) {
        return QVFP_RC_FOREIGN;
    }
}

} // namespace QvFilePackageUtil

#endif
