// Routines several healing steps share: the revolved-seam options from the
// switches, the clean-up after a face division, the skin-group step and the
// repair of self-intersecting edge curves by their check records.
#ifndef ST_SHARED_HEAL_STEPS_H
#define ST_SHARED_HEAL_STEPS_H

#include "vuq_cleaner/healing_driver/step_tables/st_HealStepRow.h"
#include "vuq_cleaner/preprocessing/ax_AdjustSeamOfRevSrfAll.h"

// Mode from switch 85 ADJUST_REVSRF_SEAM (1 gives 0, 2 gives 1, 3 gives 2,
// else 0), surface-type flag 1 when switch 52 CHECK_SRF_TYPE is non-zero
// else 2, and switch 113 BELIEVE_LOOP_ORDER. 0; 1 null record.
int st_FillRevSeamOptions(ST_SEAM_OPTIONS* pzOptions);

// The clean-up after a face division for the target: bridges, degenerated
// faces (switch 16 = 0), short segments, closed curves (switch 20), edges
// around degenerate curves, duplicated edges (switch 59 = 1) and, with
// iFlag 0, switch 95 = 3 and switch 23 non-zero, tangent curves joined.
// The code of the last operation run.
int st_CleanAfterDivision(const HealStepTarget& zTarget, int iFlag);

// Under switch 153 BREAK_HIGH_CURVATURE_CRV: edges of high curvature broken.
int st_BreakHighCurvatureCurve(const HealStepTarget& zTarget);
// Status line and the clean-up of revolved surfaces.
int st_CleanRevSurf(const HealStepTarget& zTarget);

typedef int (*AX_HEAL_EXTEND_BODY_OP)(AX_ELEMENT* pzBody, int bNoTrim);
typedef int (*AX_HEAL_EXTEND_MODEL_OP)(int bNoTrim);
// Status line, then the surface extension for the target, told whether
// switch 12 TRIM_SURFACE is 0.
int st_ExtendSurfForHealing(AX_HEAL_EXTEND_BODY_OP pfBody, AX_HEAL_EXTEND_MODEL_OP pfModel,
                            const HealStepTarget& zTarget);

// Skin groups by switch 22 CREATE_SKIN_GROUP.
int Exec_CreateSkinGroup2(const HealStepTarget& zTarget);
// Exec_CreateSkinGroup2 when switch 84 STITCH_FREE_EDGE is 0, else 0.
int Exec_CreateSkinGroup(const HealStepTarget& zTarget);
int st_RunCreateSkinGroupForModel();

// Check 132 over the body's edges with model tolerance 0, its records
// repaired and then removed. 1 tolerance; 11 check; 12 scan; else the
// removal's code.
int st_RepairSelfIntCrvInBody(AX_ELEMENT* pzBody);
int st_RepairSelfIntCrvCallback(AX_ELEMENT* pzAttr);

#endif
