/*
 * Reads a tree of TAB-separated RED files into one table of components keyed by permanent id, and
 * then answers queries for a component's file paths and properties. Load resets the per-load state
 * and hands the first file to LoadOne, which stores that file's records, closes it and then calls
 * itself for the sub-files it named. The stack of files in load and the count of opened files are
 * shared by the whole recursion, and end cycles and runaway trees. Property names and values
 * travel as Base64 and are decoded while a line is parsed. The lookups read the table, so they
 * need a Load before them.
 */
#include "ReadingDirection.h"

#include "MarlitMessage.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/file/KxuFilePath.h"
#include "vuq_qox3/xml/KelPlainFileName.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>

namespace marlit {

namespace {

// LoadOne reports under LOAD_RECUR at each depth, so the first file's errors carry that name too,
// followed by one under LOAD.
const char* const LOAD = "ReadingDirection::Load";
const char* const LOAD_RECUR = "ReadingDirection::LoadRecur";

// One spelling per file, so that a cycle is seen however the name was written.
std::string st_FileKey(const std::string& strPath)
{
    std::error_code zError;
    // The overload with an error code reports a path that cannot be resolved through zError
    // instead of throwing; the key is then the path as it was spelled.
    const std::filesystem::path zPath = std::filesystem::weakly_canonical(std::filesystem::path(strPath), zError);
    return zError ? strPath : zPath.string();
}

// Lets a unique_ptr own the FILE, so that each early return and each exception in LoadOne closes
// it.
struct st_FileCloser {
    void operator()(FILE* p) const
    {
        if (p != nullptr)
            std::fclose(p);
    }
};

// The next line of any length without its line end; false at the end of
// the file. A last line without a line feed is a line too.
bool st_ReadLine(FILE* pzFile, std::string& strLine)
{
    strLine.clear();
    // fgets delivers at most 1023 characters here, so a line of 2000 arrives in two pieces and the
    // loop appends until it meets the line feed.
    char ac[1024];
    bool bAny = false;
    while (std::fgets(ac, sizeof ac, pzFile) != nullptr) {
        bAny = true;
        strLine += ac;
        if (!strLine.empty() && strLine.back() == '\n') {
            strLine.pop_back();
            break;
        }
    }
    // Files written on Windows end their lines with CR LF.
    if (!strLine.empty() && strLine.back() == '\r')
        strLine.pop_back();
    // Tells an empty line, which is true with an empty strLine, from the end of the file.
    return bAny;
}

// The fields between TABs; the line carries its final TAB already.
std::vector<std::string> st_SplitFields(const std::string& strLine)
{
    // A field is what stands before a TAB, so text after the last one is dropped: "a TAB b TAB"
    // gives a and b, and two TABs in a row give an empty field between them.
    std::vector<std::string> v;
    size_t iStart = 0;
    for (;;) {
        const size_t iTab = strLine.find('\t', iStart);
        if (iTab == std::string::npos)
            break;
        v.push_back(strLine.substr(iStart, iTab - iStart));
        iStart = iTab + 1;
    }
    return v;
}

int st_Base64Value(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

} // namespace

// Turns four characters into up to three bytes. "TWE=" has one pad: its values 19, 22, 4 and 0
// make 0x4D6100, and the top two bytes come out as "Ma". Empty text gives an empty string; a
// length that is no multiple of 4 raises an error.
std::string DecodeBase64(const std::string& strText)
{
    const size_t STEP = 4;
    const size_t nTotalEnd = strText.size();
    if ((nTotalEnd % STEP) != 0)
        AX_RAISE("(nTotalEnd % STEP) != 0");
    std::string strOut;
    strOut.reserve(nTotalEnd / STEP * 3);
    for (size_t i = 0; i < nTotalEnd; i += STEP) {
        const bool bLast = i + STEP == nTotalEnd;
        // '=' pads the last group only, and only at its end.
        size_t nPad = 0;
        if (bLast) {
            if (strText[i + 3] == '=')
                nPad = strText[i + 2] == '=' ? 2 : 1;
        }
        uint32_t u = 0;
        for (size_t k = 0; k < STEP; ++k) {
            // The pad positions count as zero bits. A '=' anywhere else gets -1 from
            // st_Base64Value and raises the error below.
            const int v = k >= STEP - nPad ? 0 : st_Base64Value(strText[i + k]);
            if (v < 0)
                AX_RAISE("invalid Base64 character");
            u = (u << 6) | static_cast<uint32_t>(v);
        }
        strOut += static_cast<char>((u >> 16) & 0xFF);
        if (nPad < 2)
            strOut += static_cast<char>((u >> 8) & 0xFF);
        if (nPad < 1)
            strOut += static_cast<char>(u & 0xFF);
    }
    return strOut;
}

// The inverse of DecodeBase64: "Ma" gives 0x4D6100, whose first three groups of six bits are 19,
// 22 and 4, hence "TWE=".
std::string EncodeBase64(const std::string& strBytes)
{
    static const char acAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string strOut;
    strOut.reserve((strBytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < strBytes.size(); i += 3) {
        const size_t n = std::min<size_t>(3, strBytes.size() - i);
        uint32_t u = 0;
        // Without the cast, a byte from 0x80 up would be sign-extended where char is signed and
        // overwrite the bits of the bytes before it. Missing bytes of the last group count as
        // zero.
        for (size_t k = 0; k < 3; ++k)
            u = (u << 8) | (k < n ? static_cast<unsigned char>(strBytes[i + k]) : 0u);
        strOut += acAlphabet[(u >> 18) & 63];
        strOut += acAlphabet[(u >> 12) & 63];
        strOut += n > 1 ? acAlphabet[(u >> 6) & 63] : '=';
        strOut += n > 2 ? acAlphabet[u & 63] : '=';
    }
    return strOut;
}

bool ReadingDirection::Load(const char* acPath)
{
    if (acPath == nullptr) {
        st_ShowError(LOAD, 1, "szFilePath == NULL");
        return false;
    }
    m_topComponentId.clear();
    m_directory = KxuFilePath(acPath).GetDirectory();
    m_vecFilesInLoad.clear();
    m_nFilesOpened = 0;
    if (!LoadOne(acPath, 0)) {
        st_ShowError(LOAD, 1, "LoadRecur");
        return false;
    }
    // LoadOne accepts a file without component lines, so an empty table has to be caught here.
    if (m_components.empty()) {
        st_ShowError(LOAD, 1, "m_components.empty()");
        return false;
    }
    return true;
}

// Takes its depth from the files now in load, so a call made during a load stays under the same
// depth limit.
bool ReadingDirection::LoadRecur(const char* acPath)
{
    if (acPath == nullptr) {
        st_ShowError(LOAD_RECUR, 1, "szFilePath == NULL");
        return false;
    }
    return LoadOne(acPath, static_cast<int>(m_vecFilesInLoad.size()));
}

// Loads one file and, depth first, its sub-files. On false, records stored before the failure
// remain in m_components.
bool ReadingDirection::LoadOne(const std::string& strPath, int iDepth)
{
    if (iDepth > s_nMaxDepth) {
        st_ShowError(LOAD_RECUR, 1, st_FormatWithPath("RED files nest too deep. [%s]", strPath).c_str());
        return false;
    }
    // Counts each visit, not each distinct file: a file named by two parents is no cycle and is
    // read twice. The depth limit alone would not bound such repeats.
    if (++m_nFilesOpened > s_nMaxFiles) {
        st_ShowError(LOAD_RECUR, 1, st_FormatWithPath("too many RED files. [%s]", strPath).c_str());
        return false;
    }
    const std::string strKey = st_FileKey(strPath);
    // If A names B and B names A, the stack holds A and B when A comes up again, and the load ends
    // here.
    if (std::find(m_vecFilesInLoad.begin(), m_vecFilesInLoad.end(), strKey) != m_vecFilesInLoad.end()) {
        st_ShowError(LOAD_RECUR, 1, st_FormatWithPath("cyclic RED file. [%s]", strPath).c_str());
        return false;
    }
    std::unique_ptr<FILE, st_FileCloser> pzFile(std::fopen(strPath.c_str(), "r"));
    std::error_code zError;
    // On some platforms fopen opens a directory for reading without complaint, so that is asked
    // separately.
    if (pzFile == nullptr || std::filesystem::is_directory(strPath, zError)) {
        st_ShowError(LOAD_RECUR, 1, st_FormatWithPath("cannot open RED file. [%s]", strPath).c_str());
        return false;
    }

    std::vector<std::string> vecSubFiles;
    std::string strLine;
    int nLine = 0;
    try {
        while (st_ReadLine(pzFile.get(), strLine)) {
            // st_SplitFields needs a TAB after the last field; without this one, a line of exactly
            // five fields would yield four and be skipped.
            strLine += '\t';
            ++nLine;
            // Line 1 holds a number that nothing uses.
            if (nLine == 1)
                continue;
            const std::vector<std::string> vecFields = st_SplitFields(strLine);
            if (vecFields.size() < 5 || vecFields[0] != "component")
                continue;
            ReadingDirectionComponent z;
            z.permanentId = vecFields[1];
            z.fallbackFile = vecFields[2];
            z.primaryFile = vecFields[3];
            z.subFile = vecFields[4];
            // Triples to the first incomplete one.
            for (size_t i = 5; i + 2 < vecFields.size(); i += 3) {
                const std::string& strKind = vecFields[i];
                if (strKind != "S" && strKind != "U")
                    continue;
                const std::string strName = DecodeBase64(vecFields[i + 1]);
                const std::string strValue = DecodeBase64(vecFields[i + 2]);
                (strKind == "S" ? z.systemProperties : z.userProperties)[strName] = strValue;
            }
            // A later record with the same id replaces the whole earlier one. Sub-files are read
            // after this loop, so their records win over the parent's.
            m_components[z.permanentId] = z;
            if (nLine == 2) {
                if (m_topComponentId.empty())
                    m_topComponentId = z.permanentId;
            } else {
                vecSubFiles.push_back(z.subFile);
            }
        }
    } catch (const KxuException&) {
        st_ShowError(LOAD_RECUR, 1, "unknown exception");
        return false;
    } catch (const std::exception&) {
        st_ShowError(LOAD_RECUR, 1, "unknown exception");
        return false;
    }
    // fgets returns null for a read error as well as at the end of the file, so the stream must be
    // asked before it is closed.
    if (std::ferror(pzFile.get()) != 0) {
        st_ShowError(LOAD_RECUR, 1, st_FormatWithPath("cannot read RED file. [%s]", strPath).c_str());
        return false;
    }
    // Closed before the recursion, so a deep tree does not hold one open file per level.
    pzFile.reset();

    // Sub-files lie beside the file that names them; a name with a
    // directory part would leave it.
    const std::string strDirectory = KxuFilePath(strPath).GetDirectory();
    // The key stays on the stack just while the sub-files load. Each return below must pop it, or
    // a later visit to this file would pass for a cycle.
    m_vecFilesInLoad.push_back(strKey);
    for (const std::string& strSub : vecSubFiles) {
        const std::string strName = strSub + ".red";
        if (!vuq::KelIsPlainFileName(strName)) {
            st_ShowError(LOAD_RECUR, 1, st_FormatWithPath("RED file name is not a plain name. [%s]", strName).c_str());
            m_vecFilesInLoad.pop_back();
            return false;
        }
        if (!LoadOne(strDirectory + strName, iDepth + 1)) {
            st_ShowError(LOAD_RECUR, 1, "LoadRecur");
            m_vecFilesInLoad.pop_back();
            return false;
        }
    }
    m_vecFilesInLoad.pop_back();
    return true;
}

// The pointer leads into m_components and is not the caller's to free; null means an unknown id.
const ReadingDirectionComponent* ReadingDirection::Find(const std::string& strId) const
{
    const auto it = m_components.find(strId);
    return it == m_components.end() ? nullptr : &it->second;
}

// Empty for an unknown id. The name is joined to the directory of the file given to Load;
// sub-files have plain names, so they share that directory.
std::string ReadingDirection::GetPrimaryFilePath(const std::string& strId) const
{
    const ReadingDirectionComponent* p = Find(strId);
    return p == nullptr ? std::string() : m_directory + p->primaryFile;
}

std::string ReadingDirection::GetFallbackFilePath(const std::string& strId) const
{
    const ReadingDirectionComponent* p = Find(strId);
    return p == nullptr ? std::string() : m_directory + p->fallbackFile;
}

// An unknown id gives false and leaves mapOut as it was; otherwise its old content is replaced,
// not merged.
bool ReadingDirection::GetSystemProperties(const std::string& strId, std::map<std::string, std::string>& mapOut) const
{
    const ReadingDirectionComponent* p = Find(strId);
    if (p == nullptr)
        return false;
    mapOut = p->systemProperties;
    return true;
}

bool ReadingDirection::GetUserProperties(const std::string& strId, std::map<std::string, std::string>& mapOut) const
{
    const ReadingDirectionComponent* p = Find(strId);
    if (p == nullptr)
        return false;
    mapOut = p->userProperties;
    return true;
}

} // namespace marlit
