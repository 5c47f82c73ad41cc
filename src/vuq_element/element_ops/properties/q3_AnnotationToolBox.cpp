/*
 * Builds annotation polylines and a matrix from reference plane data. The larger part traces the
 * free edges of raw polygon sets: ax_AddAnnotationPolylineOfPolygonFreeEdge picks a sort direction
 * and visits the graphic elements of the annotation, then the annotation itself. For each such
 * owner the raw set is copied with near vertices merged, its free edges are queried, and the
 * resulting index runs become 3D polylines on that owner. The merging has to come first, because
 * polygons with separate copies of a corner share no edge and their common borders would look
 * free.
 */
#include "vuq_element/element_ops/properties/q3_AnnotationToolBox.h"
#include "vuq_element/factory/st_ThrowOnFailure.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/annotation/KelAnnotation.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/element_ops/properties/q3_CreatePolygonRep.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "vecmath/hx_transform.h"
#include "vecmath/hx_vector.h"

#include "mox_model/polygon/KxmDefaultPolygonSet.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

// The polyline is handed out only once it has its points; *ppzPoly stays null when creating it or
// setting the points fails.
int q3_CreateLinearPolylineFromTwoPoints(const double adFirst[3], const double adSecond[3], AX_ELEMENT* puOwner,
                                         _AX_ATTRIBUTE** ppzPoly)
{
    static const char* const acName = "q3_CreateLinearPolylineFromTwoPoints";
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_ASSERT(ppzPoly != 0);
        KXU_ASSERT(adFirst != 0 && adSecond != 0);
        *ppzPoly = nullptr;
        _AX_ATTRIBUTE* pzPoly = nullptr;
        if (q3_CreateAnnotation(KEL_AN_POLYLINE, puOwner, &pzPoly) != 0 || pzPoly == nullptr)
            return ax_Fail(acName, 10, "q3_CreateAnnotation");
        // The count passed along is that of the coordinates, 6, not of the two points.
        const double adPts[6] = {adFirst[0], adFirst[1], adFirst[2], adSecond[0], adSecond[1], adSecond[2]};
        if (q3_SetPolylinePoints(pzPoly, adPts, 6) != 0) {
            // The polyline exists already but did not get its points, so it is deleted. ax_delatr
            // takes the address of an element pointer, hence the converted copy.
            AX_ELEMENT* pz = reinterpret_cast<AX_ELEMENT*>(pzPoly);
            ax_delatr(&pz);
            return ax_Fail(acName, 20, "q3_SetPolylinePoints");
        }
        *ppzPoly = pzPoly;
        return 0;
    });
}

// Fills adMatrix from the origin and axes of the plane; no points are passed in or projected here.
// The plain results 2, 3 and 4 say that u, v or the origin was not found, whereas 1, 20, 30, 40
// and 60 report failed calls through ax_Fail.
int st_ProjectPointsOntoRefPlane(_AX_ATTRIBUTE* pzRefPlane, double adMatrix[16])
{
    static const char* const acName = "st_ProjectPointsOntoRefPlane";
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_ASSERT(adMatrix != 0);
        double adTol[3] = {};
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 1, "ax_GetTol");
        double adU[3], adV[3], adO[3];
        int32_t bU = 0, bV = 0, bO = 0;
        if (q3_GetRefPlaneU(pzRefPlane, adU, &bU) != 0)
            return ax_Fail(acName, 20, "q3_GetRefPlaneU");
        if (!bU)
            return 2;
        if (q3_GetRefPlaneV(pzRefPlane, adV, &bV) != 0)
            return ax_Fail(acName, 30, "q3_GetRefPlaneV");
        if (!bV)
            return 3;
        if (q3_GetRefPlaneOrigin(pzRefPlane, adO, &bO) != 0)
            return ax_Fail(acName, 40, "q3_GetRefPlaneOrigin");
        if (!bO)
            return 4;
        // w is the cross product u x v, which makes the axes right-handed: u = (1, 0, 0) and v =
        // (0, 1, 0) give (0, 0, 1). It is not normalised here.
        const double adW[3] = {adU[1] * adV[2] - adU[2] * adV[1], adU[2] * adV[0] - adU[0] * adV[2],
                               adU[0] * adV[1] - adU[1] * adV[0]};
        if (hxAfnTrs(adTol[1], adO, adU, adV, adW, adMatrix) != 0)
            return ax_Fail(acName, 60, "hxAfnTrs");
        return 0;
    });
}

// ---- Polylines along free edges ----

namespace {

// An ax_calloc block handed out by a count-then-fill call, freed on exit.
template <class T>
struct StBlock {
    // Callees receive the address of p and store their block in it, so one StBlock must take one
    // block only.
    T* p = nullptr;
    ~StBlock()
    {
        void* pv = p;
        if (pv != nullptr)
            ax_free(&pv);
    }
};

// A default polygon set deleted on every exit.
struct StOwnedSet {
    mox::KxmDefaultPolygonSet* p = nullptr;
    ~StOwnedSet()
    {
        if (p != nullptr)
            q3_DeleteDefaultPolygonSet(&p);
    }
};

struct StVertexRecord {
    // Index in the source set; it is the key of the map from source to merged vertices.
    int64_t iVertex = 0;
    double adXyz[3] = {0.0, 0.0, 0.0};
    double dKey = 0.0;
};

// The sort direction: 0.8 v + 0.6 u of the projection plane. 0; -1, -2, -3
// no plane, no u, no v; 99.
int st_CalculateNormalForPolygonVertexSort(_AX_ATTRIBUTE* pzAnnotation, double adDirection[3])
{
    // Negative results mean that the annotation lacks the data; the caller then uses a fixed
    // direction without a warning.
    return KXU_GUARD_RC("st_CalculateNormalForPolygonVertexSort", 99, [&] {
        _AX_ATTRIBUTE* pzPlane = nullptr;
        int32_t bFound = 0;
        ST_CALL(q3_GetAnnRefPlane(pzAnnotation, &pzPlane, &bFound), "q3_GetAnnRefPlane");
        if (bFound == 0 || pzPlane == nullptr)
            return -1;
        double adU[3], adV[3];
        ST_CALL(q3_GetRefPlaneU(pzPlane, adU, &bFound), "q3_GetRefPlaneU");
        if (bFound == 0)
            return -2;
        ST_CALL(q3_GetRefPlaneV(pzPlane, adV, &bFound), "q3_GetRefPlaneV");
        if (bFound == 0)
            return -3;
        double dTol = 0.0;
        ST_CALL(ax_GetTolByIndex(1, &dTol), "ax_GetTolByIndex");
        double adUnitU[3], adUnitV[3];
        ST_CALL(hxVecUnt(dTol, adU, adUnitU), "hxVecUnt");
        ST_CALL(hxVecUnt(dTol, adV, adUnitV), "hxVecUnt");
        // For perpendicular unit vectors the length is 1, as 0.64 + 0.36 = 1. Measured along a
        // unit direction, two points are never farther apart than in space, which is what lets the
        // merge stop early. The slant keeps points on one line along u or v from all sharing a
        // key.
        for (int k = 0; k < 3; ++k)
            adDirection[k] = 0.8 * adUnitV[k] + 0.6 * adUnitU[k];
        return 0;
    });
}

// Merges the sorted records into vertices of the new set: a record takes
// the vertex of the first earlier record (nearest first, keys within the
// tolerance) that lies within the tolerance, else a vertex of its own.
int st_CreatePolygonVertex(const std::vector<StVertexRecord>& vRecords, double dTol,
                           mox::KxmDefaultPolygonSet* pzNew, std::map<int64_t, int64_t>* pmapVertex)
{
    return KXU_GUARD_RC("st_CreatePolygonVertex", 99, [&] {
        for (size_t i = 0; i < vRecords.size(); ++i) {
            const StVertexRecord& r = vRecords[i];
            bool bMerged = false;
            // Walks back from the record before i and stops at the first key that is dTol or more
            // behind, since in sorted order the ones before it are at least as far. With keys 0,
            // 0.004 and 0.02 and a tolerance of 0.01, the second record is compared with the
            // first, while the third is compared with none. A tolerance of 0 merges nothing, not
            // even equal points.
            for (size_t j = i; j-- > 0 && r.dKey - vRecords[j].dKey < dTol;) {
                const StVertexRecord& e = vRecords[j];
                double d2 = 0.0;
                for (int k = 0; k < 3; ++k)
                    d2 += (r.adXyz[k] - e.adXyz[k]) * (r.adXyz[k] - e.adXyz[k]);
                if (d2 < dTol * dTol) {
                    // The earlier record may itself be merged, so its target is taken. Points at
                    // 0, 0.008 and 0.016 on a line along the direction, with a tolerance of 0.01,
                    // thus all end at the first vertex.
                    const auto it = pmapVertex->find(e.iVertex);
                    if (it == pmapVertex->end())
                        throw KxuRuntimeError("Not found vertex index.", __FILE__, __LINE__);
                    (*pmapVertex)[r.iVertex] = it->second;
                    bMerged = true;
                    break;
                }
            }
            if (!bMerged) {
                int64_t iNew = 0;
                ST_CALL(q3_AddDefaultPolygonSetVertex(pzNew, r.adXyz, &iNew), "q3_AddDefaultPolygonSetVertex");
                (*pmapVertex)[r.iVertex] = iNew;
            }
        }
        return 0;
    });
}

// A copy of the set whose vertices closer than the tolerance are one.
int st_CreatePolygonSetWithSharedVertex(mox::KxmDefaultPolygonSet* pzSource, const double* adDirection, double dTol,
                                        mox::KxmDefaultPolygonSet** ppzShared)
{
    return KXU_GUARD_RC("st_CreatePolygonSetWithSharedVertex", 99, [&] {
        ST_REQUIRE(pzSource != 0);
        ST_REQUIRE(ppzShared != 0);
        *ppzShared = nullptr;
        uint64_t nPolygon = 0, nVertex = 0;
        StBlock<int64_t> aiPolygon, aiVertex;
        ST_CALL(q3_GetPolygonSetAllPolygonIndex(pzSource, &nPolygon, &aiPolygon.p), "q3_GetPolygonSetAllPolygonIndex");
        ST_CALL(q3_GetPolygonSetAllVertexIndex(pzSource, &nVertex, &aiVertex.p), "q3_GetPolygonSetAllVertexIndex");
        // An empty source is a success with a null result, which the caller takes as nothing to
        // draw.
        if (nPolygon == 0 || nVertex == 0)
            return 0;
        std::vector<StVertexRecord> vRecords(nVertex);
        for (uint64_t i = 0; i < nVertex; ++i) {
            StVertexRecord& r = vRecords[i];
            r.iVertex = aiVertex.p[i];
            ST_CALL(q3_GetPolygonSetVertexCoord(pzSource, r.iVertex, r.adXyz), "q3_GetPolygonSetVertexCoord");
            r.dKey = adDirection == nullptr ? r.adXyz[0]
                                            : r.adXyz[0] * adDirection[0] + r.adXyz[1] * adDirection[1] +
                                                  r.adXyz[2] * adDirection[2];
        }
        // The merge relies on this order. The stable sort keeps records with equal keys in source
        // order, so which of them founds a vertex is repeatable.
        std::stable_sort(vRecords.begin(), vRecords.end(),
                         [](const StVertexRecord& a, const StVertexRecord& b) { return a.dKey < b.dKey; });
        StOwnedSet zNew;
        ST_CALL(q3_CreateDefaultPolygonSet(2, &zNew.p), "q3_CreateDefaultPolygonSet");
        std::map<int64_t, int64_t> mapVertex;
        ST_CALL(st_CreatePolygonVertex(vRecords, dTol, zNew.p, &mapVertex), "st_CreatePolygonVertex");
        for (uint64_t p = 0; p < nPolygon; ++p) {
            const int64_t iPolygon = aiPolygon.p[p];
            uint64_t nLoop = 0;
            StBlock<int64_t> aiLoop;
            ST_CALL(q3_GetPolygonSetAllLoopIndexInPolygon(pzSource, iPolygon, &nLoop, &aiLoop.p),
                    "q3_GetPolygonSetAllLoopIndexInPolygon");
            // Polygons with more than one loop, or with none, are left out of the copy.
            if (nLoop != 1)
                continue;
            uint64_t nTVertex = 0;
            StBlock<int64_t> aiTVertex;
            ST_CALL(q3_GetPolygonSetAllTVertexIndexInLoop(pzSource, iPolygon, aiLoop.p[0], &nTVertex, &aiTVertex.p),
                    "q3_GetPolygonSetAllTVertexIndexInLoop");
            std::vector<int64_t> vNew;
            for (uint64_t t = 0; t < nTVertex; ++t) {
                int64_t iVertex = 0;
                ST_CALL(q3_GetPolygonSetTVertexVertexIndex(pzSource, iPolygon, aiLoop.p[0], aiTVertex.p[t], &iVertex),
                        "q3_GetPolygonSetTVertexVertexIndex");
                const auto it = mapVertex.find(iVertex);
                if (it == mapVertex.end())
                    throw KxuRuntimeError("Not found vertex index.", __FILE__, __LINE__);
                vNew.push_back(it->second);
            }
            // std::unique needs sorted input, but the polygon needs its loop order, so the test
            // works on a copy.
            std::vector<int64_t> vDistinct(vNew);
            std::sort(vDistinct.begin(), vDistinct.end());
            // A polygon with fewer than three different vertices encloses no area: 5, 5, 7 has two
            // and is dropped, while 5, 5, 7, 9 has three and is added with all four entries.
            if (std::unique(vDistinct.begin(), vDistinct.end()) - vDistinct.begin() <= 2)
                continue;
            int64_t iNewPolygon = 0;
            ST_CALL(q3_AddDefaultPolygonSetPolygon(zNew.p, vNew.size(), vNew.data(), nullptr, &iNewPolygon),
                    "q3_AddDefaultPolygonSetPolygon");
        }
        *ppzShared = zNew.p;
        // Ownership passes to the caller; otherwise zNew would delete the set on return.
        zNew.p = nullptr;
        return 0;
    });
}

// One raw 3D polyline per run of vertex indices; a loop repeats its first
// point at its end.
int st_AddAnnotationPolylineFromPolygonVertex(_AX_ATTRIBUTE* pzAnnotation, _AX_ATTRIBUTE* pzOwner,
                                              mox::KxmDefaultPolygonSet* pzShared, bool bOpen, uint64_t nRun,
                                              const uint64_t* anVertexInSeq, const int64_t* aiVertexInSeq)
{
    return KXU_GUARD_RC("st_AddAnnotationPolylineFromPolygonVertex", 99, [&] {
        ST_REQUIRE(pzAnnotation != 0);
        ST_REQUIRE(pzShared != 0);
        ST_REQUIRE(anVertexInSeq != 0 || nRun == 0);
        unsigned char cOwnerType = 0;
        AX_ELEMENT* pzAnnOwner = nullptr;
        ST_CALL(ax_GetAttrOwner(reinterpret_cast<AX_ELEMENT*>(pzAnnotation), &cOwnerType, &pzAnnOwner),
                "ax_GetAttrOwner");
        // The runs lie end to end in aiVertexInSeq: with lengths 3 and 4 the second one starts at
        // index 3.
        uint64_t nAt = 0;
        for (uint64_t r = 0; r < nRun; ++r) {
            const uint64_t n = anVertexInSeq[r];
            const int64_t* ai = aiVertexInSeq + nAt;
            // Advanced before the skip below, so that a run left out still uses up its indices.
            nAt += n;
            if (n == 0 || (bOpen && n < 2))
                continue;
            ST_REQUIRE(aiVertexInSeq != 0);
            std::vector<double> vPoints;
            vPoints.reserve(3 * (n + 1));
            for (uint64_t i = 0; i < n; ++i) {
                double adXyz[3];
                ST_CALL(q3_GetPolygonSetVertexCoord(pzShared, ai[i], adXyz), "q3_GetPolygonSetVertexCoord");
                vPoints.insert(vPoints.end(), adXyz, adXyz + 3);
            }
            // A loop of 4 vertices becomes 5 points, that is 15 coordinates.
            if (!bOpen)
                vPoints.insert(vPoints.end(), vPoints.begin(), vPoints.begin() + 3);
            // The coordinate count is passed on as int32_t, so the size is tested before the cast.
            ST_REQUIRE(vPoints.size() <= static_cast<size_t>(INT32_MAX));
            ST_CALL(q3_AddAnnRaw3DPolyline(pzOwner, vPoints.data(), static_cast<int32_t>(vPoints.size())),
                    "q3_AddAnnRaw3DPolyline");
        }
        return 0;
    });
}

// The free edges of one owner's raw polygon set as polylines of the owner.
// 0; 30 sequences, 31 loops failed; 99.
int st_AddAnnotationPolylineOfPolygonFreeEdge(_AX_ATTRIBUTE* pzAnnotation, _AX_ATTRIBUTE* pzOwner,
                                              const double adNormal[3], double dTol, int bSequence,
                                              int* pbFoundNonManiEdge)
{
    static const char* const acName = "st_AddAnnotationPolylineOfPolygonFreeEdge";
    return KXU_GUARD_RC(acName, 99, [&] {
        ST_REQUIRE(pzAnnotation != 0);
        ST_REQUIRE(pzOwner != 0);
        ST_REQUIRE(adNormal != 0);
        ST_REQUIRE(pbFoundNonManiEdge != 0);
        StOwnedSet zRaw, zShared;
        int32_t bFound = 0;
        ST_CALL(q3_GetAnnRawPolygonSet(pzOwner, &zRaw.p, &bFound), "q3_GetAnnRawPolygonSet");
        if (bFound == 0 || zRaw.p == nullptr)
            return 0;
        ST_CALL(st_CreatePolygonSetWithSharedVertex(zRaw.p, adNormal, dTol, &zShared.p),
                "st_CreatePolygonSetWithSharedVertex");
        if (zShared.p == nullptr)
            return 0;
        uint64_t nRun = 0;
        StBlock<uint64_t> anVertex;
        StBlock<int64_t> aiVertex;
        // Exactly 1 asks for open sequences; any other value asks for closed loops, where no
        // non-manifold flag is obtained.
        if (bSequence == 1) {
            int32_t bNonManifold = 0;
            const int iRc = q3_GetPolygonSetAllFreeEdgeSequences(zShared.p, &nRun, &anVertex.p, &aiVertex.p, &bNonManifold);
            if (iRc != 0)
                return ax_Fail(acName, 30, "q3_GetPolygonSetAllFreeEdgeSequences");
            // The flag is set but never cleared here, so one shared variable collects the answer
            // over several owners.
            if (bNonManifold != 0)
                *pbFoundNonManiEdge = 1;
        } else if (q3_GetPolygonSetAllFreeEdgeLoops(zShared.p, 1, &nRun, &anVertex.p, &aiVertex.p) != 0) {
            return ax_Fail(acName, 31, "q3_GetPolygonSetAllFreeEdgeLoops");
        }
        ST_CALL(st_AddAnnotationPolylineFromPolygonVertex(pzAnnotation, pzOwner, zShared.p, bSequence == 1, nRun,
                                                          anVertex.p, aiVertex.p),
                "st_AddAnnotationPolylineFromPolygonVertex");
        return 0;
    });
}

} // namespace

int ax_AddAnnotationPolylineOfPolygonFreeEdge(_AX_ATTRIBUTE* pzAnnotation, double dTolerance, int bSequence,
                                              int* pbNonManifold)
{
    static const char* const acName = "ax_AddAnnotationPolylineOfPolygonFreeEdge";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pzAnnotation == nullptr)
            throw KxuRuntimeError("pzAnnotation", __FILE__, __LINE__);
        if (pbNonManifold != nullptr)
            *pbNonManifold = 0;
        double adDirection[3];
        const int iSort = st_CalculateNormalForPolygonVertexSort(pzAnnotation, adDirection);
        // The fallback (1, 2, 3) / sqrt(14) has length 1 because 1 + 4 + 9 = 14. A missing plane
        // is no reason to fail, since the direction serves the search for near vertices and not
        // the distance test itself.
        if (iSort != 0) {
            const double d = 1.0 / std::sqrt(14.0);
            adDirection[0] = d;
            adDirection[1] = 2.0 * d;
            adDirection[2] = 3.0 * d;
            if (iSort > 0)
                ax_Warn(acName, iSort, "st_CalculateNormalForPolygonVertexSort");
        }
        _AX_ATTRIBUTE** apzElem = nullptr;
        int32_t nElem = 0, bFound = 0;
        ST_CALL(q3_GetGraphicDataElem(pzAnnotation, &apzElem, &nElem, &bFound), "q3_GetGraphicDataElem");
        // Frees the array of pointers on exit, not the attributes they point to.
        StBlock<_AX_ATTRIBUTE*> zElems;
        zElems.p = apzElem;
        int bNonManifold = 0;
        for (int32_t i = 0; bFound != 0 && i < nElem; ++i)
            if (st_AddAnnotationPolylineOfPolygonFreeEdge(pzAnnotation, apzElem[i], adDirection, dTolerance, bSequence,
                                                          &bNonManifold) != 0)
                return ax_Fail(acName, 31, "st_AddAnnotationPolylineOfPolygonFreeEdge");
        // The annotation can carry raw polygons of its own, so it is handled as one more owner.
        if (st_AddAnnotationPolylineOfPolygonFreeEdge(pzAnnotation, pzAnnotation, adDirection, dTolerance, bSequence,
                                                      &bNonManifold) != 0)
            return ax_Fail(acName, 31, "st_AddAnnotationPolylineOfPolygonFreeEdge");
        // Reported after the last owner, so a call that fails on an owner leaves the caller's flag
        // at 0.
        if (pbNonManifold != nullptr && bNonManifold != 0)
            *pbNonManifold = 1;
        return 0;
    });
}

int ax_AddAnnotationPolylineOfPolygonFreeEdge(_AX_ATTRIBUTE* pzAnnotation, double dTolerance)
{
    return ax_AddAnnotationPolylineOfPolygonFreeEdge(pzAnnotation, dTolerance, 0, nullptr);
}
