/*
 * Gives every vertex, edge, trimmed surface, face and volume of a body a display value or a
 * material colour, one body list after another. The public calls pack their input into an
 * st_Assignment; st_Assign finds out whether its colour is the default one, and
 * st_SetElementAttrInBody runs st_SetColor over each list, guided by the table s_azKind. Vertices,
 * edges and trimmed surfaces keep these values on their point, curve or surface, faces and volumes
 * on themselves. Forcing the defaults takes a separate path that sets a colour number per element
 * type with ax_setcol. A failure ends the run, and kinds already done keep their new values.
 */
#include "vuq_element/heal_helper/ax_SetElementColor.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/body_model/ax_GetPointData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVolumeData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_access/element_access/body_model/ax_SetPointData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetVolumeData.h"
#include "vuq_access/element_access/body_model/ax_getcol.h"
#include "vuq_element/conversion/ax_SetDefaultColor.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cstdint>

namespace {

struct st_Assignment {
    // -1 leaves the display value as it is.
    int iDisplay;
    AX_MATERIAL_COLOR zColor;
    // Set when zColor is the default material colour. The colour step is then skipped and only the
    // display value is written.
    int bDefault;
    // Only 1 has an effect; with any other value existing colours are replaced.
    int iKeepMode;
    // Read only when iKeepMode is 1.
    int bOverride;
};

// Where one kind keeps its display values, and the kinds there.
struct st_Kind {
    int iBodyList;
    // Leads from the element to the object that the three functions below work on.
    int (*pfHolder)(AX_ELEMENT*, AX_ELEMENT**);
    int (*pfGetDisp)(AX_ELEMENT*, int, int*);
    int (*pfSetDisp)(AX_ELEMENT*, int, int);
    int (*pfSetColor)(AX_ELEMENT*, const AX_MATERIAL_COLOR*);
    // The number under which pfGetDisp returns the colour id; it differs between the kinds.
    int iColorIdKind;
    int iWalkCode;
};

// Lets faces and volumes, which hold their own values, go through the same steps as kinds that
// keep them on their geometry.
int st_Self(AX_ELEMENT* pz, AX_ELEMENT** ppz)
{
    *ppz = pz;
    return 0;
}

// The row order is the order of the walks, so a result of 13 means that vertices and edges are
// already done. Faces and volumes share 14.
const st_Kind s_azKind[] = {
    {AX_LIST_BODY_VERTEX, ax_GetVertexPoint, ax_GetPointDispAttr, ax_SetPointDispAttr, ax_SetPointMaterialColor, 4,
     11},
    {AX_LIST_BODY_EDGE, ax_GetEdgeCurve, ax_GetCurveDispAttr, ax_SetCurveDispAttr, ax_SetCurveMaterialColor, 5, 12},
    {AX_LIST_BODY_TSUR, ax_GetTSurSurface, ax_GetSurfDispAttr, ax_SetSurfDispAttr, ax_SetSurfMaterialColor, 5, 13},
    {AX_LIST_BODY_FACE, st_Self, ax_GetFaceDispAttr, ax_SetFaceDispAttr, ax_SetFaceMaterialColor, 4, 14},
    {AX_LIST_BODY_VOLUME, st_Self, ax_GetVolDispAttr, ax_SetVolDispAttr, ax_SetVolMaterialColor, 4, 14},
};

// The walk's data: the kind and the assignment.
struct st_Step {
    // Both pointers are borrowed from the caller of the walk and must stay valid until it ends.
    const st_Kind* pzKind;
    const st_Assignment* pzAssignment;
};

// Called once per element. The display value is written first, so it is set even on elements whose
// colour is then left alone.
int st_SetColor(AX_ELEMENT* pzElement, int64_t lData)
{
    static const char* const acName = "st_SetElementColor";
    // The walk passes its user data as an integer; this undoes the cast made in
    // st_SetElementAttrInBody.
    const st_Step* pz = reinterpret_cast<const st_Step*>(static_cast<intptr_t>(lData));
    if (pzElement == nullptr || pz == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    const st_Kind& k = *pz->pzKind;
    const st_Assignment& a = *pz->pzAssignment;
    AX_ELEMENT* pzHolder = nullptr;
    if (k.pfHolder(pzElement, &pzHolder) != 0 || pzHolder == nullptr)
        return ax_Fail(acName, 2, "display holder");
    if (a.iDisplay != -1 && k.pfSetDisp(pzHolder, 1, a.iDisplay) != 0)
        return ax_Fail(acName, 3, "display value");
    if (a.bDefault)
        return 0;
    // An id of -1 means no colour yet. Without override, a holder with id 2 keeps its colour and
    // one with -1 is coloured; with override both are coloured.
    if (a.iKeepMode == 1) {
        int iColorId = -1;
        if (k.pfGetDisp(pzHolder, k.iColorIdKind, &iColorId) != 0)
            return ax_Fail(acName, 4, "colour id");
        if (iColorId != -1 && !a.bOverride)
            return 0;
    }
    if (k.pfSetColor(pzHolder, &a.zColor) != 0)
        return ax_Fail(acName, 5, "material colour");
    return 0;
}

int st_SetElementAttrInBody(AX_ELEMENT* pzBody, const st_Assignment& zAssignment)
{
    for (const st_Kind& k : s_azKind) {
        // Lives for one pass of the loop only, which suffices because the walk takes place inside
        // the call below.
        const st_Step z{&k, &zAssignment};
        if (ax_DoForAllWithData(pzBody, k.iBodyList, st_SetColor, 1,
                                static_cast<int64_t>(reinterpret_cast<intptr_t>(&z))) != 0)
            return k.iWalkCode;
    }
    return 0;
}

int st_Assign(const char* acName, AX_ELEMENT* pzBody, int iDisplay, const AX_MATERIAL_COLOR& zColor, int iKeepMode,
              int bOverride)
{
    if (pzBody == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    st_Assignment z{iDisplay, zColor, 0, iKeepMode, bOverride};
    int bOpaque = 0;
    // If the test itself fails, the colour counts as an ordinary one and is applied.
    if (ax_IsDefaultMaterialColor(zColor, &z.bDefault, &bOpaque) != 0)
        z.bDefault = 0;
    if (const int rc = st_SetElementAttrInBody(pzBody, z))
        return ax_Fail(acName, rc, "st_SetElementAttrInBody");
    return 0;
}

// Fits ax_setcol to the walk's callback form. The value started as an int, so narrowing it back
// loses nothing.
int st_ForceElementDefaultColor(AX_ELEMENT* pzElement, int64_t lColor)
{
    return ax_setcol(pzElement, static_cast<int>(lColor));
}

} // namespace

int ax_SetElementColorInBody(AX_ELEMENT* pzBody, int iColorId, int iTransparency, int iKeepMode)
{
    static const char* const acName = "ax_SetElementColorInBody";
    AX_MATERIAL_COLOR zColor{};
    const int rc = ax_ConvertQox2ColorIdToMaterialColor(iColorId, iTransparency, &zColor);
    // -1 is not treated as a failure: the run goes on with zColor as the conversion left it.
    if (rc != 0 && rc != -1)
        return ax_Fail(acName, 11, "ax_ConvertQox2ColorIdToMaterialColor");
    return st_Assign(acName, pzBody, -1, zColor, iKeepMode, 0) == 0 ? 0 : 12;
}

int ax_SetElementColorInBody(AX_ELEMENT* pzBody, int iDisplay)
{
    AX_MATERIAL_COLOR zColor{};
    // Passing the default colour is what makes this form touch display values only: st_Assign
    // recognises it and st_SetColor stops before the colour step.
    if (ax_GetDefaultMaterialColor(&zColor) != 0)
        return ax_Fail("ax_SetElementColorInBody", 11, "ax_GetDefaultMaterialColor");
    return st_Assign("ax_SetElementColorInBody", pzBody, iDisplay, zColor, 0, 0);
}

int ax_SetElementColorInBody2(AX_ELEMENT* pzBody, const AX_MATERIAL_COLOR* pzColor, int iKeepMode, int bOverride)
{
    // Checked here because the pointer is dereferenced for the call below; a null body is left to
    // st_Assign.
    if (pzColor == nullptr)
        return ax_Fail("ax_SetElementColorInBody2", 1, "NULL pointer");
    return st_Assign("ax_SetElementColorInBody2", pzBody, -1, *pzColor, iKeepMode, bOverride);
}

int ax_ForceDefaultColorInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_ForceDefaultColorInBody";
    if (pzBody == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    static const struct {
        int iList, iType, iCode;
    } az[] = {{AX_LIST_BODY_VOLUME, AX_TYPE_VOLUME, 11},
              {AX_LIST_BODY_FACE, AX_TYPE_FACE, 12},
              {AX_LIST_BODY_TSUR, AX_TYPE_TSUR, 13},
              {AX_LIST_BODY_EDGE, AX_TYPE_EDGE, 14},
              {AX_LIST_BODY_VERTEX, AX_TYPE_VERTEX, 15}};
    // A kind without a usable default is skipped, either with a warning (negative return code) or
    // silently (negative colour). Only a positive return code or a failed walk ends the run.
    for (const auto& z : az) {
        int iColor = -1;
        const int rc = ax_GetElementDefaultColor(z.iType, &iColor);
        if (rc < 0) {
            ax_Warn(acName, rc, "ax_GetElementDefaultColor");
            continue;
        }
        if (rc > 0)
            return ax_Fail(acName, z.iCode, "ax_GetElementDefaultColor");
        if (iColor < 0)
            continue;
        if (ax_DoForAllWithDataPB(pzBody, z.iList, st_ForceElementDefaultColor, 1, iColor, 0, 100) != 0)
            return ax_Fail(acName, z.iCode, "st_ForceDefaultColorToElementsInBody");
    }
    return 0;
}

int ax_ForceDefaultColorToAll()
{
    static const char* const acName = "ax_ForceDefaultColorToAll";
    AX_ELEMENT* pzModel = ax_GetModel();
    if (pzModel == nullptr)
        return ax_Fail(acName, 1, "ax_GetModel");
    if (const int rc = ax_DoForAll(pzModel, AX_LIST_MODEL_BODY, ax_ForceDefaultColorInBody, 1))
        return ax_Fail(acName, rc, "ax_ForceDefaultColorInBody");
    return 0;
}
