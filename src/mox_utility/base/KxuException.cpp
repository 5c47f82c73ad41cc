/*
 * Implements the exception classes and the functions that throw them. Each newly made exception
 * takes a number from a shared atomic counter, and copies keep the number of their source. Runtime
 * errors write a log record while being constructed, file errors are logged by their throw
 * function just before the throw, and the math, memory and not-supported functions throw without a
 * record.
 */
#include "mox_utility/base/KxuException.h"

#include "mox_utility/base/KxuErrorLog.h"

#include <atomic>
#include <cstring>

namespace {

// Exceptions are thrown on several threads at once; the counter wraps at the
// 32-bit limit.
std::atomic<uint32_t> s_uLastId{0};

int32_t NextId()
{
    // fetch_add returns the value before the addition, so 1 is added again: the first exception
    // gets 1. Numbers past 2147483647 come out negative.
    return static_cast<int32_t>(s_uLastId.fetch_add(1u, std::memory_order_relaxed) + 1u);
}

// Indexed by the cause value, so the order must match KxuFileExceptionCause: cause 2 gives
// "fileNotFound".
const char* const s_aacCauseText[] = {"none",         "generic",          "fileNotFound",     "badPath",
                                      "tooManyOpenFiles", "accessDenied", "invalidFile",      "removeCurrentDir",
                                      "directoryFull", "badSeek",         "hardIO",           "sharingViolation",
                                      "lockViolation", "diskFull",        "endOfFile"};

} // namespace

KxuException::KxuException() : m_iId(NextId()) {}
// Copying takes no new number, so a copy can still be matched with the record logged for its
// source.
KxuException::KxuException(const KxuException& other) : m_iId(other.m_iId) {}
KxuException::~KxuException() = default;

const char* KxuException::GetMessage() const
{
    const char* ac = OnGetMessage();
    // An override may return null; the fallback text keeps the result usable.
    return ac != nullptr ? ac : "KxuException";
}

const char* KxuException::OnGetMessage() const
{
    return "KxuException";
}

int32_t KxuException::GetLastId()
{
    return static_cast<int32_t>(s_uLastId.load(std::memory_order_relaxed));
}

KxuRuntimeError::KxuRuntimeError(const char* acMessage, const char* acSourceFile, int32_t iLine)
{
    // The base constructor has already run, so the number is set and serves as the record's code.
    KxuErrorLog::ErrorPush("KxuRuntimeError", GetErrorCode(), acMessage, acSourceFile, iLine);
}

KxuRuntimeError::KxuRuntimeError(const KxuRuntimeError& other) = default;
KxuRuntimeError::~KxuRuntimeError() = default;

KxuRuntimeErrorWithMsg::KxuRuntimeErrorWithMsg(const char* acMessage, const char* acSourceFile, int32_t iLine)
    : KxuRuntimeError(acMessage, acSourceFile, iLine)
{
    std::memset(m_acMessage, 0, sizeof(m_acMessage));
    // Copies at most 255 characters; the zeroed last byte ends a longer message.
    if (acMessage != nullptr)
        std::strncpy(m_acMessage, acMessage, sizeof(m_acMessage) - 1);
}

KxuRuntimeErrorWithMsg::KxuRuntimeErrorWithMsg(const KxuRuntimeErrorWithMsg& other) : KxuRuntimeError(other)
{
    std::memcpy(m_acMessage, other.m_acMessage, sizeof(m_acMessage));
}

const char* KxuRuntimeErrorWithMsg::OnGetMessage() const
{
    return m_acMessage;
}

KxuFileException::KxuFileException(int32_t iCause, const char* acFileName)
    : m_iCause(iCause), m_strFileName(acFileName != nullptr ? acFileName : "")
{
}

KxuFileException::KxuFileException(const KxuFileException& other) = default;
KxuFileException::~KxuFileException() = default;

const char* KxuFileException::CauseText(int32_t iCause)
{
    // The bound 14 is the last index of the text table and must grow with it.
    if (iCause < 0 || iCause > 14)
        return "unknown";
    return s_aacCauseText[iCause];
}

void MogThrowFileException(int32_t iCause, const char* acFileName)
{
    // The record's code is the cause, not the exception's number. A file name, when given, gets a
    // second record of its own.
    KxuErrorLog::ErrorPush("MogThrowFileException", iCause, KxuFileException::CauseText(iCause), __FILE__, __LINE__);
    if (acFileName != nullptr)
        KxuErrorLog::ErrorPush("MogThrowFileException", iCause, acFileName, __FILE__, __LINE__);
    throw KxuFileException(iCause, acFileName);
}

void MogThrowMathException(int32_t iCode)
{
    throw KxuMathException(iCode);
}

void MogThrowMemoryException()
{
    throw KxuMemoryException();
}

void MogThrowNotSupportedException()
{
    throw KxuNotSupportedException();
}
