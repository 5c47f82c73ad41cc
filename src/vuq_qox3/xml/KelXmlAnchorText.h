// The id text of an element in a neutral format 3 document: a header of
// letters and the element's id number in decimal ("r12", "oi7", "a3").
#ifndef KEL_XML_ANCHOR_TEXT_H
#define KEL_XML_ANCHOR_TEXT_H

#include <cstdint>
#include <string>

namespace mox {

class KelXmlAnchorText {
public:
    explicit KelXmlAnchorText(const std::string& strValue) : m_strValue(strValue) {}
    // The header followed by the number in decimal.
    KelXmlAnchorText(const std::string& strHeader, int32_t iNumber);

    const std::string& GetValue() const { return m_strValue; }
    // The text before the first decimal digit ("abc" for "abc").
    std::string GetHeader() const;
    // The decimal value from the first digit on (0 without digits).
    int32_t GetIdNumber() const;
    // Both fail with "!m_strValue.empty()" for an empty text.

private:
    std::string m_strValue;
};

} // namespace mox

#endif
