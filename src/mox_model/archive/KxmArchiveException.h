// The archive's own exception: a failed read or reference names its cause
// and the archive it happened in.
#ifndef KXM_ARCHIVE_EXCEPTION_H
#define KXM_ARCHIVE_EXCEPTION_H

#include "mox_utility/base/KxuException.h"

#include <cstdint>
#include <string>

namespace mox {

class KxmArchiveException : public KxuException {
public:
    enum Cause : int32_t {
        none = 0,
        generic = 1,
        readOnly = 2,
        endOfFile = 3,
        writeOnly = 4,
        badIndex = 5,
        badClass = 6,
        badSchema = 7
    };

    KxmArchiveException(int32_t iCause, const std::string& strArchiveName, const std::string& strText);

    int32_t GetCause() const { return m_iCause; }
    const std::string& GetArchiveName() const { return m_strArchiveName; }
    const std::string& GetText() const { return m_strText; }

    // The logged name of a cause ("unknown" outside 0..7).
    static const char* CauseText(int32_t iCause);

protected:
    const char* OnGetMessage() const override;

private:
    int32_t m_iCause;
    std::string m_strArchiveName;
    std::string m_strText;
};

// Pushes the cause (and the name when not empty) on the error stack and throws.
[[noreturn]] void MogThrowArchiveException(int32_t iCause, const std::string& strArchiveName);

} // namespace mox

#endif
