/*
 * Keeps the level in one atomic integer, so concurrent reads and writes from several threads are
 * no data race.
 */
#include "vuq_geometry/interface/query/curve/gm_CheckOverlapLevel.h"

#include <atomic>

namespace {

std::atomic<int> s_iCheckOverlapLevel{0};

} // namespace

int gm_GetCheckOverlapLevel()
{
    return s_iCheckOverlapLevel.load();
}

int gm_SetCheckOverlapLevel(int iLevel)
{
    if (iLevel < 0 || iLevel > GM_CHECK_OVERLAP_LEVEL_MAX)
        return 1;
    s_iCheckOverlapLevel.store(iLevel);
    return 0;
}
