// The guards of the hole-removal family: its failures are recorded under the
// family's file, with code 99 for an exception.
#ifndef ST_HOLE_REMOVAL_GUARDS_H
#define ST_HOLE_REMOVAL_GUARDS_H

#include "mox_utility/base/KxuGuard.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <utility>

namespace sprh {

const char* const ST_FILE = "src/vuq_simplify/sp_RemoveHoleAll";
const int ST_RC_INTERNAL = 99;

template <class F>
int Guard(const char* acName, F&& body)
{
    return KxuLogReturn(acName, ST_RC_INTERNAL, ST_FILE, __LINE__, std::forward<F>(body));
}

// Logged and cleared: the step goes on.
inline void Tolerate(const char* acName, int iCode, const char* acText)
{
    ax_ErrorClear(acName, iCode, acText, ST_FILE, __LINE__);
}

} // namespace sprh

#endif
