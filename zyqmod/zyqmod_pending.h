// A registered method whose work is not built yet: it checks its arguments as
// the finished method will and then refuses with "not available".
#ifndef ZYQMOD_PENDING_H
#define ZYQMOD_PENDING_H

#include "zyqmod/zyqmod_frame.h"
#include "zyqmod/zyqmod_verify.h"

#include <type_traits>

namespace zyqmod {

// Root types of pending methods that have no generated table to verify.
struct NoArguments {};      // the method accepts every buffer
struct UnwrittenTable {};   // the table is not written yet: only the common byte checks

constexpr const char kInvalidArguments[] = "invalid arguments";
constexpr const char kNotAvailable[] = "not available";

template <class Tag, class Root>
class PendingMethod final : public BasicMethod<Tag> {
public:
    void Verify(const uint8_t* data, size_t size) override
    {
        if constexpr (std::is_same_v<Root, NoArguments>) {
            (void)data;
            (void)size;
        } else if constexpr (std::is_same_v<Root, UnwrittenTable>) {
            if (!CheckArgumentBytes(data, size))
                throw BasicMethodError<Tag>(kInvalidArguments);
        } else {
            if (!VerifyArguments<Root>(data, size))
                throw BasicMethodError<Tag>(kInvalidArguments);
        }
    }

    void Invoke(const uint8_t*, flatbuffers::FlatBufferBuilder&) override
    {
        throw BasicMethodError<Tag>(kNotAvailable);
    }
};

}  // namespace zyqmod

#endif
