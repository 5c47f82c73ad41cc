#include "vuq_element/qox3_interface/ax_CollectAllFaceInVolume.h"

#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"
#include "vuq_element/factory/st_ElementArray.h"

#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"

#include "mox_model/rep/KxmBrepVolume.h"
#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

namespace {

enum : int { AX_COLLECT_FACE_FAILED = 99 };

int32_t st_IdOf(AX_ELEMENT* pzElement)
{
    int32_t iId = 0;
    if (ax_getidx(pzElement, &iId) != 0)
        AX_RAISE("ax_getidx( pzElem, &iId ) == 0");
    return iId;
}

// The faces of the shell's face uses, in shell order; a use without face
// adds nothing (a null handle is no face to hand out).
void st_AddShellFaces(AX_ELEMENT* pzShell, std::vector<AX_ELEMENT*>* pvFace)
{
    st_ElementArray zTFace;
    if (ax_GetAllElement(pzShell, AX_LIST_SHELL_TFACE, zTFace.Count(), zTFace.Out()) != 0)
        AX_RAISE("ax_GetShellAllFace");
    for (int i = 0; i < zTFace.Size(); ++i) {
        AX_ELEMENT* pzFace = nullptr;
        if (ax_GetParentElement(zTFace[i], AX_LIST_FACE_TFACE, &pzFace) != 0)
            AX_RAISE("ax_GetShellAllFace");
        if (pzFace != nullptr)
            pvFace->push_back(pzFace);
    }
}

} // namespace

int ax_CollectAllFaceInVolume(AX_ELEMENT* pzVolume, int* pnFace, AX_ELEMENT*** papzFace)
{
    static const char* const acName = "ax_CollectAllFaceInVolume";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_COLLECT_FACE_FAILED), [&] {
        AX_CHECK(0 != pzVolume);
        if (pnFace == nullptr)
            AX_RAISE("0 != piNumFace");
        if (vuq::st_BrepOf<mox::KxmBrepVolume>(pzVolume).IsNull())
            AX_RAISE("0 != pzVolume");
        *pnFace = 0;
        if (papzFace != nullptr)
            *papzFace = nullptr;
        std::vector<AX_ELEMENT*> vFace;
        st_ElementArray zShell;
        if (ax_GetAllElement(pzVolume, AX_LIST_VOLUME_SHELL, zShell.Count(), zShell.Out()) != 0)
            AX_RAISE("ax_GetVolAllShell");
        for (int i = 0; i < zShell.Size(); ++i)
            st_AddShellFaces(zShell[i], &vFace);

        // One face once, by identity: ids are no identity, so faces that
        // share one are all kept.
        std::vector<std::pair<int32_t, AX_ELEMENT*>> vByPosition;
        std::set<AX_ELEMENT*> setSeen;
        for (AX_ELEMENT* pzFace : vFace) {
            if (setSeen.insert(pzFace).second)
                vByPosition.emplace_back(st_IdOf(pzFace), pzFace);
        }
        std::stable_sort(vByPosition.begin(), vByPosition.end(),
                         [](const std::pair<int32_t, AX_ELEMENT*>& a, const std::pair<int32_t, AX_ELEMENT*>& b) {
                             return a.first < b.first;
                         });
        st_ElementArray zOut;
        if (papzFace != nullptr) {
            if (!zOut.Allocate(static_cast<int>(vByPosition.size())))
                AX_RAISE("ax_calloc");
            for (size_t i = 0; i < vByPosition.size(); ++i)
                zOut.Get()[i] = vByPosition[i].second;
        }
        *pnFace = static_cast<int>(vByPosition.size());
        if (papzFace != nullptr)
            *papzFace = zOut.Detach();
        return 0;
    });
}
