// The query methods that are built, each registered under its class name.
#ifndef BRISEL_CORE_H
#define BRISEL_CORE_H

#include "brisel/brisel_method.h"

#include "zyqmod/zyqmod_verify.h"

namespace brisel {

struct ComponentArgs;
struct ComponentFilterArgs;
struct ElementArgs;

// The Verify every method of one argument table runs.
template <class Root>
class MethodOf : public Method {
public:
    void Verify(const uint8_t* data, size_t size) override
    {
        if (!zyqmod::VerifyArguments<Root>(data, size))
            throw MethodError("invalid arguments");
    }
};

// Methods without arguments accept every buffer.
class MethodWithoutArguments : public Method {
public:
    void Verify(const uint8_t*, size_t) override {}
};

namespace core {

#define BRISEL_METHOD(name, base)                                                  \
    class name final : public base {                                               \
    public:                                                                        \
        void Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder) override; \
    }

BRISEL_METHOD(GetBodyAttribute, MethodOf<ElementArgs>);
BRISEL_METHOD(GetBodyColor, MethodOf<ElementArgs>);
BRISEL_METHOD(GetBodyComponent, MethodOf<ElementArgs>);
BRISEL_METHOD(GetBodyName, MethodOf<ElementArgs>);
BRISEL_METHOD(GetBodyVisibility, MethodOf<ElementArgs>);
BRISEL_METHOD(GetCadType, MethodWithoutArguments);
BRISEL_METHOD(GetComponentAsTopComponent, MethodOf<ComponentArgs>);
BRISEL_METHOD(GetComponentAttribute, MethodOf<ComponentArgs>);
BRISEL_METHOD(GetComponentBodies, MethodOf<ComponentFilterArgs>);

#undef BRISEL_METHOD

}  // namespace core
}  // namespace brisel

#endif
