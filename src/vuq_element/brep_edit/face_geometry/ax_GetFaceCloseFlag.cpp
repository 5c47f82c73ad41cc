/*
 * Answers questions about the surface behind a face and sets its type. The surface functions share
 * one pattern: resolve the face to its NURBS record, make the ac_ calls on it, and report a
 * failure with a code of their own under the function's name. The surface link is resolved before
 * the other arguments are looked at, so a bad face gives the link's code even if an output is null
 * as well. The edge count needs no surface and works on the loop and uv-curve lists instead.
 */
#include "vuq_element/brep_edit/face_geometry/ax_GetFaceCloseFlag.h"

#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"
#include "vuq_element/brep_edit/create_delete/st_FaceSurface.h"

#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/brep/KxmBrepFace.h"
#include "nurbs/ac/ac_surface.h"

namespace {

enum : int { AX_FACE_FLAG_FIRST = 140, AX_FACE_FLAG_SECOND = 150 };
enum : int { AX_FACE_EDGE_NUM_LOOPS = 110, AX_FACE_EDGE_NUM_UVC = 120 };

// The face's surface or the pushed code of its missing link.
int st_Surface(const char* acName, AX_ELEMENT* pzFace, NF_SURFACE** ppzSurface)
{
    // The failure is reported here under the caller's name, so callers return the code as it is
    // and do not report it again.
    const int iRc = vuq::st_FaceSurfaceOf(pzFace, ppzSurface);
    if (iRc != 0)
        return ax_Fail(acName, iRc, "ax_GetFaceSurfGeometryPtr");
    return 0;
}

} // namespace

int ax_GetFaceCloseFlag(AX_ELEMENT* pzFace, int* piUFlag, int* piVFlag)
{
    static const char* const acName = "ax_GetFaceCloseFlag";
    NF_SURFACE* pzSurface = nullptr;
    if (const int iRc = st_Surface(acName, pzFace, &pzSurface))
        return iRc;
    // The null test stands first so that the call is not made with a null output. Since u is read
    // before v, a return of 150 can leave a new value in *piUFlag.
    if (piUFlag == nullptr || ac_GetNbfOpnCls(pzSurface, 0, piUFlag) != 0)
        return ax_Fail(acName, AX_FACE_FLAG_FIRST, "ac_GetNbfOpnCls");
    if (piVFlag == nullptr || ac_GetNbfOpnCls(pzSurface, 1, piVFlag) != 0)
        return ax_Fail(acName, AX_FACE_FLAG_SECOND, "ac_GetNbfOpnCls");
    return 0;
}

int ax_GetFacePoleFlag(AX_ELEMENT* pzFace, int* piUFlag, int* piVFlag)
{
    static const char* const acName = "ax_GetFacePoleFlag";
    NF_SURFACE* pzSurface = nullptr;
    if (const int iRc = st_Surface(acName, pzFace, &pzSurface))
        return iRc;
    // One call reads both flags, hence a single code for either null output and for a failed read.
    if (piUFlag == nullptr || piVFlag == nullptr || ac_GetNbfPoleFlags(pzSurface, piUFlag, piVFlag) != 0)
        return ax_Fail(acName, AX_FACE_FLAG_FIRST, "ac_GetNbfPoleFlags");
    return 0;
}

int ax_GetFaceNbfStartParam(AX_ELEMENT* pzFace, int iDirection, double* pdParam)
{
    static const char* const acName = "ax_GetFaceNbfStartParam";
    NF_SURFACE* pzSurface = nullptr;
    if (const int iRc = st_Surface(acName, pzFace, &pzSurface))
        return iRc;
    if (pdParam == nullptr || (iDirection != 0 && iDirection != 1) ||
        ac_GetNbfStartParam(pzSurface, iDirection, pdParam) != 0)
        return ax_Fail(acName, AX_FACE_FLAG_FIRST, "ac_GetNbfStartParam");
    return 0;
}

int ax_GetFaceType(AX_ELEMENT* pzFace, int* piType)
{
    static const char* const acName = "ax_GetFaceType";
    NF_SURFACE* pzSurface = nullptr;
    if (const int iRc = st_Surface(acName, pzFace, &pzSurface))
        return iRc;
    if (piType == nullptr || ac_GetNbfType(pzSurface, piType) != 0)
        return ax_Fail(acName, vuq::AX_FACE_NO_GEOMETRY, "ax_GetSurfType");
    return 0;
}

int ax_SetFaceType(AX_ELEMENT* pzFace, int iType)
{
    static const char* const acName = "ax_SetFaceType";
    NF_SURFACE* pzSurface = nullptr;
    if (const int iRc = st_Surface(acName, pzFace, &pzSurface))
        return iRc;
    // The type value is not checked here; a refusal by ac_SetNbfType becomes 140.
    if (ac_SetNbfType(pzSurface, iType) != 0)
        return ax_Fail(acName, AX_FACE_FLAG_FIRST, "ac_SetNbfType");
    return 0;
}

int ax_GetFaceAllEdgeNum(AX_ELEMENT* pzFace, int* pnEdge)
{
    static const char* const acName = "ax_GetFaceAllEdgeNum";
    int nLoop = 0;
    AX_ELEMENT** apzLoop = nullptr;
    // The kind of the handle is tested before its loop list is read, so a null or wrong-kind
    // handle ends in 110.
    if (vuq::st_BrepOf<mox::KxmBrepFace>(pzFace).IsNull() ||
        ax_GetAllElement(pzFace, AX_LIST_FACE_LOOP, &nLoop, &apzLoop) != 0)
        return ax_Fail(acName, AX_FACE_EDGE_NUM_LOOPS, "ax_GetFaceAllLoop");
    int nEdge = 0;
    int iRc = 0;
    // A failing loop ends the iteration through iRc rather than by a return, so that the array of
    // loops is still freed below.
    for (int i = 0; i < nLoop && iRc == 0; ++i) {
        int n = 0;
        // The null array argument asks for the count alone, which leaves nothing to free for each
        // loop.
        if (ax_GetAllElement(apzLoop[i], AX_LIST_LOOP_UVC, &n, nullptr) != 0)
            iRc = AX_FACE_EDGE_NUM_UVC;
        nEdge += n;
    }
    void* pv = apzLoop;
    ax_free(&pv);
    // A null pnEdge is noticed only after the walk and the release of the loops, so a bad face
    // gives 110 first.
    if (iRc != 0 || pnEdge == nullptr)
        return ax_Fail(acName, AX_FACE_EDGE_NUM_UVC, "ax_GetLoopAllUVc");
    *pnEdge = nEdge;
    return 0;
}
