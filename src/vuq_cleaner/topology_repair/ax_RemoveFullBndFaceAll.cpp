/*
 * Deletes faces that stand alone and cover the whole parameter rectangle of their surface, after
 * handing their attributes down to the geometry that stays. Control runs from the model walk to a
 * per-body walk, then to the per-face worker, which asks a read-only test before it changes
 * anything. The test combines the boundary flags on the loop's curves with the surface's pole
 * flags, so those boundary flags must be up to date beforehand. The per-face steps read from the
 * face first, write to the surface and trimmed surface next, and delete last.
 */
#include "vuq_cleaner/topology_repair/ax_RemoveFullBndFaceAll.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetSurfaceData.h"
#include "vuq_element/conversion/st_BodyCurrent.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_element/brep_edit/face_geometry/ax_dlfcal.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_surface.h"

#include <vector>

namespace {

// The sides of the parameter rectangle, in the order of the boundary flags
// 1 to 4.
enum : int { ST_FIRST_U = 0, ST_LAST_U = 1, ST_FIRST_V = 2, ST_LAST_V = 3, ST_SIDES = 4 };
// Pole flags: 1 at the first parameter, 2 at the last, 3 at both.
enum : int { ST_POLE_FIRST = 1, ST_POLE_LAST = 2 };
// The display-attribute kinds of a surface that the face hands on.
enum : int { ST_SURF_LAYER = 0, ST_SURF_DISPLAY = 1, ST_SURF_PICK = 2 };
// The surface keeps its trimmed surface when the face goes.
enum : int { ST_KEEP_TSUR = 1 };

}  // namespace

// The checks run from topology to geometry, and the surface is fetched only once the loop has
// passed. A return of 0 tells only that the test ran; the verdict is in *pbRemove, which stays 0
// on each early return.
int st_FaceShouldBeRemoved(AX_ELEMENT* pzFace, int* pbRemove)
{
    static const char* const acName = "st_FaceShouldBeRemoved";
    if (pzFace == nullptr || pbRemove == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbRemove = 0;
    AX_ELEMENT* pzTFace = nullptr;
    if (ax_GetFaceFirstTFace(pzFace, &pzTFace) != 0)
        return ax_Fail(acName, 11, "ax_GetFaceFirstTFace");
    // A face use means that a shell refers to the face, so it has to stay.
    if (pzTFace != nullptr)
        return 0;
    int nLoop = 0;
    if (ax_GetFaceAllLoop(pzFace, &nLoop, nullptr) != 0)
        return ax_Fail(acName, 21, "ax_GetFaceAllLoop");
    // A second loop would be a hole or a further boundary, so the face would not fill the
    // rectangle.
    if (nLoop != 1)
        return 0;
    AX_ELEMENT* pzLoop = nullptr;
    if (ax_GetFaceFirstLoop(pzFace, &pzLoop) != 0 || pzLoop == nullptr)
        return ax_Fail(acName, 22, "ax_GetFaceFirstLoop");
    int nUvc = 0;
    AX_ELEMENT** apzUvc = nullptr;
    const int iUvcs = ax_GetLoopAllUVc(pzLoop, &nUvc, &apzUvc);
    // The count is forced to 0 when the call failed, so whatever it left in nUvc is not used.
    const std::vector<AX_ELEMENT*> vUvc = st_Take(iUvcs == 0 ? nUvc : 0, apzUvc);
    if (iUvcs != 0)
        return ax_Fail(acName, 23, "ax_GetLoopAllUVc");

    bool abSide[ST_SIDES] = {false, false, false, false};
    for (AX_ELEMENT* pzUvc : vUvc) {
        int iFlag = 0;
        if (ax_GetUvcBndFlag(pzUvc, &iFlag) != 0)
            return ax_Fail(acName, 31, "ax_GetUvcBndFlag");
        // Flags outside 1 to 4 mark no side and must be skipped before iFlag - 1 is used as an
        // index. Such a curve does not rule the face out by itself.
        if (iFlag < 1 || iFlag > ST_SIDES)
            continue;
        // A side run twice is no single round of the rectangle.
        if (abSide[iFlag - 1])
            return 0;
        abSide[iFlag - 1] = true;
    }
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 41, "ax_GetFaceSurfGeometryPtr");
    int iUPole = 0, iVPole = 0;
    if (ac_GetNbfPoleFlags(pzSurface, &iUPole, &iVPole) != 0)
        return ax_Fail(acName, 42, "ac_GetNbfPoleFlags");
    // A side shrunk to a pole may have no curve in the loop, so the pole stands in for it. For
    // example, curves flagged 1, 2 and 3 leave the last v side open; iVPole 2 gives 2 & 2, which
    // closes it, and the face goes. With iVPole 1 the side stays open and the face is kept. The
    // value 3 closes both ends.
    abSide[ST_FIRST_U] = abSide[ST_FIRST_U] || (iUPole & ST_POLE_FIRST) != 0;
    abSide[ST_LAST_U] = abSide[ST_LAST_U] || (iUPole & ST_POLE_LAST) != 0;
    abSide[ST_FIRST_V] = abSide[ST_FIRST_V] || (iVPole & ST_POLE_FIRST) != 0;
    abSide[ST_LAST_V] = abSide[ST_LAST_V] || (iVPole & ST_POLE_LAST) != 0;
    *pbRemove = abSide[ST_FIRST_U] && abSide[ST_LAST_U] && abSide[ST_FIRST_V] && abSide[ST_LAST_V] ? 1 : 0;
    return 0;
}

// A face that fails the test is left untouched and counts as success. An error after the first
// write can leave the surface with new attributes while the face still exists, since nothing is
// rolled back.
int st_RemoveFullBndFace(AX_ELEMENT* pzFace)
{
    static const char* const acName = "st_RemoveFullBndFace";
    int bRemove = 0;
    if (st_FaceShouldBeRemoved(pzFace, &bRemove) != 0)
        return ax_Fail(acName, 11, "st_CheckFace");
    if (!bRemove)
        return 0;

    int iLayer = -1, iDisplay = 0, iPick = 0;
    if (ax_GetFaceLayer(pzFace, &iLayer) != 0 || ax_GetFaceDispAttr(pzFace, AX_FACE_DISP_DISPLAY, &iDisplay) != 0 ||
        ax_GetFaceDispAttr(pzFace, AX_FACE_DISP_PICK, &iPick) != 0)
        return ax_Fail(acName, 12, "ax_GetFaceDispAttr");
    AX_MATERIAL_COLOR zColor{};
    int bColor = 0;
    if (ax_GetFaceMaterialColor(pzFace, &zColor, &bColor) != 0)
        return ax_Fail(acName, 13, "ax_GetFaceMaterialColor");
    // The default is fetched only when the face has no colour of its own, so zColor is filled in
    // either case before it is written to the surface.
    if (!bColor && ax_GetDefaultMaterialColor(&zColor) != 0)
        return ax_Fail(acName, 14, "ax_GetDefaultMaterialColor");

    // Both elements are looked up through the face, so this has to come before the deletion.
    AX_ELEMENT* pzTSur = nullptr;
    if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
        return ax_Fail(acName, 15, "ax_GetFaceTSur");
    AX_ELEMENT* pzSurface = nullptr;
    if (ax_GetTSurSurface(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 16, "ax_GetTSurSurface");
    if (ax_SetSurfDispAttr(pzSurface, ST_SURF_LAYER, iLayer) != 0 ||
        ax_SetSurfDispAttr(pzSurface, ST_SURF_DISPLAY, iDisplay) != 0 ||
        ax_SetSurfDispAttr(pzSurface, ST_SURF_PICK, iPick) != 0)
        return ax_Fail(acName, 17, "ax_SetSurfDispAttr");
    if (ax_SetSurfMaterialColor(pzSurface, &zColor) != 0)
        return ax_Fail(acName, 18, "ax_SetSurfMaterialColor");

    // The copy reads from the face and so must precede ax_dlfcal.
    if (ax_CopyNonAssemblyAttribute(pzFace, pzTSur) != 0)
        return ax_Fail(acName, 21, "ax_CopyNonAssemblyAttribute");
    if (ax_dlfcal(ST_KEEP_TSUR, pzFace) != 0)
        return ax_Fail(acName, 21, "ax_dlfcal");
    return 0;
}

int ax_RemoveFullBndFaceInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_RemoveFullBndFaceInBody";
    // The deletion finds edges and vertices again by id in the current body.
    StBodyCurrent zCurrent(pzBody);
    if (!zCurrent.Ok())
        return ax_Fail(acName, 1, "ax_SetCurrentBody");
    const int iRc = ax_DoForAllByTable(pzBody, AX_LIST_BODY_FACE, st_RemoveFullBndFace, AX_WALK_GO_ON);
    return st_WalkDone(acName, "ax_DoForAllByTable", iRc);
}

int ax_RemoveFullBndFaceAll()
{
    return st_ForEachLoadedBody(ax_RemoveFullBndFaceInBody);
}
