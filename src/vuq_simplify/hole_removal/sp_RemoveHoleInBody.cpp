#include "vuq_simplify/hole_removal/sp_RemoveHoleInBody.h"

#include "vuq_simplify/hole_recognition/sp_GetAllHoleAttrInBody.h"
#include "vuq_simplify/hole_recognition/sp_GetInfoHoleAttr.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

namespace {

// Single-threaded like the rest of the hole removal.
SP_HOLE_FEATURE_LIST_GETTER g_pfGetAllHoleAttrInBody = sp_GetAllHoleAttrInBody;
SP_HOLE_FEATURE_FACE_GETTER g_pfGetInfoHoleAttr = sp_GetHoleFacesOfHoleAttr;

} // namespace

SP_HOLE_FEATURE_LIST_GETTER sp_GetHoleFeatureListGetter()
{
    return g_pfGetAllHoleAttrInBody;
}

SP_HOLE_FEATURE_FACE_GETTER sp_GetHoleFeatureFaceGetter()
{
    return g_pfGetInfoHoleAttr;
}

void sp_SetHoleFeatureListGetter(SP_HOLE_FEATURE_LIST_GETTER pfGetter)
{
    g_pfGetAllHoleAttrInBody = pfGetter;
}

void sp_SetHoleFeatureFaceGetter(SP_HOLE_FEATURE_FACE_GETTER pfGetter)
{
    g_pfGetInfoHoleAttr = pfGetter;
}

int sp_GetHoleFacesOfHoleAttr(AX_ELEMENT* pzAttr, int* pnFace, AX_ELEMENT*** papzFace)
{
    return sp_GetInfoHoleAttr(pzAttr, pnFace, papzFace, nullptr, nullptr);
}

SpHoleRemovalGetterScope::SpHoleRemovalGetterScope(SP_HOLE_FEATURE_LIST_GETTER pfList,
                                                   SP_HOLE_FEATURE_FACE_GETTER pfFace)
    : m_pfSavedList(sp_GetHoleFeatureListGetter()), m_pfSavedFace(sp_GetHoleFeatureFaceGetter())
{
    sp_SetHoleFeatureListGetter(pfList);
    sp_SetHoleFeatureFaceGetter(pfFace);
}

SpHoleRemovalGetterScope::~SpHoleRemovalGetterScope()
{
    sp_SetHoleFeatureFaceGetter(m_pfSavedFace);
    sp_SetHoleFeatureListGetter(m_pfSavedList);
}

int sp_RemoveHoleInBody(AX_ELEMENT* /*pzBody*/, int /*iOption*/)
{
    return AX_NOT_AVAILABLE("sp_RemoveHoleInBody");
}
