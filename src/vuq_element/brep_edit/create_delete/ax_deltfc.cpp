/*
 * Deletes one trimmed face and keeps the mesh of its face in step with the use that is then first.
 * The side is read before the trimmed face leaves the lists and compared after it is freed, so the
 * order of these steps matters.
 */
#include "vuq_element/brep_edit/create_delete/ax_deltfc.h"

#include "vuq_element/brep_edit/create_delete/ax_ElmDependentAttr.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"

#include "vuq_access/element_access/geometry_topology/st_FaceMeshUpkeep.h"
#include "vuq_env/environment/ax_AllocateElement.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"

#include "mox_model/brep/KxmBrepTFace.h"
#include "mox_utility/base/KxuGuard.h"

namespace {
enum : int { AX_DELTFC_NULL = 1, AX_DELTFC_MESH = 31, AX_DELTFC_FAILED = 99 };
}

int ax_deltfc(AX_ELEMENT* pzTFace)
{
    static const char* const acName = "ax_deltfc";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_DELTFC_FAILED), [&] {
        mox::KxmSmartPtr<mox::KxmBrepTFace> pz = vuq::st_BrepOf<mox::KxmBrepTFace>(pzTFace);
        if (pz.IsNull())
            return ax_Fail(acName, AX_DELTFC_NULL, "NULL pointer");
        int iRc = ax_ElmDependentAttr(pzTFace);
        if (iRc != 0)
            return ax_Fail(acName, iRc, "ax_ElmDependentAttr");
        if (ax_CleanElementReferences(pzTFace) != 0)
            ax_Warn(acName, 0, "ax_CleanElementReferences");
        // The next use, now first, may face the other way than the mesh.
        AX_ELEMENT* pzFace = nullptr;
        // A failed lookup counts as having no face: both mesh steps are skipped and the deletion
        // goes on.
        if (ax_GetParentElement(pzTFace, AX_LIST_FACE_TFACE, &pzFace) != 0)
            pzFace = nullptr;
        int iSide = 1;
        if (pzFace != nullptr && st_mesh::SideOf(pzFace, &iSide) != 0)
            return ax_Fail(acName, AX_DELTFC_MESH, "st_mesh::SideOf");
        int fEmpty = 0;
        // The shell list is touched only once the face list has let go. Unlike ax_dellop, this
        // does not act on fEmpty, so an emptied face or shell is not deleted here.
        if ((iRc = ax_RemoveFromList(pzTFace, AX_LIST_FACE_TFACE, &fEmpty)) != 0 ||
            (iRc = ax_RemoveFromList(pzTFace, AX_LIST_SHELL_TFACE, &fEmpty)) != 0)
            return ax_Fail(acName, iRc, "ax_RemoveFromList");
        pz.Release();
        AX_ELEMENT* pzFree = pzTFace;
        if ((iRc = ax_FreeTFace(&pzFree)) != 0)
            return ax_Fail(acName, iRc, "ax_FreeTFace");
        // By now the trimmed face is freed, so a 31 from this step means that pzTFace is gone,
        // while a 31 from reading the side leaves it in its lists.
        if (pzFace != nullptr && st_mesh::DropWhenTurned(pzFace, iSide) != 0)
            return ax_Fail(acName, AX_DELTFC_MESH, "st_mesh::DropWhenTurned");
        return 0;
    });
}
