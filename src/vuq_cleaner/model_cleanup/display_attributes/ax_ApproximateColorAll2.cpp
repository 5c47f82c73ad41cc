/*
 * Applies one colour mapping to the bodies of a model and, on request, to the model's own axes.
 * Small visitors pick the element that holds the colour and its access functions, and st_MapColor
 * does the reading, mapping and writing for them all. The body function runs the visitors through
 * list walks in the basic mode, then loops over the body's axes in every mode. The mode travels
 * through the walks as their integer data argument.
 */
#include "vuq_cleaner/model_cleanup/display_attributes/ax_ApproximateColorAll2.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_GetAxisData.h"
#include "vuq_access/element_access/body_model/ax_SetAxisData.h"
#include "vuq_access/element_access/body_model/ax_GetPointData.h"
#include "vuq_access/element_access/body_model/ax_SetPointData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVolumeData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetVolumeData.h"
#include "vuq_cleaner/model_cleanup/display_attributes/ax_ApproximateAxisColorInModel.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/heal_helper/ax_GetAllNote.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"

namespace {

// Mode 1 maps to the basic colours; only it touches elements other than
// axes.
const int ST_MODE_BASIC = 1;
// Colour indices of the display attributes, by element kind.
const int ST_VOLUME_COLOR = 4;
const int ST_FACE_COLOR = 4;
const int ST_SURFACE_COLOR = 5;
const int ST_CURVE_COLOR = 5;
const int ST_POINT_COLOR = 4;
const int ST_AXIS_COLOR = 5;

// The getters and setters of the element kinds share these shapes, which lets st_MapColor serve
// volumes, faces, surfaces, curves, points and axes alike.
typedef int (*ST_GET)(AX_ELEMENT*, int, int*);
typedef int (*ST_SET)(AX_ELEMENT*, int, int);

// The element's colour mapped and written back when it changed; no colour
// stays. 0; 21 reading, 22 mapping, 23 writing.
int st_MapColor(AX_ELEMENT* pzElement, int iIndex, int iMode, ST_GET pfGet, ST_SET pfSet, const char* acName)
{
    // Starts as no colour, so a getter that succeeds without setting it leaves the element alone.
    int iColor = -1;
    if (const int iRc = pfGet(pzElement, iIndex, &iColor))
        return st_StepFail(acName, 21, iRc, "get colour");
    if (iColor < 0)
        return 0;
    int iNew = iColor;
    if (const int iRc = ax_GetModifiedColorId(iMode, iColor, &iNew))
        return st_StepFail(acName, 22, iRc, "ax_GetModifiedColorId");
    // In mode 1 the RGB id 969500 (red 95, green 3, blue 2: 100 + 969095 + 303 + 2) maps to a
    // basic colour and is written, while id 5 maps to itself and causes no write.
    if (iNew != iColor) {
        if (const int iRc = pfSet(pzElement, iIndex, iNew))
            return st_StepFail(acName, 23, iRc, "set colour");
    }
    return 0;
}

int st_Volume(AX_ELEMENT* pz, int64_t lMode)
{
    return st_MapColor(pz, ST_VOLUME_COLOR, static_cast<int>(lMode), ax_GetVolDispAttr, ax_SetVolDispAttr,
                       "st_ApproximateVolumeColor");
}

int st_Face(AX_ELEMENT* pz, int64_t lMode)
{
    return st_MapColor(pz, ST_FACE_COLOR, static_cast<int>(lMode), ax_GetFaceDispAttr, ax_SetFaceDispAttr,
                       "st_ApproximateFaceColor");
}

int st_TSur(AX_ELEMENT* pzTSur, int64_t lMode)
{
    // The colour belongs to the surface under the trimmed surface. If several trimmed surfaces
    // share one, it is mapped again on each visit; that changes nothing further, as this visitor
    // runs only in mode 1, where a basic colour stays as it is.
    AX_ELEMENT* pzSurface = nullptr;
    if (const int iRc = ax_GetTSurSurface(pzTSur, &pzSurface))
        return st_StepFail("st_ApproximateSurfaceColor", 11, iRc, "ax_GetTSurSurface");
    return st_MapColor(pzSurface, ST_SURFACE_COLOR, static_cast<int>(lMode), ax_GetSurfDispAttr, ax_SetSurfDispAttr,
                       "st_ApproximateSurfaceColor");
}

int st_Edge(AX_ELEMENT* pzEdge, int64_t lMode)
{
    // Colours the curve, not the edge, so an edge whose curve cannot be fetched fails with 11
    // before any colour is read.
    AX_ELEMENT* pzCurve = nullptr;
    if (const int iRc = ax_GetEdgeCurve(pzEdge, &pzCurve))
        return st_StepFail("st_ApproximateCurveColor", 11, iRc, "ax_GetEdgeCurve");
    return st_MapColor(pzCurve, ST_CURVE_COLOR, static_cast<int>(lMode), ax_GetCurveDispAttr, ax_SetCurveDispAttr,
                       "st_ApproximateCurveColor");
}

int st_Vertex(AX_ELEMENT* pzVertex, int64_t lMode)
{
    AX_ELEMENT* pzPoint = nullptr;
    if (const int iRc = ax_GetVertexPoint(pzVertex, &pzPoint))
        return st_StepFail("st_ApproximatePointColor", 11, iRc, "ax_GetVertexPoint");
    return st_MapColor(pzPoint, ST_POINT_COLOR, static_cast<int>(lMode), ax_GetPointDispAttr, ax_SetPointDispAttr,
                       "st_ApproximatePointColor");
}

int st_ApproximateBodyEntry(AX_ELEMENT* pzBody, int64_t lMode)
{
    // Adapts the body function to the visitor signature, narrowing the walk's data back to the int
    // mode it started as.
    return ax_ApproximateColorInBody(pzBody, static_cast<int>(lMode));
}

}  // namespace

int ax_ApproximateColorInBody(AX_ELEMENT* pzBody, int iMode)
{
    static const char* const acName = "ax_ApproximateColorInBody";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzBody == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        if (iMode == ST_MODE_BASIC) {
            struct Pass {
                int iList;
                AX_LIST_VISITOR_WITH_DATA pf;
                const char* acWalk;
            };
            // The order fixes the return codes, as iCode starts at 11 and rises by one per pass:
            // volumes 11, faces 12, surfaces 13, curves 14, points 15. Moving a row changes what
            // callers see, and a sixth row would collide with 16, used for the axes.
            const Pass azPass[] = {{AX_LIST_BODY_VOLUME, st_Volume, "volumes"},
                                   {AX_LIST_BODY_FACE, st_Face, "faces"},
                                   {AX_LIST_BODY_TSUR, st_TSur, "surfaces"},
                                   {AX_LIST_BODY_EDGE, st_Edge, "curves"},
                                   {AX_LIST_BODY_VERTEX, st_Vertex, "points"}};
            int iCode = 11;
            for (const Pass& z : azPass) {
                // A failure here ends the function, so the later passes and the axes are not
                // reached, while colours already written stay.
                if (const int iRc = ax_DoForAllWithDataPB(pzBody, z.iList, z.pf, AX_WALK_GO_ON, iMode,
                                                          AX_STEP_PROGRESS_FROM, AX_STEP_PROGRESS_TO))
                    return st_StepFail(acName, iCode, iRc, z.acWalk);
                ++iCode;
            }
        }
        // Outside the mode test because modes 2 and 3 apply to axes as well.
        int nAxis = 0;
        KutAxBlock<AX_ELEMENT*> zAxis;
        if (const int iRc = ax_GetAllAxisInBody(pzBody, &nAxis, zAxis.Out()))
            return st_StepFail(acName, 16, iRc, "ax_GetAllAxisInBody");
        for (int i = 0; i < nAxis; ++i) {
            // A plain loop, so the first bad axis stops it. The caller gets 16 for this as for a
            // failed listing; the inner code, 21 to 23, is only passed on to st_StepFail.
            if (const int iRc = st_MapColor(zAxis[i], ST_AXIS_COLOR, iMode, ax_GetAxisAttribute, ax_SetAxisAttribute,
                                            "st_ApproximateAxisColor"))
                return st_StepFail(acName, 16, iRc, "st_ApproximateAxisColor");
        }
        return 0;
    });
}

int ax_ApproximateColorAll2(int iMode, int bAxesFirst)
{
    static const char* const acName = "ax_ApproximateColorAll2";
    // Failure on the model's axes only warns, and the bodies are still processed. Passing 0 leaves
    // those axes untouched, which matters if they were mapped before: modes 2 and 3 convert
    // between numberings, so a second mapping would convert a converted value.
    if (bAxesFirst != 0) {
        if (const int iRc = ax_ApproximateAxisColorInModel(iMode))
            ax_Warn(acName, iRc, "ax_ApproximateAxisColorInModel");
    }
    // Each loaded body goes through ax_ApproximateColorInBody, which handles that body's own axes;
    // the two steps therefore cover different axes.
    if (const int iRc =
            ax_DoForAllLoadedBodyInModelWithData(ax_GetModel(), st_ApproximateBodyEntry, AX_WALK_GO_ON, iMode))
        return st_StepFail(acName, 11, iRc, "ax_DoForAllLoadedBodyInModelWithData");
    return 0;
}

int ax_ApproximateColorAll(int iMode)
{
    return ax_ApproximateColorAll2(iMode, 1);
}
