#include "vuq_file/log/processing/ax_LogProcessInfo.h"

#include "vuq_access/model_data/ax_GetAttrOwnerQox3AttributeOwner.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_check/framework/ax_LogWritePDQOption.h"
#include "vuq_element/element_ops/assembly_compare/ax_HandlePartProperty.h"
#include "vuq_element/qox3_interface/q3_ComponentProperty.h"
#include "vuq_element/qox3_interface/q3_GetModel.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_file/log/processing/ax_LogDstCadVer.h"
#include "vuq_file/log/processing/ax_LogWriteErrorInformation.h"
#include "vuq_file/log/processing/ax_LogXML.h"
#include "vuq_file/log/processing/ax_LogXMLUtil.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_FileUtil.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"
#include "mox_utility/base/KxuString.h"

#include <cctype>
#include <cinttypes>
#include <cmath>
#include <cstring>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

extern char** environ;

namespace {

enum : int { AX_LOG_NAME_LIMIT = 260 };
enum : int32_t { AX_CAD_ID_QOX = 100, AX_CAD_ID_CATIA_V5 = 117, AX_CAD_ID_3DEXPERIENCE_CAA = 179,
                 AX_CAD_ID_3DEXPERIENCE = 195 };
// The attribute type that keeps the translation options of a run.
enum : int32_t { AX_ATTR_TYPE_TRANS_OPTIONS = 32 };

struct st_OutputFile {
    std::string strName; // ANSI code page
    std::string strType;
};

struct st_SummaryItem {
    std::string strKey, strDesc, strValue, strLevel;
    int iStatus;
};

struct st_RunInfo {
    int64_t iStartTime = 0;
    int64_t iEndTime = 0;
    std::string strModuleName;
    std::string strInputCustomName;
    std::string strOutputNativeName;
    std::string strOutputCustomName;
    std::string strFormatFileName;
    std::vector<st_OutputFile> vecOutputFiles;
    std::string strSummaryTitle;
    std::string strSummaryDesc;
    int iSummaryStatus = AX_RSS_UNDEFINED;
    std::vector<st_SummaryItem> vecItems;
};

st_RunInfo& st_Run()
{
    static st_RunInfo s_zRun;
    return s_zRun;
}

int64_t st_Now()
{
    return static_cast<int64_t>(std::time(nullptr));
}

std::string st_ToAcp(const char* acText)
{
    return KxuString(acText, KxuString::GetCurrentCharSetMode()).GetAcpString();
}

// The stored texts are in the ANSI code page; the primitives take the
// current character-set mode.
std::string st_FromAcp(const std::string& str)
{
    if (KxuString::GetCurrentCharSetMode() == KXU_CHARSET_ACP)
        return str;
    return KxuString(str, KXU_CHARSET_ACP).GetUTF8String();
}

// Texts of the system (the environment, the working directory) are UTF-8.
std::string st_FromSystem(const std::string& str)
{
    if (KxuString::GetCurrentCharSetMode() == KXU_CHARSET_UTF8)
        return str;
    return KxuString(str, KXU_CHARSET_UTF8).GetAcpString();
}

int st_SetName(const char* acFunction, const char* acName, const char* acTooLong, std::string* pstrOut)
{
    return KXU_GUARD_RC(acFunction, 99, [&] {
        KXU_ASSERT(acName != 0);
        std::string str = st_ToAcp(acName);
        if (str.size() >= AX_LOG_NAME_LIMIT)
            throw KxuRuntimeErrorWithMsg(acTooLong, __FILE__, __LINE__);
        *pstrOut = std::move(str);
        return 0;
    });
}

const char* st_StatusKeyword(int iStatus)
{
    switch (iStatus) {
    case AX_RSS_PASS:
        return "pass";
    case AX_RSS_INFO:
        return "info";
    case AX_RSS_WARN:
        return "warn";
    case AX_RSS_ERROR:
        return "error";
    default:
        return "";
    }
}

// name="value" pairs separated by blanks, empty values left out.
std::string st_AttributeText(const std::vector<std::pair<const char*, std::string>>& vecAttr)
{
    std::string strOut;
    for (const auto& zAttr : vecAttr) {
        if (zAttr.second.empty())
            continue;
        if (!strOut.empty())
            strOut += ' ';
        strOut += zAttr.first;
        strOut += "=\"";
        strOut += ax_LogValidatedXMLString(zAttr.second.c_str(), AX_LOG_TEXT_ESCAPED);
        strOut += '"';
    }
    return strOut;
}

std::string st_Version4(int32_t i1, int32_t i2, int32_t i3, int32_t i4)
{
    std::string str;
    mog_sprintf(str, "%" PRId32 ".%" PRId32 ".%" PRId32 ".%" PRId32, i1, i2, i3, i4);
    return str;
}

std::string st_Version3(int32_t i1, int32_t i2, int32_t i3)
{
    std::string str;
    mog_sprintf(str, "%" PRId32 ".%" PRId32 ".%" PRId32, i1, i2, i3);
    return str;
}

// ---- ProcessInfo children ----

int st_WriteCadVersions(_AX_MODEL* pzModel)
{
    static const char* const acName = "st_WriteCadVersions";
    int32_t iOrgCad = 0;
    if (ax_GetModelOrgCadId(pzModel, &iOrgCad) != 0)
        return ax_Fail(acName, 11, "ax_GetModelOrgCadId");
    if (iOrgCad != AX_CAD_ID_QOX) {
        int32_t aiVer[4] = {0, 0, 0, 0};
        if (ax_GetModelOrgCadVer(pzModel, &aiVer[0], &aiVer[1], &aiVer[2], &aiVer[3]) != 0)
            return ax_Fail(acName, 13, "ax_GetModelOrgCadVer");
        const std::string strVer = aiVer[0] > 0 ? st_Version4(aiVer[0], aiVer[1], aiVer[2], aiVer[3]) : std::string();
        if (ax_LogOpenTagTwoAttr("OriginalCad", "name", ax_LogCadSystemName(iOrgCad), "version",
                                 strVer.empty() ? nullptr : strVer.c_str(), nullptr, 1) != 0)
            return ax_Fail(acName, 14, "ax_LogOpenTagTwoAttr");
    }
    int32_t iDstCad = 0;
    if (ax_GetModelDstCadId(pzModel, &iDstCad) != 0)
        return ax_Fail(acName, 21, "ax_GetModelDstCadId");
    if (iDstCad != AX_CAD_ID_QOX) {
        int32_t aiVer[4] = {0, 0, 0, 0};
        const int iRc = ax_GetLogDstCadVer(pzModel, &aiVer[0], &aiVer[1], &aiVer[2], &aiVer[3]);
        if (iRc > 0)
            return ax_Fail(acName, 23, "ax_GetLogDstCadVer");
        const std::string strVer =
            iRc == 0 && aiVer[0] > 0 ? st_Version4(aiVer[0], aiVer[1], aiVer[2], aiVer[3]) : std::string();
        if (ax_LogOpenTagTwoAttr("TargetCad", "name", ax_LogCadSystemName(iDstCad), "version",
                                 strVer.empty() ? nullptr : strVer.c_str(), nullptr, 1) != 0)
            return ax_Fail(acName, 24, "ax_LogOpenTagTwoAttr");
    }
    return 0;
}

std::string st_ModelNativeFileName(_AX_MODEL* pzModel)
{
    char acNative[AX_LOG_NAME_LIMIT] = {0};
    if (ax_GetNativeFileName(pzModel, acNative) == 0 && acNative[0] != '\0')
        return acNative;
    mox::KxmModelSession* pzSession = nullptr;
    if (q3_GetModel(pzModel, &pzSession) != 0 || pzSession == nullptr)
        return std::string();
    char acName[AX_LOG_NAME_LIMIT] = {0};
    if (q3_GetModelNativeFileName(pzSession, sizeof(acName), nullptr, acName) != 0)
        return std::string();
    return acName;
}

int st_WriteFileNames(_AX_MODEL* pzModel)
{
    static const char* const acName = "st_WriteFileNames";
    const st_RunInfo& zRun = st_Run();
    const int iType = ax_LogGetProcessType();
    std::string strInput;
    bool bInputFromModelFile = false;
    if (iType == AX_LOG_CAD2QOX || iType == AX_LOG_CAD2MVQ || iType == AX_LOG_DRAWDIFF) {
        strInput = st_ModelNativeFileName(pzModel);
    } else if (iType == AX_LOG_ZYQ && !zRun.strInputCustomName.empty()) {
        strInput = st_FromAcp(zRun.strInputCustomName);
    } else {
        char acFile[AX_LOG_NAME_LIMIT] = {0};
        if (ax_GetModelFileNameToRead(pzModel, acFile) != 0)
            return ax_Fail(acName, 1, "ax_GetModelFileNameToRead");
        strInput = st_FromAcp(acFile);
        bInputFromModelFile = true;
    }
    std::string strInVer;
    if (!strInput.empty() && bInputFromModelFile) {
        int32_t aiVer[3] = {0, 0, 0};
        if (ax_GetModelInputNutFileVer(pzModel, &aiVer[0], &aiVer[1], &aiVer[2], nullptr) != 0)
            return ax_Fail(acName, 2, "ax_GetModelInputNutFileVer");
        strInVer = st_Version3(aiVer[0], aiVer[1], aiVer[2]);
    }
    if (ax_LogOpenTagTwoAttr("InputFile", "fileName", strInput.c_str(), "version",
                             strInVer.empty() ? nullptr : strInVer.c_str(), nullptr, 1) != 0)
        return ax_Fail(acName, 3, "ax_LogOpenTagTwoAttr");

    std::string strOutput;
    const bool bNamedOutput =
        iType == AX_LOG_QOX2CAD || iType == AX_LOG_ZYQ || iType == AX_LOG_CAD2MVQ || iType == AX_LOG_DRAWDIFF;
    if (iType == AX_LOG_QOX2CAD) {
        strOutput = st_FromAcp(zRun.strOutputNativeName);
    } else if (bNamedOutput) {
        strOutput = st_FromAcp(zRun.strOutputCustomName);
    } else {
        char acFile[AX_LOG_NAME_LIMIT] = {0};
        if (ax_GetModelFileNameToWrite(pzModel, acFile) != 0)
            return ax_Fail(acName, 4, "ax_GetModelFileNameToWrite");
        strOutput = st_FromAcp(acFile);
    }
    std::string strOutVer;
    if (!strOutput.empty() && !bNamedOutput) {
        int32_t aiVer[3] = {0, 0, 0};
        if (ax_GetModelOutputNutFileVer(pzModel, &aiVer[0], &aiVer[1], &aiVer[2], nullptr) != 0)
            return ax_Fail(acName, 5, "ax_GetModelOutputNutFileVer");
        strOutVer = st_Version3(aiVer[0], aiVer[1], aiVer[2]);
    }
    const bool bAdditional = !zRun.vecOutputFiles.empty();
    if (ax_LogOpenTagTwoAttr("OutputFile", "fileName", strOutput.c_str(), "version",
                             strOutVer.empty() ? nullptr : strOutVer.c_str(), nullptr, bAdditional ? 0 : 1) != 0)
        return ax_Fail(acName, 6, "ax_LogOpenTagTwoAttr");
    if (!bAdditional)
        return 0;
    int iRc = 0;
    if (ax_LogOpenTag("AdditionalOutputFiles", nullptr, nullptr, 0) != 0) {
        iRc = ax_Fail(acName, 7, "ax_LogOpenTag");
    } else {
        for (const st_OutputFile& zFile : zRun.vecOutputFiles) {
            const std::string strFile = st_FromAcp(zFile.strName);
            const std::string strType = st_FromAcp(zFile.strType);
            if (ax_LogOpenTagTwoAttr("AdditionalOutputFile", "fileName", strFile.c_str(), "fileType",
                                     strType.c_str(), nullptr, 1) != 0)
                iRc = ax_Fail(acName, 8, "ax_LogOpenTagTwoAttr");
        }
        if (ax_LogCloseTag("AdditionalOutputFiles") != 0)
            iRc = ax_Fail(acName, 9, "ax_LogCloseTag");
    }
    if (ax_LogCloseTag("OutputFile") != 0)
        iRc = ax_Fail(acName, 10, "ax_LogCloseTag");
    return iRc;
}

std::string st_LocalTime(int64_t iTime)
{
    const time_t zTime = static_cast<time_t>(iTime);
    struct tm zTm = {};
    if (localtime_r(&zTime, &zTm) == nullptr)
        return std::string();
    char acText[64] = {0};
    if (std::strftime(acText, sizeof(acText), "%Y-%m-%dT%H:%M:%S", &zTm) == 0)
        return std::string();
    return acText;
}

int st_WriteTimeInfo()
{
    const st_RunInfo& zRun = st_Run();
    const double dDuration = static_cast<double>(zRun.iEndTime - zRun.iStartTime);
    const int64_t iWhole = static_cast<int64_t>(std::floor(dDuration));
    const int32_t iHours = static_cast<int32_t>(iWhole / 3600);
    const int32_t iMinutes = static_cast<int32_t>((iWhole % 3600) / 60);
    const double dSeconds = dDuration - iHours * 3600.0 - iMinutes * 60.0;
    std::string strDuration;
    mog_sprintf(strDuration, "PT%.2" PRId32 "H%.2" PRId32 "M%.2fS", iHours, iMinutes, dSeconds);
    const std::string strStart = st_LocalTime(zRun.iStartTime);
    const std::string strEnd = st_LocalTime(zRun.iEndTime);
    if (ax_LogOpenTagThreeAttr("TimeInfo", "startTime", strStart.c_str(), "endTime", strEnd.c_str(), "duration",
                               strDuration.c_str(), nullptr, 1) != 0)
        return ax_Fail("st_WriteTimeInfo", 1, "ax_LogOpenTagThreeAttr");
    return 0;
}

int st_WriteQuarvelProductInfo(_AX_MODEL* pzModel)
{
    static const char* const acName = "st_WriteQuarvelProductInfo";
    int32_t aiVer[4] = {0, 0, 0, 0};
    if (ax_GetModelProductVer(pzModel, &aiVer[0], &aiVer[1], &aiVer[2], &aiVer[3]) != 0)
        return ax_Fail(acName, 1, "ax_GetModelProductVer");
    const std::string strModule = st_FromAcp(st_Run().strModuleName);
    const std::string strVer = st_Version4(aiVer[0], aiVer[1], aiVer[2], aiVer[3]);
    if (ax_LogOpenTagTwoAttr("QuarvelModule", "fileName", strModule.c_str(), "version", strVer.c_str(), nullptr, 1) !=
        0)
        return ax_Fail(acName, 2, "ax_LogOpenTagTwoAttr");
    return 0;
}

int st_WriteFormatFileInfo()
{
    const std::string strFile = st_FromAcp(st_Run().strFormatFileName);
    if (ax_LogOpenTagOneAttr("FormatFile", "fileName", strFile.c_str(), nullptr, 1) != 0)
        return ax_Fail("st_WriteFormatFileInfo", 1, "ax_LogOpenTagOneAttr");
    return 0;
}

int st_WriteTranslationOptions(_AX_MODEL* pzModel)
{
    static const char* const acName = "st_WriteTranslationOptions";
    mox::KxmSmartPtr<mox::KxmElementOwner> pzOwner;
    if (ax_GetAttrOwnerQox3AttributeOwner(pzModel, &pzOwner) != 0)
        return ax_Fail(acName, 1, "ax_GetAttrOwnerQox3AttributeOwner");
    if (pzOwner.IsNull())
        return 0;
    mox::KxmSmartPtr<mox::KxmAttribute> pzAttr = pzOwner->GetFirstAttributeOfType(AX_ATTR_TYPE_TRANS_OPTIONS);
    if (pzAttr.IsNull())
        return 0;
    const mox::KxmPropertyKey zKey("$trans_options");
    int32_t nText = 0;
    if (!pzAttr->GetIntegerProperty(zKey.GetArraySizeKey(), &nText))
        return ax_Fail(acName, 2, "GetIntegerProperty");
    if (nText <= 0)
        return 0;
    if (ax_LogOpenTag("TranslationOptions", nullptr, nullptr, 0) != 0)
        return ax_Fail(acName, 12, "ax_LogOpenTag");
    int iRc = 0;
    for (int32_t i = 0; i < nText / 2; ++i) {
        std::string strTitle, strValue;
        if (!pzAttr->GetTextProperty(zKey.GetArrayElementKey(static_cast<uint64_t>(2 * i)), &strTitle) ||
            !pzAttr->GetTextProperty(zKey.GetArrayElementKey(static_cast<uint64_t>(2 * i + 1)), &strValue)) {
            iRc = ax_Fail(acName, 11, "GetTextProperty");
            break;
        }
        if (ax_LogOpenTagTwoAttr("TranslationOption", "title", strTitle.c_str(), "value", strValue.c_str(), nullptr,
                                 1) != 0) {
            iRc = ax_Fail(acName, 11, "ax_LogOpenTagTwoAttr");
            break;
        }
    }
    if (ax_LogCloseTag("TranslationOptions") != 0)
        return ax_Fail(acName, 31, "ax_LogCloseTag");
    return iRc;
}

// Only the kernel's own variables are written, and none whose name marks a
// secret: the environment of a run can hold credentials of the host.
bool st_IsLoggedVariable(const std::string& strName)
{
    if (strName.compare(0, 4, "QRV_") != 0 && strName.compare(0, 4, "VUQ_") != 0)
        return false;
    if (strName == "QRV_TEMP_QOX_KEY")
        return false;
    std::string strUpper;
    for (char c : strName)
        strUpper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    static const char* const s_aacSecret[] = {"KEY", "TOKEN", "PASSWORD", "PASSWD", "SECRET", "CREDENTIAL", "AUTH"};
    for (const char* acWord : s_aacSecret)
        if (strUpper.find(acWord) != std::string::npos)
            return false;
    return true;
}

void st_WriteEnvironmentVariables()
{
    static const char* const acName = "st_WriteEnvironmentVariables";
    if (ax_LogOpenTag("EnvironmentVariables", nullptr, nullptr, 0) != 0)
        throw KxuRuntimeErrorWithMsg("ax_LogOpenTag", __FILE__, __LINE__);
    int iRc = 0;
    for (char** ppc = environ; ppc != nullptr && *ppc != nullptr; ++ppc) {
        const char* acEntry = *ppc;
        const char* acEqual = std::strchr(acEntry, '=');
        if (acEqual == nullptr)
            continue;
        const std::string strName(acEntry, static_cast<size_t>(acEqual - acEntry));
        if (!st_IsLoggedVariable(strName))
            continue;
        // Variables are the system's bytes (UTF-8).
        const std::string strNameMode = st_FromSystem(strName);
        const std::string strValueMode =
            st_FromSystem(acEqual + 1);
        if (ax_LogOpenTagTwoAttr("EnvironmentVariable", "name", strNameMode.c_str(), "value", strValueMode.c_str(),
                                 nullptr, 1) != 0) {
            iRc = ax_Fail(acName, 1, "ax_LogOpenTagTwoAttr");
            break;
        }
    }
    // The element is closed before a failure is passed on.
    if (ax_LogCloseTag("EnvironmentVariables") != 0)
        throw KxuRuntimeErrorWithMsg("ax_LogCloseTag", __FILE__, __LINE__);
    if (iRc != 0)
        throw KxuRuntimeErrorWithMsg("EnvironmentVariable", __FILE__, __LINE__);
}

int st_ProcessExecutionInfo(_AX_MODEL* pzModel, const AX_XML_LOG_CONFIG* pzConfig)
{
    return KXU_GUARD_RC("st_ProcessExecutionInfo", 99, [&] {
        KXU_ASSERT(pzConfig != 0);
        char acDir[AX_LOG_NAME_LIMIT] = {0};
        const char* pcReturn = ::getcwd(acDir, sizeof(acDir));
        KXU_ASSERT(pcReturn != 0);
        const std::string strDir = st_FromSystem(acDir);
        if (ax_LogOpenTagOneAttr("CurrentDirectory", "pathName", strDir.c_str(), nullptr, 1) != 0)
            throw KxuRuntimeErrorWithMsg("ax_LogOpenTagOneAttr", __FILE__, __LINE__);

        char acOs[16] = {0};
        unsigned uMajor = 0, uMinor = 0;
        int iBuild = 0;
        if (ax_uname(acOs, &uMajor, &uMinor, &iBuild) != 0)
            throw KxuRuntimeErrorWithMsg("ax_uname", __FILE__, __LINE__);
        const std::string strOsVer = st_Version3(static_cast<int32_t>(uMajor), static_cast<int32_t>(uMinor), iBuild);
        if (ax_LogOpenTagTwoAttr("OS", "name", acOs, "version", strOsVer.c_str(), nullptr, 1) != 0)
            throw KxuRuntimeErrorWithMsg("ax_LogOpenTagTwoAttr", __FILE__, __LINE__);

        if (st_WriteTranslationOptions(pzModel) != 0)
            throw KxuRuntimeErrorWithMsg("st_WriteTranslationOptions", __FILE__, __LINE__);
        st_WriteEnvironmentVariables();
        if (pzConfig->iSkipBodyData == 0 && ax_LogWriteEntityNumber(pzModel) != 0)
            throw KxuRuntimeErrorWithMsg("ax_LogWriteEntityNumber", __FILE__, __LINE__);
        if (ax_LogWriteMassPropertiesOfModel() != 0)
            throw KxuRuntimeErrorWithMsg("ax_LogWriteMassPropertiesOfModel", __FILE__, __LINE__);
        return 0;
    });
}

} // namespace

// ---- setters ----

int ax_LogModuleName(const char* acName)
{
    return st_SetName("ax_LogModuleName", acName, "The module name is too long", &st_Run().strModuleName);
}

int ax_LogInputCustomFileName(const char* acName)
{
    return st_SetName("ax_LogInputCustomFileName", acName, "The custom file name is too long",
                      &st_Run().strInputCustomName);
}

int ax_LogOutputNativeFileName(const char* acName)
{
    return st_SetName("ax_LogOutputNativeFileName", acName, "The native file name is too long",
                      &st_Run().strOutputNativeName);
}

int ax_LogOutputCustomFileName(const char* acName)
{
    return st_SetName("ax_LogOutputCustomFileName", acName, "The custom file name is too long",
                      &st_Run().strOutputCustomName);
}

int ax_LogFormatFileName(const char* acName)
{
    return st_SetName("ax_LogFormatFileName", acName, "The custom file name is too long",
                      &st_Run().strFormatFileName);
}

int ax_LogAdditionalOutputFileName(const char* acFileName, const char* acFileType)
{
    return KXU_GUARD_RC("ax_LogAdditionalOutputFileName", 99, [&] {
        KXU_ASSERT(acFileName != 0);
        KXU_ASSERT(acFileType != 0);
        st_OutputFile zFile;
        zFile.strName = st_ToAcp(acFileName);
        if (zFile.strName.size() >= AX_LOG_NAME_LIMIT)
            throw KxuRuntimeErrorWithMsg("The output file name is too long", __FILE__, __LINE__);
        zFile.strType = st_ToAcp(acFileType);
        st_Run().vecOutputFiles.push_back(std::move(zFile));
        return 0;
    });
}

int ax_LogSetResultSummary(const char* acTitle, const char* acDesc, int iStatus)
{
    return KXU_GUARD_RC("ax_LogSetResultSummary", 99, [&] {
        const char* pcTitle = acTitle;
        const char* pcDesc = acDesc;
        const int eStatus = iStatus;
        KXU_ASSERT(pcTitle != 0 && *pcTitle != '\0');
        KXU_ASSERT(pcDesc != 0);
        KXU_ASSERT((eStatus >= AX_RSS_MIN && eStatus <= AX_RSS_MAX) || eStatus == AX_RSS_UNDEFINED);
        st_RunInfo& zRun = st_Run();
        zRun.strSummaryTitle = pcTitle;
        zRun.strSummaryDesc = pcDesc;
        zRun.iSummaryStatus = eStatus;
        return 0;
    });
}

int ax_LogAddResultSummaryItem(const char* acKey, const char* acDesc, const char* acValue, int iStatus,
                               const char* acLevel)
{
    return KXU_GUARD_RC("ax_LogAddResultSummaryItem", 99, [&] {
        const char* pcKey = acKey;
        const char* pcDesc = acDesc;
        const char* pcValue = acValue;
        const char* pcLevel = acLevel;
        const int eStatus = iStatus;
        KXU_ASSERT(pcKey != 0 && *pcKey != '\0');
        KXU_ASSERT(pcDesc != 0);
        KXU_ASSERT(pcValue != 0 && *pcValue != '\0');
        KXU_ASSERT((eStatus >= AX_RSS_MIN && eStatus <= AX_RSS_MAX) || eStatus == AX_RSS_UNDEFINED);
        KXU_ASSERT(pcLevel != 0);
        st_Run().vecItems.push_back(st_SummaryItem{pcKey, pcDesc, pcValue, pcLevel, eStatus});
        return 0;
    });
}

int ax_LogStartTimeNow()
{
    st_Run().iStartTime = st_Now();
    return 0;
}

int ax_LogEndTimeNow()
{
    st_Run().iEndTime = st_Now();
    return 0;
}

int ax_LogStartTime(int64_t iTime)
{
    st_Run().iStartTime = iTime;
    return 0;
}

int ax_LogEndTime(int64_t iTime)
{
    st_Run().iEndTime = iTime;
    return 0;
}

void ax_LogResetRunInfo()
{
    st_RunInfo& zRun = st_Run();
    zRun = st_RunInfo();
    zRun.iStartTime = st_Now();
    zRun.iEndTime = zRun.iStartTime;
}

const char* ax_LogCadSystemName(int32_t iCadId)
{
    struct st_Row {
        int32_t iId;
        const char* acName;
    };
    static const st_Row s_azRow[] = {
        {100, "QOX"},
        {101, "CATIA V4(CATGEO)"},
        {102, "ACIS"},
        {103, "NX I-deas"},
        {104, "Creo Parametric"},
        {105, "Parasolid"},
        {106, "CATIA V4"},
        {107, "CATIA V4(CSG)"},
        {108, "Patran"},
        {109, "SOLIDWORKS"},
        {110, "Creo Elements/Direct"},
        {112, "Creo Elements/Direct"},
        {113, "Imageware"},
        {114, "NX"},
        {117, "CATIA V5"},
        {119, "ABAQUS"},
        {120, "IDI"},
        {121, "DURUZAR"},
        {122, "Camtool"},
        {123, "TOGO"},
        {125, "SurfRay"},
        {126, "DWG"},
        {128, "KATACAD"},
        {129, "RAM"},
        {130, "XVL"},
        {132, "HTML"},
        {133, "CATIA V5 (InterOp)"},
        {134, "3DM"},
        {137, "Caelum2"},
        {141, "Mechanical Desktop"},
        {142, "Inventor"},
        {144, "Mechanical Desktop"},
        {145, "XCAD"},
        {146, "Inventor"},
        {147, "VIDOR"},
        {148, "Alias"},
        {149, "ICAD"},
        {150, "Rebro"},
        {151, "Nastran"},
        {152, "apdX"},
        {153, "Revit"},
        {154, "Point Cloud"},
        {156, "TOOLS"},
        {157, "Plenvix"},
        {158, "QOX Viewer"},
        {159, "TIGER"},
        {160, "TopSolid"},
        {161, "QIF"},
        {162, "Tfas"},
        {163, "3D XML"},
        {164, "SolidEdge"},
        {165, "MVQ"},
        {166, "TOGO_UNIT"},
        {167, "ZEZirureri(SA)"},
        {168, "IFC"},
        {169, "XPDMXML"},
        {170, "CATIA V5 (stand-alone)"},
        {171, "Pro/ENGINEER (stand-alone)"},
        {172, "NX (stand-alone)"},
        {173, "Inventor (Study)"},
        {174, "P-Stack"},
        {175, "STEP BOM"},
        {176, "3D PDF"},
        {177, "VPS"},
        {179, "3DEXPERIENCE(CAA)"},
        {180, "OBJ"},
        {181, "STL"},
        {182, "VRML"},
        {183, "GP4"},
        {184, "JT"},
        {187, "Reverse eng."},
        {188, "TSV"},
        {189, "ProductView"},
        {191, "Moldex"},
        {192, "ASM"},
        {193, "Visual Components"},
        {194, "PLM XML"},
        {195, "3DEXPERIENCE"},
        {196, "LEMMA"},
        {197, "Transvalor"},
        {198, "STEP"},
        {199, "IGES"},
        {304, "Creo Parametric CF"},
        {309, "SOLIDWORKS CF"},
        {314, "NX CF"},
        {317, "CATIA V5 CF"},
        {342, "Inventor CF"},
    };
    for (const st_Row& zRow : s_azRow)
        if (zRow.iId == iCadId)
            return zRow.acName;
    return "UNKNOWN";
}

int ax_LogWriteProcessInfo(int iLogVersion, const AX_XML_LOG_CONFIG* pzConfig)
{
    static const char* const acName = "st_LogWriteProcessInfo";
    if (pzConfig == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    if (ax_LogOpenTag("ProcessInfo", nullptr, nullptr, 0) != 0)
        return ax_Fail(acName, 2, "ax_LogOpenTag");
    _AX_MODEL* pzModel = ax_GetModel();
    // Each child that fails is reported and the next one follows; the
    // element is closed in every case.
    if (st_WriteCadVersions(pzModel) != 0)
        ax_Warn(acName, 0, "st_WriteCadVersions");
    if (st_WriteFileNames(pzModel) != 0)
        ax_Warn(acName, 0, "st_WriteFileNames");
    if (st_WriteTimeInfo() != 0)
        ax_Warn(acName, 0, "st_WriteTimeInfo");
    if (st_WriteQuarvelProductInfo(pzModel) != 0)
        ax_Warn(acName, 0, "st_WriteQuarvelProductInfo");
    if (pzConfig->iWritePdqInfo != 0 && st_WriteFormatFileInfo() != 0)
        ax_Warn(acName, 0, "st_WriteFormatFileInfo");
    if (st_ProcessExecutionInfo(pzModel, pzConfig) != 0)
        ax_Warn(acName, 0, "st_ProcessExecutionInfo");
    if (iLogVersion < 3 && ax_RelocateErrorInfoInAssemblyForQox2Log() != 0)
        ax_Warn(acName, 0, "ax_RelocateErrorInfoInAssemblyForQox2Log");
    if (ax_LogWriteErrorInformation(pzModel, iLogVersion) != 0)
        ax_Warn(acName, 0, "ax_LogWriteErrorInformation");
    if (pzConfig->iWritePdqInfo != 0 && ax_WritePDQOptions() != 0)
        ax_Warn(acName, 0, "ax_WritePDQOptions");
    if (ax_LogCloseTag("ProcessInfo") != 0)
        return ax_Fail(acName, 3, "ax_LogCloseTag");
    return 0;
}

int ax_LogWriteResultSummary()
{
    return KXU_GUARD_RC("st_LogWriteResultSummary", 99, [&] {
        const st_RunInfo& zRun = st_Run();
        if (zRun.strSummaryTitle.empty())
            return 0;
        const std::string strAttr = st_AttributeText({{"title", zRun.strSummaryTitle},
                                                      {"desc", zRun.strSummaryDesc},
                                                      {"status", st_StatusKeyword(zRun.iSummaryStatus)}});
        if (ax_LogOpenTag("ResultSummary", strAttr.c_str(), nullptr, 0) != 0)
            throw KxuRuntimeErrorWithMsg("ax_LogOpenTag", __FILE__, __LINE__);
        bool bOk = ax_LogOpenTag("ResultSummaryItemList", nullptr, nullptr, 0) == 0;
        if (bOk) {
            for (const st_SummaryItem& zItem : zRun.vecItems) {
                const std::string strItem = st_AttributeText({{"key", zItem.strKey},
                                                              {"desc", zItem.strDesc},
                                                              {"value", zItem.strValue},
                                                              {"status", st_StatusKeyword(zItem.iStatus)},
                                                              {"level", zItem.strLevel}});
                if (ax_LogOpenTag("ResultSummaryItem", strItem.empty() ? nullptr : strItem.c_str(), nullptr, 1) != 0) {
                    bOk = false;
                    break;
                }
            }
            bOk = ax_LogCloseTag("ResultSummaryItemList") == 0 && bOk;
        }
        // ResultSummary is closed even when its list failed.
        bOk = ax_LogCloseTag("ResultSummary") == 0 && bOk;
        if (!bOk)
            throw KxuRuntimeErrorWithMsg("ResultSummaryItemList", __FILE__, __LINE__);
        return 0;
    });
}
