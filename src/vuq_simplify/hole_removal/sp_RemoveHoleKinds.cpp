/*
 * Removes features of one kind, either a single one or all in a body, by steering shared removal
 * code through hooks. A Kind bundles the hooks of a quick feature, and QuickFeatureScope installs
 * them together with the check flags and fill settings for as long as it lives. The pocket and
 * through hole entries install only their two getters. Under such a scope, in-body entries run
 * sp_RemoveHoleInBody and single-feature entries run RemoveFeature. The hooks and settings are
 * state shared with code outside these functions, so a scope must outlive the removal call that
 * reads them.
 */
#include "vuq_simplify/hole_removal/sp_RemoveHoleKinds.h"

#include "vuq_simplify/fillet_recognition/fillets/sp_RemoveGeneralThroughSlot.h"
#include "vuq_simplify/framework/KspAutoTakeBackRun.h"
#include "vuq_simplify/hole_recognition/sp_CreateGeneralHoleAttr.h"
#include "vuq_simplify/hole_removal/qf_HandleFHAttr.h"
#include "vuq_simplify/hole_removal/sp_HoleRemovalSettings.h"
#include "vuq_simplify/hole_removal/sp_RemoveHoleAll.h"
#include "vuq_simplify/hole_removal/sp_RemoveHoleInBody.h"
#include "vuq_simplify/hole_removal/st_RemoveHole.h"
#include "vuq_simplify/hole_removal/st_RemoveWireCut.h"

#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"

namespace {

// The hooks of one kind for a scope.
struct Kind {
    SP_HOLE_FEATURE_LIST_GETTER pfList;
    SP_HOLE_FEATURE_FACE_GETTER pfFace;
    SP_HOLE_FEATURE_REMOVER pfRemove;
};

// The three hole kinds differ in how features and faces are found but share st_RemoveHole as their
// remover.
const Kind ST_BOLT_HOLE = {qf_GetBodyAllBoltHole, st_GetBoltHoleFaces, st_RemoveHole};
const Kind ST_COOLING_HOLE = {qf_GetBodyAllCoolingHole, st_GetCoolingHoleFaces, st_RemoveHole};
const Kind ST_EPIN_HOLE = {qf_GetBodyAllEPinHole, st_GetEPinHoleFaces, st_RemoveHole};
// A wire cut has a remover of its own, so it does not fit RemoveFeature, which calls st_RemoveHole
// by name.
const Kind ST_WIRE_CUT = {qf_GetBodyAllWireCut, st_GetWireCutFaces4Removal, st_RemoveWireCut};

// The hooks of the kind and the settings of a quick-feature entry, set for
// the scope; the hooks, the check flags, the fill method and the colour
// flag come back on every way out, the colour does not.
class QuickFeatureScope {
public:
    // The old flags, method and colour flag are read in the initialiser list, before the body sets
    // new ones. Read any later, they would be the values of this call and nothing would be put
    // back.
    QuickFeatureScope(const Kind& zKind, int iCheckFlags, int iFillMethod, const double* adColor)
        : m_zGetters(zKind.pfList, zKind.pfFace), m_zRemover(zKind.pfRemove),
          m_iFlags(sp_GetCheckFlags4HoleRemoval()), m_iFill(sp_GetHoleFillMethod()),
          m_iColorFlag(sp_GetFillFaceColorFlag())
    {
        // The setters keep the old value for what they refuse.
        sp_SetCheckFlags4HoleRemoval(iCheckFlags);
        sp_SetHoleFillMethod(iFillMethod);
        // Method 1, for example, leaves the colour flag as found, so a flag the caller turned on
        // still holds during the removal.
        if (iFillMethod == 2 || iFillMethod == 3) {
            sp_SetFillFaceColorFlag(1);
            if (adColor != nullptr)
                sp_SetFillFaceColor(adColor);
        }
    }
    ~QuickFeatureScope()
    {
        // This body runs before the members are destroyed, so the settings go back first, then the
        // remover hook, then the getter hooks.
        sp_SetFillFaceColorFlag(m_iColorFlag);
        sp_SetHoleFillMethod(m_iFill);
        sp_SetCheckFlags4HoleRemoval(m_iFlags);
    }
    // A copy would put the saved values back a second time, at the end of its own life.
    QuickFeatureScope(const QuickFeatureScope&) = delete;
    QuickFeatureScope& operator=(const QuickFeatureScope&) = delete;

private:
    SpHoleRemovalGetterScope m_zGetters;
    SpHoleRemoverScope m_zRemover;
    int m_iFlags;
    int m_iFill;
    int m_iColorFlag;
};

int RemoveAllInBody(const Kind& zKind, AX_ELEMENT* pzBody, int iCheckFlags, int iFillMethod, const double* adColor)
{
    QuickFeatureScope zScope(zKind, iCheckFlags, iFillMethod, adColor);
    // The result is computed while zScope is alive; hooks and settings go back only once the
    // removal has returned.
    return sp_RemoveHoleInBody(pzBody);
}

// One feature, under the rule of the entries.
int RemoveFeature(AX_ELEMENT* pzAttr)
{
    // The body is looked up from the attribute before st_RemoveHole starts work on that attribute.
    return ksp_RunOrTakeBack("st_RemoveHole", ksp_BodyOfElement(pzAttr), SP_HOLE_RC_NON_FINITE,
                             [&] { return st_RemoveHole(pzAttr, 0); });
}

int RemoveOne(const Kind& zKind, AX_ELEMENT* pzAttr, int iCheckFlags, int iFillMethod, const double* adColor)
{
    QuickFeatureScope zScope(zKind, iCheckFlags, iFillMethod, adColor);
    // pfRemove is installed by the scope but not called here; the kinds passed in all name
    // st_RemoveHole, the function RemoveFeature runs.
    return RemoveFeature(pzAttr);
}

int ForAllBodies(AX_LIST_VISITOR pfVisitor)
{
    // The visitor is a plain function that takes the element alone, so the in-body entries of the
    // general kinds can be passed directly. Each visit then installs and puts back its own hooks.
    return ax_DoForAllPB(reinterpret_cast<AX_ELEMENT*>(ax_GetModel()), AX_LIST_MODEL_BODY, pfVisitor, 0, 0, 100);
}

} // namespace

int st_GetBoltHoleFaces(AX_ELEMENT* pzAttr, int* pnFace, AX_ELEMENT*** papzFace)
{
    // Adapts the longer getter to the three parameters of a face hook; null stands for the three
    // outputs that are not wanted.
    return qf_GetBoltHoleData(pzAttr, pnFace, papzFace, nullptr, nullptr, nullptr);
}

int st_GetCoolingHoleFaces(AX_ELEMENT* pzAttr, int* pnFace, AX_ELEMENT*** papzFace)
{
    return qf_GetCoolingHoleData(pzAttr, pnFace, papzFace);
}

int st_GetEPinHoleFaces(AX_ELEMENT* pzAttr, int* pnFace, AX_ELEMENT*** papzFace)
{
    return qf_GetEPinHoleData(pzAttr, pnFace, papzFace, nullptr, nullptr, nullptr);
}

int qf_RemoveAllBoltHoleInBody(AX_ELEMENT* pzBody, int iCheckFlags, int iFillMethod, const double* adColor)
{
    return RemoveAllInBody(ST_BOLT_HOLE, pzBody, iCheckFlags, iFillMethod, adColor);
}

int qf_RemoveAllCoolingHoleInBody(AX_ELEMENT* pzBody, int iCheckFlags, int iFillMethod, const double* adColor)
{
    return RemoveAllInBody(ST_COOLING_HOLE, pzBody, iCheckFlags, iFillMethod, adColor);
}

int qf_RemoveAllEPinHoleInBody(AX_ELEMENT* pzBody, int iCheckFlags, int iFillMethod, const double* adColor)
{
    return RemoveAllInBody(ST_EPIN_HOLE, pzBody, iCheckFlags, iFillMethod, adColor);
}

int qf_RemoveAllWireCutInBody(AX_ELEMENT* pzBody, int iCheckFlags, int iFillMethod, const double* adColor)
{
    return RemoveAllInBody(ST_WIRE_CUT, pzBody, iCheckFlags, iFillMethod, adColor);
}

int qf_RemoveBoltHole(AX_ELEMENT* pzAttr, int iCheckFlags, int iFillMethod, const double* adColor)
{
    return RemoveOne(ST_BOLT_HOLE, pzAttr, iCheckFlags, iFillMethod, adColor);
}

int qf_RemoveCoolingHole(AX_ELEMENT* pzAttr, int iCheckFlags, int iFillMethod, const double* adColor)
{
    return RemoveOne(ST_COOLING_HOLE, pzAttr, iCheckFlags, iFillMethod, adColor);
}

int qf_RemoveEPinHole(AX_ELEMENT* pzAttr, int iCheckFlags, int iFillMethod, const double* adColor)
{
    return RemoveOne(ST_EPIN_HOLE, pzAttr, iCheckFlags, iFillMethod, adColor);
}

int sp_RemoveGeneralPocketHole(AX_ELEMENT* pzAttr)
{
    // Only the getters are replaced; the remover hook, check flags and fill settings stay as the
    // caller has them.
    SpHoleRemovalGetterScope zGetters(sp_GetAllGeneralPocketHoleAttrInBody, sp_GetGeneralPocketHoleRelatedFaces4Removal);
    return RemoveFeature(pzAttr);
}

int sp_RemoveGeneralPocketHoleInBody(AX_ELEMENT* pzBody)
{
    SpHoleRemovalGetterScope zGetters(sp_GetAllGeneralPocketHoleAttrInBody, sp_GetGeneralPocketHoleRelatedFaces4Removal);
    return sp_RemoveHoleInBody(pzBody);
}

int sp_RemoveGeneralPocketHoleAll()
{
    return ForAllBodies(sp_RemoveGeneralPocketHoleInBody);
}

int sp_RemoveGeneralThroughHole(AX_ELEMENT* pzAttr)
{
    SpHoleRemovalGetterScope zGetters(sp_GetAllGeneralThroughHoleAttrInBody,
                                      sp_GetGeneralThroughHoleRelatedFaces4Removal);
    return RemoveFeature(pzAttr);
}

int sp_RemoveGeneralThroughHoleInBody(AX_ELEMENT* pzBody)
{
    SpHoleRemovalGetterScope zGetters(sp_GetAllGeneralThroughHoleAttrInBody,
                                      sp_GetGeneralThroughHoleRelatedFaces4Removal);
    return sp_RemoveHoleInBody(pzBody);
}

int sp_RemoveGeneralThroughHoleAll()
{
    return ForAllBodies(sp_RemoveGeneralThroughHoleInBody);
}

int sp_RemoveGeneralThroughSlotInBody(AX_ELEMENT* pzBody)
{
    // No scope is made here, unlike for pocket and through holes; the call is passed straight on.
    return sp_RemoveGeneralThroughSlotAllInBody(pzBody);
}
