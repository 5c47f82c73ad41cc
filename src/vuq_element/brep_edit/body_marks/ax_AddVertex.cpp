/*
 * Adds vertices to the current body in layers: ax_addvtx scales the point by the model's unit,
 * ax_AddVertex converts the colour id, and ax_AddVertex2 makes the point and the vertex and enters
 * the vertex in the body's list and index table. A vertex that already exists takes its own path,
 * which scales the point too but leaves the list and the display values alone. Joining the list
 * assigns a number, so the id is set after it, and the table entry follows the id. A failing layer
 * logs under its own name, so one failure may leave several log entries.
 */
#include "vuq_element/brep_edit/body_marks/ax_AddVertex.h"

#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"
#include "vuq_element/brep_edit/create_delete/st_NewElementDisplay.h"

#include "vuq_access/element_access/body_model/ax_GetPointData.h"
#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/body_model/ax_SetPointData.h"
#include "vuq_access/model_data/ax_setidx.h"
#include "vuq_env/environment/ax_AllocateElement.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "mox_model/brep/KxmBrepPoint.h"
#include "mox_model/brep/KxmBrepVertex.h"
#include "mox_utility/base/KxuGuard.h"

#include <cstdio>

using mox::KxmBrepPoint;
using mox::KxmBrepVertex;
using mox::KxmSmartPtr;

namespace {

// Result codes that callers see as plain numbers, so the values must stay. The first one also
// answers null arguments; 11 and 12 come from ax_AddVertex alone.
enum : int {
    AX_ADDVTX_ALLOCATION = 1,
    AX_ADDVTX_NO_BODY = 2,
    AX_ADDVTX_COLOR = 11,
    AX_ADDVTX_ADD = 12,
    AX_ADDVTX_EXCEPTION = 99,
};

// The message below appears at debug levels above this one, from 6 on, and is itself sent with
// level 6.
const int AX_DEBUG_LEVEL_ELEMENT_MESSAGES = 5;

// Each setter stands beside its name, so that the failing one can be named in the log.
const vuq::st_DisplaySetters s_zPointDisplay = {ax_SetPointDispAttr, "ax_SetPointDispAttr", ax_SetPointMaterialColor,
                                                 "ax_SetPointMaterialColor"};

// Negative ids become 0, for example -5 gives 0 while 7 stays 7.
int32_t st_StoredId(int iId)
{
    return iId > 0 ? iId : 0;
}

// Multiplies each coordinate by the model's unit: with a unit of 25.4 the point (1, 2, -0.5)
// becomes (25.4, 50.8, -12.7). A failure is logged under the caller's name and leaves adOut
// unwritten.
int st_ScaledPoint(const char* acName, const double adPoint[3], double adOut[3])
{
    double dUnit = 1.0;
    const int iRc = ax_GetModelUnit(ax_GetModel(), &dUnit);
    if (iRc != 0)
        return ax_Fail(acName, iRc, "ax_GetModelUnit");
    for (int i = 0; i < 3; ++i)
        adOut[i] = adPoint[i] * dUnit;
    return 0;
}

} // namespace

int ax_AddVertex2(int iId, int iLayer, int iDisplay, int iPick, int iSymbol, AX_MATERIAL_COLOR zColor,
                  const double adPoint[3], AX_ELEMENT** ppzVertex)
{
    static const char* const acName = "ax_AddVertex2";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_ADDVTX_EXCEPTION), [&] {
        if (adPoint == nullptr || ppzVertex == nullptr)
            return ax_Fail(acName, AX_ADDVTX_ALLOCATION, "NULL pointer");
        _AX_BODY* pzBody = nullptr;
        // Asked before anything is allocated, so that without a current body there is nothing to
        // give back.
        if (ax_GetCurrentBody(&pzBody) != 0)
            return ax_Fail(acName, AX_ADDVTX_NO_BODY, "ax_GetCurrentBody");
        KxmSmartPtr<KxmBrepPoint> pzPoint;
        KxmSmartPtr<KxmBrepVertex> pzVertex;
        if (ax_AllocatePoint(&pzPoint) != 0 || ax_AllocateVertex(&pzVertex) != 0)
            return ax_Fail(acName, AX_ADDVTX_ALLOCATION, "ax_AllocateVertex");
        pzVertex->SetPoint(pzPoint);
        // Stored as given: the scaling has already happened in ax_addvtx, and a second one here
        // would apply the unit twice.
        pzPoint->SetCoordForVuqInternalUse(adPoint[0], adPoint[1], adPoint[2]);
        pzPoint->SetUserValueForVuqInternalUse(0, 0);
        pzPoint->SetUserValueForVuqInternalUse(1, 0);
        AX_ELEMENT* pzHandle = vuq::st_HandleOf(pzVertex);

        // Joining the body numbers the vertex from the comp rep's counter,
        // so the id is given afterwards.
        int iRc = ax_PushBack(pzHandle, pzBody, AX_LIST_BODY_VERTEX);
        if (iRc != 0)
            return ax_Fail(acName, iRc, "ax_PushBack");
        // Undoes the joining and reports the failure. It may be used only after ax_PushBack has
        // succeeded, because it starts by taking the vertex off the body's list. The code returned
        // is that of the failed step, not of the clean-up.
        auto leave = [&](int iCode, const char* acText) {
            int fEmpty = 0;
            ax_RemoveFromList(pzHandle, AX_LIST_BODY_VERTEX, &fEmpty);
            AX_ELEMENT* pzFree = pzHandle;
            ax_FreeVertex(&pzFree);
            return ax_Fail(acName, iCode, acText);
        };
        // Replaces the number given on joining in every case: an id of 0 or below sets it to 0 and
        // does not keep the counter's value.
        iRc = ax_setidx(pzHandle, st_StoredId(iId));
        if (iRc != 0)
            return leave(iRc, "ax_setidx");
        pzVertex->SetUserValueForVuqInternalUse(0, 0);
        pzVertex->SetUserValueForVuqInternalUse(1, 0);
        pzVertex->SetStatusForVuqInternalUse(0);
        // The display values belong to the vertex's point.
        const char* acCallee = nullptr;
        iRc = vuq::st_SetNewElementDisplay(vuq::st_HandleOf(pzPoint),
                                           {{AX_POINT_DISP_LAYER, iLayer},
                                            {AX_POINT_DISP_DISPLAY, iDisplay},
                                            {AX_POINT_DISP_PICK, iPick},
                                            {AX_POINT_DISP_SYMBOL, iSymbol}},
                                           zColor, s_zPointDisplay, &acCallee);
        if (iRc != 0)
            return leave(iRc, acCallee);
        if (ax_GetDebugLevel() > AX_DEBUG_LEVEL_ELEMENT_MESSAGES) {
            // Ample room: 25 characters of text, at most 10 digits, since the id is not negative,
            // and the closing zero make 36.
            char acText[64];
            std::snprintf(acText, sizeof(acText), "Success to add Vertex as %d", st_StoredId(iId));
            ax_ShowMessageString(AX_MESSAGE_INFO, AX_DEBUG_LEVEL_ELEMENT_MESSAGES + 1, acText);
        }
        // The last step that can fail, which is why the clean-up has no table entry to remove. The
        // caller's pointer is written only after it, so a failure leaves it unchanged.
        iRc = ax_AddElementToIndexTable(pzBody, pzHandle);
        if (iRc != 0)
            return leave(iRc, "ax_AddElementToIndexTable");
        *ppzVertex = pzHandle;
        return 0;
    });
}

int ax_AddVertex(int iId, int iLayer, int iDisplay, int iPick, int iSymbol, int iColorId, const double adPoint[3],
                 AX_ELEMENT** ppzVertex)
{
    static const char* const acName = "ax_AddVertex";
    AX_MATERIAL_COLOR zColor{};
    // Only a result above 0 counts as a failure here.
    if (ax_ConvertQox2ColorIdToMaterialColor(iColorId, 0, &zColor) > 0)
        return ax_Fail(acName, AX_ADDVTX_COLOR, "ax_ConvertQox2ColorIdToMaterialColor");
    // Every failure inside is turned into 12; the more exact code, such as 2 for no current body,
    // is found in the log entry.
    if (ax_AddVertex2(iId, iLayer, iDisplay, iPick, iSymbol, zColor, adPoint, ppzVertex) != 0)
        return ax_Fail(acName, AX_ADDVTX_ADD, "ax_AddVertex2");
    return 0;
}

int ax_addvtx(int iId, int iLayer, int iDisplay, int iPick, int iSymbol, int iColorId, const double adPoint[3],
              AX_ELEMENT** ppzVertex)
{
    static const char* const acName = "ax_addvtx";
    if (adPoint == nullptr)
        return ax_Fail(acName, AX_ADDVTX_ALLOCATION, "NULL pointer");
    double adScaled[3];
    // Returned without another log entry, since st_ScaledPoint has already logged under this
    // function's name.
    if (const int iRc = st_ScaledPoint(acName, adPoint, adScaled))
        return iRc;
    // A local pointer, because ax_AddVertex2 refuses a null output while this function lets the
    // caller leave it out.
    AX_ELEMENT* pzVertex = nullptr;
    const int iRc = ax_AddVertex(iId, iLayer, iDisplay, iPick, iSymbol, iColorId, adScaled, &pzVertex);
    if (iRc != 0)
        return ax_Fail(acName, iRc, "ax_AddVertex");
    if (ppzVertex != nullptr)
        *ppzVertex = pzVertex;
    return 0;
}

int ax_AdaptVertexToVuq(const KxmSmartPtr<KxmBrepVertex>& pzVertex, int iId, const double adPoint[3])
{
    static const char* const acName = "ax_AdaptVertexToVuq";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_ADDVTX_EXCEPTION), [&] {
        // The order of the tests matters: the vertex is known not to be null before its point is
        // asked for.
        if (pzVertex.IsNull() || adPoint == nullptr || pzVertex->GetPoint().IsNull())
            return ax_Fail(acName, AX_ADDVTX_ALLOCATION, "NULL pointer");
        double adScaled[3];
        if (const int iRc = st_ScaledPoint(acName, adPoint, adScaled))
            return iRc;
        _AX_BODY* pzBody = nullptr;
        if (ax_GetCurrentBody(&pzBody) != 0)
            return ax_Fail(acName, AX_ADDVTX_NO_BODY, "ax_GetCurrentBody");
        // The first change to the vertex. The arguments, the unit and the current body have been
        // checked by now, so a failure in any of them leaves it as it was.
        pzVertex->GetPoint()->SetCoordForVuqInternalUse(adScaled[0], adScaled[1], adScaled[2]);
        AX_ELEMENT* pzHandle = vuq::st_HandleOf(pzVertex);
        int iRc = ax_setidx(pzHandle, st_StoredId(iId));
        if (iRc != 0)
            return ax_Fail(acName, iRc, "ax_setidx");
        // Comes after the id, since the table finds the vertex by it.
        iRc = ax_AddElementToIndexTable(pzBody, pzHandle);
        if (iRc != 0)
            return ax_Fail(acName, iRc, "ax_AddElementToIndexTable");
        return 0;
    });
}
