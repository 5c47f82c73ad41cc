/*
 * Runs both corner removals through one helper: the reader passed in turns the corner attribute
 * into its face, and the shared face remover then takes that face and its edges. The two entries
 * differ only in the reader and the names they log.
 */
#include "vuq_simplify/fillet_removal/sp_ProcessFilletCorner.h"

#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"
#include "vuq_simplify/fillet_removal/sp_RemoveFilletRelatedFaceWithAddingWorkEdgeAttr.h"

#include "vuq_utility/ax_ErrorUtil.h"

namespace {

typedef int (*ST_CORNER_READER)(AX_ELEMENT* pzCorner, AX_ELEMENT** ppzFace);

int st_ProcessCorner(const char* acName, ST_CORNER_READER pfRead, const char* acReader, AX_ELEMENT* pzCorner)
{
    AX_ELEMENT* pzFace = nullptr;
    // The null test comes first, so the reader is not called without a corner; all three failures
    // give 11.
    if (pzCorner == nullptr || pfRead(pzCorner, &pzFace) != 0 || pzFace == nullptr)
        return ax_Fail(acName, 11, acReader);
    if (sp_RemoveFilletRelatedFaceWithAddingWorkEdgeAttr(pzFace) != 0)
        return ax_Fail(acName, 12, "sp_RemoveFilletRelatedFaceWithAddingWorkEdgeAttr");
    return 0;
}

}  // namespace

int sp_ProcessFilletCorner(AX_ELEMENT* pzCorner)
{
    return st_ProcessCorner("sp_ProcessFilletCorner", sp_GetInfoFilletCornerAttr, "sp_GetInfoFilletCornerAttr",
                            pzCorner);
}

int sp_ProcessChamferCorner(AX_ELEMENT* pzCorner)
{
    return st_ProcessCorner("sp_ProcessChamferCorner", sp_GetInfoChamferCornerAttr, "sp_GetInfoChamferCornerAttr",
                            pzCorner);
}
