/*
 * Writes text to a temporary file and publishes it by a rename, or keeps it in an unnamed scratch
 * file for copying. A holder goes through one of the open functions, takes text through its
 * stream, and ends in Commit or Discard. The scratch flag decides how it may end: a scratch file
 * cannot be committed, and its text reaches the destination through the copy function instead.
 */
#include "vuq_file/log/processing/ax_RecordOutputFile.h"

#include "platform/fs.h"
#include "vuq_env/environment/ax_SetSourceSystem.h"

#include "mox_utility/base/KxuString.h"

#include <cerrno>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string st_SystemPath(const char* acPath)
{
    return KxuSystemPath(acPath);
}

// The stream is the regular file of the path.
bool st_IsTheFileItself(FILE* pzFile, const char* acPath)
{
    // Device and inode numbers together identify a file, so two spellings of one path still match.
    // If either lookup fails the answer is false.
    struct stat zOpen = {};
    struct stat zNamed = {};
    return ::fstat(::fileno(pzFile), &zOpen) == 0 && ::stat(st_SystemPath(acPath).c_str(), &zNamed) == 0 &&
           S_ISREG(zNamed.st_mode) && zOpen.st_dev == zNamed.st_dev && zOpen.st_ino == zNamed.st_ino;
}

FILE* st_OpenNew(const std::string& strPath)
{
    const int iFd = ::open(strPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (iFd < 0)
        return nullptr;
    FILE* pzFile = ::fdopen(iFd, "w");
    if (pzFile == nullptr)
        ::close(iFd);
    return pzFile;
}

} // namespace

KelRecordOutputFile::~KelRecordOutputFile()
{
    Discard();
}

int KelRecordOutputFile::Open(const char* acTarget)
{
    if (acTarget == nullptr || acTarget[0] == '\0') {
        Discard();
        return 1;
    }
    return OpenBeside(st_SystemPath(acTarget));
}

int KelRecordOutputFile::OpenBeside(const std::string& strSystemTarget)
{
    Discard();
    if (strSystemTarget.empty())
        return 1;
    m_strTarget = strSystemTarget;
    // The process id keeps two processes writing the same target apart; a
    // name left behind by an earlier process of the same id is stepped over.
    const std::string strBase = m_strTarget + "." + std::to_string(static_cast<long long>(::getpid()));
    for (int i = 0; i < 100 && m_pzFile == nullptr; ++i) {
        // For the target out.qox and process 42 the names tried are out.qox.42.tmp, then
        // out.qox.42.1.tmp, up to out.qox.42.99.tmp.
        m_strTemp = strBase + (i == 0 ? std::string() : "." + std::to_string(i)) + ".tmp";
        m_pzFile = st_OpenNew(m_strTemp);
        // Only a name already taken is worth another try; an error such as a missing directory
        // would recur for each name.
        if (m_pzFile == nullptr && errno != EEXIST)
            break;
    }
    if (m_pzFile == nullptr) {
        m_strTemp.clear();
        m_strTarget.clear();
        return 2;
    }
    m_bScratch = false;
    return 0;
}

int KelRecordOutputFile::OpenScratch()
{
    Discard();
    std::string strPath = PlatFsGetTempPath() + "/qrv_rec_" + std::to_string(static_cast<long long>(::getpid())) +
                          "_XXXXXX";
    const int iFd = ::mkostemp(&strPath[0], O_CLOEXEC);
    if (iFd < 0)
        return 2;
    // Opened for reading as well, because the finished text is read back when it is copied.
    m_pzFile = ::fdopen(iFd, "w+");
    if (m_pzFile == nullptr) {
        ::close(iFd);
        ::unlink(strPath.c_str());
        return 2;
    }
    // Nobody else needs the name: the file lives as long as the stream.
    ::unlink(strPath.c_str());
    m_bScratch = true;
    return 0;
}

int KelRecordOutputFile::Commit()
{
    if (m_pzFile == nullptr || m_bScratch)
        return 1;
    bool bOk = std::fflush(m_pzFile) == 0 && std::ferror(m_pzFile) == 0;
    // Each call stands left of bOk so that it runs even after an earlier failure; with bOk first,
    // a failed flush would skip fclose and leak the stream. The order matters too: the stdio
    // buffer has to reach the system before fsync can push it to disk.
    bOk = ::fsync(::fileno(m_pzFile)) == 0 && bOk;
    bOk = std::fclose(m_pzFile) == 0 && bOk;
    // The stream is gone after fclose even if that reported an error, so the pointer is cleared
    // before the result is looked at. Otherwise Discard would close it twice.
    m_pzFile = nullptr;
    if (!bOk) {
        ::unlink(m_strTemp.c_str());
        m_strTemp.clear();
        return 2;
    }
    if (std::rename(m_strTemp.c_str(), m_strTarget.c_str()) != 0) {
        ::unlink(m_strTemp.c_str());
        m_strTemp.clear();
        return 3;
    }
    m_strTemp.clear();
    return 0;
}

void KelRecordOutputFile::Discard()
{
    if (m_pzFile != nullptr) {
        std::fclose(m_pzFile);
        m_pzFile = nullptr;
        if (!m_bScratch && !m_strTemp.empty())
            ::unlink(m_strTemp.c_str());
    }
    m_strTemp.clear();
    m_strTarget.clear();
    m_bScratch = false;
}

int ax_OpenOutputFor(FILE* pzStream, const char* acTarget, KelRecordOutputFile* pzOut)
{
    // A prepared stream stands for the name it was opened for, which the
    // model's stored name may not spell the same way (an added extension).
    std::string strPrepared;
    if (ax_GetPreparedOutputPath(pzStream, &strPrepared))
        return pzOut->OpenBeside(strPrepared) == 0 ? 0 : 2;
    const bool bNamed = pzStream != nullptr && acTarget != nullptr && acTarget[0] != '\0';
    // The checks run left to right: fileno needs a non-null stream, and Open is tried only for the
    // same file. If Open fails, control falls through to the scratch file, whereas a prepared
    // stream has no such fallback.
    if (bNamed && st_IsTheFileItself(pzStream, acTarget) && pzOut->Open(acTarget) == 0)
        return 0;
    return pzOut->OpenScratch() == 0 ? 0 : 2;
}

int ax_CopyRecordFile(FILE* pzFrom, FILE* pzTo)
{
    if (pzFrom == nullptr || pzTo == nullptr)
        return 1;
    if (std::fflush(pzFrom) != 0 || std::fseek(pzFrom, 0, SEEK_SET) != 0)
        return 2;
    char acBuffer[65536];
    for (;;) {
        // A short read ends the loop: 150000 bytes arrive as 65536, 65536 and 18928. A file of
        // exactly 65536 bytes needs a second read, which returns 0 and writes nothing.
        const size_t n = std::fread(acBuffer, 1, sizeof(acBuffer), pzFrom);
        if (n > 0 && std::fwrite(acBuffer, 1, n, pzTo) != n)
            return 3;
        if (n < sizeof(acBuffer))
            break;
    }
    // A short read means either end of file or an error, and only ferror tells them apart.
    if (std::ferror(pzFrom) != 0)
        return 2;
    return std::ferror(pzTo) != 0 ? 3 : 0;
}
