#include "vuq_simplify/framework/sp_GetCapFaceColoringFlag.h"

#include "vuq_simplify/framework/sp_GetFillFaceColorFlag.h"

int sp_GetCapFaceColoringFlag()
{
    return sp_GetFillFaceColorFlag();
}
