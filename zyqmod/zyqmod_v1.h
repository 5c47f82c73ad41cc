// What the entry layer sees of a module instance and of a method call.
#ifndef ZYQMOD_V1_H
#define ZYQMOD_V1_H

#include <cstddef>
#include <memory>

namespace zyqmod {
namespace v1 {

class MethodCall {
public:
    virtual ~MethodCall() = default;
    // Runs the method on an argument buffer; the outcome stays in the call.
    virtual void Invoke(const void* data, size_t size) = 0;
    // The finished result; both throw the call's error text when it holds one.
    virtual const void* GetResultData() const = 0;
    virtual size_t GetResultSize() const = 0;
};

class Handle {
public:
    virtual ~Handle() = default;
    // The index-th method name in byte-wise order, null past the end.
    virtual const char* GetMethodName(size_t index) const = 0;
    // A new call of the method named exactly `name`, empty when there is none.
    virtual std::unique_ptr<MethodCall> CreateCall(const char* name) = 0;
};

}  // namespace v1
}  // namespace zyqmod

#endif
