/*
 * Keeps the NURBS library's settings, error stack and work buffers per thread and hands out
 * pointers into them. An accessor goes through zbGetThreadContext to the storage object, which
 * returns the calling thread's cached context or allocates one with defaults on first use; the
 * destructor of a pthread key frees it when the thread ends. Copies move the whole struct and then
 * put the target's own work buffers back. The running of geometry-change hooks and the table of
 * surface generation numbers are shared by all threads, so each sits behind a process-wide lock.
 */
#include "nurbs/zb/zb_context.h"

#include <pthread.h>
#include <sys/syscall.h>
#include <unistd.h>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <unordered_map>

#include "nurbs/zb/er_stack.h"

namespace {

// The mutex is built on the first call, so code that runs before main can already lock it.
std::mutex& EnvironmentLock()
{
    static std::mutex m;
    return m;
}

std::mutex& NotificationLock()
{
    static std::mutex m;
    return m;
}

// Default hook. Because it is a real function and not null, zbHasGeomChangeHook answers 1 for a
// context with defaults.
void DoNothingHook(ZB_CHANGE_HEADER*) {}

// Generation numbers of the surfaces the allocator made. A side table keeps
// the surface record (and so every stored file) as it is.
struct SurfaceGenerations {
    // Guards both the table and the counter; hold it for every access to either.
    std::mutex lock;
    std::unordered_map<const NF_SURFACE*, uint64_t> table;
    // Last number given out. It is raised before use, so the first surface gets 1 and 0 stays free
    // to mean "no number".
    uint64_t last = 0;
};

SurfaceGenerations& Generations()
{
    // Never destroyed: surfaces may still be freed while the process exits.
    static SurfaceGenerations* s_p = new SurfaceGenerations;
    return *s_p;
}

const double kTwoPi = 6.283185307179586;

// Defaults of every member but the error stack and the work buffers.
void SetDefaultSettings(ZB_THREAD_CONTEXT& z)
{
    z.zTol.pnttol = 0.0;
    z.zTol.undflw = 0.0;
    z.zTol.fittol = 0.0;
    z.prmtol = 0.0;
    z.zerotol = 0.0;
    z.poletol = 0.0;
    z.seamtol = 0.0;
    z.scrone = 1.0;
    z.scrzero = 0.0;
    z.pfGeomChangeHook = DoNothingHook;
    // Four boundaries enclose three segments over the full turn.
    z.zRevolution = ZB_REVOLUTION_SETTINGS{kTwoPi, 0, 4};
    // Clears the whole angle table, which also sets angle[0] to 0 and leaves the entries past the
    // used ones at 0.
    std::memset(&z.zCircle, 0, sizeof(z.zCircle));
    // Boundaries at 0, 2*pi/3, 4*pi/3 and 2*pi: three arcs of 120 degrees, matching stepang and
    // the nangle of 4 below.
    z.zCircle.angle[1] = 2.0943951023931957;
    z.zCircle.angle[2] = 4.188790204786391;
    z.zCircle.angle[3] = kTwoPi;
    z.zCircle.stepang = 120.0;
    z.zCircle.cptype = 0;
    z.zCircle.nangle = 4;
    z.uiFitParam = 20;
    z.uiDumpCounter = 0;
    z.zConic = ZB_CONIC_STATE{-1.0, 0};
    z.iProjectionSwitch = 1;
    z.zProjection = ZB_PROJECTION_SETTINGS{-1.0, 0};
    z.iUvChainNext = 0;
    z.adUvLastUV[0] = z.adUvLastUV[1] = 0.0;
    z.zUvChain = UV_CHAIN_STATE{nullptr, 0, 0};
    z.iUvSelfIntSwitch = 0;
    z.iUvBndRangeRefine = 0;
    z.zUvRefForNext = UV_REF_FOR_NEXT{nullptr, 0.0, 0.0, 0};
    z.zUvPassBlock = UV_PASS_POINT_BLOCK{};
    z.zUvSettings = UV_CURVE_SETTINGS{15, 5, 0, 0, 0, 0, 0, 0};
    z.iCasualFlag = 0;
    // Negative means no owner, so zbIsOwnerThread answers 0 until an id is stored.
    z.iOwnerThreadId = -1;
}

void SetDefaultErrorStack(ER_STACK& z)
{
    // Besides the entries this drops the file name, the print callback and its user pointer, so a
    // caller that needs them must set them again after a reset.
    std::memset(&z, 0, sizeof(z));
    std::lock_guard<std::mutex> lock(EnvironmentLock());
    z.iImmediate = std::getenv("ER_IMMEDIATELY") != nullptr ? 1 : 0;
}

void ReleaseBuffer(ZB_THREAD_LOCAL_BUFFER& z)
{
    std::free(z.memory);
    z = ZB_THREAD_LOCAL_BUFFER{0, nullptr, 0};
}

// Whole-struct copy that leaves the target's work buffers (and, for the
// settings form, its error stack) in place: new members need no line here.
void CopyContext(const ZB_THREAD_CONTEXT* pzSource, ZB_THREAD_CONTEXT* pzTarget, bool bWithStack)
{
    if (pzTarget == nullptr || pzTarget == pzSource)
        return;
    // The copies below overwrite these members with the source's pointers. Two contexts would then
    // own the same memory and both free it, so the target's values are saved here and restored at
    // the end.
    const ZB_THREAD_LOCAL_BUFFER zNw = pzTarget->zNwBuffer;
    const ZB_THREAD_LOCAL_BUFFER zNf = pzTarget->zNfBuffer;
    // SetDefaultSettings and SetDefaultErrorStack do not touch the work buffers, so this path can
    // return without restoring them.
    if (pzSource == nullptr) {
        SetDefaultSettings(*pzTarget);
        if (bWithStack)
            SetDefaultErrorStack(pzTarget->zErStack);
        return;
    }
    if (bWithStack) {
        // A byte copy also takes over the borrowed surface pointers, the hook and the owner thread
        // id; members added to the struct must therefore stay trivially copyable.
        std::memcpy(pzTarget, pzSource, sizeof(*pzTarget));
    } else {
        // Everything before and after the error stack.
        const size_t nStack = offsetof(ZB_THREAD_CONTEXT, zErStack);
        // Assumes that nothing but the error stack lies between the two copied ranges. The buffers
        // come before the stack and are covered by the first range, hence the restore below.
        const size_t nAfter = nStack + sizeof(ER_STACK);
        std::memcpy(pzTarget, pzSource, nStack);
        std::memcpy(reinterpret_cast<char*>(pzTarget) + nAfter,
                    reinterpret_cast<const char*>(pzSource) + nAfter, sizeof(*pzTarget) - nAfter);
    }
    pzTarget->zNwBuffer = zNw;
    pzTarget->zNfBuffer = zNf;
}

// Storage of the contexts. Linux has per-thread storage, so the
// multi-threaded implementation is the one chosen; the key's destructor frees
// a thread's context when the thread ends.
class ZbThreadPrivateStorageImpl {
public:
    virtual ~ZbThreadPrivateStorageImpl() = default;
    virtual void Initialize() {}
    virtual void Terminate() {}
    virtual ZB_THREAD_CONTEXT* Get() = 0;
};

// Fast path of Get. The pthread key holds the same pointer, but only so that its destructor runs
// at thread end.
thread_local ZB_THREAD_CONTEXT* t_pzContext = nullptr;

class ZbMultiThreadingImpl : public ZbThreadPrivateStorageImpl {
public:
    // If no key can be created, Get still works through t_pzContext, but then no destructor runs
    // at thread end.
    void Initialize() override { m_bKey = pthread_key_create(&m_key, &ZbMultiThreadingImpl::Destroy) == 0; }
    void Terminate() override
    {
        if (m_bKey)
            pthread_key_delete(m_key);
        m_bKey = false;
    }
    ZB_THREAD_CONTEXT* Get() override
    {
        ZB_THREAD_CONTEXT* pz = t_pzContext;
        if (pz != nullptr)
            return pz;
        // A failed allocation leaves the thread without a context; the next
        // request tries again.
        pz = zbAllocThreadPrivate(nullptr);
        if (pz == nullptr)
            return nullptr;
        // Registers the context with the key, since pthreads calls Destroy only for a thread whose
        // value is not null.
        if (m_bKey)
            pthread_setspecific(m_key, pz);
        t_pzContext = pz;
        return pz;
    }

private:
    static void Destroy(void* p)
    {
        ZB_THREAD_CONTEXT* pz = static_cast<ZB_THREAD_CONTEXT*>(p);
        // Clear the cached pointer before the memory goes. If another thread-end destructor then
        // asks for a context, Get makes a new one and sets the key again instead of returning
        // freed memory.
        if (t_pzContext == pz)
            t_pzContext = nullptr;
        zbFreeThreadPrivate(&pz);
    }

    pthread_key_t m_key{};
    bool m_bKey = false;
};

// The implementation lives to the very end of the process: destructors of
// static objects elsewhere still push on the error stack while the process
// exits, and a context that vanished under them would crash the exit.
ZbThreadPrivateStorageImpl* Storage()
{
    // The initialiser of a local static runs once even when several threads arrive together, so
    // only one storage object and one key come into being.
    static ZbThreadPrivateStorageImpl* s_pImpl = [] {
        ZbThreadPrivateStorageImpl* p = nullptr;
        if (zbCheckWindowsVersion())
            p = new ZbMultiThreadingImpl;
        // Single-threaded storage is never chosen on this platform.
        if (p != nullptr)
            p->Initialize();
        return p;
    }();
    return s_pImpl;
}

// Chooses the storage at start-up, as the library's static initialiser does.
[[maybe_unused]] const bool s_bStorageReady = Storage() != nullptr;

ZB_THREAD_CONTEXT& Context()
{
    return *zbGetThreadContext();
}

} // namespace

extern "C" {

int zbCheckWindowsVersion(void)
{
    // Storage picks ZbMultiThreadingImpl because of this non-zero answer; with 0 it would stay
    // null and no thread would get a context.
    return 1;
}

ZB_THREAD_CONTEXT* zbGetThreadPrivate(void)
{
    ZbThreadPrivateStorageImpl* p = Storage();
    return p != nullptr ? p->Get() : nullptr;
}

ZB_THREAD_CONTEXT* zbGetThreadContext(void)
{
    return zbGetThreadPrivate();
}

ZB_TOL* zbGetThreadTol(void)
{
    ZB_THREAD_CONTEXT* pz = zbGetThreadPrivate();
    return pz != nullptr ? &pz->zTol : nullptr;
}

void zbSetDefaultThreadContext(ZB_THREAD_CONTEXT* pzContext)
{
    if (pzContext == nullptr)
        return;
    SetDefaultSettings(*pzContext);
    SetDefaultErrorStack(pzContext->zErStack);
}

ZB_THREAD_CONTEXT* zbAllocThreadPrivate(const ZB_THREAD_CONTEXT* pzSource)
{
    void* p = std::calloc(1, sizeof(ZB_THREAD_CONTEXT));
    if (p == nullptr)
        return nullptr;
    ZB_THREAD_CONTEXT* pz = static_cast<ZB_THREAD_CONTEXT*>(p);
    // The calloc above left the buffer members zero, so when CopyContext restores the target's
    // buffers it restores empty ones and not the source's.
    if (pzSource != nullptr)
        CopyContext(pzSource, pz, true);
    else
        zbSetDefaultThreadContext(pz);
    pz->zNwBuffer = ZB_THREAD_LOCAL_BUFFER{0, nullptr, 0};
    pz->zNfBuffer = ZB_THREAD_LOCAL_BUFFER{0, nullptr, 0};
    return pz;
}

void zbFreeThreadPrivate(ZB_THREAD_CONTEXT** ppzContext)
{
    if (ppzContext == nullptr || *ppzContext == nullptr)
        return;
    // Buffer memory is released whatever inuse says, so blocks handed out from this context are
    // dead afterwards. Do not pass a thread's own live context here: t_pzContext would keep the
    // old address, which is why Destroy clears it first.
    ReleaseBuffer((*ppzContext)->zNwBuffer);
    ReleaseBuffer((*ppzContext)->zNfBuffer);
    std::free(*ppzContext);
    *ppzContext = nullptr;
}

void zbCopyThreadPrivate(const ZB_THREAD_CONTEXT* pzSource, ZB_THREAD_CONTEXT* pzTarget)
{
    CopyContext(pzSource, pzTarget, true);
}

void zbCopyThreadPrivateSettings(const ZB_THREAD_CONTEXT* pzSource, ZB_THREAD_CONTEXT* pzTarget)
{
    CopyContext(pzSource, pzTarget, false);
}

void zbResetThreadContext(const ZB_THREAD_CONTEXT* pzSource, ZB_THREAD_CONTEXT* pzTarget)
{
    zbCopyThreadPrivateSettings(pzSource, pzTarget);
}

void* zbAllocThreadLocalBufferMemory(ZB_THREAD_LOCAL_BUFFER* pzBuffer, uint64_t nSize)
{
    static const char* const kName = "zbAllocThreadLocalBufferMemory";
    if (pzBuffer == nullptr) {
        erPush(kName, 0, "pzBuffer == NULL");
        return nullptr;
    }
    // A buffer has a single block, and growing it for a second user could move the memory under
    // the first. Nested requests are therefore refused.
    if (pzBuffer->inuse != 0) {
        erPush(kName, 0, "zbFreeThreadLocalBufferMemory has not been called.");
        return nullptr;
    }
    // A request for nothing gets null without an error entry, and the buffer stays free.
    if (nSize == 0)
        return nullptr;
    if (pzBuffer->capacity < nSize) {
        // At least 2048 bytes, otherwise the exact size: a request for 100 gives 2048, a later one
        // for 5000 gives 5000, and one for 3000 after that reuses the 5000.
        const uint64_t nNew = nSize < 2048 ? 2048 : nSize;
        // The result goes to a local first: when realloc fails the old block is still valid, and
        // the buffer keeps it with its old capacity.
        void* p = std::realloc(pzBuffer->memory, static_cast<size_t>(nNew));
        if (p == nullptr) {
            erPush(kName, 0, "failed to realloc");
            return nullptr;
        }
        pzBuffer->memory = p;
        pzBuffer->capacity = nNew;
    }
    pzBuffer->inuse = 1;
    return pzBuffer->memory;
}

void zbFreeThreadLocalBufferMemory(ZB_THREAD_LOCAL_BUFFER* pzBuffer, void** ppBlock)
{
    // A null block, such as the result of a refused or zero-size request, must not clear the flag,
    // as it may belong to an earlier user of the buffer.
    if (pzBuffer == nullptr || ppBlock == nullptr || *ppBlock == nullptr)
        return;
    // Only gives up the claim; the memory stays in the buffer until the context is freed.
    pzBuffer->inuse = 0;
    *ppBlock = nullptr;
}

ZB_THREAD_LOCAL_BUFFER* zbGetNwThreadLocalBuffer(void)
{
    return &Context().zNwBuffer;
}

ZB_THREAD_LOCAL_BUFFER* zbGetNfThreadLocalBuffer(void)
{
    return &Context().zNfBuffer;
}

double zbGetPntTol(void) { return Context().zTol.pnttol; }
double zbGetUflTol(void) { return Context().zTol.undflw; }
double zbGetFitTol(void) { return Context().zTol.fittol; }
double zbGetPrmTol(void) { return Context().prmtol; }
double zbGetZeroTol(void) { return Context().zerotol; }
double zbGetPoleTol(void) { return Context().poletol; }
double zbGetSeamTol(void) { return Context().seamtol; }

double* zbGetScratchOne(void)
{
    ZB_THREAD_CONTEXT& z = Context();
    // Written anew at each call, so a value left by an earlier user does not persist. All callers
    // on a thread share this one cell.
    z.scrone = 1.0;
    return &z.scrone;
}

double* zbGetScratchZero(void)
{
    ZB_THREAD_CONTEXT& z = Context();
    z.scrzero = 0.0;
    return &z.scrzero;
}

ZB_GEOM_CHANGE_HOOK zbSetGeomChangeHook(ZB_GEOM_CHANGE_HOOK pfHook)
{
    ZB_THREAD_CONTEXT& z = Context();
    ZB_GEOM_CHANGE_HOOK pfOld = z.pfGeomChangeHook;
    z.pfGeomChangeHook = pfHook;
    // The old hook is returned so that the caller can put it back later; passing null switches
    // notification off for this thread.
    return pfOld;
}

int zbHasGeomChangeHook(void)
{
    return Context().pfGeomChangeHook != nullptr ? 1 : 0;
}

void zbNotifyGeomChange(ZB_CHANGE_HEADER* pzHeader)
{
    // The hook itself is per thread, so it is read without a lock.
    ZB_GEOM_CHANGE_HOOK pf = Context().pfGeomChangeHook;
    if (pf == nullptr)
        return;
    // Hooks of all threads run one at a time. The mutex is not recursive, so a hook must not
    // itself reach zbNotifyGeomChange while a hook is set.
    std::lock_guard<std::mutex> lock(NotificationLock());
    pf(pzHeader);
}

void zbGetVectorOperationSupport(int* piFirst, int* piSecond)
{
    if (piFirst == nullptr || piSecond == nullptr)
        return;
    *piFirst = 0;
    *piSecond = 0;
    const char* ac = std::getenv("JQ_NOT_USE_VECTOR_OPERATION");
    if (ac != nullptr) {
        char* acEnd = nullptr;
        long l = std::strtol(ac, &acEnd, 10);
        // Only a value that parses to 1 switches the support off; "0", an empty value or plain
        // text has no effect, since acEnd then equals ac or l differs from 1.
        if (acEnd != ac && l == 1)
            return;
    }
#if defined(__x86_64__) || defined(__i386__)
    unsigned int a = 0, b = 0, c = 0, d = 0;
    // CPUID leaf 1 reports SSE2 in bit 26 of EDX. On other processors the second flag stays 0.
    if (__get_cpuid(1, &a, &b, &c, &d) != 0 && (d & (1u << 26)) != 0)
        *piSecond = 1;
#endif
}

ZB_REVOLUTION_SETTINGS* zbGetRevolutionSettings(void) { return &Context().zRevolution; }
ZB_CIRCLE_SETTINGS* zbGetCircleSettings(void) { return &Context().zCircle; }
ER_STACK* zbGetErrorStack(void) { return &Context().zErStack; }
uint32_t* zbGetFitParam(void) { return &Context().uiFitParam; }
uint32_t* zbGetDumpCounter(void) { return &Context().uiDumpCounter; }
ZB_CONIC_STATE* zbGetConicState(void) { return &Context().zConic; }
int32_t* zbGetProjectionSwitch(void) { return &Context().iProjectionSwitch; }
ZB_PROJECTION_SETTINGS* zbGetProjectionSettings(void) { return &Context().zProjection; }
UV_CURVE_SETTINGS* zbGetUvCurveSettings(void) { return &Context().zUvSettings; }
UV_CHAIN_STATE* zbGetUvChainState(void) { return &Context().zUvChain; }
UV_REF_FOR_NEXT* zbGetRefForNext(void) { return &Context().zUvRefForNext; }
UV_PASS_POINT_BLOCK* zbGetPassPointBlock(void) { return &Context().zUvPassBlock; }
int32_t* zbGetOwnerThreadId(void) { return &Context().iOwnerThreadId; }

int zbIsOwnerThread(void)
{
    const int32_t iOwner = Context().iOwnerThreadId;
    // A context copied into a worker carries the caller's id along, and the comparison with the
    // kernel thread id then answers 0 in the worker.
    return iOwner >= 0 && iOwner == static_cast<int32_t>(syscall(SYS_gettid)) ? 1 : 0;
}

void zbRegisterSurface(const NF_SURFACE* pzSurface)
{
    if (pzSurface == nullptr)
        return;
    SurfaceGenerations& z = Generations();
    std::lock_guard<std::mutex> lock(z.lock);
    try {
        // A repeated registration of the same address gets a fresh number. The counter never goes
        // back, so a number is not given twice even when the insertion fails.
        z.table[pzSurface] = ++z.last;
    } catch (const std::bad_alloc&) {
        // Without a number the surface compares by address only.
        z.table.erase(pzSurface);
    }
}

void zbForgetSurface(const NF_SURFACE* pzSurface)
{
    if (pzSurface == nullptr)
        return;
    {
        SurfaceGenerations& z = Generations();
        std::lock_guard<std::mutex> lock(z.lock);
        z.table.erase(pzSurface);
    }
    // Reached after the table lock is released, as this call may have to allocate a context.
    // Records in other threads cannot be cleared from here; their stored generation no longer
    // matches. For example, a surface numbered 5 is freed and its address comes back with 6, so a
    // chain holding 5 does not match it.
    ZB_THREAD_CONTEXT* pz = zbGetThreadPrivate();
    if (pz == nullptr)
        return;
    if (pz->zUvChain.srfp == pzSurface) {
        pz->zUvChain = UV_CHAIN_STATE{nullptr, 0, 0};
        // Without a surface there is no chain to continue, so the next curve must start a new one.
        pz->iUvChainNext = 0;
    }
    if (pz->zUvRefForNext.srfp == pzSurface) {
        pz->zUvRefForNext.srfp = nullptr;
        pz->zUvRefForNext.srfgen = 0;
    }
}

uint64_t zbGetSurfaceGeneration(const NF_SURFACE* pzSurface)
{
    if (pzSurface == nullptr)
        return 0;
    SurfaceGenerations& z = Generations();
    std::lock_guard<std::mutex> lock(z.lock);
    auto it = z.table.find(pzSurface);
    return it != z.table.end() ? it->second : 0;
}

} // extern "C"
