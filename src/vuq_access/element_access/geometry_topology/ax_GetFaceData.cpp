/*
 * Reads a B-rep face through its handle: its surface, loops, shells and volumes, status fields,
 * display attributes, name and mesh. Topology goes through the list access, where the face is a
 * member of the lists of its TSur and body and the owner of its loops and TFaces. Shells and
 * volumes are derived by listing the TFaces and following each to its shell and on to the volume.
 * Values stored on the face are read from the KxmBrepFace inside an exception guard, with 99 as
 * the code for an exception. Temporary arrays sit in a Block, and those meant for the caller leave
 * it by Release.
 */
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"

#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/body_model/ax_MeshRecord.h"
#include "vuq_access/element_access/geometry_topology/st_BrepDisplayAccess.h"
#include "vuq_access/element_access/geometry_topology/st_BrepPropertyAccess.h"
#include "vuq_access/element_access/geometry_topology/st_ElementFieldAccess.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_polygon/ax_SetQox2ColorIdAndTransparencyToMoxElement.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/brep/KxmBrepFace.h"
#include "mox_utility/base/KxuGuard.h"

using mox::KxmBrepFace;
using mox::KxmSmartPtr;
using st_brep::Meaning;
using st_brep::NULL_POINTER;

namespace {

// The display-attribute kinds in the order the shared reader takes them.
const st_display::PairKinds s_zKinds = {
    AX_FACE_DISP_LAYER,    AX_FACE_DISP_DISPLAY,      AX_FACE_DISP_PICK, AX_FACE_DISP_LINE_TYPE,
    AX_FACE_DISP_COLOR_ID, AX_FACE_DISP_TRANSPARENCY, AX_FACE_DISP_LAST};

// Callers dereference the result without testing it, so a handle that yields no face has to end in
// an exception. Call this only where a guard turns that exception into a return code.
KxmSmartPtr<KxmBrepFace> st_FaceOf(AX_ELEMENT* pzFace)
{
    return st_display::LiveObjectOf<KxmBrepFace>(pzFace);
}

// The same, also for a null output.
KxmSmartPtr<KxmBrepFace> st_FaceOf(AX_ELEMENT* pzFace, const void* pOut)
{
    return st_display::LiveObjectOf<KxmBrepFace>(pzFace, pOut);
}

// One rule for the plain field getters of the code style: 1 null face,
// 2 null output (short records with bShort), then read.
template <class F>
int st_ReadField(const char* acName, AX_ELEMENT* pzFace, int* piValue, bool bShort, F fnRead)
{
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pzFace == nullptr || piValue == nullptr) {
            // When both pointers are null the face wins and the code is 1. bShort changes only the
            // form of the error record, not the code.
            const int iCode = pzFace == nullptr ? 1 : 2;
            return bShort ? st_brep::ShortFail(acName, iCode, NULL_POINTER) : ax_Fail(acName, iCode, NULL_POINTER);
        }
        *piValue = fnRead(*st_brep::ObjectOf<KxmBrepFace>(pzFace));
        return 0;
    });
}

} // namespace

int ax_CopyFaceSurfGeometry(AX_ELEMENT* pzFace, NF_SURFACE** ppzCopy)
{
    const char* acName = "ax_CopyFaceSurfGeometry";
    AX_ELEMENT* pzTSur = nullptr;
    // No argument is tested here: a null face is left to the list access and a null ppzCopy to
    // ax_CopyTSurGeometry, and their codes are passed on unchanged.
    int iRc = ax_GetFaceTSur(pzFace, &pzTSur);
    if (iRc != 0)
        return ax_Fail(acName, iRc, "ax_GetFaceTSur");
    iRc = ax_CopyTSurGeometry(pzTSur, ppzCopy);
    if (iRc != 0)
        return ax_Fail(acName, iRc, "ax_CopyTSurGeometry");
    return 0;
}

int ax_GetFaceSurfGeometryPtr(AX_ELEMENT* pzFace, NF_SURFACE** ppzGeometry)
{
    const char* acName = "ax_GetFaceSurfGeometryPtr";
    AX_ELEMENT* pzTSur = nullptr;
    // Faces in one AX_LIST_TSUR_FACE list have the same parent, so this step leads all of them to
    // the same TSur and its geometry.
    int iRc = ax_GetFaceTSur(pzFace, &pzTSur);
    if (iRc != 0)
        return ax_Fail(acName, iRc, "ax_GetFaceTSur");
    iRc = ax_GetTSurGeometryPtr(pzTSur, ppzGeometry);
    if (iRc != 0)
        return ax_Fail(acName, iRc, "ax_GetTSurGeometryPtr");
    return 0;
}

int ax_GetFaceTSur(AX_ELEMENT* pzFace, AX_ELEMENT** ppzTSur)
{
    // The face is the member in this list, so its surface is found upwards as the parent of the
    // list.
    return ax_GetParentElement(pzFace, AX_LIST_TSUR_FACE, ppzTSur);
}

int ax_GetFaceNextOnTSur(AX_ELEMENT* pzFace, AX_ELEMENT** ppzNext)
{
    // Steps along the faces that share this face's TSur; the AX_LIST_BODY_FACE getters below
    // follow a different chain, so the neighbours generally differ.
    return ax_GetNextElement(pzFace, AX_LIST_TSUR_FACE, ppzNext);
}

int ax_GetFacePrevOnTSur(AX_ELEMENT* pzFace, AX_ELEMENT** ppzPrev)
{
    return ax_GetPrevElement(pzFace, AX_LIST_TSUR_FACE, ppzPrev);
}

int ax_GetFaceNextInBody(AX_ELEMENT* pzFace, AX_ELEMENT** ppzNext)
{
    return ax_GetNextElement(pzFace, AX_LIST_BODY_FACE, ppzNext);
}

int ax_GetFacePrevInBody(AX_ELEMENT* pzFace, AX_ELEMENT** ppzPrev)
{
    return ax_GetPrevElement(pzFace, AX_LIST_BODY_FACE, ppzPrev);
}

int ax_GetFaceAllLoop(AX_ELEMENT* pzFace, int* pnLoop, AX_ELEMENT*** ppzLoops)
{
    return ax_GetAllElement(pzFace, AX_LIST_FACE_LOOP, pnLoop, ppzLoops);
}

int ax_gnlpfc(AX_ELEMENT* pzFace, int* pnLoop)
{
    // The null array pointer asks for the number of loops alone.
    return ax_GetFaceAllLoop(pzFace, pnLoop, nullptr);
}

int ax_GetFaceFirstLoop(AX_ELEMENT* pzFace, AX_ELEMENT** ppzLoop)
{
    return ax_GetFirstElement(pzFace, AX_LIST_FACE_LOOP, ppzLoop);
}

int ax_GetFaceAllNonVertexLoop(AX_ELEMENT* pzFace, int* pnLoop, AX_ELEMENT*** ppzLoops)
{
    const char* acName = "ax_GetFaceAllNonVertexLoop";
    int nLoop = 0;
    // Holds the listing while it is filtered, so none of the early returns below has to deal with
    // the array by hand.
    st_field::Block<AX_ELEMENT*> zLoops;
    // The null test comes first, so no listing is built when its count could not be returned. Both
    // cases share code 2.
    if (pnLoop == nullptr || ax_GetFaceAllLoop(pzFace, &nLoop, &zLoops.Get()) != 0)
        return st_brep::ShortFail(acName, 2, "ax_GetFaceAllLoop");
    AX_ELEMENT** apzLoop = zLoops.Get();
    int nKept = 0;
    for (int i = 0; i < nLoop; ++i) {
        int iType = -1;
        if (ax_GetLoopType(apzLoop[i], &iType) != 0)
            return st_brep::ShortFail(acName, 2, "ax_GetLoopType");
        if (iType == AX_LOOP_VERTEX)
            continue;
        // Packs the kept loops to the front without changing their order. For the types outer,
        // vertex, inner the third loop moves to slot 1, slot 2 becomes null and nKept ends as 2.
        // Only the first nKept slots are valid: for outer, vertex nothing moves and slot 1 still
        // holds the vertex loop.
        if (nKept != i) {
            apzLoop[nKept] = apzLoop[i];
            apzLoop[i] = nullptr;
        }
        ++nKept;
    }
    *pnLoop = nKept;
    // The outputs are written only after all types were read, so a failure leaves them as they
    // were. A face with nothing but vertex loops gives a count of 0 and still hands out its array.
    // Without ppzLoops the array stays with the Block.
    if (ppzLoops != nullptr)
        *ppzLoops = zLoops.Release();
    return 0;
}

int ax_GetFaceFirstOuterLoop(AX_ELEMENT* pzFace, AX_ELEMENT** ppzLoop)
{
    const char* acName = "ax_GetFaceFirstOuterLoop";
    if (ppzLoop == nullptr) {
        // In this function the return value names the step that failed, while the record carries
        // the code of the inner call, or 0 when there was none.
        ax_ErrorPush(acName, 0, NULL_POINTER, __FILE__, __LINE__);
        return 1;
    }
    *ppzLoop = nullptr;
    AX_ELEMENT* pzFirst = nullptr;
    int iRc = ax_GetFaceFirstLoop(pzFace, &pzFirst);
    if (iRc != 0) {
        ax_ErrorPush(acName, iRc, "ax_GetFaceFirstLoop", __FILE__, __LINE__);
        return 2;
    }
    // Keeps a face without loops (3) apart from a face whose loops include no usable one (21).
    if (pzFirst == nullptr) {
        ax_ErrorPush(acName, 0, "No loop", __FILE__, __LINE__);
        return 3;
    }
    // The first outer loop wins; a loop of an unknown type ends the walk
    // with the first inner loop seen before it, else with itself.
    AX_ELEMENT* pzCandidate = nullptr;
    AX_ELEMENT* pzLoop = pzFirst;
    // The test must stand at the end: the walk starts on pzFirst, so testing for pzFirst
    // beforehand would stop it before the first loop was looked at.
    do {
        int iType = -1;
        iRc = ax_GetLoopType(pzLoop, &iType);
        if (iRc != 0) {
            ax_ErrorPush(acName, iRc, "ax_GetLoopType", __FILE__, __LINE__);
            return 11;
        }
        if (iType == AX_LOOP_OUTER) {
            *ppzLoop = pzLoop;
            return 0;
        }
        // Only the first inner loop is remembered, and the walk goes on because an outer loop may
        // still follow: inner A, inner B, outer C gives C, while inner A, inner B and an unknown
        // type give A.
        if (iType == AX_LOOP_INNER) {
            if (pzCandidate == nullptr)
                pzCandidate = pzLoop;
        } else if (iType != AX_LOOP_VERTEX) {
            *ppzLoop = pzCandidate != nullptr ? pzCandidate : pzLoop;
            return 0;
        }
        AX_ELEMENT* pzNext = nullptr;
        iRc = ax_GetLoopNextInFace(pzLoop, &pzNext);
        if (iRc != 0) {
            ax_ErrorPush(acName, iRc, "ax_GetLoopNextInFace", __FILE__, __LINE__);
            return 13;
        }
        // The ring ends at the first loop (or, for a list read as a line,
        // after the last).
        pzLoop = pzNext;
    } while (pzLoop != nullptr && pzLoop != pzFirst);
    // Reached when the ring holds inner and vertex loops only. The remembered inner loop is not
    // used here, so inner, vertex returns 21 and *ppzLoop stays null.
    return ax_Fail(acName, 21, "No outer loop");
}

int ax_GetFaceAllTFace(AX_ELEMENT* pzFace, int* pnTFace, AX_ELEMENT*** ppzTFaces)
{
    const char* acName = "ax_GetFaceAllTFace";
    if (pzFace == nullptr)
        return ax_Fail(acName, 1, NULL_POINTER);
    // A null pnTFace is not tested separately; every failure of the listing becomes 2.
    if (ax_GetAllElement(pzFace, AX_LIST_FACE_TFACE, pnTFace, ppzTFaces) != 0)
        return ax_Fail(acName, 2, "ax_GetAllElement Error");
    return 0;
}

int ax_GetFaceFirstTFace(AX_ELEMENT* pzFace, AX_ELEMENT** ppzTFace)
{
    return ax_GetFirstElement(pzFace, AX_LIST_FACE_TFACE, ppzTFace);
}

int ax_GetFaceRelatedShell(AX_ELEMENT* pzFace, int* pnShell, AX_ELEMENT*** ppzShells)
{
    const char* acName = "ax_GetFaceRelatedShell";
    if (pzFace == nullptr || ppzShells == nullptr)
        return ax_Fail(acName, 1, NULL_POINTER);
    *ppzShells = nullptr;
    // The array output is cleared before this test, so *ppzShells is already null when code 2 is
    // returned. With code 1 nothing has been written.
    if (pnShell == nullptr)
        return ax_Fail(acName, 2, NULL_POINTER);
    *pnShell = 0;
    int nTFace = 0;
    st_field::Block<AX_ELEMENT*> zTFaces;
    if (ax_GetAllElement(pzFace, AX_LIST_FACE_TFACE, &nTFace, &zTFaces.Get()) != 0)
        return ax_Fail(acName, 3, "ax_GetAllElement");
    *pnShell = nTFace;
    // A face used by no shell is a success with count 0 and a null array.
    if (nTFace == 0)
        return 0;
    void* pv = nullptr;
    const int iRc = ax_calloc(static_cast<size_t>(nTFace), sizeof(AX_ELEMENT*), &pv);
    // A null block counts as a failure even when ax_calloc reports 0. *pnShell already holds the
    // number of TFaces by then, so the count must not be used without checking the return code.
    if (iRc != 0 || pv == nullptr) {
        ax_ErrorPush(acName, iRc, "ax_calloc", __FILE__, __LINE__);
        return 4;
    }
    *ppzShells = static_cast<AX_ELEMENT**>(pv);
    for (int i = 0; i < nTFace; ++i) {
        // Slot i belongs to TFace i and duplicates are kept: if both TFaces of a face lie in the
        // same shell, that shell is listed twice. The array is already in the caller's hands, so
        // code 5 leaves it there partly filled, with the full count.
        const int iRcShell = ax_GetTFaceShell(zTFaces.Get()[i], &(*ppzShells)[i]);
        if (iRcShell != 0) {
            ax_ErrorPush(acName, iRcShell, "ax_GetTFaceShell", __FILE__, __LINE__);
            return 5;
        }
    }
    return 0;
}

int ax_GetFaceRelatedVolume(AX_ELEMENT* pzFace, int* pnVolume, AX_ELEMENT*** ppzVolumes)
{
    const char* acName = "ax_GetFaceRelatedVolume";
    if (pzFace == nullptr)
        return ax_Fail(acName, 1, NULL_POINTER);
    if (pnVolume == nullptr)
        return ax_Fail(acName, 2, NULL_POINTER);
    int nTFace = 0;
    st_field::Block<AX_ELEMENT*> zTFaces;
    int iRc = ax_GetAllElement(pzFace, AX_LIST_FACE_TFACE, &nTFace, &zTFaces.Get());
    if (iRc != 0) {
        ax_ErrorPush(acName, iRc, "ax_GetAllElement", __FILE__, __LINE__);
        return 3;
    }
    *pnVolume = nTFace;
    // A null ppzVolumes is allowed here, unlike in ax_GetFaceRelatedShell, and asks for the count
    // only. An array that was asked for is set to null when there are no TFaces.
    if (ppzVolumes == nullptr || nTFace == 0) {
        if (ppzVolumes != nullptr)
            *ppzVolumes = nullptr;
        return 0;
    }
    void* pv = nullptr;
    iRc = ax_calloc(static_cast<size_t>(nTFace), sizeof(AX_ELEMENT*), &pv);
    if (iRc != 0 || pv == nullptr) {
        ax_ErrorPush(acName, iRc, "ax_calloc", __FILE__, __LINE__);
        return 4;
    }
    // The array stays in this Block until it is complete, so with codes 5 and 6 the caller's
    // *ppzVolumes is not touched, although *pnVolume is already set.
    st_field::Block<AX_ELEMENT*> zVolumes;
    zVolumes.Get() = static_cast<AX_ELEMENT**>(pv);
    for (int i = 0; i < nTFace; ++i) {
        AX_ELEMENT* pzShell = nullptr;
        iRc = ax_GetTFaceShell(zTFaces.Get()[i], &pzShell);
        if (iRc != 0) {
            ax_ErrorPush(acName, iRc, "ax_GetTFaceShell", __FILE__, __LINE__);
            return 5;
        }
        // The second hop, from the shell to its volume. Entries follow the TFaces one to one, so a
        // volume reached through two of them is listed twice.
        iRc = ax_GetShellVolume(pzShell, &zVolumes.Get()[i]);
        if (iRc != 0) {
            ax_ErrorPush(acName, iRc, "ax_GetShellVolume", __FILE__, __LINE__);
            return 6;
        }
    }
    *ppzVolumes = zVolumes.Release();
    return 0;
}

int ax_GetFaceModifyNum(AX_ELEMENT* pzFace, int* piNum)
{
    return st_ReadField("ax_GetFaceModifyNum", pzFace, piNum, false,
                        [](const KxmBrepFace& z) { return z.GetModifyCountForVuqInternalUse(); });
}

int ax_GetFaceAllModifyNum(AX_ELEMENT* pzFace, int* piNum)
{
    return st_ReadField("ax_GetFaceAllModifyNum", pzFace, piNum, false,
                        [](const KxmBrepFace& z) { return z.GetOverallModifyCountForVuqInternalUse(); });
}

int ax_GetFaceTrimStatus(AX_ELEMENT* pzFace, int* piStatus)
{
    // The true selects the short error record, used for the trim and create status; the codes are
    // those of the modify number getters.
    return st_ReadField("ax_GetFaceTrimStatus", pzFace, piStatus, true,
                        [](const KxmBrepFace& z) { return z.GetTrimStatusForVuqInternalUse(); });
}

int ax_GetFaceCreateStatus(AX_ELEMENT* pzFace, int* piStatus)
{
    return st_ReadField("ax_GetFaceCreateStatus", pzFace, piStatus, true,
                        [](const KxmBrepFace& z) { return z.GetCreateStatusForVuqInternalUse(); });
}

int ax_GetFaceDummy(AX_ELEMENT* pzFace, int iIndex, int* piValue)
{
    return KXU_GUARD_RC("ax_GetFaceDummy", 99, [&] {
        const KxmSmartPtr<KxmBrepFace> pz = st_FaceOf(pzFace, piValue);
        // The call gives no result to test, so a bad index has to raise and comes back as 99,
        // where ax_GetEdgeDummy has code 3 for it. It stands before the read so that only an
        // accepted index reaches the face.
        st_field::CheckDummyIndex(iIndex);
        *piValue = pz->GetUserValueForVuqInternalUse(iIndex);
        return 0;
    });
}

int ax_GetFaceDispAttr(AX_ELEMENT* pzFace, int iKind, int* piValue)
{
    return KXU_GUARD_RC("ax_GetFaceDispAttr", 99, [&] {
        // Null arguments raise here and give 99, not 1 or 2. The layer is not read from pz
        // directly but through a callback to ax_GetFaceLayer.
        const KxmSmartPtr<KxmBrepFace> pz = st_FaceOf(pzFace, piValue);
        *piValue = st_display::ReadPairDispAttr(pz, iKind, s_zKinds, "ax_GetFaceLayer",
                                                [&](int* piLayer) { return ax_GetFaceLayer(pzFace, piLayer); });
        return 0;
    });
}

int ax_GetFaceLayer(AX_ELEMENT* pzFace, int* piLayer)
{
    // A null piLayer is caught by st_FaceOf before the store takes place, and an exception leaves
    // *piLayer unchanged.
    return KXU_GUARD_RC("ax_GetFaceLayer", 99, [&] {
        *piLayer = st_brep::GetLayer(st_FaceOf(pzFace, piLayer));
        return 0;
    });
}

int ax_GetFaceLayerText(AX_ELEMENT* pzFace, char** ppacText)
{
    // The code of st_brep::GetLayerText is returned as it is, so a non-zero result other than 99
    // comes from there and not from the guard.
    return KXU_GUARD_RC("ax_GetFaceLayerText", 99,
                        [&] { return st_brep::GetLayerText(st_FaceOf(pzFace, ppacText), ppacText); });
}

int ax_GetFaceMaterialColor(AX_ELEMENT* pzFace, AX_MATERIAL_COLOR* pzColor, int* pbOk)
{
    // The face is passed as a callback and not looked up beforehand, because st_FaceOf can raise
    // and this function has no guard of its own.
    return st_display::ReadMaterialColor(
        "ax_GetFaceMaterialColor", [&] { return st_FaceOf(pzFace); }, pzColor, pbOk);
}

int ax_GetFaceMaterialColorRgb(AX_ELEMENT* pzFace, double adValue[3], int* pbOk)
{
    return st_display::ReadMaterialColorRgb(
        "ax_GetFaceMaterialColorRgb", [&] { return st_FaceOf(pzFace); }, adValue, pbOk);
}

int ax_GetFaceOpacity(AX_ELEMENT* pzFace, double* pdValue, int* pbOk)
{
    // The lookup is deferred for the same reason as in the colour getters.
    return st_display::ReadOpacity("ax_GetFaceOpacity", [&] { return st_FaceOf(pzFace); }, pdValue, pbOk);
}

int ax_GetFaceName(AX_ELEMENT* pzFace, int nBuffer, int* piLength, char* acBuffer, int* pbOk)
{
    return KXU_GUARD_RC("ax_GetFaceName", 99, [&] {
        const KxmSmartPtr<KxmBrepFace> pz = st_FaceOf(pzFace);
        // Tested after the face, so a bad handle is reported first. The length and the buffer are
        // left to GetName.
        AX_CHECK(pbOk != 0);
        st_brep::GetName(pz, nBuffer, piLength, acBuffer, pbOk);
        return 0;
    });
}

int ax_GetFaceMesh(AX_ELEMENT* pzFace, AX_MESH** ppzMesh)
{
    const char* acName = "ax_GetFaceMesh";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pzFace == nullptr)
            return ax_Fail(acName, 1, NULL_POINTER);
        // Beyond this test the stored mesh pointer is cast and handed out without a copy being
        // made here. The cast is unchecked, so whatever sets the face's mesh data has to store an
        // AX_MESH.
        if (ppzMesh == nullptr)
            return ax_Fail(acName, 2, NULL_POINTER);
        *ppzMesh = static_cast<AX_MESH*>(st_brep::ObjectOf<KxmBrepFace>(pzFace)->GetMeshDataForVuqInternalUse());
        return 0;
    });
}
