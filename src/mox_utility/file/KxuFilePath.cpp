#include "mox_utility/file/KxuFilePath.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuString.h"

namespace {

constexpr char kSeparator = '/';

// The searches read the stored code-page bytes (mode 0) so that a trail byte
// of a double-byte character is never taken for a separator or a point; the
// mode is passed, never set, so other threads keep theirs.

// Index of the last separator, or npos.
size_t FindLastSeparator(const std::string& strPath)
{
    const char* ac = strPath.c_str();
    const char* pcSlash = mog_strrchr(ac, '/', KXU_CHARSET_ACP);
    const char* pcBackslash = mog_strrchr(ac, '\\', KXU_CHARSET_ACP);
    const char* pc = pcSlash > pcBackslash ? pcSlash : pcBackslash;
    return pc != nullptr ? static_cast<size_t>(pc - ac) : std::string::npos;
}

// Index of the extension's point, or npos.
size_t FindExtension(const std::string& strPath)
{
    const size_t iSep = FindLastSeparator(strPath);
    const size_t iStart = iSep == std::string::npos ? 0 : iSep + 1;
    const char* ac = strPath.c_str();
    const char* pcPoint = mog_strrchr(ac + iStart, '.', KXU_CHARSET_ACP);
    if (pcPoint == nullptr || pcPoint == ac + iStart)
        return std::string::npos;
    return static_cast<size_t>(pcPoint - ac);
}

bool IsSeparator(char c)
{
    return c == '/' || c == '\\';
}

std::string ToAcp(const std::string& strText)
{
    return KxuString(strText, KxuString::GetCurrentCharSetMode()).GetAcpString();
}

std::string FromAcp(const std::string& strAcp)
{
    KxuString str(strAcp, KXU_CHARSET_ACP);
    return str.GetString();
}

} // namespace

KxuFilePath::KxuFilePath() = default;

KxuFilePath::KxuFilePath(const std::string& strPath) : m_strPath(ToAcp(strPath)) {}

KxuFilePath::KxuFilePath(const char* acPath) : m_strPath(ToAcp(acPath != nullptr ? acPath : "")) {}

KxuFilePath::KxuFilePath(const KxuString& strPath) : m_strPath(strPath.GetAcpString()) {}

KxuFilePath& KxuFilePath::operator=(const KxuString& strPath)
{
    m_strPath = strPath.GetAcpString();
    return *this;
}

KxuFilePath::~KxuFilePath() = default;

KxuFilePath& KxuFilePath::AppendName(const std::string& strName)
{
    return KXU_GUARD("KxuFilePath::AppendName", [&]() -> KxuFilePath& {
        const std::string strAcp = ToAcp(strName);
        if (m_strPath.empty()) {
            m_strPath = strAcp;
            return *this;
        }
        if (FindLastSeparator(m_strPath) + 1 != m_strPath.size())
            m_strPath += kSeparator;
        m_strPath += strAcp;
        return *this;
    });
}

std::string KxuFilePath::GetDirectory() const
{
    return KXU_GUARD("KxuFilePath::GetDirectory", [&] {
        const size_t iSep = FindLastSeparator(m_strPath);
        if (iSep == std::string::npos)
            return std::string();
        return FromAcp(m_strPath.substr(0, iSep + 1));
    });
}

std::string KxuFilePath::GetFileName() const
{
    return KXU_GUARD("KxuFilePath::GetFileName", [&] {
        const size_t iSep = FindLastSeparator(m_strPath);
        return FromAcp(iSep == std::string::npos ? m_strPath : m_strPath.substr(iSep + 1));
    });
}

std::string KxuFilePath::GetExtension() const
{
    return KXU_GUARD("KxuFilePath::GetExtension", [&] {
        const size_t iPoint = FindExtension(m_strPath);
        return iPoint == std::string::npos ? std::string() : m_strPath.substr(iPoint);
    });
}

KxuFilePath& KxuFilePath::ReplaceExtension(const std::string& strExtension)
{
    return KXU_GUARD("KxuFilePath::ReplaceExtension", [&]() -> KxuFilePath& {
        const size_t iPoint = FindExtension(m_strPath);
        if (iPoint != std::string::npos)
            m_strPath.erase(iPoint);
        m_strPath += strExtension;
        return *this;
    });
}

KxuFilePath& KxuFilePath::RemoveLastSeparator()
{
    return KXU_GUARD("KxuFilePath::RemoveLastSeparator", [&]() -> KxuFilePath& {
        if (m_strPath.size() == 2 && IsSeparator(m_strPath[0]) && IsSeparator(m_strPath[1])) {
            m_strPath.clear();
            return *this;
        }
        const size_t iSep = FindLastSeparator(m_strPath);
        if (iSep != std::string::npos && iSep + 1 == m_strPath.size())
            m_strPath.erase(iSep);
        return *this;
    });
}
