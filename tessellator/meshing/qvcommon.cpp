/*
 * Keeps the running body in a thread-local slot and turns the exception in flight into a log
 * record. PassOn and Absorb share LogCurrent, which rethrows the exception to sort it by type, and
 * differ in the log function they hand over and in the ending: PassOn throws on, Absorb stops
 * there. Both belong inside a catch block, because a bare throw with no exception in flight ends
 * the program.
 */
#include "tessellator/meshing/qvcommon.h"

#include "mox_utility/base/KxuException.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <exception>
#include <new>

namespace QvTess {

CQvBody*& BodySlot()
{
    // One run per thread at most; the entries keep runs from overlapping.
    thread_local CQvBody* pzBody = nullptr;
    // The reference is to the slot itself, so callers publish and withdraw a body by assigning
    // through it.
    return pzBody;
}

CQvBody& Body()
{
    CQvBody* pzBody = BodySlot();
    if (pzBody == nullptr) {
        throw QV_ERR_INTERNAL;
    }
    return *pzBody;
}

namespace {

using LogFn = void (*)(const char*, int32_t, const char*, const char*, int32_t);

// Gives ax_ErrorClear the exact LogFn signature, so that LogCurrent can take it in place of
// ax_ErrorPush.
void ClearLog(const char* acName, int32_t iCode, const char* acText, const char* acFile, int32_t iLine)
{
    ax_ErrorClear(acName, iCode, acText, acFile, iLine);
}

// Logs the exception in flight; answers the error to throw on (or -1 to
// rethrow it unchanged).
int32_t LogCurrent(LogFn pfnLog, const char* acName, const char* acFile, int iLine, const char* acUnknown)
{
    try {
        throw;
    } catch (_eTessError e) {
        pfnLog(acName, e, "QvTess Error.", acFile, iLine);
        return -1;
    } catch (const CQvDelaunay::EDelaunayError& e) {
        pfnLog(acName, e.m_iValue, "Delaunay Error.", acFile, iLine);
        return -1;
    } catch (const std::bad_alloc&) {
        pfnLog(acName, QV_ERR_MEMORY, "QvTess Error.", acFile, iLine);
        return QV_ERR_MEMORY;
    } catch (const std::exception& e) {
        pfnLog(acName, 0, e.what(), acFile, iLine);
        return -1;
    } catch (const KxuException& e) {
        pfnLog(acName, 0, e.GetMessage(), acFile, iLine);
        return -1;
    } catch (...) {
        pfnLog(acName, 99, acUnknown, acFile, iLine);
        return QV_ERR_INTERNAL;
    }
}

}  // namespace

void PassOn(const char* acName, const char* acFile, int iLine)
{
    const int32_t iReplace = LogCurrent(&ax_ErrorPush, acName, acFile, iLine, "Unknown exception.");
    // Zero is a real replacement code (QV_ERR_INTERNAL), so the test has to include it; only -1
    // means rethrow.
    if (iReplace >= 0) {
        throw static_cast<_eTessError>(iReplace);
    }
    // The caller's handler is still active here, so this passes on the original object with its
    // own type.
    throw;
}

void Absorb(const char* acName, const char* acFile, int iLine) noexcept
{
    try {
        LogCurrent(&ClearLog, acName, acFile, iLine, "Unknown exception");
    } catch (...) {
    }
}

void Skip(const char* acName, const char* acFile, int iLine) noexcept
{
    try {
        ax_ErrorClear(acName, 99, "Unknown error.", acFile, iLine);
    } catch (...) {
    }
}

}  // namespace QvTess
