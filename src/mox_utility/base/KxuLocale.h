// Locale guards and the locale-safe wrappers of runtime-library functions.
// Numbers are written and read with the "C" numeric conventions whatever
// locale the host application has set. The guards switch the calling
// thread's locale (uselocale), never the process's.
#ifndef KXU_LOCALE_H
#define KXU_LOCALE_H

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <locale.h>
#include <string>

// While alive, the calling thread's numeric category is "C". Only the
// outermost guard of a thread switches and restores; inner ones count.
class KxuAutoRestoreLocale {
public:
    KxuAutoRestoreLocale();
    KxuAutoRestoreLocale(const KxuAutoRestoreLocale&) = delete;
    KxuAutoRestoreLocale& operator=(const KxuAutoRestoreLocale&) = delete;
    virtual ~KxuAutoRestoreLocale();

    // True when this guard changed the locale and will restore it.
    bool IsSwitched() const { return m_bSwitched; }
    // Live guards of the calling thread (0 inside a rollback scope).
    static int32_t GetNestingCount();

private:
    bool m_bSwitched = false;
    locale_t m_zPrevLocale = nullptr;   // the thread's locale before the switch
    locale_t m_zNumericC = nullptr;     // that locale with numeric "C"; owned
    locale_t m_zOuterUser = nullptr;    // the state of an enclosing rollback
    locale_t m_zOuterC = nullptr;
};

// Puts the user's numeric locale back for a callback into user code run
// inside guards; a guard opened within starts afresh.
class KxuTempRollbackLocale {
public:
    KxuTempRollbackLocale();
    KxuTempRollbackLocale(const KxuTempRollbackLocale&) = delete;
    KxuTempRollbackLocale& operator=(const KxuTempRollbackLocale&) = delete;
    virtual ~KxuTempRollbackLocale();

private:
    int32_t m_nSavedCount = 0;
};

// The wrapped functions return what the library returns, with 32-bit "long"
// results (out-of-range values saturate as a 32-bit strtol/strtoul would).
// A null text reads as no number (0, end pointer = the text). mog_atoi
// reads as base-10 mog_strtol, so it too saturates past the int range.
double mog_atof(const char* acText);
int32_t mog_atoi(const char* acText);
int32_t mog_atol(const char* acText);
int64_t mog_atoi64(const char* acText);
double mog_strtod(const char* acText, char** ppcEnd);
int32_t mog_strtol(const char* acText, char** ppcEnd, int iBase);
uint32_t mog_strtoul(const char* acText, char** ppcEnd, int iBase);

int mog_fprintf(FILE* pzStream, const char* acFormat, ...) __attribute__((format(printf, 2, 3)));
int mog_printf(const char* acFormat, ...) __attribute__((format(printf, 1, 2)));
// Bounded: writes at most nBufferSize bytes, terminator included. Returns the
// count written, or -1 on a library failure or when the text did not fit
// (the buffer then holds the cut text, still terminated).
int mog_sprintf(char* acBuffer, size_t nBufferSize, const char* acFormat, ...) __attribute__((format(printf, 3, 4)));
int mog_vsprintf(char* acBuffer, size_t nBufferSize, const char* acFormat, va_list args)
    __attribute__((format(printf, 3, 0)));
// A character array bounds itself.
template <size_t N>
__attribute__((format(printf, 2, 3))) int mog_sprintf(char (&acBuffer)[N], const char* acFormat, ...)
{
    va_list args;
    va_start(args, acFormat);
    int n = mog_vsprintf(acBuffer, N, acFormat, args);
    va_end(args);
    return n;
}
// Formats into strOut (replacing it). Returns its length, or -1.
int mog_sprintf(std::string& strOut, const char* acFormat, ...) __attribute__((format(printf, 2, 3)));
// The count of converted fields, or EOF; EOF for a null text or format.
int mog_sscanf(const char* acText, const char* acFormat, ...) __attribute__((format(scanf, 2, 3)));

// File names are in the current character-set mode; the name handed to the
// system is its UTF-8 form. Failures are logged and answered with null / -1.
// A directory is not a file: mog_fopen refuses it (errno EISDIR) in every mode.
FILE* mog_fopen(const char* acFileName, const char* acMode);
int mog_fclose(FILE* pzStream);
int mog_remove(const char* acFileName);

#endif
