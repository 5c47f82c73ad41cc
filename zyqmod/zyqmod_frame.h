// The objects behind the entry layer: the method base and error of a plug-in,
// the call that verifies and runs one method, and the handle that keeps the
// plug-in's methods by name. Each plug-in instantiates them with a tag of its
// own, so its Method and MethodError are types of its own.
#ifndef ZYQMOD_FRAME_H
#define ZYQMOD_FRAME_H

#include "zyqmod/zyqmod_v1.h"

#include <flatbuffers/flatbuffers.h>

#include <cstdint>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace zyqmod {

// Methods report expected failures with this; the host reads the text as is.
template <class Tag>
class BasicMethodError : public std::exception {
public:
    explicit BasicMethodError(std::string_view text) : message_(text) {}
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// Every method of a plug-in derives from this. Methods are stateless.
template <class Tag>
class BasicMethod {
public:
    // Checks the argument buffer completely; throws when it is not acceptable.
    virtual void Verify(const uint8_t* data, size_t size) = 0;
    // Reads the verified arguments and finishes `builder` with the result.
    virtual void Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder) = 0;
    virtual ~BasicMethod() = default;
};

// A builder that can tell whether a method finished its result.
class ResultBuilder : public flatbuffers::FlatBufferBuilder {
public:
    ResultBuilder() : flatbuffers::FlatBufferBuilder(1024) {}
    bool IsFinished() const { return finished; }
};

template <class Tag>
class MethodCallOf final : public v1::MethodCall {
public:
    using Method = BasicMethod<Tag>;
    using MethodError = BasicMethodError<Tag>;

    explicit MethodCallOf(std::unique_ptr<Method> method)
        : method_(std::move(method)), error_(std::make_unique<MethodError>("method not invoked"))
    {
    }

    void Invoke(const void* data, size_t size) override
    {
        error_.reset();
        builder_.Clear();
        try {
            const auto* bytes = static_cast<const uint8_t*>(data);
            method_->Verify(bytes, size);
            method_->Invoke(bytes, builder_);
            // An unfinished buffer has no root to hand out.
            if (!builder_.IsFinished())
                throw std::logic_error("method left its result unfinished");
        } catch (const MethodError& e) {
            Fail(e.what(), "");
        } catch (const std::exception& e) {
            Fail("unexpected error: ", e.what());
        } catch (...) {
            Fail("unexpected error", "");
        }
    }

    const void* GetResultData() const override
    {
        CheckSucceeded();
        return builder_.GetBufferPointer();
    }

    size_t GetResultSize() const override
    {
        CheckSucceeded();
        return builder_.GetSize();
    }

private:
    void Fail(const char* head, const char* tail)
    {
        try {
            error_ = std::make_unique<MethodError>(std::string(head) + tail);
        } catch (...) {
            // Without an error object the call must not look successful.
            builder_.Clear();
            throw;
        }
    }

    void CheckSucceeded() const
    {
        if (error_)
            throw std::runtime_error(error_->what());
        // Storing a failure ran out of memory: there is no result either.
        if (!builder_.IsFinished())
            throw std::bad_alloc();
    }

    std::unique_ptr<Method> method_;
    std::unique_ptr<MethodError> error_;
    ResultBuilder builder_;
};

template <class Tag>
class HandleOf : public v1::Handle {
public:
    const char* GetMethodName(size_t index) const override
    {
        if (index >= methods_.size())
            return nullptr;
        return std::next(methods_.begin(), static_cast<std::ptrdiff_t>(index))->first.c_str();
    }

    std::unique_ptr<v1::MethodCall> CreateCall(const char* name) override
    {
        if (name == nullptr)
            return nullptr;
        auto it = methods_.find(std::string(name));
        if (it == methods_.end())
            return nullptr;
        return it->second();
    }

protected:
    // Registers method class T under `name`; a name is registered once.
    template <class T>
    void Register(const char* name)
    {
        auto factory = [] {
            return std::unique_ptr<v1::MethodCall>(new MethodCallOf<Tag>(std::make_unique<T>()));
        };
        if (!methods_.emplace(name, factory).second)
            throw std::logic_error(std::string("method registered twice: ") + name);
    }

private:
    // std::string orders by unsigned bytes, which is the order hosts list.
    std::map<std::string, std::function<std::unique_ptr<v1::MethodCall>()>> methods_;
};

}  // namespace zyqmod

#endif
