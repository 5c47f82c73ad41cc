#include "nurbs/uv/uv_SetOption.h"

#include "nurbs/zb/zb_context.h"

namespace {

// The options live in the thread's NURBS context, so that workers get
// them with the context and a restored context brings them back.
int32_t* st_Options()
{
    return zbGetThreadContext()->aiUvOption;
}

int SetChecked(int iSlot, int iValue)
{
    if (iValue > 1)
        return 1;
    st_Options()[iSlot] = iValue;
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
    st_Options()[3] = iValue;
    return 0;
}

int uvGetOption1()
{
    return st_Options()[0];
}

int uvGetOption2()
{
    return st_Options()[1];
}

int uvGetOption3()
{
    return st_Options()[2];
}

int uvGetOption4()
{
    return st_Options()[3];
}

} // extern "C"
