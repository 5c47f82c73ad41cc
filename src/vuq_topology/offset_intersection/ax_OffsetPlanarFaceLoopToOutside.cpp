/*
 * Builds a new face on the plane of a given planar face, with each loop replaced by its offset
 * within that plane. The UV curves of a loop become offset records; these are split into runs,
 * joined by corner arcs or trimmed against each other, and what is left becomes the vertices,
 * edges and UV curves of the new loop. Each record carries the element it derives from, so the
 * result list can pair every new UV curve with its origin. A temporary holder owns the new face
 * until the outputs are ready, so a failure on the way deletes it.
 */
#include "vuq_topology/offset_intersection/ax_OffsetPlanarFaceLoopToOutside.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetLoopData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/add_copy/ax_PushBackUvc.h"
#include "vuq_element/brep_edit/body_marks/ax_AddVertex.h"
#include "vuq_element/brep_edit/body_marks/ax_AttachVertexToEdge.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateEdge.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_element/brep_edit/face_geometry/ax_GetFaceSurfGeometryPlaneData.h"
#include "vuq_element/brep_edit/face_geometry/ax_TrimSurfaceByParameter.h"
#include "vuq_element/brep_edit/face_geometry/ax_mxvxid.h"
#include "vuq_element/factory/KelAutoTempElement.h"
#include "vuq_element/factory/ax_GetNonDegenUvcInLoop.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_topology/offset_intersection/st_OffsetEdgeData.h"
#include "vuq_topology/offset_intersection/st_OffsetInPlane.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/KutAutoPtr.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_ModifyPlaneSizeOfTSur.h"

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"

#include <utility>
#include <vector>

namespace {

using Util = KtpOffsetLoopUtil;

enum : int {
    AX_OFFSET_LOOP_NOT_PLANAR = 10,
    AX_OFFSET_LOOP_NO_LOOP = 20,
    AX_OFFSET_LOOP_OUTER_GONE = 30,
    AX_OFFSET_LOOP_FAILED = 99,
};

enum : int { ST_LOOP_TYPE_VERTEX = 2 };

// The new face's UV curves with the records they were made from, in
// creation order.
class st_OffsetResultInfo {
public:
    void Append(AX_ELEMENT* pzUvc, const st_OffsetEdgePtr& pzEdge) { m_vResult.emplace_back(pzUvc, pzEdge); }

    // Both arrays follow the order of Append. They are filled in local holders and handed over at
    // the end, so a failure while filling leaves the caller's pointers as they were.
    void GetOffsetUvcPrototypeArray(int* pnUvc, AX_ELEMENT*** papzUvc, AX_ELEMENT*** papzPrototype) const
    {
        static const char* const acName = "st_OffsetResultInfo::GetOffsetUvcPrototypeArray";
        KXU_GUARD(acName, [&] {
            const size_t n = m_vResult.size();
            KutAutoPtr<AX_ELEMENT*> apzUvc(n), apzPrototype(n);
            for (size_t i = 0; i < n; ++i) {
                apzUvc[i] = m_vResult[i].first;
                apzPrototype[i] = m_vResult[i].second->GetPrototype();
                // A missing prototype is logged with its index and stays null in the array, so the
                // other positions do not shift.
                if (apzPrototype[i] == nullptr)
                    ax_Warn(acName, static_cast<int>(i), "apzPrototype[i].pVoid == NULL");
            }
            *pnUvc = static_cast<int>(n);
            if (papzUvc != nullptr)
                *papzUvc = apzUvc.Detach();
            if (papzPrototype != nullptr)
                *papzPrototype = apzPrototype.Detach();
        });
    }

private:
    std::vector<std::pair<AX_ELEMENT*, st_OffsetEdgePtr>> m_vResult;
};

// The record of one UV curve: its edge's curve offset to the right of the
// loop (by -dOffset where the loop runs against the edge).
st_OffsetEdgePtr st_CreateOffsetEdgeData(const double adTol[3], double dLengthTol, double dFitTol, AX_ELEMENT* pzUvc,
                                         double dOffset, const double adNormal[3])
{
    return KXU_GUARD("st_CreateOffsetEdgeData", [&] {
        int iDirection = 0;
        if (ax_getdir(pzUvc, &iDirection) != 0)
            AX_RAISE("ax_getdir");
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0)
            AX_RAISE("ax_GetUvcEdge");
        NW_CURVE* pzNbc = nullptr;
        if (ax_GetEdgeGeometryPtr(pzEdge, &pzNbc) != 0)
            AX_RAISE("ax_GetEdgeGeometryPtr");
        grh::CurveHolder zOffset;
        bool bDegenerated = false;
        // The offset goes to the right of the curve's own direction, and on a reversed edge the
        // curve's right is the loop's left. With dOffset 1.0 and iDirection -1 the call therefore
        // gets -1.0.
        st_CalcOffsetCurveInPlane(adTol, dLengthTol, dFitTol, pzNbc, iDirection == -1 ? -dOffset : dOffset, adNormal,
                                  &zOffset.p, &bDegenerated, nullptr);
        // OP holds the ends of the offset curve, P those of the given one, and V how far each end
        // moved, in the curve's direction. For a line from (0,0,0) to (4,0,0), normal (0,0,1) and
        // offset 1, OP is (0,-1,0) and (4,-1,0), and both rows of V are (0,-1,0).
        double OP[2][3], P[2][3], V[2][3];
        if (gm_GetNbcTerminals(adTol, zOffset.p, 0, OP[0], OP[1], nullptr, nullptr) != 0 ||
            gm_GetNbcTerminals(adTol, pzNbc, 0, P[0], P[1], nullptr, nullptr) != 0)
            AX_RAISE("gm_GetNbcTerminals");
        for (int i = 0; i < 2; ++i)
            for (int k = 0; k < 3; ++k)
                V[i][k] = OP[i][k] - P[i][k];
        st_OffsetEdgePtr pzEdgeData(new KxuRefCountPointeeImpl<st_OffsetEdgeData>());
        pzEdgeData->SetEdgeGeometry(zOffset.Release(), iDirection, OP, V);
        pzEdgeData->SetPrototype(pzUvc);
        // A degenerated offset still gets its record, marked invalid, so that it keeps its place
        // in the loop for the later split at invalid edges.
        if (bDegenerated)
            pzEdgeData->SetValidGeometry(false);
        return pzEdgeData;
    });
}

AX_MATERIAL_COLOR st_DefaultColor()
{
    AX_MATERIAL_COLOR zColor{};
    if (ax_ConvertQox2ColorIdToMaterialColor(-1, 0, &zColor) != 0)
        AX_RAISE("ax_ConvertQox2ColorIdToMaterialColor");
    return zColor;
}

// An edge of the current body holding its own copy of the curve.
AX_ELEMENT* st_MakeEdge(NW_CURVE* pzNbc)
{
    return KXU_GUARD("st_MakeEdge", [&] {
        // The new edge takes the id after the highest one in use, 42 after 41. This is asked again
        // for each edge, because the edge made before has raised it.
        int iId = 0;
        if (ax_mxegid2(&iId) != 0)
            AX_RAISE("ax_mxegid2");
        int iType = 0, bRational = 0, iOpenClose = 0, bPlanar = 0;
        if (ac_GetNbcType(pzNbc, &iType) != 0)
            AX_RAISE("ac_GetNbcType");
        if (ac_GetNbcRational(pzNbc, &bRational) != 0)
            AX_RAISE("ac_GetNbcRational");
        if (ac_GetNbcOpnCls(pzNbc, &iOpenClose) != 0)
            AX_RAISE("ac_GetNbcOpnCls");
        if (ac_GetNbcPlnflg(pzNbc, &bPlanar) != 0)
            AX_RAISE("ac_GetNbcPlnflg");
        const AX_MATERIAL_COLOR zColor = st_DefaultColor();
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_CreateEdge3(iId + 1, 0, 1, 1, zColor, 1, 2, iType, 0, iOpenClose, bPlanar, bRational, 0, 0, 0, nullptr,
                           nullptr, pzNbc, &pzEdge) != 0 ||
            pzEdge == nullptr)
            AX_RAISE("ax_CreateEdge3");
        return pzEdge;
    });
}

AX_ELEMENT* st_MakeVertex(const double adPoint[3])
{
    return KXU_GUARD("st_MakeVertex", [&] {
        int iId = 0;
        if (ax_mxvxid2(&iId) != 0)
            AX_RAISE("ax_mxvxid2");
        const AX_MATERIAL_COLOR zColor = st_DefaultColor();
        AX_ELEMENT* pzVertex = nullptr;
        if (ax_AddVertex2(iId + 1, 0, 1, 1, 0, zColor, adPoint, &pzVertex) != 0 || pzVertex == nullptr)
            AX_RAISE("ax_AddVertex2");
        return pzVertex;
    });
}

// One loop of the new face from records in loop order, each record's
// end vertex the next one's start vertex and the last closing on the first.
void st_MakeLoopFromEdgeData(AX_ELEMENT* pzNewFace, int iLoopType, const st_OffsetEdgeSequence& vpzEdge,
                             st_OffsetResultInfo* pvResultInfo)
{
    KXU_GUARD("st_MakeLoopFromEdgeData", [&] {
        AX_ELEMENT* pzTSur = nullptr;
        if (ax_GetFaceTSur(pzNewFace, &pzTSur) != 0)
            AX_RAISE("ax_GetFaceTSur");
        int iLoopId = 0;
        if (ax_mxlpid2(&iLoopId) != 0)
            AX_RAISE("ax_mxlpid2");
        // Owns the loop until Release at the end, so a raise in the middle of the chain does not
        // leave a half built loop behind.
        KelAutoTempElement zLoop;
        if (ax_addlop2(pzNewFace, iLoopId + 1, zLoop.GetAddress()) != 0 || zLoop.Get() == nullptr)
            AX_RAISE("ax_addlop2");
        if (ax_SetLoopType(zLoop.Get(), iLoopType) != 0)
            AX_RAISE("ax_SetLoopType");
        // pzPrevEnd carries the shared vertex from one record to the next. Three records make
        // three vertices: V0-V1, V1-V2, V2-V0.
        AX_ELEMENT* pzFirstStart = nullptr;
        AX_ELEMENT* pzPrevEnd = nullptr;
        for (size_t i = 0; i < vpzEdge.size(); ++i) {
            const st_OffsetEdgePtr& pzEdgeData = vpzEdge[i];
            KXU_ASSERT(!pzEdgeData.IsNull());
            AX_ELEMENT* pzEdge = st_MakeEdge(pzEdgeData->GetGeometry());
            AX_ELEMENT* pzLoopStart = pzPrevEnd != nullptr ? pzPrevEnd : st_MakeVertex(pzEdgeData->GetLoopPoint(0));
            // Has to be set before the end vertex is chosen: with a single record, such as a full
            // circle, the first pass is also the last and the edge gets the same vertex at both
            // ends.
            if (i == 0)
                pzFirstStart = pzLoopStart;
            AX_ELEMENT* pzLoopEnd =
                i + 1 == vpzEdge.size() ? pzFirstStart : st_MakeVertex(pzEdgeData->GetLoopPoint(1));
            // Vertices are attached in the edge's direction. Where the loop runs against the edge,
            // the loop's start is the edge's end, so the two change places.
            const bool bAlong = pzEdgeData->GetDirection() != -1;
            if (ax_AttachVertexToEdge(pzEdge, bAlong ? pzLoopStart : pzLoopEnd, bAlong ? pzLoopEnd : pzLoopStart) != 0)
                AX_RAISE("ax_AttachVertexToEdge");
            AX_ELEMENT* pzUvc = nullptr;
            if (ax_adduv2(pzTSur, pzEdge, nullptr, pzEdgeData->GetDirection(), -1, 0, 0, 0, nullptr, nullptr,
                          &pzUvc) != 0 ||
                pzUvc == nullptr)
                AX_RAISE("ax_adduv2");
            if (ax_PushBackUvc(pzUvc, zLoop.Get()) != 0)
                AX_RAISE("ax_PushBackUvc");
            pvResultInfo->Append(pzUvc, pzEdgeData);
            pzPrevEnd = pzLoopEnd;
        }
        zLoop.Release();
    });
}

// Offsets one loop of the face and adds it to the new face; false when
// the loop leaves nothing.
bool st_AddOffsetPlanarFaceLoop(const double adTol[3], double dLengthTol, double dFitTol, AX_ELEMENT* pzNewFace,
                                AX_ELEMENT* pzLoop, double dOffset, const double adNormal[3],
                                const double adMatrix[16], st_OffsetResultInfo* pvResultInfo)
{
    static const char* const acName = "st_AddOffsetPlanarFaceLoop";
    return KXU_GUARD(acName, [&] {
        int iLoopType = -1;
        if (ax_GetLoopType(pzLoop, &iLoopType) != 0)
            AX_RAISE("ax_GetLoopType");
        // A vertex loop has no edge to offset, so it counts as leaving nothing.
        if (iLoopType == ST_LOOP_TYPE_VERTEX)
            return false;

        st_OffsetEdgeSequence vpzEdge;
        AX_ELEMENT* pzFirst = nullptr;
        if (ax_GetNonDegenUvcFirstInLoop(pzLoop, &pzFirst) != 0)
            AX_RAISE("ax_GetNonDegenUvcFirstInLoop");
        // The UV curves form a ring, so the walk ends on coming back to the first one; a null
        // pointer ends it too.
        for (AX_ELEMENT* pzUvc = pzFirst; pzUvc != nullptr;) {
            vpzEdge.push_back(st_CreateOffsetEdgeData(adTol, dLengthTol, dFitTol, pzUvc, dOffset, adNormal));
            AX_ELEMENT* pzNext = nullptr;
            if (ax_GetNonDegenUvcNextInLoop(pzUvc, &pzNext) != 0)
                AX_RAISE("ax_GetNonDegenUvcNextInLoop");
            pzUvc = pzNext == pzFirst ? nullptr : pzNext;
        }
        if (vpzEdge.empty())
            return false;

        st_OffsetEdgeSequenceList vvpzEdgeSequence;
        bool bClosed = false;
        Util::SeparateEdgeDataSequenceByContinuity(dLengthTol, vpzEdge, &vvpzEdgeSequence, &bClosed);
        if (vvpzEdgeSequence.empty()) {
            ax_Warn(acName, 0, "vvpzEdgeSequence.empty()");
            return false;
        }
        // Runs that moved apart at a corner are joined by an arc; where they overlap no arc is
        // made. A rectangle offset by 1 gets 4 arcs and closes with 8 records; offset by -0.5 it
        // gets none and its 4 sides remain to be trimmed.
        if (!bClosed) {
            const st_OffsetEdgeSequence vpzCorner =
                Util::CalculateCornerRBetweenEdgeSequence(adTol, dOffset, adNormal, vvpzEdgeSequence);
            vvpzEdgeSequence = Util::ConnectEdgeDataSequenceWithR(vvpzEdgeSequence, vpzCorner, &bClosed);
        }
        // Also run on a closed chain, since dropping a degenerated edge can open it again; bClosed
        // is therefore set anew.
        vvpzEdgeSequence = Util::SeparateEdgeDataSequenceAtInvalidEdge(vvpzEdgeSequence, bClosed, false, &bClosed);

        st_OffsetEdgeSequence vpzLoopEdge;
        if (bClosed) {
            vpzLoopEdge = vvpzEdgeSequence.at(0);
        } else {
            // The crossings at all run ends are collected first, so each trim sees the whole map.
            // In a 4 by 2 rectangle offset by -0.5 the bottom side runs from x 0 to 4 at y 0.5,
            // and its crossings with the two neighbours cut it to 0.5 and 3.5.
            st_SequenceTrimMap zTrimMap(vvpzEdgeSequence.size());
            for (size_t i = 0; i < vvpzEdgeSequence.size(); ++i)
                st_CalculateCrossingPointAtSequenceEnd(adTol, dLengthTol, adMatrix, vvpzEdgeSequence, i, &zTrimMap);
            for (size_t i = 0; i < vvpzEdgeSequence.size(); ++i) {
                const st_OffsetEdgeSequence vKept =
                    st_TrimEdgeSequence(adTol, dLengthTol, i, vvpzEdgeSequence[i], zTrimMap);
                vpzLoopEdge.insert(vpzLoopEdge.end(), vKept.begin(), vKept.end());
            }
        }
        // A loop whose every offset degenerated leaves nothing to bound.
        if (vpzLoopEdge.empty())
            return false;
        st_MakeLoopFromEdgeData(pzNewFace, iLoopType, vpzLoopEdge, pvResultInfo);
        return true;
    });
}

} // namespace

int ax_OffsetPlanarFaceLoopToOutside(const double adTol[3], double dLengthTol, double dFitTol, AX_ELEMENT* pzFace,
                                     double dOffset, AX_ELEMENT** ppzNewFace, int* pnUvc, AX_ELEMENT*** papzUvc,
                                     AX_ELEMENT*** papzPrototype)
{
    static const char* const acName = "ax_OffsetPlanarFaceLoopToOutside";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_OFFSET_LOOP_FAILED), [&] {
        // Adjusts the local copies of both tolerances, so it must come before they are passed to
        // the loops.
        st_AdjustTolForOffset(adTol, &dLengthTol, &dFitTol);
        int bPlane = 0;
        double O[3], N[3];
        if (ax_GetFaceSurfGeometryPlaneData(adTol, pzFace, 1, &bPlane, O, N) != 0)
            AX_RAISE("ax_GetFaceSurfGeometryPlaneData");
        // ax_Fail is called for its log entry; the comma drops its value and the code on the right
        // is returned. The refusals below use the same form.
        if (bPlane == 0)
            return ax_Fail(acName, 0, "not planar face given."), static_cast<int>(AX_OFFSET_LOOP_NOT_PLANAR);
        double adMatrix[16];
        st_Calculate2DProjectionXform(adTol[1], O, N, adMatrix);

        AX_ELEMENT* pzTSur = nullptr;
        if (ax_GetFaceTSur(pzFace, &pzTSur) != 0)
            AX_RAISE("ax_GetFaceTSur");
        // From here each early return or raise deletes the new face together with the edges made
        // for it.
        KelAutoTempElement zNewFace(nullptr, KelAutoTempElement::FACE_WITH_OWN_EDGES);
        if (ax_CopyFaceSkeleton(pzFace, pzTSur, zNewFace.GetAddress()) != 0 || zNewFace.Get() == nullptr)
            AX_RAISE("ax_CopyFaceSkeleton");
        AX_ELEMENT* pzFirstLoop = nullptr;
        if (ax_GetFaceFirstLoop(pzFace, &pzFirstLoop) != 0)
            AX_RAISE("ax_GetFaceFirstLoop");
        if (pzFirstLoop == nullptr)
            return ax_Fail(acName, 0, "no loop in face"), static_cast<int>(AX_OFFSET_LOOP_NO_LOOP);

        st_OffsetResultInfo zResultInfo;
        // The first loop is taken as the outer one. For a 6 by 6 face with a 2 by 2 hole, offset
        // 0.5 gives 8 UV curves outside and 4 for the hole; offset 1.5 closes the hole and leaves
        // the outer 8.
        for (AX_ELEMENT* pzLoop = pzFirstLoop; pzLoop != nullptr;) {
            const bool bAdded = st_AddOffsetPlanarFaceLoop(adTol, dLengthTol, dFitTol, zNewFace.Get(), pzLoop,
                                                           dOffset, N, adMatrix, &zResultInfo);
            // Holes without their outer boundary bound no face.
            if (!bAdded && pzLoop == pzFirstLoop)
                return ax_Fail(acName, 0, "outer loop vanished by offset"),
                       static_cast<int>(AX_OFFSET_LOOP_OUTER_GONE);
            AX_ELEMENT* pzNext = nullptr;
            if (ax_GetLoopNextInFace(pzLoop, &pzNext) != 0)
                AX_RAISE("ax_GetLoopNextInFace");
            pzLoop = pzNext == pzFirstLoop ? nullptr : pzNext;
        }

        // The skeleton was made with the given face's surface record, so the plane must be
        // separated before the resize, or the given face's plane would change too. Both steps
        // follow the loops because the plane has to cover the new outline: a 4 by 2 rectangle
        // offset by 1 spans 6 by 4.
        AX_ELEMENT* pzNewTSur = nullptr;
        if (ax_UnshareBaseSurface(zNewFace.Get(), &pzNewTSur) != 0 || pzNewTSur == nullptr)
            AX_RAISE("ax_UnshareBaseSurface");
        // The face was found planar above whatever type its surface record
        // names, so the resize does not ask the type again.
        if (ax_ModifyPlaneSizeOfTSur(adTol, pzNewTSur, 0, 0, 0) != 0)
            AX_RAISE("ax_ModifyPlaneSizeOfTSur");

        // The arrays are built into locals while the holder still owns the face, so a failure here
        // deletes the face and leaves the caller's outputs untouched. Without pnUvc no array is
        // made, even if one is asked for.
        int nUvc = 0;
        AX_ELEMENT** apzUvc = nullptr;
        AX_ELEMENT** apzPrototype = nullptr;
        if (pnUvc != nullptr)
            zResultInfo.GetOffsetUvcPrototypeArray(&nUvc, papzUvc != nullptr ? &apzUvc : nullptr,
                                                   papzPrototype != nullptr ? &apzPrototype : nullptr);
        if (ppzNewFace != nullptr)
            *ppzNewFace = zNewFace.Get();
        zNewFace.Release();
        if (pnUvc != nullptr) {
            *pnUvc = nUvc;
            if (papzUvc != nullptr)
                *papzUvc = apzUvc;
            if (papzPrototype != nullptr)
                *papzPrototype = apzPrototype;
        }
        return 0;
    });
}
