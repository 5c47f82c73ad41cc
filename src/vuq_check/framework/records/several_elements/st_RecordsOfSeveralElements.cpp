/*
 * Holds the shared steps for writing and reading records that relate several elements. A loop gap
 * is stored as face, vertex, edge, vertex, edge, and its getter works out the places again from
 * the number and type of the elements it finds. Crossing records relate two UV curves and carry
 * parameter pairs, in one form followed by two points. The setters clear their output and find the
 * body before a record is created. Layout rows supply formats and many of the codes, and callers
 * pass those that differ.
 */
#include "vuq_check/framework/records/several_elements/st_RecordsOfSeveralElements.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVtxEdgData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcFromFaceAndEdge.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_VertexEdgeUse.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

namespace {

// Relating a vertex or an edge of a loop-gap record, whichever place.
enum : int {
    // One code covers both vertices and another both edges, so a caller cannot tell from it which
    // of the two failed.
    LOOP_GAP_ATTACH_VERTEX = 11,
    LOOP_GAP_ATTACH_EDGE = 13,
    LOOP_GAP_NULL_INPUT = 3,
    LOOP_GAP_FACE = 9,
    LOOP_GAP_VERTEX_READ = 25,
    LOOP_GAP_VERTEX_KIND = 26,
    LOOP_GAP_EDGE_READ = 27,
    LOOP_GAP_EDGE_KIND = 28,
    LOOP_GAP_LOOP = 29,
};

} // namespace

// ------------------------------------------------------------------ loop gaps

int st_SetLoopGapRecord(const CkRecordLayout& zRow, AX_ELEMENT* pzLoop, AX_ELEMENT* const apzVertex[2],
                        AX_ELEMENT* const apzEdge[2], double dGap, AX_ELEMENT** ppzAttr)
{
    const char* const acName = zRow.acSetter;
    return KXU_GUARD_RC(acName, 99, [&] {
        if (ppzAttr != nullptr)
            *ppzAttr = nullptr;
        // Checked together before any model access, so each vertex and edge can be used below
        // without another test.
        if (apzVertex == nullptr || apzEdge == nullptr || apzVertex[0] == nullptr || apzVertex[1] == nullptr ||
            apzEdge[0] == nullptr || apzEdge[1] == nullptr)
            return ax_Fail(acName, LOOP_GAP_NULL_INPUT, "NULL pointer");
        _AX_BODY* pzBody = nullptr;
        // The body comes from the first vertex alone; the other elements are not compared with it.
        if (ax_GetElementBody(apzVertex[0], &pzBody) != 0 || pzBody == nullptr)
            return ax_Fail(acName, zRow.iBody, "ax_GetElementBody");
        AX_ELEMENT* pzFace = nullptr;
        // The loop serves only to find its face. The record relates the face, and the getter finds
        // the loop again from the face and the first edge.
        if (pzLoop == nullptr || ax_GetLoopFace(pzLoop, &pzFace) != 0 || pzFace == nullptr)
            return ax_Fail(acName, LOOP_GAP_FACE, "ax_GetLoopFace");
        const CkTextRun& zRun = zRow.aRun[0];
        CkRecordWriter zWriter(acName);
        // The gap is the record's single value text.
        if (const int iRc = zWriter.Reserve(1, zRow.iArray))
            return iRc;
        if (const int iRc = zWriter.AddText(zRun.aeFormat[0], &dGap, zRun.aiWrite[0]))
            return iRc;
        if (const int iRc = zWriter.Create(pzBody, zRow.iCheck, zRow.iCreate))
            return iRc;
        // The getter tells the places apart by this order and by kind.
        if (const int iRc = zWriter.Attach(pzFace, zRow.aGroup[0].iAttach))
            return iRc;
        for (int i = 0; i < 2; ++i) {
            // The vertex goes before its edge in each round, giving face, V0, E0, V1, E1. Changing
            // this order would break the fixed positions the getter uses for five elements.
            if (const int iRc = zWriter.Attach(apzVertex[i], LOOP_GAP_ATTACH_VERTEX))
                return iRc;
            if (const int iRc = zWriter.Attach(apzEdge[i], LOOP_GAP_ATTACH_EDGE))
                return iRc;
        }
        return zWriter.Finish(zRow.iAppend, ppzAttr);
    });
}

int st_SetLoopGapRecordOfUses(const char* acName, StLoopGapSetter pfSet, int iBodyCode, bool bLogNull,
                              AX_ELEMENT* pzLoop, AX_ELEMENT* pzVxe1, AX_ELEMENT* pzVxe2, double dGap,
                              AX_ELEMENT** ppzAttr)
{
    return KXU_GUARD_RC(acName, 99, [&] {
        if (ppzAttr != nullptr)
            *ppzAttr = nullptr;
        // The result is dropped on purpose: this only logs, and the later steps decide the code
        // that is returned.
        if (bLogNull && (pzLoop == nullptr || pzVxe1 == nullptr || pzVxe2 == nullptr))
            ax_Fail(acName, 1, "Null pointer");
        AX_ELEMENT* const apzUse[2] = {pzVxe1, pzVxe2};
        _AX_BODY* pzBody = nullptr;
        const int iBody = ax_GetElementCommonBody(2, apzUse, &pzBody);
        // The sign separates the cases: with iBodyCode 2, a positive result returns 2, and a
        // negative one or a null body returns 3.
        if (iBody > 0)
            return ax_Fail(acName, iBodyCode, "ax_GetElementCommonBody");
        if (iBody < 0 || pzBody == nullptr)
            return ax_Fail(acName, iBodyCode + 1, "no common body");
        AX_ELEMENT* apzVertex[2] = {nullptr, nullptr};
        AX_ELEMENT* apzEdge[2] = {nullptr, nullptr};
        // Both uses are resolved completely before the setter runs, so a bad second use leaves no
        // record behind.
        for (int i = 0; i < 2; ++i) {
            if (ax_GetVxeEdge(apzUse[i], &apzEdge[i]) != 0 || apzEdge[i] == nullptr)
                return ax_Fail(acName, 11, "ax_GetVxeEdge");
            if (ax_GetVxeVertex(apzUse[i], &apzVertex[i]) != 0 || apzVertex[i] == nullptr)
                return ax_Fail(acName, 12, "ax_GetVxeVertex");
        }
        // The setter's own code is replaced by 21, so callers of this form see one code for all
        // its failures.
        if (pfSet(pzLoop, apzVertex, apzEdge, dGap, ppzAttr) != 0)
            return ax_Fail(acName, 21, "setter of the loop gap");
        return 0;
    });
}

int st_GetLoopGapRecord(const CkRecordLayout& zRow, AX_ELEMENT* pzAttr, AX_ELEMENT** ppzLoop,
                        AX_ELEMENT* apzVertex[2], AX_ELEMENT* apzEdge[2], double* pdGap)
{
    const char* const acName = zRow.acGetter;
    return KXU_GUARD_RC(acName, 99, [&] {
        // Only rows with this flag refuse a null attribute here; for the others it goes on to the
        // reader.
        if (zRow.bNullAttribute && pzAttr == nullptr)
            return ax_Fail(acName, zRow.iNull, zRow.acNull);
        CkRecordReader zReader(acName, pzAttr);
        // The face, then two to four vertices and edges.
        if (const int iRc = st_ReadRecordElements(zRow, zReader))
            return iRc;
        const int n = zReader.ElementCount();
        // The face was related first, so it is element 0.
        AX_ELEMENT* const pzFace = zReader.Element(0);
        // The places of the vertices and edges among the related elements;
        // -1 for none, which the kind checks refuse.
        int aiV[2] = {1, 1};
        // These defaults fit three elements, face, V, E, where both places share one vertex and
        // one edge.
        int aiE[2] = {2, 2};
        // Four elements mean that one of the pair is shared. Face, V0, E, V1 has a vertex at 3, so
        // the edge at 2 serves twice; face, V, E0, E1 has an edge at 3, so the vertex at 1 does.
        if (n == 4) {
            // The one element of the second place that differs from the first.
            char cType = 0;
            if (ax_GetElementType(zReader.Element(3), &cType) != 0)
                return ax_Fail(acName, zRow.aGroup[0].iTypeRead, "ax_GetElementType");
            // Plain char may be signed, so the type is compared as unsigned to match constants
            // above 127.
            if (static_cast<unsigned char>(cType) == AX_TYPE_VERTEX) {
                aiV[1] = 3;
            } else if (static_cast<unsigned char>(cType) == AX_TYPE_EDGE) {
                aiE[1] = 3;
            } else {
                // A fourth element of another type spoils both second places, so the vertex check
                // below fails first.
                aiV[1] = -1;
                aiE[1] = -1;
            }
        } else if (n == 5) {
            // With five elements nothing is shared, and the places are exactly those the setter
            // wrote.
            aiV[1] = 3;
            aiE[1] = 4;
        }
        // Types are checked even at fixed positions, because the count alone does not prove that a
        // vertex is there.
        for (int i : aiV)
            if (const int iRc = zReader.CheckElementType(i, AX_TYPE_VERTEX, LOOP_GAP_VERTEX_READ, LOOP_GAP_VERTEX_KIND))
                return iRc;
        for (int i : aiE)
            if (const int iRc = zReader.CheckElementType(i, AX_TYPE_EDGE, LOOP_GAP_EDGE_READ, LOOP_GAP_EDGE_KIND))
                return iRc;
        AX_ELEMENT* const apzV[2] = {zReader.Element(aiV[0]), zReader.Element(aiV[1])};
        AX_ELEMENT* const apzE[2] = {zReader.Element(aiE[0]), zReader.Element(aiE[1])};
        // The loop as the model has it now.
        AX_ELEMENT* pzLoop = nullptr;
        // The first edge decides the loop; the second edge is not used for it.
        if (ax_GetLoopFromFaceAndEdge(pzFace, apzE[0], &pzLoop) != 0 || pzLoop == nullptr)
            return ax_Fail(acName, LOOP_GAP_LOOP, "ax_GetLoopFromFaceAndEdge");
        // Elements are handed out before the gap is read, so they may already be filled when
        // reading the value fails.
        if (ppzLoop != nullptr)
            *ppzLoop = pzLoop;
        for (int i = 0; i < 2; ++i) {
            if (apzVertex != nullptr)
                apzVertex[i] = apzV[i];
            if (apzEdge != nullptr)
                apzEdge[i] = apzE[i];
        }
        CkRecordOutputs zOut;
        zOut.apvList[0] = pdGap;
        return st_ReadRecordValues(zRow, zReader, &zOut);
    });
}

// ------------------------------------------------------------------ crossings

int st_SetUvcCrossingRecord(const CkRecordLayout& zRow, AX_ELEMENT* pzUvc1, AX_ELEMENT* pzUvc2, int n,
                            const double* adPair, int iEdgeCode, int iBodyCode, AX_ELEMENT** ppzAttr)
{
    const char* const acName = zRow.acSetter;
    return KXU_GUARD_RC(acName, 99, [&] {
        if (ppzAttr != nullptr)
            *ppzAttr = nullptr;
        AX_ELEMENT* pzEdge = nullptr;
        // The edge is needed only to reach the body; the record itself relates the UV curves.
        if (pzUvc1 == nullptr || ax_GetUvcEdge(pzUvc1, &pzEdge) != 0 || pzEdge == nullptr)
            return ax_Fail(acName, iEdgeCode, "ax_GetUvcEdge");
        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementBody(pzEdge, &pzBody) != 0 || pzBody == nullptr)
            return ax_Fail(acName, iBodyCode, "ax_GetElementBody");
        // A count of 0 or less: crossings found but not listed.
        CkRecordValues zIn;
        // A negative count is stored as 0, so n = -1 and n = 0 give the same record without pairs.
        zIn.aiCount[0] = n > 0 ? n : 0;
        zIn.apvList[0] = adPair;
        return st_SetErrorRecordInBody(zRow, pzBody, {pzUvc1, pzUvc2}, &zIn, ppzAttr);
    });
}

int st_GetUvcCrossingElements(const CkRecordLayout& zRow, CkRecordReader& zReader, AX_ELEMENT* apzUvc[2])
{
    if (apzUvc == nullptr)
        return ax_Fail(zReader.Name(), zRow.iNull, zRow.acNull);
    if (const int iRc = st_ReadRecordElements(zRow, zReader))
        return iRc;
    apzUvc[0] = zReader.Element(0);
    // If a curve crosses itself and only one element is related, the last is also the first and
    // both entries receive it.
    apzUvc[1] = zReader.Element(zReader.ElementCount() - 1);
    return 0;
}

int st_GetUvcCrossingRecord(const CkRecordLayout& zRow, AX_ELEMENT* pzAttr, AX_ELEMENT* apzUvc[2], int* pn,
                            double** ppdPair)
{
    const char* const acName = zRow.acGetter;
    return KXU_GUARD_RC(acName, 99, [&] {
        CkRecordReader zReader(acName, pzAttr);
        if (const int iRc = st_GetUvcCrossingElements(zRow, zReader, apzUvc))
            return iRc;
        int32_t n = 0;
        CkRecordOutputs zOut;
        // The count is requested only when the caller wants it, and goes to a local so that it can
        // be adjusted first.
        zOut.apnCount[0] = pn != nullptr ? &n : nullptr;
        zOut.apvList[0] = ppdPair;
        if (const int iRc = st_ReadRecordValues(zRow, zReader, &zOut))
            return iRc;
        // A stored count of 0 is handed out as -1; 3 stays 3. The caller's count is written only
        // after the values were read without error.
        if (pn != nullptr)
            *pn = n > 0 ? n : -1;
        return 0;
    });
}

bool st_RecordHasPairsAndPoints(int32_t iCheck)
{
    return iCheck == AX_CHECK_LOOP_SELF_INTERSECT_WITH_UV3D || iCheck == AX_CHECK_LOOPS_INTERSECT_WITH_UV3D;
}

int st_ReadPairsAndPoints(CkRecordReader& zReader, bool bPointsWithPairs, int iDataCode, int iCode, int* pn,
                          double** ppdPair, double aadPoint[2][3])
{
    const char* const acName = zReader.Name();
    const bool bPairs = ppdPair != nullptr;
    // When points are tied to pairs, asking for points alone counts as not asking, and aadPoint is
    // left untouched.
    const bool bPoints = aadPoint != nullptr && (bPairs || !bPointsWithPairs);
    // Nothing is wanted, so the record is not read and a bad data length goes unnoticed.
    if (pn == nullptr && !bPairs && !bPoints)
        return 0;
    // Cleared early, so the caller gets null both on failure and when there are no pairs.
    if (bPairs)
        *ppdPair = nullptr;
    int nData = 0;
    if (const int iRc = zReader.DataLength(iDataCode, &nData))
        return iRc;
    // The last two texts are the points: length 5 gives n = 3, while length 2 or less gives 0,
    // reported as -1.
    const int n = nData >= 3 ? nData - 2 : 0;
    if (pn != nullptr)
        *pn = n > 0 ? n : -1;
    if (n <= 0)
        return 0;
    KutAxBlock<double> zPair;
    if (bPairs) {
        void* pv = nullptr;
        // Two doubles per pair, with the product formed in size_t so that a large n does not
        // overflow int.
        if (ax_calloc(2 * static_cast<size_t>(n), sizeof(double), &pv) != 0 || pv == nullptr)
            return ax_Fail(acName, iCode, "ax_calloc");
        *zPair.Out() = static_cast<double*>(pv);
        // Text i fills slots 2 * i and 2 * i + 1, the parameters on the first and the second
        // curve.
        for (int i = 0; i < n; ++i)
            if (const int iRc = zReader.ReadText(i, CK_TEXT_EE, &zPair[2 * static_cast<size_t>(i)], iCode))
                return iRc;
    }
    // Points are read into a local array, so a failure on the second does not leave the caller
    // with only the first replaced.
    double aad[2][3] = {};
    if (bPoints)
        for (int k = 0; k < 2; ++k)
            if (const int iRc = zReader.ReadText(n + k, CK_TEXT_EEE, aad[k], iCode))
                return iRc;
    if (bPoints)
        for (int k = 0; k < 2; ++k)
            for (int j = 0; j < 3; ++j)
                aadPoint[k][j] = aad[k][j];
    // The caller takes over the array only now, after every requested text has been read.
    if (bPairs)
        *ppdPair = zPair.Detach();
    return 0;
}

// ------------------------------------------------------ two UV curves of an edge

int st_EdgeAndFacesOfUvcs(const char* acName, AX_ELEMENT* const apzUvc[2], AX_ELEMENT** ppzEdge,
                          AX_ELEMENT* apzFace[2])
{
    AX_ELEMENT* apzEdge[2] = {nullptr, nullptr};
    for (int i = 0; i < 2; ++i) {
        // The faces are filled while the loop runs, so apzFace may be partly set when an error is
        // returned.
        if (apzUvc[i] == nullptr || ax_GetUvcEdge(apzUvc[i], &apzEdge[i]) != 0 || apzEdge[i] == nullptr)
            return ax_Fail(acName, 11, "ax_GetUvcEdge");
        if (ax_GetUvcFace(apzUvc[i], &apzFace[i]) != 0 || apzFace[i] == nullptr)
            return ax_Fail(acName, 12, "ax_GetUvcFace");
    }
    // Comparing comes after both curves are resolved, so a failed look-up is reported before a
    // mismatch. The edge is handed out only if both agree.
    if (apzEdge[0] != apzEdge[1])
        return ax_Fail(acName, 13, "Invalid input element");
    *ppzEdge = apzEdge[0];
    return 0;
}

void st_HandOutEdgeAndFaces(const CkRecordReader& zReader, AX_ELEMENT** ppzEdge, AX_ELEMENT* apzFace[2])
{
    if (ppzEdge != nullptr)
        *ppzEdge = zReader.Element(0);
    if (apzFace != nullptr) {
        apzFace[0] = zReader.Element(1);
        // With edge, F0, F1 the last index is 2 and gives F1; with only edge and F0 it is 1, so F0
        // fills both places.
        apzFace[1] = zReader.Element(zReader.ElementCount() - 1);
    }
}
