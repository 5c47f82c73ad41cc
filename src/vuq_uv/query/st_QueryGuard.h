// The boundary of the loop queries: whatever the body throws becomes code 99
// with a record under the interface function's name.
#ifndef ST_QUERY_GUARD_H
#define ST_QUERY_GUARD_H

#include "mox_utility/base/KxuException.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <exception>

namespace uvquery {

constexpr int RC_EXCEPTION = 99;

template <class F>
int Guarded(const char* acName, F f)
{
    try {
        return f();
    } catch (const KxuException& e) {
        return ax_Fail(acName, RC_EXCEPTION, e.GetMessage());
    } catch (const std::exception& e) {
        return ax_Fail(acName, RC_EXCEPTION, e.what());
    } catch (...) {
        return ax_Fail(acName, RC_EXCEPTION, "exception");
    }
}

} // namespace uvquery

#endif
