/*
 * Builds the topology of a boundary model piece by piece: volumes, shells, faces, oriented faces,
 * loops and uv-curves. The functions share a pattern: check the handles, allocate the object, push
 * it into the lists of its owners with ax_PushBack, then fill in its attributes. Volumes, shells,
 * faces and loops also get an id and an entry in the body's index table. Loops, faces and shells
 * go into the current body, so that must be set beforehand, while a volume goes into the body
 * passed in. A uv-curve is made on its edge by ax_adduv2 and joins a loop later through
 * ax_atlpuv2.
 */
#include "vuq_element/ax_AddTopology.h"

#include "vuq_element/ax_SearchElementById.h"
#include "vuq_element/ax_SetGapUvc.h"
#include "vuq_element/ax_deledg.h"
#include "vuq_element/st_BrepEdit.h"

#include "vuq_access/ax_ElementType.h"
#include "vuq_access/ax_IndexTable.h"
#include "vuq_access/ax_ModelData.h"
#include "vuq_env/ax_AllocateElement.h"
#include "vuq_env/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_polygon/ax_LockElement.h"

#include "mox_model/brep/KxmBrepCurve.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepLoop.h"
#include "mox_model/brep/KxmBrepShell.h"
#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/brep/KxmBrepTFace.h"
#include "mox_model/brep/KxmBrepUVGeom.h"
#include "mox_model/rep/KxmBrepTSurface.h"
#include "mox_model/rep/KxmBrepVolume.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <cmath>
#include <vector>

using mox::KxmSmartPtr;

namespace {

// Return code handed to KXU_GUARD_RC. It lies clear of the fixed codes the functions return
// themselves, which go up to 41.
enum : int { AX_ADD_RC_EXCEPTION = 99 };

// Negative ids are stored as 0, which means no id: 17 stays 17, -5 becomes 0.
int32_t st_StoredId(int iId)
{
    return iId > 0 ? iId : 0;
}

// A NURBS record that goes unless handed on.
struct st_Curve {
    // Sole owner of the record. Don't copy an st_Curve: both destructors would then pass the same
    // record to nwFreNbs.
    NW_CURVE* p = nullptr;
    ~st_Curve() { nwFreNbs(&p); }
    // Clears p, so the destructor no longer frees the record; from here on the receiver has to own
    // it.
    NW_CURVE* Release()
    {
        NW_CURVE* q = p;
        p = nullptr;
        return q;
    }
};

// The 2D curve of the points, (u, v, 0, w) per control point.
int st_Make2DCurve(int iPointType, int iOrder, int nPoint, const double* adKnot, const double* adPoint,
                   NW_CURVE** ppzCurve)
{
    // A NURBS curve needs at least as many control points as its order, so order 4 with 3 points
    // is refused. The array lengths can't be checked here; adPoint must hold nPoint * iPointType
    // values.
    if (adKnot == nullptr || adPoint == nullptr || iOrder < 1 || nPoint < iOrder)
        return 3;
    // iPointType is the number of doubles per input point: 2 is (u, v), 3 is (u, v, w), 4 has a
    // third coordinate before the weight.
    if (iPointType < 2 || iPointType > 4)
        return 4;
    std::vector<double> vd(static_cast<size_t>(nPoint) * 4);
    for (int i = 0; i < nPoint; ++i) {
        const double* pd = adPoint + static_cast<size_t>(i) * iPointType;
        double* pz = &vd[static_cast<size_t>(i) * 4];
        pz[0] = pd[0];
        pz[1] = pd[1];
        pz[2] = 0.0;
        // The weight is the last value of a point, or 1.0 where there is none. With type 3, (0.2,
        // 0.5, 2.0) becomes (0.2, 0.5, 0, 2.0); with type 4, (0.2, 0.5, 7, 2.0) gives the same, as
        // the third coordinate is dropped. u and v are passed on as given, not multiplied by the
        // weight.
        pz[3] = iPointType == 2 ? 1.0 : pd[iPointType - 1];
    }
    return nwStNURB(iOrder, nPoint, vd.data(), adKnot, ppzCurve) == 0 ? 0 : 3;
}

// A new uv geometry holding the record (taken over) on the uv-curve.
void st_NewUVGeom(const KxmSmartPtr<mox::KxmBrepTEdge>& pzUvc, NW_CURVE* pzOwned)
{
    // Takes ownership before anything can fail, so the record is freed if the allocation below
    // raises.
    st_Curve zCurve;
    zCurve.p = pzOwned;
    KxmSmartPtr<mox::KxmBrepUVGeom> pzGeom;
    if (ax_AllocateUVGeom(&pzGeom) != 0 || pzGeom.IsNull())
        AX_RAISE("ax_AllocateUVGeom");
    pzUvc->SetUVGeom(pzGeom);
    pzGeom->SetUVCurveForVuqInternalUse(zCurve.Release());
}

} // namespace

// Makes a uv-curve on pzEdge, optionally listed in the trimmed surface pzTSur. The 2D curve comes
// from pzGeomEdge if that is given, otherwise from the point arrays; with no edge and nPoint below
// 1 the uv-curve is made without geometry. A given pzGeomEdge is used up: it is deleted once the
// uv-curve is complete.
int ax_adduv2(AX_ELEMENT* pzTSur, AX_ELEMENT* pzEdge, AX_ELEMENT* pzGeomEdge, int iDirection, int iBoundary,
              int iPointType, int iOrder, int nPoint, const double* adKnot, const double* adPoint,
              AX_ELEMENT** ppzUvc)
{
    static const char* const acName = "ax_adduv2";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_ADD_RC_EXCEPTION), [&] {
        KxmSmartPtr<mox::KxmBrepEdge> pzE = vuq::st_BrepOf<mox::KxmBrepEdge>(pzEdge);
        if (pzE.IsNull() || ppzUvc == nullptr)
            return AX_BREP_FAIL(acName, 1, "NULL pointer");
        KxmSmartPtr<mox::KxmBrepTSurface> pzT;
        // A null surface is allowed and skips the test; only a handle that is given but isn't a
        // trimmed surface is refused.
        if (pzTSur != nullptr && (pzT = vuq::st_BrepOf<mox::KxmBrepTSurface>(pzTSur)).IsNull())
            return AX_BREP_FAIL(acName, 1, "pzTSur is no trimmed surface");
        KxmSmartPtr<mox::KxmBrepEdge> pzG;
        if (pzGeomEdge != nullptr && (pzG = vuq::st_BrepOf<mox::KxmBrepEdge>(pzGeomEdge)).IsNull())
            return AX_BREP_FAIL(acName, 5, "pzGeomEdge is no edge");

        // The 2D curve first: a refused input leaves nothing behind.
        st_Curve z2D;
        if (!pzG.IsNull()) {
            KxmSmartPtr<mox::KxmBrepCurve> pzCurve = pzG->GetCurve();
            // The record is copied, not shared, because the carrier edge is deleted at the end.
            if (pzCurve.IsNull() || pzCurve->GetGeometryPtr() == nullptr ||
                nwCpyNbs(pzCurve->GetGeometryPtr(), &z2D.p) != 0)
                return AX_BREP_FAIL(acName, 5, "st_CopyGeomFromEdge");
        } else if (nPoint >= 1) {
            if (st_Make2DCurve(iPointType, iOrder, nPoint, adKnot, adPoint, &z2D.p) != 0)
                return AX_BREP_FAIL(acName, 4, "st_CreateUVGeom");
        }

        KxmSmartPtr<mox::KxmBrepTEdge> pzUvc;
        if (ax_AllocateUVCrv(&pzUvc) != 0 || pzUvc.IsNull())
            return AX_BREP_FAIL(acName, 3, "ax_AllocateUVCrv");
        AX_ELEMENT* pzHandle = vuq::st_HandleOf(pzUvc);
        // The new uv-curve has no loop yet, so it is locked, as this file does with other elements
        // made without a parent. If the push onto the edge fails, the lock is taken back.
        int iRc = ax_LockElement(pzUvc);
        if (iRc != 0)
            return AX_BREP_FAIL(acName, iRc, "ax_LockElement");
        // ax_AttachUvcGeometry reads this status later to choose between replacing the curve and
        // making a new geometry.
        pzUvc->SetGeometryStatusForVuqInternalUse(z2D.p != nullptr ? 1 : 0);
        if (z2D.p != nullptr)
            st_NewUVGeom(pzUvc, z2D.Release());
        if ((iRc = ax_PushBack(pzHandle, pzEdge, AX_LIST_EDGE_UVC)) != 0) {
            ax_UnlockElement(pzUvc);
            return AX_BREP_FAIL(acName, 7, "ax_PushBack");
        }
        // Done only after the edge has accepted the uv-curve, so a failed push leaves no entry in
        // the surface.
        if (!pzT.IsNull())
            pzT->AddTEdgeForVuqInternalUse(pzUvc);
        ax_setidx(pzHandle, 0);
        pzUvc->SetBoundaryForVuqInternalUse(iBoundary);
        pzUvc->SetSeamForVuqInternalUse(0);
        pzUvc->SetDirectionForVuqInternalUse(iDirection);
        pzUvc->SetUserValueForVuqInternalUse(0, 0);
        pzUvc->SetUserValueForVuqInternalUse(1, 0);
        *ppzUvc = pzHandle;
        // The carrier edge of the 2D curve has served.
        if (pzGeomEdge != nullptr) {
            // ax_deledg takes the address of a handle, so it gets a local one. A failure here
            // comes after the uv-curve is complete and *ppzUvc is set.
            AX_ELEMENT* pzCarrier = pzGeomEdge;
            if (ax_deledg(&pzCarrier) != 0)
                return AX_BREP_FAIL(acName, 5, "ax_deledg");
        }
        return 0;
    });
}

// Gives an existing uv-curve a copy of pz2D; the caller keeps its own record. The copy is made
// before the uv-curve is touched, so a failed copy leaves the old geometry as it was.
int ax_AttachUvcGeometry(AX_ELEMENT* pzUvc, const NW_CURVE* pz2D, int iGeomStatus)
{
    static const char* const acName = "ax_AttachUvcGeometry";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_ADD_RC_EXCEPTION), [&] {
        KxmSmartPtr<mox::KxmBrepTEdge> pz = vuq::st_BrepAnyOf<mox::KxmBrepTEdge>(pzUvc);
        if (pz.IsNull() || pz2D == nullptr)
            return AX_BREP_FAIL(acName, 1, "NULL pointer");
        st_Curve zCopy;
        if (nwCpyNbs(pz2D, &zCopy.p) != 0)
            return AX_BREP_FAIL(acName, 2, "nwCpyNbs");
        KxmSmartPtr<mox::KxmBrepUVGeom> pzGeom = pz->GetUVGeom();
        // Both conditions are needed to swap the curve inside the present geometry. With status 0,
        // a geometry that is still attached is replaced by a new one.
        if (pz->GetGeometryStatusForVuqInternalUse() != 0 && !pzGeom.IsNull()) {
            pzGeom->SetUVCurveForVuqInternalUse(zCopy.Release());
            // The gap to the 3D curve was measured on the old curve.
            ax_SetGapUv3dViaUvc(pzUvc, -1);
        } else {
            st_NewUVGeom(pz, zCopy.Release());
        }
        // Storing 0 here makes the next call take the branch that builds a new geometry.
        pz->SetGeometryStatusForVuqInternalUse(iGeomStatus);
        return 0;
    });
}

// Puts a uv-curve, such as one made by ax_adduv2, into a loop. The loop itself has to pass the
// stricter st_BrepOf test.
int ax_atlpuv2(AX_ELEMENT* pzLoop, AX_ELEMENT* pzUvc)
{
    static const char* const acName = "ax_atlpuv2";
    // A uv-curve in no loop yet counts as deleted to the object model.
    KxmSmartPtr<mox::KxmBrepTEdge> pzTEdge = vuq::st_BrepAnyOf<mox::KxmBrepTEdge>(pzUvc);
    if (vuq::st_BrepOf<mox::KxmBrepLoop>(pzLoop).IsNull() || pzTEdge.IsNull())
        return AX_BREP_FAIL(acName, 1, "NULL pointer");
    // A uv-curve has no id of its own. Joining the loop would number a
    // numbered uv-curve afresh together with everything below it (its edge
    // and vertices, whose ids the body's tables know); an unnumbered one is
    // only marked (id 0) and leaves what is below it alone.
    pzTEdge->SetElementIdForMoxInternalUse(-1);
    // The id must already be reset at this point, since the numbering happens during this push.
    const int iRc = ax_PushBack(pzUvc, pzLoop, AX_LIST_LOOP_UVC);
    if (iRc != 0)
        return AX_BREP_FAIL(acName, iRc, "ax_PushBackUvc");
    return 0;
}

// Adds a loop to the current body and, if pzFace is given, to that face. A loop without a face is
// locked instead.
int ax_addlop2(AX_ELEMENT* pzFace, int iId, AX_ELEMENT** ppzLoop)
{
    static const char* const acName = "ax_addlop2";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_ADD_RC_EXCEPTION), [&] {
        _AX_BODY* pzBody = nullptr;
        if (ax_GetCurrentBody(&pzBody) != 0 || pzBody == nullptr)
            return AX_BREP_FAIL(acName, 1, "No Body");
        if (ppzLoop == nullptr)
            return AX_BREP_FAIL(acName, 2, "NULL pointer");
        if (pzFace != nullptr && vuq::st_BrepOf<mox::KxmBrepFace>(pzFace).IsNull())
            return AX_BREP_FAIL(acName, 2, "pzFace is no face");
        KxmSmartPtr<mox::KxmBrepLoop> pz;
        if (ax_AllocateLoop(&pz) != 0 || pz.IsNull())
            return AX_BREP_FAIL(acName, 3, "ax_AllocateLoop");
        AX_ELEMENT* pzLoop = vuq::st_HandleOf(pz);
        int iRc = ax_PushBack(pzLoop, pzBody, AX_LIST_BODY_LOOP);
        if (iRc != 0)
            return AX_BREP_FAIL(acName, iRc, "ax_PushBack");
        ax_setidx(pzLoop, st_StoredId(iId));
        pz->SetLoopTypeForVuqInternalUse(-1);
        pz->SetUserValueForVuqInternalUse(0, 0);
        pz->SetUserValueForVuqInternalUse(1, 0);
        // The call takes no id of its own, so the id has to be set on the loop before this.
        if ((iRc = ax_AddElementToIndexTable(pzBody, pzLoop)) != 0)
            return AX_BREP_FAIL(acName, iRc, "ax_AddElementToIndexTable");
        *ppzLoop = pzLoop;
        if (pzFace == nullptr) {
            if ((iRc = ax_LockElement(pz)) != 0)
                return AX_BREP_FAIL(acName, iRc, "ax_LockElement");
            return 0;
        }
        // *ppzLoop is already set, so the caller has the loop's handle even if the face refuses
        // it.
        if ((iRc = ax_PushBack(pzLoop, pzFace, AX_LIST_FACE_LOOP)) != 0)
            return AX_BREP_FAIL(acName, iRc, "ax_PushBack");
        return 0;
    });
}

// Makes the oriented use of a face, in a shell or, with pzShell null, locked on its own. ppzTFace
// may be null, as in the call from ax_addfac3. It is cleared first, so a refused argument leaves
// null there, but once the object exists it is set even if a later push fails.
int ax_addtfc(AX_ELEMENT* pzFace, AX_ELEMENT* pzShell, int iDirection, AX_ELEMENT** ppzTFace)
{
    static const char* const acName = "ax_addtfc";
    if (ppzTFace != nullptr)
        *ppzTFace = nullptr;
    return KXU_GUARD_RC(acName, static_cast<int>(AX_ADD_RC_EXCEPTION), [&] {
        if (vuq::st_BrepOf<mox::KxmBrepFace>(pzFace).IsNull())
            return AX_BREP_FAIL(acName, 1, "NULL pointer");
        if (pzShell != nullptr && vuq::st_BrepOf<mox::KxmBrepShell>(pzShell).IsNull())
            return AX_BREP_FAIL(acName, 1, "pzShell is no shell");
        KxmSmartPtr<mox::KxmBrepTFace> pz;
        if (ax_AllocateTFace(&pz) != 0 || pz.IsNull())
            return AX_BREP_FAIL(acName, 2, "ax_AllocateTFace");
        AX_ELEMENT* pzTFace = vuq::st_HandleOf(pz);
        if (ppzTFace != nullptr)
            *ppzTFace = pzTFace;
        // Into the shell before the face: the face then keeps its ids.
        int iRc = pzShell != nullptr ? ax_PushBack(pzTFace, pzShell, AX_LIST_SHELL_TFACE) : ax_LockElement(pz);
        if (iRc != 0)
            return AX_BREP_FAIL(acName, iRc, pzShell != nullptr ? "ax_PushBack" : "ax_LockElement");
        if ((iRc = ax_PushBack(pzTFace, pzFace, AX_LIST_FACE_TFACE)) != 0)
            return AX_BREP_FAIL(acName, iRc, "ax_PushBack");
        pz->SetDirectionForVuqInternalUse(iDirection);
        pz->SetUserValueForVuqInternalUse(0, 0);
        pz->SetUserValueForVuqInternalUse(1, 0);
        return 0;
    });
}

// Adds a face on the trimmed surface pzTSur to the current body. With a shell given it also makes
// the oriented face through ax_addtfc; iDirection is used only for that.
int ax_addfac3(AX_ELEMENT* pzShell, AX_ELEMENT* pzTSur, int iId, int iDirection, int iLayer, int iDisplay, int iPick,
               int iLineType, AX_MATERIAL_COLOR zColor, AX_ELEMENT** ppzFace)
{
    static const char* const acName = "ax_addfac3";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_ADD_RC_EXCEPTION), [&] {
        _AX_BODY* pzBody = nullptr;
        if (ax_GetCurrentBody(&pzBody) != 0 || pzBody == nullptr)
            return AX_BREP_FAIL(acName, 1, "No Body");
        if (vuq::st_BrepOf<mox::KxmBrepTSurface>(pzTSur).IsNull())
            return AX_BREP_FAIL(acName, 2, "No TSur");
        if (ppzFace == nullptr)
            return AX_BREP_FAIL(acName, 3, "NULL pointer");
        if (pzShell != nullptr && vuq::st_BrepOf<mox::KxmBrepShell>(pzShell).IsNull())
            return AX_BREP_FAIL(acName, 22, "pzShell is no shell");
        KxmSmartPtr<mox::KxmBrepFace> pz;
        if (ax_AllocateFace(&pz) != 0 || pz.IsNull())
            return AX_BREP_FAIL(acName, 11, "ax_AllocateFace");
        AX_ELEMENT* pzFace = vuq::st_HandleOf(pz);
        if (ax_PushBack(pzFace, pzBody, AX_LIST_BODY_FACE) != 0)
            return AX_BREP_FAIL(acName, 13, "ax_PushBack");
        ax_setidx(pzFace, st_StoredId(iId));
        pz->SetTrimStatusForVuqInternalUse(0);
        pz->SetCreateStatusForVuqInternalUse(1);
        pz->SetUserValueForVuqInternalUse(0, 0);
        pz->SetUserValueForVuqInternalUse(1, 0);
        *ppzFace = pzFace;
        if (ax_PushBack(pzFace, pzTSur, AX_LIST_TSUR_FACE) != 0)
            return AX_BREP_FAIL(acName, 21, "ax_PushBack");
        // The oriented face's handle isn't needed here, hence the nullptr. Code 22 stands both for
        // a handle that is no shell and for a failure in ax_addtfc.
        if (pzShell != nullptr && ax_addtfc(pzFace, pzShell, iDirection, nullptr) != 0)
            return AX_BREP_FAIL(acName, 22, "ax_addtfc");
        // Comes after the surface and shell steps, so a face that fails in either is not entered
        // in the table.
        if (ax_AddElementToIndexTable(pzBody, pzFace) != 0)
            return AX_BREP_FAIL(acName, 23, "ax_AddElementToIndexTable");
        // The new count is one above the present overall count, so 6 gives 7. It is reached only
        // when every step before it has succeeded.
        pz->SetModifyCountsForVuqInternalUse(1, pz->GetOverallModifyCountForVuqInternalUse() + 1);
        return 0;
    });
}

// Finds or makes a shell and adds it to pzVolume if given. Calling it with id 12 for one volume
// and again for a second makes one shell: the second call finds it and only pushes it into the
// second volume.
int ax_addshl2(AX_ELEMENT* pzVolume, int iId, int iOpenClose, AX_ELEMENT** ppzShell)
{
    static const char* const acName = "ax_addshl2";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_ADD_RC_EXCEPTION), [&] {
        _AX_BODY* pzBody = nullptr;
        if (ax_GetCurrentBody(&pzBody) != 0 || pzBody == nullptr || ppzShell == nullptr)
            return AX_BREP_FAIL(acName, 1, "NULL pointer");
        if (pzVolume != nullptr && vuq::st_BrepOf<mox::KxmBrepVolume>(pzVolume).IsNull())
            return AX_BREP_FAIL(acName, 1, "pzVolume is no volume");
        // An id of 0 means no id: it names no shell to use again.
        AX_ELEMENT* pzShell = nullptr;
        // A failed search counts as not found and leads to a new shell.
        if (iId > 0 && ax_SearchElementByIdInBody(pzBody, AX_TYPE_SHELL, iId, &pzShell) != 0)
            pzShell = nullptr;
        const bool bNew = pzShell == nullptr;
        KxmSmartPtr<mox::KxmBrepShell> pz;
        int iRc = 0;
        // A shell that was found keeps its open/close state and user values; iOpenClose counts
        // only for a new one. pz stays null for a found shell, so use it only where bNew holds.
        if (bNew) {
            if (ax_AllocateShell(&pz) != 0 || pz.IsNull())
                return AX_BREP_FAIL(acName, 3, "ax_AllocateShell");
            pzShell = vuq::st_HandleOf(pz);
            if ((iRc = ax_PushBack(pzShell, pzBody, AX_LIST_BODY_SHELL)) != 0)
                return AX_BREP_FAIL(acName, iRc, "ax_PushBack");
            ax_setidx(pzShell, st_StoredId(iId));
            pz->SetOpenCloseForVuqInternalUse(iOpenClose);
            pz->SetUserValueForVuqInternalUse(0, 0);
            pz->SetUserValueForVuqInternalUse(1, 0);
            if (ax_AddElementToIndexTable(pzBody, pzShell) != 0)
                return AX_BREP_FAIL(acName, 2, "ax_AddElementToIndexTable");
        }
        // A found shell with no volume given needs neither step: iRc is still 0 and its handle is
        // returned as it is.
        if (pzVolume != nullptr)
            iRc = ax_PushBack(pzShell, pzVolume, AX_LIST_VOLUME_SHELL);
        else if (bNew)
            iRc = ax_LockElement(pz);
        if (iRc != 0)
            return AX_BREP_FAIL(acName, iRc, pzVolume != nullptr ? "ax_PushBack" : "ax_LockElement");
        *ppzShell = pzShell;
        return 0;
    });
}

// Adds a volume with its tolerances and optional name to pzBody.
int ax_addvol3(AX_ELEMENT* pzBody, int iId, int iLayer, int iDisplay, int iPick, AX_MATERIAL_COLOR zColor,
               double dCoincTol, double dMinCurveLen, const char* acName2, AX_ELEMENT** ppzVolume)
{
    static const char* const acName = "ax_addvol3";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_ADD_RC_EXCEPTION), [&] {
        _AX_BODY* pzCurrent = nullptr;
        AX_ELEMENT* pzOld = nullptr;
        // If the current body already has a volume with this id, nothing is added and the call
        // ends with 0. Ids of 0 or below are not searched for, so they lead to a new volume on
        // each call.
        if (iId > 0 && ax_GetCurrentBody(&pzCurrent) == 0 && pzCurrent != nullptr &&
            ax_SearchElementByIdInBody(pzCurrent, AX_TYPE_VOLUME, iId, &pzOld) == 0 && pzOld != nullptr)
            return 0;
        if (pzBody == nullptr || pzBody->m_eTypeSelf != AX_TYPE_BODY)
            return AX_BREP_FAIL(acName, 2, "NULL Body");
        if (ppzVolume == nullptr)
            return AX_BREP_FAIL(acName, 3, "NULL pointer");
        KxmSmartPtr<mox::KxmBrepVolume> pz;
        if (ax_AllocateVolume(&pz) != 0 || pz.IsNull())
            return AX_BREP_FAIL(acName, 11, "ax_AllocateVolume");
        AX_ELEMENT* pzVolume = vuq::st_HandleOf(pz);
        if (ax_PushBack(pzVolume, pzBody, AX_LIST_BODY_VOLUME) != 0)
            return AX_BREP_FAIL(acName, 21, "ax_PushBack");
        ax_setidx(pzVolume, st_StoredId(iId));
        double dUnit = 1.0;
        if (ax_GetModelUnit(ax_GetModel(), &dUnit) != 0)
            return AX_BREP_FAIL(acName, 31, "ax_GetModelUnit");
        // Only positive tolerances are scaled by the model unit: with a unit of 0.001, 0.01 is
        // stored as 0.00001. Zero and negative values are stored unscaled, so -1 stays -1 in any
        // unit.
        pz->SetFloatingPointProperty("$CoincTol", dCoincTol > 0.0 ? dCoincTol * dUnit : dCoincTol);
        pz->SetFloatingPointProperty("$MinCurveLen", dMinCurveLen > 0.0 ? dMinCurveLen * dUnit : dMinCurveLen);
        // A null or empty name sets no property at all.
        if (acName2 != nullptr && acName2[0] != '\0')
            pz->SetTextProperty("$Name", acName2);
        pz->SetDummyForVuqInternalUse(0, 0);
        pz->SetDummyForVuqInternalUse(1, 0);
        // *ppzVolume is written only after this last step, so on failure the caller's handle is
        // unchanged.
        if (ax_AddElementToIndexTable(pzBody, pzVolume) != 0)
            return AX_BREP_FAIL(acName, 41, "ax_AddElementToIndexTable");
        *ppzVolume = pzVolume;
        return 0;
    });
}
