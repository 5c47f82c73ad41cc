/*
 * Keeps a fixed-size stack of failure records for the calling thread and writes it out as text.
 * Pushing, popping and clearing change the stack in the thread context without a lock. Printing
 * takes a process-wide lock, opens one Output, sends its lines to the thread's callback and to a
 * file or stderr, and closes the file before the lock is released. With the immediate flag set,
 * pushes, pops and clears that remove something print as well. ER_OUTFILE redirects the output and
 * QRV_ER_STAT_ADD_MODE can force appending.
 */
#include "nurbs/zb/er_stack.h"

#include <omp.h>

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>

namespace {

// One lock serves all threads, because threads with separate stacks may still write to the same
// file. It is not recursive and is held while the callback runs, so a callback must not call a
// function that prints.
std::mutex& ErrorOutputLock()
{
    static std::mutex m;
    return m;
}

ER_STACK& Stack()
{
    return zbGetThreadContext()->zErStack;
}

// Copies at most nSize - 1 bytes and always terminates the result, so nSize must be at least 1. In
// a 35-byte field a name of 35 characters keeps its first 34.
void CopyCut(char* acDest, size_t nSize, const char* acSrc)
{
    if (acSrc == nullptr) {
        acDest[0] = '\0';
        return;
    }
    size_t n = std::strlen(acSrc);
    if (n > nSize - 1)
        n = nSize - 1;
    std::memcpy(acDest, acSrc, n);
    acDest[n] = '\0';
}

bool AppendModeForced()
{
    const char* ac = std::getenv("QRV_ER_STAT_ADD_MODE");
    if (ac == nullptr)
        return false;
    char* acEnd = nullptr;
    long l = std::strtol(ac, &acEnd, 10);
    // An unmoved acEnd means that no number was found. Text after a number is ignored: "2" and
    // "3x" force appending, "0" and "abc" do not.
    return acEnd != ac && l > 0;
}

// Output of one printing operation: opened under the error-output lock,
// closed when the operation ends.
class Output {
public:
    // bAlwaysWrite: push, pop, clear and print-to-file write lines even when
    // the opening step decided on no output.
    Output(const char* acName, const char* acMode, bool bAlwaysWrite)
    {
        const char* acOut = std::getenv("ER_OUTFILE");
        const char* acPath = acOut != nullptr ? acOut : acName;
        if (AppendModeForced())
            acMode = "a";
        // A non-empty path is opened, and m_bWrite is set even if fopen fails. A null path also
        // writes, while an empty one leaves the lines to the callback unless bAlwaysWrite is set.
        if (acPath != nullptr && acPath[0] != '\0') {
            m_pFile = std::fopen(acPath, acMode);
            m_bWrite = true;
        } else if (acPath == nullptr) {
            m_bWrite = true;
        } else {
            m_bWrite = false;
        }
        if (bAlwaysWrite)
            m_bWrite = true;
    }
    ~Output()
    {
        // m_pFile stays null when lines go to stderr, so stderr is never closed here.
        if (m_pFile != nullptr)
            std::fclose(m_pFile);
    }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    void Line(const char* acLine)
    {
        const ER_STACK& z = Stack();
        // The callback gets the line before m_bWrite is tested, so it receives output even when
        // nothing is written.
        if (z.pfCallback != nullptr)
            z.pfCallback(z.pUser, acLine);
        if (!m_bWrite)
            return;
        // Reached without a file when the path was null or could not be opened, or when
        // bAlwaysWrite overrode an empty path.
        std::FILE* p = m_pFile != nullptr ? m_pFile : stderr;
        std::fputs(acLine, p);
        std::fputc('\n', p);
    }

    void TimeStamp()
    {
        std::time_t t = std::time(nullptr);
        std::tm tmLocal{};
        localtime_r(&t, &tmLocal);
        char ac[128];
        // omp_get_thread_num() is 0 outside a parallel region, so threads started by other means
        // also print as 000.
        std::snprintf(ac, sizeof(ac), "%04d/%02d/%02d %02d:%02d:%02d printed in thread %03d",
                      tmLocal.tm_year + 1900, tmLocal.tm_mon + 1, tmLocal.tm_mday, tmLocal.tm_hour,
                      tmLocal.tm_min, tmLocal.tm_sec, omp_get_thread_num());
        Line(ac);
    }

    // Prints entries iFirst..iLast (iLast -1 = newest) with the header.
    void Entries(int32_t iFirst, int32_t iLast)
    {
        const ER_STACK& z = Stack();
        if (iFirst < 0)
            return;
        if (iLast == -1)
            iLast = z.nEntry - 1;
        // A range past the newest entry prints nothing, not even the header. An empty stack passes
        // this test, so its header still appears with no lines below it.
        if (iLast >= z.nEntry && z.nEntry > 0)
            return;
        Line("Index RC     FunctionName                        Comment");
        for (int32_t i = iFirst; i <= iLast && i < z.nEntry; ++i) {
            char ac[ER_NAME_SIZE + ER_COMMENT_SIZE + 64];
            // Name and comment are passed as arguments, never as the format, so a "%d" inside a
            // comment is printed literally.
            std::snprintf(ac, sizeof(ac), "%2" PRId32 "th  %6" PRId32 "  %-35s %s", i, z.aEntry[i].iCode,
                          z.aEntry[i].acName, z.aEntry[i].acComment);
            Line(ac);
        }
    }

private:
    std::FILE* m_pFile = nullptr;
    bool m_bWrite = false;
};

// In immediate mode each change of the stack is written to the error file
// as it happens.
void LogImmediate(const ER_STACK& z, const char* acLine)
{
    if (z.iImmediate == 0)
        return;
    std::lock_guard<std::mutex> lock(ErrorOutputLock());
    // Declared after the lock and therefore destroyed first: the file is flushed and closed while
    // other threads are still kept out.
    Output out(z.acFileName, "a", true);
    out.Line(acLine);
    out.TimeStamp();
}

} // namespace

extern "C" int erPush(const char* acFuncName, uint32_t uiCode, const char* acComment)
{
    ER_STACK& z = Stack();
    // A full stack drops the new record and keeps the older ones; the caller still gets 0.
    if (z.nEntry >= ER_STACK_CAPACITY)
        return 0;
    ER_STACK_ENTRY& e = z.aEntry[z.nEntry];
    CopyCut(e.acName, sizeof(e.acName), acFuncName);
    CopyCut(e.acComment, sizeof(e.acComment), acComment);
    e.iCode = static_cast<int32_t>(uiCode);
    ++z.nEntry;
    if (z.iImmediate != 0) {
        std::lock_guard<std::mutex> lock(ErrorOutputLock());
        Output out(z.acFileName, "a", true);
        out.Line("erPush : ");
        out.TimeStamp();
        // The entry must already be counted, since Entries refuses an index at or above nEntry.
        // After the first push this prints the range 0..0.
        out.Entries(z.nEntry - 1, z.nEntry - 1);
    }
    return 0;
}

extern "C" int erPop(ER_STACK_ENTRY** ppzEntry, int32_t* piCode, char** pacComment)
{
    ER_STACK& z = Stack();
    ER_STACK_ENTRY* pzEntry = nullptr;
    if (z.nEntry > 0) {
        // The caller gets a pointer into the stack's own array, not a copy. The popped record
        // stays readable until a later push reuses its slot.
        pzEntry = &z.aEntry[z.nEntry - 1];
        --z.nEntry;
    }
    if (ppzEntry != nullptr)
        *ppzEntry = pzEntry;
    if (piCode != nullptr)
        *piCode = pzEntry != nullptr ? pzEntry->iCode : 0;
    if (pacComment != nullptr)
        *pacComment = pzEntry != nullptr ? pzEntry->acComment : nullptr;
    // Logged even when the stack was already empty, unlike erClear, which returns before logging.
    LogImmediate(z, "erPop : ");
    return 0;
}

extern "C" int erClear(void)
{
    ER_STACK& z = Stack();
    if (z.nEntry == 0)
        return 0;
    z.nEntry = 0;
    LogImmediate(z, "erClear : ");
    return 0;
}

extern "C" int erClearTo(int32_t nKeep)
{
    ER_STACK& z = Stack();
    if (nKeep < 0)
        nKeep = 0;
    if (z.nEntry <= nKeep)
        return 0;
    z.nEntry = nKeep;
    LogImmediate(z, "erClear : ");
    return 0;
}

extern "C" int erPrint(void)
{
    ER_STACK& z = Stack();
    std::lock_guard<std::mutex> lock(ErrorOutputLock());
    // Without bAlwaysWrite, an empty file name and no ER_OUTFILE mean that only the callback sees
    // the print.
    Output out(z.acFileName, "a", false);
    out.Line("erPrint : ");
    out.TimeStamp();
    out.Entries(0, -1);
    return 0;
}

extern "C" int erPrintStack(void)
{
    return erPrint();
}

extern "C" int erPrintToFile(const char* acFileName)
{
    std::lock_guard<std::mutex> lock(ErrorOutputLock());
    // ER_OUTFILE takes precedence over acFileName here too, and a null name prints to stderr.
    Output out(acFileName, "a", true);
    out.Line("erPrint : ");
    out.TimeStamp();
    out.Entries(0, -1);
    return 0;
}

extern "C" int erGetNum(int32_t* pnEntry)
{
    if (pnEntry == nullptr)
        return 1;
    *pnEntry = Stack().nEntry;
    return 0;
}

extern "C" int erGetFileName(char* acBuffer)
{
    if (acBuffer == nullptr)
        return 1;
    // The whole field is copied whatever the length of the name, so acBuffer must have room for
    // ER_FILENAME_SIZE bytes.
    std::memcpy(acBuffer, Stack().acFileName, ER_FILENAME_SIZE);
    return 0;
}

extern "C" int erSetFileName(const char* acFileName)
{
    if (acFileName == nullptr)
        return 1;
    // The terminator needs the last byte, so a name of exactly ER_FILENAME_SIZE characters is
    // refused and the old name stays.
    if (std::strlen(acFileName) >= ER_FILENAME_SIZE)
        return 2;
    std::strcpy(Stack().acFileName, acFileName);
    return 0;
}

extern "C" void erSetCallback(void* pUser, ER_PRINT_CALLBACK pfCallback)
{
    ER_STACK& z = Stack();
    z.pUser = pUser;
    z.pfCallback = pfCallback;
}

extern "C" void erGetCallback(void** ppUser, ER_PRINT_CALLBACK* ppfCallback)
{
    const ER_STACK& z = Stack();
    if (ppUser != nullptr)
        *ppUser = z.pUser;
    if (ppfCallback != nullptr)
        *ppfCallback = z.pfCallback;
}

extern "C" int erPrintString(const char* acText, int iNewFile)
{
    ER_STACK& z = Stack();
    // A file named by ER_OUTFILE may be shared with other tools: never empty it.
    const char* acMode = (iNewFile != 0 && std::getenv("ER_OUTFILE") == nullptr) ? "w" : "a";
    std::lock_guard<std::mutex> lock(ErrorOutputLock());
    // "w" may still become "a" inside Output when appending is forced.
    Output out(z.acFileName, acMode, false);
    out.Line(acText != nullptr ? acText : "");
    return 0;
}
