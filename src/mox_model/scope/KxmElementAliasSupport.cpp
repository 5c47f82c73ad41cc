#include "mox_model/scope/KxmElementAliasSupport.h"

#include "mox_model/object/KxmElementOwner.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuLexicalCastUtil.h"

#include <type_traits>
#include <utility>

namespace mox {
namespace alias_support {
namespace {

// Owners that can unload their contents answer through IsContentLoaded;
// an owner class without it always has its contents.
template <class O, class = void>
struct HasContentLoaded : std::false_type {};
template <class O>
struct HasContentLoaded<O, std::void_t<decltype(std::declval<O&>().IsContentLoaded())>> : std::true_type {};

template <class O>
bool st_IsContentLoaded(O* pOwner)
{
    if constexpr (HasContentLoaded<O>::value)
        return pOwner->IsContentLoaded();
    else
        return true;
}

} // namespace

bool IsContentLoaded(KxmElementOwner* pOwner)
{
    KXU_ASSERT(pOwner != NULL);
    return st_IsContentLoaded(pOwner);
}

std::string LexicalCast(uint64_t uValue)
{
    const std::string strValue = KxuLexicalCastToString(uValue);
    KXU_ASSERT(!strValue.empty());
    return strValue;
}

} // namespace alias_support
} // namespace mox
