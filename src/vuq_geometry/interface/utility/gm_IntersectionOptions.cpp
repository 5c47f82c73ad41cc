#include "vuq_geometry/interface/utility/gm_IntersectionOptions.h"

#include <mutex>

namespace {

enum : int {
    ST_SWITCH_1 = 0,
    ST_SWITCH_2 = 1,
    ST_SWITCH_3 = 2,
    ST_SWITCH_4 = 3,
    ST_MODE = 4,
    ST_SWITCH_5 = 5,
};

std::mutex s_zSavedLock;
CurveIntersectionOptions s_zSaved = CurveIntersectionOptionBlock::Defaults();

void st_Get(int iPos, int32_t* piValue)
{
    if (piValue != nullptr)
        *piValue = CurveIntersectionOptionBlock::GetValue(iPos);
}

} // namespace

const CurveIntersectionOptions* gm_GetIntersectionOptions()
{
    return CurveIntersectionOptionBlock::Address();
}

int gm_GetIntersectionSwitches(int32_t* piSwitch1, int32_t* piSwitch2, int32_t* piSwitch3, int32_t* piSwitch4,
                               int32_t* piSwitch5)
{
    st_Get(ST_SWITCH_1, piSwitch1);
    st_Get(ST_SWITCH_2, piSwitch2);
    st_Get(ST_SWITCH_3, piSwitch3);
    st_Get(ST_SWITCH_4, piSwitch4);
    st_Get(ST_SWITCH_5, piSwitch5);
    return 0;
}

int gm_SetIntersectionSwitches(int32_t iSwitch1, int32_t iSwitch2, int32_t iSwitch3, int32_t iSwitch4,
                               int32_t iSwitch5)
{
    CurveIntersectionOptionBlock::SetValue(ST_SWITCH_1, iSwitch1);
    CurveIntersectionOptionBlock::SetValue(ST_SWITCH_2, iSwitch2);
    CurveIntersectionOptionBlock::SetValue(ST_SWITCH_3, iSwitch3);
    CurveIntersectionOptionBlock::SetValue(ST_SWITCH_4, iSwitch4);
    CurveIntersectionOptionBlock::SetValue(ST_SWITCH_5, iSwitch5);
    return 0;
}

int gm_SaveIntersectionOptions()
{
    const CurveIntersectionOptions zNow = CurveIntersectionOptionBlock::Get();
    std::lock_guard<std::mutex> zLock(s_zSavedLock);
    s_zSaved = zNow;
    return 0;
}

int gm_RestoreIntersectionOptions()
{
    CurveIntersectionOptions zSaved;
    {
        std::lock_guard<std::mutex> zLock(s_zSavedLock);
        zSaved = s_zSaved;
    }
    CurveIntersectionOptionBlock::Restore(zSaved);
    return 0;
}

int32_t gm_GetIntersectionMode()
{
    return CurveIntersectionOptionBlock::GetValue(ST_MODE);
}

int gm_SetIntersectionMode(int32_t iMode)
{
    return CurveIntersectionOptionBlock::SetPosition4(iMode);
}
