/*
 * Forwards both arguments to ax_mrrkdx unchanged and returns its code.
 */
#include "vuq_element/ax_mrgvtx.h"

#include "vuq_element/ax_mrrkdx.h"

int ax_mrgvtx(AX_ELEMENT* pzKept, AX_ELEMENT** ppzRemoved)
{
    return ax_mrrkdx(pzKept, ppzRemoved);
}
