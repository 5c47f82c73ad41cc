/*
 * Looks the id up in a fixed switch without any state; unlisted ids, negative ones included, give
 * 0.
 */
#include "vuq_env/environment/ax_IsBelieveLoopDirSystem.h"

int ax_IsBelieveLoopDirSystem(int32_t iCadId)
{
    switch (iCadId) {
    case 105:
    case 108:
    case 109:
    case 114:
    case 115:
    case 116:
    case 135:
    case 138:
    case 149:
    case 160:
    case 164:
    case 184:
        return 1;
    default:
        return 0;
    }
}
