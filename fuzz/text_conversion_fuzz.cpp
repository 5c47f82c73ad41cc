// Feeds outside bytes to the character-set conversions and the mode-aware
// string walks, under both code-page kinds (single- and double-byte).
#include "mox_utility/base/KxuString.h"
#include "mox_utility/base/KxuUnicodeUtil.h"
#include "mox_utility/base/MogStrUtil.h"
#include "platform/codepage.h"

#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize == 0)
        return 0;
    // The first byte picks the code page and the mode.
    const uint32_t uiCodePage = (pData[0] & 1) != 0 ? 932 : 1252;
    PlatSetAnsiCodePage(uiCodePage);
    KxuString::SetCurrentCharSetModeForVuqInternalUse((pData[0] & 2) != 0 ? KXU_CHARSET_UTF8 : KXU_CHARSET_ACP);
    const std::string str(reinterpret_cast<const char*>(pData + 1), nSize - 1);
    try {
        KxuUnicodeUtil::IsProcessableAsUTF8String(str);
        const std::u16string wstr = KxuUnicodeUtil::ConvertStringUTF8IntoUCS2(str);
        KxuUnicodeUtil::ConvertStringUCS2IntoAcp(wstr.c_str());
        KxuUnicodeUtil::ConvertStringUCS2IntoUTF8(wstr.c_str());
        KxuUnicodeUtil::KutConvertStringAcpToUTF8(str);
        KxuUnicodeUtil::KutConvertStringUTF8ToAcp(str);
        KxuString zString(str, KXU_CHARSET_ACP);
        zString.GetString();

        std::vector<char> ac(str.c_str(), str.c_str() + str.size() + 1);
        mog_strchr(ac.data(), 'a');
        mog_strrchr(ac.data(), '\\');
        mog_strstr(ac.data(), "ab");
        MogStrRightCut(static_cast<size_t>(pData[0] >> 2), ac.data());
        MogStrValidate("\n\\", ' ', ac.data());
    } catch (...) {
        // Thrown kernel errors are answers, not faults.
    }
    return 0;
}
