/*
 * Computes minimum and maximum boxes and stores such boxes as properties of object-model elements.
 * For kernel elements st_Measure walks a list, and its step functions widen one shared st_Box; for
 * polygon data the box comes from the vertex coordinates of a polygon set. Computing does not
 * store: a caller passes the result to a set function. Faces and shells are stored with a stamp of
 * their modify numbers, which the get functions compute again and compare. A result of 0 means a
 * box, -1 none, and a positive code a failure.
 */
#include "vuq_element/element_ops/brep_records/ax_GetElementMinMaxBox.h"

#include "vuq_element/factory/st_ElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/factory/ax_CollectVerticesFromEdges.h"
#include "vuq_env/environment/KacElementCast.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_model/polygon/KxmPolygonFace.h"
#include "mox_model/polygon/KxmPolygonSet.h"
#include "mox_model/polygon/MogHandleCompRep.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmPolygonVolume.h"
#include "mox_model/scope/KxmPropertyType.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/zb_box.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace {

// The sign matters: the negative code means that there is no box, which is no failure, and
// ax_GetBodyMinMaxBoxProperty raises only on codes above zero.
enum : int { AX_RC_FOUND = 0, AX_RC_NONE = -1, AX_RC_ARGUMENT = 1, AX_RC_PART = 2, AX_RC_INTERNAL = 99 };
enum : int { AX_WALK_REPORT = 0 };

// The same keys serve faces, shells, volumes and component representations, as each element
// carries its own properties.
const char* const s_acMinKey = "$MinMaxBox/Min";
const char* const s_acMaxKey = "$MinMaxBox/Max";
// What the element looked like when its box was stored; a box whose stamp
// no longer matches is stale and reads as missing.
const char* const s_acStampKey = "$MinMaxBox/ModifyNumber";
// Coordinates in point form move with their element.
const mox::KxmEnumPropertyType s_ePointType(mox::KXM_PROPTYPE_3D_COORD);

// The box of what was added so far.
struct st_Box {
    // Starts inside out, from plus to minus infinity, so the first Add needs no special case:
    // min(inf, 2) and max(-inf, 2) both give 2. Only bSet tells an empty box from a filled one.
    bool bSet = false;
    double adMin[3] = {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(),
                       std::numeric_limits<double>::infinity()};
    double adMax[3] = {-std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                       -std::numeric_limits<double>::infinity()};

    // Low values go only into the minimum and high values only into the maximum, so the caller
    // must pass them in that order. Adding an unset box would widen nothing and still set bSet, so
    // callers test for that first.
    void Add(const double* adLow, const double* adHigh)
    {
        bSet = true;
        for (int k = 0; k < 3; ++k) {
            adMin[k] = std::min(adMin[k], adLow[k]);
            adMax[k] = std::max(adMax[k], adHigh[k]);
        }
    }
    void AddPoint(const double* ad) { Add(ad, ad); }
    // Row 0 gets the minimum and row 1 the maximum, the layout used by the property functions as
    // well. An empty box hands out its infinities.
    void CopyTo(double aad[2][3]) const
    {
        std::memcpy(aad[0], adMin, sizeof adMin);
        std::memcpy(aad[1], adMax, sizeof adMax);
    }
};

int st_CheckVertex(AX_ELEMENT* pzVertex, st_Box* pzBox)
{
    double ad[3] = {0, 0, 0};
    if (ax_GetVertexGeometry(pzVertex, ad) != 0)
        return ax_Fail("st_CheckVertex", 1, "ax_GetVertexGeometry");
    pzBox->AddPoint(ad);
    return 0;
}

// Boxes the edge's curve with the current tolerances. Only the curve is passed, no parameter range
// of the edge. The shared box is widened at the very end, so a failing edge adds nothing to it.
int st_CheckEdge(AX_ELEMENT* pzEdge, st_Box* pzBox)
{
    static const char* const acName = "st_CheckEdge";
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 1, "ax_GetTol");
    NW_CURVE* pzCurve = nullptr;
    // A null curve counts as a failure even when the call itself reports success.
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, 2, "ax_GetEdgeGeometryPtr");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    double adMin[3], adMax[3];
    if (nwBoxNbs2(&zTol, pzCurve, 3, adMin, adMax) != 0)
        return ax_Fail(acName, 11, "nwBoxNbs2");
    pzBox->Add(adMin, adMax);
    return 0;
}

// The surface counterpart of st_CheckEdge, with the same codes: 1 for the tolerances, 2 for the
// geometry, 11 for the box.
int st_CheckTSur(AX_ELEMENT* pzTSur, st_Box* pzBox)
{
    static const char* const acName = "st_CheckTSur";
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 1, "ax_GetTol");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 2, "ax_GetTSurGeometryPtr");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    double adMin[3], adMax[3];
    if (nfBoxNbf2(&zTol, pzSurface, adMin, adMax) != 0)
        return ax_Fail(acName, 11, "nfBoxNbf2");
    pzBox->Add(adMin, adMax);
    return 0;
}

// Each element of the list through the step; the first failure ends it.
int st_AddAll(AX_ELEMENT* pzParent, int iList, int (*pfStep)(AX_ELEMENT*, st_Box*), st_Box* pzBox)
{
    // An empty list gives 0 and leaves the box untouched; st_Measure later turns that into -1.
    st_ElementArray zList;
    if (ax_GetAllElement(pzParent, iList, zList.Count(), zList.Out()) != 0)
        return 1;
    for (int i = 0; i < zList.Size(); ++i)
        if (pfStep(zList[i], pzBox) != 0)
            return 1;
    return 0;
}

// Vertices and edges are measured besides the surfaces, so a body made only of loose points or
// curves gets a box too. The codes 1, 2 and 3 name the stage that failed.
int st_CheckBody(AX_ELEMENT* pzBody, st_Box* pzBox)
{
    static const char* const acName = "st_CheckBody";
    if (st_AddAll(pzBody, AX_LIST_BODY_VERTEX, st_CheckVertex, pzBox) != 0)
        return ax_Fail(acName, 1, "st_CheckVertex");
    if (st_AddAll(pzBody, AX_LIST_BODY_EDGE, st_CheckEdge, pzBox) != 0)
        return ax_Fail(acName, 2, "st_CheckEdge");
    if (st_AddAll(pzBody, AX_LIST_BODY_TSUR, st_CheckTSur, pzBox) != 0)
        return ax_Fail(acName, 3, "st_CheckTSur");
    return 0;
}

// A face use: its trimmed surface, its edges and their vertices.
int st_CheckTFace(AX_ELEMENT* pzTFace, st_Box* pzBox)
{
    static const char* const acName = "st_CheckTFace";
    // The use leads to its face and the face to its surface; a missing link is a failure here, not
    // an empty result.
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetTFaceFace(pzTFace, &pzFace) != 0 || pzFace == nullptr)
        return ax_Fail(acName, 2, "ax_GetTFaceFace");
    AX_ELEMENT* pzTSur = nullptr;
    if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
        return ax_Fail(acName, 3, "ax_GetFaceTSur");
    if (st_CheckTSur(pzTSur, pzBox) != 0)
        return ax_Fail(acName, 4, "st_CheckTSur");
    st_ElementArray zEdges;
    if (ax_CollectAllEdgeInFace(pzFace, zEdges.Count(), zEdges.Out()) != 0)
        return ax_Fail(acName, 11, "ax_CollectAllEdgeInFace");
    for (int i = 0; i < zEdges.Size(); ++i)
        if (st_CheckEdge(zEdges[i], pzBox) != 0)
            return ax_Fail(acName, 12, "st_CheckEdge");
    // Derived from the edges collected above, so the edge list has to be complete first.
    st_ElementArray zVertices;
    if (ax_CollectVerticesFromEdges(zEdges.Size(), zEdges.Get(), zVertices.Count(), zVertices.Out()) != 0)
        return ax_Fail(acName, 21, "ax_CollectVerticesFromEdges");
    // A null entry is passed over, while a vertex that cannot be read fails the whole face use.
    for (int i = 0; i < zVertices.Size(); ++i)
        if (zVertices[i] != nullptr && st_CheckVertex(zVertices[i], pzBox) != 0)
            return ax_Fail(acName, 12, "st_CheckVertex");
    return 0;
}

// An edge shared by two faces is measured once for each of them. This costs time but cannot change
// the union.
int st_CheckShell(AX_ELEMENT* pzShell, st_Box* pzBox)
{
    if (st_AddAll(pzShell, AX_LIST_SHELL_TFACE, st_CheckTFace, pzBox) != 0)
        return ax_Fail("st_CheckShell", 1, "st_CheckTFace");
    return 0;
}

// The union over the parent's list by the step; the result as the
// computing functions give it.
int st_Measure(const char* acName, AX_ELEMENT* pzParent, int iList, int (*pfStep)(AX_ELEMENT*, st_Box*),
               const char* acStep, double aadMinMaxBox[2][3])
{
    // Refused before anything is written; the output also stays as it was when a step fails with
    // code 2.
    if (pzParent == nullptr || aadMinMaxBox == nullptr)
        return ax_Fail(acName, AX_RC_ARGUMENT, "invalid argument");
    st_Box zBox;
    // A negative list type means that the parent itself is the element to measure: a body passes
    // -1, while a model and a volume pass the list of their parts.
    if (iList < 0) {
        if (pfStep(pzParent, &zBox) != 0)
            return ax_Fail(acName, AX_RC_PART, acStep);
    } else if (st_AddAll(pzParent, iList, pfStep, &zBox) != 0) {
        return ax_Fail(acName, AX_RC_PART, acStep);
    }
    // Copied before the check, so along with -1 the caller receives the inverted infinite box and
    // must go by the code.
    zBox.CopyTo(aadMinMaxBox);
    if (!zBox.bSet)
        return ax_Fail(acName, AX_RC_NONE, "no element found");
    return AX_RC_FOUND;
}

// ---- Stored boxes ----

// Whose edits make a stored box stale: a face's own modify number, a
// shell's faces (any face edited, added or taken away). Volumes and
// component representations keep their boxes as stored.
enum class st_Stamp { NONE, FACE, SHELL };

// Scrambles a 64-bit value so that close inputs give unrelated outputs. Each step can be undone,
// so different inputs stay different, and unsigned overflow simply wraps. Changing a constant
// changes the shell stamps and makes the stored shell boxes read as missing.
uint64_t st_Mix(uint64_t x)
{
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

// The face's overall modify number, which every edit raises and only a
// full reset clears.
int32_t st_FaceModifyNumber(AX_ELEMENT* pzFace)
{
    // A number that cannot be read raises, so callers have to run inside a guard.
    int iNum = 0;
    if (ax_GetFaceAllModifyNum(pzFace, &iNum) != 0)
        AX_RAISE("ax_GetFaceAllModifyNum");
    return iNum;
}

int64_t st_StampOf(st_Stamp eKind, AX_ELEMENT* pzElement)
{
    // For a face the number itself is the stamp. Any other kind is handled as a shell below, so
    // NONE must be filtered out by the caller.
    if (eKind == st_Stamp::FACE)
        return st_FaceModifyNumber(pzElement);
    // A sum over the faces does not depend on the ring order.
    st_ElementArray zFaces;
    if (ax_GetShellAllFace(pzElement, zFaces.Count(), zFaces.Out()) != 0)
        AX_RAISE("ax_GetShellAllFace");
    // Starts with the number of faces, so a shell without faces has the stamp 0.
    uint64_t u = static_cast<uint64_t>(zFaces.Size());
    for (int i = 0; i < zFaces.Size(); ++i) {
        int32_t iId = 0;
        if (ax_getidx(zFaces[i], &iId) != 0)
            AX_RAISE("ax_getidx");
        // Made unsigned, so a negative number does not spill its sign bits over the id in the
        // upper half.
        const uint32_t uNum = static_cast<uint32_t>(st_FaceModifyNumber(zFaces[i]));
        // The id fills the upper 32 bits and the number the lower: id 5 with number 3 is
        // 21474836483 before mixing. Without mixing, faces 1 and 2 with numbers 3 and 4 would sum
        // to the same as with 4 and 3, and that change would go unnoticed.
        u += st_Mix((static_cast<uint64_t>(static_cast<uint32_t>(iId)) << 32) | uNum);
    }
    return static_cast<int64_t>(u);
}

void st_SetBox(mox::KxmElement* pzElement, const double aadMinMaxBox[2][3])
{
    pzElement->SetFloatingPoint3Property(mox::KxmPropertyKey(s_acMinKey), aadMinMaxBox[0], s_ePointType);
    pzElement->SetFloatingPoint3Property(mox::KxmPropertyKey(s_acMaxKey), aadMinMaxBox[1], s_ePointType);
}

// Needs both corners. When only the maximum is missing, row 0 has been overwritten already, so the
// output counts only with a result of 0.
int st_GetBox(const mox::KxmElement* pzElement, double aadMinMaxBox[2][3])
{
    double ad[3];
    if (!pzElement->GetFloatingPoint3Property(mox::KxmPropertyKey(s_acMinKey), ad))
        return AX_RC_NONE;
    std::memcpy(aadMinMaxBox[0], ad, sizeof ad);
    if (!pzElement->GetFloatingPoint3Property(mox::KxmPropertyKey(s_acMaxKey), ad))
        return AX_RC_NONE;
    std::memcpy(aadMinMaxBox[1], ad, sizeof ad);
    return 0;
}

// Takes the stamp away for each kind, even those stored without one, so that no stamp outlives its
// box.
void st_RemoveBox(mox::KxmElement* pzElement)
{
    pzElement->RemoveProperty(mox::KxmPropertyKey(s_acMinKey));
    pzElement->RemoveProperty(mox::KxmPropertyKey(s_acMaxKey));
    pzElement->RemoveProperty(mox::KxmPropertyKey(s_acStampKey));
}

// Never returns null: a missing property element raises, which spares the callers a check but
// requires a guard around them.
mox::KxmSmartPtr<mox::KxmElement> st_PropertyElement(AX_ELEMENT* pzElement)
{
    mox::KxmSmartPtr<mox::KxmElement> pz = vuq::KacElementCast::GetElementForProperty(pzElement, false);
    if (pz.IsNull())
        AX_RAISE("KacElementCast::GetElementForProperty");
    return pz;
}

int st_SetElementBox(const char* acName, st_Stamp eKind, AX_ELEMENT* pzElement, const double aadMinMaxBox[2][3])
{
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzElement == nullptr)
            AX_RAISE("pzElement != 0");
        if (aadMinMaxBox == nullptr)
            AX_RAISE("aadMinMaxBox != 0");
        mox::KxmSmartPtr<mox::KxmElement> pz = st_PropertyElement(pzElement);
        st_SetBox(pz.Get(), aadMinMaxBox);
        // The stamp is taken when the box is stored, not when it was computed. A caller must
        // therefore store the box before editing the element again, or the edit goes unnoticed.
        if (eKind != st_Stamp::NONE)
            pz->SetInteger64Property(mox::KxmPropertyKey(s_acStampKey), st_StampOf(eKind, pzElement));
        return 0;
    });
}

// Reading never removes a stale box. Its values are in the output already when the stamp is
// compared, so with -1 the array must not be used.
int st_GetElementBox(const char* acName, st_Stamp eKind, AX_ELEMENT* pzElement, double aadMinMaxBox[2][3])
{
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzElement == nullptr)
            AX_RAISE("pzElement != 0");
        if (aadMinMaxBox == nullptr)
            AX_RAISE("aadMinMaxBox != 0");
        mox::KxmSmartPtr<mox::KxmElement> pz = st_PropertyElement(pzElement);
        const int iRc = st_GetBox(pz.Get(), aadMinMaxBox);
        if (iRc != 0 || eKind == st_Stamp::NONE)
            return iRc;
        // A box stored without a stamp cannot be trusted either.
        int64_t iStamp = 0;
        // The current stamp is computed only when a stored one was found, which saves the pass
        // over a shell's faces. A face stored at modify number 4 and since raised to 5 gives -1.
        if (!pz->GetInteger64Property(mox::KxmPropertyKey(s_acStampKey), &iStamp) ||
            iStamp != st_StampOf(eKind, pzElement))
            return static_cast<int>(AX_RC_NONE);
        return 0;
    });
}

// Needs no stamp kind, since removal is the same for each of them.
int st_RemoveElementBox(const char* acName, AX_ELEMENT* pzElement)
{
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzElement == nullptr)
            AX_RAISE("pzElement != 0");
        // The temporary smart pointer lives to the end of the statement, so the raw pointer stays
        // valid during the call.
        st_RemoveBox(st_PropertyElement(pzElement).Get());
        return 0;
    });
}

// The body's box is kept on its component representation; a body without one raises instead of
// reading as having no box.
mox::KxmSmartPtr<mox::KxmCompRep> st_CompRepOf(_AX_BODY* pzBody)
{
    if (pzBody == nullptr)
        AX_RAISE("pzBody != 0");
    mox::KxmSmartPtr<mox::KxmCompRep> pzRep;
    if (ax_GetBodyQox3CompRep(pzBody, &pzRep) != 0 || pzRep.IsNull())
        AX_RAISE("ax_GetBodyQox3CompRep");
    return pzRep;
}

int st_RemoveFaceBox(AX_ELEMENT* pzFace)
{
    return ax_RemoveFaceMinMaxBoxProperty(pzFace);
}

int st_RemoveShellBox(AX_ELEMENT* pzShell)
{
    return ax_RemoveShellMinMaxBoxProperty(pzShell);
}

// Inner walk of the removal for a body: its volumes come in here and their shells go on to
// st_RemoveShellBox.
int st_RemoveShellBoxesOfVolume(AX_ELEMENT* pzVolume)
{
    return ax_DoForAll(pzVolume, AX_LIST_VOLUME_SHELL, st_RemoveShellBox, AX_WALK_REPORT);
}

// The indices a polygon-set query hands out: counted first, then read.
template <class F>
std::vector<int64_t> st_Indices(F&& fnRead)
{
    // The first call passes no buffer and learns the count, the second has to return the same
    // count. If 6 were announced and 5 read, the sixth entry would be a false index 0, so a
    // mismatch raises.
    const int64_t n = fnRead(0, nullptr);
    if (n < 0)
        AX_RAISE("invalid index count");
    std::vector<int64_t> v(static_cast<size_t>(n));
    // With a count of 0 the second call is left out and the empty vector is returned.
    if (n > 0 && fnRead(n, v.data()) != n)
        AX_RAISE("invalid index count");
    return v;
}

void st_AddVertices(const mox::KxmPolygonSet& zSet, const std::vector<int64_t>& viVertex, st_Box* pzBox)
{
    // Repeated indices do no harm to the box; they only cost another lookup.
    for (int64_t iVertex : viVertex) {
        const mox::KxmPolygonSetPoint point = zSet.GetVertexCoord(iVertex);
        pzBox->AddPoint(point.data());
    }
}

// The set of a polygon volume; null for a volume without one.
const mox::KxmPolygonSet* st_SetOf(mox::KxmPolygonVolume* pzVolume)
{
    AX_CHECK(pzVolume != 0);
    return pzVolume->GetPolygonSet();
}

// The box passed in must be fresh, because the result is judged by its bSet. A volume without a
// set and a set without vertices both give -1.
int st_VolumeBox(mox::KxmPolygonVolume* pzVolume, st_Box* pzBox)
{
    const mox::KxmPolygonSet* pzSet = st_SetOf(pzVolume);
    if (pzSet == nullptr)
        return AX_RC_NONE;
    st_AddVertices(*pzSet,
                   st_Indices([&](int64_t n, int64_t* ai) { return pzSet->GetAllVertexIndex(n, ai); }), pzBox);
    return pzBox->bSet ? 0 : static_cast<int>(AX_RC_NONE);
}

} // namespace

int q3_GetPolygonVolumeMinMaxBox(mox::KxmPolygonVolume* pzVolume, double aadMinMaxBox[2][3])
{
    return KXU_GUARD_RC("q3_GetPolygonVolumeMinMaxBox", static_cast<int>(AX_RC_INTERNAL), [&] {
        AX_CHECK(aadMinMaxBox != 0);
        st_Box zBox;
        const int iRc = st_VolumeBox(pzVolume, &zBox);
        // Copied on -1 as well, which hands out the inverted infinite box; a raised failure leaves
        // the output alone.
        zBox.CopyTo(aadMinMaxBox);
        return iRc;
    });
}

int q3_GetPolygonRepMinMaxBox(mox::KxmCompRep* pzCompRep, double aadMinMaxBox[2][3])
{
    return KXU_GUARD_RC("q3_GetPolygonRepMinMaxBox", static_cast<int>(AX_RC_INTERNAL), [&] {
        AX_CHECK(pzCompRep != 0);
        AX_CHECK(aadMinMaxBox != 0);
        std::vector<mox::KxmSmartPtr<mox::KxmElement>> vpzElement;
        mox::MogGetCompRepAllPolygonVolume(mox::KxmSmartPtr<mox::KxmCompRep>(pzCompRep), &vpzElement);
        st_Box zBox;
        for (const mox::KxmSmartPtr<mox::KxmElement>& pzElement : vpzElement) {
            mox::KxmSmartPtr<mox::KxmPolygonVolume> pzVolume;
            // Elements that are not polygon volumes are passed over, not treated as failures.
            if (!mox::KxmSmartPtr<mox::KxmObject>(pzElement).DynamicCast(pzVolume))
                continue;
            // Each volume needs a box of its own: with a shared one, an empty volume after a
            // filled one would seem to have been found.
            st_Box zOne;
            // Skipped before the Add, since adding an unset box would mark the total as set.
            if (st_VolumeBox(pzVolume.Get(), &zOne) != 0)
                continue;
            zBox.Add(zOne.adMin, zOne.adMax);
        }
        zBox.CopyTo(aadMinMaxBox);
        return zBox.bSet ? 0 : static_cast<int>(AX_RC_NONE);
    });
}

// The face has no coordinates of its own: its group index picks its polygons from the set of its
// volume, and their corners give the box.
int q3_GetPolygonFaceMinMaxBox(mox::KxmPolygonFace* pzFace, double aadMinMaxBox[2][3])
{
    return KXU_GUARD_RC("q3_GetPolygonFaceMinMaxBox", static_cast<int>(AX_RC_INTERNAL), [&] {
        AX_CHECK(pzFace != 0);
        AX_CHECK(aadMinMaxBox != 0);
        mox::KxmPolygonVolume* pzVolume = pzFace->GetPolygonVolumePointer();
        // Unlike in the volume function, a missing set further down is a failure here: a face
        // cannot be resolved without it. Only a face without vertices gives -1.
        if (pzVolume == nullptr)
            AX_RAISE("q3_GetPolygonFaceVolume");
        const mox::KxmPolygonSet* pzSet = st_SetOf(pzVolume);
        if (pzSet == nullptr)
            AX_RAISE("q3_GetPolygonVolumePolygonSet");
        const int64_t iGroup = static_cast<int64_t>(pzFace->GetPolygonGroupIndex());
        std::vector<int64_t> viVertex;
        // Goes down from the polygons of the group to their loops and the vertex uses of these, as
        // only a use leads to the vertex index. Each level is a counted query of its own.
        for (int64_t iPolygon : st_Indices([&](int64_t n, int64_t* ai) {
                 return pzSet->GetAllPolygonIndexInPolygonGroup(iGroup, n, ai);
             }))
            for (int64_t iLoop : st_Indices([&](int64_t n, int64_t* ai) {
                     return pzSet->GetAllLoopIndexInPolygon(iPolygon, n, ai);
                 }))
                for (int64_t iTVertex : st_Indices([&](int64_t n, int64_t* ai) {
                         return pzSet->GetAllTVertexIndexInLoop(iPolygon, iLoop, n, ai);
                     }))
                    viVertex.push_back(pzSet->GetTVertexVertexIndex(iPolygon, iLoop, iTVertex));
        // Vertices shared by several polygons count once.
        std::sort(viVertex.begin(), viVertex.end());
        // unique drops only neighbouring equals, hence the sort before it. Two triangles with a
        // common edge, such as 1 2 3 and 2 3 4, give six entries, of which four remain.
        viVertex.erase(std::unique(viVertex.begin(), viVertex.end()), viVertex.end());
        st_Box zBox;
        if (viVertex.empty()) {
            zBox.CopyTo(aadMinMaxBox);
            return static_cast<int>(AX_RC_NONE);
        }
        st_AddVertices(*pzSet, viVertex, &zBox);
        // Holds because the list is not empty at this point, and each vertex adds a point.
        AX_CHECK(zBox.bSet);
        zBox.CopyTo(aadMinMaxBox);
        return 0;
    });
}

int ax_GetBodyMinMaxBox(_AX_BODY* pzBody, double aadMinMaxBox[2][3])
{
    return st_Measure("ax_GetBodyMinMaxBox", pzBody, -1, st_CheckBody, "st_CheckBody", aadMinMaxBox);
}

int ax_GetModelMinMaxBox(_AX_MODEL* pzModel, double aadMinMaxBox[2][3])
{
    // One body that cannot be measured fails the whole model with code 2, while an empty body just
    // adds nothing.
    return st_Measure("ax_GetModelMinMaxBox", pzModel, AX_LIST_MODEL_BODY, st_CheckBody, "st_CheckBody", aadMinMaxBox);
}

int ax_GetVolumeMinMaxBox(AX_ELEMENT* pzVolume, double aadMinMaxBox[2][3])
{
    // Reaches geometry only through the shells' face uses, so loose edges and vertices of the body
    // do not count here, unlike in ax_GetBodyMinMaxBox.
    return st_Measure("ax_GetVolumeMinMaxBox", pzVolume, AX_LIST_VOLUME_SHELL, st_CheckShell, "st_CheckShell",
                      aadMinMaxBox);
}

int ax_SetFaceMinMaxBoxProperty(AX_ELEMENT* pzFace, const double aadMinMaxBox[2][3])
{
    return st_SetElementBox("ax_SetFaceMinMaxBoxProperty", st_Stamp::FACE, pzFace, aadMinMaxBox);
}

int ax_GetFaceMinMaxBoxProperty(AX_ELEMENT* pzFace, double aadMinMaxBox[2][3])
{
    return st_GetElementBox("ax_GetFaceMinMaxBoxProperty", st_Stamp::FACE, pzFace, aadMinMaxBox);
}

int ax_RemoveFaceMinMaxBoxProperty(AX_ELEMENT* pzFace)
{
    return st_RemoveElementBox("ax_RemoveFaceMinMaxBoxProperty", pzFace);
}

int ax_SetShellMinMaxBoxProperty(AX_ELEMENT* pzShell, const double aadMinMaxBox[2][3])
{
    // The stamp covers all faces of the shell, so both storing and reading take a pass over them.
    return st_SetElementBox("ax_SetShellMinMaxBoxProperty", st_Stamp::SHELL, pzShell, aadMinMaxBox);
}

int ax_GetShellMinMaxBoxProperty(AX_ELEMENT* pzShell, double aadMinMaxBox[2][3])
{
    return st_GetElementBox("ax_GetShellMinMaxBoxProperty", st_Stamp::SHELL, pzShell, aadMinMaxBox);
}

int ax_RemoveShellMinMaxBoxProperty(AX_ELEMENT* pzShell)
{
    return st_RemoveElementBox("ax_RemoveShellMinMaxBoxProperty", pzShell);
}

int ax_SetVolumeMinMaxBoxProperty(AX_ELEMENT* pzVolume, const double aadMinMaxBox[2][3])
{
    // Stored without a stamp, so later edits are not noticed; the caller has to set the box anew
    // or remove it.
    return st_SetElementBox("ax_SetVolumeMinMaxBoxProperty", st_Stamp::NONE, pzVolume, aadMinMaxBox);
}

int ax_GetVolumeMinMaxBoxProperty(AX_ELEMENT* pzVolume, double aadMinMaxBox[2][3])
{
    return st_GetElementBox("ax_GetVolumeMinMaxBoxProperty", st_Stamp::NONE, pzVolume, aadMinMaxBox);
}

int ax_RemoveVolumeMinMaxBoxProperty(AX_ELEMENT* pzVolume)
{
    return st_RemoveElementBox("ax_RemoveVolumeMinMaxBoxProperty", pzVolume);
}

int q3_SetCompRepMinMaxBoxProperty(mox::KxmCompRep* pzCompRep, const double aadMinMaxBox[2][3])
{
    return KXU_GUARD_RC("q3_SetCompRepMinMaxBoxProperty", static_cast<int>(AX_RC_INTERNAL), [&] {
        AX_CHECK(pzCompRep != 0);
        AX_CHECK(aadMinMaxBox != 0);
        // No stamp here either, so a body's box is returned as it was stored until it is set
        // again.
        st_SetBox(pzCompRep, aadMinMaxBox);
        return 0;
    });
}

int q3_GetCompRepMinMaxBoxProperty(mox::KxmCompRep* pzCompRep, double aadMinMaxBox[2][3])
{
    return KXU_GUARD_RC("q3_GetCompRepMinMaxBoxProperty", static_cast<int>(AX_RC_INTERNAL), [&] {
        AX_CHECK(pzCompRep != 0);
        AX_CHECK(aadMinMaxBox != 0);
        // Passes -1 on unchanged when a corner is missing; only a raised failure becomes 99.
        return st_GetBox(pzCompRep, aadMinMaxBox);
    });
}

int ax_SetBodyMinMaxBoxProperty(_AX_BODY* pzBody, const double aadMinMaxBox[2][3])
{
    return KXU_GUARD_RC("ax_SetBodyMinMaxBoxProperty", static_cast<int>(AX_RC_INTERNAL), [&] {
        // The temporary returned by st_CompRepOf holds the representation until the call is over.
        // A null box is caught by the called function and comes back here as a raise.
        if (q3_SetCompRepMinMaxBoxProperty(st_CompRepOf(pzBody).Get(), aadMinMaxBox) != 0)
            AX_RAISE("q3_SetCompRepMinMaxBoxProperty");
        return 0;
    });
}

int ax_GetBodyMinMaxBoxProperty(_AX_BODY* pzBody, double aadMinMaxBox[2][3])
{
    return KXU_GUARD_RC("ax_GetBodyMinMaxBoxProperty", static_cast<int>(AX_RC_INTERNAL), [&] {
        const int iRc = q3_GetCompRepMinMaxBoxProperty(st_CompRepOf(pzBody).Get(), aadMinMaxBox);
        // Only positive codes are failures; -1 goes through to the caller as no stored box.
        if (iRc > 0)
            AX_RAISE("q3_GetCompRepMinMaxBoxProperty");
        return iRc;
    });
}

int ax_SetBodyMinMaxBoxProperty(AX_ELEMENT* pzBody, const double adMinMaxBox[6])
{
    // The six numbers are read as two rows, minimum x, y, z and then maximum x, y, z, so index 3
    // becomes the first entry of row 1. Null pointers stay null through the casts and are refused
    // further down.
    return ax_SetBodyMinMaxBoxProperty(static_cast<_AX_BODY*>(pzBody),
                                       reinterpret_cast<const double(*)[3]>(adMinMaxBox));
}

int ax_GetBodyMinMaxBoxProperty(AX_ELEMENT* pzBody, double adMinMaxBox[6])
{
    return ax_GetBodyMinMaxBoxProperty(static_cast<_AX_BODY*>(pzBody), reinterpret_cast<double(*)[3]>(adMinMaxBox));
}

// Clears the boxes of faces and shells only; those stored on the volumes and on the component
// representation stay.
int ax_RemoveAllFaceAndShellMMBoxPropertyInBody(_AX_BODY* pzBody)
{
    return KXU_GUARD_RC("ax_RemoveAllFaceAndShellMMBoxPropertyInBody", static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzBody == nullptr)
            AX_RAISE("pzBody != 0");
        if (ax_DoForAll(pzBody, AX_LIST_BODY_FACE, st_RemoveFaceBox, AX_WALK_REPORT) != 0)
            AX_RAISE("ax_DoForAll");
        // Shells are reached through their volumes, so this is a walk within a walk.
        if (ax_DoForAll(pzBody, AX_LIST_BODY_VOLUME, st_RemoveShellBoxesOfVolume, AX_WALK_REPORT) != 0)
            AX_RAISE("ax_DoForAll");
        return 0;
    });
}
