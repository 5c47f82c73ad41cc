/*
 * Passes vertex merges on to ax_mrrkdx, returning its code unchanged.
 */
#include "vuq_element/brep_edit/body_marks/ax_mrgvtx.h"

#include "vuq_element/brep_edit/body_marks/ax_mrrkdx.h"

int ax_mrgvtx(AX_ELEMENT* pzKept, AX_ELEMENT** ppzRemoved)
{
    return ax_mrrkdx(pzKept, ppzRemoved);
}
