// The entry layer shared by every plug-in: the module header and its nine
// entry functions. No exception leaves through them; a failure leaves its
// text in the calling thread's last error.
#include "zyqmod/zyqm_abi.h"
#include "zyqmod/zyqmod_module.h"
#include "zyqmod/zyqmod_v1.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <string>
#include <type_traits>

namespace {

// Each thread reads only its own failures.
thread_local std::string t_lastError;

void SetLastError(const char* text) noexcept
{
    try {
        t_lastError.assign(text);
    } catch (...) {
        // No memory for the whole text: keep what fits in the storage at hand.
        t_lastError.assign(text, std::min(std::strlen(text), t_lastError.capacity()));
    }
}

template <class Body>
auto RunGuarded(Body&& body) noexcept -> decltype(body())
{
    using Result = decltype(body());
    t_lastError.clear();
    try {
        return body();
    } catch (const std::exception& e) {
        SetLastError(e.what());
    } catch (...) {
        SetLastError("unexpected error");
    }
    if constexpr (!std::is_void_v<Result>)
        return Result{};
}

zyqmod::v1::Handle* AsHandle(zyqm1_handle__* handle)
{
    return reinterpret_cast<zyqmod::v1::Handle*>(handle);
}

zyqmod::v1::MethodCall* AsCall(zyqm1_call__* call)
{
    return reinterpret_cast<zyqmod::v1::MethodCall*>(call);
}

const char* LastError()
{
    return t_lastError.empty() ? nullptr : t_lastError.c_str();
}

zyqm1_handle__* CreateHandle()
{
    return RunGuarded([] { return reinterpret_cast<zyqm1_handle__*>(zyqmod::CreateModuleHandle().release()); });
}

void DestroyHandle(zyqm1_handle__* handle)
{
    delete AsHandle(handle);
}

const char* MethodName(zyqm1_handle__* handle, size_t index)
{
    return RunGuarded([&] { return AsHandle(handle)->GetMethodName(index); });
}

zyqm1_call__* CreateCall(zyqm1_handle__* handle, const char* name)
{
    return RunGuarded([&] { return reinterpret_cast<zyqm1_call__*>(AsHandle(handle)->CreateCall(name).release()); });
}

void DestroyCall(zyqm1_call__* call)
{
    delete AsCall(call);
}

void Invoke(zyqm1_call__* call, const void* data, size_t size)
{
    RunGuarded([&] { AsCall(call)->Invoke(data, size); });
}

const void* ResultData(zyqm1_call__* call)
{
    return RunGuarded([&] { return AsCall(call)->GetResultData(); });
}

size_t ResultSize(zyqm1_call__* call)
{
    return RunGuarded([&] { return AsCall(call)->GetResultSize(); });
}

const zyqm1_header kHeader = {
    ZYQM_ABI_VERSION, zyqmod::kModuleName, zyqmod::kModuleVersion, &LastError, &CreateHandle, &DestroyHandle,
    &MethodName,      &CreateCall,         &DestroyCall,           &Invoke,    &ResultData,   &ResultSize,
};

}  // namespace

extern "C" __attribute__((visibility("default"))) const zyqm1_header* zyqm_get_header()
{
    return &kHeader;
}
