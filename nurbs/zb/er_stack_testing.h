// Test helper: takes the newest entry off the calling thread's error stack.
#ifndef ER_STACK_TESTING_H
#define ER_STACK_TESTING_H

#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_context.h"

#include <cstdint>
#include <string>

namespace ertest {

// The newest entry, left on the stack; an empty entry when there is none.
inline const ER_STACK_ENTRY& Top()
{
    static const ER_STACK_ENTRY zNone{};
    const ER_STACK* pzStack = zbGetErrorStack();
    return pzStack->nEntry > 0 ? pzStack->aEntry[pzStack->nEntry - 1] : zNone;
}

// The newest entry as "name code comment", or "" when the stack is empty.
inline std::string PopTop()
{
    ER_STACK_ENTRY* pz = nullptr;
    int32_t iCode = 0;
    char* ac = nullptr;
    erPop(&pz, &iCode, &ac);
    if (pz == nullptr)
        return std::string();
    return std::string(pz->acName) + " " + std::to_string(iCode) + " " + ac;
}

} // namespace ertest

#endif
