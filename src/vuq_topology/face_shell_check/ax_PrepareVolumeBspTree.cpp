/*
 * Builds a BSP tree from the face meshes of a volume and caches it in a holder attached to that
 * volume. Each request hashes the current faces and their meshes into a stamp and asks the holder
 * for a tree matching the stamp, the mesh tolerance pair and a model tolerance. On a miss the old
 * tree is freed, a new one built, and the stamp taken again before storing. Callers get a borrowed
 * pointer, as the holder owns the tree. Failed checks inside the guarded bodies come back as
 * return code 99.
 */
#include "vuq_topology/face_shell_check/ax_PrepareVolumeBspTree.h"

#include "vuq_mesh/bsp_tree/KBspTree.h"
#include "vuq_mesh/bsp_tree/KmsBspTreeHolder.h"

#include "vuq_access/element_access/body_model/ax_MeshRecord.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/qox3_interface/ax_CollectAllFaceInVolume.h"
#include "vuq_list/KliListServices.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "mox_model/rep/KxmBrepVolume.h"
#include "mox_utility/base/KxuGuard.h"

#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int AX_RC_INTERNAL = 99;

// The tree of the whole volume, the largest polygons tried first.
vuq::KBspBuildOption st_Option(const double adTolMesh[2])
{
    vuq::KBspBuildOption z;
    z.bByVolume = true;
    z.adTolMesh[0] = adTolMesh[0];
    z.adTolMesh[1] = adTolMesh[1];
    z.bFirstPlane = 0;
    z.bSortByArea = 1;
    return z;
}

// Gives a null pointer when the handle's object is not a B-rep volume, a shell for example; the
// callers' AX_CHECK turns that into a failure.
mox::KxmSmartPtr<mox::KxmBrepVolume> st_VolumeOf(AX_ELEMENT* pzVolume)
{
    mox::KxmObjectPtr pz = kliObjectOfHandle(pzVolume);
    return mox::KxmSmartPtr<mox::KxmBrepVolume>(dynamic_cast<mox::KxmBrepVolume*>(pz.Get()));
}

std::vector<AX_ELEMENT*> st_Faces(AX_ELEMENT* pzVolume)
{
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    if (ax_CollectAllFaceInVolume(pzVolume, &n, &ap) != 0)
        AX_RAISE("ax_CollectAllFaceInVolume");
    // A null array gives an empty vector whatever the count says. The handles are copied, so the
    // array can be freed straight away.
    std::vector<AX_ELEMENT*> v(ap, ap + (ap != nullptr ? n : 0));
    void* pv = ap;
    ax_free(&pv);
    return v;
}

// 64-bit FNV-1a over the values that make the tree.
class st_Stamp {
public:
    // Hashes the raw bytes of x, so the type counts as well as the value: an int and a double of
    // equal value add different bytes. Use it only with types that have no padding, whose bytes
    // would be undefined.
    template <class T>
    void Add(const T& x)
    {
        unsigned char ac[sizeof(T)];
        std::memcpy(ac, &x, sizeof(T));
        for (unsigned char c : ac)
            m_u = (m_u ^ c) * 1099511628211ull;
    }
    uint64_t Get() const { return m_u; }

private:
    uint64_t m_u = 14695981039346656037ull;
};

// The result depends on the order of the faces, their ids, modify numbers and directions, and on
// the mesh contents. Hashing points and triangles means a face meshed anew with the same
// tolerances but other points also changes the stamp. The cost grows with the size of the meshes.
uint64_t st_ModifyNumber(const std::vector<AX_ELEMENT*>& vpzFace)
{
    st_Stamp z;
    z.Add(vpzFace.size());
    for (AX_ELEMENT* pzFace : vpzFace) {
        int32_t iId = 0;
        int iFace = 0, iTSur = 0, iDir = 0;
        // A face without a trimmed surface or without a TFace is no error; its modify number or
        // direction goes in as 0.
        AX_ELEMENT* pzTSur = nullptr;
        AX_ELEMENT* pzTFace = nullptr;
        AX_MESH* pzMesh = nullptr;
        if (ax_getidx(pzFace, &iId) != 0 || ax_GetFaceAllModifyNum(pzFace, &iFace) != 0 ||
            ax_GetFaceTSur(pzFace, &pzTSur) != 0 || (pzTSur != nullptr && ax_GetTSurAllModifyNum(pzTSur, &iTSur) != 0) ||
            ax_GetFaceFirstTFace(pzFace, &pzTFace) != 0 ||
            (pzTFace != nullptr && ax_GetTFaceDirection(pzTFace, &iDir) != 0) || ax_GetFaceMesh(pzFace, &pzMesh) != 0)
            AX_RAISE("face data");
        z.Add(iId);
        z.Add(iFace);
        z.Add(iTSur);
        z.Add(iDir);
        // A face without a mesh adds a marker of its own, so giving it a mesh later changes the
        // stamp.
        if (pzMesh == nullptr) {
            z.Add(-1);
            continue;
        }
        z.Add(pzMesh->adTol[0]);
        z.Add(pzMesh->adTol[1]);
        z.Add(pzMesh->nPoint);
        z.Add(pzMesh->nPolygon);
        for (int32_t i = 0; i < 3 * pzMesh->nPoint; ++i)
            z.Add(pzMesh->adPoint[i]);
        for (int32_t i = 0; i < 3 * pzMesh->nPolygon; ++i)
            z.Add(pzMesh->aiPolygon[i]);
    }
    return z.Get();
}

} // namespace

int ax_PrepareVolumeBspTree(AX_ELEMENT* pzVolume, const double adTolMesh[2], vuq::KBspTree** ppzTree)
{
    static const char* const acName = "ax_PrepareVolumeBspTree";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        // Cleared before the first check, so the caller never keeps an old pointer after a
        // failure.
        if (ppzTree != nullptr)
            *ppzTree = nullptr;
        AX_CHECK(adTolMesh != 0);
        mox::KxmSmartPtr<mox::KxmBrepVolume> pzMoxVolume = st_VolumeOf(pzVolume);
        AX_CHECK(!pzMoxVolume.IsNull());
        KxuRefCountPtr<mox::KmsBspTreeHolder> pzHolder(
            dynamic_cast<mox::KmsBspTreeHolder*>(pzMoxVolume->GetBspTreeHolderForVuqInternalUse().Get()));
        // Reached when the volume has no holder yet or one of another type. The new holder is read
        // back through the volume, so the counted pointer refers to the object the volume really
        // keeps.
        if (pzHolder.IsNull()) {
            pzMoxVolume->SetBspTreeHolderForVuqInternalUse(new mox::KmsBspTreeHolder());
            pzHolder = dynamic_cast<mox::KmsBspTreeHolder*>(pzMoxVolume->GetBspTreeHolderForVuqInternalUse().Get());
        }
        AX_CHECK(!pzHolder.IsNull());

        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        const std::vector<AX_ELEMENT*> vpzFace = st_Faces(pzVolume);
        vuq::KBspTree* pzTree = pzHolder->GetBspTree(adTol[1], adTolMesh, st_ModifyNumber(vpzFace));
        if (pzTree == nullptr) {
            // The old tree goes before the new one is built.
            pzHolder->FreeBspTree();
            // Until release() the new tree belongs to this pointer. If the build fails it is
            // deleted, and the holder stays empty because its old tree is already gone.
            std::unique_ptr<vuq::KBspTree> pzNew(new vuq::KBspTree(-1.0));
            if (!pzNew->BuildBspTreePB(vpzFace, st_Option(adTolMesh)))
                return ax_Fail(acName, 10, "BuildBspTreePB");
            // The build pre-processes the body: the number is taken after it.
            pzTree = pzNew.get();
            // Stored under the stamp from before the build, the tree would not match at the next
            // call and would be built again each time.
            pzHolder->SetBspTree(adTolMesh, pzNew.release(), st_ModifyNumber(vpzFace));
        }
        AX_CHECK(pzTree != 0);
        if (ppzTree != nullptr)
            *ppzTree = pzTree;
        return 0;
    });
}

int ax_FreeVolumeBspTree(AX_ELEMENT* pzVolume)
{
    static const char* const acName = "ax_FreeVolumeBspTree";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        mox::KxmSmartPtr<mox::KxmBrepVolume> pzMoxVolume = st_VolumeOf(pzVolume);
        AX_CHECK(!pzMoxVolume.IsNull());
        auto* pzHolder = dynamic_cast<mox::KmsBspTreeHolder*>(pzMoxVolume->GetBspTreeHolderForVuqInternalUse().Get());
        // Having no holder counts as success. A present holder stays on the volume for the next
        // preparation and only its tree is dropped.
        if (pzHolder != nullptr)
            pzHolder->FreeBspTree();
        return 0;
    });
}
