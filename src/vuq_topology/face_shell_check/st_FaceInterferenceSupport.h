// Helpers shared by the interference tests of faces: points and unit
// normals of a face's surface, and the mesh test with its candidates.
#ifndef ST_FACE_INTERFERENCE_SUPPORT_H
#define ST_FACE_INTERFERENCE_SUPPORT_H

#include "vuq_topology/face_shell_check/ax_CheckFacesInterfere.h"

#include "nurbs/zb/zb_types.h"

struct AX_MESH;

namespace st_interfere {

// Most uv pairs one triangle pair hands on.
constexpr int MAX_CANDIDATE = 16;

struct Candidates {
    int n = 0;
    double adUvA[MAX_CANDIDATE][2] = {};
    double adUvB[MAX_CANDIDATE][2] = {};
    void Add(const double* uvA, const double* uvB)
    {
        if (n >= MAX_CANDIDATE)
            return;
        adUvA[n][0] = uvA[0];
        adUvA[n][1] = uvA[1];
        adUvB[n][0] = uvB[0];
        adUvB[n][1] = uvB[1];
        ++n;
    }
};

// What the mesh test recorded: the interfering pair, or else the nearest.
struct MeshResult {
    int bInterfere = 0;
    bool bRecorded = false;
    double dDist = 0.0;
    Candidates zCandidates;
};

// The face's surface (no copy); null when it cannot be had.
NF_SURFACE* SurfaceOf(AX_ELEMENT* pzFace);

// Point and, when adNormal is given, unit normal (du x dv normalised; zero
// when shorter than the zero tolerance) of the surface at (u, v). false when
// the evaluation fails.
bool Evaluate(const double adTol[3], NF_SURFACE* pzSurface, const double adUv[2], double adPoint[3],
              double adNormal[3], double* pdNormalLength = nullptr);

double Distance(const double a[3], const double b[3]);

// The mesh test of one pair of meshes (see ax_CheckFacesInterfere.cpp for
// the rules). iCheckMode 0, 1 or 2. pzData and pzSamples may be null. 0; 4
// "invalid input (dTolChk<0 && pzData!=NULL)"; 5 "invalid input
// (dTolChk<0 && iCheckMode==2)"; 11 a box; 12 a mesh without uv values or
// with an index outside its points; 21 allocation; 31 the triangle
// distance; 41 the validity test.
int CheckMeshesInterfere(const double adTol[3], double d, const double adMeshTol[2], double dNearEdge,
                         const AX_MESH* pzA, const AX_MESH* pzB, int bRough, int iCheckMode,
                         const TempDataFor2Faces* pzData, const KtpEdgeSamples* pzSamples, MeshResult* pzResult);

} // namespace st_interfere

#endif
