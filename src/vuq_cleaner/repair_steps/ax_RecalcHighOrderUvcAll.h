// UV curves of too high an order given up and computed again by the faces'
// UV calculation.
#ifndef AX_RECALC_HIGH_ORDER_UVC_ALL_H
#define AX_RECALC_HIGH_ORDER_UVC_ALL_H

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"

// Every loaded body of the current model: 0, or the walk's own code.
int ax_RecalcHighOrderUvcAll(int iMaxOrder);
// UV curves above iMaxOrder lose their geometry, then every face's UV
// calculation runs (also after a removal that failed part way, so that no
// UV curve is left without geometry). 10 the removal (maxOrder below 4
// among its causes); 20 the calculation of a face.
int ax_RecalcHighOrderUvcInBody(AX_ELEMENT* pzBody, int iMaxOrder);

// Switch LMT_UVC_ORD, whose value is the highest order kept.
int Exec_RecalcHighOrderUvc(const HealStepTarget& zTarget);

#endif
