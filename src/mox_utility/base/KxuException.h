// The kernel's exception family. KxuException deliberately does not derive
// from std::exception: a handler for standard exceptions must not catch it.
#ifndef KXU_EXCEPTION_H
#define KXU_EXCEPTION_H

#include <cstdint>
#include <string>

// Base of the family, identified by a number instead of a text. GetMessage is not virtual; derived
// classes change the text through OnGetMessage.
class KxuException {
public:
    KxuException();
    KxuException(const KxuException& other);
    // Assignment also takes over the other exception's number.
    KxuException& operator=(const KxuException& other) = default;
    virtual ~KxuException();

    // Never null.
    const char* GetMessage() const;
    // A running number of the exception, not a kind of failure: two errors with the same cause
    // return different values.
    int32_t GetErrorCode() const { return m_iId; }
    // The number given out last on any thread, so with several threads it may belong to another
    // thread's exception.
    static int32_t GetLastId();

protected:
    virtual const char* OnGetMessage() const;

private:
    int32_t m_iId;
};

// Logs its message at construction; the message is not kept.
class KxuRuntimeError : public KxuException {
public:
    // GetMessage on this class returns the general "KxuException"; the text passed here reaches
    // only the log, and only while logging is on.
    KxuRuntimeError(const char* acMessage, const char* acSourceFile, int32_t iLine);
    KxuRuntimeError(const KxuRuntimeError& other);
    ~KxuRuntimeError() override;
};

// Keeps a copy of its message in a fixed array inside the object, so the text stays valid after
// the caller's buffer is gone and needs no allocation of its own.
class KxuRuntimeErrorWithMsg : public KxuRuntimeError {
public:
    // Includes the ending zero, which leaves 255 characters of text.
    enum { MESSAGE_SIZE = 256 };
    KxuRuntimeErrorWithMsg(const char* acMessage, const char* acSourceFile, int32_t iLine);
    KxuRuntimeErrorWithMsg(const KxuRuntimeErrorWithMsg& other);

protected:
    const char* OnGetMessage() const override;

private:
    char m_acMessage[MESSAGE_SIZE];
};

// The values index the table of cause texts; a new cause needs a text at the same position and a
// higher bound in CauseText.
enum KxuFileExceptionCause : int32_t {
    KXU_FILE_NONE = 0,
    KXU_FILE_GENERIC = 1,
    KXU_FILE_NOT_FOUND = 2,
    KXU_FILE_BAD_PATH = 3,
    KXU_FILE_TOO_MANY_OPEN_FILES = 4,
    KXU_FILE_ACCESS_DENIED = 5,
    KXU_FILE_INVALID_FILE = 6,
    KXU_FILE_REMOVE_CURRENT_DIR = 7,
    KXU_FILE_DIRECTORY_FULL = 8,
    KXU_FILE_BAD_SEEK = 9,
    KXU_FILE_HARD_IO = 10,
    KXU_FILE_SHARING_VIOLATION = 11,
    KXU_FILE_LOCK_VIOLATION = 12,
    KXU_FILE_DISK_FULL = 13,
    KXU_FILE_END_OF_FILE = 14
};

class KxuFileException : public KxuException {
public:
    // The cause is stored unchecked, and a null file name becomes an empty one.
    KxuFileException(int32_t iCause, const char* acFileName);
    KxuFileException(const KxuFileException& other);
    ~KxuFileException() override;

    int32_t GetCause() const { return m_iCause; }
    const std::string& GetFileName() const { return m_strFileName; }
    // The logged text of a cause ("unknown" outside 0..14).
    static const char* CauseText(int32_t iCause);

private:
    int32_t m_iCause;
    std::string m_strFileName;
};

class KxuMathException : public KxuException {
public:
    explicit KxuMathException(int32_t iCode) : m_iCode(iCode) {}
    // The caller's own code, separate from the running number that GetErrorCode returns.
    int32_t GetCode() const { return m_iCode; }

private:
    int32_t m_iCode;
};

class KxuMemoryException : public KxuException {};
class KxuNotSupportedException : public KxuException {};

// Being declared noreturn, these can end a function that returns a value without a return
// statement after them.
[[noreturn]] void MogThrowFileException(int32_t iCause, const char* acFileName);
[[noreturn]] void MogThrowMathException(int32_t iCode);
[[noreturn]] void MogThrowMemoryException();
[[noreturn]] void MogThrowNotSupportedException();

// Argument and invariant checks: the message is the failed condition.
#define KXU_ASSERT(cond)                                                                                     \
    do {                                                                                                     \
        if (!(cond))                                                                                         \
            throw KxuRuntimeError(#cond, __FILE__, __LINE__);                                                \
    } while (0)

// The text goes to KxuRuntimeError, so a handler can't read it back from the exception;
// KxuRuntimeErrorWithMsg is the class that keeps it.
#define KXU_THROW(msg) throw KxuRuntimeError((msg), __FILE__, __LINE__)

#endif
