#include "vuq_env/environment/ax_switch_rules.h"

#include "vuq_env/environment/ax_switch.h"

namespace {

int Get(int iSwitch)
{
    return ax_GetSwitch(iSwitch, nullptr);
}

void Set(int iSwitch, int iValue)
{
    ax_SetSwitch(iSwitch, iValue);
}

void AddBits(int iSwitch, int iBits)
{
    Set(iSwitch, Get(iSwitch) | iBits);
}

} // namespace

// The order matters: later rules read what earlier ones wrote, and the levels
// h, d, e and f carry decisions of the first steps to the later ones.
void st_AdjustDependentSwitch()
{
    // The restricted mode keeps exactly what the user allowed or forced.
    if (Get(205) == 4)
        return;

    // 1. Extended healing (206) raises the healing levels.
    int iHealEdge = 0;   // h
    int iSelfInt = 0;    // d
    int iSegment = 0;    // e
    const int iExtended = Get(206);
    if (iExtended == 1) {
        Set(83, 1);
        Set(19, 3);
        Set(61, 1);
        iHealEdge = 3;
        iSelfInt = 2;
        iSegment = Get(24);
    } else if (iExtended == 2) {
        Set(83, 1);
        Set(19, 3);
        Set(139, (Get(139) & ~64) | 1 | 4);
        Set(61, 1);
        Set(153, 1);
        Set(155, 1);
        Set(44, 2);
        Set(3, 1);
        Set(4, 1);
        Set(24, 2);
        Set(25, 2);
        iHealEdge = 3;
        iSelfInt = 3;
        iSegment = 2;
    } else {
        iHealEdge = Get(19);
        iSelfInt = Get(95);
        iSegment = Get(24);
    }

    // 2. Vertex fitting follows vertex calculation and edge healing.
    int iFit = Get(5) != 0 ? 1 : Get(6);   // f
    Set(6, iFit);
    if (iHealEdge == 2)
        Set(48, 1);
    if (iHealEdge != 0) {
        if (iFit == 0)
            iFit = 1;
        Set(6, iFit);
    }

    // 3. Self-intersection.
    if (iSelfInt != 0) {
        Set(257, 1);
        Set(24, iSegment != 0 ? iSegment : 1);
        if (iSelfInt == 3)
            AddBits(148, 2);
    } else if (Get(271) != 0) {
        Set(271, 0);
    }

    // 4. Collapsing skin groups excludes edge healing and vertex calculation.
    if (Get(62) == 1) {
        Set(19, 0);
        Set(5, 0);
    }

    // 5. Dividing needs short curves merged; a chosen merge level stays.
    if ((Get(3) != 0 || Get(4) != 0 || Get(11) != 0 || Get(20) != 0) && Get(0) == 0)
        Set(0, 1);
    const int iDivideClosedFace = Get(11);

    if (Get(46) == 2)                       // 6.
        Set(208, 1);
    if (Get(220) != 0)                      // 7.
        Set(86, 0);
    if (Get(196) != 0 && Get(73) == 1)      // 8.
        Set(73, 2);
    Set(248, Get(23));                      // 9.
    if (Get(85) != 0)                       // 10.
        Set(214, Get(85));
    if (iFit != 0 && Get(196) != 0)         // 11.
        Set(255, 1);
    if (Get(235) != 0)                      // 12.
        Set(171, 1);
    if (Get(196) == 0)                      // 13.
        Set(212, 0);
    if (Get(49) == 1 && Get(22) == 1)       // 14.
        Set(49, 0);
    if (Get(301) != 0)                      // 15.
        Set(63, 0);

    // 16. Without surface approximation, each analytic form switched on
    // (sphere, cylinder, cone, torus, revolution, tabulated cylinder) adds its
    // bit to RECALC_ANALYTIC_SRF.
    if (Get(8) == 0) {
        static const int s_aiForm[6][2] = {{34, 2}, {36, 4}, {37, 8}, {35, 16}, {38, 32}, {39, 64}};
        for (const auto& ai : s_aiForm) {
            if (Get(ai[0]) != 0)
                AddBits(236, ai[1]);
        }
    }

    Set(95, Get(317) != 0 ? 3 : iSelfInt);           // 17.
    Set(11, Get(322) != 0 ? 1 : iDivideClosedFace);  // 18.
}
