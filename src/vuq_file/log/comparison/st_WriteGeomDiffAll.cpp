/*
 * Turns the distance attributes of a model comparison into log elements, one per reported vertex,
 * edge or face point, each with the related entities and local points nested in it, followed by a
 * total. Edges and faces take two passes: st_Choose reads the attributes and picks those to report
 * per element, then the writer reads each picked one again for its samples. A failing step ends
 * the writer with its own return code. The edge writer can be called twice for one total: the
 * first call hands its count to the second through pnCarried.
 */
#include "vuq_file/log/comparison/st_WriteGeomDiffAll.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/element_ops/assembly_compare/ax_GetEdgeDistanceAttrInfo.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/create_delete/ax_GetIdentification.h"
#include "vuq_element/element_ops/assembly_compare/q3_GetGetIgnorableEdgeFunc.h"
#include "vuq_file/log/comparison/st_RkdLogFormat.h"
#include "vuq_file/log/processing/st_RkdWriteElement.h"
#include "vuq_file/log/comparison/st_WriteTagXYZ.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "vecmath/hx_vector.h"
#include "mox_model/object/KxmObject.h"
#include "mox_model/object/KxmObjectHeader.h"
#include "mox_utility/base/KxuGuard.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// A null element or a failed lookup gives -1, which is written as the id instead of stopping the
// log.
int32_t st_IdOf(const void* pzElement)
{
    int32_t iId = -1;
    if (pzElement == nullptr || ax_getidx(pzElement, &iId) != 0)
        return -1;
    return iId;
}

// An element without a readable identification gives an empty string, so the attribute is still
// written, with no value.
std::string st_CadIdOf(AX_ELEMENT* pzElement)
{
    char acText[AX_IDENTIFICATION_SIZE] = {0};
    if (pzElement == nullptr || ax_GetAttributeIdentification(pzElement, acText, nullptr) != 0)
        return std::string();
    // Guarantees an end to the text even if the identification filled the whole buffer.
    acText[AX_IDENTIFICATION_SIZE - 1] = '\0';
    return acText;
}

// The number is ignored when nothing was measured, so a placeholder distance cannot reach the log
// as a value.
std::string st_DistText(bool bMeasured, double dDist)
{
    return bMeasured ? RkdFmtLf(dDist) : std::string("outOfRange");
}

// The arrays of one distance attribute, freed with it.
struct st_DistRead {
    // The element pointers are only borrowed from the model; the destructor frees just the three
    // arrays.
    AX_ELEMENT* pzElem = nullptr;
    AX_ELEMENT* pzCounterpart = nullptr;
    // Decides how pdPlace is laid out and whether distances and directions may be used at all.
    int iKind = 0;
    int nPlace = 0;
    int iDiffGroup = -1;
    // Parameters, sample after sample: for edges two values, one on the edge and one on its
    // counterpart; for measured faces four, a UV pair on each side.
    double* pdPlace = nullptr;
    // Three components per sample, read by the face writer only.
    double* pdDirection = nullptr;
    // One value per sample.
    double* pdDistance = nullptr;
    st_DistRead() = default;
    // A copy would hold the same array pointers, and the second destructor would free them again.
    st_DistRead(const st_DistRead&) = delete;
    st_DistRead& operator=(const st_DistRead&) = delete;
    ~st_DistRead()
    {
        // The pointers start as null, so this also works after a read that failed before filling
        // them. ax_free takes the address of the pointer.
        for (double** pp : {&pdPlace, &pdDirection, &pdDistance})
            if (*pp != nullptr)
                ax_free(reinterpret_cast<void**>(pp));
    }
    bool Measured() const { return iKind == AX_DIST_KIND_MEASURED; }
    // The sample with the greatest distance (the first of equal ones), -1
    // without one.
    int Farthest() const
    {
        // Starting below zero lets a distance of 0.0 win. With 0.2, 0.5, 0.5 the strict comparison
        // below keeps index 1.
        int iBest = -1;
        double dBest = -1.0;
        for (int i = 0; Measured() && pdDistance != nullptr && i < nPlace; ++i)
            if (pdDistance[i] > dBest) {
                dBest = pdDistance[i];
                iBest = i;
            }
        return iBest;
    }
    // The value by which st_Choose ranks attributes of the same element. A measured attribute
    // without a usable sample gives -1.0, an unmeasured one AX_RKD_NO_DISTANCE.
    double Largest() const
    {
        if (!Measured())
            return AX_RKD_NO_DISTANCE;
        const int i = Farthest();
        return i < 0 ? -1.0 : pdDistance[i];
    }
};

using st_DistReader = int (*)(AX_ELEMENT*, AX_ELEMENT**, AX_ELEMENT**, int*, int*, double**, double**, double**, int*);

// z must be freshly constructed: the reader stores new array pointers in it, and arrays from an
// earlier read would be lost without being freed.
int st_Read(st_DistReader pfnRead, AX_ELEMENT* pzAttr, st_DistRead& z)
{
    return pfnRead(pzAttr, &z.pzElem, &z.pzCounterpart, &z.iKind, &z.nPlace, &z.pdPlace, &z.pdDirection,
                   &z.pdDistance, &z.iDiffGroup);
}

// Whether the registered function calls the element ignorable; a missing
// or failing function leaves it not ignorable.
bool st_IsIgnorable(Q3_GET_IGNORABLE_ELEM_FUNC pfn, AX_ELEMENT* pzElem)
{
    // The type is tested before the handle is converted, because only elements of an object header
    // type can be taken for a header.
    if (pfn == nullptr || pzElem == nullptr || !ax_IsObjectHeaderType(pzElem->m_eTypeSelf))
        return false;
    mox::KxmObject* pzObject = ax_HeaderOfHandle(pzElem)->GetObject();
    int bIgnorable = 0;
    // The flag counts only if the call returned 0; a value set by a failing call is dropped.
    return pzObject != nullptr && pfn(pzObject, &bIgnorable) == 0 && bIgnorable != 0;
}

// The first pass of the edge and face writers: the distinct elements in
// the order first met, with the attributes chosen for each.
struct st_Chosen {
    // Keeps the order of the log. The map is sorted by pointer value, so walking it instead would
    // give an order that can change from run to run.
    std::vector<AX_ELEMENT*> apzElem;
    // Each attribute with its largest distance. Unless all are kept, the list holds exactly one
    // entry, the best so far.
    std::map<AX_ELEMENT*, std::vector<std::pair<AX_ELEMENT*, double>>> mapAttr;
    // Asked once per element, when it is first met; the size of the set is the written "ignorable"
    // total.
    std::set<AX_ELEMENT*> setIgnorable;
};

// Groups the attributes by the element they belong to. With bKeepAll every attribute stays in its
// list, otherwise only the one with the largest distance. The first unreadable attribute ends the
// pass with 13, before anything has been written.
int st_Choose(const char* acName, st_DistReader pfnRead, int nAttr, AX_ELEMENT* const* apzAttr, bool bKeepAll,
              Q3_GET_IGNORABLE_ELEM_FUNC pfnIgnorable, st_Chosen& z)
{
    for (int i = 0; i < nAttr; ++i) {
        // Declared inside the loop so that the arrays of each attribute are freed before the next
        // is read; only the handle and one distance are kept.
        st_DistRead zRead;
        if (st_Read(pfnRead, apzAttr[i], zRead) != 0)
            return ax_Fail(acName, 13, "reading a distance attribute");
        const double dLargest = zRead.Largest();
        auto it = z.mapAttr.find(zRead.pzElem);
        if (it == z.mapAttr.end()) {
            z.apzElem.push_back(zRead.pzElem);
            z.mapAttr[zRead.pzElem].emplace_back(apzAttr[i], dLargest);
            if (st_IsIgnorable(pfnIgnorable, zRead.pzElem))
                z.setIgnorable.insert(zRead.pzElem);
        } else if (bKeepAll) {
            it->second.emplace_back(apzAttr[i], dLargest);
        } else if (dLargest > it->second.front().second) {
            it->second.front() = {apzAttr[i], dLargest};
        }
    }
    return 0;
}

// Shared last step of the three st_WriteRelated functions, which build the attribute list.
int st_WriteEntity(const char* acName, AX_ELEMENT* pzElem, RkdAttrList azAttr)
{
    _AX_BODY* pzBody = nullptr;
    // The body serves as a check only: if it cannot be found the result is 21 and no entity is
    // written.
    if (ax_GetElementBody(pzElem, &pzBody) != 0)
        return ax_Fail(acName, 21, "ax_GetElementBody");
    (void)pzBody;
    if (st_RkdWriteElement("VuqEntity", azAttr) != 0)
        return ax_Fail(acName, 15, "ax_LogOpenTag2");
    return 0;
}

} // namespace

// Writes the ids of a vertex and its body. Unlike edges and faces it takes no settings, so CAD ids
// are not added.
int st_WriteRelatedVertex(AX_ELEMENT* pzVertex)
{
    static const char* const acName = "st_WriteRelatedVertex";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RKD_RC_EXCEPTION), [&]() -> int {
        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementBody(pzVertex, &pzBody) != 0)
            return ax_Fail(acName, 21, "ax_GetElementBody");
        return st_WriteEntity(acName, pzVertex,
                              {{"entityType", "Vertex"},
                               {"bodyVuqId", RkdFmtLd(st_IdOf(pzBody))},
                               {"vuqId", RkdFmtLd(st_IdOf(pzVertex))}});
    });
}

// dParam must be the parameter on pzEdge itself; the edge writer passes a different one for the
// counterpart.
int st_WriteRelatedEdge(AX_ELEMENT* pzEdge, double dParam, const AX_RKD_LOG_SETTING& zSetting)
{
    static const char* const acName = "st_WriteRelatedEdge";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RKD_RC_EXCEPTION), [&]() -> int {
        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementBody(pzEdge, &pzBody) != 0)
            return ax_Fail(acName, 21, "ax_GetElementBody");
        RkdAttrList azAttr{{"entityType", "Edge"},
                           {"bodyVuqId", RkdFmtLd(st_IdOf(pzBody))},
                           {"vuqId", RkdFmtLd(st_IdOf(pzEdge))},
                           {"param", RkdFmtLf(dParam)}};
        // Added after the ids, and only for the value 1; other nonzero values do not switch it on.
        if (zSetting.bWriteCadId == 1) {
            azAttr.emplace_back("bodyCadId", st_CadIdOf(reinterpret_cast<AX_ELEMENT*>(pzBody)));
            azAttr.emplace_back("edgeCadId", st_CadIdOf(pzEdge));
        }
        return st_WriteEntity(acName, pzEdge, azAttr);
    });
}

// adUv belongs to pzFace, not to its counterpart, and must hold two values even in the CAD-id face
// mode, where they are not written.
int st_WriteRelatedFace(AX_ELEMENT* pzFace, const double adUv[2], const AX_RKD_LOG_SETTING& zSetting)
{
    static const char* const acName = "st_WriteRelatedFace";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RKD_RC_EXCEPTION), [&]() -> int {
        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementBody(pzFace, &pzBody) != 0)
            return ax_Fail(acName, 21, "ax_GetElementBody");
        AX_ELEMENT* pzBodyElem = reinterpret_cast<AX_ELEMENT*>(pzBody);
        RkdAttrList azAttr;
        // In this mode the CAD ids replace the whole list: type, model ids and UV are left out and
        // bWriteCadId is not consulted.
        if (zSetting.iCompareMode == AX_RKD_MODE_CAD_ID_FACE) {
            azAttr = {{"bodyCadId", st_CadIdOf(pzBodyElem)}, {"faceCadId", st_CadIdOf(pzFace)}};
        } else {
            azAttr = {{"entityType", "Face"},
                      {"bodyVuqId", RkdFmtLd(st_IdOf(pzBody))},
                      {"vuqId", RkdFmtLd(st_IdOf(pzFace))},
                      {"param", RkdFmtLf(adUv[0]) + ", " + RkdFmtLf(adUv[1])}};
            if (zSetting.bWriteCadId == 1) {
                azAttr.emplace_back("bodyCadId", st_CadIdOf(pzBodyElem));
                azAttr.emplace_back("faceCadId", st_CadIdOf(pzFace));
            }
        }
        return st_WriteEntity(acName, pzFace, azAttr);
    });
}

int st_WriteVertexDiffAll(int nAttr, AX_ELEMENT* const* apzAttr)
{
    static const char* const acName = "st_WriteVertexDiffAll";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RKD_RC_EXCEPTION), [&]() -> int {
        // A null array or a count of zero or less leads straight to the total, written as 0.
        const int n = apzAttr != nullptr && nAttr > 0 ? nAttr : 0;
        for (int i = 0; i < n; ++i) {
            AX_ELEMENT* pzVertex = nullptr;
            int iKind = 0;
            double dDist = 0.0;
            int iGroup = -1;
            if (ax_GetVertexDistanceAttr(apzAttr[i], &pzVertex, &iKind, &dDist, &iGroup) != 0)
                return ax_Fail(acName, 10, "ax_GetVertexDistanceAttr");
            RkdOpenElement zDiff("DiffVertex");
            // Here the distance itself tells whether there was a measurement, not the kind: 0.0 is
            // written as a number, -1.0 as outOfRange. The diff group is written with or without
            // an assembly.
            if (zDiff.Open({{"dist", st_DistText(dDist >= -0.5, dDist)}, {"diffGroup", RkdFmtLd(iGroup)}}) != 0)
                return ax_Fail(acName, 16, "ax_LogOpenTagTwoAttr");
            double adPoint[3] = {0.0, 0.0, 0.0};
            if (ax_GetVertexGeometry(pzVertex, adPoint) != 0)
                return ax_Fail(acName, 17, "ax_GetVertexGeometry");
            if (st_WriteTagXYZ("SourceLocalPoint", adPoint) != 0)
                return ax_Fail(acName, 18, "st_WriteTagXYZ");
            if (st_WriteRelatedVertex(pzVertex) != 0)
                return ax_Fail(acName, 21, "st_WriteRelatedVertex");
            if (zDiff.Close() != 0)
                return ax_Fail(acName, 30, "ax_LogCloseTag");
        }
        // Counts attributes, so two attributes on one vertex add two, whereas the edge and face
        // totals count distinct elements.
        if (st_RkdWriteElement("DiffVertexNum", {{"number", RkdFmtLd(n)}}) != 0)
            return ax_Fail(acName, 40, "ax_LogOpenTagOneAttr");
        return 0;
    });
}

// Reports each edge once, at the sample with the largest distance. The point is evaluated on the
// curve of the edge that carries the attribute, and bTargetSide only changes the name under which
// it is written.
int st_WriteEdgeDiffAll(int nAttr, AX_ELEMENT* const* apzAttr, const AX_RKD_LOG_SETTING& zSetting, int bTargetSide,
                        int bWriteCount, int* pnCarried)
{
    static const char* const acName = "st_WriteEdgeDiffAll";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RKD_RC_EXCEPTION), [&]() -> int {
        const bool bIgnorableMode = zSetting.iCompareMode == AX_RKD_MODE_IGNORABLE;
        st_Chosen zChosen;
        // The ignorable function is passed on in the ignorable mode only; with null,
        // st_IsIgnorable marks nothing.
        if (const int iRc = st_Choose(acName, ax_GetEdgeDistanceAttrInfo, apzAttr != nullptr ? nAttr : 0, apzAttr,
                                      false, bIgnorableMode ? q3_GetGetIgnorableEdgeFunc() : nullptr, zChosen))
            return iRc;
        double adTol[3] = {0.0, 0.0, 0.0};
        for (AX_ELEMENT* pzEdge : zChosen.apzElem) {
            st_DistRead zRead;
            // Read a second time because the first pass kept no samples.
            if (st_Read(ax_GetEdgeDistanceAttrInfo, zChosen.mapAttr[pzEdge].front().first, zRead) != 0)
                return ax_Fail(acName, 13, "ax_GetEdgeDistanceAttrInfo");
            double dT0 = 0.0;
            double dT1 = 0.0;
            double dDist = AX_RKD_NO_DISTANCE;
            const int iFar = zRead.Farthest();
            if (iFar >= 0) {
                // Parameters come in pairs: sample 3 uses entries 6 and 7, the first for this edge
                // and the second for the counterpart.
                dT0 = zRead.pdPlace[2 * iFar];
                dT1 = zRead.pdPlace[2 * iFar + 1];
                dDist = zRead.pdDistance[iFar];
            } else if (zRead.pdPlace != nullptr && zRead.nPlace > 0) {
                // Without a measured sample the first stored parameter still gives a point to
                // show; dT1 stays 0 and the distance is written as outOfRange.
                dT0 = zRead.pdPlace[0];
            }
            RkdAttrList azAttr{{"dist", st_DistText(zRead.Measured(), dDist)}};
            if (zSetting.bAssembly != 0)
                azAttr.emplace_back("diffGroup", RkdFmtLd(zRead.iDiffGroup));
            if (bIgnorableMode)
                azAttr.emplace_back("ignorable", zChosen.setIgnorable.count(pzEdge) != 0 ? "1" : "0");
            RkdOpenElement zDiff("DiffEdge");
            if (zDiff.Open(azAttr) != 0)
                return ax_Fail(acName, 15, "ax_LogOpenTag2");
            NW_CURVE* pzCurve = nullptr;
            if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
                return ax_Fail(acName, 16, "ax_GetEdgeGeometryPtr");
            double adPoint[3] = {0.0, 0.0, 0.0};
            // A curve that cannot be evaluated at dT0 ends the writer with 17.
            if (ax_GetTol(adTol) != 0 || ax_gtptvc(adTol, 0, dT0, pzCurve, adPoint, nullptr, nullptr) != 0)
                return ax_Fail(acName, 17, "ax_gtptvc");
            if (st_WriteRelatedEdge(pzEdge, dT0, zSetting) != 0)
                return ax_Fail(acName, 21, "st_WriteRelatedEdge");
            // The counterpart is optional; when there is one, it follows the edge as a second
            // entity with its own parameter.
            if (zRead.pzCounterpart != nullptr && st_WriteRelatedEdge(zRead.pzCounterpart, dT1, zSetting) != 0)
                return ax_Fail(acName, 21, "st_WriteRelatedEdge");
            if (st_WriteTagXYZ(bTargetSide != 0 ? "TargetLocalPoint" : "SourceLocalPoint", adPoint) != 0)
                return ax_Fail(acName, 18, "st_WriteTagXYZ");
            if (zDiff.Close() != 0)
                return ax_Fail(acName, 30, "ax_LogCloseTag");
        }
        const int32_t nEdge = static_cast<int32_t>(zChosen.apzElem.size());
        // First of two calls: the total is held back and the number of edges goes to the caller,
        // who passes the same variable to the call that writes it.
        if (bWriteCount == 0) {
            if (pnCarried != nullptr)
                *pnCarried = nEdge;
            return 0;
        }
        // If the first call carried 3 edges and this one chose 2, the number is 5. A non-null
        // pnCarried is read here, so it must already be set.
        RkdAttrList azNum{{"number", RkdFmtLd(nEdge + (pnCarried != nullptr ? *pnCarried : 0))}};
        if (bIgnorableMode)
            azNum.emplace_back("ignorable", RkdFmtLd(static_cast<int32_t>(zChosen.setIgnorable.size())));
        if (st_RkdWriteElement("DiffEdgeNum", azNum) != 0)
            return ax_Fail(acName, 40, "ax_LogOpenTag2");
        return 0;
    });
}

namespace {

// One written point of a face difference.
struct st_FacePoint {
    // UV on the face that carries the attribute; adOtherUv is the matching point on its
    // counterpart.
    double adUv[2] = {0.0, 0.0};
    double adOtherUv[2] = {0.0, 0.0};
    double dDist = AX_RKD_NO_DISTANCE;
    // Used only for measured samples, where it is overwritten; it then leads from the source point
    // towards the target.
    double adDir[3] = {0.0, 0.0, 1.0};
};

// Unpacks sample i of the flat arrays. Without a measurement only a UV on the face itself can be
// filled, and the distance keeps its placeholder.
st_FacePoint st_SampleOf(const st_DistRead& z, int i)
{
    st_FacePoint zPoint;
    if (z.Measured()) {
        for (int k = 0; k < 2; ++k) {
            // For sample 2 the own UV is in entries 8 and 9, the other in 10 and 11, and the
            // direction in entries 6 to 8 of its array.
            zPoint.adUv[k] = z.pdPlace[4 * i + k];
            zPoint.adOtherUv[k] = z.pdPlace[4 * i + 2 + k];
        }
        zPoint.dDist = z.pdDistance[i];
        for (int k = 0; k < 3; ++k)
            zPoint.adDir[k] = z.pdDirection[3 * i + k];
        return zPoint;
    }
    // Places of kinds 1 and 4 hold pairs of UV points per sample (kind 4
    // one UV point), kind 2 one UV point.
    const int nStride = z.iKind == 1 ? 4 : 2;
    // For sample 1, kind 1 starts at entry 4 and the other kinds at entry 2. Without places, or
    // with i beyond them, the UV stays at 0, 0. The second pair of kind 1 is not used.
    if (z.pdPlace != nullptr && i < z.nPlace) {
        zPoint.adUv[0] = z.pdPlace[nStride * i];
        zPoint.adUv[1] = z.pdPlace[nStride * i + 1];
    }
    return zPoint;
}

} // namespace

// Normally writes one point per face, the farthest sample of its chosen attribute. In the CAD-id
// face mode it writes every sample of every attribute, each in its own "DiffFace".
int st_WriteFaceDiffAll(int nAttr, AX_ELEMENT* const* apzAttr, const AX_RKD_LOG_SETTING& zSetting)
{
    static const char* const acName = "st_WriteFaceDiffAll";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RKD_RC_EXCEPTION), [&]() -> int {
        const bool bIgnorableMode = zSetting.iCompareMode == AX_RKD_MODE_IGNORABLE;
        const bool bCadIdMode = zSetting.iCompareMode == AX_RKD_MODE_CAD_ID_FACE;
        st_Chosen zChosen;
        // bCadIdMode is passed as bKeepAll, so no attribute of a face is dropped in that mode.
        if (const int iRc = st_Choose(acName, ax_GetFaceDistanceAttrInfo, apzAttr != nullptr ? nAttr : 0, apzAttr,
                                      bCadIdMode, bIgnorableMode ? q3_GetGetIgnorableFaceFunc() : nullptr, zChosen))
            return iRc;
        double adTol[3] = {0.0, 0.0, 0.0};
        for (AX_ELEMENT* pzFace : zChosen.apzElem) {
            // Outside the CAD-id face mode this runs once per face, as the list then has a single
            // entry.
            for (const auto& zAttr : zChosen.mapAttr[pzFace]) {
                st_DistRead zRead;
                if (st_Read(ax_GetFaceDistanceAttrInfo, zAttr.first, zRead) != 0)
                    return ax_Fail(acName, 13, "ax_GetFaceDistanceAttrInfo");
                std::vector<st_FacePoint> azPoint;
                if (bCadIdMode) {
                    // An attribute without samples writes nothing in this mode, though its face
                    // still counts in the total.
                    for (int i = 0; i < zRead.nPlace; ++i)
                        azPoint.push_back(st_SampleOf(zRead, i));
                } else {
                    const int iFar = zRead.Farthest();
                    // An unmeasured attribute has no farthest sample; its first place is shown
                    // instead.
                    azPoint.push_back(st_SampleOf(zRead, iFar >= 0 ? iFar : 0));
                }
                for (const st_FacePoint& zPoint : azPoint) {
                    RkdAttrList azAttr{{"dist", st_DistText(zRead.Measured(), zPoint.dDist)}};
                    if (!bCadIdMode && zSetting.bAssembly != 0)
                        azAttr.emplace_back("diffGroup", RkdFmtLd(zRead.iDiffGroup));
                    if (bIgnorableMode)
                        azAttr.emplace_back("ignorable", zChosen.setIgnorable.count(pzFace) != 0 ? "1" : "0");
                    RkdOpenElement zDiff("DiffFace");
                    if (zDiff.Open(azAttr) != 0)
                        return ax_Fail(acName, 15, "ax_LogOpenTag2");
                    NF_SURFACE* pzSurface = nullptr;
                    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
                        return ax_Fail(acName, 16, "ax_GetFaceSurfGeometryPtr");
                    double adPoint[3] = {0.0, 0.0, 0.0};
                    // The surface is evaluated at the UV of this face, which makes the result the
                    // source point and the base of the target point below.
                    if (ax_GetTol(adTol) != 0 ||
                        ax_sfvect(adTol, 0, zPoint.adUv[0], zPoint.adUv[1], pzSurface, adPoint, nullptr, nullptr) != 0)
                        return ax_Fail(acName, 17, "ax_sfvect");
                    if (st_WriteRelatedFace(pzFace, zPoint.adUv, zSetting) != 0)
                        return ax_Fail(acName, 21, "st_WriteRelatedFace");
                    // The counterpart gets its own UV, which stays 0, 0 for an unmeasured sample.
                    if (zRead.pzCounterpart != nullptr &&
                        st_WriteRelatedFace(zRead.pzCounterpart, zPoint.adOtherUv, zSetting) != 0)
                        return ax_Fail(acName, 21, "st_WriteRelatedFace");
                    if (st_WriteTagXYZ("SourceLocalPoint", adPoint) != 0)
                        return ax_Fail(acName, 18, "st_WriteTagXYZ");
                    // Only a measured sample has a direction and a distance, so for the others no
                    // target point is written.
                    if (zRead.Measured()) {
                        double adUnit[3] = {zPoint.adDir[0], zPoint.adDir[1], zPoint.adDir[2]};
                        // The distance is a length, so the direction has to be a unit vector
                        // before it is scaled. If normalising fails the raw components are used.
                        if (hxVecUnt(1e-15, zPoint.adDir, adUnit) != 0)
                            for (int k = 0; k < 3; ++k)
                                adUnit[k] = zPoint.adDir[k]; // too short to normalise
                        double adTarget[3];
                        // The target point is derived, not read: from (1, 2, 3) with direction (0,
                        // 0, 2) and distance 0.5 the unit vector is (0, 0, 1) and the result (1,
                        // 2, 3.5).
                        for (int k = 0; k < 3; ++k)
                            adTarget[k] = adPoint[k] + zPoint.dDist * adUnit[k];
                        if (st_WriteTagXYZ("TargetLocalPoint", adTarget) != 0)
                            return ax_Fail(acName, 19, "st_WriteTagXYZ");
                    }
                    if (zDiff.Close() != 0)
                        return ax_Fail(acName, 30, "ax_LogCloseTag");
                }
            }
        }
        // Distinct faces, not written elements: one face with two attributes of three samples
        // gives six "DiffFace" in the CAD-id face mode but adds 1 here.
        RkdAttrList azNum{{"number", RkdFmtLd(static_cast<int32_t>(zChosen.apzElem.size()))}};
        if (bIgnorableMode)
            azNum.emplace_back("ignorable", RkdFmtLd(static_cast<int32_t>(zChosen.setIgnorable.size())));
        if (st_RkdWriteElement("DiffFaceNum", azNum) != 0)
            return ax_Fail(acName, 40, "ax_LogOpenTag2");
        return 0;
    });
}
