/*
 * Walks down a trimmed surface's topology and runs ax_RemoveUvc2DGeometry on the uv-curves it
 * reaches. Each public function pairs one element kind with one child list and the function to run
 * on the children: a trimmed surface goes to its faces, a face to its loops, a loop to its
 * uv-curves, and an edge straight to its uv-curves. st_ForChildren does the checking, listing and
 * stopping for them.
 */
#include "vuq_element/brep_edit/body_marks/ax_RemoveUvGeometry.h"

#include "vuq_element/brep_edit/face_geometry/ax_RemoveUvc2DGeometry.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"

#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepLoop.h"
#include "mox_model/rep/KxmBrepTSurface.h"

namespace {

enum : int { AX_REMOVE_UVG_NOT_ELEMENT = 1 };

// fn on each child of the list in ring order; the first failure ends it.
template <class T, class F>
int st_ForChildren(const char* acName, AX_ELEMENT* pzParent, int iListType, F fn)
{
    if (vuq::st_BrepOf<T>(pzParent).IsNull())
        return ax_Fail(acName, AX_REMOVE_UVG_NOT_ELEMENT, "NULL pointer");
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    // A failed listing leaves iRc nonzero, so the loop below is not entered and the code leaves by
    // the common exit.
    int iRc = ax_GetAllElement(pzParent, iListType, &n, &apz);
    for (int i = 0; i < n && iRc == 0; ++i)
        iRc = fn(apz[i]);
    // The array goes before iRc is judged, so a failing child does not leak it.
    void* pv = apz;
    ax_free(&pv);
    if (iRc != 0)
        return ax_Fail(acName, iRc, "ax_RemoveUvc2DGeometry");
    return 0;
}

} // namespace

int ax_RemoveEdgeUvGeometry(AX_ELEMENT* pzEdge)
{
    return st_ForChildren<mox::KxmBrepEdge>("ax_RemoveEdgeUvGeometry", pzEdge, AX_LIST_EDGE_UVC,
                                            ax_RemoveUvc2DGeometry);
}

int ax_RemoveLoopUvGeometry(AX_ELEMENT* pzLoop)
{
    return st_ForChildren<mox::KxmBrepLoop>("ax_RemoveLoopUvGeometry", pzLoop, AX_LIST_LOOP_UVC,
                                            ax_RemoveUvc2DGeometry);
}

int ax_RemoveFaceUvGeometry(AX_ELEMENT* pzFace)
{
    return st_ForChildren<mox::KxmBrepFace>("ax_RemoveFaceUvGeometry", pzFace, AX_LIST_FACE_LOOP,
                                            ax_RemoveLoopUvGeometry);
}

int ax_RemoveTSurUvGeometry(AX_ELEMENT* pzTSur)
{
    return st_ForChildren<mox::KxmBrepTSurface>("ax_RemoveTSurUvGeometry", pzTSur, AX_LIST_TSUR_FACE,
                                                ax_RemoveFaceUvGeometry);
}
