/*
 * Builds the shells on which interference between a simplification and its opposite faces can be
 * tested. Each append function makes an empty shell in a work body and fills it with copies, so
 * the source bodies keep their faces. The copies come from the current faces of an attribute, from
 * its stored original, or from opposite faces given by id. When those faces lie in other
 * instances, they are placed by their own instance path and then brought back by the inverse of
 * the path of the simplification.
 */
#include "vuq_simplify/framework/sp_RestoreIntersectGeometryToOriginalShape.h"

#include "vuq_element/trial_body/KelOriginalShapeManager.h"
#include "vuq_element/trial_body/ax_HandleReplacedFacesAttr.h"

#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_GetInstanceData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_MappingArray.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/add_copy/ax_ckbdid.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/qox3_interface/ax_CheckAssemblyId.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/volume_cut/vertex_volume/ax_TransformVolume.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "vecmath/hx_matrix.h"

#include <algorithm>
#include <cstring>

namespace {

// The array is passed to st_Take even when the query fails, so anything already allocated is taken
// over before the raise.
std::vector<AX_ELEMENT*> st_BodyFaces(_AX_BODY* pzBody)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    if (ax_GetAllElement(pzBody, AX_LIST_BODY_FACE, &n, &apz) != 0) {
        st_Take(n, apz);
        AX_RAISE("ax_GetAllElement");
    }
    return st_Take(n, apz);
}

// Copies the faces into the shell under one mapping array, transformed by
// the matrix when one is given.
void st_CopyFacesInto(const std::vector<AX_ELEMENT*>& vpzFace, AX_ELEMENT* pzShell, const double* adMatrix)
{
    // One mapping array lasts for the whole list, so the faces of a call are copied against the
    // same mapping. Creating it inside the loop would make each face an unrelated copy.
    KelAutoMappingArrayPtr zMapping;
    if (zMapping.Init() != 0)
        AX_RAISE("ax_InitMappingArray");
    for (AX_ELEMENT* pzFace : vpzFace) {
        AX_ELEMENT* pzCopy = nullptr;
        // The transform switch follows the pointer: a null matrix copies the face in place.
        if (ax_CopyFace(pzFace, adMatrix != nullptr ? 1 : 0, adMatrix, 0, zMapping.Get(), &pzCopy) != 0 ||
            pzCopy == nullptr)
            AX_RAISE("ax_CopyFace");
        if (ax_addtfc(pzCopy, pzShell, 0, nullptr) != 0)
            AX_RAISE("ax_addtfc");
    }
}

// Raises when the index or the stored body is missing, so the result can be passed on without a
// null test.
_AX_BODY* st_StoredBodyOf(AX_ELEMENT* pzAttr)
{
    int iIndex = -1;
    if (ax_GetReplacedFacesAttrStoredBodyIndex(pzAttr, &iIndex) != 0)
        AX_RAISE("ax_GetReplacedFacesAttrStoredBodyIndex");
    _AX_BODY* const pzStored = KelOriginalShapeManager::GetBodyWithOriginalShape(iIndex);
    if (pzStored == nullptr)
        AX_RAISE("KelOriginalShapeManager::GetBodyWithOriginalShape");
    return pzStored;
}

// An unknown body id is an error here, unlike an unknown face id in st_FaceById: without the body
// none of the records could be resolved.
_AX_BODY* st_BodyById(int32_t iId)
{
    AX_ELEMENT* pzBody = nullptr;
    if (ax_ckbdid(iId, &pzBody) != 0 || pzBody == nullptr)
        AX_RAISE("ax_ckbdid");
    return static_cast<_AX_BODY*>(static_cast<AX_RECORD_HEAD*>(pzBody));
}

// Null covers both a failed search and a face that is not there; callers leave such a face out and
// copy the rest.
AX_ELEMENT* st_FaceById(_AX_BODY* pzBody, int32_t iId)
{
    AX_ELEMENT* pzFace = nullptr;
    if (ax_SearchElementByIdInBody(pzBody, AX_TYPE_FACE, iId, &pzFace) != 0)
        return nullptr;
    return pzFace;
}

// Every record of the list or map shares the first record's own path: one
// inverse transformation of the volume serves them all.
template <class It>
void st_CheckOneOwnPath(It itBegin, It itEnd, const KspInstancePath& viFirst)
{
    for (It it = itBegin; it != itEnd; ++it)
        if (it->ownPath != viFirst)
            throw KxuRuntimeError("ownPath of every record == ownPath of the first", __FILE__, __LINE__);
}

} // namespace

// Shells appended to one body share its first volume, and a new volume is made only when the body
// has none. st_ApplyInverseMatrix2Volume later moves a whole volume, so the order in which shells
// are appended and transformed matters.
int st_CreateEmptyShell(_AX_BODY* pzBody, AX_ELEMENT** ppzShell)
{
    return KXU_GUARD_RC("st_CreateEmptyShell", 99, [&] {
        if (pzBody == nullptr)
            throw KxuRuntimeError("pzParentBody", __FILE__, __LINE__);
        AX_ELEMENT* pzVolume = nullptr;
        // Only a positive code counts as an error. Other codes fall through to the null test,
        // which treats a body without a volume as normal.
        if (ax_GetBodyFirstVolume(pzBody, &pzVolume) > 0)
            AX_RAISE("ax_GetBodyFirstVolume");
        if (pzVolume == nullptr) {
            int iVolume = 0;
            if (ax_mxvlid2(&iVolume) != 0)
                AX_RAISE("ax_mxvlid2");
            if (ax_addvol2(pzBody, iVolume + 1, 0, 0, 0, 0, -1.0, -1.0, "WorkVol4Restoration", &pzVolume) != 0)
                AX_RAISE("ax_addvol2");
        }
        // The new id is one above the highest in use: with 41 as the maximum, the shell gets 42.
        // Volumes are numbered the same way above.
        int iShell = 0;
        if (ax_mxshid2(&iShell) != 0)
            AX_RAISE("ax_mxshid2");
        AX_ELEMENT* pzShell = nullptr;
        if (ax_addshl2(pzVolume, iShell + 1, -1, &pzShell) != 0 || pzShell == nullptr)
            AX_RAISE("ax_addshl2");
        if (ppzShell != nullptr)
            *ppzShell = pzShell;
        return 0;
    });
}

// Copies the attribute's faces as they are now, after simplification, without moving them.
int st_AppendShellOfReplacedFaces(_AX_BODY* pzBody, AX_ELEMENT* pzAttr, AX_ELEMENT** ppzShell)
{
    return KXU_GUARD_RC("st_AppendShellOfReplacedFaces", 99, [&] {
        AX_ELEMENT* pzShell = nullptr;
        if (st_CreateEmptyShell(pzBody, &pzShell) != 0)
            AX_RAISE("st_CreateEmptyShell");
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        if (ax_GetReplacedFacesAttrRelatedFaces(pzAttr, &n, &apz) != 0)
            AX_RAISE("ax_GetReplacedFacesAttrRelatedFaces");
        st_CopyFacesInto(st_Take(n, apz), pzShell, nullptr);
        // The faces come from another body, so the work body is made current again once the
        // copying is done. The output pointer is set after this, and a failed call leaves it
        // untouched.
        if (ax_SetCurrentBody(pzBody) != 0)
            AX_RAISE("ax_SetCurrentBody");
        if (ppzShell != nullptr)
            *ppzShell = pzShell;
        return 0;
    });
}

// Counterpart of st_AppendShellOfReplacedFaces for the shape before simplification: it copies the
// whole stored body, not just the faces that interfere.
int st_AppendShellOfOriginalFaces(_AX_BODY* pzBody, AX_ELEMENT* pzAttr, AX_ELEMENT** ppzShell)
{
    return KXU_GUARD_RC("st_AppendShellOfOriginalFaces", 99, [&] {
        AX_ELEMENT* pzShell = nullptr;
        if (st_CreateEmptyShell(pzBody, &pzShell) != 0)
            AX_RAISE("st_CreateEmptyShell");
        st_CopyFacesInto(st_BodyFaces(st_StoredBodyOf(pzAttr)), pzShell, nullptr);
        if (ax_SetCurrentBody(pzBody) != 0)
            AX_RAISE("ax_SetCurrentBody");
        if (ppzShell != nullptr)
            *ppzShell = pzShell;
        return 0;
    });
}

// Expects records of a single body, since the first record's id is used to find them all; the
// grouping by body made before the tests provides this. An empty list is valid and leaves the
// shell empty.
int st_CopyOppositeFaces2Shell(const OppositeFaceList& vzRecord, AX_ELEMENT* pzShell)
{
    return KXU_GUARD_RC("st_CopyOppositeFaces2Shell", 99, [&] {
        if (pzShell == nullptr)
            throw KxuRuntimeError("pzParentShell", __FILE__, __LINE__);
        if (vzRecord.empty())
            return 0;
        _AX_BODY* const pzBody = st_BodyById(vzRecord.front().bodyId);
        std::vector<AX_ELEMENT*> vpzFace;
        // A face that can no longer be found is left out without an error, so the shell may hold
        // fewer faces than the list has records.
        for (const OppositeFaceRecord& z : vzRecord)
            if (AX_ELEMENT* pzFace = st_FaceById(pzBody, z.faceId))
                vpzFace.push_back(pzFace);
        st_CopyFacesInto(vpzFace, pzShell, nullptr);
        return 0;
    });
}

// Brings faces of several instances into the frame of the simplification in two steps: out by
// facePath for each face, then back by the inverse of ownPath for all together. With plain shifts
// of +10 and +4 in x, a point at x = 1 goes to 11 and ends at 7.
int st_CopyOppositeFaces2Shell(const OppositeFaceListAmongBodies& vzRecord, AX_ELEMENT* pzShell)
{
    return KXU_GUARD_RC("st_CopyOppositeFaces2Shell", 99, [&] {
        if (pzShell == nullptr)
            throw KxuRuntimeError("pzParentShell", __FILE__, __LINE__);
        if (vzRecord.empty())
            return 0;
        // The return step is one transformation for the whole volume, so records with different
        // own paths cannot share a shell.
        st_CheckOneOwnPath(vzRecord.begin(), vzRecord.end(), vzRecord.front().ownPath);
        // Body ids are gathered without duplicates in order of first appearance, so that each body
        // gets one mapping array covering its faces.
        std::vector<int32_t> viBody;
        for (const OppositeFaceRecordAmongBodies& z : vzRecord)
            if (std::find(viBody.begin(), viBody.end(), z.bodyId) == viBody.end())
                viBody.push_back(z.bodyId);
        for (int32_t iBody : viBody) {
            _AX_BODY* const pzBody = st_BodyById(iBody);
            KelAutoMappingArrayPtr zMapping;
            if (zMapping.Init() != 0)
                AX_RAISE("ax_InitMappingArray");
            for (const OppositeFaceRecordAmongBodies& z : vzRecord) {
                if (z.bodyId != iBody)
                    continue;
                AX_ELEMENT* const pzFace = st_FaceById(pzBody, z.faceId);
                if (pzFace == nullptr)
                    continue;
                double adMatrix[16];
                // The matrix belongs to the record, not to the body, because faces of one body can
                // be reached through different instance paths.
                if (st_GetMatrixOfInstancePath(z.facePath, adMatrix, false) != 0)
                    AX_RAISE("st_GetMatrixOfInstancePath");
                AX_ELEMENT* pzCopy = nullptr;
                if (ax_CopyFace(pzFace, 1, adMatrix, 0, zMapping.Get(), &pzCopy) != 0 || pzCopy == nullptr)
                    AX_RAISE("ax_CopyFace");
                if (ax_addtfc(pzCopy, pzShell, 0, nullptr) != 0)
                    AX_RAISE("ax_addtfc");
            }
        }
        AX_ELEMENT* pzVolume = nullptr;
        if (ax_GetShellVolume(pzShell, &pzVolume) != 0)
            AX_RAISE("ax_GetShellVolume");
        // Has to wait until the last face is in the shell; a face added later would miss the
        // return into the simplification's frame.
        if (st_ApplyInverseMatrix2Volume(pzVolume, vzRecord.front().ownPath) != 0)
            AX_RAISE("st_ApplyInverseMatrix2Volume");
        return 0;
    });
}

// Looks at the keys of the map: the stored original of each attribute is copied, and the face ids
// in the records are not used. Two records under one attribute would copy its original twice, so
// callers pass one per attribute.
int st_CopyOppositeOriginalFaces2Shell(const OppositeFaceMap& mzRecord, AX_ELEMENT* pzShell)
{
    return KXU_GUARD_RC("st_CopyOppositeOriginalFaces2Shell", 99, [&] {
        if (pzShell == nullptr)
            throw KxuRuntimeError("pzParentShell", __FILE__, __LINE__);
        if (mzRecord.empty())
            return 0;
        // Called for its check alone: it raises when the first record's body does not exist.
        st_BodyById(mzRecord.begin()->second.bodyId);
        for (const auto& z : mzRecord)
            st_CopyFacesInto(st_BodyFaces(st_StoredBodyOf(z.first)), pzShell, nullptr);
        return 0;
    });
}

// The stored originals take the same two steps as current faces: placed by facePath, then returned
// by the inverse own path. The record supplies only the paths and the body id, while the geometry
// comes from the store.
int st_CopyOppositeOriginalFaces2Shell(const OppositeFaceMapAmongBodies& mzRecord, AX_ELEMENT* pzShell)
{
    return KXU_GUARD_RC("st_CopyOppositeOriginalFaces2Shell", 99, [&] {
        if (pzShell == nullptr)
            throw KxuRuntimeError("pzParentShell", __FILE__, __LINE__);
        if (mzRecord.empty())
            return 0;
        const OppositeFaceRecordAmongBodies& zFirst = mzRecord.begin()->second;
        st_BodyById(zFirst.bodyId);
        // Same rule as in st_CheckOneOwnPath, written out because the elements of a map are pairs.
        for (const auto& z : mzRecord)
            if (z.second.ownPath != zFirst.ownPath)
                throw KxuRuntimeError("ownPath of every record == ownPath of the first", __FILE__, __LINE__);
        std::vector<int32_t> viBody;
        for (const auto& z : mzRecord)
            if (std::find(viBody.begin(), viBody.end(), z.second.bodyId) == viBody.end())
                viBody.push_back(z.second.bodyId);
        for (int32_t iBody : viBody)
            for (const auto& z : mzRecord) {
                if (z.second.bodyId != iBody)
                    continue;
                _AX_BODY* const pzStored = st_StoredBodyOf(z.first);
                double adMatrix[16];
                if (st_GetMatrixOfInstancePath(z.second.facePath, adMatrix, false) != 0)
                    AX_RAISE("st_GetMatrixOfInstancePath");
                // The whole stored body moves under one matrix and one mapping array, so a second
                // record starts a new mapping.
                st_CopyFacesInto(st_BodyFaces(pzStored), pzShell, adMatrix);
            }
        AX_ELEMENT* pzVolume = nullptr;
        if (ax_GetShellVolume(pzShell, &pzVolume) != 0)
            AX_RAISE("ax_GetShellVolume");
        if (st_ApplyInverseMatrix2Volume(pzVolume, zFirst.ownPath) != 0)
            AX_RAISE("st_ApplyInverseMatrix2Volume");
        return 0;
    });
}

namespace {

// Common frame of the four functions below: create the shell, fill it by pfCopy, make the work
// body current if asked, then hand out the pointer. The output is written last, so a failure
// leaves it unchanged, though the new shell may already be in the body.
template <class C>
int st_AppendShellOf(const char* acName, const char* acCallee, _AX_BODY* pzBody, const C& zRecords,
                     AX_ELEMENT** ppzShell, int (*pfCopy)(const C&, AX_ELEMENT*), bool bMakeCurrent)
{
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_ELEMENT* pzShell = nullptr;
        if (st_CreateEmptyShell(pzBody, &pzShell) != 0)
            AX_RAISE("st_CreateEmptyShell");
        if (pfCopy(zRecords, pzShell) != 0)
            AX_RAISE(acCallee);
        if (bMakeCurrent && ax_SetCurrentBody(pzBody) != 0)
            AX_RAISE("ax_SetCurrentBody");
        if (ppzShell != nullptr)
            *ppzShell = pzShell;
        return 0;
    });
}

} // namespace

// Passes false, so the work body is not made current afterwards; a caller that depends on the
// current body has to set it.
int st_AppendShellOfOppositeFaceData(_AX_BODY* pzBody, const OppositeFaceList& vzRecord, AX_ELEMENT** ppzShell)
{
    return st_AppendShellOf<OppositeFaceList>("st_AppendShellOfOppositeFaceData", "st_CopyOppositeFaces2Shell", pzBody,
                                              vzRecord, ppzShell, &st_CopyOppositeFaces2Shell, false);
}

int st_AppendShellOfOppositeFaceData(_AX_BODY* pzBody, const OppositeFaceListAmongBodies& vzRecord,
                                     AX_ELEMENT** ppzShell)
{
    return st_AppendShellOf<OppositeFaceListAmongBodies>("st_AppendShellOfOppositeFaceData",
                                                         "st_CopyOppositeFaces2Shell", pzBody, vzRecord, ppzShell,
                                                         &st_CopyOppositeFaces2Shell, false);
}

// Unlike the variant for current opposite faces, this one ends with pzBody as the current body.
int st_AppendShellOfOppositeOriginalFaceData(_AX_BODY* pzBody, const OppositeFaceMap& mzRecord, AX_ELEMENT** ppzShell)
{
    return st_AppendShellOf<OppositeFaceMap>("st_AppendShellOfOppositeOriginalFaceData",
                                             "st_CopyOppositeOriginalFaces2Shell", pzBody, mzRecord, ppzShell,
                                             &st_CopyOppositeOriginalFaces2Shell, true);
}

int st_AppendShellOfOppositeOriginalFaceData(_AX_BODY* pzBody, const OppositeFaceMapAmongBodies& mzRecord,
                                             AX_ELEMENT** ppzShell)
{
    return st_AppendShellOf<OppositeFaceMapAmongBodies>("st_AppendShellOfOppositeOriginalFaceData",
                                                        "st_CopyOppositeOriginalFaces2Shell", pzBody, mzRecord,
                                                        ppzShell, &st_CopyOppositeOriginalFaces2Shell, true);
}

// Multiplies the instance matrices from left to right: for a path a, b the running matrix is first
// A, then A times B. Changing the order would place the geometry wrongly as soon as rotations are
// involved. An empty path gives the unit matrix, and adMatrix is written only at the end, so it
// keeps its contents on failure.
int st_GetMatrixOfInstancePath(const KspInstancePath& viPath, double adMatrix[16], bool bInverse)
{
    return KXU_GUARD_RC("st_GetMatrixOfInstancePath", 99, [&] {
        if (adMatrix == nullptr)
            throw KxuRuntimeError("adMtxInstancePath", __FILE__, __LINE__);
        double dTol1 = 0.0;
        if (ax_GetTolByIndex(1, &dTol1) != 0)
            AX_RAISE("ax_GetTolByIndex");
        double adRunning[16];
        hxMtxUnt(4, adRunning);
        for (int32_t iInstance : viPath) {
            AX_ELEMENT* pzInstance = nullptr;
            if (ax_CheckInstanceId(iInstance, &pzInstance) != 0 || pzInstance == nullptr)
                AX_RAISE("ax_CheckInstanceId");
            double adInstance[16];
            if (ax_GetInstanceMatrix(pzInstance, adInstance) != 0)
                AX_RAISE("ax_GetInstanceMatrix");
            // The product needs its own buffer, because its left factor is still being read while
            // it is formed.
            double adProduct[16];
            if (hxMtxPrd(4, 4, 4, adRunning, adInstance, adProduct) != 0)
                AX_RAISE("hxMtxPrd");
            std::memcpy(adRunning, adProduct, sizeof adRunning);
        }
        // The finished product is inverted once, which equals multiplying the single inverses in
        // reverse order. A matrix that cannot be inverted raises.
        if (bInverse) {
            double adInverse[16];
            if (hxMtxInv(dTol1, 4, adRunning, adInverse) != 0)
                AX_RAISE("hxMtxInv");
            std::memcpy(adRunning, adInverse, sizeof adRunning);
        }
        std::memcpy(adMatrix, adRunning, sizeof adRunning);
        return 0;
    });
}

// Moves everything in the volume, not just one shell. An empty path stands for the unit matrix, so
// the volume is left as it is and no transformation is run.
int st_ApplyInverseMatrix2Volume(AX_ELEMENT* pzVolume, const KspInstancePath& viPath)
{
    return KXU_GUARD_RC("st_ApplyInverseMatrix2Volume", 99, [&] {
        if (viPath.empty())
            return 0;
        double adInverse[16];
        if (st_GetMatrixOfInstancePath(viPath, adInverse, true) != 0)
            AX_RAISE("st_GetMatrixOfInstancePath");
        if (ax_TransformVolume(pzVolume, adInverse) != 0)
            AX_RAISE("ax_TransformVolume");
        return 0;
    });
}
