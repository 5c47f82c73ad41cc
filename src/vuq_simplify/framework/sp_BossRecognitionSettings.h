// The names under which the boss recognition reads the boss and rib
// settings of the table: one stored value each.
#ifndef SP_BOSS_RECOGNITION_SETTINGS_H
#define SP_BOSS_RECOGNITION_SETTINGS_H

// Largest angular gap of a boss's side faces, radians (BossRibAngle2).
double sp_GetBossGapAngle();
// Smallest (distance tolerance + height) / root diameter (BossRibValue1).
double sp_GetBossHeightRatio();
// Largest taper angle, radians (BossRibAngle1).
double sp_GetBossTaperLimit();
// Length handed to the fillet tests of the boss check (BossRibValue2).
double sp_GetBossFilletLength();
// 1 only bosses with hole, 2 only without, else both (BossRibMode).
int sp_GetBossHoleMode();
// The top search is strict when 1 (BossRibFlag1).
int sp_GetBossStrictTopCheck();
// Read as non-zero tests: BossRibFlag2, BossRibFlag3, BossRibFlag4.
int sp_GetBossUseHighestRoot();
int sp_GetBossTorusGroupFlag();
int sp_GetBossLowestRootFlag();

// The convexity flag of fillet recognition (FilletConvexity): 0 any, 1
// convex only, 2 concave only. The setter refuses another value with 1.
int sp_GetSimpConvexFlag();
int sp_SetSimpConvexFlag(int iValue);

#endif
