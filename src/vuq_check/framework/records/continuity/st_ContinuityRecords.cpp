/*
 * Writes and reads the continuity records that need more than the general record codec. Both
 * setters clear the output first and take names and codes from the check's layout row. The joint
 * setter only finds the edge whose body receives the record and leaves the rest to the codec. The
 * curve-pair setter checks both uses, then drives a record writer step by step; the curve-pair
 * getter reverses this and accepts a record with one edge or two.
 */
#include "vuq_check/framework/records/continuity/st_ContinuityRecords.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVtxEdgData.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_list/ax_VertexEdgeUse.h"
#include "vuq_utility/ax_ErrorUtil.h"

int st_SetUvcJointRecord(int32_t iCheck, AX_ELEMENT* pzUvc, double dValue, AX_ELEMENT** ppzAttr)
{
    const CkRecordLayout& zRow = st_ErrorRecordLayout(iCheck);
    if (ppzAttr != nullptr)
        *ppzAttr = nullptr;
    // The record lives in the body of the UV curve's edge.
    AX_ELEMENT* pzEdge = nullptr;
    // A null UV curve, a failed read and a missing edge all give code 1.
    if (pzUvc == nullptr || ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        return ax_Fail(zRow.acSetter, 1, "ax_GetUvcEdge");
    CkRecordValues zIn;
    zIn.apvList[0] = &dValue;
    return st_SetErrorRecord(zRow, pzEdge, {pzUvc}, &zIn, ppzAttr);
}

int st_SetCurvePairRecord(int32_t iCheck, AX_ELEMENT* pzVertex, AX_ELEMENT* pzVxeA, AX_ELEMENT* pzVxeB,
                          double dValue, AX_ELEMENT** ppzAttr)
{
    const CkRecordLayout& zRow = st_ErrorRecordLayout(iCheck);
    const char* const acName = zRow.acSetter;
    if (ppzAttr != nullptr)
        *ppzAttr = nullptr;
    return KXU_GUARD_RC(acName, 99, [&] {
        // Only the same use twice is refused; two different uses of one edge pass and lead to a
        // record with a single edge.
        if (pzVertex == nullptr || pzVxeA == nullptr || pzVxeB == nullptr || pzVxeA == pzVxeB)
            return ax_Fail(acName, 10, "invalid input");
        AX_ELEMENT* pzAt = nullptr;
        if (ax_GetVxeVertex(pzVxeA, &pzAt) != 0)
            return ax_Fail(acName, 11, "ax_GetVxeVertex");
        if (pzAt != pzVertex)
            return ax_Fail(acName, 12, "invalid input");
        if (ax_GetVxeVertex(pzVxeB, &pzAt) != 0)
            return ax_Fail(acName, 13, "ax_GetVxeVertex");
        if (pzAt != pzVertex)
            return ax_Fail(acName, 14, "invalid input");
        AX_ELEMENT* pzEdgeA = nullptr;
        AX_ELEMENT* pzEdgeB = nullptr;
        if (ax_GetVxeEdge(pzVxeA, &pzEdgeA) != 0 || pzEdgeA == nullptr)
            return ax_Fail(acName, 15, "ax_GetVxeEdge");
        if (ax_GetVxeEdge(pzVxeB, &pzEdgeB) != 0 || pzEdgeB == nullptr)
            return ax_Fail(acName, 16, "ax_GetVxeEdge");
        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementBody(pzVertex, &pzBody) != 0 || pzBody == nullptr)
            return ax_Fail(acName, 21, "ax_GetElementBody");
        // The elements are related with codes of their own, so the writer is
        // driven here rather than from the row.
        CkRecordWriter zWriter(acName);
        // The text is prepared before Create, so a failure with code 5 returns while there is no
        // record yet.
        if (const int iRc = zWriter.Reserve(1, 5))
            return iRc;
        if (const int iRc = zWriter.AddText(CK_TEXT_E, {dValue}, 5))
            return iRc;
        if (const int iRc = zWriter.Create(pzBody, iCheck, 22))
            return iRc;
        if (const int iRc = zWriter.Attach(pzVertex, 23))
            return iRc;
        if (const int iRc = zWriter.Attach(pzEdgeA, 24))
            return iRc;
        // An edge shared by both uses is related once, giving two elements instead of three.
        if (pzEdgeB != pzEdgeA)
            if (const int iRc = zWriter.Attach(pzEdgeB, 25))
                return iRc;
        return zWriter.Finish(6, ppzAttr);
    });
}

int st_GetCurvePairRecord(int32_t iCheck, AX_ELEMENT* pzAttr, AX_ELEMENT** ppzVertex, AX_ELEMENT** ppzFirst,
                          AX_ELEMENT** ppzSecond, double* pdValue)
{
    const CkRecordLayout& zRow = st_ErrorRecordLayout(iCheck);
    const char* const acName = zRow.acGetter;
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pzAttr == nullptr)
            return ax_Fail(acName, zRow.iNull, zRow.acNull);
        CkRecordReader zReader(acName, pzAttr);
        // Must come before the Element calls: it refuses a record with fewer than two elements, so
        // indices 0 and 1 exist below.
        if (const int iRc = st_ReadRecordElements(zRow, zReader))
            return iRc;
        // One edge when both uses lie on it: it is the first and the second.
        AX_ELEMENT* pzVertex = zReader.Element(0);
        AX_ELEMENT* pzFirst = zReader.Element(1);
        // With vertex, edge A and edge B the second is edge B; with vertex and edge A only, it is
        // edge A again.
        AX_ELEMENT* pzSecond = zReader.ElementCount() > 2 ? zReader.Element(2) : pzFirst;
        CkRecordOutputs zOut;
        zOut.apvList[0] = pdValue;
        // Read before the element outputs are assigned, so a bad text leaves the caller's vertex
        // and edges untouched.
        if (const int iRc = st_ReadRecordValues(zRow, zReader, &zOut))
            return iRc;
        if (ppzVertex != nullptr)
            *ppzVertex = pzVertex;
        if (ppzFirst != nullptr)
            *ppzFirst = pzFirst;
        if (ppzSecond != nullptr)
            *ppzSecond = pzSecond;
        return 0;
    });
}
