/*
 * Converts between the encodings with UCS-2 as the common middle form: code page to UTF-8 and back
 * are two steps each. Three local helpers do the platform calls, and the public conversions wrap
 * them in KXU_GUARD under their own names, so a failure shows which conversion it passed through.
 * IsProcessableAsUTF8String stands apart: it reads the bytes itself and needs no platform call.
 */
#include "mox_utility/base/KxuUnicodeUtil.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuMemory.h"
#include "platform/codepage.h"

namespace {

// Every step asks for the length (terminator included), converts into a
// zero-filled block and checks that the platform wrote what it announced.
std::u16string ToUCS2(uint32_t uiCodePage, const std::string& strText)
{
    // No length is passed, so the text ends at its first NUL. The announced length counts the
    // terminator, so even "" needs 1 and a 0 can only mean failure.
    size_t nUCS2Length = PlatMultiByteToWideChar(uiCodePage, strText.c_str(), nullptr, 0);
    if (nUCS2Length == 0)
        KXU_THROW("MultiByteToWideChar");
    MogAutoFreeMemory zBlock(MogCallocMemory(nUCS2Length, sizeof(char16_t)));
    char16_t* pwcBuffer = static_cast<char16_t*>(zBlock.Get());
    size_t iRcF = PlatMultiByteToWideChar(uiCodePage, strText.c_str(), pwcBuffer, nUCS2Length);
    KXU_ASSERT(iRcF == nUCS2Length);
    // Copies up to the terminator, so the result does not depend on the block and its size leaves
    // the terminator out.
    return std::u16string(pwcBuffer);
}

std::string AcpFromUCS2(const char16_t* pwcText)
{
    if (pwcText == nullptr)
        return std::string();
    // Both calls must pass the same "_": the replacement is part of the announced length, and the
    // check below compares the two counts.
    size_t nAcpLength = PlatWideCharToMultiByte(PLAT_CP_ACP, pwcText, nullptr, 0, "_");
    if (nAcpLength == 0)
        KXU_THROW("WideCharToMultiByte");
    MogAutoFreeMemory zBlock(MogCallocMemory(nAcpLength, 1));
    char* acBuffer = static_cast<char*>(zBlock.Get());
    size_t iRcF = PlatWideCharToMultiByte(PLAT_CP_ACP, pwcText, acBuffer, nAcpLength, "_");
    KXU_ASSERT(iRcF == nAcpLength);
    return std::string(acBuffer);
}

std::string UTF8FromUCS2(const char16_t* pwcText)
{
    if (pwcText == nullptr)
        return std::string();
    // No replacement text here, since UTF-8 has a form for every character.
    size_t nUTF8Length = PlatWideCharToMultiByte(PLAT_CP_UTF8, pwcText, nullptr, 0, nullptr);
    if (nUTF8Length == 0)
        KXU_THROW("WideCharToMultiByte");
    MogAutoFreeMemory zBlock(MogCallocMemory(nUTF8Length, 1));
    char* acBuffer = static_cast<char*>(zBlock.Get());
    size_t iRcF = PlatWideCharToMultiByte(PLAT_CP_UTF8, pwcText, acBuffer, nUTF8Length, nullptr);
    KXU_ASSERT(iRcF == nUTF8Length);
    return std::string(acBuffer);
}

} // namespace

std::u16string KxuUnicodeUtil::ConvertStringAcpIntoUCS2(const std::string& strAcp)
{
    return KXU_GUARD("KxuUnicodeUtil::ConvertStringAcpIntoUCS2", [&] { return ToUCS2(PLAT_CP_ACP, strAcp); });
}

std::string KxuUnicodeUtil::KutConvertStringAcpToUTF8(const std::string& strAcp)
{
    return KXU_GUARD("KxuUnicodeUtil::KutConvertStringAcpToUTF8", [&] {
        std::u16string strUCS2 = ConvertStringAcpIntoUCS2(strAcp);
        return ConvertStringUCS2IntoUTF8(strUCS2.c_str());
    });
}

std::string KxuUnicodeUtil::ConvertStringUCS2IntoAcp(const char16_t* pwcText)
{
    return KXU_GUARD("KxuUnicodeUtil::ConvertStringUCS2IntoAcp", [&] { return AcpFromUCS2(pwcText); });
}

std::string KxuUnicodeUtil::ConvertStringUCS2IntoUTF8(const char16_t* pwcText)
{
    return KXU_GUARD("KxuUnicodeUtil::ConvertStringUCS2IntoUTF8", [&] { return UTF8FromUCS2(pwcText); });
}

std::string KxuUnicodeUtil::KutConvertStringUTF8ToAcp(const std::string& strUTF8)
{
    return KXU_GUARD("KxuUnicodeUtil::KutConvertStringUTF8ToAcp", [&] {
        // Calls the helper directly, so only this method's guard surrounds the first step; the
        // second step adds its own.
        std::u16string strUCS2 = ToUCS2(PLAT_CP_UTF8, strUTF8);
        return ConvertStringUCS2IntoAcp(strUCS2.c_str());
    });
}

std::u16string KxuUnicodeUtil::ConvertStringUTF8IntoUCS2(const std::string& strUTF8)
{
    return KXU_GUARD("KxuUnicodeUtil::ConvertStringUTF8IntoUCS2", [&] { return ToUCS2(PLAT_CP_UTF8, strUTF8); });
}

bool KxuUnicodeUtil::IsProcessableAsUTF8String(const std::string& str)
{
    // Only the shape is checked; the terminator ends the text.
    const unsigned char* p = reinterpret_cast<const unsigned char*>(str.c_str());
    while (*p != 0) {
        // The lead byte decides how many bytes must follow: C3 lies below E0, so one, and A9 fits
        // the range 80 to BF. A byte from 80 to BF in this place is a continuation without a lead
        // and fails.
        unsigned b = *p++;
        int nTrail;
        if (b < 0x80)
            nTrail = 0;
        else if (b < 0xC0)
            return false;
        else if (b < 0xE0)
            nTrail = 1;
        else if (b < 0xF0)
            nTrail = 2;
        else if (b < 0xF8)
            nTrail = 3;
        else if (b < 0xFC)
            nTrail = 4;
        else if (b < 0xFE)
            nTrail = 5;
        else
            return false;
        for (int i = 0; i < nTrail; ++i, ++p) {
            if (*p < 0x80 || *p > 0xBF)
                return false; // the terminator included
        }
    }
    return true;
}
