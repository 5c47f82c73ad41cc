/*
 * Converts attribute text between three forms: memory text split by line feeds, one long line, and
 * a list of code-page lines led by a header with the key and the line count. The one-line form is
 * cut into 80-byte records, and the padding option restores that spacing on the way back. The list
 * writer sets its header last, once the lines are counted, and the list reader relies on that
 * count to know where an attribute ends. The functions share no state, so they can be called in
 * any order.
 */
#include "mox_model/archive/KxmAttributeQox2PropertyUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"
#include "mox_utility/base/KxuString.h"
#include "mox_utility/base/MogStrUtil.h"

#include <cinttypes>
#include <cstring>

namespace mox {

namespace {

// The record form is code-page text: it is walked in mode 0, passed to the
// string functions rather than set for the process, so that text converted
// on other threads meanwhile keeps the caller's mode.
constexpr KxuCharSetMode ST_RECORD_MODE = KXU_CHARSET_ACP;

// Number of 80-byte records of a text of n bytes; an empty text has one.
size_t st_RecordCount(size_t n)
{
    // 80 bytes give 79 / 80 + 1 = 1 record and 81 give 2. Zero is handled apart because n - 1
    // would wrap around to the largest size_t.
    return n == 0 ? 1 : (n - 1) / KxmAttributeQox2PropertyUtil::RECORD_LENGTH + 1;
}

// Record i of the text: at most 80 bytes from 80 * i, stopping at a zero
// byte, line feeds replaced by blanks (code-page aware).
std::string st_TakeRecord(const std::string& strText, size_t i)
{
    const size_t nStart = i * KxmAttributeQox2PropertyUtil::RECORD_LENGTH;
    // Covers the empty text, which has one record but no byte at position 0.
    if (nStart >= strText.size())
        return std::string();
    std::string strRecord = strText.substr(nStart, KxmAttributeQox2PropertyUtil::RECORD_LENGTH);
    // A zero byte shortens only this record; the next one still starts at its own multiple of 80.
    strRecord.resize(std::strlen(strRecord.c_str()));
    if (!strRecord.empty())
        MogStrValidate("\n", ' ', &strRecord[0], ST_RECORD_MODE);
    return strRecord;
}

// Calls fnPiece for each line-feed-separated piece of the text, read in the
// mode given; a final line feed yields no empty piece.
template <class F>
void st_ForEachLine(const std::string& strText, KxuCharSetMode eMode, F&& fnPiece)
{
    const char* pStart = strText.c_str();
    // The text ends at its first zero byte, even if the string is longer. "a\n\nb" gives the
    // pieces "a", "" and "b", "a\n" gives just "a", and an empty text gives no piece.
    const char* pEnd = pStart + std::strlen(pStart);
    while (pStart < pEnd) {
        const char* pLF = mog_strchr(pStart, '\n', eMode);
        const char* pPieceEnd = pLF != nullptr ? pLF : pEnd;
        fnPiece(std::string(pStart, pPieceEnd));
        pStart = pLF != nullptr ? pLF + 1 : pEnd;
    }
}

} // namespace

std::string KxmAttributeQox2PropertyUtil::CutOffRightSpace(const std::string& str)
{
    // A text of nothing but blanks finds no position and becomes empty. Tabs and line feeds are
    // not cut.
    const size_t nLast = str.find_last_not_of(' ');
    return nLast == std::string::npos ? std::string() : str.substr(0, nLast + 1);
}

std::string KxmAttributeQox2PropertyUtil::ReplaceLFToSpace(const std::string& str)
{
    std::string strOut = str;
    for (char& c : strOut) {
        if (c == '\n')
            c = ' ';
    }
    return strOut;
}

// Mode 1 keeps a single line, mode 0 splits into 80-byte records, and any other value returns the
// text unchanged.
KxuString KxmAttributeQox2PropertyUtil::Convert1LineToMemory(const KxuString& strText, int32_t iMode)
{
    return KXU_GUARD("KxmAttributeQox2PropertyUtil::Convert1LineToMemory", [&] {
        if (iMode == 1) {
            KxuString strCopy = strText;
            // Line feeds become blanks before the cut, so trailing ones vanish as well: "ab \n"
            // ends as "ab".
            const std::string strLine = CutOffRightSpace(ReplaceLFToSpace(strCopy.GetString()));
            return KxuString(strLine, KxuString::GetCurrentCharSetMode());
        }
        if (iMode != 0)
            return strText;

        const std::string strAcp = strText.GetAcpString();
        const size_t nRecords = st_RecordCount(strAcp.size());
        std::string strMemory;
        for (size_t i = 0; i < nRecords; ++i) {
            // The line feed goes in front of each record but the first, so blank records still
            // count: 100 bytes give bytes 0 to 79, a line feed and bytes 80 to 99, while 160
            // blanks give a lone line feed.
            if (i != 0)
                strMemory += '\n';
            strMemory += CutOffRightSpace(st_TakeRecord(strAcp, i));
        }
        return KxuString(strMemory, KXU_CHARSET_ACP);
    });
}

KxuString KxmAttributeQox2PropertyUtil::ConvertMemoryTo1line(const KxuString& strText, bool bPad)
{
    return KXU_GUARD("KxmAttributeQox2PropertyUtil::ConvertMemoryTo1line", [&] {
        KxuString strCopy = strText;
        const std::string& strMemory = strCopy.GetString();
        std::string strLine;
        st_ForEachLine(strMemory, KxuString::GetCurrentCharSetMode(), [&](const std::string& strPiece) {
            strLine += strPiece;
            // A padded piece of 2 bytes gains 78 blanks, so that the next piece starts at a
            // multiple of 80. A piece longer than 80 bytes is taken whole, without padding.
            if (bPad && strPiece.size() < static_cast<size_t>(RECORD_LENGTH))
                strLine.append(RECORD_LENGTH - strPiece.size(), ' ');
        });
        return KxuString(strLine, KxuString::GetCurrentCharSetMode());
    });
}

void KxmAttributeQox2PropertyUtil::ConvertMemoryToAcpAttrData(const KxuString& strKey, const KxuString& strText,
                                                              std::vector<std::string>* pvecstrAcpQox2Data)
{
    KXU_GUARD("KxmAttributeQox2PropertyUtil::ConvertMemoryToAcpAttrData", [&] {
        KXU_ASSERT(pvecstrAcpQox2Data != NULL);
        const std::string strAcpKey = strKey.GetAcpString();
        const std::string strAcpText = strText.GetAcpString();
        // A longer key would push the count out of the columns where the reader looks for it. The
        // throw comes before the clear, so the caller's vector is still as it was.
        if (strAcpKey.size() > KXMKW_KW_MAX_LEN)
            KXU_THROW("Too long key");

        std::vector<std::string>& vecLines = *pvecstrAcpQox2Data;
        vecLines.clear();
        // Holds the place of the header, which needs the number of lines that follow.
        vecLines.emplace_back();
        // Text with line feeds is split at them, whatever the length of the pieces; other text is
        // cut every 80 bytes. The header does not record which was used, so the caller of the
        // reader has to know it for bJoinWithLF.
        if (mog_strchr(strAcpText.c_str(), '\n', ST_RECORD_MODE) != nullptr) {
            st_ForEachLine(strAcpText, ST_RECORD_MODE,
                           [&](const std::string& strPiece) { vecLines.push_back(strPiece); });
        } else {
            const size_t nRecords = st_RecordCount(strAcpText.size());
            for (size_t i = 0; i < nRecords; ++i)
                vecLines.push_back(st_TakeRecord(strAcpText, i));
        }
        const int32_t nLines = static_cast<int32_t>(vecLines.size() - 1);
        // The key "ABC" with 100 bytes of text gives "ABC", 17 blanks, 7 blanks and "2". The width
        // 20 must match KXMKW_KW_MAX_LEN, the column where the reader splits key and count.
        mog_sprintf(vecLines[0], "%-20s%8" PRId32, strAcpKey.c_str(), nLines);
    });
}

// Takes one attribute starting at its header line and returns the position behind its last line,
// so that a caller can go on with the next attribute from there.
std::vector<std::string>::const_iterator
KxmAttributeQox2PropertyUtil::ConvertAcpAttrDataToMemory(std::vector<std::string>::const_iterator it,
                                                         std::vector<std::string>::const_iterator itEnd,
                                                         bool bJoinWithLF, KxuString* pstrKey, KxuString* pstrValue)
{
    return KXU_GUARD("KxmAttributeQox2PropertyUtil::ConvertAcpAttrDataToMemory", [&] {
        KXU_ASSERT(it != itEnd);
        const std::string& strAcpLine = *it;
        // Strictly longer, so that the key copy below stays inside the line and at least one
        // character is left for the count.
        KXU_ASSERT(strAcpLine.size() > KXMKW_KW_MAX_LEN);
        ++it;
        // At least one line must follow the header, even if the count turns out to be 0.
        KXU_ASSERT(it != itEnd);

        int32_t nLines = 0;
        const int iRcF = mog_sscanf(strAcpLine.c_str() + KXMKW_KW_MAX_LEN, "%" SCNd32, &nLines);
        KXU_ASSERT(iRcF == 1);

        char acKey[KXMKW_KW_MAX_LEN + 1];
        std::memcpy(acKey, strAcpLine.data(), KXMKW_KW_MAX_LEN);
        acKey[KXMKW_KW_MAX_LEN] = '\0';
        MogStrRightCut(KXMKW_KW_MAX_LEN, acKey, ST_RECORD_MODE);

        // The count comes from the text: each line is checked before it is
        // taken, nothing is sized by it.
        std::string strValue;
        // A count of zero or less takes no line and leaves the value empty.
        for (int32_t i = 0; i < nLines; ++i) {
            KXU_ASSERT(it != itEnd);
            // The lines "a" and "b" join to "a\nb" with the flag and to "ab" without it.
            if (bJoinWithLF && i != 0)
                strValue += '\n';
            strValue += *it;
            ++it;
        }
        // The outputs are set only after all lines are taken, so a failed check leaves both
        // untouched. Either pointer may be null if that part is not wanted.
        if (pstrKey != nullptr)
            *pstrKey = KxuString(acKey, KXU_CHARSET_ACP);
        if (pstrValue != nullptr)
            *pstrValue = KxuString(strValue, KXU_CHARSET_ACP);
        return it;
    });
}

} // namespace mox
