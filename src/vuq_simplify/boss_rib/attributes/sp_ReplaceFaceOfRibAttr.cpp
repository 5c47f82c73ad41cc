#include "vuq_simplify/boss_rib/attributes/sp_ReplaceFaceOfRibAttr.h"

#include "vuq_simplify/boss_rib/attributes/sp_CreateBossAttr.h"
#include "vuq_simplify/boss_rib/attributes/sp_CreateRibAttr.h"

#include "vuq_element/element_ops/properties/ax_HandleAttributeProperty.h"

int sp_ReplaceSpineFaceOfRibAttr(AX_ELEMENT* pzAttr, int nOld, AX_ELEMENT** apzOld, int nNew,
                                 AX_ELEMENT** apzNew)
{
    return ax_ReplaceElementPropertyWithKey(pzAttr, SP_KEY_RIB_SPINE_FACE, nOld, apzOld, nNew, apzNew);
}

int sp_ReplaceSpineFringeFaceOfRibAttr(AX_ELEMENT* pzAttr, int nOld, AX_ELEMENT** apzOld, int nNew,
                                       AX_ELEMENT** apzNew)
{
    return ax_ReplaceElementPropertyWithKey(pzAttr, SP_KEY_RIB_SPINE_FRINGE_FACE, nOld, apzOld, nNew, apzNew);
}

int sp_ReplaceSideWallFaceOfRibAttr(AX_ELEMENT* pzAttr, int iSide, int nOld, AX_ELEMENT** apzOld, int nNew,
                                    AX_ELEMENT** apzNew)
{
    if (iSide != 0 && iSide != 1)
        return -1;
    return ax_ReplaceElementPropertyWithKey(pzAttr, SP_KEY_RIB_SIDE_WALL_FACE[iSide], nOld, apzOld, nNew, apzNew);
}

int sp_ReplaceFaceOfBossAttr(AX_ELEMENT* pzAttr, int nOld, AX_ELEMENT** apzOld, int nNew, AX_ELEMENT** apzNew)
{
    return ax_ReplaceElementPropertyWithKey(pzAttr, SP_KEY_BOSS_REL_ELEM, nOld, apzOld, nNew, apzNew);
}
