/*
 * Turns reference axis edges of a body into half lines, and half or infinite lines into reference
 * axis edges. The two public functions list the sources, convert each one if bCreate is 1, and
 * then delete it. The converters carry over name, display values, layer, colour and feature
 * groups, and must run before the deletion because they read these from the source. The first
 * failure ends the run, and elements handled before it stay converted.
 */
#include "vuq_cleaner/model_cleanup/display_attributes/st_ReferenceAxisLine.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetCurveData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/body_marks/ax_deledg.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetIdentification.h"
#include "vuq_element/brep_edit/face_geometry/ax_CreateVertexForEdge.h"
#include "vuq_element/heal_helper/ax_CreateElement.h"
#include "vuq_element/heal_helper/ax_HandleEdgeReferenceStatus.h"
#include "vuq_element/heal_helper/ax_HandleHalfInfiniteLine.h"
#include "vuq_element/qox3_interface/ax_CreateIdentification.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/KutAxBlock.h"

#include "vecmath/hx_vector.h"

#include <vector>

namespace {

const int ST_ATTR_FEATURE_GROUP = 50;
// The display kinds carried over: display, pick, line type, line width.
const int ST_FIRST_KIND = 1;
const int ST_LAST_KIND = 4;
// Curve display values that an edge accepts.
const int ST_MIN_CURVE_VALUE = 0;
const int ST_MAX_CURVE_VALUE = 7;
// The end points are read at these tolerances, the direction normalised
// at the zero one.
const double ST_POINT_TOL = 0.001;
const double ST_ZERO_TOL = 1e-12;

// The feature groups of pzFrom hold pzTo as well. 0; 1 reading; 2
// attaching.
int st_AttachFeatureGroupToNewElement(AX_ELEMENT* pzFrom, AX_ELEMENT* pzTo)
{
    static const char* const acName = "st_AttachFeatureGroupToNewElement";
    int n = 0;
    KutAxBlock<AX_ELEMENT*> z;
    if (const int iRc = ax_GetElmRelatedAttribute(pzFrom, ST_ATTR_FEATURE_GROUP, &n, z.Out()))
        return st_StepFail(acName, 1, iRc, "ax_GetElmRelatedAttribute");
    for (AX_ELEMENT* pzGroup : st_Take(n, z.Detach())) {
        // The new element joins the existing groups; no group is copied. The old element remains a
        // member until the caller deletes it, and on a failure the groups attached so far stay
        // attached.
        if (const int iRc = ax_AttachAttribute(pzTo, pzGroup))
            return st_StepFail(acName, 2, iRc, "ax_AttachAttribute");
    }
    return 0;
}

// Creates a half line that starts at the start point of the edge's curve and runs towards its end
// point. An edge from (0,0,0) to (0,0,5) gives origin (0,0,0) and direction (0,0,1); the length 5
// is not kept. Codes 12 to 22 are returned unchanged by the caller, whose own codes are 10, 11 and
// 23.
int st_AxisToLine(AX_ELEMENT* pzBody, AX_ELEMENT* pzEdge)
{
    static const char* const acName = "st_ModifyReferenceAxisToLineInBody";
    char acId[AX_IDENTIFICATION_SIZE + 1] = "";
    // The identification becomes the name of the line, but a missing one does not stop the
    // conversion. A negative code passes silently and a positive one gives a warning.
    if (const int iRc = ax_GetIdentification(pzEdge, acId); iRc != 0) {
        if (iRc > 0)
            ax_Warn(acName, iRc, "ax_GetIdentification");
        // Emptied again so that nothing a failed call may have left in the buffer is used as a
        // name.
        acId[0] = '\0';
    }
    AX_ELEMENT* pzCurve = nullptr;
    if (const int iRc = ax_GetEdgeCurve(pzEdge, &pzCurve))
        return st_StepFail(acName, 12, iRc, "ax_GetEdgeCurve");
    const double adTol[3] = {ST_POINT_TOL, ST_ZERO_TOL, ST_POINT_TOL};
    double adStart[3];
    double adEnd[3];
    if (const int iRc = ax_GetCurveStartPoint(adTol, pzCurve, adStart))
        return st_StepFail(acName, 13, iRc, "ax_GetCurveStartPoint");
    if (const int iRc = ax_GetCurveEndPoint(adTol, pzCurve, adEnd))
        return st_StepFail(acName, 14, iRc, "ax_GetCurveEndPoint");
    const double adSpan[3] = {adEnd[0] - adStart[0], adEnd[1] - adStart[1], adEnd[2] - adStart[2]};
    double adDir[3];
    // The direction is the normalised span, so coinciding end points, as on a closed curve, give
    // no direction and end the conversion with code 14.
    if (hxVecUnt(ST_ZERO_TOL, adSpan, adDir) != 0)
        return ax_Fail(acName, 14, "reference axis edge of no length");
    AX_ELEMENT* pzLine = nullptr;
    if (const int iRc = ax_CreateHalfLine(-1, pzBody, acId, adStart, adDir, &pzLine))
        return st_StepFail(acName, 15, iRc, "ax_CreateHalfLine");
    // The layer, kind 0, is left out of this loop because it has its own calls below. Unlike in
    // the other direction, the values are passed on without a range check.
    for (int iKind = ST_FIRST_KIND; iKind <= ST_LAST_KIND; ++iKind) {
        int i = -1;
        if (const int iRc = ax_GetCurveDispAttr(pzCurve, iKind, &i))
            return st_StepFail(acName, 16, iRc, "ax_GetCurveDispAttr");
        if (const int iRc = ax_SetHalfLineDispAttr(pzLine, iKind, i))
            return st_StepFail(acName, 17, iRc, "ax_SetHalfLineDispAttr");
    }
    int iLayer = 0;
    if (const int iRc = ax_GetCurveLayer(pzCurve, &iLayer))
        return st_StepFail(acName, 18, iRc, "ax_GetCurveLayer");
    if (const int iRc = ax_SetHalfLineLayer(pzLine, iLayer))
        return st_StepFail(acName, 19, iRc, "ax_SetHalfLineLayer");
    AX_MATERIAL_COLOR zColor{};
    int bFound = 0;
    if (const int iRc = ax_GetCurveMaterialColor(pzCurve, &zColor, &bFound))
        return st_StepFail(acName, 20, iRc, "ax_GetCurveMaterialColor");
    if (bFound != 0) {
        if (const int iRc = ax_SetHalfLineMaterialColor(pzLine, zColor))
            return st_StepFail(acName, 21, iRc, "ax_SetHalfLineMaterialColor");
    }
    if (const int iRc = st_AttachFeatureGroupToNewElement(pzEdge, pzLine))
        return st_StepFail(acName, 22, iRc, "st_AttachFeatureGroupToNewElement");
    return 0;
}

// The readers for one type of line attribute, so that st_LineToAxis can treat half and infinite
// lines with the same code. The table in st_ModifyLineToReferenceAxisInBody has one entry for each
// of the two types.
struct StLineAccess {
    // The attribute type used to list the lines in the body; it must fit the readers beside it.
    int iType;
    // Gives the name, the origin and the direction, in that order.
    int (*pfData)(AX_ELEMENT*, char**, double*, double*);
    int (*pfDisp)(AX_ELEMENT*, int, int*);
    int (*pfLayer)(AX_ELEMENT*, int*);
    // The last argument tells whether the line has a colour at all.
    int (*pfColor)(AX_ELEMENT*, AX_MATERIAL_COLOR*, int*);
};

// Creates an edge on the line from parameter 0 to dLength, starting at the line's origin. An
// infinite line is cut to the same one-sided piece as a half line, so its extent behind the origin
// is lost. Codes 11 to 21 and 30 are returned unchanged by the caller, whose own codes are 10 and
// 22.
int st_LineToAxis(AX_ELEMENT* pzBody, AX_ELEMENT* pzLine, const StLineAccess& z, double dLength)
{
    static const char* const acName = "st_ModifyLineToReferenceAxisInBody";
    KutAxBlock<char> zName;
    double adOrigin[3];
    double adDir[3];
    if (const int iRc = z.pfData(pzLine, zName.Out(), adOrigin, adDir))
        return st_StepFail(acName, 11, iRc, "line data");
    int32_t iMaxId = 0;
    // The new edge gets the index after the highest one in the body: with 41 as the maximum it
    // becomes 42.
    ax_GetBodyMaxElementIndex(static_cast<_AX_BODY*>(pzBody), AX_TYPE_EDGE, &iMaxId);
    AX_ELEMENT* pzEdge = nullptr;
    if (const int iRc = ax_CreateEdgeOfLine(iMaxId + 1, 0, 1, 1, -1, 0, 0, adOrigin, adDir, 0.0, dLength, &pzEdge))
        return st_StepFail(acName, 12, iRc, "ax_CreateEdgeOfLine");
    double adTol[3];
    // The edge is created from the line alone and gets its vertices here, at the model's
    // calculation tolerances and not at the fixed ones used for reading an axis.
    if (ax_GetTol(adTol) != 0 || ax_CreateVertexForEdge(adTol, pzEdge) != 0)
        return ax_Fail(acName, 30, "ax_CreateVertexForEdge");
    // The name is optional: without one the edge gets no identification, and a failure to set it
    // is only a warning.
    if (zName.Get() != nullptr && zName.Get()[0] != '\0' && ax_CreateIdentification(pzEdge, zName.Get()) != 0)
        ax_Warn(acName, 0, "ax_CreateIdentification");
    // Status 1 marks the edge as a reference; without it the result would be an ordinary edge.
    if (const int iRc = ax_SetEdgeReferenceStatus(pzEdge, 1))
        return st_StepFail(acName, 13, iRc, "ax_SetEdgeReferenceStatus");
    AX_ELEMENT* pzCurve = nullptr;
    if (const int iRc = ax_GetEdgeCurve(pzEdge, &pzCurve))
        return st_StepFail(acName, 14, iRc, "ax_GetEdgeCurve");
    for (int iKind = ST_FIRST_KIND; iKind <= ST_LAST_KIND; ++iKind) {
        int i = -1;
        if (const int iRc = z.pfDisp(pzLine, iKind, &i))
            return st_StepFail(acName, 15, iRc, "line display");
        // Values outside 0 to 7 are skipped and the curve keeps what it has. This includes the
        // preset -1, while 0 and 7 themselves are still written.
        if (i < ST_MIN_CURVE_VALUE || i > ST_MAX_CURVE_VALUE)
            continue;
        if (const int iRc = ax_SetCurveDispAttr(pzCurve, iKind, i))
            return st_StepFail(acName, 16, iRc, "ax_SetCurveDispAttr");
    }
    int iLayer = 0;
    if (const int iRc = z.pfLayer(pzLine, &iLayer))
        return st_StepFail(acName, 17, iRc, "line layer");
    if (const int iRc = ax_SetCurveLayer(pzCurve, iLayer))
        return st_StepFail(acName, 18, iRc, "ax_SetCurveLayer");
    AX_MATERIAL_COLOR zColor{};
    int bFound = 0;
    if (const int iRc = z.pfColor(pzLine, &zColor, &bFound))
        return st_StepFail(acName, 19, iRc, "line colour");
    if (bFound != 0) {
        if (const int iRc = ax_SetCurveMaterialColor(pzCurve, &zColor))
            return st_StepFail(acName, 20, iRc, "ax_SetCurveMaterialColor");
    }
    if (const int iRc = st_AttachFeatureGroupToNewElement(pzLine, pzEdge))
        return st_StepFail(acName, 21, iRc, "st_AttachFeatureGroupToNewElement");
    return 0;
}

}  // namespace

// With bCreate other than 1 the axes are deleted without any replacement.
int st_ModifyReferenceAxisToLineInBody(AX_ELEMENT* pzBody, int bCreate)
{
    static const char* const acName = "st_ModifyReferenceAxisToLineInBody";
    int nAxis = 0;
    KutAxBlock<AX_ELEMENT*> zAxis;
    if (const int iRc = ax_GetAllAttributeTypeOwner(pzBody, AX_ATTR_EDGE_REFERENCE_STATUS, &nAxis, zAxis.Out()))
        return st_StepFail(acName, 10, iRc, "ax_GetAllAttributeTypeOwner");
    // The list is complete before the first edge is deleted, so the loop does not search the body
    // while changing it.
    for (AX_ELEMENT* pzAxis : st_Take(nAxis, zAxis.Detach())) {
        int nEdge = 0;
        KutAxBlock<AX_ELEMENT*> zEdge;
        if (const int iRc = ax_GetAttrRelatedElementType(pzAxis, AX_TYPE_EDGE, &nEdge, zEdge.Out()))
            return st_StepFail(acName, 11, iRc, "ax_GetAttrRelatedElementType");
        // An axis without an edge has nothing to convert or delete, so it is reported and the next
        // one is handled.
        if (nEdge < 1 || zEdge.Get() == nullptr) {
            ax_Warn(acName, 0, "AX_REFERENCE_AXIS has no edge");
            continue;
        }
        if (nEdge > 1)
            ax_Warn(acName, 0, "AX_REFERENCE_AXIS has multiple edges, use first one");
        // With several edges, just this first one is converted and deleted; the others stay in the
        // body.
        AX_ELEMENT* pzEdge = zEdge[0];
        if (bCreate == 1) {
            if (const int iRc = st_AxisToLine(pzBody, pzEdge))
                return iRc;
        }
        // Deletion comes last because st_AxisToLine reads the curve and the feature groups through
        // the edge.
        if (const int iRc = ax_deledg(&pzEdge))
            return st_StepFail(acName, 23, iRc, "ax_deledg");
    }
    return 0;
}

// With bCreate other than 1 the lines are deleted without a replacement and dLength has no effect.
int st_ModifyLineToReferenceAxisInBody(AX_ELEMENT* pzBody, double dLength, int bCreate)
{
    static const char* const acName = "st_ModifyLineToReferenceAxisInBody";
    // Half lines are handled before infinite ones. The readers in a row must belong to its
    // attribute type, since st_LineToAxis calls them without checking.
    const StLineAccess azAccess[] = {
        {AX_ATTR_TYPE_HALF_LINE, ax_GetHalfLineData, ax_GetHalfLineDispAttr, ax_GetHalfLineLayer,
         ax_GetHalfLineMaterialColor},
        {AX_ATTR_TYPE_INFINITE_LINE, ax_GetInfiniteLineData, ax_GetInfiniteLineDispAttr, ax_GetInfiniteLineLayer,
         ax_GetInfiniteLineMaterialColor}};
    for (const StLineAccess& z : azAccess) {
        int nLine = 0;
        KutAxBlock<AX_ELEMENT*> zLine;
        if (const int iRc = ax_GetAllAttributeTypeOwner(pzBody, z.iType, &nLine, zLine.Out()))
            return st_StepFail(acName, 10, iRc, "ax_GetAllAttributeTypeOwner");
        for (AX_ELEMENT* pzLine : st_Take(nLine, zLine.Detach())) {
            if (bCreate == 1) {
                if (const int iRc = st_LineToAxis(pzBody, pzLine, z, dLength))
                    return iRc;
            }
            // The deletion takes the address of a pointer, so it gets a copy and the loop variable
            // is not touched.
            AX_ELEMENT* pzDelete = pzLine;
            if (const int iRc = ax_delatr(&pzDelete))
                return st_StepFail(acName, 22, iRc, "ax_delatr");
        }
    }
    return 0;
}
