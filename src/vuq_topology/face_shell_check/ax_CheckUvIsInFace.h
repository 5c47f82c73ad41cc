// Whether a point of a face's parameter space lies inside the face, on its
// boundary or outside, through a record of the face that keeps the
// polylines of its loops from the first question to the last.
#ifndef AX_CHECK_UV_IS_IN_FACE_H
#define AX_CHECK_UV_IS_IN_FACE_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

#include <vector>

// The loops of the face, their polylines and the face's UV tolerance pair,
// prepared on the first question; the polylines are freed with the record.
struct FacePolyData {
    explicit FacePolyData(AX_ELEMENT* pzFace) : pzFace(pzFace) {}
    FacePolyData(const FacePolyData&) = delete;
    FacePolyData& operator=(const FacePolyData&) = delete;
    ~FacePolyData();

    AX_ELEMENT* pzFace;
    bool bPrepared = false;
    std::vector<AX_ELEMENT*> vpzLoop;
    // Per loop, filled by the first classification against it.
    std::vector<int> vnCurve;
    std::vector<NW_CURVE**> vapzCurve;
    double adUvTol[2] = {0, 0};
};

// Point-in-face answers.
enum : int { AX_UV_OUT_OF_FACE = -1, AX_UV_ON_FACE_LOOP = 0, AX_UV_IN_FACE = 1 };

// *piAnswer 1 inside, 0 on a loop (within the face's UV tolerance), -1
// outside; *ppzLoop (may be null) the loop that decided, null for inside.
// A loop of undefined type counts as outer when first, inner otherwise. 0;
// 1 "NULL pointer"; 11 the record cannot be prepared; 21 a loop type; 22
// a loop test.
int ax_CheckUvIsInFace(FacePolyData* pzRecord, const double adUv[2], int* piAnswer, AX_ELEMENT** ppzLoop);

#endif
