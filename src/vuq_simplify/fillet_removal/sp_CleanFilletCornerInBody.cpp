/*
 * Hands the whole job to the list visitor and returns its result unchanged, without testing for
 * null.
 */
#include "vuq_simplify/fillet_removal/sp_CleanFilletCornerInBody.h"

#include "vuq_simplify/fillet_removal/st_CleanModifiedShapeFinal.h"

#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"

int sp_CleanFilletCornerInBody(AX_ELEMENT* pzBody)
{
    return ax_DoForAllByTable(pzBody, AX_LIST_BODY_ATTRIBUTE, st_CleanOneFilletCornerAttr, 0);
}
