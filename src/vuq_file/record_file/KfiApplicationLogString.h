// One text value of an element log entry (a key, a CAD identification),
// kept in the character set of the processing log and already escaped for
// XML, so that it goes into the log as it is.
#ifndef KFI_APPLICATION_LOG_STRING_H
#define KFI_APPLICATION_LOG_STRING_H

#include <string>

namespace vuq {

class KfiApplicationLogString {
public:
    // The text is in the kernel's current character-set mode. Throws
    // "pcStr != 0" for null and "Unknown Charset" for a log mode that is
    // neither 0 nor 1, after logging under the constructor's name.
    explicit KfiApplicationLogString(const char* pcStr);

    const std::string& GetString() const { return m_strText; }

private:
    std::string m_strText;
};

} // namespace vuq

#endif
