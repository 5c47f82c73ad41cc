/*
 * Stores display properties on an element, keeps the two modification counts of a face and takes
 * the id away from a KxmBrepTEdge. The property setters go through the "$" keys below, and their
 * failures are raised, not returned, so callers need a guard around them. Each setter works on its
 * own, in any order.
 */
#include "vuq_element/brep_edit/create_delete/st_TopologyEdit.h"

#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"

#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/scope/KxmMaterialColor.h"

namespace vuq {

const char* const st_acLayerKey = "$Layer";
const char* const st_acDisplayKey = "$Display";
const char* const st_acPickKey = "$Pick";
const char* const st_acLineTypeKey = "$LineType";
const char* const st_acColorKey = "$Color";
const char* const st_acNameKey = "$Name";

namespace {

void st_SetNonNegative(mox::KxmElement& zElement, const char* acKey, int iValue, const char* acInvalid)
{
    if (iValue < 0)
        AX_RAISE(acInvalid);
    zElement.SetIntegerProperty(acKey, iValue);
}

} // namespace

// Unlike the setters below, a negative layer is not an error: -1 leaves the stored layer as it
// was, while 0 is written.
void st_SetLayer(mox::KxmElement& zElement, int iLayer)
{
    if (iLayer >= 0)
        zElement.SetIntegerProperty(st_acLayerKey, iLayer);
}

void st_SetDisplay(mox::KxmElement& zElement, int iDisplay)
{
    st_SetNonNegative(zElement, st_acDisplayKey, iDisplay, "Invalid display value");
}

void st_SetPick(mox::KxmElement& zElement, int iPick)
{
    st_SetNonNegative(zElement, st_acPickKey, iPick, "Invalid pick value");
}

void st_SetLineType(mox::KxmElement& zElement, int iLineType)
{
    st_SetNonNegative(zElement, st_acLineTypeKey, iLineType, "Invalid linetype value");
}

void st_SetMaterialColor(mox::KxmElement& zElement, const AX_MATERIAL_COLOR& zColor)
{
    int bDefault = 0, bOpaque = 0;
    // Only a colour that is both default and opaque is skipped, and a colour stored earlier then
    // stays. A default colour that is not opaque is stored, as is one whose check fails.
    if (ax_IsDefaultMaterialColor(zColor, &bDefault, &bOpaque) == 0 && bDefault != 0 && bOpaque != 0)
        return;
    mox::KxmModelSession* pzSession = zElement.GetModelSessionPointer();
    if (pzSession == nullptr)
        AX_RAISE("ax_SetElementMaterialColorProperty");
    mox::KxmMaterialColor* pzShared = pzSession->GetMaterialColorInstanceFor(zColor);
    if (pzShared == nullptr)
        AX_RAISE("ax_SetElementMaterialColorProperty");
    zElement.SetMaterialColorProperty(st_acColorKey, pzShared);
}

void st_ResetFaceModification(mox::KxmBrepFace& zFace)
{
    zFace.SetModifyCountsForVuqInternalUse(0, zFace.GetOverallModifyCountForVuqInternalUse());
}

// The overall count survives st_ResetFaceModification, the other does not: counts of 3 and 10
// become 0 and 10 there, but 4 and 11 here.
void st_IncrementFaceModification(mox::KxmBrepFace& zFace)
{
    zFace.SetModifyCountsForVuqInternalUse(zFace.GetModifyCountForVuqInternalUse() + 1,
                                           zFace.GetOverallModifyCountForVuqInternalUse() + 1);
}

void st_UnnumberUvcBeforeLoop(AX_ELEMENT* pzUvc)
{
    mox::KxmSmartPtr<mox::KxmBrepTEdge> pz = st_BrepAnyOf<mox::KxmBrepTEdge>(pzUvc);
    // A handle that yields no KxmBrepTEdge is passed over silently.
    if (!pz.IsNull())
        pz->SetElementIdForMoxInternalUse(-1);
}

} // namespace vuq
