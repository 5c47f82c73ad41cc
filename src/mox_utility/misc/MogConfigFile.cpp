#include "mox_utility/misc/MogConfigFile.h"

#include "mox_utility/base/KxuAutoFreePtr.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"
#include "mox_utility/base/KxuString.h"
#include "mox_utility/base/MogStrUtil.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// A text in the current mode as code-page bytes.
std::string ToAcp(const char* acText)
{
    const KxuCharSetMode eMode = KxuString::GetCurrentCharSetMode();
    if (eMode == KXU_CHARSET_ACP)
        return acText;
    return KxuString(acText, eMode).GetAcpString();
}

// Reads one line of any length without its line feed; false at the end.
bool ReadLine(FILE* pFile, std::string& strLine)
{
    strLine.clear();
    bool bAny = false;
    int c;
    while ((c = std::getc(pFile)) != EOF) {
        bAny = true;
        if (c == '\n')
            break;
        strLine.push_back(static_cast<char>(c));
    }
    return bAny;
}

bool IsHeaderLine(const std::string& strLine)
{
    return !strLine.empty() && strLine.front() == '[' && strLine.back() == ']';
}

int st_ReadConfigFile(const char* acPath, const char* acSection, const char* acEntry, KxuString* pzValue,
                      std::vector<KxuString>* pvecValues)
{
    return KXU_GUARD("st_ReadConfigFile", [&]() -> int {
        if (acPath == nullptr || acPath[0] == '\0')
            return MOG_CONFIG_NO_PATH;
        // The system takes the name in the caller's mode (mog_fopen hands it
        // over as UTF-8); only the names compared with the file's bytes go
        // to the code page.
        KxuAutoFreeFuncPtr<FILE, int (*)(FILE*)> zFile(&mog_fclose);
        zFile.Reset(mog_fopen(acPath, "r"));
        if (zFile.IsNull())
            return MOG_CONFIG_CANNOT_OPEN;
        if (acSection == nullptr || acEntry == nullptr || (pzValue == nullptr && pvecValues == nullptr))
            return MOG_CONFIG_NO_ARGUMENT;

        const std::string strHeader = "[" + ToAcp(acSection) + "]";
        const std::string strEntry = ToAcp(acEntry);
        // The lines are code-page bytes: they are walked in mode 0, passed to
        // the string functions rather than set for the process, so readers on
        // other threads keep their mode.

        bool bInSection = false;
        bool bFound = false;
        std::string strRaw;
        while (ReadLine(zFile.Get(), strRaw)) {
            MogStrRightCut(strRaw.size(), &strRaw[0], KXU_CHARSET_ACP);
            // An embedded NUL ends the line's text.
            const std::string strLine(strRaw.c_str());
            if (!bInSection) {
                if (strLine == strHeader)
                    bInSection = true;
                continue;
            }
            if (IsHeaderLine(strLine)) {
                bInSection = false;
                continue;
            }
            const char* acEq = mog_strchr(strLine.c_str(), '=', KXU_CHARSET_ACP);
            if (acEq == nullptr)
                continue;
            size_t nName = static_cast<size_t>(acEq - strLine.c_str());
            if (strLine.compare(0, nName, strEntry) != 0)
                continue;
            KxuString zValue(acEq + 1, KXU_CHARSET_ACP);
            if (pzValue != nullptr) {
                *pzValue = zValue;
                return MOG_CONFIG_FOUND;
            }
            pvecValues->push_back(zValue);
            bFound = true;
        }
        // Found means found in this file: entries the caller already held do not count.
        return bFound ? MOG_CONFIG_FOUND : MOG_CONFIG_NOT_FOUND;
    });
}

} // namespace

int MogReadConfigFile(const char* acPath, const char* acSection, const char* acEntry, KxuString* pzValue)
{
    return KXU_GUARD("MogReadConfigFile",
                     [&] { return st_ReadConfigFile(acPath, acSection, acEntry, pzValue, nullptr); });
}

int MogReadConfigFileMultipleValue(const char* acPath, const char* acSection, const char* acEntry,
                                   std::vector<KxuString>* pvecValues)
{
    return KXU_GUARD("MogReadConfigFileMultipleValue",
                     [&] { return st_ReadConfigFile(acPath, acSection, acEntry, nullptr, pvecValues); });
}
