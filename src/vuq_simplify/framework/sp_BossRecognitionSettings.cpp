/*
 * Passes calls straight through to the shared simplify settings and keeps no copy here, so a
 * getter returns whatever the table answers at that call.
 */
#include "vuq_simplify/framework/sp_BossRecognitionSettings.h"

#include "vuq_simplify/framework/sp_SimplifySettings.h"

double sp_GetBossGapAngle() { return sp_GetBossRibAngle2(); }
double sp_GetBossHeightRatio() { return sp_GetBossRibValue1(); }
double sp_GetBossTaperLimit() { return sp_GetBossRibAngle1(); }
double sp_GetBossFilletLength() { return sp_GetBossRibValue2(); }
int sp_GetBossHoleMode() { return sp_GetBossRibMode(); }
int sp_GetBossStrictTopCheck() { return sp_GetBossRibFlag1(); }
int sp_GetBossUseHighestRoot() { return sp_GetBossRibFlag2(); }
int sp_GetBossTorusGroupFlag() { return sp_GetBossRibFlag3(); }
int sp_GetBossLowestRootFlag() { return sp_GetBossRibFlag4(); }
int sp_GetSimpConvexFlag() { return sp_GetFilletConvexity(); }
// Hands back the table setter's return code unchanged, so a caller must check it to notice a
// refused value.
int sp_SetSimpConvexFlag(int iValue) { return sp_SetFilletConvexity(iValue); }
