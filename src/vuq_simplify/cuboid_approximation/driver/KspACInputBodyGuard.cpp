/*
 * Protects a body that is about to be changed in place by holding a full copy of it. The
 * constructor counts the body's shells and badly used edges and makes the copy; SettleDone counts
 * again and puts the copy back if the body got worse. If SettleDone was never called, the
 * destructor puts it back, and in either case then deletes the copy. Restoring refills the same
 * body, so the caller's body pointer stays good, while pointers to its former faces, edges and
 * vertices do not.
 */
#include "vuq_simplify/cuboid_approximation/driver/KspACInputBodyGuard.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/body_marks/ax_delfac.h"
#include "vuq_element/brep_edit/body_marks/ax_deltsr.h"
#include "vuq_element/brep_edit/body_marks/ax_delvtx.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyBody.h"
#include "vuq_element/brep_edit/copy_combine/ax_DeleteBody.h"
#include "vuq_element/brep_edit/copy_combine/ax_addbdy.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_dlegal.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckFaceInOuterShell.h"
#include "vuq_element/element_ops/brep_records/ax_DeleteEmptyVolumeAndShellInBody.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_sbrep/ax_CreateShellSbrepStructure.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <vector>

namespace vuq {

namespace {

const char* const kName = "KspACInputBodyGuard";
// Used for the copy out and the copy back, so the geometry returns to its exact place.
const double kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

AX_ELEMENT* Elem(_AX_BODY* pzBody) { return reinterpret_cast<AX_ELEMENT*>(pzBody); }

// The children of a list, taken out of the kernel's array; empty when the
// list cannot be read.
std::vector<AX_ELEMENT*> All(AX_ELEMENT* pzParent, int iList)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    // A snapshot of the list, which lets Restore delete elements while looping over them.
    std::vector<AX_ELEMENT*> v;
    if (ax_GetAllElement(pzParent, iList, &n, &apz) == 0 && apz != nullptr && n > 0)
        v.assign(apz, apz + n);
    void* pv = apz;
    ax_free(&pv);
    return v;
}

// The way a uv-curve runs its edge in the shell: its own flag, turned with
// the face when the shell uses the face reversed.
int UseDirection(AX_ELEMENT* pzUvc)
{
    int iFlag = 1, bHasUse = 0, iFaceDir = 1;
    AX_ELEMENT* pzFace = nullptr;
    ax_GetUvcDirectionFlag(pzUvc, &iFlag);
    if (ax_GetUvcFace(pzUvc, &pzFace) == 0 && pzFace != nullptr)
        ax_GetFaceDirectionInShell(pzFace, &bHasUse, &iFaceDir);
    // Two reversals cancel: flag -1 in a face used with -1 gives 1, while flag -1 in a face used
    // with 1 gives -1.
    return (iFlag < 0 ? -1 : 1) * (iFaceDir < 0 ? -1 : 1);
}

// Keeps the caller's current body across the guard's own work.
class KeepCurrentBody {
public:
    KeepCurrentBody()
    {
        if (ax_GetCurrentBody(&m_pz) != 0)
            m_pz = nullptr;
    }
    KeepCurrentBody(const KeepCurrentBody&) = delete;
    KeepCurrentBody& operator=(const KeepCurrentBody&) = delete;
    ~KeepCurrentBody()
    {
        if (m_pz != nullptr)
            ax_SetCurrentBody(m_pz);
        else
            ax_ClearCurrentBodyForVuqInternalUse();
    }

private:
    _AX_BODY* m_pz = nullptr;
};

} // namespace

KspACInputBodyGuard::KspACInputBodyGuard(_AX_BODY* pzBody) : m_pzBody(pzBody)
{
    // Declared first, so it is destroyed last and resets the current body even when a throw below
    // ends the constructor.
    KeepCurrentBody zCurrent;
    m_zBefore = Read(pzBody);
    if (ax_addbdy(0, -1, -1, &m_pzCopy) != 0 || m_pzCopy == nullptr)
        throw KxuRuntimeErrorWithMsg("ax_addbdy", __FILE__, __LINE__);
    if (ax_CopyBodyAllEntity(pzBody, m_pzCopy, kIdentity, nullptr, 1, 0, 0) != 0) {
        // The destructor does not run for a constructor that throws, so the half-filled copy must
        // go here.
        ax_DeleteBodyCompulsory(&m_pzCopy);
        m_pzCopy = nullptr;
        throw KxuRuntimeErrorWithMsg("ax_CopyBodyAllEntity", __FILE__, __LINE__);
    }
}

KspACInputBodyGuard::~KspACInputBodyGuard()
{
    KeepCurrentBody zCurrent;
    // Still unsettled when, for instance, an exception unwinds past the guard.
    if (!m_bSettled)
        Restore();
    if (m_pzCopy != nullptr) {
        const int iRc = ax_DeleteBodyCompulsory(&m_pzCopy);
        if (iRc != 0)
            ax_ErrorClear(kName, iRc, "ax_DeleteBodyCompulsory", __FILE__, __LINE__);
    }
}

int KspACInputBodyGuard::SettleDone()
{
    // Set before the check, so the destructor does not restore a second time.
    m_bSettled = true;
    const Soundness z = Read(m_pzBody);
    // Edge faults may shrink but not grow, and the shell count must match exactly. Free edges
    // matter only if the body had none: 0 before and 1 after is refused, 4 before and 10 after
    // passes.
    const bool bSound = z.nManyUse <= m_zBefore.nManyUse && z.nSameWay <= m_zBefore.nSameWay &&
                        z.nShell == m_zBefore.nShell && (m_zBefore.nFree > 0 || z.nFree == 0);
    if (bSound)
        return 0;
    KeepCurrentBody zCurrent;
    // A successful restore also gives 0, so 0 does not tell whether the changes were kept.
    return Restore();
}

KspACInputBodyGuard::Soundness KspACInputBodyGuard::Read(_AX_BODY* pzBody)
{
    Soundness z;
    z.nShell = static_cast<int>(All(Elem(pzBody), AX_LIST_BODY_SHELL).size());
    for (AX_ELEMENT* pzEdge : All(Elem(pzBody), AX_LIST_BODY_EDGE)) {
        const std::vector<AX_ELEMENT*> vUvc = All(pzEdge, AX_LIST_EDGE_UVC);
        // Neighbouring faces of a consistently oriented shell run their shared edge in opposite
        // ways, so two uses with equal direction mean one face is turned over. An edge without
        // uv-curves is not counted.
        if (vUvc.size() == 1)
            ++z.nFree;
        else if (vUvc.size() > 2)
            ++z.nManyUse;
        else if (vUvc.size() == 2 && UseDirection(vUvc[0]) == UseDirection(vUvc[1]))
            ++z.nSameWay;
    }
    return z;
}

// Empties the body (its S-brep, attributes, faces, edges, vertices, trimmed
// surfaces, shells and volumes) and copies the kept copy back into it.
int KspACInputBodyGuard::Restore()
{
    return KXU_GUARD_RC(kName, 99, [&] {
        // Without a copy the body is left as it is, not emptied.
        if (m_pzCopy == nullptr)
            return 0;
        AX_ELEMENT* const pz = Elem(m_pzBody);
        ax_DeleteAllSbrepElementsInBody(pz);
        for (AX_ELEMENT* pzAttr : All(pz, AX_LIST_BODY_ATTRIBUTE))
            ax_delatr(&pzAttr);
        // Faces go before the edges, vertices and surfaces they are built on; each list is read
        // only when its turn comes, so it holds just what the earlier steps left.
        for (AX_ELEMENT* pzFace : All(pz, AX_LIST_BODY_FACE))
            ax_delfac(0, pzFace);
        for (AX_ELEMENT* pzEdge : All(pz, AX_LIST_BODY_EDGE))
            ax_dlegal(pzEdge);
        for (AX_ELEMENT* pzVertex : All(pz, AX_LIST_BODY_VERTEX))
            ax_delvtx(&pzVertex);
        for (AX_ELEMENT* pzTSur : All(pz, AX_LIST_BODY_TSUR))
            ax_deltsr(pzTSur);
        // Comes after the faces, since shells and volumes count as empty only once those are gone.
        ax_DeleteEmptyVolumeAndShellInBody(m_pzBody);
        if (ax_CopyBodyAllEntity(m_pzCopy, m_pzBody, kIdentity, nullptr, 1, 0, 0) != 0)
            throw KxuRuntimeErrorWithMsg("ax_CopyBodyAllEntity", __FILE__, __LINE__);
        return 0;
    });
}

} // namespace vuq
