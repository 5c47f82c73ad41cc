// The failure of one step of a loop-classification or free-edge-filling
// function: raised with the failing callee's name (or the check that
// failed) and the result code that the function gives for that step. The
// function's boundary (KTP_STEP_GUARD) logs it under the function's own
// name and returns the code; any other exception gives 99.
#ifndef KTP_STEP_ERROR_H
#define KTP_STEP_ERROR_H

#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuException.h"

#include <exception>
#include <utility>

class KtpStepError : public KxuRuntimeErrorWithMsg {
public:
    KtpStepError(int iCode, const char* acCallee, const char* acFile, int iLine)
        : KxuRuntimeErrorWithMsg(acCallee, acFile, iLine), m_iCode(iCode)
    {
    }
    int GetResultCode() const { return m_iCode; }

private:
    int m_iCode;
};

enum : int { KTP_STEP_RC_EXCEPTION = 99 };

template <class F>
int KtpStepBoundary(const char* acName, const char* acFile, int iLine, F&& body)
{
    try {
        return std::forward<F>(body)();
    } catch (KtpStepError& e) {
        KxuErrorLog::ErrorPush(acName, e.GetResultCode(), e.GetMessage(), acFile, iLine);
        return e.GetResultCode();
    } catch (KxuException& e) {
        KxuErrorLog::ErrorPush(acName, e.GetErrorCode(), e.GetMessage(), acFile, iLine);
    } catch (std::exception& e) {
        KxuErrorLog::ErrorPush(acName, 0, e.what(), acFile, iLine);
    } catch (...) {
        KxuErrorLog::ErrorPush(acName, 0, "Unknown exception", acFile, iLine);
    }
    return KTP_STEP_RC_EXCEPTION;
}

// Usage:  return KTP_STEP_GUARD("ax_Function", [&] { ...; KTP_RAISE(11, "ax_Callee"); ... });
#define KTP_RAISE(code, callee) throw KtpStepError((code), (callee), __FILE__, __LINE__)
#define KTP_STEP_GUARD(name, ...) KtpStepBoundary((name), __FILE__, __LINE__, __VA_ARGS__)

#endif
