/*
 * Writes a run's XML log, either straight to a device or through a temporary output that takes the
 * log's path only when termination succeeds. Initialization opens the output, writes or resumes
 * the root element and opens one run element. The tag functions then append to it, and termination
 * closes both elements and puts the file in place. The tag writers and st_Write share one static
 * log record, whose non-null stream is the test for an open log, and one atomic encoding value.
 * The stream writers form the same kind of elements for a std::ostream, without needing an open
 * log.
 */
#include "vuq_file/log/processing/ax_LogXML.h"

#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_element/element_ops/assembly_compare/ax_SetUndoBlocked.h"
#include "vuq_element/element_ops/assembly_compare/ax_UndoModel.h"
#include "vuq_file/log/processing/ax_LogProcessInfo.h"
#include "vuq_file/log/processing/ax_PrepareApplicationLogEntity.h"
#include "vuq_file/log/processing/ax_RecordOutputFile.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "platform/codepage.h"
#include "platform/fs.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"
#include "mox_utility/base/KxuString.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Failures of the log carry their text to the interface function's record.
[[noreturn]] void st_Throw(const char* acMessage)
{
    // The file and line recorded are those of this statement, so the message is what tells one
    // call site from another.
    throw KxuRuntimeErrorWithMsg(acMessage, __FILE__, __LINE__);
}

// The unread value lies outside the two real encodings, so a first reader can tell that the
// environment has not been looked at yet.
enum : int { AX_LOG_ENCODING_SJIS = 0, AX_LOG_ENCODING_UTF8 = 1, AX_LOG_ENCODING_UNREAD = -1 };
enum : int { AX_LOG_RC_EXCEPTION = 99 };
// Counted in bytes of the path in the ANSI code page: 259 is accepted and 260 is refused.
enum : int { AX_LOG_PATH_MAX = 259 };
enum : uint32_t { AX_LOG_SJIS_CODE_PAGE = 932 };
// The undo-block bit that the open log holds.
enum : int { AX_LOG_UNDO_BLOCK_INDEX = 0 };

const char* const s_acNamespace = "http://www.quarvel.com/KorvainLog";
// Besides being written, this name is what a continuing run looks for in the last line of the
// earlier file, so changing it makes existing logs refuse continuation.
const char* const s_acRootTag = "KorvainLogList";
// Each successful initialization adds one element of this name inside the root, so a continued log
// holds several of them side by side.
const char* const s_acRunTag = "KorvainLog";

// Holds the unread value until the first ax_LogGetEncoding or ax_LogReadEncoding; the latter runs
// at each start, so the choice can differ between runs.
std::atomic<int> s_iLogEncoding{AX_LOG_ENCODING_UNREAD};

// The open log. A regular log file is written under a temporary name
// (m_zTemp) and renamed onto the path at termination; a device given as the
// path (such as /dev/null) is written directly.
struct st_LogFile {
    // Used for a regular file, new or continued; it is either committed by ax_LogTerminate or
    // discarded.
    KelRecordOutputFile zTemp;
    // Owned here. Whoever closes it must also reset it to null, because a non-null pointer means
    // an open log.
    FILE* pzDirect = nullptr;
    std::string strPathAcp;
    // Holds -1 while no log is open, which st_ProcessKeyword would turn into "UNKNOWN".
    int iProcessType = -1;

    // The direct stream wins when it is set. A null result means that neither output is open, and
    // the functions below use exactly that as their test for an open log.
    FILE* File() const { return pzDirect != nullptr ? pzDirect : zTemp.File(); }
};

// The single record is built on first use, so it does not depend on the order in which static
// objects of the program are constructed. It carries no lock, so callers have to keep their log
// calls from overlapping.
st_LogFile& st_Log()
{
    static st_LogFile s_zLog;
    return s_zLog;
}

// Shift_JIS is chosen only when the variable is set and its number is above zero; an unset
// variable, 0 or a negative number gives UTF-8.
int st_EncodingFromEnvironment()
{
    const char* acValue = std::getenv("QRV_WRITE_SJIS_XML_LOG");
    return acValue != nullptr && mog_atol(acValue) > 0 ? AX_LOG_ENCODING_SJIS : AX_LOG_ENCODING_UTF8;
}

// Reads the bytes in the current character-set mode, so the mode must be the one the text was made
// in.
std::string st_ToAcp(const std::string& str)
{
    return KxuString(str, KxuString::GetCurrentCharSetMode()).GetAcpString();
}

// Shift_JIS whatever the ANSI code page is; characters it cannot hold
// become "_".
std::string st_ToShiftJis(const KxuString& str)
{
    // The conversion goes from UTF-8 through UTF-16 to code page 932, naming that page explicitly
    // instead of relying on the ANSI one. Each leg calls the converter twice, first without a
    // buffer to learn the size and then to fill a buffer of that size.
    const std::string strUtf8 = str.GetUTF8String();
    const size_t nWide = PlatMultiByteToWideChar(PLAT_CP_UTF8, strUtf8.c_str(), nullptr, 0);
    // A size of zero is taken as a failed conversion, so bad text raises an error here and does
    // not turn into an empty string.
    if (nWide == 0)
        st_Throw("cannot convert the text to Shift_JIS");
    std::vector<char16_t> vecWide(nWide);
    PlatMultiByteToWideChar(PLAT_CP_UTF8, strUtf8.c_str(), vecWide.data(), nWide);
    const size_t nOut = PlatWideCharToMultiByte(AX_LOG_SJIS_CODE_PAGE, vecWide.data(), nullptr, 0, "_");
    if (nOut == 0)
        st_Throw("cannot convert the text to Shift_JIS");
    std::vector<char> vecOut(nOut);
    PlatWideCharToMultiByte(AX_LOG_SJIS_CODE_PAGE, vecWide.data(), vecOut.data(), nOut, "_");
    // Built from the pointer alone, so the text ends at the first zero byte; the size found above
    // therefore has to include the terminator.
    return std::string(vecOut.data());
}

// The Shift_JIS branch must come first, since even UTF-8 input needs converting for such a log.
// For a UTF-8 log, text already in UTF-8 passes through byte for byte and other modes are
// converted.
std::string st_FromModeToLogEncoding(const std::string& str, KxuCharSetMode eMode)
{
    if (ax_LogGetEncoding() == AX_LOG_ENCODING_SJIS)
        return st_ToShiftJis(KxuString(str, eMode));
    if (eMode == KXU_CHARSET_UTF8)
        return str;
    return KxuString(str, eMode).GetUTF8String();
}

// A text in the current character-set mode, in the log encoding.
std::string st_ConvertToLogEncoding(const char* acText)
{
    KXU_ASSERT(acText != 0);
    return st_FromModeToLogEncoding(acText, KxuString::GetCurrentCharSetMode());
}

bool st_IsSpecial(char c)
{
    return c == '&' || c == '"' || c == '<' || c == '>' || c == '\'';
}

// The apostrophe is the default case, so call this only for characters that st_IsSpecial accepts;
// an ordinary letter would also come back as "&apos;".
const char* st_Entity(char c)
{
    switch (c) {
    case '&':
        return "&amp;";
    case '"':
        return "&quot;";
    case '<':
        return "&lt;";
    case '>':
        return "&gt;";
    default:
        return "&apos;";
    }
}

// None of the special characters can be the trail byte of a double-byte
// character of the supported code pages (trail bytes start at 0x40), so one
// walk over the bytes is multibyte-safe; an entity written is never looked
// at again, so its "&" is not escaped a second time.
std::string st_GetValidatedXMLString(const char* acText, int iMode)
{
    KXU_ASSERT(acText != 0);
    std::string strOut;
    const size_t nLen = std::strlen(acText);
    // Leaves room for some entities without regrowing: a text of 2000 bytes reserves 2250, and one
    // under 1024 bytes reserves 1024.
    strOut.reserve(nLen < 1024 ? 1024 : nLen + nLen / 8);
    for (const char* p = acText; *p != '\0'; ++p) {
        if (!st_IsSpecial(*p))
            strOut += *p;
        else if (iMode == AX_LOG_TEXT_ESCAPED)
            strOut += st_Entity(*p);
        else
            strOut += '_';
    }
    return strOut;
}

// Escaping comes before the conversion, while the text is still in the current mode; the inserted
// entities are plain ASCII.
std::string st_GetValidatedAcpString(const char* acText, int iMode)
{
    return st_ToAcp(st_GetValidatedXMLString(acText, iMode));
}

// One checked write of a whole piece; a failure leaves the error flag of
// the stream set, which termination looks at before the file is put in
// place.
bool st_Write(const std::string& str)
{
    FILE* pzFile = st_Log().File();
    if (pzFile == nullptr)
        return false;
    if (str.empty())
        return true;
    return std::fwrite(str.data(), 1, str.size(), pzFile) == str.size();
}

// The attribute text of ax_LogOpenTag2 and the stream writer: every
// attribute is followed by a blank.
std::string st_AttributeText(int nAttr, const char* const* aacAttrName, const char* const* aacAttrValue)
{
    KXU_ASSERT(nAttr >= 0);
    KXU_ASSERT(nAttr == 0 || (aacAttrName != 0 && aacAttrValue != 0));
    std::string strAttr;
    strAttr.reserve(1024);
    for (int i = 0; i < nAttr; ++i) {
        KXU_ASSERT(aacAttrName[i] != 0);
        KXU_ASSERT(aacAttrValue[i] != 0);
        strAttr += st_GetValidatedXMLString(aacAttrName[i], AX_LOG_TEXT_AS_NAME);
        strAttr += "=\"";
        strAttr += st_GetValidatedXMLString(aacAttrValue[i], AX_LOG_TEXT_ESCAPED);
        strAttr += "\" ";
    }
    return strAttr;
}

const char* st_ProcessKeyword(int iProcessType)
{
    // The position in the table is the process type, so entries must keep their order and new ones
    // go at the end. Type 3 gives "PDQCHECK", while -1 and 16 lie outside the sixteen entries and
    // give "UNKNOWN".
    static const char* const s_aacKeyword[] = {"CAD2QOX",       "QOX2CAD", "AUTOHEAL",  "PDQCHECK", "SIMPLIFY", "GEOMDIFF",
                                               "ATTREDIT",      "QFMCHECK", "PLYGNOPTIMIZE", "POLYGON", "QOXEDITOR",
                                               "MIDSURFACE",    "REVERSE", "ZYQ",       "CAD2MVQ",  "DRAWDIFF"};
    const int nKeyword = static_cast<int>(sizeof(s_aacKeyword) / sizeof(s_aacKeyword[0]));
    return iProcessType >= 0 && iProcessType < nKeyword ? s_aacKeyword[iProcessType] : "UNKNOWN";
}

// The bytes of an earlier log that a continuing run keeps: everything before
// its last line, which must be the closing root tag. A file that does not end
// so is not a log of ours (or was left incomplete): refusing it keeps its
// bytes, where writing over its last line would destroy them.
std::string st_ReadLogToContinue(const std::string& strSystemPath)
{
    FILE* pzIn = std::fopen(strSystemPath.c_str(), "rb");
    if (pzIn == nullptr)
        st_Throw("Cannot open the log file");
    std::string strBytes;
    char acBuffer[65536];
    size_t nRead = 0;
    while ((nRead = std::fread(acBuffer, 1, sizeof(acBuffer), pzIn)) > 0)
        strBytes.append(acBuffer, nRead);
    // The read loop ends with zero both at the end of the file and on an error, so the flag has to
    // be taken before the stream is closed. Otherwise a partly read log could pass for a whole
    // one.
    const bool bReadError = std::ferror(pzIn) != 0;
    std::fclose(pzIn);
    if (bReadError)
        st_Throw("failed to get position in File0");
    // Trailing line breaks and blanks are skipped so that they do not count as the last line. For
    // "<A>\n</KorvainLogList>\n", 22 bytes, nEnd becomes 21, the break before the last line is at
    // 3 and nLineStart is 4. The 17 bytes from there match the closing tag, and the resize keeps
    // "<A>\n".
    size_t nEnd = strBytes.size();
    while (nEnd > 0 && (strBytes[nEnd - 1] == '\n' || strBytes[nEnd - 1] == '\r' || strBytes[nEnd - 1] == ' '))
        --nEnd;
    // The guard for nEnd of 0 keeps the search position from wrapping around on an empty or blank
    // file; such a file is then refused below.
    const size_t nStart = strBytes.rfind('\n', nEnd == 0 ? 0 : nEnd - 1);
    const size_t nLineStart = nStart == std::string::npos ? 0 : nStart + 1;
    const std::string strLast = strBytes.substr(nLineStart, nEnd - nLineStart);
    if (nEnd == 0 || strLast != std::string("</") + s_acRootTag + ">")
        st_Throw("cannot go to the previous line in file0");
    strBytes.resize(nLineStart);
    return strBytes;
}

void st_OpenLogFile(const char* acPath, int iForceNew)
{
    st_LogFile& zLog = st_Log();
    // The platform calls and fopen get the path in UTF-8, whereas the temporary output is given
    // the caller's path as it came.
    const std::string strSystem = KxuString(acPath, KxuString::GetCurrentCharSetMode()).GetUTF8String();
    const PlatFsKind eKind = PlatFsGetKind(strSystem.c_str());
    if (eKind == PlatFsKind::Directory)
        st_Throw("Cannot open the log file");
    // A device has no earlier log to keep and nothing to rename, so iForceNew plays no part and
    // the declaration and root tag are written afresh.
    if (eKind == PlatFsKind::Other) {
        zLog.pzDirect = std::fopen(strSystem.c_str(), "w");
        if (zLog.pzDirect == nullptr)
            st_Throw("Cannot open the log file");
    } else {
        // Continuing needs an existing regular file and iForceNew of 0; a missing file or a forced
        // start gives a new log.
        const bool bContinue = eKind == PlatFsKind::File && iForceNew == 0;
        std::string strKeep;
        struct stat zStat = {};
        if (bContinue) {
            // The earlier log is read and checked before the temporary output is opened, so a
            // refused file stops the start with nothing written.
            strKeep = st_ReadLogToContinue(strSystem);
            if (::stat(strSystem.c_str(), &zStat) != 0)
                st_Throw("Cannot open the log file");
        }
        if (zLog.zTemp.Open(acPath) != 0)
            st_Throw("Cannot open the log file");
        if (bContinue) {
            // The continued file keeps the permissions of the earlier one.
            ::fchmod(::fileno(zLog.zTemp.File()), zStat.st_mode & 07777);
            if (!st_Write(strKeep))
                st_Throw("Cannot open the log file");
            // The kept bytes already hold the declaration and the opening root tag; writing them
            // again would give a document with two roots.
            return;
        }
    }
    const std::string strDecl = ax_LogGetEncoding() == AX_LOG_ENCODING_SJIS
                                    ? "<?xml version=\"1.0\" encoding=\"Shift_JIS\" ?>\n"
                                    : "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n";
    if (!st_Write(strDecl))
        st_Throw("ax_LogOpenTag");
    std::string strAttr;
    mog_sprintf(strAttr, "xmlns=\"%s\" version=\"0.0\"", s_acNamespace);
    // The root tag stays open here, and ax_LogTerminate closes it after the run element.
    // ax_LogOpenTag needs only a non-null stream, so it works before the active flag is set.
    if (ax_LogOpenTag(s_acRootTag, strAttr.c_str(), nullptr, 0) != 0)
        st_Throw("ax_LogOpenTag");
}

// Abandons the log: the temporary output is discarded, not committed, so the log's path is not
// replaced. It does not reset the stored path and process type, which its callers do themselves.
void st_CloseLogFile()
{
    st_LogFile& zLog = st_Log();
    if (zLog.pzDirect != nullptr) {
        std::fclose(zLog.pzDirect);
        zLog.pzDirect = nullptr;
    }
    zLog.zTemp.Discard();
}

// Does the work of both public initializers, which differ in acName and in whether a type text is
// given. The order matters: checks first, then the per-run resets, then the file, and the active
// flag and undo block last, so that a failed start raises neither.
int st_LogInitialize(const char* acName, const char* acPath, int iProcessType, const char* acTypeText,
                     int bPrimary, int iForceNew)
{
    return KXU_GUARD_RC(acName, static_cast<int>(AX_LOG_RC_EXCEPTION), [&] {
        KXU_ASSERT(acPath != 0);
        // The log blocks undo while it is open; a model already recording
        // its changes would step back past what the log has written.
        if (ax_GetModel() != nullptr) {
            int bUndoEnabled = 0;
            if (ax_IsModelUndoEnabled(ax_GetModel(), &bUndoEnabled, nullptr) != 0)
                throw KxuRuntimeErrorWithMsg("ax_IsModelUndoEnabled", __FILE__, __LINE__);
            KXU_ASSERT(bUndoEnabled == ( 0 ));
        }
        const std::string strPathAcp = st_ToAcp(acPath);
        if (strPathAcp.size() > AX_LOG_PATH_MAX)
            throw KxuRuntimeErrorWithMsg("The log file name is too log", __FILE__, __LINE__);
        st_LogFile& zLog = st_Log();
        // This check stands outside the try block, so a second start fails without closing the log
        // that is already open.
        if (zLog.File() != nullptr)
            throw KxuRuntimeErrorWithMsg("Cannot initialize twice", __FILE__, __LINE__);
        ax_LogResetRunInfo();
        // The encoding has to be read before the first write, because the XML declaration
        // announces it for the whole file.
        ax_LogReadEncoding();
        // A callback of an earlier run must not make entities for this one.
        if (ax_SetCBFuncForCreateApplicationLog(nullptr) != 0)
            throw KxuRuntimeErrorWithMsg("ax_SetCBFuncForCreateApplicationLog", __FILE__, __LINE__);
        try {
            st_OpenLogFile(acPath, iForceNew);
            zLog.strPathAcp = strPathAcp;
            zLog.iProcessType = iProcessType;
            std::string strAttr;
            // A given type text replaces the keyword and is escaped like any attribute value. For
            // process type 3 without a text, in a primary run, the tag is <KorvainLog
            // type="PDQCHECK" isPrimary="yes">.
            mog_sprintf(strAttr, "%s=\"%s\" %s=\"%s\"", "type",
                        st_GetValidatedXMLString(acTypeText != nullptr ? acTypeText : st_ProcessKeyword(iProcessType),
                                                 AX_LOG_TEXT_ESCAPED)
                            .c_str(),
                        "isPrimary", bPrimary != 0 ? "yes" : "no");
            if (ax_LogOpenTag(s_acRunTag, strAttr.c_str(), nullptr, 0) != 0)
                throw KxuRuntimeErrorWithMsg("ax_LogOpenTag", __FILE__, __LINE__);
        } catch (...) {
            // A failed start leaves no log open and no file behind.
            st_CloseLogFile();
            zLog.strPathAcp.clear();
            zLog.iProcessType = -1;
            throw;
        }
        ax_SetLogActiveFlag(1);
        ax_SetUndoBlocked(AX_LOG_UNDO_BLOCK_INDEX, 1);
        return 0;
    });
}

} // namespace

std::string ax_LogValidatedXMLString(const char* acText, int iMode)
{
    return st_GetValidatedXMLString(acText, iMode);
}

// Reads the environment only when nothing has been read yet. Two threads arriving together may
// both read it, which does no harm as both store the same value while the variable is unchanged.
int ax_LogGetEncoding()
{
    int iEncoding = s_iLogEncoding.load();
    if (iEncoding == AX_LOG_ENCODING_UNREAD) {
        iEncoding = st_EncodingFromEnvironment();
        s_iLogEncoding.store(iEncoding);
    }
    return iEncoding;
}

// Replaces whatever was stored, unlike ax_LogGetEncoding. Calling it while a log is open could
// change the encoding in the middle of the file.
void ax_LogReadEncoding()
{
    s_iLogEncoding.store(st_EncodingFromEnvironment());
}

int ax_LogIsOpen()
{
    return st_Log().File() != nullptr ? 1 : 0;
}

int ax_LogGetProcessType()
{
    return st_Log().iProcessType;
}

// Without a type text the run element takes the keyword of the process type.
int ax_LogInitialize(const char* path, int processType, int isPrimary, int forceNew)
{
    return st_LogInitialize("ax_LogInitialize", path, processType, nullptr, isPrimary, forceNew);
}

// A null typeText behaves as in ax_LogInitialize; the process type is stored either way and still
// decides ax_IsLogProcessTypeToWriteQox.
int ax_LogInitialize2(const char* path, int processType, const char* typeText, int isPrimary, int forceNew)
{
    return st_LogInitialize("ax_LogInitialize2", path, processType, typeText, isPrimary, forceNew);
}

// Returns 0 only when both closing tags were written and the output was finished. Whatever the
// result, no log remains open and the active flag and undo block are released, even if none was
// open at the call.
int ax_LogTerminate()
{
    static const char* const acName = "ax_LogTerminate";
    enum : int { AX_RC_CLOSE_FAILED = 11 };
    int iRc = KXU_GUARD_RC(acName, static_cast<int>(AX_RC_CLOSE_FAILED), [&] {
        st_LogFile& zLog = st_Log();
        if (zLog.File() == nullptr)
            return ax_Fail(acName, AX_RC_CLOSE_FAILED, "ax_LogCloseTag");
        // A run whose writes failed is abandoned whole: its file is removed
        // and never takes the place of the log (a continued log keeps its
        // earlier bytes), and the log is closed, so that a later run can
        // start again.
        int iResult = 0;
        // The inner element must be closed first. If that fails, the root tag is not tried, since
        // the file is given up anyway.
        if (ax_LogCloseTag(s_acRunTag) != 0 || ax_LogCloseTag(s_acRootTag) != 0)
            iResult = ax_Fail(acName, AX_RC_CLOSE_FAILED, "ax_LogCloseTag");
        if (zLog.pzDirect != nullptr) {
            // Flushing first brings errors of buffered bytes to light, and the error flag also
            // reports writes that failed earlier in the run. The close is checked separately and
            // happens in either case.
            const bool bOk = std::fflush(zLog.pzDirect) == 0 && std::ferror(zLog.pzDirect) == 0;
            const bool bClosed = std::fclose(zLog.pzDirect) == 0;
            zLog.pzDirect = nullptr;
            // An earlier failure of the closing tags keeps its own message; only the first problem
            // is reported.
            if ((!bOk || !bClosed) && iResult == 0)
                iResult = ax_Fail(acName, AX_RC_CLOSE_FAILED, "cannot write the log file");
        } else if (iResult != 0 || std::ferror(zLog.zTemp.File()) != 0) {
            zLog.zTemp.Discard();
            if (iResult == 0)
                iResult = ax_Fail(acName, AX_RC_CLOSE_FAILED, "cannot write the log file");
        } else if (zLog.zTemp.Commit() != 0) {
            iResult = ax_Fail(acName, AX_RC_CLOSE_FAILED, "cannot put the log file in place");
        }
        zLog.strPathAcp.clear();
        zLog.iProcessType = -1;
        return iResult;
    });
    // A failure inside the guard must not leave the log half open either.
    if (iRc != 0 && st_Log().File() != nullptr) {
        st_CloseLogFile();
        st_Log().strPathAcp.clear();
        st_Log().iProcessType = -1;
    }
    ax_SetLogActiveFlag(0);
    ax_SetUndoBlocked(AX_LOG_UNDO_BLOCK_INDEX, 0);
    return iRc;
}

int ax_InitializeXmlLogConfig(AX_XML_LOG_CONFIG* pzConf)
{
    return KXU_GUARD_RC("ax_InitializeXmlLogConfig", static_cast<int>(AX_LOG_RC_EXCEPTION), [&] {
        KXU_ASSERT(pzConf != 0);
        *pzConf = AX_XML_LOG_CONFIG{0, 0, 0, 0, 0, 0};
        return 0;
    });
}

// Answers 0 for the four process types listed and 1 for the others, including types without a
// keyword. With no open log it fails with code 2 and leaves *pbWrite untouched.
int ax_IsLogProcessTypeToWriteQox(int* pbWrite)
{
    static const char* const acName = "ax_IsLogProcessTypeToWriteQox";
    if (pbWrite == nullptr)
        return ax_Fail(acName, 1, "pbWrite == NULL");
    if (st_Log().File() == nullptr)
        return ax_Fail(acName, 2, "s_fpLogFile == NULL");
    const int iType = st_Log().iProcessType;
    *pbWrite = (iType == AX_LOG_QOX2CAD || iType == AX_LOG_PDQCHECK || iType == AX_LOG_QFMCHECK || iType == AX_LOG_ZYQ)
                   ? 0
                   : 1;
    return 0;
}

// Attributes and text are converted to the log encoding but not escaped, so the caller must pass
// valid XML; ax_LogOpenTag2 does the escaping. With tag T and attribute text a="1", a null acText
// and bClose set give <T a="1"/>. Without bClose the tag stays open and the caller must close it.
int ax_LogOpenTag(const char* acTagName, const char* acAttributes, const char* acText, int bClose)
{
    static const char* const acName = "ax_LogOpenTag";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_LOG_RC_EXCEPTION), [&] {
        if (st_Log().File() == nullptr)
            return ax_Fail(acName, 11, "Log file is not initialized");
        KXU_ASSERT(acTagName != 0);
        // Every piece is converted before anything is written, so that a
        // text that cannot be converted leaves nothing of the element.
        const std::string strTag = st_ConvertToLogEncoding(acTagName);
        const std::string strAttr = acAttributes != nullptr ? st_ConvertToLogEncoding(acAttributes) : std::string();
        const std::string strText = acText != nullptr ? st_ConvertToLogEncoding(acText) : std::string();
        if (!st_Write("<" + strTag))
            return ax_Fail(acName, 1, "ax_fprintf() failure");
        if (acAttributes != nullptr && !st_Write(" " + strAttr))
            return ax_Fail(acName, 2, "ax_fprintf() failure");
        if (acText != nullptr) {
            if (!st_Write(">\n"))
                return ax_Fail(acName, 3, "ax_fprintf() failure");
            if (!st_Write(strText + "\n"))
                return ax_Fail(acName, 4, "ax_fprintf() failure");
            // The unconverted name is passed on, because ax_LogCloseTag converts it itself;
            // passing strTag would convert it twice.
            if (bClose != 0 && ax_LogCloseTag(acTagName) != 0)
                return ax_Fail(acName, 5, "ax_LogCloseTag");
        } else if (bClose != 0) {
            if (!st_Write("/>\n"))
                return ax_Fail(acName, 6, "ax_fprintf() failure");
        } else if (!st_Write(">\n")) {
            return ax_Fail(acName, 7, "ax_fprintf() failure");
        }
        return 0;
    });
}

int ax_LogOpenTag2(const char* acTagName, int nAttr, const char* const* aacAttrName,
                   const char* const* aacAttrValue, const char* acText, int bClose)
{
    static const char* const acName = "ax_LogOpenTag2";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_LOG_RC_EXCEPTION), [&] {
        KXU_ASSERT(acTagName != 0);
        const std::string strTag = st_GetValidatedXMLString(acTagName, AX_LOG_TEXT_AS_NAME);
        const std::string strAttr = st_AttributeText(nAttr, aacAttrName, aacAttrValue);
        const std::string strText =
            acText != nullptr ? st_GetValidatedXMLString(acText, AX_LOG_TEXT_ESCAPED) : std::string();
        // Empty attributes and empty text are passed as null, so an element with empty text and
        // bClose set is written in the short form ending in "/>" and has no blank line inside.
        if (ax_LogOpenTag(strTag.c_str(), strAttr.empty() ? nullptr : strAttr.c_str(),
                          strText.empty() ? nullptr : strText.c_str(), bClose) != 0)
            return ax_Fail(acName, 22, "ax_LogOpenTag");
        return 0;
    });
}

namespace {

// The fixed-count forms One to Four: the full count when the last pair is
// given, else the form with one attribute less.
int st_OpenTagFallback(const char* acName, const char* acTagName, int nAttr, const char* const* aacAttrName,
                       const char* const* aacAttrValue, const char* acText, int bClose)
{
    // Only pairs at the end are dropped, one per call: with pairs 3 and 4 missing, a call for four
    // ends as a call for two. A gap before a given pair is not closed up and meets the assertion
    // in st_AttributeText.
    if (nAttr > 0 && (aacAttrName[nAttr - 1] == nullptr || aacAttrValue[nAttr - 1] == nullptr)) {
        if (st_OpenTagFallback(acName, acTagName, nAttr - 1, aacAttrName, aacAttrValue, acText, bClose) != 0)
            return ax_Fail(acName, 1, "ax_LogOpenTag2");
        return 0;
    }
    if (ax_LogOpenTag2(acTagName, nAttr, aacAttrName, aacAttrValue, acText, bClose) != 0)
        return ax_Fail(acName, nAttr <= 1 ? 1 : 2, "ax_LogOpenTag2");
    return 0;
}

// Here a null name or value is an error, code 1, found before anything is written; code 2 means
// that writing the element failed.
int st_OpenTagRequired(const char* acName, const char* acTagName, int nAttr, const char* const* aacAttrName,
                       const char* const* aacAttrValue, const char* acText, int bClose)
{
    for (int i = 0; i < nAttr; ++i)
        if (aacAttrName[i] == nullptr || aacAttrValue[i] == nullptr)
            return ax_Fail(acName, 1, "Null pointer");
    if (ax_LogOpenTag2(acTagName, nAttr, aacAttrName, aacAttrValue, acText, bClose) != 0)
        return ax_Fail(acName, 2, "ax_LogOpenTag2");
    return 0;
}

} // namespace

// If the name or the value is null, the element is written without attributes.
int ax_LogOpenTagOneAttr(const char* acTagName, const char* acName1, const char* acValue1, const char* acText,
                         int bClose)
{
    const char* const aacName[] = {acName1};
    const char* const aacValue[] = {acValue1};
    return st_OpenTagFallback("ax_LogOpenTagOneAttr", acTagName, 1, aacName, aacValue, acText, bClose);
}

int ax_LogOpenTagTwoAttr(const char* acTagName, const char* acName1, const char* acValue1, const char* acName2,
                         const char* acValue2, const char* acText, int bClose)
{
    const char* const aacName[] = {acName1, acName2};
    const char* const aacValue[] = {acValue1, acValue2};
    return st_OpenTagFallback("ax_LogOpenTagTwoAttr", acTagName, 2, aacName, aacValue, acText, bClose);
}

int ax_LogOpenTagThreeAttr(const char* acTagName, const char* acName1, const char* acValue1, const char* acName2,
                           const char* acValue2, const char* acName3, const char* acValue3, const char* acText,
                           int bClose)
{
    const char* const aacName[] = {acName1, acName2, acName3};
    const char* const aacValue[] = {acValue1, acValue2, acValue3};
    return st_OpenTagFallback("ax_LogOpenTagThreeAttr", acTagName, 3, aacName, aacValue, acText, bClose);
}

int ax_LogOpenTagFourAttr(const char* acTagName, const char* acName1, const char* acValue1, const char* acName2,
                          const char* acValue2, const char* acName3, const char* acValue3, const char* acName4,
                          const char* acValue4, const char* acText, int bClose)
{
    const char* const aacName[] = {acName1, acName2, acName3, acName4};
    const char* const aacValue[] = {acValue1, acValue2, acValue3, acValue4};
    return st_OpenTagFallback("ax_LogOpenTagFourAttr", acTagName, 4, aacName, aacValue, acText, bClose);
}

// All six pairs must be given; unlike the forms for one to four attributes, this one does not drop
// missing pairs.
int ax_LogOpenTagSixAttr(const char* acTagName, const char* acName1, const char* acValue1, const char* acName2,
                         const char* acValue2, const char* acName3, const char* acValue3, const char* acName4,
                         const char* acValue4, const char* acName5, const char* acValue5, const char* acName6,
                         const char* acValue6, const char* acText, int bClose)
{
    const char* const aacName[] = {acName1, acName2, acName3, acName4, acName5, acName6};
    const char* const aacValue[] = {acValue1, acValue2, acValue3, acValue4, acValue5, acValue6};
    return st_OpenTagRequired("ax_LogOpenTagSixAttr", acTagName, 6, aacName, aacValue, acText, bClose);
}

// All eleven pairs are required, as in the form for six.
int ax_LogOpenTagElevenAttr(const char* acTagName, const char* acName1, const char* acValue1,
                            const char* acName2, const char* acValue2, const char* acName3,
                            const char* acValue3, const char* acName4, const char* acValue4,
                            const char* acName5, const char* acValue5, const char* acName6,
                            const char* acValue6, const char* acName7, const char* acValue7,
                            const char* acName8, const char* acValue8, const char* acName9,
                            const char* acValue9, const char* acName10, const char* acValue10,
                            const char* acName11, const char* acValue11, const char* acText, int bClose)
{
    const char* const aacName[] = {acName1, acName2, acName3, acName4, acName5, acName6,
                                   acName7, acName8, acName9, acName10, acName11};
    const char* const aacValue[] = {acValue1, acValue2, acValue3, acValue4,  acValue5, acValue6,
                                    acValue7, acValue8, acValue9, acValue10, acValue11};
    return st_OpenTagRequired("ax_LogOpenTagElevenAttr", acTagName, 11, aacName, aacValue, acText, bClose);
}

// No record of open tags is kept, so the name is not compared with the tag opened last; callers
// must close elements in the reverse order of opening.
int ax_LogCloseTag(const char* acTagName)
{
    static const char* const acName = "ax_LogCloseTag";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_LOG_RC_EXCEPTION), [&] {
        if (st_Log().File() == nullptr)
            return ax_Fail(acName, 2, "Log file is not initialized");
        KXU_ASSERT(acTagName != 0);
        if (!st_Write("</" + st_ConvertToLogEncoding(acTagName) + ">\n"))
            return ax_Fail(acName, 1, "ax_fprintf() failure");
        return 0;
    });
}

// Takes finished XML in the ANSI code page, the form that the two stream writers below produce,
// and converts it to the log encoding. Nothing is escaped and no line break is added. With no open
// log it does nothing and returns 0, where the tag functions report an error.
int ax_LogWriteXMLString(const char* acXml)
{
    static const char* const acName = "ax_LogWriteXMLString";
    return KXU_GUARD_RC(acName, 1, [&] {
        if (st_Log().File() == nullptr)
            return 0;
        KXU_ASSERT(acXml != 0);
        if (!st_Write(st_FromModeToLogEncoding(acXml, KXU_CHARSET_ACP)))
            return ax_Fail(acName, 1, "ax_fprintf");
        return 0;
    });
}

// The output is in the ANSI code page whatever the log encoding is. Attributes and text are
// escaped, but the tag name is only converted. A blank follows the name even without attributes,
// so an empty closed element T is written as <T />.
int ax_LogOStreamOpenTag(std::ostream& os, const char* acTagName, int nAttr, const char* const* aacAttrName,
                         const char* const* aacAttrValue, const char* acText, int bClose)
{
    return KXU_GUARD_RC("ax_LogOStreamOpenTag", static_cast<int>(AX_LOG_RC_EXCEPTION), [&] {
        KXU_ASSERT(acTagName != 0);
        KXU_ASSERT(nAttr == 0 || (aacAttrName != 0 && aacAttrValue != 0));
        // The whole element is formed first, so that a refused argument
        // leaves nothing of it in the stream.
        const std::string strTag = st_ToAcp(acTagName);
        std::string strOut = "<" + strTag + " ";
        for (int i = 0; i < nAttr; ++i) {
            KXU_ASSERT(aacAttrName[i] != 0);
            KXU_ASSERT(aacAttrValue[i] != 0);
            strOut += st_GetValidatedAcpString(aacAttrName[i], AX_LOG_TEXT_AS_NAME) + "=\"" +
                      st_GetValidatedAcpString(aacAttrValue[i], AX_LOG_TEXT_ESCAPED) + "\" ";
        }
        // Only a null text gives the short form; an empty text still writes an empty line between
        // the tags, unlike ax_LogOpenTag2.
        if (acText != nullptr) {
            strOut += ">\n" + st_GetValidatedAcpString(acText, AX_LOG_TEXT_ESCAPED) + "\n";
            if (bClose != 0)
                strOut += "</" + strTag + ">\n";
        } else {
            strOut += bClose != 0 ? "/>\n" : ">\n";
        }
        os.write(strOut.data(), static_cast<std::streamsize>(strOut.size()));
        // A stream that had already failed before the call is reported here too, since its state
        // is tested after the write.
        if (!os)
            st_Throw("the stream refused the element");
        return 0;
    });
}

// The name is converted but not validated, as in ax_LogOStreamOpenTag, so the same argument gives
// matching tags in both.
int ax_LogOStreamCloseTag(std::ostream& os, const char* acTagName)
{
    return KXU_GUARD_RC("ax_LogOStreamCloseTag", static_cast<int>(AX_LOG_RC_EXCEPTION), [&] {
        KXU_ASSERT(acTagName != 0);
        const std::string strOut = "</" + st_ToAcp(acTagName) + ">\n";
        os.write(strOut.data(), static_cast<std::streamsize>(strOut.size()));
        if (!os)
            st_Throw("the stream refused the element");
        return 0;
    });
}
