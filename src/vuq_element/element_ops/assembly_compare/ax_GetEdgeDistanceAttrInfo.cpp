/*
 * Writes and reads the distance findings of a model comparison as typed properties on attributes.
 * Edges and faces share one setter and one getter, and an st_DistScheme supplies the key prefix,
 * the highest kind and the numbers per place; vertices have their own simpler pair. The kind
 * decides which property block is used, how many elements are related and whether directions and
 * distances exist, so setter and getter must apply the same rules. The getters check stored counts
 * and lengths before copying, and arrays they hand out belong to the caller.
 */
#include "vuq_element/element_ops/assembly_compare/ax_GetEdgeDistanceAttrInfo.h"

#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_env/environment/KacElementCast.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/element_ops/assembly_compare/ax_HandleCompGeomInfo.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_file/log/comparison/KRK_COMP_ATTR_RESULT.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepVertex.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuMemory.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

using mox::KxmSmartPtr;

namespace {

// The element kind's property names and array lengths.
struct st_DistScheme {
    const char* acPrefix; // "$rkd-edge-dist-" or "$rkd-face-dist-"
    const char* acPlace;  // "param" or "uv"
    // Highest valid kind; it also keeps the index into anPlacePer in range.
    int nMaxKind;
    // Places per measured place of each kind (index = kind).
    int anPlacePer[5];
};

// Five places of kind 1 take 10 numbers on an edge and 20 on a face. Index 0 is a filler, since
// kinds start at 1, and the edge's last entry is zero because kind 4 exists for faces only.
const st_DistScheme s_zEdge = {"$rkd-edge-dist-", "param", 3, {0, 2, 1, 2, 0}};
const st_DistScheme s_zFace = {"$rkd-face-dist-", "uv", 4, {0, 4, 2, 4, 2}};

// Property block of a kind: "int", "far" or "reg".
const char* st_BlockOf(int iKind)
{
    // Kinds 3 and 4 share the "reg" block; the stored "type" tells them apart.
    return iKind == 1 ? "int" : iKind == 2 ? "far" : "reg";
}

// Joins prefix and rest, so "type" becomes "$rkd-edge-dist-type" for an edge. The result is a
// temporary: its c_str() is good only within the calling expression.
std::string st_Key(const st_DistScheme& z, const char* acRest)
{
    return std::string(z.acPrefix) + acRest;
}

// A floating array property of the length into a caller's ax_calloc block
// (when asked for). The length is worked out in 64 bits: a stored number
// whose multiple wraps must not pass for a short array. 0, 1 missing, 2
// wrong length.
int st_ReadArray(const KxmSmartPtr<mox::KxmAttribute>& pzAttr, const std::string& strKey, int64_t nLength,
                 double** ppdOut)
{
    double* pd = nullptr;
    int32_t n = 0;
    if (!pzAttr->GetFloatingPointArrayProperty(strKey.c_str(), &pd, &n))
        return 1;
    // With 1431655766 places, three numbers each make 4294967298, whose low 32 bits are just 2; in
    // 64 bits it cannot match a stored length of 2. The length is checked even when the caller
    // wants no copy.
    const bool bOk = n == nLength;
    if (bOk && ppdOut != nullptr) {
        void* pv = nullptr;
        if (ax_calloc(static_cast<size_t>(nLength), sizeof(double), &pv) != 0) {
            // The throw leaves the function at once, so the property's array has to be freed
            // before it.
            MogFreeMemory(&pd);
            KXU_THROW("ax_calloc");
        }
        std::memcpy(pv, pd, sizeof(double) * static_cast<size_t>(nLength));
        *ppdOut = static_cast<double*>(pv);
    }
    // The array from the property is temporary whether or not the length fits; the caller only
    // ever gets the separate copy.
    MogFreeMemory(&pd);
    return bOk ? 0 : 2;
}

// The handles of the attribute's "$RelElem" entries; false when they cannot
// be had or one of them leads to no element.
bool st_RelatedElements(const KxmSmartPtr<mox::KxmAttribute>& pzAttr, std::vector<AX_ELEMENT*>* pvpz)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    if (st_GetAttrAllElement(pzAttr, &n, &apz) != 0)
        return false;
    // The handles are copied into the vector so that the block can be freed here, before any early
    // return.
    pvpz->assign(apz, apz + n);
    void* pv = apz;
    ax_free(&pv);
    for (AX_ELEMENT* pz : *pvpz)
        if (pz == nullptr)
            return false;
    return true;
}

template <class T>
int st_GetDistance(const char* acName, const st_DistScheme& zScheme, AX_ELEMENT* pzAttr, AX_ELEMENT** ppzElem,
                   AX_ELEMENT** ppzCounterpart, int* piKind, int* pnPlace, double** ppdPlace, double** ppdDirection,
                   double** ppdDistance, int* piDiffGroup)
{
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        // Outputs get neutral values before the first check, so an early failure leaves null, 0 or
        // -1 and not old contents.
        for (AX_ELEMENT** pp : {ppzElem, ppzCounterpart})
            if (pp != nullptr)
                *pp = nullptr;
        for (int* pi : {piKind, pnPlace})
            if (pi != nullptr)
                *pi = 0;
        for (double** pp : {ppdPlace, ppdDirection, ppdDistance})
            if (pp != nullptr)
                *pp = nullptr;
        if (piDiffGroup != nullptr)
            *piDiffGroup = -1;
        if (pzAttr == nullptr)
            return ax_Fail(acName, 10, "null input");
        KxmSmartPtr<mox::KxmAttribute> pzKxmAttr = vuq::KelElementCast::GetQox3Attribute(pzAttr);
        if (pzKxmAttr.IsNull())
            return ax_Fail(acName, 20, "ax_GetAttrQox3Attribute");
        if (piDiffGroup != nullptr) {
            int32_t iGroup = -1;
            // A missing group is no error here and reads as -1; the vertex getter fails in that
            // case.
            if (!pzKxmAttr->GetIntegerProperty(st_Key(zScheme, "diff-group").c_str(), &iGroup))
                iGroup = -1;
            *piDiffGroup = iGroup;
        }
        std::vector<AX_ELEMENT*> apz;
        if (!st_RelatedElements(pzKxmAttr, &apz))
            return ax_Fail(acName, 20, "st_GetAttrAllElement");
        int32_t iKind = 0;
        const bool bKind = pzKxmAttr->GetIntegerProperty(st_Key(zScheme, "type").c_str(), &iKind);
        // An attribute without kind that relates its element still names it,
        // for the readers that ask for the element alone.
        if (!bKind && (piKind != nullptr || pnPlace != nullptr || ppdPlace != nullptr || ppdDirection != nullptr ||
                       ppdDistance != nullptr || ppzCounterpart != nullptr))
            return ax_Fail(acName, 30, "no kind");
        // This check must stay ahead of the use of iKind as an index into anPlacePer. Kind 4
        // passes for a face and is refused for an edge.
        if (bKind && (iKind < 1 || iKind > zScheme.nMaxKind))
            return ax_Fail(acName, 90, "kind out of range");
        const bool bPair = iKind == AX_DIST_KIND_MEASURED;
        // A measured pair needs exactly two elements, the attribute's own first and its
        // counterpart second. Other kinds need exactly one, and an attribute without kind at least
        // one, of which the first is used.
        if (bPair ? apz.size() != 2 : (bKind ? apz.size() != 1 : apz.empty()))
            return ax_Fail(acName, bPair ? 60 : 40, "invalid contents");
        AX_ELEMENT* pzElem = apz[0];
        AX_ELEMENT* pzCounterpart = bPair ? apz[1] : nullptr;
        if (ppzElem != nullptr)
            *ppzElem = pzElem;
        if (ppzCounterpart != nullptr)
            *ppzCounterpart = pzCounterpart;
        if (piKind != nullptr)
            *piKind = iKind;
        // An attribute without kind always returns here at the latest, since the check above let
        // it pass only with these outputs null. Past this line iKind is at least 1.
        if (pnPlace == nullptr && ppdPlace == nullptr && ppdDirection == nullptr && ppdDistance == nullptr)
            return 0;

        const char* acBlock = st_BlockOf(iKind);
        // Each block has its own range of codes: the base for a missing number, then 10 for a
        // number below 1, 20 for missing places and 30 for a wrong length. Kind 2 with a wrong
        // length thus gives 140 + 30 = 170.
        const int iBase = iKind == 1 ? 100 : iKind == 2 ? 140 : 180;
        int32_t nPlace = 0;
        if (!pzKxmAttr->GetIntegerProperty(st_Key(zScheme, (std::string(acBlock) + "-num").c_str()).c_str(), &nPlace))
            return ax_Fail(acName, iBase, "number missing");
        if (nPlace < 1)
            return ax_Fail(acName, iBase + 10, "number below 1");
        if (pnPlace != nullptr)
            *pnPlace = nPlace;
        const std::string strPlace = st_Key(zScheme, (std::string(acBlock) + "-" + zScheme.acPlace).c_str());
        const int64_t lPlace = nPlace;
        // From here on a failure can leave earlier outputs filled: if the directions fail, the
        // block with the places is already the caller's. A caller therefore has to free every
        // array that is not null, whatever the code.
        const int iPlace = st_ReadArray(pzKxmAttr, strPlace, zScheme.anPlacePer[iKind] * lPlace, ppdPlace);
        if (iPlace != 0)
            return ax_Fail(acName, iPlace == 1 ? iBase + 20 : (iKind == AX_DIST_KIND_FACE_ONLY ? 215 : iBase + 30),
                           "places");
        // Kinds below the measured ones store places only, so the direction and distance outputs
        // stay null with a result of 0.
        if (iKind < AX_DIST_KIND_MEASURED)
            return 0;
        // Three numbers per place, so four places need a length of 12; the distances that follow
        // need one per place.
        const int iDir = st_ReadArray(pzKxmAttr, st_Key(zScheme, "reg-dir"), 3 * lPlace, ppdDirection);
        if (iDir != 0)
            return ax_Fail(acName, iDir == 1 ? 220 : 230, "directions");
        const int iDist = st_ReadArray(pzKxmAttr, st_Key(zScheme, "reg-dist"), lPlace, ppdDistance);
        if (iDist != 0)
            return ax_Fail(acName, iDist == 1 ? 240 : 250, "distances");
        return 0;
    });
}

// Checks the arguments and converts both elements before anything is created, so that refused
// input leaves no half-filled attribute in the model. The new attribute is not returned; the
// caller gets only the code.
template <class T>
int st_SetDistance(const char* acName, const st_DistScheme& zScheme, int iAttrType, AX_ELEMENT* pzElem,
                   AX_ELEMENT* pzCounterpart, int iKind, int nPlace, const double* adPlace, const double* adDirection,
                   const double* adDistance, int iDiffGroup)
{
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pzElem == nullptr || iKind < 1 || iKind > zScheme.nMaxKind || nPlace < 1 || adPlace == nullptr)
            return ax_Fail(acName, 10, "invalid input");
        const bool bMeasured = iKind >= AX_DIST_KIND_MEASURED;
        // Data that the kind cannot store is refused, not dropped without notice.
        if (!bMeasured && (pzCounterpart != nullptr || adDirection != nullptr || adDistance != nullptr))
            return ax_Fail(acName, 20, "null input");
        // The two sides of the comparison must agree: a counterpart is required for the measured
        // pair and forbidden for the measured kind without one.
        if (bMeasured && (adDirection == nullptr || adDistance == nullptr ||
                          (iKind == AX_DIST_KIND_MEASURED) != (pzCounterpart != nullptr)))
            return ax_Fail(acName, 30, "null input");
        mox::KxmModelSessionPtr pzSession;
        if (ax_GetModelQox3Model(ax_GetModel(), &pzSession) != 0 || pzSession.IsNull())
            return ax_Fail(acName, 45, "ax_GetModelQox3Model");
        KxmSmartPtr<mox::KxmElementOwner> pzOwner = pzSession->GetModelComponent();
        if (pzOwner.IsNull())
            return ax_Fail(acName, 50, "GetModelComponent");
        KxmSmartPtr<T> pzKxmElem = vuq::KacElementCast::VuqQox2ToKxmBrep<T>(pzElem);
        KxmSmartPtr<T> pzKxmCounterpart = vuq::KacElementCast::VuqQox2ToKxmBrep<T>(pzCounterpart);
        // A null counterpart is allowed at this point, so its conversion counts as failed only if
        // one was given.
        if (pzKxmElem.IsNull() || (pzCounterpart != nullptr && pzKxmCounterpart.IsNull()))
            return ax_Fail(acName, 10, "invalid input");
        KxmSmartPtr<mox::KxmAttribute> pzAttr = pzOwner->CreateAttribute();
        if (pzAttr.IsNull())
            return ax_Fail(acName, 60, "CreateAttribute");
        pzAttr->SetAttributeType(iAttrType);
        // Both elements go under the same key, and their order carries the meaning: the getter
        // takes the first as the element and the second as the counterpart.
        pzAttr->InsertElementProperty("$RelElem", KxmSmartPtr<mox::KxmElement>(pzKxmElem));
        if (!pzKxmCounterpart.IsNull())
            pzAttr->InsertElementProperty("$RelElem", KxmSmartPtr<mox::KxmElement>(pzKxmCounterpart));
        pzAttr->SetIntegerProperty(st_Key(zScheme, "type").c_str(), iKind);
        const std::string strBlock = st_BlockOf(iKind);
        pzAttr->SetIntegerProperty(st_Key(zScheme, (strBlock + "-num").c_str()).c_str(), nPlace);
        // The length has to be exactly the numbers per place times nPlace, or the getter refuses
        // the array. Two places of kind 1 on a face make 8.
        pzAttr->SetFloatingPointArrayProperty(st_Key(zScheme, (strBlock + "-" + zScheme.acPlace).c_str()).c_str(),
                                              adPlace, zScheme.anPlacePer[iKind] * nPlace, nullptr);
        if (bMeasured) {
            pzAttr->SetFloatingPointArrayProperty(st_Key(zScheme, "reg-dir").c_str(), adDirection, 3 * nPlace, nullptr);
            pzAttr->SetFloatingPointArrayProperty(st_Key(zScheme, "reg-dist").c_str(), adDistance, nPlace, nullptr);
        }
        pzAttr->SetIntegerProperty(st_Key(zScheme, "diff-group").c_str(), iDiffGroup);
        return 0;
    });
}

} // namespace

// On success the non-null arrays are ax_calloc blocks that the caller frees. The attribute's type
// is not checked, so both edge types written by ax_SetEdgeDistanceAttr are read alike.
int ax_GetEdgeDistanceAttrInfo(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge, AX_ELEMENT** ppzCounterpart, int* piKind,
                               int* pnPlace, double** ppdPlace, double** ppdDirection, double** ppdDistance,
                               int* piDiffGroup)
{
    return st_GetDistance<mox::KxmBrepEdge>("ax_GetEdgeDistanceAttrInfo", s_zEdge, pzAttr, ppzEdge, ppzCounterpart,
                                            piKind, pnPlace, ppdPlace, ppdDirection, ppdDistance, piDiffGroup);
}

// Same contract as the edge getter, but kind 4 is accepted as well and the places are looked up
// under "uv".
int ax_GetFaceDistanceAttrInfo(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzFace, AX_ELEMENT** ppzCounterpart, int* piKind,
                               int* pnPlace, double** ppdPlace, double** ppdDirection, double** ppdDistance,
                               int* piDiffGroup)
{
    return st_GetDistance<mox::KxmBrepFace>("ax_GetFaceDistanceAttrInfo", s_zFace, pzAttr, ppzFace, ppzCounterpart,
                                            piKind, pnPlace, ppdPlace, ppdDirection, ppdDistance, piDiffGroup);
}

// Reads the vertex, its kind and its distance. Only the vertex output is reset at the start; the
// others keep their old values if the call fails before reaching them.
int ax_GetVertexDistanceAttr(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzVertex, int* piKind, double* pdDistance,
                             int* piDiffGroup)
{
    static const char* const acName = "ax_GetVertexDistanceAttr";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (ppzVertex != nullptr)
            *ppzVertex = nullptr;
        if (pzAttr == nullptr)
            return ax_Fail(acName, 10, "null input");
        KxmSmartPtr<mox::KxmAttribute> pzKxmAttr = vuq::KelElementCast::GetQox3Attribute(pzAttr);
        if (pzKxmAttr.IsNull())
            return ax_Fail(acName, 20, "ax_GetAttrQox3Attribute");
        int32_t n = 0;
        std::vector<KxmSmartPtr<mox::KxmElement>> apz;
        pzKxmAttr->GetElementPropertyAsElement("$rkd-vertex-dist-diff-vertex", &n, &apz);
        // This also catches a missing property, whose list stays empty.
        if (apz.size() != 1)
            return ax_Fail(acName, 30, "invalid contents");
        KxmSmartPtr<mox::KxmBrepVertex> pzKxmVertex;
        if (apz[0].IsNull() || !apz[0].DynamicCast(pzKxmVertex))
            return ax_Fail(acName, 40, "not a vertex");
        AX_ELEMENT* pzVertex = vuq::KacElementCast::KxmBrepToVuqQox2(pzKxmVertex);
        if (pzVertex == nullptr)
            return ax_Fail(acName, 50, "KxmBrepToVuqQox2");
        if (ppzVertex != nullptr)
            *ppzVertex = pzVertex;
        // The distance is looked up only on request, so a caller after the vertex alone does not
        // fail when it is missing.
        if (piKind != nullptr || pdDistance != nullptr) {
            double d = 0.0;
            if (!pzKxmAttr->GetFloatingPointProperty("$rkd-vertex-dist-reg-dist", &d))
                return ax_Fail(acName, 60, "$rkd-vertex-dist-reg-dist");
            // The setter stores -1.0 for a far vertex, and the limit of -0.5 sets that mark apart
            // without an exact comparison. A stored -1.0 gives kind 1 and -1.0; a stored 0.02
            // gives kind 2 and 0.02.
            const bool bFar = d < -0.5;
            if (piKind != nullptr)
                *piKind = bFar ? 1 : 2;
            if (pdDistance != nullptr)
                *pdDistance = bFar ? -1.0 : d;
        }
        if (piDiffGroup != nullptr) {
            int32_t iGroup = -1;
            if (!pzKxmAttr->GetIntegerProperty("$rkd-vertex-dist-diff-group", &iGroup))
                return ax_Fail(acName, 70, "$rkd-vertex-dist-diff-group");
            *piDiffGroup = iGroup;
        }
        return 0;
    });
}

// A non-zero bTarget changes only the attribute type; the keys and the layout stay the same.
int ax_SetEdgeDistanceAttr(AX_ELEMENT* pzEdge, AX_ELEMENT* pzCounterpart, int iKind, int nPlace, const double* adPlace,
                           const double* adDirection, const double* adDistance, int iDiffGroup, int bTarget)
{
    return st_SetDistance<mox::KxmBrepEdge>("ax_SetEdgeDistanceAttr", s_zEdge,
                                            bTarget != 0 ? AX_COMP_EDGE_DIST2_ATTR : AX_COMP_EDGE_DIST_ATTR, pzEdge,
                                            pzCounterpart, iKind, nPlace, adPlace, adDirection, adDistance,
                                            iDiffGroup);
}

int ax_SetFaceDistanceAttr(AX_ELEMENT* pzFace, AX_ELEMENT* pzCounterpart, int iKind, int nPlace, const double* adPlace,
                           const double* adDirection, const double* adDistance, int iDiffGroup)
{
    return st_SetDistance<mox::KxmBrepFace>("ax_SetFaceDistanceAttr", s_zFace, AX_COMP_FACE_DIST_ATTR, pzFace,
                                            pzCounterpart, iKind, nPlace, adPlace, adDirection, adDistance,
                                            iDiffGroup);
}

// Kind 2 stores the distance as given. Any other kind is written as far and dDistance is ignored.
int ax_SetVertexDistanceAttr(AX_ELEMENT* pzVertex, int iKind, double dDistance, int iDiffGroup)
{
    static const char* const acName = "ax_SetVertexDistanceAttr";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pzVertex == nullptr)
            return ax_Fail(acName, 10, "null input");
        KxmSmartPtr<mox::KxmBrepVertex> pzKxmVertex = vuq::KacElementCast::VuqQox2ToKxmBrep<mox::KxmBrepVertex>(pzVertex);
        if (pzKxmVertex.IsNull())
            return ax_Fail(acName, 20, "VuqQox2ToKxmBrep");
        // The attribute goes to the owner of the vertex itself, whereas the edge and face setter
        // uses the model component of the current session.
        KxmSmartPtr<mox::KxmElementOwner> pzOwner = pzKxmVertex->GetElementOwner();
        if (pzOwner.IsNull())
            return ax_Fail(acName, 30, "GetElementOwner");
        KxmSmartPtr<mox::KxmAttribute> pzAttr = pzOwner->CreateAttribute();
        if (pzAttr.IsNull())
            return ax_Fail(acName, 40, "CreateAttribute");
        pzAttr->SetAttributeType(AX_COMP_VERTEX_DIST_ATTR);
        pzAttr->InsertElementProperty("$rkd-vertex-dist-diff-vertex", KxmSmartPtr<mox::KxmElement>(pzKxmVertex));
        const bool bMeasured = iKind == 2;
        pzAttr->SetBoolProperty("$rkd-vertex-dist-far", !bMeasured);
        // The getter above tells far from measured by this number and not by the flag, so the -1.0
        // must stay below its limit of -0.5.
        pzAttr->SetFloatingPointProperty("$rkd-vertex-dist-reg-dist", bMeasured ? dDistance : -1.0);
        pzAttr->SetIntegerProperty("$rkd-vertex-dist-diff-group", iDiffGroup);
        return 0;
    });
}
