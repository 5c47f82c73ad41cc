#include "vuq_simplify/framework/sp_GetCapFaceColoringFlag.h"

int sp_GetCapFaceColoringFlag()
{
    return 0;
}
