// Private to the shell accessors: the object model keeps a shell's state
// as 0 closed, 1 open, -1 unknown; the function interface speaks 1 closed,
// 0 open, -1 unknown. Anything else is unknown either way.
#ifndef ST_SHELL_OPEN_CLOSE_H
#define ST_SHELL_OPEN_CLOSE_H

#include <cstdint>

namespace st_shell {

inline int32_t SwapOpenClose(int32_t iState)
{
    return iState == 0 ? 1 : iState == 1 ? 0 : -1;
}
inline int InterfaceOpenClose(int32_t iStored)
{
    return SwapOpenClose(iStored);
}
inline int32_t StoredOpenClose(int iInterface)
{
    return SwapOpenClose(iInterface);
}

} // namespace st_shell

#endif
