/*
 * Turns an exception from an entity's own writing into the result 99, so callers have to check a
 * return code and nothing else.
 */
#include "vuq_file/log/processing/KfiElementLogEntity.h"

#include "mox_utility/base/KxuGuard.h"

namespace vuq {

namespace {

enum : int32_t { KFI_RC_EXCEPTION = 99 };

} // namespace

int32_t KfiElementLogEntity::Serialize(std::ostream& os, int32_t iLogVersion)
{
    return KXU_GUARD_RC("KfiElementLogEntity::Serialize", static_cast<int32_t>(KFI_RC_EXCEPTION),
                        [&] { return OnSerialize(os, iLogVersion); });
}

} // namespace vuq
