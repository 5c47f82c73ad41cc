/*
 * Copies a loaded B-rep into version-2 elements of a body, creating that body when the caller has
 * none. PutCompRep drives the work from vertices up to volumes, and the Put methods also call one
 * another downwards, so an edge fetches its vertices and a face its surface and loops. The maps
 * filled by Record let a shared source element be found again instead of copied twice. Geometry is
 * passed on as normalised working copies, while display keys are moved off the source objects. The
 * element layer works on a current body, which the methods save, switch and put back.
 */
#include "vuq_element/conversion/KelMoxBrepToVuqConverter2.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetLoopData.h"
#include "vuq_access/element_access/body_model/ax_SetPointData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVGeomData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetVolumeData.h"
#include "vuq_element/conversion/KelMoxBrepToVuqConverter.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/body_marks/ax_AddVertex.h"
#include "vuq_element/element_ops/brep_records/ax_AttachInstanceContent.h"
#include "vuq_element/brep_edit/body_marks/ax_AttachVertexToEdge.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateCurve.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateEdge.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/element_ops/brep_records/ax_ModifyBodyBrepEntitiesAfterReadingQox.h"
#include "vuq_element/brep_edit/add_copy/ax_cretsr.h"
#include "vuq_element/brep_edit/face_geometry/ax_mxvxid.h"
#include "vuq_element/qox3_interface/q3_CreateAndDelete.h"
#include "vuq_element/qox3_interface/q3_GetModel.h"
#include "vuq_element/qox3_interface/q3_Qox2Cast.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/brep/KxmBrepCurve.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepLoop.h"
#include "mox_model/brep/KxmBrepPoint.h"
#include "mox_model/brep/KxmBrepShell.h"
#include "mox_model/brep/KxmBrepSurface.h"
#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/brep/KxmBrepTFace.h"
#include "mox_model/brep/KxmBrepUVGeom.h"
#include "mox_model/brep/KxmBrepVertex.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_model/rep/KxmBrepTSurface.h"
#include "mox_model/rep/KxmBrepVolume.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/scope/KxmMaterialColor.h"
#include "mox_model/scope/KxmPropertyContainer.h"
#include "mox_model/scope/KxmPropertyType.h"
#include "mox_model/scope/KxmPropertyValue.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_record.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

using mox::KxmSmartPtr;

namespace {

// These three signatures let one helper serve several element kinds. The int the setters return is
// not looked at by the helpers, so an attribute that cannot be set does not stop the copy.
typedef int (*st_DispSetter)(AX_ELEMENT*, int, int);
typedef int (*st_LayerSetter)(AX_ELEMENT*, int);
typedef int (*st_LayerTextSetter)(AX_ELEMENT*, const char*);

// One integer display key and the attribute number it goes to.
struct st_DispKey {
    // Property name on the source; a key that is absent there leaves the target attribute as the
    // element was created.
    const char* acKey;
    int iKind;
};

// Where "$Color" goes: the attribute numbers of the colour id and of the
// transparency (0: the kind keeps no transparency).
struct st_ColorKinds {
    int iColorId;
    int iTransparency;
};

// The check runs before a value is read as its type. acCheck becomes the text of the exception, so
// it should spell out the condition that was required.
void st_RequireType(const mox::KxmPropertyValue& zValue, uint32_t uType, const char* acCheck)
{
    if (zValue.GetPropertyMajorType() != uType)
        throw KxuRuntimeError(acCheck, __FILE__, __LINE__);
}

// Moves the colour and the integer display keys of the table from the
// source to the version-2 element, in table order.
void st_MoveDisplayKeys(mox::KxmElement& zSource, AX_ELEMENT* pzTarget, st_DispSetter pfSet, st_ColorKinds zColor,
                        std::initializer_list<st_DispKey> lKeys)
{
    const mox::KxmPropertyKey zColorKey("$Color");
    // With nullptr for the value this asks only whether the key is there. An element without a
    // colour must skip the block, because the colour lookup below throws when "$Color" is missing.
    if (zSource.GetProperty(zColorKey, nullptr)) {
        int iColorId = -1, iTransparency = 0;
        st_GetQox2ColorIdAndTransparency(zSource, &iColorId, &iTransparency);
        pfSet(pzTarget, zColor.iColorId, iColorId);
        // Curves and points pass 0 here, so their transparency is computed but not stored;
        // surfaces pass 4, faces 5 and volumes 3.
        if (zColor.iTransparency != 0)
            pfSet(pzTarget, zColor.iTransparency, iTransparency);
        // Removed only after the conversion succeeded: when the lookup throws, the source still
        // holds its colour.
        zSource.RemoveProperty(zColorKey);
    }
    for (const st_DispKey& z : lKeys) {
        const mox::KxmPropertyKey zKey(z.acKey);
        mox::KxmPropertyValue zValue;
        if (!zSource.GetProperty(zKey, &zValue))
            continue;
        // A key of another type is an error, not a key to pass over. The throw leaves this key and
        // the ones after it on the source, while those earlier in the table have been moved
        // already.
        st_RequireType(zValue, mox::KXM_PROPTYPE_INTEGER, "GetPropertyMajorType() == KXM_PROPTYPE_INTEGER");
        pfSet(pzTarget, z.iKind, zValue.GetInteger());
        zSource.RemoveProperty(zKey);
    }
}

// Copies "$Layer" and "$LayerText"; a key that cannot be read or set is
// passed over.
void st_CopyLayerKeys(const mox::KxmElement& zSource, AX_ELEMENT* pzTarget, st_LayerSetter pfLayer,
                      st_LayerTextSetter pfText)
{
    // The number and the text have a try block each, so a failure with "$Layer" does not keep
    // "$LayerText" from being copied. A value of the wrong type is skipped silently here, unlike
    // in the display keys, and nothing is removed from the source.
    try {
        mox::KxmPropertyValue zValue;
        if (zSource.GetProperty(mox::KxmPropertyKey("$Layer"), &zValue) &&
            zValue.GetPropertyMajorType() == mox::KXM_PROPTYPE_INTEGER)
            pfLayer(pzTarget, zValue.GetInteger());
    } catch (...) {
    }
    try {
        mox::KxmPropertyValue zValue;
        std::string strText;
        if (zSource.GetProperty(mox::KxmPropertyKey("$LayerText"), &zValue) &&
            zValue.GetPropertyMajorType() == mox::KXM_PROPTYPE_TEXT &&
            zSource.GetTextProperty(mox::KxmPropertyKey("$LayerText"), &strText))
            pfText(pzTarget, strText.c_str());
    } catch (...) {
    }
}

// Gives the element behind a typed pointer as the common base the property helpers work on. The
// reference does not own anything, so the smart pointer must be kept until the last use of it.
template <class T>
mox::KxmElement& st_SourceOf(const KxmSmartPtr<T>& pzSource)
{
    if (pzSource.IsNull())
        throw KxuRuntimeError("!pzSource.IsNull()", __FILE__, __LINE__);
    return *pzSource.Get();
}

} // namespace

// Reads one material colour and derives both the colour id and the transparency from it. It throws
// when "$Color" is missing, is no colour, holds no material colour or cannot be converted; a
// caller for which the colour is optional has to test for the key first, as st_MoveDisplayKeys
// does.
void st_GetQox2ColorIdAndTransparency(const mox::KxmPropertyContainer& zContainer, int* piColorId,
                                      int* piTransparency)
{
    mox::KxmPropertyValue zValue;
    if (!zContainer.GetProperty(mox::KxmPropertyKey("$Color"), &zValue))
        throw KxuRuntimeError("GetPropertyMajorType() == KXM_PROPTYPE_COLOR", __FILE__, __LINE__);
    st_RequireType(zValue, mox::KXM_PROPTYPE_COLOR, "GetPropertyMajorType() == KXM_PROPTYPE_COLOR");
    const mox::KxmMaterialColor* pzColor = zValue.GetMaterialColor();
    if (pzColor == nullptr)
        throw KxuRuntimeError("ax_ConvertMaterialColorToQox2ColorId", __FILE__, __LINE__);
    if (ax_ConvertMaterialColorToQox2ColorId(pzColor->GetValue(), piColorId) != 0)
        throw KxuRuntimeError("ax_ConvertMaterialColorToQox2ColorId", __FILE__, __LINE__);
    if (ax_ConvertMaterialColorToQox2Transparency(pzColor->GetValue(), piTransparency) != 0)
        throw KxuRuntimeError("ax_ConvertMaterialColorToQox2Transparency", __FILE__, __LINE__);
}

namespace vuq {

KelMoxBrepToVuqConverter2::~KelMoxBrepToVuqConverter2() = default;

// The attribute numbers belong to the curve setter and cannot be shared between kinds: the colour
// is 5 for curves and surfaces but 4 for points, faces and volumes, and 3 means line type here but
// symbol for a point. The source curve loses the keys that are moved.
bool KelMoxBrepToVuqConverter2::PutCurveDisplayProperty(KxmSmartPtr<mox::KxmBrepCurve> pzSource, AX_ELEMENT* pzCurve)
{
    return KXU_GUARD("KelMoxBrepToVuqConverter2::PutCurveDisplayProperty", [&] {
        st_MoveDisplayKeys(st_SourceOf(pzSource), pzCurve, ax_SetCurveDispAttr, {5, 0},
                           {{"$Pick", 2}, {"$Display", 1}, {"$LineType", 3}, {"$LineWidth", 4}});
        // pzSource is a by-value parameter, so this lets go of the method's own pointer and not of
        // the caller's. It has to come after the move, which works through a reference to the
        // object.
        pzSource.Release();
        return true;
    });
}

// Works like the curve version, with a symbol in place of line type and width. PutVertex calls it
// with the point element that belongs to the new vertex, not with the vertex itself.
bool KelMoxBrepToVuqConverter2::PutPointDisplayProperty(KxmSmartPtr<mox::KxmBrepPoint> pzSource, AX_ELEMENT* pzPoint)
{
    return KXU_GUARD("KelMoxBrepToVuqConverter2::PutPointDisplayProperty", [&] {
        st_MoveDisplayKeys(st_SourceOf(pzSource), pzPoint, ax_SetPointDispAttr, {4, 0},
                           {{"$Pick", 2}, {"$Display", 1}, {"$Symbol", 3}});
        pzSource.Release();
        return true;
    });
}

// Surfaces keep the colour under 5 and the transparency under 4; for faces the two numbers are the
// other way round, so the tables must not be copied from one to the other.
bool KelMoxBrepToVuqConverter2::PutSurfaceDisplayProperty(KxmSmartPtr<mox::KxmBrepSurface> pzSource,
                                                          AX_ELEMENT* pzSurface)
{
    return KXU_GUARD("KelMoxBrepToVuqConverter2::PutSurfaceDisplayProperty", [&] {
        st_MoveDisplayKeys(st_SourceOf(pzSource), pzSurface, ax_SetSurfDispAttr, {5, 4},
                           {{"$Pick", 2}, {"$Display", 1}, {"$LineType", 3}});
        pzSource.Release();
        return true;
    });
}

// The colour goes to 4 and the transparency to 5, the reverse of the surface table. PutFace calls
// this right after creating the face and does not look at the result.
bool KelMoxBrepToVuqConverter2::PutFaceDisplayProperty(KxmSmartPtr<mox::KxmBrepFace> pzSource, AX_ELEMENT* pzFace)
{
    return KXU_GUARD("KelMoxBrepToVuqConverter2::PutFaceDisplayProperty", [&] {
        st_MoveDisplayKeys(st_SourceOf(pzSource), pzFace, ax_SetFaceDispAttr, {4, 5},
                           {{"$Pick", 2}, {"$Display", 1}, {"$LineType", 3}});
        pzSource.Release();
        return true;
    });
}

// Moves the display keys first and then two tolerances, which have their own setters taking a
// double. PutVolume creates the volume with 0.001 for a pair of its arguments, and a key found
// here is set afterwards.
bool KelMoxBrepToVuqConverter2::PutVolumeProperty(KxmSmartPtr<mox::KxmBrepVolume> pzSource, AX_ELEMENT* pzVolume)
{
    return KXU_GUARD("KelMoxBrepToVuqConverter2::PutVolumeProperty", [&] {
        mox::KxmElement& zSource = st_SourceOf(pzSource);
        st_MoveDisplayKeys(zSource, pzVolume, ax_SetVolDispAttr, {4, 3}, {{"$Pick", 2}, {"$Display", 1}});
        const struct {
            const char* acKey;
            int (*pfSet)(AX_ELEMENT*, double);
        } azTol[] = {{"$CoincTol", ax_SetVolPointCoinc}, {"$MinCurveLen", ax_SetVolCrvMinLen}};
        for (const auto& z : azTol) {
            const mox::KxmPropertyKey zKey(z.acKey);
            mox::KxmPropertyValue zValue;
            if (!zSource.GetProperty(zKey, &zValue))
                continue;
            // An integer value is refused as well: only a floating-point property is accepted for
            // a tolerance.
            st_RequireType(zValue, mox::KXM_PROPTYPE_FLOATING_POINT,
                           "GetPropertyMajorType() == KXM_PROPTYPE_FLOATING_POINT");
            z.pfSet(pzVolume, zValue.GetFloatingPoint());
            zSource.RemoveProperty(zKey);
        }
        // zSource refers to the object behind pzSource, so the pointer may be released only after
        // the last key has been removed.
        pzSource.Release();
        return true;
    });
}

// The layer is read from the curve but set on the edge. The keys stay on the curve, a null curve
// is accepted, and the answer is true whatever could be copied.
bool KelMoxBrepToVuqConverter2::PutEdgeLayerProperty(KxmSmartPtr<mox::KxmBrepCurve> pzSource, AX_ELEMENT* pzEdge)
{
    if (!pzSource.IsNull())
        st_CopyLayerKeys(*pzSource.Get(), pzEdge, ax_SetEdgeLayer, ax_SetEdgeLayerText);
    pzSource.Release();
    return true;
}

// Takes the layer from the point and gives it to the vertex, by the same rules as for edges.
bool KelMoxBrepToVuqConverter2::PutVertexLayerProperty(KxmSmartPtr<mox::KxmBrepPoint> pzSource, AX_ELEMENT* pzVertex)
{
    if (!pzSource.IsNull())
        st_CopyLayerKeys(*pzSource.Get(), pzVertex, ax_SetVertexLayer, ax_SetVertexLayerText);
    pzSource.Release();
    return true;
}

// Takes the layer from the surface and gives it to the trimmed-surface element made from it; a
// null surface copies nothing.
bool KelMoxBrepToVuqConverter2::PutTSurfaceLayerProperty(KxmSmartPtr<mox::KxmBrepSurface> pzSource, AX_ELEMENT* pzTSur)
{
    if (!pzSource.IsNull())
        st_CopyLayerKeys(*pzSource.Get(), pzTSur, ax_SetTSurLayer, ax_SetTSurLayerText);
    pzSource.Release();
    return true;
}

// Carries nothing over and answers true. Most callers throw on a false answer, so an
// implementation that can fail would end the copy of the element at that point; PutTEdge alone
// ignores the result.
bool KelMoxBrepToVuqConverter2::PutProperty(const KxmSmartPtr<mox::KxmElement>& /*pzSource*/, AX_ELEMENT* /*pzCopy*/,
                                            bool /*bFlag*/)
{
    return true;
}

} // namespace vuq

// ---- the copy of the B-rep ----

namespace {

template <class T>
AX_ELEMENT* st_HandleOf2(const KxmSmartPtr<T>& pz)
{
    return reinterpret_cast<AX_ELEMENT*>(pz.GetObjectHeader());
}

// Brings the typed pointers to the one element type that Record, Find and PutProperty take.
template <class T>
KxmSmartPtr<mox::KxmElement> st_AsElement(const KxmSmartPtr<T>& pz)
{
    return KxmSmartPtr<mox::KxmElement>(pz.Get());
}

_AX_BODY* st_Current()
{
    _AX_BODY* pz = nullptr;
    ax_GetCurrentBody(&pz);
    return pz;
}

// Makes the body that owns the element current. When that body cannot be found, the current body
// stays as it was.
void st_MakeBodyOfCurrent(AX_ELEMENT* pzElement)
{
    _AX_BODY* pzBody = nullptr;
    if (ax_GetElementBody(pzElement, &pzBody) == 0 && pzBody != nullptr)
        ax_SetCurrentBody(pzBody);
}

// One above the largest id of the kind; with bAtLeastOne never below 1.
int st_NextId(int (*pfMax)(int*), bool bAtLeastOne)
{
    // With a largest id of 7 the answer is 8. A largest id of -3 gives -2, or 1 when bAtLeastOne
    // is set. A failed query gives -1, and only with bAtLeastOne does a negative answer always
    // mean failure.
    int iMax = 0;
    if (pfMax(&iMax) != 0)
        return -1;
    const int iId = iMax + 1;
    return bAtLeastOne && iId < 1 ? 1 : iId;
}

// A NURBS working copy, freed on every way out.
struct st_CurveCopy2 {
    NW_CURVE* p = nullptr;
    st_CurveCopy2() = default;
    // The destructor frees p, so two objects holding the same pointer would free it twice; copying
    // is therefore ruled out.
    st_CurveCopy2(const st_CurveCopy2&) = delete;
    st_CurveCopy2& operator=(const st_CurveCopy2&) = delete;
    ~st_CurveCopy2()
    {
        if (p != nullptr)
            nwFreNbs(&p);
    }
};

// The same ownership for a surface: the copy made by nfCpyNbf is freed with nfFreNbf when the
// scope is left, also by an early return or an exception.
struct st_SurfaceCopy {
    NF_SURFACE* p = nullptr;
    st_SurfaceCopy() = default;
    st_SurfaceCopy(const st_SurfaceCopy&) = delete;
    st_SurfaceCopy& operator=(const st_SurfaceCopy&) = delete;
    ~st_SurfaceCopy()
    {
        if (p != nullptr)
            nfFreNbf(&p);
    }
};

// A copy of the curve with full terminal knots and the version-2 flags.
bool st_NormalisedCopy(const NW_CURVE* pzSource, bool bRecheckRational, st_CurveCopy2& zOut)
{
    // A null source fails here. If the copy call fails after setting zOut.p, the holder still
    // frees it.
    if (pzSource == nullptr || nwCpyNbs(pzSource, &zOut.p) != 0 || zOut.p == nullptr)
        return false;
    NW_CURVE* pzNew = nullptr;
    const NW_CURVE* pzResult = st_ModifyIrregularNbc(zOut.p, &pzNew);
    // st_ModifyIrregularNbc may answer with a second curve that the caller has to free. The first
    // copy is then freed and the new one takes its place, so zOut owns exactly one curve before
    // the flags are changed.
    if (pzNew != nullptr && pzResult == pzNew) {
        nwFreNbs(&zOut.p);
        zOut.p = pzNew;
    }
    // bFixType is false, so an unset analytic type survives this step. CreateVuqCurve relies on
    // that, because it treats an unset type in its own way.
    st_ModifyNbcFlagsForCompatibility(zOut.p, bRecheckRational, false);
    return true;
}

// Whether the weights of a surface vary along u (piU) and along v (piV):
// 1 or 0. False when the net cannot be read; the flags are then left.
bool st_SurfaceRationalByWeight(double dTol, const NF_SURFACE* pzSurface, int* piU, int* piV)
{
    if (pzSurface == nullptr || pzSurface->cpnt == nullptr || pzSurface->ucpnt < 1 || pzSurface->vcpnt < 1)
        return false;
    const int nU = pzSurface->ucpnt, nV = pzSurface->vcpnt;
    // Control points are stored as four doubles with the weight last, u running fastest. With nU =
    // 3, the point i = 2, j = 1 has its weight at (2 + 1 * 3) * 4 + 3 = 23. The casts make the
    // index arithmetic run in size_t instead of int.
    const auto w = [&](int i, int j) { return pzSurface->cpnt[(static_cast<size_t>(i) + static_cast<size_t>(j) * nU) * 4 + 3]; };
    // This pass must come first. A comparison with NaN is false, so such a weight would otherwise
    // read as equal to its neighbours. It also means that piU and piV are untouched when the
    // answer is false.
    for (int j = 0; j < nV; ++j)
        for (int i = 0; i < nU; ++i)
            if (!std::isfinite(w(i, j)))
                return false;
    *piU = 0;
    *piV = 0;
    // Each weight is compared with the first of its own row, not with its neighbour. Weights 1,
    // 0.7, 1 along u set *piU, while rows that are constant in themselves but differ from each
    // other, such as 1, 1 and 0.7, 0.7, set only *piV.
    for (int j = 0; j < nV; ++j)
        for (int i = 1; i < nU; ++i)
            if (std::fabs(w(i, j) - w(0, j)) > dTol)
                *piU = 1;
    for (int i = 0; i < nU; ++i)
        for (int j = 1; j < nV; ++j)
            if (std::fabs(w(i, j) - w(i, 0)) > dTol)
                *piV = 1;
    return true;
}

} // namespace

namespace vuq {

void KelMoxBrepToVuqConverter2::Record(MapKind eKind, const KxmSmartPtr<mox::KxmElement>& pzSource, AX_ELEMENT* pzCopy)
{
    // A second record for the same source and kind replaces the first. The entry holds the source
    // pointer next to its copy.
    m_amap[eKind][pzSource.GetIdentity()] = Entry{pzSource, pzCopy};
}

// Each kind has its own map keyed by source identity; nullptr means that no copy of that kind was
// recorded.
AX_ELEMENT* KelMoxBrepToVuqConverter2::Find(MapKind eKind, const KxmSmartPtr<mox::KxmElement>& pzSource) const
{
    const auto it = m_amap[eKind].find(pzSource.GetIdentity());
    return it == m_amap[eKind].end() ? nullptr : it->second.pzCopy;
}

// For callers that do not know the kind: the maps are tried in the order of MapKind and the first
// hit is returned. Loops and trimming edges are recorded only under a condition, so nullptr does
// not prove that such an element was not copied.
AX_ELEMENT* KelMoxBrepToVuqConverter2::FindVuqElement(const KxmSmartPtr<mox::KxmElement>& pzSource) const
{
    for (int i = 0; i < MAP_NUM; ++i)
        if (AX_ELEMENT* pz = Find(static_cast<MapKind>(i), pzSource))
            return pz;
    return nullptr;
}

// The setting is read at the first call and kept for the life of this converter, so surfaces
// converted by one object are treated alike even if the setting changes meanwhile.
bool KelMoxBrepToVuqConverter2::IsKeepBadDegenFlag()
{
    if (!m_bKeepFlagLookedUp) {
        m_bKeepBadDegenFlag = st_IsKeepBadDegenFlag();
        m_bKeepFlagLookedUp = true;
    }
    return m_bKeepBadDegenFlag;
}

// *ppzBody is input and output: a body passed in is filled, a null one is replaced by a new body.
// The body is made current before anything is put, and pzInstance, when given, is attached to it
// before the elements are copied. A null ppzBody gives false.
bool KelMoxBrepToVuqConverter2::PutCompRepToVuq(AX_ELEMENT* pzInstance, const KxmSmartPtr<mox::KxmCompRep>& pzCompRep,
                                                _AX_BODY** ppzBody)
{
    if (ppzBody == nullptr)
        return false;
    if (*ppzBody == nullptr && !CreateVuqBody(pzCompRep, ppzBody))
        return false;
    ax_SetCurrentBody(*ppzBody);
    if (pzInstance != nullptr && ax_AttachInstanceContent(pzInstance, reinterpret_cast<AX_ELEMENT*>(*ppzBody)) != 0)
        return false;
    return PutCompRep(pzCompRep, *ppzBody);
}

// Turns the false of PutVolume into an exception, so a caller never gets nullptr for a failed
// volume.
AX_ELEMENT* KelMoxBrepToVuqConverter2::PutVolumeToVuq(_AX_BODY* pzBody, const KxmSmartPtr<mox::KxmBrepVolume>& pzVolume)
{
    return KXU_GUARD("KelMoxBrepToVuqConverter2::PutVolumeToVuq", [&] {
        AX_ELEMENT* pzOut = nullptr;
        if (!PutVolume(pzBody, pzVolume, &pzOut))
            throw KxuRuntimeError("PutVolume", __FILE__, __LINE__);
        return pzOut;
    });
}

// Puts a face on its own: without a shell and a face use, the direction is 0 and no use is added.
// A face this converter has already copied is returned as it is.
AX_ELEMENT* KelMoxBrepToVuqConverter2::PutFaceToVuq(const KxmSmartPtr<mox::KxmBrepFace>& pzFace)
{
    return KXU_GUARD("KelMoxBrepToVuqConverter2::PutFaceToVuq", [&] {
        AX_ELEMENT* pzOut = nullptr;
        if (!PutFace(nullptr, KxmSmartPtr<mox::KxmBrepTFace>(), pzFace, &pzOut))
            throw KxuRuntimeError("PutFace", __FILE__, __LINE__);
        return pzOut;
    });
}

// Builds the chain a body hangs on: model session, component, comp rep, occurrence tree, and from
// the comp rep the body itself. Each step needs the result of the one before. *ppzBody is set only
// by the last step.
bool KelMoxBrepToVuqConverter2::CreateVuqBody(const KxmSmartPtr<mox::KxmCompRep>& /*pzCompRep*/, _AX_BODY** ppzBody)
{
    int iMax = 0;
    if (ax_mxbdid(&iMax) != 0)
        return false;
    mox::KxmModelSession* pzSession = nullptr;
    if (q3_GetModel(ax_GetModel(), &pzSession) != 0 || pzSession == nullptr)
        return false;
    // The return code is not looked at here; the pointer starts as nullptr and decides whether a
    // component was made.
    mox::KxmComponent* pzComp = nullptr;
    q3_CreateComponent(pzSession, 3, &pzComp);
    if (pzComp == nullptr)
        return false;
    mox::KxmCompRep* pzRep = nullptr;
    if (q3_CreateBrep(pzComp, &pzRep) != 0 || pzRep == nullptr)
        return false;
    mox::KxmOccTree* pzTree = nullptr;
    if (q3_CreateComponentOccTree(pzComp, pzRep, &pzTree) != 0)
        return false;
    if (q3_GetBrepQox2Body(pzRep, ppzBody) != 0 || *ppzBody == nullptr)
        return false;
    return true;
}

// Puts the elements from the bottom up, so that edges find their vertices in the maps and faces
// find their surfaces and edges. Elements that nothing above them uses are copied too, since each
// list is walked in full. Only a false is passed over: an exception that reaches these loops ends
// the conversion.
bool KelMoxBrepToVuqConverter2::PutCompRep(const KxmSmartPtr<mox::KxmCompRep>& pzCompRep, _AX_BODY* pzBody)
{
    if (pzCompRep.IsNull())
        return false;
    const KxmSmartPtr<mox::KxmCompRepScope> pzScope = pzCompRep->GetCompRepScope();
    if (pzScope.IsNull())
        return false;
    // The results of the element steps are not looked at: a failing element
    // leaves the others to be put.
    for (const auto& pz : pzScope->GetVertexList().CollectMembers()) {
        AX_ELEMENT* pzOut = nullptr;
        // A member of another type becomes null through the dynamic_cast, and PutVertex answers
        // false for it; the later loops rely on the same.
        PutVertex(KxmSmartPtr<mox::KxmBrepVertex>(dynamic_cast<mox::KxmBrepVertex*>(pz.Get())), &pzOut);
    }
    for (const auto& pz : pzScope->GetEdgeList().CollectMembers()) {
        AX_ELEMENT* pzOut = nullptr;
        PutEdge(KxmSmartPtr<mox::KxmBrepEdge>(dynamic_cast<mox::KxmBrepEdge*>(pz.Get())), &pzOut);
    }
    for (const auto& pz : pzScope->GetTSurfaceList().CollectMembers()) {
        AX_ELEMENT* pzOut = nullptr;
        PutTSurface(KxmSmartPtr<mox::KxmBrepTSurface>(dynamic_cast<mox::KxmBrepTSurface*>(pz.Get())), &pzOut);
    }
    // Faces are created without a shell at first. When the volumes follow, PutFace finds them in
    // the map and only adds the use in the shell, with its direction.
    for (const auto& pz : pzScope->GetFaceList().CollectMembers()) {
        AX_ELEMENT* pzOut = nullptr;
        PutFace(nullptr, KxmSmartPtr<mox::KxmBrepTFace>(),
                KxmSmartPtr<mox::KxmBrepFace>(dynamic_cast<mox::KxmBrepFace*>(pz.Get())), &pzOut);
    }
    for (const auto& pz : pzScope->GetVolumeList().CollectMembers()) {
        AX_ELEMENT* pzOut = nullptr;
        PutVolume(pzBody, KxmSmartPtr<mox::KxmBrepVolume>(dynamic_cast<mox::KxmBrepVolume*>(pz.Get())), &pzOut);
    }
    return PutCompRepProperty(pzCompRep, pzBody);
}

// Nothing of the comp rep itself is carried to the body: its elements are
// what the copy is about. A complete conversion answers true.
bool KelMoxBrepToVuqConverter2::PutCompRepProperty(const KxmSmartPtr<mox::KxmCompRep>& pzCompRep, _AX_BODY* pzBody)
{
    return !pzCompRep.IsNull() && pzBody != nullptr;
}

// Creates the volume, moves its properties, then puts its shells with one shared open/close state.
// The first shell that fails makes the volume fail; the volume itself has been created and
// recorded by then.
bool KelMoxBrepToVuqConverter2::PutVolume(_AX_BODY* pzBody, const KxmSmartPtr<mox::KxmBrepVolume>& pzVolume,
                                          AX_ELEMENT** ppzOut)
{
    if (pzBody == nullptr || pzVolume.IsNull())
        return false;
    ax_SetCurrentBody(pzBody);
    const int iId = st_NextId(ax_mxvlid2, true);
    char acName[32];
    // "Volume" with the longest int and the terminator takes 18 characters, so the buffer is large
    // enough. An id of -1 from a failed query is caught in the condition below before the volume
    // is added.
    std::snprintf(acName, sizeof acName, "Volume%d", iId);
    if (iId < 0 || ax_addvol2(reinterpret_cast<AX_ELEMENT*>(pzBody), iId, 0, 0, 0, -1, 0.001, 0.001, acName, ppzOut) != 0 ||
        *ppzOut == nullptr)
        return false;
    PutVolumeProperty(pzVolume, *ppzOut);
    if (!PutProperty(st_AsElement(pzVolume), *ppzOut))
        throw KxuRuntimeError("PutProperty((KxmElementPtr)pKxmBrepVolume, pVuqVolume)", __FILE__, __LINE__);
    Record(MAP_VOLUME, st_AsElement(pzVolume), *ppzOut);
    // The shells are needed twice, once to find the common state and once to be put, and the
    // collected list serves both passes.
    std::vector<KxmSmartPtr<mox::KxmBrepShell>> vpzShell;
    for (KxmSmartPtr<mox::KxmBrepShell> pz : pzVolume->GetShellList())
        vpzShell.push_back(pz);
    int iState = 1;
    // One unknown shell (-1) or null pointer makes the state -1 and ends the search; otherwise a
    // single 0 makes it 0, and without either it stays 1. States 1, 0, 1 give 0, and 1, 0, -1 give
    // -1. The loop has to finish before the first shell is created, because the state is handed to
    // each of them.
    for (const auto& pz : vpzShell) {
        const int iShell = pz.IsNull() ? -1 : pz->GetOpenCloseForVuqInternalUse();
        if (iShell == -1) {
            iState = -1;
            break;
        }
        if (iShell == 0)
            iState = 0;
    }
    for (const auto& pz : vpzShell) {
        AX_ELEMENT* pzShellOut = nullptr;
        if (!PutShell(*ppzOut, pz, iState, &pzShellOut))
            return false;
    }
    return true;
}

bool KelMoxBrepToVuqConverter2::PutShell(AX_ELEMENT* pzVolumeOut, const KxmSmartPtr<mox::KxmBrepShell>& pzShell,
                                         int iState, AX_ELEMENT** ppzOut)
{
    if (pzVolumeOut == nullptr || pzShell.IsNull())
        return false;
    const int iId = st_NextId(ax_mxshid2, true);
    if (iId < 0 || ax_addshl2(pzVolumeOut, iId, iState, ppzOut) != 0 || *ppzOut == nullptr)
        return false;
    Record(MAP_SHELL, st_AsElement(pzShell), *ppzOut);
    // Must be filled before the faces are put: PutFace adds a face use only for a shell it finds
    // in this map.
    m_mapShellSource[*ppzOut] = pzShell;
    if (!PutProperty(st_AsElement(pzShell), *ppzOut))
        throw KxuRuntimeError("PutProperty((KxmElementPtr)pKxmBrepShell, pVuqShell)", __FILE__, __LINE__);
    std::vector<KxmSmartPtr<mox::KxmBrepTFace>> vpzTFace;
    for (KxmSmartPtr<mox::KxmBrepTFace> pz : pzShell->GetTFaceList())
        vpzTFace.push_back(pz);
    for (const auto& pzTFace : vpzTFace) {
        AX_ELEMENT* pzFaceOut = nullptr;
        // The face use supplies both the face and its direction in this shell. A null use or a
        // failing face ends the shell.
        if (pzTFace.IsNull() || !PutFace(*ppzOut, pzTFace, pzTFace->GetFace(), &pzFaceOut))
            return false;
    }
    return true;
}

// Has two ways: a face already copied only gets a further use in the given shell, a new one is
// built with surface, display attributes and loops. That way a face shared by two shells exists
// once and has a use in each.
bool KelMoxBrepToVuqConverter2::PutFace(AX_ELEMENT* pzShellOut, const KxmSmartPtr<mox::KxmBrepTFace>& pzTFace,
                                        const KxmSmartPtr<mox::KxmBrepFace>& pzFace, AX_ELEMENT** ppzOut)
{
    if (pzFace.IsNull())
        return false;
    const bool bUse = pzShellOut != nullptr && m_mapShellSource.count(pzShellOut) != 0 && !pzTFace.IsNull();
    const int iDirection = [&] {
        if (!bUse)
            return 0;
        // Only -1 and 1 are passed on as directions; another stored value, such as 2, becomes 0.
        const int i = pzTFace->GetDirectionForVuqInternalUse();
        return i == -1 || i == 1 ? i : 0;
    }();
    if (AX_ELEMENT* pzKnown = Find(MAP_FACE, st_AsElement(pzFace))) {
        *ppzOut = pzKnown;
        // The use is added with the body of the known face as the current one, and that body stays
        // current on return.
        st_MakeBodyOfCurrent(pzKnown);
        AX_ELEMENT* pzUse = nullptr;
        if (bUse && ax_addtfc(pzKnown, pzShellOut, iDirection, &pzUse) != 0)
            return false;
        return true;
    }
    _AX_BODY* pzSaved = st_Current();
    // The surface is put before the face, because ax_addfac2 takes the finished surface element.
    // The same call receives shell and direction, so a new face needs no separate ax_addtfc.
    const int iId = st_NextId(ax_mxfcid2, true);
    AX_ELEMENT* pzTSurOut = nullptr;
    if (iId < 0 || !PutTSurface(pzFace->GetTSurface(), &pzTSurOut))
        return false;
    if (ax_addfac2(pzShellOut, pzTSurOut, iId, iDirection, 0, 0, 0, 0, -1, ppzOut) != 0 || *ppzOut == nullptr)
        return false;
    PutFaceDisplayProperty(pzFace, *ppzOut);
    if (!PutProperty(st_AsElement(pzFace), *ppzOut))
        throw KxuRuntimeError("PutProperty((KxmElementPtr)pKxmBrepFace, pVuqFace)", __FILE__, __LINE__);
    Record(MAP_FACE, st_AsElement(pzFace), *ppzOut);
    std::vector<KxmSmartPtr<mox::KxmBrepLoop>> vpzLoop;
    for (KxmSmartPtr<mox::KxmBrepLoop> pz : pzFace->GetLoopList())
        vpzLoop.push_back(pz);
    for (const auto& pzLoop : vpzLoop) {
        AX_ELEMENT* pzLoopOut = nullptr;
        if (!PutLoop(*ppzOut, pzTSurOut, pzLoop, &pzLoopOut))
            return false;
    }
    // Known surfaces, edges and vertices make their own body current when they are found, so the
    // body saved at the start is put back here.
    ax_SetCurrentBody(pzSaved);
    return true;
}

namespace {

// A slave of at least one generic relation: an attribute may speak of it.
bool st_IsUsedByAttributeMaybe(const KxmSmartPtr<mox::KxmElement>& pzElement)
{
    return KXU_GUARD_RC("st_IsUsedByAttributeMaybe", false, [&] {
        return !pzElement.IsNull() && pzElement->GetGruhWholeListSize(false, true) > 0;
    });
}

} // namespace

// Creates the loop in its face, sets its type and then puts the trimming edges in list order,
// which is also the order in which they are attached.
bool KelMoxBrepToVuqConverter2::PutLoop(AX_ELEMENT* pzFaceOut, AX_ELEMENT* pzTSurOut,
                                        const KxmSmartPtr<mox::KxmBrepLoop>& pzLoop, AX_ELEMENT** ppzOut)
{
    if (pzFaceOut == nullptr || pzTSurOut == nullptr || pzLoop.IsNull())
        return false;
    const int iId = st_NextId(ax_mxlpid2, false);
    if (ax_addlop2(pzFaceOut, iId, ppzOut) != 0 || *ppzOut == nullptr)
        return false;
    // Loops no generic relation refers to are not recorded, and FindVuqElement then answers
    // nullptr for them. There is no lookup before creation either: a loop is copied as part of its
    // face, which is itself copied once.
    if (st_IsUsedByAttributeMaybe(st_AsElement(pzLoop)))
        Record(MAP_LOOP, st_AsElement(pzLoop), *ppzOut);
    if (ax_SetLoopType(*ppzOut, pzLoop->GetLoopTypeForVuqInternalUse()) != 0)
        return false;
    std::vector<KxmSmartPtr<mox::KxmBrepTEdge>> vpzTEdge;
    for (KxmSmartPtr<mox::KxmBrepTEdge> pz : pzLoop->GetTEdgeList())
        vpzTEdge.push_back(pz);
    for (const auto& pzTEdge : vpzTEdge) {
        AX_ELEMENT* pzUvc = nullptr;
        if (!PutTEdge(*ppzOut, pzTSurOut, pzTEdge, &pzUvc))
            return false;
    }
    return true;
}

// Joins an edge to the surface of the face: the trimming curve is created on the surface, gets its
// 2D and 3D geometry and is attached to the loop last, so a geometry failure returns before the
// loop knows of it.
bool KelMoxBrepToVuqConverter2::PutTEdge(AX_ELEMENT* pzLoopOut, AX_ELEMENT* pzTSurOut,
                                         const KxmSmartPtr<mox::KxmBrepTEdge>& pzTEdge, AX_ELEMENT** ppzOut)
{
    *ppzOut = nullptr;
    if (pzTEdge.IsNull())
        return false;
    const KxmSmartPtr<mox::KxmBrepEdge> pzEdge = pzTEdge->GetEdge();
    // A trimming edge without an edge is skipped, not refused: the answer is true, *ppzOut stays
    // nullptr and the loop goes on with the next one.
    if (pzEdge.IsNull())
        return true;
    AX_ELEMENT* pzEdgeOut = nullptr;
    // PutEdge answers true without an element when the edge has no curve. Here an edge element is
    // required, so that case counts as a failure.
    if (!PutEdge(pzEdge, &pzEdgeOut) || pzEdgeOut == nullptr)
        return false;
    const int iStored = pzTEdge->GetDirectionForVuqInternalUse();
    const int iDirection = iStored == -1 || iStored == 1 ? iStored : 0;
    if (ax_adduv2(pzTSurOut, pzEdgeOut, nullptr, iDirection, pzTEdge->GetBoundaryForVuqInternalUse(), 0, 0, 0, nullptr,
                  nullptr, ppzOut) != 0 ||
        *ppzOut == nullptr)
        return false;
    if (st_IsUsedByAttributeMaybe(st_AsElement(pzTEdge)))
        Record(MAP_TEDGE, st_AsElement(pzTEdge), *ppzOut);
    PutProperty(st_AsElement(pzTEdge), *ppzOut);
    const KxmSmartPtr<mox::KxmBrepUVGeom> pzUVGeom = pzTEdge->GetUVGeom();
    if (!pzUVGeom.IsNull()) {
        // The rational flag is rechecked from the weights for both geometries, unlike for edge
        // curves. Each working copy lives only in its own block and is freed at its end.
        if (const NW_CURVE* pz2D = pzUVGeom->GetUVCurveForVuqInternalUse()) {
            st_CurveCopy2 zCopy;
            if (!st_NormalisedCopy(pz2D, true, zCopy) || ax_AttachUvcGeometry(*ppzOut, zCopy.p, 1) != 0)
                return false;
        }
        if (const NW_CURVE* pz3D = pzUVGeom->Get3DGeometryPtr()) {
            st_CurveCopy2 zCopy;
            AX_ELEMENT* pzUvg = nullptr;
            // The 3D curve is stored on the geometry object of the trimming curve, so that object
            // must exist; if none is returned, the trimming edge fails. The 2D step runs first and
            // attaches geometry to the same element.
            if (!st_NormalisedCopy(pz3D, true, zCopy) || ax_GetUvcGeom(*ppzOut, &pzUvg) != 0 || pzUvg == nullptr ||
                ax_UpdateUvg3DGeometry(pzUvg, zCopy.p) != 0)
                return false;
        }
    }
    return ax_atlpuv2(pzLoopOut, *ppzOut) == 0;
}

// Creates curve, edge and vertex links, or returns the copy made earlier. Usually called twice for
// an edge: from the edge list of the comp rep and again from each trimming edge that refers to it.
bool KelMoxBrepToVuqConverter2::PutEdge(const KxmSmartPtr<mox::KxmBrepEdge>& pzEdge, AX_ELEMENT** ppzOut)
{
    if (pzEdge.IsNull())
        return false;
    _AX_BODY* pzSaved = st_Current();
    if (AX_ELEMENT* pzKnown = Find(MAP_EDGE, st_AsElement(pzEdge))) {
        *ppzOut = pzKnown;
        st_MakeBodyOfCurrent(pzKnown);
        return true;
    }
    const int iId = st_NextId(ax_mxegid2, false);
    const KxmSmartPtr<mox::KxmBrepCurve> pzCurve = pzEdge->GetCurve();
    AX_ELEMENT* pzCurveOut = nullptr;
    if (!CreateVuqCurve(pzCurve, &pzCurveOut))
        return false;
    // No curve, no edge: this counts as success and leaves *ppzOut as the caller set it, so
    // callers start with nullptr and test it when they need the element.
    if (pzCurveOut == nullptr)
        return true;
    if (ax_creedg(iId, pzCurveOut, ppzOut) != 0 || *ppzOut == nullptr)
        return false;
    if (!PutProperty(st_AsElement(pzEdge), *ppzOut, true))
        throw KxuRuntimeError("PutProperty((KxmElementPtr)pKxmBrepEdge, pVuqEdge, true)", __FILE__, __LINE__);
    // Edge layers are read from the curve object. Only the display keys were moved off the curve
    // when it was created, so the layer keys can still be read here.
    PutEdgeLayerProperty(pzCurve, *ppzOut);
    Record(MAP_EDGE, st_AsElement(pzEdge), *ppzOut);
    // An end without a vertex stays nullptr and is passed on like that; only a vertex that exists
    // and cannot be put makes the edge fail.
    AX_ELEMENT* pzStart = nullptr;
    AX_ELEMENT* pzEnd = nullptr;
    if (!pzEdge->GetStartVertex().IsNull() && !PutVertex(pzEdge->GetStartVertex(), &pzStart))
        return false;
    if (!pzEdge->GetEndVertex().IsNull() && !PutVertex(pzEdge->GetEndVertex(), &pzEnd))
        return false;
    if (ax_AttachVertexToEdge(*ppzOut, pzStart, pzEnd) != 0)
        return false;
    // A vertex that was already known has made its own body current, so the saved one is restored.
    ax_SetCurrentBody(pzSaved);
    return true;
}

// Creates the vertex from the coordinates of its point, or returns the earlier copy. A vertex
// without a point is refused, since there is no position to create it from.
bool KelMoxBrepToVuqConverter2::PutVertex(const KxmSmartPtr<mox::KxmBrepVertex>& pzVertex, AX_ELEMENT** ppzOut)
{
    if (pzVertex.IsNull())
        return false;
    _AX_BODY* pzSaved = st_Current();
    if (AX_ELEMENT* pzKnown = Find(MAP_VERTEX, st_AsElement(pzVertex))) {
        *ppzOut = pzKnown;
        st_MakeBodyOfCurrent(pzKnown);
        return true;
    }
    const KxmSmartPtr<mox::KxmBrepPoint> pzPoint = pzVertex->GetPoint();
    if (pzPoint.IsNull())
        return false;
    const int iId = st_NextId(ax_mxvxid2, false);
    const double* ad = pzPoint->GetCoord();
    const double adPoint[3] = {ad[0], ad[1], ad[2]};
    if (ax_addvtx(iId, 0, 0, 0, 0, -1, adPoint, ppzOut) != 0 || *ppzOut == nullptr)
        return false;
    // ax_addvtx returns only the vertex, but the display attributes belong to its point, so the
    // point element is fetched first. If it cannot be had, the display keys stay on the source and
    // the vertex is still valid.
    AX_ELEMENT* pzPointOut = nullptr;
    if (ax_GetVertexPoint(*ppzOut, &pzPointOut) == 0 && pzPointOut != nullptr)
        PutPointDisplayProperty(pzPoint, pzPointOut);
    if (!PutProperty(st_AsElement(pzVertex), *ppzOut, true))
        throw KxuRuntimeError("PutProperty((KxmElementPtr)pKxmBrepVertex, pVuqVertex, true)", __FILE__, __LINE__);
    PutVertexLayerProperty(pzPoint, *ppzOut);
    Record(MAP_VERTEX, st_AsElement(pzVertex), *ppzOut);
    ax_SetCurrentBody(pzSaved);
    return true;
}

// Creates the surface and the trimmed-surface element on top of it, or returns the earlier copy,
// which several faces may share. A missing surface is a failure here, whereas a missing curve in
// PutEdge is not.
bool KelMoxBrepToVuqConverter2::PutTSurface(const KxmSmartPtr<mox::KxmBrepTSurface>& pzTSurface, AX_ELEMENT** ppzOut)
{
    if (pzTSurface.IsNull())
        return false;
    if (AX_ELEMENT* pzKnown = Find(MAP_TSURFACE, st_AsElement(pzTSurface))) {
        *ppzOut = pzKnown;
        st_MakeBodyOfCurrent(pzKnown);
        return true;
    }
    _AX_BODY* pzSaved = st_Current();
    const int iId = st_NextId(ax_mxtsid2, true);
    const KxmSmartPtr<mox::KxmBrepSurface> pzSurface = pzTSurface->GetSurface();
    AX_ELEMENT* pzSurfaceOut = nullptr;
    if (iId < 0 || !CreateVuqSurface(pzSurface, &pzSurfaceOut))
        return false;
    if (ax_cretsr(iId, pzSurfaceOut, ppzOut) != 0 || *ppzOut == nullptr)
        return false;
    if (!PutProperty(st_AsElement(pzTSurface), *ppzOut, true))
        throw KxuRuntimeError("PutProperty((KxmElementPtr)pKxmBrepTSurface, pVuqTSurface, true)", __FILE__, __LINE__);
    PutTSurfaceLayerProperty(pzSurface, *ppzOut);
    Record(MAP_TSURFACE, st_AsElement(pzTSurface), *ppzOut);
    ax_SetCurrentBody(pzSaved);
    return true;
}

// A null holder gives true with *ppzOut at nullptr, which PutEdge reads as an edge without
// geometry. A holder whose NURBS curve is null fails in st_NormalisedCopy instead.
bool KelMoxBrepToVuqConverter2::CreateVuqCurve(const KxmSmartPtr<mox::KxmBrepCurve>& pzCurve, AX_ELEMENT** ppzOut)
{
    *ppzOut = nullptr;
    if (pzCurve.IsNull())
        return true;
    // Only a stored 1 means degenerate; an unset or other value is passed on as 0.
    const int iDegenerate = pzCurve->GetDegenerateForVuqInternalUse() == 1 ? 1 : 0;
    st_CurveCopy2 zCopy;
    if (!st_NormalisedCopy(pzCurve->GetCurveForVuqInternalUse(), false, zCopy))
        return false;
    int iType = -1;
    if (const int iRc = ac_GetNbcType(zCopy.p, &iType))
        ax_ErrorClear("KelMoxBrepToVuqConverter2::CreateVuqCurve", iRc, "ac_GetNbcType", __FILE__, __LINE__);
    // iType starts at -1, so a type query that fails without setting it is treated like an unset
    // type. Such a curve gets type 0 and is marked rational, whatever flag it had before.
    if (iType == -1) {
        ac_SetNbcType(zCopy.p, 0);
        zCopy.p->ratflg = 1;
    }
    // zCopy still owns the curve after this call and frees it on return.
    if (ax_crecrv(0, 0, 0, -1, 0, 0, iDegenerate, zCopy.p, ppzOut) != 0 || *ppzOut == nullptr)
        return false;
    PutCurveDisplayProperty(pzCurve, *ppzOut);
    return true;
}

// Works on a copy, so the loaded surface keeps its flags. Pole flags are verified first, then type
// and rotation parameter, rational flags and finally the open/close and pole flags that are still
// unset. Failures of the verification and of the type query are reported and the next step runs;
// only a missing surface, a failed copy or a failed creation gives false.
bool KelMoxBrepToVuqConverter2::CreateVuqSurface(const KxmSmartPtr<mox::KxmBrepSurface>& pzSurface, AX_ELEMENT** ppzOut)
{
    static const char* const acName = "KelMoxBrepToVuqConverter2::CreateVuqSurface";
    if (pzSurface.IsNull() || pzSurface->GetSurfaceForVuqInternalUse() == nullptr)
        return false;
    double adTol[2] = {0.0, 0.0};
    ax_GetModelTolerance(ax_GetModel(), 0, &adTol[0]);
    ax_GetModelTolerance(ax_GetModel(), 1, &adTol[1]);
    st_SurfaceCopy zCopy;
    if (nfCpyNbf(pzSurface->GetSurfaceForVuqInternalUse(), &zCopy.p) != 0 || zCopy.p == nullptr)
        return false;
    // The verification may change pole flags that the net does not confirm, so it is left out when
    // the setting asks to keep them.
    if (!IsKeepBadDegenFlag())
        if (const int iRc = ax_VerifyAndDegenerateNurbsSurfacePrecisely(adTol, zCopy.p))
            ax_ErrorClear(acName, iRc, "ax_VerifyAndDegenerateNurbsSurfacePrecisely", __FILE__, __LINE__);
    int iType = -1;
    if (const int iRc = ac_GetNbfType(zCopy.p, &iType))
        ax_ErrorClear(acName, iRc, "ac_GetNbfType", __FILE__, __LINE__);
    // This must see the type as stored: once an unset type has been replaced by 0 below, -1 could
    // no longer be told apart from a stored 0.
    if (iType == -1 || iType == 0 || iType == 1 || iType == 8)
        ac_SetNbfRotationParam(zCopy.p, -1);
    if (iType == -1)
        ac_SetNbfType(zCopy.p, 0);
    // A check that cannot decide keeps the stored flags: only weights read
    // as equal lower a flag to 0.
    double adCalc[3] = {0.0, 0.0, 0.0};
    ax_GetTol(adCalc);
    int iU = -1, iV = -1;
    // Falls back to 1e-12 when the calculation tolerance is not positive. Flags are only lowered:
    // with iU = 0 and iV = 1 the u flag becomes 0 and the stored v flag stays, even if it is not
    // 1.
    if (st_SurfaceRationalByWeight(adCalc[1] > 0.0 ? adCalc[1] : 1e-12, zCopy.p, &iU, &iV)) {
        if (iU != 1)
            ac_SetNbfRationalFlag(zCopy.p, 0, 0);
        if (iV != 1)
            ac_SetNbfRationalFlag(zCopy.p, 1, 0);
    } else {
        ax_ErrorClear(acName, 1, "gm_CheckNbfRational", __FILE__, __LINE__);
    }
    // Comes after the verification above, so that it treats only what is still unset once the pole
    // flags have been checked.
    st_ModifyNbfUnknownFlag(zCopy.p);
    if (ax_cresrf(0, 0, 0, -1, 0, zCopy.p, ppzOut) != 0 || *ppzOut == nullptr)
        return false;
    PutSurfaceDisplayProperty(pzSurface, *ppzOut);
    return true;
}

} // namespace vuq
