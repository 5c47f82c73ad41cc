/*
 * Rebuilds a body's polygon mesh out of triangles where it can. ax_TriangulateMeshAll walks the
 * loaded bodies through st_TriangulateBody into ax_TriangulateMeshInBody, which fetches the
 * tolerances and the mesh, lets st_TriangulateMeshN compute a replacement in an
 * StTriangulatedMesh, and puts that on the body in a single call at the end. The body's mesh is
 * read but not written before that call, so an earlier failure or an unset bChange leaves it as it
 * was. Points are carried over unchanged and in the same order, so old point indices stay valid in
 * the new mesh.
 */
#include "vuq_cleaner/model_cleanup/tolerances_volumes/ax_TriangulateMeshInBody.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_GetMeshData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/qox3_interface/ax_CreateMeshNFaceWithInnerLoopForBody.h"
#include "vuq_geometry/interface/triangulation/ax_TriangulateOn2D.h"
#include "vuq_utility/KutAxBlock.h"

#include <numeric>

namespace {

// Has to agree with the size of aviAttr in StTriangulatedMesh and with the five attribute arrays
// passed to ax_SetMeshNWithInnerLoopForBody.
const int ST_NUM_ATTR = 5;
const int ST_TRIANGLE = 3;

int st_TriangulateBody(AX_ELEMENT* pzBody)
{
    return ax_TriangulateMeshInBody(static_cast<_AX_BODY*>(pzBody));
}

}  // namespace

// Works in two passes: the first triangulates polygon by polygon and notes the result in vPolygon,
// the second writes triangles and then failed polygons to pzOut. On a return of 0 the caller must
// still look at bChange, because the early exits can leave pzOut partly filled.
int st_TriangulateMeshN(const double adTol[3], mox::KxmPolygonVolume* pzMesh, StTriangulatedMesh* pzOut)
{
    static const char* const acName = "st_TriangulateMeshN";
    if (pzOut == nullptr)
        return ax_Fail(acName, 1, "NULL input");
    *pzOut = StTriangulatedMesh();
    if (pzMesh == nullptr)
        return 0;
    if (const int iRc = ax_GetMeshNNumPnt(pzMesh, &pzOut->nPoint))
        return st_StepFail(acName, 10, iRc, "ax_GetMeshNNumPnt");
    if (pzOut->nPoint <= 0)
        return 0;
    int nPolygon = 0;
    int nLoopTotal = 0;
    int nVertexTotal = 0;
    KutAxBlock<int> zLoopCount;
    KutAxBlock<int> zVertexCount;
    KutAxBlock<int> zIndex;
    if (const int iRc = ax_GetMeshNPolygonArray(pzMesh, &nPolygon, &nLoopTotal, &nVertexTotal, zLoopCount.Out(),
                                                zVertexCount.Out(), zIndex.Out()))
        return st_StepFail(acName, 11, iRc, "ax_GetMeshNPolygonArray");
    // Stays true for a mesh without loops too, so such a mesh also ends here with nothing to
    // change.
    bool bAllTriangles = true;
    for (int i = 0; i < nLoopTotal; ++i)
        bAllTriangles = bAllTriangles && zVertexCount[static_cast<size_t>(i)] == ST_TRIANGLE;
    if (bAllTriangles)
        return 0;

    const int n = pzOut->nPoint;
    double* pdPoint = nullptr;
    double* pdNormal = nullptr;
    double* pdUv = nullptr;
    if (const int iRc = ax_GetMeshNPointArray(pzMesh, &pdPoint, &pdNormal, &pdUv))
        return st_StepFail(acName, 12, iRc, "ax_GetMeshNPointArray");
    if (pdPoint == nullptr)
        return ax_Fail(acName, 12, "ax_GetMeshNPointArray");
    // The points stay as they are, normals and UV with them.
    pzOut->vdPoint.assign(pdPoint, pdPoint + 3 * n);
    if (pdNormal != nullptr)
        pzOut->vdNormal.assign(pdNormal, pdNormal + 3 * n);
    if (pdUv != nullptr)
        pzOut->vdUv.assign(pdUv, pdUv + 2 * n);
    // The new mesh keeps the tolerances of the old one; the adTol passed in is used for the
    // triangulation alone.
    if (const int iRc = ax_GetMeshNTol(pzMesh, pzOut->adTol))
        return st_StepFail(acName, 13, iRc, "ax_GetMeshNTol");

    // One source polygon: where its loops start in zVertexCount and its indices in zIndex, so that
    // a failed polygon can be copied from the source arrays later.
    struct Polygon {
        int iFirstLoop;
        int nLoop;
        int iFirstIndex;
        int nIndex;
        std::vector<int> viTriangle;  // mesh point indices, three a triangle
        bool bFailed;
        int aiAttr[ST_NUM_ATTR];
    };
    std::vector<Polygon> vPolygon;
    int iLoop = 0;
    int iIndex = 0;
    int nTriangle = 0;
    int nFailed = 0;
    for (int p = 0; p < nPolygon; ++p) {
        Polygon z{iLoop, zLoopCount[static_cast<size_t>(p)], iIndex, 0, {}, false, {}};
        for (int a = 0; a < ST_NUM_ATTR; ++a) {
            if (const int iRc = ax_GetMeshNPolyAttr(pzMesh, p, a, &z.aiAttr[a]))
                return st_StepFail(acName, 14, iRc, "ax_GetMeshNPolyAttr");
        }
        // Must come before the loop below, which reads zVertexCount at iLoop + l.
        if (z.nLoop < 0 || iLoop + z.nLoop > nLoopTotal)
            return ax_Fail(acName, 35, "internal error");
        std::vector<int> vnCount(static_cast<size_t>(z.nLoop));
        for (int l = 0; l < z.nLoop; ++l) {
            vnCount[static_cast<size_t>(l)] = zVertexCount[static_cast<size_t>(iLoop + l)];
            z.nIndex += vnCount[static_cast<size_t>(l)];
        }
        if (z.nIndex < 0 || iIndex + z.nIndex > nVertexTotal)
            return ax_Fail(acName, 35, "internal error");
        // The polygon's own points in loop order; an index outside the
        // mesh makes the polygon fail rather than read outside it.
        std::vector<double> vdGathered;
        bool bBad = false;
        for (int k = 0; k < z.nIndex; ++k) {
            const int iPoint = zIndex[static_cast<size_t>(iIndex + k)];
            if (iPoint < 0 || iPoint >= n) {
                bBad = true;
                break;
            }
            vdGathered.insert(vdGathered.end(), pzOut->vdPoint.begin() + 3 * iPoint,
                              pzOut->vdPoint.begin() + 3 * iPoint + 3);
        }
        // The gathered points are numbered 0 to nIndex - 1, one for each place in the loops, so a
        // mesh point used twice has two local numbers.
        std::vector<int> viLocal(static_cast<size_t>(z.nIndex));
        std::iota(viLocal.begin(), viLocal.end(), 0);
        int nTri = 0;
        KutAxBlock<int> zTri;
        // The 11 just marks the polygon as failed without calling the triangulation; any nonzero
        // value would take the same branch.
        const int iRc = bBad ? 11
                             : ax_TriangulateOn3D(adTol, z.nIndex, vdGathered.data(), 1, z.nLoop, vnCount.data(),
                                                  viLocal.data(), &nTri, zTri.Out());
        // A failed polygon is no error for the mesh: it is logged, counted and kept for the second
        // pass.
        if (iRc != 0 || nTri <= 0) {
            ax_Warn(acName, iRc, "ax_TriangulateOn3D");
            z.bFailed = true;
            ++nFailed;
        } else {
            for (int t = 0; t < 3 * nTri; ++t) {
                const int iLocal = zTri[static_cast<size_t>(t)];
                if (iLocal < 0 || iLocal >= z.nIndex)
                    return ax_Fail(acName, 35, "internal error");
                // Turns the local number back into a mesh point: for a polygon with indices 8, 9,
                // 10, 11, local number 2 gives point 10.
                z.viTriangle.push_back(zIndex[static_cast<size_t>(iIndex + iLocal)]);
            }
            nTriangle += nTri;
        }
        // Both offsets advance for failed polygons as well; otherwise the next polygon would read
        // the wrong loops and indices.
        iLoop += z.nLoop;
        iIndex += z.nIndex;
        // Comes last because the move empties z.viTriangle.
        vPolygon.push_back(std::move(z));
    }
    // No polygon could be split, so bChange stays false and the caller leaves the mesh alone.
    if (nTriangle == 0)
        return 0;

    // A failed polygon still counts as one: a square with a square hole giving 8 triangles, plus
    // one failed polygon, makes 9.
    pzOut->nPolygon = nTriangle + nFailed;
    int nWritten = 0;
    for (const Polygon& z : vPolygon) {
        // Each triangle becomes a polygon of one loop with its own copy of the source attributes,
        // so a quadrilateral's values appear twice.
        for (size_t t = 0; !z.bFailed && t < z.viTriangle.size(); t += 3) {
            pzOut->vnLoop.push_back(1);
            pzOut->vnVertex.push_back(ST_TRIANGLE);
            pzOut->viVertex.insert(pzOut->viVertex.end(), z.viTriangle.begin() + static_cast<long>(t),
                                   z.viTriangle.begin() + static_cast<long>(t) + 3);
            for (int a = 0; a < ST_NUM_ATTR; ++a)
                pzOut->aviAttr[a].push_back(z.aiAttr[a]);
            ++nWritten;
        }
    }
    if (nWritten != nTriangle || pzOut->viVertex.size() != static_cast<size_t>(3 * nTriangle))
        return ax_Fail(acName, 35, "internal error");
    // Failed polygons keep their loop structure and original point indices, inner loops included.
    for (const Polygon& z : vPolygon) {
        if (!z.bFailed)
            continue;
        pzOut->vnLoop.push_back(z.nLoop);
        for (int l = 0; l < z.nLoop; ++l)
            pzOut->vnVertex.push_back(zVertexCount[static_cast<size_t>(z.iFirstLoop + l)]);
        for (int k = 0; k < z.nIndex; ++k)
            pzOut->viVertex.push_back(zIndex[static_cast<size_t>(z.iFirstIndex + k)]);
        for (int a = 0; a < ST_NUM_ATTR; ++a)
            pzOut->aviAttr[a].push_back(z.aiAttr[a]);
    }
    // Set once all arrays are complete, since the caller takes this flag as leave to replace the
    // mesh.
    pzOut->bChange = true;
    return 0;
}

int ax_TriangulateMeshInBody(_AX_BODY* pzBody)
{
    static const char* const acName = "ax_TriangulateMeshInBody";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzBody == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        double adTol[3];
        if (const int iRc = ax_GetTol(adTol))
            return st_StepFail(acName, 1, iRc, "ax_GetTol");
        mox::KxmPolygonVolume* pzMesh = nullptr;
        if (const int iRc = ax_GetBodyMeshN(pzBody, &pzMesh))
            return st_StepFail(acName, 11, iRc, "ax_GetBodyMeshN");
        StTriangulatedMesh z;
        if (const int iRc = st_TriangulateMeshN(adTol, pzMesh, &z))
            return st_StepFail(acName, 21, iRc, "st_TriangulateMeshN");
        if (!z.bChange)
            return 0;
        // These pointers refer to the vectors inside z, so z has to live until the mesh has been
        // set.
        const int* aiAttr[ST_NUM_ATTR];
        for (int a = 0; a < ST_NUM_ATTR; ++a)
            aiAttr[a] = z.aviAttr[a].data();
        // Empty normals or UV are passed as null, so a mesh that had none does not get an empty
        // array in their place.
        if (const int iRc = ax_SetMeshNWithInnerLoopForBody(
                pzBody, z.adTol, z.nPoint, z.vdPoint.data(), z.vdNormal.empty() ? nullptr : z.vdNormal.data(),
                z.vdUv.empty() ? nullptr : z.vdUv.data(), z.nPolygon, z.vnLoop.data(), z.vnVertex.data(),
                z.viVertex.data(), aiAttr[0], aiAttr[1], aiAttr[2], aiAttr[3], aiAttr[4]))
            return st_StepFail(acName, 31, iRc, "ax_UpdateBodyMeshN");
        return 0;
    });
}

int ax_TriangulateMeshAll()
{
    return st_ForEachLoadedBody(st_TriangulateBody);
}
