/*
 * Holds one process-wide integer, stored and returned as given, without a range check.
 */
#include "vuq_simplify/framework/sp_GetFillFaceColorFlag.h"

namespace {
int g_iFillFaceColorFlag = 0;
}

int sp_GetFillFaceColorFlag()
{
    return g_iFillFaceColorFlag;
}

int sp_SetFillFaceColorFlag(int iFlag)
{
    g_iFillFaceColorFlag = iFlag;
    return 0;
}
