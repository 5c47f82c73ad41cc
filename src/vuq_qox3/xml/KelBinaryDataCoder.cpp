/*
 * Turns bytes into text and back, four characters for each group of up to three bytes. Encode and
 * Decode keep no state between calls and share one alphabet and padding character, so what Encode
 * writes Decode restores exactly.
 */
#include "vuq_qox3/xml/KelBinaryDataCoder.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <cstdint>

namespace vuq {

namespace {

// A character's position here is its six-bit value. st_ValueOf spells out the same order as
// ranges, so the two must change together.
const char s_acAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
const char PAD = '=';

uint32_t st_ValueOf(char c)
{
    if (c >= 'A' && c <= 'Z')
        return static_cast<uint32_t>(c - 'A');
    if (c >= 'a' && c <= 'z')
        return static_cast<uint32_t>(c - 'a') + 26;
    if (c >= '0' && c <= '9')
        return static_cast<uint32_t>(c - '0') + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return 0;
}

} // namespace

std::string KelBinaryDataCoder::Encode(const void* pData, size_t nBytes)
{
    return KXU_GUARD("KelBinaryDataCoder::Encode", [&] {
        // A null pointer is accepted only with a zero length, which gives empty text.
        KXU_ASSERT(pData != 0 || nBytes == 0);
        const unsigned char* pb = static_cast<const unsigned char*>(pData);
        std::string strText;
        strText.reserve((nBytes + 2) / 3 * 4);
        size_t i = 0;
        for (; i + 3 <= nBytes; i += 3) {
            uint32_t v = pb[i] + (static_cast<uint32_t>(pb[i + 1]) << 8) + (static_cast<uint32_t>(pb[i + 2]) << 16);
            for (int k = 0; k < 4; ++k, v >>= 6)
                strText += s_acAlphabet[v & 63u];
        }
        const size_t nRest = nBytes - i;
        // A lone byte fills two characters, low six bits first: 'f' is 102, so 102 & 63 = 38 gives
        // 'm' and 102 >> 6 = 1 gives 'B'.
        if (nRest == 1) {
            strText += s_acAlphabet[pb[i] & 63u];
            strText += s_acAlphabet[pb[i] >> 6];
            strText += PAD;
            strText += PAD;
        } else if (nRest == 2) {
            strText += s_acAlphabet[pb[i] & 63u];
            // Joins the top two bits of the first byte to the low four of the second: for "fo", 1
            // + 4 * 15 = 61, which is '9'.
            strText += s_acAlphabet[(pb[i] >> 6) + 4u * (pb[i + 1] & 15u)];
            strText += s_acAlphabet[pb[i + 1] >> 4];
            strText += PAD;
        }
        return strText;
    });
}

std::string KelBinaryDataCoder::Decode(const std::string& strText)
{
    return KXU_GUARD("KelBinaryDataCoder::Decode", [&] {
        const size_t STEP = 4;
        const size_t nTotalEnd = strText.size();
        KXU_ASSERT((nTotalEnd % STEP) == 0);
        std::string strBytes;
        strBytes.reserve(nTotalEnd / STEP * 3);
        for (size_t iGroup = 0; iGroup < nTotalEnd; iGroup += STEP) {
            uint32_t v = 0;
            size_t nRead = 0;
            // Undoes Encode's order: "mB==" gives 38 + (1 << 6) = 102 with nRead 2, hence one
            // byte. Padding ends only its own group; later groups are still read.
            for (; nRead < STEP && strText[iGroup + nRead] != PAD; ++nRead)
                v |= st_ValueOf(strText[iGroup + nRead]) << (6 * nRead);
            // A group of c characters carries c - 1 bytes; a group of
            // padding alone carries none.
            for (size_t k = 0; k + 1 < nRead; ++k)
                strBytes += static_cast<char>((v >> (8 * k)) & 0xFFu);
        }
        return strBytes;
    });
}

} // namespace vuq
