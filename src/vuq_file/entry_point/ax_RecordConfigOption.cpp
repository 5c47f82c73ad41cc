#include "vuq_file/entry_point/ax_RecordConfigOption.h"

#include "vuq_file/log/processing/ax_LogTranslationOption.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ReadConfigFile.h"

#include <cstring>
#include <functional>
#include <string>

namespace {

enum : int {
    AX_CFG_FOUND = 0,
    AX_CFG_NOT_FOUND = -1,
    AX_CFG_EMPTY = -2,
    AX_CFG_NULL = 101,
    AX_CFG_RECORD_FAILED = 102
};

// The value as text (nothing recorded yet); 0 with the text.
int st_ReadText(const char* acName, const char* acConfigFile, const char* acSection, const char* acKey,
                std::string* pstrValue)
{
    if (acSection == nullptr || acKey == nullptr)
        return ax_Fail(acName, AX_CFG_NULL, "NULL pointer");
    if (acConfigFile != nullptr && ax_SetConfigFile(acConfigFile) != 0)
        return ax_Fail(acName, 1, "ax_SetConfigFile");
    char* acValue = nullptr;
    const int iRc = ax_ReadConfigFileText(acSection, acKey, &acValue);
    if (iRc == AX_CFG_FOUND && acValue != nullptr)
        *pstrValue = acValue;
    ax_free(reinterpret_cast<void**>(&acValue));
    if (iRc > 0)
        return ax_Fail(acName, iRc, "ax_ReadConfigFileText");
    return iRc;
}

int st_Record(const char* acName, const char* acKey, const std::string& strValue)
{
    if (ax_LogTranslationOption(acKey, strValue.c_str()) != 0)
        return ax_Fail(acName, AX_CFG_RECORD_FAILED, "ax_LogTranslationOption");
    return 0;
}

// The numeric forms: the text is read (an empty one is -2 and changes
// nothing), the plain reader of the kernel parses it, and the option is
// recorded as it stands in the file.
int st_RecordConfigOptionNumeric(const char* acName, const char* acConfigFile, const char* acSection,
                                 const char* acKey, const std::function<int()>& fnParse)
{
    std::string strValue;
    const int iRc = st_ReadText(acName, acConfigFile, acSection, acKey, &strValue);
    if (iRc != AX_CFG_FOUND)
        return iRc;
    if (strValue.empty())
        return AX_CFG_EMPTY;
    const int iParse = fnParse();
    if (iParse > 0)
        return ax_Fail(acName, iParse, "ax_ReadConfigFile");
    if (iParse != 0)
        return iParse;
    return st_Record(acName, acKey, strValue);
}

} // namespace

int ax_RecordConfigOptionText(const char* acConfigFile, const char* acSection, const char* acKey, char** pacValue)
{
    static const char* const acName = "ax_RecordConfigOptionText";
    if (pacValue == nullptr)
        return ax_Fail(acName, AX_CFG_NULL, "NULL pointer");
    *pacValue = nullptr;
    std::string strValue;
    const int iRc = st_ReadText(acName, acConfigFile, acSection, acKey, &strValue);
    if (iRc != AX_CFG_FOUND)
        return iRc;
    if (ax_ReadConfigFileText(acSection, acKey, pacValue) != 0)
        return ax_Fail(acName, 2, "ax_ReadConfigFileText");
    const int iRecord = st_Record(acName, acKey, strValue);
    if (iRecord != 0)
        ax_free(reinterpret_cast<void**>(pacValue));
    return iRecord;
}

int ax_RecordConfigOptionTextBuffer(const char* acConfigFile, const char* acSection, const char* acKey, int nSize,
                                    char* acBuffer)
{
    static const char* const acName = "ax_RecordConfigOptionTextBuffer";
    if (acBuffer == nullptr || nSize < 1)
        return ax_Fail(acName, AX_CFG_NULL, "NULL pointer");
    std::string strValue;
    const int iRc = st_ReadText(acName, acConfigFile, acSection, acKey, &strValue);
    if (iRc != AX_CFG_FOUND)
        return iRc;
    const int iCopy = ax_ReadConfigFileTextBuffer(acSection, acKey, nSize, acBuffer);
    if (iCopy > 0)
        return ax_Fail(acName, iCopy, "ax_ReadConfigFileTextBuffer");
    const int iRecord = st_Record(acName, acKey, acBuffer);
    return iRecord != 0 ? iRecord : iCopy;
}

int ax_RecordConfigOptionTextBuffer1024(const char* acConfigFile, const char* acSection, const char* acKey,
                                        char* acBuffer)
{
    return ax_RecordConfigOptionTextBuffer(acConfigFile, acSection, acKey, 1024, acBuffer);
}

int ax_RecordConfigOptionInt(const char* acConfigFile, const char* acSection, const char* acKey, int* piValue)
{
    static const char* const acName = "ax_RecordConfigOptionInt";
    if (piValue == nullptr)
        return ax_Fail(acName, AX_CFG_NULL, "NULL pointer");
    return st_RecordConfigOptionNumeric(acName, acConfigFile, acSection, acKey,
                                        [&] { return ax_ReadConfigFileInt(acSection, acKey, piValue); });
}

int ax_RecordConfigOptionLong(const char* acConfigFile, const char* acSection, const char* acKey, int* piValue)
{
    static const char* const acName = "ax_RecordConfigOptionLong";
    if (piValue == nullptr)
        return ax_Fail(acName, AX_CFG_NULL, "NULL pointer");
    return st_RecordConfigOptionNumeric(acName, acConfigFile, acSection, acKey,
                                        [&] { return ax_ReadConfigFileLong(acSection, acKey, piValue); });
}

int ax_RecordConfigOptionDouble(const char* acConfigFile, const char* acSection, const char* acKey, double* pdValue)
{
    static const char* const acName = "ax_RecordConfigOptionDouble";
    if (pdValue == nullptr)
        return ax_Fail(acName, AX_CFG_NULL, "NULL pointer");
    return st_RecordConfigOptionNumeric(acName, acConfigFile, acSection, acKey,
                                        [&] { return ax_ReadConfigFileDouble(acSection, acKey, pdValue); });
}

int ax_RecordConfigOptionDoubleDouble(const char* acConfigFile, const char* acSection, const char* acKey,
                                      double* pdFirst, double* pdSecond)
{
    static const char* const acName = "ax_RecordConfigOptionDoubleDouble";
    if (pdFirst == nullptr || pdSecond == nullptr)
        return ax_Fail(acName, AX_CFG_NULL, "NULL pointer");
    return st_RecordConfigOptionNumeric(acName, acConfigFile, acSection, acKey, [&] {
        return ax_ReadConfigFileDoubleDouble(acSection, acKey, pdFirst, pdSecond);
    });
}

int ax_RecordConfigOptionColor(const char* acConfigFile, const char* acSection, const char* acKey, int* piColor)
{
    static const char* const acName = "ax_RecordConfigOptionColor";
    if (piColor == nullptr)
        return ax_Fail(acName, AX_CFG_NULL, "NULL pointer");
    return st_RecordConfigOptionNumeric(acName, acConfigFile, acSection, acKey,
                                        [&] { return ax_ReadConfigFileColor(acSection, acKey, piColor); });
}

int ax_RecordConfigOptionColor2(const char* acConfigFile, const char* acSection, const char* acKey, int* piRed,
                                int* piGreen, int* piBlue)
{
    return st_RecordConfigOptionNumeric("ax_RecordConfigOptionColor2", acConfigFile, acSection, acKey, [&] {
        return ax_ReadConfigFileColor2(acSection, acKey, piRed, piGreen, piBlue);
    });
}
