#include "vuq_utility/ax_ReadConfigFile.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"
#include "mox_utility/base/KxuString.h"
#include "mox_utility/misc/MogConfigFile.h"
#include "vuq_utility/KutAutoPtr.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_StringUtil.h"
#include "vuq_utility/st_AcpPath.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

const char* const CONFIG_SOURCE = "src/vuq_utility/ax_ReadConfigFile";

// The path in the ANSI code page; empty when none is set.
std::string s_strConfigFile;
int s_bConfigFileSet = 0;

// Each numeric reader reads its value into this many bytes.
const int NUMBER_BUFFER_SIZE = 1024;

const char* const FIELD_SEPARATORS = ",:;";

bool HasConfigFile()
{
    return s_bConfigFileSet != 0 && !s_strConfigFile.empty();
}

// The stored path as the foundation's reader takes it: in the current mode.
std::string ConfigPathInCurrentMode()
{
    return KxuString(s_strConfigFile, KXU_CHARSET_ACP).GetString();
}

// The foundation's "no match" becomes this interface's -1.
int ReaderResult(int iRc)
{
    return iRc == MOG_CONFIG_NOT_FOUND ? -1 : iRc;
}

// A directory (or a FIFO, a device) where the file belongs is a file that
// cannot be opened, not an empty one.
bool IsThereButNotAFile()
{
    return st_IsThereButNotAFile(KxuString(s_strConfigFile, KXU_CHARSET_ACP).GetUTF8String().c_str());
}

// The value of the key in the set file: 0, -1 for no match, or the
// reader's result.
int ReadValue(const char* acSection, const char* acKey, KxuString* pzValue)
{
    if (IsThereButNotAFile())
        return static_cast<int>(MOG_CONFIG_CANNOT_OPEN);
    return ReaderResult(MogReadConfigFile(ConfigPathInCurrentMode().c_str(), acSection, acKey, pzValue));
}

// A copy from ax_calloc of the value in the current mode.
char* NewText(KxuString& zValue)
{
    const std::string& str = zValue.GetString();
    KutAutoPtr<char> zText;
    try {
        zText.Allocate(str.size() + 1);
    } catch (KxuRuntimeError&) {
        throw KxuRuntimeErrorWithMsg("ax_calloc", __FILE__, __LINE__);
    }
    std::memcpy(zText.Get(), str.c_str(), str.size() + 1);
    return zText.Detach();
}

// Releases the texts made so far when a later step throws.
class TextArrayGuard {
public:
    explicit TextArrayGuard(size_t n) : m_n(static_cast<int>(n))
    {
        void* pv = nullptr;
        ax_calloc(n, sizeof(char*), &pv);
        if (n > 0 && pv == nullptr)
            throw KxuRuntimeErrorWithMsg("ax_calloc", __FILE__, __LINE__);
        m_pp = static_cast<char**>(pv);
    }
    ~TextArrayGuard()
    {
        if (m_pp != nullptr) {
            void** ppv = reinterpret_cast<void**>(m_pp);
            ax_FreePointerArray(m_n, &ppv);
        }
    }
    TextArrayGuard(const TextArrayGuard&) = delete;
    TextArrayGuard& operator=(const TextArrayGuard&) = delete;

    char*& operator[](size_t i) { return m_pp[i]; }
    char** Detach()
    {
        char** pp = m_pp;
        m_pp = nullptr;
        return pp;
    }

private:
    int m_n;
    char** m_pp = nullptr;
};

// Reads the text of a numeric value. 0, -2 for an empty value, or a reader
// result.
int ReadNumberText(const char* acSection, const char* acKey, char (&acBuffer)[NUMBER_BUFFER_SIZE])
{
    const int iRc = ax_ReadConfigFileTextBuffer(acSection, acKey, NUMBER_BUFFER_SIZE, acBuffer);
    if (iRc != 0)
        return iRc;
    if (acBuffer[0] == '\0')
        return -2;
    return 0;
}

// Reads a numeric value and stores what fnParse makes of its text: 22 for a
// null output, else as ReadNumberText.
template <class T, class F>
int ReadNumber(const char* acSection, const char* acKey, T* pOut, F fnParse)
{
    if (pOut == nullptr)
        return 22;
    char acBuffer[NUMBER_BUFFER_SIZE];
    const int iRc = ReadNumberText(acSection, acKey, acBuffer);
    if (iRc != 0)
        return iRc;
    *pOut = fnParse(acBuffer);
    return 0;
}

// Reads the three numbers of "(r,g,b)". 0, or a reader result.
int ReadThreeNumbers(const char* acSection, const char* acKey, int aiValue[3])
{
    char acBuffer[NUMBER_BUFFER_SIZE];
    const int iRc = ReadNumberText(acSection, acKey, acBuffer);
    if (iRc != 0)
        return iRc;
    // Nine digits at most: a longer number is no colour and must not overflow.
    if (mog_sscanf(acBuffer, "(%9d,%9d,%9d)", &aiValue[0], &aiValue[1], &aiValue[2]) != 3)
        return -3;
    return 0;
}

} // namespace

int ax_SetConfigFile(const char* acPath)
{
    return KXU_GUARD_RC("ax_SetConfigFile", 99, [&] {
        if (acPath == nullptr) {
            s_strConfigFile.clear();
            s_bConfigFileSet = 0;
            return 0;
        }
        std::string strAcp;
        if (const int iRc = st_PathToAcp("ax_SetConfigFile", acPath, CONFIG_SOURCE, __LINE__, &strAcp))
            return iRc;
        // A cut path would name another file: refuse it.
        if (strAcp.size() > 1023) {
            ax_ErrorPush("ax_SetConfigFile", 2, "path too long", CONFIG_SOURCE, __LINE__);
            return 2;
        }
        s_strConfigFile = strAcp;
        s_bConfigFileSet = 1;
        return 0;
    });
}

int ax_GetConfigFile(char** pacPath)
{
    return KXU_GUARD_RC("ax_GetConfigFile", 99, [&] {
        if (pacPath == nullptr)
            return 3;
        *pacPath = nullptr;
        if (s_bConfigFileSet == 0)
            return 0;
        KxuString zPath(s_strConfigFile, KXU_CHARSET_ACP);
        *pacPath = NewText(zPath);
        return 0;
    });
}

int ax_ReadConfigFileText(const char* acSection, const char* acKey, char** pacValue)
{
    return KXU_GUARD_RC("ax_ReadConfigFileText", 99, [&] {
        if (!HasConfigFile())
            return 1;
        if (acSection == nullptr || acKey == nullptr || pacValue == nullptr)
            return 3;
        *pacValue = nullptr;
        KxuString zValue;
        const int iRc = ReadValue(acSection, acKey, &zValue);
        if (iRc != 0)
            return iRc;
        *pacValue = NewText(zValue);
        return 0;
    });
}

int ax_ReadConfigFileTextBuffer(const char* acSection, const char* acKey, int nBuffer, char* acBuffer)
{
    return KXU_GUARD_RC("ax_ReadConfigFileTextBuffer", 99, [&] {
        if (acBuffer != nullptr && nBuffer > 0)
            acBuffer[0] = '\0';
        if (!HasConfigFile())
            return 1;
        if (acSection == nullptr || acKey == nullptr || acBuffer == nullptr)
            return 3;
        KxuString zValue;
        const int iRc = ReadValue(acSection, acKey, &zValue);
        if (iRc != 0)
            return iRc;
        const std::string& str = zValue.GetString();
        if (ax_CopyMbcsString(str.c_str(), nBuffer, acBuffer) != 0)
            throw KxuRuntimeErrorWithMsg("ax_CopyMbcsString", __FILE__, __LINE__);
        return str.size() >= static_cast<size_t>(nBuffer) ? -4 : 0;
    });
}

int ax_ReadConfigFileAll(const char* acSection, const char* acKey, int* pnCount, char*** ppacValues)
{
    return KXU_GUARD_RC("ax_ReadConfigFileAll", 99, [&] {
        if (!HasConfigFile())
            return 1;
        if (acSection == nullptr || acKey == nullptr || pnCount == nullptr)
            return 3;
        *pnCount = 0;
        if (ppacValues != nullptr)
            *ppacValues = nullptr;
        if (IsThereButNotAFile())
            return static_cast<int>(MOG_CONFIG_CANNOT_OPEN);
        std::vector<KxuString> vecValue;
        const int iRc = ReaderResult(
            MogReadConfigFileMultipleValue(ConfigPathInCurrentMode().c_str(), acSection, acKey, &vecValue));
        if (iRc != 0)
            return iRc;
        if (ppacValues != nullptr) {
            TextArrayGuard zArray(vecValue.size());
            for (size_t i = 0; i < vecValue.size(); ++i)
                zArray[i] = NewText(vecValue[i]);
            *ppacValues = zArray.Detach();
        }
        *pnCount = static_cast<int>(vecValue.size());
        return 0;
    });
}

int ax_ReadConfigFileInt(const char* acSection, const char* acKey, int* piOut)
{
    return ReadNumber(acSection, acKey, piOut, [](char* acText) { return mog_atoi(acText); });
}

int ax_ReadConfigFileLong(const char* acSection, const char* acKey, int* piOut)
{
    return ReadNumber(acSection, acKey, piOut, [](char* acText) { return mog_atol(acText); });
}

int ax_ReadConfigFileDouble(const char* acSection, const char* acKey, double* pdOut)
{
    return ReadNumber(acSection, acKey, pdOut, [](char* acText) {
        acText[std::strcspn(acText, FIELD_SEPARATORS)] = '\0';
        return mog_atof(acText);
    });
}

int ax_ReadConfigFileReal(const char* acSection, const char* acKey, double* pdOut)
{
    return ax_ReadConfigFileDouble(acSection, acKey, pdOut);
}

int ax_ReadConfigFileDoubleDouble(const char* acSection, const char* acKey, double* pdFirst, double* pdSecond)
{
    if (pdFirst == nullptr || pdSecond == nullptr)
        return 22;
    char acBuffer[NUMBER_BUFFER_SIZE];
    const int iRc = ax_ReadConfigFileTextBuffer(acSection, acKey, NUMBER_BUFFER_SIZE, acBuffer);
    if (iRc != 0)
        return iRc;
    char* pcState = nullptr;
    const char* acFirst = strtok_r(acBuffer, FIELD_SEPARATORS, &pcState);
    if (acFirst == nullptr)
        return 31;
    const char* acSecond = strtok_r(nullptr, FIELD_SEPARATORS, &pcState);
    if (acSecond == nullptr)
        return 32;
    *pdFirst = mog_atof(acFirst);
    *pdSecond = mog_atof(acSecond);
    return 0;
}

int ax_ReadConfigFileColor2(const char* acSection, const char* acKey, int* piRed, int* piGreen, int* piBlue)
{
    int ai[3] = {0, 0, 0};
    const int iRc = ReadThreeNumbers(acSection, acKey, ai);
    if (iRc != 0)
        return iRc;
    if (piRed != nullptr)
        *piRed = ai[0];
    if (piGreen != nullptr)
        *piGreen = ai[1];
    if (piBlue != nullptr)
        *piBlue = ai[2];
    return 0;
}

int ax_ReadConfigFileRgb255(const char* acSection, const char* acKey, unsigned char abRgb[3])
{
    if (abRgb == nullptr)
        return 22;
    int ai[3] = {0, 0, 0};
    const int iRc = ReadThreeNumbers(acSection, acKey, ai);
    if (iRc != 0)
        return iRc;
    for (int i = 0; i < 3; ++i)
        abRgb[i] = static_cast<unsigned char>(ai[i] & 0xFF);
    return 0;
}

int ax_ReadConfigFileColor(const char* acSection, const char* acKey, int* piColorId)
{
    if (piColorId == nullptr)
        return 22;
    unsigned char abRgb[3];
    const int iRc = ax_ReadConfigFileRgb255(acSection, acKey, abRgb);
    if (iRc != 0)
        return iRc;
    if (ConvertRgb255ToRgb100(abRgb, piColorId) != 0)
        return 23;
    return 0;
}
