#include "vuq_utility/ax_ReadAttributeMap.h"

#include "mox_utility/base/KxuAutoFreePtr.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuString.h"
#include "vuq_utility/KutAutoPtr.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/st_AcpPath.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

const char* const MAP_SOURCE = "src/vuq_utility/ax_ReadAttributeMap";

// The path in the ANSI code page.
std::string s_strMapFile;
int s_bMapFileSet = 0;

const size_t MAX_MAP_PATH = 511;

// The caller's text and the map's code-page text, converted in the mode the
// caller's call began with; the process-wide mode is only read.
std::string ToAcp(const char* acText, KxuCharSetMode eMode)
{
    return KxuString(acText, eMode).GetAcpString();
}

std::string FromAcp(const char* acText, KxuCharSetMode eMode)
{
    return eMode == KXU_CHARSET_ACP ? std::string(acText) : KxuString(acText, KXU_CHARSET_ACP).GetUTF8String();
}

} // namespace

AxAttributeMapLineReader::Result AxAttributeMapLineReader::Next(const char* acWarnName, std::string* pstrLine)
{
    pstrLine->clear();
    int c = std::getc(m_pFile);
    if (c == EOF)
        return std::ferror(m_pFile) ? READ_ERROR : END;
    ++m_nLine;
    bool bTooLong = false;
    for (; c != EOF && c != '\n'; c = std::getc(m_pFile)) {
        if (bTooLong)
            continue;
        if (pstrLine->size() == LINE_SIZE - 1) {
            // The rest of the line is read and dropped, so no fragment of it
            // can pose as a section line.
            bTooLong = true;
            pstrLine->clear();
            continue;
        }
        pstrLine->push_back(static_cast<char>(c));
    }
    // A failed read is not the end of the map.
    if (c == EOF && std::ferror(m_pFile))
        return READ_ERROR;
    if (bTooLong) {
        const std::string strText =
            "Warning: Line " + std::to_string(m_nLine) + " is too long (1024 bytes or more), skipped";
        ax_ErrorClear(acWarnName, 0, strText.c_str(), MAP_SOURCE, __LINE__);
        return SKIPPED;
    }
    // Blanks and controls are never the second byte of a double-byte
    // character, so the cut needs no character-set mode.
    size_t n = pstrLine->size();
    while (n > 0) {
        const unsigned char b = static_cast<unsigned char>((*pstrLine)[n - 1]);
        if (b > 0x20 && b != 0x7F)
            break;
        --n;
    }
    pstrLine->resize(n);
    return LINE;
}

bool ax_ParseAttributeMapSection(const std::string& strLine, int* piSourceKind, int* piTargetKind)
{
    static const char* const SECTION[4] = {"[SS]", "[SU]", "[US]", "[UU]"};
    for (int i = 0; i < 4; ++i) {
        if (strLine == SECTION[i]) {
            *piSourceKind = i / 2;
            *piTargetKind = i % 2;
            return true;
        }
    }
    return false;
}

int ax_SetAttributeMapFile(const char* acPath)
{
    return KXU_GUARD_RC("ax_SetAttributeMapFile", 99, [&] {
        std::string strAcp;
        const char* acGiven = acPath != nullptr ? acPath : "";
        if (const int iRc = st_PathToAcp("ax_SetAttributeMapFile", acGiven, MAP_SOURCE, __LINE__, &strAcp))
            return iRc;
        if (strAcp == "\"\"") {
            s_strMapFile.clear();
            s_bMapFileSet = 0;
            return 0;
        }
        if (strAcp.size() >= 3 && strAcp.front() == '"' && strAcp.back() == '"')
            strAcp = strAcp.substr(1, strAcp.size() - 2);
        // A cut path would name another file: refuse it.
        if (strAcp.size() > MAX_MAP_PATH) {
            ax_ErrorPush("ax_SetAttributeMapFile", 2, "path too long", MAP_SOURCE, __LINE__);
            return 2;
        }
        s_strMapFile = strAcp;
        s_bMapFileSet = strAcp.empty() ? 0 : 1;
        return 0;
    });
}

int ax_GetAttributeMapFile(char** pacPath)
{
    return KXU_GUARD_RC("ax_GetAttributeMapFile", 99, [&] {
        KXU_ASSERT(pacPath != 0);
        if (s_bMapFileSet == 0)
            throw KxuRuntimeErrorWithMsg("No mapping file set", __FILE__, __LINE__);
        const std::string strPath = KxuString(s_strMapFile, KXU_CHARSET_ACP).GetString();
        KutAutoPtr<char> zText;
        try {
            zText.Allocate(strPath.size() + 1);
        } catch (KxuRuntimeError&) {
            throw KxuRuntimeErrorWithMsg("ax_calloc", __FILE__, __LINE__);
        }
        std::memcpy(zText.Get(), strPath.c_str(), strPath.size() + 1);
        *pacPath = zText.Detach();
        return 0;
    });
}

int ax_ReadAttributeMap(int iSourceKind, const char* acSourceName, int* piTargetKind, char* acTargetName)
{
    return ax_ReadAttributeMap2(iSourceKind, acSourceName, piTargetKind, AX_ATTRIBUTE_NAME_SIZE, acTargetName);
}

int ax_ReadAttributeMap2(int iSourceKind, const char* acSourceName, int* piTargetKind, int nTargetName,
                         char* acTargetName)
{
    return KXU_GUARD_RC("ax_ReadAttributeMap", 99, [&] {
        if (s_bMapFileSet == 0)
            return 1;
        const KxuCharSetMode eMode = KxuString::GetCurrentCharSetMode();
        const std::string strPath = KxuString(s_strMapFile, KXU_CHARSET_ACP).GetUTF8String();
        KxuAutoFreeFuncPtr<std::FILE, int (*)(std::FILE*)> zFile(&std::fclose);
        zFile.Reset(st_OpenRegularFileToRead(strPath.c_str()));
        if (zFile.IsNull())
            return 2;
        if (acSourceName == nullptr || piTargetKind == nullptr || acTargetName == nullptr || nTargetName < 1 ||
            (iSourceKind != 0 && iSourceKind != 1))
            return 3;

        const std::string strSource = ToAcp(acSourceName, eMode);

        enum { AWAIT_HEADER, AWAIT_SOURCE, AWAIT_TARGET } eState = AWAIT_HEADER;
        int iBlockSource = 0;
        int iBlockTarget = 0;
        AxAttributeMapLineReader zReader(zFile.Get());
        std::string strLine;
        for (;;) {
            const AxAttributeMapLineReader::Result eRead = zReader.Next("ax_ReadAttributeMap", &strLine);
            if (eRead == AxAttributeMapLineReader::END)
                break;
            if (eRead == AxAttributeMapLineReader::READ_ERROR) {
                ax_ErrorPush("ax_ReadAttributeMap", 2, "read error", MAP_SOURCE, __LINE__);
                return 2;
            }
            if (eRead == AxAttributeMapLineReader::SKIPPED) {
                eState = AWAIT_HEADER;
                continue;
            }
            switch (eState) {
            case AWAIT_HEADER:
                if (ax_ParseAttributeMapSection(strLine, &iBlockSource, &iBlockTarget))
                    eState = AWAIT_SOURCE;
                break;
            case AWAIT_SOURCE:
                eState = iBlockSource == iSourceKind && strSource == strLine ? AWAIT_TARGET : AWAIT_HEADER;
                break;
            case AWAIT_TARGET: {
                const std::string strTarget = FromAcp(strLine.c_str(), eMode);
                if (strTarget.size() >= static_cast<size_t>(nTargetName)) {
                    ax_ErrorPush("ax_ReadAttributeMap", 5, "target name too long", MAP_SOURCE, __LINE__);
                    return 5;
                }
                std::memcpy(acTargetName, strTarget.c_str(), strTarget.size() + 1);
                *piTargetKind = iBlockTarget;
                return 0;
            }
            }
        }
        // A block cut off before its target line maps nothing: success here
        // would hand the caller a name that was never written.
        return -1;
    });
}
