/*
 * Runs the shared hole removal with the slot getter pair installed for one call, or with whatever
 * pair is in force. The per-body entries take a single element and return a code, so a list walk
 * can call them directly.
 */
#include "vuq_simplify/fillet_recognition/fillets/sp_RemoveGeneralThroughSlot.h"

#include "vuq_simplify/hole_recognition/sp_GetAllGeneralThroughSlotAttrInBody.h"
#include "vuq_simplify/hole_removal/sp_GetGeneralThroughSlotRelatedFaces4Removal.h"
#include "vuq_simplify/hole_removal/sp_RemoveHoleInBody.h"
#include "vuq_simplify/hole_removal/st_RemoveHole.h"

#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"

// The removal looks up its features and their faces through getters held outside the call, which
// is why nothing here passes them on.
int sp_RemoveGeneralThroughSlot(AX_ELEMENT* pzSlot)
{
    // The scope puts the saved getters back even when the removal throws.
    SpHoleRemovalGetterScope zSlotGetters(sp_GetAllGeneralThroughSlotAttrInBody,
                                          sp_GetGeneralThroughSlotRelatedFaces4Removal);
    // The result is formed before zSlotGetters is destroyed, so the whole removal sees the slot
    // getters.
    return sp_RemoveHole(pzSlot);
}

int sp_RemoveGeneralThroughSlotAllInBody(AX_ELEMENT* pzBody)
{
    SpHoleRemovalGetterScope zSlotGetters(sp_GetAllGeneralThroughSlotAttrInBody,
                                          sp_GetGeneralThroughSlotRelatedFaces4Removal);
    return sp_RemoveHoleAllInBody(pzBody);
}

int sp_RemoveHole(AX_ELEMENT* pzFeature)
{
    return st_RemoveHole(pzFeature, 0);
}

int sp_RemoveHoleAllInBody(AX_ELEMENT* pzBody)
{
    return sp_RemoveHoleInBody(pzBody, 0);
}

int sp_RemoveHoleAll()
{
    // Installs no getters, so an enclosing SpHoleRemovalGetterScope decides the kind removed in
    // every body walked.
    return ax_DoForAllPB(reinterpret_cast<AX_ELEMENT*>(ax_GetModel()), AX_LIST_MODEL_BODY, sp_RemoveHoleAllInBody, 0,
                         0, 100);
}
