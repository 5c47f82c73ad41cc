/*
 * Picks display values for a curve that is to divide a face, and writes such values to an edge's
 * curve. The reader fetches the face's own values first, then walks the UV curves of the face's
 * first loop and folds each edge curve's values into one running record. A value on which the
 * curves disagree is marked undecided and replaced by a fallback at the end. Outputs are written
 * only after every read has succeeded, so a failure leaves the caller's variables untouched. The
 * writer is independent of the reader and takes plain values, so a caller may change some of them
 * in between.
 */
#include "vuq_topology/face_division_param/ax_GetDisplayCurveAttributeFromFace.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetCurveData.h"
#include "vuq_element/factory/ax_GetNonDegenUvcInLoop.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

const char* const NAME = "ax_GetDisplayCurveAttributeFromFace";

// Attribute values with -1 for "undecided".
struct Common {
    // Because -1 marks disagreement, an integer value of -1 that all curves share is also treated
    // as undecided and gives way to the fallback.
    int iLayer = 0, iDisplay = 0, iPick = 0, iLineType = 0, iLineWidth = 0;
    AX_MATERIAL_COLOR zColor{};
    int bHasColor = 0;
    // Colour has no spare value to mean "undecided", so this flag carries it. Once false it stays
    // false for the rest of the walk.
    bool bColorSet = true;
};

// Logs the failure and hands the same code back, so that a caller can log and return in one
// statement.
int st_Fail(int iCode, const char* acCallee)
{
    ax_ErrorPush(NAME, iCode, acCallee, "df_DivideFaceAtParameter", __LINE__);
    return iCode;
}

// One edge curve's values; the code of the failing read.
int st_ReadCurve(AX_ELEMENT* pzUvc, Common* pz)
{
    AX_ELEMENT* pzEdge = nullptr;
    AX_ELEMENT* pzCurve = nullptr;
    // A missing edge counts as a failure just like a failing call, since there would be no curve
    // to read from.
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        return st_Fail(21, "ax_GetUvcEdge");
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return st_Fail(22, "ax_GetEdgeCurve");
    int iColorId = -1;
    // The chain stops at the first failing read, and all six reads share code 23. Selectors 1 to 4
    // are display, pick, line type and line width; 5 is the colour id that decides the branch
    // below.
    if (ax_GetCurveLayer(pzCurve, &pz->iLayer) != 0 || ax_GetCurveDispAttr(pzCurve, 1, &pz->iDisplay) != 0 ||
        ax_GetCurveDispAttr(pzCurve, 2, &pz->iPick) != 0 || ax_GetCurveDispAttr(pzCurve, 3, &pz->iLineType) != 0 ||
        ax_GetCurveDispAttr(pzCurve, 4, &pz->iLineWidth) != 0 || ax_GetCurveDispAttr(pzCurve, 5, &iColorId) != 0)
        return st_Fail(23, "ax_GetCurveDispAttr");
    if (iColorId == -1) {
        // No colour of its own: it shows in the default colour.
        pz->bHasColor = 0;
        if (ax_GetDefaultMaterialColor(&pz->zColor) != 0)
            return st_Fail(25, "ax_GetDefaultMaterialColor");
    } else if (ax_GetCurveMaterialColor(pzCurve, &pz->zColor, &pz->bHasColor) != 0) {
        return st_Fail(24, "ax_GetCurveMaterialColor");
    }
    return 0;
}

} // namespace

int ax_GetDisplayCurveAttributeFromFace(AX_ELEMENT* pzFace, int* piLayer, int* piDisplay, int* piPick,
                                        AX_MATERIAL_COLOR* pzColor, int* piLineType, int* piLineWidth)
{
    AX_MATERIAL_COLOR zFaceColor{};
    int bFaceColor = 0;
    if (ax_GetFaceMaterialColor(pzFace, &zFaceColor, &bFaceColor) != 0)
        return st_Fail(11, "ax_GetFaceMaterialColor");
    // The fallback colour is settled before any edge is looked at, so a failure here ends the call
    // even if the edges would have agreed on a colour.
    if (bFaceColor == 0 && ax_GetDefaultMaterialColor(&zFaceColor) != 0)
        return st_Fail(12, "ax_GetDefaultMaterialColor");
    int iFaceLayer = 0, iFaceDisplay = 0, iFacePick = 0;
    if (ax_GetFaceLayer(pzFace, &iFaceLayer) != 0 || ax_GetFaceDispAttr(pzFace, 1, &iFaceDisplay) != 0 ||
        ax_GetFaceDispAttr(pzFace, 2, &iFacePick) != 0)
        return st_Fail(13, "ax_GetFaceDispAttr");

    Common zCommon;
    bool bAny = false;
    AX_ELEMENT* pzLoop = nullptr;
    if (ax_GetFaceFirstLoop(pzFace, &pzLoop) != 0)
        return st_Fail(14, "ax_GetFaceFirstLoop");
    AX_ELEMENT* pzFirst = nullptr;
    // A face without a loop, or a loop that yields no first UV curve, is no error: bAny stays
    // false and the fallbacks are used throughout.
    if (pzLoop != nullptr && ax_GetNonDegenUvcFirstInLoop(pzLoop, &pzFirst) != 0)
        return st_Fail(15, "ax_GetNonDegenUvcFirstInLoop");
    if (pzFirst != nullptr) {
        AX_ELEMENT* pzUvc = pzFirst;
        do {
            // A fresh record for each curve, so that nothing read from the previous one carries
            // over.
            Common z;
            if (const int iRc = st_ReadCurve(pzUvc, &z))
                return iRc;
            if (!bAny) {
                // The first curve is taken over whole and becomes the reference that the later
                // ones are compared with.
                zCommon = z;
                bAny = true;
            } else {
                // Disagreement is final: layers 10, 11, 10 give 10, then -1, and the third leaves
                // -1 because 10 differs from -1 too.
                auto Merge = [](int* piCommon, int iValue) {
                    if (*piCommon != iValue)
                        *piCommon = -1;
                };
                Merge(&zCommon.iLayer, z.iLayer);
                Merge(&zCommon.iDisplay, z.iDisplay);
                Merge(&zCommon.iPick, z.iPick);
                Merge(&zCommon.iLineType, z.iLineType);
                Merge(&zCommon.iLineWidth, z.iLineWidth);
                if (zCommon.bColorSet) {
                    // A curve with its own colour never matches one without, even if both would
                    // show the same colour. When neither has one, no comparison is needed and the
                    // default colour stored with the first curve stands.
                    if (zCommon.bHasColor != z.bHasColor) {
                        zCommon.bColorSet = false;
                    } else if (z.bHasColor == 1) {
                        int bEqual = 0;
                        if (ax_IsEqualRgbColor(zCommon.zColor, z.zColor, &bEqual) != 0)
                            return st_Fail(26, "ax_IsEqualRgbColor");
                        if (bEqual == 0)
                            zCommon.bColorSet = false;
                    }
                }
            }
            AX_ELEMENT* pzNext = nullptr;
            if (ax_GetNonDegenUvcNextInLoop(pzUvc, &pzNext) != 0)
                return st_Fail(27, "ax_GetNonDegenUvcNextInLoop");
            // The walk ends at a null successor or on returning to the first curve, so it copes
            // with an open chain as well as a ring.
            pzUvc = pzNext;
        } while (pzUvc != nullptr && pzUvc != pzFirst);
    }
    // Takes the shared value only if at least one curve was read and no two differed; a null
    // output is skipped.
    auto Out = [bAny](int* piOut, int iCommon, int iFallback) {
        if (piOut != nullptr)
            *piOut = bAny && iCommon != -1 ? iCommon : iFallback;
    };
    Out(piLayer, zCommon.iLayer, iFaceLayer);
    Out(piDisplay, zCommon.iDisplay, iFaceDisplay);
    Out(piPick, zCommon.iPick, iFacePick);
    // Only layer, display and pick are read from the face, so line type and width fall back to 0.
    Out(piLineType, zCommon.iLineType, 0);
    Out(piLineWidth, zCommon.iLineWidth, 0);
    if (pzColor != nullptr)
        *pzColor = bAny && zCommon.bColorSet ? zCommon.zColor : zFaceColor;
    return 0;
}

int st_SetDisplayCurveAttributeOfEdge(AX_ELEMENT* pzEdge, int iLayer, int iDisplay, int iPick, int iLineType,
                                      const AX_MATERIAL_COLOR& zColor, int iLineWidth)
{
    const char* const SET = "st_SetDisplayCurveAttributeOfEdge";
    AX_ELEMENT* pzCurve = nullptr;
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(SET, 2, "ax_GetEdgeCurve");
    // Selector 0 writes the layer, which the reader above gets through ax_GetCurveLayer instead.
    // The writes run one after another and stop at the first failure, so attributes set before it
    // keep their new values.
    if (ax_SetCurveDispAttr(pzCurve, 0, iLayer) != 0)
        return ax_Fail(SET, 3, "ax_SetCurveDispAttr");
    if (ax_SetCurveDispAttr(pzCurve, 1, iDisplay) != 0)
        return ax_Fail(SET, 4, "ax_SetCurveDispAttr");
    if (ax_SetCurveDispAttr(pzCurve, 2, iPick) != 0)
        return ax_Fail(SET, 5, "ax_SetCurveDispAttr");
    if (ax_SetCurveDispAttr(pzCurve, 3, iLineType) != 0)
        return ax_Fail(SET, 6, "ax_SetCurveDispAttr");
    if (ax_SetCurveMaterialColor(pzCurve, &zColor) != 0)
        return ax_Fail(SET, 7, "ax_SetCurveMaterialColor");
    if (ax_SetCurveDispAttr(pzCurve, 4, iLineWidth) != 0)
        return ax_Fail(SET, 8, "ax_SetCurveDispAttr");
    return 0;
}
