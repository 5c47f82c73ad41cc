/*
 * Builds feature groups for body elements that have none yet, and copies existing groups onto
 * other children. st_CompleteGeometryFeatureForElement filters by element type and parent groups,
 * then hands the element to the builder for its kind; half and infinite lines come in through
 * st_AddWireFeatureForAttr. A builder finds a name, creates the group through st_Create and then
 * sets display values and colour, since the setters need the finished group. In the builders an
 * unreadable display value or colour is passed over, whereas st_CopyFeatureGroup treats it as a
 * failure and deletes the new group.
 */
#include "vuq_cleaner/model_cleanup/display_attributes/st_FeatureGroupOps.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_GetPointData.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVolumeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetAllIsoElm.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetIdentification.h"
#include "vuq_element/element_ops/assembly_compare/ax_HandleFeatureGroup.h"
#include "vuq_element/heal_helper/ax_HandleHalfInfiniteLine.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/KutAxBlock.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/er_stack.h"

namespace {

// The wire link that ties isolated edges of one wire together.
const int ST_ATTR_WIRE_LINK = 1000011;
const int ST_ATTR_HALF_LINE = 40;
const int ST_ATTR_INFINITE_LINE = 41;
// Analytic forms of a plane.
const int ST_NBF_PLANE = 1;
const int ST_NBF_INFINITE_PLANE = 8;
// Display kinds of the element accessors.
enum : int { ST_KIND_LAYER = 0, ST_KIND_DISPLAY = 1, ST_KIND_PICK = 2, ST_KIND_LINE_TYPE = 3, ST_KIND_WIDTH = 4 };
// A shell closed by its flag.
const int ST_SHELL_CLOSED = 1;

// The element's name property, else its identification; *pbNamed false
// for neither. 0; 99 a failure.
typedef int (*ST_NAME_GETTER)(AX_ELEMENT*, int, int*, char*, int*);
int st_GetName(AX_ELEMENT* pzElement, ST_NAME_GETTER pfGetter, std::string* pstr, bool* pbNamed)
{
    static const char* const acName = "st_GetName";
    *pbNamed = false;
    pstr->clear();
    if (pzElement == nullptr)
        return ax_Fail(acName, 99, "NULL pointer");
    if (pfGetter == nullptr)
        return ax_Fail(acName, 99, "NULL func pointer");
    // The getter is called twice: first with size 0 and no buffer to learn the length, then with a
    // buffer of that length. The second call is made only when the first reports a name of at
    // least one character.
    int nLength = 0;
    int bOk = 0;
    if (pfGetter(pzElement, 0, &nLength, nullptr, &bOk) != 0)
        return ax_Fail(acName, 99, "name getter");
    if (bOk != 0 && nLength > 0) {
        // One byte more than the length leaves room for the terminator: a name of 4 characters
        // gets a zero-filled buffer of 5, and 5 is also the size passed on. The zero fill keeps
        // the string terminated when it is copied out.
        std::vector<char> v(static_cast<size_t>(nLength) + 1, '\0');
        if (pfGetter(pzElement, nLength + 1, &nLength, v.data(), &bOk) != 0)
            return ax_Fail(acName, 99, "name getter");
        *pstr = v.data();
        *pbNamed = true;
        return 0;
    }
    char acId[AX_IDENTIFICATION_SIZE + 1] = "";
    const int iRc = ax_GetIdentification(pzElement, acId);
    // A negative code counts as an element without identification, not as an error, so the caller
    // gets 0 with an empty string and *pbNamed false. Positive codes are failures.
    if (iRc < 0)
        return 0;
    if (iRc > 0)
        return st_StepFail(acName, 99, iRc, "ax_GetIdentification");
    *pstr = acId;
    *pbNamed = true;
    return 0;
}

// The name of a trimmed surface comes from its identification alone; no name property is asked
// for. The sign rule is that of st_GetName: 0 gives a name, a negative code gives none and still
// returns 0, and a positive code is returned as it is. Both outputs are written in each case.
int st_TSurName(AX_ELEMENT* pzTSur, std::string* pstr, bool* pbNamed)
{
    char acId[AX_IDENTIFICATION_SIZE + 1] = "";
    const int iRc = ax_GetIdentification(pzTSur, acId);
    *pbNamed = iRc == 0;
    *pstr = iRc == 0 ? acId : "";
    return iRc > 0 ? iRc : 0;
}

// The children are taken by value so that callers can pass a braced list such as {pzVertex} and
// the creation call gets a non-const array. An unnamed group is created with a null name, not an
// empty one, so bNamed decides and strName is ignored when it is false.
int st_Create(AX_ELEMENT* pzBody, int iType, std::vector<AX_ELEMENT*> vChild, const std::string& strName,
              bool bNamed, AX_ELEMENT** ppzGroup)
{
    return ax_CreateFeatureGroup(-1, pzBody, iType, static_cast<int>(vChild.size()), vChild.data(),
                                 bNamed ? strName.c_str() : nullptr, ppzGroup);
}

// The general fields from a layer and two display kinds; the layer must be
// readable, the others may fail.
typedef int (*ST_KIND_GETTER)(AX_ELEMENT*, int, int*);
int st_SetGeneral(AX_ELEMENT* pzGroup, int iLayer, AX_ELEMENT* pzKinds, ST_KIND_GETTER pfGet)
{
    // Field 0 of the general display attributes is the layer, the same number as ST_KIND_LAYER. It
    // is set first, and its failure is the one that makes this function return 1.
    if (ax_SetFeatureGroupGeneralDispAttr(pzGroup, 0, iLayer) != 0)
        return 1;
    // Display and pick have the same index on the element and on the group (1 and 2), so the kind
    // serves for both calls. A kind that can't be read leaves the group's own value alone.
    for (const int iKind : {ST_KIND_DISPLAY, ST_KIND_PICK}) {
        int i = -1;
        if (pfGet(pzKinds, iKind, &i) == 0)
            ax_SetFeatureGroupGeneralDispAttr(pzGroup, iKind, i);
    }
    return 0;
}

// Makes a point group with the vertex as its one child. The layer is read from the vertex, but the
// display values and the colour come from the point beneath it, so both elements are needed.
int st_AddPointFeature(AX_ELEMENT* pzBody, AX_ELEMENT* pzVertex)
{
    static const char* const acName = "st_AddPointFeature";
    return KXU_GUARD_RC(acName, 99, [&] {
        std::string strName;
        bool bNamed = false;
        if (const int iRc = st_GetName(pzVertex, ax_GetVertexNameProperty, &strName, &bNamed))
            return st_StepFail(acName, 99, iRc, "st_GetName");
        // Point and layer are read before the group is created, so a failure here leaves no
        // half-finished group in the body.
        AX_ELEMENT* pzPoint = nullptr;
        int iLayer = 0;
        if (ax_GetVertexPoint(pzVertex, &pzPoint) != 0 || ax_GetVertexLayer(pzVertex, &iLayer) != 0)
            return ax_Fail(acName, 99, "ax_GetVertexLayer");
        AX_ELEMENT* pzGroup = nullptr;
        if (const int iRc = st_Create(pzBody, ST_FG_POINT, {pzVertex}, strName, bNamed, &pzGroup))
            return st_StepFail(acName, 99, iRc, "ax_CreateFeatureGroup");
        if (st_SetGeneral(pzGroup, iLayer, pzPoint, ax_GetPointDispAttr) != 0)
            return ax_Fail(acName, 99, "ax_SetFeatureGroupGeneralDispAttr");
        // The group's point attributes have their own numbering: the point's kind 3 goes to point
        // field 0.
        int i = -1;
        if (ax_GetPointDispAttr(pzPoint, ST_KIND_LINE_TYPE, &i) == 0)
            ax_SetFeatureGroupPntDispAttr(pzGroup, 0, i);
        AX_MATERIAL_COLOR z{};
        int bFound = 0;
        // A return of 0 does not mean that a colour exists; bFound says so. Without that test the
        // zeroed colour would be written to the group as if the point had one.
        if (ax_GetPointMaterialColor(pzPoint, &z, &bFound) == 0 && bFound != 0)
            ax_SetFeatureGroupPntMaterialColor(pzGroup, &z);
        return 0;
    });
}

// Gives the number of wire links on the edge and the id of the first one. Without a link the id
// stays -1, and *pnLink is written only when the read succeeds, so callers preset it to 0.
int st_WireLinkId(AX_ELEMENT* pzEdge, int* pnLink, int32_t* piId)
{
    int n = 0;
    KutAxBlock<AX_ELEMENT*> z;
    *piId = -1;
    if (const int iRc = ax_GetElmRelatedAttribute(pzEdge, ST_ATTR_WIRE_LINK, &n, z.Out()))
        return iRc;
    *pnLink = n;
    if (n > 0)
        ax_getidx(z[0], piId);
    return 0;
}

// The isolated edges without feature that carry exactly one wire link,
// the one with the id.
int st_CollectWireBySameId(AX_ELEMENT* pzBody, int32_t iLinkId, std::vector<AX_ELEMENT*>* pv)
{
    int n = 0;
    KutAxBlock<AX_ELEMENT*> z;
    if (const int iRc = ax_GetAllIsoEdge(pzBody, &n, z.Out()))
        return iRc;
    for (AX_ELEMENT* pzEdge : st_Take(n, z.Detach())) {
        std::vector<AX_ELEMENT*> vParent;
        // An edge whose parents can't be read is passed over like one that already has a group.
        // This keeps an edge from being put into a second wire group.
        if (st_ParentFeatureGroups(pzEdge, &vParent) != 0 || !vParent.empty())
            continue;
        int nLink = 0;
        int32_t iId = -1;
        // Edges with two or more links are left out, since one id would not tell which wire they
        // belong to. With link id 7 wanted, an edge linked to 7 alone is taken, and one linked to
        // 7 and 9 is not.
        if (st_WireLinkId(pzEdge, &nLink, &iId) == 0 && nLink == 1 && iId == iLinkId)
            pv->push_back(pzEdge);
    }
    return 0;
}

// Makes one wire group for the edge together with the isolated edges that share its link. Layer,
// display values and colour are those of the given edge and its curve; the other children are
// asked only for their names.
int st_AddWireFeature(AX_ELEMENT* pzBody, AX_ELEMENT* pzEdge)
{
    static const char* const acName = "st_AddWireFeature";
    return KXU_GUARD_RC(acName, 99, [&] {
        std::string strName;
        bool bNamed = false;
        if (const int iRc = st_GetName(pzEdge, ax_GetEdgeNameProperty, &strName, &bNamed))
            return st_StepFail(acName, 99, iRc, "st_GetName");
        std::vector<AX_ELEMENT*> vChild;
        int nLink = 0;
        int32_t iLinkId = -1;
        if (const int iRc = st_WireLinkId(pzEdge, &nLink, &iLinkId))
            return st_StepFail(acName, 99, iRc, "ax_GetElmRelatedAttribute");
        // The whole body is searched for the other edges of the wire, so the cost grows with the
        // number of isolated edges for each linked edge handled.
        if (nLink > 0) {
            if (const int iRc = st_CollectWireBySameId(pzBody, iLinkId, &vChild))
                return st_StepFail(acName, 99, iRc, "st_CollectWireBySameId");
        }
        // The list is empty when the edge has no link, or when the search accepted no edge, for
        // instance because the wire's edges carry several links. The group then holds the given
        // edge alone, so it is never created without children.
        if (vChild.empty())
            vChild.push_back(pzEdge);
        // The group takes the edge's name only if each child has that same name. Children named A,
        // A and B give an unnamed group, as does a child whose name can't be read. Names may be
        // identifications here, because st_GetName falls back to them.
        if (bNamed && !strName.empty()) {
            for (AX_ELEMENT* pzChild : vChild) {
                std::string str;
                bool b = false;
                if (st_GetName(pzChild, ax_GetEdgeNameProperty, &str, &b) != 0 || !b || str != strName) {
                    bNamed = false;
                    break;
                }
            }
        } else {
            bNamed = false;
        }
        AX_ELEMENT* pzCurve = nullptr;
        int iLayer = 0;
        // The curve is fetched for its display values and colour, while the layer is read through
        // the edge. Both must succeed before the group is created.
        if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || ax_GetEdgeLayer(pzEdge, &iLayer) != 0)
            return ax_Fail(acName, 99, "ax_GetEdgeLayer");
        AX_ELEMENT* pzGroup = nullptr;
        if (const int iRc = st_Create(pzBody, ST_FG_WIRE, vChild, strName, bNamed, &pzGroup))
            return st_StepFail(acName, 99, iRc, "ax_CreateFeatureGroup");
        if (st_SetGeneral(pzGroup, iLayer, pzCurve, ax_GetCurveDispAttr) != 0)
            return ax_Fail(acName, 99, "ax_SetFeatureGroupGeneralDispAttr");
        // Curve fields of a group start at 0, so subtracting the line type kind maps line type 3
        // to field 0 and width 4 to field 1.
        for (const int iKind : {ST_KIND_LINE_TYPE, ST_KIND_WIDTH}) {
            int i = -1;
            if (ax_GetCurveDispAttr(pzCurve, iKind, &i) == 0)
                ax_SetFeatureGroupCrvDispAttr(pzGroup, iKind - ST_KIND_LINE_TYPE, i);
        }
        AX_MATERIAL_COLOR z{};
        int bFound = 0;
        if (ax_GetCurveMaterialColor(pzCurve, &z, &bFound) == 0 && bFound != 0)
            ax_SetFeatureGroupCrvMaterialColor(pzGroup, &z);
        return 0;
    });
}

// Makes a plane group for a trimmed surface lying on a plane. Its failure codes run from 1 to 5 by
// step and end up as the inner code of the caller's failure 30.
int st_AddPlaneFeature(AX_ELEMENT* pzBody, AX_ELEMENT* pzTSur)
{
    static const char* const acName = "st_AddPlaneFeature";
    NF_SURFACE* pzGeometry = nullptr;
    int iForm = 0;
    // The order of the tests matters: the geometry pointer must be fetched and checked for null
    // before its analytic form is asked for.
    if (ax_GetTSurGeometryPtr(pzTSur, &pzGeometry) != 0 || pzGeometry == nullptr ||
        ac_GetNbfType(pzGeometry, &iForm) != 0)
        return ax_Fail(acName, 1, "ac_GetNbfType");
    // A surface of another form is no error. It returns 0 without a group, so the caller can't
    // tell from the code whether a group was made.
    if (iForm != ST_NBF_PLANE && iForm != ST_NBF_INFINITE_PLANE)
        return 0;
    std::string strName;
    bool bNamed = false;
    if (const int iRc = st_TSurName(pzTSur, &strName, &bNamed))
        return st_StepFail(acName, 2, iRc, "ax_GetIdentification");
    AX_ELEMENT* pzSurface = nullptr;
    int iLayer = 0;
    if (ax_GetTSurSurface(pzTSur, &pzSurface) != 0 || ax_GetTSurLayer(pzTSur, &iLayer) != 0)
        return ax_Fail(acName, 3, "ax_GetTSurLayer");
    AX_ELEMENT* pzGroup = nullptr;
    if (const int iRc = st_Create(pzBody, ST_FG_PLANE, {pzTSur}, strName, bNamed, &pzGroup))
        return st_StepFail(acName, 4, iRc, "ax_CreateFeatureGroup");
    if (st_SetGeneral(pzGroup, iLayer, pzSurface, ax_GetSurfDispAttr) != 0)
        return ax_Fail(acName, 5, "ax_SetFeatureGroupGeneralDispAttr");
    // The line type kind of the surface, 3, goes to fill field 2 of the group. Fill fields are
    // numbered differently from the curve and point ones.
    int i = -1;
    if (ax_GetSurfDispAttr(pzSurface, ST_KIND_LINE_TYPE, &i) == 0)
        ax_SetFeatureGroupFillDispAttr(pzGroup, 2, i);
    AX_MATERIAL_COLOR z{};
    int bFound = 0;
    if (ax_GetSurfMaterialColor(pzSurface, &z, &bFound) == 0 && bFound != 0)
        ax_SetFeatureGroupFillMaterialColor(pzGroup, &z);
    return 0;
}

// Closed by every shell's flag; a volume without shells is not.
int st_IsClosedVolume(AX_ELEMENT* pzVolume, bool* pbClosed)
{
    int n = 0;
    KutAxBlock<AX_ELEMENT*> z;
    if (const int iRc = ax_GetAllElement(pzVolume, AX_LIST_VOLUME_SHELL, &n, z.Out()))
        return iRc;
    *pbClosed = n > 0;
    // The loop goes on after an open shell, so a later shell that can't be read still returns its
    // code. Two closed shells and one open one give false.
    for (AX_ELEMENT* pzShell : st_Take(n, z.Detach())) {
        int iState = 0;
        if (const int iRc = ax_GetShellOpenClose(pzShell, &iState))
            return iRc;
        *pbClosed = *pbClosed && iState == ST_SHELL_CLOSED;
    }
    return 0;
}

// Makes a solid group for a closed volume and a skin group for any other, including one without
// shells. The volume itself supplies layer, display values and colour, so no geometry element is
// fetched.
int st_AddSolidOrSkinFeature(AX_ELEMENT* pzBody, AX_ELEMENT* pzVolume)
{
    static const char* const acName = "st_AddSolidOrSkinFeature";
    bool bClosed = false;
    if (const int iRc = st_IsClosedVolume(pzVolume, &bClosed))
        return st_StepFail(acName, 1, iRc, "st_IsClosedVolume");
    char acVolName[81] = "";
    int nLength = 0;
    // The size passed is that of the whole array, 81 bytes. A volume whose name can't be read is
    // treated as unnamed and the work goes on.
    const bool bNamed = ax_GetVolName2(pzVolume, sizeof acVolName, &nLength, acVolName) == 0;
    if (!bNamed)
        erClear();
    int iLayer = 0;
    if (const int iRc = ax_GetVolLayer(pzVolume, &iLayer))
        return st_StepFail(acName, 2, iRc, "ax_GetVolLayer");
    AX_ELEMENT* pzGroup = nullptr;
    if (const int iRc =
            st_Create(pzBody, bClosed ? ST_FG_SOLID : ST_FG_SKIN, {pzVolume}, acVolName, bNamed, &pzGroup))
        return st_StepFail(acName, 3, iRc, "ax_CreateFeatureGroup");
    if (st_SetGeneral(pzGroup, iLayer, pzVolume, ax_GetVolDispAttr) != 0)
        return ax_Fail(acName, 4, "ax_SetFeatureGroupGeneralDispAttr");
    AX_MATERIAL_COLOR z{};
    int bFound = 0;
    if (ax_GetVolMaterialColor(pzVolume, &z, &bFound) == 0 && bFound != 0)
        ax_SetFeatureGroupFillMaterialColor(pzGroup, &z);
    return 0;
}

}  // namespace

int st_ParentFeatureGroups(AX_ELEMENT* pzElement, std::vector<AX_ELEMENT*>* pv)
{
    int n = 0;
    KutAxBlock<AX_ELEMENT*> z;
    // Cleared before the call, so that the caller has an empty list and not old entries when the
    // read fails.
    pv->clear();
    if (const int iRc = ax_GetElementParentFeatureGroup(pzElement, &n, z.Out()))
        return iRc;
    *pv = st_Take(n, z.Detach());
    return 0;
}

int st_CompleteGeometryFeatureForElement(AX_ELEMENT* pzBody, char cType, AX_ELEMENT* pzElement)
{
    static const char* const acName = "st_CompleteGeometryFeatureForElement";
    // Unsupported types leave before their parents are read, so they return 0 even if that read
    // would have failed.
    if (cType != AX_TYPE_VERTEX && cType != AX_TYPE_EDGE && cType != AX_TYPE_TSUR && cType != AX_TYPE_VOLUME)
        return 0;
    std::vector<AX_ELEMENT*> vParent;
    if (const int iRc = st_ParentFeatureGroups(pzElement, &vParent))
        return st_StepFail(acName, 20, iRc, "ax_GetElementParentFeatureGroup");
    // An element that already has a group is left as it is. This also makes repeated calls
    // harmless: an edge taken into a wire group through another edge gets no second one.
    if (!vParent.empty())
        return 0;
    int iRc = 0;
    switch (cType) {
    case AX_TYPE_VERTEX:
        iRc = st_AddPointFeature(pzBody, pzElement);
        break;
    case AX_TYPE_EDGE:
        iRc = st_AddWireFeature(pzBody, pzElement);
        break;
    case AX_TYPE_TSUR:
        iRc = st_AddPlaneFeature(pzBody, pzElement);
        break;
    // Only volumes get here, because the test at the top has let through just the four types. A
    // type added to that test needs its own case, or it would be handled as a volume.
    default:
        iRc = st_AddSolidOrSkinFeature(pzBody, pzElement);
        break;
    }
    if (iRc != 0)
        return st_StepFail(acName, 30, iRc, "st_Add___Feature");
    return 0;
}

// Makes a wire group whose one child is the line attribute itself, not an edge. Half and infinite
// lines differ only in the accessors used, which bHalf picks at each read.
int st_AddWireFeatureForAttr(AX_ELEMENT* pzBody, AX_ELEMENT* pzLine)
{
    static const char* const acName = "st_AddWireFeatureForAttr";
    return KXU_GUARD_RC(acName, 99, [&] {
        int iType = 0;
        if (ax_GetAttrType(pzLine, &iType) != 0 || (iType != ST_ATTR_HALF_LINE && iType != ST_ATTR_INFINITE_LINE))
            return ax_Fail(acName, 99, "Invalid Type for infinite line attribute");
        const bool bHalf = iType == ST_ATTR_HALF_LINE;
        KutAxBlock<char> zName;
        if (const int iRc = bHalf ? ax_GetHalfLineName(pzLine, zName.Out()) : ax_GetInfiniteLineName(pzLine, zName.Out()))
            return st_StepFail(acName, 99, iRc, "ax_GetHalfLineName");
        // A missing name and an empty one both give an unnamed group.
        const bool bNamed = zName.Get() != nullptr && zName.Get()[0] != '\0';
        AX_ELEMENT* pzGroup = nullptr;
        if (const int iRc =
                st_Create(pzBody, ST_FG_WIRE, {pzLine}, bNamed ? zName.Get() : "", bNamed, &pzGroup))
            return st_StepFail(acName, 99, iRc, "ax_CreateFeatureGroup");
        // The five kinds are split over two setters: 0 to 2 keep their number as general fields,
        // while 3 and 4 become curve fields 0 and 1. The layer is kind 0 here, so an unreadable
        // layer is skipped like the other kinds, unlike for vertices and edges.
        for (int iKind = ST_KIND_LAYER; iKind <= ST_KIND_WIDTH; ++iKind) {
            int i = -1;
            const int iRc = bHalf ? ax_GetHalfLineDispAttr(pzLine, iKind, &i) : ax_GetInfiniteLineDispAttr(pzLine, iKind, &i);
            if (iRc != 0)
                continue;
            if (iKind <= ST_KIND_PICK)
                ax_SetFeatureGroupGeneralDispAttr(pzGroup, iKind, i);
            else
                ax_SetFeatureGroupCrvDispAttr(pzGroup, iKind - ST_KIND_LINE_TYPE, i);
        }
        AX_MATERIAL_COLOR z{};
        int bFound = 0;
        const int iRc = bHalf ? ax_GetHalfLineMaterialColor(pzLine, &z, &bFound)
                              : ax_GetInfiniteLineMaterialColor(pzLine, &z, &bFound);
        if (iRc == 0 && bFound != 0)
            ax_SetFeatureGroupCrvMaterialColor(pzGroup, &z);
        return 0;
    });
}

int st_CopyAttributeFromOriginalFeature(AX_ELEMENT* pzFrom, AX_ELEMENT* pzTo)
{
    static const char* const acName = "st_CopyAttributeFromOriginalFeature";
    typedef int (*Get)(AX_ELEMENT*, int, int*);
    typedef int (*Set)(AX_ELEMENT*, int, int);
    struct Field {
        Get pfGet;
        Set pfSet;
        int iIndex;
    };
    // Each row pairs a getter with its setter and the field index used for both. A new field needs
    // only a row here, but the index must be valid for both functions.
    const Field azField[] = {{ax_GetFeatureGroupGeneralDispAttr, ax_SetFeatureGroupGeneralDispAttr, 0},
                             {ax_GetFeatureGroupGeneralDispAttr, ax_SetFeatureGroupGeneralDispAttr, 1},
                             {ax_GetFeatureGroupGeneralDispAttr, ax_SetFeatureGroupGeneralDispAttr, 2},
                             {ax_GetFeatureGroupFillDispAttr, ax_SetFeatureGroupFillDispAttr, 2},
                             {ax_GetFeatureGroupFillDispAttr, ax_SetFeatureGroupFillDispAttr, 3},
                             {ax_GetFeatureGroupCrvDispAttr, ax_SetFeatureGroupCrvDispAttr, 0},
                             {ax_GetFeatureGroupCrvDispAttr, ax_SetFeatureGroupCrvDispAttr, 1},
                             {ax_GetFeatureGroupPntDispAttr, ax_SetFeatureGroupPntDispAttr, 0}};
    // The first field that can't be read or written ends the copy, and fields already written stay
    // on pzTo. st_CopyFeatureGroup deals with this by deleting the new group.
    for (const Field& z : azField) {
        int i = -1;
        if (z.pfGet(pzFrom, z.iIndex, &i) != 0 || z.pfSet(pzTo, z.iIndex, i) != 0)
            return ax_Fail(acName, 1, "display field");
    }
    typedef int (*GetColor)(AX_ELEMENT*, mox::MogMaterialColor*, int*);
    typedef int (*SetColor)(AX_ELEMENT*, const mox::MogMaterialColor*);
    struct Color {
        GetColor pfGet;
        SetColor pfSet;
    };
    const Color azColor[] = {{ax_GetFeatureGroupFillMaterialColor, ax_SetFeatureGroupFillMaterialColor},
                             {ax_GetFeatureGroupFillCrvMaterialColor, ax_SetFeatureGroupFillCrvMaterialColor},
                             {ax_GetFeatureGroupCrvMaterialColor, ax_SetFeatureGroupCrvMaterialColor},
                             {ax_GetFeatureGroupPntMaterialColor, ax_SetFeatureGroupPntMaterialColor}};
    for (const Color& z : azColor) {
        mox::MogMaterialColor zValue{};
        int bFound = 0;
        if (z.pfGet(pzFrom, &zValue, &bFound) != 0)
            return ax_Fail(acName, 1, "material colour");
        // A colour missing on pzFrom is no failure, and it does not remove one that pzTo already
        // has.
        if (bFound != 0 && z.pfSet(pzTo, &zValue) != 0)
            return ax_Fail(acName, 1, "material colour");
    }
    return 0;
}

// Only the type is required. A name that can't be read, is null or is empty gives *pbNamed false
// and an empty string, with return 0.
int st_FeatureTypeAndName(AX_ELEMENT* pzGroup, int* piType, std::string* pstrName, bool* pbNamed)
{
    if (const int iRc = ax_GetFeatureGroupType(pzGroup, piType))
        return iRc;
    KutAxBlock<char> zName;
    *pbNamed = ax_GetFeatureGroupName(pzGroup, zName.Out()) == 0 && zName.Get() != nullptr && zName.Get()[0] != '\0';
    *pstrName = *pbNamed ? zName.Get() : "";
    return 0;
}

// Codes 1 to 4 follow the steps: type and name, owner, creation, attributes. *ppzNew is cleared at
// the start and set at the very end, so it never points to a deleted or unfinished group.
int st_CopyFeatureGroup(AX_ELEMENT* pzFeature, std::vector<AX_ELEMENT*> vChild, AX_ELEMENT** ppzNew)
{
    static const char* const acName = "st_CopyFeatureGroupWithNewChildren";
    *ppzNew = nullptr;
    int iType = 0;
    std::string strName;
    bool bNamed = false;
    if (const int iRc = st_FeatureTypeAndName(pzFeature, &iType, &strName, &bNamed))
        return st_StepFail(acName, 1, iRc, "ax_GetFeatureGroupType");
    AX_ELEMENT* pzOwner = nullptr;
    // A feature group is an attribute, so its owner is found like that of any attribute. The copy
    // is created on the same owner, whatever the new children are.
    if (const int iRc = ax_GetAttrOwner(pzFeature, nullptr, &pzOwner))
        return st_StepFail(acName, 2, iRc, "ax_GetAttrOwner");
    AX_ELEMENT* pzNew = nullptr;
    if (const int iRc = st_Create(pzOwner, iType, vChild, strName, bNamed, &pzNew)) {
        // Creation may report a failure and still have set the pointer; such a group is deleted so
        // that it does not stay on the owner.
        if (pzNew != nullptr)
            ax_delatr(&pzNew);
        return st_StepFail(acName, 3, iRc, "ax_CreateFeatureGroup");
    }
    if (const int iRc = st_CopyAttributeFromOriginalFeature(pzFeature, pzNew)) {
        ax_delatr(&pzNew);
        return st_StepFail(acName, 4, iRc, "st_CopyAttributeFromOriginalFeature");
    }
    *ppzNew = pzNew;
    return 0;
}
