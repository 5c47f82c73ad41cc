/*
 * Tessellates a single face and attaches the result to it as its mesh. ax_CreateMeshForFace takes
 * precise mode from the environment and passes on to ax_CreateMeshForFace3, where the caller
 * chooses it. The tessellator's arrays live in a local holder that releases them on every way out.
 * A face that cannot be meshed still counts as success and gets an empty mesh, whereas refused
 * tolerances give 10 and leave the old mesh in place.
 */
#include "vuq_mesh/ax_CreateMesh/ax_CreateMesh.h"

#include "vuq_mesh/ax_CreateMesh/st_MeshTessellation.h"

#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

namespace {

constexpr int AX_RC_INTERNAL = 99;

// The one-entry arrays of QvTessellateFace, inner arrays first.
struct st_FaceResult {
    ~st_FaceResult()
    {
        // The count is 1 or 0 because the tessellator is called for one face, so each outer array
        // has one inner array to free with it.
        for (void*** ppp : {reinterpret_cast<void***>(&aadPoint), reinterpret_cast<void***>(&aadNormal),
                            reinterpret_cast<void***>(&aadUv), reinterpret_cast<void***>(&aaiTri)})
            ax_FreePointerArray(*ppp != nullptr ? 1 : 0, ppp);
        // These two are flat arrays of counts, so a plain ax_free is enough.
        for (void** pp : {reinterpret_cast<void**>(&anPoint), reinterpret_cast<void**>(&anTri)})
            ax_free(pp);
    }
    double** aadPoint = nullptr;
    double** aadNormal = nullptr;
    double** aadUv = nullptr;
    int** aaiTri = nullptr;
    int* anPoint = nullptr;
    int* anTri = nullptr;
};

} // namespace

int ax_CreateMeshForFace(const double adMeshTol[2], AX_ELEMENT* pzFace)
{
    // Fixed at the first call: a later change of the environment waits for
    // the next process.
    static const bool s_bPrecise = vuqmesh::EnvPrecise();
    return ax_CreateMeshForFace3(adMeshTol, -1.0, s_bPrecise ? 1 : 0, pzFace);
}

int ax_CreateMeshForFace3(const double adMeshTol[2], double dFourth, int bPrecise, AX_ELEMENT* pzFace)
{
    static const char* const acName = "ax_CreateMeshForFace3";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        if (adMeshTol == nullptr || pzFace == nullptr)
            return ax_Fail(acName, 1, "NULL input");
        const QvTessOption zOptions = vuqmesh::MakeOptions(0, 0, 0, bPrecise, 1);
        const QvTessCrit zCrit = vuqmesh::MakeTol(adMeshTol, dFourth);
        // Declared before the call, so whatever the tessellator has allocated by the time it fails
        // is released too.
        st_FaceResult z;
        if (const int iRc = QvTessellateFace(pzFace, &zOptions, &zCrit, &z.aadPoint, &z.aadNormal, &z.aadUv,
                                             &z.aaiTri, &z.anPoint, &z.anTri)) {
            // The record keeps the tessellator's own code.
            (void)ax_Fail(acName, iRc, "QvTessellateFace");
            return 10;
        }
        // A zero return code alone is not enough to go on: element 0 of all six arrays is read
        // below.
        if (z.aadPoint == nullptr || z.aadNormal == nullptr || z.aadUv == nullptr || z.aaiTri == nullptr ||
            z.anPoint == nullptr || z.anTri == nullptr)
            return ax_Fail(acName, 11, "NULL input");
        // The caller's own pair is passed on, not zCrit, since the mesh records exactly the
        // tolerances it was asked for.
        if (ax_AttachMeshForFace(adMeshTol, pzFace, z.anPoint[0], z.aadPoint[0], z.aadNormal[0], z.aadUv[0],
                                 z.anTri[0], z.aaiTri[0]) != 0)
            return ax_Fail(acName, 20, "ax_AttachMeshForFace");
        return 0;
    });
}
