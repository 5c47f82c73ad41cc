/*
 * Finds interfering bodies of the current model by running a separate checker program. The last
 * function drives a run: it writes the model to a temporary file, stores the bodies away while the
 * program works, loads them back, shows the program's log as messages and parses its result file
 * into records of body ids, instance paths and face pairs. The order matters: the model must be
 * written while the bodies are loaded, and they must be loaded again before any failure is raised.
 * Failures travel as exceptions inside a function and as nonzero codes between functions, and
 * small scope holders free arrays, files and names on the way out.
 */
#include "vuq_simplify/framework/st_CheckBodiesInterfereByExternalExe.h"

#include "vuq_simplify/framework/sp_SimplifySettings.h"

#include "vuq_access/element_access/body_model/KacRollbackCurrentBody.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/model_data/ax_setidx.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetIdentification.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/qox3_interface/ax_CreateIdentification.h"
#include "vuq_element/trial_body/KelOriginalShapeManager.h"
#include "vuq_element/trial_body/ax_HandleReplacedFacesAttr.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_file/entry_point/ax_LoadBodyData.h"
#include "vuq_file/entry_point/ax_SaveBodyToTemporaryFile.h"
#include "vuq_file/entry_point/ax_wrtall.h"
#include "vuq_file/record_file/ax_wrtall2.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/seam_pole/ax_CheckTFaceSenseInShell2.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"
#include "vuq_utility/ax_StringUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuString.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <set>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Handed to posix_spawn, so the checker inherits this process's environment.
extern char** environ;

namespace {

// Only the first size: ReadLine doubles it for longer lines, from 1030 to 2060, 4120 and so on.
constexpr int32_t kLineBufferSize = 1030;
// Indexes 0 to 999 are tried for the temporary file names before a run gives up.
constexpr int kMaxRunIndex = 1000;
constexpr int kAttrReplacedFaces = 51;
constexpr int kElementTypeAttribute = 14;

// Frees an ax_calloc'd element array on every exit.
struct ElementArray {
    int n = 0;
    // The array is owned here, the elements in it are not: they stay with their body or model.
    AX_ELEMENT** apz = nullptr;
    ~ElementArray()
    {
        if (apz != nullptr)
            ax_free(reinterpret_cast<void**>(&apz));
    }
};

// The casts check nothing at run time, so the element must really be a body, as those from the
// model's body lists are.
_AX_BODY* st_AsBody(AX_ELEMENT* pz)
{
    return static_cast<_AX_BODY*>(static_cast<AX_RECORD_HEAD*>(pz));
}

// Puts the character-set mode back on every exit of a file read.
class CharSetModeScope {
public:
    // The old mode is read in the initializer, before the body changes it.
    CharSetModeScope() : m_eSaved(KxuString::GetCurrentCharSetMode())
    {
        KxuString::SetCurrentCharSetModeForVuqInternalUse(static_cast<KxuCharSetMode>(0));
    }
    ~CharSetModeScope() { KxuString::SetCurrentCharSetModeForVuqInternalUse(m_eSaved); }
    CharSetModeScope(const CharSetModeScope&) = delete;
    CharSetModeScope& operator=(const CharSetModeScope&) = delete;

private:
    KxuCharSetMode m_eSaved;
};

// Closes the file on every exit, also when a raise leaves the reader halfway; p stays null when
// the open failed.
struct FileCloser {
    FILE* p = nullptr;
    ~FileCloser()
    {
        if (p != nullptr)
            std::fclose(p);
    }
};

std::string st_ToAcp(const char* acText)
{
    return KxuString(acText, KxuString::GetCurrentCharSetMode()).GetAcpString();
}

// A decimal integer of the "C" locale: blanks skipped, optional sign, the
// digits that follow; no digits read as 0. False on overflow or a text too
// long for the number buffer.
bool st_ReadNumber(const char* pcBegin, const char* pcEnd, int32_t* piValue)
{
    // The range need not end in a null: it is usually a piece of a longer line, so it is copied
    // into a buffer of 256 characters plus the terminator.
    const size_t n = static_cast<size_t>(pcEnd - pcBegin);
    if (n > 256)
        return false;
    char acNumber[257] = {};
    std::memcpy(acNumber, pcBegin, n);
    // strtol sets errno on overflow but never clears it, so an older ERANGE would look like a
    // failure here.
    errno = 0;
    char* pcStop = nullptr;
    // Text after the digits is ignored, which the last face pair of a result line relies on, since
    // its text may still end in a line feed. The int32 limits are tested apart because a long can
    // be wider: 3000000000 may fit a long but is refused.
    const long l = std::strtol(acNumber, &pcStop, 10);
    if (errno == ERANGE || l < INT32_MIN || l > INT32_MAX)
        return false;
    *piValue = static_cast<int32_t>(l);
    return true;
}

const char* st_SkipBlanks(const char* pc)
{
    while (*pc == ' ' || *pc == '\t')
        ++pc;
    return pc;
}

// Adds a slash only where one is needed: "/tmp" and "/tmp/" with "a.qox" both give "/tmp/a.qox".
// An empty directory gives the bare name.
std::string st_JoinPath(const std::string& strDir, const std::string& strName)
{
    std::string str = strDir;
    if (!str.empty() && str.back() != '/')
        str += '/';
    str += strName;
    // PATH_MAX counts the terminating null, so a text of exactly that length is already too long.
    if (str.size() >= PATH_MAX)
        AX_RAISE("path too long");
    return str;
}

// Under the multi-file switch the model write names each body's own file and
// writes it beside the model file. The holder gives the bodies their output
// names back at once, so a later write of the user's model does not reuse
// the temporary names, and deletes the files the write added.
class ComponentFiles {
public:
    explicit ComponentFiles(std::string strDirectory) : m_strDirectory(std::move(strDirectory)) {}
    ComponentFiles(const ComponentFiles&) = delete;
    ComponentFiles& operator=(const ComponentFiles&) = delete;
    // Covers the exits between Record and Collect. After Collect the saved names are gone, and
    // after Delete the file list is empty, so both calls then do nothing.
    ~ComponentFiles()
    {
        Restore();
        Delete();
    }

    // Before the write: the bodies' output names and the files already there.
    void Record()
    {
        ElementArray zBody;
        if (ax_GetModelAllBody(ax_GetModel(), &zBody.n, &zBody.apz) != 0)
            AX_RAISE("ax_GetModelAllBody");
        // The body pointers are kept past this function, so the bodies must live until Restore has
        // run.
        for (int b = 0; b < zBody.n; ++b) {
            _AX_BODY* const pzBody = st_AsBody(zBody.apz[b]);
            m_vzBody.push_back({pzBody, pzBody->iOutputFileType, pzBody->acOutputFileName});
        }
        // Names found now are not taken as added by the write later, which keeps files that were
        // there before from being deleted.
        if (DIR* pzDir = ::opendir(m_strDirectory.c_str())) {
            while (const dirent* pzEntry = ::readdir(pzDir))
                m_sstrThere.insert(pzEntry->d_name);
            ::closedir(pzDir);
        }
    }

    // After the write, also a failed one: the files it added are noted and
    // the bodies get their names back.
    void Collect()
    {
        // Reads the names the write gave the bodies, so it has to run before Restore overwrites
        // them. A file is noted only when its name is plain and the insert is new: a name seen by
        // Record, or shared with an earlier body, is passed over.
        for (const BodyName& z : m_vzBody) {
            const std::string strName = z.pzBody->acOutputFileName;
            if (z.pzBody->iOutputFileType == AX_SEPARATED_FILE && IsPlainName(strName) &&
                m_sstrThere.insert(strName).second)
                m_vstrAdded.push_back(st_JoinPath(m_strDirectory, strName));
        }
        Restore();
    }

    // Kept with the model file at high debug levels.
    void Delete()
    {
        // Forgetting the paths is what keeps the files; the level is the same one
        // st_DeleteTemporaryFiles uses.
        if (ax_GetDebugLevel() > 3)
            m_vstrAdded.clear();
        for (const std::string& strPath : m_vstrAdded)
            if (::unlink(strPath.c_str()) != 0 && errno != ENOENT)
                ax_ErrorPush("st_CheckBodiesInterfereByExternalExe", 1, "::DeleteFile failed to delete a body file",
                             __FILE__, __LINE__);
        m_vstrAdded.clear();
    }

private:
    // The name is held as a copy because the write changes the text in the body itself.
    struct BodyName {
        _AX_BODY* pzBody;
        int32_t iType;
        std::string strName;
    };
    // Accepts "part.qox" but not "../part.qox", so the joined path cannot leave the temporary
    // directory.
    static bool IsPlainName(const std::string& str)
    {
        return !str.empty() && str != "." && str != ".." && str.find('/') == std::string::npos;
    }
    void Restore()
    {
        for (const BodyName& z : m_vzBody) {
            z.pzBody->iOutputFileType = z.iType;
            // The text came from this same field, so it fits back; the extra byte is its
            // terminator.
            std::memcpy(z.pzBody->acOutputFileName, z.strName.c_str(), z.strName.size() + 1);
        }
        m_vzBody.clear();
    }

    std::string m_strDirectory;
    std::vector<BodyName> m_vzBody;
    std::set<std::string> m_sstrThere;
    std::vector<std::string> m_vstrAdded;
};

} // namespace

// ---- Line buffer ----

AutoExpandableBuffer::~AutoExpandableBuffer()
{
    if (data != nullptr)
        ax_free(reinterpret_cast<void**>(&data));
}

int AutoExpandableBuffer::Initialize(int32_t nSize)
{
    // May be called again: the old buffer goes first and size stays 0 unless the new one was
    // obtained. Sizes below 2 are refused because fgets needs room for one character and the
    // terminator. An ax_calloc failure code is passed on as it is.
    try {
        if (data != nullptr)
            ax_free(reinterpret_cast<void**>(&data));
        size = 0;
        if (nSize < 2)
            return 99;
        void* p = nullptr;
        const int iRc = ax_calloc(static_cast<size_t>(nSize), 1, &p);
        if (iRc != 0)
            return iRc;
        data = static_cast<char*>(p);
        size = nSize;
        return 0;
    } catch (...) {
        return 100;
    }
}

const char* AutoExpandableBuffer::ReadLine(FILE* pFile)
{
    // The text returned lies in this buffer and holds only until the next call. Null stands for
    // the end of the file as well as for a failure, so callers ask ferror afterwards.
    if (data == nullptr || pFile == nullptr)
        return nullptr;
    // The start of the line is remembered, so a line that does not fit can be read again from
    // there into a larger buffer.
    fpos_t zPos;
    if (std::fgetpos(pFile, &zPos) != 0)
        return nullptr;
    for (;;) {
        std::memset(data, 0, static_cast<size_t>(size));
        if (std::fgets(data, size, pFile) == nullptr)
            return nullptr;
        // With size 1030, fgets delivers up to 1029 characters. A text of 1028 is returned; one of
        // 1029 may have been cut, so the buffer grows to 2060 and the line is read again, even if
        // it happened to end right there.
        const size_t nLen = std::strlen(data);
        // A line that stops short of the last byte, or that ended in a line
        // feed or at the end of the file, is whole.
        if (nLen + 1 < static_cast<size_t>(size))
            return data;
        // Doubling a larger size would overflow the 32-bit count.
        if (size > INT32_MAX / 2)
            return nullptr;
        void* p = data;
        if (ax_realloc(static_cast<size_t>(size), 1, static_cast<size_t>(size) * 2, &p) != 0 || p == nullptr)
            return nullptr;
        // Stored at once, because the old address may be invalid after the realloc and the
        // destructor frees whatever data holds.
        data = static_cast<char*>(p);
        size *= 2;
        if (std::fsetpos(pFile, &zPos) != 0)
            return nullptr;
    }
}

// ---- Result file ----

int st_Parse1LineOfResultLog(const char* acLine, InterferenceCheckResult* pzRecord)
{
    return KXU_GUARD_RC("st_Parse1LineOfResultLog", 99, [&] {
        if (acLine == nullptr)
            throw KxuRuntimeError("pcLog1Line", __FILE__, __LINE__);
        KXU_CHECK(pzRecord != nullptr);
        const char* pc = acLine;
        for (InterferenceCheckResult::Side& zSide : pzRecord->side) {
            pc = st_SkipBlanks(pc);
            const char* pcComma = std::strchr(pc, ',');
            int32_t iId = 0;
            // An empty field is not a failure: it reads as 0.
            if (pcComma == nullptr || !st_ReadNumber(pc, pcComma, &iId))
                AX_RAISE("failed to parse result log");
            zSide.bodyId = iId;
            pc = pcComma + 1;
        }
        for (InterferenceCheckResult::Side& zSide : pzRecord->side) {
            pc = st_SkipBlanks(pc);
            const char* pcComma = std::strchr(pc, ',');
            if (pcComma == nullptr)
                AX_RAISE("failed to parse result log");
            // strchr looks through the rest of the line, so a backslash behind the comma belongs
            // to the other side and ends this path. A path without numbers stays empty.
            for (const char* pcSep = std::strchr(pc, '\\'); pcSep != nullptr && pcSep < pcComma;
                 pcSep = std::strchr(pc, '\\')) {
                int32_t iId = 0;
                if (!st_ReadNumber(pc, pcSep, &iId))
                    AX_RAISE("failed to parse result log");
                zSide.instancePath.push_back(iId);
                pc = pcSep + 1;
            }
            pc = pcComma + 1;
        }
        pc = st_SkipBlanks(pc);
        // Takes the pairs that have a colon behind them. The last pair has none and is read after
        // the loop.
        for (;;) {
            const char* pcColon = std::strchr(pc, ':');
            if (pcColon == nullptr)
                break;
            const char* pcDash = std::strchr(pc, '-');
            if (pcDash == nullptr || pcDash > pcColon)
                break;
            int32_t a = 0, b = 0;
            if (!st_ReadNumber(pc, pcDash, &a) || !st_ReadNumber(pcDash + 1, pcColon, &b))
                AX_RAISE("failed to parse result log");
            pzRecord->facePairs.emplace_back(a, b);
            pc = pcColon + 1;
        }
        // A line without any dash left adds no pair here, so a record may end up with no face
        // pairs at all.
        const char* pcDash = std::strchr(pc, '-');
        if (pcDash != nullptr) {
            int32_t a = 0, b = 0;
            if (!st_ReadNumber(pc, pcDash, &a) || !st_ReadNumber(pcDash + 1, pcDash + 1 + std::strlen(pcDash + 1), &b))
                AX_RAISE("failed to parse result log");
            pzRecord->facePairs.emplace_back(a, b);
        }
        return 0;
    });
}

int st_ReadResultLog(const char* acResultFile, InterferenceCheckResultList* pvzResult)
{
    // Appends to the caller's list without clearing it. After a bad line the reading goes on, so
    // each bad line is reported, and its partly filled record is still appended. The function then
    // fails as a whole, so the list counts only when the return is 0.
    return KXU_GUARD_RC("st_ReadResultLog", 99, [&] {
        if (acResultFile == nullptr)
            throw KxuRuntimeError("pcAcpLogFileName != 0", __FILE__, __LINE__);
        if (std::strlen(acResultFile) == 0)
            throw KxuRuntimeError("strlen(pcAcpLogFileName) > 0", __FILE__, __LINE__);
        KXU_CHECK(pvzResult != nullptr);
        FileCloser zFile;
        zFile.p = std::fopen(acResultFile, "r");
        if (zFile.p == nullptr)
            AX_RAISE("failed to open log file");
        CharSetModeScope zMode;
        AutoExpandableBuffer zBuffer;
        if (zBuffer.Initialize(kLineBufferSize) != 0)
            AX_RAISE("AutoExpandableBuffer::Initialize");
        // A result without even its head line is a program that stopped
        // short: no answer, not "no interference".
        if (zBuffer.ReadLine(zFile.p) == nullptr)
            AX_RAISE("result log is emply");
        int iRc = 0;
        while (const char* acLine = zBuffer.ReadLine(zFile.p)) {
            InterferenceCheckResult zRecord;
            const int iParse = st_Parse1LineOfResultLog(acLine, &zRecord);
            if (iParse != 0) {
                ax_ErrorPush("st_ReadResultLog", iParse, "st_Parse1LineOfResultLog", __FILE__, __LINE__);
                iRc = 99;
            }
            pvzResult->push_back(std::move(zRecord));
        }
        // ReadLine returns null both at the end and on a read error; only ferror tells them apart.
        if (std::ferror(zFile.p))
            AX_RAISE("fgets");
        if (iRc != 0)
            AX_RAISE("failed to parse result log");
        return 0;
    });
}

int st_TranscribeInterferenceCheckerLog(const char* acLogFile)
{
    return KXU_GUARD_RC("st_TranscribeInterferenceCheckerLog", 99, [&] {
        if (acLogFile == nullptr)
            throw KxuRuntimeError("pcAcpLogFile != 0", __FILE__, __LINE__);
        if (std::strlen(acLogFile) == 0)
            throw KxuRuntimeError("strlen(pcAcpLogFile) > 0", __FILE__, __LINE__);
        FileCloser zFile;
        zFile.p = std::fopen(acLogFile, "r");
        if (zFile.p == nullptr)
            AX_RAISE("failed to open temp log file");
        CharSetModeScope zMode;
        AutoExpandableBuffer zBuffer;
        if (zBuffer.Initialize(kLineBufferSize) != 0)
            AX_RAISE("AutoExpandableBuffer::Initialize");
        // The cast is allowed because the text lies in the buffer's own writable memory, where the
        // line end is cut off in place.
        while (char* acLine = const_cast<char*>(zBuffer.ReadLine(zFile.p))) {
            // The line feed goes first, so that a carriage return before it becomes the last
            // character: "done" with both line ends is shown as "> done".
            if (char* pcFeed = std::strchr(acLine, '\n'))
                *pcFeed = '\0';
            const size_t nLen = std::strlen(acLine);
            if (nLen > 0 && acLine[nLen - 1] == '\r')
                acLine[nLen - 1] = '\0';
            ax_ShowMessageString(AX_MESSAGE_INFO, 0, (std::string("> ") + acLine).c_str());
        }
        if (std::ferror(zFile.p))
            AX_RAISE("failed to open temp log file");
        return 0;
    });
}

int st_DeleteTemporaryFiles(const char* acModelFile, const char* acResultFile, const char* acLogFile)
{
    // Null and empty paths are passed over. A file that cannot be deleted is reported on the error
    // stack, but the return is still 0.
    return KXU_GUARD_RC("st_DeleteTemporaryFiles", 99, [&] {
        auto fRemove = [](const char* acPath, const char* acMessage) {
            if (acPath == nullptr || acPath[0] == '\0')
                return;
            // A missing file counts as deleted, since a program that failed early may have written
            // no result or log.
            if (::unlink(acPath) != 0 && errno != ENOENT)
                ax_ErrorPush("st_DeleteTemporaryFiles", 1, acMessage, __FILE__, __LINE__);
        };
        if (ax_GetDebugLevel() <= 3) {
            fRemove(acModelFile, "::DeleteFile failed to delete temporary qox file");
            fRemove(acResultFile, "::DeleteFile failed to delete temporary result csv file");
        } else {
            ax_ShowMessageString(AX_MESSAGE_INFO, 4,
                                 (std::string("Info: temporary qox file is left undeleted : ") +
                                  (acModelFile != nullptr ? acModelFile : ""))
                                     .c_str());
            ax_ShowMessageString(AX_MESSAGE_INFO, 4,
                                 (std::string("Info: interference check result file is left undeleted : ") +
                                  (acResultFile != nullptr ? acResultFile : ""))
                                     .c_str());
        }
        // Deleted at every debug level, unlike the other two: after a good run its lines have
        // already been shown as messages.
        fRemove(acLogFile, "::DeleteFile failed to delete temporary log file");
        return 0;
    });
}

// ---- Process run ----

std::vector<std::string> st_BuildCheckerArguments(const std::string& strFolder, const std::string& strModelFile,
                                                  const std::string& strResultFile, const std::string& strLogFile,
                                                  const std::string& strTempDir, double dTolerance)
{
    // Each value is one argument whatever it holds, so a quote or blank in
    // a path cannot add options.
    std::vector<std::string> v;
    // The first argument is the program itself, a fixed name inside the given folder. Each option
    // letter and its value form one argument, such as "-i/tmp/part_tmp_0.qox".
    v.push_back(st_JoinPath(strFolder, "qrvIntrCheck"));
    v.push_back("-i" + strModelFile);
    v.push_back("-o" + strResultFile);
    v.push_back("-l" + strLogFile);
    v.push_back("-w" + strTempDir);
    v.push_back("-m1000");
    // At zero or below, such as the setting's default of -1.0, the option is left out. A tolerance
    // of 0.001 becomes "-t1.00000E-03".
    if (dTolerance > 0.0) {
        char acTol[64] = {};
        std::snprintf(acTol, sizeof acTol, "%-.5E", dTolerance);
        v.push_back(std::string("-t") + acTol);
    }
    return v;
}

int st_ExecuteProcess(const std::vector<std::string>& vstrArgument)
{
    // Runs the program and waits for its end. Only a normal exit with status 0 counts as success;
    // an end by a signal or another status fails.
    return KXU_GUARD_RC("st_ExecuteProcess", 99, [&] {
        KXU_CHECK(!vstrArgument.empty());
        char acDir[PATH_MAX] = {};
        if (::getcwd(acDir, sizeof acDir) == nullptr)
            AX_RAISE("getcwd");
        if (ax_GetDebugLevel() > 3) {
            std::string strLine;
            for (const std::string& s : vstrArgument)
                strLine += (strLine.empty() ? "" : " ") + s;
            ax_ShowMessageString(AX_MESSAGE_STATUS, 4, "Calling interference checker");
            ax_ShowMessageString(AX_MESSAGE_INFO, 4, ("::CreateProcess > " + strLine).c_str());
        }
        std::vector<char*> vpcArgv;
        // The pointers borrow the text of vstrArgument, which has to stay unchanged until the
        // spawn has returned.
        for (const std::string& s : vstrArgument)
            vpcArgv.push_back(const_cast<char*>(s.c_str()));
        // posix_spawn finds the end of the argument list by this null.
        vpcArgv.push_back(nullptr);
        pid_t iPid = 0;
        // No shell takes part and PATH is not searched: the first argument is used as the path it
        // is.
        if (::posix_spawn(&iPid, vpcArgv[0], nullptr, nullptr, vpcArgv.data(), environ) != 0)
            AX_RAISE("posix_spawn");
        int iStatus = 0;
        pid_t iWait = 0;
        // A signal can interrupt the wait while the program still runs. Giving up then would let
        // the caller delete files the program is using.
        do
            iWait = ::waitpid(iPid, &iStatus, 0);
        while (iWait < 0 && errno == EINTR);
        if (iWait != iPid)
            AX_RAISE("waitpid");
        if (!WIFEXITED(iStatus) || WEXITSTATUS(iStatus) != 0)
            AX_RAISE("waitpid");
        return 0;
    });
}

// ---- Bodies while the program runs ----

int st_CollectAllFreeEdgesInBody(_AX_BODY* pzBody, int32_t* pnEdge, AX_ELEMENT*** papzEdge)
{
    // An edge counts as free when it has exactly one uvc. The outputs are written only on success,
    // and the caller then owns the array and frees it with ax_free; the edges stay with the body.
    return KXU_GUARD_RC("st_CollectAllFreeEdgesInBody", 99, [&] {
        KXU_CHECK(pzBody != nullptr && pnEdge != nullptr && papzEdge != nullptr);
        ElementArray zEdge;
        if (ax_GetAllElement(pzBody, AX_LIST_BODY_EDGE, &zEdge.n, &zEdge.apz) != 0)
            AX_RAISE("ax_GetAllElement");
        void* p = nullptr;
        // Asks for at least one slot, so that a body without edges still gets an array, with a
        // count of 0.
        if (ax_calloc(static_cast<size_t>(zEdge.n > 0 ? zEdge.n : 1), 8, &p) != 0)
            AX_RAISE("ax_calloc");
        AX_ELEMENT** apzOut = static_cast<AX_ELEMENT**>(p);
        int32_t n = 0;
        for (int i = 0; i < zEdge.n; ++i) {
            int nUvc = 0;
            // An edge whose count cannot be read is left out and does not fail the collection.
            if (ax_GetEdgeNumUvc(zEdge.apz[i], &nUvc) == 0 && nUvc == 1)
                apzOut[n++] = zEdge.apz[i];
        }
        *pnEdge = n;
        *papzEdge = apzOut;
        return 0;
    });
}

namespace {
// Gives the check the one-argument form that ax_DoForAll calls for each shell.
int st_CheckTFaceSenseInShellVisitor(AX_ELEMENT* pzShell)
{
    return ax_CheckTFaceSenseInShell2(pzShell, 0, 0);
}
} // namespace

int st_CheckTFaceSenseInBody(AX_ELEMENT* pzBody)
{
    return ax_DoForAll(pzBody, AX_LIST_BODY_SHELL, st_CheckTFaceSenseInShellVisitor, 0);
}

int st_StoreBody4ExternalCheck(AX_ELEMENT* pzBody)
{
    // The sense check comes before the save, and its result is dropped: only the code of the save
    // tells the walk over the bodies whether this one failed.
    st_CheckTFaceSenseInBody(pzBody);
    return ax_SaveBodyToTemporaryFile(st_AsBody(pzBody));
}

int st_SetSequentialAttrIdInBody(_AX_BODY* pzBody)
{
    // Numbers the body's attributes 1 to n in list order, so three attributes get 1, 2 and 3. The
    // index table is reset before the first number is set.
    return KXU_GUARD_RC("st_SetSequentialAttrIdInBody", 99, [&] {
        AX_INDEX_TABLE* pzTable = nullptr;
        if (ax_GetElementIndexTableOwner(pzBody, kElementTypeAttribute, &pzTable) != 0 || pzTable == nullptr)
            AX_RAISE("ax_GetElementIndexTableOwner");
        if (ax_ResetIndexTable(pzTable) != 0)
            AX_RAISE("ax_ResetIndexTable");
        ElementArray zAttr;
        if (ax_GetBodyAllAttribute(pzBody, &zAttr.n, &zAttr.apz) != 0)
            AX_RAISE("ax_GetBodyAllAttribute");
        for (int i = 0; i < zAttr.n; ++i)
            if (ax_setidx(zAttr.apz[i], i + 1) != 0)
                AX_RAISE("ax_setidx");
        return 0;
    });
}

int st_LoadBodyData2(_AX_BODY* pzBody, int& iOption)
{
    // The attributes can be numbered only once the body's data is back, hence this order.
    return KXU_GUARD_RC("st_LoadBodyData2", 99, [&] {
        if (ax_LoadBodyData2(pzBody, iOption) != 0)
            AX_RAISE("ax_LoadBodyData2");
        if (st_SetSequentialAttrIdInBody(pzBody) != 0)
            AX_RAISE("st_SetSequentialAttrIdInBody");
        return 0;
    });
}

// ---- Model file ----

int st_WriteQox(const char* acPath)
{
    // Writes the current model and keeps the links from stored original shapes valid. A free edge
    // of such a shape names a model edge by its id as text. The links are therefore gathered as
    // pointers before the write and named anew after it: if edge 57 has the id 12 after the write,
    // the text "57" becomes "12".
    return KXU_GUARD_RC("st_WriteQox", 99, [&] {
        KXU_CHECK(acPath != nullptr);
        _AX_MODEL* const pzModel = ax_GetModel();
        ElementArray zBody;
        if (ax_GetModelAllBody(pzModel, &zBody.n, &zBody.apz) != 0)
            AX_RAISE("ax_GetModelAllBody");
        // Per body: model edge -> free edges of stored bodies that name it,
        // by edge id, links of one edge in the order they came.
        std::vector<std::multimap<int32_t, std::pair<AX_ELEMENT*, AX_ELEMENT*>>> vmzLink(
            static_cast<size_t>(zBody.n));
        for (int b = 0; b < zBody.n; ++b) {
            _AX_BODY* const pzBody = st_AsBody(zBody.apz[b]);
            ElementArray zAttr;
            if (ax_GetAllAttributeTypeOwner(pzBody, kAttrReplacedFaces, &zAttr.n, &zAttr.apz) != 0)
                AX_RAISE("ax_GetAllAttributeTypeOwner");
            for (int a = 0; a < zAttr.n; ++a) {
                int iIndex = -1;
                if (ax_GetReplacedFacesAttrStoredBodyIndex(zAttr.apz[a], &iIndex) != 0)
                    AX_RAISE("ax_GetReplacedFacesAttrStoredBodyIndex");
                _AX_BODY* const pzStored = KelOriginalShapeManager::GetBodyWithOriginalShape(iIndex);
                int32_t nFree = 0;
                AX_ELEMENT** apzFree = nullptr;
                if (pzStored == nullptr || st_CollectAllFreeEdgesInBody(pzStored, &nFree, &apzFree) != 0)
                    AX_RAISE("st_CollectAllFreeEdgesInBody");
                // Takes over the array, so it is freed on each way out of this round.
                ElementArray zFree;
                zFree.n = nFree;
                zFree.apz = apzFree;
                for (int f = 0; f < zFree.n; ++f) {
                    char acText[256] = {};
                    const int iRc = ax_GetIdentification(zFree.apz[f], acText);
                    // Only a positive code is reported as an error; any other nonzero code just
                    // means this edge is skipped.
                    if (iRc > 0)
                        ax_ErrorPush("st_WriteQox", iRc, "ax_GetIdentification", __FILE__, __LINE__);
                    if (iRc != 0)
                        continue;
                    char* pcStop = nullptr;
                    errno = 0;
                    const long lId = std::strtol(acText, &pcStop, 10);
                    // An identification that does not begin with a number in range names no edge
                    // id, so there is nothing to keep.
                    if (pcStop == acText || errno == ERANGE || lId < INT32_MIN || lId > INT32_MAX)
                        continue;
                    AX_ELEMENT* pzEdge = nullptr;
                    if (ax_SearchElementByIdInBody(pzBody, AX_TYPE_EDGE, static_cast<int32_t>(lId), &pzEdge) != 0 ||
                        pzEdge == nullptr)
                        continue;
                    // The pointer is kept along with the id, since the id may no longer lead to
                    // this edge after the write. Several free edges may name the same model edge,
                    // hence the multimap.
                    vmzLink[static_cast<size_t>(b)].emplace(static_cast<int32_t>(lId),
                                                            std::make_pair(pzEdge, zFree.apz[f]));
                }
            }
        }
        // The writer may renumber the edges: the stored edges then name
        // them by their ids in the file. Done on every exit once the write
        // began, so a failed write leaves no stale names.
        auto fReidentify = [&]() -> bool {
            // A failure is remembered but does not stop the loop, so the remaining links are still
            // renewed.
            bool bOk = true;
            for (const auto& mzLink : vmzLink)
                for (const auto& zLink : mzLink) {
                    int32_t iId = 0;
                    char acId[32] = {};
                    // The new id is read before the old name is removed: if the read fails, the
                    // short circuit leaves the old name in place.
                    if (ax_getidx(zLink.second.first, &iId) != 0 ||
                        st_RemoveAllIdentification(zLink.second.second) > 0 ||
                        std::snprintf(acId, sizeof acId, "%ld", static_cast<long>(iId)) <= 0 ||
                        ax_CreateIdentification(zLink.second.second, acId) != 0)
                        bOk = false;
                }
            return bOk;
        };
        int iVersion = 0, iRevision = 0;
        // The switch outlives this call, so its old values are read here and put back on both ways
        // out of the write.
        ax_GetSwitchWriteOldFile(&iVersion, &iRevision);
        ax_SwitchWriteOldFileWithRevision(2, 6);
        int iWrite = 99;
        try {
            iWrite = ax_WriteQox(acPath);
        } catch (...) {
            ax_SwitchWriteOldFileWithRevision(iVersion, iRevision);
            fReidentify();
            throw;
        }
        ax_SwitchWriteOldFileWithRevision(iVersion, iRevision);
        // Renewed before the write's code is looked at, because a failed write may already have
        // changed ids.
        const bool bReidentified = fReidentify();
        if (iWrite != 0)
            AX_RAISE("ax_WriteQox");
        if (!bReidentified)
            AX_RAISE("ax_CreateIdentification");
        return 0;
    });
}

// ---- One run ----

std::string st_ModelBaseName(const char* acModelFile)
{
    // Cuts the directory and the last extension: "/data/part.v2.qox" gives "part.v2". A name that
    // begins with its only dot, such as ".qox", stays whole. Null gives an empty text.
    std::string str = acModelFile != nullptr ? acModelFile : "";
    // Both separators are cut, since a model name may hold either kind.
    for (char c : {'/', '\\'}) {
        const char* pc = ax_StrRChr(str.c_str(), c);
        // pc points into str, so the tail is copied into a new string before str is replaced.
        if (pc != nullptr && pc > str.c_str())
            str = std::string(pc + 1);
    }
    const char* pc = ax_StrRChr(str.c_str(), '.');
    if (pc != nullptr && pc > str.c_str())
        str.resize(static_cast<size_t>(pc - str.c_str()));
    return str;
}

int st_CheckBodiesInterfereByExternalExe(InterferenceCheckResultList* pvzResult)
{
    static const char* const s_acName = "st_CheckBodiesInterfereByExternalExe";
    // Appends the records to the caller's list, which counts only when the return is 0.
    return KXU_GUARD_RC(s_acName, 99, [&] {
        KXU_CHECK(pvzResult != nullptr);
        char acTemp[261] = {};
        if (ax_GetTempDirectory(acTemp) != 0)
            AX_RAISE("ax_GetTempDirectory");
        const std::string strTemp = st_ToAcp(acTemp);
        char acModelName[260] = {};
        if (ax_GetModelFileNameToRead(ax_GetModel(), acModelName) != 0)
            AX_RAISE("ax_GetModelFileNameToRead");
        const std::string strBase = st_ToAcp(st_ModelBaseName(acModelName).c_str());
        const char* const acKey = std::getenv("QRV_SIMP_EXTERNAL_INTERFERENCE_CHECKER_PATH");
        const char* const acSetting = sp_GetExternalInterferenceCheckerPath();
        // A set environment key wins over the setting even when it is empty, and an empty folder
        // is then refused below.
        const char* const acFolder = acKey != nullptr ? acKey : acSetting;
        // Refused before anything is written: a kernel without a temporary
        // directory would put the files beside the process.
        if (acFolder == nullptr || acFolder[0] == '\0' || strTemp.empty())
            AX_RAISE("unexecutable command");

        ComponentFiles zComponents(strTemp);
        // Has to come before the model write, which changes the bodies' output names and may add
        // files to the directory.
        zComponents.Record();

        // The index is reserved by creating the model file exclusively, so
        // no other run can take the same names.
        std::string strModel, strLog, strResult;
        // For the model "part" the first try is part_tmp_0 with the endings .qox, .log and .csv.
        // If that model file exists, index 1 is tried. The loop ends once strModel is set.
        for (int i = 0; i < kMaxRunIndex && strModel.empty(); ++i) {
            const std::string strStem = st_JoinPath(strTemp, strBase + "_tmp_" + std::to_string(i));
            // O_EXCL makes the test for a free name and the creation one step. The mode gives
            // access to the owner alone.
            const int fd = ::open((strStem + ".qox").c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            if (fd < 0) {
                // Only a taken name is worth another index; other errors, such as a missing
                // directory, would come back for each one.
                if (errno == EEXIST)
                    continue;
                AX_RAISE("open");
            }
            ::close(fd);
            strModel = strStem + ".qox";
            strLog = strStem + ".log";
            strResult = strStem + ".csv";
        }
        if (strModel.empty())
            AX_RAISE("no free index for the temporary files");
        // Shared by the good and the failed end of a run; a deletion that fails is reported and
        // does not change the run's result.
        auto fCleanUp = [&] {
            if (st_DeleteTemporaryFiles(strModel.c_str(), strResult.c_str(), strLog.c_str()) != 0)
                ax_ErrorPush(s_acName, 1, "st_DeleteTemporaryFiles", __FILE__, __LINE__);
            zComponents.Delete();
        };
        const int iWrite = st_WriteQox(strModel.c_str());
        // Called before the write's code is tested, so the bodies have their own names back in
        // either case.
        zComponents.Collect();
        // The program has not run yet, so there is no log or result to delete. The unfinished
        // model file goes at every debug level.
        if (iWrite != 0) {
            ::unlink(strModel.c_str());
            zComponents.Delete();
            AX_RAISE("st_WriteQox");
        }

        const double dTolerance = sp_GetExternalInterferenceCheckerTolerance();
        try {
            const std::vector<std::string> vstrArgument = st_BuildCheckerArguments(
                st_ToAcp(acFolder), strModel, strResult, strLog, strTemp, dTolerance);
            bool bUnload = true;
            if (const char* acKeep = std::getenv("QRV_SIMP_NOT_STORE_BODIES_WHILE_CHECKING_BODIES_INTERFERE")) {
                char* pcStop = nullptr;
                errno = 0;
                const long l = std::strtol(acKeep, &pcStop, 10);
                // Only a number above 0 keeps the bodies loaded: "1" does, while "0", an empty
                // text or "abc" still unload them.
                bUnload = !(pcStop != acKeep && errno != ERANGE && l > 0);
            }
            // Bodies unloaded before a failing walk stopped are loaded back
            // too (loading a loaded body does nothing).
            int iWalk = 0;
            if (bUnload) {
                vuq::KacRollbackCurrentBody zCurrent(nullptr);
                iWalk = ax_DoForAll(reinterpret_cast<AX_ELEMENT*>(ax_GetModel()), AX_LIST_MODEL_BODY,
                                    st_StoreBody4ExternalCheck, 0);
            }
            // After a failed walk the program is not started. The failure is only noted here and
            // raised once the bodies are loaded again.
            const int iRun = iWalk == 0 ? st_ExecuteProcess(vstrArgument) : 99;
            if (bUnload) {
                ElementArray zBody;
                if (ax_GetModelAllBody(ax_GetModel(), &zBody.n, &zBody.apz) != 0)
                    AX_RAISE("ax_GetModelAllBody");
                for (int b = 0; b < zBody.n; ++b) {
                    // Passed by reference, so it is set to 1 afresh for each body.
                    int iOption = 1;
                    const int iRc = st_LoadBodyData2(st_AsBody(zBody.apz[b]), iOption);
                    // A body that fails to load is reported and the loop goes on, so the others
                    // still come back.
                    if (iRc != 0)
                        ax_ErrorPush(s_acName, iRc, "st_LoadBodyData2", __FILE__, __LINE__);
                }
            }
            if (iWalk != 0)
                AX_RAISE("ax_DoForAll");
            if (iRun != 0)
                AX_RAISE("st_ExecuteProcess");
            // The log only informs the user, so trouble in reading it is reported without failing
            // the run.
            if (st_TranscribeInterferenceCheckerLog(strLog.c_str()) != 0)
                ax_ErrorPush(s_acName, 1, "st_TranscribeInterferenceCheckerLog", __FILE__, __LINE__);
            if (st_ReadResultLog(strResult.c_str(), pvzResult) != 0)
                AX_RAISE("st_ReadResultLog");
        } catch (...) {
            // The temporary files go first, then every failure of the run is passed on under the
            // same message.
            fCleanUp();
            AX_RAISE("unexecutable command");
        }
        fCleanUp();
        return 0;
    });
}
