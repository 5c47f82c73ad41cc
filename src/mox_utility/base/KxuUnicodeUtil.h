// Conversions between the ANSI code page, UTF-8 and UCS-2 (char16_t) text.
// Inputs are NUL-terminated: an embedded NUL ends the text.
#ifndef KXU_UNICODE_UTIL_H
#define KXU_UNICODE_UTIL_H

#include <string>

class KxuUnicodeUtil {
public:
    static std::u16string ConvertStringAcpIntoUCS2(const std::string& strAcp);
    static std::string KutConvertStringAcpToUTF8(const std::string& strAcp);
    // Characters the code page cannot hold become "_". Null gives "".
    static std::string ConvertStringUCS2IntoAcp(const char16_t* pwcText);
    // Null gives "".
    static std::string ConvertStringUCS2IntoUTF8(const char16_t* pwcText);
    static std::string KutConvertStringUTF8ToAcp(const std::string& strUTF8);
    static std::u16string ConvertStringUTF8IntoUCS2(const std::string& strUTF8);

    // The shape of UTF-8 only: lead and continuation bytes fit together.
    // Overlong forms, surrogates and values above U+10FFFF pass.
    static bool IsProcessableAsUTF8String(const std::string& str);
};

#endif
