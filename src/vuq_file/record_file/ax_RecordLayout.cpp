/*
 * Builds the lines of a record in memory, hands them to a file in one checked write, and reads
 * lines back within fixed limits. The append methods of KelRecordText share one string and one
 * failure flag; once set, the flag stays until Clear, and ax_WriteRecordText looks at it before it
 * touches the file. On the reading side a caller takes a line with ax_ReadRecordLine and passes a
 * count found in it to ax_CheckRecordCount before sizing anything by it. Switch lines have their
 * own formatter and parser, which must stay mirror images.
 */
#include "vuq_file/record_file/ax_RecordLayout.h"

#include "platform/codepage.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"

#include "mox_utility/base/KxuLocale.h"
#include "mox_utility/base/KxuString.h"

#include <cerrno>
#include <cstring>

const char* const AX_RECORD_GROUP_END = "  9";
const char* const AX_RECORD_SECTION_END = "  99";

int ax_GetRecordOutputVersion(AX_RECORD_VERSION* pzVersion)
{
    *pzVersion = AX_RECORD_VERSION{0, 0, 0, 0};
    _AX_MODEL* pzModel = ax_GetModel();
    if (pzModel == nullptr)
        return 1;
    return ax_GetModelOutputNutFileVer(pzModel, &pzVersion->iMajor, &pzVersion->iMinor, &pzVersion->iThird,
                                       &pzVersion->iFourth);
}

// ---- Record text ----

void KelRecordText::AppendFormatted(const char* acFormat, va_list args)
{
    // Nested inside the writers' own guard this only counts.
    KxuAutoRestoreLocale zLocale;
    char acBuffer[512];
    // The first vsnprintf uses up args, so a second pass over a long text needs its own copy.
    va_list argsCopy;
    va_copy(argsCopy, args);
    const int n = std::vsnprintf(acBuffer, sizeof(acBuffer), acFormat, args);
    if (n < 0) {
        m_bFailed = true;
    } else if (static_cast<size_t>(n) < sizeof(acBuffer)) {
        m_strText.append(acBuffer, static_cast<size_t>(n));
    } else {
        const size_t nOld = m_strText.size();
        // One byte more than the text, for the terminating zero that vsnprintf writes; the last
        // resize drops it again. A text of exactly 512 characters already comes this way, since
        // with its zero it needs 513 bytes.
        m_strText.resize(nOld + static_cast<size_t>(n) + 1);
        if (std::vsnprintf(&m_strText[nOld], static_cast<size_t>(n) + 1, acFormat, argsCopy) != n)
            m_bFailed = true;
        m_strText.resize(nOld + static_cast<size_t>(n));
    }
    va_end(argsCopy);
}

void KelRecordText::Format(const char* acFormat, ...)
{
    va_list args;
    va_start(args, acFormat);
    AppendFormatted(acFormat, args);
    va_end(args);
}

void KelRecordText::Add(const KelRecordText& zOther)
{
    m_strText += zOther.m_strText;
    // A failed part makes the whole text unwritable, even if the parts around it were good.
    m_bFailed = m_bFailed || zOther.m_bFailed;
}

// A null text adds no line and marks the record failed. Line breaks inside the text are not looked
// for here; ax_IsRecordLineText tests for them.
void KelRecordText::Line(const char* acText)
{
    if (acText == nullptr) {
        m_bFailed = true;
        return;
    }
    m_strText.append(acText);
    m_strText.push_back('\n');
}

void KelRecordText::GroupHead(int32_t iCode, int32_t nCount)
{
    Format(AX_RECORD_I8 AX_RECORD_I8 "\n", iCode, nCount);
}

void KelRecordText::GroupEnd()
{
    Line(AX_RECORD_GROUP_END);
}

void KelRecordText::SectionEnd()
{
    Line(AX_RECORD_SECTION_END);
}

// 23 values give lines of 10, 10 and 3. With 20 the counter is back at 0 after the second line, so
// no empty third line follows. A null array is accepted only when there is nothing to read from
// it.
void KelRecordText::IntList(const int32_t* aiValue, int64_t n)
{
    if (n > 0 && aiValue == nullptr) {
        m_bFailed = true;
        return;
    }
    int nOnLine = 0;
    for (int64_t i = 0; i < n; ++i) {
        Format(AX_RECORD_I8, aiValue[i]);
        if (++nOnLine == AX_RECORD_INTS_PER_LINE) {
            m_strText.push_back('\n');
            nOnLine = 0;
        }
    }
    if (nOnLine != 0)
        m_strText.push_back('\n');
}

// acRealFormat is used as the format of each value and so must take exactly one double, as
// AX_RECORD_R25 does. Seven values give lines of 3, 3 and 1.
void KelRecordText::RealBlock(const char* acRealFormat, const double* adValue, int64_t n)
{
    if (n > 0 && adValue == nullptr) {
        m_bFailed = true;
        return;
    }
    int nOnLine = 0;
    for (int64_t i = 0; i < n; ++i) {
        Format(acRealFormat, adValue[i]);
        if (++nOnLine == AX_RECORD_REALS_PER_LINE) {
            m_strText.push_back('\n');
            nOnLine = 0;
        }
    }
    if (nOnLine != 0)
        m_strText.push_back('\n');
}

void KelRecordText::Name(const char* acAcpText)
{
    if (acAcpText == nullptr)
        acAcpText = "";
    // At most 79 bytes, never half of a double-byte character; a line break
    // would end the field early, so the name stops there.
    const uint32_t uiCodePage = PlatGetAnsiCodePage();
    size_t n = 0;
    while (acAcpText[n] != '\0' && acAcpText[n] != '\n' && acAcpText[n] != '\r') {
        // A lead byte right before the terminator counts as a single byte; taken as a pair, it
        // would carry n past the end of the text.
        const bool bLead = PlatIsLeadByte(uiCodePage, static_cast<unsigned char>(acAcpText[n])) &&
                           acAcpText[n + 1] != '\0';
        const size_t nChar = bLead ? 2 : 1;
        // With 78 bytes taken, a double-byte character would make 80, so the name stops at 78 and
        // two blanks fill the field. At least one blank therefore always follows the name.
        if (n + nChar > static_cast<size_t>(AX_RECORD_NAME_WIDTH - 1))
            break;
        n += nChar;
    }
    m_strText.append(acAcpText, n);
    m_strText.append(static_cast<size_t>(AX_RECORD_NAME_WIDTH) - n, ' ');
    m_strText.push_back('\n');
}

// Resets the failure too, so the object can be used for the next record.
void KelRecordText::Clear()
{
    m_strText.clear();
    m_bFailed = false;
}

std::string ax_RecordAcpText(const char* acText)
{
    if (acText == nullptr)
        return std::string();
    const KxuCharSetMode eMode = KxuString::GetCurrentCharSetMode();
    return KxuString(acText, eMode).GetAcpString();
}

bool ax_IsRecordLineText(const char* acText)
{
    return acText != nullptr && std::strpbrk(acText, "\r\n") == nullptr;
}

// ---- Checked writes ----

int ax_WriteRecordText(FILE* pzFile, const KelRecordText& zText)
{
    // Tested before the file, so a failed text gives the format code even when pzFile is null.
    if (zText.Failed())
        return AX_RECORD_RC_FORMAT;
    if (pzFile == nullptr)
        return AX_RECORD_RC_IO;
    const std::string& str = zText.Text();
    if (!str.empty() && std::fwrite(str.data(), 1, str.size(), pzFile) != str.size())
        return AX_RECORD_RC_IO;
    // The stream's error mark persists, so an earlier failure on the same stream is reported here
    // as well. Bytes may still sit in the stream's buffer after success; ax_FlushRecordFile brings
    // out errors that appear only when they leave it.
    return std::ferror(pzFile) != 0 ? AX_RECORD_RC_IO : AX_RECORD_OK;
}

int ax_FlushRecordFile(FILE* pzFile)
{
    if (pzFile == nullptr || std::fflush(pzFile) != 0 || std::ferror(pzFile) != 0)
        return AX_RECORD_RC_IO;
    return AX_RECORD_OK;
}

// ---- Switch lines ----

namespace {

// The position in this table is the switch value, up to 35 for z; ax_ParseSwitchLine undoes it by
// arithmetic.
const char s_acSwitchDigit[] = "0123456789abcdefghijklmnopqrstuvwxyz";
const char s_acHex[] = "0123456789ABCDEF";
const char s_cWideSwitch = '*';

int st_HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace

std::string ax_FormatSwitchLine(const int32_t aiValue[AX_RECORD_SWITCHES_PER_LINE])
{
    std::string strLine;
    std::string strTail;
    for (int i = 0; i < AX_RECORD_SWITCHES_PER_LINE; ++i) {
        // Switches are bytes; the value a switch holds is its low byte.
        const uint32_t u = static_cast<uint32_t>(aiValue[i]) & 0xFFu;
        if (u < 36) {
            strLine.push_back(s_acSwitchDigit[u]);
        } else {
            strLine.push_back(s_cWideSwitch);
            strTail.push_back(s_acHex[u >> 4]);
            strTail.push_back(s_acHex[u & 0xFu]);
        }
    }
    return strLine + strTail;
}

// Sets all 80 values whatever the line holds, also when it returns the format code. A null or
// empty line gives zeros and AX_RECORD_OK.
int ax_ParseSwitchLine(const char* acLine, int32_t aiValue[AX_RECORD_SWITCHES_PER_LINE])
{
    int iRc = AX_RECORD_OK;
    const size_t nLine = acLine == nullptr ? 0 : std::strlen(acLine);
    size_t iTail = static_cast<size_t>(AX_RECORD_SWITCHES_PER_LINE);
    for (int i = 0; i < AX_RECORD_SWITCHES_PER_LINE; ++i) {
        aiValue[i] = 0;
        if (static_cast<size_t>(i) >= nLine)
            continue;
        const char c = acLine[i];
        if (c >= '0' && c <= '9') {
            aiValue[i] = c - '0';
        } else if (c >= 'a' && c <= 'z') {
            aiValue[i] = c - 'a' + 10;
        } else if (c == s_cWideSwitch) {
            // iTail + 1 < nLine means that both digits lie inside the line. C8 gives 12 * 16 + 8 =
            // 200.
            const int iHigh = iTail + 1 < nLine ? st_HexValue(acLine[iTail]) : -1;
            const int iLow = iTail + 1 < nLine ? st_HexValue(acLine[iTail + 1]) : -1;
            if (iHigh < 0 || iLow < 0) {
                iRc = AX_RECORD_RC_FORMAT;
                // iTail stays where it is, so later stars meet the same bad pair and read 0 too.
                continue;
            }
            aiValue[i] = iHigh * 16 + iLow;
            iTail += 2;
        }
    }
    return iRc;
}

// ---- Reading ----

int ax_ReadRecordLine(FILE* pzFile, std::string* pstrLine)
{
    pstrLine->clear();
    if (pzFile == nullptr)
        return AX_RECORD_RC_IO;
    char acBuffer[AX_RECORD_LINE_SIZE];
    bool bAny = false;
    // fgets delivers at most 255 characters at a time; pieces are joined until one ends in a line
    // break or the file ends.
    while (std::fgets(acBuffer, sizeof(acBuffer), pzFile) != nullptr) {
        bAny = true;
        const size_t n = std::strlen(acBuffer);
        const bool bEnd = n > 0 && acBuffer[n - 1] == '\n';
        pstrLine->append(acBuffer, bEnd ? n - 1 : n);
        if (bEnd)
            break;
        // Checked after each unfinished piece, so an endless line cannot grow the string far
        // beyond the limit.
        if (static_cast<int64_t>(pstrLine->size()) > AX_RECORD_MAX_LINE)
            return AX_RECORD_RC_LONG_LINE;
    }
    // Comes before the end-of-file test, because fgets returns null for both and a read error must
    // not pass for a normal end.
    if (std::ferror(pzFile) != 0)
        return AX_RECORD_RC_IO;
    if (!bAny)
        return AX_RECORD_RC_END;
    // The piece that holds the line break leaves the loop before the check inside it, so the
    // length is tested once more.
    if (static_cast<int64_t>(pstrLine->size()) > AX_RECORD_MAX_LINE)
        return AX_RECORD_RC_LONG_LINE;
    if (!pstrLine->empty() && pstrLine->back() == '\r')
        pstrLine->pop_back();
    return AX_RECORD_OK;
}

// Measures the rest of the file by seeking to its end and back, so the caller's position is
// unchanged on AX_RECORD_OK.
int ax_CheckRecordCount(FILE* pzFile, int64_t nCount, int64_t nBytesEach)
{
    if (nCount < 0)
        return AX_RECORD_RC_COUNT;
    if (nCount == 0 || pzFile == nullptr)
        return AX_RECORD_OK;
    const long iHere = std::ftell(pzFile);
    if (iHere < 0 || std::fseek(pzFile, 0, SEEK_END) != 0)
        return AX_RECORD_OK;
    const long iEnd = std::ftell(pzFile);
    // If the position cannot be restored, further reads would start at the wrong place, so this is
    // an error and not merely an unknown size.
    if (std::fseek(pzFile, iHere, SEEK_SET) != 0)
        return AX_RECORD_RC_IO;
    if (iEnd < iHere)
        return AX_RECORD_OK;
    const int64_t nLeft = static_cast<int64_t>(iEnd - iHere);
    const int64_t nEach = nBytesEach < 1 ? 1 : nBytesEach;
    // Dividing avoids the overflow that nCount * nEach could cause. With 100 bytes left and 8 per
    // item, 100 / 8 = 12: a count of 12 passes and 13 is refused.
    return nCount > nLeft / nEach ? AX_RECORD_RC_COUNT : AX_RECORD_OK;
}
