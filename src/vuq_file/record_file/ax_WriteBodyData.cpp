/*
 * Writes the element data of a record file as a sequence of groups, each with a head that
 * announces its record count, the records and an end. The group functions take their elements from
 * a list function, so the same code serves one body, the loaded bodies of the model or an order
 * given by the caller. Most passes number their elements from 1 and store the number in the
 * element before its record is written. Order matters: relations need the edge count of the curve
 * group, and face records read the UV3D numbers that the curve pass leaves behind.
 */
#include "vuq_file/record_file/ax_WriteBodyData.h"

#include "vuq_file/record_file/ax_RecordLayout.h"
#include "vuq_file/log/processing/ax_RecordOutputFile.h"
#include "vuq_file/record_file/ax_WriteAttributeRecords.h"
#include "vuq_file/record_file/ax_WriteTopologyRecords.h"
#include "vuq_file/record_file/ax_wrtcrv.h"
#include "vuq_file/record_file/ax_wrtprm.h"
#include "vuq_file/record_file/ax_wrtsur.h"
#include "vuq_file/log/processing/st_RecordElementRead.h"

#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/model_data/ax_setidx.h"
#include "vuq_element/conversion/ax_CleanAttribute.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"
#include "vuq_utility/ax_ShowProgress.h"

#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepSurface.h"
#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/brep/KxmBrepUVGeom.h"
#include "mox_model/brep/KxmBrepVertex.h"
#include "mox_model/rep/KxmBrepTSurface.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"

#include <string>
#include <vector>

using vuq::st_RecordHandle;
using vuq::st_RecordId;
using vuq::st_RecordList;
using vuq::st_RecordObject;

namespace {

const char* const ST_FILE_WRITING_ERROR = "file writing error";

// Shared by the groups: 11 when the element list cannot be read, 12 when the head, a record or the
// end cannot be written. The finer codes inside a pass go to the log and reach the caller as 12.
enum : int {
    ST_RC_COUNT = 11,
    ST_RC_PASS = 12,
};

// Message texts of the per-element writers.
struct StElementTexts {
    const char* acRenamed; // debug level above 5, or null
    // Takes the new number first and the old one in brackets, the reverse of acRenamed. A face
    // with id 17 written as 3 gives "Face(17) was written as Face(3)" in the one and "(FaceID = 3
    // (17))" in the other.
    const char* acError;
};

const StElementTexts s_zPointTexts = {"(ax_wrtall) Vertex(%" PRId32 ") was written as Vertex(%" PRId32 ")",
                                      "Error in writing a point. (VertexID = %d (%d))\n"};
const StElementTexts s_zCurveTexts = {"(ax_wrtall) Edge(%" PRId32 ") was written as Edge(%" PRId32 ")",
                                      "Error in writing a curve. (EdgeID = %d (%d))\n"};
// The null leaves out the renaming message at any debug level; the error text is still shown.
const StElementTexts s_zSurfaceTexts = {nullptr, "Error in writing a surface. (TSurID = %d (%d))\n"};
const StElementTexts s_zFaceTexts = {"(ax_wrtall) Face(%" PRId32 ") was written as Face(%" PRId32 ")",
                                     "Error in writing a face. (FaceID = %d (%d))\n"};
const StElementTexts s_zVolumeTexts = {nullptr, "Error in writing a volume. (VolumeID = %d (%d))\n"};

// Any value other than 0 counts as on. The start value 0 makes a switch whose value is not filled
// in count as off.
bool st_SwitchOn(int iSwitch)
{
    int iValue = 0;
    ax_GetSwitch(iSwitch, &iValue);
    return iValue != 0;
}

// Silent only at a negative debug level. Both numbers are passed on each call; a format with a
// single %d uses the first and ignores the second, which is how the relation pass calls it with 0.
void st_ShowError(const char* acFormat, int32_t iNew, int32_t iOld)
{
    if (ax_GetDebugLevel() < 0)
        return;
    std::string strText;
    mog_sprintf(strText, acFormat, static_cast<int>(iNew), static_cast<int>(iOld));
    ax_ShowMessageString(AX_MESSAGE_ERROR, 0, strText.c_str());
}

// The written id into the element, then the record; the failure shown.
template <class F>
int st_WriteRenumbered(const char* acName, AX_ELEMENT* pzElement, int32_t iNew, const StElementTexts& zTexts,
                       F fnRecord)
{
    // Read before ax_setidx overwrites it, since both messages name the old number.
    const int32_t iOld = st_RecordId(pzElement);
    if (zTexts.acRenamed != nullptr && ax_GetDebugLevel() > 5) {
        std::string strText;
        mog_sprintf(strText, zTexts.acRenamed, iOld, iNew);
        ax_ShowMessageString(AX_MESSAGE_INFO, 6, strText.c_str());
    }
    // The record is written only when the element has taken its number. A failure there gives 12,
    // while a failing record returns the code of its own writer, the 31 being for the log alone.
    // The new id stays in the element even when the record fails.
    int iRc = ax_setidx(pzElement, iNew);
    if (iRc != 0)
        iRc = ax_Fail(acName, 12, "ax_setidx");
    else if ((iRc = fnRecord()) != 0)
        (void)ax_Fail(acName, 31, "record writer");
    if (iRc != 0)
        st_ShowError(zTexts.acError, iNew, iOld);
    return iRc;
}

// Returns the bare code of the write without logging, as st_WriteEnd does, so that each caller can
// log it under its own name and result code.
int st_WriteHead(FILE* pzFile, int32_t iCode, int32_t nCount)
{
    KelRecordText zText;
    zText.GroupHead(iCode, nCount);
    return ax_WriteRecordText(pzFile, zText);
}

int st_WriteEnd(FILE* pzFile)
{
    KelRecordText zText;
    zText.GroupEnd();
    return ax_WriteRecordText(pzFile, zText);
}

// A group: nothing for no record; else the head, the records, the end.
template <class F>
int st_WriteGroup(const char* acName, FILE* pzFile, int32_t iCode, size_t nCount, int* pnOut, F fnRecords)
{
    // Cleared before anything can fail, so a count other than 0 tells the caller that the whole
    // group, end included, was written.
    if (pnOut != nullptr)
        *pnOut = 0;
    // A group without records leaves no trace in the file, not even a head with the count 0, and
    // this is a success.
    if (nCount == 0)
        return 0;
    // From here on the count is fixed in the file. Callers must therefore filter their list before
    // the call, and fnRecords has to write exactly nCount records or fail; it cannot skip an
    // element.
    if (st_WriteHead(pzFile, iCode, static_cast<int32_t>(nCount)) != AX_RECORD_OK)
        return ax_Fail(acName, ST_RC_PASS, ST_FILE_WRITING_ERROR);
    if (fnRecords() != 0)
        return ax_Fail(acName, ST_RC_PASS, "the element pass");
    if (st_WriteEnd(pzFile) != AX_RECORD_OK)
        return ax_Fail(acName, ST_RC_PASS, ST_FILE_WRITING_ERROR);
    if (pnOut != nullptr)
        *pnOut = static_cast<int>(nCount);
    return 0;
}

// The loaded bodies of the model, in model order.
bool st_LoadedBodies(std::vector<_AX_BODY*>* pv)
{
    // A body whose load flag cannot be read, or is not 1, is passed over and does not make the
    // call fail; only an unreadable body list does. On that failure *pv is empty.
    std::vector<_AX_BODY*> vAll;
    pv->clear();
    if (!ax_GetModelBodyList(ax_GetModel(), &vAll))
        return false;
    for (_AX_BODY* pzBody : vAll) {
        int iLoad = 0;
        if (ax_GetBodyLoadF(pzBody, &iLoad) == 0 && iLoad == 1)
            pv->push_back(pzBody);
    }
    return true;
}

// The elements of one body list over the bodies.
bool st_ListOver(const std::vector<_AX_BODY*>& vBody, int iListType, std::vector<AX_ELEMENT*>* pvOut)
{
    // The lists are joined body after body, so a model-wide group numbers straight through: with 8
    // vertices in the first body and 4 in the second, the second body's points get 9 to 12. When a
    // list fails, *pvOut still holds the earlier bodies' elements, so the result must be tested
    // before use.
    pvOut->clear();
    for (_AX_BODY* pzBody : vBody) {
        std::vector<AX_ELEMENT*> v;
        if (!st_RecordList(pzBody, iListType, &v))
            return false;
        pvOut->insert(pvOut->end(), v.begin(), v.end());
    }
    return true;
}

AX_ELEMENT_LISTS st_ListsOf(std::vector<_AX_BODY*> vBody)
{
    // The bodies are captured by value because the function is returned and used after this
    // argument has gone. The lists themselves are read anew on each call, so they show the model
    // as it is at that moment.
    return [vBody](int iListType, std::vector<AX_ELEMENT*>* pvOut) { return st_ListOver(vBody, iListType, pvOut); };
}

AX_ELEMENT_LISTS st_ListsOf(_AX_BODY* pzBody)
{
    return st_ListsOf(std::vector<_AX_BODY*>{pzBody});
}

// ---- The groups over the elements of the lists given ----

int st_Points(const char* acName, const AX_ELEMENT_LISTS& fnLists, FILE* pzFile, int* pnOut)
{
    std::vector<AX_ELEMENT*> vVertex;
    if (!fnLists(AX_LIST_BODY_VERTEX, &vVertex))
        return ax_Fail(acName, ST_RC_COUNT, "st_CountPointInBody");
    return st_WriteGroup(acName, pzFile, AX_RECORD_GROUP_POINT, vVertex.size(), pnOut, [&] {
        int32_t iNext = 0;
        for (AX_ELEMENT* pzVertex : vVertex) {
            // iNext is raised while the arguments are formed, and the record function, which holds
            // it by reference, runs later inside the call. The id stored in the element and the
            // number in the record are therefore the same.
            const int iRc = st_WriteRenumbered("st_WriteOnePoint", pzVertex, ++iNext, s_zPointTexts, [&] {
                // A vertex without a point is an error and not a skipped element, because the head
                // has already counted it.
                const mox::KxmSmartPtr<mox::KxmBrepVertex> pz = st_RecordObject<mox::KxmBrepVertex>(pzVertex);
                if (pz.IsNull() || pz->GetPoint().IsNull())
                    return ax_Fail("st_WriteOnePoint", 21, "ax_GetVertexPoint");
                return ax_wrtpnt(pzFile, iNext, st_RecordHandle(pz->GetPoint()));
            });
            if (iRc != 0)
                return iRc;
        }
        return 0;
    });
}

// The UV curves of the edges that are written (geometry status 1).
std::vector<mox::KxmSmartPtr<mox::KxmBrepTEdge>> st_WrittenUvcs(const std::vector<AX_ELEMENT*>& vEdge, bool* pbOk)
{
    // The result keeps the edge order and, within an edge, the order of its own list. Leaving out
    // entries here is harmless for the group, since the count for the head is taken from the
    // finished vector. On a list failure *pbOk is false and the vector is incomplete.
    std::vector<mox::KxmSmartPtr<mox::KxmBrepTEdge>> vOut;
    *pbOk = true;
    for (AX_ELEMENT* pzEdge : vEdge) {
        std::vector<AX_ELEMENT*> vUvc;
        if (!st_RecordList(pzEdge, AX_LIST_EDGE_UVC, &vUvc)) {
            *pbOk = false;
            return vOut;
        }
        for (AX_ELEMENT* p : vUvc) {
            const mox::KxmSmartPtr<mox::KxmBrepTEdge> pz = st_RecordObject<mox::KxmBrepTEdge>(p);
            if (!pz.IsNull() && pz->GetGeometryStatusForVuqInternalUse() == 1)
                vOut.push_back(pz);
        }
    }
    return vOut;
}

// Used both to count the UV3D records and to decide on each one while writing; the two must agree
// or the head would announce a wrong number.
bool st_HasUv3d(const mox::KxmSmartPtr<mox::KxmBrepTEdge>& pzUvc)
{
    const mox::KxmSmartPtr<mox::KxmBrepUVGeom> pzGeom = pzUvc->GetUVGeom();
    return !pzGeom.IsNull() && pzGeom->Get3DCurveForVuqInternalUse() != nullptr;
}

// One group holds three runs of records under a single numbering: the edges' curves, their UV
// curves and then the UV3D curves. With 12 edges, 24 UV curves and 3 UV3D curves the head
// announces 39 records, the edges get 1 to 12, the UV curves 13 to 36 and the UV3D curves 37 to
// 39.
int st_Curves(const char* acName, const AX_ELEMENT_LISTS& fnLists, bool bUv3dAllowed, FILE* pzFile, int* pnEdge,
              int* pnUvc, int* pnUv3d)
{
    // The counts are cleared first and filled only after the group is complete, so a failing call
    // leaves 0 in all that were asked for.
    if (pnEdge != nullptr)
        *pnEdge = 0;
    if (pnUvc != nullptr)
        *pnUvc = 0;
    if (pnUv3d != nullptr)
        *pnUv3d = 0;
    std::vector<AX_ELEMENT*> vEdge;
    if (!fnLists(AX_LIST_BODY_EDGE, &vEdge))
        return ax_Fail(acName, 11, "st_Count3DCrvInBody");
    AX_RECORD_VERSION zVersion{};
    ax_GetRecordOutputVersion(&zVersion);
    const bool bUv = st_SwitchOn(AX_SW_UV_WRITE_SWITCH);
    // UV3D records need four things together: UV curves being written at all, the caller's consent
    // (the model-wide form refuses it), output version 2.5 or higher, and their own switch.
    const bool bUv3d = bUv && bUv3dAllowed && zVersion.IsAtLeast(2, 5) && st_SwitchOn(AX_SW_UV3D_WRITE_SWITCH);
    bool bOk = true;
    std::vector<mox::KxmSmartPtr<mox::KxmBrepTEdge>> vUvc;
    // With the UV switch off the vector stays empty, which also empties the UV pass below and its
    // share of the total.
    if (bUv)
        vUvc = st_WrittenUvcs(vEdge, &bOk);
    if (!bOk)
        return ax_Fail(acName, 12, "st_CountUVCrvInEdge");
    size_t nUv3d = 0;
    if (bUv3d)
        for (const mox::KxmSmartPtr<mox::KxmBrepTEdge>& pz : vUvc)
            nUv3d += st_HasUv3d(pz) ? 1 : 0;
    // The total must be known before the first record, so the three runs are counted here with the
    // same conditions that the passes below use.
    const size_t nTotal = vEdge.size() + vUvc.size() + nUv3d;
    int nWritten = 0;
    const int iRc = st_WriteGroup(acName, pzFile, AX_RECORD_GROUP_CURVE, nTotal, &nWritten, [&] {
        int32_t iNext = 0;
        for (AX_ELEMENT* pzEdge : vEdge) {
            const int iRecord = st_WriteRenumbered("st_WriteOneCurve", pzEdge, ++iNext, s_zCurveTexts, [&] {
                const mox::KxmSmartPtr<mox::KxmBrepEdge> pz = st_RecordObject<mox::KxmBrepEdge>(pzEdge);
                if (pz.IsNull() || pz->GetCurve().IsNull())
                    return ax_Fail("st_WriteOneCurve", 21, "ax_GetEdgeCurve");
                return ax_wrtcrv(pzFile, iNext, st_RecordHandle(pz->GetCurve()));
            });
            // The codes 31, 32 and 33 tell the three passes apart in the log; st_WriteGroup turns
            // any of them into 12 for the caller.
            if (iRecord != 0)
                return ax_Fail(acName, 31, "the edge pass");
        }
        for (const mox::KxmSmartPtr<mox::KxmBrepTEdge>& pzUvc : vUvc) {
            AX_ELEMENT* pzHandle = st_RecordHandle(pzUvc);
            ++iNext;
            // A UV curve is numbered without st_WriteRenumbered, since its error text names the
            // owning edge and the UV curve instead of an old and a new number. The edge's number
            // shown there is already the new one from the pass above.
            int iRecord = ax_setidx(pzHandle, iNext);
            if (iRecord == 0)
                iRecord = ax_wrtuvcrv(pzFile, iNext, pzHandle);
            if (iRecord != 0) {
                st_ShowError("Error in writing a UV-curve. (EdgeID = %d, UvCurveID = %d)\n",
                             st_RecordId(st_RecordHandle(pzUvc->GetEdge())), iNext);
                return ax_Fail(acName, 32, "the UV pass");
            }
        }
        // Without UV3D records the user values of the UV geometry are left as they are, neither
        // set nor cleared.
        if (!bUv3d)
            return 0;
        for (const mox::KxmSmartPtr<mox::KxmBrepTEdge>& pzUvc : vUvc) {
            const mox::KxmSmartPtr<mox::KxmBrepUVGeom> pzGeom = pzUvc->GetUVGeom();
            // A missing geometry was not counted either, as st_HasUv3d is false for it, so passing
            // over it keeps the count right.
            if (pzGeom.IsNull())
                continue;
            // The face records read the UV3D record's id from here.
            if (!st_HasUv3d(pzUvc)) {
                // Written even though there is no record, so that a number from an earlier write
                // cannot be taken for a valid reference.
                pzGeom->SetUserValueForVuqInternalUse(0, -1);
                continue;
            }
            ++iNext;
            // The number goes into the geometry's user value and not into the element id, because
            // the UV curve's id already holds the number of its own UV record.
            pzGeom->SetUserValueForVuqInternalUse(0, iNext);
            if (ax_wrtuv3dcrv(pzFile, iNext, st_RecordHandle(pzUvc)) != 0) {
                st_ShowError("Error in writing a UV3D-curve. (EdgeID = %d, Uv3dID = %d))\n",
                             st_RecordId(st_RecordHandle(pzUvc->GetEdge())), iNext);
                return ax_Fail(acName, 33, "the UV3D pass");
            }
        }
        return 0;
    });
    if (iRc != 0)
        return iRc;
    // An empty group also returns 0; nWritten then is 0 and the counts keep the zeros set at the
    // start.
    if (nWritten > 0) {
        if (pnEdge != nullptr)
            *pnEdge = static_cast<int>(vEdge.size());
        if (pnUvc != nullptr)
            *pnUvc = static_cast<int>(vUvc.size());
        if (pnUv3d != nullptr)
            *pnUv3d = static_cast<int>(nUv3d);
    }
    return 0;
}

int st_Surfaces(const char* acName, const AX_ELEMENT_LISTS& fnLists, FILE* pzFile, int* pnOut)
{
    std::vector<AX_ELEMENT*> vTSur;
    if (!fnLists(AX_LIST_BODY_TSUR, &vTSur))
        return ax_Fail(acName, ST_RC_COUNT, "st_CountSrfInBody");
    return st_WriteGroup(acName, pzFile, AX_RECORD_GROUP_SURFACE, vTSur.size(), pnOut, [&] {
        int32_t iNext = 0;
        for (AX_ELEMENT* pzTSur : vTSur) {
            // The number is stored in the trimmed list element (TSur), while the record is made
            // from the surface it holds. A TSur without a surface fails the group.
            const int iRc = st_WriteRenumbered("st_WriteOneSrf", pzTSur, ++iNext, s_zSurfaceTexts, [&] {
                const mox::KxmSmartPtr<mox::KxmBrepTSurface> pz = st_RecordObject<mox::KxmBrepTSurface>(pzTSur);
                if (pz.IsNull() || pz->GetSurface().IsNull())
                    return ax_Fail("st_WriteOneSrf", 21, "ax_GetTSurSurface");
                return ax_wrtsur(pzFile, iNext, st_RecordHandle(pz->GetSurface()));
            });
            if (iRc != 0)
                return iRc;
        }
        return 0;
    });
}

// nEdge must be the edge count reported by the curve group for the same lists. This pass gives no
// numbers: it relies on the ids which the edges carry since that group, so it cannot run before
// it.
int st_Relations(const char* acName, const AX_ELEMENT_LISTS& fnLists, int nEdge, int32_t iCode, FILE* pzFile)
{
    std::vector<AX_ELEMENT*> vEdge;
    if (!fnLists(AX_LIST_BODY_EDGE, &vEdge))
        return ax_Fail(acName, 11, "the edge list");
    // The curve group wrote no edge: no relation either.
    if (nEdge <= 0)
        return 0;
    // A different count means that the edges no longer match the curve records, for example 12
    // written and 13 now in the list. The cast is sound because values of 0 and below have
    // returned above. In less-memory mode nEdge is the stored highest edge index, so that index
    // has to equal the number of edges.
    if (static_cast<size_t>(nEdge) != vEdge.size())
        return ax_Fail(acName, 11, "the edges changed after the curve group");
    return st_WriteGroup(acName, pzFile, iCode, vEdge.size(), nullptr, [&] {
        for (AX_ELEMENT* pzEdge : vEdge)
            if (ax_wrtrel(pzFile, pzEdge) != 0) {
                st_ShowError("Error in writing a relation. (EdgeID = %d)\n", st_RecordId(pzEdge), 0);
                return ax_Fail("st_WriteOneRelation", 21, "ax_wrtrel");
            }
        return 0;
    });
}

// The group code alone separates the version-1 form from the version-2 form here; the list, the
// numbering and the record writer are the same. Run it after the curve group, whose UV3D numbers
// the records use.
int st_Faces(const char* acName, const AX_ELEMENT_LISTS& fnLists, int32_t iCode, FILE* pzFile, int* pnOut)
{
    std::vector<AX_ELEMENT*> vFace;
    if (!fnLists(AX_LIST_BODY_FACE, &vFace))
        return ax_Fail(acName, ST_RC_COUNT, "st_CountFaceInBody");
    return st_WriteGroup(acName, pzFile, iCode, vFace.size(), pnOut, [&] {
        int32_t iNext = 0;
        for (AX_ELEMENT* pzFace : vFace) {
            const int iRc = st_WriteRenumbered("st_WriteOneFace", pzFace, ++iNext, s_zFaceTexts,
                                               [&] { return ax_wrtfac(pzFile, iNext, pzFace); });
            if (iRc != 0)
                return iRc;
        }
        return 0;
    });
}

// A volume none of whose shells has a face use.
bool st_IsEmptyVolume(AX_ELEMENT* pzVolume)
{
    // One shell with a face use is enough to keep the volume. A shell list that cannot be read
    // makes the volume count as empty, and an unreadable face-use list counts as a shell without
    // faces.
    std::vector<AX_ELEMENT*> vShell;
    if (!st_RecordList(pzVolume, AX_LIST_VOLUME_SHELL, &vShell))
        return true;
    for (AX_ELEMENT* pzShell : vShell) {
        std::vector<AX_ELEMENT*> vTFace;
        if (st_RecordList(pzShell, AX_LIST_SHELL_TFACE, &vTFace) && !vTFace.empty())
            return false;
    }
    return true;
}

int st_Volumes(const char* acName, const AX_ELEMENT_LISTS& fnLists, FILE* pzFile, int* pnOut)
{
    std::vector<AX_ELEMENT*> vAll, vVolume;
    if (!fnLists(AX_LIST_BODY_VOLUME, &vAll))
        return ax_Fail(acName, ST_RC_COUNT, "st_CountVolume");
    // Empty volumes are dropped before the head is written, and the rest are numbered without
    // gaps: of three volumes with the second one empty, the first gets 1 and the third gets 2. The
    // dropped one keeps its old id.
    for (AX_ELEMENT* p : vAll)
        if (!st_IsEmptyVolume(p))
            vVolume.push_back(p);
    return st_WriteGroup(acName, pzFile, AX_RECORD_GROUP_VOLUME, vVolume.size(), pnOut, [&] {
        int32_t iNext = 0;
        for (AX_ELEMENT* pzVolume : vVolume) {
            const int iRc = st_WriteRenumbered("st_WriteOneVolume", pzVolume, ++iNext, s_zVolumeTexts,
                                               [&] { return ax_wrtvol(pzFile, iNext, pzVolume); });
            if (iRc != 0)
                return iRc;
        }
        return 0;
    });
}

int st_Primitives(const char* acName, const AX_ELEMENT_LISTS& fnLists, FILE* pzFile, int* pnOut)
{
    std::vector<AX_ELEMENT*> vPrimitive;
    if (!fnLists(AX_LIST_BODY_PRIMITIVE, &vPrimitive))
        return ax_Fail(acName, ST_RC_COUNT, "st_CountPrmInBody");
    return st_WriteGroup(acName, pzFile, AX_RECORD_GROUP_PRIMITIVE, vPrimitive.size(), pnOut, [&] {
        int32_t iNext = 0;
        for (AX_ELEMENT* pzPrimitive : vPrimitive) {
            // Kept for the message below, which is shown only once the record is written.
            // Primitives do not use st_WriteRenumbered: their failures are logged but show no
            // error text with the two numbers.
            const int32_t iOld = st_RecordId(pzPrimitive);
            ++iNext;
            if (ax_setidx(pzPrimitive, iNext) != 0)
                return ax_Fail("st_WriteOnePrimitive", 12, "ax_SetPrimitiveIndex");
            // A primitive record that fails would leave the group short.
            if (ax_wrtprm(pzFile, iNext, pzPrimitive) != 0)
                return ax_Fail("st_WriteOnePrimitive", 31, "ax_wrtprm");
            std::string strText;
            mog_sprintf(strText, "    Primitive Index [%" PRId32 "] -> [%" PRId32 "]\n", iOld, iNext);
            ax_ShowMessageString(AX_MESSAGE_INFO, 3, strText.c_str());
        }
        return 0;
    });
}

int st_Histories(const char* acName, const AX_ELEMENT_LISTS& fnLists, FILE* pzFile, int* pnOut)
{
    std::vector<AX_ELEMENT*> vAll, vHistory;
    if (!fnLists(AX_LIST_BODY_HISTORY, &vAll))
        return ax_Fail(acName, ST_RC_COUNT, "st_CountHstInBody");
    // Ditto histories belong to their ditto primitive's record.
    for (AX_ELEMENT* p : vAll)
        if (st_RecordId(p) > 0)
            vHistory.push_back(p);
    return st_WriteGroup(acName, pzFile, AX_RECORD_GROUP_HISTORY, vHistory.size(), pnOut, [&] {
        for (AX_ELEMENT* pzHistory : vHistory)
            if (ax_wrthst(pzFile, st_RecordId(pzHistory), pzHistory) != 0)
                return ax_Fail("st_WriteOneHistory", 12, "ax_wrthst");
        return 0;
    });
}

// Less-memory mode: the body's curve or surface records were written to a
// data file while it was processed; the group is that file between head
// and end. The data file is the kernel's own and goes afterwards.
int st_CopyDataFileGroup(const char* acName, _AX_BODY* pzBody, bool bCurves, FILE* pzFile, int* pnOut)
{
    if (pnOut != nullptr)
        *pnOut = 0;
    // The stored highest index serves as the record count for the head. This holds only when the
    // data file contains one record for each number from 1 to that index, as the file is copied
    // without being counted.
    int32_t nMax = 0;
    if (ax_GetBodyMaxElementIndexStored(pzBody, bCurves ? AX_TYPE_EDGE : AX_TYPE_TSUR, &nMax) != 0)
        return ax_Fail(acName, 1, "ax_GetBodyMaxElementIndexStored");
    if (nMax <= 0)
        return 0;
    // The copied records already carry their numbers, so nothing is numbered here as st_Curves and
    // st_Surfaces would do. The elements' indices are restored instead, before the groups that
    // follow refer to them.
    if (ax_RestoreElementIndexByIDTableAll(pzBody, bCurves ? AX_TYPE_EDGE : AX_TYPE_TSUR) != 0)
        return ax_Fail(acName, 20, "ax_RestoreElementIndexByIDTableAll");
    char acData[AX_FILE_NAME_SIZE] = {0};
    const int iName = bCurves ? ax_GetBodyCrvDataFileName(pzBody, acData) : ax_GetBodySrfDataFileName(pzBody, acData);
    // With nMax above 0 there must be a data file, so an empty name is a failure and not an empty
    // group.
    if (iName != 0 || acData[0] == '\0')
        return ax_Fail(acName, bCurves ? 26 : 23, "the data file name");
    FILE* pzData = mog_fopen(acData, "r");
    if (pzData == nullptr)
        return ax_Fail(acName, 23, "fopen() error");
    int iRc = st_WriteHead(pzFile, bCurves ? AX_RECORD_GROUP_CURVE : AX_RECORD_GROUP_SURFACE, nMax);
    if (iRc == AX_RECORD_OK)
        iRc = ax_CopyRecordFile(pzData, pzFile);
    // Closed before the result is looked at, so the file does not stay open when the head or the
    // copy failed. A failing close also fails the group.
    const bool bClosed = std::fclose(pzData) == 0;
    if (iRc != 0 || !bClosed)
        return ax_Fail(acName, 25, "st_ConcatenateTempFile");
    if (st_WriteEnd(pzFile) != AX_RECORD_OK)
        return ax_Fail(acName, 25, ST_FILE_WRITING_ERROR);
    // Removed only after the group end is written; on the failures above the data file and its
    // name stay. The name is cleared along with it so that the body does not point to a file that
    // is gone.
    mog_remove(acData);
    if (bCurves)
        ax_SetBodyCrvDataFileName(pzBody, "");
    else
        ax_SetBodySrfDataFileName(pzBody, "");
    if (pnOut != nullptr)
        *pnOut = nMax;
    return 0;
}

// The two codes let the log tell a failed write from a failed flush. The flush matters because
// buffered output can accept a write that fails only when it reaches the disk.
int st_WriteSectionEnd(FILE* pzFile, int iWriteCode, int iFlushCode, bool bMessage, const char* acName)
{
    KelRecordText zText;
    zText.SectionEnd();
    if (ax_WriteRecordText(pzFile, zText) != AX_RECORD_OK) {
        if (bMessage)
            ax_ShowMessageById(AX_MESSAGE_ERROR, 0, 502, 0, nullptr);
        return ax_Fail(acName, iWriteCode, ST_FILE_WRITING_ERROR);
    }
    if (ax_FlushRecordFile(pzFile) != AX_RECORD_OK) {
        if (bMessage)
            ax_ShowMessageById(AX_MESSAGE_ERROR, 0, 502, 0, nullptr);
        return ax_Fail(acName, iFlushCode, ST_FILE_WRITING_ERROR);
    }
    return 0;
}

int st_WriteBodyData(_AX_BODY* pzBody, FILE* pzFile, AX_WRITE_COUNT* pzCount)
{
    static const char* const acName = "st_WriteBodyData";
    // Required here, although the single groups accept null count pointers: the edge count is
    // carried through it from the curve group to the relation group.
    if (pzCount == nullptr)
        return ax_Fail(acName, 1, "NULL Pointer");
    *pzCount = AX_WRITE_COUNT{};
    AX_RECORD_VERSION zVersion{};
    if (ax_GetRecordOutputVersion(&zVersion) != 0)
        return ax_Fail(acName, 11, "ax_GetModelOutputNutFileVer");
    ax_ShowProgressInRange(0);
    // Reused by one group after another, so each count is copied into *pzCount right after its
    // group. When a later group fails, *pzCount still tells what was completed before it; only the
    // curve group uses all three places.
    int n[3] = {0, 0, 0};
    if (ax_WriteAllPointsInBody(pzBody, pzFile, &n[0]) != 0)
        return ax_Fail(acName, 21, "ax_WriteAllPointsInBody");
    pzCount->nPoint = n[0];
    ax_ShowProgressInRange(2);
    if (ax_WriteAllCurvesInBody(pzBody, pzFile, &n[0], &n[1], &n[2]) != 0)
        return ax_Fail(acName, 22, "ax_WriteAllCurvesInBody");
    pzCount->nEdgeCurve = n[0];
    pzCount->nUvCurve = n[1];
    pzCount->nUv3dCurve = n[2];
    // The steps are uneven on purpose of the scale: surfaces span 10 to 80, while the other groups
    // share the rest.
    ax_ShowProgressInRange(10);
    if (ax_WriteAllSurfacesInBody(pzBody, pzFile, &n[0]) != 0)
        return ax_Fail(acName, 23, "ax_WriteAllSurfacesInBody");
    pzCount->nSurface = n[0];
    ax_ShowProgressInRange(80);
    // Takes the count just reported by the curve group. With 0 edges it writes nothing, and the
    // call still succeeds.
    if (ax_WriteAllRelationsInBody(pzBody, pzCount->nEdgeCurve, pzFile) != 0)
        return ax_Fail(acName, 24, "ax_WriteAllRelationsInBody");
    ax_ShowProgressInRange(85);
    if (ax_WriteAllFacesInBody(pzBody, pzFile, &n[0]) != 0)
        return ax_Fail(acName, 25, "ax_WriteAllFacesInBody");
    pzCount->nFace = n[0];
    ax_ShowProgressInRange(90);
    if (ax_WriteAllVolumesInBody(pzBody, pzFile, &n[0]) != 0)
        return ax_Fail(acName, 26, "ax_WriteAllVolumesInBody");
    pzCount->nVolume = n[0];
    ax_ShowProgressInRange(93);
    if (ax_WriteAllPrimitivesInBody(pzBody, pzFile, &n[0]) != 0)
        return ax_Fail(acName, 27, "ax_WriteAllPrimitivesInBody");
    pzCount->nPrimitive = n[0];
    ax_ShowProgressInRange(94);
    if (ax_WriteAllHistoriesInBody(pzBody, pzFile, &n[0]) != 0)
        return ax_Fail(acName, 28, "ax_WriteAllHistoriesInBody");
    pzCount->nHistory = n[0];
    ax_ShowProgressInRange(95);
    // Working attributes and marks are not for the file: the record-form
    // package could not even write the binary records of gap marks. The
    // primitives' relations stay, or a second write of the model would lose
    // the elements its primitives are built from. A failure leaves the
    // attributes and the write goes on.
    if (ax_CleanAttributeInBodyKeepingPrimitives(pzBody) != 0)
        ax_Warn(acName, 0, "ax_CleanAttributeInBodyKeepingPrimitives");
    // Exactly version 2.0 gets a section end between the element groups and the attributes, and
    // another at the end. Other versions have only the one at the end.
    if (zVersion.iMajor == 2 && zVersion.iMinor == 0)
        if (const int iRc = st_WriteSectionEnd(pzFile, 31, 32, false, acName))
            return iRc;
    // With the switch off there is no attribute group and nAttribute keeps its 0. The attributes
    // come after the cleaning above, so what it removed is not written.
    if (st_SwitchOn(AX_SW_WRITE_ATTRIBUTE)) {
        if (ax_WriteAllAttributes(pzBody, pzFile, &n[0]) != 0)
            return ax_Fail(acName, 29, "ax_WriteAllAttributes");
        pzCount->nAttribute = n[0];
    }
    // Written for each version, with or without attributes. Here a failure also shows a message,
    // unlike at the inner section end.
    if (const int iRc = st_WriteSectionEnd(pzFile, 41, 42, true, acName))
        return iRc;
    ax_ShowProgressInRange(100);
    return 0;
}

bool st_LessMemory()
{
    return st_SwitchOn(AX_SW_LESS_MEMORY_MODE);
}

} // namespace

// The 99 is the guard's own result, apart from the group's 11 and 12. The body is wrapped into a
// list function so that the model-wide form can share st_Points.
int ax_WriteAllPointsInBody(_AX_BODY* pzBody, FILE* pzFile, int* pnPoint)
{
    static const char* const acName = "ax_WriteAllPointsInBody";
    return KXU_GUARD_RC(acName, 99, [&] { return st_Points(acName, st_ListsOf(pzBody), pzFile, pnPoint); });
}

int ax_WriteAllCurvesInBody(_AX_BODY* pzBody, FILE* pzFile, int* pnEdge, int* pnUvc, int* pnUv3d)
{
    static const char* const acName = "ax_WriteAllCurvesInBody";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (st_LessMemory()) {
            // The copied group reports a single number, which goes out as the edge count; the UV
            // counts are therefore set to 0 by hand. st_CopyDataFileGroup clears *pnEdge itself.
            if (pnUvc != nullptr)
                *pnUvc = 0;
            if (pnUv3d != nullptr)
                *pnUv3d = 0;
            return st_CopyDataFileGroup(acName, pzBody, true, pzFile, pnEdge);
        }
        return st_Curves(acName, st_ListsOf(pzBody), true, pzFile, pnEdge, pnUvc, pnUv3d);
    });
}

int ax_WriteAllSurfacesInBody(_AX_BODY* pzBody, FILE* pzFile, int* pnSurface)
{
    static const char* const acName = "ax_WriteAllSurfacesInBody";
    return KXU_GUARD_RC(acName, 99, [&] {
        // Curves and surfaces are the two groups with a data file. The others are written from the
        // elements in both modes.
        if (st_LessMemory())
            return st_CopyDataFileGroup(acName, pzBody, false, pzFile, pnSurface);
        return st_Surfaces(acName, st_ListsOf(pzBody), pzFile, pnSurface);
    });
}

// Call it with the count from ax_WriteAllCurvesInBody for the same body and with the edge list
// unchanged in between; otherwise it returns 11 or, for a count of 0, writes nothing.
int ax_WriteAllRelationsInBody(_AX_BODY* pzBody, int nEdge, FILE* pzFile)
{
    static const char* const acName = "ax_WriteAllRelationsInBody";
    return KXU_GUARD_RC(acName, 99, [&] {
        return st_Relations(acName, st_ListsOf(pzBody), nEdge, AX_RECORD_GROUP_RELATION_V2, pzFile);
    });
}

int ax_WriteAllFacesInBody(_AX_BODY* pzBody, FILE* pzFile, int* pnFace)
{
    static const char* const acName = "ax_WriteAllFacesInBody";
    return KXU_GUARD_RC(acName, 99,
                        [&] { return st_Faces(acName, st_ListsOf(pzBody), AX_RECORD_GROUP_FACE_V2, pzFile, pnFace); });
}

// *pnVolume can be smaller than the number of volumes in the body, since those without face uses
// are left out.
int ax_WriteAllVolumesInBody(_AX_BODY* pzBody, FILE* pzFile, int* pnVolume)
{
    static const char* const acName = "ax_WriteAllVolumesInBody";
    return KXU_GUARD_RC(acName, 99, [&] { return st_Volumes(acName, st_ListsOf(pzBody), pzFile, pnVolume); });
}

int ax_WriteAllPrimitivesInBody(_AX_BODY* pzBody, FILE* pzFile, int* pnPrimitive)
{
    static const char* const acName = "ax_WriteAllPrimitivesInBody";
    return KXU_GUARD_RC(acName, 99, [&] { return st_Primitives(acName, st_ListsOf(pzBody), pzFile, pnPrimitive); });
}

// The histories must have their ids before this call: it assigns none and passes over those at 0
// or below.
int ax_WriteAllHistoriesInBody(_AX_BODY* pzBody, FILE* pzFile, int* pnHistory)
{
    static const char* const acName = "ax_WriteAllHistoriesInBody";
    return KXU_GUARD_RC(acName, 99, [&] { return st_Histories(acName, st_ListsOf(pzBody), pzFile, pnHistory); });
}

namespace {

// A model-wide group in the given order, or over the loaded bodies in model
// order.
template <class F>
int st_ModelWide(const char* acName, const AX_ELEMENT_LISTS& fnOrder, F fnGroup)
{
    // An empty fnOrder selects the loaded bodies. A caller with its own order should give the same
    // one to each group of a file, because later groups rely on the numbers stored by earlier
    // ones.
    return KXU_GUARD_RC(acName, 99, [&] {
        if (fnOrder)
            return fnGroup(fnOrder);
        std::vector<_AX_BODY*> vBody;
        if (!st_LoadedBodies(&vBody))
            return ax_Fail(acName, 11, "ax_GetModelAllBody");
        return fnGroup(st_ListsOf(vBody));
    });
}

} // namespace

int ax_WriteAllPoints(FILE* pzFile, int* pnPoint, const AX_ELEMENT_LISTS& fnOrder)
{
    return st_ModelWide("ax_WriteAllPoints", fnOrder, [&](const AX_ELEMENT_LISTS& v) {
        return st_Points("ax_WriteAllPoints", v, pzFile, pnPoint);
    });
}

int ax_WriteAllCurves(FILE* pzFile, int* pnEdge, int* pnUvc, const AX_ELEMENT_LISTS& fnOrder)
{
    return st_ModelWide("ax_WriteAllCurves", fnOrder, [&](const AX_ELEMENT_LISTS& v) {
        // UV3D curves are refused by the false, so their count is not asked for. Any failure, be
        // it 11 for the edge list or 12 for the group, leaves as 21.
        const int iRc = st_Curves("ax_WriteAllCurves", v, false, pzFile, pnEdge, pnUvc, nullptr);
        return iRc == 0 ? 0 : ax_Fail("ax_WriteAllCurves", 21, "st_WriteOneCurve");
    });
}

int ax_WriteAllSurfaces(FILE* pzFile, int* pnSurface, const AX_ELEMENT_LISTS& fnOrder)
{
    return st_ModelWide("ax_WriteAllSurfaces", fnOrder, [&](const AX_ELEMENT_LISTS& v) {
        return st_Surfaces("ax_WriteAllSurfaces", v, pzFile, pnSurface);
    });
}

// nEdge is the count from ax_WriteAllCurves with the same fnOrder. Used with another selection of
// bodies, the comparison of the counts in st_Relations would fail with 11.
int ax_WriteAllRelation(int nEdge, FILE* pzFile, const AX_ELEMENT_LISTS& fnOrder)
{
    return st_ModelWide("ax_WriteAllRelation", fnOrder, [&](const AX_ELEMENT_LISTS& v) {
        return st_Relations("ax_WriteAllRelation", v, nEdge, AX_RECORD_GROUP_RELATION_V1, pzFile);
    });
}

// Uses the version-1 group code, as the relations above do; the per-body forms use the version-2
// codes.
int ax_WriteAllFaces(FILE* pzFile, int* pnFace, const AX_ELEMENT_LISTS& fnOrder)
{
    return st_ModelWide("ax_WriteAllFaces", fnOrder, [&](const AX_ELEMENT_LISTS& v) {
        return st_Faces("ax_WriteAllFaces", v, AX_RECORD_GROUP_FACE_V1, pzFile, pnFace);
    });
}

int ax_WriteAllVolumes(FILE* pzFile, int* pnVolume, const AX_ELEMENT_LISTS& fnOrder)
{
    return st_ModelWide("ax_WriteAllVolumes", fnOrder, [&](const AX_ELEMENT_LISTS& v) {
        return st_Volumes("ax_WriteAllVolumes", v, pzFile, pnVolume);
    });
}

// Primitives are renumbered across the bodies, so this changes their ids in the model as well as
// in the file.
int ax_WriteAllPrimitives(FILE* pzFile, int* pnPrimitive, const AX_ELEMENT_LISTS& fnOrder)
{
    return st_ModelWide("ax_WriteAllPrimitives", fnOrder, [&](const AX_ELEMENT_LISTS& v) {
        return st_Primitives("ax_WriteAllPrimitives", v, pzFile, pnPrimitive);
    });
}

int ax_WriteAllHistories(FILE* pzFile, int* pnHistory, const AX_ELEMENT_LISTS& fnOrder)
{
    return st_ModelWide("ax_WriteAllHistories", fnOrder, [&](const AX_ELEMENT_LISTS& v) {
        return st_Histories("ax_WriteAllHistories", v, pzFile, pnHistory);
    });
}

int ax_WriteBodyData(_AX_BODY* pzBody, FILE* pzFile, AX_WRITE_COUNT* pzCount)
{
    static const char* const acName = "ax_WriteBodyData";
    return KXU_GUARD_RC(acName, 99, [&] {
        // Numbers in the "C" locale for the whole block; texts are turned
        // into the ANSI code page where they are written, so the process's
        // character-set mode is left as it is.
        KxuAutoRestoreLocale zLocale;
        // zLocale lives until this call has returned, so the whole block is written under it and
        // the previous locale comes back on success and failure alike.
        return st_WriteBodyData(pzBody, pzFile, pzCount);
    });
}
