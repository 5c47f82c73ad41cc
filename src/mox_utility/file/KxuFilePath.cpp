/*
 * Converts a path to the file system's form when it comes in, and does the joining, splitting and
 * cutting on those stored bytes. Parts handed out by the getters go through the opposite
 * conversion. Two helpers find the last separator and the extension, with npos for none, and the
 * members build on them. The searches name their character-set mode, so they do not depend on the
 * process-wide one.
 */
#include "mox_utility/file/KxuFilePath.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuString.h"

namespace {

constexpr char kSeparator = '/';

// The path is kept as the file system takes it (UTF-8), so that a name of
// any script keeps its bytes; no byte of a UTF-8 sequence is a separator or
// a point, so the searches read bytes.

// Index of the last separator, or npos.
size_t FindLastSeparator(const std::string& strPath)
{
    const char* ac = strPath.c_str();
    const char* pcSlash = mog_strrchr(ac, '/', KXU_CHARSET_FILE_SYSTEM);
    const char* pcBackslash = mog_strrchr(ac, '\\', KXU_CHARSET_FILE_SYSTEM);
    // Both separators may occur in one path, and the later one counts: in mixed\dir/last.tar.gz
    // the slash at index 9 beats the backslash at index 5.
    const char* pc = pcSlash > pcBackslash ? pcSlash : pcBackslash;
    return pc != nullptr ? static_cast<size_t>(pc - ac) : std::string::npos;
}

// Index of the extension's point, or npos.
size_t FindExtension(const std::string& strPath)
{
    const size_t iSep = FindLastSeparator(strPath);
    // Searching the file name alone keeps out a point in a directory: D:\d.x\file has no
    // extension.
    const size_t iStart = iSep == std::string::npos ? 0 : iSep + 1;
    const char* ac = strPath.c_str();
    const char* pcPoint = mog_strrchr(ac + iStart, '.', KXU_CHARSET_FILE_SYSTEM);
    // A point at the very start belongs to the name, as in .profile.
    if (pcPoint == nullptr || pcPoint == ac + iStart)
        return std::string::npos;
    return static_cast<size_t>(pcPoint - ac);
}

bool IsSeparator(char c)
{
    return c == '/' || c == '\\';
}

std::string ToSystem(const std::string& strText)
{
    return KxuSystemPath(strText);
}

std::string FromSystem(const std::string& strSystem)
{
    return KxuPathFromSystem(strSystem);
}

} // namespace

KxuFilePath::KxuFilePath() = default;

KxuFilePath::KxuFilePath(const std::string& strPath) : m_strPath(ToSystem(strPath)) {}

// A null pointer counts as an empty path.
KxuFilePath::KxuFilePath(const char* acPath) : m_strPath(ToSystem(acPath != nullptr ? acPath : "")) {}

// A KxuString yields UTF-8 itself, so the current mode plays no part here.
KxuFilePath::KxuFilePath(const KxuString& strPath) : m_strPath(strPath.GetUTF8String()) {}

KxuFilePath& KxuFilePath::operator=(const KxuString& strPath)
{
    m_strPath = strPath.GetUTF8String();
    return *this;
}

KxuFilePath::~KxuFilePath() = default;

KxuFilePath& KxuFilePath::AppendName(const std::string& strName)
{
    return KXU_GUARD("KxuFilePath::AppendName", [&]() -> KxuFilePath& {
        const std::string strSystem = ToSystem(strName);
        if (m_strPath.empty()) {
            m_strPath = strSystem;
            return *this;
        }
        // Without a separator npos + 1 wraps to 0, which cannot equal the size of a non-empty
        // path, so one is added.
        if (FindLastSeparator(m_strPath) + 1 != m_strPath.size())
            m_strPath += kSeparator;
        m_strPath += strSystem;
        return *this;
    });
}

std::string KxuFilePath::GetDirectory() const
{
    return KXU_GUARD("KxuFilePath::GetDirectory", [&] {
        const size_t iSep = FindLastSeparator(m_strPath);
        if (iSep == std::string::npos)
            return std::string();
        return FromSystem(m_strPath.substr(0, iSep + 1));
    });
}

std::string KxuFilePath::GetFileName() const
{
    return KXU_GUARD("KxuFilePath::GetFileName", [&] {
        const size_t iSep = FindLastSeparator(m_strPath);
        return FromSystem(iSep == std::string::npos ? m_strPath : m_strPath.substr(iSep + 1));
    });
}

std::string KxuFilePath::GetExtension() const
{
    return KXU_GUARD("KxuFilePath::GetExtension", [&] {
        const size_t iPoint = FindExtension(m_strPath);
        return iPoint == std::string::npos ? std::string() : FromSystem(m_strPath.substr(iPoint));
    });
}

KxuFilePath& KxuFilePath::ReplaceExtension(const std::string& strExtension)
{
    return KXU_GUARD("KxuFilePath::ReplaceExtension", [&]() -> KxuFilePath& {
        const size_t iPoint = FindExtension(m_strPath);
        if (iPoint != std::string::npos)
            m_strPath.erase(iPoint);
        m_strPath += ToSystem(strExtension);
        return *this;
    });
}

KxuFilePath& KxuFilePath::RemoveLastSeparator()
{
    return KXU_GUARD("KxuFilePath::RemoveLastSeparator", [&]() -> KxuFilePath& {
        // Without this case only the second separator would go, and // would become /.
        if (m_strPath.size() == 2 && IsSeparator(m_strPath[0]) && IsSeparator(m_strPath[1])) {
            m_strPath.clear();
            return *this;
        }
        const size_t iSep = FindLastSeparator(m_strPath);
        // At most one separator is dropped, and only in last place: a// becomes a/, and / becomes
        // empty.
        if (iSep != std::string::npos && iSep + 1 == m_strPath.size())
            m_strPath.erase(iSep);
        return *this;
    });
}
