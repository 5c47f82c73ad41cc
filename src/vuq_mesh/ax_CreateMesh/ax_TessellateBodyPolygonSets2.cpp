/*
 * Runs the tessellator on a body and passes its face and edge polygon sets to the caller in two
 * ways. Element lists, counts, edge point indices and point ids are the tessellator's own arrays,
 * whose ownership moves to the caller; positions, normals, (u, v) values, triangles and edge
 * points are fresh copies, made when asked for. Local owners hold the arrays until the copies have
 * succeeded, and then the outputs are filled. A failure before that point releases what was made.
 */
#include "vuq_mesh/ax_CreateMesh/ax_TessellateBodyPolygonSets.h"

#include "vuq_mesh/ax_CreateMesh/st_MeshTessellation.h"
#include "vuq_mesh/ax_CreateMesh/st_OutArrays.h"

#include "mox_utility/base/KxuGuard.h"

#include <new>

namespace {

using vuqmesh::Block;
using vuqmesh::BlockArray;
using vuqmesh::CopyOut;

constexpr int AX_RC_INTERNAL = 99;
// Returned for a failed tessellation or copy, as against AX_RC_INTERNAL, which the guard returns
// for an exception that leaves the body.
constexpr int ST_RC_FAILED = -1;

} // namespace

int ax_TessellateBodyPolygonSets2(const double adMeshTol[2], AX_ELEMENT* pzBody, int iBodyFlag, int bOption5,
                                  int bPrecise, int bOption8, int* piNumFace, AX_ELEMENT*** papzFace,
                                  int** paiNumFaPnt, double*** paaadFaPnt, double*** paaadFaNrm, double*** paaadFaUv,
                                  int*** paaiFaPntId, int** panFaPoly, int*** paaaiFaPoly, int iOption,
                                  int* piNumEdge, AX_ELEMENT*** papzEdge, double** paadEdPnt, int** panEdPoly,
                                  int** paiEdPoly, int*** paaiEdPntId)
{
    static const char* const acName = "ax_TessellateBodyPolygonSets2";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        const std::pair<const void*, const char*> azArg[] = {
            {pzBody, "pzBody"},       {piNumFace, "piNumFace"}, {papzFace, "papzFace"},
            {paiNumFaPnt, "paiNumFaPnt"}, {panFaPoly, "panFaPoly"}, {piNumEdge, "piNumEdge"},
            {papzEdge, "papzEdge"},   {panEdPoly, "panEdPoly"}, {paiEdPoly, "paiEdPoly"},
        };
        for (const auto& a : azArg)
            if (a.first == nullptr)
                throw KxuRuntimeError(a.second, __FILE__, __LINE__);
        if (adMeshTol == nullptr)
            throw KxuRuntimeError("adMeshTol", __FILE__, __LINE__);
        // The optional copies are cleared before anything can fail in the tessellator. The other
        // outputs are written on success alone, so after a failure they still hold what the caller
        // had in them.
        for (double*** ppp : {paaadFaPnt, paaadFaNrm, paaadFaUv})
            if (ppp != nullptr)
                *ppp = nullptr;
        if (paaaiFaPoly != nullptr)
            *paaaiFaPoly = nullptr;
        if (paadEdPnt != nullptr)
            *paadEdPnt = nullptr;

        const QvTessOption zOptions = vuqmesh::MakeOptions(iBodyFlag, bOption5, 1, bPrecise, bOption8);
        const QvTessCrit zCrit = vuqmesh::MakeTol(adMeshTol, -1.0);
        vuqmesh::FaceSets z;
        int nEdge = 0;
        AX_ELEMENT** apzEdge = nullptr;
        double* adEdgePoint = nullptr;
        int* anEdgePoint = nullptr;
        int* aiEdgeIndex = nullptr;
        int** aaiFaceId = nullptr;
        int** aaiEdgeId = nullptr;
        const int iRc = QvTessellateBodyPolygonSets2(
            pzBody, &zOptions, &zCrit, nullptr, nullptr, &z.nFace, &z.apzFace, &z.anPoint, &z.aadPoint,
            &z.aadNormal, &z.aadUv, &aaiFaceId, &z.anTri, &z.aaiTri, iOption, &nEdge, &apzEdge, &adEdgePoint,
            &anEdgePoint, &aiEdgeIndex, &aaiEdgeId);
        // Ownership is taken before iRc is tested, since a failed call may have filled some of the
        // arrays.
        Block<AX_ELEMENT*> zEdge(apzEdge);
        Block<double> zEdgePoint(adEdgePoint);
        Block<int> zEdgeCount(anEdgePoint), zEdgeIndex(aiEdgeIndex);
        // Owner of an array of n id arrays. It must be built after the tessellator call, which
        // sets both the count and the pointer. Ids the caller did not ask for are freed here on
        // return; for those handed over, aai is set to null first.
        struct st_Ids {
            int n;
            int** aai;
            ~st_Ids()
            {
                void** pp = reinterpret_cast<void**>(aai);
                ax_FreePointerArray(n, &pp);
            }
        } zFaceIds{z.nFace, aaiFaceId}, zEdgeIds{nEdge, aaiEdgeId};
        if (iRc != 0)
            return ST_RC_FAILED;
        try {
            const size_t n = static_cast<size_t>(z.nFace);
            // A copy that was not asked for gets a size of 0, and the matching test in the loop
            // keeps Set from being called on it.
            BlockArray<double> zPoint(paaadFaPnt != nullptr ? n : 0), zNormal(paaadFaNrm != nullptr ? n : 0),
                zUv(paaadFaUv != nullptr ? n : 0);
            BlockArray<int> zTri(paaaiFaPoly != nullptr ? n : 0);
            for (size_t i = 0; i < n; ++i) {
                // Positions and normals take 3 values a point, (u, v) 2 and triangles 3 indices: a
                // face of 4 points and 2 triangles gives 12, 12 and 8 doubles and 6 ints.
                const size_t m = static_cast<size_t>(z.anPoint[i]);
                if (paaadFaPnt != nullptr)
                    zPoint.Set(i, CopyOut(z.aadPoint[i], 3 * m));
                if (paaadFaNrm != nullptr)
                    zNormal.Set(i, CopyOut(z.aadNormal[i], 3 * m));
                if (paaadFaUv != nullptr)
                    zUv.Set(i, CopyOut(z.aadUv[i], 2 * m));
                if (paaaiFaPoly != nullptr)
                    zTri.Set(i, CopyOut(z.aaiTri[i], 3 * static_cast<size_t>(z.anTri[i])));
            }
            // The edge points the flat list reaches, from 0 to its largest
            // index; none when the list is empty.
            const int nEdgePoint = vuqmesh::BoundaryPointCount(nEdge, anEdgePoint, aiEdgeIndex);
            Block<double> zEdgeOut;
            if (paadEdPnt != nullptr && nEdgePoint > 0)
                zEdgeOut = CopyOut(adEdgePoint, 3 * static_cast<size_t>(nEdgePoint));
            // The hand-over waits until the last CopyOut is done, so a copy that fails part way
            // leaves the caller's pointers null and the finished copies with their local owners.
            vuqmesh::HandOut(paaadFaPnt, zPoint);
            vuqmesh::HandOut(paaadFaNrm, zNormal);
            vuqmesh::HandOut(paaadFaUv, zUv);
            vuqmesh::HandOut(paaaiFaPoly, zTri);
            vuqmesh::HandOut(paadEdPnt, zEdgeOut);
        } catch (const KxuRuntimeErrorWithMsg&) {
            return ST_RC_FAILED;
        }
        *piNumFace = z.nFace;
        *papzFace = z.apzFace;
        // The member is cleared once the caller has the array, so that z no longer refers to
        // memory it has given away. The same holds for the two counts below.
        z.apzFace = nullptr;
        *paiNumFaPnt = z.anPoint;
        z.anPoint = nullptr;
        *panFaPoly = z.anTri;
        z.anTri = nullptr;
        if (paaiFaPntId != nullptr) {
            *paaiFaPntId = zFaceIds.aai;
            zFaceIds.aai = nullptr;
        }
        *piNumEdge = nEdge;
        *papzEdge = zEdge.release();
        *panEdPoly = zEdgeCount.release();
        *paiEdPoly = zEdgeIndex.release();
        if (paaiEdPntId != nullptr) {
            *paaiEdPntId = zEdgeIds.aai;
            zEdgeIds.aai = nullptr;
        }
        return 0;
    });
}
