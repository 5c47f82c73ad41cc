/*
 * Reads and writes numbers with a decimal point by holding the calling thread in a numeric "C"
 * locale for the length of each library call. The outermost guard of a thread switches and later
 * restores, nested guards only count, and a rollback scope sets the count to 0 and gives the
 * user's locale back for a while. They share one thread-local state, so guards and scopes must end
 * on the thread that made them, in reverse order. The file functions convert names to UTF-8 and
 * turn failed assertions into logged null or -1 results.
 */
#include "mox_utility/base/KxuLocale.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuString.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>
#include <sys/stat.h>

namespace {

// The guards' state belongs to the thread whose locale they switch.
struct GuardState {
    // Set to 0 by a rollback scope although outer guards still live, so that the next guard counts
    // as outermost.
    int32_t nNesting = 0;
    locale_t zUser = nullptr;     // the locale the outermost guard found
    locale_t zNumericC = nullptr; // the locale it switched to
};

thread_local GuardState t_zState;

// Asks about the locale the thread uses at this moment, so it must run before the switch. An
// unknown name counts as not "C", which leads to a harmless extra switch.
bool IsNumericC()
{
    const char* acName = nl_langinfo(_NL_LOCALE_NAME(LC_NUMERIC));
    return acName != nullptr && (std::strcmp(acName, "C") == 0 || std::strcmp(acName, "POSIX") == 0);
}

// With bRange set, v is already saturated to 64 bits and only its sign matters. 2147483648 gives
// INT32_MAX and -2147483649 gives INT32_MIN, both with errno ERANGE.
int32_t ClampToLong32(long long v, bool bRange)
{
    if (bRange || v > INT32_MAX || v < INT32_MIN) {
        errno = ERANGE;
        return v < 0 ? INT32_MIN : INT32_MAX;
    }
    return static_cast<int32_t>(v);
}

void NoNumber(const char* acText, char** ppcEnd)
{
    if (ppcEnd != nullptr)
        *ppcEnd = const_cast<char*>(acText);
}

} // namespace

KxuAutoRestoreLocale::KxuAutoRestoreLocale()
{
    GuardState& s = t_zState;
    if (s.nNesting != 0) {
        ++s.nNesting;
        return;
    }
    // Outermost: keep what an enclosing rollback scope relies on.
    m_zOuterUser = s.zUser;
    m_zOuterC = s.zNumericC;
    // A zero argument only queries. The same locale is stored as both user and "C" locale first,
    // so a rollback also works when no switch follows.
    locale_t zCurrent = uselocale(static_cast<locale_t>(0));
    s.zUser = zCurrent;
    s.zNumericC = zCurrent;
    if (!IsNumericC()) {
        // The current locale belongs to the host and may be LC_GLOBAL_LOCALE, which newlocale
        // cannot take as a base, so a copy is used. On success newlocale takes the copy over; only
        // on failure is it still ours to free.
        locale_t zCopy = duplocale(zCurrent);
        locale_t zC = zCopy != static_cast<locale_t>(0) ? newlocale(LC_NUMERIC_MASK, "C", zCopy)
                                                        : static_cast<locale_t>(0);
        if (zC != static_cast<locale_t>(0)) {
            uselocale(zC);
            m_zPrevLocale = zCurrent;
            m_zNumericC = zC;
            s.zNumericC = zC;
            m_bSwitched = true;
        } else if (zCopy != static_cast<locale_t>(0)) {
            freelocale(zCopy); // a rejected locale leaves things as they were
        }
    }
    ++s.nNesting;
}

KxuAutoRestoreLocale::~KxuAutoRestoreLocale()
{
    GuardState& s = t_zState;
    --s.nNesting;
    if (s.nNesting != 0)
        return;
    if (m_bSwitched) {
        // The thread must leave the locale before it is freed.
        uselocale(m_zPrevLocale);
        freelocale(m_zNumericC);
    }
    // A guard opened inside a rollback scope has overwritten these fields with its own, now freed,
    // locale. The scope's destructor reads zNumericC afterwards and needs the enclosing guard's
    // value back.
    s.zUser = m_zOuterUser;
    s.zNumericC = m_zOuterC;
}

int32_t KxuAutoRestoreLocale::GetNestingCount()
{
    return t_zState.nNesting;
}

KxuTempRollbackLocale::KxuTempRollbackLocale()
{
    GuardState& s = t_zState;
    m_nSavedCount = s.nNesting;
    if (m_nSavedCount > 0) {
        uselocale(s.zUser);
        s.nNesting = 0;
    }
}

// Relies on guards opened within the scope having ended and put zNumericC back; the saved count
// then makes the outer guards nested as before.
KxuTempRollbackLocale::~KxuTempRollbackLocale()
{
    GuardState& s = t_zState;
    if (m_nSavedCount > 0) {
        uselocale(s.zNumericC);
        s.nNesting = m_nSavedCount;
    }
}

double mog_atof(const char* acText)
{
    if (acText == nullptr)
        return 0.0;
    KxuAutoRestoreLocale zLocale;
    return std::atof(acText);
}

// Plain atoi has no defined result beyond the int range; this one clamps
// there as strtol does.
int32_t mog_atoi(const char* acText)
{
    return mog_strtol(acText, nullptr, 10);
}

int32_t mog_atol(const char* acText)
{
    return mog_strtol(acText, nullptr, 10);
}

// Not clamped to 32 bits: strtoll itself saturates at the ends of the 64-bit range.
int64_t mog_atoi64(const char* acText)
{
    if (acText == nullptr)
        return 0;
    KxuAutoRestoreLocale zLocale;
    return std::strtoll(acText, nullptr, 10);
}

double mog_strtod(const char* acText, char** ppcEnd)
{
    if (acText == nullptr) {
        NoNumber(acText, ppcEnd);
        return 0.0;
    }
    KxuAutoRestoreLocale zLocale;
    return std::strtod(acText, ppcEnd);
}

int32_t mog_strtol(const char* acText, char** ppcEnd, int iBase)
{
    if (acText == nullptr) {
        NoNumber(acText, ppcEnd);
        return 0;
    }
    KxuAutoRestoreLocale zLocale;
    // The library sets errno on overflow but does not clear it on success; an old ERANGE would
    // otherwise be taken for an overflow here.
    errno = 0;
    long long v = std::strtoll(acText, ppcEnd, iBase);
    return ClampToLong32(v, errno == ERANGE);
}

uint32_t mog_strtoul(const char* acText, char** ppcEnd, int iBase)
{
    if (acText == nullptr) {
        NoNumber(acText, ppcEnd);
        return 0;
    }
    KxuAutoRestoreLocale zLocale;
    // As a 32-bit strtoul: a minus sign negates the value modulo 2^32, and a
    // magnitude beyond 32 bits saturates.
    const char* p = acText;
    // Skips the white space strtoull skips, just to find the sign; the conversion itself starts
    // again at acText.
    while (*p == ' ' || (*p >= '\t' && *p <= '\r'))
        ++p;
    bool bNegative = *p == '-';
    errno = 0;
    unsigned long long v = std::strtoull(acText, ppcEnd, iBase);
    bool bRange = errno == ERANGE;
    // strtoull returns "-5" as 2^64 - 5, and subtracting from 0 gives the 5 back for the range
    // check. "-4294967295" passes the check and ends as 1, while "-4294967296" saturates.
    unsigned long long nMagnitude = bNegative ? 0ULL - v : v;
    if (bRange || nMagnitude > UINT32_MAX) {
        errno = ERANGE;
        return UINT32_MAX;
    }
    return bNegative ? static_cast<uint32_t>(0ULL - nMagnitude) : static_cast<uint32_t>(nMagnitude);
}

int mog_fprintf(FILE* pzStream, const char* acFormat, ...)
{
    if (pzStream == nullptr || acFormat == nullptr)
        return -1;
    KxuAutoRestoreLocale zLocale;
    va_list args;
    va_start(args, acFormat);
    int n = std::vfprintf(pzStream, acFormat, args);
    va_end(args);
    return n;
}

int mog_printf(const char* acFormat, ...)
{
    if (acFormat == nullptr)
        return -1;
    KxuAutoRestoreLocale zLocale;
    va_list args;
    va_start(args, acFormat);
    int n = std::vfprintf(stdout, acFormat, args);
    va_end(args);
    return n;
}

int mog_vsprintf(char* acBuffer, size_t nBufferSize, const char* acFormat, va_list args)
{
    if (acBuffer == nullptr || nBufferSize == 0)
        return -1;
    if (acFormat == nullptr) {
        acBuffer[0] = '\0';
        return -1;
    }
    KxuAutoRestoreLocale zLocale;
    // Returns the length the whole text needs, not what was stored: 12345 into 4 bytes leaves
    // "123" and n = 5, which the check below turns into -1.
    int n = std::vsnprintf(acBuffer, nBufferSize, acFormat, args);
    if (n < 0) {
        acBuffer[0] = '\0';
        return -1;
    }
    // The text did not fit: the buffer holds it cut, and the call failed.
    if (static_cast<size_t>(n) >= nBufferSize)
        return -1;
    return n;
}

int mog_sprintf(char* acBuffer, size_t nBufferSize, const char* acFormat, ...)
{
    va_list args;
    va_start(args, acFormat);
    int n = mog_vsprintf(acBuffer, nBufferSize, acFormat, args);
    va_end(args);
    return n;
}

int mog_sprintf(std::string& strOut, const char* acFormat, ...)
{
    // Emptied before formatting, so neither the format nor an argument may point into strOut.
    strOut.clear();
    if (acFormat == nullptr)
        return -1;
    KxuAutoRestoreLocale zLocale;
    va_list args;
    va_start(args, acFormat);
    va_list argsCopy;
    // The measuring pass uses up args, so the writing pass needs its own copy.
    va_copy(argsCopy, args);
    int n = std::vsnprintf(nullptr, 0, acFormat, args);
    va_end(args);
    if (n >= 0) {
        // One extra byte for the terminator, cut off again below: "12345" needs 6 bytes and ends
        // with size 5.
        strOut.resize(static_cast<size_t>(n) + 1);
        int m = std::vsnprintf(&strOut[0], strOut.size(), acFormat, argsCopy);
        strOut.resize(m == n ? static_cast<size_t>(n) : 0);
        if (m != n)
            n = -1;
    }
    va_end(argsCopy);
    return n < 0 ? -1 : n;
}

int mog_sscanf(const char* acText, const char* acFormat, ...)
{
    if (acText == nullptr || acFormat == nullptr)
        return EOF;
    KxuAutoRestoreLocale zLocale;
    va_list args;
    va_start(args, acFormat);
    int n = std::vsscanf(acText, acFormat, args);
    va_end(args);
    return n;
}

FILE* mog_fopen(const char* acFileName, const char* acMode)
{
    return KXU_GUARD_RC("mog_fopen", static_cast<FILE*>(nullptr), [&] {
        // The text of the condition becomes the log message, so rewording it changes the record.
        KXU_ASSERT(acFileName != NULL);
        KXU_ASSERT(acMode != NULL);
        // The system takes UTF-8 names.
        std::string strName = KxuString(acFileName, KxuString::GetCurrentCharSetMode()).GetUTF8String();
        // A file that cannot be opened is an ordinary null result with the system's errno; nothing
        // is logged.
        FILE* pFile = std::fopen(strName.c_str(), acMode);
        // Linux opens a directory for reading; its "contents" would read as
        // an empty file. Like Windows, refuse it as a file that cannot be
        // opened.
        struct stat zStat;
        if (pFile != nullptr && fstat(fileno(pFile), &zStat) == 0 && S_ISDIR(zStat.st_mode)) {
            std::fclose(pFile);
            // Set after fclose, which may change errno itself.
            errno = EISDIR;
            return static_cast<FILE*>(nullptr);
        }
        return pFile;
    });
}

int mog_fclose(FILE* pzStream)
{
    if (pzStream == nullptr)
        return EOF;
    return std::fclose(pzStream);
}

int mog_remove(const char* acFileName)
{
    return KXU_GUARD_RC("mog_remove", -1, [&] {
        KXU_ASSERT(acFileName != NULL);
        std::string strName = KxuString(acFileName, KxuString::GetCurrentCharSetMode()).GetUTF8String();
        return std::remove(strName.c_str());
    });
}
