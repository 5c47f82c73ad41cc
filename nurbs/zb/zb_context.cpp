#include "nurbs/zb/zb_context.h"

#include <cstdlib>
#include <cstring>
#include <mutex>

namespace {

std::mutex& EnvironmentLock()
{
    static std::mutex m;
    return m;
}

struct ThreadContextHolder {
    ZB_THREAD_CONTEXT zContext;
    ThreadContextHolder() { zbSetDefaultThreadContext(&zContext); }
};

} // namespace

extern "C" void zbSetDefaultThreadContext(ZB_THREAD_CONTEXT* pzContext)
{
    if (pzContext == nullptr)
        return;
    std::memset(&pzContext->zErStack, 0, sizeof(pzContext->zErStack));
    std::lock_guard<std::mutex> lock(EnvironmentLock());
    pzContext->zErStack.iImmediate = std::getenv("ER_IMMEDIATELY") != nullptr ? 1 : 0;
}

extern "C" ZB_THREAD_CONTEXT* zbGetThreadContext(void)
{
    thread_local ThreadContextHolder holder;
    return &holder.zContext;
}
