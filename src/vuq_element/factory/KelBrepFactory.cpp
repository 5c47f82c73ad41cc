/*
 * Builds boundary-representation elements one at a time through the kernel's C calls. A basic
 * creation takes the next id of its kind, makes the element and then calls the matching
 * OnPostCreate hook, handing pContext through unread. Vertices, edges, surfaces and faces also get
 * display values from default records that the constructor fills and the SetDefault methods
 * overwrite for later creations. Larger methods chain the basic ones: a trimmed face is made as
 * surface, face, then loop, because each step needs the element before it. Checked kernel calls go
 * through ST_CALL, so a failure ends the method instead of passing a null element on.
 */
#include "vuq_element/factory/KelBrepFactory.h"
#include "vuq_element/factory/st_ThrowOnFailure.h"

#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/body_marks/ax_AddVertex.h"
#include "vuq_element/brep_edit/body_marks/ax_AttachVertexToEdge.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateEdge.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/add_copy/ax_cretsr.h"
#include "vuq_element/brep_edit/face_geometry/ax_mxvxid.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetSurfaceData.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

namespace vuq {

namespace {

// Asked from the kernel on every call, so an uncoloured prototype takes the default reported at
// that moment, not the one stored by the constructor.
AX_MATERIAL_COLOR st_DefaultColor()
{
    AX_MATERIAL_COLOR zColor{};
    ST_CALL(ax_GetDefaultMaterialColor(&zColor), "ax_GetDefaultMaterialColor");
    return zColor;
}

// A new element's id: one above the largest of its kind. A failed query
// throws rather than hand out id 1 again, which would clash with the
// body's first element of the kind.
int st_NextId(int (*pfnMaxId)(int*), const char* acCallee)
{
    int iMax = 0;
    // A largest id of 7 gives 8, and a reported 0 gives 1. Nothing is reserved: two calls with no
    // creation between them return the same id, so each id must be used before the next one of its
    // kind is asked for.
    ST_CALL(pfnMaxId(&iMax), acCallee);
    return iMax + 1;
}

// The four display reads are not checked: a value that cannot be read
// keeps what the record held.
void st_GetFaceDisplayAttribute(AX_ELEMENT* pzFace, KelBrepFactory::FaceDisplayAttribute* pzAttr)
{
    KXU_GUARD("st_GetFaceDisplayAttribute", [&] {
        ST_REQUIRE(pzFace != 0);
        int iValue = 0;
        if (ax_GetFaceLayer(pzFace, &iValue) == 0)
            pzAttr->iLayer = iValue;
        if (ax_GetFaceDispAttr(pzFace, AX_FACE_DISP_DISPLAY, &iValue) == 0)
            pzAttr->iDisplay = iValue;
        if (ax_GetFaceDispAttr(pzFace, AX_FACE_DISP_PICK, &iValue) == 0)
            pzAttr->iPick = iValue;
        if (ax_GetFaceDispAttr(pzFace, AX_FACE_DISP_LINE_TYPE, &iValue) == 0)
            pzAttr->iFont = iValue;
        int bColored = 0;
        AX_MATERIAL_COLOR zColor{};
        // Unlike the four reads above, this one must succeed. A face without a colour of its own
        // gets the kernel's default, which replaces even a colour the record already held.
        ST_CALL(ax_GetFaceMaterialColor(pzFace, &zColor, &bColored), "ax_GetFaceMaterialColor");
        pzAttr->zColor = bColored != 0 ? zColor : st_DefaultColor();
    });
}

// Surface counterpart of st_GetFaceDisplayAttribute, with the same split between unchecked display
// reads and a checked colour. The record must be filled before the call, since a value that cannot
// be read stays as it was; the callers pass the surface defaults or a copy of them.
void st_GetSurfDisplayAttribute(AX_ELEMENT* pzSurf, KelBrepFactory::SurfaceDisplayAttribute* pzAttr)
{
    KXU_GUARD("st_GetSurfDisplayAttribute", [&] {
        ST_REQUIRE(pzSurf != 0);
        int iValue = 0;
        if (ax_GetSurfLayer(pzSurf, &iValue) == 0)
            pzAttr->iLayer = iValue;
        if (ax_GetSurfDispAttr(pzSurf, AX_SURF_DISP_DISPLAY, &iValue) == 0)
            pzAttr->iDisplay = iValue;
        if (ax_GetSurfDispAttr(pzSurf, AX_SURF_DISP_PICK, &iValue) == 0)
            pzAttr->iPick = iValue;
        if (ax_GetSurfDispAttr(pzSurf, AX_SURF_DISP_LINE_TYPE, &iValue) == 0)
            pzAttr->iLineType = iValue;
        int bColored = 0;
        AX_MATERIAL_COLOR zColor{};
        ST_CALL(ax_GetSurfMaterialColor(pzSurf, &zColor, &bColored), "ax_GetSurfMaterialColor");
        pzAttr->zColor = bColored != 0 ? zColor : st_DefaultColor();
    });
}

} // namespace

KelBrepFactory::KelBrepFactory()
{
    const AX_MATERIAL_COLOR zDefault = st_DefaultColor();
    // The lists fill the records by position, so they must follow the field order of the record
    // types. Swapping two integer fields there would still compile and quietly change the
    // defaults.
    m_zVertexDefaults = {0, 1, 1, 0, zDefault};
    m_zEdgeDefaults = {0, 1, 1, 1, 2, zDefault};
    m_zSurfaceDefaults = {0, 0, 1, 3, zDefault};
    m_zFaceDefaults = {0, 1, 1, 3, zDefault};
}

AX_ELEMENT* KelBrepFactory::CreateVertex(const double adPoint[3], void* pContext)
{
    return KXU_GUARD("KelBrepFactory::CreateVertex", [&] {
        const int iId = st_NextId(ax_mxvxid2, "ax_mxvxid2");
        const PointDisplayAttribute& z = m_zVertexDefaults;
        AX_ELEMENT* pzVertex = nullptr;
        ST_CALL(ax_AddVertex2(iId, z.iLayer, z.iDisplay, z.iPick, z.iSymbol, z.zColor, adPoint, &pzVertex),
                "ax_AddVertex2");
        // The hook's second argument is the prototype. Only surfaces and faces can have one; the
        // other kinds pass null.
        OnPostCreateVertex(pzVertex, nullptr, pContext);
        return pzVertex;
    });
}

// Wraps an existing curve in a new edge. Type, rationality, closure and planarity are read from
// the curve itself, so the flags stored with the edge agree with its geometry and the caller need
// not supply them.
AX_ELEMENT* KelBrepFactory::CreateEdge(NW_CURVE* pzCurve, AX_ELEMENT* pzStart, AX_ELEMENT* pzEnd, void* pContext)
{
    return KXU_GUARD("KelBrepFactory::CreateEdge", [&] {
        int iType = 0, iRational = 0, iOpenClose = 0, iPlanar = 0;
        ST_CALL(ac_GetNbcType(pzCurve, &iType), "ac_GetNbcType");
        ST_CALL(ac_GetNbcRational(pzCurve, &iRational), "ac_GetNbcRational");
        ST_CALL(ac_GetNbcOpnCls(pzCurve, &iOpenClose), "ac_GetNbcOpnCls");
        ST_CALL(ac_GetNbcPlnflg(pzCurve, &iPlanar), "ac_GetNbcPlnflg");
        const int iId = st_NextId(ax_mxegid2, "ax_mxegid2");
        const CurveDisplayAttribute& z = m_zEdgeDefaults;
        AX_ELEMENT* pzEdge = nullptr;
        ST_CALL(ax_CreateEdge3(iId, z.iLayer, z.iDisplay, z.iPick, z.zColor, z.iLineType, z.iLineWidth, iType, 0,
                               iOpenClose, iPlanar, iRational, 0, 0, 0, nullptr, nullptr, pzCurve, &pzEdge),
                "ax_CreateEdge3");
        // With both vertices null the edge stays without vertices. One vertex is enough to make
        // the call, and the missing end is then passed on as null.
        if (pzStart != nullptr || pzEnd != nullptr)
            ST_CALL(ax_AttachVertexToEdge(pzEdge, pzStart, pzEnd), "ax_AttachVertexToEdge");
        OnPostCreateEdge(pzEdge, nullptr, pContext);
        return pzEdge;
    });
}

AX_ELEMENT* KelBrepFactory::CreateEdgeAndVertex(const double adTol[3], NW_CURVE* pzCurve, AX_ELEMENT* pzStart,
                                                AX_ELEMENT* pzEnd, void* pContext)
{
    return KXU_GUARD("KelBrepFactory::CreateEdgeAndVertex", [&] {
        // The curve's end points are computed only if a vertex is missing. A vertex that is given
        // is used as it is, without comparing its position with the curve.
        if (pzStart == nullptr || pzEnd == nullptr) {
            double adStart[3] = {0, 0, 0}, adEnd[3] = {0, 0, 0};
            ST_CALL(gm_GetNbcTerminals(adTol, pzCurve, 0, adStart, adEnd, nullptr, nullptr), "gm_GetNbcTerminals");
            // Each missing end gets a vertex of its own, even on a closed curve where both points
            // coincide. A caller who wants one shared vertex there passes it as both start and
            // end.
            if (pzStart == nullptr)
                pzStart = CreateVertex(adStart, pContext);
            if (pzEnd == nullptr)
                pzEnd = CreateVertex(adEnd, pContext);
        }
        return CreateEdge(pzCurve, pzStart, pzEnd, pContext);
    });
}

// The geometry comes from pzSurface alone; the prototype lends only its display values and is
// handed to the hook.
AX_ELEMENT* KelBrepFactory::CreateTSurfaceWithPrototype(const NF_SURFACE* pzSurface, AX_ELEMENT* pzPrototypeTSur,
                                                        void* pContext)
{
    return KXU_GUARD("KelBrepFactory::CreateTSurfaceWithPrototype", [&] {
        // Working on a copy keeps the prototype's values out of the defaults, so the next surface
        // is not affected by this one.
        SurfaceDisplayAttribute z = m_zSurfaceDefaults;
        if (pzPrototypeTSur != nullptr) {
            AX_ELEMENT* pzProtoSurf = nullptr;
            ST_CALL(ax_GetTSurSurface(pzPrototypeTSur, &pzProtoSurf), "ax_GetTSurSurface");
            // A prototype without a surface is no error: the defaults in z then stand.
            if (pzProtoSurf != nullptr)
                st_GetSurfDisplayAttribute(pzProtoSurf, &z);
        }
        int iType = 0, aiRational[2] = {0, 0}, aiPole[2] = {0, 0}, aiOpenClose[2] = {0, 0}, iRotation = 0;
        ST_CALL(ac_GetNbfType(pzSurface, &iType), "ac_GetNbfType");
        // Index 0 is the u direction and 1 is v. The creation call below takes these flags in
        // pairs, u before v: closure, then poles, then rationality.
        for (int iUV = 0; iUV < 2; ++iUV) {
            ST_CALL(ac_GetNbfRational(pzSurface, iUV, &aiRational[iUV]), "ac_GetNbfRational");
            ST_CALL(ac_GetNbfPoleFlag(pzSurface, iUV, &aiPole[iUV]), "ac_GetNbfPoleFlag");
            ST_CALL(ac_GetNbfOpnCls(pzSurface, iUV, &aiOpenClose[iUV]), "ac_GetNbfOpnCls");
        }
        ST_CALL(ac_GetNbfRotationParam(pzSurface, &iRotation), "ac_GetNbfRotationParam");
        const int iId = st_NextId(ax_mxtsid2, "ax_mxtsid2");
        AX_ELEMENT* pzTSur = nullptr;
        ST_CALL(ax_CreateSrf3(iId, z.iLayer, z.iDisplay, z.iPick, z.zColor, z.iLineType, iType, aiOpenClose[0],
                              aiOpenClose[1], aiPole[0], aiPole[1], aiRational[0], aiRational[1], iRotation, 0, 0, 0,
                              0, 0, nullptr, nullptr, nullptr, pzSurface, &pzTSur),
                "ax_CreateSrf3");
        OnPostCreateTSurface(pzTSur, pzPrototypeTSur, pContext);
        return pzTSur;
    });
}

// Two hooks run for such a surface: OnPostCreateTSurface inside the first call, then
// OnPostCreateIsoTSurface, which therefore has the last word on its display values.
AX_ELEMENT* KelBrepFactory::CreateIsoTSurface(const NF_SURFACE* pzSurface, void* pContext)
{
    AX_ELEMENT* pzTSur = CreateTSurfaceWithPrototype(pzSurface, nullptr, pContext);
    OnPostCreateIsoTSurface(pzTSur, pContext);
    return pzTSur;
}

AX_ELEMENT* KelBrepFactory::CreateFaceWithPrototype(AX_ELEMENT* pzTSur, AX_ELEMENT* pzPrototypeFace, void* pContext)
{
    return KXU_GUARD("KelBrepFactory::CreateFaceWithPrototype", [&] {
        // The same layering as for surfaces: a copy of the defaults, overwritten by whatever can
        // be read from the prototype face.
        FaceDisplayAttribute z = m_zFaceDefaults;
        if (pzPrototypeFace != nullptr)
            st_GetFaceDisplayAttribute(pzPrototypeFace, &z);
        const int iId = st_NextId(ax_mxfcid2, "ax_mxfcid2");
        AX_ELEMENT* pzFace = nullptr;
        ST_CALL(ax_addfac3(nullptr, pzTSur, iId, 1, z.iLayer, z.iDisplay, z.iPick, z.iFont, z.zColor, &pzFace),
                "ax_addfac3");
        // The face has no loop from this factory yet when the hook runs; CreateTrimLoop adds one
        // afterwards.
        OnPostCreateFace(pzFace, pzPrototypeFace, pContext);
        return pzFace;
    });
}

// Makes the loop without any uv-curves. CreateTrimLoop uses it as its first step and then attaches
// them.
AX_ELEMENT* KelBrepFactory::CreateLoop(AX_ELEMENT* pzFace, void* pContext)
{
    return KXU_GUARD("KelBrepFactory::CreateLoop", [&] {
        const int iId = st_NextId(ax_mxlpid2, "ax_mxlpid2");
        AX_ELEMENT* pzLoop = nullptr;
        ST_CALL(ax_addlop2(pzFace, iId, &pzLoop), "ax_addlop2");
        OnPostCreateLoop(pzLoop, nullptr, pContext);
        return pzLoop;
    });
}

AX_ELEMENT* KelBrepFactory::CreateShell(AX_ELEMENT* pzOwner, void* pContext)
{
    return KXU_GUARD("KelBrepFactory::CreateShell", [&] {
        // A null owner is refused before an id is asked for or anything is created.
        ST_REQUIRE(pzOwner != 0);
        const int iId = st_NextId(ax_mxshid2, "ax_mxshid2");
        AX_ELEMENT* pzShell = nullptr;
        ST_CALL(ax_addshl2(pzOwner, iId, 1, &pzShell), "ax_addshl2");
        OnPostCreateShell(pzShell, nullptr, pContext);
        return pzShell;
    });
}

// Makes one loop on the face and gives it one uv-curve per edge, in array order. With nEdge zero
// or negative the arrays may be null and the loop stays empty.
AX_ELEMENT* KelBrepFactory::CreateTrimLoop(AX_ELEMENT* pzFace, int nEdge, AX_ELEMENT* const* apzEdge,
                                           const int* aiDirection, const int* aiBoundary, void* pContext)
{
    return KXU_GUARD("KelBrepFactory::CreateTrimLoop", [&] {
        // Both checks stand before CreateLoop so that a call with missing arrays does not leave an
        // empty loop behind.
        ST_REQUIRE(nEdge <= 0 || apzEdge != 0);
        ST_REQUIRE(nEdge <= 0 || aiDirection != 0);
        // OnPostCreateLoop runs inside this call, so the hook sees the loop before any uv-curve is
        // attached to it.
        AX_ELEMENT* pzLoop = CreateLoop(pzFace, pContext);
        AX_ELEMENT* pzTSur = nullptr;
        // Looked up once, because all uv-curves of the loop lie on the face's one trimmed surface.
        // Without a face it stays null and is passed on like that.
        if (pzFace != nullptr)
            ST_CALL(ax_GetFaceTSur(pzFace, &pzTSur), "ax_GetFaceTSur");
        for (int i = 0; i < nEdge; ++i) {
            AX_ELEMENT* pzUvc = nullptr;
            // Without aiBoundary each uv-curve gets the flag -1; with {1, 4, 2, 3} the third edge,
            // i = 2, gets 2. The uv-curve must exist before it can be attached to the loop.
            ST_CALL(ax_adduv2(pzTSur, apzEdge[i], nullptr, aiDirection[i], aiBoundary != nullptr ? aiBoundary[i] : -1,
                              -1, -1, -1, nullptr, nullptr, &pzUvc),
                    "ax_adduv2");
            ST_CALL(ax_atlpuv2(pzLoop, pzUvc), "ax_atlpuv2");
        }
        return pzLoop;
    });
}

AX_ELEMENT* KelBrepFactory::CreateTrimmedFaceWithPrototype(const NF_SURFACE* pzSurface, int nEdge,
                                                           AX_ELEMENT* const* apzEdge, const int* aiDirection,
                                                           const int* aiBoundary, AX_ELEMENT* pzPrototypeFace,
                                                           void* pContext)
{
    return KXU_GUARD("KelBrepFactory::CreateTrimmedFaceWithPrototype", [&] {
        AX_ELEMENT* const* apzBndEdge = apzEdge;
        const int* aeBndDir = aiDirection;
        // Stricter than CreateTrimLoop: both arrays are required even when nEdge is 0. Checking
        // here, ahead of the first creation, means a refused call adds no surface or face to the
        // body.
        ST_REQUIRE(apzBndEdge != 0);
        ST_REQUIRE(aeBndDir != 0);
        AX_ELEMENT* pzPrototypeTSur = nullptr;
        // The new surface copies its display values from the prototype face's surface, while the
        // face copies from the prototype face itself. Without a prototype both use the factory
        // defaults.
        if (pzPrototypeFace != nullptr)
            ST_CALL(ax_GetFaceTSur(pzPrototypeFace, &pzPrototypeTSur), "ax_GetFaceTSur");
        AX_ELEMENT* pzTSur = CreateTSurfaceWithPrototype(pzSurface, pzPrototypeTSur, pContext);
        AX_ELEMENT* pzFace = CreateFaceWithPrototype(pzTSur, pzPrototypeFace, pContext);
        CreateTrimLoop(pzFace, nEdge, apzEdge, aiDirection, aiBoundary, pContext);
        return pzFace;
    });
}

// Writes straight into the factory's face defaults, so it affects faces created later, not
// existing ones. A prototype given at creation still overrides them.
void KelBrepFactory::SetDefaultFaceDisplayAttributeByFace(AX_ELEMENT* pzFace)
{
    KXU_GUARD("KelBrepFactory::SetDefaultFaceDisplayAttributeByFace",
              [&] { st_GetFaceDisplayAttribute(pzFace, &m_zFaceDefaults); });
}

void KelBrepFactory::SetDefaultFaceSurfaceDisplayAttributeByFace(AX_ELEMENT* pzFace)
{
    KXU_GUARD("KelBrepFactory::SetDefaultFaceSurfaceDisplayAttributeByFace", [&] {
        // The face defaults are set first, and that step also refuses a null face before the
        // lookups below use it.
        SetDefaultFaceDisplayAttributeByFace(pzFace);
        AX_ELEMENT* pzTSur = nullptr;
        AX_ELEMENT* pzSurf = nullptr;
        ST_CALL(ax_GetFaceTSur(pzFace, &pzTSur), "ax_GetFaceTSur");
        // The display values sit on the surface beneath the trimmed surface, hence the two lookups
        // from the face.
        ST_CALL(ax_GetTSurSurface(pzTSur, &pzSurf), "ax_GetTSurSurface");
        st_GetSurfDisplayAttribute(pzSurf, &m_zSurfaceDefaults);
    });
}

// Changes an existing edge only; the edge defaults used by CreateEdge stay as they are. The values
// are stored on the edge's curve, not on the edge.
void KelBrepFactory::SetEdgeDisplayAttribute(AX_ELEMENT* pzEdge, const CurveDisplayAttribute& zAttribute)
{
    KXU_GUARD("KelBrepFactory::SetEdgeDisplayAttribute", [&] {
        AX_ELEMENT* pzCurve = nullptr;
        ST_CALL(ax_GetEdgeCurve(pzEdge, &pzCurve), "ax_GetEdgeCurve");
        // The position in this array is the attribute kind passed to the kernel, so the order is
        // fixed: a line width of 2 is sent as kind 4, value 2. A new entry needs both the array
        // size and the loop bound raised.
        const int32_t aiValue[5] = {zAttribute.iLayer, zAttribute.iDisplay, zAttribute.iPick, zAttribute.iLineType,
                                    zAttribute.iLineWidth};
        for (int iKind = 0; iKind < 5; ++iKind)
            ST_CALL(ax_SetCurveDispAttr(pzCurve, iKind, aiValue[iKind]), "ax_SetCurveDispAttr");
        ST_CALL(ax_SetCurveMaterialColor(pzCurve, &zAttribute.zColor), "ax_SetCurveMaterialColor");
    });
}

// These hooks do nothing by default. They are called after the kernel has made the element and
// before the creating method returns it.
void KelBrepFactory::OnPostCreateVertex(AX_ELEMENT*, AX_ELEMENT*, void*) {}
void KelBrepFactory::OnPostCreateEdge(AX_ELEMENT*, AX_ELEMENT*, void*) {}
void KelBrepFactory::OnPostCreateTSurface(AX_ELEMENT*, AX_ELEMENT*, void*) {}
void KelBrepFactory::OnPostCreateLoop(AX_ELEMENT*, AX_ELEMENT*, void*) {}
void KelBrepFactory::OnPostCreateFace(AX_ELEMENT*, AX_ELEMENT*, void*) {}
void KelBrepFactory::OnPostCreateShell(AX_ELEMENT*, AX_ELEMENT*, void*) {}

// The one hook with work to do: it turns the display flag of the underlying surface on, whatever
// the surface defaults gave it at creation.
void KelBrepFactory::OnPostCreateIsoTSurface(AX_ELEMENT* pzTSur, void*)
{
    KXU_GUARD("KelBrepFactory::OnPostCreateIsoTSurface", [&] {
        AX_ELEMENT* pzSurf = nullptr;
        ST_CALL(ax_GetTSurSurface(pzTSur, &pzSurf), "ax_GetTSurSurface");
        ST_CALL(ax_SetSurfDispAttr(pzSurf, AX_SURF_DISP_DISPLAY, 1), "ax_SetSurfDispAttr");
    });
}

} // namespace vuq
