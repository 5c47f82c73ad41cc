/*
 * Gathers what a boss check needs before it starts: the model tolerances, and the options made up
 * of the caller's arguments and the global boss settings. A failed tolerance read throws, so no
 * partly filled record is returned and the caller needs a guard around it.
 */
#include "vuq_simplify/boss_rib/recognition/st_BossCheckRecords.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_simplify/boss_rib/recognition/st_BossCheckError.h"
#include "vuq_simplify/framework/sp_BossRecognitionSettings.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"

namespace vuq_private_sp_CheckBoss_cpp {

st_BossCheckTolerances st_ReadBossCheckTolerances()
{
    st_BossCheckTolerances zTol;
    ST_BOSS_CALL("ax_GetTol", ax_GetTol(zTol.m_adTol));
    ST_BOSS_CALL("ax_GetTolByIndex", ax_GetTolByIndex(0, &zTol.m_dDistTol));
    ST_BOSS_CALL("ax_GetTolByIndex", ax_GetTolByIndex(3, &zTol.m_dAngleTol));
    return zTol;
}

// The gap angle setting is in radians and is kept in degrees, so pi / 2 becomes 90. Flags are
// reduced to 0 or 1 by two different rules: most accept any nonzero setting, but the topology
// argument and the strict top check count only when exactly 1, so a 2 turns them off.
st_BossCheckOption::st_BossCheckOption(double dMinDiameter, double dMaxDiameter, int iTopologyMode, int iTopologyArg)
    : m_dGapAngleDeg(sp_GetBossGapAngle() * ST_DEG_PER_RAD), m_dMinDiameter(dMinDiameter),
      m_dMaxDiameter(dMaxDiameter), m_dFilletLength(sp_GetBossFilletLength()),
      m_dChamferLength(sp_GetBossChamferLength()), m_dTaperLimit(sp_GetBossTaperLimit()),
      m_dHeightRatio(sp_GetBossHeightRatio()), m_iTopologyMode(iTopologyMode), m_iHoleMode(sp_GetBossHoleMode()),
      m_bUseHighestRoot(sp_GetBossUseHighestRoot() != 0 ? 1 : 0), m_bExtendWithConnectedFaces(1),
      m_bCheckTopology(iTopologyArg == 1 ? 1 : 0), m_bTorusGroups(sp_GetBossTorusGroupFlag() != 0 ? 1 : 0),
      m_bLowestRootFlag(sp_GetBossLowestRootFlag() != 0 ? 1 : 0),
      m_bStrictTopCheck(sp_GetBossStrictTopCheck() == 1 ? 1 : 0)
{
}

} // namespace vuq_private_sp_CheckBoss_cpp
