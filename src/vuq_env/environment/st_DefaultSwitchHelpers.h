// Private helpers of the default switches and tolerances: switch writes in
// the notation of the rules (set, or bits, clear bits) and the system
// families that the rules tell apart.
#ifndef ST_DEFAULT_SWITCH_HELPERS_H
#define ST_DEFAULT_SWITCH_HELPERS_H

#include "vuq_env/environment/ax_switch.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cstdint>
#include <initializer_list>
#include <utility>

namespace st_defaults {

inline int Get(int iSwitch)
{
    return ax_GetSwitch(iSwitch, nullptr);
}

inline void Set(int iSwitch, int iValue)
{
    ax_SetSwitch(iSwitch, iValue);
}

// Several switches to one value.
inline void SetEach(std::initializer_list<int> aiSwitch, int iValue)
{
    for (int i : aiSwitch)
        Set(i, iValue);
}

// Switches to values, one pair a switch, in order.
inline void SetAll(std::initializer_list<std::pair<int, int>> azSwitchValue)
{
    for (const auto& z : azSwitchValue)
        Set(z.first, z.second);
}

// "SWn gets bit b".
inline void AddBits(int iSwitch, int iBits)
{
    Set(iSwitch, Get(iSwitch) | iBits);
}

// "SWn loses bit b".
inline void ClearBits(int iSwitch, int iBits)
{
    Set(iSwitch, Get(iSwitch) & ~iBits);
}

inline bool In(int32_t iId, std::initializer_list<int32_t> aiIds)
{
    for (int32_t i : aiIds) {
        if (i == iId)
            return true;
    }
    return false;
}

// CATIA V5 family.
inline bool IsV5(int32_t iId)
{
    return In(iId, {117, 179, 195});
}

// Parasolid family.
inline bool IsPS(int32_t iId)
{
    return ax_IsParasolidFamily(iId) != 0;
}

// DURUZAR family without 185.
inline bool IsCC(int32_t iId)
{
    return In(iId, {121, 123, 137, 166, 167});
}

// Sources that keep their approximation switches.
inline bool IsNA(int32_t iId)
{
    return In(iId, {113, 121, 123, 129, 137, 148, 166, 167});
}

} // namespace st_defaults

#endif
