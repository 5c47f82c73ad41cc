// Test support of the B-rep editing tests: legacy bodies built the way the
// readers build them, and the invariants a closed shell keeps.
//
//   BrepBodyFixture   a kernel model with the element lists registered and
//                     sensible tolerances; NewBody() gives empty bodies.
//   BrepBodyBuilder   adds vertices, line edges, volumes, shells and planar
//                     faces (trimmed surface, loop, uv-curves, t-face) to one
//                     body, numbering each kind 1, 2, ... in creation order;
//                     AddLoop gives a planar face further (inner) loops.
//   AddCube           an axis-aligned cube, or an open box (faces left out);
//   AddBox            the same with three edge lengths; AddHexahedron on
//                     eight given corners.
//   CheckClosedShell  every edge used by two faces in opposite senses (as the
//                     faces' uses in the shell turn them), loops
//                     closed, vertex uses consistent, ids in the tables.
//
// Handles are object headers; the builder keeps them by kind in creation
// order (index = id - 1 for the first builder of a body; a later builder's
// ids continue above the body's largest).
#ifndef BREP_BODY_TEST_SUPPORT_H
#define BREP_BODY_TEST_SUPPORT_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/model_data/ax_setidx.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/copy_combine/ax_DeleteBody.h"
#include "vuq_element/brep_edit/copy_combine/ax_addbdy.h"
#include "vuq_env/environment/ax_AllocateElement.h"
#include "vuq_env/environment/ax_InitializeBody.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"
#include "vuq_list/KliListTestSupport.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_list/ax_ListInterfaceTable.h"
#include "vuq_polygon/ax_LockElement.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_assembly/KxmBody.h"
#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/brep/KxmBrepCurve.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepLoop.h"
#include "mox_model/brep/KxmBrepPoint.h"
#include "mox_model/brep/KxmBrepShell.h"
#include "mox_model/brep/KxmBrepSurface.h"
#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/brep/KxmBrepTFace.h"
#include "mox_model/brep/KxmBrepTVertex.h"
#include "mox_model/brep/KxmBrepUVGeom.h"
#include "mox_model/brep/KxmBrepVertex.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmObjectHeader.h"
#include "mox_model/rep/KxmBrepTSurface.h"
#include "mox_model/rep/KxmBrepVolume.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace axtest {

// ---- Handles and objects ----

template <class T>
AX_ELEMENT* BrepHandleOf(const mox::KxmSmartPtr<T>& pz)
{
    return reinterpret_cast<AX_ELEMENT*>(pz.GetObjectHeader());
}

// The object of a handle when it is a T, else null (also for null).
template <class T>
mox::KxmSmartPtr<T> BrepObjectOf(AX_ELEMENT* p)
{
    mox::KxmSmartPtr<T> pz;
    if (p != nullptr)
        mox::KxmSmartPtr<mox::KxmObject>(reinterpret_cast<mox::KxmObjectHeader*>(p)).DynamicCast(pz);
    return pz;
}

inline int32_t BrepIdOf(AX_ELEMENT* p)
{
    int32_t iId = -999;
    ax_getidx(p, &iId);
    return iId;
}

// The elements of a list in ring order from the first.
inline std::vector<AX_ELEMENT*> BrepListOf(AX_ELEMENT* pParent, int iListType)
{
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    std::vector<AX_ELEMENT*> v;
    if (ax_GetAllElement(pParent, iListType, &n, &ap) != 0)
        return v;
    v.assign(ap, ap + n);
    void* pv = ap;
    ax_free(&pv);
    return v;
}

// The faces of an edge's uv-curves, in list order (a face twice for a seam).
inline std::vector<AX_ELEMENT*> BrepFacesOfEdge(AX_ELEMENT* pEdge)
{
    std::vector<AX_ELEMENT*> v;
    for (AX_ELEMENT* pUvc : BrepListOf(pEdge, AX_LIST_EDGE_UVC)) {
        AX_ELEMENT *pLoop = nullptr, *pFace = nullptr;
        EXPECT_EQ(0, ax_GetUvcLoop(pUvc, &pLoop));
        EXPECT_EQ(0, ax_GetLoopFace(pLoop, &pFace));
        v.push_back(pFace);
    }
    return v;
}

// The faces of a shell's face uses, in list order.
inline std::vector<AX_ELEMENT*> BrepFacesOfShell(AX_ELEMENT* pShell)
{
    std::vector<AX_ELEMENT*> v;
    for (AX_ELEMENT* pTFace : BrepListOf(pShell, AX_LIST_SHELL_TFACE)) {
        AX_ELEMENT* pFace = nullptr;
        EXPECT_EQ(0, ax_GetTFaceFace(pTFace, &pFace));
        v.push_back(pFace);
    }
    return v;
}

// A handle whose element has been deleted from the model (detached and out
// of its body's list) while the holder keeps its header alive: what a
// caller is left with after a deletion.
class BrepDeletedHandle {
public:
    explicit BrepDeletedHandle(AX_ELEMENT* p) : m_pzObject(reinterpret_cast<mox::KxmObjectHeader*>(p))
    {
        mox::KxmSmartPtr<mox::KxmElement> pzElement;
        m_pzObject.DynamicCast(pzElement);
        if (pzElement.IsNull())
            return;
        pzElement->DeleteElement();
        static const int aiBodyList[] = {AX_LIST_BODY_VERTEX, -1, AX_LIST_BODY_EDGE, -1, AX_LIST_BODY_TSUR,
                                         AX_LIST_BODY_LOOP, AX_LIST_BODY_FACE, -1, AX_LIST_BODY_SHELL,
                                         AX_LIST_BODY_VOLUME};
        const int iType = p->m_eTypeSelf;
        if (iType < 10 && aiBodyList[iType] >= 0) {
            int fEmpty = 0;
            ax_RemoveFromList(p, aiBodyList[iType], &fEmpty);
            ax_UnlockElement(m_pzObject);
        }
        EXPECT_TRUE(pzElement->IsDeletedObject());
    }
    AX_ELEMENT* Get() const { return reinterpret_cast<AX_ELEMENT*>(m_pzObject.GetObjectHeader()); }

private:
    mox::KxmSmartPtr<mox::KxmObject> m_pzObject;
};

// ---- Building ----

using BrepPoint3 = std::array<double, 3>;

// One oriented use of an edge in a loop: +1 along the edge, -1 against it.
struct BrepEdgeUse {
    AX_ELEMENT* pEdge;
    int iSense;
};

// What the builder made, by kind; index = id - 1.
struct BrepHandles {
    std::vector<AX_ELEMENT*> vVertex, vEdge, vUvc, vLoop, vFace, vTSur, vTFace, vShell, vVolume;
};

// Adds elements to one body the way the readers do: allocation, the body's
// list, the id, the index table; children joined through the list layer;
// elements without owner locked until a list takes them.
class BrepBodyBuilder {
public:
    // Ids continue above the largest the body's tables know.
    explicit BrepBodyBuilder(_AX_BODY* pzBody) : m_pzBody(pzBody)
    {
        for (int iType : {AX_TYPE_VERTEX, AX_TYPE_EDGE, AX_TYPE_TSUR, AX_TYPE_LOOP, AX_TYPE_FACE, AX_TYPE_SHELL,
                          AX_TYPE_VOLUME}) {
            AX_INDEX_TABLE* pzTable = nullptr;
            int32_t iMax = 0;
            if (ax_GetElementIndexTable(pzBody, iType, &pzTable) == 0 && ax_GetIndexMaxIndex(pzTable, &iMax) == 0)
                m_miBase[iType] = iMax;
        }
    }

    _AX_BODY* Body() const { return m_pzBody; }
    const BrepHandles& Handles() const { return m_zHandles; }

    AX_ELEMENT* AddVertex(const BrepPoint3& p)
    {
        mox::KxmSmartPtr<mox::KxmBrepPoint> pzPoint;
        mox::KxmSmartPtr<mox::KxmBrepVertex> pzVertex;
        Expect(ax_AllocatePoint(&pzPoint), "ax_AllocatePoint");
        Expect(ax_AllocateVertex(&pzVertex), "ax_AllocateVertex");
        pzVertex->SetPoint(pzPoint);
        pzPoint->SetCoordForVuqInternalUse(p[0], p[1], p[2]);
        pzVertex->SetStatusForVuqInternalUse(0);
        AX_ELEMENT* pVertex = BrepHandleOf(pzVertex);
        Keep(pVertex, Next(AX_TYPE_VERTEX, m_zHandles.vVertex));
        Expect(ax_setidx(pVertex, Next(AX_TYPE_VERTEX, m_zHandles.vVertex)), "ax_setidx");
        Expect(ax_PushBack(pVertex, Body(), AX_LIST_BODY_VERTEX), "ax_PushBack(vertex)");
        Expect(ax_AddElementToIndexTable(Body(), pVertex), "ax_AddElementToIndexTable(vertex)");
        m_zHandles.vVertex.push_back(pVertex);
        RestoreIds();
        return pVertex;
    }

    // A straight edge from the start to the end vertex on a line curve of
    // order 2 over [0, 1].
    AX_ELEMENT* AddLineEdge(AX_ELEMENT* pStart, AX_ELEMENT* pEnd)
    {
        const BrepPoint3 a = PointOf(pStart), b = PointOf(pEnd);
        const double adCpnt[8] = {a[0], a[1], a[2], 1.0, b[0], b[1], b[2], 1.0};
        const double adKnot[4] = {0.0, 0.0, 1.0, 1.0};
        NW_CURVE* pzNurbs = nullptr;
        Expect(nwStNURB2(2, 2, adCpnt, adKnot, 3, 0, &pzNurbs), "nwStNURB2");
        pzNurbs->clsflg = 0;

        mox::KxmSmartPtr<mox::KxmBrepCurve> pzCurve;
        Expect(ax_AllocateCurve(&pzCurve), "ax_AllocateCurve");
        Expect(ax_LockElement(pzCurve), "ax_LockElement(curve)");
        pzCurve->SetCurveForVuqInternalUse(pzNurbs);
        pzCurve->SetDegenerateForVuqInternalUse(0);
        pzCurve->SetLengthForVuqInternalUse(0, -1.0);

        mox::KxmSmartPtr<mox::KxmBrepEdge> pzEdge;
        Expect(ax_AllocateEdge(&pzEdge), "ax_AllocateEdge");
        AX_ELEMENT* pEdge = BrepHandleOf(pzEdge);
        Expect(ax_PushBack(pEdge, Body(), AX_LIST_BODY_EDGE), "ax_PushBack(edge)");
        pzEdge->SetCurve(pzCurve);
        Expect(ax_UnlockElement(pzCurve), "ax_UnlockElement(curve)");
        Keep(pEdge, Next(AX_TYPE_EDGE, m_zHandles.vEdge));
        Expect(ax_setidx(pEdge, Next(AX_TYPE_EDGE, m_zHandles.vEdge)), "ax_setidx");
        Expect(ax_AddElementToIndexTable(Body(), pEdge), "ax_AddElementToIndexTable(edge)");
        Attach(pzEdge, pStart, true);
        Attach(pzEdge, pEnd, false);
        m_zHandles.vEdge.push_back(pEdge);
        RestoreIds();
        return pEdge;
    }

    AX_ELEMENT* AddVolume()
    {
        mox::KxmSmartPtr<mox::KxmBrepVolume> pzVolume;
        Expect(ax_AllocateVolume(&pzVolume), "ax_AllocateVolume");
        AX_ELEMENT* pVolume = BrepHandleOf(pzVolume);
        Keep(pVolume, Next(AX_TYPE_VOLUME, m_zHandles.vVolume));
        Expect(ax_setidx(pVolume, Next(AX_TYPE_VOLUME, m_zHandles.vVolume)), "ax_setidx");
        Expect(ax_PushBack(pVolume, Body(), AX_LIST_BODY_VOLUME), "ax_PushBack(volume)");
        Expect(ax_AddElementToIndexTable(Body(), pVolume), "ax_AddElementToIndexTable(volume)");
        m_zHandles.vVolume.push_back(pVolume);
        RestoreIds();
        return pVolume;
    }

    // A closed shell (open/close flag 1) in the volume.
    AX_ELEMENT* AddShell(AX_ELEMENT* pVolume)
    {
        mox::KxmSmartPtr<mox::KxmBrepShell> pzShell;
        Expect(ax_AllocateShell(&pzShell), "ax_AllocateShell");
        AX_ELEMENT* pShell = BrepHandleOf(pzShell);
        Keep(pShell, Next(AX_TYPE_SHELL, m_zHandles.vShell));
        Expect(ax_setidx(pShell, Next(AX_TYPE_SHELL, m_zHandles.vShell)), "ax_setidx");
        pzShell->SetOpenCloseForVuqInternalUse(0); // closed
        Expect(ax_PushBack(pShell, Body(), AX_LIST_BODY_SHELL), "ax_PushBack(shell)");
        Expect(ax_AddElementToIndexTable(Body(), pShell), "ax_AddElementToIndexTable(shell)");
        Expect(ax_PushBack(pShell, pVolume, AX_LIST_VOLUME_SHELL), "ax_PushBack(shell in volume)");
        m_zHandles.vShell.push_back(pShell);
        RestoreIds();
        return pShell;
    }

    // A planar face bounded by one outer loop of the oriented edges, which
    // must follow each other. The surface is the plane through the first
    // three loop vertices, parametrised from the first vertex along the
    // first edge (u) and back along the last edge (v), so that a rectangle's
    // uv-curves lie on the sides of [0, 1] x [0, 1]; a loop that reaches
    // past that square gets the directions stretched and the origin moved
    // until the square covers it. The t-face goes into the shell (none for
    // a null shell) with direction 1.
    AX_ELEMENT* AddPlanarFace(AX_ELEMENT* pShell, const std::vector<BrepEdgeUse>& vUses)
    {
        std::vector<BrepPoint3> vCorner;
        for (const BrepEdgeUse& use : vUses)
            vCorner.push_back(PointOf(use.iSense > 0 ? StartOf(use.pEdge) : EndOf(use.pEdge)));
        BrepPoint3 o = vCorner.front();
        BrepPoint3 du = Minus(vCorner[1], o), dv = Minus(vCorner.back(), o);
        double u0 = 0.0, u1 = 1.0, v0 = 0.0, v1 = 1.0;
        for (const BrepPoint3& p : vCorner) {
            const std::array<double, 2> uv = UvOf(o, du, dv, p);
            u0 = std::min(u0, uv[0]), u1 = std::max(u1, uv[0]);
            v0 = std::min(v0, uv[1]), v1 = std::max(v1, uv[1]);
        }
        for (int k = 0; k < 3; ++k)
            o[k] += u0 * du[k] + v0 * dv[k];
        for (int k = 0; k < 3; ++k)
            du[k] *= u1 - u0, dv[k] *= v1 - v0;

        // Trimmed surface on the plane.
        AX_ELEMENT* pTSur = AddPlaneTSur(o, du, dv);
        mox::KxmSmartPtr<mox::KxmBrepTSurface> pzTSur = BrepObjectOf<mox::KxmBrepTSurface>(pTSur);

        // Face on it, in the body and the shell.
        mox::KxmSmartPtr<mox::KxmBrepFace> pzFace;
        Expect(ax_AllocateFace(&pzFace), "ax_AllocateFace");
        AX_ELEMENT* pFace = BrepHandleOf(pzFace);
        Keep(pFace, Next(AX_TYPE_FACE, m_zHandles.vFace));
        Expect(ax_setidx(pFace, Next(AX_TYPE_FACE, m_zHandles.vFace)), "ax_setidx");
        pzFace->SetTrimStatusForVuqInternalUse(0);
        pzFace->SetCreateStatusForVuqInternalUse(1);
        Expect(ax_PushBack(pFace, Body(), AX_LIST_BODY_FACE), "ax_PushBack(face)");
        Expect(ax_PushBack(pFace, pTSur, AX_LIST_TSUR_FACE), "ax_PushBack(face on tsur)");
        if (pShell != nullptr)
            AddTFace(pFace, pShell);
        Expect(ax_AddElementToIndexTable(Body(), pFace), "ax_AddElementToIndexTable(face)");
        m_zHandles.vFace.push_back(pFace);

        m_mzPlane[pFace] = {o, du, dv};
        AddLoop(pFace, vUses, 0);
        RestoreIds();
        return pFace;
    }

    // A loop of the oriented edges in the face made by AddPlanarFace (type
    // 0 outer, 1 inner), one uv-curve per use on the face's plane.
    AX_ELEMENT* AddLoop(AX_ELEMENT* pFace, const std::vector<BrepEdgeUse>& vUses, int iLoopType)
    {
        const std::array<BrepPoint3, 3>& zPlane = m_mzPlane.at(pFace);
        const BrepPoint3 &o = zPlane[0], &du = zPlane[1], &dv = zPlane[2];
        mox::KxmSmartPtr<mox::KxmBrepTSurface> pzTSur = BrepObjectOf<mox::KxmBrepFace>(pFace)->GetTSurface();
        mox::KxmSmartPtr<mox::KxmBrepLoop> pzLoop;
        Expect(ax_AllocateLoop(&pzLoop), "ax_AllocateLoop");
        AX_ELEMENT* pLoop = BrepHandleOf(pzLoop);
        Keep(pLoop, Next(AX_TYPE_LOOP, m_zHandles.vLoop));
        Expect(ax_setidx(pLoop, Next(AX_TYPE_LOOP, m_zHandles.vLoop)), "ax_setidx");
        pzLoop->SetLoopTypeForVuqInternalUse(-1);
        Expect(ax_PushBack(pLoop, Body(), AX_LIST_BODY_LOOP), "ax_PushBack(loop)");
        Expect(ax_AddElementToIndexTable(Body(), pLoop), "ax_AddElementToIndexTable(loop)");
        Expect(ax_PushBack(pLoop, pFace, AX_LIST_FACE_LOOP), "ax_PushBack(loop in face)");
        pzLoop->SetLoopTypeForVuqInternalUse(iLoopType);
        m_zHandles.vLoop.push_back(pLoop);

        // One uv-curve per edge use, running along its edge in uv.
        for (const BrepEdgeUse& use : vUses) {
            const BrepPoint3 a = PointOf(StartOf(use.pEdge)), b = PointOf(EndOf(use.pEdge));
            const std::array<double, 2> uvA = UvOf(o, du, dv, a), uvB = UvOf(o, du, dv, b);
            AX_ELEMENT* pUvc = AddUvc(pzTSur, use.pEdge, use.iSense, BoundaryFlagOf(uvA, uvB), uvA, uvB);
            Expect(ax_PushBack(pUvc, pLoop, AX_LIST_LOOP_UVC), "ax_PushBack(uvc in loop)");
        }
        RestoreIds();
        return pLoop;
    }

    // A uv-curve of the edge on the trimmed surface, in no loop (locked, as
    // the readers leave it); 2D line from uvA to uvB.
    AX_ELEMENT* AddUvc(const mox::KxmSmartPtr<mox::KxmBrepTSurface>& pzTSur, AX_ELEMENT* pEdge, int iSense,
                       int iBoundary, const std::array<double, 2>& uvA, const std::array<double, 2>& uvB)
    {
        mox::KxmSmartPtr<mox::KxmBrepTEdge> pzUvc;
        Expect(ax_AllocateUVCrv(&pzUvc), "ax_AllocateUVCrv");
        AX_ELEMENT* pUvc = BrepHandleOf(pzUvc);
        Expect(ax_LockElement(pzUvc), "ax_LockElement(uvc)");
        pzUvc->SetGeometryStatusForVuqInternalUse(1);

        const double adCpnt[8] = {uvA[0], uvA[1], 0.0, 1.0, uvB[0], uvB[1], 0.0, 1.0};
        const double adKnot[4] = {0.0, 0.0, 1.0, 1.0};
        NW_CURVE* pz2D = nullptr;
        Expect(nwStNURB2(2, 2, adCpnt, adKnot, 2, 0, &pz2D), "nwStNURB2(2D)");
        mox::KxmSmartPtr<mox::KxmBrepUVGeom> pzUVGeom;
        Expect(ax_AllocateUVGeom(&pzUVGeom), "ax_AllocateUVGeom");
        pzUvc->SetUVGeom(pzUVGeom);
        pzUVGeom->SetUVCurveForVuqInternalUse(pz2D);

        Expect(ax_PushBack(pUvc, pEdge, AX_LIST_EDGE_UVC), "ax_PushBack(uvc on edge)");
        pzTSur->AddTEdgeForVuqInternalUse(pzUvc);
        Expect(ax_setidx(pUvc, 0), "ax_setidx");
        pzUvc->SetBoundaryForVuqInternalUse(iBoundary);
        pzUvc->SetSeamForVuqInternalUse(0);
        pzUvc->SetDirectionForVuqInternalUse(iSense);
        Keep(pUvc, 0);
        m_zHandles.vUvc.push_back(pUvc);
        RestoreIds();
        return pUvc;
    }

    // The use of the face in the shell.
    AX_ELEMENT* AddTFace(AX_ELEMENT* pFace, AX_ELEMENT* pShell)
    {
        mox::KxmSmartPtr<mox::KxmBrepTFace> pzTFace;
        Expect(ax_AllocateTFace(&pzTFace), "ax_AllocateTFace");
        AX_ELEMENT* pTFace = BrepHandleOf(pzTFace);
        Expect(ax_PushBack(pTFace, pShell, AX_LIST_SHELL_TFACE), "ax_PushBack(tface in shell)");
        Expect(ax_PushBack(pTFace, pFace, AX_LIST_FACE_TFACE), "ax_PushBack(tface of face)");
        pzTFace->SetDirectionForVuqInternalUse(1);
        m_zHandles.vTFace.push_back(pTFace);
        RestoreIds();
        return pTFace;
    }

    // A trimmed surface on the plane o + u du + v dv, u and v in [0, 1].
    AX_ELEMENT* AddPlaneTSur(const BrepPoint3& o, const BrepPoint3& du, const BrepPoint3& dv)
    {
        std::vector<double> vdCpnt;
        for (int i = 0; i < 2; ++i) {      // u
            for (int j = 0; j < 2; ++j) {  // v fastest
                for (int k = 0; k < 3; ++k)
                    vdCpnt.push_back(o[k] + i * du[k] + j * dv[k]);
                vdCpnt.push_back(1.0);
            }
        }
        const double adKnot[4] = {0.0, 0.0, 1.0, 1.0};
        NF_SURFACE* pzNurbs = nullptr;
        Expect(nfStNURB(2, 2, 2, 2, vdCpnt.data(), adKnot, adKnot, &pzNurbs), "nfStNURB");
        pzNurbs->uclsflg = pzNurbs->vclsflg = 0;
        pzNurbs->upolflg = pzNurbs->vpolflg = 0;
        pzNurbs->uratflg = pzNurbs->vratflg = 0;

        mox::KxmSmartPtr<mox::KxmBrepSurface> pzSurface;
        Expect(ax_AllocateSurface(&pzSurface), "ax_AllocateSurface");
        Expect(ax_LockElement(pzSurface), "ax_LockElement(surface)");
        pzSurface->SetSurfaceForVuqInternalUse(pzNurbs);

        mox::KxmSmartPtr<mox::KxmBrepTSurface> pzTSur;
        Expect(ax_AllocateTSur(&pzTSur), "ax_AllocateTSur");
        AX_ELEMENT* pTSur = BrepHandleOf(pzTSur);
        Expect(ax_PushBack(pTSur, Body(), AX_LIST_BODY_TSUR), "ax_PushBack(tsur)");
        pzTSur->SetSurface(pzSurface);
        Expect(ax_UnlockElement(pzSurface), "ax_UnlockElement(surface)");
        Keep(pTSur, Next(AX_TYPE_TSUR, m_zHandles.vTSur));
        Expect(ax_setidx(pTSur, Next(AX_TYPE_TSUR, m_zHandles.vTSur)), "ax_setidx");
        Expect(ax_AddElementToIndexTable(Body(), pTSur), "ax_AddElementToIndexTable(tsur)");
        m_zHandles.vTSur.push_back(pTSur);
        RestoreIds();
        return pTSur;
    }

    static BrepPoint3 PointOf(AX_ELEMENT* pVertex)
    {
        mox::KxmSmartPtr<mox::KxmBrepVertex> pz = BrepObjectOf<mox::KxmBrepVertex>(pVertex);
        const double* ad = pz->GetPoint()->GetCoord();
        return {ad[0], ad[1], ad[2]};
    }
    static AX_ELEMENT* StartOf(AX_ELEMENT* pEdge)
    {
        return BrepHandleOf(BrepObjectOf<mox::KxmBrepEdge>(pEdge)->GetStartVertex());
    }
    static AX_ELEMENT* EndOf(AX_ELEMENT* pEdge)
    {
        return BrepHandleOf(BrepObjectOf<mox::KxmBrepEdge>(pEdge)->GetEndVertex());
    }

private:
    // A failed step ends the building: the test fails with the step's name.
    static void Expect(int iRc, const char* acWhat)
    {
        if (iRc == 0)
            return;
        ADD_FAILURE() << acWhat << " returned " << iRc;
        throw std::runtime_error(acWhat);
    }
    int32_t Next(int iType, const std::vector<AX_ELEMENT*>& v) const
    {
        auto it = m_miBase.find(iType);
        return (it == m_miBase.end() ? 0 : it->second) + static_cast<int32_t>(v.size()) + 1;
    }

    // The object model numbers elements that join a comp rep's back net
    // from the scope's counter, overwriting ids given before, and the
    // kernel's plug-in (when registered) enters them in the tables under
    // each id they pass through. The ids given here are put back after
    // every step, each element held once under its id.
    void Keep(AX_ELEMENT* p, int32_t iId) { m_vzIds.emplace_back(p, iId); }
    void RestoreIds()
    {
        // An operation between two steps may have deleted elements made
        // here: only those still in the body are read.
        std::set<AX_ELEMENT*> setLive;
        AX_ELEMENT* pBody = m_pzBody;
        for (int iList : {AX_LIST_BODY_VERTEX, AX_LIST_BODY_EDGE, AX_LIST_BODY_TSUR, AX_LIST_BODY_LOOP,
                          AX_LIST_BODY_FACE, AX_LIST_BODY_SHELL, AX_LIST_BODY_VOLUME})
            for (AX_ELEMENT* p : BrepListOf(pBody, iList)) {
                setLive.insert(p);
                if (iList == AX_LIST_BODY_LOOP)
                    for (AX_ELEMENT* pUvc : BrepListOf(p, AX_LIST_LOOP_UVC))
                        setLive.insert(pUvc);
                else if (iList == AX_LIST_BODY_EDGE)
                    for (AX_ELEMENT* pUvc : BrepListOf(p, AX_LIST_EDGE_UVC))
                        setLive.insert(pUvc);
            }
        for (const auto& zId : m_vzIds) {
            if (setLive.count(zId.first) == 0)
                continue;
            if (BrepIdOf(zId.first) != zId.second)
                Expect(ax_setidx(zId.first, zId.second), "ax_setidx(restore)");
            AX_INDEX_TABLE* pzTable = nullptr;
            if (zId.first->m_eTypeSelf == AX_TYPE_UVCRV ||
                ax_GetElementIndexTable(m_pzBody, zId.first->m_eTypeSelf, &pzTable) != 0 || pzTable->pzIdMap == nullptr)
                continue;
            for (auto it = pzTable->pzIdMap->begin(); it != pzTable->pzIdMap->end();)
                it = it->second == zId.first ? pzTable->pzIdMap->erase(it) : std::next(it);
            pzTable->pzUnnumberedSet->erase(zId.first);
            Expect(ax_AddElementToIndexTable2(pzTable, zId.second, zId.first), "ax_AddElementToIndexTable2");
        }
    }

    static BrepPoint3 Minus(const BrepPoint3& a, const BrepPoint3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
    static double Dot(const BrepPoint3& a, const BrepPoint3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

    // (u, v) of a point of the plane o + u du + v dv.
    static std::array<double, 2> UvOf(const BrepPoint3& o, const BrepPoint3& du, const BrepPoint3& dv,
                                      const BrepPoint3& p)
    {
        const BrepPoint3 d = Minus(p, o);
        const double a = Dot(du, du), b = Dot(du, dv), c = Dot(dv, dv);
        const double e = Dot(d, du), f = Dot(d, dv), det = a * c - b * b;
        return {(e * c - f * b) / det, (f * a - e * b) / det};
    }
    // The side of the unit parameter square that a uv-curve lies on: 1 v = 0,
    // 2 v = 1, 3 u = 0, 4 u = 1; 0 inside.
    static int BoundaryFlagOf(const std::array<double, 2>& a, const std::array<double, 2>& b)
    {
        auto at = [](double x, double y) { return std::fabs(x - y) < 1e-12; };
        if (at(a[1], 0.0) && at(b[1], 0.0))
            return 1;
        if (at(a[1], 1.0) && at(b[1], 1.0))
            return 2;
        if (at(a[0], 0.0) && at(b[0], 0.0))
            return 3;
        if (at(a[0], 1.0) && at(b[0], 1.0))
            return 4;
        return 0;
    }

    // A vertex at the edge's start or end, as ax_AttachVertexToEdge does it.
    static void Attach(const mox::KxmSmartPtr<mox::KxmBrepEdge>& pzEdge, AX_ELEMENT* pVertex, bool bStart)
    {
        mox::KxmSmartPtr<mox::KxmBrepVertex> pzVertex = BrepObjectOf<mox::KxmBrepVertex>(pVertex);
        if (pzVertex->IsIsolatedVertex())
            pzVertex->RemoveFromOwnerCompRepScope();
        if (bStart)
            pzEdge->SetStartVertex(pzVertex);
        else
            pzEdge->SetEndVertex(pzVertex);
    }

    _AX_BODY* m_pzBody;
    BrepHandles m_zHandles;
    std::vector<std::pair<AX_ELEMENT*, int32_t>> m_vzIds;
    std::map<AX_ELEMENT*, std::array<BrepPoint3, 3>> m_mzPlane;
    std::map<int, int32_t> m_miBase;
};

// The faces of a cube, by the outward normal; a mask of them.
enum BrepCubeFace : unsigned {
    BREP_CUBE_BOTTOM = 1u << 0,  // z = min
    BREP_CUBE_TOP = 1u << 1,     // z = max
    BREP_CUBE_FRONT = 1u << 2,   // y = min
    BREP_CUBE_RIGHT = 1u << 3,   // x = max
    BREP_CUBE_BACK = 1u << 4,    // y = max
    BREP_CUBE_LEFT = 1u << 5,    // x = min
    BREP_CUBE_ALL = 0x3Fu
};

// An axis-aligned cube with a corner at the origin given and the edge
// length given, in one new volume and shell of the builder's body:
// vertices 1-4 the bottom (z = min) counter-clockwise from the origin
// corner, 5-8 above them; edges 1-4 the bottom ring (1: v1 -> v2 ...),
// 5-8 the top ring, 9-12 upwards from v1 .. v4; faces in the order of the
// BrepCubeFace bits, each with one loop of four uv-curves counter-clockwise
// about the outward normal. Faces missing from the mask are left out (an
// open box); their edges then have one use. Ids continue the builder's.
// With pVolume the shell goes into that volume instead (behind its other
// shells: an inner shell), and no volume is made.
// AddHexahedron is the same on eight corners in that order, each face's
// four corners in one plane; AddBox on the box with the edge lengths d[0]
// along x, d[1] along y and d[2] along z.
inline BrepHandles AddHexahedron(BrepBodyBuilder& zBuilder, const std::array<BrepPoint3, 8>& aCorner,
                                 unsigned uFaces = BREP_CUBE_ALL, AX_ELEMENT* pVolume = nullptr)
{
    const BrepHandles zBefore = zBuilder.Handles();
    AX_ELEMENT* v[8];
    for (int i = 0; i < 8; ++i)
        v[i] = zBuilder.AddVertex(aCorner[static_cast<size_t>(i)]);
    AX_ELEMENT* e[12];
    for (int i = 0; i < 4; ++i)
        e[i] = zBuilder.AddLineEdge(v[i], v[(i + 1) % 4]);
    for (int i = 0; i < 4; ++i)
        e[4 + i] = zBuilder.AddLineEdge(v[4 + i], v[4 + (i + 1) % 4]);
    for (int i = 0; i < 4; ++i)
        e[8 + i] = zBuilder.AddLineEdge(v[i], v[4 + i]);

    AX_ELEMENT* pShell = zBuilder.AddShell(pVolume != nullptr ? pVolume : zBuilder.AddVolume());
    const std::vector<BrepEdgeUse> avLoop[6] = {
        {{e[3], -1}, {e[2], -1}, {e[1], -1}, {e[0], -1}},  // bottom: v1 v4 v3 v2
        {{e[4], 1}, {e[5], 1}, {e[6], 1}, {e[7], 1}},      // top: v5 v6 v7 v8
        {{e[0], 1}, {e[9], 1}, {e[4], -1}, {e[8], -1}},    // front: v1 v2 v6 v5
        {{e[1], 1}, {e[10], 1}, {e[5], -1}, {e[9], -1}},   // right: v2 v3 v7 v6
        {{e[2], 1}, {e[11], 1}, {e[6], -1}, {e[10], -1}},  // back: v3 v4 v8 v7
        {{e[3], 1}, {e[8], 1}, {e[7], -1}, {e[11], -1}},   // left: v4 v1 v5 v8
    };
    for (int i = 0; i < 6; ++i)
        if (uFaces & (1u << i))
            zBuilder.AddPlanarFace(pShell, avLoop[i]);
    if (uFaces != BREP_CUBE_ALL)
        mox::KxmSmartPtr<mox::KxmBrepShell>(BrepObjectOf<mox::KxmBrepShell>(pShell))->SetOpenCloseForVuqInternalUse(1); // open

    // What this call added.
    BrepHandles zAdded;
    const BrepHandles& zAll = zBuilder.Handles();
    auto tail = [](const std::vector<AX_ELEMENT*>& vAll, const std::vector<AX_ELEMENT*>& vOld) {
        return std::vector<AX_ELEMENT*>(vAll.begin() + static_cast<long>(vOld.size()), vAll.end());
    };
    zAdded.vVertex = tail(zAll.vVertex, zBefore.vVertex);
    zAdded.vEdge = tail(zAll.vEdge, zBefore.vEdge);
    zAdded.vUvc = tail(zAll.vUvc, zBefore.vUvc);
    zAdded.vLoop = tail(zAll.vLoop, zBefore.vLoop);
    zAdded.vFace = tail(zAll.vFace, zBefore.vFace);
    zAdded.vTSur = tail(zAll.vTSur, zBefore.vTSur);
    zAdded.vTFace = tail(zAll.vTFace, zBefore.vTFace);
    zAdded.vShell = tail(zAll.vShell, zBefore.vShell);
    zAdded.vVolume = tail(zAll.vVolume, zBefore.vVolume);
    return zAdded;
}

inline BrepHandles AddBox(BrepBodyBuilder& zBuilder, const BrepPoint3& o, const BrepPoint3& d,
                          unsigned uFaces = BREP_CUBE_ALL, AX_ELEMENT* pVolume = nullptr)
{
    std::array<BrepPoint3, 8> aCorner;
    for (size_t i = 0; i < 8; ++i) {
        const double x = (i % 4 == 1 || i % 4 == 2) ? d[0] : 0.0;
        const double y = (i % 4 >= 2) ? d[1] : 0.0;
        const double z = i >= 4 ? d[2] : 0.0;
        aCorner[i] = {o[0] + x, o[1] + y, o[2] + z};
    }
    return AddHexahedron(zBuilder, aCorner, uFaces, pVolume);
}

inline BrepHandles AddCube(BrepBodyBuilder& zBuilder, const BrepPoint3& o = {0, 0, 0}, double d = 1.0,
                           unsigned uFaces = BREP_CUBE_ALL, AX_ELEMENT* pVolume = nullptr)
{
    return AddBox(zBuilder, o, {d, d, d}, uFaces, pVolume);
}

// ---- Invariants ----

// The body's elements agree with each other: every list element's parent
// is the body and its id is found in the body's index table, whose counts
// match the lists; every edge has a start and an end use whose vertices are
// in the body and list the use; no vertex has a use of another edge end;
// every loop has a face, a closed ring of uv-curves (each ends where the
// next starts in loop order) on edges of the body; every face lies on a
// trimmed surface of the body and has a loop, and its t-faces lie in
// shells of the body. With bClosed, also: every face has a t-face, every
// edge has exactly two uv-curves, on loops of faces, with opposite
// direction flags, and no vertex is isolated.
inline ::testing::AssertionResult CheckBodyTopology(_AX_BODY* pzBody, bool bClosed)
{
    std::ostringstream zOut;
    AX_ELEMENT* pBody = pzBody;
    auto fail = [&zOut](const std::string& s) { zOut << s << "\n"; };
    auto name = [](const char* acKind, AX_ELEMENT* p) {
        return std::string(acKind) + " " + std::to_string(BrepIdOf(p));
    };

    // Lists, parents and index tables.
    const struct {
        int iList;
        int iType;
        const char* acKind;
    } azKinds[] = {{AX_LIST_BODY_VERTEX, AX_TYPE_VERTEX, "vertex"}, {AX_LIST_BODY_EDGE, AX_TYPE_EDGE, "edge"},
                   {AX_LIST_BODY_TSUR, AX_TYPE_TSUR, "tsur"},       {AX_LIST_BODY_LOOP, AX_TYPE_LOOP, "loop"},
                   {AX_LIST_BODY_FACE, AX_TYPE_FACE, "face"},       {AX_LIST_BODY_SHELL, AX_TYPE_SHELL, "shell"},
                   {AX_LIST_BODY_VOLUME, AX_TYPE_VOLUME, "volume"}};
    std::map<int, std::set<AX_ELEMENT*>> mzInBody;
    for (const auto& k : azKinds) {
        const std::vector<AX_ELEMENT*> v = BrepListOf(pBody, k.iList);
        mzInBody[k.iType].insert(v.begin(), v.end());
        for (AX_ELEMENT* p : v) {
            AX_ELEMENT* pParent = nullptr;
            if (ax_GetParentElement(p, k.iList, &pParent) != 0 || pParent != pBody)
                fail(name(k.acKind, p) + ": parent is not the body");
            if (p->m_eTypeSelf != k.iType)
                fail(name(k.acKind, p) + ": wrong type code");
            AX_ELEMENT* pFound = nullptr;
            if (ax_CheckIndexTable(pBody, k.iType, BrepIdOf(p), &pFound) != 0)
                fail(name(k.acKind, p) + ": not in the index table");
        }
        AX_INDEX_TABLE* pzTable = nullptr;
        int32_t nIndexed = -1;
        if (ax_GetElementIndexTable(pzBody, k.iType, &pzTable) != 0 ||
            ax_GetIndexElementNumber(pzTable, &nIndexed) != 0)
            fail(std::string(k.acKind) + ": no index table");
        else if (nIndexed != static_cast<int32_t>(v.size()))
            fail(std::string(k.acKind) + ": " + std::to_string(nIndexed) + " indexed, " + std::to_string(v.size()) +
                 " listed");
    }

    // Edges and their vertex uses.
    std::map<AX_ELEMENT*, int> mnEndsAt;
    for (AX_ELEMENT* pEdge : mzInBody[AX_TYPE_EDGE]) {
        mox::KxmSmartPtr<mox::KxmBrepEdge> pzEdge = BrepObjectOf<mox::KxmBrepEdge>(pEdge);
        for (int iEnd = 1; iEnd <= 2; ++iEnd) {
            mox::KxmSmartPtr<mox::KxmBrepTVertex> pzUse = iEnd == 1 ? pzEdge->GetStartTVertex() : pzEdge->GetEndTVertex();
            mox::KxmSmartPtr<mox::KxmBrepVertex> pzVertex = pzEdge->GetVertex(iEnd);
            if (pzUse.IsNull() || pzVertex.IsNull()) {
                fail(name("edge", pEdge) + ": end " + std::to_string(iEnd) + " without vertex");
                continue;
            }
            AX_ELEMENT* pVertex = BrepHandleOf(pzVertex);
            ++mnEndsAt[pVertex];
            if (mzInBody[AX_TYPE_VERTEX].count(pVertex) == 0)
                fail(name("edge", pEdge) + ": vertex " + std::to_string(BrepIdOf(pVertex)) + " not in the body");
            const std::vector<AX_ELEMENT*> vUses = BrepListOf(pVertex, AX_LIST_VERTEX_VXE);
            if (std::find(vUses.begin(), vUses.end(), BrepHandleOf(pzUse)) == vUses.end())
                fail(name("edge", pEdge) + ": vertex " + std::to_string(BrepIdOf(pVertex)) + " misses the use");
        }
        const std::vector<AX_ELEMENT*> vUvc = BrepListOf(pEdge, AX_LIST_EDGE_UVC);
        if (!bClosed)
            continue;
        if (vUvc.size() != 2) {
            fail(name("edge", pEdge) + ": " + std::to_string(vUvc.size()) + " uv-curves");
            continue;
        }
        int aiSense[2] = {0, 0};
        for (int i = 0; i < 2; ++i) {
            mox::KxmSmartPtr<mox::KxmBrepTEdge> pzUvc = BrepObjectOf<mox::KxmBrepTEdge>(vUvc[i]);
            aiSense[i] = pzUvc->GetDirectionForVuqInternalUse();
            if (pzUvc->GetLoop().IsNull() || pzUvc->GetLoop()->GetFace().IsNull()) {
                fail(name("edge", pEdge) + ": a uv-curve without loop or face");
                continue;
            }
            // The sense in the shell: a face used against its normal turns
            // its uv-curves round.
            const std::vector<AX_ELEMENT*> vTFace =
                BrepListOf(BrepHandleOf(pzUvc->GetLoop()->GetFace()), AX_LIST_FACE_TFACE);
            if (!vTFace.empty() && BrepObjectOf<mox::KxmBrepTFace>(vTFace.front())->GetDirectionForVuqInternalUse() == -1)
                aiSense[i] = -aiSense[i];
        }
        if (aiSense[0] * aiSense[1] != -1)
            fail(name("edge", pEdge) + ": uses not in opposite senses");
    }
    for (AX_ELEMENT* pVertex : mzInBody[AX_TYPE_VERTEX]) {
        const std::vector<AX_ELEMENT*> vUses = BrepListOf(pVertex, AX_LIST_VERTEX_VXE);
        if (static_cast<int>(vUses.size()) != mnEndsAt[pVertex])
            fail(name("vertex", pVertex) + ": " + std::to_string(vUses.size()) + " uses, " +
                 std::to_string(mnEndsAt[pVertex]) + " edge ends");
        for (AX_ELEMENT* pUse : vUses) {
            mox::KxmSmartPtr<mox::KxmBrepTVertex> pzUse = BrepObjectOf<mox::KxmBrepTVertex>(pUse);
            if (pzUse.IsNull() || BrepHandleOf(pzUse->GetVertex()) != pVertex || pzUse->GetEdge().IsNull() ||
                mzInBody[AX_TYPE_EDGE].count(BrepHandleOf(pzUse->GetEdge())) == 0)
                fail(name("vertex", pVertex) + ": a use of no edge of the body");
        }
        if (bClosed && vUses.empty())
            fail(name("vertex", pVertex) + ": isolated");
    }

    // Loops: closed rings on edges of the body.
    for (AX_ELEMENT* pLoop : mzInBody[AX_TYPE_LOOP]) {
        mox::KxmSmartPtr<mox::KxmBrepLoop> pzLoop = BrepObjectOf<mox::KxmBrepLoop>(pLoop);
        if (pzLoop->GetFace().IsNull() || mzInBody[AX_TYPE_FACE].count(BrepHandleOf(pzLoop->GetFace())) == 0)
            fail(name("loop", pLoop) + ": no face of the body");
        const std::vector<AX_ELEMENT*> vUvc = BrepListOf(pLoop, AX_LIST_LOOP_UVC);
        if (vUvc.empty())
            fail(name("loop", pLoop) + ": no uv-curve");
        std::vector<std::pair<AX_ELEMENT*, AX_ELEMENT*>> vEnds;
        for (AX_ELEMENT* pUvc : vUvc) {
            mox::KxmSmartPtr<mox::KxmBrepTEdge> pzUvc = BrepObjectOf<mox::KxmBrepTEdge>(pUvc);
            mox::KxmSmartPtr<mox::KxmBrepEdge> pzEdge = pzUvc->GetEdge();
            if (pzEdge.IsNull() || mzInBody[AX_TYPE_EDGE].count(BrepHandleOf(pzEdge)) == 0) {
                fail(name("loop", pLoop) + ": a uv-curve on no edge of the body");
                vEnds.clear();
                break;
            }
            AX_ELEMENT* pS = BrepHandleOf(pzEdge->GetStartVertex());
            AX_ELEMENT* pE = BrepHandleOf(pzEdge->GetEndVertex());
            if (pzUvc->GetDirectionForVuqInternalUse() == -1)
                std::swap(pS, pE);
            vEnds.emplace_back(pS, pE);
        }
        for (size_t i = 0; i < vEnds.size(); ++i)
            if (vEnds[i].second != vEnds[(i + 1) % vEnds.size()].first)
                fail(name("loop", pLoop) + ": open after uv-curve " + std::to_string(i));
    }

    // Faces, trimmed surfaces, shells.
    for (AX_ELEMENT* pFace : mzInBody[AX_TYPE_FACE]) {
        mox::KxmSmartPtr<mox::KxmBrepFace> pzFace = BrepObjectOf<mox::KxmBrepFace>(pFace);
        if (pzFace->GetTSurface().IsNull() || mzInBody[AX_TYPE_TSUR].count(BrepHandleOf(pzFace->GetTSurface())) == 0)
            fail(name("face", pFace) + ": no trimmed surface of the body");
        const std::vector<AX_ELEMENT*> vTFace = BrepListOf(pFace, AX_LIST_FACE_TFACE);
        if (bClosed && vTFace.empty())
            fail(name("face", pFace) + ": no t-face");
        for (AX_ELEMENT* pTFace : vTFace) {
            mox::KxmSmartPtr<mox::KxmBrepTFace> pzTFace = BrepObjectOf<mox::KxmBrepTFace>(pTFace);
            if (pzTFace->GetShell().IsNull() || mzInBody[AX_TYPE_SHELL].count(BrepHandleOf(pzTFace->GetShell())) == 0)
                fail(name("face", pFace) + ": a t-face in no shell of the body");
        }
        if (BrepListOf(pFace, AX_LIST_FACE_LOOP).empty())
            fail(name("face", pFace) + ": no loop");
    }

    const std::string strFailures = zOut.str();
    if (strFailures.empty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << strFailures;
}

inline ::testing::AssertionResult CheckClosedShell(_AX_BODY* pzBody)
{
    return CheckBodyTopology(pzBody, true);
}

// Number of elements in one of the body's lists.
inline int BrepCount(_AX_BODY* pzBody, int iListType)
{
    return static_cast<int>(BrepListOf(pzBody, iListType).size());
}

// ---- Fixture ----

// The kernel model of KernelModelFixture with the element lists registered
// and model tolerances 0.01 (coincidence), 1e-12 (underflow), 0.001 (fit),
// 1 degree (angle), units 1. Bodies made by NewBody() live in a part
// component's B-rep comp rep, in the model's body list and its occurrence
// trees, and the last one made is the current body; every body of the
// model is deleted after the test.
class BrepBodyFixture : public KernelModelFixture {
protected:
    void SetUp() override
    {
        KernelModelFixture::SetUp();
        ASSERT_EQ(0, st_InitializeVuqList());
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 0.01));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 1, 1e-12));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 2, 0.001));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 3, 1.0));
        ASSERT_EQ(0, ax_SetModelUnit(m_pzModel, 1.0));
        ASSERT_EQ(0, ax_SetModelWeightUnit(m_pzModel, 1.0));
        ASSERT_EQ(0, ax_SetModelOrgUnit(m_pzModel, 1.0));
    }
    void TearDown() override
    {
        const std::vector<AX_ELEMENT*> vpzBody = BrepListOf(m_pzModel, AX_LIST_MODEL_BODY);
        for (AX_ELEMENT* p : vpzBody)
            ReleasePins(static_cast<_AX_BODY*>(static_cast<AX_RECORD_HEAD*>(p)));
        // With its component, as the kernel deletes a body.
        for (AX_ELEMENT* p : vpzBody) {
            _AX_BODY* pzBody = static_cast<_AX_BODY*>(static_cast<AX_RECORD_HEAD*>(p));
            EXPECT_EQ(0, ax_DeleteBodyCompulsory(&pzBody));
        }
        ax_ClearCurrentBodyForVuqInternalUse();
        KernelModelFixture::TearDown();
    }

    // An empty body made as the kernel makes one (ax_addbdy): a part
    // component with the body's B-rep comp rep and an occurrence tree
    // attached to the model, the body paired with the tree's root
    // occurrence. Ids 1, 2, ... in the order made, above any body the
    // kernel made in between (two bodies of one id are one body to a
    // search by id); the body is current.
    _AX_BODY* NewBody()
    {
        int iMaxId = 0;
        if (ax_mxbdid(&iMaxId) == 0)
            m_nBody = std::max<int32_t>(m_nBody, iMaxId);
        _AX_BODY* pzBody = nullptr;
        EXPECT_EQ(0, ax_addbdy(0, -1, 0, &pzBody));
        if (pzBody != nullptr) {
            EXPECT_EQ(0, ax_setidx(pzBody, ++m_nBody));
        }
        return pzBody;
    }

    // The list layer pins what it takes out of an owner's list (a loop out
    // of its face, an edge that lost its last uv-curve) until it is linked
    // again or freed; a test that stops there leaves the pins. They are
    // released on everything still reachable from the body, so that only
    // elements that fell out of it show as leaks.
    static void ReleasePins(_AX_BODY* pzBody)
    {
        std::set<AX_ELEMENT*> setSeen;
        std::vector<AX_ELEMENT*> vpzTodo;
        for (int iList : {AX_LIST_BODY_VERTEX, AX_LIST_BODY_EDGE, AX_LIST_BODY_TSUR, AX_LIST_BODY_LOOP,
                          AX_LIST_BODY_FACE, AX_LIST_BODY_SHELL, AX_LIST_BODY_VOLUME})
            for (AX_ELEMENT* p : BrepListOf(pzBody, iList))
                vpzTodo.push_back(p);
        static const std::map<int, std::vector<int>> mvChildren = {
            {AX_TYPE_VERTEX, {AX_LIST_VERTEX_VXE}}, {AX_TYPE_EDGE, {AX_LIST_EDGE_UVC}},
            {AX_TYPE_TSUR, {AX_LIST_TSUR_FACE}},    {AX_TYPE_LOOP, {AX_LIST_LOOP_UVC}},
            {AX_TYPE_FACE, {AX_LIST_FACE_LOOP, AX_LIST_FACE_TFACE}}, {AX_TYPE_SHELL, {AX_LIST_SHELL_TFACE}},
            {AX_TYPE_VOLUME, {AX_LIST_VOLUME_SHELL}}};
        while (!vpzTodo.empty()) {
            AX_ELEMENT* p = vpzTodo.back();
            vpzTodo.pop_back();
            if (!setSeen.insert(p).second)
                continue;
            auto it = mvChildren.find(p->m_eTypeSelf);
            if (it != mvChildren.end())
                for (int iList : it->second)
                    for (AX_ELEMENT* pChild : BrepListOf(p, iList))
                        vpzTodo.push_back(pChild);
        }
        // Held meanwhile: an unpinned parent may take its children along.
        std::vector<mox::KxmSmartPtr<mox::KxmObject>> vzHeld;
        for (AX_ELEMENT* p : setSeen)
            vzHeld.emplace_back(reinterpret_cast<mox::KxmObjectHeader*>(p));
        for (const mox::KxmSmartPtr<mox::KxmObject>& pz : vzHeld)
            if (pz.GetObjectHeader()->IsLocked())
                ax_UnlockElement(pz);
    }

    static mox::KxmSmartPtr<mox::KxmCompRep> CompRepOf(_AX_BODY* pzBody)
    {
        mox::KxmSmartPtr<mox::KxmCompRep> pzRep;
        EXPECT_EQ(0, ax_GetBodyQox3CompRep(pzBody, &pzRep));
        return pzRep;
    }

private:
    QrvListTableScope m_zTables;
    int32_t m_nBody = 0;
};

// A body holding the closed unit cube of AddCube, current; m_zCube its
// handles (ids 1.. per kind: 8 vertices, 12 edges, 24 uv-curves, 6 loops,
// faces and trimmed surfaces, 6 t-faces, one shell, one volume).
class BrepCubeFixture : public BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        m_pzBody = NewBody();
        BrepBodyBuilder zBuilder(m_pzBody);
        m_zCube = AddCube(zBuilder);
    }

    _AX_BODY* m_pzBody = nullptr;
    BrepHandles m_zCube;
};

} // namespace axtest

#endif
