#include "vuq_cleaner/healing_driver/ax_AdjustVertexAll.h"

#include "vuq_cleaner/healing_driver/ax_AdjustVertexAll2.h"

int ax_AdjustVertexInBody(AX_ELEMENT* pzBody)
{
    return ax_AdjustVertexInBody2(pzBody, 0);
}

int ax_AdjustVertexAll()
{
    return ax_AdjustVertexAll2(0);
}
