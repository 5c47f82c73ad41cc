// The texts of the XML parser (UTF-16 code units) as kernel strings.
#ifndef KEL_XERCES_KUT_STRING_H
#define KEL_XERCES_KUT_STRING_H

#include "mox_utility/base/KxuCharSetMode.h"
#include "mox_utility/base/KxuString.h"

#include <xercesc/util/XercesDefs.hpp>

#include <string>

namespace mox {

class KelXercesKutString {
public:
    // The UTF-8 bytes of a zero-terminated UTF-16 text ("pcUTF16 != 0"). A
    // unit from 0xD800 to 0xDFFF is taken with the next one as a surrogate
    // pair, unchecked; a lead unit right before the terminator stands alone.
    static std::string TranscodeUTF16ToUTF8(const XMLCh* pcUTF16);
    // The text as a string of the mode: UTF-8 through TranscodeUTF16ToUTF8,
    // the local code page through the code page's rules.
    static KxuString ToKxuString(const XMLCh* pcText, KxuCharSetMode eMode);
};

} // namespace mox

#endif
