#include "vuq_utility/ax_MessageFormat.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"
#include "mox_utility/base/KxuString.h"
#include "mox_utility/base/MogStrUtil.h"
#include "vuq_utility/ax_CheckFileStatus.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/st_AcpPath.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {


// Bytes of text a line or a message may keep.
const size_t TEXT_LIMIT = AX_MESSAGE_FORMAT_SIZE - 1;
const size_t FIRST_TABLE_SIZE = 300;

// A message and the file position of the first byte after its comma.
struct IndexEntry {
    int32_t iNumber;
    int32_t iPosition;
};

struct FileCloser {
    void operator()(std::FILE* p) const { std::fclose(p); }
};
using FileHolder = std::unique_ptr<std::FILE, FileCloser>;

// The process's one format file. The file position is shared by every
// lookup, so the whole of each call runs under the lock.
struct FormatFile {
    std::mutex zLock;
    std::FILE* pFile = nullptr;
    std::vector<IndexEntry> vEntry;
};

FormatFile& TheFormatFile()
{
    static FormatFile s_zFile;
    return s_zFile;
}

// The mode the caller's text is wanted in: UTF-8, or any other value taken
// as the ANSI code page, as the string functions take it.
KxuCharSetMode CallerMode()
{
    return KxuString::GetCurrentCharSetMode() == KXU_CHARSET_UTF8 ? KXU_CHARSET_UTF8 : KXU_CHARSET_ACP;
}

// Shortens the text to at most nMax bytes, never inside a character of the
// mode.
void CutAtCharacter(std::string* pstrText, size_t nMax, KxuCharSetMode eMode)
{
    if (pstrText->size() <= nMax)
        return;
    const char* acStart = pstrText->c_str();
    const char* p = acStart;
    while (*p != '\0') {
        const char* pNext = mog_strinc(p, eMode);
        if (static_cast<size_t>(pNext - acStart) > nMax)
            break;
        p = pNext;
    }
    pstrText->resize(static_cast<size_t>(p - acStart));
}

enum LineResult { LINE_READ, LINE_END, LINE_FAILED };

// One line of the file as the reader takes it: its text up to a NUL byte
// with the newline that ends it, a "\r" before that newline dropped (the
// file is read in binary), at most TEXT_LIMIT bytes. The rest of a longer
// line is read and dropped, so that none of it poses as a line of its own.
LineResult ReadLine(std::FILE* pFile, std::string* pstrLine)
{
    pstrLine->clear();
    int c = std::getc(pFile);
    if (c == EOF)
        return std::ferror(pFile) ? LINE_FAILED : LINE_END;
    // Two bytes over the limit tell a "\r\n" end from a cut line.
    const size_t nKeep = TEXT_LIMIT + 2;
    bool bCut = false;
    bool bNewLine = false;
    for (; c != EOF; c = std::getc(pFile)) {
        if (c == '\n') {
            bNewLine = true;
            break;
        }
        if (pstrLine->size() < nKeep)
            pstrLine->push_back(static_cast<char>(c));
        else
            bCut = true;
    }
    if (c == EOF && std::ferror(pFile))
        return LINE_FAILED;
    if (!bCut && !pstrLine->empty() && pstrLine->back() == '\r')
        pstrLine->pop_back();
    pstrLine->resize(std::strlen(pstrLine->c_str()));
    if (bNewLine)
        pstrLine->push_back('\n');
    CutAtCharacter(pstrLine, TEXT_LIMIT, KXU_CHARSET_ACP);
    return LINE_READ;
}

// The index of every message line, in file order. The lines are code-page
// text: the comma is searched in mode 0 whatever the process-wide mode is.
int st_ReadAndCreateIndexTable(std::FILE* pFile, std::vector<IndexEntry>* pvEntry)
{
    const char* const acName = "st_ReadAndCreateIndexTable";
    return KXU_GUARD_RC(acName, 99, [&] {
        std::string strLine;
        for (;;) {
            const off_t iLineStart = ftello(pFile);
            if (iLineStart < 0)
                return ax_Fail(acName, 42, "ftello");
            const LineResult eRead = ReadLine(pFile, &strLine);
            if (eRead == LINE_END)
                break;
            if (eRead == LINE_FAILED)
                return ax_Fail(acName, 42, "read error");
            const int32_t iNumber = mog_atol(strLine.c_str());
            if (iNumber == 0)
                continue;
            const char* pComma = mog_strchr(strLine.c_str(), ',', KXU_CHARSET_ACP);
            if (pComma == nullptr)
                return ax_Fail(acName, 31, "no comma after the message number");
            // The lookup halves the table: a number out of order would hide
            // the messages around it.
            if (!pvEntry->empty() && iNumber <= pvEntry->back().iNumber)
                return ax_Fail(acName, 33, "message numbers do not ascend");
            const off_t iPosition = iLineStart + (pComma - strLine.c_str()) + 1;
            if (iPosition > INT32_MAX)
                return ax_Fail(acName, 34, "position out of range");
            try {
                pvEntry->push_back(IndexEntry{iNumber, static_cast<int32_t>(iPosition)});
            } catch (const std::bad_alloc&) {
                return ax_Fail(acName, 21, "realloc");
            }
        }
        if (pvEntry->empty())
            return ax_Fail(acName, 41, "no message in the file");
        return 0;
    });
}

// Adds the argument that one conversion (or one '*') takes to *pstrKinds.
void AddKind(std::string* pstrKinds, const char* acKind)
{
    pstrKinds->append(acKind);
    pstrKinds->push_back(';');
}

// The arguments a printf format takes, as a list of kinds. False for what a
// format read from a file must never hold: "%n", positional arguments,
// unknown or unfinished conversions.
bool st_GetFormatArguments(const char* acFormat, std::string* pstrKinds)
{
    pstrKinds->clear();
    for (const char* p = acFormat; *p != '\0'; ++p) {
        if (*p != '%')
            continue;
        ++p;
        if (*p == '%')
            continue;
        while (*p != '\0' && std::strchr("-+ #0'", *p) != nullptr)
            ++p;
        if (*p == '*') {
            AddKind(pstrKinds, "int");
            ++p;
        } else {
            while (*p >= '0' && *p <= '9')
                ++p;
        }
        if (*p == '.') {
            ++p;
            if (*p == '*') {
                AddKind(pstrKinds, "int");
                ++p;
            } else {
                while (*p >= '0' && *p <= '9')
                    ++p;
            }
        }
        std::string strLength;
        if (*p == 'h' || *p == 'l') {
            strLength.push_back(*p++);
            if (*p == strLength[0])
                strLength.push_back(*p++);
        } else if (*p == 'L' || *p == 'j' || *p == 'z' || *p == 't') {
            strLength.push_back(*p++);
        }
        // Short integers travel as int; signedness does not change the size.
        if (strLength == "h" || strLength == "hh")
            strLength.clear();
        switch (*p) {
        case 'd':
        case 'i':
        case 'o':
        case 'u':
        case 'x':
        case 'X':
            if (strLength == "L")
                return false;
            AddKind(pstrKinds, ("int" + strLength).c_str());
            break;
        case 'c':
            if (!strLength.empty() && strLength != "l")
                return false;
            AddKind(pstrKinds, strLength.empty() ? "int" : "wint");
            break;
        case 's':
            if (!strLength.empty() && strLength != "l")
                return false;
            AddKind(pstrKinds, strLength.empty() ? "text" : "wtext");
            break;
        case 'p':
            if (!strLength.empty())
                return false;
            AddKind(pstrKinds, "pointer");
            break;
        case 'e':
        case 'E':
        case 'f':
        case 'F':
        case 'g':
        case 'G':
        case 'a':
        case 'A':
            if (strLength == "L")
                AddKind(pstrKinds, "long double");
            else if (strLength.empty() || strLength == "l")
                AddKind(pstrKinds, "double");
            else
                return false;
            break;
        default:
            return false;
        }
    }
    return true;
}

// Whether the file's format takes the arguments the caller's format takes.
bool IsSameArguments(const char* acFromFile, const char* acBuiltIn)
{
    std::string strFile;
    std::string strBuiltIn;
    return st_GetFormatArguments(acFromFile, &strFile) && st_GetFormatArguments(acBuiltIn, &strBuiltIn) &&
           strFile == strBuiltIn;
}

// The text of a continuation line after its comma, when the line is one:
// only blanks before the comma.
const char* ContinuationText(const std::string& strLine)
{
    const char* p = strLine.c_str();
    while (*p == ' ' || *p == '\t')
        ++p;
    return *p == ',' ? p + 1 : nullptr;
}

} // namespace

int ax_OpenMessageFormat(const char* acPath)
{
    const char* const acName = "ax_OpenMessageFormat";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_MSGFMT_INTERNAL), [&] {
        FormatFile& zFormat = TheFormatFile();
        std::lock_guard<std::mutex> zLock(zFormat.zLock);
        if (zFormat.pFile != nullptr)
            return static_cast<int>(AX_MSGFMT_OK);
        if (acPath == nullptr)
            return ax_Fail(acName, AX_MSGFMT_NULL, "NULL pointer");
        if (st_CheckFileStatus(acPath) != 0)
            return ax_Fail(acName, AX_MSGFMT_NO_SUCH_FILE, "st_CheckFileStatus");
        const std::string strOsPath = KxuString(acPath, CallerMode()).GetUTF8String();
        FileHolder zFile(st_OpenRegularFileToRead(strOsPath.c_str()));
        if (zFile == nullptr)
            return ax_Fail(acName, AX_MSGFMT_CANNOT_OPEN, "fopen");
        // Entry positions are 32-bit.
        struct stat zStat;
        if (::fstat(fileno(zFile.get()), &zStat) != 0 || zStat.st_size > INT32_MAX)
            return ax_Fail(acName, AX_MSGFMT_CANNOT_OPEN, "file too large");
        std::vector<IndexEntry> vEntry;
        try {
            vEntry.reserve(FIRST_TABLE_SIZE);
        } catch (const std::bad_alloc&) {
            return ax_Fail(acName, AX_MSGFMT_NO_TABLE, "ax_calloc");
        }
        // A file whose index failed is not kept open: the next open must
        // not take a half-read file for an open one.
        if (st_ReadAndCreateIndexTable(zFile.get(), &vEntry) != 0)
            return ax_Fail(acName, AX_MSGFMT_BAD_INDEX, "st_ReadAndCreateIndexTable");
        zFormat.vEntry = std::move(vEntry);
        zFormat.pFile = zFile.release();
        return static_cast<int>(AX_MSGFMT_OK);
    });
}

int ax_CloseMessageFormat()
{
    const char* const acName = "ax_CloseMessageFormat";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_MSGFMT_INTERNAL), [&] {
        FormatFile& zFormat = TheFormatFile();
        std::lock_guard<std::mutex> zLock(zFormat.zLock);
        if (zFormat.pFile == nullptr)
            return static_cast<int>(AX_MSGFMT_OK);
        std::vector<IndexEntry>().swap(zFormat.vEntry);
        std::FILE* pFile = zFormat.pFile;
        zFormat.pFile = nullptr;
        if (std::fclose(pFile) != 0)
            return ax_Fail(acName, AX_MSGFMT_CLOSE_FAILED, "fclose");
        return static_cast<int>(AX_MSGFMT_OK);
    });
}

int ax_GetMessageFormat(int32_t iNumber, int iKeepNewLine, const char* acBuiltIn, char* acBuffer)
{
    const char* const acName = "ax_GetMessageFormat";
    if (acBuffer != nullptr)
        acBuffer[0] = '\0';
    return KXU_GUARD_RC(acName, static_cast<int>(AX_MSGFMT_INTERNAL), [&] {
        if (acBuffer == nullptr || acBuiltIn == nullptr)
            return ax_Fail(acName, AX_MSGFMT_NULL, "NULL pointer");
        const KxuCharSetMode eMode = CallerMode();
        FormatFile& zFormat = TheFormatFile();
        std::lock_guard<std::mutex> zLock(zFormat.zLock);
        if (zFormat.pFile == nullptr)
            return static_cast<int>(AX_MSGFMT_NOT_OPEN);
        if (iNumber == 0)
            return static_cast<int>(AX_MSGFMT_ZERO_NUMBER);
        const std::vector<IndexEntry>& vEntry = zFormat.vEntry;
        if (vEntry.empty())
            return static_cast<int>(AX_MSGFMT_EMPTY_INDEX);
        if (iNumber < vEntry.front().iNumber)
            return static_cast<int>(AX_MSGFMT_BELOW_FIRST);
        if (iNumber > vEntry.back().iNumber)
            return static_cast<int>(AX_MSGFMT_ABOVE_LAST);
        const auto it = std::lower_bound(vEntry.begin(), vEntry.end(), iNumber,
                                         [](const IndexEntry& z, int32_t i) { return z.iNumber < i; });
        if (it == vEntry.end() || it->iNumber != iNumber)
            return static_cast<int>(AX_MSGFMT_NOT_FOUND);

        std::FILE* pFile = zFormat.pFile;
        std::clearerr(pFile);
        if (fseeko(pFile, static_cast<off_t>(it->iPosition), SEEK_SET) != 0)
            return ax_Fail(acName, AX_MSGFMT_SEEK_FAILED, "fseeko");
        std::string strText;
        if (ReadLine(pFile, &strText) != LINE_READ)
            return ax_Fail(acName, AX_MSGFMT_NOTHING_READ, "nothing to read");
        std::string strLine;
        while (strText.size() < TEXT_LIMIT && ReadLine(pFile, &strLine) == LINE_READ) {
            const char* acMore = ContinuationText(strLine);
            if (acMore == nullptr)
                break;
            strText += acMore;
        }
        CutAtCharacter(&strText, TEXT_LIMIT, KXU_CHARSET_ACP);
        if (iKeepNewLine == 0)
            strText.resize(std::min(strText.size(), strText.find('\n')));
        // Mode 0 keeps the file's bytes as they are.
        if (eMode != KXU_CHARSET_ACP)
            strText = KxuString(strText, KXU_CHARSET_ACP).GetUTF8String();
        CutAtCharacter(&strText, TEXT_LIMIT, eMode);
        // The caller prints the text with the arguments of its own format.
        if (!IsSameArguments(strText.c_str(), acBuiltIn))
            return ax_Fail(acName, AX_MSGFMT_CONVERSIONS_DIFFER, "conversions differ from the built-in format");
        std::memcpy(acBuffer, strText.c_str(), strText.size() + 1);
        return static_cast<int>(AX_MSGFMT_OK);
    });
}
