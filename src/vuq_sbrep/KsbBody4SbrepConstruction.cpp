#include "vuq_sbrep/KsbBody4SbrepConstruction.h"

#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSTEdge.h"
#include "vuq_sbrep/ax_HandleSVertex.h"
#include "vuq_sbrep/ax_SbrepTypes.h"
#include "vuq_sbrep/st_SbrepArray.h"
#include "vuq_sbrep/st_SbrepGuard.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/add_copy/ax_MappingArray.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetIdentification.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/qox3_interface/ax_CreateIdentification.h"
#include "vuq_element/qox3_interface/q3_Qox2Cast.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ShowMessageString.h"
#include "vuq_uv/ax_SetBoundaryFlagToUVCrv.h"

#include "mox_model/archive/KxmElementMap.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_utility/base/KxuGuard.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <limits>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace {

using mox::KxmAttribute;
using mox::KxmElement;
using mox::KxmSmartPtr;

// Element type codes of the kinds that carry an identification.
constexpr char ST_TYPE_VERTEX = 0;
constexpr char ST_TYPE_EDGE = 2;
constexpr char ST_TYPE_FACE = 6;

int st_AttachIdAttribute(AX_ELEMENT* pzElement, int32_t iId)
{
    static const char* const acName = "st_AttachIdAttribute";
    return AX_SBREP_GUARD(acName, [&] {
        AX_CHECK(pzElement != nullptr);
        char acText[16];
        std::snprintf(acText, sizeof acText, "%d", static_cast<int>(iId));
        AX_SBREP_CALL("ax_CreateIdentification", ax_CreateIdentification(pzElement, acText));
        return AX_SBREP_RC_OK;
    });
}

// The elements of a list of the parent, freed on every way out.
std::vector<AX_ELEMENT*> st_ListOf(AX_ELEMENT* pzParent, int iListType)
{
    st_SbrepBlock<AX_ELEMENT*> zBlock;
    AX_SBREP_CALL("ax_GetAllElement", ax_GetAllElement(pzParent, iListType, zBlock.Count(), zBlock.Out()));
    return std::vector<AX_ELEMENT*>(zBlock.Get(), zBlock.Get() + zBlock.Size());
}

// The format-3 element of a B-rep element; raises when there is none.
KxmSmartPtr<KxmElement> st_Qox3Of(AX_ELEMENT* pzElement)
{
    KxmElement* pzQox3 = nullptr;
    if (q3_GetElementFromBrepElement(pzElement, 1, &pzQox3) != 0 || pzQox3 == nullptr)
        AX_RAISE("q3_GetElementFromBrepElement");
    return KxmSmartPtr<KxmElement>(pzQox3);
}

// The element of the other body with the same identification as the work
// element, or null when the work element has none or nothing matches.
AX_ELEMENT* st_FindOriginal(AX_ELEMENT* pzWork, _AX_BODY* pzBodyTo, char cType)
{
    int32_t iId = 0;
    const int iRc = st_GetIdAttribute(pzWork, &iId);
    if (iRc < 0)
        return nullptr;
    if (iRc != 0)
        AX_RAISE("st_GetIdAttribute");
    AX_ELEMENT* pzFound = nullptr;
    const int iSearch = ax_SearchElementByIdInBody(pzBodyTo, cType, iId, &pzFound);
    if (iSearch == 2)
        return nullptr;
    if (iSearch != 0)
        AX_RAISE("ax_SearchElementByIdInBody");
    return pzFound;
}

// The boundary flag of a uv-curve, decided first when it is not yet.
int st_GetUvcBndFlag(AX_ELEMENT* pzUvc)
{
    int iFlag = AX_BND_UNDECIDED;
    AX_SBREP_CALL("ax_GetUvcBndFlag", ax_GetUvcBndFlag(pzUvc, &iFlag));
    if (iFlag != AX_BND_UNDECIDED)
        return iFlag;
    double adTol[3] = {0.0, 0.0, 0.0};
    AX_SBREP_CALL("ax_GetTol", ax_GetTol(adTol));
    AX_SBREP_CALL("ax_SetBoundaryFlagToUVCrv", ax_SetBoundaryFlagToUVCrv(adTol, pzUvc));
    AX_SBREP_CALL("ax_GetUvcBndFlag", ax_GetUvcBndFlag(pzUvc, &iFlag));
    return iFlag;
}

// A side covered wholly and the same side in part count as one; a source
// on no side, or undecided, matches any.
bool st_IsMatchingBndFlag(int iSource, int iCandidate)
{
    if (iSource == iCandidate || iSource == AX_BND_NONE || iSource == AX_BND_UNDECIDED)
        return true;
    auto fnWhole = [](int i) { return i >= AX_BND_V_MIN && i <= AX_BND_U_MAX; };
    return (fnWhole(iSource) && iCandidate == iSource + AX_BND_PART) ||
           (fnWhole(iCandidate) && iSource == iCandidate + AX_BND_PART);
}

// The uv-curve of the original edge that stands for the work uv-curve: on
// the original of its face, with a matching boundary flag and the same
// direction. Null when none.
AX_ELEMENT* st_FindOriginalUvc(AX_ELEMENT* pzWorkUvc, AX_ELEMENT* pzOrgEdge, AX_ELEMENT* pzOrgFace)
{
    int iDir = 0;
    AX_SBREP_CALL("ax_GetUvcDirectionFlag", ax_GetUvcDirectionFlag(pzWorkUvc, &iDir));
    const int iBnd = st_GetUvcBndFlag(pzWorkUvc);
    for (AX_ELEMENT* pzCandidate : st_ListOf(pzOrgEdge, AX_LIST_EDGE_UVC)) {
        AX_ELEMENT* pzFace = nullptr;
        AX_SBREP_CALL("ax_GetUvcFace", ax_GetUvcFace(pzCandidate, &pzFace));
        if (pzFace != pzOrgFace)
            continue;
        int iCandidateDir = 0;
        AX_SBREP_CALL("ax_GetUvcDirectionFlag", ax_GetUvcDirectionFlag(pzCandidate, &iCandidateDir));
        if (iCandidateDir == iDir && st_IsMatchingBndFlag(iBnd, st_GetUvcBndFlag(pzCandidate)))
            return pzCandidate;
    }
    return nullptr;
}

// Work element -> original element, by handle.
using st_HandleMap = std::map<AX_ELEMENT*, AX_ELEMENT*>;

void st_InsertPair(mox::KxmElementMap* pzMap, st_HandleMap* pmapHandle, AX_ELEMENT* pzWork, AX_ELEMENT* pzOrg)
{
    pzMap->InsertElement(st_Qox3Of(pzWork), st_Qox3Of(pzOrg));
    (*pmapHandle)[pzWork] = pzOrg;
}

// The vertex where the loop enters (bStart) or leaves the uv-curve.
AX_ELEMENT* st_LoopVertex(AX_ELEMENT* pzUvc, bool bStart)
{
    AX_ELEMENT* pzEdge = nullptr;
    AX_SBREP_CALL("ax_GetUvcEdge", ax_GetUvcEdge(pzUvc, &pzEdge));
    int iDir = 0;
    AX_SBREP_CALL("ax_GetUvcDirectionFlag", ax_GetUvcDirectionFlag(pzUvc, &iDir));
    const bool bAgainst = iDir == AX_DIR_AGAINST;
    AX_ELEMENT* pzVertex = nullptr;
    AX_SBREP_CALL("ax_GetEdgeVertex", ax_GetEdgeVertex(pzEdge, bStart != bAgainst ? 1 : 2, &pzVertex));
    return pzVertex;
}

// A uv-curve on a piece of a broken edge stands for the original uv-curve
// whose edge the pieces make up: the loop is walked back and forth over
// vertices without original to the two original vertices the broken edge
// ran between, and the original face's uv-curve that runs from the one to
// the other is taken. Null when there is none.
AX_ELEMENT* st_FindOriginalUvcOfPiece(const std::vector<AX_ELEMENT*>& vLoop, size_t iAt, AX_ELEMENT* pzOrgFace,
                                      const st_HandleMap& mapHandle)
{
    const size_t n = vLoop.size();
    auto fnOrg = [&](AX_ELEMENT* pzVertex) -> AX_ELEMENT* {
        const auto it = mapHandle.find(pzVertex);
        return it == mapHandle.end() ? nullptr : it->second;
    };
    AX_ELEMENT* pzStart = nullptr;
    for (size_t k = 0, j = iAt; k < n && pzStart == nullptr; ++k, j = (j + n - 1) % n)
        pzStart = fnOrg(st_LoopVertex(vLoop[j], true));
    AX_ELEMENT* pzEnd = nullptr;
    for (size_t k = 0, j = iAt; k < n && pzEnd == nullptr; ++k, j = (j + 1) % n)
        pzEnd = fnOrg(st_LoopVertex(vLoop[j], false));
    if (pzStart == nullptr || pzEnd == nullptr)
        return nullptr;
    for (AX_ELEMENT* pzLoop : st_ListOf(pzOrgFace, AX_LIST_FACE_LOOP))
        for (AX_ELEMENT* pzUvc : st_ListOf(pzLoop, AX_LIST_LOOP_UVC))
            if (st_LoopVertex(pzUvc, true) == pzStart && st_LoopVertex(pzUvc, false) == pzEnd)
                return pzUvc;
    return nullptr;
}

// Work element -> original for every face, edge and vertex of the work body
// that has an original, then every uv-curve of every loop of a mapped face
// whose edge is mapped too.
void st_BuildElementMap(_AX_BODY* pzWork, _AX_BODY* pzOrg, mox::KxmElementMap* pzMap, st_HandleMap* pmapHandle)
{
    std::vector<std::pair<AX_ELEMENT*, AX_ELEMENT*>> vFace;
    struct Kind {
        int iList;
        char cType;
    };
    static const Kind azKind[] = {{AX_LIST_BODY_FACE, ST_TYPE_FACE},
                                  {AX_LIST_BODY_EDGE, ST_TYPE_EDGE},
                                  {AX_LIST_BODY_VERTEX, ST_TYPE_VERTEX}};
    std::vector<std::pair<AX_ELEMENT*, AX_ELEMENT*>> vEdge;
    for (const Kind& zKind : azKind) {
        for (AX_ELEMENT* pzElement : st_ListOf(pzWork, zKind.iList)) {
            AX_ELEMENT* pzOrgElement = st_FindOriginal(pzElement, pzOrg, zKind.cType);
            if (pzOrgElement == nullptr)
                continue;
            st_InsertPair(pzMap, pmapHandle, pzElement, pzOrgElement);
            if (zKind.cType == ST_TYPE_FACE)
                vFace.emplace_back(pzElement, pzOrgElement);
            else if (zKind.cType == ST_TYPE_EDGE)
                vEdge.emplace_back(pzElement, pzOrgElement);
        }
    }
    std::map<AX_ELEMENT*, AX_ELEMENT*> mapEdge(vEdge.begin(), vEdge.end());
    for (const auto& zFace : vFace) {
        for (AX_ELEMENT* pzLoop : st_ListOf(zFace.first, AX_LIST_FACE_LOOP)) {
            // Every uv-curve is tried: one on a broken edge leaves the
            // others of its loop mapped.
            const std::vector<AX_ELEMENT*> vUvc = st_ListOf(pzLoop, AX_LIST_LOOP_UVC);
            for (size_t i = 0; i < vUvc.size(); ++i) {
                AX_ELEMENT* pzEdge = nullptr;
                AX_SBREP_CALL("ax_GetUvcEdge", ax_GetUvcEdge(vUvc[i], &pzEdge));
                const auto it = mapEdge.find(pzEdge);
                AX_ELEMENT* pzOrgUvc = it != mapEdge.end()
                                           ? st_FindOriginalUvc(vUvc[i], it->second, zFace.second)
                                           : st_FindOriginalUvcOfPiece(vUvc, i, zFace.second, *pmapHandle);
                if (pzOrgUvc != nullptr)
                    st_InsertPair(pzMap, pmapHandle, vUvc[i], pzOrgUvc);
            }
        }
    }
}

// The S-brep attributes of the body, kind by kind, each once.
std::vector<AX_ELEMENT*> st_CollectSbrepAttributes(_AX_BODY* pzBody)
{
    std::vector<AX_ELEMENT*> vAttr;
    std::set<AX_ELEMENT*> setSeen;
    for (int eKind = AX_SBREP_FIRST_KIND; eKind <= AX_SBREP_LAST_KIND; ++eKind) {
        st_SbrepBlock<AX_ELEMENT*> zBlock;
        AX_SBREP_CALL("ax_GetAllAttributeTypeOwner",
                      ax_GetAllAttributeTypeOwner(pzBody, eKind, zBlock.Count(), zBlock.Out()));
        for (int i = 0; i < zBlock.Size(); ++i)
            if (zBlock[i] != nullptr && setSeen.insert(zBlock[i]).second)
                vAttr.push_back(zBlock[i]);
    }
    return vAttr;
}

KxmAttribute* st_Qox3Attribute(AX_ELEMENT* pzAttr)
{
    KxmAttribute* pzQox3 = nullptr;
    if (q3_GetAttributeQox3Attribute(pzAttr, &pzQox3) != 0 || pzQox3 == nullptr)
        AX_RAISE("q3_GetAttributeQox3Attribute");
    return pzQox3;
}

// A new attribute of the same type in the target body, id = the body's
// largest attribute id + 1, with the properties of the source; the pair
// goes into the element map. The references follow once every copy exists.
int st_CopyAttribute2WorkBody(AX_ELEMENT* pzAttr, mox::KxmElementMap* pzMap, _AX_BODY* pzBody,
                              AX_ELEMENT** ppzCopy)
{
    static const char* const acName = "st_CopyAttribute2WorkBody";
    return AX_SBREP_GUARD(acName, [&] {
        AX_CHECK(pzAttr != nullptr && pzMap != nullptr && pzBody != nullptr && ppzCopy != nullptr);
        *ppzCopy = nullptr;
        int iType = 0;
        AX_SBREP_CALL("ax_GetAttrType", ax_GetAttrType(pzAttr, &iType));
        int iMax = 0;
        AX_SBREP_CALL("ax_MaxAttrIdBody", ax_MaxAttrIdBody(pzBody, &iMax));
        // The next id must not wrap around.
        AX_CHECK(iMax < std::numeric_limits<int32_t>::max());
        AX_ELEMENT* pzCopy = nullptr;
        if (ax_CreateAttribute(iMax + 1, iType, pzBody, &pzCopy) != 0 || pzCopy == nullptr)
            AX_RAISE("ax_CreateAttribute");
        try {
            KxmAttribute* pzQox3Copy = st_Qox3Attribute(pzCopy);
            KxmAttribute* pzQox3Source = st_Qox3Attribute(pzAttr);
            pzQox3Copy->CopyPropertiesFrom(KxmSmartPtr<KxmElement>(pzQox3Source));
            pzMap->InsertAttribute(KxmSmartPtr<KxmAttribute>(pzQox3Source), KxmSmartPtr<KxmAttribute>(pzQox3Copy));
        } catch (...) {
            ax_delatr(&pzCopy);
            throw;
        }
        *ppzCopy = pzCopy;
        return AX_SBREP_RC_OK;
    });
}

// Work elements whose references are not trusted: those of a note that
// relates two or more elements.
std::set<AX_ELEMENT*> st_CollectInvalidElements(_AX_BODY* pzBody)
{
    std::set<AX_ELEMENT*> setInvalid;
    st_SbrepBlock<AX_ELEMENT*> zNote;
    AX_SBREP_CALL("ax_GetAllAttributeTypeOwner", ax_GetAllAttributeTypeOwner(pzBody, 6, zNote.Count(), zNote.Out()));
    for (int i = 0; i < zNote.Size(); ++i) {
        st_SbrepBlock<AX_ELEMENT*> zElement;
        AX_SBREP_CALL("ax_GetAttrAllElements", ax_GetAttrAllElements(zNote[i], zElement.Count(), zElement.Out()));
        if (zElement.Size() >= 2)
            setInvalid.insert(zElement.Get(), zElement.Get() + zElement.Size());
    }
    return setInvalid;
}

// A sharp SEdge or an SVertex held by edges of which one has no original
// (made by the construction) or is not trusted is rebuilt from copies of
// the 3D curves of all its edges, with the same directions: nothing of it
// would otherwise reach the original body.
void st_RemedyEdgeReferences(AX_ELEMENT* pzHolder, bool bSEdge, const std::set<AX_ELEMENT*>& setInvalid)
{
    st_SbrepBlock<AX_ELEMENT*> zEdge;
    st_SbrepBlock<int> zDir;
    if (bSEdge)
        AX_SBREP_CALL("ax_GetSEdgeAllEdge",
                      ax_GetSEdgeAllEdge(pzHolder, zEdge.Count(), zEdge.Out(), zDir.Out(), nullptr, nullptr));
    else
        AX_SBREP_CALL("ax_GetSVertexAllEdge",
                      ax_GetSVertexAllEdge(pzHolder, zEdge.Count(), zEdge.Out(), zDir.Out(), nullptr, nullptr));
    bool bInvalid = false;
    for (int i = 0; i < zEdge.Size() && !bInvalid; ++i) {
        int32_t iId = 0;
        const int iRc = st_GetIdAttribute(zEdge[i], &iId);
        if (iRc > 0)
            AX_RAISE("st_GetIdAttribute");
        bInvalid = iRc < 0 || setInvalid.count(zEdge[i]) != 0;
    }
    if (!bInvalid)
        return;
    AX_CHECK(zDir.Get() != nullptr);
    st_SbrepCurves zCurves;
    for (int i = 0; i < zEdge.Size(); ++i) {
        NW_CURVE* pzCurve = nullptr;
        if (ax_CopyEdgeGeometry(zEdge[i], &pzCurve) != 0 || pzCurve == nullptr)
            AX_RAISE("ax_CopyEdgeGeometry");
        zCurves.Add(pzCurve);
    }
    const int n = static_cast<int>(zCurves.Size());
    if (bSEdge)
        AX_SBREP_CALL("ax_UpdateSEdgeBrepBy3DCurve", ax_UpdateSEdgeBrepBy3DCurve(pzHolder, n, zCurves.Data(), zDir.Get()));
    else
        AX_SBREP_CALL("ax_UpdateSVertexBrepBy3DCurve",
                      ax_UpdateSVertexBrepBy3DCurve(pzHolder, n, zCurves.Data(), zDir.Get()));
}

// The four trim-curve lists of a fillet SEdge as read, their curve copies
// freed on every way out.
struct st_TrimLists {
    enum : int { LISTS = 4 };
    int an[LISTS] = {0, 0, 0, 0};
    AX_SBREP_TRIM_CURVE* az[LISTS] = {nullptr, nullptr, nullptr, nullptr};
    st_TrimLists() = default;
    st_TrimLists(const st_TrimLists&) = delete;
    st_TrimLists& operator=(const st_TrimLists&) = delete;
    ~st_TrimLists()
    {
        for (int k = 0; k < LISTS; ++k) {
            for (int i = 0; az[k] != nullptr && i < an[k]; ++i)
                nwFreNbs(&az[k][i].pzCurve);
            void* pv = az[k];
            ax_free(&pv);
        }
    }
};

// A trim record on an untrusted edge or face, or on an edge without
// original, becomes a copy of the edge's 3D curve without uv-curve.
bool st_UpdateTrimCurves(int n, AX_SBREP_TRIM_CURVE* az, const std::set<AX_ELEMENT*>& setInvalid)
{
    static const char* const acName = "st_GetFilletSEdgeTrimmingCurveUpdated";
    bool bUpdated = false;
    for (int i = 0; az != nullptr && i < n; ++i) {
        if (az[i].pzUvc == nullptr) {
            ax_Warn(acName, -1, "azCurve[i].m_pzUvc is inconsistently NULL.");
            continue;
        }
        AX_ELEMENT* pzEdge = nullptr;
        AX_SBREP_CALL("ax_GetUvcEdge", ax_GetUvcEdge(az[i].pzUvc, &pzEdge));
        AX_ELEMENT* pzFace = nullptr;
        AX_SBREP_CALL("ax_GetUvcFace", ax_GetUvcFace(az[i].pzUvc, &pzFace));
        int32_t iId = 0;
        const int iRc = st_GetIdAttribute(pzEdge, &iId);
        if (iRc > 0)
            AX_RAISE("st_GetIdAttribute");
        if (iRc == 0 && setInvalid.count(pzEdge) == 0 && setInvalid.count(pzFace) == 0)
            continue;
        NW_CURVE* pzCurve = nullptr;
        if (ax_CopyEdgeGeometry(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
            AX_RAISE("ax_CopyEdgeGeometry");
        nwFreNbs(&az[i].pzCurve);
        az[i].pzCurve = pzCurve;
        az[i].pzUvc = nullptr;
        bUpdated = true;
    }
    return bUpdated;
}

// A fillet SEdge whose trim records lie on untrusted elements is rebuilt
// with the same faces and the updated lists.
void st_RemedyFilletSEdgeInvalidReference(AX_ELEMENT* pzSEdge, const std::set<AX_ELEMENT*>& setInvalid)
{
    st_SbrepBlock<AX_ELEMENT*> zFace;
    st_SbrepBlock<int> zDir;
    st_TrimLists zTrim;
    AX_SBREP_CALL("ax_GetSEdgeAllFace",
                  ax_GetSEdgeAllFace(pzSEdge, zFace.Count(), zFace.Out(), zDir.Out(), &zTrim.an[0], &zTrim.az[0],
                                     &zTrim.an[1], &zTrim.az[1], &zTrim.an[2], &zTrim.az[2], &zTrim.an[3],
                                     &zTrim.az[3]));
    bool bUpdated = false;
    for (int k = 0; k < st_TrimLists::LISTS; ++k)
        bUpdated = st_UpdateTrimCurves(zTrim.an[k], zTrim.az[k], setInvalid) || bUpdated;
    if (!bUpdated)
        return;
    AX_SBREP_CALL("ax_UpdateSEdgeBrepByFace",
                  ax_UpdateSEdgeBrepByFace(pzSEdge, zFace.Size(), zFace.Get(), zDir.Get(), zTrim.an[0], zTrim.az[0],
                                           zTrim.an[1], zTrim.az[1], zTrim.an[2], zTrim.az[2], zTrim.an[3],
                                           zTrim.az[3]));
}

// Sharp SEdges and SVertices held by edges get their untrusted edge
// references replaced, fillet SEdges their untrusted trim records; a failure of one is recorded and the next taken.
void st_RemedyInvalidReferenceInBody(_AX_BODY* pzBody)
{
    static const char* const acName = "st_RemedyInvalidReferenceInBody";
    const std::set<AX_ELEMENT*> setInvalid = st_CollectInvalidElements(pzBody);
    for (int eKind : {AX_SEDGE, AX_SVERTEX}) {
        st_SbrepBlock<AX_ELEMENT*> zAttr;
        AX_SBREP_CALL("ax_GetAllAttributeTypeOwner",
                      ax_GetAllAttributeTypeOwner(pzBody, eKind, zAttr.Count(), zAttr.Out()));
        for (int i = 0; i < zAttr.Size(); ++i) {
            const int iRc = AX_SBREP_GUARD("st_RemedyAttributeInvalidReference", [&] {
                if (eKind == AX_SEDGE) {
                    int eType = AX_SEDGE_TYPE_NONE;
                    AX_SBREP_CALL("ax_GetSEdgeType", ax_GetSEdgeType(zAttr[i], &eType));
                    if (eType == AX_SEDGE_TYPE_SHARP)
                        st_RemedyEdgeReferences(zAttr[i], true, setInvalid);
                    else if (eType == AX_SEDGE_TYPE_FILLET)
                        st_RemedyFilletSEdgeInvalidReference(zAttr[i], setInvalid);
                } else {
                    int eType = AX_SGEOM_TYPE_NONE;
                    AX_SBREP_CALL("ax_GetSVertexGeometryType", ax_GetSVertexGeometryType(zAttr[i], &eType));
                    if (eType == AX_SGEOM_TYPE_EDGE)
                        st_RemedyEdgeReferences(zAttr[i], false, setInvalid);
                }
                return AX_SBREP_RC_OK;
            });
            if (iRc != 0)
                ax_Warn(acName, iRc, "st_RemedyAttributeInvalidReference");
        }
    }
}

// The copy of an STEdge that runs over pieces of a broken edge lists the
// original uv-curve of those pieces once: its list becomes the work list
// mapped, a uv-curve repeated next to itself kept once.
void st_UpdateSTEdgeUvcOfBrokenEdges(AX_ELEMENT* pzWorkSTEdge, AX_ELEMENT* pzCopy, int32_t iMaxCopiedEdgeId,
                                     const st_HandleMap& mapHandle)
{
    st_SbrepBlock<AX_ELEMENT*> zUvc;
    st_SbrepBlock<int> zDir;
    AX_SBREP_CALL("ax_GetSTEdgeAllUVCrvWithDirection",
                  ax_GetSTEdgeAllUVCrvWithDirection(pzWorkSTEdge, zUvc.Count(), zUvc.Out(), zDir.Out()));
    bool bBroken = false;
    for (int i = 0; i < zUvc.Size() && !bBroken; ++i) {
        AX_ELEMENT* pzEdge = nullptr;
        AX_SBREP_CALL("ax_GetUvcEdge", ax_GetUvcEdge(zUvc[i], &pzEdge));
        int32_t iId = 0;
        AX_SBREP_CALL("ax_getidx", ax_getidx(pzEdge, &iId));
        bBroken = iId > iMaxCopiedEdgeId;
    }
    if (!bBroken)
        return;
    AX_CHECK(zDir.Get() != nullptr);
    std::vector<AX_ELEMENT*> vUvc;
    std::vector<int> vDir;
    for (int i = 0; i < zUvc.Size(); ++i) {
        const auto it = mapHandle.find(zUvc[i]);
        if (it == mapHandle.end())
            continue;
        if (!vUvc.empty() && vUvc.back() == it->second)
            continue;
        vUvc.push_back(it->second);
        vDir.push_back(zDir[i]);
    }
    if (vUvc.empty())
        AX_RAISE("st_FindUvcInOrgBody");
    AX_SBREP_CALL("ax_SetSTEdgeAllUVCrvWithDirection",
                  ax_SetSTEdgeAllUVCrvWithDirection(pzCopy, static_cast<int>(vUvc.size()), vUvc.data(), vDir.data()));
}

// The display settings of the work edge's curve go onto the original
// edge's curve: layer, display attributes 1 to 4 and material colour (the
// default one when the work curve has none). They carry the colours of the
// region test's debug output.
void st_CopyEdgeDisplay(AX_ELEMENT* pzWorkEdge, AX_ELEMENT* pzOrgEdge)
{
    AX_ELEMENT* pzWork = nullptr;
    AX_SBREP_CALL("ax_GetEdgeCurve", ax_GetEdgeCurve(pzWorkEdge, &pzWork));
    AX_ELEMENT* pzOrg = nullptr;
    AX_SBREP_CALL("ax_GetEdgeCurve", ax_GetEdgeCurve(pzOrgEdge, &pzOrg));
    AX_CHECK(pzWork != nullptr && pzOrg != nullptr);
    int iLayer = -1;
    const int iLayerRc = ax_GetCurveLayer(pzWork, &iLayer);
    if (iLayerRc != 0 && iLayerRc != -1)
        AX_RAISE("ax_GetCurveLayer");
    AX_SBREP_CALL("ax_SetCurveLayer", ax_SetCurveLayer(pzOrg, iLayerRc == 0 ? iLayer : -1));
    for (int iKind = AX_CURVE_DISP_DISPLAY; iKind <= AX_CURVE_DISP_LINE_WIDTH; ++iKind) {
        int iValue = 0;
        AX_SBREP_CALL("ax_GetCurveDispAttr", ax_GetCurveDispAttr(pzWork, iKind, &iValue));
        if (iValue >= 0)
            AX_SBREP_CALL("ax_SetCurveDispAttr", ax_SetCurveDispAttr(pzOrg, iKind, iValue));
    }
    AX_MATERIAL_COLOR zColor{};
    int bOk = 0;
    AX_SBREP_CALL("ax_GetCurveMaterialColor", ax_GetCurveMaterialColor(pzWork, &zColor, &bOk));
    if (bOk == 0)
        AX_SBREP_CALL("ax_GetDefaultMaterialColor", ax_GetDefaultMaterialColor(&zColor));
    AX_SBREP_CALL("ax_SetCurveMaterialColor", ax_SetCurveMaterialColor(pzOrg, &zColor));
}

// Deletes the copies made by a restore that cannot complete.
void st_DeleteCopies(std::vector<AX_ELEMENT*>* pvCopy)
{
    for (AX_ELEMENT* pzCopy : *pvCopy)
        if (ax_delatr(&pzCopy) != 0)
            ax_Warn("KsbBody4SbrepConstruction::RestoreResultSbrep", 99, "ax_delatr");
    pvCopy->clear();
}

} // namespace

int st_ParseIdText(const char* acText, int32_t* piId)
{
    static const char* const acName = "st_ParseIdText";
    return AX_SBREP_GUARD(acName, [&] {
        AX_CHECK(acText != nullptr);
        AX_CHECK(piId != nullptr);
        const char* const pcEnd = acText + std::strlen(acText);
        int64_t lValue = 0;
        const std::from_chars_result zRes = std::from_chars(acText, pcEnd, lValue);
        if (zRes.ec != std::errc() || zRes.ptr != pcEnd || lValue < std::numeric_limits<int32_t>::min() ||
            lValue > std::numeric_limits<int32_t>::max())
            AX_RAISE("unknown format");
        *piId = static_cast<int32_t>(lValue);
        return AX_SBREP_RC_OK;
    });
}

int st_GetIdAttribute(AX_ELEMENT* pzElement, int32_t* piId)
{
    static const char* const acName = "st_GetIdAttribute";
    char acText[AX_IDENTIFICATION_SIZE] = {};
    const int iRc = ax_GetIdentification(pzElement, acText);
    if (iRc == -1)
        return AX_SBREP_RC_NOT_FOUND;
    return AX_SBREP_GUARD(acName, [&] {
        AX_CHECK(piId != nullptr);
        if (iRc != 0)
            AX_RAISE("ax_GetIdentification");
        if (st_ParseIdText(acText, piId) != 0)
            AX_RAISE("unknown format");
        return AX_SBREP_RC_OK;
    });
}

namespace vuq {

int KsbBody4SbrepConstruction::Initialize()
{
    return KXU_GUARD("KsbBody4SbrepConstruction::Initialize", [&] { return KelBody4Trial::Initialize(); });
}

int KsbBody4SbrepConstruction::Terminate()
{
    return KXU_GUARD("KsbBody4SbrepConstruction::Terminate", [&] { return KelBody4Trial::Terminate(); });
}

int KsbBody4SbrepConstruction::CopyTargetFaces(const FaceSet& faces)
{
    return KXU_GUARD("KsbBody4SbrepConstruction::CopyTargetFaces", [&] {
        AX_MAPPING_ARRAY* pzRaw = nullptr;
        if (KelBody4Trial::CopyTargetFaces(faces, false, &pzRaw) != 0) {
            ax_FreeMappingArray(&pzRaw);
            AX_RAISE("KelBody4Trial::CopyTargetFaces");
        }
        if (pzRaw != nullptr) {
            struct Free {
                AX_MAPPING_ARRAY** ppz;
                ~Free() { ax_FreeMappingArray(ppz); }
            } zFree{&pzRaw};
            static const AX_MAPPING_ARRAY::Kind aeKind[] = {AX_MAPPING_ARRAY::FACE, AX_MAPPING_ARRAY::EDGE,
                                                            AX_MAPPING_ARRAY::VERTEX};
            for (AX_MAPPING_ARRAY::Kind eKind : aeKind) {
                st_SbrepBlock<int32_t> zId;
                st_SbrepBlock<AX_ELEMENT*> zCopy;
                int n = 0;
                pzRaw->GetAllStoredEntityMaps(eKind, &n, zId.Out(), zCopy.Out());
                for (int i = 0; i < n; ++i)
                    if (st_AttachIdAttribute(zCopy[i], zId[i]) != 0)
                        AX_RAISE("st_AttachIdAttribute");
            }
        }
        int32_t iMax = 0;
        if (ax_GetBodyMaxElementIndex(workBody, ST_TYPE_EDGE, &iMax) != 0)
            AX_RAISE("ax_GetBodyMaxElementIndex");
        m_iMaxCopiedEdgeId = iMax;
        return 0;
    });
}

int KsbBody4SbrepConstruction::RestoreResultSbrep()
{
    static const char* const acName = "KsbBody4SbrepConstruction::RestoreResultSbrep";
    return KXU_GUARD(acName, [&] {
        AX_CHECK(workBody != nullptr);
        AX_CHECK(originalBody != nullptr);
        mox::KxmElementMap zMap;
        st_HandleMap mapHandle;
        st_BuildElementMap(workBody, originalBody, &zMap, &mapHandle);
        st_RemedyInvalidReferenceInBody(workBody);
        const std::vector<AX_ELEMENT*> vAttr = st_CollectSbrepAttributes(workBody);
        // The copies first, so that links between S-elements find theirs.
        std::vector<AX_ELEMENT*> vCopy;
        try {
            for (AX_ELEMENT* pzAttr : vAttr) {
                AX_ELEMENT* pzCopy = nullptr;
                if (st_CopyAttribute2WorkBody(pzAttr, &zMap, originalBody, &pzCopy) != 0)
                    AX_RAISE("CopyAttribute2Body");
                vCopy.push_back(pzCopy);
            }
            for (size_t i = 0; i < vAttr.size(); ++i)
                st_Qox3Attribute(vCopy[i])->CopyAttrUseRelationsFrom(
                    KxmSmartPtr<KxmAttribute>(st_Qox3Attribute(vAttr[i])), &zMap);
            for (size_t i = 0; i < vAttr.size(); ++i) {
                int iType = 0;
                AX_SBREP_CALL("ax_GetAttrType", ax_GetAttrType(vAttr[i], &iType));
                if (iType != AX_STEDGE)
                    continue;
                // One STEdge that cannot be mended keeps what its references
                // gave; the others go on.
                const int iRc = AX_SBREP_GUARD("st_UpdateSTEdgeUvcRelation4BrokenEdges", [&] {
                    st_UpdateSTEdgeUvcOfBrokenEdges(vAttr[i], vCopy[i], m_iMaxCopiedEdgeId, mapHandle);
                    return AX_SBREP_RC_OK;
                });
                if (iRc != 0)
                    ax_Warn(acName, iRc, "st_UpdateSTEdgeUvcRelation4BrokenEdges");
            }
        } catch (...) {
            st_DeleteCopies(&vCopy);
            throw;
        }
        if (ax_GetDebugLevel() >= 4) {
            // Debug output only: a failure is recorded and the S-brep kept.
            for (AX_ELEMENT* pzEdge : st_ListOf(workBody, AX_LIST_BODY_EDGE)) {
                const auto it = mapHandle.find(pzEdge);
                if (it == mapHandle.end())
                    continue;
                const int iRc = AX_SBREP_GUARD("st_CopyEdgeDisplay", [&] {
                    st_CopyEdgeDisplay(pzEdge, it->second);
                    return AX_SBREP_RC_OK;
                });
                if (iRc != 0)
                    ax_Warn(acName, iRc, "st_CopyEdgeDisplay");
            }
        }
        return 0;
    });
}

} // namespace vuq
