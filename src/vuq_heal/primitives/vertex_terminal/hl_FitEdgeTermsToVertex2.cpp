/*
 * Reads the healing switch on each call and turns it into two options of hl_FitEdgeTermsToVertex3,
 * of which at most one is 1.
 */
#include "vuq_heal/primitives/vertex_terminal/hl_FitEdgeTermsToVertex2.h"

#include "vuq_heal/primitives/vertex_terminal/hl_FitEdgeTermsToVertex3.h"

#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"

int hl_FitEdgeTermsToVertex2(const double adTol[3], AX_ELEMENT* pzVertex, int bRemoveShort, int bShortUv)
{
    int iHeal = 0;
    ax_GetSwitch(AX_SW_HEAL_EDGE_ON_FACE, &iHeal);
    return hl_FitEdgeTermsToVertex3(adTol, pzVertex, bRemoveShort, bShortUv, 1, 0, 0, iHeal == 2 ? 1 : 0,
                                    iHeal == 3 ? 1 : 0, 1);
}
