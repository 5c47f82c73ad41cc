#include "vuq_simplify/boss_rib/recognition/st_IsAngleRangeCompolementEachOther.h"

#include "mox_utility/base/KxuGuard.h"

namespace vuq_private_sp_CheckBoss_cpp {

// Each set alone must leave a gap larger by at least the tolerance than
// the gap their union leaves.
bool st_IsAngleRangeCompolementEachOther(double dAngleTolDeg, const st_AngleRangeSet& zA, const st_AngleRangeSet& zB)
{
    return KXU_GUARD("st_IsAngleRangeCompolementEachOther", [&]() -> bool {
        const double dGapA = st_GetMaxAngleGap(zA);
        const double dGapB = st_GetMaxAngleGap(zB);
        st_AngleRangeSet zUnion = zA;
        zUnion.insert(zB.begin(), zB.end());
        const double dLimit = dAngleTolDeg * 0.017453292519943295 + st_GetMaxAngleGap(zUnion);
        return dGapA >= dLimit && dGapB >= dLimit;
    });
}

} // namespace vuq_private_sp_CheckBoss_cpp
