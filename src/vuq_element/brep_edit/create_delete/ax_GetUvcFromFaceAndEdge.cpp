#include "vuq_element/brep_edit/create_delete/ax_GetUvcFromFaceAndEdge.h"

#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"

#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepLoop.h"
#include "mox_model/brep/KxmBrepShell.h"
#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/brep/KxmBrepTFace.h"
#include "mox_model/rep/KxmBrepVolume.h"
#include "mox_utility/base/KxuGuard.h"

using mox::KxmSmartPtr;

namespace {

enum : int { AX_LINK_NONE = -1, AX_LINK_FAILED = 99 };
enum : int { AX_UVC_FIRST = 1, AX_UVC_FACE = 11, AX_UVC_NEXT = 12 };
enum : int { AX_LOOP_SEARCH = 1, AX_LOOP_OF_UVC = 2 };
enum : int { AX_SHELL_FIRST = 1, AX_SHELL_OF_TFACE = 11, AX_SHELL_VOLUME = 12, AX_SHELL_NEXT = 13 };

} // namespace

int ax_GetEdgeUvcInLoop(AX_ELEMENT* pzEdge, AX_ELEMENT* pzLoop, AX_ELEMENT** ppzUvc)
{
    return KXU_GUARD_RC("ax_GetEdgeUvcInLoop", static_cast<int>(AX_LINK_FAILED), [&]() -> int {
        if (ppzUvc == nullptr || vuq::st_BrepOf<mox::KxmBrepEdge>(pzEdge).IsNull())
            AX_RAISE("ax_GetEdgeAllUvc");
        *ppzUvc = nullptr;
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        if (ax_GetAllElement(pzEdge, AX_LIST_EDGE_UVC, &n, &apz) != 0)
            AX_RAISE("ax_GetEdgeAllUvc");
        for (int i = 0; i < n && *ppzUvc == nullptr; ++i) {
            KxmSmartPtr<mox::KxmBrepTEdge> pz = vuq::st_BrepOf<mox::KxmBrepTEdge>(apz[i]);
            if (!pz.IsNull() && vuq::st_HandleOf(pz->GetLoop()) == pzLoop && pzLoop != nullptr)
                *ppzUvc = apz[i];
        }
        void* pv = apz;
        ax_free(&pv);
        return *ppzUvc != nullptr ? 0 : static_cast<int>(AX_LINK_NONE);
    });
}

int ax_GetUvcFromFaceAndEdge(AX_ELEMENT* pzFace, AX_ELEMENT* pzEdge, AX_ELEMENT** ppzUvc)
{
    static const char* const acName = "ax_GetUvcFromFaceAndEdge";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_LINK_FAILED), [&]() -> int {
        AX_ELEMENT* pzFirst = nullptr;
        if (ppzUvc == nullptr || vuq::st_BrepOf<mox::KxmBrepEdge>(pzEdge).IsNull() ||
            ax_GetFirstElement(pzEdge, AX_LIST_EDGE_UVC, &pzFirst) != 0)
            return ax_Fail(acName, AX_UVC_FIRST, "ax_GetEdgeFirstUvc");
        if (pzFirst == nullptr)
            return AX_LINK_NONE;
        AX_ELEMENT* pzUvc = pzFirst;
        do {
            KxmSmartPtr<mox::KxmBrepTEdge> pz = vuq::st_BrepOf<mox::KxmBrepTEdge>(pzUvc);
            if (pz.IsNull())
                return ax_Fail(acName, AX_UVC_FACE, "ax_GetUvcFace");
            KxmSmartPtr<mox::KxmBrepLoop> pzLoop = pz->GetLoop();
            if (!pzLoop.IsNull() && pzFace != nullptr && vuq::st_HandleOf(pzLoop->GetFace()) == pzFace) {
                *ppzUvc = pzUvc;
                return 0;
            }
            if (ax_GetNextElement(pzUvc, AX_LIST_EDGE_UVC, &pzUvc) != 0 || pzUvc == nullptr)
                return ax_Fail(acName, AX_UVC_NEXT, "ax_GetUvcNextInEdge");
        } while (pzUvc != pzFirst);
        return AX_LINK_NONE;
    });
}

int ax_GetLoopFromFaceAndEdge(AX_ELEMENT* pzFace, AX_ELEMENT* pzEdge, AX_ELEMENT** ppzLoop)
{
    static const char* const acName = "ax_GetLoopFromFaceAndEdge";
    if (ppzLoop == nullptr)
        return ax_Fail(acName, AX_LOOP_SEARCH, "NULL pointer");
    AX_ELEMENT* pzUvc = nullptr;
    const int iRc = ax_GetUvcFromFaceAndEdge(pzFace, pzEdge, &pzUvc);
    if (iRc == AX_LINK_NONE)
        return AX_LINK_NONE;
    if (iRc != 0)
        return ax_Fail(acName, AX_LOOP_SEARCH, "ax_GetUvcFromFaceAndEdge");
    KxmSmartPtr<mox::KxmBrepTEdge> pz = vuq::st_BrepOf<mox::KxmBrepTEdge>(pzUvc);
    if (pz.IsNull() || pz->GetLoop().IsNull())
        return ax_Fail(acName, AX_LOOP_OF_UVC, "ax_GetUvcLoop");
    *ppzLoop = vuq::st_HandleOf(pz->GetLoop());
    return 0;
}

int ax_GetShellFromFaceAndVolume(AX_ELEMENT* pzFace, AX_ELEMENT* pzVolume, AX_ELEMENT** ppzShell)
{
    static const char* const acName = "ax_GetShellFromFaceAndVolume";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_LINK_FAILED), [&]() -> int {
        AX_ELEMENT* pzFirst = nullptr;
        if (ppzShell == nullptr || vuq::st_BrepOf<mox::KxmBrepFace>(pzFace).IsNull() ||
            ax_GetFirstElement(pzFace, AX_LIST_FACE_TFACE, &pzFirst) != 0)
            return ax_Fail(acName, AX_SHELL_FIRST, "ax_GetFaceFirstTFace");
        if (pzFirst == nullptr)
            return AX_LINK_NONE;
        AX_ELEMENT* pzTFace = pzFirst;
        do {
            KxmSmartPtr<mox::KxmBrepTFace> pz = vuq::st_BrepOf<mox::KxmBrepTFace>(pzTFace);
            KxmSmartPtr<mox::KxmBrepShell> pzShell = pz.IsNull() ? nullptr : pz->GetShell();
            if (pzShell.IsNull())
                return ax_Fail(acName, AX_SHELL_OF_TFACE, "ax_GetTFaceShell");
            KxmSmartPtr<mox::KxmBrepVolume> pzOwner = pzShell->GetVolume();
            if (pzOwner.IsNull())
                return ax_Fail(acName, AX_SHELL_VOLUME, "ax_GetShellVolume");
            if (pzVolume != nullptr && vuq::st_HandleOf(pzOwner) == pzVolume) {
                *ppzShell = vuq::st_HandleOf(pzShell);
                return 0;
            }
            if (ax_GetNextElement(pzTFace, AX_LIST_FACE_TFACE, &pzTFace) != 0 || pzTFace == nullptr)
                return ax_Fail(acName, AX_SHELL_NEXT, "ax_GetTFaceNextInFace");
        } while (pzTFace != pzFirst);
        return AX_LINK_NONE;
    });
}
