#include "nurbs/uv/uv_SetOption.h"

namespace {

thread_local int t_aiOption[4] = {0, 0, 0, 0};

int SetChecked(int iSlot, int iValue)
{
    if (iValue > 1)
        return 1;
    t_aiOption[iSlot] = iValue;
    return 0;
}

} // namespace

extern "C" {

int uvSetOption1(int iValue)
{
    return SetChecked(0, iValue);
}

int uvSetOption2(int iValue)
{
    return SetChecked(1, iValue);
}

int uvSetOption3(int iValue)
{
    return SetChecked(2, iValue);
}

int uvSetOption4(int iValue)
{
    t_aiOption[3] = iValue;
    return 0;
}

int uvGetOption1()
{
    return t_aiOption[0];
}

int uvGetOption2()
{
    return t_aiOption[1];
}

int uvGetOption3()
{
    return t_aiOption[2];
}

int uvGetOption4()
{
    return t_aiOption[3];
}

} // extern "C"
